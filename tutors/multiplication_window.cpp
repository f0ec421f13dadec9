// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/multiplication_window.h"

namespace {

// Option frames centred on 82 and as wide as the narrower work area (0 to 162) allows, the keypad
// at 96, the carry tool at 60. The message area takes the whole width under the hint panel, so
// Help and Exit stand above it, just under the keypad (which ends at 150).
constexpr TutorWindowLayout windowLayout{.optionCentreX = 82,
                                         .keypadTop = 96,
                                         .stepToolTop = 60,
                                         .optionWidth = 160,
                                         .helpAndExitTop = 152};

} // namespace

MultiplicationWindow::MultiplicationWindow(ActivityContext &context)
    : TutorWindow(context, tr("Multiplication"), windowLayout, multiplication::maxDigits) {
    setObjectName(QStringLiteral("frmMul"));
    tutor_ = std::make_unique<MultiplicationTutor>(surface(), sound(), loadTutorSounds(),
                                                   randomSource(), context.settings);

    // The child's own problem as it will be written: the multiplicand over the multiplier, with
    // the times sign in front of the multiplier.
    addProblemBoxes({.namePrefix = QStringLiteral("txtMul"),
                     .maxLength = multiplication::maxDigits,
                     .rows = {{tr("Multiplicand"), {}}, {tr("Multiplier"), QStringLiteral("x")}}});

    loadTutor(*tutor_);
}

MultiplicationWindow::~MultiplicationWindow() = default;

std::int16_t &MultiplicationWindow::modeSetting() {
    return settings().MulMode;
}

std::int16_t &MultiplicationWindow::digitSetting() {
    return settings().MulDigits;
}

ActivityWindow *createMultiplicationWindow(ActivityContext &context) {
    return new MultiplicationWindow(context);
}
