// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pacer.h"

#include "platform/clock.h"

#include <QPointer>

Pacer::Pacer(Clock &clock, int periodMs, std::function<void()> tick, QObject *parent)
    : QObject(parent), clock_(clock), period_(periodMs), tick_(std::move(tick)) {
    timer_.setSingleShot(true);
    timer_.setInterval(period_);
    connect(&timer_, &QTimer::timeout, this, &Pacer::fire);
}

void Pacer::start() {
    running_ = true;
    paused_ = false;
    timer_.start(currentPeriod());
    emit changed();
}

void Pacer::stop() {
    const bool wasActive = running_ || paused_;
    running_ = false;
    paused_ = false;
    timer_.stop();
    if (wasActive) emit changed();
}

void Pacer::pause() {
    if (!running_ || paused_) return;
    paused_ = true;
    timer_.stop();
    emit changed();
}

void Pacer::resume() {
    if (!paused_) return;
    paused_ = false;
    if (running_) timer_.start(currentPeriod());
    emit changed();
}

void Pacer::step() {
    if (!running_ || !paused_) return;
    QPointer<Pacer> self(this);
    if (tick_) tick_();
    // The tick may have ended the run (stopping the pacer) or closed the window.
    if (self) emit changed();
}

void Pacer::setSpeed(Speed speed) {
    if (speed == speed_) return;
    speed_ = speed;
    // The tick on its way comes at the new speed.
    if (isTicking()) timer_.start(currentPeriod());
    emit changed();
}

int Pacer::nextInterval(int periodMs, std::uint32_t elapsedMs) {
    if (elapsedMs >= static_cast<std::uint32_t>(periodMs)) return 1;
    return periodMs - static_cast<int>(elapsedMs);
}

void Pacer::fire() {
    const std::uint32_t started = clock_.tickCount();
    QPointer<Pacer> self(this);
    if (tick_) tick_();
    // The tick may have stopped the timer, or closed the window that owns it.
    if (!self || !isTicking()) return;
    timer_.start(nextInterval(currentPeriod(), clock_.tickCount() - started));
}
