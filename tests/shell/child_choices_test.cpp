// SPDX-License-Identifier: GPL-3.0-or-later
// Each child's own language and access options: kept in the record, brought back when the child
// is chosen (the menu speaking and showing them at once), surviving a restart, never reaching
// another child or the guest, whose choices stay in the computer's own files as they always did.
// And the Options dialog that reaches them from the menu without a context menu.
#include "frame/access_options.h"
#include "frame/activity_window.h"
#include "frame/settings_file.h"
#include "frame/work_store.h"
#include "platform/controls.h"
#include "platform/language.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/child_badge.h"
#include "shell/child_session.h"
#include "shell/grownups_dialog.h"
#include "shell/menu_window.h"
#include "shell/options_dialog.h"
#include "shell/picker_window.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

// The desktop platforms turn the access keys (Alt and the underlined letter) on; the offscreen
// platform of the tests leaves them off.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool on);

namespace {

// A file that can't be opened gives the same empty bytes as an empty one, so the tests that care
// whether a file is there ask QFile::exists instead.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One start of the program on this home, as main() wires it.
struct ProgramRun {
    // The language and the settings are in place before the session and the menu are built from
    // them. The session is started before the menu receives it, and the menu gets its access file
    // last.
    explicit ProgramRun(const QString &home) : home(home) {
        setLanguage(pickLanguage(readLanguageChoice(path(languageFileName)), desktopLanguage(),
                                 hasLanguage));
        readSettingsFile(path("quorvil.ini"), fake.settings);
        fake.context.recorder = nullptr;
        session = std::make_unique<ChildSession>(home, fake.context);
        session->start();
        menu = std::make_unique<MenuWindow>(fake.context, activities(), path("quorvil.ini"));
        menu->setSession(session.get());
        menu->show();
        menu->setAccessFile(path(accessFileName));
    }
    // The menu was handed the session's raw pointer, so it is closed and destroyed while the
    // session still lives.
    ~ProgramRun() {
        if (menu) menu->close();
        menu.reset();
        session.reset();
    }
    QString path(const char *name) const { return home + QLatin1Char('/') + QLatin1String(name); }
    // Ids are looked up afresh in each run from the session's list. An unknown nickname gives 0,
    // and the text is read as UTF-8 so that a name such as Zoë-Louise matches.
    std::int64_t idOf(const char *nickname) const {
        for (const ChildInfo &c : session->children())
            if (c.nickname == QString::fromUtf8(nickname)) return c.id;
        return 0;
    }

    QString home;
    // Declared before the session and the menu that are built on its context, so it is destroyed
    // after them.
    FakeContext fake;
    std::unique_ptr<ChildSession> session;
    std::unique_ptr<MenuWindow> menu;
};

class ChildChoicesTest : public testing::Test {
protected:
    void SetUp() override {
        // The desktop speaks English here, whatever the machine running the tests speaks.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            qputenv(name, "");
        // Zoom, language and access options are global to the process, so each test sets them to
        // known values before any window is made.
        zoom::setFactor(1.0);
        setLanguage(QStringLiteral("en"));
        applyAccessOptions({});
        // The store is local, so it is gone before a test opens the same record through
        // ProgramRun. Both children are added without the last argument of addChild, which leaves
        // them with no choices of their own.
        WorkStore store(home.filePath(QLatin1String(recordFileName)));
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        ASSERT_TRUE(store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr));
        ASSERT_TRUE(store.addChild(QStringLiteral("Bo"), 1, 1, Settings{}, nullptr));
    }
    void TearDown() override {
        // ProgramRun does not put the global choices back when it ends, so it is done here for the
        // tests that follow.
        setLanguage(QStringLiteral("en"));
        applyAccessOptions({});
        zoom::setFactor(1.0);
    }

    QTemporaryDir home;
    // The menu at factor 1 and with larger text: 568 * 1.25 = 710 and 256 * 1.25 = 320.
    const QSize designed{568, 256};
    const QSize larger{710, 320};
};

