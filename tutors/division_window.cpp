#include "division_window.h"

#include "controls.h"
#include "division_arrow.h"
#include "surface.h"
#include "surface_view.h"
#include "zoom.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int divisionHelpContext = 4;
// The option frames stand in the narrower work area; the keypad stands where it does in the
// other tutors, under the block of step tools.
constexpr TutorWindowLayout divisionLayout{82, 120, 84};
constexpr double toolBlockGap = 2; // between the block of step tools and the keypad
// The option frames are narrowed to the work area, a unit clear of its left edge.
constexpr double optionWidth = 2 * (divisionLayout.optionCentreX - 1);
constexpr int firstStepTool = 3;

} // namespace

DivisionWindow::DivisionWindow(ActivityContext &context)
    : TutorWindow(context, QStringLiteral("Division Tutor"), QStringLiteral("Division"),
                  divisionHelpContext, divisionLayout, division::MaxDivisorDigits) {
    setObjectName(QStringLiteral("frmDiv"));
    tutor_ = std::make_unique<DivisionTutor>(surface(), context.sound, loadTutorSounds(),
                                             randomSource(), context.settings);
    optRem_ = addOptionFrame(QStringLiteral("fraRem"), QStringLiteral("Remainders?"),
                             {QStringLiteral("No"), QStringLiteral("Yes")}, true, [this](int i) {
                                 settings().DivRemainders = static_cast<std::int16_t>(i);
                             });
    buildInputFrame();
    loadTutor(*tutor_);
    fitOptionFrames();

    imgArrow_ = new DivisionArrow(
        [this] { return tutor_->state() == TutorState::Solving && !tutor_->arrow().isEmpty(); },
        this);
    imgArrow_->hide();
    tutor_->setOnArrowChanged([this] { placeArrow(); });
    connect(canvas(), &SurfaceView::mousePressed, this, [this](QPointF at, Qt::MouseButton b) {
        if (b == Qt::LeftButton) tutor_->clickCanvas(at.x(), at.y());
    });
}

DivisionWindow::~DivisionWindow() = default;

// The child's own problem as it is written: the divisor, then the dividend under a division
// bracket (Line1 down its left side, Line2 over it).
void DivisionWindow::buildInputFrame() {
    auto *layout = new QGridLayout(inputFrame());
    tightenLayout(layout);
    const auto label = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, inputFrame());
        l->setObjectName(name);
        l->setAlignment(Qt::AlignHCenter);
        return l;
    };
    const auto line = [this](const QString &name, QFrame::Shape shape) {
        auto *l = new QFrame(inputFrame());
        l->setObjectName(name);
        l->setFrameShape(shape);
        l->setFrameShadow(QFrame::Plain);
        l->setLineWidth(std::max(1, zoom::px(30)));
        return l;
    };
    QLineEdit *divisor =
        addProblemBox(QStringLiteral("txtDiv0"), division::MaxDivisorDigits, inputFrame());
    QLineEdit *dividend =
        addProblemBox(QStringLiteral("txtDiv1"), division::MaxDividendDigits, inputFrame());
    for (QLineEdit *box : {divisor, dividend})
        box->setAlignment(Qt::AlignRight);
    const int digitWidth = divisor->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    divisor->setFixedWidth(digitWidth * (division::MaxDivisorDigits + 1) + zoom::px(120));
    dividend->setFixedWidth(digitWidth * (division::MaxDividendDigits + 1) + zoom::px(120));

    layout->addWidget(line(QStringLiteral("Line2"), QFrame::HLine), 0, 2);
    layout->addWidget(divisor, 1, 0);
    layout->addWidget(line(QStringLiteral("Line1"), QFrame::VLine), 0, 1, 2, 1);
    layout->addWidget(dividend, 1, 2);
    layout->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Divisor")), 2, 0);
    layout->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Dividend")), 2, 2);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);
    layout->setColumnStretch(3, 1);
}

