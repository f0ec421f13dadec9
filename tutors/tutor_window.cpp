// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/tutor_window.h"
#include "platform/random.h"
#include "platform/spoken.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/keypad.h"
#include "platform/surface.h"
#include "platform/surface_view.h"
#include "platform/tool_tips.h"
#include "platform/zoom.h"
#include "tutors/bug_record.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Layout of the right-hand column, in canvas units.
constexpr double titleWidth = 104, titleHeight = 14, titleTop = 3;
// Twips become design pixels and then canvas units in buildCommonControls(): 300 / 15 is 20 design
// pixels, which on a design 640 pixels wide is 10 of the canvas's 320 units.
constexpr double titleRightMarginTwips = 300;
constexpr double nextWidth = 84, nextHeight = 12, nextTop = 20;
constexpr double toolWidth = 26, toolHeight = 14, toolRowTop = 35;
constexpr double keypadWidth = 82, keypadHeight = 54;
constexpr double exitWidth = 40, exitHeight = 13;
// Option frames in the work area.
constexpr double optionTop = 3, optionGap = 3;
constexpr double canvasWidth = tutorCanvas::width, canvasHeight = tutorCanvas::height;
constexpr int tipDelayMs = 1000;

const QColor frameFace(192, 192, 192);

// The option frames stand on the black canvas as light grey panels with black text.
void paintAsPanel(QWidget *frame) {
    // A child widget does not paint its own background by default, so without this the black
    // canvas would show through between the controls and the black captions would be lost on it.
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, frameFace);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    frame->setPalette(pal);
}

// Margins and spacing inside the frames, scaled with the window.
void tighten(QLayout *layout) {
    // The floors of 2 pixels here and 1 below keep the controls apart when a small zoom factor
    // would round the gaps down to nothing.
    const int m = std::max(2, zoom::px(60));
    layout->setContentsMargins(m, m, m, m);
    layout->setSpacing(std::max(1, zoom::px(45)));
}

} // namespace

// Builds the window without a problem: logic_ is set later by loadTutor(), so whatever can run
// before that has to allow for a null logic_. The canvas view is made before the controls because
// Qt stacks later siblings on top, and the frames, keypad and tools have to lie over it. The
// lambda for mouse moves may be connected before tips_ exists, since it reads tips_ when a move
// arrives and buildCommonControls() has made it by then.
TutorWindow::TutorWindow(ActivityContext &context, const QString &title, TutorWindowLayout layout,
                         int maxDigits)
    : ActivityWindow(context), random_(clockSeededRandom(context.clock)), layout_(layout) {

    setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    surface_ = makeTutorSurface(zoom::factor());
    view_ = place(new SurfaceView(*surface_, this), "picCanvas",
                  QRect(QPoint(0, 0), surface_->pixelSize()));
    view_->setAccessibleName(tr("%1 work").arg(title));
    setFixedSize(surface_->pixelSize());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(view_, &SurfaceView::mouseMoved, this, [this] { tips_->mouseOverBackground(); });

    buildCommonControls(title, maxDigits);
}

TutorWindow::~TutorWindow() {
    // The tutor's logic has already gone with the tutor window; the canvas view goes before the
    // surface it shows.
    logic_ = nullptr;
    // Left to Qt, the view would go with the other child widgets in the QWidget base destructor,
    // which runs after this class's own members are destroyed. Deleting it here also takes it out
    // of the child list, so Qt does not delete it a second time.
    delete view_;
    view_ = nullptr;
}

// Scales a length across the canvas to window pixels without rounding. On a surface 640 pixels
// wide, the 104 units of the title give 104 * 640 / 320 = 208 pixels. Callers round at the last
// moment, so that errors do not add up along a row of frames.
double TutorWindow::unitsToPixelsX(double units) const {
    return units * surface_->pixelSize().width() / canvasWidth;
}

double TutorWindow::unitsToPixelsY(double units) const {
    return units * surface_->pixelSize().height() / canvasHeight;
}

QRect TutorWindow::unitRect(double x, double y, double w, double h) const {
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no pixel size.
    return ::unitRect(surface_->pixelSize(), x, y, w, h);
}

Random TutorWindow::randomSource() {
    return random_;
}

