// The addition tutor's thinking: two to six numbers of up to six digits, drawn right-aligned one
// under the other with a plus sign and a rule, added one column at a time from the units. A
// column sum of ten or more needs the carry: the letter C, then the carry digit above the next
// column. A carry out of the last column is typed once more as the leading digit of the sum.
#pragma once

#include "tutor_logic.h"

#include <array>

struct Settings;

// The computer's problems: the range of each number by the digit count.
struct AddendRange {
    int lowest;
    int highest;
};
AddendRange addendRange(int digits);

class AdditionTutor : public TutorLogic {
public:
    static constexpr int maxAddends = 6;
    static constexpr int maxDigits = 6;

    AdditionTutor(Surface &surface, SoundOutput &sound, Random random, Settings &settings);

    QString StartProblem(const QStringList &typed) override;
    int mode() const override;
    StepKind stepKind() const override;

    // The problem being worked: the addends, each padded with blanks to the problem's width.
    std::vector<QString> addends() const;
    int column() const { return Column; }
    int columnCell() const { return ColumnCell; }
    int answerRow() const { return AnswerRow; }
    int carryIn() const { return CarryIn; }
    bool finalDigit() const { return FinalDigit; }

    // Frame values of the addition tutor.
    static TutorFrameValues frameValues();

protected:
    void ShowStep() override;
    void AdvanceStep() override;
    void ShowFinished() override;
    bool inFinalStep() const override { return FinalDigit; }
    void AcceptDigit(int digit) override;
    void AcceptStepDigit(int digit) override;
    void AcceptLetter() override;

private:
    int count() const;
    int digits() const;
    void drawProblem();
    void drawColumnFrame(int cell, int color);
    void showFinalStep();

    Settings &settings_;
    std::array<QString, maxAddends + 1> Addends;   // [1..6]
    std::array<int, maxAddends + 1> ColumnDigit{}; // [1..6]
    int Column = 1;
    int ColumnCell = 19;
    int AnswerRow = 9;
    int RuleY = 66;
    int CarryIn = 0;
    int NextCarry = 0;
    bool DigitStep = false;
    bool CarryStep = false;
    bool CarryLetterGiven = false;
    bool FinalDigit = false;
    bool finalDigitTaken_ = false;
};
