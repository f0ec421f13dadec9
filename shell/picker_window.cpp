// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/picker_window.h"

#include "platform/controls.h"
#include "platform/zoom.h"
#include "shell/child_picture.h"
#include "shell/child_session.h"
#include "shell/grownups_dialog.h"
#include <QCoreApplication>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

namespace {

// Design, in twips: as wide as the menu, a little taller.
constexpr int clientWidth = 8520;
// The vertical measures add up: the grid ends at 840 + 3300 = 4140, the bottom row starts 180
// lower at 4320 and ends at 4980, which leaves the margin of 180 to 5160. Change one and the
// others must follow.
constexpr int clientHeight = 5160;
constexpr int margin = 180;
constexpr int titleHeight = 600;
constexpr int gridTop = 840;
constexpr int gridHeight = 3300;
constexpr int bottomTop = 4320;
constexpr int bottomHeight = 660;
constexpr int columns = 4;
constexpr int gap = 120;
constexpr int childHeight = 1560;

} // namespace

// The window's fixed size comes from the zoom factor at this moment, which madeAt_ keeps.
// refresh() lays out the children again but does not resize the window or its other controls.
PickerWindow::PickerWindow(ChildSession &session, QWidget *parent)
    : QWidget(parent), session_(session), madeAt_(zoom::factor()) {
    setObjectName(QStringLiteral("frmPicker"));
    setWindowTitle(tr("Quorvil, Version %1").arg(QStringLiteral(QUORVIL_VERSION)));
    setFixedSize(zoom::px(clientWidth, clientHeight));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);

    lblTitle_ = new QLabel(QCoreApplication::translate("PickerWindow", "Who is working?"), this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 18, true));
    lblTitle_->setAlignment(Qt::AlignCenter);
    lblTitle_->setGeometry(zoom::rect(margin, 120, clientWidth - 2 * margin, titleHeight));

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrChildren"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // refresh() makes the grid narrower when it needs the vertical bar, so sideways scrolling is
    // not needed.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(zoom::rect(margin, gridTop, clientWidth - 2 * margin, gridHeight));
    scroll_->viewport()->setAutoFillBackground(false);
    cmdChild_ = new ControlArray(this);
    connect(cmdChild_, &ControlArray::clicked, this,
            [this](int index) { emit childChosen(index); });

    const QFont big = zoom::font(QString::fromLatin1(zoom::sansFamily), 12, true);
    const int bottomWidth = 2700;
    cmdAdd_ = new ThreeDButton(QCoreApplication::translate("PickerWindow", "&Add a name"), this);
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd_->setFont(big);
    cmdAdd_->setGeometry(zoom::rect(margin, bottomTop, bottomWidth, bottomHeight));
    cmdGuest_ = new ThreeDButton(QCoreApplication::translate("PickerWindow", "&Guest"), this);
    cmdGuest_->setObjectName(QStringLiteral("cmdGuest"));
    cmdGuest_->setFont(big);
    // The two large buttons end at 180 + 2700 + 120 + 2700 = 5700, clear of the grown-ups' button,
    // which starts at 8520 - 180 - 1500 = 6840.
    cmdGuest_->setGeometry(
        zoom::rect(margin + bottomWidth + gap, bottomTop, bottomWidth, bottomHeight));
    cmdGrownUps_ = new QPushButton(QCoreApplication::translate("PickerWindow", "G&rown-ups"), this);
    cmdGrownUps_->setObjectName(QStringLiteral("cmdGrownUps"));
    cmdGrownUps_->setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75));
    // Smaller than its neighbours but level with their lower edge: 4320 + 660 - 495 = 4485 is its
    // top, and 4980 the bottom of all three.
    cmdGrownUps_->setGeometry(
        zoom::rect(clientWidth - margin - 1500, bottomTop + bottomHeight - 495, 1500, 495));
    connect(cmdGuest_, &QPushButton::clicked, this, &PickerWindow::guestChosen);
    connect(cmdGrownUps_, &QPushButton::clicked, this, &PickerWindow::grownUpsAsked);
    // An id of 0 counts as no child added, and nothing changes. Otherwise the new child gets a
    // button and is chosen at once, without a second click.
    connect(cmdAdd_, &QPushButton::clicked, this, [this] {
        if (const std::int64_t id = addChildInteractively(this, session_)) {
            refresh();
            emit childChosen(id);
        }
    });
    // Comes after the scroll area and the Add button are made, because refresh() uses both.
    refresh();
    zoom::centreOnScreen(*this);
}

