// SPDX-License-Identifier: GPL-3.0-or-later
// The tool tips of the tool buttons of the windows drawn on the canvas of text cells (the tutors'
// and the levers'). The tips watch their tools' events themselves: when the mouse comes onto a
// tool, a timer starts; when it runs out the tool's tip shows in a small label just below the tool
// (centred under it, or right-aligned with it for one tool), or just above it. Moving on the same
// tool does not start it again; the background hides the tip and forgets the tool. A tool that is
// hidden when the timer runs out gets no tip.
// A tip covers nothing the child is reading where it can stand elsewhere: when its own place would
// cover some of it (the window says what, setReading()), it stands on the tool's other side,
// else beside the row of tools the tool stands in, else as near to its own place, above or below,
// as is clear; it never covers a tool. Where no place is clear it keeps its own.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>

class QAbstractButton;
class QImage;
class QLabel;
class QWidget;

// Whether something is drawn in a rectangle of a canvas (its pixels are not all of one colour):
// a canvas's text and drawing, as a window tells its tips what the child reads.
bool drawnIn(const QImage &canvas, const QRect &rect);

class ToolTips : public QObject {
    Q_OBJECT
public:
    // The label is made at once as a child of the window (hidden).
    ToolTips(QWidget &window, int delayMs);

    // The tool of an index (nullptr for none), its tip text, the tool whose tip is right-aligned
    // (-1 for none) and the gap between a tool and its tip in pixels. The tools there are now
    // are watched.
    void setTools(std::function<QAbstractButton *(int)> tool, std::function<QString(int)> tip,
                  int rightAligned, int gapPx);
    // The tips stand just above their tools instead (the same gap between them).
    void setAbove(bool above) { above_ = above; }
    // What the child is reading: whether a rectangle of the window covers some of it.
    void setReading(std::function<bool(const QRect &)> covers) { reading_ = std::move(covers); }

    void mouseOverTool(int index);
    void mouseOverBackground();
    // The timer's action: shows the tip of the tool the mouse rests on.
    void showPending();
    // Stops the timer and hides the tip (the window's controls change, or it closes).
    void hide();

    QTimer &timer() { return timer_; }
    QLabel *label() const { return label_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where the tip of a tool stands, of the given size.
    QRect place(const QAbstractButton &tool, QSize size) const;
    // Whether a tip may stand there: inside the window, over no tool and nothing being read.
    bool clear(const QRect &at) const;

    QWidget &window_;
    QLabel *label_;
    QTimer timer_;
    std::function<QAbstractButton *(int)> tool_;
    std::function<QString(int)> tip_;
    std::function<bool(const QRect &)> reading_;
    int rightAligned_ = -1;
    int gapPx_ = 0;
    bool above_ = false;
    int shown_ = -1;
    int pending_ = -1;
};
