// SPDX-License-Identifier: GPL-3.0-or-later
// Files that anyone may put in the program's home: named pipes, links to devices, huge or
// endless files, sounds that play for minutes, help pages nested too deep or with pictures of
// that kind. Each is read in a child process, which must end well within a second, without
// growing by 100 MB, and take the built-in sound, the built-in help or the default settings.
#include "frame/settings.h"
#include "frame/settings_file.h"
#include "platform/app_dir.h"
#include "platform/help.h"
#include "platform/sound.h"
#include "platform/sound_synth.h"
#include "tests/support/shots.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A wave header for 16-bit samples, followed by that many frames of silence.
QByteArray wave(int rate, int channels, qint64 frames) {
    const qint64 bytes = frames * channels * 2;
    QByteArray w;
    auto u32 = [&w](quint32 v) {
        for (int i = 0; i < 4; ++i)
            w += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&w](quint16 v) {
        w += static_cast<char>(v & 0xff);
        w += static_cast<char>(v >> 8);
    };
    w += "RIFF";
    u32(static_cast<quint32>(36 + bytes));
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<quint16>(channels));
    u32(static_cast<quint32>(rate));
    u32(static_cast<quint32>(rate * channels * 2));
    u16(static_cast<quint16>(channels * 2));
    u16(16);
    w += "data";
    u32(static_cast<quint32>(bytes));
    w += QByteArray(static_cast<qsizetype>(bytes), '\0');
    return w;
}

