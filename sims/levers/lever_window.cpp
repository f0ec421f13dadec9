// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/levers/lever_window.h"

#include "glyphs/palette.h"
#include "platform/help.h"
#include "platform/numbers.h"
#include "platform/spoken.h"
#include "platform/surface.h"
#include "platform/surface_view.h"
#include "platform/tool_pictures.h"
#include "platform/tool_tips.h"
#include "platform/tutor_surface.h"
#include "platform/zoom.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Runs the lever experiment's window: a topic menu leads either to the lessons or to a workbench
// with scroll bars. On the workbench toggleRun() switches between set-up, where the bars move a
// level lever and each change is redrawn and stored, and a run, where the pacer calls tick() to
// step the model and redraw it at each new whole degree. Bar handlers change the model first and
// then draw from it, so model, scene and labels agree. The lessons borrow the same model, and
// backToTopics() gives the child's lever back afterwards. The editing_ and initialising_ flags
// decide which bar signals count.
constexpr double canvasWidth = tutorCanvas::width;
// Layout in canvas units.
constexpr double toolWidth = 26, toolHeight = 14, toolTop = 180;
constexpr double mainWidth = 180, mainHeight = 62, mainTop = 60;
// The column line below follows from these: 160 + (8 + 100) / 2 = 214, the middle of the space
// between the values box, which ends at 108, and the canvas edge at 320. Two bar frames 100 wide
// then reach from 114 to 314.
constexpr double valuesLeft = 8, valuesTop = 112, valuesWidth = 100, valuesHeight = 62;
constexpr double barFrameWidth = 100, barFrameHeight = 24, barFrameGap = 2;
constexpr double optionsWidth = 84, optionsHeight = 12;
constexpr double exitWidth = 32, exitHeight = 13, exitTop = 184, exitRight = 316;
// The set-up frames stand in two columns about this line.
constexpr double columnLine = 160 + (valuesLeft + valuesWidth) / 2;

// The window's own background, back whenever the topics are shown.
const QRgb windowBackground = palette::color(palette::LightGrey);
const QColor frameFace(192, 192, 192);

// A weight as "##0" shows it, a distance as "#0.0".
QString weightText(float value) {
    return QString::number(std::lround(value));
}
// The sign is dropped, so the side of the fulcrum is not shown here; describeLever() says it in
// words.
QString distanceText(float value) {
    return formatPattern(std::fabs(value), u"#0.0");
}

