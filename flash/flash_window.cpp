// SPDX-License-Identifier: GPL-3.0-or-later
#include "flash/flash_window.h"
#include "platform/random.h"
#include "platform/spoken.h"

#include "flash/evaluation_window.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/keypad.h"
#include "platform/sound.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// Design, in twips.
constexpr int clientWidth = 9000;
constexpr int clientHeight = 5430;
constexpr int separatorX = 6840;
constexpr int separatorTop = 120, separatorBottom = 5280;
// The problem line reaches to just before the separator, so that " 40 x 40 = 1600" fits whole.
constexpr int problemWidth = 6690;
// The step is 15 twips less than the width, so each key overlaps the edge of the one before it.
constexpr int keyWidth = 495, keyHeight = 615, keyStep = 480;
constexpr int panelX = 6960, panelWidth = 1920;

const QColor background(255, 255, 128);
const QColor problemColour(0, 0, 128);
const QColor pointsColour(192, 0, 0);

QString sans() {
    return QString::fromLatin1(zoom::sansFamily);
}

// The parent given here owns the frame, as Qt deletes children with their parent; the same goes
// for the options made below.
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &title, QRect where) {
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setGeometry(where);
    frame->setFont(zoom::font(sans(), 9.75, true));
    return frame;
}

QRadioButton *makeOption(QGroupBox *frame, const QString &name, const QString &caption,
                         QRect where) {
    auto *option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    option->setGeometry(where);
    option->setFont(zoom::font(sans(), 9.75));
    return option;
}

} // namespace

// Timer1 as the drill sees it.
class FlashWindow::WindowTimer final : public flash::DrillTimer {
public:
    // Keeps only a reference, so the QTimer must outlive this adapter.
    explicit WindowTimer(QTimer &timer) : timer_(timer) {}
    void setInterval(int milliseconds) override {
        timer_.setInterval(milliseconds);
        // A stopped timer only takes the new interval. The drill can thus set the first wait of a
        // problem and start the counting separately with setEnabled.
        if (timer_.isActive()) timer_.start(); // counting starts again
    }
    void setEnabled(bool enabled) override {
        if (enabled)
            timer_.start();
        else
            timer_.stop();
    }

private:
    QTimer &timer_;
};

// The window's clock, counting the pauses so that input that piled up meanwhile can be
// dropped afterwards.
class FlashWindow::PauseClock final : public Clock {
public:
    explicit PauseClock(Clock &clock) : clock_(clock) {}
    std::uint32_t tickCount() override { return clock_.tickCount(); }
    float secondsSinceMidnight() override { return clock_.secondsSinceMidnight(); }
    void delay(float seconds) override {
        // Counted before the wait begins, so that code running during the pause already sees it.
        ++pauses;
        clock_.delay(seconds);
    }
    // Only ever goes up; feed compares it before and after an action to learn whether a pause took
    // place.
    int pauses = 0;

private:
    Clock &clock_;
};

