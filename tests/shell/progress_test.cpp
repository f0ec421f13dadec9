// SPDX-License-Identifier: GPL-3.0-or-later
// A child's own progress picture, "My Stars": its jars and stars from a record that spans
// several weeks, where it comes up (the end of a drill, every fifth problem of a tutor, the star
// on the menu) for a child and never for the guest, closing the window while it is up, the keys
// that close it, and its pictures at zoom 1 and 2, in the three colour schemes and in German.
#include "flash/evaluation_window.h"
#include "flash/flash_window.h"
#include "frame/access_options.h"
#include "frame/work_store.h"
#include "platform/controls.h"
#include "platform/language.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/child_badge.h"
#include "shell/child_session.h"
#include "shell/menu_window.h"
#include "shell/progress_figures.h"
#include "shell/progress_keeper.h"
#include "shell/progress_picture.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"
#include "tutors/tutor_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Wednesday, in a week that begins on Monday the 7th.
const QDate today(2026, 12, 9);

struct Fixture {
    const char *activity;
    int day;       // days from today (negative: earlier)
    bool finished; // else left
    bool firstTry; // every step right at once (tutors and cards)
    bool help = false;
};

work::WorkItem itemOf(const Fixture &f) {
    work::WorkItem item;
    item.activity = QString::fromLatin1(f.activity);
    item.start = QDateTime(today.addDays(f.day), QTime(10, 30)).toUTC();
    item.outcome = f.finished ? work::Outcome::Finished : work::Outcome::Left;
    const bool sim = item.activity == QLatin1String("lander");
    if (!sim) {
        work::WorkStep right;
        right.expected = right.first = QStringLiteral("7");
        right.help = f.help;
        work::WorkStep second = right;
        if (!f.firstTry) {
            second.first = QStringLiteral("3");
            second.wrong = {QStringLiteral("3")};
        }
        item.steps = {right, second};
    } else {
        item.summary = QStringLiteral("level=2 landed=1");
    }
    return item;
}

// A record across three weeks: last week's work, this week's, and next Monday's (a clock set
// wrong) that is not this week's.
std::vector<work::WorkItem> fixtureRecord() {
    std::vector<Fixture> rows;
    for (int i = 0; i < 7; ++i)
        rows.push_back({"addition", -3, true, true}); // last week (Sunday the 6th)
    for (int i = 0; i < 12; ++i)
        rows.push_back({"addition", i % 3 == 0 ? -2 : 0, true, i < 11}); // Monday and today
    rows.push_back({"addition", -1, false, true});                       // left: no marble
    rows.push_back({"addition", -1, true, true, true});                  // with Solution Help
    for (int i = 0; i < 24; ++i)
        rows.push_back({"flash", 1, true, i % 2 == 0}); // tomorrow: still this week
    for (int i = 0; i < 3; ++i)
        rows.push_back({"lander", 0, true, true});
    rows.push_back({"division", 5, true, true});   // Monday the 14th: next week
    rows.push_back({"division", -10, true, true}); // two weeks ago
    std::vector<work::WorkItem> items;
    for (const Fixture &f : rows)
        items.push_back(itemOf(f));
    return items;
}

QStringList registryOrder() {
    QStringList order;
    for (const Activity &a : activities())
        order << QString::fromLatin1(a.key);
    return order;
}

TEST(ProgressFigures, JarsStarsAndTheWeeksCountFromARecordAcrossWeeks) {
    std::vector<progress::Mark> marks;
    for (const work::WorkItem &item : fixtureRecord())
        if (auto mark = progress::markOf(item)) marks.push_back(*mark);
    const progress::Figures f = progress::figuresOf(marks, today, Qt::Monday, registryOrder());
    // 12 + 1 addition (the left one is not done), 24 cards, 3 flights.
    EXPECT_EQ(f.weekDone, 13 + 24 + 3);
    ASSERT_EQ(f.jars.size(), 3u);
    // In the menu's order.
    EXPECT_EQ(f.jars[0].activity, QStringLiteral("addition"));
    EXPECT_EQ(f.jars[1].activity, QStringLiteral("flash"));
    EXPECT_EQ(f.jars[2].activity, QStringLiteral("lander"));
    // Addition: 11 right at once this week (not the one with Solution Help): two stars.
    EXPECT_EQ(f.jars[0].done, 13);
    EXPECT_EQ(f.jars[0].firstTry, 11);
    EXPECT_EQ(f.jars[0].stars(), 2);
    EXPECT_EQ(f.jars[0].marbles(), 13);
    EXPECT_FALSE(f.jars[0].full());
    // Cards: 24 fill the jar (it holds 20); 12 right at once, two stars.
    EXPECT_EQ(f.jars[1].marbles(), progress::jarSize);
    EXPECT_TRUE(f.jars[1].full());
    EXPECT_EQ(f.jars[1].stars(), 2);
    // Flights earn marbles, never stars.
    EXPECT_EQ(f.jars[2].done, 3);
    EXPECT_EQ(f.jars[2].stars(), 0);
    EXPECT_EQ(f.stars, 4);
}

