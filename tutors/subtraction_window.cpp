#include "subtraction_window.h"

#include "controls.h"
#include "zoom.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int subtractionHelpContext = 2;
constexpr int boxLength = subtraction::MaxDigits; // characters a problem box takes

} // namespace

SubtractionWindow::SubtractionWindow(ActivityContext &context)
    : TutorWindow(context, QStringLiteral("Subtraction Tutor"), QStringLiteral("Subtraction"),
                  subtractionHelpContext, TutorWindowLayout{}, subtraction::MaxDigits) {
    setObjectName(QStringLiteral("frmSub"));
    setStepTool(QStringLiteral(" Borrow from Next Column "), ToolPicture::Borrow);
    tutor_ = std::make_unique<SubtractionTutor>(surface(), sound(), loadTutorSounds(),
                                                randomSource(), context.settings);

    optBorrow_ = addOptionFrame(QStringLiteral("fraBorrow"), QStringLiteral("Borrowing?"),
                                {QStringLiteral("No"), QStringLiteral("Yes")}, true, [this](int i) {
                                    settings().SubBorrow = static_cast<std::int16_t>(i);
                                });

    // The child's own problem, written as it will be worked: the minuend over the subtrahend,
    // with the minus sign in front of the subtrahend.
    auto *layout = new QGridLayout(inputFrame());
    const auto label = [this](int index, const QString &text) {
        auto *l = new QLabel(text, inputFrame());
        l->setObjectName(QStringLiteral("Label1_%1").arg(index));
        return l;
    };
    layout->addWidget(label(0, QStringLiteral("Minuend")), 0, 0);
    layout->addWidget(label(1, QStringLiteral("Subtrahend")), 1, 0);
    layout->addWidget(label(2, QStringLiteral("-")), 1, 1, Qt::AlignRight);
    for (int i = 0; i < 2; ++i) {
        QLineEdit *box = addProblemBox(QStringLiteral("txtSub%1").arg(i), boxLength, inputFrame());
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                           zoom::px(120));
        layout->addWidget(box, i, 2);
    }
    layout->setColumnStretch(0, 1);
    layout->setVerticalSpacing(std::max(1, zoom::px(60)));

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

ActivityWindow *createSubWindow(ActivityContext &context) {
    return new SubtractionWindow(context);
}
