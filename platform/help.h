// The help window: the program's own help text, a contents page and one topic for each of the
// ten activities. A help file in the program's directory (found whatever the case of its name)
// is shown instead of the built-in text.
#pragma once

#include <QString>

class QWidget;

// Help commands as the windows give them.
inline constexpr int helpCommandContext = 1;  // data: the topic's context number, 1 to 10
inline constexpr int helpCommandContents = 3; // data: 0

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void showContents() = 0;
    // Context numbers 1 to 10; any other number shows the contents.
    virtual void showTopic(int context) = 0;
};

// The real help window, opened on the named help file.
HelpViewer &systemHelp();

// Opens help: command 3 the contents, command 1 the topic with this context number. The file
// name is looked up in appDir() whatever its case; other commands are ignored.
void winHelp(QWidget *owner, const QString &fileName, int command, int data);

// The HTML shown for a help file name: the file's text when appDir() holds it, else the built-in
// help.
QString helpDocument(const QString &fileName);

// The anchor of a topic in the help text ("topic1" ... "topic10", else "contents").
QString helpAnchor(int context);
