// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of one child's report about their written sums: the most recent tutor problems
// redrawn in their columns with the child's wrong keys where they were typed, and the systematic
// mistakes the finder named for the child (in a teacher's words, with two of the child's own
// problems redrawn, and whether each has gone since). They are made of blocks (a heading, a line
// of text, a row of pictures) that the report window and its PDF lay out alike: the window one
// under another, the PDF page by page.
#pragma once

#include "shell/report/report_figures.h"
#include "tutors/bug_finder.h"
#include "tutors/worked_problem.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class QFont;
class QPaintDevice;
class QPainter;

namespace report {

// A problem redrawn, with the lines under it.
struct ProblemPicture {
    std::shared_ptr<const WorkedProblem> worked;
    QStringList caption;
};

// A block of a report section, laid out in the width it is given.
struct SectionBlock {
    enum class Kind { Heading, Text, Pictures };
    Kind kind = Kind::Text;
    QString text;
    std::vector<ProblemPicture> pictures;
    // Printed on the same page as the block after it (a heading, a mistake's words).
    bool keepWithNext = false;
};

// How many recent problems are redrawn.
inline constexpr int recentProblems = 6;

// The tutor problems of a child's items (with their steps, in the order worked): what the finder
// reads, and the pictures' items.
std::vector<work::WorkItem> tutorProblems(const std::vector<work::WorkItem> &items);

class ProblemSections {
public:
    ProblemSections() = default;
    // The child's tutor problems in the order worked, with their steps.
    ProblemSections(QString nickname, std::vector<work::WorkItem> problems);

    // The mistakes the finder named over the child's whole record, in the order first named.
    const std::vector<bugs::Finding> &findings() const { return findings_; }
    // The blocks for the period: the latest problems in it (newest first), then every mistake
    // named while the period ran, with its two examples.
    std::vector<SectionBlock> blocks(const Period &period) const;

private:
    ProblemPicture picture(const work::WorkItem &item) const;
    const work::WorkItem *itemOf(const bugs::ProblemTrace &trace) const;

    QString nickname_;
    std::vector<work::WorkItem> problems_;
    std::vector<bugs::Finding> findings_;
};

// The block's height in the width, in this font on this device; and the block drawn at the top
// of the area in the painter's font, in the colour scheme chosen.
int blockHeight(const SectionBlock &block, const QFont &font, const QPaintDevice *device,
                int width);
void paintBlock(QPainter &painter, const SectionBlock &block, const QRect &area);

// The blocks one under another in a widget (in the report window's scrolled part).
class SectionsView : public QWidget {
    Q_OBJECT
public:
    explicit SectionsView(QWidget *parent = nullptr);
    void setBlocks(std::vector<SectionBlock> blocks);
    const std::vector<SectionBlock> &blocks() const { return blocks_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::vector<SectionBlock> blocks_;
};

} // namespace report
