// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translation files as tests read them: the messages of a language's Linguist file,
// and whether a text a window shows is of that language (a translation, one of its lines, or a
// translation whose placeholders hold texts of the language; wordless texts need none).
#pragma once

#include "platform/language.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#ifndef QUORVIL_TRANSLATIONS_DIR
#error "QUORVIL_TRANSLATIONS_DIR names the folder of the .ts files"
#endif

namespace language_texts {

struct Message {
    QString context, source, translation;
    bool unfinished = false;
};

inline std::vector<Message> readCatalogue(const QString &code) {
    QFile file(QStringLiteral(QUORVIL_TRANSLATIONS_DIR "/quorvil_%1.ts").arg(code));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << code.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            m = Message{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            m.translation = xml.readElementText();
            messages.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

inline QStringList translatedLanguages() {
    QStringList codes = availableLanguages();
    codes.removeAll(QStringLiteral("en"));
    return codes;
}

inline std::multiset<QString> placeholders(const QString &text) {
    std::multiset<QString> found;
    static const QRegularExpression marker(QStringLiteral("%L?\\d"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// The texts of one language: its translations, each whole and each of its lines, as patterns in
// which a placeholder stands for a text that must itself be of the language (or wordless).
class LanguageTexts {
public:
    explicit LanguageTexts(const QString &code) {
        for (const Message &m : readCatalogue(code)) {
            add(m.translation);
            if (m.translation.contains(QLatin1Char('\n')))
                for (const QString &line : m.translation.split(QLatin1Char('\n')))
                    add(line);
        }
    }

    // A text without a word (digits, signs, units of one letter such as V) needs no translation.
    static bool wordless(const QString &text) {
        static const QRegularExpression word(QStringLiteral("\\p{L}\\p{L}"));
        return !word.match(text).hasMatch();
    }

    bool speaks(const QString &text, int depth = 0) const {
        if (wordless(text)) return true;
        if (exact_.count(text)) return true;
        if (depth > 2) return false;
        for (const QRegularExpression &p : patterns_) {
            const QRegularExpressionMatch m = p.match(text);
            if (!m.hasMatch()) continue;
            bool all = true;
            for (int i = 1; i <= m.lastCapturedIndex() && all; ++i)
                all = speaks(m.captured(i).trimmed(), depth + 1);
            if (all) return true;
        }
        return false;
    }

private:
    void add(const QString &text) {
        if (text.trimmed().isEmpty()) return;
        exact_.insert(text);
        exact_.insert(text.trimmed());
        if (!placeholders(text).empty()) {
            static const QRegularExpression marker(QStringLiteral("%L?\\d"));
            QStringList pieces;
            for (const QString &piece : text.trimmed().split(marker))
                pieces << QRegularExpression::escape(piece);
            const QString re = pieces.join(QStringLiteral("(.*)"));
            patterns_.emplace_back(QStringLiteral("^\\s*") + re + QStringLiteral("\\s*$"),
                                   QRegularExpression::DotMatchesEverythingOption);
        }
    }

    std::set<QString> exact_;
    std::vector<QRegularExpression> patterns_;
};

} // namespace language_texts
