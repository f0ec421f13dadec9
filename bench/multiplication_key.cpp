// SPDX-License-Identifier: GPL-3.0-or-later
// How long the multiplication tutor takes for one key, judging it and drawing its step, at
// 99999 x 99999 with Solution Help on (the most drawing there is: highlights, hint lines, the
// outline of each sum column), as a share of a 16 ms frame. The whole problem is typed many
// times; for each key of it the median time is taken, and the slowest keys are reported (key 70
// is the last row's leading carry, which starts the sum and prints its explanation).
#include "bench/silent_context.h"
#include "frame/settings.h"
#include "platform/surface.h"
#include "platform/zoom.h"
#include "tutors/multiplication_tutor.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int runs = 300;
constexpr double frameMs = 16.0;

// Types the whole problem once; the time of every key in milliseconds.
std::vector<double> typeProblem(MultiplicationTutor &tutor, const Surface &surface) {
    tutor.startProblem({QStringLiteral("99999"), QStringLiteral("99999")});
    tutor.solutionHelp();
    std::vector<double> times;
    while (tutor.problemActive()) {
        const Expectation e = tutor.expected();
        const int key = e.kind == StepKind::Letter ? e.letter : keyDigit0 + e.digit;
        const auto t0 = std::chrono::steady_clock::now();
        tutor.keyPressed(key);
        (void)surface.image(); // the window shows the key's drawing
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return times;
}

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const double zoomFactor : {1.0, 2.0}) {
        zoom::setFactor(zoomFactor);
        auto surface = makeTutorSurface(zoomFactor);
        SilentSound sound;
        Settings settings;
        settings.MulMode = 0;
        MultiplicationTutor tutor(
            *surface, sound, loadTutorSounds(), [] { return 0.5; }, settings);
        typeProblem(tutor, *surface); // warm up
        std::vector<std::vector<double>> byKey;
        for (int run = 0; run < runs; ++run) {
            const std::vector<double> times = typeProblem(tutor, *surface);
            byKey.resize(times.size());
            for (std::size_t k = 0; k < times.size(); ++k)
                byKey[k].push_back(times[k]);
        }
        std::vector<std::pair<double, std::size_t>> medians;
        double total = 0;
        for (std::size_t k = 0; k < byKey.size(); ++k) {
            medians.emplace_back(median(byKey[k]), k + 1);
            total += medians.back().first;
        }
        std::sort(medians.rbegin(), medians.rend());
        std::printf("zoom %.0f: %zu keys, mean of the key medians %.4f ms = %.3f %% of a %.0f ms "
                    "frame\n",
                    zoomFactor, medians.size(), total / static_cast<double>(medians.size()),
                    100.0 * total / static_cast<double>(medians.size()) / frameMs, frameMs);
        for (std::size_t i = 0; i < 3 && i < medians.size(); ++i)
            std::printf("  %s key no. %zu: %.4f ms = %.3f %% of a %.0f ms frame\n",
                        i == 0 ? "slowest" : "next   ", medians[i].second, medians[i].first,
                        100.0 * medians[i].first / frameMs, frameMs);
    }
    return 0;
}
