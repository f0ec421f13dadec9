// SPDX-License-Identifier: GPL-3.0-or-later
// Every language the program speaks, as a child sees it. The translation files agree with the
// English texts (every placeholder, accelerator and framing blank, nothing unfinished); the
// language comes from the menu's choice, else from the desktop; and every window of the registry
// with its message boxes, tips and lesson screens shows, in every language, only texts of that
// language's file, each whole at zoom 1 and 2.
#include "frame/access_options.h"
#include "frame/activity_window.h"
#include "platform/app_dir.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/language.h"
#include "platform/numbers.h"
#include "platform/tool_tips.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/menu_window.h"
#include "sims/levers/lever_lessons.h"
#include "tests/support/fakes.h"
#include "tests/support/language_texts.h"
#include "tests/support/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

using namespace language_texts;

// True when an ampersand stands directly before a character that is neither a blank nor another
// ampersand. So "&Next" has an accelerator, while "Salt & Pepper" and "Salt && Pepper", which only
// mean to show the sign, have none.
bool hasAccelerator(const QString &text) {
    return text.contains(QRegularExpression(QStringLiteral("&[^& ]")));
}

TEST(Translations, EveryLanguageIsBuiltInAndFinished) {
    // One compiled in for each Linguist file; these three at least.
    const QStringList codes = translatedLanguages();
    QStringList files;
    // The code is cut out of the file name: "quorvil_" takes 8 characters and ".ts" takes 3, so
    // from the 13 characters of "quorvil_de.ts" the 2 at position 8 remain, "de". The names come
    // sorted, and the comparison below is of lists, so translatedLanguages() has to give its codes
    // in that same order.
    for (const QString &f :
         QDir(QStringLiteral(QUORVIL_TRANSLATIONS_DIR))
             .entryList({QStringLiteral("quorvil_*.ts")}, QDir::Files, QDir::Name))
        if (const QString code = f.mid(8, f.size() - 8 - 3); code != QLatin1String("en"))
            files << code; // English's own file holds only its plural forms (below)
    EXPECT_EQ(codes, files);
    for (const char *code : {"de", "es", "fr"})
        EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
    // Every file holds the same texts (lupdate writes them all from the sources).
    const auto textsOf = [](const std::vector<Message> &messages) {
        // Context and source together make the key, because the same English words may stand in
        // several windows as separate messages.
        std::set<QString> texts; // a text with plural forms once, however many its language has
        for (const Message &m : messages)
            texts.insert(m.context + QLatin1Char('|') + m.source);
        return texts;
    };
    // The sources are the English texts, so any one file can supply them; the first is taken as
    // the measure. Comparing whole sets fails on a text too few as well as on one too many.
    const std::set<QString> english = textsOf(readCatalogue(codes.value(0)));
    for (const QString &code : codes) {
        const std::vector<Message> messages = readCatalogue(code);
        // The same texts in every file, each translated.
        EXPECT_EQ(textsOf(messages), english) << code.toStdString();
        for (const Message &m : messages) {
            // Named in each failure below, as language, context and source, because one loop runs
            // through thousands of possible places and the bare check would not tell which text is
            // at fault.
            const std::string where =
                code.toStdString() + " " + m.context.toStdString() + ": " + m.source.toStdString();
            EXPECT_FALSE(m.unfinished) << where;
            EXPECT_FALSE(m.translation.isEmpty()) << where;
        }
    }
}

TEST(Translations, EnglishHasThePluralFormsOfEveryTextWithACount) {
    // Every text with a count in the other files (lupdate -pluralonly writes English's file),
    // each with its one and its many, finished, keeping its placeholders.
    std::set<QString> counted;
    // A form number above 0 marks a second or later plural form, so such a message must be a text
    // with a count. One language is enough for collecting them, since the test above holds all the
    // files to the same texts.
    for (const Message &m : readCatalogue(QStringLiteral("de")))
        if (m.form > 0) counted.insert(m.context + QLatin1Char('|') + m.source);
    // An empty set here would mean that the plural forms were not recognised at all, and the
    // comparison at the end would then say nothing about them.
    ASSERT_FALSE(counted.empty());
    std::map<QString, QStringList> forms;
    for (const Message &m : readCatalogue(QStringLiteral("en"))) {
        EXPECT_FALSE(m.unfinished) << m.source.toStdString();
        EXPECT_EQ(placeholders(m.source), placeholders(m.translation)) << m.source.toStdString();
        // The forms are gathered in the order of the file, which the checks below rely on: the
        // first is the one, the second the many.
        forms[m.context + QLatin1Char('|') + m.source] << m.translation;
    }
    std::set<QString> english;
    for (const auto &[text, its] : forms) {
        english.insert(text);
        // This stops the test before its[1] is read from a list that is too short.
        ASSERT_EQ(its.size(), 2) << text.toStdString();
        EXPECT_NE(its[0], its[1]) << text.toStdString();
        // Cuts off the context up to the first bar and keeps the rest, later bars included:
        // "PendulumWindow|%1 degrees" gives "%1 degrees".
        EXPECT_EQ(its[1], text.section(QLatin1Char('|'), 1)) << "the many as written in the code";
    }
    EXPECT_EQ(english, counted);
}

