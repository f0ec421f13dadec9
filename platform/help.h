// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the program's own help text, a contents page and one topic for each
// activity, named by the activity's context number in the registry. A help file in the program's
// directory (found whatever the case of its name) is shown instead of the built-in text.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents() = 0;
    // An activity's context number (from 1); a number the help text has no topic for shows
    // the contents.
    virtual void showTopic(int context) = 0;
};

class HelpWindow;

// The real help window, opened on the named help file when first asked for and reused after.
// The program makes one in main(); the window goes with it.
class HelpBrowser final : public HelpViewer {
public:
    HelpBrowser();
    ~HelpBrowser() override;
    HelpBrowser(const HelpBrowser &) = delete;
    HelpBrowser &operator=(const HelpBrowser &) = delete;

    void showContents() override;
    void showTopic(int context) override;
    void setFile(const QString &fileName) { fileName_ = fileName; }

private:
    void open(int context);

    QString fileName_ = QStringLiteral("quorvil.hlp");
    QPointer<HelpWindow> window_;
};

// The HTML shown for a help file name: the file's text when appDir() holds it as a regular file
// of at most largestHelpFile bytes, it has a contents page (an anchor named "contents") and it
// lays out safely, else the built-in help.
QString helpDocument(const QString &fileName);

inline constexpr qint64 largestHelpFile = 4 * 1024 * 1024;
// Nesting that takes the text layout time that grows with every level (tables in tables) or
// a stack that deep: a help file nested deeper is not shown.
inline constexpr int largestHelpNesting = 24;     // elements with end tags, one in another
inline constexpr int largestHelpTableNesting = 3; // tables in tables
bool helpLaysOutSafely(const QString &html);

// A picture a help page names: a plain file name, read from a regular file beside the help file
// (in appDir()) of at most largestHelpImageFile bytes and largestHelpImageSide pixels a side;
// a null image for anything else.
inline constexpr qint64 largestHelpImageFile = 4 * 1024 * 1024;
inline constexpr int largestHelpImageSide = 4096;
QImage helpImage(const QString &source);

// The anchor of a topic in this help text: "topic<context>" when the text has that anchor (a
// name or an id), else "contents".
QString helpAnchor(int context, const QString &html);
