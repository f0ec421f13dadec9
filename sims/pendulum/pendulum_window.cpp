// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/pendulum/pendulum_window.h"

#include "frame/file_dialogs.h"
#include "platform/help.h"
#include "platform/numbers.h"
#include "platform/spoken.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"
#include "sims/pendulum/pendulum_settings.h"
#include <QCoreApplication>

#include <QFrame>
#include <QPaintEvent>
#include <QTimer>
#include <cmath>

namespace {

// Design, in twips: the client area, the picture and the graphs, the rows below the picture,
// and the buttons.
constexpr int clientWidth = 8580, clientHeight = 6210;
constexpr int pictureLeft = 120, pictureTop = 120, pictureWidth = 4095;
constexpr int angleLeft = 4560, angleTop = 120, angleWidth = 3975, angleHeight = 1935;
constexpr int phaseLeft = 4545, phaseTop = 2520, phaseWidth = 3975, phaseHeight = 2655;
constexpr int captionLeft = 840, valueLeft = 2520, spinLeft = 3360;
constexpr std::array<int, 4> rowTops = {4200, 4560, 4920, 5280};
constexpr int rowHeight = 300;
constexpr int buttonTop = 5700, buttonWidth = 1215, buttonHeight = 420;
constexpr int startLeft = 2895;
constexpr int helpLeft = 5970, exitLeft = 7305;
// Under the design: the swing's read-out, then the strip.
constexpr int swingTop = clientHeight, swingHeight = 300;
// The strip starts where the swing's read-out ends, 300 twips below the design's client area.
constexpr int stripTop = swingTop + swingHeight;

const char *const unitCaptions[2] = {QT_TRANSLATE_NOOP("PendulumWindow", "US (English)"),
                                     QT_TRANSLATE_NOOP("PendulumWindow", "Metric")};

// Width and height are differences of scaled edges, not scaled lengths, so two rectangles that
// share an edge in twips share it in pixels too, whatever the rounding.
QRect twipRect(int left, int top, int width, int height) {
    return {zoom::px(left), zoom::px(top), zoom::px(left + width) - zoom::px(left),
            zoom::px(top + height) - zoom::px(top)};
}

// A picture box: the surface inside a one-pixel black border.
SurfaceView *pictureBox(Surface &surface, QWidget *parent, int left, int top) {
    auto *border = new QFrame(parent);
    const int line = std::max(1, zoom::px(15));
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(line);
    // The frame is placed one line width up and left and made two line widths larger, so the
    // surface inside it, not the border, sits at the design position.
    border->setGeometry(zoom::px(left) - line, zoom::px(top) - line,
                        surface.pixelSize().width() + 2 * line,
                        surface.pixelSize().height() + 2 * line);
    // The view is a child of the border, which deletes it; paintEvent() relies on this when it
    // asks for the view's parent.
    auto *view = new SurfaceView(surface, border);
    view->move(line, line);
    return view;
}

// The letters of a word one under the other, spread along a graph's side.
QLabel *stackedCaption(const QString &word, QWidget *parent, QRect where) {
    QString letters;
    for (QChar c : word) {
        // The break goes before a letter unless it is the first, so the text has no empty line at
        // either end to upset the centring.
        if (!letters.isEmpty()) letters += QLatin1Char('\n');
        letters += c;
    }
    auto *label = new QLabel(letters, parent);
    label->setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75, true));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(where);
    return label;
}

} // namespace

