// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/circuits/circuit_window.h"

#include "frame/file_dialogs.h"
#include "glyphs/colour_scheme.h"
#include "glyphs/palette.h"
#include "platform/canvas.h"
#include "platform/help.h"
#include "platform/language.h"
#include "platform/numbers.h"
#include "platform/spoken.h"
#include "platform/surface.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"
#include "sims/circuits/board_file.h"
#include "sims/circuits/circuit_scene.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

using namespace circuits;

namespace {

// Design, in twips: the window, the board and the row of controls below it.
constexpr int clientWidth = 8625;
// The total height here leaves out the strip, which the constructor adds below it when it sets the
// design size.
constexpr int clientHeight = 7020;
constexpr int boardLeft = 120, boardTop = 240, boardWidthTwips = 8412, boardHeightTwips = 5652;
constexpr int rowTop = 6030, rowHeight = 450;
// The row of buttons ends at 6030 + 450 = 6480, so the short-circuit message starts 60 twips under
// it.
constexpr int shortTop = 6540;
constexpr int twipsPerDesignPixel = 15;

// The element buttons: their pictures are the board's own drawings of the element, at this
// size in design pixels.
constexpr int faceWidth = 44, faceHeight = 62;
// The face's width of 44 plus a margin of 8. The button's height is made the same way in the
// constructor, 62 + 8 = 70.
constexpr int chooserButton = 52;

QString sans() {
    return QString::fromLatin1(zoom::sansFamily);
}

// The element of chooser button i in a place: battery, battery turned round, lamp, open switch,
// wire.
std::int16_t codeForButton(int button, bool vertical) {
    // A battery's direction is the sign of its code, and buttons 0 and 1 swap signs between a post
    // and a rail place. An index outside 0 to 3 gives a wire.
    switch (button) {
    case 0:
        return vertical ? code::battery : -code::battery;
    case 1:
        return vertical ? -code::battery : code::battery;
    case 2:
        return code::lamp;
    case 3:
        return code::openSwitch;
    default:
        return code::wire;
    }
}

// A chooser button's face: the element as the board draws it in a place of that orientation.
QPixmap elementFace(int button, bool vertical, double zoomFactor) {
    // Place 1 stands in for all the post places and place 2 for the rail places, since only the
    // orientation shows in the picture.
    const int place = vertical ? 1 : 2;
    const Corner c = placeCorners[static_cast<std::size_t>(place)];
    Surface face({faceWidth, faceHeight}, zoomFactor, palette::color(palette::Black));
    // The face's scale is the place's own cell on the board with 3 units of margin, so drawElement
    // can use its normal board coordinates and still land in the middle of this small surface.
    face.setScale(c.x - 3, c.y - 3, c.x + placeWidth + 3, c.y + placeHeight + 3);
    CircuitScene scene(face);
    face.setPenWidth(boardPenWidth);
    scene.drawElement(place, codeForButton(button, vertical), meaningColour(Meaning::Wire));
    QPixmap pixmap = QPixmap::fromImage(face.image());
    // At ratio 1 Qt takes the pixmap's size to be its pixel count, whatever ratio the image
    // carried. The zoom factor has already gone into the surface.
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

// The arrow under each voltage label, pointing down at the top of its post.
QPixmap arrowPicture(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shaft runs down to 60% of the height and the head starts at 50%, so the two overlap and
    // no gap shows at small sizes.
    const double w = size.width(), h = size.height();
    const QColor white(255, 255, 255);
    p.setPen(QPen(white, std::max(1.0, w / 8)));
    p.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h * 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPolygon(
        QPolygonF({QPointF(w * 0.15, h * 0.5), QPointF(w * 0.85, h * 0.5), QPointF(w / 2, h)}));
    return pixmap;
}

// Indexed by chooser button, in the same order as the cases of codeForButton. The macro only marks
// the texts for translation; tr() looks them up when the buttons are made, once a language can be
// in force.
const char *const elementNames[5] = {QT_TRANSLATE_NOOP("CircuitWindow", "Battery"),
                                     QT_TRANSLATE_NOOP("CircuitWindow", "Battery, turned round"),
                                     QT_TRANSLATE_NOOP("CircuitWindow", "Lamp"),
                                     QT_TRANSLATE_NOOP("CircuitWindow", "Switch"),
                                     QT_TRANSLATE_NOOP("CircuitWindow", "Wire")};

} // namespace

// Builds the window from the board outwards. The surface has to exist before the scene and the
// view, which are built on it, and the view before the labels and the chooser, which are its
// children and so are placed in its coordinates. The stored board is restored, counted and drawn
// last, when all the parts that drawing and describing touch are there.
CircuitWindow::CircuitWindow(ActivityContext &context, QWidget *parent)
    : ActivityWindow(context, parent) {
    setObjectName(QStringLiteral("frmCircuit"));
    setFont(zoom::font(sans(), 8.25));
    setColours(this, QColor(255, 255, 192));
    setDesignSize(clientWidth, clientHeight + SimStrip::heightTwips);
    const double zoomFactor = zoom::factor();

    dingSound_ = loadWave(QStringLiteral("ding.wav"));
    uhOhSound_ = loadWave(QStringLiteral("uhoh.wav"));

    // The board: its units run 0..319 across and 0..120 down, on black.
    surface_ = std::make_unique<Surface>(
        QSize(boardWidthTwips / twipsPerDesignPixel, boardHeightTwips / twipsPerDesignPixel),
        zoomFactor, palette::color(palette::Black));
    // The sizes above are whole-number divisions, 8412 / 15 = 560 and 5652 / 15 = 376 design
    // pixels, so a board unit is about 1.76 pixels across but 3.13 down. Lengths in units
    // therefore look different in the two directions.
    surface_->setScale(0, 0, boardWidth, boardHeight);
    surface_->setPenWidth(boardPenWidth);
    scene_ = std::make_unique<CircuitScene>(*surface_);
    view_ = new SurfaceView(*surface_, this);
    view_->setObjectName(QStringLiteral("picCirc"));
    view_->move(zoom::px(boardLeft), zoom::px(boardTop));
    // The view reports positions in board units, which is what placeAt expects, so no conversion
    // is needed here.
    connect(view_, &SurfaceView::mousePressed, this, [this](QPointF at, Qt::MouseButton button) {
        if (button == Qt::LeftButton) clickBoard(at);
    });
    connect(view_, &SurfaceView::mouseMoved, this, [this](QPointF at) { hoverBoard(at); });

    strip_ = new SimStrip(*this, clientHeight, clientWidth);
    cmdSaveBoard_ = strip_->addButton(tr("Save &board..."), QStringLiteral("cmdSaveBoard"),
                                      tr("Save this board in a file"), 1200);
    cmdOpenBoard_ = strip_->addButton(tr("&Open board..."), QStringLiteral("cmdOpenBoard"),
                                      tr("Build a board saved in a file"), 1260);
    connect(cmdSaveBoard_, &QPushButton::clicked, this, &CircuitWindow::saveBoard);
    connect(cmdOpenBoard_, &QPushButton::clicked, this, &CircuitWindow::openBoard);
    auto *readyCaption = new QLabel(tr("&Ready:"), strip_);
    readyCaption->setGeometry(zoom::rect(2760, 45, 600, 315));
    readyCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboReady_ = new QComboBox(strip_);
    cboReady_->setObjectName(QStringLiteral("cboReady"));
    cboReady_->setGeometry(zoom::rect(3420, 45, 2280, 315));
    readyCaption->setBuddy(cboReady_);
    // This prompt takes index 0, so the ready board at position n of the list sits at index n + 1.
    // readyChosen takes the 1 off again.
    cboReady_->addItem(tr("A ready board..."));
    for (const ReadyBoard &ready : readyBoards())
        cboReady_->addItem(ready.name);
    cboReady_->setAccessibleName(tr("Ready boards"));
    cboReady_->setToolTip(tr("Start from a ready board (Alt+R)"));
    connect(cboReady_, &QComboBox::activated, this, &CircuitWindow::readyChosen);
    lblMeter_ = new QLabel(strip_);
    lblMeter_->setObjectName(QStringLiteral("lblMeter"));
    // The meter takes the rest of the strip: 8625 - 5910 = 2715 twips from 5790 ends at 8505,
    // which leaves 120 at the right edge.
    lblMeter_->setGeometry(zoom::rect(5790, 45, clientWidth - 5910, 315));
    lblMeter_->setFrameShape(QFrame::Panel);
    lblMeter_->setFrameShadow(QFrame::Sunken);
    lblMeter_->setAlignment(Qt::AlignCenter);
    lblMeter_->setAccessibleName(tr("Meter"));
    lblMeter_->setToolTip(tr("While simulating: the current through the lamp under the mouse"));
    // Tab reaches the board after the buttons below it; a click leaves the focus where it is.
    view_->setFocusPolicy(Qt::TabFocus);
    view_->setAccessibleName(tr("Circuit board"));

    // The voltage labels at the top edge of the board, each with its arrow down to its post.
    const QFont voltFont = zoom::font(sans(), 8.25, true);
    // Pixels per board unit in each direction. Taking the difference of two points removes any
    // offset of the origin.
    const QPointF unitPx = surface_->toPixels(1, 1) - surface_->toPixels(0, 0);
    const int labelWidth = zoom::px(720), labelHeight = zoom::px(225);
    // The arrow fills the space between the bottom of the label and the top rail, less 30 twips so
    // that it stops short of the rail.
    const QSize arrowSize(zoom::px(150),
                          static_cast<int>(topRailY * unitPx.y()) - labelHeight - zoom::px(30));
    for (int post = 0; post < 5; ++post) {
        // Labels and arrows count from 0, posts from 1, hence the + 1 here and wherever
        // postVoltage is read for a label.
        const int x = static_cast<int>(postX[static_cast<std::size_t>(post + 1)] * unitPx.x());
        auto *label = new QLabel(formatVolts(3.0f), view_);
        label->setObjectName(QStringLiteral("lblVolt%1").arg(post));
        label->setFont(voltFont);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); background: transparent;"));
        label->setGeometry(x - labelWidth / 2, 0, labelWidth, labelHeight);
        label->hide();
        lblVolt_[static_cast<std::size_t>(post)] = label;
        auto *arrow = new QLabel(view_);
        arrow->setObjectName(QStringLiteral("imgarrow%1").arg(post));
        arrow->setPixmap(arrowPicture(arrowSize));
        arrow->setGeometry(x - arrowSize.width() / 2, labelHeight, arrowSize.width(),
                           arrowSize.height());
        arrow->hide();
        imgArrow_[static_cast<std::size_t>(post)] = arrow;
    }

