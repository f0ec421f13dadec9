/*
 * Builds the Moon Lander window and keeps its controls in step with a LanderModel, which holds the
 * flight itself. Start, Stop and the ticks of Timer1 go to the model first; showState() then reads
 * the model back and sets captions, frames, thrusters, read-outs and the timer from it. The model
 * calls back for the crash text and the touchdown, where something has to be painted before
 * control returns to the event loop. Level and units go both to the model and to the settings,
 * from which the constructor restores them.
 */
#include "lander_window.h"
#include "random.h"

#include "help.h"
#include "surface_view.h"
#include "zoom.h"

#include <QCoreApplication>
#include <QFrame>
#include <algorithm>
#include <cmath>

namespace {

constexpr int helpContext = 8;

// Design, in twips. The client area; the viewport and the scanner strip below it on a grey
// backing; the frames and buttons on the right.
constexpr int clientWidth = 8010;
constexpr int clientHeight = 6030;
constexpr int backingLeft = 240, backingTop = 240, backingWidth = 3855, backingHeight = 5532;
constexpr int viewerLeft = 360, viewerTop = 360, viewerWidth = 3615, viewerHeight = 5115;
// The viewport ends at 360 + 5115 = 5475, so the scanner overlaps its bottom edge by 15 twips.
constexpr int scannerTop = 5460;
constexpr int columnLeft = 4320, columnWidth = 3570;
constexpr int framesTop = 150;
constexpr int controlTop = 2550, controlHeight = 2700;
// Three buttons and two gaps fill the column exactly: 3 x 1110 + 2 x 120 = 3570.
constexpr int buttonTop = 5322, buttonWidth = 1110, buttonHeight = 450, buttonGap = 120;
constexpr int thrusterSize = 540;

// The index is the level number that the settings store and the model takes, so the order is
// fixed; showState() chooses the thrusters by the same number.
const char *const levelCaptions[6] = {"Auto-Pilot", "Beginner", "Novice",
                                      "Junior",     "Senior",   "Advanced"};
const char *const unitCaptions[2] = {"US (English)", "Metric"};

// Converts the edges and takes the size as their difference, rather than converting width and
// height by themselves. Rectangles that share an edge in twips therefore share it in pixels too,
// however the zoom rounds.
QRect twips(int left, int top, int width, int height) {
    return {zoom::px(left), zoom::px(top), zoom::px(left + width) - zoom::px(left),
            zoom::px(top + height) - zoom::px(top)};
}

QLabel *makeLabel(const QString &text, QWidget *parent, QRect where,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // The parent owns the label, so a caller that never changes the text can drop the pointer, as
    // the constructor does for "Time:" and "Fuel:".
    auto *label = new QLabel(text, parent);
    label->setGeometry(where);
    label->setAlignment(align);
    return label;
}

// A read-out: light green figures on a dark panel, like an instrument.
QLabel *makeReadout(QWidget *parent, QRect where) {
    auto *label = makeLabel({}, parent, where, Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(zoom::font(QString::fromLatin1(zoom::monoFamily), 10, true));
    // The sizes follow the zoom, but the border is held to at least one pixel so that it cannot
    // vanish at a small zoom.
    label->setStyleSheet(QStringLiteral("QLabel { background: #102018; color: #6eff8c; "
                                        "border: %1px solid #5a6a60; border-radius: %2px; "
                                        "padding-right: %3px; }")
                             .arg(std::max(1, zoom::px(15)))
                             .arg(zoom::px(45))
                             .arg(zoom::px(75)));
    return label;
}

} // namespace

frmLander::frmLander(ActivityContext &context, QWidget *parent) : ActivityWindow(context, parent) {
    setWindowTitle(QStringLiteral("Moon Lander"));
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    setDesignSize(clientWidth, clientHeight);
    const double zoomFactor = zoom::factor();

    // The art comes first because the model is constructed from it. The header declares them in
    // the same order, so the model is also destroyed before the art.
    art_ = std::make_unique<LanderArt>(zoomFactor);
    model_ = std::make_unique<LanderModel>(*art_, sound(), clock(),
                                           clockSeededRandom(context.clock),
                                           QCoreApplication::applicationDirPath());
    // Both callbacks look up the control pointers when they are called, so they can be set before
    // the controls exist, as long as no flight runs until the constructor is done.
    model_->setOnCrashText([this](bool visible) { showCrash(visible); });
    model_->setOnTouchdown([this] {
        // The landing sound holds everything up: show the touchdown's read-outs now.
        showReadouts();
        // Setting a label's text merely schedules its painting; repaint() paints at once.
        fraControl->repaint();
    });

    // The viewport and the scanner on their grey backing.
    auto *backing = new QFrame(this);
    backing->setGeometry(twips(backingLeft, backingTop, backingWidth, backingHeight));
    backing->setFrameShape(QFrame::Panel);
    backing->setFrameShadow(QFrame::Raised);
    backing->setAutoFillBackground(true);
    QPalette grey = backing->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    backing->setPalette(grey);

    auto *border = new QFrame(this);
    border->setGeometry(twips(viewerLeft, viewerTop, viewerWidth, viewerHeight));
    border->setFrameShape(QFrame::Box);
    border->setAutoFillBackground(true);
    QPalette black = border->palette();
    black.setColor(QPalette::Window, Qt::black);
    // A plain box frame draws its line in WindowText, which gives a dark grey outline round the
    // black.
    black.setColor(QPalette::WindowText, QColor(64, 64, 64));
    border->setPalette(black);
    picViewer = border;
    viewerView = new SurfaceView(model_->viewer(), border);
    // The view keeps its own size and is centred, so spare pixels become an even black margin.
    viewerView->move((border->width() - viewerView->width()) / 2,
                     (border->height() - viewerView->height()) / 2);

    txtCrash = new QLabel(QStringLiteral("Crash!!"), this);
    txtCrash->setAlignment(Qt::AlignCenter);
    txtCrash->setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 28, true));
    txtCrash->setAutoFillBackground(true);
    txtCrash->setFrameShape(QFrame::Box);
    txtCrash->setLineWidth(std::max(1, zoom::px(30)));
    QPalette crash = txtCrash->palette();
    crash.setColor(QPalette::Window, Qt::white);
    crash.setColor(QPalette::WindowText, QColor(255, 0, 0));
    txtCrash->setPalette(crash);
    // The text is a child of the window, not of the viewport, hence the viewport's offset in its
    // position. It is inset by 420 twips at each side: 3615 - 840 = 2775.
    txtCrash->setGeometry(twips(viewerLeft + 420, viewerTop + 1920, viewerWidth - 840, 1080));
    txtCrash->hide();

    picScanner = new SurfaceView(model_->scanner(), this);
    picScanner->move(zoom::px(viewerLeft), zoom::px(scannerTop));

    // Level and units, sharing their place with the trajectory plot.
    fraMode = new QGroupBox(QStringLiteral("Level"), this);
    fraMode->setGeometry(twips(columnLeft, framesTop, columnWidth, 1290));
    for (int i = 0; i < 6; ++i) {
        auto *option = new QRadioButton(QString::fromLatin1(levelCaptions[i]), fraMode);
        // Two columns of three, filled downwards: option 4 goes to the right column at 1920, and 4
        // % 3 = 1 puts it at 300 + 300 = 600.
        option->setGeometry(
            twips(i < 3 ? 240 : 1920, 300 + (i % 3) * 300, i < 3 ? 1560 : 1500, 285));
        optMode.add(i, option);
    }
    fraUnits = new QGroupBox(QStringLiteral("Units"), this);
    fraUnits->setGeometry(twips(columnLeft, framesTop + 1380, columnWidth, 930));
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(QString::fromLatin1(unitCaptions[i]), fraUnits);
        option->setGeometry(twips(240, 300 + i * 300, 2400, 285));
        optUnits.add(i, option);
    }
    fraTrajectory = new QGroupBox(QStringLiteral("Trajectory to Pad"), this);
    // Takes exactly the place of the two frames above: the units start 1380 below the level frame
    // and are 930 high, 1380 + 930 = 2310.
    fraTrajectory->setGeometry(twips(columnLeft, framesTop, columnWidth, 2310));
    picTrajectory = new SurfaceView(model_->trajectory(), fraTrajectory);
    picTrajectory->move((fraTrajectory->width() - picTrajectory->width()) / 2, zoom::px(285));
    fraTrajectory->hide();

    // The control panel.
    fraControl = new QGroupBox(this);
    fraControl->setGeometry(twips(columnLeft, controlTop, columnWidth, controlHeight));
    makeLabel(QStringLiteral("Time:"), fraControl, twips(150, 255, 900, 330));
    lblTime = makeReadout(fraControl, twips(1080, 255, 1170, 330));
    lblVUnits = makeLabel({}, fraControl, twips(1080, 630, 1170, 255), Qt::AlignCenter);
    lblSUnits = makeLabel({}, fraControl, twips(2310, 630, 1140, 255), Qt::AlignCenter);
    makeLabel(QStringLiteral("Altitude"), fraControl, twips(150, 900, 900, 330));
    lblElevation = makeReadout(fraControl, twips(1080, 900, 1170, 330));
    lblDescent = makeReadout(fraControl, twips(2310, 900, 1140, 330));
    makeLabel(QStringLiteral("Position"), fraControl, twips(150, 1275, 900, 330));
    lblTargetLoc = makeReadout(fraControl, twips(1080, 1275, 1170, 330));
    lblLateral = makeReadout(fraControl, twips(2310, 1275, 1140, 330));
    makeLabel(QStringLiteral("Fuel:"), fraControl, twips(150, 1665, 900, 330));
    panFuel = new ThreeDPanel(fraControl);
    panFuel->setGeometry(twips(1080, 1665, 2370, 330));
    panFuel->setFloodColor(QColor(30, 160, 60));
    panFuel->setShowPercent(true);
    lblThrust = makeLabel(QStringLiteral("Thrusters:"), fraControl,
                          twips(150, 2040 + (thrusterSize - 330) / 2, 900, 330));
    const QPixmap pictures[3] = {thrusterPicture(0, 30, zoomFactor),
                                 thrusterPicture(1, 30, zoomFactor),
                                 thrusterPicture(2, 30, zoomFactor)};
    // Pointers to the member pointers, so that one loop can create each button and store it in its
    // own member. The order left, up, right is that of thrusterButton().
    ThreeDButton **thrusters[3] = {&btnLeft, &btnUp, &btnRight};
    for (int i = 0; i < 3; ++i) {
        auto *button = new ThreeDButton({}, fraControl);
        button->setPicture(pictures[i]);
        button->setGeometry(
            twips(1320 + i * (thrusterSize + 240), 2040, thrusterSize, thrusterSize));
        // A click on a thruster leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        *thrusters[i] = button;
    }
    btnLeft->setToolTip(QStringLiteral("Left thruster: pushes to the right"));
    btnUp->setToolTip(QStringLiteral("Up thruster: slows the fall"));
    btnRight->setToolTip(QStringLiteral("Right thruster: pushes to the left"));

    // Start, Help, Exit.
    btnStart = new ThreeDButton(QStringLiteral("&Start"), this);
    cmdHelp = new ThreeDButton(QStringLiteral("&Help"), this);
    cmdExit = new ThreeDButton(QStringLiteral("E&xit"), this);
    ThreeDButton *bottom[3] = {btnStart, cmdHelp, cmdExit};
    for (int i = 0; i < 3; ++i)
        bottom[i]->setGeometry(twips(columnLeft + i * (buttonWidth + buttonGap), buttonTop,
                                     buttonWidth, buttonHeight));

    // The settings choose the options.
    const int level = std::clamp<int>(settings().LanderLevel, 0, 5);
    // Level and units index the caption arrays and the options, so a stored value out of range is
    // pulled to the nearest valid one: level 9 becomes 5, units -1 become 0. The settings are not
    // rewritten here.
    const int units = std::clamp<int>(settings().LanderUnits, 0, 1);
    model_->setLevel(level);
    model_->setUnits(units);
    optMode.at(level)->setChecked(true);
    optUnits.at(units)->setChecked(true);
    fraControl->setTitle(QString::fromLatin1(levelCaptions[level]) + QStringLiteral(" Level"));
    showUnitCaptions();
    model_->showReadouts();

    // Connected after the options are checked, so that restoring them cannot reach the handlers
    // that write the settings.
    connect(&optMode, &ControlArray::clicked, this, &frmLander::optMode_Click);
    connect(&optUnits, &ControlArray::clicked, this, &frmLander::optUnits_Click);
    connect(btnStart, &QPushButton::clicked, this, &frmLander::btnStart_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLander::cmdExit_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLander::cmdHelp_Click);
    // Thruster clicks refresh nothing here; their effect shows at the next tick, when
    // Timer1_Timer() calls showState().
    connect(btnLeft, &QPushButton::clicked, this, [this] { model_->fireLeft(); });
    connect(btnUp, &QPushButton::clicked, this, [this] { model_->fireUp(); });
    connect(btnRight, &QPushButton::clicked, this, [this] { model_->fireRight(); });
    connect(&Timer1, &QTimer::timeout, this, &frmLander::Timer1_Timer);

    showState();
}

