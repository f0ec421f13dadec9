// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"

#include "platform/spoken.h"

#include <QLabel>

#include "platform/numbers.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace {

// Colours shared by the controls' painting code: the edges of a bevel and the face between them. A
// disabled button's caption also uses the light and the dark one.
const QColor bevelLight(255, 255, 255);
const QColor bevelDark(128, 128, 128);
const QColor bevelDarker(64, 64, 64);
const QColor faceColor(212, 208, 200);

// One pixel wide, from one end to the other, both included. At one device pixel to a pixel such
// a line covers exactly the rectangle between its ends, which fills far faster than a line is
// stroked; on a scaled device it is stroked as the pen scales it.
void drawStraightLine(QPainter &p, QPoint from, QPoint to, const QColor &color) {
    if (p.device()->devicePixelRatio() == 1.0 && p.transform().isIdentity()) {
        p.fillRect(QRect(from, to).normalized(), color);
    } else {
        p.setPen(color);
        p.drawLine(from, to);
    }
}

// Two-pixel-deep bevel (scaled with the widget): raised or sunken.
void drawBevel(QPainter &p, const QRect &r, bool raised, int depth) {
    // A sunken bevel is the raised one with its two colours swapped.
    const QColor topLeft = raised ? bevelLight : bevelDark;
    const QColor bottomRight = raised ? bevelDark : bevelLight;
    for (int i = 0; i < depth; ++i) {
        const QRect q = r.adjusted(i, i, -i - 1, -i - 1);
        drawStraightLine(p, q.topLeft(), q.topRight(), topLeft);
        drawStraightLine(p, q.topLeft(), q.bottomLeft(), topLeft);
        // Only the outermost lower and right edge of a raised bevel takes the darker shade; the
        // inner rings use the plain one.
        const QColor &shade = i == 0 && raised ? bevelDarker : bottomRight;
        drawStraightLine(p, q.bottomLeft(), q.bottomRight(), shade);
        drawStraightLine(p, q.topRight(), q.bottomRight(), shade);
    }
}

int bevelDepth(const QWidget *w) {
    // Grows with the shorter side in whole steps: 30 pixels give 1, 48 give 2. The minimum of 1
    // keeps a bevel on very small widgets.
    return std::max(1, std::min(w->width(), w->height()) / 24);
}

} // namespace

ThreeDButton::ThreeDButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {
    // Makes Qt repaint the button when the mouse enters or leaves, which the lighter face in
    // paintEvent() depends on.
    setAttribute(Qt::WA_Hover);
}

void ThreeDButton::setPicture(const QPixmap &picture) {
    picture_ = picture;
    update();
}

QSize ThreeDButton::sizeHint() const {
    QSize s = QPushButton::sizeHint();
    if (!picture_.isNull())
        s = s.expandedTo(picture_.deviceIndependentSize().toSize() + QSize(8, 8));
    return s;
}

// Paints the whole button without the style, from back to front: face, black frame, bevel,
// picture, caption, focus frame. The rectangle "inner" carries the layout: placing the picture
// moves its top down, and the caption is centred in what is left.
void ThreeDButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect r = rect();
    // A checked button looks held down for as long as it stays checked.
    const bool down = isDown() || isChecked();
    QColor face = faceColor;
    if (underMouse() && isEnabled() && !down) face = face.lighter(106);
    p.fillRect(r, face);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const int depth = bevelDepth(this);
    drawBevel(p, r.adjusted(1, 1, -1, -1), !down, depth);

    const int shift = down ? depth : 0;
    // The shift is added to both opposite edges, so the content moves down and right by the
    // bevel's depth when pressed but keeps its size.
    QRect inner =
        r.adjusted(depth + 2 + shift, depth + 2 + shift, -depth - 2 + shift, -depth - 2 + shift);
    QString caption = text();
    if (!picture_.isNull()) {
        QPixmap pic = picture_;
        if (!isEnabled()) {
            // This format stores a pixel as one 32-bit QRgb, which the cast of the scan line below
            // relies on.
            QImage grey = pic.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < grey.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
                for (int x = 0; x < grey.width(); ++x) {
                    // Squeezes brightness into the upper half: black becomes 128, white stays 255.
                    // With the alpha halved as well, the picture looks faded.
                    const int g = 128 + qGray(line[x]) / 2;
                    line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
                }
            }
            pic = QPixmap::fromImage(grey);
        }
        // Size in logical pixels, so a picture made for a high-density screen is laid out at its
        // intended size.
        const QSizeF size = pic.deviceIndependentSize();
        // One line of text is reserved under the picture. With 60 pixels of height, a 32-pixel
        // picture and a 16-pixel line, 6 pixels stay free above the picture.
        const int textHeight = caption.isEmpty() ? 0 : fontMetrics().height();
        const QPointF at(inner.center().x() - size.width() / 2 + 0.5,
                         inner.top() + (inner.height() - textHeight - size.height()) / 2);
        p.drawPixmap(at, pic);
        inner.setTop(static_cast<int>(at.y() + size.height()));
    }
    if (!caption.isEmpty()) {
        p.setFont(font());
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;
        if (!isEnabled()) {
            // A light copy one pixel down and right, with the dark text over it, makes the
            // disabled caption look engraved.
            p.setPen(bevelLight);
            p.drawText(inner.translated(1, 1), flags, caption);
            p.setPen(bevelDark);
        } else {
            p.setPen(palette().color(QPalette::ButtonText));
        }
        p.drawText(inner, flags, caption);
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(depth + 3, depth + 3, -depth - 4, -depth - 4));
    }
}