    // The element chooser, opened over a place.
    auto *chooser = new QFrame(view_);
    chooser->setObjectName(QStringLiteral("fraElement"));
    chooser->setFrameShape(QFrame::Panel);
    chooser->setFrameShadow(QFrame::Raised);
    setColours(chooser, QColor(192, 192, 192));
    // Margins are one pad wide, and the gaps between the buttons half a pad.
    const int pad = zoom::px(60), button = static_cast<int>(chooserButton * zoomFactor);
    const int buttonHeight = static_cast<int>((faceHeight + 8) * zoomFactor);
    for (int i = 0; i < 5; ++i) {
        auto *b = new ThreeDButton({}, chooser);
        b->setObjectName(QStringLiteral("cmdElement%1").arg(i));
        b->setAccessibleName(tr(elementNames[i]));
        b->setToolTip(tr(elementNames[i]));
        b->setGeometry(pad + i * (button + pad / 2), pad, button, buttonHeight);
        // The index given here comes back in the clicked signal and is what putElement receives as
        // its button.
        cmdElement_.add(i, b);
    }
    cmdCancelE_ = new QPushButton(tr("Cancel"), chooser);
    cmdCancelE_->setObjectName(QStringLiteral("cmdCancelE"));
    // Two outer margins, five buttons and the four gaps between them. The height further down has
    // three pads: above the buttons, between them and Cancel, and below Cancel.
    const int chooserWidth = 2 * pad + 5 * button + 4 * (pad / 2);
    cmdCancelE_->setGeometry((chooserWidth - zoom::px(1200)) / 2, 2 * pad + buttonHeight,
                             zoom::px(1200), zoom::px(360));
    chooser->resize(chooserWidth, 3 * pad + buttonHeight + zoom::px(360));
    chooser->hide();
    fraElement_ = chooser;
    connect(&cmdElement_, &ControlArray::clicked, this, &CircuitWindow::putElement);
    connect(cmdCancelE_, &QPushButton::clicked, this, &CircuitWindow::closeChooser);