std::int16_t &DivisionWindow::modeSetting() {
    return settings().DivMode;
}

std::int16_t &DivisionWindow::digitSetting() {
    return settings().DivDigits;
}

void DivisionWindow::selectTutorOptions() {
    if (auto *b = optRem_.buttons->at(settings().DivRemainders)) b->setChecked(true);
}

std::vector<ToolSpec> DivisionWindow::tools() const {
    return {
        {ToolRole::SolutionHelp, QStringLiteral(" Solution Help "), ToolPicture::SolutionHelp},
        {ToolRole::ProgramHelp, QStringLiteral(" Program Help "), ToolPicture::ProgramHelp},
        {ToolRole::Stop, QStringLiteral(" Stop "), ToolPicture::Stop},
        {ToolRole::StepKey, QStringLiteral(" Carry to Next Column "), ToolPicture::Carry,
         division::carryLetter},
        {ToolRole::StepKey, QStringLiteral(" Borrow from Next Column "), ToolPicture::Borrow,
         division::borrowLetter},
        {ToolRole::StepKey, QStringLiteral(" Bring Digit Down "), ToolPicture::Letter,
         division::downLetter},
        {ToolRole::StepKey, QStringLiteral(" Enter Remainder "), ToolPicture::Letter,
         division::remainderLetter},
    };
}

// The frame's row for Solution Help, Program Help and Stop; the four step tools in a block of
// two by two centred under the title, its bottom a little above the keypad.
void DivisionWindow::placeTools() {
    TutorWindow::placeTools();
    const QWidget *first = cmdTool()->at(firstStepTool);
    const double pxPerUnitX = surface().pixelSize().width() / 320.0;
    const double pxPerUnitY = surface().pixelSize().height() / 200.0;
    const double width = first->width() / pxPerUnitX;
    const double height = first->height() / pxPerUnitY;
    const QPoint titleCentre = lblTitle()->mapTo(this, lblTitle()->rect().center());
    const double left = titleCentre.x() / pxPerUnitX - width;
    const double bottom = fraKey()->geometry().top() / pxPerUnitY - toolBlockGap;
    for (int i = 0; i < 4; ++i) {
        const double x = left + width * (i % 2);
        const double y = bottom - height * (2 - i / 2);
        cmdTool()->at(firstStepTool + i)->setGeometry(unitRect(x, y, width, height));
    }
}

void DivisionWindow::fitOptionFrames() {
    const QRect area = unitRect(divisionLayout.optionCentreX - optionWidth / 2, 0, optionWidth, 1);
    for (QWidget *frame : {static_cast<QWidget *>(fraMode()), static_cast<QWidget *>(fraDig()),
                           static_cast<QWidget *>(fraRem()), static_cast<QWidget *>(fraInput()),
                           static_cast<QWidget *>(fraChoice())}) {
        frame->setFixedWidth(area.width());
        frame->move(area.left(), frame->y());
        // An option too long for the narrower frame gets a slightly smaller font.
        for (QRadioButton *option : frame->findChildren<QRadioButton *>()) {
            const int room = frame->contentsRect().right() - option->x() -
                             option->fontMetrics().averageCharWidth();
            for (int step = 0; step < 4 && option->sizeHint().width() > room; ++step) {
                QFont font = option->font();
                if (font.pixelSize() > 0)
                    font.setPixelSize(font.pixelSize() * 19 / 20);
                else
                    font.setPointSizeF(font.pointSizeF() * 0.95);
                option->setFont(font);
            }
        }
    }
}

void DivisionWindow::placeArrow() {
    const QRectF where = tutor_->arrow();
    if (!where.isEmpty()) {
        imgArrow_->setGeometry(unitRect(where.x(), where.y(), where.width(), where.height()));
        imgArrow_->show();
        imgArrow_->raise();
    }
    imgArrow_->update();
}

ActivityWindow *createDivWindow(ActivityContext &context) {
    return new DivisionWindow(context);
}
