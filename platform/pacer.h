// SPDX-License-Identifier: GPL-3.0-or-later
// The step timer of the timed simulations. Every tick does one period's work; the time the work
// itself took is taken off the next interval (which is at least 1 ms), so that the simulation
// keeps to real time on a slow machine as well as on a fast one.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class Clock;

class Pacer : public QObject {
    Q_OBJECT
public:
    // Calls tick every periodMs milliseconds (less the tick's own duration) once started.
    Pacer(Clock &clock, int periodMs, std::function<void()> tick, QObject *parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return running_; }
    int period() const { return period_; }
    // The interval until the next tick, in milliseconds.
    int interval() const { return timer_.interval(); }

    // Runs one tick now, as if the timer had fired (tests, and a step by hand).
    void fire();

    // The interval that follows a tick which took elapsedMs of a periodMs period.
    static int nextInterval(int periodMs, std::uint32_t elapsedMs);

private:
    Clock &clock_;
    int period_;
    std::function<void()> tick_;
    QTimer timer_;
    bool running_ = false;
};