void writeFile(const QString &path, const QByteArray &content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void makeFifo(const QString &path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

void linkTo(const QString &target, const QString &path) {
    ASSERT_TRUE(QFile::link(target, path));
}

// A help page the program would take (it has its contents), around the given body.
QByteArray helpPage(const QByteArray &body) {
    return "<html><body><a name=\"contents\"></a><h1>Our help</h1>" + body + "</body></html>";
}

QByteArray nested(const QByteArray &open, const QByteArray &close, int levels) {
    QByteArray s;
    for (int i = 0; i < levels; ++i)
        s += open;
    s += "deep";
    for (int i = 0; i < levels; ++i)
        s += close;
    return s;
}

// Lays the help document out as the help window would, pictures included.
void layOutHelp() {
    HelpBrowser help;
    help.showContents();
    for (QWidget *w : QApplication::topLevelWidgets())
        for (QTextBrowser *b : w->findChildren<QTextBrowser *>())
            b->document()->documentLayout()->documentSize();
}

struct ChildEnd {
    bool ended = false;  // within the time
    bool passed = false; // ended with its checks passed
    long grownKb = -1;   // growth of the peak resident memory
};

// Runs what in a child process, which is killed after the time.
ChildEnd runInChild(const std::function<bool()> &what, int milliseconds) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
#if !defined(__SANITIZE_ADDRESS__)
        // Whatever goes wrong stays far from the machine's memory.
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = rlim_t{4} << 30;
        ::setrlimit(RLIMIT_AS, &limit);
#endif
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        bool ok = false;
        try {
            ok = what();
        } catch (...) {
            ok = false;
        }
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const long grown = after.ru_maxrss - before.ru_maxrss;
        [[maybe_unused]] const auto n = ::write(pipeEnds[1], &grown, sizeof grown);
        ::_exit(ok ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    ChildEnd end;
    QElapsedTimer took;
    took.start();
    int status = 0;
    while (took.elapsed() < milliseconds) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            end.ended = true;
            break;
        }
        ::usleep(2000);
    }
    if (!end.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    end.passed = end.ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    long grown = -1;
    if (::read(pipeEnds[0], &grown, sizeof grown) == sizeof grown) end.grownKb = grown;
    ::close(pipeEnds[0]);
    return end;
}

bool isBuiltinHelp(const QString &html) {
    return html.contains(QLatin1String("name=\"topic10\"")) && !html.contains("Our help");
}

struct HostileCase {
    const char *name;
    std::function<void(const QString &home)> make;
    std::function<bool(const QString &home)> check; // run in the child
};

std::ostream &operator<<(std::ostream &os, const HostileCase &c) {
    return os << c.name;
}

bool settingsAreDefaults(const QString &home) {
    Settings s;
    return readSettingsFile(home + QStringLiteral("/quorvil.ini"), s) ==
               SettingsReadResult::Missing &&
           formatSettings(s) == formatSettings(Settings());
}

bool uhOhIsBuiltin(const QString &) {
    return loadWave(QStringLiteral("uhoh.wav")) == builtinWave(QStringLiteral("uhoh.wav"));
}

bool landBadIsBuiltin(const QString &home) {
    SoundBuffer buffer;
    return !loadWaveTo(home + QStringLiteral("/LAND_BAD.WAV"), buffer) &&
           buffer == builtinWave(QStringLiteral("LAND_BAD.WAV"));
}

bool helpIsBuiltinAndLaysOut(const QString &) {
    if (!isBuiltinHelp(helpDocument(QStringLiteral("quorvil.hlp")))) return false;
    layOutHelp();
    return true;
}

bool helpLaysOut(const QString &) {
    layOutHelp();
    return true;
}

const QString devZero = QStringLiteral("/dev/zero");

class HostileFiles : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, AreRefusedAtOnce) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    GetParam().make(home.path());
    setAppDir(home.path());
    const auto check = GetParam().check;
    const QString path = home.path();
    // The program runs in its home.
    const ChildEnd end = runInChild(
        [&] {
            QDir::setCurrent(path);
            return check(path);
        },
        3000);
    setAppDir(QDir::currentPath());
    EXPECT_TRUE(end.ended) << "still reading after 3 s";
    EXPECT_TRUE(end.passed);
    if (end.ended) {
        EXPECT_GE(end.grownKb, 0);
        EXPECT_LT(end.grownKb, 100 * 1024) << "the memory grew by " << end.grownKb / 1024 << " MB";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileFiles,
    testing::Values(
        HostileCase{"SettingsAsAPipe", [](const QString &h) { makeFifo(h + "/quorvil.ini"); },
                    settingsAreDefaults},
        HostileCase{"SettingsLinkedToADevice",
                    [](const QString &h) { linkTo(devZero, h + "/quorvil.ini"); },
                    settingsAreDefaults},
        HostileCase{"SoundAsAPipe", [](const QString &h) { makeFifo(h + "/uhoh.wav"); },
                    uhOhIsBuiltin},
        HostileCase{"SoundLinkedToADevice",
                    [](const QString &h) { linkTo(devZero, h + "/uhoh.wav"); }, uhOhIsBuiltin},
        HostileCase{"SoundOf200Megabytes",
                    [](const QString &h) {
                        writeFile(h + "/LAND_BAD.WAV", wave(44100, 2, 1000));
                        QFile(h + "/LAND_BAD.WAV").resize(200LL * 1024 * 1024);
                    },
                    landBadIsBuiltin},
        HostileCase{"SoundOf40Seconds",
                    [](const QString &h) { writeFile(h + "/uhoh.wav", wave(8000, 1, 8000 * 40)); },
                    uhOhIsBuiltin},
        HostileCase{"HelpAsAPipe", [](const QString &h) { makeFifo(h + "/quorvil.hlp"); },
                    helpIsBuiltinAndLaysOut},
        HostileCase{"HelpLinkedToADevice",
                    [](const QString &h) { linkTo(devZero, h + "/quorvil.hlp"); },
                    helpIsBuiltinAndLaysOut},
        HostileCase{"HelpOf22NestedTables",
                    [](const QString &h) {
                        writeFile(h + "/quorvil.hlp",
                                  helpPage(nested("<table><tr><td>", "</td></tr></table>", 22)));
                    },
                    helpIsBuiltinAndLaysOut},
        HostileCase{"HelpNested4000Deep",
                    [](const QString &h) {
                        writeFile(
                            h + "/quorvil.hlp",
                            helpPage(nested("<blockquote><div>", "</div></blockquote>", 2000)));
                    },
                    helpIsBuiltinAndLaysOut},
        HostileCase{"HelpPictureAsAPipe",
                    [](const QString &h) {
                        writeFile(h + "/quorvil.hlp", helpPage("<img src=\"pic.png\">"));
                        makeFifo(h + "/pic.png");
                    },
                    helpLaysOut},
        HostileCase{"HelpPictureLinkedToADevice",
                    [](const QString &h) {
                        writeFile(h + "/quorvil.hlp", helpPage("<img src=\"pic.png\">"));
                        linkTo(devZero, h + "/pic.png");
                    },
                    helpLaysOut}),
    [](const testing::TestParamInfo<HostileCase> &info) { return std::string(info.param.name); });

