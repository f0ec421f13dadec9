// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTime>
#include <cmath>

namespace {

constexpr float secondsPerDay = 86400.0f;

class SystemClock final : public Clock {
public:
    SystemClock() { started_.start(); }

    std::uint32_t tickCount() override {
        return static_cast<std::uint32_t>(started_.elapsed() & 0xffffffffu);
    }

    float secondsSinceMidnight() override {
        return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    }

    void delay(float seconds) override {
        // Measured on the elapsed timer: the seconds-since-midnight reading is a float, a few
        // milliseconds coarse in the evening, and restarts at midnight.
        QElapsedTimer waited;
        waited.start();
        const auto wanted = static_cast<qint64>(std::ceil(seconds * 1000.0f));
        const unsigned cuts = cuts_;
        while (waited.elapsed() < wanted && cuts_ == cuts) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
    }

    void cutShort() override { ++cuts_; }

private:
    QElapsedTimer started_;
    unsigned cuts_ = 0; // cutShort() calls so far: a delay ends when it changes
};

} // namespace

float secondsBetween(float earlier, float later) {
    const float d = later - earlier;
    return d < 0.0f ? d + secondsPerDay : d;
}

Clock &systemClock() {
    static SystemClock clock;
    return clock;
}
