// SPDX-License-Identifier: GPL-3.0-or-later
// The long division as it stands on the canvas, rebuilt from the work's paints: which medium,
// small and tiny digits are where, which are struck out, the rules and the texts. A clear takes
// away everything anchored inside it; a digit drawn where another stands replaces it. The tests
// read numbers off it as a child reads them off the screen.
#pragma once

#include "tutors/division_steps.h"

#include <gtest/gtest.h>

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

using division::Problem;

inline constexpr int quotientRowY = 1;  // the quotient and the remainder after the R
inline constexpr int dividendRowY = 24; // the dividend, the divisor

// Reads the worked division off the paper as a teacher checks it: every subtraction (found by
// its rule) has the product of its quotient digit and the divisor under the partial dividend,
// the borrow marks keep the partial's value and borrow only where the place needs it, the
// difference is the partial minus the product, the digits brought down are the dividend's; the
// quotient and the remainder after the R are the true ones.
inline void checkWorkedDivision(const Paper &paper, const Problem &problem, bool remainders,
                                const std::string &label) {
    SCOPED_TRACE(label);
    std::string quotientRow = std::to_string(problem.quotient);
    if (remainders) quotientRow += std::to_string(problem.remainder);
    EXPECT_EQ(paper.row(quotientRowY), quotientRow);
    EXPECT_EQ(paper.numberEndingAt(104, quotientRowY), problem.quotient);
    EXPECT_EQ(paper.textAt(15, 1).has_value(), remainders);
    EXPECT_TRUE(paper.small.empty()); // the carries go once the product is complete

    int nonZeroDigits = 0;
    for (int k = 1; k <= problem.quotientDigits(); ++k)
        if (digitOf(problem.quotient, k) != 0) ++nonZeroDigits;
    ASSERT_EQ(static_cast<int>(paper.rules.size()), nonZeroDigits);

    std::size_t tinyMarks = 0;
    for (const auto &rule : paper.rules) {
        const int ruleY = static_cast<int>(rule.y);
        const int productY = ruleY - 14, minuendY = ruleY - 26, differenceY = ruleY + 10;
        const auto units = paper.rightmost(productY);
        ASSERT_TRUE(units.has_value()) << "no product over the rule at y " << ruleY;
        const int u = *units;
        EXPECT_EQ(rule.right, 112);
        ASSERT_TRUE(paper.medium.count({u, quotientRowY}));
        const int qDigit = paper.medium.at({u, quotientRowY}).value;
        const std::int32_t product = *paper.numberEndingAt(u, productY);
        const auto minuend = paper.numberEndingAt(u, minuendY);
        ASSERT_TRUE(minuend.has_value()) << "nothing to subtract from at y " << minuendY;
        const std::int32_t difference = paper.numberEndingAt(u, differenceY).value_or(0);
        EXPECT_EQ(product, qDigit * problem.divisor) << "y " << productY;
        EXPECT_EQ(*minuend - product, difference) << "y " << differenceY;
        EXPECT_GE(difference, 0);
        EXPECT_LT(difference, problem.divisor);

        // The borrow marks, place by place from the units.
        const int places = digitCount(*minuend);
        std::int32_t kept = 0;
        for (int i = 0; i < places; ++i) {
            const int x = u - 8 * i;
            int digit = paper.medium.at({x, minuendY}).value;
            const auto mark = paper.tiny.find({x + 2, minuendY - 8});
            if (mark != paper.tiny.end()) {
                ++tinyMarks;
                digit = mark->second.value;
                EXPECT_TRUE(paper.strikes.count({x, minuendY + 7})) << "x " << x;
            }
            kept += digit * static_cast<std::int32_t>(powerOfTen(i));
            const int placeDifference = digit - digitOf(product, i + 1);
            EXPECT_GE(placeDifference, 0) << "x " << x << " y " << minuendY;
            EXPECT_LE(placeDifference, 9) << "x " << x << " y " << minuendY;
            EXPECT_EQ(placeDifference, digitOf(difference, i + 1));
        }
        EXPECT_EQ(kept, *minuend) << "the marks change the value at y " << minuendY;

        // Right of the difference: the digits brought down, as in the dividend.
        for (int x = u + 8; x <= 104; x += 8)
            if (paper.medium.count({x, differenceY})) {
                EXPECT_EQ(paper.medium.at({x, differenceY}).value,
                          paper.medium.at({x, dividendRowY}).value);
            }
    }
    EXPECT_EQ(tinyMarks, paper.tiny.size()) << "a mark over no subtraction";
    EXPECT_EQ(paper.strikes.size(), paper.tiny.size());
}

} // namespace division::testing