FlashWindow::FlashWindow(ActivityContext &context, QWidget *parent)
    : ActivityWindow(context, parent) {
    setObjectName(QStringLiteral("frmFlash"));
    setColours(this, background);

    drillTimer_ = new QTimer(this);
    drillTimer_->setObjectName(QStringLiteral("Timer1"));
    // The timer and clock adapters are made before the drill, which keeps references to both for
    // as long as it lives.
    timer_ = std::make_unique<WindowTimer>(*drillTimer_);
    clock_ = std::make_unique<PauseClock>(clock());
    drill_ = std::make_unique<flash::FlashDrill>(
        context.settings, sound(), *clock_, *timer_,
        flash::DrillSounds{loadWave(QStringLiteral("ding.wav")),
                           loadWave(QStringLiteral("tada.wav")),
                           loadWave(QStringLiteral("uhoh.wav"))},
        clockSeededRandom(context.clock));
    drill_->setRecorder(recorder(), activityKey());
    // Without a history no store is set, and the drill then brings no facts back. With one, the
    // store is filled once here from the earlier cards; after that each answer updates it, so
    // later drills in this window need no second replay.
    if (work::WorkHistory *history = context.history) {
        reviewStore_ = std::make_unique<flash::MemoryReviewStore>();
        // The review needs of a card's steps only whether a wrong key came at one of them.
        flash::replayRecord(*reviewStore_, history->itemsWithWrongSteps(activityKey()));
        drill_->setReviewStore(reviewStore_.get());
    }
    // Set before the widgets exist, which works because the drill calls it only once it has been
    // started.
    drill_->setOnChange([this] { showDrill(); });
    // Ticks go through feed as keys do, since a tick that takes the last point ends the problem
    // and pauses.
    connect(drillTimer_, &QTimer::timeout, this, [this] { feed([this] { drill_->timerTick(); }); });

    buildDrillArea();
    buildOptionPanel();
    setDesignSize(clientWidth, clientHeight);

    evaluationWindow_ = new EvaluationWindow(context, this);
    // Both this and selectOptions reach into the widgets, so they have to follow the two build
    // calls.
    setRunning(false);
    selectOptions();
    describeForScreenReader(*drillArea_,
                            tr("Choose the problems and the level, then Solve Problems."));
}

// Defaulted here and not in the class, because destroying the unique_ptr to PauseClock needs its
// full definition, which stands above.
FlashWindow::~FlashWindow() = default;

void FlashWindow::buildDrillArea() {
    // Everything that shows only during a drill is a child of this one widget, so setRunning can
    // show or hide it all with a single call.
    drillArea_ = new QWidget(this);
    drillArea_->setAccessibleName(tr("Flash card"));
    drillArea_->setObjectName(QStringLiteral("drillArea"));
    drillArea_->setGeometry(zoom::rect(0, 0, separatorX, clientHeight));

    lblProbNum_ = makeLabel(drillArea_, zoom::rect(120, 240, 3600, 495), {},
                            zoom::font(sans(), 15.75, true), QStringLiteral("lblProbNum"));

    lblProblem_ = makeLabel(drillArea_, zoom::rect(120, 960, problemWidth, 1065), {},
                            zoom::font(sans(), 48), QStringLiteral("lblProblem"));
    QPalette problemPal = lblProblem_->palette();
    problemPal.setColor(QPalette::WindowText, problemColour);
    lblProblem_->setPalette(problemPal);

    fraPoints_ = makeFrame(drillArea_, QStringLiteral("fraPoints"), tr("Points"),
                           zoom::rect(4920, 120, 1455, 735));
    lblPoints_ = makeLabel(fraPoints_, zoom::rect(60, 240, 1335, 435), {},
                           zoom::font(sans(), 18, true), QStringLiteral("lblPoints"));
    lblPoints_->setAlignment(Qt::AlignCenter);
    QPalette pointsPal = lblPoints_->palette();
    pointsPal.setColor(QPalette::WindowText, pointsColour);
    lblPoints_->setPalette(pointsPal);

    // The width is a margin of 120, nine steps of 480, one whole key of 495 and a margin again:
    // 5055 twips. From 960 the frame ends at 6015, clear of the separator at 6840.
    fraKey_ = makeFrame(drillArea_, QStringLiteral("fraKey"), {},
                        zoom::rect(960, 2070, 120 + 9 * keyStep + keyWidth + 120, 855));
    cmdKey_ = new Keypad(fraKey_, zoom::font(sans(), 13.5, true), this);
    cmdKey_->placeInRow(120, 120, keyWidth, keyHeight, keyStep);
    // The index of a key is used directly as its digit. The call goes through feed because the
    // last digit of an answer ends the problem and pauses.
    connect(cmdKey_, &ControlArray::clicked, this,
            [this](int digit) { feed([this, digit] { drill_->typeDigit(digit); }); });

    // The score gauge in its framing rectangle.
    auto *shape1 = new QFrame(drillArea_);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameShape(QFrame::Box);
    shape1->setFrameShadow(QFrame::Plain);
    // At least one pixel, so that the line does not vanish where 15 twips round down to nothing.
    shape1->setLineWidth(std::max(1, zoom::px(15)));
    shape1->setGeometry(zoom::rect(240, 3300, 5400, 1080));
    const QFont gaugeFont = zoom::font(sans(), 12, true);
    makeLabel(drillArea_, zoom::rect(360, 3540, 1140, 375), tr("Score:"), gaugeFont,
              QStringLiteral("lblScoreCaption"));
    // The two scale labels are centred on the ends of the gauge: 1380 + 180 = 1560 is its left
    // edge, and 5115 + 300 = 5415 is its right edge, 1560 + 3855. Moving the gauge means moving
    // both.
    auto *low = makeLabel(drillArea_, zoom::rect(1380, 4020, 360, 315), QStringLiteral("0"),
                          zoom::font(sans(), 9.75), QStringLiteral("lblScoreLow"));
    low->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *high = makeLabel(drillArea_, zoom::rect(5115, 4020, 600, 315), QStringLiteral("100"),
                           zoom::font(sans(), 9.75), QStringLiteral("lblScoreHigh"));
    high->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pnlScore_ = new ThreeDPanel(drillArea_);
    pnlScore_->setObjectName(QStringLiteral("pnlScore"));
    pnlScore_->setGeometry(zoom::rect(1560, 3480, 3855, 495));
    pnlScore_->setFont(zoom::font(sans(), 9.75, true));
    pnlScore_->setFloodPercent(0);
}

