#include "help.h"

#include "app_dir.h"
#include "zoom.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr qint64 largestHelpFile = 4 * 1024 * 1024;

QString readText(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestHelpFile) return {};
    return QString::fromUtf8(file.readAll());
}

class HelpWindow final : public QDialog {
public:
    HelpWindow() {
        setWindowTitle(QStringLiteral("Quorvil Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        browser_ = new QTextBrowser(this);
        // Only the help text itself is shown: no links to files or programs are followed.
        browser_->setOpenLinks(false);
        browser_->setOpenExternalLinks(false);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
            if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment())
                browser_->scrollToAnchor(url.fragment());
        });
        QFont font = zoom::font(QString::fromLatin1(zoom::sansFamily), 11);
        browser_->setFont(font);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        browser_->document()->setDocumentMargin(zoom::px(180));
        // As designed, but never larger than most of the screen.
        QSize size = zoom::px(9000, 9000);
        const QRect area = zoom::availableScreen();
        if (!area.isEmpty()) size = size.boundedTo(area.size() * 0.85);
        resize(size);
        zoom::centreOnScreen(*this);
    }

    void showDocument(const QString &html, const QString &anchor) {
        if (html != shown_) {
            shown_ = html;
            browser_->setHtml(html);
        }
        show();
        raise();
        activateWindow();
        browser_->scrollToAnchor(anchor);
    }

private:
    QTextBrowser *browser_;
    QString shown_;
};

class SystemHelp final : public HelpViewer {
public:
    void showContents() override { open(QStringLiteral("contents")); }
    void showTopic(int context) override { open(helpAnchor(context)); }

    void setFile(const QString &fileName) { fileName_ = fileName; }

private:
    void open(const QString &anchor) {
        if (!window_) window_ = new HelpWindow;
        window_->showDocument(helpDocument(fileName_), anchor);
    }

    QString fileName_ = QStringLiteral("quorvil.hlp");
    QPointer<HelpWindow> window_;
};

SystemHelp &theHelp() {
    static SystemHelp help;
    return help;
}

} // namespace

QString helpAnchor(int context) {
    if (context >= 1 && context <= 10) return QStringLiteral("topic%1").arg(context);
    return QStringLiteral("contents");
}

QString helpDocument(const QString &fileName) {
    const QString found = findFileIgnoringCase(appDir(), fileName);
    if (!found.isEmpty()) {
        const QString text = readText(found);
        if (!text.isEmpty()) return text;
    }
    return readText(QStringLiteral(":/help/quorvil_help.html"));
}

HelpViewer &systemHelp() {
    return theHelp();
}

void winHelp(QWidget *, const QString &fileName, int command, int data) {
    theHelp().setFile(fileName);
    if (command == helpCommandContents)
        theHelp().showContents();
    else if (command == helpCommandContext)
        theHelp().showTopic(data);
}