TEST(Language, EnglishReadsItsPluralFormsOnlyWhenATextWithACountIsFirstAsked) {
    // Whether the forms were read is remembered for the whole process and nothing here can undo
    // it, so the test means something only while no earlier one has asked for a text with a count.
    if (englishPluralsRead()) GTEST_SKIP() << "read by an earlier test in this process";
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("MenuWindow", "&Options..."),
              QStringLiteral("&Options..."));
    // The menu comes to its first frame without them.
    QTemporaryDir dir;
    FakeContext fake;
    MenuWindow menu(fake.context, activities(), dir.filePath(QStringLiteral("quorvil.ini")));
    bool shown = false;
    QObject::connect(&menu, &MenuWindow::firstFrameShown, [&] { shown = true; });
    menu.show();
    // Waits for the signal in steps of 5 ms, at most 100 of them, so a menu that gives no first
    // frame ends in the assertion below after about half a second instead of hanging.
    for (int i = 0; i < 100 && !shown; ++i)
        QTest::qWait(5);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(englishPluralsRead());
    // The 1 at the end is the count. It picks the singular and replaces %n, while %1 and %2 stay
    // for the caller's arg(). This is the first lookup with a count in the test, which is why the
    // flag is checked just before and just after it.
    EXPECT_EQ(
        QCoreApplication::translate("PendulumWindow", "%1: %n seconds, angle %2.", nullptr, 1),
        QStringLiteral("%1: 1 second, angle %2."));
    EXPECT_TRUE(englishPluralsRead());
    EXPECT_EQ(QCoreApplication::translate(
                  "BoardFile", "The board has %n lamps; it takes at most %1.", nullptr, 2),
              QStringLiteral("The board has 2 lamps; it takes at most %1."));
    // Another language brings its own forms, and English its own again.
    setLanguage(QStringLiteral("de"));
    // It is enough that the answer differs from the English singular: that shows English's forms
    // do not linger once German is set.
    EXPECT_NE(
        QCoreApplication::translate("PendulumWindow", "%1: %n seconds, angle %2.", nullptr, 1),
        QStringLiteral("%1: 1 second, angle %2."));
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("PendulumWindow", "%1 degrees", nullptr, 1),
              QStringLiteral("%1 degree"));
}

// Compares each message with its own source, both ways where it can: a placeholder or an
// accelerator lost in translation fails, and so does one that was added.
TEST(Translations, PlaceholdersAcceleratorsAndFramingBlanksAgree) {
    for (const QString &code : translatedLanguages()) {
        for (const Message &m : readCatalogue(code)) {
            const std::string where = code.toStdString() + " " + m.context.toStdString() + ": " +
                                      m.source.toStdString() + " -> " + m.translation.toStdString();
            EXPECT_EQ(placeholders(m.source), placeholders(m.translation)) << where;
            EXPECT_EQ(hasAccelerator(m.source), hasAccelerator(m.translation)) << where;
            // A tip framed by blanks (" Stop ") stays framed; a line that ends in ':' still does.
            if (m.source.startsWith(QLatin1Char(' ')) && m.source.endsWith(QLatin1Char(' '))) {
                // Both ends are checked, but only for a source with a blank at both ends; a blank
                // at one end alone is not held to anything here.
                EXPECT_TRUE(m.translation.startsWith(QLatin1Char(' ')) &&
                            m.translation.endsWith(QLatin1Char(' ')))
                    << where;
            }
            if (m.source.endsWith(QLatin1Char(':'))) {
                EXPECT_TRUE(m.translation.endsWith(QLatin1Char(':'))) << where;
            }
            // Only whether there is a line break at all has to agree, not how many: a text of two
            // lines may become three, but a single line must stay single.
            EXPECT_EQ(m.source.count(QLatin1Char('\n')) == 0,
                      m.translation.count(QLatin1Char('\n')) == 0)
                << where;
        }
    }
}

