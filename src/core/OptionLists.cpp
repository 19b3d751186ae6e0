/*
 * Converts between the values that settings use and the texts a user sees or types, and supplies
 * the choice lists for them. Fixed tables drive the conversions: for languages and changed-file
 * actions the row position is itself the enum value, while a delimiter row pairs a stored text
 * with a label. Labels are kept in English and translated at the time of each call, so no
 * translated text is held here. Text that matches no row yields a fallback, an invalid marker or,
 * for delimiters, the text itself.
 */
#include "core/OptionLists.h"

#include "core/FileParameters.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

// One language: its English name, which is also the source text for translation, and shorter keys
// accepted in its place. Keys must be written the way languageFromString normalises its input, in
// lower case with spaces for "-" and "_", or they can never match.
struct LanguageRow {
    const char* text;
    std::array<const char*, 2> keys; // further keys; null when absent
};

// The row position is the LanguageType value, so rows and enum must change together; reordering
// the rows alone would give existing numbers another language.
constexpr std::array<LanguageRow, 16> kLanguages{{
    {QT_TRANSLATE_NOOP("Utilities", "English"), {"en", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "German"), {"de", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Spanish"), {"es", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "French"), {"fr", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Italian"), {"it", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Japanese"), {"ja", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Korean"), {"ko", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Portuguese"), {"pt", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Brazilian Portuguese"), {"pt br", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Simplified Chinese"), {"chinese", "zh cn"}},
    {QT_TRANSLATE_NOOP("Utilities", "Polish"), {"pl", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Dutch"), {"nl", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Russian"), {"ru", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Ukrainian"), {"uk", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Romanian"), {"ro", nullptr}},
    {QT_TRANSLATE_NOOP("Utilities", "Traditional Chinese"), {"chinese traditional", "zh tw"}},
}};

// In the order of RefreshBehavior from 0 to 2. The invalid value 3 has no row, so the bounds check
// in changedFileActionToText catches it.
constexpr std::array<const char*, 3> kChangedFileActions{
    QT_TRANSLATE_NOOP("Utilities", "Refresh"),
    QT_TRANSLATE_NOOP("Utilities", "Ask"),
    QT_TRANSLATE_NOOP("Utilities", "Ignore"),
};

// Kept out of the table because delimiterOptions adds "(auto)" only on request; the conversions
// therefore test for it separately.
const char* const kAutoLabel = QT_TRANSLATE_NOOP("DelimiterOptions", "(auto)");

// value is the untranslated stored text, label the source text for its translation.
struct DelimiterOption {
    QString value;
    const char* label;
};

// Built once on first use and only read afterwards.
const std::array<DelimiterOption, 7>& delimiterOptionTable()
{
    // Row order is the order in which delimiterOptions lists the choices. QT_TRANSLATE_NOOP only
    // marks a label for extraction, so the table stays valid when the language changes.
    static const std::array<DelimiterOption, 7> table{{
        {QStringLiteral(","), QT_TRANSLATE_NOOP("DelimiterOptions", "Comma (,)")},
        {QStringLiteral("tab"), QT_TRANSLATE_NOOP("DelimiterOptions", "Tab")},
        {QStringLiteral(";"), QT_TRANSLATE_NOOP("DelimiterOptions", "Semicolon (;)")},
        {QStringLiteral("|"), QT_TRANSLATE_NOOP("DelimiterOptions", "Pipe (|)")},
        {QStringLiteral("space"), QT_TRANSLATE_NOOP("DelimiterOptions", "Space")},
        {QStringLiteral("Unit Separator"), QT_TRANSLATE_NOOP("DelimiterOptions", "Unit Separator")},
        {QStringLiteral("(none)"), QT_TRANSLATE_NOOP("DelimiterOptions", "(none)")},
    }};
    return table;
}

// text has to be marked for the "Utilities" context to be found by the translation.
QString translateUtilities(const char* text, bool translate)
{
    return translate ? QCoreApplication::translate("Utilities", text) : QString::fromLatin1(text);
}

QString translateDelimiterLabel(const char* label)
{
    return QCoreApplication::translate("DelimiterOptions", label);
}

// Option texts are trimmed unless they are a single character (a lone space).
QString trimmedUnlessSingle(const QString& text)
{
    return text.size() > 1 ? text.trimmed() : text;
}

} // namespace

// The bounds are checked before the index becomes unsigned, so negative and too large numbers give
// "Undefined" instead of reading outside the table. languageFromString does not know that word and
// answers it with its fallback.
QString languageToText(int language, bool translate)
{
    if (language < 0 || language >= int(kLanguages.size()))
        return translateUtilities(QT_TRANSLATE_NOOP("Utilities", "Undefined"), translate);
    return translateUtilities(kLanguages[std::size_t(language)].text, translate);
}

// Compares whole normalised texts and returns the row position: "pt-BR" becomes "pt br" and gives
// 8, "zh_TW" gives 15. A code with an unlisted region, such as "de-AT", matches nothing and gives
// fallback, which is not range-checked.
int languageFromString(QString text, int fallback)
{
    text = text.toLower().trimmed();
    text.replace(QLatin1Char('-'), QLatin1Char(' '));
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const LanguageRow& row = kLanguages[i];
        if (text == QString::fromLatin1(row.text).toLower())
            return int(i);
        for (const char* key : row.keys)
            if (key && text == QLatin1String(key))
                return int(i);
    }
    return fallback;
}

