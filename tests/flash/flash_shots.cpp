// Renders the flash-card window mid-problem, after three misses, and the evaluation, at zoom 1
// and 2, to PNG files in the directory given (default /tmp/shots).
#include "evaluate_window.h"
#include "fakes.h"
#include "flash_window.h"
#include "zoom.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Stops on the third miss so that the whole problem can be photographed before the pause ends.
class SnappingClock final : public Clock {
public:
    std::uint32_t tickCount() override { return 0; }
    float secondsSinceMidnight() override { return 0; }
    void delay(float) override {
        if (snap) snap();
    }
    std::function<void()> snap;
};

void render(double factor, const QString &dir) {
    zoom::setFactor(factor);
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    const QString suffix = factor > 1.5 ? QStringLiteral("_z2") : QStringLiteral("_z1");
    FakeContext fake;
    SnappingClock clock;
    ActivityContext context{fake.settings, fake.sound, clock, fake.help};
    fake.settings.FlashType = 3;
    fake.settings.FlashLevel = 6;
    auto *w = new FlashWindow(context);
    w->show();
    w->grab().save(dir + QStringLiteral("/flash_idle") + suffix + QStringLiteral(".png"));
    w->cmdSolve()->click();
    // Two problems right for some score on the gauge, then one digit of the third.
    for (int n = 0; n < 2; ++n)
        for (QChar c : QString::number(w->drill().problem().Answer))
            w->drill().typeKey(c);
    const QString digits = QString::number(w->drill().problem().Answer);
    w->drill().typeKey(digits.at(0));
    if (digits.size() == 1) w->drill().typeDigit((digits.at(0).unicode() - '0' + 1) % 10);
    w->grab().save(dir + QStringLiteral("/flash_problem") + suffix + QStringLiteral(".png"));
    // Three misses: the whole problem is shown during the pause.
    bool snapped = false;
    clock.snap = [&] {
        if (snapped) return;
        snapped = true;
        w->grab().save(dir + QStringLiteral("/flash_missed") + suffix + QStringLiteral(".png"));
    };
    for (int i = 0; i < 3; ++i) {
        const QString a = QString::number(w->drill().problem().Answer);
        const int right = a.at(w->drill().digitPos() - 1).unicode() - '0';
        w->drill().typeDigit((right + 1) % 10);
    }
    clock.snap = nullptr;
    // The evaluation of a good drill.
    fake.settings.LastScore = 96;
    fake.settings.FlashType = 2;
    fake.settings.FlashLevel = 6;
    EvaluateWindow *e = w->evaluateWindow();
    e->evaluate();
    e->show();
    e->grab().save(dir + QStringLiteral("/flash_evaluation") + suffix + QStringLiteral(".png"));
    fake.settings.LastScore = 70;
    fake.settings.FlashType = 1;
    fake.settings.FlashLevel = 3;
    e->evaluate();
    e->grab().save(dir + QStringLiteral("/flash_evaluation_fair") + suffix +
                   QStringLiteral(".png"));
    e->hide();
    w->drill().stop();
    w->close();
    delete w;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots");
    render(1.0, dir);
    render(2.0, dir);
    return 0;
}
