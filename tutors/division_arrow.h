// SPDX-License-Identifier: GPL-3.0-or-later
// imgArrow, the division tutor's bring-down arrow: a picture over the canvas (drawn in code, a
// light magenta arrow pointing down) that shows where the next dividend digit comes down. It
// lets the mouse through, and draws itself only while `shown` says so, so that it goes away with
// everything else whenever the canvas under it is drawn again.
#pragma once

#include <QWidget>
#include <functional>

class DivisionArrow : public QWidget {
    Q_OBJECT
public:
    DivisionArrow(std::function<bool()> shown, QWidget *parent);

    bool shown() const { return shown_ && shown_(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<bool()> shown_;
};
