/*
 * Maps between language values, locales, display names and translation files, all through one
 * table with a row per supported language. The table is built on first use and never changed
 * afterwards, so lookups can hand out pointers into it. Name lists and lookups walk its rows and
 * get each text from languageDisplayName. Loading a translation takes a row's code, builds a file
 * name from it and tries the search folders in order, then the resources built into the program.
 */
#include "core/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>

namespace {

LanguageInfo languageRow(LanguageType language, QLocale::Language localeLanguage,
                 QLocale::Territory territory, const char* code)
{
    const QString text = QString::fromLatin1(code);
    return LanguageInfo{language, QLocale(localeLanguage, territory), text, text};
}

// Row order matters: the last pass of languageFromLocale takes the first row of a language, and
// languageDisplayList keeps this order for names that compare equal.
std::vector<LanguageInfo> makeLanguageTable()
{
    return {
        languageRow(LANGUAGE_ENGLISH, QLocale::English, QLocale::UnitedStates, "en"),
        languageRow(LANGUAGE_GERMAN, QLocale::German, QLocale::Germany, "de"),
        languageRow(LANGUAGE_SPANISH, QLocale::Spanish, QLocale::Spain, "es"),
        languageRow(LANGUAGE_FRENCH, QLocale::French, QLocale::France, "fr"),
        languageRow(LANGUAGE_ITALIAN, QLocale::Italian, QLocale::Italy, "it"),
        languageRow(LANGUAGE_JAPANESE, QLocale::Japanese, QLocale::Japan, "ja"),
        languageRow(LANGUAGE_KOREAN, QLocale::Korean, QLocale::SouthKorea, "ko"),
        languageRow(LANGUAGE_PORTUGUESE, QLocale::Portuguese, QLocale::Portugal, "pt"),
        languageRow(LANGUAGE_BRAZILIAN_PORTUGUESE, QLocale::Portuguese, QLocale::Brazil, "pt_BR"),
        languageRow(LANGUAGE_SIMPLIFIED_CHINESE, QLocale::Chinese, QLocale::China, "zh_CN"),
        languageRow(LANGUAGE_POLISH, QLocale::Polish, QLocale::Poland, "pl"),
        languageRow(LANGUAGE_DUTCH, QLocale::Dutch, QLocale::Netherlands, "nl"),
        languageRow(LANGUAGE_RUSSIAN, QLocale::Russian, QLocale::Russia, "ru"),
        languageRow(LANGUAGE_UKRAINIAN, QLocale::Ukrainian, QLocale::Ukraine, "uk"),
        languageRow(LANGUAGE_ROMANIAN, QLocale::Romanian, QLocale::Romania, "ro"),
        languageRow(LANGUAGE_TRADITIONAL_CHINESE, QLocale::Chinese, QLocale::Taiwan, "zh_TW"),
    };
}

// Compares the paths as plain text, so two spellings of one folder both stay in the list.
void appendPathOnce(QStringList& list, const QString& path)
{
    if (!list.contains(path))
        list.append(path);
}

} // namespace

const std::vector<LanguageInfo>& languages()
{
    static const std::vector<LanguageInfo> table = makeLanguageTable();
    return table;
}

// The pointer stays valid for the rest of the process; it is null for a value without a row, so
// callers must check it.
const LanguageInfo* findLanguage(LanguageType language)
{
    for (const LanguageInfo& info : languages())
        if (info.language == language)
            return &info;
    return nullptr;
}

// Goes from the closest match to the loosest: language and territory, then the special cases, then
// language alone, then English. German for Austria has no row of its own and gets LANGUAGE_GERMAN
// from the language pass.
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
    // Decided by script before the language pass, which would give every remaining Chinese locale
    // the simplified row because it comes first. Hong Kong, written in traditional script, has no
    // row and is settled here.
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
    // Leaves the switch for the shared return below, which also serves a style value outside the
    // enum.
    case LanguageNameStyle::EnglishName:
        break;
    }
    return languageToText(info.language, false);
}

std::vector<std::pair<LanguageType, QString>> languageDisplayList(LanguageNameStyle style)
{
    std::vector<const LanguageInfo*> rows;
    for (const LanguageInfo& info : languages())
        rows.push_back(&info);
    // Sorts by a text that doesn't depend on style, so a language keeps its place in the list
    // whichever names are shown. Only pointers move; the table itself stays in order.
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

// The order is the priority, since loading stops at the first folder that works: the program's own
// folders come before the user's data folder. The Resources entries fit a macOS bundle, where the
// program sits in a sibling folder. The application object must exist before this is called.
QStringList translationSearchPaths()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList paths;
    appendPathOnce(paths, program);
    appendPathOnce(paths, program + QStringLiteral("/translations"));
    appendPathOnce(paths, program + QStringLiteral("/../Resources"));
    appendPathOnce(paths, program + QStringLiteral("/../Resources/translations"));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!appData.isEmpty()) {
        appendPathOnce(paths, appData);
        appendPathOnce(paths, appData + QStringLiteral("/translations"));
    }
    return paths;
}

bool loadTranslation(const LanguageInfo& info, QTranslator& translator)
{
    return loadTranslation(info, translator, translationSearchPaths());
}

// Only fills the translator; installing it is left to the caller. A load discards what the
// translator held before, so its old contents can't be relied on after a false result.
bool loadTranslation(const LanguageInfo& info, QTranslator& translator,
                     const QStringList& searchPaths)
{
    const QString baseName = QStringLiteral("Quillgrid_") + info.code;
    const QString fileName = baseName + QStringLiteral(".qm");
    for (const QString& folder : searchPaths) {
        // An empty name would make QDir mean the current directory.
        if (folder.isEmpty())
            continue;
        // Qt appends .qm itself and, when that file is missing, retries with the name cut at its
        // last underscore or dot. A folder that holds only the pt file therefore satisfies pt_BR,
        // and later folders aren't tried.
        if (translator.load(baseName, folder))
            return true;
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(path) && translator.load(path))
            return true;
    }
    // Tried last, so that a file on disk takes precedence over the built-in translation.
    const QString resource = QStringLiteral(":/translations/") + fileName;
    return QFileInfo::exists(resource) && translator.load(resource);
}

// English and a language without a row both give an empty string, so the result can't tell them
// apart.
QString languageCode(LanguageType language)
{
    if (language == LANGUAGE_ENGLISH)
        return QString();
    const LanguageInfo* info = findLanguage(language);
    return info ? info->code : QString();
}
