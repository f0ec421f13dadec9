// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tool_tips.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// More tools than any window has.
constexpr int maxTools = 16;

// The label's style sheet takes this colour by name.
const QColor tipBackground(255, 255, 225);

} // namespace

bool drawnIn(const QImage &canvas, const QRect &rect) {
    // The part outside the canvas is cut off first, so the raw pixel reads below stay in bounds. A
    // rectangle wholly outside counts as undrawn.
    const QRect r = rect.intersected(canvas.rect());
    if (r.isEmpty()) return false;
    // The scan below reads each pixel as one 32-bit QRgb, which holds only for these formats. A
    // canvas in another format is converted whole first.
    const QImage image = canvas.format() == QImage::Format_RGB32 ||
                                 canvas.format() == QImage::Format_ARGB32 ||
                                 canvas.format() == QImage::Format_ARGB32_Premultiplied
                             ? canvas
                             : canvas.convertToFormat(QImage::Format_RGB32);
    const QRgb first = image.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // QRect::right() is the last column inside, so the end pointer needs one more: left 10 and
        // width 5 give right 14 and the range 10 up to but not including 15.
        if (std::any_of(line + r.left(), line + r.right() + 1, [&](QRgb p) { return p != first; }))
            return true;
    }
    return false;
}

ToolTips::ToolTips(QWidget &window, int delayMs) : QObject(&window), window_(window) {
    // The window owns the label, and placing works in the window's coordinates, so the tools must
    // be its direct children for their geometry to match.
    label_ = new QLabel(&window);
    label_->setObjectName(QStringLiteral("lblTip"));
    label_->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; "
                                         "border: 1px solid black; padding: 0px 1px; }")
                              .arg(tipBackground.name()));
    label_->hide();
    timer_.setInterval(delayMs);
    timer_.stop();
    connect(&timer_, &QTimer::timeout, this, &ToolTips::showPending);
}

void ToolTips::setTools(std::function<QAbstractButton *(int)> tool, std::function<QString(int)> tip,
                        int rightAligned, int gapPx) {
    tool_ = std::move(tool);
    tip_ = std::move(tip);
    rightAligned_ = rightAligned;
    gapPx_ = gapPx;
    // A tool shows only a picture: a screen reader names it by its tip.
    for (int i = 0; i < maxTools; ++i)
        if (QAbstractButton *b = tool_(i)) {
            b->setAccessibleName(tip_(i).trimmed());
            b->installEventFilter(this);
        }
}

// Only listens: the base class returns false, so the button still receives its event.
bool ToolTips::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        for (int i = 0; tool_ && i < maxTools; ++i)
            if (QAbstractButton *b = tool_(i); b == watched && b->isVisible()) mouseOverTool(i);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ToolTips::mouseOverBackground() {
    // Forgetting the tool lets its tip come again when the mouse returns to it.
    shown_ = -1;
    timer_.stop();
    label_->hide();
}

void ToolTips::mouseOverTool(int index) {
    if (index == shown_) return;
    label_->hide();
    // Starting a running timer restarts it, so until the tip shows each further move puts it off:
    // with a delay of 500 ms, a move at 400 shows it at 900.
    timer_.start();
    pending_ = index;
}

void ToolTips::hide() {
    timer_.stop();
    label_->hide();
    shown_ = -1;
}

void ToolTips::showPending() {
    timer_.stop();
    if (pending_ == shown_ || !tool_) return;
    QAbstractButton *tool = tool_(pending_);
    if (!tool || !tool->isVisible()) return;
    // Must be set before place(), which compares it with rightAligned_. The text and adjustSize()
    // must also come first, as place() needs the final size.
    shown_ = pending_;
    label_->setText(tip_(shown_));
    label_->adjustSize();
    label_->setGeometry(place(*tool, label_->size()));
    label_->show();
    label_->raise();
}

QRect ToolTips::place(const QAbstractButton &tool, QSize size) const {
    const QRect g = tool.geometry();
    const int w = size.width(), h = size.height();
    const auto inWindow = [&](int left, int top) {
        // Only the left edge is clamped; the top is left for clear() to judge. The inner max keeps
        // the clamp's bounds in order when the tip is wider than the window.
        return QRect(std::clamp(left, 0, std::max(0, window_.width() - w)), top, w, h);
    };
    // A place, else the nearest clear one along its row still over or under the tool.
    const auto along = [&](const QRect &r) -> std::optional<QRect> {
        const int step = std::max(1, w / 8);
        for (int dx = 0; dx <= w; dx += step)
            for (const int sign : {1, -1}) {
                const QRect moved = inWindow(r.left() + sign * dx, r.top());
                if (moved.left() <= g.right() && moved.right() >= g.left() && clear(moved))
                    return moved;
            }
        return std::nullopt;
    };
    // For a tool at x 100, 40 wide, and a tip 60 wide, right alignment gives left 80, so both end
    // at 139; centring gives 90.
    const int left = shown_ == rightAligned_ ? g.right() + 1 - w : g.left() + (g.width() - w) / 2;
    const int above = g.top() - h - gapPx_, below = g.bottom() + 1 + gapPx_;
    const QRect own = inWindow(left, above_ ? above : below);
    if (clear(own)) return own;
    // The other side of the tool is tried, slid along if need be, before sliding on the tip's own
    // side.
    if (auto r = along(inWindow(left, above_ ? below : above))) return *r;
    if (auto r = along(own)) return *r;
    // Beside the row of tools standing side by side with this one.
    QRect row = g;
    // Repeats until a pass adds nothing, because the indexes need not run from left to right.
    // Widening by one pixel each way makes tools that merely touch count as neighbours.
    for (bool grown = true; grown;) {
        grown = false;
        for (int i = 0; i < maxTools; ++i) {
            const QAbstractButton *t = tool_(i);
            if (!t || !t->isVisible() || t->y() != g.y() || row.contains(t->geometry())) continue;
            if (t->geometry().adjusted(-1, 0, 1, 0).intersects(row)) {
                row = row.united(t->geometry());
                grown = true;
            }
        }
    }
    // The side of the row nearer the tool first.
    const int besideTop = g.top() + (g.height() - h) / 2;
    std::array beside{QRect(row.left() - gapPx_ - w, besideTop, w, h),
                      QRect(row.right() + 1 + gapPx_, besideTop, w, h)};
    if (g.center().x() > row.center().x()) std::swap(beside[0], beside[1]);
    // These two places are not clamped and clear() does not look at the left edge, so it is tested
    // here.
    for (const QRect &r : beside)
        if (r.left() >= 0 && clear(r)) return r;
    // As near its own place as is clear, moving away from the tool first.
    const int step = std::max(1, h / 4);
    const int away = above_ ? -step : step;
    // With a tip 16 high the step is 4: it tries 4 away, 4 back, 8 away and so on, sliding along
    // each row.
    for (int k = 1; k * step <= window_.height(); ++k)
        for (const int dy : {k * away, -k * away})
            if (auto r = along(own.translated(0, dy))) return *r;
    return own;
}

// The left edge is the caller's to keep at 0 or more. The reading callback is asked last, and
// without one nothing counts as being read.
bool ToolTips::clear(const QRect &at) const {
    if (at.top() < 0 || at.bottom() >= window_.height() || at.right() >= window_.width())
        return false;
    for (int i = 0; i < maxTools; ++i)
        if (const QAbstractButton *t = tool_(i);
            t && t->isVisible() && t->geometry().intersects(at))
            return false;
    return !reading_ || !reading_(at);
}
