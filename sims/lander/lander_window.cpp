// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/lander/lander_window.h"

#include "frame/file_dialogs.h"
#include "platform/help.h"
#include "platform/random.h"
#include "platform/spoken.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <algorithm>

namespace {

// A flight step starts every half second of real time.
constexpr int stepPeriodMs = 500;

// Design, in twips. The client area; the viewport and the scanner strip below it on a grey
// backing; the frames and buttons on the right.
constexpr int clientWidth = 8010;
// The height without the control strip: the constructor adds the strip's height below it, and
// snapshot() cuts the picture off here.
constexpr int clientHeight = 6030;
constexpr int backingLeft = 240, backingTop = 240, backingWidth = 3855, backingHeight = 5532;
// At 15 twips to a design pixel this is 241 by 341, the 239 by 339 viewport plus one pixel of
// border on each side.
constexpr int viewerLeft = 360, viewerTop = 360, viewerWidth = 3615, viewerHeight = 5115;
// One design pixel above the viewer's bottom edge (360 + 5115 = 5475), so the strip overlaps the
// border line instead of doubling it.
constexpr int scannerTop = 5460;
constexpr int columnLeft = 4320, columnWidth = 3570;
constexpr int framesTop = 150;
constexpr int controlTop = 2550, controlHeight = 2700;
// Three buttons and two gaps fill the column exactly: 3 * 1110 + 2 * 120 = 3570. Their bottom
// edge, 5322 + 450 = 5772, is level with that of the grey backing.
constexpr int buttonTop = 5322, buttonWidth = 1110, buttonHeight = 450, buttonGap = 120;
constexpr int thrusterSize = 540;

// The index is the level number used by the model and kept in the settings, so the order must not
// change. The texts are only marked for translation here; tr() looks them up where they are used.
const char *const levelCaptions[6] = {
    QT_TRANSLATE_NOOP("LanderWindow", "Auto-Pilot"), QT_TRANSLATE_NOOP("LanderWindow", "Beginner"),
    QT_TRANSLATE_NOOP("LanderWindow", "Novice"),     QT_TRANSLATE_NOOP("LanderWindow", "Junior"),
    QT_TRANSLATE_NOOP("LanderWindow", "Senior"),     QT_TRANSLATE_NOOP("LanderWindow", "Advanced")};
// The index is the model's unit number: 0 US, 1 metric.
const char *const unitCaptions[2] = {QT_TRANSLATE_NOOP("LanderWindow", "US (English)"),
                                     QT_TRANSLATE_NOOP("LanderWindow", "Metric")};
// The level's name as the control frame's title shows it ("Novice Level").
const char *const levelTitles[6] = {QT_TRANSLATE_NOOP("LanderWindow", "Auto-Pilot Level"),
                                    QT_TRANSLATE_NOOP("LanderWindow", "Beginner Level"),
                                    QT_TRANSLATE_NOOP("LanderWindow", "Novice Level"),
                                    QT_TRANSLATE_NOOP("LanderWindow", "Junior Level"),
                                    QT_TRANSLATE_NOOP("LanderWindow", "Senior Level"),
                                    QT_TRANSLATE_NOOP("LanderWindow", "Advanced Level")};

// A read-out: light green figures on a dark panel, like an instrument, at the right.
QLabel *asReadout(QLabel *label) {
    // The label is handed back at the end so that the call can wrap place() where the panel is
    // built.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(zoom::font(QString::fromLatin1(zoom::monoFamily), 10, true));
    // Border, corner and padding follow the zoom factor; the max keeps the border at least one
    // pixel wide at small zooms.
    label->setStyleSheet(QStringLiteral("QLabel { background: #102018; color: #6eff8c; "
                                        "border: %1px solid #5a6a60; border-radius: %2px; "
                                        "padding-right: %3px; }")
                             .arg(std::max(1, zoom::px(15)))
                             .arg(zoom::px(45))
                             .arg(zoom::px(75)));
    return label;
}

// The program's own sounds, from the folder of its executable.
SoundBuffer programSound(const char *name) {
    SoundBuffer sound;
    loadWaveTo(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name),
               sound);
    return sound;
}