TEST(Translations, SameTextReadsTheSameInEveryWindow) {
    // One word for a thing across the windows: a text of several windows (Exit, Help, Units,
    // Carry...) is translated alike in all of them, except where a window names it otherwise
    // on purpose (the drill's problem types).
    const std::set<QString> ownWords = {QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                                        QStringLiteral("Multiplication"),
                                        QStringLiteral("Division")};
    for (const QString &code : translatedLanguages()) {
        // Started afresh for each language, so translations are compared within one language and
        // not across them.
        std::map<QString, QString> first;
        for (const Message &m : readCatalogue(code)) {
            if (ownWords.count(m.source)) continue;
            // emplace leaves an entry that is already there and returns it, so the first window to
            // use a text sets the wording and each later one is compared with it; the first is
            // merely compared with itself. The form number is part of the key, so a singular is
            // not held against its plural.
            const auto [it, added] =
                first.emplace(m.source + QStringLiteral("|%1").arg(m.form), m.translation);
            EXPECT_EQ(it->second, m.translation)
                << code.toStdString() << ": " << m.source.toStdString();
        }
    }
}

// One row of the table below: what was chosen in the menu, what the desktop says, and the code
// that must come out. The name becomes part of the test's name, where googletest takes only
// letters, digits and underscores.
struct PickCase {
    const char *name;
    const char *choice;
    DesktopLanguage desktop;
    const char *expected;
};

class LanguagePick : public testing::TestWithParam<PickCase> {};

TEST_P(LanguagePick, ChoiceThenDesktopThenEnglish) {
    const PickCase &c = GetParam();
    // A fixed list instead of the languages built in, so that the cases keep their outcome when a
    // translation is added: "nl" has to stay unknown here.
    const QStringList available = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                   QStringLiteral("fr")};
    EXPECT_EQ(pickLanguage(QString::fromLatin1(c.choice), c.desktop, available),
              QString::fromLatin1(c.expected));
}

// The arguments follow the environment variables LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that
// order. All four are strings, so two of them swapped would still compile and quietly test another
// case.
DesktopLanguage desktop(const char *language, const char *lcAll, const char *lcMessages,
                        const char *lang) {
    return {QString::fromLatin1(language), QString::fromLatin1(lcAll),
            QString::fromLatin1(lcMessages), QString::fromLatin1(lang)};
}

// The cases climb the order of precedence: LANG gives way to LC_MESSAGES, that to LC_ALL, that to
// LANGUAGE, and all of them to a known choice. In "pt_BR:es:de" Portuguese is not on the list, so
// the next entry, "es", wins over the English of LANG. The region is dropped on the way, as
// "es_MX.UTF-8" giving "es" shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguagePick,
    testing::Values(
        PickCase{"NothingSaysEnglish", "", desktop("", "", "", ""), "en"},
        PickCase{"LangAlone", "", desktop("", "", "", "de_DE.UTF-8"), "de"},
        PickCase{"LcMessagesBeforeLang", "", desktop("", "", "fr_FR.UTF-8", "de_DE.UTF-8"), "fr"},
        PickCase{"LcAllBeforeAll", "", desktop("", "es_ES.UTF-8", "fr_FR", "de_DE"), "es"},
        PickCase{"LanguageListFirstKnown", "", desktop("pt_BR:es:de", "", "", "en_GB.UTF-8"), "es"},
        PickCase{"LanguageCountsInTheCLocaleToo", "", desktop("de", "", "", "C.UTF-8"), "de"},
        PickCase{"LanguageAloneCounts", "", desktop("fr", "", "", ""), "fr"},
        PickCase{"UnknownLanguageIsEnglish", "", desktop("", "", "", "nl_NL.UTF-8"), "en"},
        PickCase{"ChoiceBeatsDesktop", "fr", desktop("de", "", "", "de_DE.UTF-8"), "fr"},
        PickCase{"EnglishChosenOnAGermanDesktop", "en", desktop("", "", "", "de_DE.UTF-8"), "en"},
        PickCase{"UnknownChoiceFallsToDesktop", "xx", desktop("", "", "", "es_MX.UTF-8"), "es"}),
    [](const testing::TestParamInfo<PickCase> &info) { return std::string(info.param.name); });

TEST(Language, ChoiceFileKeepsOneCode) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(languageFileName));
    EXPECT_EQ(readLanguageChoice(path), QString()); // none yet
    ASSERT_TRUE(writeLanguageChoice(path, QStringLiteral("de")));
    EXPECT_EQ(readLanguageChoice(path), QStringLiteral("de"));
    // Opening for writing alone empties the file first, so the "de" saved above is gone and only
    // the damaged line is left to read.
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("../../etc\n");
    // Closed before it is read again, because the written bytes may still be in QFile's buffer
    // until then.
    damaged.close();
    // Content that is no language code reads the same as having no file, so the caller needs just
    // one test for "nothing chosen".
    EXPECT_EQ(readLanguageChoice(path), QString());
}

