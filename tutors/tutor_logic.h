// SPDX-License-Identifier: GPL-3.0-or-later
// The thinking shared by the four column-arithmetic tutors, without any widget.
//
// A tutor draws its worked problem on a 320 x 200 canvas of 8 x 8 text cells (a Surface), plays
// the sounds it is handed through a SoundOutput and takes its random numbers from a function it
// is given. TutorLogic holds what every tutor has alike: the problem state (Entry, Solving,
// Finished), whether a problem is active, Solution Help, the digit colour of the problem, the
// key judge, the reminder words, the common start and finish, and the drawing calls (those of
// TutorDrawing, tutor_drawing.h, with the helpers on the cell grid).
//
// HOW A NEW TUTOR PLUGS IN
// Write <tutor>_problem.h/.cpp (the problem: typed check and generator, no drawing), and
// <tutor>_columns.h/.cpp or <tutor>_work.h/.cpp (the walk through the work, with an explicit
// `enum class Step` and the digit expected at each step, no drawing). Then the thin tutor
// <tutor>_tutor.h/.cpp derives from TutorLogic, passes its TutorFrameValues (areas, palette,
// glyph set, its step letters with their reminders, how wrong digits are judged) and
// implements, all protected except mode() and expected():
//   - mode(): the problem mode from its settings field (0 the child's problem, 1 the computer's);
//   - takeTypedProblem(typed): mode 0, check the problem boxes' texts (in box order) and keep
//     the problem, or return the refusal shown in the "Re-Enter Problem" box;
//   - generateProblem(): mode 1, make the computer's problem (random() gives the numbers);
//   - drawProblem(): draw the problem in digitColor() on the erased work area;
//   - startWork(): put the walk on its first step;
//   - expected(): what the key judge expects now, one Expectation (kind, digit, letter);
//   - showStep(): the "?" of the current step, and its hints when helpOn();
//   - acceptDigit(d): a correct digit came; put it in its place (the judge then plays the ding
//     and calls advanceStep());
//   - acceptLetter(letter): a step letter came; remember it (the judge erases the letter's
//     reminder strip when help is off, plays the ding and calls showStep());
//   - advanceStep(): on to the next step, then showStep() or showFinished();
//   - showFinished(), helpSwitchedOn(), eraseForEntry(): optional; the defaults are
//     finishProblem() and nothing;
//   - stepPlace() and describeProblem(): where the current step stands and what the problem is,
//     for the child's record (work_record.h); the frame records every judged key itself.
// The frame's startProblem() calls them in this order: takeTypedProblem (mode 0; a refusal
// stops here), the common start (option screen away, work area erased, digit colour drawn),
// generateProblem (mode 1), drawProblem, startWork, then help off, problem active, showStep.
// A tutor never sets the shared state itself; it reads it through the accessors below. A step
// that waits for something other than a key (a click) answers Expectation::nothing().
#pragma once

#include "frame/item_builder.h"
#include "glyphs/glyph_tables.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tutor_surface.h"
#include "tutors/bug_coach.h"
#include "tutors/tutor_drawing.h"
#include "tutors/tutor_steps.h"

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class Surface;

// How a wrong key is met while a digit is awaited.
struct DigitJudging {
    bool wrongWaits = true;       // the uh-oh sound plays to its end before anything goes on
    bool backspaceIsWrong = true; // Backspace counts as a wrong digit (else it is discarded)
    bool anyKeyIsWrong = false;   // every other key is wrong too (else only digits are judged)
};

// The values in which the tutors' frames differ (addition and subtraction use the defaults for
// the areas).
struct TutorFrameValues {
    // Areas of the canvas.
    CanvasRect workArea{0, 0, 178, 199};
    CanvasRect separator{180, 0, 181, 199};
    int separatorColor = 14; // yellow
    CanvasRect hintPanel{182, 0, 319, 199};
    // Colours from which each problem's digit colour is drawn.
    std::array<int, 5> digitPalette{10, 11, 13, 14, 12};
    // The big digits: glyph set (its table sets the pen width and the cell clearing).
    DigitSet digitSet = DigitSet::A;
    // Every letter the tutor asks for, with its reminder.
    std::vector<StepLetter> stepLetters{StepLetter{}};
    // Wrong keys in an answer digit step and in a step digit step (after a letter).
    DigitJudging answerDigits;
    DigitJudging stepDigits;
    // Where the coach's extra hint goes (three lines from this cell down, in this colour: the
    // rows of Solution Help's lines, free while help is off), and the strip erased when it goes.
    int coachColumn = 24, coachRow = 8;
    int coachColor = 10; // light green
    CanvasRect coachStrip{184, 56, 319, 79};
};

enum class TutorState {
    Entry,   // the option screen: no problem, no keypad, no tools
    Solving, // a problem is being worked
    Finished // the worked problem stays; Next Problem is enabled
};