TEST_F(ChildChoicesTest, EachChildKeepsTheirOwnAcrossARestartAndNothingLeaks) {
    // The fields are the colour scheme, larger text and reduced motion, in that order. The two
    // children differ in all three, so a value left over from the other child shows up whichever
    // it is.
    const AccessOptions anas{ColourScheme::HighContrast, true, false};
    const AccessOptions bos{ColourScheme::ColourBlindSafe, false, true};
    {
        // The block ends this run before the files are looked at and before the second run opens
        // the same record.
        ProgramRun run(home.path());
        run.session->chooseChild(run.idOf("Ana"));
        run.menu->useChoices(QStringLiteral("de"), anas);
        EXPECT_EQ(currentLanguage(), QStringLiteral("de"));
        EXPECT_EQ(run.menu->cmdExit()->text(), QStringLiteral("&Ende"));
        EXPECT_EQ(run.menu->size(), larger);
        saveShot(*run.menu, QStringLiteral("choices_ana_menu"));

        // Bo has chosen nothing: the computer's (English, as designed), not Ana's.
        run.session->chooseChild(run.idOf("Bo"));
        EXPECT_EQ(currentLanguage(), QStringLiteral("en"));
        EXPECT_EQ(accessOptions(), AccessOptions{});
        EXPECT_EQ(run.menu->cmdExit()->text(), QStringLiteral("E&xit"));
        EXPECT_EQ(run.menu->size(), designed);
        run.menu->useChoices(QStringLiteral("fr"), bos);

        run.session->chooseGuest();
        EXPECT_EQ(currentLanguage(), QStringLiteral("en"));
        EXPECT_EQ(accessOptions(), AccessOptions{});
        EXPECT_EQ(run.menu->size(), designed);
    }
    // The children's choices went to the record only.
    EXPECT_FALSE(QFile::exists(home.filePath(QLatin1String(languageFileName))));
    EXPECT_FALSE(QFile::exists(home.filePath(QLatin1String(accessFileName))));

    // Nobody is chosen yet after the restart, so the language has to be the computer's, although
    // the last child to choose one took French.
    ProgramRun again(home.path());
    EXPECT_EQ(currentLanguage(), QStringLiteral("en"));
    again.session->chooseChild(again.idOf("Bo"));
    EXPECT_EQ(currentLanguage(), QStringLiteral("fr"));
    EXPECT_EQ(accessOptions(), bos);
    EXPECT_EQ(again.menu->cmdExit()->text(), QStringLiteral("&Sortir"));
    EXPECT_EQ(colourScheme(), ColourScheme::ColourBlindSafe);
    // A flash time of 0 tells Qt to keep the text cursor from blinking, so reduced motion has
    // reached the application and not just the stored options.
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    // This goes straight from one child to the other without the guest between, so Bo's reduced
    // motion must be switched off as Ana's larger text comes on.
    again.session->chooseChild(again.idOf("Ana"));
    EXPECT_EQ(currentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(accessOptions(), anas);
    EXPECT_EQ(again.menu->size(), larger);
    EXPECT_EQ(again.menu->childBadge()->cmdChange()->text(), QStringLiteral("&Wechseln"));
    again.session->chooseGuest();
    EXPECT_EQ(currentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(accessOptions(), AccessOptions{});
}

TEST_F(ChildChoicesTest, TheGuestsGoToTheComputersFilesAndAChildWithoutTheirOwnSeesThem) {
    const AccessOptions guests{ColourScheme::Standard, false, true};
    {
        ProgramRun run(home.path());
        // No child has been chosen in this run, so the choices count as the guest's and are
        // written to the two files.
        run.menu->useChoices(QStringLiteral("es"), guests);
        EXPECT_EQ(fileBytes(run.path(languageFileName)), QByteArray("es\n"));
        EXPECT_EQ(fileBytes(run.path(accessFileName)),
                  QByteArray("colours=standard\nlarger-text=no\nreduced-motion=yes\n"));
        // Ana has chosen nothing of her own: the computer's hold for her.
        run.session->chooseChild(run.idOf("Ana"));
        EXPECT_EQ(currentLanguage(), QStringLiteral("es"));
        EXPECT_EQ(accessOptions(), guests);
        // Her own language, and the computer's files stay as the guest left them.
        run.menu->chooseLanguage(QStringLiteral("de"));
        EXPECT_EQ(fileBytes(run.path(languageFileName)), QByteArray("es\n"));
        run.session->chooseGuest();
        EXPECT_EQ(currentLanguage(), QStringLiteral("es"));
    }
    // A new child starts with the computer's choices as they are now.
    ProgramRun again(home.path());
    EXPECT_EQ(currentLanguage(), QStringLiteral("es")); // the computer's, from its file
    WorkStore *store = again.session->store();
    ASSERT_NE(store, nullptr);
    // The last argument puts a copy of the computer's present choices in Cy's record. Ana has a
    // gap there for the access options, which is filled from the computer's whenever she is
    // chosen.
    const auto cy = store->addChild(QStringLiteral("Cy"), 2, 2, Settings{}, nullptr,
                                    again.session->computerChoicesForRecord());
    ASSERT_TRUE(cy);
    // Cy was added directly to the store, so the session has to read its list again before it can
    // choose the new id.
    again.session->reloadChildren();
    again.session->chooseChild(again.idOf("Ana"));
    EXPECT_EQ(currentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(accessOptions(), guests);
    again.session->chooseChild(*cy);
    EXPECT_EQ(currentLanguage(), QStringLiteral("es"));
    EXPECT_EQ(accessOptions(), guests);
    // Cy's are their own: the computer's changing later leaves them.
    again.session->chooseGuest();
    // Changing both the language and the options tells a copy from a fallback: had Cy merely
    // followed the computer, the next lines would find French and the standard options.
    again.menu->useChoices(QStringLiteral("fr"), {});
    again.session->chooseChild(*cy);
    EXPECT_EQ(currentLanguage(), QStringLiteral("es"));
    EXPECT_EQ(accessOptions(), guests);
}

// Answers the Options dialog once it is up: does what `work` says, then OK.
void answerOptions(std::function<void(OptionsDialog &)> work, bool *seen) {
    // The dialog holds up the code that opens it until it is closed, so the answer has to come
    // from a timer started beforehand, which ticks while the dialog waits. The flag behind `seen`
    // must outlive that wait.
    auto *watch = new QTimer;
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, [watch, work = std::move(work), seen] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<OptionsDialog *>(w); dialog && dialog->isVisible()) {
                *seen = true;
                // Stopped before the work is done, so that a further tick can't answer the same
                // dialog twice. The timer is deleted later because its own handler is still
                // running.
                watch->stop();
                watch->deleteLater();
                work(*dialog);
                saveShot(*dialog, QStringLiteral("choices_options"));
                // Accepting comes after the picture, while the dialog is still on the screen with
                // the changed choices in it.
                dialog->accept();
                return;
            }
    });
    watch->start();
}