// The record reads in brief what the items themselves give: which are finished, and which right
// at the first try (steps wrong, helped or none at all are not).
TEST(ProgressFigures, TheRecordReadsInBriefWhatTheItemsGive) {
    QTemporaryDir dir;
    WorkStore store(dir.filePath(QStringLiteral("quorvil.db")));
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const std::int64_t child = *store.addChild(QStringLiteral("Mia"), 0, 0, Settings{}, nullptr);
    const std::int64_t other = *store.addChild(QStringLiteral("Bo"), 0, 0, Settings{}, nullptr);
    std::vector<work::WorkItem> items = fixtureRecord();
    work::WorkItem open = itemOf({"subtraction", 0, true, true});
    open.steps.back().done = false; // finished, yet a step never answered
    items.push_back(open);
    ASSERT_TRUE(store.addItems(child, items));
    ASSERT_TRUE(store.addItems(other, fixtureRecord()));
    const QDateTime since = QDateTime(today.addDays(-3), QTime(10, 30)).toUTC();
    std::vector<progress::Mark> expected;
    for (const work::WorkItem &item : items)
        if (auto mark = progress::markOf(item); mark && mark->start >= since)
            expected.push_back(*mark);
    const std::vector<FinishedItem> read = store.finishedSince(child, since);
    ASSERT_EQ(read.size(), expected.size());
    int firstTries = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].activity, expected[i].activity) << i;
        EXPECT_EQ(read[i].start, expected[i].start) << i;
        EXPECT_EQ(read[i].firstTry, expected[i].firstTry) << i;
        firstTries += read[i].firstTry;
    }
    // Last Sunday's seven sums, eleven of this week's, twelve cards and next Monday's division;
    // the flights earn none, and the division two weeks ago is before since.
    EXPECT_EQ(firstTries, 7 + 11 + 12 + 1);
}

TEST(ProgressFigures, TheWeekBeginsOnTheLocalesFirstDay) {
    struct Case {
        QDate day;
        Qt::DayOfWeek first;
        QDate start;
    };
    for (const Case &c :
         {Case{today, Qt::Monday, QDate(2026, 12, 7)}, Case{today, Qt::Sunday, QDate(2026, 12, 6)},
          Case{QDate(2026, 12, 6), Qt::Monday, QDate(2026, 11, 30)},
          Case{QDate(2026, 12, 6), Qt::Sunday, QDate(2026, 12, 6)},
          Case{QDate(2026, 12, 7), Qt::Monday, QDate(2026, 12, 7)},
          Case{QDate(2027, 1, 2), Qt::Monday, QDate(2026, 12, 28)}})
        EXPECT_EQ(progress::weekStart(c.day, c.first), c.start) << c.day.toString().toStdString();
    // Last Sunday's work is this week's where the week begins on Sunday.
    std::vector<progress::Mark> marks{
        {QStringLiteral("addition"), QDateTime(QDate(2026, 12, 6), QTime(9, 0)).toUTC(), true}};
    EXPECT_EQ(progress::figuresOf(marks, today, Qt::Sunday, {}).weekDone, 1);
    EXPECT_EQ(progress::figuresOf(marks, today, Qt::Monday, {}).weekDone, 0);
}