PendulumWindow::PendulumWindow(ActivityContext &context, QWidget *parent)
    : ActivityWindow(context, parent), parameters_(pendulumParametersOf(context.settings)) {
    setObjectName(QStringLiteral("frmPend"));
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    dingSound_ = loadWave(QStringLiteral("ding.wav"));
    setDesignSize(clientWidth, stripTop + SimStrip::heightTwips);

    // Made before the picture boxes, which are views of its surfaces. It keeps a reference to
    // model_, so the model must live as long as the pictures.
    pictures_ = std::make_unique<PendulumPictures>(model_, zoom::factor());
    // The pacer drives the run by calling tick() at the model's 100 ms interval. It has to exist
    // before the strip below, whose pause, step and speed controls are given it.
    pacer_ = std::make_unique<Pacer>(
        context.clock, tickMs, [this] { tick(); }, this);

    picPend_ = pictureBox(pictures_->pendulum(), this, pictureLeft, pictureTop);
    picPend_->setObjectName(QStringLiteral("picPend"));
    picPend_->setAccessibleName(tr("Pendulum"));
    picAngle_ = pictureBox(pictures_->angleGraph(), this, angleLeft, angleTop);
    picAngle_->setObjectName(QStringLiteral("picAngle"));
    picAngle_->setAccessibleName(tr("Angle against time"));
    picPhase_ = pictureBox(pictures_->phaseGraph(), this, phaseLeft, phaseTop);
    picPhase_->setObjectName(QStringLiteral("picPhase"));
    picPhase_->setAccessibleName(tr("Speed against angle"));

    stackedCaption(tr("ANGLE"), this, twipRect(angleLeft - 360, angleTop, 300, angleHeight));
    stackedCaption(tr("SPEED"), this, twipRect(phaseLeft - 345, phaseTop, 300, phaseHeight));
    lblTime_ = new QLabel(this);
    lblTime_->setObjectName(QStringLiteral("lblTime"));
    lblTime_->setAlignment(Qt::AlignCenter);
    lblTime_->setGeometry(twipRect(angleLeft, angleTop + angleHeight + 60, angleWidth, rowHeight));
    auto *angleAxis = new QLabel(tr("ANGLE"), this);
    angleAxis->setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75, true));
    angleAxis->setAlignment(Qt::AlignCenter);
    angleAxis->setGeometry(twipRect(phaseLeft, phaseTop + phaseHeight + 45, phaseWidth, rowHeight));

    // The parameter rows.
    const char *const captionNames[4] = {"lblAngle", "lblMass", "lblLength", "lblFriction"};
    // Rows count from 1 to 4 to match the values of PendulumParameter, so spin() can cast a row
    // straight to a parameter; index() turns the row into an array position.
    for (int row = 1; row <= 4; ++row) {
        const int top = rowTops[index(row)];
        auto *caption = new QLabel(this);
        caption->setObjectName(QString::fromLatin1(captionNames[index(row)]));
        caption->setGeometry(twipRect(captionLeft, top, valueLeft - captionLeft - 60, rowHeight));
        lblCaption_[index(row)] = caption;

        auto *value = new QLabel(this);
        value->setObjectName(QStringLiteral("lblValue%1").arg(row));
        value->setGeometry(twipRect(valueLeft, top, spinLeft - valueLeft - 90, rowHeight));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMargin(std::max(1, zoom::px(30)));
        setColours(value, Qt::white);
        lblValue_[index(row)] = value;

        auto *spinner = new SpinButton(this);
        spinner->setObjectName(QStringLiteral("spnValue%1").arg(row));
        spinner->setGeometry(twipRect(spinLeft, top - 15, 255, rowHeight + 30));
        spnValue_[index(row)] = spinner;
        // The row is captured by value, since the loop variable is gone by the time an arrow is
        // pressed.
        connect(spinner, &SpinButton::spinUp, this, [this, row] { spin(row, true); });
        connect(spinner, &SpinButton::spinDown, this, [this, row] { spin(row, false); });
    }

    fraUnits_ = new QGroupBox(tr("Units"), this);
    fraUnits_->setObjectName(QStringLiteral("fraUnits"));
    fraUnits_->setGeometry(twipRect(pictureLeft, 5610, 2655, 540));
    for (int i = 0; i < 2; ++i) {
        auto *option = new QRadioButton(tr(unitCaptions[i]), fraUnits_);
        option->setObjectName(QStringLiteral("optUnits%1").arg(i));
        option->setGeometry(twipRect(i == 0 ? 120 : 1560, 225, i == 0 ? 1380 : 1000, 270));
        optUnits_.add(i, option);
    }

    cmdStart_ = new ThreeDButton(tr("&Start"), this);
    cmdStart_->setObjectName(QStringLiteral("cmdStart"));
    cmdStart_->setGeometry(twipRect(startLeft, buttonTop, buttonWidth, buttonHeight));
    // Kept in pixels because stopRun() moves the button under the picture and reset() has to bring
    // it back.
    startButtonLeft_ = cmdStart_->x();
    cmdHelp_ = new ThreeDButton(tr("&Help"), this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp_->setGeometry(twipRect(helpLeft, buttonTop, buttonWidth, buttonHeight));
    cmdExit_ = new ThreeDButton(tr("E&xit"), this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setGeometry(twipRect(exitLeft, buttonTop, buttonWidth, buttonHeight));

    lblSwing_ = new QLabel(this);
    lblSwing_->setObjectName(QStringLiteral("lblSwing"));
    lblSwing_->setGeometry(
        twipRect(pictureLeft, swingTop, clientWidth - 2 * pictureLeft, swingHeight));
    lblSwing_->setFrameShape(QFrame::Panel);
    lblSwing_->setFrameShadow(QFrame::Sunken);
    lblSwing_->setAlignment(Qt::AlignCenter);
    lblSwing_->setAccessibleName(tr("Measured swing"));

    strip_ = new SimStrip(*this, stripTop, clientWidth);
    strip_->addPause(*pacer_);
    strip_->addStep(pacer_.get());
    strip_->addSpeed(*pacer_);
    cmdSaveData_ =
        strip_->addButton(tr("Save &data..."), QStringLiteral("cmdSaveData"),
                          tr("Save the run's time, angle and speed for a spreadsheet"), 1215, 480);
    cmdSavePicture_ = strip_->addButton(tr("Save pi&cture..."), QStringLiteral("cmdSavePicture"),
                                        tr("Save the pendulum and its graphs as a picture"), 1335);
    connect(cmdSaveData_, &QPushButton::clicked, this, &PendulumWindow::saveData);
    connect(cmdSavePicture_, &QPushButton::clicked, this, &PendulumWindow::savePicture);

    connect(&optUnits_, &ControlArray::clicked, this, &PendulumWindow::unitsClick);
    connect(cmdStart_, &QPushButton::clicked, this, &PendulumWindow::startClick);
    connect(cmdExit_, &QPushButton::clicked, this, &PendulumWindow::exitClick);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { showHelp(); });

    // The stored units choose their option, and the table is built from the stored values.
    parameters_.load();
    // load() may have rounded or clamped what the settings held, so the result is written back to
    // keep the record equal to what is shown.
    storePendulumParameters(parameters_, settings());
    // The units shown are 0 or 1 and so always name an option; the stored number may be another
    // one.
    optUnits_.at(parameters_.units())->setChecked(true);
    // Needs the widgets, the pictures and the loaded table, so it comes last; it fills in the
    // captions, values, time, graphs and pendulum for the first time.
    reset();
}