void FlashWindow::buildOptionPanel() {
    fraType_ = makeFrame(this, QStringLiteral("fraType"), tr("Problem Type"),
                         zoom::rect(panelX, 120, panelWidth, 1455));
    optType_ = new ControlArray(this);
    // QT_TR_NOOP only marks the words for translation; the lookup happens in the tr call of the
    // loop, when a translator can be in place.
    const char *types[] = {QT_TR_NOOP("Addition"), QT_TR_NOOP("Subtraction"),
                           QT_TR_NOOP("Multiplication"), QT_TR_NOOP("Division")};
    // The index is stored in FlashType as it is, so this order must match the constants addition
    // to division, 1 to 4.
    for (int i = 1; i <= 4; ++i) {
        optType_->add(i, makeOption(fraType_, QStringLiteral("optType%1").arg(i), tr(types[i - 1]),
                                    zoom::rect(180, 300 + (i - 1) * 270, 1680, 270)));
    }
    // The drill keeps its own copy of the largest operand, so a change of type has to be followed
    // by working it out again.
    connect(optType_, &ControlArray::clicked, this, [this](int index) {
        settings().FlashType = static_cast<std::int16_t>(index);
        drill_->recomputeMaxOperand();
    });

    fraLevel_ = makeFrame(this, QStringLiteral("fraLevel"), tr("Difficulty Level"),
                          zoom::rect(panelX, 1680, panelWidth, 1335));
    optLevel_ = new ControlArray(this);
    for (int i = 1; i <= 6; ++i) {
        // Three options to a row: level 5 gets column 1 and row 1, so it sits at 750, 645 within
        // the frame.
        const int column = (i - 1) % 3, row = (i - 1) / 3;
        optLevel_->add(i, makeOption(fraLevel_, QStringLiteral("optLevel%1").arg(i),
                                     QString::number(i),
                                     zoom::rect(180 + column * 570, 330 + row * 315, 540, 285)));
    }
    auto *note = makeLabel(fraLevel_, zoom::rect(60, 990, 1800, 270), tr("(1-Easy, 6-Hard)"),
                           zoom::font(sans(), 9.75), QStringLiteral("lblLevelNote"));
    note->setAlignment(Qt::AlignCenter);
    connect(optLevel_, &ControlArray::clicked, this, [this](int index) {
        settings().FlashLevel = static_cast<std::int16_t>(index);
        drill_->recomputeMaxOperand();
    });

    fraTimer_ = makeFrame(this, QStringLiteral("fraTimer"), tr("Timer On?"),
                          zoom::rect(panelX, 3120, panelWidth, 735));
    optTimer_ = new ControlArray(this);
    // The indexes 0 and 1 are the values of FlashTimer themselves; the drill takes 1 as timer on.
    // No limit is worked out on a click here, since the operands do not depend on the timer.
    optTimer_->add(0, makeOption(fraTimer_, QStringLiteral("optTimer0"), tr("No"),
                                 zoom::rect(180, 330, 780, 285)));
    optTimer_->add(1, makeOption(fraTimer_, QStringLiteral("optTimer1"), tr("Yes"),
                                 zoom::rect(1020, 330, 780, 285)));
    connect(optTimer_, &ControlArray::clicked, this,
            [this](int index) { settings().FlashTimer = static_cast<std::int16_t>(index); });

    const QFont buttonFont = zoom::font(sans(), 9.75, true);
    cmdSolve_ = new QPushButton(tr("&Solve Problems"), this);
    cmdSolve_->setObjectName(QStringLiteral("cmdSolve"));
    cmdSolve_->setGeometry(zoom::rect(panelX, 3990, panelWidth, 495));
    cmdSolve_->setFont(buttonFont);
    connect(cmdSolve_, &QPushButton::clicked, this, &FlashWindow::startDrill);

    cmdHelp_ = new ThreeDButton(tr("&Help"), this);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp_->setGeometry(zoom::rect(panelX, 4680, 900, 495));
    cmdHelp_->setFont(buttonFont);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { showHelp(); });

    cmdExit_ = new ThreeDButton(tr("E&xit"), this);
    cmdExit_->setObjectName(QStringLiteral("cmdexit"));
    // Placed from the right edge of the panel: 6960 + 1920 - 900 = 7980, which leaves 120 twips
    // after the Help button.
    cmdExit_->setGeometry(zoom::rect(panelX + panelWidth - 900, 4680, 900, 495));
    cmdExit_->setFont(buttonFont);
    connect(cmdExit_, &QPushButton::clicked, this, &FlashWindow::exitClicked);
}

