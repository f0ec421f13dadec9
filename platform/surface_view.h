// A widget that shows a drawing surface at its full resolution and reports the mouse in the
// surface's user units.
#pragma once

#include "platform/surface.h"

#include <QWidget>

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    // The view does not own the surface. The surface must outlive the view's last paint and
    // mouse event; it may end before the view itself is deleted.
    explicit SurfaceView(Surface &surface, QWidget *parent = nullptr);

    Surface &surface() { return surface_; }

signals:
    void mousePressed(QPointF user, Qt::MouseButton button);
    void mouseMoved(QPointF user, Qt::MouseButtons buttons);
    void mouseReleased(QPointF user, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Surface &surface_;
};
