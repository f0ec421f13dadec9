// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/subtraction_window.h"

#include "platform/controls.h"

#include <QAbstractButton>
#include <QGroupBox>

namespace {

constexpr int boxLength = subtraction::maxDigits; // characters a problem box takes

} // namespace

SubtractionWindow::SubtractionWindow(ActivityContext &context)
    : TutorWindow(context, tr("Subtraction"), TutorWindowLayout{}, subtraction::maxDigits) {
    setObjectName(QStringLiteral("frmSub"));
    setStepTool(tr(" Borrow from Next Column "), ToolPicture::Borrow);
    tutor_ = std::make_unique<SubtractionTutor>(surface(), sound(), loadTutorSounds(),
                                                randomSource(), context.settings);

    optBorrow_ =
        addOptionFrame(QStringLiteral("fraBorrow"), tr("Borrowing?"), {tr("No"), tr("Yes")}, true,
                       [this](int i) { settings().SubBorrow = static_cast<std::int16_t>(i); });

    // The child's own problem, written as it will be worked: the minuend over the subtrahend,
    // with the minus sign in front of the subtrahend.
    addProblemBoxes({.namePrefix = QStringLiteral("txtSub"),
                     .maxLength = boxLength,
                     .rows = {{tr("Minuend"), {}}, {tr("Subtrahend"), QStringLiteral("-")}}});

    loadTutor(*tutor_);
}

SubtractionWindow::~SubtractionWindow() = default;

std::int16_t &SubtractionWindow::modeSetting() {
    return settings().SubMode;
}

std::int16_t &SubtractionWindow::digitSetting() {
    return settings().SubDigits;
}

void SubtractionWindow::selectTutorOptions() {
    if (auto *b = optBorrow_.buttons->at(settings().SubBorrow)) b->setChecked(true);
}

ActivityWindow *createSubtractionWindow(ActivityContext &context) {
    return new SubtractionWindow(context);
}
