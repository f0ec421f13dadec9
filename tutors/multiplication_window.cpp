#include "multiplication_window.h"

#include "zoom.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int multiplicationHelpContext = 3;

} // namespace

MultiplicationWindow::MultiplicationWindow(ActivityContext &context)
    : TutorWindow(context, QStringLiteral("Multiplication Tutor"), QStringLiteral("Multiplication"),
                  multiplicationHelpContext, TutorWindowLayout{82, 96, 60},
                  multiplication::MaxDigits) {
    setObjectName(QStringLiteral("frmMul"));
    tutor_ = std::make_unique<MultiplicationTutor>(surface(), context.sound, loadTutorSounds(),
                                                   randomSource(), context.settings);

    // The child's own problem as it will be written: the multiplicand over the multiplier, with
    // the times sign in front of the multiplier.
    auto *layout = new QGridLayout(inputFrame());
    tightenLayout(layout);
    const auto label = [this](int index, const QString &text) {
        auto *l = new QLabel(text, inputFrame());
        l->setObjectName(QStringLiteral("Label1_%1").arg(index));
        return l;
    };
    layout->addWidget(label(0, QStringLiteral("Multiplicand")), 0, 0);
    layout->addWidget(label(1, QStringLiteral("Multiplier")), 1, 0);
    layout->addWidget(label(2, QStringLiteral("x")), 1, 1, Qt::AlignRight);
    for (int i = 0; i < 2; ++i) {
        QLineEdit *box = addProblemBox(QStringLiteral("txtMul%1").arg(i), multiplication::MaxDigits,
                                       inputFrame());
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) +
                           zoom::px(120));
        layout->addWidget(box, i, 2);
    }
    layout->setColumnStretch(0, 1);
    layout->setVerticalSpacing(std::max(1, zoom::px(60)));

    loadTutor(*tutor_);
}

MultiplicationWindow::~MultiplicationWindow() = default;

std::int16_t &MultiplicationWindow::modeSetting() {
    return settings().MulMode;
}

std::int16_t &MultiplicationWindow::digitSetting() {
    return settings().MulDigits;
}

ActivityWindow *createMulWindow(ActivityContext &context) {
    return new MultiplicationWindow(context);
}
