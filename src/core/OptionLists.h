#pragma once

#include "core/ExtensionData.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// The user-interface language (setting "Language").
enum LanguageType : int {
    LANGUAGE_ENGLISH = 0,
    LANGUAGE_GERMAN = 1,
    LANGUAGE_SPANISH = 2,
    LANGUAGE_FRENCH = 3,
    LANGUAGE_ITALIAN = 4,
    LANGUAGE_JAPANESE = 5,
    LANGUAGE_KOREAN = 6,
    LANGUAGE_PORTUGUESE = 7,
    LANGUAGE_BRAZILIAN_PORTUGUESE = 8,
    LANGUAGE_SIMPLIFIED_CHINESE = 9,
    LANGUAGE_POLISH = 10,
    LANGUAGE_DUTCH = 11,
    LANGUAGE_RUSSIAN = 12,
    LANGUAGE_UKRAINIAN = 13,
    LANGUAGE_ROMANIAN = 14,
    LANGUAGE_TRADITIONAL_CHINESE = 15,
};

// What happens when an open file changes on disk
// (setting "Behavior When File Is Changed Externally").
enum RefreshBehavior : int {
    REFRESH_FROM_FILE = 0,
    ASK_USER = 1,
    IGNORE_CHANGE = 2,
    REFRESH_BEHAVIOR_INVALID = 3,
};

Q_DECLARE_METATYPE(LanguageType)
Q_DECLARE_METATYPE(RefreshBehavior)

// Setting value texts. A set translate flag translates in the context
// "Utilities"; the preference files store the untranslated texts.
QString languageToText(int language, bool translate = false);
// Lower-cased and trimmed, "-" and "_" read as spaces; names and language
// codes ("pt br", "zh tw") are recognised. Unknown texts give fallback.
int languageFromString(QString text, int fallback);
LanguageType languageFromString(QString text, LanguageType fallback);
// Lower-cased but not trimmed: "refresh" 0, "ask" 1, "ignore" 2, else 3.
int changedFileActionFromString(QString text);
QString changedFileActionToText(int action, bool lowercase = false, bool translate = false);
QString commandScopeToText(int scope);
bool stringToBool(QString text, bool fallback);

// Delimiter option labels. Labels are translated in the context
// "DelimiterOptions"; the stored values never are.
QString delimiterToOptionText(QString value);
QString delimiterFromOptionText(QString text);
// The stored values of the delimiter options, "(auto)" first when asked for.
QStringList delimiterOptions(bool withAuto);

// Option lists (untranslated).
void encodingOptionList(QStringList& list);
QStringList encodingOptions();
QStringList lineEndingOptions(bool withPlatform);
QStringList parsingStandardOptions();
QStringList fileExtensionOptions();
// Web service domains. The map services are the first three search engines,
// in the same order; the first entry of each list is its setting's default.
// Addresses built from them take cell text through QUrl/QUrlQuery so that it
// is percent-encoded.
QStringList searchEngineOptions();
QStringList mapServiceOptions();

// Whether a record may be written to the file-extension preferences.
bool isValidFileExtensionRecord(const ExtensionData& record);