// The columns' names in the language spoken, as the pendulum's and the wheel's tables have them.
CsvTable newFlightTable() {
    // The order must match the seven values recordStep() puts in each row.
    static const char *const columns[] = {
        QT_TRANSLATE_NOOP("LanderWindow", "time (s)"),
        QT_TRANSLATE_NOOP("LanderWindow", "altitude (m)"),
        QT_TRANSLATE_NOOP("LanderWindow", "descent speed (m/s)"),
        QT_TRANSLATE_NOOP("LanderWindow", "lateral speed (m/s)"),
        QT_TRANSLATE_NOOP("LanderWindow", "fuel (units)"),
        QT_TRANSLATE_NOOP("LanderWindow", "up thrust (1 fired)"),
        QT_TRANSLATE_NOOP("LanderWindow", "side thrust (1 fired)")};
    QStringList names;
    for (const char *column : columns)
        names << QCoreApplication::translate("LanderWindow", column);
    return CsvTable(names);
}

} // namespace

// Builds the widgets, puts the saved options into the model and the buttons, and connects the
// signals near the end, so nothing done before that reaches a click handler. The pacer is given
// its callback here but does not run until showState() finds the model flying.
LanderWindow::LanderWindow(ActivityContext &context, QWidget *parent)
    : ActivityWindow(context, parent), model_(clockSeededRandom(context.clock)),
      scene_(zoom::factor()), pacer_(clock(), stepPeriodMs, [this] { tick(); }),
      flightTable_(newFlightTable()), upThrustSound_(programSound("THRUSTR1.WAV")),
      sideThrustSound_(programSound("THRUSTR2.WAV")), landedSound_(programSound("LAND_OK.WAV")),
      crashedSound_(programSound("LAND_BAD.WAV")) {
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    setDesignSize(clientWidth, clientHeight + SimStrip::heightTwips);
    const double zoomFactor = zoom::factor();

    // The viewport and the scanner on their grey backing.
    auto *backing =
        place(new QFrame(this), nullptr, backingLeft, backingTop, backingWidth, backingHeight);
    backing->setFrameShape(QFrame::Panel);
    backing->setFrameShadow(QFrame::Raised);
    setColours(backing, QColor(192, 192, 192));

    auto *border =
        place(new QFrame(this), "picViewer", viewerLeft, viewerTop, viewerWidth, viewerHeight);
    border->setFrameShape(QFrame::Box);
    setColours(border, Qt::black, QColor(64, 64, 64));
    viewerView_ = new SurfaceView(scene_.viewer(), border);
    viewerView_->setAccessibleName(tr("Moon lander: press I for altitude, speed and fuel"));
    // Centres the view in its frame, which leaves the border line free on each side.
    viewerView_->move((border->width() - viewerView_->width()) / 2,
                      (border->height() - viewerView_->height()) / 2);

    // A child of the window, not of the viewer's frame, with 420 twips left free on either side.
    // It stays hidden until showCrash() raises it over the viewport.
    txtCrash_ = place(new QLabel(tr("Crash!!"), this), "txtCrash", viewerLeft + 420,
                      viewerTop + 1920, viewerWidth - 840, 1080);
    txtCrash_->setAlignment(Qt::AlignCenter);
    txtCrash_->setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 28, true));
    txtCrash_->setFrameShape(QFrame::Box);
    txtCrash_->setLineWidth(std::max(1, zoom::px(30)));
    setColours(txtCrash_, Qt::white, QColor(255, 0, 0));
    txtCrash_->hide();

    scannerView_ = new SurfaceView(scene_.scanner(), this);
    scannerView_->setObjectName(QStringLiteral("picScanner"));
    scannerView_->setAccessibleName(tr("Scanner"));
    scannerView_->move(zoom::px(viewerLeft), zoom::px(scannerTop));

    // Level and units, sharing their place with the trajectory plot.
    fraMode_ = place(new QGroupBox(tr("Level"), this), "fraMode", columnLeft, framesTop,
                     columnWidth, 1290);
    // Two columns of three: option 4, for example, goes to the right column (1920) in the second
    // row (300 + 1 * 300 = 600). The id given to the group is the level itself, which
    // levelClicked() receives.
    for (int i = 0; i < 6; ++i) {
        auto *option = new QRadioButton(tr(levelCaptions[i]), fraMode_);
        option->setObjectName(QStringLiteral("optMode%1").arg(i));
        option->setGeometry(
            zoom::rect(i < 3 ? 240 : 1920, 300 + (i % 3) * 300, i < 3 ? 1560 : 1500, 285));
        optMode_.add(i, option);
    }
    fraUnits_ = place(new QGroupBox(tr("Units"), this), "fraUnits", columnLeft, framesTop + 1380,
                      columnWidth, 930);
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(tr(unitCaptions[i]), fraUnits_);
        option->setObjectName(QStringLiteral("optUnits%1").arg(i));
        option->setGeometry(zoom::rect(240, 300 + i * 300, 2400, 285));
        optUnits_.add(i, option);
    }
    // Covers the same area as the two option frames together: they run from 150 to 150 + 1380 +
    // 930 = 2460, and so does this one (150 + 2310). showState() shows either them or the plot.
    fraTrajectory_ = place(new QGroupBox(tr("Trajectory to Pad"), this), "fraTrajectory",
                           columnLeft, framesTop, columnWidth, 2310);
    trajectoryView_ = new SurfaceView(scene_.trajectory(), fraTrajectory_);
    trajectoryView_->setObjectName(QStringLiteral("picTrajectory"));
    trajectoryView_->setAccessibleName(tr("Trajectory to Pad"));
    trajectoryView_->move((fraTrajectory_->width() - trajectoryView_->width()) / 2, zoom::px(285));
    fraTrajectory_->hide();

    // The control panel: captions on the left, read-outs in two columns.
    fraControl_ = place(new QGroupBox(this), "fraControl", columnLeft, controlTop, columnWidth,
                        controlHeight);
    place(new QLabel(tr("Time:"), fraControl_), nullptr, 150, 255, 900, 330);
    lblTime_ = asReadout(place(new QLabel(fraControl_), "lblTime", 1080, 255, 1170, 330));
    lblVUnits_ = place(new QLabel(fraControl_), "lblVUnits", 1080, 630, 1170, 255);
    lblSUnits_ = place(new QLabel(fraControl_), "lblSUnits", 2310, 630, 1140, 255);
    lblVUnits_->setAlignment(Qt::AlignCenter);
    lblSUnits_->setAlignment(Qt::AlignCenter);
    place(new QLabel(tr("Altitude"), fraControl_), nullptr, 150, 900, 900, 330);
    lblElevation_ = asReadout(place(new QLabel(fraControl_), "lblElevation", 1080, 900, 1170, 330));
    lblDescent_ = asReadout(place(new QLabel(fraControl_), "lblDescent", 2310, 900, 1140, 330));
    place(new QLabel(tr("Position"), fraControl_), nullptr, 150, 1275, 900, 330);
    lblTargetLoc_ =
        asReadout(place(new QLabel(fraControl_), "lblTargetLoc", 1080, 1275, 1170, 330));
    lblLateral_ = asReadout(place(new QLabel(fraControl_), "lblLateral", 2310, 1275, 1140, 330));
    place(new QLabel(tr("Fuel:"), fraControl_), nullptr, 150, 1665, 900, 330);
    panFuel_ = place(new ThreeDPanel(fraControl_), "panFuel", 1080, 1665, 2370, 330);
    panFuel_->setFloodColor(QColor(30, 160, 60));
    panFuel_->setShowPercent(true);
    lblThrust_ = place(new QLabel(tr("Thrusters:"), fraControl_), "lblThrust", 150,
                       2040 + (thrusterSize - 330) / 2, 900, 330);
    const char *const thrusterNames[3] = {"btnLeft", "btnUp", "btnRight"};
    // Pointers to the members, so that the loop can store each new button in its own member.
    ThreeDButton **thrusters[3] = {&btnLeft_, &btnUp_, &btnRight_};
    // Left edges fall at 1320, 2100 and 2880, so the last button ends at 3420 inside the 3570 wide
    // frame. The order left, up, right is also the one thruster() uses.
    for (int i = 0; i < 3; ++i) {
        auto *button = place(new ThreeDButton({}, fraControl_), thrusterNames[i],
                             1320 + i * (thrusterSize + 240), 2040, thrusterSize, thrusterSize);
        button->setPicture(thrusterPicture(i, 30, zoomFactor));
        // A click on a thruster leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        *thrusters[i] = button;
    }
    btnLeft_->setToolTip(tr("Left thruster: pushes to the right"));
    btnUp_->setToolTip(tr("Up thruster: slows the fall"));
    btnRight_->setToolTip(tr("Right thruster: pushes to the left"));
    btnLeft_->setAccessibleName(tr("Left thruster"));
    btnUp_->setAccessibleName(tr("Up thruster"));
    btnRight_->setAccessibleName(tr("Right thruster"));

    // Start, Help, Exit.
    const auto bottomLeft = [](int i) { return columnLeft + i * (buttonWidth + buttonGap); };
    btnStart_ = place(new ThreeDButton(tr("&Start"), this), "btnStart", bottomLeft(0), buttonTop,
                      buttonWidth, buttonHeight);
    cmdHelp_ = place(new ThreeDButton(tr("&Help"), this), "cmdHelp", bottomLeft(1), buttonTop,
                     buttonWidth, buttonHeight);
    cmdExit_ = place(new ThreeDButton(tr("E&xit"), this), "cmdExit", bottomLeft(2), buttonTop,
                     buttonWidth, buttonHeight);

    // The settings choose the options.
    const int level = std::clamp<int>(settings().LanderLevel, 0, 5);
    // Both options are clamped because they index fixed arrays and button groups below; a stored
    // level of 9 becomes 5. The explicit int is needed as the settings hold a narrower type than
    // the bounds.
    const int units = std::clamp<int>(settings().LanderUnits, 0, 1);
    model_.setLevel(level);
    model_.setUnits(units);
    // Comes after setUnits() so that the first figures are in the chosen unit; the model's
    // read-out strings are empty until they are computed.
    model_.showReadouts();
    optMode_.at(level)->setChecked(true);
    optUnits_.at(units)->setChecked(true);
    showLevelCaption();
    showUnitCaptions();

    strip_ = new SimStrip(*this, clientHeight, clientWidth);
    connect(strip_->addStep(nullptr), &QPushButton::clicked, this, &LanderWindow::stepClicked);
    strip_->addSpeed(pacer_);
    cmdSaveData_ = strip_->addButton(
        tr("Save &data..."), QStringLiteral("cmdSaveData"),
        tr("Save the flight's altitude, speeds, fuel and thrust for a spreadsheet"), 1215, 480);
    cmdSavePicture_ = strip_->addButton(tr("Save pi&cture..."), QStringLiteral("cmdSavePicture"),
                                        tr("Save the flight's picture"), 1335);
    // The table's text is built as an argument, before the dialog opens, so the file holds the
    // flight as it was at the click.
    connect(cmdSaveData_, &QPushButton::clicked, this, [this] {
        fileDialogs::save(*this, tr("Save data"),
                          fileDialogs::datedName(QStringLiteral("lander"), QStringLiteral("csv")),
                          tr("Comma-separated values (*.csv)"), flightTable_.text(), &pacer_);
    });
    // The picture is likewise taken before the dialog opens, so the dialog cannot appear in it.
    connect(cmdSavePicture_, &QPushButton::clicked, this, [this] {
        fileDialogs::save(*this, tr("Save picture"),
                          fileDialogs::datedName(QStringLiteral("lander"), QStringLiteral("png")),
                          tr("PNG pictures (*.png)"), fileDialogs::pngBytes(snapshot()), &pacer_);
    });

    connect(&optMode_, &ControlArray::clicked, this, &LanderWindow::levelClicked);
    connect(&optUnits_, &ControlArray::clicked, this, &LanderWindow::unitsClicked);
    connect(btnStart_, &QPushButton::clicked, this, &LanderWindow::startClicked);
    connect(cmdExit_, &QPushButton::clicked, this, &LanderWindow::exitClicked);
    connect(cmdHelp_, &QPushButton::clicked, this, &LanderWindow::helpClicked);
    // The three thrusters share fire(), which gets the model's operation as a member pointer.
    connect(btnLeft_, &QPushButton::clicked, this, [this] { fire(&LanderModel::fireLeft); });
    connect(btnUp_, &QPushButton::clicked, this, [this] { fire(&LanderModel::fireUp); });
    connect(btnRight_, &QPushButton::clicked, this, [this] { fire(&LanderModel::fireRight); });

    // Nothing has been flown yet, but the surfaces need a first picture and the widgets must match
    // the stopped state.
    scene_.drawFrame(model_);
    showState();
    tellReadouts();
}

