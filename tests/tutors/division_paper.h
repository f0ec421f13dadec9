// The long division as it stands on the canvas, rebuilt from the work's paints: which medium,
// small and tiny digits are where, which are struck out, the rules and the texts. A clear takes
// away everything anchored inside it; a digit drawn where another stands replaces it. The tests
// read numbers off it as a child reads them off the screen.
#pragma once

#include "division_steps.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace division::testing {

using Point = std::pair<int, int>; // (x, y) in canvas units

struct PaperDigit {
    int value = 0;
    int color = 0;
};

struct PaperText {
    std::string text;
    int color = 0;
};

struct PaperRule {
    double left = 0, right = 0, y = 0;
};

class Paper {
public:
    void apply(const Paint &paint) {
        const Point at{static_cast<int>(paint.x), static_cast<int>(paint.y)};
        switch (paint.kind) {
        case PaintKind::Clear:
            clearBox(paint.x, paint.y, paint.x2, paint.y2);
            break;
        case PaintKind::Text:
            texts[at] = {paint.text, paint.color};
            break;
        case PaintKind::MediumDigit:
            medium[at] = {paint.value, paint.color};
            break;
        case PaintKind::SmallDigit:
            small[at] = {paint.value, paint.color};
            break;
        case PaintKind::TinyDigit:
            tiny[at] = {paint.value, paint.color};
            break;
        case PaintKind::Strike:
            strikes.insert(at);
            break;
        case PaintKind::Line:
            if (paint.y == paint.y2 && paint.y > 14)
                rules.push_back(
                    {std::min(paint.x, paint.x2), std::max(paint.x, paint.x2), paint.y});
            break;
        case PaintKind::Frame:
            frames.insert(at);
            break;
        case PaintKind::Glyph:
            if (paint.color == 0)
                boxes.erase(at);
            else
                boxes.insert(at);
            break;
        case PaintKind::ShowArrow:
            arrow = at;
            break;
        case PaintKind::HideArrow:
            arrow.reset();
            break;
        }
    }
    void apply(const std::vector<Paint> &paints) {
        for (const Paint &p : paints)
            apply(p);
    }

    // The number written with medium digits in row y, its units digit at unitsX, read leftwards
    // while the places are filled; nothing when the units place is empty.
    std::optional<std::int32_t> numberEndingAt(int unitsX, int y) const {
        std::int32_t value = 0;
        std::int32_t place = 1;
        int x = unitsX;
        while (medium.count({x, y})) {
            value += place * medium.at({x, y}).value;
            place *= 10;
            x -= 8;
        }
        if (place == 1) return std::nullopt;
        return value;
    }
    // The medium digits of row y from left to right.
    std::string row(int y) const {
        std::string digits;
        for (const auto &[at, digit] : medium)
            if (at.second == y) digits += static_cast<char>('0' + digit.value);
        return digits;
    }
    // The rightmost medium digit's x in row y, if any.
    std::optional<int> rightmost(int y) const {
        std::optional<int> x;
        for (const auto &[at, digit] : medium)
            if (at.second == y) x = at.first;
        return x;
    }
    // Texts in the hint panel (x from 166) from top to bottom, left to right.
    std::vector<std::string> hintLines() const {
        std::map<Point, std::string> byRow;
        for (const auto &[at, t] : texts)
            if (at.first >= 166) byRow[{at.second, at.first}] = t.text;
        std::vector<std::string> lines;
        for (const auto &[at, t] : byRow)
            lines.push_back(t);
        return lines;
    }
    std::optional<PaperText> textAt(int col, int row) const {
        const auto it = texts.find({8 * (col - 1), 8 * (row - 1)});
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }

    std::map<Point, PaperDigit> medium, small, tiny;
    std::map<Point, PaperText> texts;
    std::set<Point> strikes, frames, boxes;
    std::vector<PaperRule> rules;
    std::optional<Point> arrow;

private:
    template <typename Map>
    static void eraseInside(Map &map, double x1, double y1, double x2, double y2) {
        for (auto it = map.begin(); it != map.end();) {
            const auto &at = key(*it);
            if (at.first >= x1 && at.first <= x2 && at.second >= y1 && at.second <= y2)
                it = map.erase(it);
            else
                ++it;
        }
    }
    template <typename T> static const Point &key(const std::pair<const Point, T> &entry) {
        return entry.first;
    }
    static const Point &key(const Point &entry) { return entry; }

    void clearBox(double x1, double y1, double x2, double y2) {
        eraseInside(medium, x1, y1, x2, y2);
        eraseInside(small, x1, y1, x2, y2);
        eraseInside(tiny, x1, y1, x2, y2);
        eraseInside(texts, x1, y1, x2, y2);
        eraseInside(strikes, x1, y1, x2, y2);
        eraseInside(frames, x1, y1, x2, y2);
    }
};

} // namespace division::testing