// A home with two children, Mia (with the fixture record) and Bo, and the program's menu and
// session on it, as main() wires them.
struct Home {
    Home() {
        fake.context.recorder = nullptr; // as the program's context begins
        {
            WorkStore store(dir.filePath(QStringLiteral("quorvil.db")));
            EXPECT_EQ(store.open(true), WorkStore::OpenResult::Created);
            mia = *store.addChild(QStringLiteral("Mia"), 1, 5, Settings{}, nullptr);
            bo = *store.addChild(QStringLiteral("Bo"), 4, 2, Settings{}, nullptr);
            EXPECT_TRUE(store.addItems(mia, fixtureRecord()));
        }
        session = std::make_unique<ChildSession>(dir.path(), fake.context);
        session->start();
        menu = std::make_unique<MenuWindow>(fake.context, activities(),
                                            dir.filePath(QStringLiteral("quorvil.ini")));
        menu->setSession(session.get());
        menu->progressKeeper()->setToday([] { return today; });
        menu->progressKeeper()->setFirstDay(Qt::Monday);
        menu->show();
    }
    ~Home() {
        menu.reset();
        session.reset();
    }
    template <class W> W *open(const char *caption) {
        for (std::size_t i = 0; i < activities().size(); ++i)
            if (QLatin1String(activities()[i].caption) == QLatin1String(caption))
                menu->choose(static_cast<int>(i) + 1);
        return qobject_cast<W *>(menu->activeActivity());
    }

    QTemporaryDir dir;
    FakeContext fake;
    std::unique_ptr<ChildSession> session;
    std::unique_ptr<MenuWindow> menu;
    std::int64_t mia = 0, bo = 0;
};

const progress::Jar *jarOf(const ProgressView &view, const char *activity) {
    for (const progress::Jar &jar : view.figures.jars)
        if (jar.activity == QLatin1String(activity)) return &jar;
    return nullptr;
}

TEST(ProgressKeeper, ReadsTheChildsRecordOnceAndFollowsWhatIsRecorded) {
    Home home;
    EXPECT_FALSE(home.menu->progressKeeper()->offered()); // the guest
    home.session->chooseChild(home.mia);
    const ProgressView first = home.menu->progressKeeper()->view();
    EXPECT_EQ(first.name, QStringLiteral("Mia"));
    EXPECT_EQ(first.picture, 1);
    EXPECT_EQ(first.colour, 5);
    EXPECT_EQ(first.figures.weekDone, 40);
    ASSERT_EQ(first.jarNames.size(), 3u);
    EXPECT_EQ(first.jarNames[0], QStringLiteral("Addition Tutor"));
    EXPECT_EQ(first.jarNames[1], QStringLiteral("Flash Card Math"));
    // An item recorded through an activity's context is on the next picture at once.
    ActivityContext context = home.fake.context;
    home.menu->progressKeeper()->join(context);
    ASSERT_EQ(context.progress, home.menu->progressKeeper());
    context.recorder->record(itemOf({"division", 0, true, true}));
    const ProgressView followed = home.menu->progressKeeper()->view();
    const progress::Jar *division = jarOf(followed, "division");
    ASSERT_TRUE(division) << "followed without reading the record again";
    EXPECT_EQ(division->done, 1);
    // Another child: their own record (Bo has none).
    home.session->chooseChild(home.bo);
    EXPECT_EQ(home.menu->progressKeeper()->view().figures.weekDone, 0);
    // Mia again: her record, read afresh, holds the new item (it went on to the record).
    home.session->chooseChild(home.mia);
    EXPECT_EQ(home.menu->progressKeeper()->view().figures.weekDone, 41);
    EXPECT_TRUE(jarOf(home.menu->progressKeeper()->view(), "division"));
    // The guest's context is left as it is.
    home.session->chooseGuest();
    ActivityContext guest = home.fake.context;
    home.menu->progressKeeper()->join(guest);
    EXPECT_EQ(guest.progress, nullptr);
    EXPECT_EQ(guest.recorder, nullptr);
}

// Watches for the evaluation and the progress picture as they come up during a window's waits:
// notes what the picture showed and answers each with OK (or runs onPicture instead).
class Answerer {
public:
    Answerer() {
        watch_.setInterval(5);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (auto *e = qobject_cast<EvaluationWindow *>(w)) {
                    ++evaluations;
                    pictureAfterEvaluation = false;
                    e->cmdOK()->click();
                } else if (auto *p = qobject_cast<ProgressPicture *>(w)) {
                    ++pictures;
                    pictureAfterEvaluation = evaluations > 0;
                    seen = p->view();
                    if (onPicture)
                        onPicture(*p);
                    else
                        p->cmdOK()->click();
                }
            }
        });
        watch_.start();
    }
    int evaluations = 0;
    int pictures = 0;
    bool pictureAfterEvaluation = false;
    std::optional<ProgressView> seen;
    std::function<void(ProgressPicture &)> onPicture;

