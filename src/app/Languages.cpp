/*
 * Keeps one fixed table of interface languages and answers from it which language suits a locale,
 * how a language is named in a list and which Qt translation to load. The table is built on the
 * first call of languages() and then stays unchanged, so pointers into it remain valid while the
 * program runs. Display names come from languageToText() or QLocale, while a row's code forms the
 * name of its translation file. Loading fills the caller's QTranslator and leaves installing it to
 * the caller.
 */
#include "app/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>

namespace {

LanguageInfo row(LanguageType language, QLocale::Language localeLanguage,
                 QLocale::Territory territory, const char* code)
{
    const QString text = QString::fromLatin1(code);
    return LanguageInfo{language, QLocale(localeLanguage, territory), text, text};
}

std::vector<LanguageInfo> makeLanguageTable()
{
    return {
        row(LANGUAGE_ENGLISH, QLocale::English, QLocale::UnitedStates, "en"),
        row(LANGUAGE_GERMAN, QLocale::German, QLocale::Germany, "de"),
        row(LANGUAGE_SPANISH, QLocale::Spanish, QLocale::Spain, "es"),
        row(LANGUAGE_FRENCH, QLocale::French, QLocale::France, "fr"),
        row(LANGUAGE_ITALIAN, QLocale::Italian, QLocale::Italy, "it"),
        row(LANGUAGE_JAPANESE, QLocale::Japanese, QLocale::Japan, "ja"),
        row(LANGUAGE_KOREAN, QLocale::Korean, QLocale::SouthKorea, "ko"),
        row(LANGUAGE_PORTUGUESE, QLocale::Portuguese, QLocale::Portugal, "pt"),
        row(LANGUAGE_BRAZILIAN_PORTUGUESE, QLocale::Portuguese, QLocale::Brazil, "pt_BR"),
        row(LANGUAGE_SIMPLIFIED_CHINESE, QLocale::Chinese, QLocale::China, "zh_CN"),
        row(LANGUAGE_POLISH, QLocale::Polish, QLocale::Poland, "pl"),
        row(LANGUAGE_DUTCH, QLocale::Dutch, QLocale::Netherlands, "nl"),
        row(LANGUAGE_RUSSIAN, QLocale::Russian, QLocale::Russia, "ru"),
        row(LANGUAGE_UKRAINIAN, QLocale::Ukrainian, QLocale::Ukraine, "uk"),
        row(LANGUAGE_ROMANIAN, QLocale::Romanian, QLocale::Romania, "ro"),
        row(LANGUAGE_TRADITIONAL_CHINESE, QLocale::Chinese, QLocale::Taiwan, "zh_TW"),
    };
}

// Compares the paths as plain text, so two spellings of one folder, such as one with "/../" and
// its resolved form, both stay in the list.
void appendOnce(QStringList& list, const QString& path)
{
    if (!list.contains(path))
        list.append(path);
}

} // namespace

const std::vector<LanguageInfo>& languages()
{
    // Built on first use rather than at program start, so a caller does not depend on the order in
    // which static objects are set up.
    static const std::vector<LanguageInfo> table = makeLanguageTable();
    return table;
}

// Gives a pointer into the static table, which the caller must not delete, or null when the
// language has no row.
const LanguageInfo* findLanguage(LanguageType language)
{
    for (const LanguageInfo& info : languages())
        if (info.language == language)
            return &info;
    return nullptr;
}

// Goes from the closest match to the loosest: language and territory, then the rules for the two
// languages that have two rows, then language alone, then English. German as used in Austria has
// no row of its own and so reaches the third step, which gives LANGUAGE_GERMAN.
LanguageType languageFromLocale(const QLocale& locale)
{
    const std::vector<LanguageInfo>& table = languages();
    for (const LanguageInfo& info : table)
        if (info.locale.language() == locale.language()
            && info.locale.territory() == locale.territory())
            return info.language;
    if (locale.language() == QLocale::Portuguese)
        return locale.territory() == QLocale::Brazil ? LANGUAGE_BRAZILIAN_PORTUGUESE
                                                     : LANGUAGE_PORTUGUESE;
    // The script decides here, not the territory: Hong Kong, written in traditional characters,
    // gives LANGUAGE_TRADITIONAL_CHINESE, Singapore the simplified one. This has to come before
    // the scan by language alone, which would stop at the row for China whatever the script.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? LANGUAGE_TRADITIONAL_CHINESE
                                                                : LANGUAGE_SIMPLIFIED_CHINESE;
    for (const LanguageInfo& info : table)
        if (info.locale.language() == locale.language())
            return info.language;
    return LANGUAGE_ENGLISH;
}

