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
    timer_.start(period_);
}

void Pacer::stop() {
    running_ = false;
    timer_.stop();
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
    if (!self || !running_) return;
    timer_.start(nextInterval(period_, clock_.tickCount() - started));
}
