// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app_style.h"

#include "platform/zoom.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <cmath>

namespace {

// Wraps Fusion and changes two things: a fixed set of metrics is multiplied by the zoom factor,
// and a focused scroll bar gets a frame on top.
class ZoomedStyle final : public QProxyStyle {
public:
    ZoomedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
        case PM_ScrollBarExtent:
            // Rounded to the nearest pixel: a base of 13 at factor 1.5 gives 19.5, so 20. Metrics
            // outside the list stay as Fusion has them.
            return static_cast<int>(std::lround(base * zoom::factor()));
        default:
            return base;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override {
        // Fusion paints first, otherwise it would cover the frame.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A scroll bar the keyboard is on shows it as the program's buttons do: a dotted frame.
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            painter->save();
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            // drawRect() reaches one pixel past the rectangle's width and height, so -2 here
            // leaves one pixel free on every side.
            painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
            painter->restore();
        }
    }
};

} // namespace

QStyle *createAppStyle() {
    return new ZoomedStyle;
}
