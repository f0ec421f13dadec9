#include "multiplication_window.h"

#include "controls.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>

namespace {

// Option frames centred on 82, the keypad at 96, the carry tool at 60.
constexpr TutorWindowLayout windowLayout{82, 96, 60};
// The message area takes the whole width under the hint panel, so Help and Exit stand above it,
// just under the keypad (which ends at 150).
constexpr double helpAndExitTop = 152;
// The option frames fit the narrower work area (0 to 162), centred on its middle.
constexpr double optionFrameWidth = 160;

} // namespace

MultiplicationWindow::MultiplicationWindow(ActivityContext &context)
    : TutorWindow(context, QStringLiteral("Multiplication"), windowLayout,
                  multiplication::maxDigits) {
    setObjectName(QStringLiteral("frmMul"));
    tutor_ = std::make_unique<MultiplicationTutor>(surface(), sound(), loadTutorSounds(),
                                                   randomSource(), context.settings);

    // The child's own problem as it will be written: the multiplicand over the multiplier, with
    // the times sign in front of the multiplier.
    addProblemBoxes({.namePrefix = QStringLiteral("txtMul"),
                     .maxLength = multiplication::maxDigits,
                     .rows = {{QStringLiteral("Multiplicand"), {}},
                              {QStringLiteral("Multiplier"), QStringLiteral("x")}}});

    for (QPushButton *button : {cmdHelp(), cmdExit()}) {
        QRect place = button->geometry();
        place.moveTop(unitRect(0, helpAndExitTop, 1, 1).top());
        button->setGeometry(place);
    }

    loadTutor(*tutor_);

    const QRect fit =
        unitRect(windowLayout.optionCentreX - optionFrameWidth / 2, 0, optionFrameWidth, 1);
    for (QWidget *frame :
         {static_cast<QWidget *>(fraMode()), static_cast<QWidget *>(fraDig()),
          static_cast<QWidget *>(fraInput()), static_cast<QWidget *>(fraChoice())}) {
        // Where the captions are too wide for it at this size (the widest is "Computer Selects
        // Problem"), the frame's text is set a little smaller.
        for (int step = 0; step < 3 && frame->minimumSizeHint().width() > fit.width(); ++step) {
            QFont font = frame->font();
            font.setPixelSize(std::max(6, QFontInfo(font).pixelSize() - 1));
            frame->setFont(font);
        }
        frame->setFixedWidth(fit.width());
        frame->move(fit.left(), frame->y());
    }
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
