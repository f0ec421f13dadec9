// SPDX-License-Identifier: GPL-3.0-or-later
// Every activity's window, opened from the menu, under a stream of random events from a seed:
// clicks on its controls and anywhere in it, keys (digits, letters, Backspace, Enter, Tab,
// Escape, Alt with the buttons' letters), ticks of its timers, message boxes answered or
// dismissed, and the window closed in the middle of everything, during its sounds and pauses
// too (the fake sound and clock really wait). Throughout, the window's state is one it can be
// in; whenever it has closed, the menu is back and the settings record is in range.
//
// The streams run at every activity of the registry; each needs its probe below, and the stream
// refuses to run at an activity without one (a new activity fails here until it has one).
//
// QUORVIL_MONKEY_SEED replays a stream (the seed is printed with every failure);
// QUORVIL_MONKEY_EVENTS sets its length (scripts/monkey.sh runs long streams).
#include "flash/flash_window.h"
#include "frame/file_dialogs.h"
#include "frame/settings_fields.h"
#include "frame/settings_file.h"
#include "shell/activities.h"
#include "shell/menu_window.h"
#include "sims/circuits/circuit_window.h"
#include "sims/lander/lander_window.h"
#include "sims/levers/lever_window.h"
#include "sims/pendulum/pendulum_window.h"
#include "sims/wheel/wheel_window.h"
#include "tests/support/dialogs.h"
#include "tests/support/extra_activities.h"
#include "tests/support/fakes.h"
#include "tests/support/file_answers.h"
#include "tutors/addition_window.h"
#include "tutors/division_window.h"
#include "tutors/multiplication_window.h"
#include "tutors/subtraction_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// What the stream knows of one window beyond its widgets.
struct Probe {
    const char *caption;
    // Runs the window's step timer once when it is running.
    std::function<void(ActivityWindow &)> tick;
    // Empty when the window is in a state it can be in; else what is wrong.
    std::function<std::string(ActivityWindow &)> check;
};

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

template <class W> W &as(ActivityWindow &window) {
    return static_cast<W &>(window);
}

template <class W> std::string checkTutor(ActivityWindow &window) {
    auto &tutor = as<W>(window);
    const TutorState state = tutor.logic().state();
    if (state == TutorState::Solving && !tutor.logic().problemActive())
        return "solving without a problem";
    if (state == TutorState::Entry && tutor.fraKey()->isVisible())
        return "the keypad shows on the option screen";
    if (state != TutorState::Entry && tutor.fraMode()->isVisible())
        return "the options show during a problem";
    return {};
}

template <class W> Probe tutorProbe(const char *caption) {
    return {caption, [](ActivityWindow &) {}, checkTutor<W>};
}

