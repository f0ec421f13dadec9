// SPDX-License-Identifier: GPL-3.0-or-later
// The children's record at the size of a busy classroom: 30 children and 100,000 items with
// their steps (about a year of a class's work). Prints how long making it took, its size, the
// start-up part that reads it (opening and listing the children, as the picker does), switching
// from one child to the next (their settings saved and the next one's read) and writing one more
// item, and a child's "My Stars" (their record read once, then the picture's figures from
// memory), as medians and worst cases in milliseconds.
//   record [<folder>]   makes the record in <folder> (kept), else in a temporary one
#include "bench/silent_context.h"
#include "frame/activity_context.h"
#include "frame/record_writer.h"
#include "frame/work_store.h"
#include "platform/clock.h"
#include "shell/activities.h"
#include "shell/child_session.h"
#include "shell/progress_keeper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int childCount = 30;
constexpr int itemCount = 100000;

work::WorkItem sampleItem(int n) {
    work::WorkItem item;
    item.activity = n % 3 == 0 ? QStringLiteral("subtraction") : QStringLiteral("addition");
    item.start = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC).addSecs(n * 60);
    item.durationMs = 20000 + n % 5000;
    item.options = QStringLiteral("mode=1 digits=3 borrow=1");
    item.problem = QStringLiteral("%1 - %2").arg(500 + n % 400).arg(100 + n % 300);
    item.operands = {500 + n % 400, 100 + n % 300};
    for (int c = 0; c < 8; ++c) {
        work::WorkStep s;
        s.kind = c % 4 == 1 ? work::StepKind::Letter : work::StepKind::Digit;
        s.stage = QStringLiteral("difference");
        s.column = c / 3;
        s.expected = QString::number(c);
        s.first = QString::number((c + n) % 10);
        if (s.first != s.expected) s.wrong = {s.first};
        s.atMs = 2000 * c;
        item.steps.push_back(s);
    }
    return item;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QString::fromLatin1(recordFileName));
    QFile::remove(path);

    QElapsedTimer timer;
    timer.start();
    {
        WorkStore store(path);
        if (store.open(true) != WorkStore::OpenResult::Created) return 1;
        std::vector<std::int64_t> ids;
        for (int c = 0; c < childCount; ++c)
            ids.push_back(*store.addChild(QStringLiteral("Child %1").arg(c + 1), c % 8, c / 8,
                                          Settings{}, nullptr));
        std::vector<work::WorkItem> batch;
        for (int n = 0; n < itemCount; ++n) {
            batch.push_back(sampleItem(n));
            if (batch.size() == 1000 || n + 1 == itemCount) {
                if (!store.addItems(ids[static_cast<std::size_t>(n) % ids.size()], batch)) return 2;
                batch.clear();
            }
        }
    }
    std::printf("record of %d children and %d items (8 steps each) made in %.1f s: %.1f MB\n",
                childCount, itemCount, timer.elapsed() / 1000.0,
                QFileInfo(path).size() / 1048576.0);

    SilentSound sound;
    NoHelp help;
    std::vector<double> starts, switches, writes, reads, starsRead, starsShown;
    std::size_t readItems = 0;
    for (int round = 0; round < 5; ++round) {
        Settings settings;
        ActivityContext context{settings, sound, systemClock(), help};
        timer.restart();
        ChildSession session(folder, context);
        ProgressKeeper keeper(session, activities());
        const bool any = session.start();
        starts.push_back(timer.nsecsElapsed() / 1e6);
        if (!any) return 3;
        for (const ChildInfo &c : session.children()) {
            settings.AddDigits = static_cast<std::int16_t>(1 + c.id % 6);
            timer.restart();
            session.chooseChild(c.id);
            switches.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            context.recorder->record(sampleItem(static_cast<int>(c.id)));
            writes.push_back(timer.nsecsElapsed() / 1e6);
            // A tutor's window opening: the child's items of that tutor.
            timer.restart();
            const std::size_t read = context.history
                                         ->items(c.id % 3 == 1 ? QStringLiteral("subtraction")
                                                               : QStringLiteral("addition"))
                                         .size();
            reads.push_back(timer.nsecsElapsed() / 1e6);
            readItems = std::max(readItems, read);
            // My Stars: the record read when the first activity opens, then the picture made
            // from memory (as at the end of a drill).
            timer.restart();
            keeper.prepare();
            starsRead.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            const int done = keeper.view().figures.weekDone;
            starsShown.push_back(timer.nsecsElapsed() / 1e6);
            if (done < 0) return 4;
        }
        QString reason;
        session.finish(&reason);
    }
    std::printf(
        "start-up part (open the record, list the children): median %.2f ms, worst %.2f ms\n",
        median(starts), *std::max_element(starts.begin(), starts.end()));
    std::printf("switching child (settings saved, next read):         median %.2f ms, worst %.2f ms"
                "   (goal: under 100 ms)\n",
                median(switches), *std::max_element(switches.begin(), switches.end()));
    std::printf(
        "an item handed to the writer (the child's wait):     median %.3f ms, worst %.3f ms\n",
        median(writes), *std::max_element(writes.begin(), writes.end()));
    std::printf("a tutor's items read as its window opens:           median %.2f ms, worst %.2f ms"
                "   (the most items: %zu)\n",
                median(reads), *std::max_element(reads.begin(), reads.end()), readItems);
    std::printf(
        "My Stars: the child's record read once:             median %.2f ms, worst %.2f ms\n",
        median(starsRead), *std::max_element(starsRead.begin(), starsRead.end()));
    std::printf(
        "My Stars: the picture's figures from memory:        median %.3f ms, worst %.3f ms\n",
        median(starsShown), *std::max_element(starsShown.begin(), starsShown.end()));
    return 0;
}