// 0 is left and 1 is up; every other index gives the right thruster.
ThreeDButton *LanderWindow::thruster(int index) const {
    return index == 0 ? btnLeft_ : index == 1 ? btnUp_ : btnRight_;
}

// Searches nested children too, so labels inside the control frame are found; the result is null
// when no label has that name.
QLabel *LanderWindow::label(const char *name) const {
    return findChild<QLabel *>(QLatin1String(name));
}

void LanderWindow::showUnitCaptions() {
    lblVUnits_->setText(model_.valueUnitsCaption());
    lblSUnits_->setText(model_.speedUnitsCaption());
}

void LanderWindow::showLevelCaption() {
    // The level must lie in 0 to 5, as it indexes the titles directly.
    fraControl_->setTitle(tr(levelTitles[model_.level()]));
}

void LanderWindow::showCrash(bool visible) {
    txtCrash_->setVisible(visible);
    if (visible) {
        txtCrash_->raise();
        // Painted at once, because the landing sound that follows holds up the event loop that
        // would otherwise paint it.
        txtCrash_->repaint();
    }
}

// Brings the widgets, the plot and the pacer into line with the model. Call it after whatever may
// change the flight state: it is also what starts and stops the step timer, so a missed call would
// leave the timer in its old state.
void LanderWindow::showState() {
    const LanderModel &m = model_;
    const bool stopped = m.state() == LanderModel::State::Stopped;
    const bool flying = m.state() == LanderModel::State::Flying;
    btnStart_->setText(stopped ? tr("&Start") : flying ? tr("&Pause") : tr("&Resume"));
    // One button serves both purposes, and exitClicked() makes the same test on inFlight(). A
    // paused flight still counts as in flight, so it shows Stop.
    cmdExit_->setText(m.inFlight() ? tr("&Stop") : tr("E&xit"));
    fraMode_->setVisible(!m.inFlight());
    fraUnits_->setVisible(!m.inFlight());
    fraTrajectory_->setVisible(m.inFlight());

    // Thrusters: all shown (and disabled) while stopped; during a flight those of the level.
    const int level = m.level();
    const bool all = !m.inFlight();
    lblThrust_->setVisible(all || level != 0);
    // In flight, level 0 shows no thruster, level 1 only the side ones, level 2 only the upper
    // one, and levels 3 to 5 all three.
    btnLeft_->setVisible(all || (level != 0 && level != 2));
    btnRight_->setVisible(all || (level != 0 && level != 2));
    btnUp_->setVisible(all || (level != 0 && level != 1));
    for (ThreeDButton *b : {btnLeft_, btnUp_, btnRight_})
        b->setEnabled(m.thrustersEnabled());

    showReadouts();
    // Clears the plot when no flight runs, so the finished path disappears with the first call
    // after a touchdown.
    scene_.drawTrajectory(m);

    strip_->cmdStep()->setEnabled(m.state() == LanderModel::State::Paused);
    // Rows stay after a landing, so the data can be saved until the next start empties the table.
    cmdSaveData_->setEnabled(flightTable_.rowCount() > 0);
    // This runs after every tick, so a pacer that is already active is left alone rather than
    // started again at each step.
    if (!flying)
        pacer_.stop();
    else if (!pacer_.isActive())
        pacer_.start();
}

