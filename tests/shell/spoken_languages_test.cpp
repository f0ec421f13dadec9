// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, in every language. Every window of the registry is walked
// through its main moments (a problem set and worked key by key, a drill answered, a board
// simulated, a lever tipped, a flight landed and one crashed, a swing run to its end, the wheel
// turning) and every description it gives of its canvases and spin buttons on the way is put
// together of that language's texts only, each of its sentences a translation whose placeholders
// hold texts of the language; none is the English one. So is what a board file or the children's
// record is said to be wrong with.
#include "flash/flash_window.h"
#include "frame/activity_window.h"
#include "frame/work_store.h"
#include "platform/controls.h"
#include "platform/language.h"
#include "platform/pacer.h"
#include "shell/activities.h"
#include "sims/circuits/board_file.h"
#include "sims/circuits/circuit_board.h"
#include "sims/lander/lander_window.h"
#include "sims/wheel/wheel_window.h"
#include "tests/support/fakes.h"
#include "tests/support/language_texts.h"
#include "tutors/division_tutor.h"
#include "tutors/tutor_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace language_texts;

void sendKey(QWidget &window, int key, const QString &text) {
    QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void typeChar(QWidget &window, QChar c) {
    sendKey(window, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.unicode() - 'A'),
            QString(c));
}

struct Told {
    QString moment; // where in the walk, with the widget told
    QString text;
};

// Walks one window of the registry and notes every description it gives on the way.
class Walker {
public:
    explicit Walker(const Activity &activity)
        : fake_(activity.caption), caption_(activity.caption) {
        Settings &s = fake_.settings;
        s.AddMode = s.SubMode = s.MulMode = s.DivMode = 1; // the computer sets the problem
        s.AddDigits = s.SubDigits = s.MulDigits = 3;
        s.SubBorrow = 1;
        s.DivDigits = 1;
        s.DivRemainders = 1;
        s.FlashTimer = 0;
        s.LanderLevel = 0; // the auto-pilot lands
        // A battery, a wire, a lamp, a closed path through a switch and a second lamp.
        using namespace circuits::code;
        s.CircuitSetting = {0, battery, wire, lamp, openSwitch, lamp, empty, empty, empty, empty};
        window_.reset(activity.create(fake_.context));
        window_->show();
        QCoreApplication::processEvents();
    }
    ~Walker() {
        if (window_) window_->close();
    }

    std::vector<Told> walk() {
        note(QStringLiteral("open"));
        for (const char *button : {"cmdSolve", "cmdChoice2", "btnStart", "cmdStart", "cmdSim"})
            if (click(button)) note(QString::fromLatin1(button));
        if (auto *tutor = qobject_cast<TutorWindow *>(window_.get())) workTutor(*tutor);
        if (auto *flash = qobject_cast<FlashWindow *>(window_.get())) answerDrill(*flash);
        if (caption_ == std::string("Levers") && click("cmdOptions"))
            note(QStringLiteral("effort"));
        if (auto *wheel = qobject_cast<WheelWindow *>(window_.get()))
            for (int i = 0; i < 3; ++i)
                sendKey(*wheel->spnFlow(), Qt::Key_Up, {}); // the water runs
        runPacer(QStringLiteral("running"));
        if (auto *lander = qobject_cast<LanderWindow *>(window_.get())) {
            sendKey(*lander, Qt::Key_I, QStringLiteral("i"));
            note(QStringLiteral("asked"));
            // A second flight, crashed: the auto-pilot off, nothing fired.
            fake_.settings.LanderLevel = 4;
            if (auto *level = window_->findChild<QAbstractButton *>(QStringLiteral("optMode4")))
                level->click();
            if (click("btnStart")) runPacer(QStringLiteral("falling"));
        }
        return told_;
    }

private:
    bool click(const char *name) {
        auto *b = window_->findChild<QAbstractButton *>(QLatin1String(name));
        if (!b || !b->isVisible() || !b->isEnabled()) return false;
        b->click();
        QCoreApplication::processEvents();
        return true;
    }

    // Every description the window holds now.
    void note(const QString &moment) {
        QList<QWidget *> widgets = window_->findChildren<QWidget *>();
        widgets.prepend(window_.get());
        for (QWidget *w : widgets)
            if (!w->accessibleDescription().isEmpty())
                told_.push_back(
                    {moment + QLatin1Char(' ') + w->objectName(), w->accessibleDescription()});
    }

    void workTutor(TutorWindow &window) {
        TutorLogic &logic = window.logic();
        for (int key = 0; key < 80 && logic.problemActive(); ++key) {
            auto *division = dynamic_cast<DivisionTutor *>(&logic);
            if (division && division->steps() && division->steps()->awaitingStart()) {
                sendKey(window, Qt::Key_Right, {});
                sendKey(window, Qt::Key_Return, QStringLiteral("\r"));
            } else {
                const Expectation now = logic.expected();
                // Now and then a wrong key first, for what is said of it.
                if (key % 5 == 2 && now.kind != StepKind::Letter)
                    typeChar(window, QChar(u'0' + (std::max(0, now.digit) + 1) % 10));
                const Expectation still = logic.expected();
                typeChar(window, still.kind == StepKind::Letter
                                     ? QChar::fromLatin1(still.letter)
                                     : QChar(u'0' + std::max(0, still.digit)));
            }
            note(QStringLiteral("key %1").arg(key));
        }
        EXPECT_EQ(logic.state(), TutorState::Finished) << caption_;
    }

