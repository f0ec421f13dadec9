// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/tutor_logic.h"

#include "glyphs/glyph_string.h"
#include "glyphs/palette.h"
#include "platform/numbers.h"
#include "platform/surface.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <iterator>

// Takes a problem from its start to its end for the tutors built on it, and gives them their
// drawing, sounds and texts. startProblem gets the numbers and shows the first step; keyPressed
// then compares keys with expected() and passes right ones to the tutor's accept and advance
// methods, until finishProblem closes the work. step_ counts the right keys and is the index for
// both the trace and the coach's hints. The recorder and the coach are optional, so each use of
// them is behind a test.
QString columnLabelText(int column) {
    static const char *const labels[] = {QT_TRANSLATE_NOOP("Tutor", " 1's Column:"),
                                         QT_TRANSLATE_NOOP("Tutor", " 10's Column:"),
                                         QT_TRANSLATE_NOOP("Tutor", " 100's Column:"),
                                         QT_TRANSLATE_NOOP("Tutor", " 1000's Column:"),
                                         QT_TRANSLATE_NOOP("Tutor", " 10000's Column:"),
                                         QT_TRANSLATE_NOOP("Tutor", " 100000's Column:"),
                                         QT_TRANSLATE_NOOP("Tutor", " 1000000's Column:")};
    if (column >= 1 && column <= static_cast<int>(std::size(labels)))
        return QCoreApplication::translate("Tutor", labels[column - 1]);
    // Columns past the table get their label from the power of ten, so column 8 gives " 10000000's
    // Column:".
    return spacedNumber(powerOfTen(column - 1)) + QStringLiteral("'s Column:");
}

TutorSounds loadTutorSounds() {
    // The sounds are matched by position, so this order has to follow that of the members in
    // TutorSounds.
    return {loadWave(QStringLiteral("tada.wav")), loadWave(QStringLiteral("uhoh.wav")),
            loadWave(QStringLiteral("ding.wav"))};
}

TutorLogic::TutorLogic(Surface &surface, SoundOutput &sound, TutorSounds sounds, Random random,
                       TutorFrameValues values)
    : surface_(surface), sound_(sound), sounds_(std::move(sounds)), random_(std::move(random)),
      values_(std::move(values)) {
    // An empty Random is replaced by one that always gives 0.0, so the rest of the class can call
    // random_ without testing it.
    if (!random_) random_ = [] { return 0.0; };
}

TutorLogic::~TutorLogic() = default;

void TutorLogic::setOnControlsChanged(std::function<void()> callback) {
    onControlsChanged_ = std::move(callback);
}

void TutorLogic::controlsChanged() {
    if (onControlsChanged_) onControlsChanged_();
}

// The state is stored before the callback runs, so a window that reads it there sees the new one.
// Callers set their other flags before calling this for the same reason.
void TutorLogic::setState(TutorState state) {
    state_ = state;
    controlsChanged();
}

// Returns an empty text when the problem has started, otherwise the tutor's refusal. A refusal
// comes back before the trace, the record or the canvas is touched.
QString TutorLogic::startProblem(const QStringList &typed) {
    if (mode() == 0) {
        const QString refusal = takeTypedProblem(typed);
        if (!refusal.isEmpty()) return refusal;
    }
    // Must come before trace_ is replaced below, or the coach would lose the keys of the problem
    // being left.
    if (problemActive_) traceEnded(); // a problem left for a new one
    item_.begin(activity_);
    beginProblem();
    if (mode() != 0) {
        bool practice = false;
        // Practice numbers are asked for only from a coach that is named(). If it has none, or the
        // tutor turns them down, the tutor's own generator is used.
        if (coach_ && coach_->named())
            if (const std::optional<bugs::Operands> numbers = coach_->nextProblem(random_))
                practice = takePracticeProblem(*numbers);
        if (!practice) generateProblem();
    }
    // The order counts: drawing and column work need the numbers chosen above, and describeProblem
    // reads settings that a typed problem may have changed.
    drawProblem();
    startWork();
    describeProblem(item_.item());
    helpOn_ = false;
    // Needed before showCoachHint, which shows nothing while no problem is active.
    problemActive_ = true;
    step_ = 0;
    coachHintShown_ = false;
    // The empty trace goes with step_ = 0, because traceKey compares the two to find the first key
    // of a step.
    trace_ = {operation(), workedNumbers(), {}, 0};
    // The coach learns the numbers before showCoachHint asks it for the hint of step 0.
    if (coach_) coach_->beginProblem(operation(), workedNumbers());
    showStep();
    showCoachHint();
    return {};
}

