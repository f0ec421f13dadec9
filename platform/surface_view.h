// SPDX-License-Identifier: GPL-3.0-or-later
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

    // The keyboard cursor: a frame around this rectangle (user units), drawn over the surface
    // in the program's focus style. An empty rectangle shows none. With whileFocused, it shows
    // only while the view has the keyboard focus.
    void setKeyCursor(const QRectF &user, bool whileFocused = false);
    QRectF keyCursor() const { return keyCursor_; }
    // Whether the cursor is drawn now.
    bool keyCursorShown() const;

signals:
    void mousePressed(QPointF user, Qt::MouseButton button);
    void mouseMoved(QPointF user, Qt::MouseButtons buttons);
    void mouseReleased(QPointF user, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Surface &surface_;
    QRectF keyCursor_;
    bool cursorWhileFocused_ = false;
};