// The help file's own pictures still show, when they are regular files beside it; nothing is
// taken from anywhere else.
TEST(HelpPictures, OnlyFromRegularFilesBesideTheHelpFile) {
    QTemporaryDir home, elsewhere;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(home.filePath("pic.png")));
    ASSERT_TRUE(picture.save(elsewhere.filePath("far.png")));
    ASSERT_TRUE(QDir(home.path()).mkdir("sub"));
    ASSERT_TRUE(picture.save(home.filePath("sub/low.png")));
    setAppDir(home.path());
    EXPECT_EQ(helpImage("pic.png").size(), QSize(8, 6));
    EXPECT_EQ(helpImage("PIC.PNG").size(), QSize(8, 6));
    EXPECT_TRUE(helpImage(elsewhere.filePath("far.png")).isNull());
    EXPECT_TRUE(helpImage("../" + QFileInfo(elsewhere.path()).fileName() + "/far.png").isNull());
    EXPECT_TRUE(helpImage("sub/low.png").isNull());
    // As the help window shows them: the picture beside the file, a blank for the one from
    // elsewhere.
    writeFile(home.filePath("quorvil.hlp"),
              helpPage("<p>Beside: <img src=\"pic.png\" width=\"80\" height=\"60\"></p><p>From "
                       "elsewhere: <img src=\"" +
                       elsewhere.filePath("far.png").toUtf8() +
                       "\" width=\"80\" height=\"60\"></p>"));
    {
        HelpBrowser help;
        help.showContents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->findChild<QTextBrowser *>()) saveShot(*w, "help_pictures");
    }
    setAppDir(QDir::currentPath());
}

// A help file nested within reason is shown as it is, and the program's own help lays out.
TEST(HelpNesting, WithinReasonIsShown) {
    EXPECT_TRUE(helpLaysOutSafely(
        QString::fromUtf8(helpPage(nested("<table><tr><td>", "</td></tr></table>", 3)))));
    EXPECT_TRUE(helpLaysOutSafely(QString::fromUtf8(helpPage(nested("<ul><li>", "</ul>", 10)))));
    EXPECT_FALSE(helpLaysOutSafely(
        QString::fromUtf8(helpPage(nested("<table><tr><td>", "</td></tr></table>", 4)))));
    EXPECT_FALSE(helpLaysOutSafely(QString::fromUtf8(helpPage(nested("<div>", "</div>", 30)))));
    // Unclosed tables nest as deep as closed ones.
    EXPECT_FALSE(
        helpLaysOutSafely(QString::fromUtf8(helpPage(QByteArray("<table><tr><td>").repeated(6)))));
    QTemporaryDir home;
    setAppDir(home.path());
    EXPECT_TRUE(helpLaysOutSafely(helpDocument(QStringLiteral("quorvil.hlp"))));
    EXPECT_TRUE(isBuiltinHelp(helpDocument(QStringLiteral("quorvil.hlp"))));
    writeFile(home.filePath("quorvil.hlp"),
              helpPage(nested("<table><tr><td>", "</td></tr></table>", 2)));
    EXPECT_FALSE(isBuiltinHelp(helpDocument(QStringLiteral("quorvil.hlp"))));
    setAppDir(QDir::currentPath());
}

// Saving the settings replaces a regular file, or the file a link leads to (the link stays),
// and nothing else: a pipe or a folder of that name (or a link to one) is left as it is, and
// the save fails with a reason, as in a read-only home.
TEST(SettingsSaving, ReplacesOnlyRegularFiles) {
    QTemporaryDir home, dotfiles;
    const QString settings = home.filePath("quorvil.ini");
    Settings changed;
    changed.AddDigits = 4;
    QString why;

    writeFile(dotfiles.filePath("quorvil.ini"), "old");
    linkTo(dotfiles.filePath("quorvil.ini"), settings);
    EXPECT_TRUE(writeSettingsFile(settings, changed, &why)) << why.toStdString();
    EXPECT_TRUE(QFileInfo(settings).isSymLink());
    QFile target(dotfiles.filePath("quorvil.ini"));
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), formatSettings(changed));

    // Only special files of the test's own: a device written through on a faulty build
    // would be lost for the whole machine.
    const QString pipe = dotfiles.filePath("pipe");
    makeFifo(pipe);
    const QString folder = dotfiles.filePath("folder");
    ASSERT_TRUE(QDir(dotfiles.path()).mkdir("folder"));
    for (const QString &special : {pipe, folder}) {
        ASSERT_TRUE(QFile::remove(settings));
        linkTo(special, settings);
        why.clear();
        EXPECT_FALSE(writeSettingsFile(settings, changed, &why)) << special.toStdString();
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(QFileInfo(settings).isSymLink());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(special).constData(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << special.toStdString() << " was replaced";
    }
    ASSERT_TRUE(QFile::remove(settings));
    makeFifo(settings);
    EXPECT_FALSE(writeSettingsFile(settings, changed, &why));
    EXPECT_TRUE(QFileInfo(settings).exists() && !QFileInfo(settings).isFile());
}

} // namespace