void FlashWindow::selectOptions() {
    Settings &s = settings();
    // The settings are brought into range and written back before they serve as indexes below,
    // since only those options exist. A stored level of 9 becomes 6, for example.
    s.FlashType = static_cast<std::int16_t>(std::clamp<int>(s.FlashType, 1, 4));
    s.FlashLevel = static_cast<std::int16_t>(std::clamp<int>(s.FlashLevel, 1, 6));
    s.FlashTimer = static_cast<std::int16_t>(std::clamp<int>(s.FlashTimer, 0, 1));
    optType_->at(s.FlashType)->setChecked(true);
    optLevel_->at(s.FlashLevel)->setChecked(true);
    optTimer_->at(s.FlashTimer)->setChecked(true);
    // Done here as well as on a click, so the limit is right when the settings changed by another
    // way.
    drill_->recomputeMaxOperand();
}

void FlashWindow::setRunning(bool running) {
    drillArea_->setVisible(running);
    cmdSolve_->setEnabled(!running);
    // The options must stay fixed during a drill: the drill reads the type and timer from the
    // settings again as it goes, and would file a fact under the wrong type if it changed in the
    // middle of a problem.
    fraType_->setEnabled(!running);
    fraLevel_->setEnabled(!running);
    fraTimer_->setEnabled(!running);
    cmdExit_->setText(running ? tr("&Stop") : tr("E&xit"));
}

void FlashWindow::startDrill() {
    if (drill_->running()) return;
    // The text and gauge of the last drill are cleared before the area is shown again, so they do
    // not flash up.
    lblProblem_->clear();
    pnlScore_->setFloodPercent(0);
    // The area has to be visible before the drill starts, because the first problem is painted
    // from within start.
    setRunning(true);
    feed([this] { drill_->start(); });
}

