#include "activity_window.h"

#include "zoom.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

ActivityWindow::ActivityWindow(ActivityContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void ActivityWindow::setDesignSize(double widthTwips, double heightTwips) {
    setFixedSize(zoom::px(widthTwips, heightTwips));
    centreOnScreen();
}

void ActivityWindow::centreOnScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void ActivityWindow::closeEvent(QCloseEvent *event) {
    if (!exiting_) {
        exiting_ = true;
        stopActivity();
        emit exited();
    }
    event->accept();
}
