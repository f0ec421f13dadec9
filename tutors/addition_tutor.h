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

    AdditionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds, Random random,
                  Settings &settings);

    int mode() const override;
    Expectation expected() const override;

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
    QString takeTypedProblem(const QStringList &typed) override;
    void generateProblem() override;
    void drawProblem() override;
    void startWork() override;
    void showStep() override;
    void advanceStep() override;
    void showFinished() override;
    void acceptDigit(int digit) override;
    void acceptLetter(char letter) override;

private:
    int count() const;
    int digits() const;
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
    int expected_ = 0;
    bool DigitStep = false;
    bool CarryStep = false;
    bool CarryLetterGiven = false;
    bool FinalDigit = false;
    bool finalDigitTaken_ = false;
};