    // The row below the board.
    cmdSim_ = place(new QPushButton(tr("&Simulate Circuit"), this), "cmdSim", 120, rowTop, 1800,
                    rowHeight);
    cmdClear_ = place(new QPushButton(tr("&Clear Circuit"), this), "cmdClear", 2040, rowTop, 1560,
                      rowHeight);
    txtMessage_ =
        place(new QLabel(tr("Click Lamp to Burn Out/Repair\nClick Switch to Open/Close"), this),
              "txtMessage", 3720, rowTop - 30, 2640, rowHeight + 60);
    txtMessage_->setAlignment(Qt::AlignCenter);
    txtMessage_->setFrameShape(QFrame::Box);
    setColours(txtMessage_, Qt::white);
    txtMessage_->hide();
    cmdHelp_ = place(new ThreeDButton(tr("&Help"), this), "cmdHelp", 6480, rowTop, 960, rowHeight);
    cmdExit_ = place(new ThreeDButton(tr("E&xit"), this), "cmdExit", 7560, rowTop, 960, rowHeight);
    lblShort_ =
        place(new QLabel(tr("Short Circuit!"), this), "lblShort", 2040, shortTop, 4320, 400);
    lblShort_->setFont(zoom::font(sans(), 12, true));
    lblShort_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblShort_->setAlignment(Qt::AlignCenter);
    lblShort_->hide();
    connect(cmdSim_, &QPushButton::clicked, this, &CircuitWindow::startSimulating);
    connect(cmdClear_, &QPushButton::clicked, this, &CircuitWindow::askToClear);
    connect(cmdExit_, &QPushButton::clicked, this, &CircuitWindow::exitClicked);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { showHelp(); });

    QWidget::setTabOrder(cmdExit_, view_);
    // The scene exists by now, so this also describes the board. That text is replaced by
    // drawBoard below, after the stored codes have been put in order.
    moveCursor(1);

    // The board as it was left: lamps whole, switches open, unknown codes empty.
    restoreBuiltBoard();
    // The counts must follow the codes at every change, because openChooser decides from them
    // which elements may still be added.
    counts_ = countElements(codes());
    drawBoard();
}

