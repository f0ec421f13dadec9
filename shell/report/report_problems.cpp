// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_problems.h"

#include "tutors/bug_record.h"

#include "frame/work_store.h"
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace report {

namespace {

// Builds the blocks of text and redrawn sums for a child's written-sums sections, then measures,
// paints and speaks them. A section's load picks item ids from the briefs, has the store read
// those items whole and passes them to a ProblemSections, which runs the mistake finder and turns
// problems or findings into blocks. No layout is kept: height and painting each work it out again
// through layOutPictures, so they agree when font, device and width are the same. load has to run
// first, since the height, the drawing and the spoken text come from the blocks it leaves.
QString day(std::int64_t secondsUtc) {
    return QDateTime::fromSecsSinceEpoch(secondsUtc, Qt::UTC)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd"));
}

// Matches a finding's example to an item's rebuilt trace by content. Two problems alike in
// operation, time and operands count as one, and itemOf then takes the first.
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
    // Indices into the block's pictures; places runs parallel, entry for entry.
    std::vector<std::size_t> pictures;
    std::vector<QRectF> places;
    double height = 0;
};

// Fills rows from left to right, each cell as wide as the picture or its widest caption line. With
// a width of 400, a gap of 20 and cells of 150, the first two start at 0 and 170; the third would
// start at 340 and end at 490, so it opens a new row.
std::vector<PictureRow> layOutPictures(const SectionBlock &block, const QFontMetrics &fm,
                                       int width) {
    const int line = fm.height();
    const int gap = line;
    std::vector<PictureRow> rows;
    PictureRow row;
    double x = 0;
    const auto close = [&] {
        // Lets the last call below run even for a block without pictures, which then gives no
        // rows.
        if (row.pictures.empty()) return;
        double tallestPicture = 0;
        int lines = 0;
        for (const std::size_t i : row.pictures) {
            // The longest caption in the row sets the room for them all.
            lines = std::max(lines, static_cast<int>(block.pictures[i].caption.size()));
        }
        for (const QRectF &r : row.places)
            tallestPicture = std::max(tallestPicture, r.height());
        // A tallest picture of 90 with a line of 18 and three caption lines gives 90 + 6 + 54 + 18
        // = 168, the last 18 being the space before the next row.
        row.height = tallestPicture + line / 3.0 + lines * line + gap;
        rows.push_back(std::move(row));
        // The moved-from row has no state to rely on, so a new one takes its place.
        row = PictureRow{};
        x = 0;
    };
    for (std::size_t i = 0; i < block.pictures.size(); ++i) {
        const ProblemPicture &p = block.pictures[i];
        const QSizeF size = pictureSize(*p.worked, line, width);
        double cell = size.width();
        for (const QString &c : p.caption)
            cell = std::max(cell, static_cast<double>(fm.horizontalAdvance(c)));
        // The test on x lets a cell wider than the whole width still be placed, alone at the start
        // of a row.
        if (x > 0 && x + cell > width) close();
        row.pictures.push_back(i);
        // Centres the picture in its cell. The top stays 0 because paintBlock adds the row's own
        // position.
        row.places.emplace_back(x + (cell - size.width()) / 2, 0, size.width(), size.height());
        x += cell + gap;
    }
    // The loop closes a row only when the next picture does not fit, so the last one is still open
    // here.
    close();
    return rows;
}

} // namespace

std::vector<work::WorkItem> tutorProblems(const std::vector<work::WorkItem> &items) {
    std::vector<work::WorkItem> problems;
    for (const work::WorkItem &item : items)
        if (bugs::operationOfActivity(item.activity)) problems.push_back(item);
    // Stable, so that items with the same start keep the order they came in.
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const work::WorkItem &a, const work::WorkItem &b) { return a.start < b.start; });
    return problems;
}

// The parameters have been moved from by the time the body runs, so it reads problems_. Items that
// give no trace are left out of the finder's history but stay in problems_. That list is not
// sorted here: latestBlocks counts on the caller's order.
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

// Rebuilds the trace of each item until one matches. The pointer leads into problems_ and lasts no
// longer than this object; it is null when nothing matches.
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
    // Asked first, so that a problem left without a wrong key is not called right. One left after
    // wrong keys gets both this line and the count below.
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