    void answerDrill(FlashWindow &window) {
        for (int n = 0; n < 3 && window.drill().running(); ++n) {
            for (const QChar c : QString::number(window.drill().problem().answer))
                typeChar(window, c);
            note(QStringLiteral("answer %1").arg(n));
        }
    }

    void runPacer(const QString &moment) {
        auto *lander = qobject_cast<LanderWindow *>(window_.get());
        Pacer *pacer = lander ? &lander->pacer() : window_->findChild<Pacer *>();
        if (!pacer) return;
        const auto going = [&] { return lander ? lander->model().inFlight() : pacer->isActive(); };
        for (int tick = 0; tick < 1500 && going(); ++tick) {
            pacer->fire();
            if (tick % 50 == 0) note(moment + QStringLiteral(" %1").arg(tick));
        }
        note(moment + QStringLiteral(" end"));
    }

    FakeContext fake_;
    const char *caption_;
    std::unique_ptr<ActivityWindow> window_;
    std::vector<Told> told_;
};

class SpokenLanguages : public testing::TestWithParam<QString> {
protected:
    void TearDown() override { setLanguage(QStringLiteral("en")); }
};

TEST_P(SpokenLanguages, EveryDescriptionOfEveryWindowIsOfTheLanguage) {
    const QString code = GetParam();
    const LanguageTexts language(code);
    for (const Activity &activity : activities()) {
        ASSERT_TRUE(setLanguage(QStringLiteral("en")));
        std::map<QString, QString> english;
        for (const Told &t : Walker(activity).walk())
            english.emplace(t.moment, t.text);
        ASSERT_TRUE(setLanguage(code));
        const std::vector<Told> told = Walker(activity).walk();
        EXPECT_GE(told.size(), 2u) << activity.caption << " told nothing";
        std::set<QString> different;
        for (const Told &t : told) {
            const std::string where = code.toStdString() + " " + activity.caption + ", " +
                                      t.moment.toStdString() + ": \"" + t.text.toStdString() + "\"";
            EXPECT_TRUE(language.speaksComposed(t.text)) << where << " is not of the language";
            if (LanguageTexts::wordless(t.text)) continue;
            if (const auto e = english.find(t.moment); e != english.end()) {
                EXPECT_NE(t.text, e->second) << where << " is the English one";
            }
            different.insert(t.text);
        }
        // The canvas tells of the moments, not one text throughout.
        EXPECT_GE(different.size(), 2u) << code.toStdString() << " " << activity.caption;
    }
}

// What a board file or the children's record is said to be wrong with, shown to the child or
// the grown-up inside a notice, in the language spoken.
std::vector<QString> notices() {
    std::vector<QString> said;
    // Board files: no header, a wrong line, an unknown element, too many of each part, cut short.
    const char *const boards[] = {
        "",
        "a shopping list\n",
        "Quorvil circuit board\n1 battery\n3 lamp\n",
        "Quorvil circuit board\n1 toaster\n",
        "Quorvil circuit board\n1 battery\n2 wire\n",
        "Quorvil circuit board\n1 battery\n2 battery\n3 battery\n4 wire\n5 wire\n6 wire\n7 "
        "wire\n8 wire\n9 wire\n",
        "Quorvil circuit board\n1 battery\n2 lamp\n3 lamp\n4 lamp\n5 lamp\n6 lamp\n7 lamp\n8 "
        "wire\n9 wire\n",
        "Quorvil circuit board\n1 battery\n2 switch\n3 switch\n4 switch\n5 switch\n6 switch\n7 "
        "switch\n8 wire\n9 wire\n"};
    for (const char *board : boards)
        said.push_back(circuits::readBoard(QByteArray(board)).error);
    // Records that cannot be read: not a database, and one of a newer program.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.sqlite"));
    for (const QByteArray &bytes : {QByteArray(5000, 'Z'), QByteArray()}) {
        QFile::remove(path);
        if (bytes.isEmpty()) {
            WorkStore made(path);
            EXPECT_EQ(made.open(true), WorkStore::OpenResult::Created);
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
            db.close();
        } else {
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        WorkStore store(path);
        store.open(false);
        said.push_back(store.error());
    }
    return said;
}

TEST_P(SpokenLanguages, WhatIsWrongWithABoardFileOrTheRecordIsOfTheLanguage) {
    const QString code = GetParam();
    LanguageTexts language(code);
    // What the files say is quoted in their own words, the same in every language.
    for (const char *own : {"Quorvil circuit board", "3 lamp", "toaster"})
        language.allow(QString::fromLatin1(own));
    ASSERT_TRUE(setLanguage(QStringLiteral("en")));
    const std::vector<QString> english = notices();
    ASSERT_TRUE(setLanguage(code));
    const std::vector<QString> said = notices();
    ASSERT_EQ(said.size(), english.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_FALSE(english[i].isEmpty()) << i;
        EXPECT_NE(said[i], english[i]) << code.toStdString();
        EXPECT_TRUE(language.speaks(said[i]))
            << code.toStdString() << ": \"" << said[i].toStdString() << "\" (in English \""
            << english[i].toStdString() << "\")";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SpokenLanguages, testing::ValuesIn(translatedLanguages()),
                         [](const testing::TestParamInfo<QString> &info) {
                             return info.param.toStdString();
                         });

} // namespace