// Only copies what the model last computed. The strings change when the model measures or its own
// showReadouts() runs, not through this call.
void LanderWindow::showReadouts() {
    const LanderModel &m = model_;
    lblTime_->setText(m.timeText());
    lblDescent_->setText(m.descentText());
    lblLateral_->setText(m.lateralText());
    lblElevation_->setText(m.elevationText());
    lblTargetLoc_->setText(m.targetText());
    // The colour changes strictly below 10: a gauge at 10 stays green and one at 9 is red, the
    // same bound as the model's low fuel event.
    panFuel_->setFloodPercent(m.fuelPercent());
    // Red when the tank is nearly empty.
    panFuel_->setFloodColor(m.fuelPercent() < 10 ? QColor(210, 30, 30) : QColor(30, 160, 60));
}

// Returns false when the wait for the landing sound reports that the window must not go on; the
// remaining events are then dropped, and the caller has to return without drawing or touching
// widgets.
bool LanderWindow::playEvents() {
    for (LanderModel::Event event : model_.takeEvents()) {
        switch (event) {
        case LanderModel::Event::UpThrust:
            // Thruster sounds play in the background, so the flight goes on meanwhile; only the
            // touchdown sound is waited for.
            sound().play(upThrustSound_, PlayMode::Async);
            break;
        case LanderModel::Event::SideThrust:
            sound().play(sideThrustSound_, PlayMode::Async);
            break;
        case LanderModel::Event::LowFuel:
            sound().beep();
            break;
        case LanderModel::Event::Landed:
        case LanderModel::Event::Crashed:
            // The work record is closed before touchDown(), which waits for the sound and may tell
            // us to stop. Done afterwards, the record could be lost.
            endFlight(work::Outcome::Finished, event == LanderModel::Event::Crashed);
            if (!touchDown(event == LanderModel::Event::Crashed)) return false;
            break;
        }
    }
    return true;
}

