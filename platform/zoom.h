// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing of every window for today's screens. The windows are designed in twips (1/1440 inch,
// 15 twips to a pixel at 96 dpi); one zoom factor, taken once from the screen, scales them all
// together so that proportions stay as designed while everything is drawn at full resolution.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

class QWidget;

namespace zoom {

// Screen pixels per design pixel (a design pixel is 15 twips). Computed from the primary screen
// on first use unless set beforehand.
double factor();

// Fixes the factor (used by tests and benchmarks for repeatable sizes).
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

// Text larger than designed by this factor (1 as designed), for the fonts made from now on.
void setTextScale(double scale);
double textScale();

// A font of this family and point size as designed, scaled by the zoom factor (and the text
// scale).
QFont font(const QString &family, double points, bool bold = false);

// Places a window in the middle of the screen's free area.
void centreOnScreen(QWidget &window);

// The screen's free area (empty without a screen).
QRect availableScreen();

// The metric-compatible stand-ins for the designed faces.
inline const char *const sansFamily = "Liberation Sans";
inline const char *const monoFamily = "Liberation Mono";

} // namespace zoom