TEST(Language, EachLanguageBringsItsSeparatorAndEnglishComesBack) {
    for (const QString &code : translatedLanguages()) {
        ASSERT_TRUE(setLanguage(code)) << code.toStdString();
        EXPECT_EQ(currentLanguage(), code);
        // The point in the pattern marks the place of the separator and is not printed as it
        // stands: 1.5 comes out as "1,50 V". Each translated language is expected to use the
        // comma, so adding one that writes a decimal point means changing this line.
        EXPECT_EQ(formatPattern(1.5, u"0.#0 V"), QStringLiteral("1,50 V")) << code.toStdString();
        EXPECT_EQ(QCoreApplication::translate("MessageBox", "&Yes") == QLatin1String("&Yes"), false)
            << code.toStdString();
    }
    // An unknown code is refused, yet it does not leave the last language of the loop in place:
    // English is spoken afterwards, as the next check shows.
    EXPECT_FALSE(setLanguage(QStringLiteral("xx")));
    EXPECT_EQ(currentLanguage(), QStringLiteral("en"));
    ASSERT_TRUE(setLanguage(QStringLiteral("en")));
    EXPECT_EQ(formatPattern(1.5, u"0.#0 V"), QStringLiteral("1.50 V"));
    EXPECT_EQ(QCoreApplication::translate("MessageBox", "&Yes"), QStringLiteral("&Yes"));
}