// Builds the grid and its ControlArray anew instead of changing them, so a button or a cmdChild()
// reference taken before the call is no longer valid after it.
void PickerWindow::refresh() {
    // The child buttons belong to the grid and go with it. On the first call grid_ is null, which
    // delete accepts.
    delete grid_;
    delete cmdChild_;
    cmdChild_ = new ControlArray(this);
    connect(cmdChild_, &ControlArray::clicked, this,
            [this](int index) { emit childChosen(index); });
    grid_ = new QWidget;
    grid_->setAutoFillBackground(false);
    const std::vector<ChildInfo> &children = session_.children();
    // Rounds up: 5 children give (5 + 3) / 4 = 2 rows, and no children give 0.
    const int rows = static_cast<int>((children.size() + columns - 1) / columns);
    // Few children get taller buttons; many scroll (the scroll bar takes its room).
    const int height = rows <= 1   ? gridHeight - 600
                       : rows == 2 ? (gridHeight - gap) / 2
                                   : childHeight;
    // The last row has no gap below it. Two rows take 2 * (1590 + 120) - 120 = 3300 and just fit;
    // three take 3 * (1560 + 120) - 120 = 4920 and scroll.
    const bool scrolls = rows * (height + gap) - gap > gridHeight;
    const int gridWidth = clientWidth - 2 * margin - (scrolls ? 300 : 0);
    // Four columns share what their three gaps leave: (8160 - 360) / 4 = 1950 without the scroll
    // bar, (7860 - 360) / 4 = 1875 with it.
    const int width = (gridWidth - (columns - 1) * gap) / columns;
    const QFont font = zoom::font(QString::fromLatin1(zoom::sansFamily), 12, true);
    // The picture is square, so the tighter side decides: the width in a single row (1710 against
    // 2100), the height in two rows (990 against 1710).
    const int pictureSide = std::min(zoom::px(height - 600), zoom::px(width - 240));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ChildInfo &c = children[i];
        // A single ampersand in a button's text would mark a shortcut key and vanish; doubled, it
        // shows as itself. The accessible name takes the nickname unchanged.
        auto *button = new ThreeDButton(
            QString(c.nickname).replace(QLatin1Char('&'), QStringLiteral("&&")), grid_);
        button->setObjectName(QStringLiteral("cmdChild%1").arg(c.id));
        button->setAccessibleName(c.nickname);
        button->setFont(font);
        // The pictures come just after the window's first frame (their place is kept meanwhile),
        // so that the picker shows at once however many children there are.
        button->setProperty("childPicture", c.picture);
        button->setProperty("childColour", c.colour);
        // The pixmap is made in device pixels and then told its ratio, so it keeps its logical
        // size on a scaled screen. drawPictures() reads the side back from it.
        QPixmap place(QSize(pictureSide, pictureSide) * devicePixelRatioF());
        place.setDevicePixelRatio(devicePixelRatioF());
        place.fill(Qt::transparent);
        button->setPicture(place);
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        button->setGeometry(zoom::rect(col * (width + gap), row * (height + gap), width, height));
        cmdChild_->add(static_cast<int>(c.id), button);
    }
    // With no children the sum is 0 - 120, which the lower bound turns into an empty grid.
    grid_->setFixedSize(zoom::px(gridWidth), zoom::px(std::max(0, rows * (height + gap) - gap)));
    scroll_->setWidget(grid_);
    cmdAdd_->setFocus();
    // Before the first frame event() sees to the pictures; after it nothing else would, so a later
    // refresh draws them itself.
    if (firstFrameShown_) drawPictures();
}

// Needs the placeholder and the two properties that refresh() puts on each button: the placeholder
// gives the side, the properties say what to draw.
void PickerWindow::drawPictures() {
    for (const auto &[id, button] : cmdChild_->buttons()) {
        auto *b = qobject_cast<ThreeDButton *>(button);
        const int side = qRound(b->picture().width() / b->picture().devicePixelRatio());
        b->setPicture(drawChildPicture(b->property("childPicture").toInt(),
                                       b->property("childColour").toInt(), side,
                                       devicePixelRatioF()));
    }
}

void PickerWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    emit closed();
}

void PickerWindow::keyPressEvent(QKeyEvent *event) {
    // A key that pressed the focused button must not go on to the base class as well.
    if (pressFocusedButton(*event, focusWidget())) return;
    QWidget::keyPressEvent(event);
}

// The base class handles the update request first, so the window has painted when the flag is set.
// The flag goes up before the timer is queued, so further requests queue no second one. The zero
// timer lets control return to the event loop before the slower drawing starts, and having the
// window as its context cancels it if the window is destroyed.
bool PickerWindow::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::UpdateRequest && !firstFrameShown_) {
        firstFrameShown_ = true;
        QTimer::singleShot(0, this, [this] {
            drawPictures();
            emit firstFrameShown();
        });
    }
    return handled;
}