int PendulumWindow::finishedButtonLeft() const {
    // Centres the button under the pendulum picture: the picture's left edge plus half the width
    // the button leaves over.
    return zoom::px(pictureLeft) + (picPend_->width() - cmdStart_->width()) / 2;
}

void PendulumWindow::showParameters() {
    for (PendulumParameter p : pendulumParameters) {
        const int row = static_cast<int>(p);
        lblCaption_[index(row)]->setText(parameters_.caption(p));
        showValue(p);
    }
}

void PendulumWindow::showValue(PendulumParameter p) {
    const int row = static_cast<int>(p);
    lblValue_[index(row)]->setText(parameters_.valueText(p));
    // A screen reader says the row's caption as the spin button's name, and its value.
    spnValue_[index(row)]->setAccessibleName(parameters_.caption(p).trimmed());
    // The text goes to the spin button as well as to the label, so both must be refreshed together
    // whenever a value changes.
    describeForScreenReader(*spnValue_[index(row)], parameters_.valueText(p));
}

void PendulumWindow::showTime() {
    lblTime_->setText(timeCaption(model_.simTime()));
    // Repaints at once instead of waiting for the event loop, so the time keeps step with the
    // picture just drawn by the tick.
    lblTime_->repaint();
    // In whole seconds and degrees, so that a screen reader is told of a change, not of every
    // tick.
    const int degrees = static_cast<int>(std::lround(model_.theta() * 180.0 / 3.14159265358979));
    const QString state = model_.state() == PendulumModel::State::Running
                              ? QCoreApplication::translate("PendulumWindow", "Swinging")
                          : model_.state() == PendulumModel::State::Finished
                              ? QCoreApplication::translate("PendulumWindow", "Stopped")
                              : QCoreApplication::translate("PendulumWindow", "Ready to start");
    const int seconds = static_cast<int>(std::lround(model_.simTime()));
    // While Ready the angle is the chosen release angle from the parameters; in a run and after
    // it, the model's own.
    const int angle = model_.state() == PendulumModel::State::Ready
                          ? static_cast<int>(parameters_.setup().angle)
                          : degrees;
    // The plural form is chosen by the size of the angle, while the text shows its sign: -1 takes
    // the same form as 1.
    const int angleSize = std::abs(angle);
    const QString angleText =
        QCoreApplication::translate("PendulumWindow", "%1 degrees", nullptr, angleSize).arg(angle);
    // The translation call fills in %n with the seconds and picks the plural by it; the state and
    // the angle text then take %1 and %2.
    describeForScreenReader(
        *picPend_,
        QCoreApplication::translate("PendulumWindow", "%1: %n seconds, angle %2.", nullptr, seconds)
            .arg(state, angleText));
    showSwing();
}