TEST(Language, MenuChoiceSpeaksAtOnceAndIsKeptBesideTheSettings) {
    QTemporaryDir dir;
    FakeContext fake;
    MenuWindow menu(fake.context, activities(), dir.filePath(QStringLiteral("quorvil.ini")));
    QComboBox *box = menu.cboLanguage();
    ASSERT_NE(box, nullptr);
    // The language spoken at first; all of them once the menu is on the screen.
    EXPECT_EQ(box->count(), 1);
    // The menu is not shown in this test, so the signal that fills the box is sent by hand.
    emit menu.firstFrameShown();
    EXPECT_EQ(box->count(), availableLanguages().size());
    EXPECT_EQ(box->currentText(), QStringLiteral("English"));
    EXPECT_EQ(menu.cmdExit()->text(), QStringLiteral("E&xit"));
    // Looked up by its code, not by a position, since the place of German in the box depends on
    // which languages are built in.
    const int german = box->findData(QStringLiteral("de"));
    ASSERT_GE(german, 0);
    EXPECT_EQ(box->itemText(german), QStringLiteral("Deutsch"));
    // setCurrentIndex moves the selection without sending activated, which Qt keeps for a choice
    // made by the user. Both lines together therefore stand for a child picking the entry.
    box->setCurrentIndex(german);
    emit box->activated(german);
    EXPECT_EQ(currentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(menu.cmdExit()->text(), QStringLiteral("&Ende"));
    EXPECT_EQ(menu.cmdChoice().as<QAbstractButton>(10)->text(), QStringLiteral("Wasserrad"));
    EXPECT_EQ(readLanguageChoice(dir.filePath(QString::fromLatin1(languageFileName))),
              QStringLiteral("de"));
    // The settings file is not touched by the choice.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("quorvil.ini"))));
    // The language belongs to the whole process, so it is set back for the tests that follow.
    setLanguage(QStringLiteral("en"));
}

// Lists the targets of name="..." and href="#..." in the order they stand on the page, without the
// "#": a link to "#levers" and the anchor "levers" both give "levers". Two pages whose lists are
// equal thus have the same topics and links in the same order, whatever their words are.
QStringList anchorsAndLinks(const QString &html) {
    QStringList found;
    static const QRegularExpression mark(QStringLiteral("(?:name|href)=\"#?([a-z0-9]+)\""));
    for (auto it = mark.globalMatch(html); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

TEST(Language, EachLanguageHasAWholeHelpPageOfItsOwn) {
    // The directory must outlive the help pages read below, as QTemporaryDir deletes it at the end
    // of the test.
    QTemporaryDir dir; // no help file of the school's there
    setAppDir(dir.path());
    setLanguage(QStringLiteral("en"));
    const QString english = helpDocument(QStringLiteral("quorvil.hlp"));
    // Makes sure that the English page is really the one being read; without it the search for
    // leftover English further down could pass against the wrong page.
    ASSERT_TRUE(english.contains(QLatin1String("Back to Contents")));
    // What English says on every topic, which no other page may keep.
    const QStringList englishOnly = {QStringLiteral("Back to Contents"),
                                     QStringLiteral("For teachers"),
                                     QStringLiteral("Solving it"),
                                     QStringLiteral("Choosing a problem"),
                                     QStringLiteral("Then click"),
                                     QStringLiteral(" the "),
                                     QStringLiteral(" and ")};
    for (const QString &code : translatedLanguages()) {
        setLanguage(code);
        const QString page = helpDocument(QStringLiteral("quorvil.hlp"));
        ASSERT_FALSE(page.isEmpty()) << code.toStdString();
        // The same contents page and topics, linked alike.
        EXPECT_EQ(anchorsAndLinks(page), anchorsAndLinks(english)) << code.toStdString();
        // The short words carry a blank on each side so that they match as words: " and " is not
        // found inside a longer word such as "Sand".
        for (const QString &words : englishOnly)
            EXPECT_FALSE(page.contains(words))
                << code.toStdString() << ": \"" << words.toStdString() << "\"";
        // The activities' names on it are the menu's.
        for (const Activity &a : activities())
            EXPECT_TRUE(page.contains(QLatin1Char('>') + shownCaption(a) + QLatin1Char('<')))
                << code.toStdString() << ": " << shownCaption(a).toStdString();
    }
    setLanguage(QStringLiteral("en"));
}

TEST(Language, EveryHelpPageTellsOfTheOptionsAndMyStarsInTheMenusWords) {
    QTemporaryDir dir;
    setAppDir(dir.path());
    // English is walked here too, unlike in the test above, because its own page can also fall
    // behind the menu's wording.
    for (const QString &code : availableLanguages()) {
        setLanguage(code);
        const QString page = helpDocument(QStringLiteral("quorvil.hlp"));
        const auto says = [&](const char *context, const char *text) {
            QString words = QCoreApplication::translate(context, text);
            // Takes out each ampersand that no other follows, so "&Options..." is looked for as
            // "Options...", and a doubled one is left as the single sign that the child sees.
            words.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            EXPECT_TRUE(page.contains(words)) << code.toStdString() << ": " << words.toStdString();
        };
        says("MenuWindow", "&Options...");
        for (const char *option : {"Colours as Designed", "Colours for Colour-Blind Eyes",
                                   "High Contrast", "Larger Text", "Reduced Motion"})
            says("MenuWindow", option);
        says("ChildBadge", "My Stars");
    }
    setLanguage(QStringLiteral("en"));
}

// --- every window in every language --------------------------------------------------------

// A stacked caption ("S\nP\nE\nE\nD") reads as its word.
QString asRead(const QString &text) {
    // Joined only when there are several lines and none is longer than one character, so
    // "S\nP\nE\nE\nD" becomes "SPEED" while "Yes\nNo" keeps its break. An empty line counts as
    // short and vanishes in the joining.
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 &&
        std::all_of(lines.begin(), lines.end(), [](const QString &l) { return l.size() <= 1; }))
        return lines.join(QString());
    return text;
}

// A text with the place it was found, the widget's object name and the kind of text, so that a
// failure can be traced to its control.
struct Shown {
    QString text;
    QString where;
};

// Every text a window holds for the child: captions, labels, titles, tips and accessible names,
// shown now or later (a hidden label keeps its text for when it shows).
std::vector<Shown> textsOf(QWidget &window) {
    std::vector<Shown> texts;
    const auto add = [&](const QString &text, const QWidget *w, const char *what) {
        if (!text.isEmpty())
            texts.push_back(
                {asRead(text), w->objectName() + QLatin1Char(' ') + QLatin1String(what)});
    };
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    // findChildren leaves out the window itself, whose title and accessible name are wanted as
    // well.
    widgets.prepend(&window);
    for (QWidget *w : widgets) {
        if (w->isWindow()) add(w->windowTitle(), w, "title");
        add(w->toolTip(), w, "tip");
        add(w->accessibleName(), w, "accessible name");
        // These are separate tests and not a chain, since one widget may give several texts: a
        // tool button can have a tip, a spoken name and a caption.
        if (auto *label = qobject_cast<QLabel *>(w)) add(label->text(), w, "label");
        if (auto *button = qobject_cast<QAbstractButton *>(w)) add(button->text(), w, "caption");
        if (auto *box = qobject_cast<QGroupBox *>(w)) add(box->title(), w, "frame");
        if (auto *edit = qobject_cast<QLineEdit *>(w)) add(edit->placeholderText(), w, "box");
        // The language box is passed over because it names each language in that language's own
        // words, such as "Deutsch" and "English", which no single file would cover.
        if (auto *combo = qobject_cast<QComboBox *>(w);
            combo && combo->objectName() != QLatin1String("cboLanguage"))
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i), w, "choice");
    }
    return texts;
}

