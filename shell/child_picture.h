// SPDX-License-Identifier: GPL-3.0-or-later
// The picture a child chooses so that they find their own name before they can read it: one of
// eight simple things (sun, star, heart, moon, flower, fish, tree, kite) in one of eight colours,
// drawn in code on a round badge.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QString>

// The colours a child chooses from, and their names (for the grown-ups and screen readers).
QColor childColour(int colour);
QString childColourName(int colour);
QString childPictureName(int picture);

// The badge, size x size device-independent pixels, for a screen of this pixel ratio.
QPixmap drawChildPicture(int picture, int colour, int size, qreal pixelRatio = 1.0);

// A star of this many points about centre, its tips at outer and its notches at inner.
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5);
