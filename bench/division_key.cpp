// How long the division tutor takes over one key of the work, drawing included, as a share of a
// 16 ms frame. Works the largest problems the tutor takes (an 8-digit dividend by 5000, and
// 99989999 by 9999: four quotient digits, each with a four-digit product, carries and borrows)
// with Solution Help on, so every key also lights digits and prints its hint lines, at zoom 1
// and 2. Each problem is worked many times; a key's time is its fastest over the runs, and the
// slowest key is reported.
#include "division_painter.h"
#include "division_steps.h"
#include "palette.h"
#include "surface.h"
#include "tutor_logic.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 200;
constexpr double frameMs = 16.0;

using Clock = std::chrono::steady_clock;

struct Figures {
    double slowestMs = 0;
    double meanMs = 0;
    int keys = 0;
};

Figures workProblem(std::int32_t dividend, std::int32_t divisor, double zoom) {
    const division::Problem problem = division::makeProblem(dividend, divisor);
    auto surface = makeTutorSurface(zoom);
    Surface &s = *surface;
    division::Painter painter(s,
                              [&s](double x, double y, int color, const QString &text) {
                                  s.setForeColor(palette::color(color));
                                  for (qsizetype i = 0; i < text.size(); ++i) {
                                      s.setCurrent(x + 8.0 * static_cast<double>(i), y);
                                      s.print(text.mid(i, 1));
                                  }
                              },
                              {});
    std::vector<double> fastest;
    for (int run = 0; run < runs; ++run) {
        division::Steps steps(problem, problem.remainder != 0, 12);
        steps.start();
        steps.showStep(true);
        painter.paint(steps.takePaints());
        for (std::size_t key = 0; steps.active(); ++key) {
            const division::Awaited e = steps.awaited();
            const int code = e.kind == division::Awaited::Kind::Digit ? '0' + e.digit : e.letter;
            const auto t0 = Clock::now();
            steps.press(code);
            painter.paint(steps.takePaints());
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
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
        std::int32_t dividend, divisor;
    };
    for (const Case c : {Case{12345678, 5000}, Case{99989999, 9999}}) {
        for (const double zoom : {1.0, 2.0}) {
            const Figures f = workProblem(c.dividend, c.divisor, zoom);
            std::printf("%8d / %-4d zoom %.0f: %d keys, slowest %.4f ms = %6.3f %% of a %.0f ms "
                        "frame (mean %.4f ms)\n",
                        c.dividend, c.divisor, zoom, f.keys, f.slowestMs,
                        100.0 * f.slowestMs / frameMs, frameMs, f.meanMs);
        }
    }
    return 0;
}
