/*
 * Builds and serves the in-memory registry of typed settings: one shared object per setting,
 * reached through a list and through lookups by id and by name that hold plain pointers to it. The
 * constructor creates the defaults, fills two converter tables keyed by data type, and sorts the
 * list last. The bool, integer, text and refresh getters check the data type through
 * settingOfType, while the raw setters replace a value without looking at its type. A value can
 * therefore be a text where a number, font or theme is expected, and the free helpers read both
 * forms.
 */
#include "settings/Settings.h"

#include "core/FileParameters.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

// Callers match this exact text for an unknown id; the standard library's own message for
// std::map::at differs, so the refusal is thrown here.
[[noreturn]] void throwInvalidKey()
{
    throw std::out_of_range("invalid map<K, T> key");
}

[[noreturn]] void throwInvalidType()
{
    throw std::runtime_error("Invalid type");
}

void registerSettingsMetaTypes()
{
    // A function-local static is initialised once, on the first call, so building many registries
    // registers the types a single time.
    static const bool registered = [] {
        qRegisterMetaType<Setting>("Setting");
        qRegisterMetaType<Settings>("Settings");
        return true;
    }();
    Q_UNUSED(registered);
}

// Integer settings: the decimal integer when the text is one and not below the bound.
QVariant textToBoundedInt(const QString& text, int lowerBound)
{
    bool ok = false;
    // toInt fails for an empty text, a fraction or a number outside int, and the result is then an
    // invalid QVariant rather than 0. With bound 1, "abc" and "0" are both refused and "7" gives
    // 7.
    const int number = text.toInt(&ok, 10);
    if (!ok || number < lowerBound)
        return {};
    return number;
}

} // namespace

int settingEnumValue(const QVariant& value)
{
    // QVariant converts texts too: "2" gives 2, while "English" gives 0.
    return value.toInt();
}

QString settingValueText(const QVariant& value)
{
    // Theme is a type of this program, for which QVariant has no built-in text conversion, so it
    // is recognised by its metatype before the general toString.
    if (value.metaType() == QMetaType::fromType<Theme>())
        return value.value<Theme>().name;
    if (value.metaType() == QMetaType::fromType<QFont>())
        return value.value<QFont>().toString();
    return value.toString();
}

QString settingFontFamily(const QVariant& value)
{
    // "Verdana,12,-1" gives "Verdana"; a text without a comma comes back whole, and an empty one
    // stays empty.
    return settingValueText(value).section(QLatin1Char(','), 0, 0);
}

Settings::Settings()
{
    registerSettingsMetaTypes();
    // Only a capacity hint that avoids regrowth while the defaults are added; more settings can
    // still be appended.
    settings.reserve(61);
    ownedSettings.reserve(61);
    addDefaultSettings();
    populateDataTypeStringToValFunctionMap();
    populateDataTypeValToStringFunctionMap();
    // Stability matters because some names occur twice, such as "Delimiter": the read setting
    // stays ahead of the save setting. Every new registry thus has the same order, which clone()
    // relies on. The lookups point at the objects, not at positions, so sorting leaves them valid.
    std::stable_sort(settings.begin(), settings.end(), &Settings::compareSettingNames);
}

Settings Settings::clone() const
{
    // The copy is built by the constructor, so its setters and getters are bound to its own
    // objects and not to this registry's.
    Settings copy;
    // The sizes differ once settings were added or deleted. After deleteSettings() the count is 0
    // and the clone keeps the defaults; settings appended beyond the copy's size are left out.
    const std::size_t count = std::min(copy.settings.size(), settings.size());
    for (std::size_t i = 0; i < count; ++i)
        copy.settings[i]->value = settings[i]->value;
    return copy;
}

void Settings::deleteSettings()
{
    // The plain pointers go before the owners, so no list or lookup refers to a destroyed object
    // at any point.
    settings.clear();
    settingsById.clear();
    settingsByName.clear();
    ownedSettings.clear();
}

std::shared_ptr<Setting> Settings::addSharedSetting(int id, QString name, QVariant value, QVariant defaultValue,
                                                    int scope, int dataType, bool savedToFile)
{
    auto setting = std::make_shared<Setting>();
    setting->id = id;
    setting->name = std::move(name);
    setting->value = std::move(value);
    setting->defaultValue = std::move(defaultValue);
    setting->scope = scope;
    setting->dataType = dataType;
    setting->savedToFile = savedToFile;

    // Ownership is recorded here; the three containers below hold plain pointers that are valid
    // only while some registry still shares the object. An id or name used before loses its lookup
    // entry, but the older object stays in the list.
    ownedSettings.push_back(setting);
    settings.push_back(setting.get());
    settingsById[id] = setting.get();
    // The key is read from the object because the name parameter has already been moved from.
    settingsByName[setting->name] = setting.get();
    return setting;
}

Setting* Settings::addSetting(int id, QString name, QVariant value, QVariant defaultValue, int scope,
                              int dataType, bool savedToFile)
{
    // The temporary shared_ptr dies at the end of this statement; the pointer stays valid because
    // ownedSettings holds a second reference.
    return addSharedSetting(id, std::move(name), std::move(value), std::move(defaultValue), scope, dataType,
                            savedToFile)
        .get();
}