// A number other than 0 or 1 gives the right button.
ThreeDButton *frmLander::thrusterButton(int thruster) const {
    return thruster == 0 ? btnLeft : thruster == 1 ? btnUp : btnRight;
}

// Finds a label by its exact member name. Names not listed give nullptr, among them lblThrust,
// which is a caption and not a read-out.
QLabel *frmLander::readout(const char *name) const {
    const QString n = QString::fromLatin1(name);
    if (n == QLatin1String("lblTime")) return lblTime;
    if (n == QLatin1String("lblDescent")) return lblDescent;
    if (n == QLatin1String("lblLateral")) return lblLateral;
    if (n == QLatin1String("lblElevation")) return lblElevation;
    if (n == QLatin1String("lblTargetLoc")) return lblTargetLoc;
    if (n == QLatin1String("lblVUnits")) return lblVUnits;
    if (n == QLatin1String("lblSUnits")) return lblSUnits;
    return nullptr;
}

void frmLander::showUnitCaptions() {
    lblVUnits->setText(model_->valueUnitsCaption());
    lblSUnits->setText(model_->speedUnitsCaption());
}

// raise() puts the text above the viewport, and repaint() paints it at once, so it appears even if
// the model keeps control for a while.
void frmLander::showCrash(bool visible) {
    txtCrash->setVisible(visible);
    if (visible) {
        txtCrash->raise();
        txtCrash->repaint();
    }
}