// Makes the controls common to the tutors, in an order that matters: the title gives the centre
// line for the right-hand column, and the keypad frame must exist before the tool tips and
// placeTools() read its geometry. The option frames are created without a position, because their
// height depends on what the tutor adds to them; placeOptionFrames() settles that from
// loadTutor().
void TutorWindow::buildCommonControls(const QString &title, int maxDigits) {
    const QString sans = QString::fromLatin1(zoom::sansFamily);
    // 15 twips to a design pixel.
    const double rightMargin =
        titleRightMarginTwips / 15.0 * canvasWidth / surface_->designSize().width();
    // Worked for a design 640 pixels wide: the right margin is 10 units, so the title starts at
    // 320 - 104 - 10 = 206 and its centre is 258. Next Problem, the keypad and the Help and Exit
    // pair are all placed from that centre.
    const double titleLeft = canvasWidth - titleWidth - rightMargin;
    const double centre = titleLeft + titleWidth / 2;

    shpTitle_ =
        place(new QFrame(this), "shpTitle", unitRect(titleLeft, titleTop, titleWidth, titleHeight));
    shpTitle_->setStyleSheet(QStringLiteral("QFrame#shpTitle { background: rgb(0, 0, 128); "
                                            "border: 1px solid rgb(255, 255, 0); }"));
    lblTitle_ = place(new QLabel(title, shpTitle_), "lblTitle", shpTitle_->rect());
    lblTitle_->setFont(zoom::font(sans, 10, true));
    lblTitle_->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); background: transparent;"));
    lblTitle_->setAlignment(Qt::AlignCenter);

    cmdNext_ = place(new QPushButton(tr("&Next Problem"), this), "cmdNext",
                     unitRect(centre - nextWidth / 2, nextTop, nextWidth, nextHeight));
    cmdNext_->setEnabled(false);
    connect(cmdNext_, &QPushButton::clicked, this, &TutorWindow::nextClicked);

    // The keypad.
    fraKey_ =
        place(new QFrame(this), "fraKey",
              unitRect(centre - keypadWidth / 2, layout_.keypadTop, keypadWidth, keypadHeight));
    fraKey_->setFrameShape(QFrame::Panel);
    fraKey_->setFrameShadow(QFrame::Raised);
    fraKey_->setAutoFillBackground(true);
    auto *keypad = new Keypad(fraKey_, zoom::font(sans, 10, true), this);
    keypad->placeAsCalculator(std::max(1, static_cast<int>(std::lround(2 * zoom::factor()))));
    cmdKey_ = keypad;
    // A keypad click takes the same road as a typed digit: button 7 is sent as 48 + 7 = 55, the
    // character code of "7". logic_ is not checked here because the keypad stays hidden until a
    // problem is being solved, and by then loadTutor() has set it.
    connect(cmdKey_, &ControlArray::clicked, this, [this](int i) {
        logic_->keyPressed(keyDigit0 + i);
        describeCanvas();
    });
    fraKey_->hide();

    tips_ = new ToolTips(*this, tipDelayMs);
    // The child reads the canvas's work area (the worked problem) and its hint panel (the hint
    // lines), whatever the separator between them, and the keypad.
    tips_->setReading([this](const QRect &r) {
        if (fraKey_->isVisible() && r.intersects(fraKey_->geometry())) return true;
        if (!logic_) return false;
        const auto area = [this](const CanvasRect &c) {
            // A CanvasRect covers both its corners, so its width is the difference plus one: the
            // default work area from 0 to 178 is 179 units wide. Without the + 1 the last row and
            // column of the area would be left out of the test.
            return unitRect(c.x1, c.y1, c.x2 - c.x1 + 1, c.y2 - c.y1 + 1);
        };
        const TutorFrameValues &values = logic_->frameValues();
        return drawnIn(surface_->image(), r.intersected(area(values.workArea))) ||
               drawnIn(surface_->image(), r.intersected(area(values.hintPanel)));
    });

    // Option screen: mode, digits, the tutor's frames, the child's problem, Solve Problem, placed
    // on the work area by placeOptionFrames().
    fraMode_ = place(new QGroupBox(tr("Problem Mode"), this), "fraMode");
    paintAsPanel(fraMode_);
    auto *modeLayout = new QVBoxLayout(fraMode_);
    tighten(modeLayout);
    optMode_ = new ControlArray(this);
    const QStringList modes = {tr("You Input Problem"), tr("Computer Selects Problem")};
    for (int i = 0; i < modes.size(); ++i) {
        auto *button =
            place(new QRadioButton(modes[i], fraMode_), QStringLiteral("optMode%1").arg(i));
        modeLayout->addWidget(button);
        optMode_->add(i, button);
    }
    connect(optMode_, &ControlArray::clicked, this, &TutorWindow::modeClicked);

    fraDig_ = place(new QGroupBox(tr("Number of Digits?"), this), "fraDig");
    paintAsPanel(fraDig_);
    // Two rows: six buttons in one row would not leave their captions room.
    auto *digLayout = new QGridLayout(fraDig_);
    tighten(digLayout);
    optDig_ = new ControlArray(this);
    // Rounding up keeps the buttons to two rows: 6 digits give 3 and 3, 5 digits give 3 and 2.
    // With one digit the row length is 1, so the divisions in the loop have no zero divisor.
    const int digitsPerRow = (maxDigits + 1) / 2;
    for (int i = 0; i < maxDigits; ++i) {
        auto *button = place(new QRadioButton(QString::number(i + 1), fraDig_),
                             QStringLiteral("optDig%1").arg(i));
        digLayout->addWidget(button, i / digitsPerRow, i % digitsPerRow);
        optDig_->add(i, button);
    }
    // The setting counts digits from 1 while the buttons count from 0, so button 2 stores 3.
    // selectOptions() takes the 1 off again when it checks the button for a stored setting.
    connect(optDig_, &ControlArray::clicked, this,
            [this](int i) { digitSetting() = static_cast<std::int16_t>(i + 1); });

    fraInput_ = place(new QGroupBox(tr("Input Problem"), this), "fraInput");
    paintAsPanel(fraInput_);

    fraChoice_ = place(new QGroupBox(this), "fraChoice");
    paintAsPanel(fraChoice_);
    auto *choiceLayout = new QHBoxLayout(fraChoice_);
    tighten(choiceLayout);
    cmdSolve_ = place(new QPushButton(tr("&Solve Problem"), fraChoice_), "cmdSolve");
    choiceLayout->addWidget(cmdSolve_);
    connect(cmdSolve_, &QPushButton::clicked, this, &TutorWindow::solveClicked);

    const QFont buttonFont = zoom::font(sans, 8.25, true);
    cmdHelp_ =
        place(new ThreeDButton(tr("&Help"), this), "cmdHelp",
              unitRect(centre - 2 - exitWidth, layout_.helpAndExitTop, exitWidth, exitHeight));
    cmdHelp_->setFont(buttonFont);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { showHelp(); });
    cmdExit_ = place(new ThreeDButton(tr("E&xit"), this), "cmdexit",
                     unitRect(centre + 2, layout_.helpAndExitTop, exitWidth, exitHeight));
    cmdExit_->setFont(buttonFont);
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
}

