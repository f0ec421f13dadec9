// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/tutor_drawing.h"

namespace {

// Takes every TutorDrawing call and drops it, so that code which draws as it goes can run without
// a canvas. noDrawing() hands each caller the same stateless object, made on first use.
class NoDrawing final : public TutorDrawing {
public:
    void fillBox(double, double, double, double, int) override {}
    void printAtPoint(double, double, int, const QString &) override {}
    void setColor(int) override {}
    void drawGlyphAt(double, double, std::string_view) override {}
    void drawDigitOf(DigitSet, double, double, int, int) override {}
    void drawLine(double, double, double, double, int, int) override {}
    void drawOutline(double, double, double, double, int) override {}
};

} // namespace

TutorDrawing &noDrawing() {
    static NoDrawing nothing;
    return nothing;
}
