// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help.h"

#include "platform/app_dir.h"
#include "platform/language.h"
#include "platform/zoom.h"

#include "platform/regular_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A help text of the program's own, from its resources.
QString readText(const QString &resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A file of the program's home: a regular file up to the limit, else nothing.
QByteArray readHomeFile(const QString &path, qint64 limit) {
    QByteArray content;
    readRegularFile(path, limit, content);
    return content;
}

} // namespace

bool helpLaysOutSafely(const QString &html) {
    // Elements whose end tag may not be left out; the others (p, li, td, tr, ...) end by
    // themselves and do not nest deeper.
    static const QStringList closed = {
        QStringLiteral("a"),          QStringLiteral("b"),      QStringLiteral("big"),
        QStringLiteral("blockquote"), QStringLiteral("center"), QStringLiteral("code"),
        QStringLiteral("div"),        QStringLiteral("dl"),     QStringLiteral("em"),
        QStringLiteral("font"),       QStringLiteral("h1"),     QStringLiteral("h2"),
        QStringLiteral("h3"),         QStringLiteral("h4"),     QStringLiteral("h5"),
        QStringLiteral("h6"),         QStringLiteral("i"),      QStringLiteral("ol"),
        QStringLiteral("pre"),        QStringLiteral("s"),      QStringLiteral("small"),
        QStringLiteral("span"),       QStringLiteral("strong"), QStringLiteral("sub"),
        QStringLiteral("sup"),        QStringLiteral("table"),  QStringLiteral("tt"),
        QStringLiteral("u"),          QStringLiteral("ul")};
    int depth = 0, tables = 0;
    const qsizetype n = html.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (html.at(i) != u'<') continue;
        qsizetype j = i + 1;
        const bool end = j < n && html.at(j) == u'/';
        if (end) ++j;
        const qsizetype nameStart = j;
        while (j < n && html.at(j).isLetterOrNumber())
            ++j;
        if (j == nameStart) continue;
        const QString name = html.mid(nameStart, j - nameStart).toLower();
        if (!closed.contains(name)) continue;
        // A tag closed by itself (<b/>) opens nothing.
        const qsizetype close = html.indexOf(u'>', j);
        if (close > 0 && html.at(close - 1) == u'/') continue;
        const int step = end ? -1 : 1;
        depth = std::max(0, depth + step);
        if (name == QLatin1String("table")) tables = std::max(0, tables + step);
        if (depth > largestHelpNesting || tables > largestHelpTableNesting) return false;
    }
    return true;
}

QImage helpImage(const QString &source) {
    // A plain file name only: nothing from another folder, no scheme.
    const QString found = findFileIgnoringCase(appDir(), source);
    if (found.isEmpty()) return {};
    QByteArray data = readHomeFile(found, largestHelpImageFile);
    if (data.isEmpty()) return {};
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largestHelpImageSide ||
        size.height() > largestHelpImageSide)
        return {};
    return reader.read();
}

namespace {

// The help text's browser: pictures come only from regular files beside the help file, and
// nothing else (style sheets, other pages) is loaded from anywhere. What it refuses is an empty
// resource (a blank pixel for a picture), not none at all: for none, the document and its
// picture handler would read the file themselves.
class HelpView final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override {
        if (type != QTextDocument::ImageResource) return QVariant(QByteArray());
        if (name.scheme() == QLatin1String("qrc")) return QTextBrowser::loadResource(type, name);
        QImage image;
        if (name.scheme().isEmpty() && !name.hasQuery() && !name.hasFragment())
            image = helpImage(name.path());
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        return QVariant(image);
    }
};

} // namespace

class HelpWindow final : public QDialog {
public:
    HelpWindow() {
        setWindowTitle(QCoreApplication::translate("HelpWindow", "Quorvil Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        browser_ = new HelpView(this);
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
        const QString text = QString::fromUtf8(readHomeFile(found, largestHelpFile));
        if (hasContents(text) && helpLaysOutSafely(text)) return text;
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
