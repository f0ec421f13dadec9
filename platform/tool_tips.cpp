#include "platform/tool_tips.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace {

// More tools than any window has.
constexpr int maxTools = 16;

const QColor tipBackground(255, 255, 225);

} // namespace

ToolTips::ToolTips(QWidget &window, int delayMs) : QObject(&window), window_(window) {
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
    shown_ = -1;
    timer_.stop();
    label_->hide();
}

void ToolTips::mouseOverTool(int index) {
    if (index == shown_) return;
    label_->hide();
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
    shown_ = pending_;
    label_->setText(tip_(shown_));
    label_->adjustSize();
    const QRect g = tool->geometry();
    int left = shown_ == rightAligned_ ? g.right() + 1 - label_->width()
                                       : g.left() + (g.width() - label_->width()) / 2;
    left = std::clamp(left, 0, std::max(0, window_.width() - label_->width()));
    label_->move(left, above_ ? g.top() - label_->height() - gapPx_ : g.bottom() + 1 + gapPx_);
    label_->show();
    label_->raise();
}
