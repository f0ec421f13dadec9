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
#include <map>
#include <set>
#include <vector>

#ifndef QUORVIL_TRANSLATIONS_DIR
#error "QUORVIL_TRANSLATIONS_DIR names the folder of the .ts files"
#endif

namespace language_texts {

struct Message {
    QString context, source, translation;
    bool unfinished = false;
    int form = 0; // which plural form of a text with a count (0 for any other)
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
            // A text with a count has a form for each plural of the language: each is a message
            // of its own here.
            QString text;
            QStringList forms;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
            }
            if (forms.isEmpty()) forms << text;
            for (qsizetype i = 0; i < forms.size(); ++i) {
                m.translation = forms[i];
                m.form = static_cast<int>(i);
                messages.push_back(m);
            }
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

    // A text shown as it is in every language (a file's own words quoted in a message).
    void allow(const QString &text) { exact_.insert(text); }

    // A text without a word (digits, signs, units of one letter such as V) needs no translation.
    static bool wordless(const QString &text) {
        static const QRegularExpression word(QStringLiteral("\\p{L}\\p{L}"));
        return !word.match(text).hasMatch();
    }

    bool speaks(const QString &text, int depth = 0) const {
        if (wordless(text)) return true;
        if (exact_.count(text)) return true;
        if (depth > 2) return false;
        for (const QStringList &p : patterns_)
            if (fills(p, 1, text.trimmed(), p.front().size(), depth, false)) return true;
        return false;
    }

    // A text put together of texts of the language, as a screen reader is told a canvas: whole
    // sentences in a row, each a translation whose placeholders hold texts of the language, or
    // lists of them ("place 1: battery; place 2: wire", "post 1: 1,50 V, post 2: 0 V").
    bool speaksComposed(const QString &text, int depth = 0) const {
        if (wordless(text) || exact_.count(text)) return true;
        if (depth > 5) return false;
        const QString key = QString::number(depth) + QLatin1Char('|') + text;
        if (const auto seen = composedSeen_.find(key); seen != composedSeen_.end())
            return seen->second;
        const bool result = composedOf(text, depth);
        composedSeen_[key] = result;
        return result;
    }

private:
    bool composedOf(const QString &text, int depth) const {
        for (const QStringList &p : patterns_)
            if (fills(p, 1, text.trimmed(), p.front().size(), depth, true)) return true;
        // Parted where a sentence or an item of a list ends, each part of the language.
        static const QRegularExpression end(QStringLiteral("(?<=[.!?;,])\\s+"));
        QList<qsizetype> cuts;
        for (auto it = end.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            cuts << m.capturedStart();
        }
        if (cuts.isEmpty()) return false;
        cuts.prepend(0);
        cuts << text.size();
        // known[i]: the text up to cut i is parted into texts of the language.
        std::vector<bool> known(static_cast<std::size_t>(cuts.size()), false);
        known[0] = true;
        for (qsizetype j = 1; j < cuts.size(); ++j)
            for (qsizetype i = j - 1; i >= 0 && !known[static_cast<std::size_t>(j)]; --i) {
                if (!known[static_cast<std::size_t>(i)] || (i == 0 && j == cuts.size() - 1))
                    continue;
                const QString part = text.mid(cuts[i], cuts[j] - cuts[i]).trimmed();
                const QString bare =
                    part.endsWith(QLatin1Char(';')) || part.endsWith(QLatin1Char(','))
                        ? part.chopped(1)
                        : part;
                if (speaksComposed(bare, depth + 1)) known[static_cast<std::size_t>(j)] = true;
            }
        return known.back();
    }

    void add(const QString &text) {
        if (text.trimmed().isEmpty()) return;
        exact_.insert(text);
        exact_.insert(text.trimmed());
        // A caption's accessible name is the caption without its key mark ("P&ause": "Pause").
        static const QRegularExpression mark(QStringLiteral("&(?!&)"));
        if (text.contains(mark)) {
            QString plain = text;
            plain.remove(mark).replace(QStringLiteral("&&"), QStringLiteral("&"));
            exact_.insert(plain.trimmed());
        }
        // A placeholder, or the count of a text with plural forms (%n).
        static const QRegularExpression marker(QStringLiteral("%L?[\\dn]"));
        if (text.contains(marker)) patterns_.push_back(text.trimmed().split(marker));
    }

    // Whether the text, from position at on, holds placeholder number hole (1 for the first)
    // and the pieces of the pattern after it. Every way of cutting it is tried; each placeholder
    // holds a text of the language.
    bool fills(const QStringList &pieces, qsizetype hole, const QString &text, qsizetype at,
               int depth, bool composed) const {
        if (hole == 1 && (!text.startsWith(pieces.front()) || !text.endsWith(pieces.back())))
            return false;
        if (hole == pieces.size()) return at == text.size();
        const QString &next = pieces[hole];
        const auto holds = [&](qsizetype end) {
            const QString filled = text.mid(at, end - at).trimmed();
            return composed ? speaksComposed(filled, depth + 1) : speaks(filled, depth + 1);
        };
        if (hole == pieces.size() - 1) {
            const qsizetype end = text.size() - next.size();
            return end >= at && text.endsWith(next) && holds(end);
        }
        for (qsizetype end = text.indexOf(next, at); end >= 0; end = text.indexOf(next, end + 1))
            if (holds(end) && fills(pieces, hole + 1, text, end + next.size(), depth, composed))
                return true;
        return false;
    }

    std::set<QString> exact_;
    std::vector<QStringList> patterns_;
    mutable std::map<QString, bool>
        composedSeen_; // the pieces of a translation between its placeholders
};

} // namespace language_texts
