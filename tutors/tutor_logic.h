// The thinking shared by the four column-arithmetic tutors, without any widget.
//
// A tutor draws its worked problem on a 320 x 200 canvas of 8 x 8 text cells (a Surface), plays
// its sounds through a SoundOutput and takes its random numbers from a function it is given.
// TutorLogic holds what every tutor has alike: the problem state (Entry, Solving, Finished),
// ProblemActive, HelpOn, DigitPalette and DigitColor, the expected key, the three sounds, the key
// judge with its digit step, step-letter step and step-digit step, the reminder word, Solution
// Help, ResetForEntry, the common start and finish, and the drawing helpers SetColor, Locate,
// Print and DrawDigit.
//
// How a tutor plugs in: derive from TutorLogic, give the constructor your TutorFrameValues
// (areas, palette, glyph set, step letter, reminder word and its cell...), and implement
//   - StartProblem(typed): validate the typed texts (mode 0) or generate (mode 1); call
//     BeginProblem() for the common start, draw the problem, set HelpOn = false,
//     ProblemActive = true and call ShowStep();
//   - ShowStep(), AdvanceStep(), and ShowFinished() when your end is more than the common
//     FinishProblem();
//   - stepKind(): what the key judge expects now (digit, letter, step digit or nothing);
//   - AcceptDigit(d) / AcceptStepDigit(d): put a correctly typed digit where it belongs (the key
//     judge then plays the ding and calls AdvanceStep());
//   - AcceptLetter(): remember that the step letter was typed (the judge then erases the
//     reminder strip when help is off, plays the ding and calls ShowStep());
//   - mode(): the problem mode from your settings field.
// Tutors whose judge departs from the common one may override JudgeKey(), or set the flags in
// TutorFrameValues (wrong digits without waiting, Backspace not judged).
#pragma once

#include "glyph_tables.h"
#include "random.h"
#include "sound.h"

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

// A rectangle on the canvas given by two corners, both covered (canvas units).
struct CanvasRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The values in which the tutors' frames differ (addition and subtraction use the defaults for
// the areas and the layout).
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
    // The step letter (capital; the judge takes either case) and the reminder word printed when
    // another key comes in its place: cell (column, row), moved up by reminderLift, colour.
    char stepLetter = 'C';
    QString reminderWord = QStringLiteral("Carry");
    int reminderColumn = 25;
    int reminderRow = 13;
    int reminderLift = 4;
    int reminderColor = 14;
    // Erased when the step letter is typed with Solution Help off.
    CanvasRect reminderStrip{192, 92, 319, 108};
    // A wrong digit waits for the uh-oh sound to end (Backspace counts as a wrong digit).
    bool wrongDigitWaits = true;
    bool backspaceJudged = true;
    // Window layout in canvas units: option frames centred on this x, keypad top, step tool top.
    double optionCentreX = 90;
    double keypadTop = 120;
    double stepToolTop = 84;
};

enum class TutorState {
    Entry,   // the option screen: no problem, no keypad, no tools
    Solving, // a problem is being worked
    Finished // the worked problem stays; Next Problem is enabled
};

// What the key judge expects now.
enum class StepKind {
    None,     // nothing: keys are discarded
    Digit,    // a digit of the answer
    Letter,   // the step letter (C for a carry, B for a borrow...)
    StepDigit // after the letter: the carried or borrowed digit
};

// Character codes the judge knows.
inline constexpr int keyBackspace = 8;
inline constexpr int keyDigit0 = 48;

// A text printed on the canvas, as a tutor printed it (kept for the tests and for anyone who
// wants to know what the hint panel says).
struct PrintedText {
    QString text;
    double x = 0, y = 0; // top-left corner, canvas units
    int color = 0;       // palette index
};

// A big digit drawn into the worked problem.
struct DrawnDigit {
    double top = 0, left = 0;
    int digit = 0;
    int color = 0;
};

// The surface every tutor window draws on: 40 x 25 cells of "A" in the window's fixed-pitch
// font, scaled so that the canvas runs from (0, 0) to (319, 199), with that font set.
std::unique_ptr<Surface> makeTutorSurface(double zoom);
// The window's font (Liberation Mono for Courier New) at zoom 1; its pixel size is in design
// pixels.
QFont tutorFont();
// Size of one text cell in design pixels (the width and height of "A" in the tutor font).
QSizeF tutorCellSize();

class TutorLogic {
public:
    TutorLogic(Surface &surface, SoundOutput &sound, Random random, TutorFrameValues values);
    virtual ~TutorLogic();
    TutorLogic(const TutorLogic &) = delete;
    TutorLogic &operator=(const TutorLogic &) = delete;

