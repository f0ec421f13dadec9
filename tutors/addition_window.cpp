#include "addition_window.h"

#include "controls.h"
#include "zoom.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int additionHelpContext = 1;

} // namespace

AdditionWindow::AdditionWindow(ActivityContext &context)
    : TutorWindow(context, QStringLiteral("Addition Tutor"), QStringLiteral("Addition"),
                  additionHelpContext, TutorWindowLayout{}, addition::MaxDigits) {
    setObjectName(QStringLiteral("frmAdd"));
    tutor_ = std::make_unique<AdditionTutor>(surface(), sound(), loadTutorSounds(), randomSource(),
                                             context.settings);

    QStringList counts;
    for (int i = 2; i <= addition::MaxAddends; ++i)
        counts << QString::number(i);
    optNum_ =
        addOptionFrame(QStringLiteral("fraNum"), QStringLiteral("How Many Numbers?"), counts, true,
                       [this](int i) { settings().AddCount = static_cast<std::int16_t>(i + 2); });

    // The child's own problem: six boxes one under the other, right-aligned like the sum.
    auto *layout = new QGridLayout(inputFrame());
    tightenLayout(layout);
    auto *label = new QLabel(QStringLiteral("Enter up to 6 non-blank addends:"), inputFrame());
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    layout->addWidget(label, 0, 0, 1, 3);
    for (int i = 0; i < addition::MaxAddends; ++i) {
        QLineEdit *box =
            addProblemBox(QStringLiteral("txtAdd%1").arg(i), addition::MaxDigits, inputFrame());
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                           zoom::px(120));
        layout->addWidget(box, i + 1, 1);
    }
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->setVerticalSpacing(std::max(1, zoom::px(30)));

    loadTutor(*tutor_);
}

AdditionWindow::~AdditionWindow() = default;

std::int16_t &AdditionWindow::modeSetting() {
    return settings().AddMode;
}

std::int16_t &AdditionWindow::digitSetting() {
    return settings().AddDigits;
}

void AdditionWindow::selectTutorOptions() {
    if (auto *b = optNum_.buttons->at(settings().AddCount - 2)) b->setChecked(true);
}

ActivityWindow *createAddWindow(ActivityContext &context) {
    return new AdditionWindow(context);
}
