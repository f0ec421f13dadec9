// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/wheel/wheel_window.h"

#include "frame/file_dialogs.h"
#include "platform/help.h"
#include "platform/spoken.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"
#include "sims/wheel/wheel_parameters_dialog.h"
#include "sims/wheel/wheel_settings.h"

#include <QPalette>
#include <cmath>

namespace {

// Design, in twips. The flow strip over the wheel on the left, the three charts on the right
// with their stacked captions in the gap between.
constexpr int clientWidth = 8655, clientHeight = 6615;
constexpr int flowLeft = 120, flowTop = 120;
// At 15 twips to a design pixel, the picture of 273 by 321 pixels reaches to 4215 across and 5775
// down, short of the letters at 4260 and the buttons at 6000.
constexpr int wheelLeft = 120, wheelTop = 960;
constexpr int panelWidth = 2655, panelHeight = 495, panelTop = 45;
constexpr int chartLeft = 4560;
// Each chart is 121 * 15 = 1815 high, which leaves 105 between them; the last one ends at 5775,
// level with the wheel picture.
constexpr std::array<int, 3> chartTops = {120, 2040, 3960};
constexpr int lettersLeft = 4260, lettersWidth = 270;
constexpr int buttonTop = 6000, buttonWidth = 1575, buttonHeight = 495;
constexpr int startLeft = 360, parametersLeft = 2400, helpLeft = 5145, exitLeft = 6960;

// Only marked for translation here; the constructor passes the words through tr() when it builds
// the labels.
const std::array<const char *, 3> chartWords = {QT_TRANSLATE_NOOP("WheelWindow", "SPEED"),
                                                QT_TRANSLATE_NOOP("WheelWindow", "HEIGHT"),
                                                QT_TRANSLATE_NOOP("WheelWindow", "LEVEL")};

// The letters of a word one under the other.
QString stacked(const QString &word) {
    // The line break goes in before each letter but the first, so "LEVEL" becomes five lines with
    // no blank one at the end.
    QString text;
    for (const QChar c : word) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += c;
    }
    return text;
}

QLabel *panelLabel(const QString &text, QWidget *parent, QRect where, Qt::Alignment align) {
    auto *label = new QLabel(text, parent);
    label->setGeometry(where);
    label->setAlignment(align);
    return label;
}

} // namespace