// Walks back from the end of problems_ and stops at 6 pictures or after 18 problems tried,
// whichever comes first.
std::vector<SectionBlock> ProblemSections::latestBlocks(const Period &period) const {
    using Kind = SectionBlock::Kind;
    std::vector<SectionBlock> out;
    // The latest problems of the period, newest first. (A problem that cannot be redrawn is
    // passed over, but only a few: the record may hold many of them, of an older program.)
    SectionBlock latest{Kind::Pictures, {}, {}};
    int tried = 0;
    for (auto it = problems_.rbegin(); it != problems_.rend(); ++it) {
        if (static_cast<int>(latest.pictures.size()) == recentProblems ||
            tried == 3 * recentProblems)
            break;
        // Passed over before the count, so newer problems outside the period do not use up the 18
        // tries.
        if (!period.contains(it->start)) continue;
        ++tried;
        ProblemPicture p = picture(*it);
        if (p.worked->valid()) latest.pictures.push_back(std::move(p));
    }
    // Without a picture the reading hint is left out too, and the section counts as empty.
    if (latest.pictures.empty()) return out;
    out.push_back(std::move(latest));
    out.push_back(
        {Kind::Text,
         QCoreApplication::translate("ReportProblems",
                                     "A small struck-through digit beside a digit is the key typed "
                                     "there first, where it was wrong. A frame marks a carry or a "
                                     "borrow that was not started with C or B."),
         {}});
    return out;
}

std::vector<SectionBlock> ProblemSections::mistakeBlocks(const Period &period) const {
    using Kind = SectionBlock::Kind;
    std::vector<SectionBlock> out;
    // An open start becomes 0 and an open end the largest number, so the comparisons below need no
    // special case.
    const std::int64_t from = period.from.isValid() ? period.from.toSecsSinceEpoch() : 0;
    const std::int64_t to = period.to.isValid() ? period.to.toSecsSinceEpoch()
                                                : std::numeric_limits<std::int64_t>::max();
    for (const bugs::Finding &f : findings_) {
        // Keeps a mistake whose life overlaps the period. For a period from 1000 to 2000, one
        // noticed at 500 and gone at 900 is skipped, one gone at 1500 is kept, and one noticed at
        // 2000 is skipped because the end is exclusive.
        if (f.noticed >= to || (f.gone && f.goneAt < from)) continue;
        const QString words = QCoreApplication::translate("Mistakes", f.bug->description.data());
        // Both values go in with one arg call, so a percent sign in the nickname is not taken for
        // a place to fill.
        out.push_back(
            {Kind::Text,
             QCoreApplication::translate("ReportProblems", "%1 %2.").arg(nickname_, words),
             {}});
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
             {}});
        SectionBlock examples{Kind::Pictures, {}, {}};
        // An example whose item is not found or cannot be redrawn is dropped; the two text blocks
        // above stand without it.
        for (const bugs::Example &e : f.examples)
            if (const work::WorkItem *item = itemOf(e.problem)) {
                ProblemPicture p = picture(*item);
                if (p.worked->valid()) examples.pictures.push_back(std::move(p));
            }
        if (!examples.pictures.empty()) out.push_back(std::move(examples));
    }
    return out;
}

int blockHeight(const SectionBlock &block, const QFont &font, const QPaintDevice *device,
                int width) {
    const QFontMetrics fm(font, device);
    switch (block.kind) {
    case SectionBlock::Kind::Text:
        // The rectangle is far taller than any real text, so only the width shapes the wrapping.
        // Half a line is added as space below: text 60 high with a line of 20 gives 70.
        return fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, block.text).height() +
               fm.height() / 2;
    case SectionBlock::Kind::Pictures: {
        double h = 0;
        for (const PictureRow &r : layOutPictures(block, fm, width))
            h += r.height;
        // Rounded up, so that a fraction of a pixel is not cut from the last row.
        return static_cast<int>(std::ceil(h));
    }
    }
    return 0;
}

