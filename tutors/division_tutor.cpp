#include "tutors/division_tutor.h"

#include "frame/settings.h"
#include "platform/surface.h"

#include <variant>

TutorFrameValues DivisionTutor::frameValues() {
    TutorFrameValues values;
    values.workArea = {0, 0, 162, 199};
    values.separator = {164, 0, 165, 192};
    values.hintPanel = {division::rightPanelLeft, 0, 319, 199};
    values.digitPalette = {12, 10, 11, 13, 14};
    values.digitSet = DigitSet::F;
    values.stepLetters.clear();
    for (const division::LetterReminder &r : division::letterReminders)
        values.stepLetters.push_back({r.letter, QString::fromLatin1(r.word), r.col, r.row, 0,
                                      r.color,
                                      CanvasRect{r.stripX1, r.stripY1, r.stripX2, r.stripY2}});
    // A wrong digit gets the uh-oh without waiting for it; Backspace is not judged.
    values.answerDigits = {false, false, false};
    values.stepDigits = values.answerDigits;
    return values;
}

DivisionTutor::DivisionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds,
                             Random random, Settings &settings)
    : TutorLogic(surface, sound, std::move(sounds), std::move(random), frameValues()),
      settings_(settings), painter_(
                               surface,
                               [this](double x, double y, int color, const QString &text) {
                                   this->surface().setCurrent(x, y);
                                   setColor(color);
                                   print(text);
                               },
                               [this](const QRectF &where) { placeArrow(where); }) {}

int DivisionTutor::mode() const {
    return settings_.DivMode;
}

Expectation DivisionTutor::expected() const {
    if (!problemActive() || !steps_) return Expectation::nothing();
    const division::Awaited now = steps_->awaited();
    switch (now.kind) {
    case division::Awaited::Kind::Digit:
        return Expectation::answerDigit(now.digit);
    case division::Awaited::Kind::Letter:
        return Expectation::stepLetter(now.letter);
    case division::Awaited::Kind::None:
        break;
    }
    return Expectation::nothing(); // also while the starting-column click is awaited
}

QString DivisionTutor::takeTypedProblem(const QStringList &typed) {
    const auto result =
        division::typedProblem(typed.value(1).toStdString(), typed.value(0).toStdString());
    if (const auto *refusal = std::get_if<division::Refusal>(&result))
        return QString::fromStdString(refusal->message);
    const auto &accepted = std::get<division::TypedProblem>(result);
    problem_ = accepted.problem;
    settings_.DivRemainders = accepted.remainders ? 1 : 0;
    settings_.DivDigits = static_cast<std::int16_t>(accepted.problem.divisorDigits());
    return {};
}

void DivisionTutor::generateProblem() {
    problem_ = division::generateProblem(settings_.DivDigits, settings_.DivRemainders != 0,
                                         randomSource());
}

void DivisionTutor::drawProblem() {
    placeArrow({});
    paints_.clear();
    steps_.emplace(*problem_, settings_.DivRemainders == 1, digitColor());
    steps_->drawProblem();
    render();
}

void DivisionTutor::startWork() {
    steps_->startStep();
    render();
}

void DivisionTutor::showStep() {
    if (!steps_) return;
    steps_->showStep(helpOn());
    render();
}

void DivisionTutor::acceptDigit(int) {
    steps_->acceptDigit();
    render();
}

void DivisionTutor::advanceStep() {
    steps_->advance();
    render();
}

void DivisionTutor::acceptLetter(char) {
    steps_->acceptLetter();
    render();
}

void DivisionTutor::clickCanvas(double x, double y) {
    if (!problemActive() || !steps_) return;
    const division::Response response = steps_->click(x, y);
    if (response == division::Response::Ignored) return;
    playDing();
    if (response == division::Response::Wrong) {
        playUhOh(true);
        return; // nothing more: the window may have closed during the sound
    }
    render();
}

void DivisionTutor::render() {
    std::vector<division::Paint> paints = steps_->takePaints();
    painter_.paint(paints);
    paints_.insert(paints_.end(), paints.begin(), paints.end());
    if (steps_->stage() == division::Stage::Finished && problemActive()) showFinished();
}

void DivisionTutor::placeArrow(const QRectF &where) {
    if (where == arrow_) return;
    arrow_ = where;
    if (onArrowChanged_) onArrowChanged_();
}
