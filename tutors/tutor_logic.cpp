#include "tutor_logic.h"

#include "glyph_string.h"
#include "palette.h"
#include "surface.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// The window's text font: Courier New 9.75 points, 13 pixels at 96 dpi.
constexpr int tutorFontPixels = 13;
constexpr int cellsAcross = 40;
constexpr int cellsDown = 25;
constexpr double canvasWidth = 320;
constexpr double canvasHeight = 200;
constexpr double cellUnits = 8;

} // namespace

QFont tutorFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(tutorFontPixels);
    return font;
}

QSizeF tutorCellSize() {
    const QFontMetricsF metrics(tutorFont());
    return {std::max(1.0, std::round(metrics.horizontalAdvance(QLatin1Char('A')))),
            std::max(1.0, std::round(metrics.height()))};
}

std::unique_ptr<Surface> makeTutorSurface(double zoom) {
    const QSizeF cell = tutorCellSize();
    const QSize design(static_cast<int>(cell.width()) * cellsAcross,
                       static_cast<int>(cell.height()) * cellsDown);
    auto surface = std::make_unique<Surface>(design, zoom, palette::color(palette::Black));
    surface->setScale(0, 0, canvasWidth, canvasHeight);
    surface->setFont(tutorFont());
    return surface;
}

TutorLogic::TutorLogic(Surface &surface, SoundOutput &sound, Random random, TutorFrameValues values)
    : DigitPalette(values.digitPalette), surface_(surface), sound_(sound),
      random_(std::move(random)), values_(std::move(values)) {
    SoundTada = loadWave(QStringLiteral("tada.wav"));
    SoundUhOh = loadWave(QStringLiteral("uhoh.wav"));
    SoundDing = loadWave(QStringLiteral("ding.wav"));
    if (!random_) random_ = [] { return 0.0; };
}

TutorLogic::~TutorLogic() = default;

void TutorLogic::setOnControlsChanged(std::function<void()> callback) {
    onControlsChanged_ = std::move(callback);
}

void TutorLogic::controlsChanged() {
    if (onControlsChanged_) onControlsChanged_();
}

void TutorLogic::setState(TutorState state) {
    state_ = state;
    controlsChanged();
}

void TutorLogic::clearTranscript() {
    printed_.clear();
    drawn_.clear();
}

void TutorLogic::NextProblem() {
    if (mode() == 0)
        ResetForEntry();
    else
        StartProblem({});
}

void TutorLogic::ResetForEntry() {
    ProblemActive = false;
    solutionHelpEnabled_ = false;
    EraseWorkArea();
    EraseHintPanel();
    setState(TutorState::Entry);
}

void TutorLogic::KeyPressed(int keyCode) {
    JudgeKey(keyCode);
}

void TutorLogic::JudgeKey(int keyCode) {
    if (!ProblemActive) return;
    const bool digit = keyCode >= keyDigit0 && keyCode <= keyDigit0 + 9;
    const bool judged = digit || (keyCode == keyBackspace && values_.backspaceJudged);
    switch (stepKind()) {
    case StepKind::Digit:
    case StepKind::StepDigit:
        if (!judged) return;
        if (keyCode == keyDigit0 + Expected) {
            if (stepKind() == StepKind::Digit)
                AcceptDigit(Expected);
            else
                AcceptStepDigit(Expected);
            PlayDing();
            AdvanceStep();
        } else {
            PlayUhOh();
        }
        return;
    case StepKind::Letter: {
        const int upper = keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
        if (upper == values_.stepLetter) {
            if (!HelpOn) Erase(values_.reminderStrip);
            AcceptLetter();
            PlayDing();
            ShowStep();
        } else {
            ShowReminder();
        }
        return;
    }
    case StepKind::None:
        return;
    }
}

void TutorLogic::SolutionHelp() {
    if (!ProblemActive || !solutionHelpEnabled_) return;
    HelpOn = true;
    solutionHelpEnabled_ = false;
    controlsChanged();
    if (inFinalStep())
        ShowFinished();
    else
        ShowStep();
}

void TutorLogic::DrawSeparator() {
    const CanvasRect &r = values_.separator;
    FillBox(r.x1, r.y1, r.x2, r.y2, values_.separatorColor);
}

void TutorLogic::ShowFinished() {
    FinishProblem();
}

void TutorLogic::BeginProblem() {
    solutionHelpEnabled_ = true;
    HelpOn = false;
    setState(TutorState::Solving);
    EraseWorkArea();
    const int pick = randomBelow(random_, 5);
    DigitColor = DigitPalette[static_cast<std::size_t>(pick)];
}

void TutorLogic::FinishProblem() {
    EraseHintPanel();
    PlayTada();
    solutionHelpEnabled_ = false;
    ProblemActive = false;
    setState(TutorState::Finished);
}

void TutorLogic::ShowReminder() {
    PrintAt(values_.reminderColumn, values_.reminderRow, values_.reminderColor,
            values_.reminderWord, values_.reminderLift);
}

void TutorLogic::SetColor(int index) {
    ::setColor(surface_, index);
}

void TutorLogic::Locate(int col, int row, int lift) {
    surface_.setCurrent(cellUnits * (col - 1), cellUnits * (row - 1) - lift);
}

void TutorLogic::Print(const QString &text) {
    const double x = surface_.currentX();
    const double y = surface_.currentY();
    int color = 0;
    const QRgb rgb = surface_.foreColor() | 0xff000000;
    for (int i = 0; i < 16; ++i)
        if ((palette::color(i) | 0xff000000) == rgb) color = i;
    printed_.push_back({text, x, y, color});
    // One character to a cell, as on a text screen, whatever the font's own advance.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ')) continue;
        surface_.setCurrent(x + cellUnits * static_cast<double>(i), y);
        surface_.print(text.mid(i, 1));
    }
    surface_.setCurrent(x + cellUnits * static_cast<double>(text.size()), y);
}

void TutorLogic::PrintAt(int col, int row, int color, const QString &text, int lift) {
    Locate(col, row, lift);
    SetColor(color);
    Print(text);
}

void TutorLogic::DrawDigit(double top, double left, int digit) {
    drawn_.push_back({top, left, digit, DigitColor});
    ::drawDigit(surface_, values_.digitSet, left, top, digit, DigitColor);
}

void TutorLogic::DrawGlyphAt(double x, double y, std::string_view glyph) {
    surface_.pset(x, y);
    drawGlyphString(surface_, glyph);
}

void TutorLogic::FillBox(double x1, double y1, double x2, double y2, int color) {
    surface_.fillBox(x1, y1, x2, y2, palette::color(color));
}

void TutorLogic::Erase(const CanvasRect &r) {
    FillBox(r.x1, r.y1, r.x2, r.y2, palette::Black);
}

void TutorLogic::PlayDing() {
    sound_.play(SoundDing, PlayMode::Async);
}

void TutorLogic::PlayUhOh() {
    sound_.play(SoundUhOh, values_.wrongDigitWaits ? PlayMode::Sync : PlayMode::Async);
}

void TutorLogic::PlayTada() {
    sound_.play(SoundTada, PlayMode::Async);
}
