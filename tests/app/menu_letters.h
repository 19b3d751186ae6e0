#pragma once

// The mnemonic letters of menu entries and buttons, as the translation tests compare them: the
// character after a lone '&' ("&&" is a literal ampersand), case-folded, whatever the form
// ("&Datei", "ファイル(&F)").

#include "core/Languages.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <map>
#include <vector>

namespace menuletters {

// The letter of an entry; empty when it has none.
inline QString letterOf(const QString& item)
{
    for (qsizetype i = 0; i + 1 < item.size(); ++i) {
        if (item[i] != QLatin1Char('&'))
            continue;
        if (item[i + 1] != QLatin1Char('&'))
            return QString(item[i + 1]).toCaseFolded();
        ++i;
    }
    return QString();
}

// The positions of the entries by letter, for the letters two or more entries share.
inline std::map<QString, std::vector<qsizetype>> sharedLetters(const QStringList& items)
{
    std::map<QString, std::vector<qsizetype>> byLetter;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (const QString letter = letterOf(items[i]); !letter.isEmpty())
            byLetter[letter].push_back(i);
    std::erase_if(byLetter, [](const auto& entry) { return entry.second.size() < 2; });
    return byLetter;
}

// One line per letter that entries of one menu or question share: "<place>: "a", "b" share the
// letter x".
inline QStringList sharedLetterFaults(const QString& place, const QStringList& items)
{
    QStringList faults;
    for (const auto& [letter, positions] : sharedLetters(items)) {
        QStringList sharing;
        for (qsizetype i : positions)
            sharing << QStringLiteral("\"%1\"").arg(items[i]);
        faults << QStringLiteral("%1: %2 share the letter %3").arg(place, sharing.join(QLatin1String(", ")), letter);
    }
    return faults;
}

// A data row ("language", the language as int) for each language with a catalogue of its own:
// not English, the source, nor the two Portuguese ones, which hold no message.
inline void addTranslatedLanguageRows()
{
    QTest::addColumn<int>("language");
    for (const LanguageInfo& info : languages()) {
        if (info.language == LANGUAGE_ENGLISH || info.code == QLatin1String("pt") ||
            info.code == QLatin1String("pt_BR"))
            continue;
        QTest::newRow(qPrintable(info.code)) << int(info.language);
    }
}

} // namespace menuletters
