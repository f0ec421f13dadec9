// SPDX-License-Identifier: GPL-3.0-or-later
// Long runs of every model, each checked for every value finite and for memory flat: the
// resident memory at the end of a run within 5 % of what it was a tenth of the way in. Prints
// one line of figures per run and exits non-zero when one of them fails.
//   an hour of simulated time of the water wheel (at every flow) and of the pendulum;
//   a thousand moon-lander flights; a thousand flash-card problems; ten thousand problems of
//   every tutor; ten thousand circuit solves on random boards.
#include "bench/process_memory.h"
#include "bench/silent_context.h"
#include "flash/flash_drill.h"
#include "frame/settings.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "sims/circuits/circuit_solver.h"
#include "sims/lander/lander_model.h"
#include "sims/pendulum/pendulum_model.h"
#include "sims/wheel/wheel_model.h"
#include "tutors/addition_tutor.h"
#include "tutors/division_tutor.h"
#include "tutors/multiplication_tutor.h"
#include "tutors/subtraction_tutor.h"

#include <QFile>
#include <QGuiApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <type_traits>

namespace {

// Time passes only when the program waits.
class StepClock final : public Clock {
public:
    std::uint32_t tickCount() override { return ms_; }
    float secondsSinceMidnight() override { return static_cast<float>(ms_ % 86400000u) / 1000.f; }
    void delay(float seconds) override { ms_ += static_cast<std::uint32_t>(seconds * 1000.f); }

private:
    std::uint32_t ms_ = 0;
};

class IdleTimer final : public flash::DrillTimer {
public:
    void setInterval(int) override {}
    void setEnabled(bool) override {}
};

Random randomFrom(std::mt19937 &engine) {
    return [&engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); };
}

// One run: count units of work, the first value that was not finite, and memory.
class Run {
public:
    Run(const char *name, long units) : name_(name), units_(units) {}