// Keeps the recorder's address, so the recorder must outlive its use here. The activity name takes
// effect with the next startProblem, which passes it to item_.
void TutorLogic::setRecorder(work::WorkRecorder &recorder, const QString &activity) {
    recorder_ = &recorder;
    activity_ = activity;
}

// Records the key that was still awaited, so that the record shows where the work stopped. It
// leaves problemActive_ alone; the caller clears that.
void TutorLogic::leaveProblem() {
    if (!problemActive_ || !recorder_) return;
    // Asked while the problem is still active, since a tutor may expect nothing once it is not.
    const Expectation now = expected();
    if (now.kind == StepKind::Letter)
        item_.awaiting(stepPlace(), work::keyText(now.letter));
    else if (now.kind != StepKind::None)
        item_.awaiting(stepPlace(), work::keyText(keyDigit0 + now.digit));
    item_.endInto(*recorder_, work::Outcome::Left);
}

// A rough place for tutors that don't override this: only the kind of step, with no name and place
// 0. Digits that go with a letter are all filed as Carry.
work::StepPlace TutorLogic::stepPlace() const {
    switch (expected().kind) {
    case StepKind::Letter:
        return {work::StepKind::Letter, QString(), 0, 0};
    case StepKind::StepDigit:
        return {work::StepKind::Carry, QString(), 0, 0};
    default:
        return {work::StepKind::Digit, QString(), 0, 0};
    }
}

void TutorLogic::describeProblem(work::WorkItem &) const {}

// Adds whether Solution Help was on when the key came.
void TutorLogic::noteKey(const work::StepPlace &place, const QString &expected, const QString &key,
                         bool right) {
    item_.key(place, expected, key, right, helpOn_);
}

// Mode 0 has to wait for the child to type new numbers. The other modes start at once, and the
// result can be dropped because a refusal is only possible in mode 0.
void TutorLogic::nextProblem() {
    if (mode() == 0)
        resetForEntry();
    else
        startProblem({});
}

void TutorLogic::resetForEntry() {
    if (problemActive_) traceEnded(); // a problem left half way
    // Has to run before problemActive_ is cleared, as it does nothing for an inactive problem.
    leaveProblem();
    outcome_.clear();
    problemActive_ = false;
    solutionHelpEnabled_ = false;
    eraseWorkArea();
    eraseHintPanel();
    coachHintShown_ = false;
    eraseForEntry();
    // Comes last, so the callback finds the flags and the canvas already reset.
    setState(TutorState::Entry);
}

void TutorLogic::keyPressed(int keyCode) {
    if (!problemActive_) return;
    // Kept in upper case for the spoken outcome, so typing b is reported as "B is right."
    lastKey_ = keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
    const Expectation now = expected();
    switch (now.kind) {
    case StepKind::Digit:
    case StepKind::StepDigit:
        judgeDigit(keyCode, now);
        return;
    case StepKind::Letter: {
        const int upper = keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
        // Traced and noted before anything is accepted, while step_ and stepPlace() still belong
        // to the step that was asked.
        traceKey(upper, now, upper == now.letter);
        noteKey(stepPlace(), work::keyText(now.letter), work::keyText(upper), upper == now.letter);
        if (upper == now.letter) {
            // With help on, the strip is left alone here.
            if (const StepLetter *info = letterInfo(now.letter); info && !helpOn_)
                erase(info->strip);
            acceptLetter(now.letter);
            playDing();
            ++step_;
            // A letter is followed by showStep rather than advanceStep, because it opens further
            // work and does not end the step's column.
            showStep();
            showCoachHint();
        } else {
            // The coach's hint gives way to the reminder, and is taken off first so that its
            // erasing can't wipe out the new text.
            hideCoachHint();
            showReminder(now.letter);
        }
        return;
    }
    case StepKind::None:
        return;
    }
}

