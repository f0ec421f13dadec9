// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sim_strip.h"

#include "platform/pacer.h"
#include "platform/zoom.h"

#include <QRegularExpression>

namespace {

// Lays out buttons from left to right and keeps them showing the state of a Pacer. The add methods
// for playback go through addButton, which moves nextLeft_ on, so the order of the calls is the
// order on the strip. A click only changes the pacer; its changed signal then leads to showPacer,
// which sets captions and enabled states. A change made elsewhere therefore shows in the same way.
constexpr int margin = 60;        // twips between the buttons, and above them
constexpr int firstLeft = 120;    // twips from the strip's left edge
constexpr int buttonHeight = 300; // twips
constexpr int pauseWidth = 720, stepWidth = 600, speedWidth = 780;

// Holds a button's tip without the key, so that setCaption can rebuild the full tip at each change
// instead of adding to the last one.
const char *const tipProperty = "simStripTip";

QString plainCaption(const QString &caption) {
    QString plain = caption;
    // Removes each '&' that no other '&' follows: "P&ause" becomes "Pause", and "A && B" becomes
    // "A & B".
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return plain;
}

} // namespace

SimStrip::SimStrip(QWidget &window, int topTwips, int widthTwips) : QWidget(&window) {
    setObjectName(QStringLiteral("simStrip"));
    setGeometry(zoom::rect(0, topTwips, widthTwips, heightTwips));
    nextLeft_ = firstLeft;
}

QString SimStrip::keyName(const QString &caption) {
    // A doubled '&' is a literal one and is skipped as a pair. Stopping one short of the end keeps
    // caption[i + 1] in range and lets a trailing '&' name no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return QStringLiteral("Alt+") + caption[i + 1].toUpper();
    }
    return {};
}

void SimStrip::setCaption(ThreeDButton &button, const QString &caption) {
    button.setText(caption);
    button.setAccessibleName(plainCaption(caption));
    const QString tip = button.property(tipProperty).toString();
    const QString key = keyName(caption);
    button.setToolTip(key.isEmpty() ? tip : tip + QStringLiteral(" (") + key + QLatin1Char(')'));
}

ThreeDButton *SimStrip::addButton(const QString &caption, const QString &name, const QString &tip,
                                  int widthTwips, int gapTwips) {
    auto *button = new ThreeDButton(QString(), this);
    button->setObjectName(name);
    // Must come before setCaption, which reads the tip back from this property.
    button->setProperty(tipProperty, tip);
    setCaption(*button, caption);
    nextLeft_ += gapTwips;
    button->setGeometry(zoom::rect(nextLeft_, margin, widthTwips, buttonHeight));
    // After a first button 720 wide at 120, the next one starts at 120 + 720 + 60 = 900.
    nextLeft_ += widthTwips + margin;
    return button;
}

ThreeDButton *SimStrip::addPause(Pacer &pacer) {
    pause_ = addButton(QStringLiteral("P&ause"), QStringLiteral("cmdPause"),
                       QStringLiteral("Pause the run, or let it go on"), pauseWidth);
    // With the pacer as context, the connection ends when the pacer does, so its reference is not
    // used afterwards.
    connect(pause_, &QPushButton::clicked, &pacer, [&pacer] {
        if (pacer.isPaused())
            pacer.resume();
        else
            pacer.pause();
    });
    connect(&pacer, &Pacer::changed, this, [this, &pacer] { showPacer(pacer); });
    // changed comes only with a change, so the state the pacer already has is shown here.
    showPacer(pacer);
    return pause_;
}

ThreeDButton *SimStrip::addStep(Pacer *pacer) {
    step_ = addButton(QStringLiteral("S&tep"), QStringLiteral("cmdStep"),
                      QStringLiteral("One step of time while paused, the same at either speed"),
                      stepWidth);
    if (pacer) {
        connect(step_, &QPushButton::clicked, pacer, [pacer] { pacer->step(); });
        connect(pacer, &Pacer::changed, this, [this, pacer] { showPacer(*pacer); });
        showPacer(*pacer);
    } else {
        step_->setEnabled(false);
    }
    return step_;
}

ThreeDButton *SimStrip::addSpeed(Pacer &pacer) {
    speed_ = addButton(QStringLiteral("Norma&l"), QStringLiteral("cmdSpeed"),
                       QStringLiteral("Normal speed, or slow: a quarter of it"), speedWidth);
    // Works without a run too: the pacer keeps the chosen speed for its next start.
    connect(speed_, &QPushButton::clicked, &pacer, [&pacer] {
        pacer.setSpeed(pacer.speed() == Pacer::Speed::Slow ? Pacer::Speed::Normal
                                                           : Pacer::Speed::Slow);
    });
    connect(&pacer, &Pacer::changed, this, [this, &pacer] { showPacer(pacer); });
    showPacer(pacer);
    return speed_;
}

void SimStrip::showPacer(const Pacer &pacer) {
    if (pause_) {
        // Both captions have A as their key, so Alt+A works in either state; the speed captions
        // share L likewise.
        setCaption(*pause_, pacer.isPaused() ? QStringLiteral("Pl&ay") : QStringLiteral("P&ause"));
        pause_->setEnabled(pacer.isActive());
        // The pacer is paused only during a run, so Step is enabled just when Pacer::step would
        // act.
        if (step_) step_->setEnabled(pacer.isPaused());
    }
    if (speed_)
        setCaption(*speed_, pacer.speed() == Pacer::Speed::Slow ? QStringLiteral("S&low")
                                                                : QStringLiteral("Norma&l"));
}