ThreeDPanel::ThreeDPanel(QWidget *parent) : QFrame(parent) {}

void ThreeDPanel::setFloodPercent(int percent) {
    // Brought into range before the comparison, so 150 on a full gauge counts as no change and
    // causes no repaint.
    percent = std::clamp(percent, 0, 100);
    if (percent == floodPercent_) return;
    floodPercent_ = percent;
    update();
}

void ThreeDPanel::setFloodColor(const QColor &color) {
    floodColor_ = color;
    update();
}

void ThreeDPanel::setShowPercent(bool show) {
    showPercent_ = show;
    update();
}

void ThreeDPanel::setCaption(const QString &caption) {
    caption_ = caption;
    update();
}

void ThreeDPanel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect r = rect();
    const int depth = bevelDepth(this);
    p.fillRect(r, faceColor);
    drawBevel(p, r, true, depth);
    const QRect well = r.adjusted(depth + 2, depth + 2, -depth - 2, -depth - 2);
    drawBevel(p, well.adjusted(-1, -1, 1, 1), false, 1);
    p.fillRect(well, Qt::white);
    QRect filled = well;
    // Whole-number division rounds down: 33 percent of 150 pixels is 49. At 0 percent the width is
    // 0 and no bar is painted.
    filled.setWidth(well.width() * floodPercent_ / 100);
    if (filled.width() > 0) {
        QLinearGradient shade(filled.topLeft(), filled.bottomLeft());
        shade.setColorAt(0, floodColor_.lighter(135));
        shade.setColorAt(0.5, floodColor_);
        shade.setColorAt(1, floodColor_.darker(125));
        p.fillRect(filled, shade);
    }
    QString label = caption_;
    // The percentage replaces the caption, so a caption is visible only after
    // setShowPercent(false).
    if (showPercent_) label = QString::number(floodPercent_) + QLatin1Char('%');
    if (!label.isEmpty()) {
        p.setFont(font());
        // The text is white where the bar is under it and dark elsewhere.
        p.setPen(Qt::black);
        p.drawText(well, Qt::AlignCenter, label);
        p.save();
        // The white text uses the same rectangle as the black one and is merely clipped to the
        // bar, so a letter across the bar's end changes colour in the middle.
        p.setClipRect(filled);
        p.setPen(Qt::white);
        p.drawText(well, Qt::AlignCenter, label);
        p.restore();
    }
}

SpinButton::SpinButton(QWidget *parent) : QWidget(parent) {
    installAccessibleRoles();
    // Tab reaches it; a click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    repeat_.setInterval(120);
    // The first timeout ends the long wait set by the press; later ones follow every 80 ms.
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(80);
        fire();
    });
}

QSize SpinButton::sizeHint() const {
    return {fontMetrics().height(), fontMetrics().height() * 3 / 2};
}

// Sends the signal for the half held down, nothing when none is. The press and the repeat timer
// both come through here.
void SpinButton::fire() {
    if (pressed_ == Half::Up) emit spinUp();
    if (pressed_ == Half::Down) emit spinDown();
}

void SpinButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    // Set before fire(), which reads it. The exact middle counts as the lower half.
    pressed_ = event->position().y() < height() / 2.0 ? Half::Up : Half::Down;
    update();
    fire();
    // A held button acts at once, then after 400 ms, then at 480, 560 and so on, so a short click
    // gives one step.
    repeat_.setInterval(400);
    repeat_.start();
}

void SpinButton::mouseReleaseEvent(QMouseEvent *) {
    pressed_ = Half::None;
    repeat_.stop();
    update();
}

void SpinButton::focusInEvent(QFocusEvent *event) {
    // Focus that arrives for another reason leaves the frame hidden until a key is pressed.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::ShortcutFocusReason;
    QWidget::focusInEvent(event);
}