void TutorLogic::judgeDigit(int keyCode, const Expectation &now) {
    // Answer digits and digits that go with a letter have their own rules for which other keys
    // count as mistakes and whether the sound is waited for.
    const DigitJudging &judging =
        now.kind == StepKind::Digit ? values_.answerDigits : values_.stepDigits;
    const bool digit = keyCode >= keyDigit0 && keyCode <= keyDigit0 + 9;
    // A digit key is judged in any case; other keys only if the rules say so. With 6 due, an x is
    // passed over unless anyKeyIsWrong is set.
    const bool judged =
        digit || judging.anyKeyIsWrong || (keyCode == keyBackspace && judging.backspaceIsWrong);
    // A key that is not judged leaves no mark in the trace or the record.
    if (!judged) return;
    traceKey(keyCode, now, keyCode == keyDigit0 + now.digit);
    noteKey(stepPlace(), work::keyText(keyDigit0 + now.digit), work::keyText(keyCode),
            keyCode == keyDigit0 + now.digit);
    if (keyCode == keyDigit0 + now.digit) {
        // acceptDigit draws while the tutor still stands at this step. step_ is raised before
        // advanceStep, so that showCoachHint asks for the hint of the new step. If advanceStep
        // ended the problem, showCoachHint finds it inactive and draws nothing.
        acceptDigit(now.digit);
        playDing();
        ++step_;
        advanceStep();
        showCoachHint();
    } else {
        // With wrongWaits the sound is played to its end before this returns. step_ is unchanged,
        // so the same digit stays due.
        playUhOh(judging.wrongWaits);
    }
}

// The pointer leads into values_. Null means the letter has no reminder, and callers must test for
// that.
const StepLetter *TutorLogic::letterInfo(char letter) const {
    for (const StepLetter &l : values_.stepLetters)
        if (l.letter == letter) return &l;
    return nullptr;
}

// Works once a problem: the enabled flag is cleared here and set again by beginProblem, while
// helpOn_ stays on until the next problem.
void TutorLogic::solutionHelp() {
    if (!problemActive_ || !solutionHelpEnabled_) return;
    helpOn_ = true;
    solutionHelpEnabled_ = false;
    controlsChanged();
    // Done before help is drawn, so that clearing the hint strip can't remove any of it.
    hideCoachHint();
    helpSwitchedOn();
    // Shows the current step again, this time with help, without moving on.
    showStep();
}

void TutorLogic::traceKey(int keyCode, const Expectation &now, bool right) {
    const auto step = static_cast<std::size_t>(step_);
    // The sizes match only at the first key of a step, so each step gets one entry. If 6 is due
    // and the keys are 8, 9 and 6, the entry keeps firstKey 8 and ends with wrongKeys 2. The help
    // flag is likewise that of the first key.
    if (trace_.steps.size() == step) {
        bugs::TraceStep s;
        s.kind = now.kind == StepKind::Letter ? bugs::StepKind::Letter : bugs::StepKind::Digit;
        s.expected =
            now.kind == StepKind::Letter ? now.letter : static_cast<char>(keyDigit0 + now.digit);
        s.firstKey = static_cast<char>(keyCode);
        s.help = helpOn_;
        trace_.steps.push_back(s);
    }
    if (!right && step < trace_.steps.size()) ++trace_.steps[step].wrongKeys;
}

// A problem without a single judged key is not reported. trace_ is not cleared, so callers rely on
// problemActive_ to report a problem once.
void TutorLogic::traceEnded() {
    if (coach_ && !trace_.steps.empty()) coach_->problemWorked(trace_);
}