// Has to be called before loadTutor(), because buildTools() copies these values into toolSpecs_
// through tools() and draws the picture once. A later call would leave the existing button and its
// tip as they were.
void TutorWindow::setStepTool(const QString &tip, ToolPicture picture) {
    stepTip_ = tip;
    stepPicture_ = picture;
}

// The position in this list becomes the tool's index in cmdTool_ and in toolSpecs_, while the
// other methods look tools up by role, so the order may change but each role should keep a single
// entry. The step tool sends the first of the tutor's step letters; front() needs that list to
// hold at least one, and logic_ to be set.
std::vector<ToolSpec> TutorWindow::tools() const {
    return {
        {ToolRole::SolutionHelp, tr(" Solution Help "), ToolPicture::SolutionHelp},
        {ToolRole::StepKey, stepTip_, stepPicture_,
         logic_->frameValues().stepLetters.front().letter},
        {ToolRole::ProgramHelp, tr(" Program Help "), ToolPicture::ProgramHelp},
        {ToolRole::Stop, tr(" Stop "), ToolPicture::Stop},
    };
}

// Runs from loadTutor() once logic_ is known. The buttons are made and hidden first, then placed,
// and the pictures come last. They stay hidden until controlsChanged() sees the Solving state.
void TutorWindow::buildTools() {
    toolSpecs_ = tools();
    cmdTool_ = new ControlArray(this);
    for (std::size_t i = 0; i < toolSpecs_.size(); ++i) {
        auto *tool = place(new ThreeDButton(QString(), this), QStringLiteral("cmdTool%1").arg(i));
        // Tab reaches the tools; a click leaves the focus with the work.
        tool->setFocusPolicy(Qt::TabFocus);
        tool->setMouseTracking(true);
        tool->resize(unitRect(0, 0, toolWidth, toolHeight).size());
        cmdTool_->add(static_cast<int>(i), tool);
        tool->hide();
    }
    placeTools();
    // A second loop, because a picture is drawn to fit the tool and the tool's final size is known
    // after placeTools(). The inset is a sixth of the height but at least 4 pixels: a tool 28
    // pixels high gets a picture 24 high.
    for (std::size_t i = 0; i < toolSpecs_.size(); ++i) {
        auto *tool = cmdTool_->as<ThreeDButton>(static_cast<int>(i));
        const int inset = std::max(4, tool->height() / 6);
        tool->setPicture(drawToolPicture(toolSpecs_[i].picture, tool->size() - QSize(inset, inset),
                                         toolSpecs_[i].key));
    }
    tips_->setTools([this](int i) { return cmdTool_->at(i); },
                    [this](int i) { return toolSpecs_[static_cast<std::size_t>(i)].tip; },
                    rightAlignedTipTool(), static_cast<int>(std::lround(unitsToPixelsY(1))));
    connect(cmdTool_, &ControlArray::clicked, this, &TutorWindow::toolClicked);
}

