// SPDX-License-Identifier: GPL-3.0-or-later
// What a drawing says to a screen reader. A canvas (a picture the program draws) has no text of
// its own; its window gives it a description in words and changes it as the picture changes.
#pragma once

class QString;
class QWidget;

// Sets the widget's accessible description and, when it changed, tells the screen reader (an
// accessibility event, which reaches it through AT-SPI on Linux).
void describeForScreenReader(QWidget &widget, const QString &description);

// The roles a screen reader announces for the program's own drawn controls: a SurfaceView is a
// canvas, a SpinButton a spin box. Called once by each of them as they are made.
void installAccessibleRoles();
