// Puts the paints of the long-division work on the tutor's surface: medium digits with set F,
// the carries with set C, the borrow marks with set E and their cross-out stroke, rules, the
// quotient places and the place boxes. Texts and the bring-down arrow (an image over the canvas)
// are handed to the window, which prints texts on its cell grid and shows or hides the image.
#pragma once

#include "tutors/division_steps.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class Surface;

namespace division {

class Painter {
public:
    // Prints a text at its top-left corner in a palette colour.
    using PrintText = std::function<void(double x, double y, int color, const QString &text)>;
    // Shows the arrow in the rectangle (canvas units), or hides it for an empty rectangle.
    using PlaceArrow = std::function<void(const QRectF &where)>;

    Painter(Surface &surface, PrintText print, PlaceArrow arrow);

    void paint(const Paint &paint);
    void paint(const std::vector<Paint> &paints);

private:
    Surface &surface_;
    PrintText print_;
    PlaceArrow arrow_;
};

} // namespace division
