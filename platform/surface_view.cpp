// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface_view.h"

#include "platform/spoken.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <algorithm>

SurfaceView::SurfaceView(Surface &surface, QWidget *parent) : QWidget(parent), surface_(surface) {
    installAccessibleRoles();
    setFixedSize(surface_.pixelSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The surface may end before the view (a window's model goes before its child widgets), so
    // the view never reaches back into it when it goes; the surface's call finds the view gone.
    surface_.setOnChanged([view = QPointer<SurfaceView>(this)] {
        if (view) view->update();
    });
}

void SurfaceView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_.image(), event->rect());
    if (!keyCursorShown()) return;
    // Black under white dots, so that the frame shows on every colour the surface has.
    const QPointF a = surface_.toPixels(keyCursor_.left(), keyCursor_.top());
    const QPointF b = surface_.toPixels(keyCursor_.right(), keyCursor_.bottom());
    const QRect frame =
        QRectF(a, b).normalized().toAlignedRect().intersected(rect().adjusted(1, 1, -2, -2));
    const int width = std::max(2, height() / 150);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, width + 2));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, width, Qt::DotLine));
    painter.drawRect(frame);
}

void SurfaceView::setKeyCursor(const QRectF &user, bool whileFocused) {
    if (user == keyCursor_ && whileFocused == cursorWhileFocused_) return;
    keyCursor_ = user;
    cursorWhileFocused_ = whileFocused;
    update();
}

bool SurfaceView::keyCursorShown() const {
    return !keyCursor_.isEmpty() && (!cursorWhileFocused_ || hasFocus());
}

void SurfaceView::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    if (cursorWhileFocused_) update();
}

void SurfaceView::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    if (cursorWhileFocused_) update();
}

void SurfaceView::mousePressEvent(QMouseEvent *event) {
    emit mousePressed(surface_.toUser(event->position()), event->button());
}

void SurfaceView::mouseMoveEvent(QMouseEvent *event) {
    emit mouseMoved(surface_.toUser(event->position()), event->buttons());
}

void SurfaceView::mouseReleaseEvent(QMouseEvent *event) {
    emit mouseReleased(surface_.toUser(event->position()), event->button());
}
