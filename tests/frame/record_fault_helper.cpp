// SPDX-License-Identifier: GPL-3.0-or-later
// A second program on the children's record, started by the fault tests:
//   record_fault_helper write <file> <nickname> <items>   (0 items: until killed)
//       writes items with their steps one by one, printing "ended <n>" once item n is written,
//       and the child's settings after each;
//   record_fault_helper limited <file> <bytes>
//       records through the writer with files limited to this size, as on a full disk;
//   record_fault_helper readonly <file>
//       opens the record as a user who may not write the home (root gives up its rights first).
// It prints what it found and ends with 0 when it did what it was asked.
#include "frame/record_writer.h"
#include "frame/work_store.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

work::WorkItem item(int n) {
    work::WorkItem it;
    it.activity = QStringLiteral("addition");
    it.start = QDateTime::currentDateTimeUtc();
    it.durationMs = n;
    it.options = QStringLiteral("mode=1 count=2 digits=3");
    it.problem = QStringLiteral("%1 + 1").arg(n);
    it.operands = {n, 1};
    for (int c = 0; c < 4; ++c)
        it.steps.push_back({work::StepKind::Digit,
                            QStringLiteral("sum"),
                            0,
                            c,
                            QString::number(c),
                            QString::number(c),
                            {},
                            false,
                            100 * c,
                            true});
    return it;
}

std::int64_t childNamed(WorkStore &store, const QString &name, const Settings &settings) {
    for (const ChildInfo &c : store.children())
        if (c.nickname == name) return c.id;
    const auto id = store.addChild(name, 1, 2, settings, nullptr);
    return id ? *id : 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    const QString mode = args[1], path = args[2];
    Settings settings;
    settings.AddCount = 5;
    settings.FlashLevel = 4;
    settings.PendValue3 = 0.125f;

    if (mode == QLatin1String("write") && args.size() == 5) {
        WorkStore store(path);
        const auto opened = store.open(true);
        if (opened != WorkStore::OpenResult::Opened && opened != WorkStore::OpenResult::Created) {
            std::fprintf(stderr, "not opened (%d): %s\n", static_cast<int>(opened),
                         qPrintable(store.error()));
            return 3;
        }
        const std::int64_t child = childNamed(store, args[3], settings);
        if (!child) return 4;
        const int count = args[4].toInt();
        const int first = static_cast<int>(store.itemCount(child)) + 1;
        for (int n = first; count == 0 || n < first + count; ++n) {
            if (!store.addItem(child, item(n))) {
                std::fprintf(stderr, "%s\n", qPrintable(store.error()));
                return 5;
            }
            std::printf("ended %d\n", n);
            std::fflush(stdout);
            if (!store.saveSettings(child, settings)) return 6;
        }
        return 0;
    }
    if (mode == QLatin1String("limited") && args.size() == 4) {
        std::int64_t child = 0;
        {
            WorkStore store(path);
            if (store.open(true) == WorkStore::OpenResult::Failed) return 3;
            child = childNamed(store, QStringLiteral("Ana"), settings);
        }
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(args[3].toLongLong()),
                     static_cast<rlim_t>(args[3].toLongLong())};
        setrlimit(RLIMIT_FSIZE, &limit);
        RecordWriter writer(path);
        writer.setChild(child);
        bool everFailed = false;
        for (int n = 1; n <= 400; ++n) {
            writer.record(item(n));
            if (n % 20 == 0) {
                writer.flush();
                everFailed = everFailed || !writer.saving();
            }
        }
        writer.flush();
        std::printf("failed %d written %d\n", everFailed || !writer.saving() ? 1 : 0,
                    writer.written());
        return 0;
    }
    if (mode == QLatin1String("readonly") && args.size() == 3) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 7;
        WorkStore store(path);
        const auto opened = store.open(false);
        std::printf("opened %d children %d\n", static_cast<int>(opened),
                    static_cast<int>(store.children().size()));
        RecordWriter writer(path);
        writer.setChild(store.children().empty() ? 1 : store.children().front().id);
        writer.record(item(1));
        writer.flush();
        std::printf("saving %d\n", writer.saving() ? 1 : 0);
        return 0;
    }
    return 2;
}