TEST_F(ChildChoicesTest, TheOptionsButtonOpensThemForTheComputerOrTheChild) {
    ProgramRun run(home.path());
    QPushButton *options = run.menu->cmdOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->text(), QStringLiteral("&Options..."));
    // A screen reader gets the plain word, without the access key mark and the dots of the
    // caption.
    EXPECT_EQ(options->accessibleName(), QStringLiteral("Options"));
    // TabFocus is one bit of the policy, so the mask also accepts a button that takes the focus by
    // a click as well.
    EXPECT_EQ(options->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    bool seen = false;
    answerOptions(
        [](OptionsDialog &d) {
            EXPECT_EQ(d.lblWhose()->text(),
                      QStringLiteral("These choices are for everyone on this computer."));
            EXPECT_TRUE(d.optColours(0)->isChecked());
            EXPECT_FALSE(d.chkLargerText()->isChecked());
            d.optColours(1)->click();
            d.chkLargerText()->click();
        },
        &seen);
    // The answer is armed above, since this click returns only when the dialog has been closed.
    options->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(accessOptions(), (AccessOptions{ColourScheme::ColourBlindSafe, true, false}));
    EXPECT_EQ(run.menu->size(), larger);
    EXPECT_EQ(fileBytes(run.path(accessFileName)),
              QByteArray("colours=colour-blind-safe\nlarger-text=yes\nreduced-motion=no\n"));

    // For a child: said so, their own language chosen in it, and the computer's file left.
    run.session->chooseChild(run.idOf("Bo"));
    // Cleared so that the second dialog has to be seen in its own right.
    seen = false;
    answerOptions(
        [](OptionsDialog &d) {
            EXPECT_EQ(d.lblWhose()->text(), QStringLiteral("These are Bo's own choices."));
            EXPECT_TRUE(d.chkLargerText()->isChecked()); // the computer's, which he sees now
            d.chkLargerText()->click();
            // Found by the language code kept as the entry's data, so the test does not depend on
            // how the list names German.
            d.cboLanguage()->setCurrentIndex(d.cboLanguage()->findData(QStringLiteral("de")));
        },
        &seen);
    // By the keyboard: Alt+O, as its caption shows (the access keys on, as on the desktops).
    qt_set_sequence_auto_mnemonic(true);
    run.menu->activateWindow();
    // Access keys work in the active window, so the key is not sent until the menu is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.menu.get()));
    QTest::keyClick(run.menu->windowHandle(), Qt::Key_O, Qt::AltModifier);
    // The shortcut may be handled after keyClick has returned. Each wait runs the event loop,
    // which lets the dialog open and the timer answer it, for up to 100 * 10 ms, about a second.
    for (int i = 0; i < 100 && !seen; ++i)
        QTest::qWait(10);
    // The switch is global to Qt, so it goes back to what the other tests expect.
    qt_set_sequence_auto_mnemonic(false);
    EXPECT_TRUE(seen);
    EXPECT_EQ(currentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(run.menu->cmdOptions()->text(), QStringLiteral("Ein&stellungen..."));
    // Bo has unticked larger text for himself, so the menu is back at its designed size while the
    // computer's file, compared next, still says yes.
    EXPECT_EQ(run.menu->size(), designed);
    EXPECT_EQ(fileBytes(run.path(accessFileName)),
              QByteArray("colours=colour-blind-safe\nlarger-text=yes\nreduced-motion=no\n"));
    // The guest pressed OK above without touching the language, and that must not create a
    // language file either.
    EXPECT_FALSE(QFile::exists(run.path(languageFileName)));
}

TEST_F(ChildChoicesTest, UnusedTheMenuAndItsFilesAreAsBefore) {
    {
        ProgramRun run(home.path());
        EXPECT_EQ(run.menu->size(), designed);
        // Exact places as well as sizes, so that a control moved by the new button or the child's
        // badge is noticed.
        EXPECT_EQ(run.menu->cmdChoice().at(1)->geometry(), QRect(192, 8, 185, 41));
        EXPECT_EQ(run.menu->cmdExit()->geometry(), QRect(24, 216, 65, 33));
        run.session->chooseChild(run.idOf("Ana"));
        run.session->chooseChild(run.idOf("Bo"));
        run.session->chooseGuest();
        run.menu->close();
    }
    EXPECT_FALSE(QFile::exists(home.filePath(QLatin1String(languageFileName))));
    EXPECT_FALSE(QFile::exists(home.filePath(QLatin1String(accessFileName))));
    // The guest's settings file has its 13 lines, as ever.
    EXPECT_EQ(fileBytes(home.filePath(QStringLiteral("quorvil.ini"))).count("\r\n"), 13);
    WorkStore store(home.filePath(QLatin1String(recordFileName)));
    ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
    for (const ChildInfo &c : store.children()) {
        // Filled with a value no record holds, so that a load which succeeds without setting the
        // fields can't pass for one that found them empty.
        ChildChoices choices{QStringLiteral("x"), QStringLiteral("x")};
        ASSERT_TRUE(store.loadChoices(c.id, choices));
        EXPECT_EQ(choices, ChildChoices{}) << c.nickname.toStdString();
    }
}

} // namespace