// Members are destroyed before the base class deletes its child widgets, so without the explicit
// delete the view would outlive the surface it was built on. Deleting it also takes its children:
// the labels, arrows and chooser.
CircuitWindow::~CircuitWindow() {
    // The board's view goes before the board it shows.
    delete view_;
}

ActivityWindow *createCircuitWindow(ActivityContext &context) {
    return new CircuitWindow(context);
}

// A reference into the settings, not a copy: every change made through it, even a lamp burnt out
// during a simulation, is at once a change to the stored board. That is why restoreBuiltBoard has
// to run when a simulation ends or the window closes.
Board &CircuitWindow::codes() {
    return settings().CircuitSetting;
}

// Undoes what clicks during a simulation did to lamps and switches, and gives every code of no
// known kind the one value for empty. Batteries, wires, whole lamps and open switches keep their
// codes.
void CircuitWindow::restoreBuiltBoard() {
    for (int place = 1; place <= placeCount; ++place) {
        std::int16_t &c = codes()[static_cast<std::size_t>(place)];
        if (c == code::burntLamp)
            c = code::lamp;
        else if (c == code::closedSwitch)
            c = code::openSwitch;
        else if (kindOf(c) == ElementKind::Empty)
            c = code::empty;
    }
}

// Finds the place with the largest current above the limit, or 0 when building or when there is no
// short circuit. It reads solvedCurrent, which keeps the values from before small currents were
// dropped. With 12, 40 and 40 amperes the first of the two 40s is returned, as a later place must
// be strictly larger.
int CircuitWindow::overloadedPlace() const {
    if (editMode_ || !solution_.shortCircuit) return 0;
    int found = 0;
    float most = static_cast<float>(shortCircuitLimit);
    for (int place = 1; place <= placeCount; ++place) {
        const float amperes = std::abs(solution_.solvedCurrent[static_cast<std::size_t>(place)]);
        if (amperes > most) {
            most = amperes;
            found = place;
        }
    }
    return found;
}

// Chooses the text by priority: nothing while building, then the lamp asked for, then an
// overloaded element, then the hint. A lampPlace of 0 means no lamp. The reading comes from
// current, where anything under 0.05 amperes is already 0, so a lamp with 0.04 reads 0.00 A.
void CircuitWindow::showMeter(int lampPlace) {
    if (editMode_) {
        lblMeter_->clear();
        return;
    }
    if (lampPlace > 0) {
        const float amperes = std::abs(solution_.current[static_cast<std::size_t>(lampPlace)]);
        lblMeter_->setText(
            tr("Lamp at place %1: %2").arg(lampPlace).arg(formatPattern(amperes, u"#0.00 A")));
        return;
    }
    if (const int place = overloadedPlace()) {
        // Indexed by the numeric value of ElementKind, so the words must stay in the order of that
        // enumeration.
        static const char *const kinds[] = {"nothing", "battery", "lamp", "switch", "wire"};
        const auto kind =
            static_cast<std::size_t>(kindOf(codes()[static_cast<std::size_t>(place)]));
        lblMeter_->setText(tr("Overloaded: the %1 at place %2").arg(tr(kinds[kind])).arg(place));
        return;
    }
    lblMeter_->setText(tr("Point at a lamp to read its current"));
}