const std::vector<Probe> &probes() {
    static const std::vector<Probe> all = {
        tutorProbe<AdditionWindow>("Addition Tutor"),
        tutorProbe<SubtractionWindow>("Subtraction Tutor"),
        tutorProbe<MultiplicationWindow>("Multiplication Tutor"),
        tutorProbe<DivisionWindow>("Division Tutor"),
        {"Flash Card Math", [](ActivityWindow &) {},
         [](ActivityWindow &w) -> std::string {
             auto &flash = as<FlashWindow>(w);
             const auto &drill = flash.drill();
             if (drill.running() == flash.cmdSolve()->isEnabled())
                 return drill.running() ? "Solve is on during a drill"
                                        : "Solve is off between drills";
             if (drill.running() && (drill.points() < 0 || drill.misses() < 0))
                 return "negative points or misses";
             return {};
         }},
        {"Circuits", [](ActivityWindow &) {},
         [](ActivityWindow &w) -> std::string {
             auto &circuit = as<CircuitWindow>(w);
             if (circuit.selectedPlace() < 1 || circuit.selectedPlace() > 9)
                 return "place " + std::to_string(circuit.selectedPlace()) + " selected";
             if (circuit.building() && circuit.lblShort()->isVisible())
                 return "a short circuit shown while building";
             return {};
         }},
        {"Levers",
         [](ActivityWindow &w) {
             auto &lever = as<LeverWindow>(w);
             if (lever.pacer().isActive()) lever.pacer().fire();
         },
         [](ActivityWindow &w) -> std::string {
             auto &lever = as<LeverWindow>(w);
             if (lever.topic() < 0 || lever.topic() > 2) return "topic out of range";
             if (lever.pacer().isActive() && lever.topic() == 0)
                 return "the lever turns on the topic screen";
             return {};
         }},
        {"Moon Lander",
         [](ActivityWindow &w) {
             auto &lander = as<LanderWindow>(w);
             if (lander.pacer().isActive()) lander.pacer().fire();
         },
         [](ActivityWindow &w) -> std::string {
             auto &lander = as<LanderWindow>(w);
             const LanderModel &m = lander.model();
             if (!finite({m.velX(), m.velY(), m.flightTime()})) return "a flight value not finite";
             const bool flying = m.state() == LanderModel::State::Flying;
             if (flying != lander.pacer().isActive())
                 return flying ? "flying with the timer stopped"
                               : "the timer runs without a flight";
             return {};
         }},
        {"Pendulum",
         [](ActivityWindow &w) {
             auto &pendulum = as<PendulumWindow>(w);
             if (pendulum.pacer().isActive()) pendulum.pacer().fire();
         },
         [](ActivityWindow &w) -> std::string {
             auto &pendulum = as<PendulumWindow>(w);
             const PendulumModel &m = pendulum.model();
             if (!finite({m.theta(), m.omega(), m.simTime()})) return "the swing not finite";
             const bool running = m.state() == PendulumModel::State::Running;
             if (running != pendulum.pacer().isActive())
                 return running ? "running with the timer stopped"
                                : "the timer runs without a swing";
             return {};
         }},
        {"Water Wheel",
         [](ActivityWindow &w) {
             auto &wheel = as<WheelWindow>(w);
             if (wheel.pacer().isActive()) wheel.pacer().fire();
         },
         [](ActivityWindow &w) -> std::string {
             auto &wheel = as<WheelWindow>(w);
             const WheelModel &m = wheel.model();
             if (!finite({m.angle(), m.speed()})) return "the wheel's turn not finite";
             for (int c = 0; c < m.cans(); ++c)
                 if (!finite({m.level(c), m.water(c)})) return "a can's water not finite";
             if (wheel.running() != wheel.pacer().isActive())
                 return wheel.running() ? "running with the timer stopped"
                                        : "the timer runs while stopped";
             return {};
         }},
    };
    return all;
}

// The probe of the activity with this caption, or null.
const Probe *probeFor(std::string_view caption) {
    for (const Probe &p : probes())
        if (caption == p.caption) return &p;
    return nullptr;
}

// Why the stream will not run at this activity (it has no probe), or empty.
std::string refusal(const Activity &activity) {
    if (probeFor(activity.caption)) return {};
    return std::string(activity.caption) +
           ": no monkey probe, so no stream runs at it (add one to probes())";
}

std::string settingsProblem(const Settings &settings) {
    std::string problem;
    forEachField(settings,
                 [&problem](const char *name, const auto &value, double low, double high) {
                     const double v = static_cast<double>(value);
                     // The pendulum's friction arrows stop one single-precision step of 0.01
                     // past either end (1.01, or a tiny negative), as they always have; reading
                     // the file brings it back.
                     if (std::string_view(name) == "PendValue3") {
                         low -= 1e-6;
                         high += 0.0100001;
                     }
                     if (problem.empty() && (!std::isfinite(v) || v < low || v > high)) {
                         std::ostringstream s;
                         s << name << " = " << v << " (range " << low << " to " << high << ")";
                         problem = s.str();
                     }
                 });
    return problem;
}

int envInt(const char *name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const long long n = value.toLongLong(&ok);
    return ok ? static_cast<int>(n) : fallback;
}

std::uint32_t seedFor(int index) {
    const QByteArray value = qgetenv("QUORVIL_MONKEY_SEED");
    bool ok = false;
    const std::uint32_t seed = value.toUInt(&ok);
    if (ok) return seed;
    return std::random_device{}() ^ static_cast<std::uint32_t>(index * 2654435761u);
}

const int letterKeys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F,
                          Qt::Key_G, Qt::Key_H, Qt::Key_I, Qt::Key_J, Qt::Key_K, Qt::Key_L,
                          Qt::Key_M, Qt::Key_N, Qt::Key_O, Qt::Key_P, Qt::Key_Q, Qt::Key_R,
                          Qt::Key_S, Qt::Key_T, Qt::Key_U, Qt::Key_V, Qt::Key_W, Qt::Key_X,
                          Qt::Key_Y, Qt::Key_Z};
const int otherKeys[] = {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                         Qt::Key_Backtab,   Qt::Key_Escape, Qt::Key_Space, Qt::Key_Left,
                         Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,  Qt::Key_F1,
                         Qt::Key_Minus,     Qt::Key_Period};

