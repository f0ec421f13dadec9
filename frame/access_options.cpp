// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/access_options.h"

#include "platform/zoom.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QStyle>

namespace {

// The options in force, starting at the designed ones. applyAccessOptions() compares each new
// choice with these, so a first call with the designed options leaves font and palette alone.
AccessOptions applied;
// The cursor's blink time before this code first changed it; -1 means it has not been read yet.
int designedFlashTime = -1;

constexpr qint64 maxFileBytes = 4096;

// Ties a scheme to its word in the file. The parser and the formatter both go through this table,
// so a new scheme needs a row here to be saved and read back.
struct SchemeName {
    ColourScheme scheme;
    const char *name;
};
constexpr SchemeName schemeNames[] = {{ColourScheme::Standard, "standard"},
                                      {ColourScheme::ColourBlindSafe, "colour-blind-safe"},
                                      {ColourScheme::HighContrast, "high-contrast"}};

// Matches exactly, case included. On any other word it leaves the target untouched, which is how
// an unreadable line keeps the value held so far.
bool readYesNo(const QString &value, bool &into) {
    if (value == QLatin1String("yes"))
        into = true;
    else if (value == QLatin1String("no"))
        into = false;
    else
        return false;
    return true;
}

// Black on white for the controls, with a strong blue for what is selected, and disabled text
// still well readable: the windows keep the backgrounds they set themselves, all light.
QPalette highContrastPalette() {
    QPalette p;
    const QColor black(0, 0, 0), white(255, 255, 255), blue(0, 0, 160), grey(80, 80, 80);
    // Both groups get the same colours, so a window looks no different when it loses the focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, white);
        p.setColor(group, QPalette::WindowText, black);
        p.setColor(group, QPalette::Base, white);
        p.setColor(group, QPalette::Text, black);
        p.setColor(group, QPalette::Button, white);
        p.setColor(group, QPalette::ButtonText, black);
        p.setColor(group, QPalette::Highlight, blue);
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::ToolTipBase, white);
        p.setColor(group, QPalette::ToolTipText, black);
    }
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, grey);
    p.setColor(QPalette::Disabled, QPalette::Button, white);
    p.setColor(QPalette::Disabled, QPalette::Base, white);
    return p;
}

} // namespace

AccessOptions parseAccessOptions(const QString &text) {
    AccessOptions o;
    // A piece that makes no sense is skipped without affecting the others, and when a name comes
    // twice the last readable value wins.
    for (const QString &raw : text.split(QRegularExpression(QStringLiteral("[\n,;]")))) {
        const QString line = raw.trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips a piece with no equals sign (-1) or no name before it (0). In "larger-text=yes"
        // the sign is at 11, so the name is the first 11 characters and the value starts at 12.
        if (eq <= 0) continue;
        const QString name = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        if (name == QLatin1String("colours")) {
            for (const SchemeName &s : schemeNames)
                if (value == QLatin1String(s.name)) o.colours = s.scheme;
        } else if (name == QLatin1String("larger-text")) {
            readYesNo(value, o.largerText);
        } else if (name == QLatin1String("reduced-motion")) {
            readYesNo(value, o.reducedMotion);
        }
    }
    return o;
}

QString formatAccessOptions(const AccessOptions &o) {
    QString colours;
    for (const SchemeName &s : schemeNames)
        if (s.scheme == o.colours) colours = QLatin1String(s.name);
    return QStringLiteral("colours=%1\nlarger-text=%2\nreduced-motion=%3\n")
        .arg(colours, o.largerText ? QStringLiteral("yes") : QStringLiteral("no"),
             o.reducedMotion ? QStringLiteral("yes") : QStringLiteral("no"));
}

AccessOptions readAccessFile(const QString &path) {
    // A missing path or a directory gives the designed options.
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parseAccessOptions(QString::fromUtf8(file.read(maxFileBytes)));
}

bool writeAccessFile(const QString &path, const AccessOptions &options) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return false;
    // The text goes to a temporary file that replaces the old one only in commit(), so a failed
    // write leaves the earlier choices intact. commit() also reports an earlier write error, which
    // is why write() is not checked.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(formatAccessOptions(options).toUtf8());
    return file.commit();
}

void applyAccessOptions(const AccessOptions &options) {
    // A copy, taken before the record is overwritten, since the tests below need the old choices.
    const AccessOptions before = applied;
    applied = options;
    setColourScheme(options.colours);
    // Larger text is a larger zoom: the windows made from now on grow with their texts, and the
    // message boxes and dialogs take the program's font at the new size.
    if (options.largerText != before.largerText) {
        zoom::setTextScale(options.largerText ? largerTextScale : 1.0);
        QApplication::setFont(zoom::applicationFont());
    }
    // Read once only: after reduced motion has set the time to 0, asking again would return that 0
    // and blinking could not be restored.
    if (designedFlashTime < 0) designedFlashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(options.reducedMotion ? 0 : designedFlashTime);
    for (const auto effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo,
                              Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip})
        QApplication::setEffectEnabled(effect, !options.reducedMotion);
    // The widgets' palette changes only when high contrast comes or goes, so that a program that
    // never chose it keeps its palette as it was.
    const bool contrast = options.colours == ColourScheme::HighContrast;
    // Going from standard to colour-blind-safe is false on both sides and touches nothing; leaving
    // high contrast for either one brings back the style's own palette.
    if (contrast != (before.colours == ColourScheme::HighContrast))
        QApplication::setPalette(contrast ? highContrastPalette()
                                          : QApplication::style()->standardPalette());
}

// Refers to the live record, so a caller that wants to compare before and after a change must take
// a copy.
const AccessOptions &accessOptions() {
    return applied;
}
