// SPDX-License-Identifier: GPL-3.0-or-later
// "Who is working?": the first window once children have been added. One large button per child
// with their picture and nickname, "Add a name", "Guest", and a small button for the grown-ups'
// corner. One click on a name opens the menu for that child; there is no password for children.
#pragma once

#include <QWidget>
#include <cstdint>

class ChildSession;
class ControlArray;
class QLabel;
class QPushButton;
class QScrollArea;
class ThreeDButton;

class PickerWindow : public QWidget {
    Q_OBJECT
public:
    explicit PickerWindow(ChildSession &session, QWidget *parent = nullptr);

    // Lays out the buttons for the children as the session has them now (their pictures are
    // drawn once the window's first frame is on the screen).
    void refresh();

    // The zoom factor it was made at (larger text makes it larger).
    double zoomFactor() const { return madeAt_; }

    ControlArray &cmdChild() { return *cmdChild_; }
    ThreeDButton *cmdAdd() const { return cmdAdd_; }
    ThreeDButton *cmdGuest() const { return cmdGuest_; }
    QPushButton *cmdGrownUps() const { return cmdGrownUps_; }

signals:
    void childChosen(std::int64_t id);
    void guestChosen();
    void grownUpsAsked();
    // The window was closed: the program ends.
    void closed();
    void firstFrameShown();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawPictures();

    ChildSession &session_;
    QLabel *lblTitle_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *grid_ = nullptr;
    ControlArray *cmdChild_ = nullptr;
    ThreeDButton *cmdAdd_ = nullptr;
    ThreeDButton *cmdGuest_ = nullptr;
    QPushButton *cmdGrownUps_ = nullptr;
    bool firstFrameShown_ = false;
    double madeAt_ = 0;
};
