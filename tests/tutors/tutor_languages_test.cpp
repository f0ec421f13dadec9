// SPDX-License-Identifier: GPL-3.0-or-later
// What the four tutors print on their canvas, in every language: a problem with carries,
// borrows and a remainder worked to the end, once with Solution Help from the start and once
// without it and with a wrong key wherever a letter is due (so that every reminder shows). Every
// text printed is of the language spoken and stays on the canvas's 40 columns, and every
// description a screen reader is given of the canvas on the way (the problem, what is expected
// now, how the last key was taken) is of the language too, never the English one.
#include "platform/language.h"
#include "tests/support/language_texts.h"
#include "tests/support/tutor_rig.h"
#include "tutors/addition_tutor.h"
#include "tutors/division_tutor.h"
#include "tutors/multiplication_tutor.h"
#include "tutors/subtraction_tutor.h"

#include <gtest/gtest.h>

namespace {

using namespace language_texts;

struct Walk {
    std::vector<PrintedText> printed;
    QStringList descriptions; // the canvas's description before the work and after every key
};

// Works the problem to its end as the child would; with help off, a wrong digit comes first
// whenever a letter is due, which brings out its reminder.
template <class Tutor> Walk work(const QStringList &typed, bool help) {
    TutorRig<Tutor> rig;
    rig.fake.settings.AddMode = rig.fake.settings.SubMode = rig.fake.settings.MulMode =
        rig.fake.settings.DivMode = 0;
    const QString refusal = rig.tutor.startProblem(typed);
    EXPECT_TRUE(refusal.isEmpty())
        << typed.join(QLatin1Char(' ')).toStdString() << ": " << refusal.toStdString();
    if (!refusal.isEmpty()) return {};
    Walk walk;
    walk.descriptions << rig.tutor.description();
    if constexpr (std::is_same_v<Tutor, DivisionTutor>) {
        if (help) rig.tutor.solutionHelp();
        rig.tutor.clickCanvas(8.0 * (rig.tutor.steps()->qColumn() - 1) + 3, 6);
    } else {
        if (help) rig.tutor.solutionHelp();
    }
    for (int guard = 0; guard < 400 && rig.tutor.state() == TutorState::Solving; ++guard) {
        const Expectation e = rig.tutor.expected();
        if (e.kind == StepKind::None) break;
        walk.descriptions << rig.tutor.description();
        if (e.kind == StepKind::Letter) {
            if (!help) {
                rig.tutor.keyPressed('5');
                walk.descriptions << rig.tutor.description();
            }
            rig.tutor.keyPressed(e.letter);
        } else {
            rig.tutor.keyPressed('0' + e.digit);
        }
    }
    walk.descriptions << rig.tutor.description();
    EXPECT_NE(rig.tutor.state(), TutorState::Solving) << typed.join(QLatin1Char(' ')).toStdString();
    walk.printed = rig.printedTexts();
    return walk;
}

class TutorLanguages : public testing::TestWithParam<QString> {
protected:
    void TearDown() override { setLanguage(QStringLiteral("en")); }
};

TEST_P(TutorLanguages, EveryHintAndReminderIsOfTheLanguageAndFitsTheCanvas) {
    const QString code = GetParam();
    ASSERT_TRUE(setLanguage(code));
    const LanguageTexts language(code);
    const auto check = [&](const char *tutor, const Walk &walk, const Walk &english) {
        int worded = 0;
        for (const PrintedText &t : walk.printed) {
            if (!LanguageTexts::wordless(t.text)) ++worded;
            EXPECT_TRUE(language.speaks(t.text))
                << code.toStdString() << " " << tutor << ": \"" << t.text.toStdString() << "\"";
            EXPECT_LE(t.x + 8 * t.text.size(), 320)
                << code.toStdString() << " " << tutor << ": \"" << t.text.toStdString()
                << "\" runs off the canvas at x = " << t.x;
        }
        EXPECT_GT(worded, 0) << tutor << " printed no words";
        // The same steps in English, one description for one.
        ASSERT_EQ(walk.descriptions.size(), english.descriptions.size()) << tutor;
        for (qsizetype i = 0; i < walk.descriptions.size(); ++i) {
            const QString &d = walk.descriptions[i];
            EXPECT_NE(d, english.descriptions[i]) << code.toStdString() << " " << tutor;
            EXPECT_TRUE(language.speaksComposed(d))
                << code.toStdString() << " " << tutor << " description: \"" << d.toStdString()
                << "\" (in English \"" << english.descriptions[i].toStdString() << "\")";
        }
    };
    const auto both = [&](auto walkOf) {
        setLanguage(QStringLiteral("en"));
        const Walk english = walkOf();
        setLanguage(code);
        return std::pair{walkOf(), english};
    };
    for (const bool help : {true, false}) {
        const auto [addition, additionEnglish] = both([&] {
            return work<AdditionTutor>({"98765", "4567", "789"}, help);
        });
        check("addition", addition, additionEnglish);
        const auto [subtraction, subtractionEnglish] = both([&] {
            return work<SubtractionTutor>({"100203", "5678"}, help);
        });
        check("subtraction", subtraction, subtractionEnglish);
        const auto [multiplication, multiplicationEnglish] = both([&] {
            return work<MultiplicationTutor>({"9876", "305"}, help);
        });
        check("multiplication", multiplication, multiplicationEnglish);
        const auto [division, divisionEnglish] = both([&] {
            return work<DivisionTutor>({"7", "9876"}, help);
        });
        check("division", division, divisionEnglish);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorLanguages, testing::ValuesIn(translatedLanguages()),
                         [](const testing::TestParamInfo<QString> &info) {
                             return info.param.toStdString();
                         });

} // namespace