// Lays the pictures out afresh in the area's width, which must be the width given to blockHeight.
// The area's height plays no part for pictures.
void paintBlock(QPainter &painter, const SectionBlock &block, const QRect &area) {
    painter.save();
    const QFont font = painter.font();
    const QFontMetrics fm(font, painter.device());
    switch (block.kind) {
    case SectionBlock::Kind::Text:
        painter.drawText(QRect(area.left(), area.top(), area.width(), area.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, block.text);
        break;
    case SectionBlock::Kind::Pictures: {
        const int line = fm.height();
        double y = area.top();
        for (const PictureRow &row : layOutPictures(block, fm, area.width())) {
            // The row's height includes captions and gap, so the picture part is found again; the
            // captions of a row then start level, below its tallest picture.
            double tallestPicture = 0;
            for (const QRectF &r : row.places)
                tallestPicture = std::max(tallestPicture, r.height());
            for (std::size_t k = 0; k < row.pictures.size(); ++k) {
                const ProblemPicture &p = block.pictures[row.pictures[k]];
                const QRectF place = row.places[k].translated(area.left(), y);
                p.worked->paint(painter, place, colourScheme());
                double ty = y + tallestPicture + line / 3.0;
                for (const QString &c : p.caption) {
                    // Twice the area's width and centred on the picture, so a caption wider than
                    // the picture stays centred under it. With the centre at 100 and a width of
                    // 400, it runs from -300 to 500.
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

int BlocksSection::bodyHeight(const QFont &font, QPaintDevice *device, int width) const {
    int h = 0;
    for (const SectionBlock &b : blocks_)
        h += blockHeight(b, font, device, width);
    return h;
}

void BlocksSection::paintBody(QPainter &painter, const QRect &area) const {
    int y = area.top();
    for (const SectionBlock &b : blocks_) {
        // Measured with the painter's own font and device, which must be those given to bodyHeight
        // for the body to fill its space exactly.
        const int h = blockHeight(b, painter.font(), painter.device(), area.width());
        const QRect place(area.left(), y, area.width(), h);
        // Only what the painter shows (a window paints what was uncovered).
        if (!painter.hasClipping() || painter.clipBoundingRect().intersects(place))
            paintBlock(painter, b, place);
        // Moves on for a skipped block too, or the blocks after it would be drawn too high.
        y += h;
    }
}

QString BlocksSection::spoken() const {
    // The words, and each sum with its lines.
    QStringList words;
    for (const SectionBlock &b : blocks_) {
        if (b.kind == SectionBlock::Kind::Text) words << b.text;
        for (const ProblemPicture &p : b.pictures)
            words << p.caption.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    return words.join(QLatin1Char(' '));
}

namespace {

bool tutorShown(const ReportSubject &subject, const QString &activity) {
    return bugs::operationOfActivity(activity) &&
           (subject.activity.isEmpty() || subject.activity == activity);
}

} // namespace

// Walks the briefs from the newest back and stops at 18 ids, as many as latestBlocks will try.
// latestBlocks takes the last item as the newest, so it needs the items in the order worked.
void WrittenSumsSection::load(const ReportSubject &subject) {
    // The latest few in the period, read whole.
    std::vector<std::int64_t> ids;
    for (auto it = subject.items.rbegin(); it != subject.items.rend(); ++it)
        if (tutorShown(subject, it->activity) && subject.period.contains(it->start)) {
            ids.push_back(it->id);
            if (static_cast<int>(ids.size()) == 3 * recentProblems) break;
        }
    // Cleared before the early return, so that blocks of the child or period shown before do not
    // stay.
    blocks_.clear();
    if (ids.empty()) return;
    blocks_ = ProblemSections(subject.nickname, subject.store.itemsById(ids))
                  .latestBlocks(subject.period);
}

QString WrittenSumsSection::title() const {
    return QCoreApplication::translate("ReportProblems", "Latest written sums");
}

// The period's start is not applied here: a mistake first noticed earlier may still be there
// during the period, and the finder needs those problems to see it. mistakeBlocks applies the
// start to the findings instead.
void MistakesSection::load(const ReportSubject &subject) {
    // Each tutor's latest problems up to the period's end, read whole.
    std::map<QString, int> taken;
    std::vector<std::int64_t> ids;
    for (auto it = subject.items.rbegin(); it != subject.items.rend(); ++it) {
        if (!tutorShown(subject, it->activity)) continue;
        if (subject.period.to.isValid() && it->start >= subject.period.to) continue;
        // Counted for each tutor apart. After 250 problems of one tutor the newest 200 are taken,
        // and the walk goes on to find those of the others.
        if (++taken[it->activity] <= problemsSearched) ids.push_back(it->id);
    }
    blocks_.clear();
    if (ids.empty()) return;
    blocks_ = ProblemSections(subject.nickname, subject.store.itemsById(ids))
                  .mistakeBlocks(subject.period);
}

QString MistakesSection::title() const {
    return QCoreApplication::translate("ReportProblems",
                                       "Mistakes made the same way again and again");
}

} // namespace report
