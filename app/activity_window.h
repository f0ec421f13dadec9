// The frame every activity's window is built on. The window is a top-level window sized in
// twips (scaled by the zoom factor) and centred on the screen. Closing it, by its own Exit
// button or by the window manager, first stops whatever is running (stopActivity), then unloads
// the window and tells the menu, which shows itself again.
#pragma once

#include "activity_context.h"

#include <QWidget>

class ActivityWindow : public QWidget {
    Q_OBJECT
public:
    explicit ActivityWindow(ActivityContext &context, QWidget *parent = nullptr);

    ActivityContext &context() { return context_; }
    Settings &settings() { return context_.settings; }

    // Sizes the client area as designed (twips) and centres the window on the screen.
    void setDesignSize(double widthTwips, double heightTwips);
    void centreOnScreen();

signals:
    // The window has closed and is being unloaded.
    void exited();

protected:
    // Stops a running drill, flight or simulation before the window closes. The default does
    // nothing.
    virtual void stopActivity() {}
    void closeEvent(QCloseEvent *event) override;

private:
    ActivityContext &context_;
    bool exiting_ = false;
};
