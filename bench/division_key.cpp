// SPDX-License-Identifier: GPL-3.0-or-later
// How long the division tutor takes over one key of the work, its drawing included, as a share
// of a 16 ms frame. Works the largest problems the tutor takes (12345678 / 5000, and 99989999 /
// 9999: four quotient digits, each with a four-digit product, carries and borrows) with
// Solution Help on, so that every key also lights digits and prints its hint lines, at zoom 1
// and 2, through the tutor's key judge as the window calls it, until the window could show it. Each
// problem is worked many times; a key's time is its fastest over the runs, and the slowest key is
// reported.
#include "bench/silent_context.h"
#include "frame/settings.h"
#include "platform/surface.h"
#include "tutors/division_tutor.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 200;
constexpr double frameMs = 16.0;

struct Figures {
    double slowestMs = 0;
    double meanMs = 0;
    int keys = 0;
};

Figures workProblem(const QString &dividend, const QString &divisor, double zoom) {
    auto surface = makeTutorSurface(zoom);
    SilentSound sound;
    Settings settings;
    settings.DivMode = 0;
    DivisionTutor tutor(
        *surface, sound, {}, [] { return 0.5; }, settings);
    std::vector<double> fastest;
    for (int run = 0; run < runs; ++run) {
        tutor.startProblem({divisor, dividend});
        tutor.solutionHelp();
        for (std::size_t key = 0; tutor.state() == TutorState::Solving; ++key) {
            const Expectation e = tutor.expected();
            const int code = e.kind == StepKind::Letter ? e.letter : '0' + e.digit;
            const auto t0 = std::chrono::steady_clock::now();
            tutor.keyPressed(code);
            (void)surface->image(); // the window shows the key's drawing
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            if (key >= fastest.size()) fastest.push_back(ms);
            fastest[key] = std::min(fastest[key], ms);
        }
    }
    Figures f;
    f.keys = static_cast<int>(fastest.size());
    for (const double ms : fastest) {
        f.slowestMs = std::max(f.slowestMs, ms);
        f.meanMs += ms / static_cast<double>(fastest.size());
    }
    return f;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    struct Case {
        const char *dividend, *divisor;
    };
    for (const Case c : {Case{"12345678", "5000"}, Case{"99989999", "9999"}}) {
        for (const double zoom : {1.0, 2.0}) {
            const Figures f =
                workProblem(QString::fromLatin1(c.dividend), QString::fromLatin1(c.divisor), zoom);
            std::printf("%8s / %-4s zoom %.0f: %d keys, slowest %.4f ms = %6.3f %% of a %.0f ms "
                        "frame (mean %.4f ms)\n",
                        c.dividend, c.divisor, zoom, f.keys, f.slowestMs,
                        100.0 * f.slowestMs / frameMs, frameMs, f.meanMs);
        }
    }
    return 0;
}
