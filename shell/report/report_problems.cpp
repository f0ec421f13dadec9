// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_problems.h"

#include "tutors/bug_record.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace report {

namespace {

QString day(std::int64_t secondsUtc) {
    return QDateTime::fromSecsSinceEpoch(secondsUtc, Qt::UTC)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd"));
}

bool sameProblem(const bugs::ProblemTrace &a, const bugs::ProblemTrace &b) {
    return a.operation == b.operation && a.time == b.time && a.operands == b.operands;
}

// The pictures' size: a tutor canvas's text cell (15 design pixels high) nearly as high as a
// line of the text around, never taller than `tallest` lines.
constexpr double cellToLine = 0.9;
constexpr int tallest = 18;

QSizeF pictureSize(const WorkedProblem &w, int line, int width) {
    QSizeF size = w.designSize() * (line * cellToLine / 15.0);
    const double fit = std::min({1.0, tallest * line / size.height(), width / size.width()});
    return size * fit;
}

// A row of pictures: where each stands (relative to the block's top-left) and the height.
struct PictureRow {
    std::vector<std::size_t> pictures;
    std::vector<QRectF> places;
    double height = 0;
};

std::vector<PictureRow> layOutPictures(const SectionBlock &block, const QFontMetrics &fm,
                                       int width) {
    const int line = fm.height();
    const int gap = line;
    std::vector<PictureRow> rows;
    PictureRow row;
    double x = 0;
    const auto close = [&] {
        if (row.pictures.empty()) return;
        double tallestPicture = 0;
        int lines = 0;
        for (const std::size_t i : row.pictures) {
            lines = std::max(lines, static_cast<int>(block.pictures[i].caption.size()));
        }
        for (const QRectF &r : row.places)
            tallestPicture = std::max(tallestPicture, r.height());
        row.height = tallestPicture + line / 3.0 + lines * line + gap;
        rows.push_back(std::move(row));
        row = PictureRow{};
        x = 0;
    };
    for (std::size_t i = 0; i < block.pictures.size(); ++i) {
        const ProblemPicture &p = block.pictures[i];
        const QSizeF size = pictureSize(*p.worked, line, width);
        double cell = size.width();
        for (const QString &c : p.caption)
            cell = std::max(cell, static_cast<double>(fm.horizontalAdvance(c)));
        if (x > 0 && x + cell > width) close();
        row.pictures.push_back(i);
        row.places.emplace_back(x + (cell - size.width()) / 2, 0, size.width(), size.height());
        x += cell + gap;
    }
    close();
    return rows;
}

QFont headingFont(const QFont &body) {
    QFont f = body;
    f.setBold(true);
    f.setPointSizeF(body.pointSizeF() > 0 ? body.pointSizeF() * 1.25 : 12);
    if (body.pointSizeF() <= 0 && body.pixelSize() > 0)
        f.setPixelSize(static_cast<int>(std::lround(body.pixelSize() * 1.25)));
    return f;
}

} // namespace

std::vector<work::WorkItem> tutorProblems(const std::vector<work::WorkItem> &items) {
    std::vector<work::WorkItem> problems;
    for (const work::WorkItem &item : items)
        if (bugs::operationOfActivity(item.activity)) problems.push_back(item);
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const work::WorkItem &a, const work::WorkItem &b) { return a.start < b.start; });
    return problems;
}

ProblemSections::ProblemSections(QString nickname, std::vector<work::WorkItem> problems)
    : nickname_(std::move(nickname)), problems_(std::move(problems)) {
    std::vector<bugs::ProblemTrace> history;
    for (const work::WorkItem &item : problems_)
        if (const auto trace = bugs::traceFromRecord(item)) history.push_back(*trace);
    std::stable_sort(
        history.begin(), history.end(),
        [](const bugs::ProblemTrace &a, const bugs::ProblemTrace &b) { return a.time < b.time; });
    findings_ = bugs::findingsOf(history);
}

const work::WorkItem *ProblemSections::itemOf(const bugs::ProblemTrace &trace) const {
    for (const work::WorkItem &item : problems_)
        if (const auto t = bugs::traceFromRecord(item); t && sameProblem(*t, trace)) return &item;
    return nullptr;
}

