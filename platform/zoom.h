// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing of every window for today's screens. The windows are designed in twips (1/1440 inch,
// 15 twips to a pixel at 96 dpi); one zoom factor, taken once from the screen, scales them all
// together so that proportions stay as designed while everything is drawn at full resolution.
// Larger text is the same zoom taken further: the text scale multiplies the screen's factor, so
// that every window, its controls, its canvas and its texts grow together and nothing that fits
// as designed is clipped.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

class QWidget;

namespace zoom {

// Screen pixels per design pixel (a design pixel is 15 twips): the screen's factor times the text
// scale.
double factor();
// The screen's part: computed from the primary screen on first use unless set beforehand.
double screenFactor();

// Fixes the screen's factor (used by tests and benchmarks for repeatable sizes).
void setFactor(double f);

// Factor chosen for a screen of this available size (pixels).
double factorForScreen(QSize available);

// Twips to screen pixels.
int px(double twips);
QSize px(double widthTwips, double heightTwips);
// A control's place designed in twips, in screen pixels: its edges are scaled, so that controls
// laid edge to edge stay so.
QRect rect(double leftTwips, double topTwips, double widthTwips, double heightTwips);
// A place given in the units of a drawing area units large that covers pixels (a window's canvas
// in its user units), in those pixels: its edges are scaled, as rect's are.
QRect scaledRect(QSize pixels, QSizeF units, double x, double y, double width, double height);

// Text larger than designed by this factor (1 as designed): the windows, places and fonts made
// from now on are this much larger.
void setTextScale(double scale);
double textScale();

// The largest text scale, not above today's and not below 1, at which a window made now at
// this size (pixels, without the window manager's frame) would fit the screen's free area:
// today's when there is no screen or it fits.
double textScaleToFit(QSize windowPixels);

// A font of this family and point size as designed, scaled by the zoom factor.
QFont font(const QString &family, double points, bool bold = false);
// The program's font for what sets none of its own (message boxes, dialogs, tips): the designed
// 8.25 points of the sans face, at today's factor.
QFont applicationFont();

// Places a window in the middle of the screen's free area.
void centreOnScreen(QWidget &window);

// The screen's free area (empty without a screen).
QRect availableScreen();

// The metric-compatible stand-ins for the designed faces.
inline const char *const sansFamily = "Liberation Sans";
inline const char *const monoFamily = "Liberation Mono";

} // namespace zoom
