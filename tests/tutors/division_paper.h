// SPDX-License-Identifier: GPL-3.0-or-later
// The long division as it stands on the canvas, rebuilt from the drawing calls: which medium,
// small and tiny digits are where, which are struck out, the rules and the texts. A clear takes
// away everything anchored inside it; a digit drawn where another stands replaces it. The tests
// read numbers off it as a child reads them off the screen.
#pragma once

#include "tutors/division_steps.h"
#include "tutors/tutor_drawing.h"

#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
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

// Watches the drawing calls as the canvas keeps them.
class Paper final : public TutorDrawing {
public:
    void fillBox(double x1, double y1, double x2, double y2, int) override {
        ++calls;
        clearBox(x1, y1, x2, y2);
    }
    void printAtPoint(double x, double y, int color, const QString &text) override {
        ++calls;
        texts[at(x, y)] = {text.toStdString(), color};
    }
    void setColor(int index) override {
        ++calls;
        color_ = index;
    }
    void drawGlyphAt(double x, double y, std::string_view glyph) override {
        ++calls;
        if (glyph == "E7")
            strikes.insert(at(x, y));
        else if (color_ == 0)
            boxes.erase(at(x, y));
        else
            boxes.insert(at(x, y));
    }
    void drawDigitOf(DigitSet set, double x, double y, int digit, int color) override {
        ++calls;
        switch (set) {
        case DigitSet::C:
            small[at(x, y)] = {digit, color};
            break;
        case DigitSet::E:
            tiny[at(x, y)] = {digit, 15};
            break;
        default:
            medium[at(x, y)] = {digit, color};
            break;
        }
    }
    void drawLine(double x1, double y1, double x2, double y2, int, int) override {
        ++calls;
        if (y1 == y2 && y1 > 14) rules.push_back({std::min(x1, x2), std::max(x1, x2), y1});
    }
    void drawOutline(double x1, double y1, double, double, int) override {
        ++calls;
        frames.insert(at(x1, y1));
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
    std::optional<Point> arrow; // set from the work's arrow() by the tests
    int calls = 0;              // drawing calls so far

private:
    static Point at(double x, double y) { return {static_cast<int>(x), static_cast<int>(y)}; }
    int color_ = 0;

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

// The arrow as the work places it: its top-left corner, or nothing while it is hidden.
inline std::optional<Point> arrowCorner(const QRectF &arrow) {
    if (arrow.isNull()) return std::nullopt;
    return Point{static_cast<int>(arrow.x()), static_cast<int>(arrow.y())};
}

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