void PendulumWindow::showSwing() {
    // The formula's period for the parameters' length, to set beside the measured one: 100 cm
    // gives 2 pi sqrt(100 / 980), about 2.01 s.
    const double formula = smallSwingPeriod(parameters_.setup().length);
    const QString none = QStringLiteral("-");
    QString period = none, largest = none;
    // A swing needs two passages of the vertical to the left. From 30 degrees at 100 cm without
    // friction they come at roughly 0.5 s and 2.5 s, so dashes stand until then.
    if (!model_.swings().empty()) {
        const PendulumModel::Swing &swing = model_.swings().back();
        period = formatPattern(swing.period, u"#0.#0 s");
        largest = formatPattern(swing.largestAngle, u"#0.0") + QChar(0x00B0);
    }
    lblSwing_->setText(
        tr("Period: %1      Small swings, 2\u03C0\u221A(L/g): %2      Largest angle: %3")
            .arg(period, formatPattern(formula, u"#0.#0 s"), largest));
    // Data can be saved as soon as a run has its start entry, also while it is still moving;
    // saveData() makes the same test.
    cmdSaveData_->setEnabled(model_.state() != PendulumModel::State::Ready);
}

CsvTable PendulumWindow::dataTable() const {
    // One row for each recorded entry, the start entry at the top; the model's radians become
    // degrees to match the headings.
    CsvTable table({tr("time (s)"), tr("angle (degrees)"), tr("angular speed (degrees/s)")});
    for (const PendulumModel::Sample &s : model_.samples())
        table.addRow({s.time, degrees(s.theta), degrees(s.omega)});
    return table;
}

QImage PendulumWindow::snapshot() {
    // Takes the full width but stops at the design's height, which leaves the swing read-out and
    // the strip out of the picture.
    return grab(QRect(0, 0, width(), zoom::px(clientHeight))).toImage();
}

void PendulumWindow::saveFile(const QString &title, const QString &name, const QString &filter,
                              const QByteArray &bytes) {
    fileDialogs::save(*this, title, name, filter, bytes, pacer_.get());
}

void PendulumWindow::saveData() {
    if (model_.state() == PendulumModel::State::Ready) return;
    // The table is turned into bytes before the dialog opens, so the file holds the run as it was
    // when the button was pressed.
    const QByteArray bytes = dataTable().text();
    saveFile(tr("Save data"),
             fileDialogs::datedName(QStringLiteral("pendulum"), QStringLiteral("csv")),
             tr("Comma-separated values (*.csv)"), bytes);
}