void CircuitWindow::hoverBoard(QPointF at) {
    if (editMode_) return;
    const int place = placeAt(at.x(), at.y());
    // placeAt gives 0 when the point is in no place. Moving off a lamp therefore calls
    // showMeter(0), which brings back the overload message or the hint.
    const bool lamp =
        place > 0 && kindOf(codes()[static_cast<std::size_t>(place)]) == ElementKind::Lamp;
    showMeter(lamp ? place : 0);
}

// Replaces the whole board, for opened files and ready boards alike, and does nothing during a
// simulation. The surface is cleared first because drawBoard paints elements but does not remove
// those of the old board.
void CircuitWindow::setBoard(const Board &board) {
    if (!editMode_) return;
    for (int place = 1; place <= placeCount; ++place)
        codes()[static_cast<std::size_t>(place)] = board[static_cast<std::size_t>(place)];
    counts_ = countElements(codes());
    surface_->clear(palette::color(palette::Black));
    drawBoard();
}

void CircuitWindow::saveBoard() {
    // The text is made from the codes before the dialog is called, so the file gets the board as
    // it was at the click.
    fileDialogs::save(*this, tr("Save board"), tr("circuit board.txt"),
                      tr("Circuit boards (*.txt)"), boardText(codes()));
}

void CircuitWindow::openBoard() {
    if (!editMode_) return;
    const QString path = fileDialogs::choose(*this, fileDialogs::Mode::Open, tr("Open board"),
                                             QString(), tr("Circuit boards (*.txt)"));
    // Checked again because the window may have begun closing, or a simulation may have started,
    // while the dialog was open.
    if (closing() || path.isEmpty() || !editMode_) return;
    QFile file(path);
    QString error;
    BoardRead read;
    // Reading one byte more than the limit lets a file that is too long be told apart from one of
    // exactly the permitted size.
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else
        read = readBoard(file.read(maxBoardFileBytes + 1));
    if (read.board) {
        setBoard(*read.board);
        return;
    }
    // Either the file could not be read, and error is already set, or its content was refused and
    // the reader supplies the reason.
    if (error.isEmpty()) error = read.error;
    inform(QMessageBox::Warning, tr("Open board"),
           tr("%1 could not be opened:\n%2\nThe board stays as it was.")
               .arg(QDir::toNativeSeparators(path), error));
}

void CircuitWindow::readyChosen(int index) {
    // Back to the prompt, so that the same board can be picked twice running. In Qt activated is
    // sent only for a choice by the user, so this does not call the slot again.
    cboReady_->setCurrentIndex(0);
    const std::vector<ReadyBoard> &boards = readyBoards();
    if (index < 1 || index > static_cast<int>(boards.size())) return;
    setBoard(boards[static_cast<std::size_t>(index - 1)].board);
}

void CircuitWindow::drawBoard() {
    // Painting and the spoken description are done together, so that a screen reader hears the
    // same board that is on screen.
    scene_->drawBoard(codes(), editMode_);
    describeBoard();
}

QString CircuitWindow::placeText(int place) {
    const std::int16_t c = codes()[static_cast<std::size_t>(place)];
    QString what;
    switch (kindOf(c)) {
    case ElementKind::Empty:
        what = tr("empty");
        break;
    case ElementKind::Battery:
        what = c < 0 ? tr("battery, turned round") : tr("battery");
        break;
    case ElementKind::Lamp:
        // display_ still holds the last simulation's results while building, so lit, like flowing
        // below, is only consulted when editMode_ is off.
        what = c == code::burntLamp                                          ? tr("lamp, burnt out")
               : !editMode_ && display_.lit[static_cast<std::size_t>(place)] ? tr("lamp, lit")
                                                                             : tr("lamp");
        break;
    case ElementKind::Switch:
        what = c == code::closedSwitch ? tr("switch, closed") : tr("switch, open");
        break;
    case ElementKind::Wire:
        what = tr("wire");
        break;
    }
    if (!editMode_ && display_.flowing[static_cast<std::size_t>(place)])
        what = tr("%1, current flows").arg(what);
    return (isVertical(place) ? tr("place %1 (on a post): %2") : tr("place %1 (on the rail): %2"))
        .arg(place)
        .arg(what);
}