// The Next Screen tool's picture: a white arrow pointing right on green.
QPixmap nextScreenPicture(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Everything in the picture is scaled from this diameter, so the arrow keeps its proportions
    // in the disc whatever the size or shape of the tool.
    const double s = std::min(w, h) * 0.8;
    const QPointF c(w / 2, h / 2);
    p.setPen(QPen(Qt::white, std::max(1.0, s / 14)));
    p.setBrush(QColor(0, 150, 0));
    p.drawEllipse(c, s / 2, s / 2);
    const QPolygonF arrow({c + QPointF(-s * 0.28, -s * 0.1), c + QPointF(0, -s * 0.1),
                           c + QPointF(0, -s * 0.26), c + QPointF(s * 0.3, 0),
                           c + QPointF(0, s * 0.26), c + QPointF(0, s * 0.1),
                           c + QPointF(-s * 0.28, s * 0.1)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    return pixmap;
}

void paintAsFrame(QWidget *frame) {
    setColours(frame, frameFace, Qt::black);
}

// The tools' tips, tools 1 to 3.
constexpr std::array<const char *, 3> tips = {QT_TRANSLATE_NOOP("LeverWindow", " Next Screen "),
                                              QT_TRANSLATE_NOOP("LeverWindow", " Help "),
                                              QT_TRANSLATE_NOOP("LeverWindow", " Stop ")};

} // namespace

// The scene draws on *surface_, so the surface has to exist before the scene is built. The tips
// must exist before buildControls() hands them the tools, and the bars must exist before they are
// connected to showMoments() and set from the model.
LeverWindow::LeverWindow(ActivityContext &context, QWidget *parent)
    : ActivityWindow(context, parent), surface_(makeTutorSurface(zoom::factor())),
      scene_(*surface_), savedBackColor_(windowBackground),
      pacer_(
          clock(), LeverModel::stepPeriodMs, [this] { tick(); }, this) {
    setObjectName(QStringLiteral("frmLever"));
    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    moveSound_ = loadWave(QStringLiteral("move.wav"));

    // 40 x 25 cells of the tutors' font, the canvas filling the client area.
    const QSize canvas = surface_->pixelSize();
    view_ = place(new SurfaceView(*surface_, this), "picCanvas", QRect(QPoint(0, 0), canvas));
    view_->setAccessibleName(tr("Lever"));
    // Under the canvas the moments, then the strip.
    const double canvasTwips = canvas.width() * 15 / zoom::factor();
    lblMoments_ = place(new QLabel(this), "lblMoments",
                        QRect(0, canvas.height(), canvas.width(), zoom::px(300)));
    strip_ = new SimStrip(*this, 0, canvasTwips);
    strip_->move(0, lblMoments_->geometry().bottom() + 1);
    strip_->addPause(pacer_);
    strip_->addStep(&pacer_);
    strip_->addSpeed(pacer_);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the height.
    setFixedSize(canvas.width(), strip_->geometry().bottom() + 1);
    centreOnScreen();
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent()
    // could not tell the tips that the pointer is over the background.
    setMouseTracking(true);
    // The tips are created further down. The function reads tips_ when a signal arrives, not when
    // it is connected, so this order works.
    connect(view_, &SurfaceView::mouseMoved, this, [this] { tips_->mouseOverBackground(); });

    scene_.setBackground(savedBackColor_);
    surface_->clear(savedBackColor_);

    tips_ = new ToolTips(*this, tipDelayMs);
    // The child reads the canvas: the lever, its measures and the lessons' text.
    tips_->setReading([this](const QRect &r) { return drawnIn(surface_->image(), r); });

    buildControls();
    lblMoments_->setFrameShape(QFrame::Panel);
    lblMoments_->setFrameShadow(QFrame::Sunken);
    lblMoments_->setAlignment(Qt::AlignCenter);
    lblMoments_->setAccessibleName(tr("Moments about the fulcrum"));
    lblMoments_->setToolTip(
        tr("What tips the lever: each force times its distance from the fulcrum"));
    // After the bars' own handlers have moved the lever.
    for (QScrollBar *bar : {hsbMFulcrum_, hsbMEffort_, hsbMLoad_, hsbCLoad_, hsbAEffort_})
        connect(bar, &QScrollBar::valueChanged, this, &LeverWindow::showMoments);
    // Connected after toggleRun(), which buildControls() has already attached. Qt calls slots in
    // the order of their connection, so the moments are read after the switch.
    connect(cmdOptions_, &QPushButton::clicked, this, &LeverWindow::showMoments);

    // The child's lever from the settings, the bars set to it (their changes ignored meanwhile).
    model_.setSetup({.fulcrum = settings().LeverValue1,
                     .effort = settings().LeverValue2,
                     .load = settings().LeverValue3,
                     .weight = settings().LeverValue4});
    // setValue() signals before it returns, so the flag has to enclose all five bars.
    // showMoments() still runs for each change, but it reads only the model, which is already
    // complete.
    initialising_ = true;
    hsbAEffort_->setValue(0);
    hsbCLoad_->setValue(model_.weightBar());
    hsbMLoad_->setValue(model_.loadBar());
    hsbMEffort_->setValue(model_.effortBar());
    hsbMFulcrum_->setValue(model_.fulcrumBar());
    initialising_ = false;
    // Called outright because a bar that already stood at its value sends no signal.
    showMoments();
    describeLever();
}

// Shows the two moments as magnitudes, without the signs that torque() uses. An effort of 15 at -4
// and a load of 20 at 3 read 15 × 4.0 = 60 and 20 × 3.0 = 60, a balanced first-class lever.
void LeverWindow::showMoments() {
    const LeverSetup &s = model_.setup();
    const auto part = [](float force, float distance, float moment) {
        return formatPattern(force, u"##0") + QStringLiteral(" \u00D7 ") +
               formatPattern(std::abs(distance), u"#0.0") + QStringLiteral(" = ") +
               formatPattern(moment, u"###0");
    };
    lblMoments_->setText(tr("Moments: effort %1  |  load %2")
                             .arg(part(model_.effort(), s.effort, model_.effortMoment()),
                                  part(s.weight, s.load, model_.loadMoment())));
}

// Qt deletes a window's children in the base class destructor, after this class's own members are
// gone. Deleting the view here also takes it off the child list, so it is not deleted twice.
LeverWindow::~LeverWindow() {
    // The canvas view goes before the surface it shows.
    delete view_;
    view_ = nullptr;
}

ActivityWindow *createLeverWindow(ActivityContext &context) {
    return new LeverWindow(context);
}

// The leading :: is needed: without it the name would find this method and not the free function
// that does the conversion.
QRect LeverWindow::unitRect(double x, double y, double w, double h) const {
    return ::unitRect(surface_->pixelSize(), x, y, w, h);
}

// Creates a hidden frame with one bar in it, hands the frame back through the reference and
// returns the bar. The caller connects the bar and toggleRun() decides when the frame is seen.
QScrollBar *LeverWindow::addBarFrame(QGroupBox *&frame, const char *frameName,
                                     const QString &caption, const char *barName, int maximum,
                                     bool tracking, double left, double top) {
    // Taken at the origin, so all the frames get the same pixel size wherever they stand.
    const QSize size = unitRect(0, 0, barFrameWidth, barFrameHeight).size();
    frame = place(new QGroupBox(caption, this), frameName,
                  QRect(unitRect(left, top, 0, 0).topLeft(), size));
    paintAsFrame(frame);
    auto *layout = new QVBoxLayout(frame);
    const int m = std::max(2, zoom::px(60));
    layout->setContentsMargins(m, m, m, m);
    auto *bar = place(new QScrollBar(Qt::Horizontal, frame), barName);
    bar->setRange(0, maximum);
    bar->setSingleStep(1);
    // On the position bars, which count tenths, a page is one whole lever unit.
    bar->setPageStep(10);
    // The load's weight follows the thumb while it is dragged; the others change when it is let
    // go.
    bar->setTracking(tracking);
    // Tab reaches the bar and the arrows move it; a click leaves the focus where it is.
    bar->setFocusPolicy(Qt::TabFocus);
    // The right arrow moves the thumb to the right (a scroll bar's keys run the other way).
    bar->setInvertedControls(false);
    bar->setAccessibleName(caption);
    layout->addWidget(bar);
    // Fixed so that the layout cannot stretch or shrink the frame.
    frame->setFixedSize(size);
    frame->hide();
    return bar;
}

// Creates the controls of both topics at once and leaves all but the topic menu, Help and Exit
// hidden. Later code shows and hides them and never builds them again. It relies on tips_ being
// there already.
void LeverWindow::buildControls() {
    const QString sans = QString::fromLatin1(zoom::sansFamily);

    // The topics.
    fraMain_ = place(new QGroupBox(tr("Levers Topics"), this), "fraMain",
                     unitRect((canvasWidth - mainWidth) / 2, mainTop, mainWidth, mainHeight));
    paintAsFrame(fraMain_);
    auto *mainLayout = new QVBoxLayout(fraMain_);
    const QStringList choices = {tr("Learn About Levers"), tr("Work With Levers")};
    // Counted from 1 because the index reaches chooseTopic() as the topic: 1 for the lessons, 2
    // for the workbench.
    for (int i = 1; i <= 2; ++i) {
        auto *choice =
            place(new ThreeDButton(choices[i - 1], fraMain_), QStringLiteral("cmdChoice%1").arg(i));
        choice->setFont(zoom::font(sans, 9.75, true));
        choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        mainLayout->addWidget(choice);
        cmdChoice_.add(i, choice);
    }
    connect(&cmdChoice_, &ControlArray::clicked, this, &LeverWindow::chooseTopic);

    // The class and the values.
    fraValues_ = place(new QGroupBox(this), "fraValues",
                       unitRect(valuesLeft, valuesTop, valuesWidth, valuesHeight));
    paintAsFrame(fraValues_);
    auto *grid = new QGridLayout(fraValues_);
    const QStringList names = {tr("Effort"), tr("D Effort"), tr("Load"), tr("D Load")};
    // Pointers to the four label members, so that one loop can create the labels and still set
    // each named member.
    std::array<QLabel **, 4> values = {&lblEffort_, &lblDEffort_, &lblLoad_, &lblDLoad_};
    const std::array<const char *, 4> valueNames = {"lblEffort", "lblDEffort", "lblLoad",
                                                    "lblDLoad"};
    for (int i = 0; i < 4; ++i) {
        valueCaptions_[static_cast<std::size_t>(i)] =
            place(new QLabel(names[i], fraValues_), QStringLiteral("Label1_%1").arg(i));
        QLabel *value = place(new QLabel(fraValues_), valueNames[static_cast<std::size_t>(i)]);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        *values[static_cast<std::size_t>(i)] = value;
        grid->addWidget(valueCaptions_[static_cast<std::size_t>(i)], i, 0);
        grid->addWidget(value, i, 1);
    }
    fraValues_->hide();

    // The set-up frames in two columns about the column line, the effort frame on it.
    const double lowerTop = valuesTop + barFrameHeight + barFrameGap;
    hsbCLoad_ = addBarFrame(fraCLoad_, "fraCLoad", tr("Change Load"), "hsbCLoad", 200, true,
                            columnLine - barFrameWidth, valuesTop);
    hsbMEffort_ = addBarFrame(fraMEffort_, "fraMEffort", tr("Move Effort"), "hsbMEffort", 100,
                              false, columnLine - barFrameWidth, lowerTop);
    hsbMLoad_ = addBarFrame(fraMLoad_, "fraMLoad", tr("Move Load"), "hsbMLoad", 100, false,
                            columnLine, valuesTop);
    hsbMFulcrum_ = addBarFrame(fraMFulcrum_, "fraMFulcrum", tr("Move Fulcrum"), "hsbMFulcrum", 100,
                               false, columnLine, lowerTop);
    // Takes the same place as the upper set-up frames, which toggleRun() hides whenever this one
    // is shown.
    hsbAEffort_ = addBarFrame(fraAEffort_, "fraAEffort", tr("Apply Effort"), "hsbAEffort", 200,
                              false, columnLine - barFrameWidth / 2, valuesTop);
    connect(hsbMFulcrum_, &QScrollBar::valueChanged, this, &LeverWindow::moveFulcrum);
    connect(hsbMEffort_, &QScrollBar::valueChanged, this, &LeverWindow::moveEffort);
    connect(hsbMLoad_, &QScrollBar::valueChanged, this, &LeverWindow::moveLoad);
    connect(hsbCLoad_, &QScrollBar::valueChanged, this, &LeverWindow::changeLoad);
    connect(hsbAEffort_, &QScrollBar::valueChanged, this, &LeverWindow::applyEffort);

    // The x stays as set here; toggleRun() moves the button up or down to sit under whichever
    // frames are visible.
    cmdOptions_ =
        place(new QPushButton(tr("Apply Effort"), this), "cmdOptions",
              unitRect(columnLine - optionsWidth / 2, lowerTop, optionsWidth, optionsHeight));
    cmdOptions_->setEnabled(false);
    cmdOptions_->hide();
    connect(cmdOptions_, &QPushButton::clicked, this, &LeverWindow::toggleRun);

    // The tools.
    const QSize toolSize = unitRect(0, 0, toolWidth, toolHeight).size();
    // Two pixels are left free on each side for the button's raised edge.
    const QSize pictureSize(toolSize.width() - 4, toolSize.height() - 4);
    const std::array<QPixmap, 3> pictures = {nextScreenPicture(pictureSize),
                                             drawToolPicture(ToolPicture::ProgramHelp, pictureSize),
                                             drawToolPicture(ToolPicture::Stop, pictureSize)};
    for (int i = 1; i <= 3; ++i) {
        auto *tool = place(new ThreeDButton(QString(), this), QStringLiteral("cmdTool%1").arg(i));
        tool->setPicture(pictures[static_cast<std::size_t>(i - 1)]);
        tool->setFixedSize(toolSize);
        tool->setFocusPolicy(Qt::TabFocus);
        tool->hide();
        cmdTool_.add(i, tool);
    }
    // The tools' numbers match the order of the pictures and the tips, so a change to one list
    // needs the same change in the others.
    connect(&cmdTool_, &ControlArray::clicked, this, [this](int i) {
        if (i == 1) nextScreen();
        if (i == 2) showHelp();
        if (i == 3) backToTopics();
    });

    // The tips stand centred above their tools, one canvas unit over them.
    tips_->setTools([this](int i) { return cmdTool_.at(i); },
                    [](int i) {
                        // The texts are only marked for translation where they are listed; tr()
                        // looks them up here, each time a tip is asked for. An index outside 1 to
                        // 3 gives an empty text.
                        return i >= 1 && i <= 3 ? tr(tips[static_cast<std::size_t>(i - 1)])
                                                : QString();
                    },
                    -1, unitRect(0, 0, 0, 1).height());
    tips_->setAbove(true);

    cmdHelp_ = place(new ThreeDButton(tr("&Help"), this), "cmdHelp",
                     unitRect(exitRight - 2 * exitWidth - 2, exitTop, exitWidth, exitHeight));
    connect(cmdHelp_, &QPushButton::clicked, this, &ActivityWindow::showHelp);
    cmdExit_ = place(new ThreeDButton(tr("E&xit"), this), "cmdexit",
                     unitRect(exitRight - exitWidth, exitTop, exitWidth, exitHeight));
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
    // A caption longer than the designed button (another language's) widens the button to the
    // left, moving Help along.
    const auto room = [](const QPushButton *b) {
        QString plain = b->text();
        // The ampersand marks the shortcut letter and takes up no width on the button.
        plain.remove(QLatin1Char('&'));
        // Positive when the caption with 6 pixels to spare is wider than the button: a text of 60
        // on a button of 48 gives 18.
        return b->fontMetrics().horizontalAdvance(plain) + 6 - b->width();
    };
    if (const int more = room(cmdExit_); more > 0) {
        // Only the left edge moves, so the button stays lined up on the right. Help is shifted by
        // the same amount to keep the gap between them.
        cmdExit_->setGeometry(cmdExit_->geometry().adjusted(-more, 0, 0, 0));
        cmdHelp_->move(cmdHelp_->x() - more, cmdHelp_->y());
    }
    // Measured after Exit has been dealt with, since Help widens leftwards from its new place.
    if (const int more = room(cmdHelp_); more > 0)
        cmdHelp_->setGeometry(cmdHelp_->geometry().adjusted(-more, 0, 0, 0));
}

// Topic 1 opens the lessons at their first screen; any other value opens the workbench. Both start
// from a canvas cleared to black, and the scene must be told of that background first, because its
// erasing paints with it.
void LeverWindow::chooseTopic(int topic) {
    topic_ = topic;
    fraMain_->hide();
    scene_.setBackground(palette::color(palette::Black));
    surface_->clear(palette::color(palette::Black));
    const int toolW = cmdTool(2)->width();
    const int centre = unitRect(canvasWidth / 2, 0, 0, 0).left();
    const int top = unitRect(0, toolTop, 0, 0).top();
    if (topic == 1) {
        scene_.setWorkArea(false);
        // Help stands in the middle with Next Screen on its left and Stop on its right. The
        // workbench has no Next Screen, so there the other two meet at the centre.
        cmdTool(2)->move(centre - toolW / 2, top);
        cmdTool(1)->move(centre - toolW / 2 - toolW, top);
        cmdTool(3)->move(centre - toolW / 2 + toolW, top);
        for (int i = 1; i <= 3; ++i)
            cmdTool(i)->show();
        // Saved before the lesson load goes in, because the lessons overwrite the model;
        // backToTopics() restores it.
        childsLever_ = model_.setup();
        model_.changeLoad(static_cast<int>(lessonLoad));
        lessonScreen_ = 1;
        showLessonScreen();
        return;
    }
    scene_.setWorkArea(true);
    cmdTool(2)->move(centre - toolW, top);
    cmdTool(3)->move(centre, top);
    cmdTool(2)->show();
    cmdTool(3)->show();
    model_.setEffort(0.0f);
    // If the bar already stands at 0 it sends no signal, which is why the model is set above and
    // the label is written below without waiting for applyEffort().
    hsbAEffort_->setValue(0);
    showClass();
    lblEffort_->setText(weightText(model_.effort()));
    lblLoad_->setText(weightText(model_.setup().weight));
    showDistances();
    fraValues_->show();
    cmdOptions_->show();
    cmdOptions_->setEnabled(true);
    // toggleRun() flips the state, so it has to be false here for the call to go into the set-up.
    // No run is active on a first visit, and endRun() then does nothing.
    editing_ = false;
    toggleRun(); // into the set-up
}

// Closes the current run and records the lever it was made with. The summary reads the settings,
// not the model, so it holds the lever as storeSettings() last saved it. With no run active it
// returns at once, which lets callers use it without asking first.
void LeverWindow::endRun(work::Outcome outcome) {
    if (!run_.active()) return;
    const Settings &s = settings();
    run_.item().summary =
        work::keyValues({{QStringLiteral("fulcrum"), QString::number(s.LeverValue1)},
                         {QStringLiteral("effort_at"), QString::number(s.LeverValue2)},
                         {QStringLiteral("load_at"), QString::number(s.LeverValue3)},
                         {QStringLiteral("load"), QString::number(s.LeverValue4)}});
    run_.endInto(recorder(), outcome);
}

// Switches between set-up and run. Entering the set-up ends the run, levels the lever and shows
// the distances. Leaving it removes them, lets the lever go from the load's side and starts the
// pacer. The applied effort is not reset, so a second run begins with the force still on the bar.
void LeverWindow::toggleRun() {
    const int gap = unitRect(0, 0, 0, barFrameGap).height();
    if (!editing_) {
        endRun(work::Outcome::Finished);
        scene_.erase(0, 0, 319, 80);
        // Levelled before the drawing: the dimension lines assume a level lever, and the scene
        // takes its angle from the model.
        model_.level();
        scene_.drawScene(model_);
        pacer_.stop();
        // This also cuts the distances to tenths and stores the set-up.
        drawDimensions();
        editing_ = true;
        // Below the lower pair of frames; during a run there is a single frame in the upper row,
        // so the button moves up.
        cmdOptions_->move(cmdOptions_->x(), fraMFulcrum_->geometry().bottom() + 1 + gap);
        cmdOptions_->setText(tr("Apply Effort"));
        fraAEffort_->hide();
        fraCLoad_->show();
        fraMLoad_->show();
        fraMEffort_->show();
        fraMFulcrum_->show();
        return;
    }
    // Has to come before the lever is redrawn. It mends the outlines at the old points, and
    // redrawTurned() then erases those same points.
    scene_.removeDimensions(model_);
    editing_ = false;
    // Starts the record that endRun() closes when the values are changed again or the activity
    // stops.
    run_.begin(activityKey());
    cmdOptions_->move(cmdOptions_->x(), fraAEffort_->geometry().bottom() + 1 + gap);
    cmdOptions_->setText(tr("Change Values"));
    fraAEffort_->show();
    fraCLoad_->hide();
    fraMLoad_->hide();
    fraMEffort_->hide();
    fraMFulcrum_->hide();
    model_.release();
    // Drawn at once because release() has jumped the lever to its limit, and tick() redraws
    // nothing until the whole degree changes.
    scene_.redrawTurned(model_);
    describeLever();
    pacer_.start();
}

// Leaves either topic from any state. The pacer is stopped first so that no tick draws a lever
// over the menu, and the background is put back before the canvas is cleared with it.
void LeverWindow::backToTopics() {
    tips_->hide();
    pacer_.stop();
    for (int i = 3; i >= 1; --i)
        cmdTool(i)->hide();
    fraValues_->hide();
    fraAEffort_->hide();
    fraMEffort_->hide();
    fraCLoad_->hide();
    fraMLoad_->hide();
    fraMFulcrum_->hide();
    cmdOptions_->setEnabled(false);
    cmdOptions_->hide(); // it would stand over the lessons' text
    // After the lessons, wherever they were left, the child's own lever is back.
    if (topic_ == 1) model_.setSetup(childsLever_);
    model_.level();
    // With this false, the handlers of the set-up bars ignore any change until a set-up is entered
    // again.
    editing_ = false;
    topic_ = 0;
    lessonScreen_ = 0;
    scene_.setBackground(savedBackColor_);
    surface_->clear(savedBackColor_);
    fraMain_->show();
}

void LeverWindow::nextScreen() {
    if (topic_ != 1) return;
    ++lessonScreen_;
    // Going on from the last screen ends the lessons, so lessonScreen() is never asked for a
    // number beyond lessonCount.
    if (lessonScreen_ > lessonCount) {
        backToTopics();
        return;
    }
    // Only the text area is wiped. The lever above it stays for a following screen that brings no
    // demonstration of its own.
    scene_.wipeLessonText();
    showLessonScreen();
}

void LeverWindow::showLessonScreen() {
    const LessonScreen &screen = ::lessonScreen(lessonScreen_);
    if (screen.demonstration) {
        // Replaces the whole set-up, the weight included, so a demonstration does not depend on
        // the screens before it.
        model_.setSetup(*screen.demonstration);
        model_.level();
        scene_.drawLessonLever(model_);
        // The cut values go into the model as well, so the ticks stand exactly at the distances
        // written beside them.
        if (screen.dimensions) scene_.drawDimensions(model_, model_.cutToTenths());
    }
    scene_.drawLessonSteps(screen);
}

void LeverWindow::showClass() {
    switch (model_.leverClass()) {
    case LeverClass::First:
        fraValues_->setTitle(tr("1st Class Lever"));
        break;
    case LeverClass::Second:
        fraValues_->setTitle(tr("2nd Class Lever"));
        break;
    case LeverClass::Third:
        fraValues_->setTitle(tr("3rd Class Lever"));
        break;
    }
}

void LeverWindow::showDistances() {
    lblDEffort_->setText(distanceText(model_.setup().effort));
    lblDLoad_->setText(distanceText(model_.setup().load));
    describeLever();
}

// Puts the lever into one sentence for the screen reader, such as: 1st Class Lever. Fulcrum at 5;
// effort 4 left of it, effort 0; load 3 right of it, weight 20. The lever is level. Each arg()
// fills the lowest numbered place still open, so the calls must keep the order of the numbers.
void LeverWindow::describeLever() {
    const LeverSetup &s = model_.setup();
    // A distance of exactly 0 counts as right of the fulcrum.
    const auto side = [this](float at) { return at < 0 ? tr("left of it") : tr("right of it"); };
    // The true angle, not the drawn one: within a degree of level the picture shows a level lever
    // while this text still names the side that is down.
    const float angle = model_.angle();
    const QString tips = angle == 0.0f  ? tr("The lever is level.")
                         : angle < 0.0f ? tr("The lever tips down on the right.")
                                        : tr("The lever tips down on the left.");
    const LeverClass leverClass = model_.leverClass();
    const QString kind = leverClass == LeverClass::First    ? tr("1st Class Lever")
                         : leverClass == LeverClass::Second ? tr("2nd Class Lever")
                                                            : tr("3rd Class Lever");
    // The distances and the weight in the language's own way of writing numbers (%L).
    describeForScreenReader(*view_,
                            tr("%1. Fulcrum at %L2; effort %L3 %4, %5; load %L6 %7, weight %L8. %9")
                                .arg(kind)
                                .arg(static_cast<double>(s.fulcrum))
                                .arg(static_cast<double>(std::abs(s.effort)))
                                .arg(side(s.effort), lblEffort_->text().isEmpty()
                                                         ? tr("no effort")
                                                         : tr("effort %1").arg(lblEffort_->text()))
                                .arg(static_cast<double>(std::abs(s.load)))
                                .arg(side(s.load))
                                .arg(static_cast<double>(s.weight))
                                .arg(tips));
}

void LeverWindow::storeSettings() {
    if (topic_ != 2) return; // the lessons' levers are not the child's
    const LeverSetup &s = model_.setup();
    settings().LeverValue1 = s.fulcrum;
    settings().LeverValue2 = s.effort;
    settings().LeverValue3 = s.load;
    settings().LeverValue4 = s.weight;
}

void LeverWindow::drawDimensions() {
    // The scene gets the model by reference and reads it after the cut has been made, so the ticks
    // and the labels use the same trimmed distances.
    scene_.drawDimensions(model_, model_.cutToTenths());
    storeSettings();
}

// Redraws the level lever after a bar has moved. The caller must already have erased the old
// shapes and changed the model. The fulcrum is drawn again only if its own area was cleared.
void LeverWindow::redrawSetup(bool withFulcrum) {
    showDistances();
    showClass();
    if (withFulcrum) scene_.drawFulcrum(model_);
    scene_.drawLoad(model_);
    scene_.drawEffortArrow(model_);
    // Drawn again even if only the effort or the load moved, because erasing down to y = 60 takes
    // off the lever's top edge.
    scene_.drawLever(model_);
    drawDimensions();
}

void LeverWindow::moveFulcrum(int value) {
    // Signals count only during set-up; at other times the lever may be turning or belong to a
    // lesson.
    if (initialising_ || !editing_) return;
    scene_.erase(0, 0, 319, 60);
    // Clears the old fulcrum and its position line, which lie below the lever.
    scene_.erase(0, 63, 319, 80);
    // The other two bars are read again so that the effort and the load stay put on the lever.
    // Moving the fulcrum from 50 to 60 with the bars at 10 and 80 turns -4 and 3 into -5 and 2.
    model_.moveFulcrum(value, hsbMEffort_->value(), hsbMLoad_->value());
    redrawSetup(true);
}

void LeverWindow::moveEffort(int value) {
    if (initialising_ || !editing_) return;
    scene_.erase(0, 0, 319, 60);
    // The move may carry the effort past the fulcrum or the load and so change the class, which is
    // why redrawSetup() renews the title and picks the arrow again.
    model_.moveEffort(value);
    redrawSetup(false);
}

void LeverWindow::moveLoad(int value) {
    if (initialising_ || !editing_) return;
    scene_.erase(0, 0, 319, 60);
    model_.moveLoad(value);
    redrawSetup(false);
}

void LeverWindow::changeLoad(int value) {
    if (initialising_ || !editing_) return;
    // Must be read before the model takes the new weight, or the comparison below could never find
    // a difference.
    const bool wasLoaded = model_.setup().weight > 0.0f;
    model_.changeLoad(value);
    lblLoad_->setText(weightText(model_.setup().weight));
    // A change from 20 to 30 leaves the picture as it is and needs just the label; a change
    // between 0 and a weight needs the full redraw.
    if (wasLoaded != (value > 0)) {
        // The load box, its tick and its distance come or go together.
        scene_.eraseLoad();
        scene_.erase(0, 0, 319, 60);
        redrawSetup(false);
    }
    // redrawSetup() stores the set-up too, but it runs only when the box comes or goes.
    storeSettings();
}

// Unlike the other handlers this one does not ask for editing_, because its bar is used during a
// run. The new force takes effect at the next step, and it is not among the stored values.
void LeverWindow::applyEffort(int value) {
    if (initialising_) return;
    model_.setEffort(static_cast<float>(value));
    lblEffort_->setText(weightText(model_.effort()));
}

// One step of the pacer. The lever moves inside the model at each call, but sound, picture and
// description follow only when step() reports a new whole degree, so a slow turn does not repaint
// needlessly.
void LeverWindow::tick() {
    showMoments();
    if (!model_.step()) return;
    // A tick for the new degree, then the lever drawn at it (unless the window closed while the
    // tick sounded).
    if (!playSync(moveSound_)) return;
    scene_.redrawTurned(model_);
    describeLever();
}

// An active run is recorded as left, not finished, and the pacer and any visible tip are stopped
// with it.
void LeverWindow::stopActivity() {
    endRun(work::Outcome::Left);
    pacer_.stop();
    tips_->hide();
}

void LeverWindow::mouseMoveEvent(QMouseEvent *event) {
    tips_->mouseOverBackground();
    // Passed on so that the base class still handles the move as usual.
    ActivityWindow::mouseMoveEvent(event);
}

QTimer &LeverWindow::tipTimer() {
    return tips_->timer();
}

QLabel *LeverWindow::lblTip() const {
    return tips_->label();
}

void LeverWindow::showTip() {
    tips_->showPending();
}