private:
    QTimer watch_;
};

// A drill of two cards answered right, stopped: the evaluation comes, then (for a child) the
// picture with the two cards in it.
void drillTwoCards(FlashWindow &flash) {
    clickButton(flash.cmdSolve());
    for (int card = 0; card < 2; ++card)
        for (const QChar c : QString::number(flash.drill().problem().answer))
            QTest::keyClick(&flash, c.toLatin1());
    flash.cmdExit()->click();
}

TEST(ProgressShown, AtTheEndOfADrillAfterTheEvaluationForAChildOnly) {
    for (const bool child : {true, false}) {
        Home home;
        home.menu->progressKeeper()->setToday([] { return QDate::currentDate(); });
        if (child) home.session->chooseChild(home.bo);
        auto *flash = home.open<FlashWindow>("Flash Card Math");
        ASSERT_TRUE(flash);
        Answerer answers;
        drillTwoCards(*flash);
        EXPECT_EQ(answers.evaluations, 1);
        EXPECT_EQ(answers.pictures, child ? 1 : 0);
        EXPECT_EQ(flash->nestedWaits(), 0);
        if (!child) continue;
        EXPECT_TRUE(answers.pictureAfterEvaluation);
        ASSERT_TRUE(answers.seen);
        const progress::Jar *cards = jarOf(*answers.seen, "flash");
        ASSERT_TRUE(cards);
        EXPECT_EQ(cards->done, 2);
        EXPECT_EQ(answers.seen->figures.weekDone, 2);
        EXPECT_EQ(answers.seen->name, QStringLiteral("Bo"));
        flash->close();
    }
}

void workProblem(TutorWindow &window) {
    for (int guard = 0; guard < 200 && window.logic().problemActive(); ++guard) {
        const Expectation e = window.logic().expected();
        if (e.kind == ::StepKind::Letter)
            window.logic().keyPressed(e.letter);
        else if (e.kind != ::StepKind::None)
            window.logic().keyPressed(keyDigit0 + e.digit);
    }
}

TEST(ProgressShown, AfterEveryFifthProblemOfATutorForAChildOnly) {
    for (const bool child : {true, false}) {
        Home home;
        home.menu->progressKeeper()->setToday([] { return QDate::currentDate(); });
        if (child) home.session->chooseChild(home.bo);
        auto *tutor = home.open<TutorWindow>("Addition Tutor");
        ASSERT_TRUE(tutor);
        clickButton(tutor->optMode()->at(1));
        clickButton(tutor->cmdSolve());
        Answerer answers;
        std::vector<int> picturesAfter;
        for (int problem = 1; problem <= 6; ++problem) {
            workProblem(*tutor);
            ASSERT_FALSE(tutor->logic().problemActive());
            EXPECT_EQ(answers.pictures, picturesAfter.size()) << "never on the key itself";
            QTest::qWait(40);
            if (answers.pictures > static_cast<int>(picturesAfter.size()))
                picturesAfter.push_back(problem);
            tutor->cmdNext()->click();
        }
        EXPECT_EQ(picturesAfter, child ? std::vector<int>{5} : std::vector<int>{});
        if (child) {
            ASSERT_TRUE(answers.seen);
            const progress::Jar *sums = jarOf(*answers.seen, "addition");
            ASSERT_TRUE(sums);
            EXPECT_EQ(sums->done, 5);
            EXPECT_EQ(sums->stars(), 1) << "five right at the first try";
        }
        tutor->close();
    }
}