// Composes one text from the cursor's place, the places that hold something, and during a
// simulation the five post voltages and any short circuit. It must be called after each change to
// the codes, the cursor or the solution, as nothing else refreshes the text.
void CircuitWindow::describeBoard() {
    QStringList parts;
    parts << tr("Cursor on %1.").arg(placeText(cursorPlace_));
    QStringList places;
    for (int place = 1; place <= placeCount; ++place)
        if (kindOf(codes()[static_cast<std::size_t>(place)]) != ElementKind::Empty)
            places << placeText(place);
    parts << (places.isEmpty() ? tr("The board is empty.")
                               : tr("Board: %1.").arg(places.join(QStringLiteral("; "))));
    if (!editMode_) {
        QStringList volts;
        for (int post = 1; post <= 5; ++post)
            volts << tr("post %1: %2")
                         .arg(post)
                         .arg(formatVolts(display_.postVoltage[static_cast<std::size_t>(post)]));
        parts << tr("Voltages: %1.").arg(volts.join(QStringLiteral(", ")));
        if (solution_.shortCircuit) parts << tr("Short Circuit!");
    }
    describeForScreenReader(*view_, parts.join(QLatin1Char(' ')));
}

// Handles a click by mouse or keyboard. While building it opens the chooser; while simulating it
// burns out or repairs a lamp, or opens or closes a switch, and solves the board again. The
// short-circuit message is hidden first and comes back through solveAndShow if the change did not
// cure it.
void CircuitWindow::clickBoard(QPointF at) {
    lblShort_->hide();
    const int place = placeAt(at.x(), at.y());
    if (place == 0) return;
    // Remembered beyond this call: putElement fills this place, and solveAndShow picks the lamp
    // for the meter from it.
    selectedPlace_ = place;
    context().sound.play(dingSound_, PlayMode::Async);
    std::int16_t &c = codes()[static_cast<std::size_t>(place)];
    if (editMode_) {
        openChooser(place);
        return;
    }
    switch (kindOf(c)) {
    case ElementKind::Lamp:
        // The old filament is drawn over in black while the code still says which shape it has.
        // Flipping the code first would erase the wrong shape and leave both on the board.
        scene_->drawFilament(place, c == code::burntLamp, palette::color(palette::Black));
        // The two states of a lamp are one code with opposite signs, so negating switches between
        // them. The cast is needed because negation turns the value into an int.
        c = static_cast<std::int16_t>(-c);
        scene_->drawFilament(place, c == code::burntLamp, meaningColour(Meaning::Wire));
        solveAndShow();
        break;
    case ElementKind::Switch:
        c = static_cast<std::int16_t>(-c);
        scene_->drawElement(place, c, meaningColour(Meaning::Wire));
        solveAndShow();
        break;
    // Batteries, wires and empty places cannot be changed during a simulation, so the click only
    // gets the second sound.
    default:
        context().sound.play(uhOhSound_, PlayMode::Async);
        break;
    }
}

// Prepares the chooser for one place and shows it there. The place is emptied at once, not when an
// element is picked, so leaving the chooser with Cancel or Escape leaves the place empty.
void CircuitWindow::openChooser(int place) {
    const bool vertical = isVertical(place);
    const double z = zoom::factor();
    for (int i = 0; i < 5; ++i)
        cmdElement(i)->setPicture(elementFace(i, vertical, z));
    std::int16_t &c = codes()[static_cast<std::size_t>(place)];
    if (kindOf(c) != ElementKind::Empty) {
        // erasePlace needs the old code to know what to remove, so it runs before the code is
        // overwritten. Counting again afterwards frees the removed element's share: with
        // maxBatteries on the board and one of them here, the battery buttons are enabled.
        scene_->erasePlace(place, c);
        c = code::empty;
        counts_ = countElements(codes());
    }
    c = code::empty;
    scene_->drawSelectionFrame(place, true);

    // Wires have no limit, so the fifth button stays enabled and there is always at least one
    // element to choose.
    cmdElement(0)->setEnabled(counts_.batteries < maxBatteries);
    cmdElement(1)->setEnabled(counts_.batteries < maxBatteries);
    cmdElement(2)->setEnabled(counts_.lamps < maxLamps);
    cmdElement(3)->setEnabled(counts_.switches < maxSwitches);
    // Over the place, centred on it, but never off the board.
    const Corner corner = placeCorners[static_cast<std::size_t>(place)];
    const QPointF topLeft = surface_->toPixels(corner.x + 25, corner.y - 2);
    // A place near the left edge could give 20 - 138 = -118, which becomes 0. std::clamp needs its
    // upper bound to be no less than its lower one, so the chooser must stay smaller than the view
    // in both directions.
    const int left = std::clamp(static_cast<int>(topLeft.x()) - fraElement_->width() / 2, 0,
                                view_->width() - fraElement_->width());
    const int top =
        std::clamp(static_cast<int>(topLeft.y()), 0, view_->height() - fraElement_->height());
    fraElement_->move(left, top);
    fraElement_->show();
    fraElement_->raise();
}

