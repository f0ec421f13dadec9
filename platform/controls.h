// SPDX-License-Identifier: GPL-3.0-or-later
// The three custom controls of the program's windows, and control arrays.
//
// ThreeDButton: a bevelled push button with a caption (an '&' marks its access key) and an
// optional picture. ThreeDPanel: a bevelled panel that fills from the left like a bar gauge
// (FloodPercent 0 to 100) and shows the percentage. SpinButton: an up and a down arrow with
// separate events, repeating while held. ControlArray: several controls that act alike, one
// signal carrying the index. DigitsValidator: a text box that takes digits only. place() and
// setColours(): how the windows' constructors put a control where the design has it.
#pragma once

#include "platform/zoom.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <map>

class QKeyEvent;

class ThreeDButton : public QPushButton {
    Q_OBJECT
public:
    explicit ThreeDButton(const QString &caption = {}, QWidget *parent = nullptr);

    // The picture is drawn centred, above the caption when there is one.
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

class ThreeDPanel : public QFrame {
    Q_OBJECT
public:
    explicit ThreeDPanel(QWidget *parent = nullptr);

    // How much of the panel is filled, 0 to 100 (values outside are brought into range).
    void setFloodPercent(int percent);
    int floodPercent() const { return floodPercent_; }
    void setFloodColor(const QColor &color);
    // Whether the percentage is written on the gauge.
    void setShowPercent(bool show);
    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int floodPercent_ = 0;
    QColor floodColor_{0, 0, 255};
    bool showPercent_ = true;
    QString caption_;
};

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

signals:
    void spinUp();
    void spinDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Up or Right spin up, Down or Left spin down, with the keyboard on the button.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Half { None, Up, Down };
    // The focus frame shows once the keyboard is on the button: it came by Tab, or a key was
    // pressed on it (the focus that falls to it when another control goes away shows nothing).
    bool keyboardFocus_ = false;
    void fire();

    Half pressed_ = Half::None;
    QTimer repeat_;
};

// Enter (or the keypad's Enter) on a focused, enabled push button presses it, in every window
// as in dialogs. Returns whether the key was taken.
bool pressFocusedButton(const QKeyEvent &key, QWidget *target);

// Puts a control in its place: the name it is found by (the accessors' and the tests'; none
// for nullptr) and its rectangle in twips of its parent, scaled by the zoom factor. Returns the
// control, so that a constructor reads as the layout it builds:
//     lblTime_ = place(new QLabel(fraControl_), "lblTime", 1080, 255, 1170, 330);
// The windows on the canvas of text cells give the rectangle in pixels (unitRect()).
// A control whose place a layout, or the window's own arrangement later, gives is placed by its
// name alone; a name made at run time (one of an array: "cmdTool3") comes as a QString.
template <class Control> Control *place(Control *control, const QString &name) {
    control->setObjectName(name);
    return control;
}
template <class Control> Control *place(Control *control, const char *name) {
    if (name) control->setObjectName(QLatin1String(name));
    return control;
}
template <class Control> Control *place(Control *control, const QString &name, QRect where) {
    place(control, name);
    control->setGeometry(where);
    return control;
}
template <class Control> Control *place(Control *control, const char *name, QRect where) {
    place(control, name);
    control->setGeometry(where);
    return control;
}
template <class Control>
Control *place(Control *control, const char *name, double leftTwips, double topTwips,
               double widthTwips, double heightTwips) {
    return place(control, name, zoom::rect(leftTwips, topTwips, widthTwips, heightTwips));
}

// A control's colours: its background filled with one colour and, when the second is valid,
// its text in the other.
void setColours(QWidget *control, const QColor &background, const QColor &text = QColor());

class QLabel;

// A label at a place in its parent (pixels; see zoom::rect), with its text and font. A name,
// when given, is its object name.
QLabel *makeLabel(QWidget *parent, QRect where, const QString &text, const QFont &font,
                  const QString &name = {});

// Buttons (command, option or check buttons) addressed by index; clicked carries the index.
class ControlArray : public QObject {
    Q_OBJECT
public:
    explicit ControlArray(QObject *parent = nullptr) : QObject(parent) {}

    void add(int index, QAbstractButton *button);
    QAbstractButton *at(int index) const;
    template <class T> T *as(int index) const { return qobject_cast<T *>(at(index)); }
    int lowest() const { return buttons_.empty() ? 0 : buttons_.begin()->first; }
    int highest() const { return buttons_.empty() ? -1 : buttons_.rbegin()->first; }
    const std::map<int, QAbstractButton *> &buttons() const { return buttons_; }

signals:
    void clicked(int index);

private:
    std::map<int, QAbstractButton *> buttons_;
};

// Keeps only digits, at most maxLength of them, however the text arrives (typed, pasted,
// dropped): other characters are taken out of the text rather than refusing all of it.
class DigitsValidator : public QValidator {
    Q_OBJECT
public:
    DigitsValidator(int maxLength, QObject *parent) : QValidator(parent), maxLength_(maxLength) {}
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    int maxLength_;
};
