// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/circuits/circuit_scene.h"

#include "glyphs/colour_scheme.h"
#include "glyphs/glyph_string.h"
#include "glyphs/palette.h"
#include "platform/canvas.h"

#include <QPolygonF>

namespace circuits {

namespace {

// Draws the board and what the simulation found on it. drawBoard() paints rails and whole
// elements; showSolution() then goes over the lines again in the plain colour and lays the flow
// colour on top, without repainting the bodies of batteries and switches, so it needs a board
// already drawn. Positions come from placeCorners and postX. Later strokes cover earlier ones, and
// erasing means drawing in the background colour, so the order of the drawing calls decides what
// is seen.
const QRgb background = palette::color(palette::Black);
// In the colour scheme chosen.
QRgb wireColor() {
    return meaningColour(Meaning::Wire);
}
QRgb flowColor() {
    return meaningColour(Meaning::CurrentPath);
}

constexpr std::string_view selectionFrame = "r49d41l49u41";
constexpr std::string_view filamentLeft = "u10huhuh2u3e2f3d2glhue4";
constexpr std::string_view filamentRight = "u10eueue2u3h2g3d2freuh4";
constexpr std::string_view burntLeft = "u10huhuh2c0u3e2f3d2glhue4";
constexpr std::string_view burntRight = "u10eueue2c0u3h2g3d2freuh4";

// The drawing origin of a place's element: one unit in from its cell's corner.
QPointF origin(int place) {
    // For place 1 the corner (7, 51) gives (8, 52), and x + 23 is then 31, the post. For place 2
    // the corner (39, 3) gives (40, 4), and y + 19 is 23, the top rail. The offsets used for
    // drawing the elements build on this.
    const Corner c = placeCorners[static_cast<std::size_t>(place)];
    return {c.x + 1.0, c.y + 1.0};
}

} // namespace

void CircuitScene::line(double x1, double y1, double x2, double y2, QRgb color) {
    canvas_.segment({x1, y1}, {x2, y2}, color);
}

void CircuitScene::path(std::initializer_list<QPointF> points, QRgb color) {
    const QPointF *previous = nullptr;
    for (const QPointF &p : points) {
        if (previous) canvas_.segment(*previous, p, color);
        previous = &p;
    }
}

void CircuitScene::dot(double x, double y, double radius, QRgb color) {
    canvas_.fillCircle({x, y}, radius, color, color);
}

void CircuitScene::drawRails(QRgb color) {
    // The top rail between the gaps of the horizontal places.
    double from = postX[1];
    // Each horizontal place takes the 49 units from 64k + 39 to 64k + 88. The pieces drawn are 31
    // to 39, then 88 to 103 and so on, and the last, after the loop, runs from 280 to 287.
    for (int k = 0; k < 4; ++k) {
        line(from, topRailY, 64.0 * k + 39, topRailY, color);
        from = 64.0 * k + 88;
    }
    line(from, topRailY, postX[5], topRailY, color);
    line(postX[1], bottomRailY, postX[5], bottomRailY, color);
    // The posts, each with the gap where its vertical place sits.
    for (int post = 1; post <= 5; ++post) {
        const double x = postX[static_cast<std::size_t>(post)];
        line(x, topRailY, x, 51, color);
        line(x, 92, x, bottomRailY, color);
    }
}

void CircuitScene::drawBoard(const Board &board, bool building) {
    canvas_.setPenWidth(boardPenWidth);
    drawRails(wireColor());
    for (int place = 1; place <= placeCount; ++place) {
        drawElement(place, board[static_cast<std::size_t>(place)], wireColor());
        if (building) drawSelectionFrame(place, true);
    }
}

// Hiding draws the same outline in the background colour, which also covers any line that lies
// under it.
void CircuitScene::drawSelectionFrame(int place, bool shown) {
    const Corner c = placeCorners[static_cast<std::size_t>(place)];
    drawGlyph(canvas_, QPointF(c.x, c.y), shown ? palette::color(palette::LightCyan) : background,
              selectionFrame);
}

void CircuitScene::erasePlace(int place, std::int16_t code) {
    const Corner c = placeCorners[static_cast<std::size_t>(place)];
    canvas_.fillBox(QPointF(c.x, c.y), QPointF(c.x + placeWidth, c.y + placeHeight), background);
    if (kindOf(code) == ElementKind::Lamp && isVertical(place)) {
        // The leads of a standing lamp go round it from 48 to 95, beyond the cell's 51 to 92, so
        // clearing the cell is not enough. They are drawn over in the background colour first;
        // then the two short pieces of post that the lamp had taken the place of are put back.
        drawElement(place, code, background, false);
        const double x = postX[static_cast<std::size_t>(startNode(place))];
        line(x, 48, x, 51, wireColor());
        line(x, 92, x, 95, wireColor());
    }
}

void CircuitScene::drawFilament(int place, bool burnt, QRgb color) {
    const QPointF o = origin(place);
    drawGlyph(canvas_, o + QPointF(21, 31), color, burnt ? burntLeft : filamentLeft);
    drawGlyph(canvas_, o + QPointF(26, 31), color, burnt ? burntRight : filamentRight);
}

// The bulb is filled, so a filament has to be drawn after it to be seen. Brightness gives equal
// parts of red, green and blue, so 200 is a light grey; 0 or less is dark. It should be at most
// 255, as qRgb() keeps only the low eight bits of each part.
void CircuitScene::drawBulb(int place, int brightness) {
    const QPointF o = origin(place);
    static constexpr std::array<QPointF, 10> outline = {{{18, 31},
                                                         {7, 13},
                                                         {8, 7},
                                                         {12, 3},
                                                         {18, 0},
                                                         {29, 0},
                                                         {35, 3},
                                                         {39, 7},
                                                         {40, 13},
                                                         {29, 31}}};
    QPolygonF bulb;
    for (const QPointF &p : outline)
        bulb << o + p;
    const QRgb fill = brightness > 0 ? qRgb(brightness, brightness, brightness) : background;
    canvas_.polygon(bulb, palette::color(palette::LightCyan), fill);
}

// Without the body only the conducting lines are drawn, which lets erasePlace() and showSolution()
// recolour them. A lamp's bulb and filament count as its body here; a switch's lever does not.
void CircuitScene::drawElement(int place, std::int16_t code, QRgb color, bool withBody) {
    const QPointF o = origin(place);
    const double x = o.x(), y = o.y();
    const bool vertical = isVertical(place);
    const QRgb grey = palette::color(palette::LightGrey);
    const QRgb magenta = palette::color(palette::Magenta);
    const QRgb blue = palette::color(palette::LightBlue);
    const QRgb red = palette::color(palette::LightRed);
    switch (kindOf(code)) {
    case ElementKind::Battery:
        if (withBody) {
            const bool up = code > 0; // the positive terminal at the top, or on the left
            // Either way round, terminal and body together reach from y + 6 to y + 35, or from x +
            // 4 to x + 43, so the same leads fit both.
            if (vertical && up) {
                canvas_.fillBox({x + 19, y + 6}, {x + 27, y + 9}, grey);
                canvas_.fillBox({x + 10, y + 9}, {x + 36, y + 35}, magenta);
            } else if (vertical) {
                canvas_.fillBox({x + 19, y + 32}, {x + 27, y + 35}, grey);
                canvas_.fillBox({x + 10, y + 6}, {x + 36, y + 32}, magenta);
            } else if (up) {
                canvas_.fillBox({x + 4, y + 17}, {x + 8, y + 21}, grey);
                canvas_.fillBox({x + 8, y + 12}, {x + 43, y + 26}, magenta);
            } else {
                canvas_.fillBox({x + 39, y + 17}, {x + 43, y + 21}, grey);
                canvas_.fillBox({x + 4, y + 12}, {x + 39, y + 26}, magenta);
            }
        }
        if (vertical) {
            line(x + 23, y - 1, x + 23, y + 6, color);
            line(x + 23, y + 35, x + 23, y + 40, color);
        } else {
            line(x - 1, y + 19, x + 4, y + 19, color);
            line(x + 43, y + 19, x + 48, y + 19, color);
        }
        break;
    case ElementKind::Lamp:
        if (withBody) {
            canvas_.fillBox({x + 11, y + 32}, {x + 36, y + 39}, blue);
            dot(x + 15, y + 35, 1, red);
            dot(x + 32, y + 35, 1, red);
            drawBulb(place, 0);
            drawFilament(place, code == code::burntLamp, color);
        }
        if (vertical) {
            // Opens the post above and below the cell, so that no straight stub of it stays beside
            // the leads. This has to come before the leads, which begin and end on the same
            // points.
            line(x + 23, 48, x + 23, 51, background);
            line(x + 23, 92, x + 23, 95, background);
            // Heights here are canvas coordinates, not offsets from y: all vertical cells begin at
            // 51. The horizontal case does the same with the rail at 23.
            path({{x + 23, 48}, {x + 3, 48}, {x + 3, 87}, {x + 15, 87}}, color);
            path({{x + 32, 87}, {x + 32, 95}, {x + 23, 95}}, color);
        } else {
            path({{x, 23}, {x, 39}, {x + 15, 39}}, color);
            path({{x + 32, 39}, {x + 47, 39}, {x + 47, 23}, {x + 49, 23}}, color);
        }
        break;
    case ElementKind::Switch: {
        // Offsets from the element's origin, standing on a post or lying on the rail.
        struct SwitchShape {
            QPointF gapFrom, gapTo, bodyFrom, bodyTo; // the gap beside the body, the body
            QPointF pivot, contact, openEnd;          // the lever turns on pivot
            QPointF leadInFrom, leadOutTo;            // from the rail to pivot, contact to rail
        };
        static constexpr SwitchShape standing{{34, 1},  {38, 38}, {13, 1},  {33, 38}, {23, 8},
                                              {23, 32}, {35, 29}, {23, -1}, {23, 40}};
        static constexpr SwitchShape lying{{1, 1},   {46, 11}, {1, 11},  {46, 27}, {8, 19},
                                           {39, 19}, {36, 3},  {-2, 19}, {47, 19}};
        const SwitchShape &shape = vertical ? standing : lying;
        if (withBody) {
            // An open lever ends inside the gap (35 lies between 34 and 38 when standing), so the
            // gap is cleared before the lever is drawn again.
            canvas_.fillBox(o + shape.gapFrom, o + shape.gapTo, background);
            canvas_.fillBox(o + shape.bodyFrom, o + shape.bodyTo, blue);
            dot(o.x() + shape.pivot.x(), o.y() + shape.pivot.y(), 1.5, red);
            dot(o.x() + shape.contact.x(), o.y() + shape.contact.y(), 1.5, red);
        }
        const bool closed = code == code::closedSwitch;
        canvas_.segment(o + shape.pivot, o + (closed ? shape.contact : shape.openEnd), color);
        canvas_.segment(o + shape.leadInFrom, o + shape.pivot, color);
        canvas_.segment(o + shape.contact, o + shape.leadOutTo, color);
        break;
    }
    case ElementKind::Wire:
        if (vertical)
            line(x + 23, y - 1, x + 23, y + 40, color);
        else
            line(x - 1, y + 19, x + 48, y + 19, color);
        break;
    case ElementKind::Empty:
        break;
    }
}

void CircuitScene::showSolution(const Board &board, const BoardDisplay &display) {
    canvas_.setPenWidth(boardPenWidth);
    drawRails(wireColor());
    // The whole board goes back to the plain colour first, so a place where the current has
    // stopped loses its flow colour. The flow pass comes after it, as its lines reach past their
    // own cell.
    for (int place = 1; place <= placeCount; ++place)
        drawElement(place, board[static_cast<std::size_t>(place)], wireColor(), false);

    for (int place = 1; place <= placeCount; ++place) {
        const auto p = static_cast<std::size_t>(place);
        const std::int16_t c = board[p];
        const QPointF o = origin(place);
        const double x = o.x();
        const bool vertical = isVertical(place);
        switch (kindOf(c)) {
        case ElementKind::Battery:
            if (!display.flowing[p]) break;
            if (vertical) {
                // The lines run from the rails to the battery's ends: y is 52 for a vertical
                // place, so 58 is y + 6 and 87 is y + 35.
                line(x + 23, 23, x + 23, 58, flowColor());
                line(x + 23, 87, x + 23, 112, flowColor());
            } else {
                line(x - 9, 23, x + 4, 23, flowColor());
                line(x + 43, 23, x + 55, 23, flowColor());
            }
            break;
        case ElementKind::Lamp:
            drawFilament(place, false, background);
            drawBulb(place, 0);
            if (c == code::burntLamp) {
                // A lamp burnt out while it glowed goes dark.
                drawFilament(place, true, wireColor());
                break;
            }
            if (display.lit[p]) {
                drawBulb(place, display.brightness[p]);
                drawFilament(place, false, flowColor());
                if (vertical) {
                    path({{x + 23, 23}, {x + 23, 48}, {x + 3, 48}, {x + 3, 87}, {x + 15, 87}},
                         flowColor());
                    path({{x + 32, 87}, {x + 32, 95}, {x + 23, 95}, {x + 23, 112}}, flowColor());
                } else {
                    path({{x - 9, 23}, {x, 23}, {x, 39}, {x + 15, 39}}, flowColor());
                    path({{x + 32, 39}, {x + 47, 39}, {x + 47, 23}, {x + 55, 23}}, flowColor());
                }
            } else {
                drawFilament(place, false, wireColor());
            }
            break;
        case ElementKind::Switch:
        case ElementKind::Wire:
            if (!display.flowing[p]) break;
            // The line covers the whole way from rail to rail or post to post, and runs through a
            // closed switch's pivot and contact, which lie on it.
            if (vertical)
                line(x + 23, 23, x + 23, 112, flowColor());
            else
                line(x - 9, 23, x + 55, 23, flowColor());
            break;
        case ElementKind::Empty:
            break;
        }
    }
    // No place covers the bottom rail, so it has its own four flags; segment 0 is the stretch from
    // post 1 at 31 to post 2 at 95.
    for (std::size_t segment = 0; segment < 4; ++segment)
        if (display.railFlowing[segment])
            line(postX[segment + 1], bottomRailY, postX[segment + 2], bottomRailY, flowColor());
}

} // namespace circuits
