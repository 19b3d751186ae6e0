#pragma once

#include "core/OptionLists.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QTranslator;

// One interface language: the locale that stands for it and the code of its
// catalogue "Quillgrid_<code>.qm" and of its documents.
struct LanguageInfo
{
    LanguageType language = LANGUAGE_ENGLISH;
    QLocale locale;
    QString code;
    QString qtCode; // Qt's own catalogues "qt_<qtCode>", "qtbase_<qtCode>"
};

// How a language is named; any other value behaves as EnglishName.
enum class LanguageNameStyle : int { EnglishName = 0, TranslatedName = 1, NativeName = 2 };

// The row of a language; null when there is none.
const LanguageInfo* findLanguage(LanguageType language);
// The 16 rows in language order.
const std::vector<LanguageInfo>& languages();
// Exact language and country first, then the Portuguese and Chinese variants,
// then the first row of the same language; English as the last resort.
LanguageType languageFromLocale(const QLocale& locale);

QString languageDisplayName(const LanguageInfo& info, LanguageNameStyle style);
// All languages, sorted by English name whatever the style.
std::vector<std::pair<LanguageType, QString>> languageDisplayList(LanguageNameStyle style);
QHash<LanguageType, QString> languageNameLookup(LanguageNameStyle style);

// The program folder, its "translations", "../Resources" and
// "../Resources/translations", then the application-data folder and its
// "translations" when known; no folder twice.
QStringList translationSearchPaths();
// Loads the language's catalogue from the first folder that has it, else from
// the built-in resources. False when none loads: the texts stay English.
bool loadTranslation(const LanguageInfo& info, QTranslator& translator);
bool loadTranslation(const LanguageInfo& info, QTranslator& translator,
                     const QStringList& searchPaths);
// The code that selects a translated document; empty for English and unknown values.
QString languageCode(LanguageType language);
