// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zoom {
namespace {

// Turns sizes designed in twips into screen pixels through one product: the screen's factor,
// cached in current, times textScale_. The twip conversions and font() read that product at each
// call, so a change through setFactor() or setTextScale() affects only what is computed
// afterwards. scaledRect() ignores both and uses the ratio of its own arguments. textScaleToFit()
// only proposes a scale, which takes effect once it is passed to setTextScale().
constexpr double twipsPerPixel = 15.0;
// A 1920 x 1080 screen shows the windows at about twice their designed size.
constexpr double referenceWidth = 960.0;
constexpr double referenceHeight = 540.0;
constexpr double smallest = 1.0;
constexpr double largest = 4.0;

// Zero or less means not determined yet, so screenFactor() works it out on its next call.
double current = 0.0;
double textScale_ = 1.0;

} // namespace

double factorForScreen(QSize available) {
    if (available.width() <= 0 || available.height() <= 0) return smallest;
    // The tighter direction decides. An available 1920 x 1040 gives 2.0 and about 1.93, which
    // floors to 1.75.
    const double f =
        std::min(available.width() / referenceWidth, available.height() / referenceHeight);
    // Quarter steps keep sizes tidy; never smaller than designed.
    return std::clamp(std::floor(f * 4.0) / 4.0, smallest, largest);
}

double screenFactor() {
    if (current <= 0.0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        current = screen ? factorForScreen(screen->availableSize()) : smallest;
    }
    return current;
}

double factor() {
    return screenFactor() * textScale_;
}

void setFactor(double f) {
    current = f;
}

int px(double twips) {
    return static_cast<int>(std::lround(twips * factor() / twipsPerPixel));
}

QSize px(double widthTwips, double heightTwips) {
    return {px(widthTwips), px(heightTwips)};
}

QRect rect(double leftTwips, double topTwips, double widthTwips, double heightTwips) {
    const int left = px(leftTwips);
    const int top = px(topTwips);
    // Sizes are differences of rounded edges. At factor 1.25, two neighbours of 100 twips get 8
    // and 9 pixels and meet at 8; rounding each width alone would lose a pixel.
    return {left, top, px(leftTwips + widthTwips) - left, px(topTwips + heightTwips) - top};
}

QRect scaledRect(QSize pixels, QSizeF units, double x, double y, double width, double height) {
    const auto sx = [&](double u) {
        // The units must not be zero in either direction.
        return static_cast<int>(std::lround(u * pixels.width() / units.width()));
    };
    const auto sy = [&](double u) {
        return static_cast<int>(std::lround(u * pixels.height() / units.height()));
    };
    return {sx(x), sy(y), sx(x + width) - sx(x), sy(y + height) - sy(y)};
}

QRect availableScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void centreOnScreen(QWidget &window) {
    const QRect area = availableScreen();
    if (area.isEmpty()) return;
    window.move(area.x() + (area.width() - window.width()) / 2,
                area.y() + (area.height() - window.height()) / 2);
}

void setTextScale(double scale) {
    textScale_ = scale;
}

double textScale() {
    return textScale_;
}

QFont font(const QString &family, double points, bool bold) {
    QFont f(family);
    // 20 twips to a point.
    // Larger text rounds down, so that a text never grows more than the place it is given.
    const double pixels = points * 20.0 * factor() / twipsPerPixel;
    // At 8.25 points and a factor of 1.25 the size is 13.75 pixels: 14 when the screen alone gives
    // that factor, 13 when the text scale has a part in it. The tiny addition stops a whole number
    // stored slightly low from losing a pixel.
    f.setPixelSize(std::max(1, textScale_ > 1.0 ? static_cast<int>(std::floor(pixels + 1e-9))
                                                : static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    return f;
}

double textScaleToFit(QSize windowPixels) {
    const QRect area = availableScreen();
    if (area.isEmpty() || windowPixels.isEmpty() || textScale_ <= 1.0) return textScale_;
    // Room for the window manager's title bar and edges.
    constexpr int frameWidth = 16, frameHeight = 48;
    // Dividing by the current factor gives the size at factor 1, from which the largest factor
    // that fits follows.
    const double designWidth = windowPixels.width() / factor();
    const double designHeight = windowPixels.height() / factor();
    const double fits = std::min((area.width() - frameWidth) / designWidth,
                                 (area.height() - frameHeight) / designHeight);
    if (fits >= factor()) return textScale_;
    // In quarter steps of the whole factor, as the screen's own.
    const double whole = std::floor(fits * 4.0) / 4.0;
    // With a screen factor of 1.5, a text scale of 1.5 and room for 1.8, the whole becomes 1.75
    // and the scale about 1.17. The result stays at 1 even where that does not fit.
    return std::clamp(whole / screenFactor(), 1.0, textScale_);
}

QFont applicationFont() {
    return font(QString::fromLatin1(sansFamily), 8.25);
}

} // namespace zoom