ProblemPicture ProblemSections::picture(const work::WorkItem &item) const {
    ProblemPicture p;
    p.worked = std::make_shared<const WorkedProblem>(item);
    p.caption << item.problem << item.start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
    int wrong = 0;
    for (const work::WorkStep &s : item.steps)
        wrong += static_cast<int>(s.wrong.size());
    if (item.outcome == work::Outcome::Left)
        p.caption << QCoreApplication::translate("ReportProblems", "left before the end");
    else if (wrong == 0)
        p.caption << QCoreApplication::translate("ReportProblems", "right at the first try");
    if (wrong > 0)
        p.caption << QCoreApplication::translate("ReportProblems", "wrong keys: %1").arg(wrong);
    if (p.worked->helped())
        p.caption << QCoreApplication::translate("ReportProblems", "with Solution Help");
    return p;
}

std::vector<SectionBlock> ProblemSections::blocks(const Period &period) const {
    using Kind = SectionBlock::Kind;
    std::vector<SectionBlock> out;
    if (problems_.empty()) return out;

    // The latest problems of the period, newest first.
    SectionBlock latest{Kind::Pictures, {}, {}};
    // (A problem that cannot be redrawn is passed over, but only a few: the record may hold
    // thousands of them, of an older program.)
    int tried = 0;
    for (auto it = problems_.rbegin(); it != problems_.rend(); ++it) {
        if (static_cast<int>(latest.pictures.size()) == recentProblems ||
            tried == 3 * recentProblems)
            break;
        if (!period.contains(it->start)) continue;
        ++tried;
        ProblemPicture p = picture(*it);
        if (p.worked->valid()) latest.pictures.push_back(std::move(p));
    }
    out.push_back({Kind::Heading,
                   QCoreApplication::translate("ReportProblems", "Latest written sums"),
                   {},
                   true});
    if (latest.pictures.empty()) {
        // None in the period; or only ones this program cannot redraw (of another version).
        if (tried == 0)
            out.push_back(
                {Kind::Text,
                 QCoreApplication::translate("ReportProblems", "No written sums in this period."),
                 {}});
        else
            out.pop_back();
    } else {
        out.push_back(std::move(latest));
        out.push_back(
            {Kind::Text,
             QCoreApplication::translate(
                 "ReportProblems", "A small struck-through digit beside a digit is the key typed "
                                   "there first, where it was wrong. A frame marks a carry or a "
                                   "borrow that was not started with C or B."),
             {}});
    }

    // The mistakes named while the period ran.
    out.push_back({Kind::Heading,
                   QCoreApplication::translate("ReportProblems",
                                               "Mistakes made the same way again and again"),
                   {},
                   true});
    const std::int64_t from = period.from.isValid() ? period.from.toSecsSinceEpoch() : 0;
    const std::int64_t to = period.to.isValid() ? period.to.toSecsSinceEpoch()
                                                : std::numeric_limits<std::int64_t>::max();
    int shown = 0;
    for (const bugs::Finding &f : findings_) {
        if (f.noticed >= to || (f.gone && f.goneAt < from)) continue;
        ++shown;
        const QString words = QCoreApplication::translate("Mistakes", f.bug->description.data());
        out.push_back(
            {Kind::Text,
             QCoreApplication::translate("ReportProblems", "%1 %2.").arg(nickname_, words),
             {},
             true});
        out.push_back(
            {Kind::Text,
             f.gone
                 ? QCoreApplication::translate(
                       "ReportProblems",
                       "Noticed on %1. Gone since %2: the problems after it were worked "
                       "the right way.")
                       .arg(day(f.noticed), day(f.goneAt))
                 : QCoreApplication::translate(
                       "ReportProblems", "Noticed on %1, and still there in the latest problems.")
                       .arg(day(f.noticed)),
             {},
             !f.examples.empty()});
        SectionBlock examples{Kind::Pictures, {}, {}};
        for (const bugs::Example &e : f.examples)
            if (const work::WorkItem *item = itemOf(e.problem)) {
                ProblemPicture p = picture(*item);
                if (p.worked->valid()) examples.pictures.push_back(std::move(p));
            }
        if (!examples.pictures.empty()) out.push_back(std::move(examples));
    }
    if (shown == 0)
        out.push_back(
            {Kind::Text,
             QCoreApplication::translate("ReportProblems", "None noticed in this period."),
             {}});
    return out;
}