namespace {

TEST(LargerText, AWindowTooLargeForTheScreenOpensAsLargeAsItShowsWholeAndTheRestGrow) {
    zoom::setFactor(1.0);
    applyAccessOptions({ColourScheme::Standard, true, false});
    // The expected factors are worked out from this area, so the test holds on a screen of any
    // size that has one.
    const QRect area = zoom::availableScreen();
    ASSERT_FALSE(area.isEmpty());
    QTemporaryDir dir;
    FakeContext fake;
    MenuWindow menu(fake.context, activities(), dir.filePath(QStringLiteral("quorvil.ini")));
    menu.show();
    // Designed sizes of a tutor and of the circuit board, which this screen shows at most at
    // these factors with their window frames.
    struct Case {
        int index;
        QSize designed;
    };
    for (const Case c : {Case{1, {320, 375}}, Case{6, {575, 494}}}) {
        // Leaves 16 pixels across and 48 down for the window frame and takes the tighter
        // direction. On an area of 800 x 600 the second window gets min(784 / 575, 552 / 494),
        // about 1.12.
        const double room = std::min((area.width() - 16.0) / c.designed.width(),
                                     (area.height() - 48.0) / c.designed.height());
        // Rounded down to a quarter step and kept between 1 and 1.25. In that example 1.12 becomes
        // 1, so the board stays as designed, while the tutor's 552 / 375, about 1.47, is held at
        // 1.25.
        const double expected = std::max(1.0, std::min(1.25, std::floor(room * 4) / 4));
        menu.choose(c.index);
        ActivityWindow *window = menu.activeActivity();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), (QSizeF(c.designed) * expected).toSize()) << c.index;
        // The global factor itself is lowered while such a window is open, which is why it is
        // checked again after closing.
        EXPECT_DOUBLE_EQ(zoom::factor(), expected) << c.index;
        window->close();
        // Work queued by the closing has to run before the factor is back, so events are processed
        // and a moment is waited.
        QApplication::processEvents();
        QTest::qWait(1);
        // Larger text as chosen again for the menu and the next window.
        EXPECT_DOUBLE_EQ(zoom::factor(), 1.25) << c.index;
        // The menu was open all along and must not have shrunk with the window.
        EXPECT_EQ(menu.size(), QSize(710, 320));
    }
    applyAccessOptions({});
}

} // namespace