// Relies on clickBoard having set selectedPlace_ and on openChooser having emptied that place and
// disabled the elements that are used up; the limits are not checked again here.
void CircuitWindow::putElement(int button) {
    const int place = selectedPlace_;
    const std::int16_t c = codeForButton(button, isVertical(place));
    codes()[static_cast<std::size_t>(place)] = c;
    counts_ = countElements(codes());
    scene_->drawElement(place, c, meaningColour(Meaning::Wire));
    describeBoard();
    closeChooser();
}

// Focus is looked at before hiding, because Qt moves it away from a widget that is hidden.
void CircuitWindow::closeChooser() {
    // The keyboard goes back to the board when it was in the chooser.
    const bool keyboard = fraElement_->isAncestorOf(focusWidget());
    fraElement_->hide();
    if (keyboard) view_->setFocus(Qt::TabFocusReason);
}

// Switches from building to simulating. editMode_ changes first, since drawing, describing and the
// meter all go by it. Whatever would replace the board is disabled for the duration, and
// solveAndShow comes last so that its result is what remains on screen.
void CircuitWindow::startSimulating() {
    editMode_ = false;
    run_.begin(activityKey());
    {
        // The summary records the nine codes at the start, separated by commas. Later clicks on
        // lamps and switches do not alter it.
        QStringList board;
        for (int place = 1; place <= placeCount; ++place)
            board << QString::number(settings().CircuitSetting[static_cast<std::size_t>(place)]);
        run_.item().summary =
            work::keyValues({{QStringLiteral("board"), board.join(QLatin1Char(','))}});
    }
    fraElement_->hide();
    cmdSim_->setEnabled(false);
    cmdClear_->setEnabled(false);
    cmdOpenBoard_->setEnabled(false);
    cboReady_->setEnabled(false);
    txtMessage_->show();
    cmdExit_->setText(tr("&Stop"));
    // The frames are erased by drawing over them in black, so the whole board is drawn afterwards
    // to repair anything they touched.
    for (int place = 1; place <= placeCount; ++place)
        scene_->drawSelectionFrame(place, false);
    counts_ = countElements(codes());
    drawBoard();
    for (int post = 0; post < 5; ++post) {
        lblVolt(post)->setText(formatVolts(0.0f));
        lblVolt(post)->show();
        imgArrow(post)->show();
    }
    solveAndShow();
}

// Runs at the start of a simulation and after every change to a lamp or switch. The solution comes
// first, then what the board can show of it; the labels, the scene, the meter and the description
// all read those two, so they must follow.
void CircuitWindow::solveAndShow() {
    solution_ = solve(codes());
    display_ = display(codes(), solution_);
    if (solution_.shortCircuit) {
        lblShort_->show();
        context().sound.play(uhOhSound_, PlayMode::Async);
    }
    for (int post = 0; post < 5; ++post)
        lblVolt(post)->setText(
            formatVolts(display_.postVoltage[static_cast<std::size_t>(post + 1)]));
    scene_->showSolution(codes(), display_);
    // The meter stays with the last place clicked if that is a lamp, so the effect of a click can
    // be read without moving the mouse.
    const bool lamp =
        kindOf(codes()[static_cast<std::size_t>(selectedPlace_)]) == ElementKind::Lamp;
    showMeter(lamp ? selectedPlace_ : 0);
    describeBoard();
}

// The way back to building. editMode_ is set and the lamps and switches are restored before the
// drawing, so that the selection frames return and the elements appear as built. Clearing the
// surface removes the red paths and glowing lamps.
void CircuitWindow::stopSimulating() {
    run_.endInto(recorder(), work::Outcome::Finished);
    editMode_ = true;
    for (int post = 0; post < 5; ++post) {
        lblVolt(post)->hide();
        imgArrow(post)->hide();
    }
    lblShort_->hide();
    txtMessage_->hide();
    cmdSim_->setEnabled(true);
    cmdClear_->setEnabled(true);
    cmdOpenBoard_->setEnabled(true);
    cboReady_->setEnabled(true);
    lblMeter_->clear();
    cmdExit_->setText(tr("E&xit"));
    restoreBuiltBoard();
    surface_->clear(palette::color(palette::Black));
    drawBoard();
}

void CircuitWindow::stopActivity() {
    // Leaving the window ends the run as Left, whereas the Stop button ends it as Finished.
    run_.endInto(recorder(), work::Outcome::Left);
    // Closing while simulating stores the board as built: lamps whole, switches open.
    if (!editMode_) restoreBuiltBoard();
}

void CircuitWindow::exitClicked() {
    // One button with two meanings: its caption is Exit while building and Stop during a
    // simulation, and editMode_ decides which applies.
    if (editMode_)
        close();
    else
        stopSimulating();
}

