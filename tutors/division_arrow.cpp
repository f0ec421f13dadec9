// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/division_arrow.h"

#include "glyphs/palette.h"

#include <QPainter>
#include <QPolygonF>

DivisionArrow::DivisionArrow(std::function<bool()> shown, QWidget *parent)
    : QWidget(parent), shown_(std::move(shown)) {
    setObjectName(QStringLiteral("imgArrow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

// A shaft a quarter of the width wide down to 60 % of the height, then a head as wide as the
// picture down to its bottom edge.
void DivisionArrow::paintEvent(QPaintEvent *) {
    if (!shown()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    const double shaft = std::max(1.0, w / 4);
    const double neck = h * 0.6;
    const QPolygonF arrow({{w / 2 - shaft / 2, 0},
                           {w / 2 + shaft / 2, 0},
                           {w / 2 + shaft / 2, neck},
                           {w, neck},
                           {w / 2, h},
                           {0, neck},
                           {w / 2 - shaft / 2, neck}});
    const QColor colour = QColor::fromRgb(palette::color(palette::LightMagenta));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(arrow);
}