LanguageType languageFromString(QString text, LanguageType fallback)
{
    // The cast of fallback to int selects the other overload; passing the enum itself would make
    // this function call itself without end.
    return LanguageType(languageFromString(std::move(text), int(fallback)));
}

int changedFileActionFromString(QString text)
{
    text = text.toLower();
    for (std::size_t i = 0; i < kChangedFileActions.size(); ++i)
        if (text == QString::fromLatin1(kChangedFileActions[i]).toLower())
            return int(i);
    // The text "Invalid" from changedFileActionToText also ends here, so the invalid value
    // survives a round trip.
    return REFRESH_BEHAVIOR_INVALID;
}

QString changedFileActionToText(int action, bool lowercase, bool translate)
{
    const char* text = action >= 0 && action < int(kChangedFileActions.size())
                           ? kChangedFileActions[std::size_t(action)]
                           : QT_TRANSLATE_NOOP("Utilities", "Invalid");
    // A translated text keeps its own capitals; lowercase affects only the English one. Both
    // English forms read back through changedFileActionFromString, which ignores case.
    if (translate)
        return QCoreApplication::translate("Utilities", text);
    const QString english = QString::fromLatin1(text);
    return lowercase ? english.toLower() : english;
}

QString commandScopeToText(int scope)
{
    switch (scope) {
    case 0: return QStringLiteral("Command");
    case 1: return QStringLiteral("Global");
    case 2: return QStringLiteral("Table");
    default: return QStringLiteral("Invalid");
    }
}