TEST(ProgressShown, FromTheMenusStarWhileAChildWorks) {
    Home home;
    ChildBadge *badge = home.menu->childBadge();
    QApplication::processEvents();
    EXPECT_FALSE(badge->cmdStars()->isVisible()) << "not for the guest";
    // The guest's name has the room it always had (up to Change).
    const int guestNameWidth = badge->lblName()->width();
    EXPECT_EQ(guestNameWidth,
              badge->width() - zoom::px(900) - badge->height() - zoom::px(60) - zoom::px(60));
    home.menu->showProgress();
    EXPECT_EQ(home.menu->progressPicture(), nullptr);
    home.session->chooseChild(home.mia);
    ASSERT_TRUE(badge->cmdStars()->isVisible());
    // On the child's picture, the name keeping its room.
    EXPECT_EQ(badge->cmdStars()->geometry(), QRect(0, 0, badge->height(), badge->height()));
    EXPECT_EQ(badge->lblName()->width(), guestNameWidth);
    EXPECT_EQ(badge->cmdStars()->accessibleName(), QStringLiteral("My Stars"));
    clickButton(badge->cmdStars());
    QPointer<QDialog> picture = home.menu->progressPicture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->isModal()) << "the menu stays in use";
    auto *p = qobject_cast<ProgressPicture *>(picture.data());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->view().figures.weekDone, 40);
    EXPECT_EQ(p->lblHeading()->text(), QStringLiteral("Well done, Mia!"));
    EXPECT_EQ(p->lblWeek()->text(), QStringLiteral("Done this week: 40"));
    EXPECT_TRUE(p->accessibleDescription().contains(QLatin1String("Flash Card Math: marbles 24")))
        << p->accessibleDescription().toStdString();
    // A second click brings the same picture forward.
    clickButton(badge->cmdStars());
    EXPECT_EQ(home.menu->progressPicture(), picture.data());
    // Opening an activity puts it away.
    auto *flash = home.open<FlashWindow>("Flash Card Math");
    ASSERT_TRUE(flash);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(picture);
    flash->close();
    QApplication::processEvents();
    // Closing the menu while it is up takes it with it.
    home.menu->showProgress();
    picture = home.menu->progressPicture();
    ASSERT_TRUE(picture);
    home.menu->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(picture);
}

// Closing the activity's window while the picture is up: the wait ends, the window goes, and
// the picture with it.
TEST(ProgressShown, ClosingTheWindowWhileThePictureIsUpLeavesNothingBehind) {
    for (const bool drill : {true, false}) {
        Home home;
        home.menu->progressKeeper()->setToday([] { return QDate::currentDate(); });
        home.session->chooseChild(home.bo);
        QPointer<ActivityWindow> window =
            drill ? static_cast<ActivityWindow *>(home.open<FlashWindow>("Flash Card Math"))
                  : static_cast<ActivityWindow *>(home.open<TutorWindow>("Addition Tutor"));
        ASSERT_TRUE(window);
        QPointer<QDialog> picture;
        bool hiddenAtOnce = false;
        Answerer answers;
        answers.onPicture = [&](ProgressPicture &p) {
            if (picture) return;
            picture = &p;
            window->close();
            hiddenAtOnce = !window->isVisible() && !p.isVisible();
        };
        if (drill) {
            drillTwoCards(*qobject_cast<FlashWindow *>(window.data()));
        } else {
            auto *tutor = qobject_cast<TutorWindow *>(window.data());
            clickButton(tutor->optMode()->at(1));
            clickButton(tutor->cmdSolve());
            for (int problem = 1; problem <= TutorWindow::problemsInARound; ++problem) {
                workProblem(*tutor);
                if (problem < TutorWindow::problemsInARound) tutor->cmdNext()->click();
            }
            QTest::qWait(40);
        }
        EXPECT_EQ(answers.pictures, 1);
        EXPECT_TRUE(hiddenAtOnce);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window) << (drill ? "drill" : "tutor");
        EXPECT_FALSE(picture);
        EXPECT_EQ(home.menu->activeActivity(), nullptr);
        EXPECT_TRUE(home.menu->isVisible());
    }
}

ProgressView sampleView() {
    ProgressView view;
    view.name = QStringLiteral("Mia");
    view.picture = 1;
    view.colour = 5;
    std::vector<progress::Mark> marks;
    for (const work::WorkItem &item : fixtureRecord())
        if (auto mark = progress::markOf(item)) marks.push_back(*mark);
    view.figures = progress::figuresOf(marks, today, Qt::Monday, registryOrder());
    for (const progress::Jar &jar : view.figures.jars)
        view.jarNames.push_back(jar.activity);
    return view;
}

