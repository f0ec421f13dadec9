#include "clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTime>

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
        const float start = secondsSinceMidnight();
        QElapsedTimer waited;
        waited.start();
        // The clock restarts at midnight; the elapsed timer alone also ends the wait, so it
        // always ends.
        while (secondsBetween(start, secondsSinceMidnight()) < seconds &&
               waited.elapsed() < static_cast<qint64>(seconds * 1000.0f) + 1) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
            QThread::msleep(2);
        }
    }

private:
    QElapsedTimer started_;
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

std::uint32_t GetTickCount() {
    return systemClock().tickCount();
}
float Timer() {
    return systemClock().secondsSinceMidnight();
}
void Delay(float seconds) {
    systemClock().delay(seconds);
}
