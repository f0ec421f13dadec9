// How long one moon lander flight step takes, composing its frame included, as a share of the
// 500 ms between steps. Flies auto-pilot flights one after another (a new one after each
// touchdown) at zoom 1 and 2, on the model alone and through the window's timer tick.
#include "help.h"
#include "lander_art.h"
#include "lander_model.h"
#include "lander_window.h"
#include "zoom.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

class SilentSound final : public SoundOutput {
public:
    void play(const SoundBuffer &, PlayMode) override {}
    void stop() override {}
    void beep() override {}
};

class NoHelp final : public HelpViewer {
public:
    void showContents() override {}
    void showTopic(int) override {}
};

constexpr int steps = 3000;
constexpr double periodMs = 500.0;

template <class Step> double millisecondsPerStep(Step &&step) {
    for (int i = 0; i < 100; ++i)
        step(); // warm up
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        step();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / steps;
}

void report(const char *what, double zoomFactor, double ms) {
    std::printf("%-28s zoom %.0f: %8.4f ms per step = %6.3f %% of the %.0f ms period\n", what,
                zoomFactor, ms, 100.0 * ms / periodMs, periodMs);
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (double zoomFactor : {1.0, 2.0}) {
        zoom::setFactor(zoomFactor);
        LanderArt art(zoomFactor);
        SilentSound sound;
        std::mt19937 generator(7);
        QTemporaryDir folder;
        LanderModel model(
            art, sound, systemClock(),
            [&] { return std::uniform_real_distribution<float>(0, 1)(generator); }, folder.path());
        model.setLevel(0);
        report("model step and frame", zoomFactor, millisecondsPerStep([&] {
                   if (!model.inFlight()) model.start();
                   model.step();
               }));

        Settings settings;
        settings.LanderLevel = 0;
        NoHelp help;
        ActivityContext context{settings, sound, systemClock(), help};
        auto *window = new frmLander(context);
        window->show();
        report("window timer tick", zoomFactor, millisecondsPerStep([&] {
                   if (!window->model().inFlight()) window->startButton()->click();
                   window->Timer1_Timer();
               }));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
