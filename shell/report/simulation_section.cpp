// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/simulation_section.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A setting's value from its key=value text.
QString value(const QString &values, const char *key) {
    return work::valueOf(values, QLatin1String(key));
}

// The lever's class as the levers' window names it from where effort and load are.
QString leverClass(const QString &values) {
    // Both positions are read as signed distances from 0. Effort at -3 and load at 2 have a
    // negative product, so they lie on opposite sides: first class. At 4 and 2 they share a side
    // with the effort farther out: second class. At 2 and 4 it is third class, which also takes
    // equal distances on one side.
    const double effort = value(values, "effort_at").toDouble();
    const double load = value(values, "load_at").toDouble();
    if (effort * load < 0) return SimulationSection::tr("First class lever");
    if (std::abs(effort) > std::abs(load)) return SimulationSection::tr("Second class lever");
    return SimulationSection::tr("Third class lever");
}

// Only the three simulations with a wording here are spelled out; any other text comes back as it
// is. Each wording fills its places through one call of arg() with all the values, so a value is
// not itself searched for place marks.
QString settingText(const QString &activity, const QString &v) {
    if (activity == QLatin1String("pendulum"))
        return SimulationSection::tr("Mass %1 g, length %2 cm, friction %3, start angle %4°")
            .arg(value(v, "mass"), value(v, "length"), value(v, "friction"), value(v, "angle"));
    if (activity == QLatin1String("wheel"))
        return SimulationSection::tr(
                   "%1 cans, stick %2 cm, emptying %3 s, filling %4 s, friction %5")
            .arg(value(v, "cans"), value(v, "stick"), value(v, "emptying"), value(v, "filling"),
                 value(v, "friction"));
    if (activity == QLatin1String("levers"))
        return SimulationSection::tr("%1: fulcrum at %2, effort at %3, load of %4 at %5")
            .arg(leverClass(v), value(v, "fulcrum"), value(v, "effort_at"), value(v, "load"),
                 value(v, "load_at"));
    return v;
}

// The columns: the name, the runs, what was tried; and the rows' heights at this width.
struct Layout {
    int nameWidth = 0;
    int runsWidth = 0;
    int gap = 0;
    int line = 0;
    std::vector<std::vector<int>> lineHeights; // of each row's lines
    int height = 0;
};

// bodyHeight() and paintBody() both measure through this function, so the height given for the
// section and the rows drawn in it follow the same rules. Font, device and width have to be the
// same in both calls for that to hold.
Layout layOut(const std::vector<SimulationSection::Row> &rows, const QFont &font,
              QPaintDevice *device, int width) {
    Layout l;
    const QFontMetrics fm(font, device);
    QFont boldFont = font;
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont, device);
    l.gap = fm.height();
    l.line = fm.height() * 5 / 4;
    l.nameWidth = bold.horizontalAdvance(SimulationSection::tr("Simulation"));
    l.runsWidth = bold.horizontalAdvance(SimulationSection::tr("Runs"));
    for (const auto &r : rows) {
        l.nameWidth = std::max(l.nameWidth, fm.horizontalAdvance(r.name));
        l.runsWidth = std::max(l.runsWidth, fm.horizontalAdvance(QString::number(r.runs)));
    }
    // A long name may take a third of the width at most; paintBody() shortens what does not fit.
    l.nameWidth = std::min(l.nameWidth, width / 3);
    // What is left after two columns and the two gaps, kept at 1 or more when the width is very
    // small so that the wrapping has a width to work with.
    const int rest = std::max(1, width - l.nameWidth - l.runsWidth - 2 * l.gap);
    l.height = l.line; // the headings
    for (const auto &r : rows) {
        std::vector<int> heights;
        int rowHeight = 0;
        for (const QString &text : r.tried) {
            // The rectangle's great height lets the text wrap freely. The spare part of a line is
            // added once, not for each wrapped line: with a font 16 high and lines of 20, text
            // that wraps to a height of 32 takes 36.
            const int h = std::max(
                l.line,
                fm.boundingRect(QRect(0, 0, rest, 100000), Qt::TextWordWrap, text).height() +
                    l.line - fm.height());
            heights.push_back(h);
            rowHeight += h;
        }
        l.lineHeights.push_back(std::move(heights));
        // A row with nothing tried still needs a line for its name and runs.
        l.height += std::max(rowHeight, l.line);
    }
    return l;
}

} // namespace

QString SimulationSection::title() const {
    return tr("What was tried in the simulations");
}