// Lays the three general tools side by side, centred under the title, and puts the step tool flush
// with the keypad's right edge. The title and keypad positions are read back from pixels into
// canvas units, so the tools follow where those really stand. With the centre at 258 and tools 26
// wide, the lefts are 219 for Solution Help, 245 for Program Help and 271 for Stop.
void TutorWindow::placeTools() {
    const double centreX = (shpTitle_->geometry().left() + shpTitle_->geometry().width() / 2.0) *
                           canvasWidth / surface_->pixelSize().width();
    const auto indexOf = [this](ToolRole role) {
        for (std::size_t i = 0; i < toolSpecs_.size(); ++i)
            if (toolSpecs_[i].role == role) return static_cast<int>(i);
        // A role that the list does not hold gives -1, and placeTool() then has no button to move.
        return -1;
    };
    const double stopLeft = centreX + toolWidth / 2;
    const auto placeTool = [this](int index, double left, double top) {
        if (auto *tool = cmdTool_->at(index))
            place(tool, nullptr, unitRect(left, top, toolWidth, toolHeight));
    };
    placeTool(indexOf(ToolRole::Stop), stopLeft, toolRowTop);
    placeTool(indexOf(ToolRole::ProgramHelp), stopLeft - toolWidth, toolRowTop);
    placeTool(indexOf(ToolRole::SolutionHelp), stopLeft - 2 * toolWidth, toolRowTop);
    // Left plus width is used because QRect::right() is one pixel less than the true edge.
    const double keypadRight = (fraKey_->geometry().left() + fraKey_->geometry().width()) *
                               canvasWidth / surface_->pixelSize().width();
    placeTool(indexOf(ToolRole::StepKey), keypadRight - toolWidth, layout_.stepToolTop);
}

bool TutorWindow::toolVisibleWhenFinished(int index) const {
    // An index outside the list counts as visible, so nothing is hidden by mistake. The test for a
    // negative index comes before the cast, which would turn it into a huge unsigned number.
    return index < 0 || static_cast<std::size_t>(index) >= toolSpecs_.size() ||
           toolSpecs_[static_cast<std::size_t>(index)].role != ToolRole::StepKey;
}

