// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: English as written in the code, or one of the translations
// built into the program (":/i18n/quorvil_<code>.qm", made from translations/quorvil_<code>.ts).
// The desktop's language (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG) is spoken unless the user
// chose another on the menu; the choice is kept in a small file of its own in the program's
// home, beside the settings file, whose format it leaves alone. A language brings its decimal
// separator (platform/numbers.h), its help page and the default locale with it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QMessageBox;

// "en" first, then the code of every translation built in, in alphabetical order.
QStringList availableLanguages();

// What the desktop says about the language, as the environment gives it.
struct DesktopLanguage {
    QString language;   // LANGUAGE: a list parted by ':' ("de_AT:de:en"), in order of preference
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};
DesktopLanguage desktopLanguage();

// The language to speak: the user's choice when the program has it; else the first language of
// LANGUAGE's list that it has (also in the "C" locale, where gettext would pass it over: a child's
// LANGUAGE=de is meant); else the language of the first of LC_ALL, LC_MESSAGES and LANG that is
// set, when the program has it; else English. "de_DE.UTF-8" and "de" both name German.
QString pickLanguage(const QString &choice, const DesktopLanguage &desktop,
                     const QStringList &available);
// The same, asking has(code) of each language named (English is always had): at start-up only
// the languages the choice and the desktop name are looked for, none at all for English.
QString pickLanguage(const QString &choice, const DesktopLanguage &desktop,
                     const std::function<bool(const QString &)> &has);
// Whether the program has this language: English, or a translation built in.
bool hasLanguage(const QString &code);

// Speaks this language from now on: installs its translator, sets its decimal separator and
// makes it the default locale. Windows made afterwards show its texts. English, written in the
// code, reads nothing here: its plural forms ("1 second", "2 seconds") are read from their own
// file the first time a text with a count is asked for. Returns false, speaking English, when
// there is no such translation.
bool setLanguage(const QString &code);
// The code of the language spoken ("en" until setLanguage chose another).
QString currentLanguage();
// Whether English's plural forms have been read since the program started.
bool englishPluralsRead();

// The language's name in itself, as a choice shows it ("Deutsch", "English").
QString languageName(const QString &code);

// The file of the user's choice: one line with the code of the language.
inline constexpr const char *languageFileName = "language.txt";
// The code kept in the file, or an empty text when there is none (a missing, unreadable or
// damaged file).
QString readLanguageChoice(const QString &path);
// Keeps the choice (replacing the file as a whole); false when it could not be written.
bool writeLanguageChoice(const QString &path, const QString &code);

// The standard buttons of a message box (Yes, No, OK) in the language spoken.
void translateButtons(QMessageBox &box);
