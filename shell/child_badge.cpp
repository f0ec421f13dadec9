// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/child_badge.h"

#include "platform/controls.h"
#include "platform/zoom.h"
#include "shell/child_picture.h"
#include "shell/child_session.h"
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

// The child's picture with a gold star on its lower right: the button that opens "My Stars".
QPixmap pictureWithStar(int picture, int colour, int size, qreal pixelRatio) {
    QPixmap pixmap = drawChildPicture(picture, colour, size, pixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are hundredths of the picture's side: at size 50 the point (76, 77)
    // lands at (38, 38.5).
    p.scale(size / 100.0, size / 100.0);
    p.setPen(QPen(QColor(150, 80, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(250, 210, 70));
    p.drawPath(starPath(QPointF(76, 77), 24, 10.5));
    return pixmap;
}

} // namespace

// Builds the children once; which of them show, and their final texts, are settled by refresh().
// Each has this widget as its parent, which deletes it. The session is held by reference and must
// outlive the badge.
ChildBadge::ChildBadge(ChildSession &session, QWidget *parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("ChildBadge"));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("imgChild"));
    lblName_ = new QLabel(this);
    lblName_->setObjectName(QStringLiteral("lblName"));
    // A nickname is shown as typed, even if it contains something that looks like markup.
    lblName_->setTextFormat(Qt::PlainText);
    lblNote_ = new QLabel(
        QCoreApplication::translate("ChildBadge", "Your work cannot be saved just now."), this);
    lblNote_->setObjectName(QStringLiteral("lblNote"));
    QPalette note = lblNote_->palette();
    note.setColor(QPalette::WindowText, QColor(150, 0, 0));
    lblNote_->setPalette(note);
    cmdChange_ = new ThreeDButton(QStringLiteral("&Change"), this);
    cmdChange_->setObjectName(QStringLiteral("cmdChange"));
    cmdStars_ = new QPushButton(this);
    cmdStars_->setObjectName(QStringLiteral("cmdStars"));
    cmdStars_->setFlat(true);
    connect(cmdStars_, &QPushButton::clicked, this, &ChildBadge::progressAsked);
    cmdNames_ = new QPushButton(QStringLiteral("&Names..."), this);
    cmdNames_->setObjectName(QStringLiteral("cmdNames"));
    setFonts();
    connect(cmdChange_, &QPushButton::clicked, this, &ChildBadge::changeAsked);
    connect(cmdNames_, &QPushButton::clicked, this, &ChildBadge::grownUpsAsked);
    QPalette pal = palette();
    // This grey is painted only while refresh() has auto-fill switched on, that is, when there are
    // children to choose from.
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    // Shown as it is whenever it comes on the screen; meanwhile only what changes is followed.
    connect(&session_, &ChildSession::currentChanged, this, [this] {
        if (isVisible()) refresh();
    });
    connect(&session_, &ChildSession::savingChanged, this, [this] {
        if (isVisible()) refresh();
    });
}

void ChildBadge::setFonts() {
    const QString sans = QString::fromLatin1(zoom::sansFamily);
    lblName_->setFont(zoom::font(sans, 12, true));
    lblNote_->setFont(zoom::font(sans, 8.25));
    cmdChange_->setFont(zoom::font(sans, 9.75, true));
    cmdNames_->setFont(zoom::font(sans, 8.25));
}

void ChildBadge::layOut() {
    // The fonts come first because place() measures the name with the label's font. A hidden badge
    // gets its new fonts now and its new places when it is shown.
    setFonts();
    if (isVisible()) refresh();
}

void ChildBadge::showEvent(QShowEvent *) {
    refresh();
}

void ChildBadge::resizeEvent(QResizeEvent *) {
    // A full refresh, not just place(), because the picture with the star is drawn to the badge's
    // height.
    if (isVisible()) refresh();
}

void ChildBadge::place() {
    // The strip: picture, name, Change; the note under the name; Names at the right alone.
    const int h = height();
    // The picture is a square as high as the strip, and the name starts to the right of it.
    const int side = h;
    picture_->setGeometry(0, 0, side, side);
    const int changeWidth = zoom::px(900);
    cmdChange_->setGeometry(width() - changeWidth, zoom::px(30), changeWidth, h - zoom::px(60));
    // While a child works their picture is the button to their stars.
    cmdStars_->setGeometry(0, 0, side, side);
    cmdStars_->setIconSize(QSize(side, side));
    const int nameLeft = side + zoom::px(60);
    const int nameWidth = width() - changeWidth - nameLeft - zoom::px(60);
    // isHidden() tells whether the note itself was switched off; isVisible() would also be false
    // while a parent is hidden. With the note, a strip 50 high gives 30 to the name and 20 to the
    // note.
    lblName_->setGeometry(nameLeft, 0, nameWidth, lblNote_->isHidden() ? h : h * 3 / 5);
    // A long nickname ends in "…" before Change; the whole of it is in the tip and is what a
    // screen reader says.
    const QString shown =
        QFontMetrics(lblName_->font()).elidedText(name_, Qt::ElideRight, std::max(0, nameWidth));
    lblName_->setText(shown);
    // The tip is set only when the name was shortened, and cleared otherwise so that an earlier
    // child's name does not linger.
    lblName_->setToolTip(shown == name_ ? QString() : name_);
    lblName_->setAccessibleName(name_);
    lblNote_->setGeometry(nameLeft, h * 3 / 5, width() - nameLeft, h * 2 / 5);
    const int namesWidth = zoom::px(1000);
    cmdNames_->setGeometry(width() - namesWidth, h - zoom::px(330), namesWidth, zoom::px(330));
}

// Brings the badge into one of three states. With no children only Names shows. With children but
// none current, the name reads Guest beside Change. With a current child, the stars button takes
// the picture's place, and the note joins it while the session is not saving.
void ChildBadge::refresh() {
    const bool anyChild = !session_.children().empty();
    const auto &child = session_.current();
    setAutoFillBackground(anyChild);
    picture_->setVisible(anyChild && !child);
    lblName_->setVisible(anyChild);
    cmdChange_->setVisible(anyChild);
    cmdStars_->setVisible(child.has_value());
    cmdNames_->setVisible(!anyChild);
    lblNote_->setVisible(child && !session_.saving());
    // In the language spoken now (a child brings their own).
    cmdChange_->setText(QCoreApplication::translate("ChildBadge", "&Change"));
    cmdNames_->setText(QCoreApplication::translate("ChildBadge", "&Names..."));
    cmdStars_->setToolTip(QCoreApplication::translate("ChildBadge", "My Stars"));
    cmdStars_->setAccessibleName(QCoreApplication::translate("ChildBadge", "My Stars"));
    lblNote_->setText(
        QCoreApplication::translate("ChildBadge", "Your work cannot be saved just now."));
    if (child) {
        name_ = child->nickname;
        // The height can still be 0 before the badge is laid out, and the minimum of 1 keeps the
        // pixmap from being empty.
        cmdStars_->setIcon(QIcon(pictureWithStar(child->picture, child->colour,
                                                 std::max(1, height()), devicePixelRatioF())));
    } else {
        name_ = QCoreApplication::translate("ChildBadge", "Guest");
        picture_->clear();
    }
    // Must come last: placing depends on name_ and on whether the note is hidden, both settled
    // above.
    place();
}
