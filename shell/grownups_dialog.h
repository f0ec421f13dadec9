// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' corner: adding, renaming and removing children, a child's picture, clearing a
// child's record, and the optional grown-up PIN that keeps children from changing these by
// accident (kept only as a salted hash; no protection against someone who controls the
// computer). A child never needs it: they only pick their name.
#pragma once

#include <QDialog>
#include <cstdint>

class ChildSession;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ControlArray;
class WorkStore;
class ReportWindow;

// Asks for the PIN when one is set. Returns whether the grown-up may go on.
bool askGrownUpPin(QWidget *parent, WorkStore &store);

// A child's nickname, picture and colour, for a new child or one being changed.
class ChildEditDialog : public QDialog {
    Q_OBJECT
public:
    ChildEditDialog(const QString &title, QWidget *parent = nullptr);
    void setChild(const QString &nickname, int picture, int colour);
    QString nickname() const;
    int picture() const { return picture_; }
    int colour() const { return colour_; }
    QLineEdit *txtName() const { return txtName_; }
    ControlArray *optPicture() const { return optPicture_; }
    ControlArray *optColour() const { return optColour_; }
    // Shows a refusal under the name (the dialog stays open).
    void refuse(const QString &reason);

private:
    void redrawPictures();

    QLineEdit *txtName_ = nullptr;
    QLabel *lblReason_ = nullptr;
    ControlArray *optPicture_ = nullptr;
    ControlArray *optColour_ = nullptr;
    int picture_ = 0;
    int colour_ = 0;
};

// Adds a child through the edit dialog (after the PIN). Returns the new child's id, or 0.
std::int64_t addChildInteractively(QWidget *parent, ChildSession &session);

class GrownUpsDialog : public QDialog {
    Q_OBJECT
public:
    GrownUpsDialog(ChildSession &session, QWidget *parent = nullptr);

    QListWidget *lstChildren() const { return list_; }
    QPushButton *cmdAdd() const { return cmdAdd_; }
    QPushButton *cmdChange() const { return cmdChange_; }
    QPushButton *cmdRemove() const { return cmdRemove_; }
    QPushButton *cmdClear() const { return cmdClear_; }
    QPushButton *cmdPin() const { return cmdPin_; }
    QPushButton *cmdReport() const { return cmdReport_; }
    // Opens the progress report over the corner (shown, deleted on close).
    ReportWindow *openReport();
    QPushButton *cmdNoPin() const { return cmdNoPin_; }

private:
    void refresh();
    std::int64_t selectedId() const;
    void changeChild();
    void removeChild();
    void clearRecord();
    void setPin();
    void removePin();

    ChildSession &session_;
    QListWidget *list_ = nullptr;
    QLabel *lblWhere_ = nullptr;
    QPushButton *cmdAdd_ = nullptr;
    QPushButton *cmdChange_ = nullptr;
    QPushButton *cmdRemove_ = nullptr;
    QPushButton *cmdClear_ = nullptr;
    QPushButton *cmdPin_ = nullptr;
    QPushButton *cmdReport_ = nullptr;
    QPushButton *cmdNoPin_ = nullptr;
};