void Settings::populateDataTypeStringToValFunctionMap()
{
    auto text = [](QString t) { return QVariant(t); };
    auto real = [](QString t) {
        bool ok = false;
        const double number = t.toDouble(&ok);
        // A text that is no number gives an invalid QVariant, which a caller can tell apart from a
        // real 0.
        return ok ? QVariant(number) : QVariant();
    };

    // These conversions know only the data type and not a setting's own default, unlike the
    // setters bound in the settings table. Where a fallback is needed it is fixed here, such as
    // English for a language.
    textToValueConverters = {
        {BOOL_TYPE, [](QString t) { return QVariant(t.toLower() == QLatin1String("true")); }},
        {DATE_ORDER_TYPE, [](QString t) { return QVariant(int(dateOrderFromString(t, DAY_MONTH_YEAR))); }},
        {DOMAIN_TYPE, text},
        {DOUBLE_TYPE, real},
        {ENCODING_TYPE, [](QString t) { return QVariant(int(encodingFromString(t))); }},
        {FILE_PATH_TYPE, text},
        {FLOAT_TYPE,
         [](QString t) {
             bool ok = false;
             const float number = t.toFloat(&ok);
             return ok ? QVariant(number) : QVariant();
         }},
        {FONT_TYPE,
         [](QString t) {
             QFont font;
             font.fromString(t);
             return QVariant(font);
         }},
        {NON_NEGATIVE_INT_TYPE, [](QString t) { return textToBoundedInt(t, 0); }},
        {POSITIVE_INT_TYPE, [](QString t) { return textToBoundedInt(t, 1); }},
        {INT_TYPE, [](QString t) { return textToBoundedInt(t, std::numeric_limits<int>::min()); }},
        {LANGUAGE_TYPE, [](QString t) { return QVariant(languageFromString(t, int(LANGUAGE_ENGLISH))); }},
        {LINE_ENDING_TYPE, [](QString t) { return QVariant(int(lineEndingFromString(t))); }},
        {NUMBER_FORMAT_TYPE, [](QString t) { return QVariant(int(decimalFromString(t, DOT_DECIMAL))); }},
        {PARSING_STANDARD_TYPE, [](QString t) { return QVariant(int(parsingStandardFromString(t))); }},
        {REFRESH_BEHAVIOR_TYPE, [](QString t) { return QVariant(changedFileActionFromString(t)); }},
        {STRING_TYPE, text},
        {THEME_TYPE, [](QString t) { return QVariant::fromValue(Theme(t)); }},
    };
}

void Settings::populateDataTypeValToStringFunctionMap()
{
    auto text = [](QVariant v) { return settingValueText(v); };
    // printf's "%g": 6 significant digits, the shorter of fixed and exponent notation.
    auto real = [](QVariant v) { return QString::number(v.toDouble(), 'g', 6); };
    auto integer = [](QVariant v) { return QString::number(v.toInt()); };

    // Both tables have an entry for each of the 18 data types. A new type needs a row in both and
    // a name in dataTypeName.
    valueToTextConverters = {
        {BOOL_TYPE, [](QVariant v) { return v.toBool() ? QStringLiteral("true") : QStringLiteral("false"); }},
        {DATE_ORDER_TYPE, [](QVariant v) { return dateOrderToText(DateOrderingType(settingEnumValue(v))); }},
        {DOMAIN_TYPE, text},
        {DOUBLE_TYPE, real},
        {ENCODING_TYPE, [](QVariant v) { return encodingToText(EncodingType(settingEnumValue(v)), false); }},
        {FILE_PATH_TYPE, text},
        {FLOAT_TYPE, real},
        {FONT_TYPE, [](QVariant v) { return settingFontFamily(v); }},
        {NON_NEGATIVE_INT_TYPE, integer},
        {POSITIVE_INT_TYPE, integer},
        {INT_TYPE, integer},
        {LANGUAGE_TYPE, [](QVariant v) { return languageToText(settingEnumValue(v), false); }},
        {LINE_ENDING_TYPE,
         [](QVariant v) { return lineEndingToShortText(LineEndingType(settingEnumValue(v)), false, false); }},
        {NUMBER_FORMAT_TYPE, [](QVariant v) { return decimalToText(NumberFormatType(settingEnumValue(v))); }},
        {PARSING_STANDARD_TYPE,
         [](QVariant v) { return parsingStandardToText(ParsingStandard(settingEnumValue(v)), false); }},
        {REFRESH_BEHAVIOR_TYPE, [](QVariant v) { return changedFileActionToText(settingEnumValue(v), true, false); }},
        {STRING_TYPE, text},
        {THEME_TYPE, text},
    };
}

Setting* Settings::getSetting(QString name) const
{
    const auto it = settingsByName.find(name);
    return it == settingsByName.end() ? nullptr : it->second;
}