// Adds a frame of radio buttons for one tutor's own option. A frame with generation true concerns
// the computer's problems and is shown in mode 1 alone; the others stay in both modes. Call it
// before loadTutor(), which is where the frames get their places. The buttons take the frame's
// name with "fra" turned into "opt" and their number added, so "fraDig" would give "optDig0",
// "optDig1" and so on.
TutorWindow::OptionFrame TutorWindow::addOptionFrame(const QString &name, const QString &caption,
                                                     const QStringList &labels, bool generation,
                                                     std::function<void(int)> onClick, int perRow) {
    OptionFrame f;
    f.frame = place(new QGroupBox(caption, this), name);
    paintAsPanel(f.frame);
    auto *grid = new QGridLayout(f.frame);
    tighten(grid);
    f.buttons = new ControlArray(this);
    const QString prefix = name.startsWith(QStringLiteral("fra"))
                               ? QStringLiteral("opt") + name.mid(3)
                               : QStringLiteral("opt") + name;
    // Zero or a negative perRow puts all the buttons in one row. With perRow 2, button 3 goes to
    // row 1, column 1.
    const int across = perRow > 0 ? perRow : static_cast<int>(labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        auto *button = place(new QRadioButton(labels[i], f.frame), prefix + QString::number(i));
        grid->addWidget(button, i / across, i % across);
        f.buttons->add(i, button);
    }
    connect(f.buttons, &ControlArray::clicked, this, [onClick](int i) {
        if (onClick) onClick(i);
    });
    // These two lists run in parallel: entry i of generationFrame_ describes entry i of
    // tutorFrames_, so they must grow together.
    tutorFrames_.push_back(f);
    generationFrame_.push_back(generation);
    return f;
}

void TutorWindow::addProblemBoxes(const ProblemBoxes &spec) {
    auto *layout = new QGridLayout(fraInput_);
    const auto box = [&](int i) {
        QLineEdit *b = addProblemBox(spec.namePrefix + QString::number(i), spec.maxLength);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                         zoom::px(120));
        return b;
    };
    if (!spec.heading.isEmpty()) {
        tighten(layout);
        auto *label = place(new QLabel(spec.heading, fraInput_), "Label1");
        label->setWordWrap(true);
        layout->addWidget(label, 0, 0, 1, 3);
        for (int i = 0; i < spec.count; ++i)
            layout->addWidget(box(i), i + 1, 1);
        layout->setColumnStretch(0, 1);
        layout->setColumnStretch(2, 1);
        layout->setVerticalSpacing(std::max(1, zoom::px(30)));
        return;
    }
    const int rows = static_cast<int>(spec.rows.size());
    int labelIndex = 0;
    const auto label = [&](const QString &text) {
        return place(new QLabel(text, fraInput_), QStringLiteral("Label1_%1").arg(labelIndex++));
    };
    // Labels, signs and boxes go in by separate passes, so the label numbers run through the row
    // labels first and then the signs: two rows with one sign give Label1_0, Label1_1 and
    // Label1_2. Qt's default Tab order also follows creation, so the boxes stay next to each other
    // in it.
    for (int i = 0; i < rows; ++i)
        layout->addWidget(label(spec.rows[static_cast<std::size_t>(i)].label), i, 0);
    for (int i = 0; i < rows; ++i)
        if (const QString &sign = spec.rows[static_cast<std::size_t>(i)].sign; !sign.isEmpty())
            layout->addWidget(label(sign), i, 1, Qt::AlignRight);
    for (int i = 0; i < rows; ++i)
        layout->addWidget(box(i), i, 2);
    layout->setColumnStretch(0, 1);
    layout->setVerticalSpacing(std::max(1, zoom::px(spec.rowSpacing)));
}

QLineEdit *TutorWindow::addProblemBox(const QString &name, int maxLength) {
    auto *box = place(new QLineEdit(fraInput_), name);
    box->setMaxLength(maxLength);
    box->setValidator(new DigitsValidator(maxLength, box));
    box->setAlignment(Qt::AlignRight);
    QFont mono(QString::fromLatin1(zoom::monoFamily));
    mono.setPixelSize(std::max(1, zoom::px(10 * 20.0)));
    mono.setBold(true);
    box->setFont(mono);
    // The index is fixed now but the count is read when Return is pressed, so boxes added later
    // join the round. With two boxes, Return in box 0 goes to box 1, and from there (1 + 1) % 2
    // leads back to box 0.
    const std::size_t index = boxes_.size();
    boxes_.push_back(box);
    connect(box, &QLineEdit::returnPressed, this,
            [this, index] { boxes_[(index + 1) % boxes_.size()]->setFocus(); });
    return box;
}