void PendulumWindow::savePicture() {
    // The snapshot is an argument, so it is taken before saveFile() opens the dialog.
    saveFile(tr("Save picture"),
             fileDialogs::datedName(QStringLiteral("pendulum"), QStringLiteral("png")),
             tr("PNG pictures (*.png)"), fileDialogs::pngBytes(snapshot()));
}

void PendulumWindow::showEvent(QShowEvent *event) {
    ActivityWindow::showEvent(event);
    // A window gets a show event each time it is shown again, but the ding belongs to the first
    // one.
    if (dingPlayed_) return;
    dingPlayed_ = true;
    // The window opens with its reset done; its ding sounds once the window is on the screen.
    QTimer::singleShot(0, this, [this] { playSync(dingSound_); });
}

void PendulumWindow::startClick() {
    // The button is disabled during a run; this also covers a call that comes by another way.
    if (model_.state() == PendulumModel::State::Running) return;
    if (!playSync(dingSound_)) return; // closed while the ding played
    // One button serves for both Start and Reset, and the model's state decides which. A reset
    // does not start a run: that takes a second click.
    if (model_.state() == PendulumModel::State::Finished)
        reset();
    else
        start();
}

void PendulumWindow::reset() {
    // The timer stops before the recording is cleared, so no tick falls between the two.
    pacer_->stop();
    model_.reset();
    showTime();
    const PendulumSetup setup = parameters_.setup();
    // The model must be Ready by now: otherwise the graphs would be scaled for the old run's setup
    // instead of the chosen one.
    pictures_->clearGraphs(setup);
    cmdStart_->move(startButtonLeft_, cmdStart_->y());
    cmdStart_->setText(tr("&Start"));
    cmdStart_->setEnabled(true);
    cmdExit_->setText(tr("E&xit"));
    for (SpinButton *spinner : spnValue_)
        spinner->show();
    // The controls hidden by start() come back here and not when the run stops, because the
    // parameters may change only while Ready.
    fraUnits_->show();
    showParameters();
    pictures_->showPendulum(setup.angle, setup);
}

void PendulumWindow::start() {
    // Start stays disabled until the run stops, and the spin buttons and units are hidden so that
    // the parameters stay those of the run.
    cmdStart_->setEnabled(false);
    for (SpinButton *spinner : spnValue_)
        spinner->hide();
    fraUnits_->hide();
    cmdExit_->setText(tr("&Stop"));
    // Comes before the graphs are drawn, since their scale follows the model's setup once it has
    // left Ready.
    model_.start(parameters_.setup());
    // Opens the record of this run; endRun() fills in its summary and closes it.
    run_.begin(activityKey());
    run_.item().options =
        work::keyValues({{QStringLiteral("units"), QString::number(settings().PendUnits)}});
    // No tick has been made yet, so this draws the axes at the new run's scale and no trace.
    pictures_->redrawGraphs(parameters_.setup());
    showTime();
    // The timer starts last, when the model, the run's record and the graphs are ready for the
    // first tick.
    pacer_->start();
}

void PendulumWindow::tick() {
    // A closed window's run has been stopped: its tick only ends it.
    if (model_.tick() == PendulumModel::TickResult::Ended) {
        // Must come before stopRun(), which ends the run as Left; the run is then no longer
        // active, so the first outcome stands.
        endRun(work::Outcome::Finished);
        stopRun();
        return;
    }
    // Adds just the newest segment to each graph, so it has to follow each tick that moved or the
    // trace would have a gap.
    pictures_->showTick();
    showTime();
}

void PendulumWindow::endRun(work::Outcome outcome) {
    // Lets several paths end the run without agreeing among themselves: a call with no run open
    // does nothing.
    if (!run_.active()) return;
    const Settings &s = settings();
    // The settings still hold the values the run began with, as spin() and unitsClick() refuse
    // changes unless Ready. They are metric whatever units are shown; the time goes in with one
    // decimal, 12345 ms as 12.3.
    run_.item().summary = work::keyValues(
        {{QStringLiteral("mass"), QString::number(s.PendValue1)},
         {QStringLiteral("length"), QString::number(s.PendValue2)},
         {QStringLiteral("friction"), QString::number(s.PendValue3)},
         {QStringLiteral("angle"), QString::number(s.PendValue4)},
         {QStringLiteral("seconds"), QString::number(run_.elapsedMs() / 1000.0, 'f', 1)}});
    run_.endInto(recorder(), outcome);
}

