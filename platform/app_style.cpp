#include "platform/app_style.h"

#include "platform/zoom.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <cmath>

namespace {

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
            return static_cast<int>(std::lround(base * zoom::factor()));
        default:
            return base;
        }
    }
};

} // namespace

QStyle *createAppStyle() {
    return new ZoomedStyle;
}