// Derives everything from the model and remembers nothing, so it can be called after any change
// and as often as needed.
void frmLander::showState() {
    const LanderModel &m = *model_;
    const bool stopped = m.state() == LanderModel::State::Stopped;
    btnStart->setText(stopped                                   ? QStringLiteral("&Start")
                      : m.state() == LanderModel::State::Flying ? QStringLiteral("&Pause")
                                                                : QStringLiteral("&Resume"));
    // The caption and cmdExit_Click() both go by inFlight(), so the button does what it says.
    cmdExit->setText(m.inFlight() ? QStringLiteral("&Stop") : QStringLiteral("E&xit"));
    fraMode->setVisible(!m.inFlight());
    fraUnits->setVisible(!m.inFlight());
    fraTrajectory->setVisible(m.inFlight());

    // Thrusters: all shown (and disabled) while stopped; during a flight those of the level.
    const int level = m.level();
    // In flight, level 0 shows neither thrusters nor their caption, level 1 the left and right
    // pair, level 2 the up button alone, and levels 3 to 5 all three.
    const bool all = !m.inFlight();
    lblThrust->setVisible(all || level != 0);
    btnLeft->setVisible(all || (level != 0 && level != 2));
    btnRight->setVisible(all || (level != 0 && level != 2));
    btnUp->setVisible(all || (level != 0 && level != 1));
    for (ThreeDButton *b : {btnLeft, btnUp, btnRight})
        b->setEnabled(m.thrustersEnabled());

    showReadouts();

    if (m.timerEnabled()) {
        // QTimer::start() begins the countdown anew, so a timer already running at the right
        // interval is left alone; otherwise a call between two ticks would delay the next step.
        if (Timer1.interval() != m.timerInterval() || !Timer1.isActive())
            Timer1.start(m.timerInterval());
    } else {
        Timer1.stop();
        Timer1.setInterval(m.timerInterval());
    }
}

