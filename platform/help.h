// The help window: the program's own help text, a contents page and one topic for each
// activity, named by the activity's context number in the registry. A help file in the program's
// directory (found whatever the case of its name) is shown instead of the built-in text.
#pragma once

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

// The HTML shown for a help file name: the file's text when appDir() holds it and it has a
// contents page (an anchor named "contents"), else the built-in help.
QString helpDocument(const QString &fileName);

// The anchor of a topic in this help text: "topic<context>" when the text has that anchor (a
// name or an id), else "contents".
QString helpAnchor(int context, const QString &html);
