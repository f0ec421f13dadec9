#include "platform/help.h"

#include "platform/app_dir.h"
#include "platform/language.h"
#include "platform/zoom.h"

#include <QCoreApplication>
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

} // namespace

class HelpWindow final : public QDialog {
public:
    HelpWindow() {
        setWindowTitle(QCoreApplication::translate("HelpWindow", "Quorvil Help"));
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

namespace {

// A help file is taken only when it has the contents page that every topic's page links back
// to; anything else of that name (another program's binary help file) is not ours to show.
bool hasContents(const QString &html) {
    return html.contains(QLatin1String("name=\"contents\"")) ||
           html.contains(QLatin1String("id=\"contents\""));
}

} // namespace

QString helpAnchor(int context, const QString &html) {
    const QString topic = QStringLiteral("topic%1").arg(context);
    if (context >= 1 && (html.contains(QStringLiteral("name=\"%1\"").arg(topic)) ||
                         html.contains(QStringLiteral("id=\"%1\"").arg(topic))))
        return topic;
    return QStringLiteral("contents");
}

QString helpDocument(const QString &fileName) {
    const QString found = findFileIgnoringCase(appDir(), fileName);
    if (!found.isEmpty()) {
        const QString text = readText(found);
        if (hasContents(text)) return text;
    }
    // The built-in page of the language spoken, else the English one.
    const QString own =
        readText(QStringLiteral(":/help/quorvil_help_%1.html").arg(currentLanguage()));
    return own.isEmpty() ? readText(QStringLiteral(":/help/quorvil_help.html")) : own;
}

HelpBrowser::HelpBrowser() = default;

HelpBrowser::~HelpBrowser() {
    delete window_.data();
}

void HelpBrowser::showContents() {
    open(0);
}

void HelpBrowser::showTopic(int context) {
    open(context);
}

void HelpBrowser::open(int context) {
    if (!window_) window_ = new HelpWindow;
    const QString html = helpDocument(fileName_);
    window_->showDocument(html, helpAnchor(context, html));
}
