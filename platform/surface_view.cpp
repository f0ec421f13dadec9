#include "platform/surface_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

SurfaceView::SurfaceView(Surface &surface, QWidget *parent) : QWidget(parent), surface_(surface) {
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