int blockHeight(const SectionBlock &block, const QFont &font, const QPaintDevice *device,
                int width) {
    const QFontMetrics fm(font, device);
    switch (block.kind) {
    case SectionBlock::Kind::Heading: {
        const QFontMetrics hm(headingFont(font), device);
        return hm.height() * 2;
    }
    case SectionBlock::Kind::Text:
        return fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, block.text).height() +
               fm.height() / 2;
    case SectionBlock::Kind::Pictures: {
        double h = 0;
        for (const PictureRow &r : layOutPictures(block, fm, width))
            h += r.height;
        return static_cast<int>(std::ceil(h));
    }
    }
    return 0;
}

void paintBlock(QPainter &painter, const SectionBlock &block, const QRect &area) {
    painter.save();
    const QFont font = painter.font();
    const QFontMetrics fm(font, painter.device());
    switch (block.kind) {
    case SectionBlock::Kind::Heading: {
        const QFont heading = headingFont(font);
        painter.setFont(heading);
        const QFontMetrics hm(heading, painter.device());
        painter.drawText(
            QRect(area.left(), area.top() + hm.height() / 2, area.width(), hm.height()),
            Qt::AlignLeft | Qt::AlignVCenter, block.text);
        break;
    }
    case SectionBlock::Kind::Text:
        painter.drawText(QRect(area.left(), area.top(), area.width(), area.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, block.text);
        break;
    case SectionBlock::Kind::Pictures: {
        const int line = fm.height();
        double y = area.top();
        for (const PictureRow &row : layOutPictures(block, fm, area.width())) {
            double tallestPicture = 0;
            for (const QRectF &r : row.places)
                tallestPicture = std::max(tallestPicture, r.height());
            for (std::size_t k = 0; k < row.pictures.size(); ++k) {
                const ProblemPicture &p = block.pictures[row.pictures[k]];
                const QRectF place = row.places[k].translated(area.left(), y);
                p.worked->paint(painter, place, colourScheme());
                double ty = y + tallestPicture + line / 3.0;
                for (const QString &c : p.caption) {
                    painter.drawText(
                        QRectF(place.center().x() - area.width(), ty, 2.0 * area.width(), line),
                        Qt::AlignHCenter | Qt::AlignTop, c);
                    ty += line;
                }
            }
            y += row.height;
        }
        break;
    }
    }
    painter.restore();
}

SectionsView::SectionsView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picProblems"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SectionsView::setBlocks(std::vector<SectionBlock> blocks) {
    blocks_ = std::move(blocks);
    // For a screen reader: the words, and each sum with its lines.
    QStringList words;
    for (const SectionBlock &b : blocks_) {
        if (b.kind != SectionBlock::Kind::Pictures) words << b.text;
        for (const ProblemPicture &p : b.pictures)
            words << p.caption.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    setAccessibleDescription(words.join(QLatin1Char(' ')));
    updateGeometry();
    update();
}

int SectionsView::heightForWidth(int width) const {
    int h = 0;
    for (const SectionBlock &b : blocks_)
        h += blockHeight(b, font(), this, width);
    return h;
}

QSize SectionsView::sizeHint() const {
    const int w = std::max(width(), fontMetrics().averageCharWidth() * 80);
    return {w, heightForWidth(w)};
}

void SectionsView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) updateGeometry();
}

void SectionsView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    int y = 0;
    for (const SectionBlock &b : blocks_) {
        const int h = blockHeight(b, font(), this, width());
        const QRect area(0, y, width(), h);
        if (area.intersects(event->rect())) paintBlock(painter, b, area); // what is uncovered
        y += h;
    }
}

} // namespace report
