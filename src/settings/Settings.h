#pragma once

#include "core/DateTimeUtils.h"
#include "core/NumberUtils.h"
#include "core/OptionLists.h"
#include "settings/SettingIds.h"
#include "settings/Theme.h"

#include <QFont>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Where a setting applies. Table settings are the defaults that files opened afterwards take.
enum SettingScope : int {
    COMMAND_SCOPE = 0,
    GLOBAL_SCOPE = 1,
    TABLE_SCOPE = 2,
};

// How a setting's value is held and read from and written to text. Enumerated types hold
// the enumeration's number.
enum SettingDataType : int {
    BOOL_TYPE = 0,              // "true|false"
    DATE_ORDER_TYPE = 1,        // "mdy|dmy|ymd"
    DOMAIN_TYPE = 2,            // "domain"
    DOUBLE_TYPE = 3,            // "double"
    ENCODING_TYPE = 4,          // "encoding"
    FILE_PATH_TYPE = 5,         // "filepath"
    FLOAT_TYPE = 6,             // "float"
    FONT_TYPE = 7,              // "font"
    NON_NEGATIVE_INT_TYPE = 8,  // "integer >= 0"
    POSITIVE_INT_TYPE = 9,      // "integer >= 1"
    INT_TYPE = 10,              // "integer"
    LANGUAGE_TYPE = 11,         // "language"
    LINE_ENDING_TYPE = 12,      // "line ending"
    NUMBER_FORMAT_TYPE = 13,    // "dot|decimal"
    PARSING_STANDARD_TYPE = 14, // "parsing"
    REFRESH_BEHAVIOR_TYPE = 15, // "refresh|ignore|ask"
    STRING_TYPE = 16,           // "string"
    THEME_TYPE = 17,            // "theme"
    SETTING_DATA_TYPE_COUNT = 18,
};

// One typed setting. The setter parses a text into the value (the user settings file is read
// back through it); the getter gives the display text of the value. Both stay bound to the
// object they were made for: a copy of a Setting reads and writes that object, and does
// nothing (or gives an empty text) once the registries holding it are gone.
struct Setting
{
    int id = -1;
    QString name;
    QVariant value;
    QVariant defaultValue;
    int scope = COMMAND_SCOPE;
    int dataType = STRING_TYPE;
    bool savedToFile = false;
    std::function<void(QString)> setter;
    std::function<QString()> getter;
};

// The registry of the program's 61 settings, by id and by name.
//
// Copying a registry (copy construction, assignment) shares its Setting objects: a value
// changed through one copy is seen through all of them. The objects are held with shared
// ownership, so a copy stays valid after the registry it came from is gone; clone() gives a
// registry with objects of its own. Lives on the interface thread; no locks.
class Settings
{
public:
    using TextToValue = std::function<QVariant(QString)>;
    using ValueToText = std::function<QString(QVariant)>;

    // The 61 settings at their defaults, ordered by name.
    Settings();

    // A new registry whose every setting takes this registry's current value at the same
    // position of `settings`. Only values are copied.
    Settings clone() const;
    // Releases this registry's settings and empties the list and both lookups; the converter
    // tables stay. Copies that still share the objects keep them alive.
    void deleteSettings();
    // Creates a setting without setter and getter, appends it and makes it the entry of both
    // lookups for its id and name, replacing what was there.
    Setting* addSetting(int id, QString name, QVariant value, QVariant defaultValue, int scope, int dataType,
                        bool savedToFile);

    // The setting of exactly that name (case-sensitive), or null.
    Setting* getSetting(QString name) const;
    // The current or default value in the text form of its data type (as the user settings
    // file stores it).
    QString getValueString(int id) const;
    QString getDefaultValueString(int id) const;
    // "true|false", "integer >= 1" ... for 0 to 17, "Undefined" otherwise.
    static QString dataTypeName(int dataType);
    // Orders settings by name, case-sensitively by UTF-16 code units.
    static bool compareSettingNames(const Setting* a, const Setting* b);

    // The setting of that name, or null when the registry has none.
    Setting* setting(SettingId id) const;

    // Typed getters, by name (SettingId) or by the setting's number. An id that is not
    // registered throws std::out_of_range; a setting of a data type the getter does not serve
    // throws std::runtime_error("Invalid type").
    bool getBool(SettingId id) const { return getBool(int(id)); }
    int getInt(SettingId id) const { return getInt(int(id)); }
    QString getString(SettingId id) const { return getString(int(id)); }
    RefreshBehavior getRefreshBehavior(SettingId id) const { return getRefreshBehavior(int(id)); }
    QString getValueString(SettingId id) const { return getValueString(int(id)); }
    QString getDefaultValueString(SettingId id) const { return getDefaultValueString(int(id)); }
    bool getBool(int id) const;                       // type 0
    int getInt(int id) const;                         // types 8, 9, 10
    QString getString(int id) const;                  // types 2, 5, 7, 16
    RefreshBehavior getRefreshBehavior(int id) const; // type 15
    DateOrderingType getDateOrdering() const;         // Date Ordering
    QFont getFont() const;                            // family of Font
    LanguageType getLanguage() const;                 // Language
    NumberFormatType getNumberFormat() const;         // Number Format
    Theme getTheme() const;                           // Theme

    // Inverts a bool setting (type 0 only).
    void toggleBool(SettingId id) { toggleBool(int(id)); }
    void setString(SettingId id, QString text) { setString(int(id), std::move(text)); }
    void setBool(SettingId id, bool value) { setBool(int(id), value); }
    void setInt(SettingId id, int value) { setInt(int(id), value); }
    void toggleBool(int id);
    // Raw stores: no parsing, no type check, no notification.
    void setString(int id, QString text);
    void setBool(int id, bool value);
    void setInt(int id, int value);
    void setTheme(Theme theme);

    // The generic conversions by data type (used for the user settings file).
    const std::map<int, TextToValue>& textToValueConverterTable() const { return textToValueConverters; }
    const std::map<int, ValueToText>& valueToTextConverterTable() const { return valueToTextConverters; }

    // Every setting once, ordered by name after construction.
    std::vector<Setting*> settings;
    std::map<int, Setting*> settingsById;
    // When two settings share a name, the one added later.
    std::map<QString, Setting*> settingsByName;

private:
    std::shared_ptr<Setting> addSharedSetting(int id, QString name, QVariant value, QVariant defaultValue, int scope,
                                              int dataType, bool savedToFile);
    // The 61 settings in their creation order, each with its setter and getter (SettingsTable.cpp).
    void addDefaultSettings();
    void populateDataTypeStringToValFunctionMap();
    void populateDataTypeValToStringFunctionMap();

    Setting* settingById(int id) const;
    Setting* settingOfType(int id, std::initializer_list<int> allowedTypes) const;

    // Owns the objects that `settings` lists; copies of the registry share them.
    std::vector<std::shared_ptr<Setting>> ownedSettings;
    std::map<int, TextToValue> textToValueConverters;
    std::map<int, ValueToText> valueToTextConverters;
};

// Enumerated settings hold a number; a value that is no number (a text) reads as 0.
int settingEnumValue(const QVariant& value);
// The text form of a value: a font's description, a theme's name, otherwise QVariant's text.
QString settingValueText(const QVariant& value);
// The family of a font value or font description: its text up to the first comma.
QString settingFontFamily(const QVariant& value);

Q_DECLARE_METATYPE(Setting)
Q_DECLARE_METATYPE(Settings)
