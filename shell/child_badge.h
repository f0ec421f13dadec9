// SPDX-License-Identifier: GPL-3.0-or-later
// The strip at the foot of the menu's picture that says who is working: the child's picture and
// nickname (or "Guest") and a button to change child, the child's picture with a star on it
// being the button to their "My Stars"; while no child has been added, only a small button to
// the grown-ups' corner. A quiet note joins it when the child's work cannot be
// saved.
#pragma once

#include <QWidget>

class ChildSession;
class QLabel;
class QPushButton;
class ThreeDButton;

class ChildBadge : public QWidget {
    Q_OBJECT
public:
    ChildBadge(ChildSession &session, QWidget *parent);

    // Shows the session as it is now.
    void refresh();
    // Takes today's zoom (larger text or back) for its texts and places.
    void layOut();

    // The nickname, cut short with "…" where it is longer than its room.
    QLabel *lblName() const { return lblName_; }
    QLabel *lblNote() const { return lblNote_; }
    ThreeDButton *cmdChange() const { return cmdChange_; }
    // The child's picture with its star: only while a child works.
    QPushButton *cmdStars() const { return cmdStars_; }
    QPushButton *cmdNames() const { return cmdNames_; }

signals:
    void changeAsked();
    void grownUpsAsked();
    void progressAsked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();
    void setFonts();

    ChildSession &session_;
    QString name_; // the nickname shown, whole
    QLabel *picture_ = nullptr;
    QLabel *lblName_ = nullptr;
    QLabel *lblNote_ = nullptr;
    ThreeDButton *cmdChange_ = nullptr;
    QPushButton *cmdStars_ = nullptr;
    QPushButton *cmdNames_ = nullptr;
};