QString LanderWindow::spokenReadouts() const {
    const LanderModel &m = model_;
    // The unit is read off the caption, which contains "(m)" only for metric. Each unit has a full
    // sentence of its own, so translators need not join fragments.
    const bool metric = m.valueUnitsCaption().contains(QStringLiteral("(m)"));
    const QString readouts =
        metric ? tr("Time %1. Altitude %2 metres. Descent speed %3, sideways speed %4 metres a "
                    "second. Position %5. Fuel %6 percent.")
               : tr("Time %1. Altitude %2 feet. Descent speed %3, sideways speed %4 feet a "
                    "second. Position %5. Fuel %6 percent.");
    // The five texts are filled in together, so a percent sign inside one of them cannot be taken
    // for a placeholder. That leaves %6 for the fuel number.
    return readouts
        .arg(m.timeText().trimmed(), m.elevationText().trimmed(), m.descentText().trimmed(),
             m.lateralText().trimmed(), m.targetText().trimmed())
        .arg(m.fuelPercent());
}

void LanderWindow::tellReadouts() {
    describeForScreenReader(*viewerView_, spokenReadouts());
}

// Returns true when the key was used. Ctrl and Alt combinations are passed on so that shortcuts
// and button mnemonics keep working; Shift is allowed, since many keyboards need it for the
// question mark.
bool LanderWindow::takeKey(QKeyEvent &event, QWidget &) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (event.key() != Qt::Key_I && event.key() != Qt::Key_Question) return false;
    tellReadouts();
    return true;
}