// The three sounds of a tutor, loaded by the window and handed in.
struct TutorSounds {
    SoundBuffer tada;
    SoundBuffer uhOh;
    SoundBuffer ding;
};
// tada.wav, uhoh.wav and ding.wav.
TutorSounds loadTutorSounds();

// The Solution Help label of column c (1 for the units), " 10's Column:" in English; each of the
// first seven columns is a text of its own, so that a language can name its places ("Zehner").
QString columnLabelText(int column);
// A place (column 1 the units) as the tutors' spoken sentences name it. Each form is a whole
// phrase of its own, so that a language can give each its article and case: the column opening
// a sentence ("Tens column"), inside one after its article ("tens column", as in "the tens
// column"), the place a carry goes to ("to the tens"), the place borrowed from ("from the
// tens"), and the place alone ("tens").
enum class ColumnPhrase { Opening, Inside, To, From, Alone };
QString columnPhrase(int column, ColumnPhrase form);

// Character codes the judge knows.
inline constexpr int keyBackspace = 8;
inline constexpr int keyDigit0 = 48;

class TutorLogic : public TutorDrawing {
public:
    TutorLogic(Surface &surface, SoundOutput &sound, TutorSounds sounds, Random random,
               TutorFrameValues values);
    virtual ~TutorLogic();
    TutorLogic(const TutorLogic &) = delete;
    TutorLogic &operator=(const TutorLogic &) = delete;

    // Solve Problem (and Next Problem in mode 1). typed holds the problem boxes' texts in index
    // order (mode 0). Returns the refusal message for the "Re-Enter Problem" box, or an empty
    // text when the problem started.
    QString startProblem(const QStringList &typed);
    // Next Problem: mode 0 back to the option screen, mode 1 a new problem at once.
    void nextProblem();
    // The Stop tool: abandon the problem and go back to the option screen.
    void resetForEntry();
    // The key judge: every key typed in the window (a character code), every keypad click
    // (48 + digit) and every click on a step tool (its capital letter).
    void keyPressed(int keyCode);
    // The Solution Help tool.
    void solutionHelp();
    // The separator between work area and hint panel (drawn when the window is activated).
    void drawSeparator();

    // The problem mode of this tutor's settings (0 the child's problem, 1 the computer's).
    virtual int mode() const = 0;
    // What the key judge expects now (nothing unless a problem is active).
    virtual Expectation expected() const = 0;
    StepKind stepKind() const { return expected().kind; }

    TutorState state() const { return state_; }
    bool problemActive() const { return problemActive_; }
    bool helpOn() const { return helpOn_; }
    bool solutionHelpEnabled() const { return solutionHelpEnabled_; }
    int digitColor() const { return digitColor_; }
    const TutorFrameValues &frameValues() const { return values_; }
    const TutorSounds &sounds() const { return sounds_; }
    Surface &surface() { return surface_; }

    // What the canvas shows, in words for a screen reader: how the last key was taken, the
    // problem and what is expected now ("Right. 47 + 25. Tens column: type the digit of 4
    // plus 2 plus the carried 1").
    QString description() const;

    // Called whenever the state or the Solution Help tool's state changes; the window shows
    // and hides its controls from state() and solutionHelpEnabled().
    void setOnControlsChanged(std::function<void()> callback);

