// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/addition_problem.h"

#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace addition {

namespace {

// The computer's problems, by digit count 1 to 6.
constexpr std::array<AddendRange, maxDigits> ranges = {{
    {0, 9},
    {0, 99},
    {0, 999},
    {10, 9999},
    {100, 99999},
    {1000, 999999},
}};

// Text already as wide or wider comes back unchanged; the lower bound of 0 keeps a negative
// difference from turning into a huge unsigned length.
std::string padded(const std::string &digits, int width) {
    return std::string(
               static_cast<std::size_t>(std::max(0, width - static_cast<int>(digits.size()))),
               ' ') +
           digits;
}

} // namespace

// Columns count from the right end: in " 58" column 1 is at index 2. A padding blank gives 0, and
// so does a column past the width, where the index turns negative.
int Problem::digit(int addend, int column) const {
    const std::string &text = addends[static_cast<std::size_t>(addend)];
    const int at = static_cast<int>(text.size()) - column;
    if (at < 0 || at >= static_cast<int>(text.size())) return 0;
    const char c = text[static_cast<std::size_t>(at)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Blanks are skipped, so " 58" gives 58.
std::int32_t Problem::value(int addend) const {
    std::int32_t v = 0;
    for (const char c : addends[static_cast<std::size_t>(addend)])
        if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
    return v;
}

AddendRange addendRange(int digits) {
    return ranges[static_cast<std::size_t>(std::clamp(digits, 1, maxDigits) - 1)];
}

std::optional<Problem> typedProblem(const std::vector<std::string> &boxes) {
    std::vector<std::string> found;
    int widest = 0;
    for (const std::string &text : boxes) {
        std::string digits = digitsOnly(std::string_view(text), maxDigits);
        // Empty boxes are dropped before the count is checked, so they never use up one of the six
        // places.
        if (digits.empty()) continue;
        if (static_cast<int>(found.size()) == maxAddends) break;
        widest = std::max(widest, static_cast<int>(digits.size()));
        found.push_back(std::move(digits));
    }
    if (found.size() < 2) return std::nullopt;
    if (static_cast<int>(found[0].size()) < widest)
        for (std::size_t i = 1; i < found.size(); ++i)
            if (static_cast<int>(found[i].size()) == widest) {
                // One swap is enough, since the padding below brings the others to the same width:
                // 7 and 345 become "345" over "  7".
                std::swap(found[0], found[i]);
                break;
            }
    Problem problem;
    for (const std::string &digits : found)
        problem.addends.push_back(padded(digits, widest));
    return problem;
}

Problem generateProblem(int count, int digits, const Random &random) {
    const int n = std::clamp(count, 2, maxAddends);
    const int d = std::clamp(digits, 1, maxDigits);
    const AddendRange range = addendRange(d);
    Problem problem;
    for (int i = 1; i <= n; ++i) {
        std::string text;
        // Only the top number is drawn again when short, because it is stored without padding and
        // width() is read from it. With three digits, a 45 is thrown away on top but kept as " 45"
        // further down.
        for (;;) {
            const int v =
                static_cast<int>(std::floor(random() * (range.highest - range.lowest + 1))) +
                range.lowest;
            // Should random() return exactly 1, v would be one above the range; the cap brings it
            // back to the highest number.
            text = std::to_string(std::min(v, range.highest));
            if (static_cast<int>(text.size()) == d) break;
            if (i > 1) {
                text = padded(text, d);
                break;
            }
        }
        problem.addends.push_back(text);
    }
    return problem;
}

} // namespace addition