// Whether a caption shows whole in its control (one line; the accelerator's & takes no room).
bool showsWhole(const QWidget &w, QString *why) {
    // Measures the widest line of the text in the widget's own font, so larger text and zoom count
    // as they are drawn. The reason is written only on failure, and a caller may print it only
    // then.
    const auto fits = [&](const QString &text, int room) {
        QString plain = text;
        plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        int widest = 0;
        for (const QString &line : plain.split(QLatin1Char('\n')))
            widest = std::max(widest, w.fontMetrics().horizontalAdvance(line));
        if (widest <= room) return true;
        *why = QStringLiteral("%1 px of text in %2 px").arg(widest).arg(room);
        return false;
    };
    if (auto *radio = qobject_cast<const QRadioButton *>(&w)) {
        if (!radio->parentWidget()) return true;
        // The place is the room the option asks for, measured from where it stands in its parent,
        // not the size it was given. An option at x 10 that asks for 80 px ends at 89, as
        // QRect::right() is left plus width less 1.
        const QRect place(radio->mapTo(radio->parentWidget(), QPoint(0, 0)), radio->sizeHint());
        if (place.right() <= radio->parentWidget()->contentsRect().right() &&
            radio->sizeHint().width() <= std::max(radio->width(), radio->sizeHint().width()))
            return true;
        *why = QStringLiteral("option reaches %1, its frame %2")
                   .arg(place.right())
                   .arg(radio->parentWidget()->contentsRect().right());
        return false;
    }
    // Six pixels of the width are held back from the caption, so a button 80 px wide has to manage
    // with 74.
    if (auto *button = qobject_cast<const QPushButton *>(&w))
        return button->text().isEmpty() || fits(button->text(), button->width() - 6);
    if (auto *label = qobject_cast<const QLabel *>(&w)) {
        // A label that wraps moves on to a new line instead of running out of its width, and one
        // with a picture shows no text, so neither is measured.
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) return true;
        return fits(label->text(), label->contentsRect().width());
    }
    if (auto *box = qobject_cast<const QGroupBox *>(&w))
        return box->title().isEmpty() || fits(box->title(), box->width() - 8);
    // Any other kind of widget passes unmeasured; a new kind of control with a caption needs a
    // branch of its own above.
    return true;
}

// Answers the message box that is up (a tutor's refusal, the circuit's question) after noting
// its texts.
void answerMessageBoxes(std::vector<Shown> &texts, int &boxes) {
    // Has to be called before the click that may bring up the box: a modal box runs its own event
    // loop inside click(), and nothing after the click would run until it is answered. The timer
    // fires in that loop. It holds references to the caller's variables, so the caller must let
    // events run before those go out of scope.
    QTimer::singleShot(0, [&texts, &boxes] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible()) continue;
            ++boxes;
            for (const Shown &s : textsOf(*box))
                texts.push_back(s);
            texts.push_back({box->text(), QStringLiteral("message")});
            // Turns the box down, which ends its event loop and lets the click that opened it
            // return.
            box->reject();
        }
    });
}

class EveryWindow : public testing::TestWithParam<QString> {
protected:
    // Language and zoom are shared by the whole process. Putting them back here, not at the end of
    // each test, also covers a test that an assertion has cut short.
    void TearDown() override {
        setLanguage(QStringLiteral("en"));
        zoom::setFactor(1.0);
    }
};