    // The child's coach (none for the guest): practice problems in mode 1 and the extra hint at
    // the troubled steps while it names a bug (not with Solution Help on, which shows the key
    // itself, and making way for a step letter's reminder). Without one, or with no bug named,
    // nothing changes.
    void setCoach(bugs::Coach *coach) { coach_ = coach; }
    // The steps of the current problem accepted so far (the walk's step index).
    int stepIndex() const { return step_; }
    // The current (or last) problem as worked so far: each step's right key, the first key typed
    // there, the wrong keys and Solution Help; the coach gets it when the problem ends or is
    // left.
    const bugs::ProblemTrace &trace() const { return trace_; }
    // Whether the coach's hint stands in the hint panel now.
    bool coachHintShown() const { return coachHintShown_; }
    // The tutor's operation, and the numbers of the problem as worked (for the coach and the
    // record).
    virtual bugs::Operation operation() const = 0;
    virtual bugs::Operands workedNumbers() const = 0;
    // Where every worked problem goes when it ends, filed under this activity's key.
    void setRecorder(work::WorkRecorder &recorder, const QString &activity);
    // The open problem is left (the window closes): it goes to the record as left.
    void leaveProblem();

protected:
    // The tutor's hooks, in the order startProblem() calls them (see the top of this file).
    virtual QString takeTypedProblem(const QStringList &typed) = 0;
    virtual void generateProblem() = 0;
    virtual void drawProblem() = 0;
    virtual void startWork() = 0;
    // Draws the highlight, the hint-panel texts and the "?" of the current step.
    virtual void showStep() = 0;
    // After every accepted digit: the next step, column or phase, then showStep or showFinished.
    virtual void advanceStep() = 0;
    // A correct digit: erase the "?" where needed and put the digit in its place.
    virtual void acceptDigit(int digit) = 0;
    // A step letter that was expected came: record it.
    virtual void acceptLetter(char letter) = 0;
    // The end of the problem; the default is the common finishProblem().
    virtual void showFinished();
    // Solution Help was switched on, just before showStep() runs again.
    virtual void helpSwitchedOn() {}
    // When the option screen comes back: erase what the tutor drew outside the work area and
    // the hint panel (the frame erases those two).
    virtual void eraseForEntry() {}
    // Mode 1: take a practice problem of these numbers in place of generateProblem(); false
    // when they make no problem this tutor works.
    virtual bool takePracticeProblem(const bugs::Operands &operands) = 0;
    // Shows the coach's hint when the current step is a troubled one, takes it away otherwise;
    // the frame calls it after every step shown (a tutor whose work starts otherwise than by a
    // key calls it then too).
    void showCoachHint();
    void hideCoachHint();
    // For the record: where the step the judge waits on stands (kind, stage, row, place value),
    // and the problem just started (its options as key=value text, the problem as written,
    // its operands). The defaults: the expectation's kind in row 0, column 0; nothing.
    virtual work::StepPlace stepPlace() const;
    virtual void describeProblem(work::WorkItem &item) const;
    // A key judged by the tutor itself (not through keyPressed), such as a click on a place.
    void noteKey(const work::StepPlace &place, const QString &expected, const QString &key,
                 bool right);
    // For description(): the problem in one line ("47 + 25"), and what the current step asks
    // for. The default step text says what expected() asks for.
    virtual QString problemText() const = 0;
    virtual QString stepText() const;

    // Common part of showFinished: erase the hint panel, tada, hide the step tool and the
    // keypad, disable Solution Help, enable Next Problem; the problem is no longer active.
    void finishProblem();
    // Prints the reminder word of this step letter at its cell in its colour.
    void showReminder(char letter);

    // Drawing helpers on the 8 x 8 cell grid (those of TutorDrawing on the tutor's surface).
    void setColor(int index) override;
    // The text position becomes cell (col, row), moved up by lift units.
    void locate(int col, int row, int lift = 0);
    // Prints at the text position in the current colour, one character per cell.
    void print(const QString &text);
    // locate, setColor and print in one.
    void printAt(int col, int row, int color, const QString &text, int lift = 0);
    // The same from a canvas point (the text's top-left corner) in place of a cell.
    void printAtPoint(double x, double y, int color, const QString &text) override;
    // One big digit with the tutor's glyph set in the problem's digit colour at (left, top).
    void drawDigit(double top, double left, int digit);
    // A glyph string from a start point (plotted in the current colour).
    void drawGlyphAt(double x, double y, std::string_view glyph) override;
    void fillBox(double x1, double y1, double x2, double y2, int color) override;
    // A digit of any glyph set, a line of a width and an outline.
    void drawDigitOf(DigitSet set, double x, double y, int digit, int color) override;
    void drawLine(double x1, double y1, double x2, double y2, int width, int color) override;
    void drawOutline(double x1, double y1, double x2, double y2, int color) override;
    void erase(const CanvasRect &r);
    void eraseWorkArea() { erase(values_.workArea); }
    void eraseHintPanel() { erase(values_.hintPanel); }

    // The next sound answers a click, not a key.
    void noteClick() { lastKey_ = 0; }
    void playDing();
    void playUhOh(bool wait);
    void playTada();
    double random() { return random_(); }
    const Random &randomSource() const { return random_; }

private:
    void beginProblem();
    QString outcome_; // how the last judged key or click was taken
    int lastKey_ = 0; // the last key judged (0 after a click)
    void judgeKey(int keyCode);
    void judgeDigit(int keyCode, const Expectation &now);
    const StepLetter *letterInfo(char letter) const;
    void setState(TutorState state);
    void controlsChanged();

    Surface &surface_;
    SoundOutput &sound_;
    TutorSounds sounds_;
    Random random_;
    TutorFrameValues values_;
    TutorState state_ = TutorState::Entry;
    bool problemActive_ = false;
    bool helpOn_ = false;
    int digitColor_ = 10;
    bool solutionHelpEnabled_ = false;
    std::function<void()> onControlsChanged_;
    // Notes a judged key at the current step in the trace.
    void traceKey(int keyCode, const Expectation &now, bool right);
    void traceEnded();

    bugs::Coach *coach_ = nullptr;
    int step_ = 0;
    bugs::ProblemTrace trace_;
    bool coachHintShown_ = false;
    work::WorkRecorder *recorder_ = nullptr;
    QString activity_;
    work::ItemBuilder item_;
};
