// SPDX-License-Identifier: GPL-3.0-or-later
// The step timer of the timed simulations. Every tick does one period's work; the time the work
// itself took is taken off the next interval (which is at least 1 ms), so that the simulation
// keeps to real time on a slow machine as well as on a fast one.
//
// A started pacer can be paused (no ticks come until it resumes), stepped by hand while paused
// (one tick at a time) and slowed down: at Slow speed the ticks come four times as far apart.
// Every tick does the same work at either speed, so a simulation's run is the same to the last
// bit whatever the speed and however often it was paused and stepped.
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

    enum class Speed { Normal, Slow };
    static constexpr int slowFactor = 4;

    // Starts the ticks (unpaused); the speed stays as it was chosen.
    void start();
    void stop();
    // Started, paused or not.
    bool isActive() const { return running_; }
    // Holds the ticks of a started pacer until resume(); starting or stopping ends the pause.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Started and not paused: the timer brings the ticks.
    bool isTicking() const { return running_ && !paused_; }
    // One tick by hand while paused; ignored otherwise.
    void step();
    void setSpeed(Speed speed);
    Speed speed() const { return speed_; }
    // The period the ticks come at, in milliseconds: period() at Normal speed, four times as
    // long at Slow.
    int currentPeriod() const { return speed_ == Speed::Slow ? slowFactor * period_ : period_; }
    int period() const { return period_; }
    // The interval until the next tick, in milliseconds.
    int interval() const { return timer_.interval(); }

    // Runs one tick now, as if the timer had fired (tests; a step by hand is step()).
    void fire();

    // The interval that follows a tick which took elapsedMs of a periodMs period.
    static int nextInterval(int periodMs, std::uint32_t elapsedMs);

signals:
    // Started, stopped, paused, resumed, stepped or set to another speed.
    void changed();

private:
    Clock &clock_;
    int period_;
    std::function<void()> tick_;
    QTimer timer_;
    bool running_ = false;
    bool paused_ = false;
    Speed speed_ = Speed::Normal;
};