// Runs when the model has already stopped the flight, and returns false if playSync() does. In
// that case nothing more is touched, not even the crash sign.
bool LanderWindow::touchDown(bool crashed) {
    // The landing sound holds everything up: show the touchdown first. The viewport keeps the
    // last frame until the sound has played.
    describeForScreenReader(
        *viewerView_,
        (crashed ? tr("Crashed! %1") : tr("Landed safely. %1")).arg(spokenReadouts()));
    if (crashed) showCrash(true);
    showReadouts();
    // Called directly because drawTrajectory() would clear the plot now that the model is no
    // longer in flight.
    scene_.drawFlightPath(model_);
    // Forces the last figures onto the screen before the sound blocks further painting.
    fraControl_->repaint();
    if (!playSync(crashed ? crashedSound_ : landedSound_)) return false;
    showCrash(false);
    return true;
}

void LanderWindow::tick() {
    model_.step();
    afterStep();
}

void LanderWindow::stepClicked() {
    // stepPaused() would do nothing in another state, but afterStep() would still add a row for a
    // step that was never flown.
    if (model_.state() != LanderModel::State::Paused) return;
    model_.stepPaused();
    afterStep();
}

// The order matters. The row is recorded first, so the touchdown step is in the table before its
// sound holds things up. The frame is drawn last, which puts the crash dust on the viewport only
// after the sound, and showState() then stops the pacer if the flight is over.
void LanderWindow::afterStep() {
    recordStep();
    if (!playEvents()) return;
    scene_.drawFrame(model_);
    showState();
}