// Every window of the registry in the language spoken, at zoom 1 and 2, as designed and with
// larger text: its texts are of the language (when it is given) and every caption shows whole.
void walkEveryWindow(const QString &code, const LanguageTexts *language) {
    for (const bool largerText : {false, true})
        for (const double z : {1.0, 2.0}) {
            // Options and zoom are set before the window is created, so each window is built with
            // them instead of being changed afterwards. With two text sizes and two zooms, every
            // activity is opened four times per language.
            applyAccessOptions({ColourScheme::Standard, largerText, false});
            zoom::setFactor(z);
            for (const Activity &activity : activities()) {
                // Declared before the window, so it is destroyed after it: the window was created
                // with this context and must not outlast it.
                FakeContext fake{activity.caption};
                // Every option screen the tutors offer: the child types the problem.
                std::unique_ptr<ActivityWindow> window(activity.create(fake.context));
                ASSERT_NE(window, nullptr) << activity.caption;
                window->show();
                QCoreApplication::processEvents();
                const QString name = QString::fromLatin1(activity.caption).remove(QLatin1Char(' '));
                saveShot(*window, code + QLatin1Char('_') + name);
                std::vector<Shown> texts = textsOf(*window);
                // Called again after each stage, since captions change as the window is used. A
                // text gathered twice is merely checked twice.
                const auto addNow = [&] {
                    for (const Shown &s : textsOf(*window))
                        texts.push_back(s);
                };

                // Its message boxes: Solve with nothing typed, Clear on the board.
                int boxes = 0;
                for (const char *button : {"cmdSolve", "cmdClear"}) {
                    auto *b = window->findChild<QPushButton *>(QLatin1String(button));
                    if (!b || !b->isVisible()) continue;
                    // Emptied before each button, so that Solve finds nothing typed and has
                    // something to refuse.
                    for (QLineEdit *e : window->findChildren<QLineEdit *>())
                        e->clear();
                    answerMessageBoxes(texts, boxes);
                    b->click();
                    QCoreApplication::processEvents();
                    // Catches a box that was opened without blocking and is still up after the
                    // events have run; one that blocked the click has already been answered by the
                    // timer.
                    for (QWidget *w : QApplication::topLevelWidgets())
                        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                            for (const Shown &s : textsOf(*box))
                                texts.push_back(s);
                            texts.push_back({box->text(), QStringLiteral("message")});
                            ++boxes;
                            box->reject();
                        }
                }
                addNow();
                // Qt's own menu of a text box (Undo, Copy, Paste...) speaks the language too.
                if (auto *edit = language ? window->findChild<QLineEdit *>() : nullptr) {
                    static const QStringList english = {
                        QStringLiteral("&Undo"),     QStringLiteral("&Redo"),
                        QStringLiteral("Cu&t"),      QStringLiteral("&Copy"),
                        QStringLiteral("&Paste"),    QStringLiteral("Delete"),
                        QStringLiteral("Select All")};
                    // Qt hands this menu over to the caller, so the pointer has to delete it.
                    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
                    for (const QAction *a : menu->actions()) {
                        if (a->isSeparator()) continue;
                        // The shortcut follows the caption after a tab, so "&Copy\tCtrl+C" is
                        // compared as "&Copy". These texts are Qt's own, which is why they are
                        // held against the English words and not against the program's language
                        // file.
                        EXPECT_FALSE(english.contains(a->text().section(QLatin1Char('\t'), 0, 0)))
                            << code.toStdString() << " " << activity.caption << ": "
                            << a->text().toStdString();
                    }
                }
                // The tips of the tool buttons, as the mouse resting on them shows them.
                if (auto *tips = window->findChild<ToolTips *>()) {
                    for (auto *tool : window->findChildren<QAbstractButton *>()) {
                        if (!tool->objectName().startsWith(QLatin1String("cmdTool"))) continue;
                        // Some tools are hidden at this stage, so each is shown first to let its
                        // tip be asked for. The number is what follows the 7 letters of "cmdTool":
                        // "cmdTool0" gives 0.
                        tool->show();
                        tips->mouseOverTool(tool->objectName().mid(7).toInt());
                        tips->showPending();
                        texts.push_back({tips->label()->text(), tool->objectName() + " tip"});
                        tips->hide();
                    }
                }

                // A moment further on: a problem worked with Solution Help, the drill, a lesson, a
                // flight, a swing, a lit circuit, the wheel's parameters.
                static const std::map<std::string, std::vector<const char *>> onwards = {
                    {"Addition Tutor", {"optMode1", "cmdSolve", "cmdTool0"}},
                    {"Subtraction Tutor", {"optMode1", "cmdSolve", "cmdTool0"}},
                    {"Multiplication Tutor", {"optMode1", "cmdSolve", "cmdTool0"}},
                    {"Division Tutor", {"optMode1", "cmdSolve", "cmdTool0"}},
                    {"Flash Card Math", {}}, // its drill began with Solve above
                    {"Circuits", {"cmdSim"}},
                    {"Levers", {"cmdChoice2"}},
                    {"Moon Lander", {"btnStart"}},
                    {"Pendulum", {"cmdStart"}},
                    {"Water Wheel", {"cmdParameters"}},
                };
                // A new activity of the registry says here which buttons take it a moment further.
                const auto further = onwards.find(activity.caption);
                // Without a line in the table an activity would be checked in its opening state
                // alone, and nobody would notice; so a missing line is an error, and an empty one
                // has to be written on purpose.
                ASSERT_NE(further, onwards.end())
                    << activity.caption << " has no line in onwards (languages_test.cpp)";
                for (const char *name : further->second) {
                    auto *b = window->findChild<QAbstractButton *>(QLatin1String(name));
                    // Checked just before each click, because an earlier click may be what makes
                    // the next button usable. A click on a disabled button does nothing in Qt, and
                    // the walk would go on without having moved further.
                    ASSERT_TRUE(b && b->isVisible() && b->isEnabled())
                        << activity.caption << " " << name;
                    b->click();
                    QCoreApplication::processEvents();
                }
                saveShot(*window, code + QLatin1Char('_') + name + QStringLiteral("_onwards"));
                addNow();
                std::vector<QWidget *> checked{window.get()};
                // Dialogs are windows of their own, so they are sought among the top-level widgets
                // by their parent. They join the list of windows measured below.
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w != window.get() && w->isVisible() && !qobject_cast<QMessageBox *>(w) &&
                        w->parentWidget() == window.get()) {
                        saveShot(*w, code + QLatin1Char('_') + name + QStringLiteral("_dialog"));
                        for (const Shown &s : textsOf(*w))
                            texts.push_back(s);
                        checked.push_back(w);
                    }

                const std::string where = code.toStdString() + " " + activity.caption +
                                          " at zoom " + std::to_string(static_cast<int>(z)) +
                                          (largerText ? " with larger text" : "");
                // The texts include those of hidden controls, which may show later. Without a
                // language file to compare with, as in the English walk, each text passes here and
                // only the fit is tested.
                for (const Shown &s : texts)
                    EXPECT_TRUE(!language || language->speaks(s.text))
                        << where << ": " << s.where.toStdString() << " \"" << s.text.toStdString()
                        << "\" is not of the language";
                for (QWidget *top : checked)
                    for (QWidget *w : top->findChildren<QWidget *>()) {
                        // Asks whether the widget would be seen with its window open, so controls
                        // hidden in this state are not measured, though their texts were checked
                        // above.
                        if (!w->isVisibleTo(top)) continue;
                        QString why;
                        EXPECT_TRUE(showsWhole(*w, &why))
                            << where << ": " << w->objectName().toStdString() << " "
                            << why.toStdString();
                    }
                window->close();
            }
        }
    applyAccessOptions({});
}