Setting* Settings::setting(SettingId id) const
{
    const auto it = settingsById.find(int(id));
    return it == settingsById.end() ? nullptr : it->second;
}

Setting* Settings::settingById(int id) const
{
    const auto it = settingsById.find(id);
    // The lookup is a public member, so a null entry is possible; it is treated like a missing id,
    // and callers can use the result without a null check.
    if (it == settingsById.end() || !it->second)
        throwInvalidKey();
    return it->second;
}

Setting* Settings::settingOfType(int id, std::initializer_list<int> allowedTypes) const
{
    Setting* setting = settingById(id);
    // The check looks at the declared data type, not at what the QVariant holds, so it passes even
    // after a raw store of another kind.
    if (std::find(allowedTypes.begin(), allowedTypes.end(), setting->dataType) == allowedTypes.end())
        throwInvalidType();
    return setting;
}

QString Settings::getValueString(int id) const
{
    const Setting* setting = settingById(id);
    const auto it = valueToTextConverters.find(setting->dataType);
    // addSetting accepts any number as data type; one without a converter is refused with the same
    // exception as an unknown id.
    if (it == valueToTextConverters.end())
        throwInvalidKey();
    return it->second(setting->value);
}

QString Settings::getDefaultValueString(int id) const
{
    const Setting* setting = settingById(id);
    const auto it = valueToTextConverters.find(setting->dataType);
    if (it == valueToTextConverters.end())
        throwInvalidKey();
    return it->second(setting->defaultValue);
}

QString Settings::dataTypeName(int dataType)
{
    // Indexed by the SettingDataType number, so the order must follow that enumeration.
    static const std::array<const char*, SETTING_DATA_TYPE_COUNT> names = {
        "true|false",   "mdy|dmy|ymd",  "domain",      "double",      "encoding", "filepath",
        "float",        "font",         "integer >= 0", "integer >= 1", "integer", "language",
        "line ending",  "dot|decimal",  "parsing",     "refresh|ignore|ask", "string", "theme",
    };
    if (dataType < 0 || dataType >= SETTING_DATA_TYPE_COUNT)
        return QStringLiteral("Undefined");
    return QString::fromLatin1(names[std::size_t(dataType)]);
}

bool Settings::compareSettingNames(const Setting* a, const Setting* b)
{
    return a->name < b->name;
}

bool Settings::getBool(int id) const
{
    return settingOfType(id, {BOOL_TYPE})->value.toBool();
}

int Settings::getInt(int id) const
{
    return settingOfType(id, {NON_NEGATIVE_INT_TYPE, POSITIVE_INT_TYPE, INT_TYPE})->value.toInt();
}

QString Settings::getString(int id) const
{
    // For a font this is the whole description when a QFont is held, but just the family while the
    // value is still the default text.
    return settingValueText(settingOfType(id, {DOMAIN_TYPE, FILE_PATH_TYPE, FONT_TYPE, STRING_TYPE})->value);
}

RefreshBehavior Settings::getRefreshBehavior(int id) const
{
    return RefreshBehavior(settingEnumValue(settingOfType(id, {REFRESH_BEHAVIOR_TYPE})->value));
}

DateOrderingType Settings::getDateOrdering() const
{
    // No type check is needed for a fixed id, but the call still throws once the registry has been
    // emptied.
    return DateOrderingType(settingEnumValue(settingById(int(SettingId::DateOrdering))->value));
}

QFont Settings::getFont() const
{
    // Only the family is carried over; size and style are those of a fresh QFont.
    return QFont(settingFontFamily(settingById(int(SettingId::Font))->value));
}

LanguageType Settings::getLanguage() const
{
    return LanguageType(settingEnumValue(settingById(int(SettingId::Language))->value));
}

NumberFormatType Settings::getNumberFormat() const
{
    return NumberFormatType(settingEnumValue(settingById(int(SettingId::NumberFormat))->value));
}

Theme Settings::getTheme() const
{
    const QVariant& value = settingById(int(SettingId::Theme))->value;
    // The Theme object is returned as stored when there is one, so it is not rebuilt from its
    // name.
    if (value.metaType() == QMetaType::fromType<Theme>())
        return value.value<Theme>();
    // A theme stored as its name (setString) reads as the theme of that name.
    return Theme(value.toString());
}

void Settings::toggleBool(int id)
{
    Setting* setting = settingOfType(id, {BOOL_TYPE});
    // A bool is stored whatever was held before: the text "true" reads as true and becomes the
    // bool false.
    setting->value = !setting->value.toBool();
}

void Settings::setString(int id, QString text)
{
    // The setting's own setter is bypassed, so an empty text is stored as such and does not select
    // the default.
    settingById(id)->value = std::move(text);
}

void Settings::setBool(int id, bool value)
{
    settingById(id)->value = value;
}

void Settings::setInt(int id, int value)
{
    settingById(id)->value = value;
}

void Settings::setTheme(Theme theme)
{
    // fromValue keeps the Theme metatype, which getTheme and settingValueText test for.
    settingById(int(SettingId::Theme))->value = QVariant::fromValue(std::move(theme));
}