// Joins the tutor's logic to the window; the tutor's option frames and problem boxes must be in
// place by now. logic_ comes first because the coach and the tools read from it. The callback is
// set after buildTools(), since controlsChanged() uses the tool list. The logic is kept as a plain
// pointer and not owned.
void TutorWindow::loadTutor(TutorLogic &logic) {
    logic_ = &logic;
    logic_->setRecorder(recorder(), activityKey());
    startCoach();
    buildTools();
    placeOptionFrames();
    logic_->setOnControlsChanged([this] { controlsChanged(); });
    selectOptions();
    loaded_ = true;
    // The option screen of the current mode.
    shownState_ = TutorState::Entry;
    // The first option screen is put up by hand: the logic starts in Entry, the same state as
    // shownState_, so controlsChanged() would return before showing anything.
    fraMode_->show();
    fraChoice_->show();
    showModeFrames();
    centreOnScreen();
}

// Without a history there is no coach, and the logic works with the null it started with.
// Otherwise the window owns finder_ and coach_ while the coach and the logic hold plain pointers
// to them, so both must live as long as the logic can still use them. Records that yield no trace
// are dropped, so a batch may come back smaller than the count asked for.
void TutorWindow::startCoach() {
    work::WorkHistory *history = context().history;
    if (!history) return;
    const bugs::Operation operation = logic_->operation();
    // The child's latest problems of this tutor, read back only as far as the finder needs.
    finder_ = std::make_unique<bugs::Finder>(
        bugs::finderOfLatest(operation, [&](std::size_t skip, std::size_t count) {
            std::vector<bugs::ProblemTrace> traces;
            for (const work::WorkItem &item : history->latestItemKeys(activityKey(), skip, count))
                if (std::optional<bugs::ProblemTrace> trace = bugs::traceFromRecord(item))
                    traces.push_back(std::move(*trace));
            return traces;
        }));
    coach_ = std::make_unique<bugs::Coach>();
    coach_->setFinder(finder_.get());
    coach_->setNamed(finder_->named(operation));
    logic_->setCoach(coach_.get());
}

// Stacks the option frames once for both modes. The typed-problem frame and the frames for
// generated problems start at the same height below the mode frame, which works because
// showModeFrames() does not show both kinds together. Frames shared by both modes come below the
// generated-problem group.
void TutorWindow::placeOptionFrames() {
    const double left = layout_.optionCentreX - layout_.optionWidth / 2;
    const int widthPx = unitRect(left, 0, layout_.optionWidth, 1).width();
    // The mode frame holds the longest caption of the option screen ("Computer Selects
    // Problem"). Where it does not fit, the text of every frame is set a pixel smaller, a few
    // times at most, so that the frames still read alike.
    std::vector<QGroupBox *> frames{fraMode_, fraDig_, fraInput_, fraChoice_};
    for (const OptionFrame &f : tutorFrames_)
        frames.push_back(f.frame);
    // The radio buttons inherit the frame's font, so shrinking it narrows the longest caption. At
    // most three pixels come off: text of 11 pixels ends at 8 if it still does not fit, and 6 is
    // the floor for smaller text.
    for (int step = 0; step < 3 && fraMode_->minimumSizeHint().width() > widthPx; ++step) {
        QFont font = fraMode_->font();
        font.setPixelSize(std::max(6, QFontInfo(font).pixelSize() - 1));
        for (QGroupBox *frame : frames)
            frame->setFont(font);
    }
    const double leftPx = unitsToPixelsX(left);
    const double gapPx = unitsToPixelsY(optionGap);
    double top = unitsToPixelsY(optionTop);
    // Places one frame and returns the top for the next. The running position stays a double and
    // is rounded just for the move, so the gaps do not drift from frame to frame.
    const auto put = [&](QWidget *frame, double atTop) {
        frame->setFixedWidth(widthPx);
        frame->adjustSize();
        frame->move(static_cast<int>(std::lround(leftPx)), static_cast<int>(std::lround(atTop)));
        return atTop + frame->height() + gapPx;
    };
    top = put(fraMode_, top);
    const double belowMode = top;
    double generationTop = belowMode;
    for (std::size_t i = 0; i < tutorFrames_.size(); ++i)
        if (generationFrame_[i]) generationTop = put(tutorFrames_[i].frame, generationTop);
    generationTop = put(fraDig_, generationTop);
    double otherTop = generationTop;
    for (std::size_t i = 0; i < tutorFrames_.size(); ++i)
        if (!generationFrame_[i]) otherTop = put(tutorFrames_[i].frame, otherTop);
    put(fraInput_, belowMode);
    // Solve Problem hangs from the bottom of the window rather than from the stack, so it stays
    // put when the mode changes. height() is already final here because the constructor fixed the
    // window's size.
    fraChoice_->setFixedWidth(widthPx);
    fraChoice_->adjustSize();
    fraChoice_->move(static_cast<int>(std::lround(leftPx)),
                     static_cast<int>(std::lround(height() - gapPx - fraChoice_->height())));
}