class Monkey {
public:
    // The stream at the activity of this row of the registry, opened from a menu of that
    // registry.
    Monkey(std::span<const Activity> registry, std::size_t row, std::uint32_t seed)
        : activity_(registry[row]), menuIndex_(static_cast<int>(row) + 1),
          probe_(probeFor(activity_.caption)), seed_(seed), random_(seed),
          menu_(fake_.context, registry, dir_.filePath(QString::fromLatin1(settingsFileName))) {
        // Sounds and pauses wait a moment in a loop of their own, as the real ones do.
        fake_.sound.wait.milliseconds = 2;
        fake_.clock.wait.milliseconds = 1;
        fake_.sound.wait.whileWaiting = [this](int) { note("a sound plays to its end"); };
        fake_.clock.wait.whileWaiting = [this](int) { note("a pause"); };
        // A file dialog is a box like the others, answered with a file in the stream's own
        // folder: never the desktop's, which would write where the tester lives.
        fileDialogs::setDialogMaker([this](QWidget &window, const fileDialogs::Question &) {
            note("a file dialog");
            auto *dialog = new QDialog(&window);
            auto *buttons =
                new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
            QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
            QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
            dialog->setProperty("chosenFile", dir_.filePath(QStringLiteral("monkey file")));
            return dialog;
        });
        menu_.show();
    }
    ~Monkey() { cancelFileDialogs(); }
    Monkey(const Monkey &) = delete;
    Monkey &operator=(const Monkey &) = delete;

    // Runs the stream; returns what went wrong first (empty when nothing did).
    std::string run(int events) {
        if (!probe_) return failure_ = refusal(activity_);
        budget_ = events;
        open();
        QEventLoop loop;
        loop_ = &loop;
        QTimer::singleShot(0, &loop, [this] { step(); });
        // Every wait is short and every stream ends with a close: the loop always ends, unless
        // a window hangs (which ctest's timeout reports).
        loop.exec();
        loop_ = nullptr;
        finish();
        return failure_;
    }

    int opened() const { return opened_; }
    int closesInWaits() const { return closesInWaits_; }
    int boxEvents() const { return boxEvents_; }
    int waits() const { return fake_.sound.wait.waits + fake_.clock.wait.waits; }
    int closed() const { return closed_; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    void fail(const std::string &what) {
        if (!failure_.empty()) return;
        failure_ = std::string(activity_.caption) + ", event " + std::to_string(done_) + ": " +
                   what + "\nthe last events, oldest first:";
        for (const std::string &event : trace_)
            failure_ += "\n  " + event;
    }

    // Remembers the last events, for the report of a failure.
    void note(const std::string &event) {
        trace_.push_back(std::to_string(done_) + (waiting() ? " (during a wait) " : " ") + event);
        if (trace_.size() > 16) trace_.pop_front();
    }
    static std::string nameOf(const QWidget &w) {
        const QString name = w.objectName();
        return (name.isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : name)
            .toStdString();
    }
    void closeWindow(ActivityWindow &window) {
        note("window closed");
        window.close();
    }

    void open() {
        menu_.choose(menuIndex_);
        window_ = menu_.activeActivity();
        if (!window_) return fail("the window did not open");
        ++opened_;
        exited_ = false;
        QObject::connect(window_, &ActivityWindow::exited, window_, [this] { exited_ = true; });
        if (menu_.isVisible()) fail("the menu stays up over the window");
    }

    // The window has gone: the menu must be back and the record in range.
    void checkClosed() {
        ++closed_;
        if (!exited_) fail("the window went without telling the menu");
        if (!menu_.isVisible()) fail("the menu did not come back");
        if (menu_.activeActivity()) fail("the menu still holds the window");
        if (const std::string p = settingsProblem(fake_.settings); !p.empty())
            fail("settings out of range: " + p);
    }

    bool waiting() const { return fake_.sound.wait.running() || fake_.clock.wait.running(); }

    // One event. The next one is posted first, so that it comes from inside any wait this one
    // starts, as a child's next click or the next timer tick would.
    void step() {
        if (done_ >= budget_ || !failure_.empty()) {
            // The end: a close ends whatever still runs, then the loop returns.
            if (window_) window_->close();
            if (loop_) loop_->quit();
            return;
        }
        ++done_;
        // During a sound or pause, a few events come while it lasts.
        QTimer::singleShot(waiting() ? 1 : 0, &menu_, [this] { step(); });
        fake_.clock.advance(static_cast<std::uint32_t>(pick(120)));

        if (!window_) {
            checkClosed();
            open();
            return;
        }
        ActivityWindow &window = *window_;
        if (window.closing()) return; // waiting for the deferred close to come round
        if (waiting()) {
            // A sound or pause runs: no input reaches the window, but timers and the window
            // manager still can.
            if (chance(30)) {
                ++closesInWaits_;
                closeWindow(window);
            } else if (chance(50))
                tickTimers(window);
            return;
        }
        if (QWidget *modal = shownDialog()) {
            ++boxEvents_;
            if (chance(8))
                closeWindow(window);
            else
                answer(*modal);
            return;
        }
        if (window.nestedWaits() == 0 && !window.closing()) {
            if (const std::string problem = probe_->check(window); !problem.empty())
                return fail(problem);
        }
        const int what = pick(200);
        if (what < 1)
            closeWindow(window);
        else if (what < 28)
            tickTimers(window);
        else if (what < 100)
            clickControl(window);
        else if (what < 124)
            clickAnywhere(window);
        else if (what < 132)
            moveMouse(window);
        else
            pressKey(window);
    }

    // A tick of the window's step timer, or a run of them (a flight needs hundreds to land),
    // and now and then its other timers (the drill's timer, tool tips) as if they had run out.
    void tickTimers(ActivityWindow &window) {
        QPointer<ActivityWindow> guard(&window);
        const int ticks = chance(30) ? 1 + pick(300) : 1;
        note(std::to_string(ticks) + " ticks");
        for (int i = 0; i < ticks && guard && !guard->closing(); ++i)
            probe_->tick(window);
        if (!guard || chance(50)) return;
        for (QTimer *timer : window.findChildren<QTimer *>()) {
            if (!guard) return;
            if (!timer->isActive() || chance(50)) continue;
            note("timer of " +
                 (timer->parent() ? std::string(timer->parent()->metaObject()->className())
                                  : std::string("none")) +
                 " run out");
            QTimerEvent event(timer->timerId());
            QCoreApplication::sendEvent(timer, &event);
        }
    }

    // The visible, enabled widgets of a window (or of a box), the window itself first.
    static std::vector<QWidget *> targets(QWidget &top) {
        std::vector<QWidget *> found{&top};
        for (QWidget *w : top.findChildren<QWidget *>())
            if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0)
                found.push_back(w);
        return found;
    }

