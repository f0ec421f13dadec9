#include "surface_view.h"

#include <QMouseEvent>
#include <QPainter>

SurfaceView::SurfaceView(Surface &surface, QWidget *parent) : QWidget(parent), surface_(surface) {
    setFixedSize(surface_.pixelSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    surface_.setOnChanged([this] { update(); });
}

SurfaceView::~SurfaceView() {
    surface_.setOnChanged({});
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