// Brings the buttons into line with the stored settings. It runs again after each start of a
// problem, so the option screen shows the settings as they stand then.
void TutorWindow::selectOptions() {
    if (auto *b = optMode_->at(modeSetting())) b->setChecked(true);
    if (auto *b = optDig_->at(digitSetting() - 1)) b->setChecked(true);
    selectTutorOptions();
}

// Mode 0 shows the problem boxes and hides the digit count and the generation frames; mode 1 does
// the reverse. The tutor's other frames stay visible in both.
void TutorWindow::showModeFrames() {
    const bool typed = modeSetting() == 0;
    for (std::size_t i = 0; i < tutorFrames_.size(); ++i)
        tutorFrames_[i].frame->setVisible(!typed || !generationFrame_[i]);
    fraDig_->setVisible(!typed);
    fraInput_->setVisible(typed);
    if (typed && !boxes_.empty()) boxes_.front()->setFocus();
}

void TutorWindow::modeClicked(int index) {
    // Stored first, because showModeFrames() reads the setting to decide what to show.
    modeSetting() = static_cast<std::int16_t>(index);
    showModeFrames();
}

// Follows the logic's state with the window's controls. The description and the Solution Help
// button are refreshed on each call; the rest runs just when the state differs from shownState_. A
// repeated Entry or Finished stops at the early return, and a repeated Solving stops inside its
// own case.
void TutorWindow::controlsChanged() {
    if (!logic_) return;
    describeCanvas();
    const TutorState state = logic_->state();
    for (std::size_t i = 0; i < toolSpecs_.size(); ++i)
        if (toolSpecs_[i].role == ToolRole::SolutionHelp)
            cmdTool_->at(static_cast<int>(i))->setEnabled(logic_->solutionHelpEnabled());
    if (state == shownState_ && state != TutorState::Solving) return;
    const TutorState previous = shownState_;
    shownState_ = state;
    switch (state) {
    case TutorState::Entry:
        tips_->hide();
        cmdNext_->setEnabled(false);
        for (int i = cmdTool_->highest(); i >= cmdTool_->lowest(); --i)
            if (auto *tool = cmdTool_->at(i)) tool->hide();
        fraKey_->hide();
        fraMode_->show();
        fraChoice_->show();
        for (QLineEdit *box : boxes_)
            if (modeSetting() == 0) box->clear();
        showModeFrames();
        break;
    case TutorState::Solving:
        if (previous == TutorState::Solving) return;
        fraMode_->hide();
        for (const OptionFrame &f : tutorFrames_)
            f.frame->hide();
        fraDig_->hide();
        fraInput_->hide();
        fraChoice_->hide();
        cmdNext_->setEnabled(false);
        for (const auto &[index, tool] : cmdTool_->buttons())
            tool->show();
        fraKey_->show();
        // Takes the focus off the button that started the problem. takeKey() leaves Space to a
        // focused button, so the focus must rest on the window for Space to reach the judge.
        setFocus();
        break;
    // The worked problem stays on the canvas and the keypad goes. The finished count rises even
    // when there is no progress to show; with rounds of ten, the tenth and twentieth problems
    // would open the progress view. The timer is tied to this window, so the call is dropped if
    // the window is destroyed first.
    case TutorState::Finished:
        for (const auto &[index, tool] : cmdTool_->buttons())
            if (!toolVisibleWhenFinished(index)) tool->hide();
        fraKey_->hide();
        cmdNext_->setEnabled(true);
        // The button has to be enabled before this, since a disabled widget cannot take the focus.
        // From here Space goes on to the next problem, as takeKey() lets keys through once no
        // problem is active.
        cmdNext_->setFocus();
        // After every round of problems a child sees their jars and stars; from the event
        // loop, so that the last key of the problem is answered at once.
        if (++problemsFinished_ % problemsInARound == 0 && context().progress)
            QTimer::singleShot(0, this, [this] { showProgress(); });
        break;
    }
}

