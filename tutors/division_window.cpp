// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/division_window.h"

#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"
#include "tutors/division_arrow.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

// The option frames stand in the narrower work area, a unit clear of its left edge; the keypad
// stands where it does in the other tutors, under the block of step tools.
constexpr TutorWindowLayout divisionLayout{
    .optionCentreX = 82, .keypadTop = 120, .stepToolTop = 84, .optionWidth = 2 * (82 - 1)};
constexpr double toolBlockGap = 2; // between the block of step tools and the keypad
constexpr int firstStepTool = 3;
constexpr int bracketTwips = 30;    // the bracket's line width
constexpr int bracketGapTwips = 60; // clear of the divisor box above the bracket

} // namespace

DivisionWindow::DivisionWindow(ActivityContext &context)
    : TutorWindow(context, tr("Division"), divisionLayout, division::MaxDivisorDigits) {
    setObjectName(QStringLiteral("frmDiv"));
    tutor_ = std::make_unique<DivisionTutor>(surface(), sound(), loadTutorSounds(), randomSource(),
                                             context.settings);
    optRem_ =
        addOptionFrame(QStringLiteral("fraRem"), tr("Remainders?"), {tr("No"), tr("Yes")}, true,
                       [this](int i) { settings().DivRemainders = static_cast<std::int16_t>(i); });
    buildInputFrame();
    loadTutor(*tutor_);

    imgArrow_ = new DivisionArrow(
        [this] { return tutor_->state() == TutorState::Solving && !tutor_->arrow().isEmpty(); },
        this);
    imgArrow_->hide();
    tutor_->setOnArrowChanged([this] { placeArrow(); });
    connect(canvas(), &SurfaceView::mousePressed, this, [this](QPointF at, Qt::MouseButton b) {
        if (b == Qt::LeftButton) tutor_->clickCanvas(at.x(), at.y());
        describeCanvas();
        showPlaceCursor();
    });
}

DivisionWindow::~DivisionWindow() = default;

bool DivisionWindow::takeKey(QKeyEvent &event, QWidget &target) {
    const division::Steps *steps = tutor_->steps();
    const bool choosing = tutor_->problemActive() && steps && steps->awaitingStart();
    if (!choosing || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool taken = TutorWindow::takeKey(event, target);
        showPlaceCursor();
        return taken;
    }
    const int places =
        static_cast<int>(std::lround((division::unitsRight - steps->dividendLeftX()) / 8));
    switch (event.key()) {
    case Qt::Key_Left:
        placeCursor_ = placeCursor_ < 0 ? 0 : std::max(0, placeCursor_ - 1);
        break;
    case Qt::Key_Right:
        placeCursor_ = placeCursor_ < 0 ? 0 : std::min(places - 1, placeCursor_ + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (qobject_cast<QAbstractButton *>(&target)) return false;
        if (placeCursor_ < 0) {
            placeCursor_ = 0;
            break;
        }
        tutor_->clickCanvas(steps->dividendLeftX() + 8 * placeCursor_ + 4, 6);
        describeCanvas();
        break;
    default:
        return TutorWindow::takeKey(event, target);
    }
    showPlaceCursor();
    return true;
}

void DivisionWindow::showPlaceCursor() {
    const division::Steps *steps = tutor_->steps();
    if (!tutor_->problemActive() || !steps || !steps->awaitingStart()) placeCursor_ = -1;
    if (placeCursor_ < 0) {
        canvas()->setKeyCursor({});
        return;
    }
    canvas()->setKeyCursor(QRectF(steps->dividendLeftX() + 8 * placeCursor_, 1, 8, 11));
}

// The child's own problem: the divisor, then the dividend under a division bracket (Line1 down
// its left side, Line2 over it), a clear gap below the divisor box so that the two do not read
// as a fraction. The boxes keep 4 and 8 digits.
void DivisionWindow::buildInputFrame() {
    addProblemBoxes({.namePrefix = QStringLiteral("txtDiv"),
                     .maxLength = division::MaxDividendDigits,
                     .rows = {{tr("Divisor"), {}}, {tr("Dividend"), {}}},
                     .rowSpacing = 2 * bracketTwips + bracketGapTwips});
    problemBoxes()[0]->setMaxLength(division::MaxDivisorDigits);
    const auto line = [this](const QString &name, QFrame::Shape shape) {
        auto *l = new QFrame(fraInput());
        l->setObjectName(name);
        l->setFrameShape(shape);
        l->setFrameShadow(QFrame::Plain);
        l->setLineWidth(bracketWidth());
        return l;
    };
    line1_ = line(QStringLiteral("Line1"), QFrame::VLine);
    line2_ = line(QStringLiteral("Line2"), QFrame::HLine);
    problemBoxes()[1]->installEventFilter(this);
}

int DivisionWindow::bracketWidth() const {
    return std::max(1, zoom::px(bracketTwips));
}

// The bracket follows the dividend box wherever the frame's layout puts it.
void DivisionWindow::placeBracket() {
    const QRect box = problemBoxes()[1]->geometry();
    const int w = bracketWidth();
    line2_->setGeometry(box.left() - 2 * w, box.top() - 2 * w, box.width() + 2 * w, w);
    line1_->setGeometry(box.left() - 2 * w, box.top() - 2 * w, w, box.height() + 2 * w);
}

bool DivisionWindow::eventFilter(QObject *watched, QEvent *event) {
    // Every event of the window passes here, also while the boxes are being made.
    if (problemBoxes().size() > 1 && watched == problemBoxes()[1] &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeBracket();
    return TutorWindow::eventFilter(watched, event);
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
        {ToolRole::SolutionHelp, tr(" Solution Help "), ToolPicture::SolutionHelp},
        {ToolRole::ProgramHelp, tr(" Program Help "), ToolPicture::ProgramHelp},
        {ToolRole::Stop, tr(" Stop "), ToolPicture::Stop},
        {ToolRole::StepKey, tr(" Carry to Next Column "), ToolPicture::Carry,
         division::carryLetter},
        {ToolRole::StepKey, tr(" Borrow from Next Column "), ToolPicture::Borrow,
         division::borrowLetter},
        {ToolRole::StepKey, tr(" Bring Digit Down "), ToolPicture::Letter, division::downLetter},
        {ToolRole::StepKey, tr(" Enter Remainder "), ToolPicture::Letter,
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

void DivisionWindow::placeArrow() {
    const QRectF where = tutor_->arrow();
    if (!where.isEmpty()) {
        imgArrow_->setGeometry(unitRect(where.x(), where.y(), where.width(), where.height()));
        imgArrow_->show();
        imgArrow_->raise();
    }
    imgArrow_->update();
}

ActivityWindow *createDivisionWindow(ActivityContext &context) {
    return new DivisionWindow(context);
}
