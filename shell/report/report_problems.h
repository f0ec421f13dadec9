// SPDX-License-Identifier: GPL-3.0-or-later
// The sections of one child's report about their written sums: the most recent tutor problems
// redrawn in their columns with the child's wrong keys where they were typed, and the systematic
// mistakes the finder named for the child (in a teacher's words, with two of the child's own
// problems redrawn, and whether each has gone since). Their bodies are made of blocks (a line of
// text, a row of pictures).
#pragma once

#include "shell/report/report_figures.h"
#include "shell/report/report_section.h"
#include "tutors/bug_finder.h"
#include "tutors/worked_problem.h"

#include <QStringList>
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

// A block of a section's body, laid out in the width it is given.
struct SectionBlock {
    enum class Kind { Text, Pictures };
    Kind kind = Kind::Text;
    QString text;
    std::vector<ProblemPicture> pictures;
};

// How many recent problems are redrawn, and how many of each tutor's latest problems the
// mistakes are looked for in.
inline constexpr int recentProblems = 6;
inline constexpr int problemsSearched = 200;

// The tutor problems of a child's items (with their steps, in the order worked): what the finder
// reads, and the pictures' items.
std::vector<work::WorkItem> tutorProblems(const std::vector<work::WorkItem> &items);

class ProblemSections {
public:
    ProblemSections() = default;
    // The child's tutor problems in the order worked, with their steps.
    ProblemSections(QString nickname, std::vector<work::WorkItem> problems);

    // The mistakes the finder named over these problems, in the order first named.
    const std::vector<bugs::Finding> &findings() const { return findings_; }
    // The latest problems of the period (newest first) with a line on how to read them; nothing
    // when none can be redrawn.
    std::vector<SectionBlock> latestBlocks(const Period &period) const;
    // Every mistake named while the period ran, with its two examples (nothing when none was:
    // the section is left out).
    std::vector<SectionBlock> mistakeBlocks(const Period &period) const;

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

// A section made of blocks, one under another.
class BlocksSection : public ReportSection {
public:
    bool isEmpty() const override { return blocks_.empty(); }
    int bodyHeight(const QFont &font, QPaintDevice *device, int width) const override;
    void paintBody(QPainter &painter, const QRect &area) const override;
    QString spoken() const override;
    const std::vector<SectionBlock> &blocks() const { return blocks_; }

protected:
    std::vector<SectionBlock> blocks_;
};

// The child's latest written sums of the period, redrawn (read whole: only those).
class WrittenSumsSection : public BlocksSection {
public:
    void load(const ReportSubject &subject) override;
    QString title() const override;
};

// The mistakes made the same way again and again, found in the child's latest problems of each
// tutor up to the period's end.
class MistakesSection : public BlocksSection {
public:
    void load(const ReportSubject &subject) override;
    QString title() const override;
};

} // namespace report