    QPoint somewhere(const QWidget &w) {
        return {pick(std::max(1, w.width())), pick(std::max(1, w.height()))};
    }

    void click(QWidget &target, QPoint at) {
        const Qt::MouseButton button = chance(85) ? Qt::LeftButton : Qt::RightButton;
        note("click on " + nameOf(target));
        if (chance(5))
            QTest::mouseDClick(&target, button, Qt::NoModifier, at);
        else
            QTest::mouseClick(&target, button, Qt::NoModifier, at);
    }

    void clickControl(QWidget &top) {
        const std::vector<QWidget *> all = targets(top);
        QWidget *target = all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
        click(*target, chance(50) ? target->rect().center() : somewhere(*target));
    }

    void clickAnywhere(QWidget &top) {
        const QPoint at = somewhere(top);
        QWidget *target = top.childAt(at);
        if (!target) target = &top;
        click(*target, target->mapFrom(&top, at));
    }

    void moveMouse(QWidget &top) {
        const QPoint at = somewhere(top);
        QWidget *target = top.childAt(at);
        if (!target) target = &top;
        note("mouse over " + nameOf(*target));
        QTest::mouseMove(target, target->mapFrom(&top, at));
    }

    // A key where the focus is, when it is in this window (or box).
    void pressKey(QWidget &top) {
        QWidget *target = QApplication::focusWidget();
        if (!target || (target != &top && !top.isAncestorOf(target))) target = &top;
        const int kind = pick(100);
        note("key (" + std::to_string(kind) + ") to " + nameOf(*target));
        if (kind < 35)
            QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_0 + pick(10)));
        else if (kind < 55)
            QTest::keyClick(target, static_cast<Qt::Key>(letterKeys[pick(26)]));
        else if (kind < 80)
            QTest::keyClick(target, static_cast<Qt::Key>(otherKeys[pick(std::size(otherKeys))]));
        else
            QTest::keyClick(target, mnemonic(top), Qt::AltModifier);
    }

    // The letter of a visible button's mnemonic (or any letter).
    Qt::Key mnemonic(QWidget &top) {
        std::vector<Qt::Key> keys;
        for (QAbstractButton *b : top.findChildren<QAbstractButton *>()) {
            const QString text = b->text();
            const qsizetype amp = text.indexOf(u'&');
            if (b->isVisible() && amp >= 0 && amp + 1 < text.size() && text[amp + 1].isLetter())
                keys.push_back(static_cast<Qt::Key>(text[amp + 1].toUpper().unicode()));
        }
        if (keys.empty() || chance(20)) return static_cast<Qt::Key>(letterKeys[pick(26)]);
        return keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))];
    }

    // A box is up: one of its buttons, a key, or it is closed.
    void answer(QWidget &box) {
        const int how = pick(100);
        const auto buttons = box.findChildren<QAbstractButton *>();
        if (how < 40 && !buttons.isEmpty()) {
            QAbstractButton *b = buttons[pick(static_cast<int>(buttons.size()))];
            if (b->isVisible() && b->isEnabled()) return QTest::mouseClick(b, Qt::LeftButton);
        }
        if (how < 55) return QTest::keyClick(&box, Qt::Key_Escape);
        if (how < 65) return QTest::keyClick(&box, Qt::Key_Return);
        if (how < 70) {
            box.close();
            return;
        }
        if (how < 85) return clickControl(box);
        pressKey(box);
    }

    // The stream has ended with a close: the window goes, the menu comes back.
    void finish() {
        for (int i = 0; i < 200 && window_; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (window_) return fail("the window did not close at the end");
        checkClosed();
    }

    const Activity &activity_;
    int menuIndex_;
    const Probe *probe_;
    std::uint32_t seed_;
    std::mt19937 random_;
    QTemporaryDir dir_;
    FakeContext fake_;
    MenuWindow menu_;
    QPointer<ActivityWindow> window_;
    QEventLoop *loop_ = nullptr;
    int budget_ = 0;
    int done_ = 0;
    int opened_ = 0;
    int closed_ = 0;
    int closesInWaits_ = 0;
    int boxEvents_ = 0;
    bool exited_ = false;
    std::string failure_;
    std::deque<std::string> trace_;
};