// Leaves frames and timer alone, so the touchdown callback can use it while the model is still at
// work.
void frmLander::showReadouts() {
    const LanderModel &m = *model_;
    lblTime->setText(m.timeText());
    lblDescent->setText(m.descentText());
    lblLateral->setText(m.lateralText());
    lblElevation->setText(m.elevationText());
    lblTargetLoc->setText(m.targetText());
    panFuel->setFloodPercent(m.fuelPercent());
    // Red when the tank is nearly empty.
    panFuel->setFloodColor(m.fuelPercent() < 10 ? QColor(210, 30, 30) : QColor(30, 160, 60));
}

// The model decides from its state whether the click starts, pauses or resumes; showState() then
// fetches the matching caption and timer state.
void frmLander::btnStart_Click() {
    model_->startPauseResume();
    showState();
}

// A click during a flight ends the flight but leaves the window open; it takes another click to
// close it.
void frmLander::cmdExit_Click() {
    if (model_->inFlight()) {
        model_->stopFlight();
        showState();
    } else {
        close();
    }
}

void frmLander::cmdHelp_Click() {
    context().help.showTopic(helpContext);
}

// The index is the number given to optMode.add(), 0 to 5, so it fits levelCaptions without a
// clamp.
void frmLander::optMode_Click(int index) {
    settings().LanderLevel = static_cast<std::int16_t>(index);
    model_->setLevel(index);
    fraControl->setTitle(QString::fromLatin1(levelCaptions[index]) + QStringLiteral(" Level"));
}

void frmLander::optUnits_Click(int index) {
    settings().LanderUnits = static_cast<std::int16_t>(index);
    model_->setUnits(index);
    showUnitCaptions();
}

// The step comes first, since it may change the state or the interval that showState() then
// applies to Timer1.
void frmLander::Timer1_Timer() {
    model_->step();
    showState();
}

// Stops the timer directly because it does not go through showState(); the controls keep their
// last look.
void frmLander::stopActivity() {
    if (model_->inFlight()) model_->stopFlight();
    Timer1.stop();
}

ActivityWindow *createLanderWindow(ActivityContext &context) {
    return new frmLander(context);
}
