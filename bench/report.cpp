// SPDX-License-Identifier: GPL-3.0-or-later
// The progress report at a classroom's size: the window of one child with 20,000 items (opened
// and showing that child), the class table of 30 children with 100,000 items, and the class's
// PDF (the table and a page for every child). Prints the median and worst of five runs in
// milliseconds; run it with QT_QPA_PLATFORM=offscreen.
#include "frame/work_store.h"
#include "shell/report/report_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// A fixed instant instead of the clock, so each run builds the same items and opens the report at
// the same moment. Item 0 starts exactly here and higher numbers lie further back.
const QDateTime now = QDateTime(QDate(2026, 12, 24), QTime(12, 0));

// Everything in an item follows from n, with no random part, so two runs of the benchmark store
// the same data. Even n gives a flash card, odd n a subtraction.
work::WorkItem sampleItem(int n) {
    work::WorkItem item;
    const bool card = n % 2 == 0;
    item.activity = card ? QStringLiteral("flash") : QStringLiteral("subtraction");
    // Items lie ten minutes apart going back: number 19,999 starts about 139 days before now,
    // number 99,999 about 694 days. The cast keeps the product in 64 bits.
    item.start = now.toUTC().addSecs(-static_cast<qint64>(n) * 600);
    item.durationMs = 4000 + n % 20000;
    item.options = card ? QStringLiteral("type=3 level=2 timer=0")
                        : QStringLiteral("mode=1 digits=3 borrow=1");
    item.problem = card ? QStringLiteral("%1 x %2").arg(n % 10).arg(n % 7)
                        : QStringLiteral("%1 - %2").arg(500 + n % 400).arg(100 + n % 300);
    // A card has a single step, a subtraction six.
    for (int c = 0; c < (card ? 1 : 6); ++c) {
        work::WorkStep s;
        s.expected = QStringLiteral("5");
        s.first = n % 5 == 0 ? QStringLiteral("7") : QStringLiteral("5");
        // Every fifth item is a mistake in all its steps: n = 10 is a card answered 7 that earns 0
        // points, n = 15 a subtraction with six wrong steps.
        if (n % 5 == 0) s.wrong = {QStringLiteral("7")};
        item.steps.push_back(s);
    }
    if (card) item.points = n % 5 == 0 ? 0 : 10;
    return item;
}

// Deals the items out in turn, so child c gets c, c + children and so on. With 100,000 items for
// 30 children the first ten get 3,334 each and the others 3,333. As 30 is even, each of those
// children has only one activity; the single child of the other store has both.
void fill(WorkStore &store, int children, int items) {
    for (int c = 0; c < children; ++c) {
        const auto id = store.addChild(QStringLiteral("Child %1").arg(c + 1), c % 8, c % 8,
                                       Settings{}, nullptr);
        std::vector<work::WorkItem> batch;
        for (int i = c; i < items; i += children)
            batch.push_back(sampleItem(i));
        // A child that could not be added gets no items, and the loop goes on with the next.
        if (id) store.addItems(*id, batch);
    }
}

void measure(const char *what, const std::function<void()> &run) {
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        // Nanoseconds are divided as a double, so fractions of a millisecond survive.
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    // Sorting puts the median of five at index 2 and the worst last; another number of runs needs
    // another index.
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s median %8.1f ms   worst %8.1f ms\n", what, ms[2], ms.back());
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const std::vector<std::pair<QString, QString>> names = {
        {QStringLiteral("subtraction"), QStringLiteral("Subtraction")},
        {QStringLiteral("flash"), QStringLiteral("Flash Cards")}};
    // Declared before the stores that use it, so it is destroyed, and the folder removed, after
    // them.
    QTemporaryDir dir;
    // Each record made, then opened again as a grown-up opens one made over weeks of work.
    for (const auto &[file, children, items] :
         {std::tuple{"one.db", 1, 20000}, std::tuple{"class.db", 30, 100000}}) {
        // Lives for one pass of the loop, so the store that wrote the file is gone before the file
        // is opened again below.
        WorkStore made(dir.filePath(QString::fromLatin1(file)));
        made.open(true);
        fill(made, children, items);
    }
    WorkStore one(dir.filePath(QStringLiteral("one.db")));
    one.open(false);
    WorkStore klass(dir.filePath(QStringLiteral("class.db")));
    klass.open(false);

    // The goal is only part of the printed label; nothing compares the time with it. The window is
    // built and destroyed inside the run, so both count.
    measure("one child, 20,000 items: report opened (goal 200)", [&] {
        ReportWindow w(one, names, now);
        w.cboChild()->setCurrentIndex(1);
        w.show();
        // Handles the events that showing the window has queued, so that work falls inside the
        // measured time.
        QApplication::processEvents();
    });
    measure("class of 30, 100,000 items: read in brief", [&] { (void)klass.briefs(); });
    measure("class of 30, 100,000 items: table opened (goal 500)", [&] {
        ReportWindow w(klass, names, now);
        w.show();
        QApplication::processEvents();
    });
    // Built outside the measured work, so the runs below time the writing of the PDF and not the
    // opening of the window.
    ReportWindow w(klass, names, now);
    measure("class of 30, 100,000 items: PDF of 31 pages (goal 3000)", [&] {
        QString error;
        if (!w.writePdf(dir.filePath(QStringLiteral("class.pdf")), QPageSize::A4, &error))
            std::printf("PDF not written: %s\n", qPrintable(error));
    });
    return 0;
}
