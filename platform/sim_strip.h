// SPDX-License-Identifier: GPL-3.0-or-later
// The strip of small 3-D buttons along the foot of a simulation's window, under the controls it
// was designed with: the playback of the window's Pacer (Pause / Play, Step, Normal / Slow
// speed) and the window's own extras (saving data and pictures, boards). Every button has an
// access key, its caption without the '&' as its accessible name, and a tip ending in its key
// ("Pause the run (Alt+A)").
#pragma once

#include "platform/controls.h"

#include <QString>
#include <QWidget>
#include <vector>

class Pacer;

class SimStrip : public QWidget {
    Q_OBJECT
public:
    // The strip's height in twips; a window adds it to its designed height.
    static constexpr int heightTwips = 390;

    // Lays the strip across the window at this design height (twips), as wide as the window's
    // design.
    SimStrip(QWidget &window, int topTwips, int widthTwips);

    // A button after the last one, widthTwips wide; a gap of gapTwips comes before it.
    ThreeDButton *addButton(const QString &caption, const QString &name, const QString &tip,
                            int widthTwips, int gapTwips = 0);
    // Sets a button's caption and keeps its accessible name and the key in its tip in step.
    static void setCaption(ThreeDButton &button, const QString &caption);

    // Pause / Play (Alt+A): holds and releases the pacer's ticks during a run.
    ThreeDButton *addPause(Pacer &pacer);
    // Step (Alt+T): one tick while paused. Without a pacer the window does the step itself and
    // enables the button.
    ThreeDButton *addStep(Pacer *pacer);
    // Normal / Slow (Alt+L): the speed the pacer's ticks come at.
    ThreeDButton *addSpeed(Pacer &pacer);

    ThreeDButton *cmdPause() const { return pause_; }
    ThreeDButton *cmdStep() const { return step_; }
    ThreeDButton *cmdSpeed() const { return speed_; }

    // "Alt+A" for "P&ause"; empty when the caption has no access key.
    static QString keyName(const QString &caption);

private:
    void showPacer(const Pacer &pacer);

    int nextLeft_ = 0;
    ThreeDButton *pause_ = nullptr;
    ThreeDButton *step_ = nullptr;
    ThreeDButton *speed_ = nullptr;
};
