// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app_dir.h"
#include "platform/help.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

TEST(Help, BuiltInTextHasContentsAndTenTopics) {
    QTemporaryDir dir;
    setAppDir(dir.path());
    const QString html = helpDocument(QStringLiteral("quorvil.hlp"));
    EXPECT_TRUE(html.contains(QStringLiteral("name=\"contents\"")));
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(html.contains(QStringLiteral("name=\"topic%1\"").arg(k))) << k;
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"#topic%1\"").arg(k))) << k;
    }
    EXPECT_EQ(helpAnchor(8, html), QStringLiteral("topic8"));
    EXPECT_EQ(helpAnchor(0, html), QStringLiteral("contents"));
    EXPECT_EQ(helpAnchor(11, html), QStringLiteral("contents"));
}

// A topic is any the help text has, by name or by id: a school's own help file may add one for
// an eleventh activity; one it lacks shows the contents.
TEST(Help, TopicsAreTheOnesTheTextHas) {
    const QString own = QStringLiteral("<a name=\"contents\"></a><h2 id=\"topic11\">Eleven</h2>"
                                       "<a name=\"topic12\">Twelve</a>");
    EXPECT_EQ(helpAnchor(11, own), QStringLiteral("topic11"));
    EXPECT_EQ(helpAnchor(12, own), QStringLiteral("topic12"));
    EXPECT_EQ(helpAnchor(1, own), QStringLiteral("contents"));
    EXPECT_EQ(helpAnchor(-11, own), QStringLiteral("contents"));
}

TEST(Help, FileInAppDirIsFoundWhateverItsCase) {
    QTemporaryDir dir;
    setAppDir(dir.path());
    QFile file(dir.filePath(QStringLiteral("Quorvil.Hlp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p><a name=\"contents\">Our school's own help</a></p>");
    file.close();
    for (const char *name : {"quorvil.HLP", "QUORVIL.hlp", "quorvil.hlp"})
        EXPECT_EQ(helpDocument(QString::fromLatin1(name)),
                  QStringLiteral("<p><a name=\"contents\">Our school's own help</a></p>"));
    // A name with a path in it is never looked up outside the program's directory.
    EXPECT_TRUE(findFileIgnoringCase(dir.path(), QStringLiteral("../Quorvil.Hlp")).isEmpty());
    EXPECT_FALSE(helpDocument(QStringLiteral("../etc/passwd")).contains(QStringLiteral("root:")));
}

TEST(Help, OpensOneWindowOnTheTopic) {
    QTemporaryDir dir;
    setAppDir(dir.path());
    const auto helpWindows = [] {
        QList<QWidget *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Quorvil Help")) found << w;
        return found;
    };
    HelpBrowser help;
    help.setFile(QStringLiteral("QUORVIL.hlp"));
    help.showTopic(8);
    ASSERT_EQ(helpWindows().size(), 1);
    auto *browser = helpWindows().front()->findChild<QTextBrowser *>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toHtml().contains(QStringLiteral("Moon Lander")));
    // The contents and another topic reuse the same window.
    help.setFile(QStringLiteral("quorvil.HLP"));
    help.showContents();
    help.setFile(QStringLiteral("quorvil.hlp"));
    help.showTopic(2);
    EXPECT_EQ(helpWindows().size(), 1);
    helpWindows().front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(helpWindows().isEmpty());
}

TEST(Help, AFileWithoutAContentsPageIsNotShown) {
    QTemporaryDir dir;
    setAppDir(dir.path());
    const QString builtIn = helpDocument(QStringLiteral("quorvil.hlp"));
    ASSERT_TRUE(builtIn.contains(QStringLiteral("name=\"contents\"")));
    // Another program's binary help file of the same name, and a page of text without contents.
    const QByteArray binary = QByteArray::fromHex("3f5f030015000000ffffffff204c50000100");
    for (const QByteArray &content : {binary, QByteArray("<p>Just a note</p>")}) {
        QFile file(dir.filePath(QStringLiteral("QUORVIL.HLP")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_EQ(helpDocument(QStringLiteral("quorvil.hlp")), builtIn);
    }
    // A page with an id="contents" is taken.
    QFile file(dir.filePath(QStringLiteral("QUORVIL.HLP")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<h1 id=\"contents\">Help</h1>");
    file.close();
    EXPECT_EQ(helpDocument(QStringLiteral("quorvil.hlp")),
              QStringLiteral("<h1 id=\"contents\">Help</h1>"));
}