void TutorLogic::hideCoachHint() {
    // The strip is erased only when a hint is on it, since other texts may use the same part of
    // the canvas.
    if (!coachHintShown_) return;
    erase(values_.coachStrip);
    coachHintShown_ = false;
}

void TutorLogic::showCoachHint() {
    // Hints are held back while help is on, and when no key is due.
    const bool awaitingKey = problemActive_ && !helpOn_ && expected().kind != StepKind::None;
    const bugs::Bug *bug = coach_ && awaitingKey ? coach_->hintAt(step_) : nullptr;
    // With no old hint to remove and no new one to show, the canvas is left as it is.
    if (!bug && !coachHintShown_) return;
    erase(values_.coachStrip);
    coachHintShown_ = bug != nullptr;
    if (!bug) return;
    // Each line of the hint goes one row lower. The std::string gives translate() a text that ends
    // in a zero.
    for (std::size_t k = 0; k < bug->hint.size(); ++k)
        printAt(values_.coachColumn, values_.coachRow + static_cast<int>(k), values_.coachColor,
                QCoreApplication::translate("Mistakes", std::string(bug->hint[k]).c_str()));
}

void TutorLogic::drawSeparator() {
    const CanvasRect &r = values_.separator;
    fillBox(r.x1, r.y1, r.x2, r.y2, values_.separatorColor);
}

void TutorLogic::showFinished() {
    finishProblem();
}

// Resets the flags and clears the work area before there are any numbers, so the tutor draws on an
// empty canvas. problemActive_ is set later, by startProblem.
void TutorLogic::beginProblem() {
    outcome_.clear();
    solutionHelpEnabled_ = true;
    helpOn_ = false;
    setState(TutorState::Solving);
    eraseWorkArea();
    // This draw comes before those of the practice or generated numbers, so moving it changes the
    // problems that a fixed random sequence gives. The palette must not be empty. The colour
    // chosen holds for the whole problem.
    const int pick = randomBelow(random_, static_cast<int>(values_.digitPalette.size()));
    digitColor_ = values_.digitPalette[static_cast<std::size_t>(pick)];
}

void TutorLogic::finishProblem() {
    if (recorder_) item_.endInto(*recorder_, work::Outcome::Finished);
    eraseHintPanel();
    // The hint went with the panel just erased, so only its flag needs clearing.
    coachHintShown_ = false;
    traceEnded();
    // Also sets the outcome text, and so comes before setState, whose callback may read it.
    playTada();
    solutionHelpEnabled_ = false;
    problemActive_ = false;
    setState(TutorState::Finished);
}

// Does nothing for a letter without an entry. The entry's lift raises the text by that many units
// above its row.
void TutorLogic::showReminder(char letter) {
    if (const StepLetter *info = letterInfo(letter))
        printAt(info->column, info->row, info->color, info->reminder, info->lift);
}

void TutorLogic::setColor(int index) {
    ::setColor(surface_, index);
}

// Cells count from 1: column 26, row 10 is x = 200, y = 72. A lift is taken off y, for texts that
// stand a little above their row.
void TutorLogic::locate(int col, int row, int lift) {
    surface_.setCurrent(tutorCanvas::cellUnits * (col - 1),
                        tutorCanvas::cellUnits * (row - 1) - lift);
}

void TutorLogic::print(const QString &text) {
    // One character to a cell, as on a text screen, whatever the font's own advance.
    surface_.printInCells(text, tutorCanvas::cellUnits);
}

void TutorLogic::printAt(int col, int row, int color, const QString &text, int lift) {
    locate(col, row, lift);
    setColor(color);
    print(text);
}

void TutorLogic::printAtPoint(double x, double y, int color, const QString &text) {
    surface_.setCurrent(x, y);
    setColor(color);
    print(text);
}

// Takes the top before the left edge, the reverse of the free function it calls, so the two
// arguments are easily swapped.
void TutorLogic::drawDigit(double top, double left, int digit) {
    ::drawDigit(surface_, values_.digitSet, left, top, digit, digitColor_);
}