// A touchdown may end below the ground line, so an altitude of -4 is stored as 0, while fuel is
// stored as it is and may be negative. The thrust columns use the flames of the step's frame,
// which are none at a touchdown. Left and right share one column.
void LanderWindow::recordStep() {
    const LanderModel &m = model_;
    const LanderModel::Flames fired = m.frameFlames();
    flightTable_.addRow({m.flightTime(), static_cast<double>(std::max(0, m.altitude())), -m.velY(),
                         m.velX(), static_cast<double>(m.fuel()), fired.up ? 1.0 : 0.0,
                         fired.left || fired.right ? 1.0 : 0.0});
}

QImage LanderWindow::snapshot() {
    // Only the part above the control strip is taken.
    return grab(QRect(0, 0, width(), zoom::px(clientHeight))).toImage();
}

// Plays the sound at once but redraws nothing: the flame and the gauge follow with the next step,
// when afterStep() updates the window.
void LanderWindow::fire(void (LanderModel::*thruster)()) {
    (model_.*thruster)();
    playEvents();
}

void LanderWindow::startClicked() {
    // Read before startPauseResume(), which changes it. Together with the test below it tells a
    // real start from a pause or resume, so one flight gets one work record.
    const bool newFlight = !model_.inFlight();
    // Only a start from the stopped state empties the table; a resumed flight keeps adding to its
    // rows.
    if (model_.state() == LanderModel::State::Stopped) flightTable_ = newFlightTable();
    model_.startPauseResume();
    if (newFlight && model_.inFlight()) {
        flight_.begin(activityKey());
        flight_.item().options =
            work::keyValues({{QStringLiteral("units"), QString::number(model_.units())},
                             {QStringLiteral("level"), QString::number(model_.level())}});
    }
    showState();
}

void LanderWindow::endFlight(work::Outcome outcome, bool crashed) {
    // Without an open record there is nothing to close, for instance when the window is closed
    // before the first start.
    if (!flight_.active()) return;
    std::vector<std::pair<QString, QString>> summary = {
        {QStringLiteral("level"), QString::number(model_.level())},
        {QStringLiteral("start_altitude"), QString::number(model_.startAltitude())},
        {QStringLiteral("start_offset"), QString::number(model_.startOffset())},
        {QStringLiteral("seconds"), QString::number(model_.flightTime())},
        {QStringLiteral("fuel"), QString::number(model_.fuel())},
        {QStringLiteral("offset"), QString::number(model_.offset())},
        {QStringLiteral("speed_x"), QString::number(model_.velX())},
        {QStringLiteral("speed_y"), QString::number(model_.velY())}};
    // Only a flight that came down gets a "landed" entry, placed second, right after the level. A
    // flight broken off by the user has none.
    if (outcome == work::Outcome::Finished)
        summary.insert(summary.begin() + 1, {QStringLiteral("landed"),
                                             crashed ? QStringLiteral("0") : QStringLiteral("1")});
    flight_.item().summary = work::keyValues(summary);
    flight_.endInto(recorder(), outcome);
}

void LanderWindow::exitClicked() {
    if (model_.inFlight()) {
        // The record is closed before stopFlight(), so its summary takes the figures of the flight
        // while it is still running.
        endFlight(work::Outcome::Left, false);
        model_.stopFlight();
        showState();
    } else {
        close();
    }
}

void LanderWindow::helpClicked() {
    showHelp();
}

void LanderWindow::levelClicked(int level) {
    // The level is kept in the settings as well, so the next window opens with it. The level
    // buttons are hidden during a flight, so a click here comes between flights.
    settings().LanderLevel = static_cast<std::int16_t>(level);
    model_.setLevel(level);
    showLevelCaption();
}

void LanderWindow::unitsClicked(int units) {
    settings().LanderUnits = static_cast<std::int16_t>(units);
    model_.setUnits(units);
    // The captions are renewed here because showState() does not touch them.
    showUnitCaptions();
}

// Closes an open record first, then ends the flight. The pacer is stopped explicitly, since
// showState(), which otherwise does that, is not called here.
void LanderWindow::stopActivity() {
    endFlight(work::Outcome::Left, false);
    if (model_.inFlight()) model_.stopFlight();
    pacer_.stop();
}

ActivityWindow *createLanderWindow(ActivityContext &context) {
    return new LanderWindow(context);
}