QString languageDisplayName(const LanguageInfo& info, LanguageNameStyle style)
{
    switch (style) {
    case LanguageNameStyle::TranslatedName:
        return languageToText(info.language, true);
    case LanguageNameStyle::NativeName:
        // Qt's own native names of these two are capitalised or regional.
        if (info.language == LANGUAGE_ENGLISH)
            return QStringLiteral("English");
        if (info.language == LANGUAGE_SPANISH)
            return QString::fromUtf8("español");
        return info.locale.nativeLanguageName();
    // Leaves the switch for the untranslated text at the end, which also answers for a style value
    // outside the enumeration.
    case LanguageNameStyle::EnglishName:
        break;
    }
    return languageToText(info.language, false);
}

// The order does not depend on `style`: rows are sorted by languageToText() and only then given
// their display names, so a language keeps its place when the style changes.
std::vector<std::pair<LanguageType, QString>> languageDisplayList(LanguageNameStyle style)
{
    std::vector<const LanguageInfo*> rows;
    for (const LanguageInfo& info : languages())
        rows.push_back(&info);
    // Pointers are sorted because the shared table is const; rows whose names compare equal keep
    // their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const LanguageInfo* a, const LanguageInfo* b) {
        return QString::compare(languageToText(a->language), languageToText(b->language),
                                Qt::CaseInsensitive)
            < 0;
    });
    std::vector<std::pair<LanguageType, QString>> list;
    list.reserve(rows.size());
    for (const LanguageInfo* info : rows)
        list.emplace_back(info->language, languageDisplayName(*info, style));
    return list;
}

QHash<LanguageType, QString> languageNameLookup(LanguageNameStyle style)
{
    QHash<LanguageType, QString> lookup;
    for (const LanguageInfo& info : languages())
        lookup.insert(info.language, languageDisplayName(info, style));
    return lookup;
}

// The order is a priority, since loadTranslation() stops at the first folder that yields a
// translation. A QCoreApplication must exist before the call, as the program's folder is asked of
// it.
QStringList translationSearchPaths()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList paths;
    appendOnce(paths, program);
    appendOnce(paths, program + QStringLiteral("/translations"));
    appendOnce(paths, program + QStringLiteral("/../Resources"));
    appendOnce(paths, program + QStringLiteral("/../Resources/translations"));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With an empty location the second entry would become "/translations" at the root of the file
    // system.
    if (!appData.isEmpty()) {
        appendOnce(paths, appData);
        appendOnce(paths, appData + QStringLiteral("/translations"));
    }
    return paths;
}

bool loadTranslation(const LanguageInfo& info, QTranslator& translator)
{
    return loadTranslation(info, translator, translationSearchPaths());
}

bool loadTranslation(const LanguageInfo& info, QTranslator& translator,
                     const QStringList& searchPaths)
{
    const QString baseName = QStringLiteral("Quillgrid_") + info.code;
    const QString fileName = baseName + QStringLiteral(".qm");
    for (const QString& folder : searchPaths) {
        if (folder.isEmpty())
            continue;
        // Qt also tries shorter names, cut at "_" or ".", so for "Quillgrid_pt_BR" a folder
        // holding just "Quillgrid_pt.qm" already ends the search.
        if (translator.load(baseName, folder))
            return true;
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(path) && translator.load(path))
            return true;
    }
    // The translation built into the program comes last, so a file in one of the folders takes
    // precedence over it.
    const QString resource = QStringLiteral(":/translations/") + fileName;
    return QFileInfo::exists(resource) && translator.load(resource);
}

// English gives an empty string although its row holds "en", and so does a language without a row;
// callers cannot tell the two apart by the result.
QString languageCode(LanguageType language)
{
    if (language == LANGUAGE_ENGLISH)
        return QString();
    const LanguageInfo* info = findLanguage(language);
    return info ? info->code : QString();
}