TEST_P(EveryWindow, SpeaksOnlyItsLanguageAndEveryCaptionShowsWhole) {
    const QString code = GetParam();
    ASSERT_TRUE(setLanguage(code));
    const LanguageTexts language(code);
    walkEveryWindow(code, &language);
}

TEST(LargerText, EveryCaptionOfEveryWindowShowsWholeInEnglishToo) {
    setLanguage(QStringLiteral("en"));
    walkEveryWindow(QStringLiteral("en"), nullptr);
    // A plain test has no fixture to put the zoom back, so it is done here after the walk has
    // ended at zoom 2.
    zoom::setFactor(1.0);
}

TEST_P(EveryWindow, TheMenuSpeaksItsLanguageAndItsCaptionsShowWhole) {
    const QString code = GetParam();
    ASSERT_TRUE(setLanguage(code));
    const LanguageTexts language(code);
    for (const double z : {1.0, 2.0}) {
        zoom::setFactor(z);
        QTemporaryDir dir;
        FakeContext fake;
        MenuWindow menu(fake.context, activities(), dir.filePath(QStringLiteral("quorvil.ini")));
        menu.show();
        emit menu.firstFrameShown(); // its picture, and the other languages offered
        QCoreApplication::processEvents();
        // As designed, then with larger text turned on while it is shown (it grows at once).
        for (const bool largerText : {false, true}) {
            menu.useChoices(code, {ColourScheme::Standard, largerText, false});
            QCoreApplication::processEvents();
            saveShot(menu, code + QStringLiteral("_Menu"));
            // At zoom 2 the menu must be 1136 by 512 pixels, and larger text multiplies that once
            // more, so both scales have to work together.
            const QSize designed = QSize(568, 256) * z;
            EXPECT_EQ(menu.size(), largerText ? designed * largerTextScale : designed);
            for (const Shown &s : textsOf(menu))
                EXPECT_TRUE(language.speaks(s.text))
                    << code.toStdString() << " menu: " << s.where.toStdString() << " \""
                    << s.text.toStdString() << "\"";
            for (QWidget *w : menu.findChildren<QWidget *>()) {
                QString why;
                EXPECT_TRUE(showsWhole(*w, &why))
                    << code.toStdString() << " menu at zoom " << z
                    << (largerText ? " with larger text: " : ": ") << w->objectName().toStdString()
                    << " " << why.toStdString();
            }
        }
        menu.useChoices(code, {});
    }
}

TEST_P(EveryWindow, LessonScreensSpeakItsLanguageAndFitTheCanvas) {
    const QString code = GetParam();
    ASSERT_TRUE(setLanguage(code));
    const LanguageTexts language(code);
    // The screens are numbered from 1, so the last one is lessonCount itself.
    for (int screen = 1; screen <= lessonCount; ++screen)
        for (const LessonStep &step : lessonScreen(screen).steps) {
            if (step.kind != LessonStep::Kind::Text) continue;
            const QString text = QString::fromStdString(step.text);
            EXPECT_TRUE(language.speaks(text))
                << code.toStdString() << " screen " << screen << ": " << step.text;
            // Columns count from 1 and a line holds 40: a text at column 5 may have 36 characters,
            // as 5 - 1 + 36 is 40, and one more would run over. The length is taken from the
            // QString, where an accented letter such as "ä" counts once; in the UTF-8 string it
            // would count as two bytes.
            EXPECT_LE(step.x - 1 + text.size(), 40)
                << code.toStdString() << " screen " << screen << ": " << step.text;
        }
}

// The cases come from the languages built in, so a new translation is walked through all the tests
// of this fixture without a change here.
INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, testing::ValuesIn(translatedLanguages()),
                         [](const testing::TestParamInfo<QString> &info) {
                             // The bare code serves as the test's name, so a failure shows its
                             // language at once; a code with a hyphen would not be accepted by
                             // googletest as a name.
                             return info.param.toStdString();
                         });

} // namespace