void TutorLogic::drawGlyphAt(double x, double y, std::string_view glyph) {
    // Sets the point from which the glyph string is then plotted.
    surface_.pset(x, y);
    drawGlyphString(surface_, glyph);
}

void TutorLogic::fillBox(double x1, double y1, double x2, double y2, int color) {
    surface_.fillBox(x1, y1, x2, y2, palette::color(color));
}

void TutorLogic::drawDigitOf(DigitSet set, double x, double y, int digit, int color) {
    ::drawDigit(surface_, set, x, y, digit, color);
}

void TutorLogic::drawLine(double x1, double y1, double x2, double y2, int width, int color) {
    surface_.setDrawWidth(width);
    surface_.line(x1, y1, x2, y2, palette::color(color));
    // Other lines are drawn with whatever width the surface has, so it goes back to 1.
    surface_.setDrawWidth(1);
}

void TutorLogic::drawOutline(double x1, double y1, double x2, double y2, int color) {
    surface_.box(x1, y1, x2, y2, palette::color(color));
}

// Paints in the background colour with both corners covered, so a strip must not reach into
// anything that has to stay.
void TutorLogic::erase(const CanvasRect &r) {
    fillBox(r.x1, r.y1, r.x2, r.y2, palette::Black);
}

void TutorLogic::playDing() {
    // Codes up to 32, such as Backspace or the blank, have nothing to show, so the text then
    // leaves out the key. The outcome is set along with the sound, for description() to use.
    outcome_ = lastKey_ > 32
                   ? QCoreApplication::translate("TutorLogic", "%1 is right.").arg(QChar(lastKey_))
                   : QCoreApplication::translate("TutorLogic", "Right.");
    sound_.play(sounds_.ding, PlayMode::Async);
}

void TutorLogic::playUhOh(bool wait) {
    outcome_ = lastKey_ > 32
                   ? QCoreApplication::translate("TutorLogic", "%1 is not right, try again.")
                         .arg(QChar(lastKey_))
                   : QCoreApplication::translate("TutorLogic", "Not right, try again.");
    // A synchronous sound holds up the key handling until it has ended.
    sound_.play(sounds_.uhOh, wait ? PlayMode::Sync : PlayMode::Async);
}

void TutorLogic::playTada() {
    outcome_ = QCoreApplication::translate("TutorLogic", "Finished, well done!");
    sound_.play(sounds_.tada, PlayMode::Async);
}

