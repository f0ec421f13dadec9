/*
 * Sets the window's fixed size from twips and, when it closes, runs the exit sequence once: stop
 * the activity, then announce the exit.
 */
#include "activity_window.h"

#include "zoom.h"

#include <QCloseEvent>

ActivityWindow::ActivityWindow(ActivityContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context) {
    // Qt deletes the window after an accepted close, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

void ActivityWindow::setDesignSize(double widthTwips, double heightTwips) {
    setFixedSize(zoom::px(widthTwips, heightTwips));
    centreOnScreen();
}

void ActivityWindow::centreOnScreen() {
    zoom::centreOnScreen(*this);
}

void ActivityWindow::closeEvent(QCloseEvent *event) {
    // The flag is set before the calls below, so a close that arrives during them is accepted
    // without stopping or announcing twice.
    if (!exiting_) {
        exiting_ = true;
        stopActivity();
        emit exited();
    }
    event->accept();
}
