// SPDX-License-Identifier: GPL-3.0-or-later
// A tutor problem of the children's record redrawn as the child worked it, for the grown-ups:
// the problem laid out by its own tutor (the item's numbers typed in and every recorded step's
// right key pressed, on a tutor canvas of its own with no window and no sound), so that the
// columns, carries, borrows, subproducts and work lines stand exactly where the tutor put them,
// in its own digits. Where the child's first key at a step was wrong, the wrong keys are drawn
// beside the right digit, small (the tutors' small digits), struck through and in the scheme's
// colour for a wrong key; where a carry or a borrow was asked for (C, B) and the child typed
// something else, the carry or borrow they missed is framed in that colour and what they typed
// stands beside the digit they went on to. A step right at the first try is drawn plainly.
//
// The layout is made once (positions in canvas units, the 320 x 200 units of the tutor canvas);
// paint() draws it onto any painter (a window, a PDF page) at the resolution the painter needs.
#pragma once

#include "frame/work_record.h"
#include "glyphs/colour_scheme.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class Surface;

// What is drawn for one step (or one cell) where the child went wrong.
struct WorkedMark {
    enum class Kind {
        WrongKeys, // the wrong keys typed for the digit whose prompt stood in `cell`
        Missed,    // a carry or a borrow the child did not ask for: `cell` is framed
    };
    Kind kind = Kind::WrongKeys;
    // The right digit (the box of its glyph; the cell of its prompt, its "?", when it has
    // none), canvas units.
    QRectF cell;
    // Where the wrong keys stand, side by side, canvas units (WrongKeys only).
    QRectF keys;
    // The wrong keys in the order typed, as the record keeps them ("7", "C"); Backspace as "<".
    QStringList typed;
    // The record's steps this mark shows.
    std::vector<int> steps;
    // The keys' size: 1 as small as the tutors' small digits, 1.5 where there is room.
    double scale = 1;
};

class WorkedProblem {
public:
    // Lays the item out; a problem its tutor cannot work again (another activity, numbers it
    // refuses, steps that do not line up with its walk) is not valid and draws nothing.
    explicit WorkedProblem(work::WorkItem item);
    ~WorkedProblem();
    WorkedProblem(WorkedProblem &&) noexcept;
    WorkedProblem &operator=(WorkedProblem &&) noexcept;

    bool valid() const { return valid_; }
    const work::WorkItem &item() const { return item_; }
    // The part of the tutor canvas the picture shows (the work with the marks, a little margin
    // round it), canvas units.
    const QRectF &area() const { return area_; }
    // Its size at zoom 1, in design pixels (a canvas unit is taller than wide, as in the tutor).
    QSizeF designSize() const;
    const std::vector<WorkedMark> &marks() const { return marks_; }
    // Whether every step was right at the first key, and whether Solution Help was on at any.
    bool rightFirst() const;
    bool helped() const;

    // The picture in the rectangle (its aspect kept, centred), sharp at the painter's
    // resolution, in the colours of the scheme.
    void paint(QPainter &painter, const QRectF &target, ColourScheme scheme) const;
    // The tutor canvas with the work and the marks at a zoom (tests read its pixels).
    std::unique_ptr<Surface> render(double zoom, ColourScheme scheme) const;

private:
    // Works the problem on the surface; fills in the prompts' cells by step when asked.
    bool replay(Surface &surface, ColourScheme scheme, std::vector<QRectF> *prompts) const;
    void drawMarks(Surface &surface, ColourScheme scheme) const;

    work::WorkItem item_;
    bool valid_ = false;
    // The last picture painted (the part shown), kept while the zoom and scheme stay the same,
    // so that a window's repaints do not work the problem again.
    struct Painted {
        double zoom = 0;
        ColourScheme scheme = ColourScheme::Standard;
        QImage image;
    };
    mutable Painted painted_;
    QRectF area_;
    std::vector<WorkedMark> marks_;
};