// Rebuilds the rows from nothing, so it can be called again for another subject. An empty
// subject.activity takes in all the activities; one that is not in the list leaves no rows, and
// isEmpty() then holds.
void SimulationSection::load(const ReportSubject &subject) {
    rows_.clear();
    std::vector<QString> keys;
    for (const auto &[key, name] : subject.activities)
        if (subject.activity.isEmpty() || subject.activity == key) keys.push_back(key);
    for (const report::SimulationTried &t :
         report::simulationsTried(subject.items, keys, subject.period)) {
        Row row;
        const auto named = std::find_if(subject.activities.begin(), subject.activities.end(),
                                        [&t](const auto &a) { return a.first == t.activity; });
        row.name = named == subject.activities.end() ? t.activity : named->second;
        row.runs = t.runs;
        // Levels are filled only for the lander and settings only for the others, so one
        // simulation gets its lines from just one of these sources.
        for (const report::LanderLevel &l : t.levels)
            row.tried << tr("Level %1: landed %2, crashed %3, stopped %4")
                             .arg(l.level)
                             .arg(l.landed)
                             .arg(l.crashed)
                             .arg(l.stopped);
        if (t.activity == QLatin1String("circuits")) {
            // One entry of settings is one distinct board, however many runs it had: five runs on
            // two boards give 2.
            row.tried << tr("Different boards: %1").arg(t.settings.size());
        } else {
            for (std::size_t i = 0; i < t.settings.size() && i < listedSettings; ++i)
                row.tried << tr("%1 (runs: %2)")
                                 .arg(settingText(t.activity, t.settings[i].values))
                                 .arg(t.settings[i].runs);
            // The comparison also keeps the unsigned subtraction from wrapping. Seven settings
            // give four lines and then a count of 3.
            if (t.settings.size() > listedSettings)
                row.tried << tr("Other settings: %1").arg(t.settings.size() - listedSettings);
        }
        rows_.push_back(std::move(row));
    }
}

int SimulationSection::bodyHeight(const QFont &font, QPaintDevice *device, int width) const {
    return layOut(rows_, font, device, width).height;
}

void SimulationSection::paintBody(QPainter &p, const QRect &area) const {
    const QFontMetrics fm(p.font(), p.device());
    const Layout l = layOut(rows_, p.font(), p.device(), area.width());
    const int runsLeft = area.left() + l.nameWidth + l.gap;
    const int triedLeft = runsLeft + l.runsWidth + l.gap;
    const int triedWidth = std::max(1, area.right() - triedLeft);
    int y = area.top();
    QFont bold = p.font();
    bold.setBold(true);
    // Kept before the bold font is set, since the rows are drawn in it and fm was measured with
    // it.
    const QFont plain = p.font();
    p.setFont(bold);
    p.drawText(QRect(area.left(), y, l.nameWidth, l.line), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Simulation"));
    p.drawText(QRect(runsLeft, y, l.runsWidth, l.line), Qt::AlignRight | Qt::AlignVCenter,
               tr("Runs"));
    p.drawText(QRect(triedLeft, y, triedWidth, l.line), Qt::AlignLeft | Qt::AlignVCenter,
               tr("What was tried"));
    p.setFont(plain);
    y += l.line;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Row &row = rows_[r];
        p.setPen(QPen(Qt::lightGray, 0));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(Qt::black);
        const int textTop = y + (l.line - fm.height()) / 2;
        p.drawText(QRect(area.left(), textTop, l.nameWidth + l.gap / 2, fm.height()),
                   Qt::AlignLeft | Qt::AlignTop,
                   fm.elidedText(row.name, Qt::ElideRight, l.nameWidth + l.gap / 2));
        p.drawText(QRect(runsLeft, textTop, l.runsWidth, fm.height()),
                   Qt::AlignRight | Qt::AlignTop, QString::number(row.runs));
        int lineY = y;
        for (int i = 0; i < row.tried.size(); ++i) {
            const int h = l.lineHeights[r][static_cast<std::size_t>(i)];
            p.drawText(QRect(triedLeft, lineY + (l.line - fm.height()) / 2, triedWidth, h),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.tried[i]);
            lineY += h;
        }
        // Moves on by the same rule as layOut() added up the height, with one line as the least.
        y += std::max(lineY - y, l.line);
    }
}

// Says the same rows as are painted, one line for each simulation, with its levels or settings
// parted by semicolons.
QString SimulationSection::spoken() const {
    QStringList lines;
    for (const Row &row : rows_)
        lines << tr("%1, runs: %2: %3")
                     .arg(row.name)
                     .arg(row.runs)
                     .arg(row.tried.join(QStringLiteral("; ")));
    return lines.join(QLatin1Char('\n'));
}