void CircuitWindow::moveCursor(int place) {
    // The ends do not wrap: Right at place 9 asks for 10 and stays at 9, Left at place 1 stays at
    // 1.
    cursorPlace_ = std::clamp(place, 1, placeCount);
    const Corner c = placeCorners[static_cast<std::size_t>(cursorPlace_)];
    view_->setKeyCursor(QRectF(c.x - 2, c.y - 2, placeWidth + 4, placeHeight + 4), true);
    if (scene_) describeBoard();
}

// Returns true when the key has been used. Keys with Ctrl, Alt or Meta are passed on, so menu
// letters such as Alt+R still work. The chooser is asked before the board, and keys meant for
// other widgets are left to them.
bool CircuitWindow::takeKey(QKeyEvent &event, QWidget &target) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (fraElement_->isVisible() && fraElement_->isAncestorOf(&target))
        return chooserKey(event, target);
    if (&target != view_) return false;
    const int p = cursorPlace_;
    switch (event.key()) {
    case Qt::Key_Left:
        moveCursor(p - 1);
        return true;
    case Qt::Key_Right:
        moveCursor(p + 1);
        return true;
    case Qt::Key_Up:
        // From a post up to the rail beside it.
        if (isVertical(p)) moveCursor(p < placeCount ? p + 1 : p - 1);
        return true;
    case Qt::Key_Down:
        if (!isVertical(p)) moveCursor(p - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const Corner c = placeCorners[static_cast<std::size_t>(p)];
        // The middle of the cell, so that placeAt finds the cursor's own place and the key does
        // exactly what a mouse click there would.
        clickBoard(QPointF(c.x + placeWidth / 2.0, c.y + placeHeight / 2.0));
        // The chooser is only open here if the click was made while building. Focus then moves to
        // its first enabled button, as a disabled one cannot take it.
        if (fraElement_->isVisible()) {
            for (int i = 0; i < 5; ++i)
                if (cmdElement(i)->isEnabled()) {
                    cmdElement(i)->setFocus(Qt::TabFocusReason);
                    break;
                }
        }
        return true;
    }
    default:
        return false;
    }
}

// Moves the focus with the arrow keys through the enabled buttons and Cancel, round from either
// end. Enter and Space are not used here, so they reach the button itself.
bool CircuitWindow::chooserKey(QKeyEvent &event, QWidget &target) {
    std::vector<QWidget *> order;
    for (int i = 0; i < 5; ++i)
        if (cmdElement(i)->isEnabled()) order.push_back(cmdElement(i));
    order.push_back(cmdCancelE_);
    const auto at = std::find(order.begin(), order.end(), &target);
    // When the key came from something not in the list, counting starts at the first button.
    const int index = at == order.end() ? 0 : static_cast<int>(at - order.begin());
    const int count = static_cast<int>(order.size());
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Adding count keeps the remainder from going negative: with all six buttons, Left from 0
        // gives (0 + 6 - 1) % 6 = 5, which is Cancel.
        order[static_cast<std::size_t>((index + count - 1) % count)]->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        order[static_cast<std::size_t>((index + 1) % count)]->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Escape:
        fraElement_->hide();
        // The key came from inside the chooser, so the focus always belongs back on the board and
        // closeChooser's check is not needed.
        view_->setFocus(Qt::TabFocusReason);
        return true;
    default:
        return false;
    }
}

void CircuitWindow::askToClear() {
    fraElement_->hide();
    // While the question is still open, another press of the button must not bring up a second
    // one.
    if (clearQuestion_) return;
    // Asked without a nested wait: the answer comes back as a signal, and the box goes with
    // the window should the window close first.
    auto *box = new QMessageBox(QMessageBox::Question, tr("Clear Circuit"),
                                tr("Are you sure you want to clear the entire circuit?"),
                                QMessageBox::Yes | QMessageBox::No, this);
    translateButtons(*box);
    // Both Enter and Escape answer No, so a stray key cannot wipe the board.
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this](int result) {
        if (result == QMessageBox::Yes) clearBoard();
    });
    clearQuestion_ = box;
    openBox(box);
}

void CircuitWindow::clearBoard() {
    for (int place = 1; place <= placeCount; ++place)
        codes()[static_cast<std::size_t>(place)] = code::empty;
    // An empty board has zero of everything, so the counts are reset without counting.
    counts_ = {};
    surface_->clear(palette::color(palette::Black));
    // Must be set before drawBoard, which draws the selection frames only while building.
    editMode_ = true;
    drawBoard();
}