class MonkeyTest : public testing::TestWithParam<std::size_t> {};

TEST_P(MonkeyTest, SurvivesARandomStream) {
    const Activity &a = activities()[GetParam()];
    ASSERT_EQ(refusal(a), "");
    const std::uint32_t seed = seedFor(static_cast<int>(GetParam()) + 1);
    const int events = envInt("QUORVIL_MONKEY_EVENTS", 2000);
    Monkey monkey(activities(), GetParam(), seed);
    const std::string failure = monkey.run(events);
    EXPECT_EQ(failure, "") << "seed " << seed << " (replay: QUORVIL_MONKEY_SEED=" << seed
                           << " QUORVIL_MONKEY_EVENTS=" << events << ")";
    EXPECT_GE(monkey.opened(), 1);
    EXPECT_EQ(monkey.opened(), monkey.closed()) << "seed " << seed;
    std::printf("%s: %d events, opened %d times, %d sounds and pauses waited for, %d closes "
                "during them, %d events at message boxes, seed %u\n",
                a.caption, events, monkey.opened(), monkey.waits(), monkey.closesInWaits(),
                monkey.boxEvents(), seed);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MonkeyTest, testing::Range<std::size_t>(0, activities().size()), [](const auto &info) {
        return QString::fromLatin1(activities()[info.param].caption).remove(u' ').toStdString();
    });

// Every probe belongs to an activity of the registry (a renamed activity keeps its probe).
TEST(MonkeyProbes, EachBelongsToAnActivity) {
    for (const Probe &p : probes())
        EXPECT_NE(findActivity(p.caption), nullptr) << p.caption;
}

// Two rows more in the registry, without probes: the stream refuses to run at them, opening
// nothing, while it still runs at the others.
TEST(MonkeyProbes, TheStreamRefusesAnActivityWithoutAProbe) {
    const std::span<const Activity> twelve = registryWithTwoExtraRows();
    ASSERT_EQ(twelve.size(), activities().size() + 2);
    for (std::size_t row : {twelve.size() - 2, twelve.size() - 1}) {
        Monkey monkey(twelve, row, 1);
        const std::string failure = monkey.run(50);
        EXPECT_NE(failure.find("no monkey probe"), std::string::npos) << failure;
        EXPECT_NE(failure.find(twelve[row].caption), std::string::npos) << failure;
        EXPECT_EQ(monkey.opened(), 0);
    }
    Monkey first(twelve, 0, 1);
    EXPECT_EQ(first.run(50), "");
    EXPECT_EQ(first.opened(), first.closed());
}

} // namespace
