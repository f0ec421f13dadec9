// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

#include "platform/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTranslator>
#include <memory>
#include <mutex>

namespace {

// Chooses, installs and remembers the language of the program's texts. pickLanguage weighs a
// stored choice against the environment values from desktopLanguage and gives a code, which
// setLanguage turns into installed translators, a default locale and a decimal separator. The
// variables installed, installedQt and spoken hold the current state and change together in
// setLanguage. The choice file is separate: setLanguage neither reads nor writes it.
const QString english = QStringLiteral("en");
const QString compiledFolder = QStringLiteral(":/i18n");

// English is written in the code but for the plural forms of a text with a count ("1 second",
// "2 seconds"), which come from a file of their own. It is read the first time such a text is
// asked for, never on the way to the first frame (no window shows a count before one is opened).
class EnglishPlurals final : public QTranslator {
public:
    // The base class has nothing loaded into itself and would report empty, although forms_ can
    // supply texts once it is read.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override {
        // A negative n means the text has no count; the null result lets the lookup fall through
        // to the source text without reading the file.
        if (n < 0) return {};
        // The load is tried once per translator object, even if several threads ask at the same
        // time, and a failed load is not repeated.
        std::call_once(read_, [this] {
            read = forms_.load(compiledFolder + QStringLiteral("/quorvil_en.qm"));
        });
        return forms_.translate(context, source, disambiguation, n);
    }

    static inline bool read = false; // whether the file was read since the program started

private:
    mutable std::once_flag read_;
    mutable QTranslator forms_;
};

// Both are owned here and deleted by setLanguage; null means that none is installed.
QTranslator *installed = nullptr;
QTranslator *installedQt = nullptr; // Qt's own texts: a line's menu, the help window's
QString spoken = english;

// "de_DE.UTF-8@euro" -> "de"; "C" and "POSIX" name no language.
QString languageOf(const QString &locale) {
    // The encoding and modifier go first, then the country, so "pt-BR" gives "pt" and "C.UTF-8"
    // ends up as "c", which is rejected below.
    QString code = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix")) return {};
    return code;
}

QString environment(const char *name) {
    // An unset variable and an empty one both come out as empty text, which pickLanguage treats as
    // not set.
    return QString::fromLocal8Bit(qgetenv(name));
}

} // namespace

QStringList availableLanguages() {
    QStringList codes{english};
    const QStringList files =
        QDir(compiledFolder).entryList({QStringLiteral("quorvil_*.qm")}, QDir::Files, QDir::Name);
    // The prefix "quorvil_" is 8 characters and ".qm" is 3, so "quorvil_de.qm" yields "de".
    // English is skipped because it already heads the list.
    for (const QString &f : files)
        if (const QString code = f.mid(8, f.size() - 8 - 3); code != english) codes << code;
    return codes;
}

DesktopLanguage desktopLanguage() {
    return {environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"),
            environment("LANG")};
}

QString pickLanguage(const QString &choice, const DesktopLanguage &desktop,
                     const QStringList &available) {
    return pickLanguage(choice, desktop,
                        [&](const QString &code) { return available.contains(code); });
}

bool hasLanguage(const QString &code) {
    return code == english ||
           (!code.isEmpty() && QFile::exists(compiledFolder + QStringLiteral("/quorvil_") + code +
                                             QStringLiteral(".qm")));
}

QString pickLanguage(const QString &choice, const DesktopLanguage &desktop,
                     const std::function<bool(const QString &)> &has) {
    const auto available = [&](const QString &code) {
        // An empty code is refused before has() is asked, so a missing choice falls through to the
        // desktop's languages.
        return code == english || (!code.isEmpty() && has(code));
    };
    if (available(choice)) return choice;
    // The first variable that is set decides, even if its language is not available: LC_ALL=fr
    // with LANG=de gives English when there is no French.
    const QString messages = !desktop.lcAll.isEmpty()        ? desktop.lcAll
                             : !desktop.lcMessages.isEmpty() ? desktop.lcMessages
                                                             : desktop.lang;
    // With only German available, "fr:de_AT" gives "de". English counts as available, so "en:de"
    // stops at English.
    for (const QString &entry : desktop.language.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString code = languageOf(entry);
        if (available(code)) return code;
    }
    const QString code = languageOf(messages);
    return available(code) ? code : english;
}

bool setLanguage(const QString &code) {
    // Pointers to the two variables are looped over so that each can be reset to null after its
    // translator is removed and deleted.
    for (QTranslator **t : {&installed, &installedQt}) {
        if (!*t) continue;
        QCoreApplication::removeTranslator(*t);
        delete *t;
        *t = nullptr;
    }
    // Set before loading, so that a failed load leaves English as the spoken language and the
    // locale below follows it.
    spoken = english;
    bool found = code == english;
    if (found) {
        installed = new EnglishPlurals;
        QCoreApplication::installTranslator(installed);
    } else {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(compiledFolder + QStringLiteral("/quorvil_") + code +
                             QStringLiteral(".qm"))) {
            // Ownership passes to installed only after a successful load; otherwise the unique_ptr
            // frees the translator.
            installed = translator.release();
            QCoreApplication::installTranslator(installed);
            spoken = code;
            found = true;
            // Qt's texts in the same language, where Qt's translations are installed.
            auto qt = std::make_unique<QTranslator>();
            // Optional: if Qt has no file for this language, the program's own translation stays
            // and found remains true.
            if (qt->load(QStringLiteral("qtbase_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                installedQt = qt.release();
                QCoreApplication::installTranslator(installedQt);
            }
        }
    }
    const QLocale locale =
        spoken == english ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(spoken);
    QLocale::setDefault(locale);
    const QString point = locale.decimalPoint();
    // The separator is a single character, so a locale whose decimal point is longer falls back to
    // a period.
    setDecimalSeparator(point.size() == 1 ? point[0] : QLatin1Char('.'));
    return found;
}

QString currentLanguage() {
    return spoken;
}

bool englishPluralsRead() {
    return EnglishPlurals::read;
}

QString languageName(const QString &code) {
    if (code == english) return QStringLiteral("English");
    const QString name = QLocale(code).nativeLanguageName();
    // Some languages write their own name in lower case, so "français" is shown as "Français"; a
    // code without a native name is shown as it is.
    return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

QString readLanguageChoice(const QString &path) {
    QFile file(path);
    // A code is short, so a file over 64 bytes is taken as damaged and not read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64) return {};
    const QString code = QString::fromLatin1(file.readAll()).trimmed();
    // The code becomes part of a resource path, so one character outside a to z and underscore
    // rejects the whole text: "de" passes, "DE" does not.
    for (const QChar c : code)
        if (!(c >= QLatin1Char('a') && c <= QLatin1Char('z')) && c != QLatin1Char('_')) return {};
    return code;
}

bool writeLanguageChoice(const QString &path, const QString &code) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(code.toLatin1() + '\n');
    // The old file is replaced only here; an earlier write error makes commit() fail and leaves
    // the old choice in place.
    return file.commit();
}

void translateButtons(QMessageBox &box) {
    // The macro only marks the texts for extraction; they are translated in the loop, at the time
    // of the call, so they follow the current language.
    const struct {
        QMessageBox::StandardButton button;
        const char *text;
    } texts[] = {{QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "&Yes")},
                 {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "&No")},
                 {QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "OK")}};
    // Buttons the box does not have come back as null and are skipped.
    for (const auto &t : texts)
        if (QAbstractButton *b = box.button(t.button))
            b->setText(QCoreApplication::translate("MessageBox", t.text));
}