TEST(ProgressPicture, EnterEscapeAndSpaceCloseIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
        QWidget owner;
        auto *picture = new ProgressPicture(sampleView(), &owner);
        picture->show();
        QApplication::setActiveWindow(picture);
        picture->cmdOK()->setFocus();
        int result = -1;
        QObject::connect(picture, &QDialog::finished, [&result](int r) { result = r; });
        QWidget *target = picture->focusWidget() ? picture->focusWidget() : picture;
        QTest::keyClick(target, key);
        EXPECT_FALSE(picture->isVisible()) << key;
        EXPECT_NE(result, -1) << key;
        // Another key leaves it up.
        picture->show();
        QTest::keyClick(picture, Qt::Key_A);
        EXPECT_TRUE(picture->isVisible());
    }
}

// The picture as a child sees it, at zoom 1 and 2, in every colour scheme and in German.
class ProgressPictures : public testing::TestWithParam<double> {
protected:
    void SetUp() override { zoom::setFactor(GetParam()); }
    void TearDown() override {
        zoom::setFactor(1.0);
        applyAccessOptions({});
        setLanguage(QStringLiteral("en"));
    }
};

TEST_P(ProgressPictures, FitAndReadInEveryScheme) {
    struct Shot {
        ColourScheme scheme;
        const char *language;
        const char *name;
        bool empty;
        bool largerText = false;
    };
    for (const Shot &s : {Shot{ColourScheme::Standard, "en", "progress_standard", false},
                          Shot{ColourScheme::ColourBlindSafe, "en", "progress_colour_blind", false},
                          Shot{ColourScheme::HighContrast, "en", "progress_high_contrast", false},
                          Shot{ColourScheme::Standard, "de", "progress_de", false},
                          Shot{ColourScheme::Standard, "en", "progress_new_week", true},
                          Shot{ColourScheme::Standard, "de", "progress_larger_text", false, true},
                          Shot{ColourScheme::Standard, "de", "progress_new_week_de", true, true},
                          Shot{ColourScheme::Standard, "en", "progress_every_activity", false}}) {
        applyAccessOptions({s.scheme, s.largerText, false});
        setLanguage(QString::fromLatin1(s.language));
        ProgressView view = sampleView();
        if (s.empty) view.figures = {};
        // Every activity worked this week: two rows of jars.
        if (QLatin1String(s.name) == QLatin1String("progress_every_activity")) {
            view.figures.jars.clear();
            int done = 1;
            for (const Activity &a : activities())
                view.figures.jars.push_back({QString::fromLatin1(a.key), done, done++});
        }
        // The names as the menu gives them, in the language spoken.
        view.jarNames.clear();
        for (const progress::Jar &jar : view.figures.jars)
            for (const Activity &a : activities())
                if (jar.activity == QLatin1String(a.key)) view.jarNames.push_back(shownCaption(a));
        QWidget owner;
        ProgressPicture picture(view, &owner);
        picture.show();
        QApplication::processEvents();
        // Every text whole in its label, in the picture's own colours.
        for (QLabel *label : picture.findChildren<QLabel *>()) {
            if (label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            const QRect needed = metrics.boundingRect(
                label->rect(), label->alignment() | (label->wordWrap() ? Qt::TextWordWrap : 0),
                label->text());
            EXPECT_LE(needed.width(), label->width())
                << s.name << ": " << label->text().toStdString();
            EXPECT_LE(needed.height(), label->height())
                << s.name << ": " << label->text().toStdString();
        }
        if (QLatin1String(s.language) == QLatin1String("de")) {
            EXPECT_EQ(picture.windowTitle(), QStringLiteral("Meine Sterne"));
            EXPECT_NE(picture.lblWeek()->text(), QStringLiteral("Done this week: 40"));
        }
        const QImage shot = picture.grab().toImage();
        // The background follows the scheme: black for high contrast.
        const QColor corner = shot.pixelColor(2, 2);
        if (s.scheme == ColourScheme::HighContrast)
            EXPECT_LT(corner.lightness(), 30) << s.name;
        else
            EXPECT_GT(corner.lightness(), 200) << s.name;
        saveShot(shot, QString::fromLatin1(s.name));
    }
}

INSTANTIATE_TEST_SUITE_P(Zoom, ProgressPictures, testing::Values(1.0, 2.0),
                         [](const testing::TestParamInfo<double> &info) {
                             return info.param == 1.0 ? std::string("z1") : std::string("z2");
                         });

} // namespace