    // Solve Problem (and Next Problem in mode 1). typed holds the problem boxes' texts in index
    // order (mode 0). Returns the refusal message for the "Re-Enter Problem" box, or an empty
    // text when the problem started.
    virtual QString StartProblem(const QStringList &typed) = 0;
    // Next Problem: mode 0 back to the option screen, mode 1 a new problem at once.
    void NextProblem();
    // The Stop tool: abandon the problem and go back to the option screen.
    void ResetForEntry();
    // The key judge: every key typed in the window (a character code), every keypad click
    // (48 + digit) and every click on a step tool (its capital letter).
    void KeyPressed(int keyCode);
    // The Solution Help tool.
    void SolutionHelp();
    // The separator between work area and hint panel (drawn when the window is activated).
    void DrawSeparator();

    // The problem mode of this tutor's settings (0 the child's problem, 1 the computer's).
    virtual int mode() const = 0;

    TutorState state() const { return state_; }
    bool problemActive() const { return ProblemActive; }
    bool helpOn() const { return HelpOn; }
    bool solutionHelpEnabled() const { return solutionHelpEnabled_; }
    int expectedKey() const { return Expected; }
    int digitColor() const { return DigitColor; }
    virtual StepKind stepKind() const = 0;
    const TutorFrameValues &frameValues() const { return values_; }
    const SoundBuffer &soundTada() const { return SoundTada; }
    const SoundBuffer &soundUhOh() const { return SoundUhOh; }
    const SoundBuffer &soundDing() const { return SoundDing; }
    Surface &surface() { return surface_; }

    // Called whenever the state or the Solution Help tool's state changes; the window shows
    // and hides its controls from state() and solutionHelpEnabled().
    void setOnControlsChanged(std::function<void()> callback);

    // Everything printed and every big digit drawn since the last clear.
    const std::vector<PrintedText> &printedTexts() const { return printed_; }
    const std::vector<DrawnDigit> &drawnDigits() const { return drawn_; }
    void clearTranscript();

protected:
    // The judge itself; the default is the common one described above.
    virtual void JudgeKey(int keyCode);
    // Draws the highlight, the hint-panel texts and the "?" of the current step.
    virtual void ShowStep() = 0;
    // After every accepted digit: the next step, column or phase, then ShowStep or ShowFinished.
    virtual void AdvanceStep() = 0;
    // The end of the problem; the default is the common FinishProblem().
    virtual void ShowFinished();
    // Solution Help shows ShowFinished() instead of ShowStep() while this is true.
    virtual bool inFinalStep() const { return false; }
    // A correct digit in a digit step / a step-digit step: erase the "?" where needed and put
    // the digit in its place. The judge plays the ding and calls AdvanceStep() afterwards.
    virtual void AcceptDigit(int digit) = 0;
    virtual void AcceptStepDigit(int digit) = 0;
    // The step letter was typed: record it. The judge plays the ding and calls ShowStep().
    virtual void AcceptLetter() = 0;

    // Common start of StartProblem, after the problem was validated: the option screen gives way
    // to keypad and tools, Solution Help is enabled, the work area is erased and DigitColor is
    // drawn from DigitPalette. The tutor then draws the problem, sets HelpOn = false and
    // ProblemActive = true and calls ShowStep().
    void BeginProblem();
    // Common part of ShowFinished: erase the hint panel, tada, hide the step tool and the
    // keypad, disable Solution Help, enable Next Problem; ProblemActive = false.
    void FinishProblem();
    // Prints the reminder word at its cell in its colour.
    void ShowReminder();

    // Drawing helpers on the 8 x 8 cell grid.
    void SetColor(int index);
    // The text position becomes cell (col, row), moved up by lift units.
    void Locate(int col, int row, int lift = 0);
    // Prints at the text position in the current colour, one character per cell.
    void Print(const QString &text);
    // Locate, SetColor and Print in one.
    void PrintAt(int col, int row, int color, const QString &text, int lift = 0);
    // One big digit with the tutor's glyph set in DigitColor at (left, top).
    void DrawDigit(double top, double left, int digit);
    // A glyph string from a start point (plotted in the current colour).
    void DrawGlyphAt(double x, double y, std::string_view glyph);
    void FillBox(double x1, double y1, double x2, double y2, int color);
    void Erase(const CanvasRect &r);
    void EraseWorkArea() { Erase(values_.workArea); }
    void EraseHintPanel() { Erase(values_.hintPanel); }

    void PlayDing();
    void PlayUhOh();
    void PlayTada();
    double random() { return random_(); }

    // State shared by every tutor (names as the tutors use them).
    bool ProblemActive = false;
    bool HelpOn = false;
    std::array<int, 5> DigitPalette;
    int DigitColor = 10;
    int Expected = 0;
    SoundBuffer SoundTada;
    SoundBuffer SoundUhOh;
    SoundBuffer SoundDing;

private:
    void setState(TutorState state);
    void controlsChanged();

    Surface &surface_;
    SoundOutput &sound_;
    Random random_;
    TutorFrameValues values_;
    TutorState state_ = TutorState::Entry;
    bool solutionHelpEnabled_ = false;
    std::function<void()> onControlsChanged_;
    std::vector<PrintedText> printed_;
    std::vector<DrawnDigit> drawn_;
};
