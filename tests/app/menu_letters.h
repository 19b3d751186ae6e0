#pragma once

// The mnemonic letters of menu entries and buttons, as the translation tests compare them: the
// character after a lone '&' ("&&" is a literal ampersand), case-folded, whatever the form
// ("&Datei", "ファイル(&F)"), and the key each letter sits on. A Russian or Ukrainian desktop
// keeps a Latin layout beside the Cyrillic one, and Qt matches a shortcut by the typed letter
// and by the Latin letter of the same key (as it keeps Ctrl+C working): there two letters on
// one key are one key, and "&Данные" takes Alt+L.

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

// The standard layouts of the languages whose letters are not Latin: each Cyrillic letter under
// the sign its key bears on the US layout (Russian ЙЦУКЕН; Ukrainian with і, ї, є and ґ on their
// own keys and no ё, ъ, ы, э).
struct KeyLayout
{
    const char* code;
    const char* keys;
    const char* letters;
};

inline constexpr KeyLayout kKeyLayouts[] = {
    {"ru", "`qwertyuiop[]asdfghjkl;'zxcvbnm,.", "ёйцукенгшщзхъфывапролджэячсмитьбю"},
    {"uk", "qwertyuiop[]asdfghjkl;'zxcvbnm,.\\", "йцукенгшщзхїфівапролджєячсмитьбюґ"},
};

// The key a (case-folded) letter sits on in the language's layout, named by its US sign; a
// letter the layout does not hold (a Latin one, or any in a Latin-script language) is its own key.
inline QString keyOf(const QString& code, const QString& letter)
{
    for (const KeyLayout& layout : kKeyLayouts) {
        if (code != QLatin1String(layout.code))
            continue;
        const qsizetype at = QString::fromUtf8(layout.letters).indexOf(letter);
        if (at >= 0 && letter.size() == 1)
            return QString(QLatin1Char(layout.keys[at]));
    }
    return letter;
}

// The Alt combination that the entry's letter makes, by its key; empty without a letter.
inline QKeySequence altKeyOf(const QString& code, const QString& item)
{
    const QString letter = letterOf(item);
    if (letter.isEmpty())
        return {};
    return QKeySequence(QStringLiteral("Alt+") + keyOf(code, letter).toUpper(), QKeySequence::PortableText);
}

// The positions of the entries by key, for the keys two or more entries share.
inline std::map<QString, std::vector<qsizetype>> sharedKeys(const QString& code, const QStringList& items)
{
    std::map<QString, std::vector<qsizetype>> byKey;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (const QString letter = letterOf(items[i]); !letter.isEmpty())
            byKey[keyOf(code, letter)].push_back(i);
    std::erase_if(byKey, [](const auto& entry) { return entry.second.size() < 2; });
    return byKey;
}

// How a fault names a shared key: the letter itself when every entry has that letter ("m"),
// else the letters with their key ("д, l on the key L").
inline QString sharedKeyName(const QString& key, const QStringList& items, const std::vector<qsizetype>& positions)
{
    QStringList letters;
    for (qsizetype i : positions)
        if (const QString letter = letterOf(items[i]); !letters.contains(letter))
            letters << letter;
    if (letters == QStringList{key})
        return key;
    return QStringLiteral("%1 on the key %2").arg(letters.join(QLatin1String(", ")), key.toUpper());
}

// One line per key that entries of one menu or question share: "<place>: "a", "b" share the
// letter x".
inline QStringList sharedLetterFaults(const QString& code, const QString& place, const QStringList& items)
{
    QStringList faults;
    for (const auto& [key, positions] : sharedKeys(code, items)) {
        QStringList sharing;
        for (qsizetype i : positions)
            sharing << QStringLiteral("\"%1\"").arg(items[i]);
        faults << QStringLiteral("%1: %2 share the letter %3")
                      .arg(place, sharing.join(QLatin1String(", ")), sharedKeyName(key, items, positions));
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