// Hands over the texts in box order whatever the mode; they matter in mode 0. An empty answer
// means the problem has started and controlsChanged() has already switched the screen. With a
// refusal the state is still Entry, so the typed numbers remain for the child to correct.
void TutorWindow::solveClicked() {
    QStringList typed;
    for (const QLineEdit *box : boxes_)
        typed << box->text();
    const QString refusal = logic_->startProblem(typed);
    selectOptions();
    describeCanvas();
    if (refusal.isEmpty()) return;
    // The tutors' refusals are marked for translation in their problem headers.
    if (!inform(QMessageBox::Warning, tr("Re-Enter Problem"), tr(refusal.toUtf8().constData())))
        return;
    if (!boxes_.empty()) boxes_.front()->setFocus();
}

void TutorWindow::nextClicked() {
    cmdNext_->setEnabled(false);
    logic_->nextProblem();
    selectOptions();
    describeCanvas();
}

void TutorWindow::toolClicked(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= toolSpecs_.size()) return;
    const ToolSpec &tool = toolSpecs_[static_cast<std::size_t>(index)];
    switch (tool.role) {
    case ToolRole::SolutionHelp:
        logic_->solutionHelp();
        view_->update();
        break;
    case ToolRole::StepKey:
        // The tool's letter goes through the same judge as a typed one, so a click at the wrong
        // step is judged like a wrong key.
        logic_->keyPressed(tool.key);
        break;
    case ToolRole::ProgramHelp:
        showHelp();
        break;
    case ToolRole::Stop:
        logic_->resetForEntry();
        break;
    }
    describeCanvas();
}

// Called after each key and click as well as from controlsChanged(), because an accepted digit in
// mid-problem need not change the state, yet it changes what the canvas shows.
void TutorWindow::describeCanvas() {
    if (logic_) describeForScreenReader(*view_, logic_->description());
}

// Returns true when the judge has had the key and false to leave it to Qt's normal handling.
bool TutorWindow::takeKey(QKeyEvent &event, QWidget &target) {
    // While a problem is worked every key typed anywhere in the window goes to the judge, except
    // into the problem boxes, with Ctrl, Alt or Meta (access keys), and Tab.
    if (!logic_ || !logic_->problemActive()) return false;
    for (const QLineEdit *box : boxes_)
        if (box == &target) return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return false;
    // Space presses the tool or button the keyboard is on.
    if (event.key() == Qt::Key_Space && qobject_cast<QAbstractButton *>(&target)) return false;
    int code = 0;
    // Backspace is mapped by hand to code 8; other keys count by the first character they produce,
    // so "7" gives 55, just as the keypad does. Arrows, Shift and function keys produce no text,
    // leave the code at 0 and are passed on.
    if (event.key() == Qt::Key_Backspace)
        code = keyBackspace;
    else if (!event.text().isEmpty())
        code = event.text().at(0).unicode();
    if (code <= 0) return false;
    logic_->keyPressed(code);
    describeCanvas();
    return true;
}

void TutorWindow::mouseMoveEvent(QMouseEvent *event) {
    // Moves over a tool that the tool did not take arrive here too; they are not background.
    bool overTool = false;
    // childAt() gives the innermost widget, which may lie inside a tool, so a tool's ancestors
    // relation is tested as well as equality.
    if (QWidget *under = childAt(event->position().toPoint()))
        for (const auto &[index, tool] : cmdTool_->buttons())
            if (tool == under || tool->isAncestorOf(under)) overTool = true;
    if (!overTool) tips_->mouseOverBackground();
    ActivityWindow::mouseMoveEvent(event);
}

void TutorWindow::changeEvent(QEvent *event) {
    // This event comes both when the window gains and when it loses activation; isActiveWindow()
    // keeps the redraw to the gain. It may also come before loadTutor(), when there is no logic to
    // draw with.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && logic_)
        logic_->drawSeparator();
    ActivityWindow::changeEvent(event);
}

void TutorWindow::showEvent(QShowEvent *event) {
    if (logic_) logic_->drawSeparator();
    ActivityWindow::showEvent(event);
}

void TutorWindow::stopActivity() {
    tips_->hide();
    // A problem still open is filed as left, so that work broken off by closing the window also
    // reaches the record.
    if (logic_) logic_->leaveProblem();
}

QLabel *TutorWindow::lblTip() const {
    return tips_->label();
}