namespace {

// The children's windows with larger text, at zoom 1 and 2: each a quarter larger, every button's
// caption whole.
class LargerChildrenPictures : public testing::TestWithParam<double> {
protected:
    // The parameter is the zoom of the screen. Larger text comes on top of it, once ProgramRun has
    // read the access file.
    void SetUp() override { zoom::setFactor(GetParam()); }
    void TearDown() override {
        applyAccessOptions({});
        zoom::setFactor(1.0);
    }
};

void expectCaptionsWhole(QWidget &window, const char *what) {
    for (QPushButton *b : window.findChildren<QPushButton *>()) {
        // Asks whether the button would show with its window, so hidden buttons are left out, as
        // are those without a caption.
        if (!b->isVisibleTo(&window) || b->text().isEmpty()) continue;
        // Drops the access key marks, which take no room on the button: "&Options..." is measured
        // as "Options...". Of a doubled && one is kept, because it is drawn.
        const QString plain =
            QString(b->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // Six pixels of the width are kept free for the button's edges, so a caption that just
        // touches them already fails.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(plain), b->width() - 6)
            << what << ": " << b->objectName().toStdString() << " \"" << plain.toStdString()
            << "\"";
    }
}

TEST_P(LargerChildrenPictures, PickerCornerOptionsAndMenu) {
    QTemporaryDir home;
    {
        WorkStore store(home.filePath(QLatin1String(recordFileName)));
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        // The long name with a letter outside ASCII is there to strain the captions, and it is the
        // one chosen below for the menu and the Options dialog.
        for (const char *name : {"Ana", "Zoë-Louise", "Sam", "Li"})
            ASSERT_TRUE(store.addChild(QString::fromUtf8(name), 1, 2, Settings{}, nullptr));
    }
    // The computer's larger text, which the children have not chosen otherwise.
    ASSERT_TRUE(writeAccessFile(home.filePath(QLatin1String(accessFileName)),
                                {ColourScheme::Standard, true, false}));
    // Comes after the record and the access file are written, since the start reads both.
    ProgramRun run(home.path());
    // Both scales multiply: at zoom 2 with a quarter more, z is 2.5 and the picker's 568 x 344
    // becomes 1420 x 860.
    const double z = GetParam() * largerTextScale;
    PickerWindow picker(*run.session);
    picker.show();
    // Sent by hand so that whatever waits for the first frame runs now, without depending on when
    // the window is painted.
    emit picker.firstFrameShown();
    QApplication::processEvents();
    EXPECT_EQ(picker.size(), (QSizeF(568, 344) * z).toSize());
    expectCaptionsWhole(picker, "picker");
    saveShot(picker, QStringLiteral("larger_picker"));

    GrownUpsDialog corner(*run.session);
    corner.show();
    QApplication::processEvents();
    expectCaptionsWhole(corner, "corner");
    saveShot(corner, QStringLiteral("larger_grownups"));

    run.session->chooseChild(run.idOf("Zoë-Louise"));
    // Without a child chosen the menu and the Options dialog would be pictured for the guest, and
    // the long name would go untested.
    ASSERT_TRUE(run.session->current());
    emit run.menu->firstFrameShown();
    QApplication::processEvents();
    EXPECT_EQ(run.menu->size(), (QSizeF(568, 256) * z).toSize());
    expectCaptionsWhole(*run.menu, "menu");
    saveShot(*run.menu, QStringLiteral("larger_menu"));

    OptionsDialog options(run.session->currentName(), run.menu.get());
    options.show();
    QApplication::processEvents();
    expectCaptionsWhole(options, "options");
    // A check box is not among the buttons measured above, so its height is compared with what its
    // caption asks for.
    EXPECT_GE(options.chkLargerText()->height(), options.chkLargerText()->sizeHint().height());
    saveShot(options, QStringLiteral("larger_options"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, LargerChildrenPictures, testing::Values(1.0, 2.0));

} // namespace

namespace {

// The language is global and the picker's captions are right as soon as it is built, so what
// counts is the language in force at that moment. The file is written first because ProgramRun
// reads it on starting.
TEST_F(ChildChoicesTest, ThePickerSpeaksTheComputersLanguageWhateverTheLastChildSpoke) {
    ASSERT_TRUE(
        writeLanguageChoice(home.filePath(QLatin1String(languageFileName)), QStringLiteral("de")));
    ProgramRun run(home.path());
    {
        // This picker is gone before a child is chosen, and a new one is built later, as when the
        // children change over.
        PickerWindow first(*run.session);
        EXPECT_EQ(first.cmdGuest()->text(), QStringLiteral("&Gast"));
        EXPECT_EQ(first.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(),
                  QStringLiteral("Wer arbeitet?"));
    }
    run.session->chooseChild(run.idOf("Ana"));
    run.menu->chooseLanguage(QStringLiteral("es"));
    EXPECT_EQ(run.menu->cmdExit()->text(), QStringLiteral("&Salir"));
    // Change child: the picker is everyone's again.
    run.session->useComputerChoices();
    EXPECT_EQ(currentLanguage(), QStringLiteral("de"));
    PickerWindow again(*run.session);
    EXPECT_EQ(again.cmdGuest()->text(), QStringLiteral("&Gast"));
    // Going back to the computer's choices must leave Ana's record alone, so choosing her again
    // brings Spanish back.
    run.session->chooseChild(run.idOf("Ana"));
    EXPECT_EQ(currentLanguage(), QStringLiteral("es"));
}

} // namespace