// Sets up a wheel at rest: the pacer is given tick() but is first started by startClicked().
// Everything the scene and the labels show is filled in at the end, once the controls exist.
WheelWindow::WheelWindow(ActivityContext &context, QWidget *parent)
    : ActivityWindow(context, parent), model_(wheelParameters(context.settings)),
      scene_(zoom::factor()), pacer_(
                                  context.clock, WheelModel::tickMs, [this] { tick(); }, this) {
    setObjectName(QStringLiteral("frmWheel"));
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    // The strip of extra buttons sits below the designed client area, which is why snapshot() can
    // leave it out by height alone.
    setDesignSize(clientWidth, clientHeight + SimStrip::heightTwips);
    setColours(this, QColor(192, 192, 192));

    dingSound_ = loadWave(QStringLiteral("ding.wav"));

    picFlow_ = new SurfaceView(scene_.flowStrip(), this);
    picFlow_->setAccessibleName(tr("Water flowing in"));
    picFlow_->setObjectName(QStringLiteral("picFlow"));
    picFlow_->move(zoom::px(flowLeft), zoom::px(flowTop));
    // A child of the flow picture, so its position counts from the strip's corner, and the fan
    // drawn in the strip shows below it.
    pnlFlow_ = new ThreeDPanel(picFlow_);
    pnlFlow_->setObjectName(QStringLiteral("pnlFlow"));
    pnlFlow_->setShowPercent(false);
    pnlFlow_->setFloodColor(QColor(90, 190, 255));
    // 273 pixels are 4095 twips, so the panel starts at (4095 - 2655) / 2 = 720. panelRect()
    // repeats this sum in pixels; the two must agree, or the fan would not hang from the panel.
    const int stripWidth = WheelScene::flowSize.width() * 15;
    pnlFlow_->setGeometry(
        zoom::rect((stripWidth - panelWidth) / 2, panelTop, panelWidth, panelHeight));
    const Qt::Alignment middle = Qt::AlignVCenter;
    QFont bold = font();
    bold.setBold(true);
    panelLabel(tr("Flow"), pnlFlow_, zoom::rect(120, 0, 600, panelHeight), Qt::AlignLeft | middle)
        ->setFont(bold);
    spnFlow_ = new SpinButton(pnlFlow_);
    spnFlow_->setObjectName(QStringLiteral("spnFlow"));
    spnFlow_->setAccessibleName(tr("Flow"));
    spnFlow_->setGeometry(zoom::rect(720, 45, 255, panelHeight - 90));
    lblFlow_ =
        panelLabel({}, pnlFlow_, zoom::rect(1020, 0, 780, panelHeight), Qt::AlignRight | middle);
    lblFlow_->setObjectName(QStringLiteral("lblFlow"));
    lblFlow_->setFont(bold);
    lblUnits_ =
        panelLabel({}, pnlFlow_, zoom::rect(1875, 0, 720, panelHeight), Qt::AlignLeft | middle);
    lblUnits_->setObjectName(QStringLiteral("lblUnits"));

    picWheel_ = new SurfaceView(scene_.wheelPicture(), this);
    picWheel_->setAccessibleName(tr("Water wheel"));
    picWheel_->setObjectName(QStringLiteral("picWheel"));
    picWheel_->move(zoom::px(wheelLeft), zoom::px(wheelTop));

    Surface *chartSurfaces[3] = {&scene_.speedChart(), &scene_.heightChart(), &scene_.levelChart()};
    const char *chartNames[3] = {"picSpeed", "picHeight", "picLevel"};
    const QString chartCaptions[3] = {tr("Speed chart"), tr("Height chart"), tr("Level chart")};
    const int chartHeight = WheelScene::chartSize.height() * 15;
    for (unsigned c = 0; c < 3; ++c) {
        auto *view = new SurfaceView(*chartSurfaces[c], this);
        view->setObjectName(QString::fromLatin1(chartNames[c]));
        view->setAccessibleName(chartCaptions[c]);
        view->move(zoom::px(chartLeft), zoom::px(chartTops[c]));
        charts_[c] = view;
        auto *letters = new QLabel(stacked(tr(chartWords[c])), this);
        letters->setFont(bold);
        letters->setAlignment(Qt::AlignCenter);
        letters->setGeometry(zoom::rect(lettersLeft, chartTops[c], lettersWidth, chartHeight));
    }

    cmdStart_ = new ThreeDButton(tr("&Start"), this);
    cmdStart_->setObjectName(QStringLiteral("cmdStart"));
    cmdParameters_ = new ThreeDButton(tr("&Parameters"), this);
    cmdParameters_->setObjectName(QStringLiteral("cmdParameters"));
    cmdHelp_ = new ThreeDButton(tr("&Help"), this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    cmdExit_ = new ThreeDButton(tr("E&xit"), this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdStart_->setGeometry(zoom::rect(startLeft, buttonTop, buttonWidth, buttonHeight));
    cmdParameters_->setGeometry(zoom::rect(parametersLeft, buttonTop, buttonWidth, buttonHeight));
    cmdHelp_->setGeometry(zoom::rect(helpLeft, buttonTop, buttonWidth, buttonHeight));
    cmdExit_->setGeometry(zoom::rect(exitLeft, buttonTop, buttonWidth, buttonHeight));
    // Kept in screen pixels because startClicked() moves the button to the middle, and
    // stopRunning() brings it back here.
    startButtonLeft_ = cmdStart_->x();

    strip_ = new SimStrip(*this, clientHeight, clientWidth);
    strip_->addPause(pacer_);
    strip_->addStep(&pacer_);
    strip_->addSpeed(pacer_);
    cmdSaveData_ = strip_->addButton(
        tr("Save &data..."), QStringLiteral("cmdSaveData"),
        tr("Save the wheel's speed, the cans' levels and the flow for a spreadsheet"), 1215, 480);
    cmdSavePicture_ = strip_->addButton(tr("Save pi&cture..."), QStringLiteral("cmdSavePicture"),
                                        tr("Save the wheel and its charts as a picture"), 1335);
    // There is nothing to save before the first tick, which enables the button.
    cmdSaveData_->setEnabled(false);
    // The table is built before saveFile() is entered, so the file holds the samples as they were
    // at the click.
    connect(cmdSaveData_, &QPushButton::clicked, this, [this] {
        saveFile(tr("Save data"), QStringLiteral("csv"), tr("Comma-separated values (*.csv)"),
                 dataTable().text());
    });
    connect(cmdSavePicture_, &QPushButton::clicked, this, [this] {
        saveFile(tr("Save picture"), QStringLiteral("png"), tr("PNG pictures (*.png)"),
                 fileDialogs::pngBytes(snapshot()));
    });

    // The flow can be changed only during a run: startClicked() enables the arrows and
    // stopRunning() disables them again.
    spnFlow_->setEnabled(false);
    connect(spnFlow_, &SpinButton::spinUp, this, [this] {
        model_.raiseFlow();
        drawFlow();
    });
    connect(spnFlow_, &SpinButton::spinDown, this, [this] {
        model_.lowerFlow();
        drawFlow();
    });
    connect(cmdStart_, &QPushButton::clicked, this, &WheelWindow::startClicked);
    connect(cmdExit_, &QPushButton::clicked, this, &WheelWindow::exitClicked);
    connect(cmdParameters_, &QPushButton::clicked, this, &WheelWindow::parametersClicked);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { showHelp(); });

    // Cleared here because activate() leaves the traces alone: the charts of the last run stay
    // visible when the parameters dialog closes. describeWheel() comes last, as it reads the text
    // of the flow label.
    scene_.clearCharts();
    drawFlow();
    activate();
    describeWheel();
}

WheelWindow::~WheelWindow() {
    closeDialog();
}

// The flow panel in the strip's design pixels, as the scene wants it: left 48, top 3, 177 wide and
// 33 high.
QRectF WheelWindow::panelRect() const {
    const double left = (WheelScene::flowSize.width() * 15 - panelWidth) / 2 / 15.0;
    return {left, panelTop / 15.0, panelWidth / 15.0, panelHeight / 15.0};
}

// The window comes to the front: when it opens and when the parameters dialog closes.
void WheelWindow::activate() {
    const bool metric = settings().WheelUnits == 1;
    lblUnits_->setText(metric ? tr("g/s") : tr("oz/s"));
    // The dialog has written its values to the settings by now; this is where the wheel takes them
    // up.
    model_.setParameters(wheelParameters(settings()));
    // The flow as it is in the units now chosen ("0.0" or "0" with the tap shut).
    lblFlow_->setText(WheelScene::flowText(model_.flow(), settings().WheelUnits));
    resetWheel();
    // The scale follows the sizes just given to the model, and has to be set before the wheel is
    // drawn with them.
    scene_.setWheelScale(model_);
    scene_.drawZeroLine();
    scene_.drawWheel(model_);
}

// The traces start from the model's speed and the height of can 1, so they are restarted only
// after the model has been reset.
void WheelWindow::resetWheel() {
    model_.reset();
    scene_.restartTraces(model_);
}

// Brings everything that shows the flow into line with the model: the panel's flood, the number
// and the fan. It is called after each change of the flow setting.
void WheelWindow::drawFlow() {
    pnlFlow_->setFloodPercent(model_.flowPercent());
    lblFlow_->setText(WheelScene::flowText(model_.flow(), settings().WheelUnits));
    lblFlow_->repaint();
    scene_.drawFlow(model_, panelRect());
}

// One tick advances the wheel by drawingsPerTick * stepsPerDrawing steps, showing it after each
// group of steps, but adds just one chart column and one sample, taken from the state at the end.
void WheelWindow::tick() {
    for (int drawing = 0; drawing < WheelModel::drawingsPerTick; ++drawing) {
        for (int s = 0; s < WheelModel::stepsPerDrawing; ++s)
            model_.step();
        scene_.drawWheel(model_);
    }
    scene_.advanceCharts(model_);
    samples_.push_back(wheelSample(model_));
    // Once keptSamples are held, each new sample pushes out the oldest, so a long run keeps its
    // latest part and memory stays bounded.
    if (samples_.size() > keptSamples) samples_.pop_front();
    cmdSaveData_->setEnabled(true);
    describeWheel();
}

CsvTable WheelWindow::dataTable() const {
    QStringList header{tr("time (s)"), tr("speed (degrees/s)")};
    // The count comes from the samples, because the dialog may have changed the model's cans since
    // the run. The first sample speaks for all: startClicked() empties the list, and the
    // parameters stay fixed during a run.
    const int cans = samples_.empty() ? model_.cans() : samples_.front().cans;
    for (int i = 1; i <= cans; ++i)
        header << tr("level of can %1 (cm)").arg(i);
    header << tr("flow (g/s)");
    CsvTable table(header);
    for (const WheelSample &s : samples_) {
        // The order must match the header: with four cans there are seven columns, namely time,
        // speed, four levels and the flow.
        std::vector<double> row{s.time, s.speed};
        for (int i = 0; i < cans; ++i)
            row.push_back(s.levels[static_cast<unsigned>(i)]);
        row.push_back(s.flow);
        table.addRow(row);
    }
    return table;
}

QImage WheelWindow::snapshot() {
    // Takes the window down to the end of the client area, without the strip below it.
    return grab(QRect(0, 0, width(), zoom::px(clientHeight))).toImage();
}

void WheelWindow::saveFile(const QString &title, const QString &suffix, const QString &filter,
                           const QByteArray &bytes) {
    fileDialogs::save(*this, title, fileDialogs::datedName(QStringLiteral("water wheel"), suffix),
                      filter, bytes, &pacer_);
}

void WheelWindow::describeWheel() {
    // In whole degrees a second, so that a screen reader is told of a change, not of every tick.
    const int speed = static_cast<int>(std::lround(model_.speed()));
    // The sign chooses the sentence and the number is given without it. A speed of 0.4 rounds to 0
    // and is told as being at rest; -12.6 is told as turning back at 13.
    const int degrees = std::abs(speed);
    QString turning = !running_    ? tr("The wheel stands still.")
                      : speed == 0 ? tr("The wheel is at rest.")
                      : speed > 0
                          ? tr("The wheel turns one way at %n degrees a second.", nullptr, degrees)
                          : tr("The wheel turns back at %n degrees a second.", nullptr, degrees);
    // The flow is read from its label, so the label must be up to date before this is called.
    describeForScreenReader(*picWheel_, tr("%1 Flow %2.").arg(turning, lblFlow_->text().trimmed()));
}

// Serves both Start and Restart. The old run is closed first, then the parameters are settled,
// then the buttons change, and only after the sound do the model, the charts and the samples start
// afresh.
void WheelWindow::startClicked() {
    endRun(work::Outcome::Finished); // Restart ends the run before
    // The wheel runs with the parameters the dialog holds, its box being edited included: the
    // dialog closes first (and the wheel takes them up as it comes back), since no parameter can
    // change during a run.
    if (dialog_) dialog_->done(QDialog::Accepted);
    running_ = true;
    // Begun after the dialog has closed, so the options noted below are those the run really uses.
    run_.begin(activityKey());
    run_.item().options =
        work::keyValues({{QStringLiteral("units"), QString::number(settings().WheelUnits)},
                         {QStringLiteral("cans"), QString::number(settings().WheelSetting)}});
    spnFlow_->setEnabled(true);
    cmdStart_->setText(tr("&Restart"));
    // Centred under the wheel, in the room that the hidden Parameters button leaves.
    cmdStart_->move(picWheel_->x() + (picWheel_->width() - cmdStart_->width()) / 2, cmdStart_->y());
    // Parameters cannot be changed during a run; the Start button stands where it was.
    cmdParameters_->setEnabled(false);
    cmdParameters_->hide();
    cmdExit_->setText(tr("&Stop"));
    // On a restart the old run must not go on ticking while the sound plays.
    pacer_.stop();
    // Stop may have been pressed while the ding played (a button pressed by its letter lets go
    // a moment later): then the run is over before it began.
    if (!playSync(dingSound_) || !running_) return;

    // The tap is shut before the reset, so a new run begins without water until the arrows are
    // used.
    model_.setFlowSetting(0);
    drawFlow();
    resetWheel();
    scene_.drawWheel(model_);
    scene_.clearCharts();
    // Emptied here and not on Stop, so the data of a finished run can be saved until the next one
    // begins.
    samples_.clear();
    pacer_.start();
}

// Does nothing when no run is active, so Start, Stop and leaving can all call it without asking
// first.
void WheelWindow::endRun(work::Outcome outcome) {
    if (!run_.active()) return;
    const Settings &s = settings();
    // The flow and the speed are read from the model as it stands, so this has to run before a
    // caller shuts the tap or resets the wheel. 12340 ms are noted as "12.3" seconds.
    run_.item().summary = work::keyValues(
        {{QStringLiteral("cans"), QString::number(s.WheelSetting)},
         {QStringLiteral("flow"), QString::number(model_.flowSetting())},
         {QStringLiteral("stick"), QString::number(s.WheelValue1)},
         {QStringLiteral("emptying"), QString::number(s.WheelValue6)},
         {QStringLiteral("filling"), QString::number(s.WheelValue7)},
         {QStringLiteral("friction"), QString::number(s.WheelValue8)},
         {QStringLiteral("speed"), QString::number(model_.speed(), 'f', 1)},
         {QStringLiteral("seconds"), QString::number(run_.elapsedMs() / 1000.0, 'f', 1)}});
    run_.endInto(recorder(), outcome);
}

// Ends the run while the model still has its last flow and speed, then shuts the tap, empties the
// cans and puts the buttons back. Charts and samples stay for saving.
void WheelWindow::stopRunning() {
    endRun(work::Outcome::Finished);
    // Also tells a startClicked() still waiting for its sound to give up, and makes
    // describeWheel() say that the wheel stands still.
    running_ = false;
    model_.setFlowSetting(0);
    drawFlow();
    model_.emptyCans();
    scene_.drawWheel(model_);
    spnFlow_->setEnabled(false);
    pacer_.stop();
    cmdStart_->move(startButtonLeft_, cmdStart_->y());
    cmdStart_->setText(tr("&Start"));
    cmdParameters_->show();
    cmdParameters_->setEnabled(true);
    cmdExit_->setText(tr("E&xit"));
    describeWheel();
}

void WheelWindow::exitClicked() {
    // The button reads Stop during a run: the first press ends the run, and the next one closes
    // the window.
    if (running_) {
        stopRunning();
        return;
    }
    close();
}

void WheelWindow::parametersClicked() {
    if (running_) return;
    // While a dialog is open, another press only brings it to the front and keeps what is being
    // typed.
    if (!dialog_) {
        dialog_ = new WheelParametersDialog(settings(), this);
        dialog_->setWindowFlag(Qt::Window);
        // Closing deletes the dialog, so the next one is built anew from the settings.
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog_, &QDialog::finished, this, [this] {
            // When this window is itself going away there is no wheel left to refresh.
            if (closing()) return;
            activate();
            raise();
            activateWindow();
        });
        zoom::centreOnScreen(*dialog_);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

// Disconnects first, so that the dialog's finished signal does not bring a window back to the
// front that is closing. A visible dialog still passes through its done(), which stores the box
// being edited.
void WheelWindow::closeDialog() {
    if (!dialog_) return;
    dialog_->disconnect(this);
    dialog_->close();
}

// Leaves the buttons and pictures as they are, unlike stopRunning(). An active run is recorded as
// left, not finished, and clearing running_ also halts a start that is still waiting for its
// sound.
void WheelWindow::stopActivity() {
    endRun(work::Outcome::Left);
    pacer_.stop();
    running_ = false;
    closeDialog();
}

ActivityWindow *createWheelWindow(ActivityContext &context) {
    return new WheelWindow(context);
}
