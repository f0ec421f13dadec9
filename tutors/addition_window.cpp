// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/addition_window.h"

#include "platform/controls.h"

#include <QGroupBox>

// Sets up the common tutor window for addition: it creates the tutor, adds the choice of how many
// numbers and the addend boxes, and reads and writes its choices directly in the shared settings.
AdditionWindow::AdditionWindow(ActivityContext &context)
    : TutorWindow(context, tr("Addition"), TutorWindowLayout{}, addition::maxDigits) {
    setObjectName(QStringLiteral("frmAdd"));
    tutor_ = std::make_unique<AdditionTutor>(surface(), sound(), loadTutorSounds(), randomSource(),
                                             context.settings);

    QStringList counts;
    for (int i = 2; i <= addition::maxAddends; ++i)
        counts << QString::number(i);
    // Button indexes start at 0 but the counts at 2, so the third button (i = 2) stores AddCount
    // 4.
    optNum_ =
        addOptionFrame(QStringLiteral("fraNum"), tr("How Many Numbers?"), counts, true,
                       [this](int i) { settings().AddCount = static_cast<std::int16_t>(i + 2); });

    // The child's own problem: six boxes one under the other, right-aligned like the sum.
    addProblemBoxes({.namePrefix = QStringLiteral("txtAdd"),
                     .maxLength = addition::maxDigits,
                     .heading = tr("Enter up to 6 non-blank addends:"),
                     .count = addition::maxAddends});

    loadTutor(*tutor_);
}

AdditionWindow::~AdditionWindow() = default;

// Returned by reference, so an assignment by the caller changes the stored setting itself.
std::int16_t &AdditionWindow::modeSetting() {
    return settings().AddMode;
}

std::int16_t &AdditionWindow::digitSetting() {
    return settings().AddDigits;
}

// Undoes the i + 2 of the option handler: AddCount 4 checks button 2. A null button is skipped.
void AdditionWindow::selectTutorOptions() {
    if (auto *b = optNum_.buttons->at(settings().AddCount - 2)) b->setChecked(true);
}

ActivityWindow *createAdditionWindow(ActivityContext &context) {
    return new AdditionWindow(context);
}