// Only the two words count, in any case and with blanks around them; "1", "yes" or an empty text
// gives fallback.
bool stringToBool(QString text, bool fallback)
{
    text = text.toLower().trimmed();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

// Compares a trimmed copy, so that a value outside the table, such as a custom delimiter, is
// returned exactly as given.
QString delimiterToOptionText(QString value)
{
    QString copy = trimmedUnlessSingle(value);
    if (copy == QLatin1String("none"))
        copy = QStringLiteral("(none)");
    if (copy == QLatin1String("(auto)"))
        return translateDelimiterLabel(kAutoLabel);
    for (const DelimiterOption& option : delimiterOptionTable())
        if (copy == option.value)
            return translateDelimiterLabel(option.label);
    return value;
}

// Gives the stored value for a chosen label or a typed text. Fixed spellings are tried before the
// translated labels, so they work in every interface language.
QString delimiterFromOptionText(QString text)
{
    const QString copy = trimmedUnlessSingle(text);
    // Several blanks are trimmed to nothing and count as empty, while a single space goes on to
    // become "space".
    if (copy.isEmpty())
        return copy;
    const QString lower = copy.toLower();
    if (lower == QLatin1String("(auto)"))
        return QStringLiteral("(auto)");
    if (lower == QLatin1String("(none)") || lower == QLatin1String("none"))
        return QStringLiteral("(none)");
    // copy is tested for the real tab character, which is still there because single characters
    // are not trimmed; lower covers a typed backslash and t, and the word.
    if (copy == QLatin1String("\t") || lower == QLatin1String("\\t") || lower == QLatin1String("tab"))
        return QStringLiteral("tab");
    if (copy == QLatin1String(" ") || lower == QLatin1String("\\s") || lower == QLatin1String("space"))
        return QStringLiteral("space");
    if (copy == QString(QChar(0x1F)) || lower == QLatin1String("unit separator"))
        return QStringLiteral("Unit Separator");
    // Labels are compared as currently translated and with their exact capitals: in English "Pipe
    // (|)" gives "|", "pipe (|)" does not.
    if (copy == translateDelimiterLabel(kAutoLabel))
        return QStringLiteral("(auto)");
    for (const DelimiterOption& option : delimiterOptionTable())
        if (copy == option.value || copy == translateDelimiterLabel(option.label))
            return option.value;
    // A custom delimiter, without the blanks that stood around it.
    return copy;
}

QStringList delimiterOptions(bool withAuto)
{
    QStringList list;
    list.reserve(int(delimiterOptionTable().size()) + 1);
    if (withAuto)
        list << QStringLiteral("(auto)");
    for (const DelimiterOption& option : delimiterOptionTable())
        list << option.value;
    return list;
}

void encodingOptionList(QStringList& list)
{
    // The order of the values, except that Big5 precedes Big5-HKSCS; the
    // UTF-16/UTF-32 values found by inspecting a file are not offered.
    static constexpr std::array<EncodingType, 40> kOrder{
        EncodingType::UTF8,         EncodingType::UTF16,        EncodingType::UTF16BE,      EncodingType::UTF16LE,
        EncodingType::UTF32,        EncodingType::UTF32LE,      EncodingType::UTF32BE,      EncodingType::ISO_8859_1,
        EncodingType::ISO_8859_2,   EncodingType::ISO_8859_3,   EncodingType::ISO_8859_4,   EncodingType::ISO_8859_5,
        EncodingType::ISO_8859_6,   EncodingType::ISO_8859_7,   EncodingType::ISO_8859_8,   EncodingType::ISO_8859_9,
        EncodingType::ISO_8859_10,  EncodingType::ISO_8859_13,  EncodingType::ISO_8859_14,  EncodingType::ISO_8859_15,
        EncodingType::ISO_8859_16,  EncodingType::WINDOWS_1250, EncodingType::WINDOWS_1251, EncodingType::WINDOWS_1252,
        EncodingType::WINDOWS_1253, EncodingType::WINDOWS_1254, EncodingType::WINDOWS_1255, EncodingType::WINDOWS_1256,
        EncodingType::WINDOWS_1257, EncodingType::WINDOWS_1258, EncodingType::WINDOWS_949,  EncodingType::EUC_KR,
        EncodingType::EUC_JP,       EncodingType::ISO_2022_JP,  EncodingType::SHIFT_JIS,    EncodingType::BIG5,
        EncodingType::BIG5_HKSCS,   EncodingType::GB_18030,     EncodingType::KOI8_U,       EncodingType::KOI8_R,
    };
    // The encodings are appended to what list already holds, so its present size is counted in.
    list.reserve(list.size() + int(kOrder.size()));
    for (EncodingType encoding : kOrder)
        list << encodingToText(encoding, false);
}

QStringList encodingOptions()
{
    QStringList list;
    encodingOptionList(list);
    return list;
}

QStringList lineEndingOptions(bool withPlatform)
{
    QStringList list;
    if (withPlatform)
        list << QStringLiteral("(platform)");
    list << QStringLiteral("Windows (CR LF)") << QStringLiteral("Mac/Linux (LF)") << QStringLiteral("Record Separator");
    return list;
}

QStringList parsingStandardOptions()
{
    return {QStringLiteral("RFC 4180"), QStringLiteral("Delimiter Only"), QStringLiteral("All Quotes"),
            QStringLiteral("Sparse Quotes"), QStringLiteral("ASCII Separated Values")};
}

QStringList fileExtensionOptions()
{
    return {QStringLiteral("csv"), QStringLiteral("tsv"), QStringLiteral("tab"), QStringLiteral("dsv"),
            QStringLiteral("psv")};
}

QStringList searchEngineOptions()
{
    // The table view's address building knows each service by its place here.
    return {QStringLiteral("duckduckgo.com"), QStringLiteral("bing.com"), QStringLiteral("google.com"),
            QStringLiteral("yahoo.com")};
}

// Taken from the front of the search list, so reordering or inserting entries there changes this
// list too.
QStringList mapServiceOptions()
{
    return searchEngineOptions().mid(0, 3);
}

// Rejects an empty extension, a failed check of either delimiter text, and the marker value for
// "invalid" or "none" in each of the three enum fields.
bool isValidFileExtensionRecord(const ExtensionData& record)
{
    return !record.extension.isEmpty() && isValidDelimiterText(record.delimiter) &&
           isValidDelimiterText(record.saveDelimiter) &&
           LineEndingType(record.lineEnding) != LineEndingType::LINE_ENDING_INVALID &&
           EncodingType(record.encoding) != EncodingType::ENCODING_NONE &&
           ParsingStandard(record.parsingStandard) != ParsingStandard::PARSING_STANDARD_INVALID;
}