QString columnPhrase(int column, ColumnPhrase form) {
    // One row a place, one column a form, in the order of ColumnPhrase.
    static const char *const phrases[][5] = {
        {QT_TRANSLATE_NOOP("TutorLogic", "Units column"),
         QT_TRANSLATE_NOOP("TutorLogic", "units column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the units"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the units"),
         QT_TRANSLATE_NOOP("TutorLogic", "units")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Tens column"),
         QT_TRANSLATE_NOOP("TutorLogic", "tens column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the tens"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the tens"), QT_TRANSLATE_NOOP("TutorLogic", "tens")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Hundreds column"),
         QT_TRANSLATE_NOOP("TutorLogic", "hundreds column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the hundreds"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the hundreds"),
         QT_TRANSLATE_NOOP("TutorLogic", "hundreds")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Thousands column"),
         QT_TRANSLATE_NOOP("TutorLogic", "thousands column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the thousands"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the thousands"),
         QT_TRANSLATE_NOOP("TutorLogic", "thousands")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Ten thousands column"),
         QT_TRANSLATE_NOOP("TutorLogic", "ten thousands column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the ten thousands"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the ten thousands"),
         QT_TRANSLATE_NOOP("TutorLogic", "ten thousands")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Hundred thousands column"),
         QT_TRANSLATE_NOOP("TutorLogic", "hundred thousands column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the hundred thousands"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the hundred thousands"),
         QT_TRANSLATE_NOOP("TutorLogic", "hundred thousands")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Millions column"),
         QT_TRANSLATE_NOOP("TutorLogic", "millions column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the millions"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the millions"),
         QT_TRANSLATE_NOOP("TutorLogic", "millions")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Ten millions column"),
         QT_TRANSLATE_NOOP("TutorLogic", "ten millions column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the ten millions"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the ten millions"),
         QT_TRANSLATE_NOOP("TutorLogic", "ten millions")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Hundred millions column"),
         QT_TRANSLATE_NOOP("TutorLogic", "hundred millions column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the hundred millions"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the hundred millions"),
         QT_TRANSLATE_NOOP("TutorLogic", "hundred millions")},
        {QT_TRANSLATE_NOOP("TutorLogic", "Billions column"),
         QT_TRANSLATE_NOOP("TutorLogic", "billions column"),
         QT_TRANSLATE_NOOP("TutorLogic", "to the billions"),
         QT_TRANSLATE_NOOP("TutorLogic", "from the billions"),
         QT_TRANSLATE_NOOP("TutorLogic", "billions")}};
    // Beyond them a column is named by its number.
    static const char *const numbered[] = {QT_TRANSLATE_NOOP("TutorLogic", "Column %1"),
                                           QT_TRANSLATE_NOOP("TutorLogic", "column %1"),
                                           QT_TRANSLATE_NOOP("TutorLogic", "to column %1"),
                                           QT_TRANSLATE_NOOP("TutorLogic", "from column %1"),
                                           QT_TRANSLATE_NOOP("TutorLogic", "column %1")};
    // The form is used directly as the index, so the values of ColumnPhrase and the five entries
    // of a row must stay in the same order.
    const auto f = static_cast<std::size_t>(form);
    // Row 0 is column 1: column 2 with ColumnPhrase::From gives "from the tens". Column 11 is past
    // the ten rows and becomes "from column 11".
    if (column >= 1 && column <= static_cast<int>(std::size(phrases)))
        return QCoreApplication::translate("TutorLogic",
                                           phrases[static_cast<std::size_t>(column - 1)][f]);
    return QCoreApplication::translate("TutorLogic", numbered[f]).arg(column);
}

// A general wording for tutors that don't override it, based only on the kind of key due. A letter
// without a sentence of its own falls to "Type %1."
QString TutorLogic::stepText() const {
    const Expectation now = expected();
    switch (now.kind) {
    case StepKind::None:
        return {};
    case StepKind::Digit:
        return QCoreApplication::translate("TutorLogic", "Type the next digit of the answer.");
    case StepKind::Letter:
        switch (now.letter) {
        case 'C':
            return QCoreApplication::translate("TutorLogic", "Carry: type C.");
        case 'B':
            return QCoreApplication::translate("TutorLogic", "Borrow: type B.");
        case 'D':
            return QCoreApplication::translate("TutorLogic", "Digit Down: type D.");
        case 'R':
            return QCoreApplication::translate("TutorLogic", "Remainder: type R.");
        default:
            return QCoreApplication::translate("TutorLogic", "Type %1.")
                .arg(QChar::fromLatin1(now.letter));
        }
    case StepKind::StepDigit:
        return QCoreApplication::translate("TutorLogic",
                                           "Type the digit that goes with the letter.");
    }
    return {};
}

// Joins the outcome of the last key, the problem and what to do next, leaving out empty parts.
// After 52 - 17 is finished it reads "Finished, well done! 52 minus 17. Next Problem, or Exit."
QString TutorLogic::description() const {
    QStringList parts;
    // On the option screen this sentence stands alone, since there is no problem to describe.
    if (state_ == TutorState::Entry)
        return QCoreApplication::translate("TutorLogic", "Choose the options, then Solve Problem.");
    if (!outcome_.isEmpty()) parts << outcome_;
    const QString problem = problemText();
    if (!problem.isEmpty()) parts << problem + QLatin1Char('.');
    if (state_ == TutorState::Finished)
        parts << QCoreApplication::translate("TutorLogic", "Next Problem, or Exit.");
    else if (const QString step = stepText(); !step.isEmpty())
        parts << step;
    return parts.join(QLatin1Char(' '));
}