    // Called once per unit of work, with the unit's number from 0.
    void at(long unit) {
        if (unit == units_ / 10) early_ = statusKb("VmRSS");
    }
    void finite(const char *what, double value) {
        if (!std::isfinite(value) && bad_.empty()) bad_ = what;
    }
    bool report(const std::string &figures) {
        const long end = statusKb("VmRSS");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        const bool flat = early_ > 0 && end <= early_ + early_ / 20;
        std::printf("%-26s %8ld done in %6.2f s; RSS %6ld KB at a tenth, %6ld KB at the end "
                    "(%+.1f %%): %s; values %s%s%s\n",
                    name_, units_, seconds, early_, end,
                    100.0 * static_cast<double>(end - early_) / static_cast<double>(early_),
                    flat ? "flat" : "GROWING",
                    bad_.empty() ? "finite" : "NOT FINITE: ", bad_.c_str(),
                    figures.empty() ? "" : ("; " + figures).c_str());
        return flat && bad_.empty();
    }

private:
    const char *name_;
    long units_;
    long early_ = 0;
    std::string bad_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

bool wheelHour() {
    constexpr long steps = static_cast<long>(3600 / WheelModel::stepSeconds);
    Run run("water wheel, 1 h", steps);
    WheelModel wheel;
    float fastest = 0;
    for (long i = 0; i < steps; ++i) {
        run.at(i);
        // The tap moves to a new setting every simulated minute.
        if (i % 6000 == 0) wheel.setFlowSetting(static_cast<int>((i / 6000 * 7) % 21));
        wheel.step();
        run.finite("angle", wheel.angle());
        run.finite("speed", wheel.speed());
        for (int c = 0; c < wheel.cans(); ++c) {
            run.finite("level", wheel.level(c));
            run.finite("water", wheel.water(c));
        }
        fastest = std::max(fastest, std::abs(wheel.speed()));
    }
    return run.report("fastest " + std::to_string(static_cast<int>(fastest)) + " degrees/s");
}

bool pendulumHour() {
    // An hour of one swing (step by step), and an hour of 20-second runs as the window makes.
    constexpr long steps = static_cast<long>(3600 / stepSeconds);
    Run run("pendulum, 2 x 1 h", steps);
    PendulumModel pendulum;
    PendulumSetup setup;
    setup.angle = 45;
    setup.friction = 0;
    pendulum.start(setup);
    // The midpoint steps feed the undamped swing a little energy: how much in the 20 s of a
    // run, and when it would first go over the top.
    double widestInARun = 0;
    long overTheTop = -1;
    for (long i = 0; i < steps; ++i) {
        run.at(i);
        pendulum.step();
        run.finite("theta", pendulum.theta());
        run.finite("omega", pendulum.omega());
        const double angle = std::abs(degrees(pendulum.theta()));
        if (static_cast<double>(i) * stepSeconds < endTime)
            widestInARun = std::max(widestInARun, angle);
        if (overTheTop < 0 && angle > 180) overTheTop = i;
    }
    char figures[160];
    std::snprintf(figures, sizeof figures,
                  "undamped 45-degree swing: widest %.2f degrees in 20 s, over the top after %.0f "
                  "minutes; ",
                  widestInARun,
                  overTheTop < 0 ? -1.0 : static_cast<double>(overTheTop) * stepSeconds / 60);
    std::mt19937 engine(3);
    int runs = 0;
    for (long t = 0; t < static_cast<long>(3600 * 1000 / tickMs); ++t) {
        if (pendulum.state() != PendulumModel::State::Running) {
            pendulum.reset();
            setup.angle = static_cast<float>(1 + engine() % 45);
            setup.friction = static_cast<float>(engine() % 101) / 100.f;
            setup.length = static_cast<float>(50 + engine() % 151);
            pendulum.start(setup);
            ++runs;
        }
        pendulum.tick();
        for (const PendulumModel::Sample &s : pendulum.samples()) {
            run.finite("sample", s.theta);
            run.finite("sample", s.omega);
        }
    }
    return run.report(figures + std::to_string(runs) + " runs of 20 s");
}

bool landerFlights() {
    constexpr long flights = 1000;
    Run run("moon lander flights", flights);
    std::mt19937 engine(5);
    LanderModel lander(randomFrom(engine));
    int landed = 0, crashed = 0;
    long steps = 0;
    for (long f = 0; f < flights; ++f) {
        run.at(f);
        lander.setLevel(static_cast<int>(f % 6));
        lander.setUnits(static_cast<int>(f % 2));
        lander.start();
        for (int s = 0; s < 20000 && lander.state() == LanderModel::State::Flying; ++s) {
            // A pilot who brakes when falling fast and steers towards the pad.
            if (lander.velY() > 1.0f + static_cast<float>(engine() % 3)) lander.fireUp();
            if (lander.offset() > 4 && engine() % 2) lander.fireLeft();
            if (lander.offset() < -4 && engine() % 2) lander.fireRight();
            lander.step();
            lander.takeEvents();
            ++steps;
            run.finite("velocity", lander.velX());
            run.finite("velocity", lander.velY());
            run.finite("time", lander.flightTime());
        }
        if (lander.touchdown() == LanderModel::Touchdown::Landed) ++landed;
        if (lander.touchdown() == LanderModel::Touchdown::Crashed) ++crashed;
        if (lander.state() != LanderModel::State::Stopped) lander.stopFlight();
    }
    return run.report(std::to_string(landed) + " landed, " + std::to_string(crashed) +
                      " crashed, " + std::to_string(steps) + " steps");
}

bool flashProblems() {
    constexpr long problems = 1000;
    Run run("flash-card problems", problems);
    Settings settings;
    SilentSound sound;
    StepClock clock;
    IdleTimer timer;
    std::mt19937 engine(9);
    flash::FlashDrill drill(settings, sound, clock, timer, {}, randomFrom(engine));
    long posed = 0;
    int drills = 0;
    while (posed < problems) {
        if (!drill.running()) {
            settings.FlashType = static_cast<std::int16_t>(1 + drills % 4);
            settings.FlashLevel = static_cast<std::int16_t>(1 + drills % 6);
            settings.FlashTimer = static_cast<std::int16_t>(drills % 2);
            drill.recomputeMaxOperand();
            drill.start();
            ++drills;
        }
        // Stop after 10 to 29 problems: the score is judged and a new drill begins.
        if (drill.problemNo() > 10 + drills % 20) {
            drill.stop();
            continue;
        }
        const int number = drill.problemNo();
        run.at(posed);
        // The right answer mostly, a wrong digit now and then, and the timer's ticks.
        const QString answer = QString::number(drill.problem().answer);
        for (int k = 0; k < 40 && drill.running() && drill.problemNo() == number; ++k) {
            if (engine() % 4 == 0) drill.timerTick();
            const int pos =
                std::clamp(drill.digitPos() - 1, 0, static_cast<int>(answer.size()) - 1);
            drill.typeKey(engine() % 8 == 0 ? QChar(u'0' + static_cast<char16_t>(engine() % 10))
                                            : answer[pos]);
        }
        ++posed;
        run.finite("score", drill.totalPoints());
        run.finite("last score", settings.LastScore);
    }
    return run.report(std::to_string(drills) + " drills");
}

// The division tutor waits for a click on the column the quotient starts in.
template <class Tutor> bool clickStart(Tutor &tutor, std::mt19937 &engine) {
    if constexpr (std::is_same_v<Tutor, DivisionTutor>) {
        tutor.clickCanvas(8.0 * static_cast<double>(engine() % 16) + 4.0,
                          static_cast<double>(engine() % 40));
        return true;
    } else {
        (void)tutor;
        (void)engine;
        return false;
    }
}

template <class Tutor> bool tutorProblems(const char *name, std::int16_t Settings::*mode) {
    constexpr long problems = 10000;
    Run run(name, problems);
    Settings settings;
    settings.*mode = 1; // the computer's problems
    SilentSound sound;
    std::mt19937 engine(11);
    const std::unique_ptr<Surface> surface = makeTutorSurface(1.0);
    Tutor tutor(*surface, sound, loadTutorSounds(), randomFrom(engine), settings);
    long keys = 0, unfinished = 0;
    for (long p = 0; p < problems; ++p) {
        run.at(p);
        // Every size and kind of problem each tutor sets.
        settings.AddCount = static_cast<std::int16_t>(2 + engine() % 5);
        settings.AddDigits = static_cast<std::int16_t>(1 + engine() % 6);
        settings.SubDigits = static_cast<std::int16_t>(1 + engine() % 6);
        settings.SubBorrow = static_cast<std::int16_t>(engine() % 2);
        settings.MulDigits = static_cast<std::int16_t>(1 + engine() % 5);
        settings.DivDigits = static_cast<std::int16_t>(1 + engine() % 4);
        settings.DivRemainders = static_cast<std::int16_t>(engine() % 2);
        tutor.startProblem({});
        int k = 0;
        for (; k < 2000 && tutor.problemActive(); ++k, ++keys) {
            const Expectation e = tutor.expected();
            if (engine() % 10 == 0)
                tutor.keyPressed('0' + static_cast<int>(engine() % 10)); // a slip
            else if (e.kind == StepKind::Letter)
                tutor.keyPressed(e.letter);
            else if (e.kind != StepKind::None)
                tutor.keyPressed('0' + e.digit);
            else if (!clickStart(tutor, engine))
                break;
        }
        if (tutor.problemActive()) ++unfinished;
    }
    return run.report(std::to_string(keys) + " keys, " + std::to_string(unfinished) +
                      " problems left unfinished");
}

bool circuitSolves() {
    using namespace circuits;
    constexpr long solves = 10000;
    Run run("circuit solves", solves);
    std::mt19937 engine(13);
    static constexpr std::array<std::int16_t, 9> codes = {0, 1, -1, 2, -2, 3, -3, 4, 5};
    int shorts = 0, singular = 0;
    for (long i = 0; i < solves; ++i) {
        run.at(i);
        Board board{};
        int batteries = 0;
        for (int p = 1; p <= placeCount; ++p) {
            std::int16_t c = codes[engine() % codes.size()];
            if (kindOf(c) == ElementKind::Battery && ++batteries > maxBatteries) c = code::wire;
            board[static_cast<std::size_t>(p)] = c;
        }
        const Solution s = solve(board);
        const BoardDisplay d = display(board, s);
        for (int p = 1; p <= placeCount; ++p) {
            run.finite("voltage", s.voltage[static_cast<std::size_t>(p)]);
            run.finite("current", s.current[static_cast<std::size_t>(p)]);
            run.finite("shown current", d.current[static_cast<std::size_t>(p)]);
        }
        for (int post = 1; post <= 5; ++post)
            run.finite("post voltage", d.postVoltage[static_cast<std::size_t>(post)]);
        shorts += s.shortCircuit;
        singular += s.singular;
    }
    return run.report(std::to_string(shorts) + " short circuits, " + std::to_string(singular) +
                      " singular");
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool ok = true;
    ok &= wheelHour();
    ok &= pendulumHour();
    ok &= landerFlights();
    ok &= flashProblems();
    ok &= tutorProblems<AdditionTutor>("addition tutor problems", &Settings::AddMode);
    ok &= tutorProblems<SubtractionTutor>("subtraction tutor problems", &Settings::SubMode);
    ok &= tutorProblems<MultiplicationTutor>("multiplication problems", &Settings::MulMode);
    ok &= tutorProblems<DivisionTutor>("division tutor problems", &Settings::DivMode);
    ok &= circuitSolves();
    std::printf("peak RSS %ld KB; %s\n", statusKb("VmHWM"), ok ? "all runs good" : "RUNS FAILED");
    return ok ? 0 : 1;
}