void PendulumWindow::stopRun() {
    // For a stop by hand this records the run as Left; after a full run tick() has already
    // recorded it as Finished.
    endRun(work::Outcome::Left);
    // The model stops before showTime() below, which then reports the state as stopped. The
    // recording stays for the graphs and for saving.
    model_.stop();
    pacer_->stop();
    cmdStart_->move(finishedButtonLeft(), cmdStart_->y());
    cmdStart_->setText(tr("&Reset"));
    cmdStart_->setEnabled(true);
    // It lost the focus while it was disabled; Enter now means Reset again.
    cmdStart_->setFocus();
    cmdExit_->setText(tr("E&xit"));
    showTime();
}

void PendulumWindow::exitClick() {
    // The button reads Stop during a run and Exit otherwise, so leaving in the middle of a run
    // takes two clicks: one to stop, one to close.
    if (model_.state() == PendulumModel::State::Running)
        stopRun();
    else
        close();
}

void PendulumWindow::unitsClick(int units) {
    if (model_.state() != PendulumModel::State::Ready) return;
    // The new table rounds mass and length to the new units and stores them so, which is why the
    // settings, the rows and the drawing are all renewed after it.
    parameters_.setUnits(units);
    storePendulumParameters(parameters_, settings());
    showParameters();
    const PendulumSetup setup = parameters_.setup();
    pictures_->showPendulum(setup.angle, setup);
}

void PendulumWindow::spin(int row, bool up) {
    if (model_.state() != PendulumModel::State::Ready) return;
    const auto p = static_cast<PendulumParameter>(row);
    const bool stepped = up ? parameters_.stepUp(p) : parameters_.stepDown(p);
    storePendulumParameters(parameters_, settings());
    // At the end of the range there is no new value to show, so the label and the picture are left
    // alone.
    if (!stepped) return;
    showValue(p);
    // Painted at once, so the new number is on the screen before the pendulum is drawn again.
    lblValue_[index(row)]->repaint();
    const PendulumSetup setup = parameters_.setup();
    // The angle, the length and the mass each change the picture; a step of friction draws the
    // same one again.
    pictures_->showPendulum(setup.angle, setup);
}

void PendulumWindow::paintEvent(QPaintEvent *event) {
    ActivityWindow::paintEvent(event);
    // Only when a picture box itself was uncovered (the time label's repaints leave them be).
    bool uncovered = false;
    // The border frames are compared, not the views: a frame's geometry is in this window's
    // coordinates, like the event's region, while a view's is relative to its frame.
    for (const SurfaceView *view : {picPend_, picAngle_, picPhase_})
        uncovered = uncovered || event->region().intersects(view->parentWidget()->geometry());
    if (!uncovered) return;
    const PendulumSetup setup = parameters_.setup();
    // Draws the last recorded position, or the release angle before the first tick. The setup
    // passed here counts only until then, as a recorded run uses its own.
    pictures_->showPendulumNow(setup);
    // The ticks add single segments, so the whole trace is rebuilt from the samples here.
    pictures_->redrawGraphs(setup);
}

// Ends the activity without touching buttons or labels, unlike stopRun(). A run still open is
// recorded as Left, and a finished one keeps its outcome. With the model no longer Running, a late
// tick cannot move the pendulum.
void PendulumWindow::stopActivity() {
    endRun(work::Outcome::Left);
    if (model_.state() == PendulumModel::State::Running) model_.stop();
    pacer_->stop();
}

// Hands the new window over as its base type and keeps no pointer to it here.
ActivityWindow *createPendulumWindow(ActivityContext &context) {
    return new PendulumWindow(context);
}