// The drill's change callback. It reads everything afresh from the drill and keeps nothing itself,
// so it may run at any time after the widgets are built.
void FlashWindow::showDrill() {
    lblProbNum_->setText(drill_->problemNumberText());
    lblProblem_->setText(drill_->problemText());
    lblPoints_->setText(drill_->pointsText());
    pnlScore_->setFloodPercent(drill_->gaugePercent());
    // In words for a screen reader: the question (x read as times) and the points.
    QString question = drill_->problemText().trimmed();
    if (const qsizetype times = question.indexOf(QStringLiteral(" x ")); times >= 0)
        question = tr("%1 times %2").arg(question.left(times), question.mid(times + 3));
    describeForScreenReader(
        *drillArea_, tr("%1 %2 Points for this problem: %3. Score %4 percent.")
                         .arg(drill_->problemNumberText(), question, drill_->pointsText().trimmed())
                         .arg(drill_->gaugePercent()));
    // Painted at once: a sound or a pause may hold the window next.
    if (isVisible()) drillArea_->repaint();
}

void FlashWindow::exitClicked() {
    // One button serves as Exit and Stop; the state of the drill decides, not the caption.
    if (!drill_->running()) {
        close();
        return;
    }
    const auto result = drill_->stop();
    setRunning(false);
    // A drill stopped with its first problem untouched skips all this and just returns to the
    // options.
    if (result == flash::FlashDrill::StopResult::Evaluate) {
        QStringList missed;
        // The drill keeps its review after stop, so the list is still there. Each fact is worked
        // out again and shown with its answer, such as "7 x 8 = 56".
        for (const flash::Fact &fact : drill_->missedFacts())
            missed << flash::fullProblemText(flash::problemOf(fact));
        evaluationWindow_->setMissedFacts(missed);
        evaluationWindow_->prepare();
        runModal(evaluationWindow_);
        // The window may have been closed while the evaluation was open; then there is nothing
        // left to bring up to date.
        if (closing()) return;
        selectOptions();
        // A child then sees their jars and stars, this drill's cards in them.
        showProgress();
    }
}

void FlashWindow::stopActivity() {
    // Closing in the middle of a drill just ends it; there is no window left to evaluate in.
    if (drill_->running()) {
        // The result is dropped, but stop still records a card the child had begun and stops the
        // timer.
        drill_->stop();
        setRunning(false);
    }
}

void FlashWindow::feed(const std::function<void()> &action) {
    // Compares counts around the action. Most digits cause no pause, so what a fast child types
    // ahead within one answer is kept; only an action that ends a problem throws waiting input
    // away.
    const int pausesBefore = clock_->pauses;
    action();
    // Keys and clicks that arrived while the window was paused are thrown away, not played
    // into the next problem.
    if (clock_->pauses != pausesBefore) dropPendingInput();
}

bool FlashWindow::takeKey(QKeyEvent &key, QWidget &) {
    if (!drill_->running()) return false;
    // Keys with Alt or Ctrl are let through so that shortcuts such as the one for Stop still work
    // during a drill.
    const bool command = key.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    // Keys that produce no character, such as the arrows, are not for the drill either.
    if (command || key.text().isEmpty()) return false;
    // Every character goes to the drill while it runs; digits are answers.
    const QChar c = key.text().at(0);
    feed([this, c] { drill_->typeKey(c); });
    // Reported as taken even when the drill ignores the character, so a space or Enter does not
    // also press the button that has the focus.
    return true;
}

void FlashWindow::paintEvent(QPaintEvent *event) {
    // The base class paints first; the separator drawn below would otherwise be open to being
    // painted over.
    ActivityWindow::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::black, std::max(1, zoom::px(15))));
    p.drawLine(zoom::px(separatorX), zoom::px(separatorTop), zoom::px(separatorX),
               zoom::px(separatorBottom));
}

ActivityWindow *createFlashWindow(ActivityContext &context) {
    return new FlashWindow(context);
}