void SpinButton::focusOutEvent(QFocusEvent *event) {
    keyboardFocus_ = false;
    QWidget::focusOutEvent(event);
}

void SpinButton::keyPressEvent(QKeyEvent *event) {
    if (!keyboardFocus_) {
        keyboardFocus_ = true;
        update();
    }
    // Arrows on the numeric keypad carry the keypad modifier, so that one is allowed. Other
    // combinations go to the base class, which leaves them to the parent.
    if (!isEnabled() || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        emit spinUp();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        emit spinDown();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SpinButton::changeEvent(QEvent *event) {
    // A disabled widget gets no mouse release, so without this the timer would keep firing after a
    // button is disabled while held.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        pressed_ = Half::None;
        repeat_.stop();
    }
    QWidget::changeEvent(event);
}

void SpinButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int depth = std::max(1, width() / 16);
    // With an odd height the lower half takes the spare pixel: 31 gives 15 and 16.
    const QRect halves[2] = {QRect(0, 0, width(), height() / 2),
                             QRect(0, height() / 2, width(), height() - height() / 2)};
    for (int i = 0; i < 2; ++i) {
        const QRect &h = halves[i];
        const bool down = (i == 0 && pressed_ == Half::Up) || (i == 1 && pressed_ == Half::Down);
        // Smoothing is off for the straight edges, which it could blur, and on again for the
        // slanted arrow.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(h, faceColor);
        drawBevel(p, h, !down, depth);
        p.setRenderHint(QPainter::Antialiasing, true);
        // QRect::center() names a whole pixel; the added half moves the point to that pixel's
        // middle.
        const QPointF c = QPointF(h.center()) + QPointF(0.5, 0.5);
        // Half the arrow's width. A half of 20 by 15 pixels gives 4.2, so an arrow 8.4 wide and
        // 4.6 high.
        const double s = std::min(h.width(), h.height()) * 0.28;
        QPainterPath arrow;
        if (i == 0) {
            arrow.moveTo(c.x(), c.y() - s * 0.6);
            arrow.lineTo(c.x() + s, c.y() + s * 0.5);
            arrow.lineTo(c.x() - s, c.y() + s * 0.5);
        } else {
            arrow.moveTo(c.x(), c.y() + s * 0.6);
            arrow.lineTo(c.x() + s, c.y() - s * 0.5);
            arrow.lineTo(c.x() - s, c.y() - s * 0.5);
        }
        arrow.closeSubpath();
        p.fillPath(arrow, isEnabled() ? QColor(Qt::black) : bevelDark);
    }
    if (hasFocus() && keyboardFocus_) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(depth + 1, depth + 1, -depth - 2, -depth - 2));
    }
}

void ControlArray::add(int index, QAbstractButton *button) {
    buttons_[index] = button;
    // The index is stored in the connection, so listeners learn which button it was without seeing
    // the button.
    connect(button, &QAbstractButton::clicked, this, [this, index] { emit clicked(index); });
}

QAbstractButton *ControlArray::at(int index) const {
    // Uses find() because operator[] would insert a null entry for an unknown index and so alter
    // lowest() and highest().
    const auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second;
}

QValidator::State DigitsValidator::validate(QString &input, int &pos) const {
    // Counts the digits left of the cursor while the text is still unfiltered. With "1a2b3" and
    // the cursor at 4 that is 2, so the cursor lands between 2 and 3 in "123".
    const auto before = digitsOnly(input.left(pos), maxLength_).size();
    input = digitsOnly(input, maxLength_);
    pos = static_cast<int>(std::min(before, input.size()));
    // The text has already been corrected in place, so nothing is refused, not even an empty text.
    return Acceptable;
}

void DigitsValidator::fixup(QString &input) const {
    int pos = 0;
    validate(input, pos);
}

bool pressFocusedButton(const QKeyEvent &key, QWidget *target) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto *button = qobject_cast<QPushButton *>(target);
    // The cast also yields null for a null target or another kind of widget; the key is then left
    // to the caller.
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    // A repeat from holding the key is taken but does not click, so one long press acts once.
    if (!key.isAutoRepeat()) button->click();
    return true;
}

void setColours(QWidget *control, const QColor &background, const QColor &text) {
    // Without this a plain child widget would not fill its background, and the Window colour would
    // not show.
    control->setAutoFillBackground(true);
    QPalette colours = control->palette();
    colours.setColor(QPalette::Window, background);
    if (text.isValid()) colours.setColor(QPalette::WindowText, text);
    control->setPalette(colours);
}

QLabel *makeLabel(QWidget *parent, QRect where, const QString &text, const QFont &font,
                  const QString &name) {
    // The parent owns the label and deletes it.
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    label->setGeometry(where);
    label->setFont(font);
    return label;
}
