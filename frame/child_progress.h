// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a working child is shown of their own progress (their jars and stars of the week),
// at the end of a drill, after a round of tutor problems and from the menu. The shell makes it
// (it knows the child, their record and the activities); an activity's window only shows it,
// through ActivityWindow::showProgress(). The guest has none.
#pragma once

class QDialog;
class QWidget;

class ChildProgress {
public:
    virtual ~ChildProgress() = default;
    // A new picture of the child's progress up to now, everything the open window recorded
    // included; made with new, owned by owner. It reads nothing from the disk.
    virtual QDialog *makePicture(QWidget *owner) = 0;
};
