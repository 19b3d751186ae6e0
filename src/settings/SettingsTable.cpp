// The 61 settings of a new registry: numbers, names, scopes, types, defaults, and what each
// setting's setter makes of a text and what its getter shows.

#include "settings/Settings.h"

#include "core/FileParameters.h"

#include <QCoreApplication>

namespace {

// What a setting's setter does with a text.
enum class SetterKind {
    Text,            // stores the text, empty included
    TextOrDefault,   // an empty text sets the default
    EditorPath,      // a program's path; empty, or the Windows default of older files, is none
    Bool,            // "true"/"false" (trimmed, any case), else the default
    Int,             // a decimal integer, else the default
    NonNegativeInt,  // a decimal integer of 0 or more, else the default
    PositiveInt,     // a non-integer reads as 0, and 0 sets the default; negatives are stored
    Encoding,        // whatever encodingFromString gives
    ParsingStandard, // whatever parsingStandardFromString gives
    LineEnding,      // whatever lineEndingFromString gives
    DateOrder,       // dateOrderFromString with the default as fallback
    NumberFormat,    // decimalFromString with the default as fallback
    Language,        // languageFromString with the default as fallback
    ChangedFile,     // exactly "refresh", "ask" or "ignore", else the default
    Font,            // a font of the family so named; empty gives the default's family
    Theme,           // the theme of that name; empty gives the default theme
};

// What a setting's getter shows.
enum class GetterKind {
    // The value as settingValueText gives it, without translation or shortening.
    Text,
    // Goes through QVariant::toInt, so a held text that is no number shows as 0.
    Number,
    // One of the two texts in DisplayForm, chosen by the value and translated when shown.
    BoolTexts,
    // This and the standard, line-ending and behaviour names call the same functions as the
    // registry's converter table but with other flags, so the shown text and the stored text are
    // separate forms.
    EncodingLabel,
    StandardName,
    LineEndingName,
    DateOrderText,
    NumberFormatText,
    LanguageName,
    BehaviorName,
    FontFamily,
    ThemeName,
};

// Pairs a getter kind with its texts. The two texts are used by BoolTexts alone and stay null for
// the other kinds. Only the pointers are kept, and the getter holds a copy of them, so they must
// point to texts that live as long as the program, such as string literals.
struct DisplayForm
{
    GetterKind kind = GetterKind::Text;
    const char* trueText = nullptr;
    const char* falseText = nullptr;
};

// Replaces the value and leaves defaultValue untouched, which is what the fallbacks draw on. The
// kind of data held can change with it: a language that starts as the text "English" holds a
// number after its first set.
void applySetter(Setting& s, SetterKind kind, const QString& text)
{
    switch (kind) {
    case SetterKind::Text:
        s.value = text;
        break;
    case SetterKind::TextOrDefault:
        s.value = text.isEmpty() ? s.defaultValue : QVariant(text);
        break;
    case SetterKind::EditorPath:
        // The comparison is exact, including case and forward slashes; any other path is stored as
        // given, without a check that it exists.
        s.value = text == QLatin1String("C:/Windows/System32/notepad.exe") ? s.defaultValue : QVariant(text);
        break;
    case SetterKind::Bool:
        s.value = stringToBool(text, s.defaultValue.toBool());
        break;
    case SetterKind::Int:
    // Both kinds share the parse and differ in the sign test alone: "-3" is stored for Int but
    // gives the default for NonNegativeInt. "abc", "1.5" and an empty text give the default for
    // both.
    case SetterKind::NonNegativeInt: {
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        const bool accepted = ok && (kind == SetterKind::Int || number >= 0);
        s.value = accepted ? QVariant(number) : s.defaultValue;
        break;
    }
    case SetterKind::PositiveInt: {
        // toInt returns 0 on failure, so no success flag is needed: "abc", an empty text and "0"
        // all arrive as 0 and take the default, which is 12 for Text Size.
        const int number = text.toInt(nullptr, 10);
        s.value = number == 0 ? s.defaultValue : QVariant(number);
        break;
    }
    case SetterKind::Encoding:
        // The cast to int keeps the enumeration's number in the QVariant. settingEnumValue reads
        // it back with toInt, so a stored enumeration type would not follow the form used
        // elsewhere.
        s.value = int(encodingFromString(text));
        break;
    case SetterKind::ParsingStandard:
        s.value = int(parsingStandardFromString(text));
        break;
    case SetterKind::LineEnding:
        s.value = int(lineEndingFromString(text));
        break;
    case SetterKind::DateOrder:
        // The default passes through settingEnumValue because it may be held as a text; such a
        // text counts as number 0 when it serves as the fallback.
        s.value = int(dateOrderFromString(text, DateOrderingType(settingEnumValue(s.defaultValue))));
        break;
    case SetterKind::NumberFormat:
        s.value = int(decimalFromString(text, NumberFormatType(settingEnumValue(s.defaultValue))));
        break;
    case SetterKind::Language:
        s.value = languageFromString(text, settingEnumValue(s.defaultValue));
        break;
    case SetterKind::ChangedFile:
        // Matched without trimming or case folding, so "Refresh" and "ask " both end in the
        // default branch.
        if (text == QLatin1String("refresh"))
            s.value = int(REFRESH_FROM_FILE);
        else if (text == QLatin1String("ask"))
            s.value = int(ASK_USER);
        else if (text == QLatin1String("ignore"))
            s.value = int(IGNORE_CHANGE);
        else
            s.value = s.defaultValue;
        break;
    case SetterKind::Font:
        // The value becomes a QFont here even if it was a text before. settingFontFamily reads the
        // default in either form, so an empty text gives a QFont of the family "Verdana" and not a
        // copy of the default text.
        s.value = QFont(text.isEmpty() ? settingFontFamily(s.defaultValue) : text);
        break;
    case SetterKind::Theme:
        // fromValue stores a Theme object, so getTheme can return it directly; an empty text
        // copies the default, which already is one.
        s.value = text.isEmpty() ? s.defaultValue : QVariant::fromValue(::Theme(text));
        break;
    }
}

// Gives the text for the interface from the current value. It is separate from the registry's
// converter table, which writes the stored form: a bool that shows as "Enabled" here is "true"
// there.
QString displayText(const Setting& s, const DisplayForm& display)
{
    const QVariant& v = s.value;
    switch (display.kind) {
    case GetterKind::Text:
        return settingValueText(v);
    case GetterKind::Number:
        return QString::number(v.toInt());
    case GetterKind::BoolTexts:
        // The context "Settings" must equal the one in the QT_TRANSLATE_NOOP marks of the table,
        // or no translation is found and the English source text is shown. The lookup runs on each
        // call, so a translator installed later takes effect without rebuilding the registry.
        return QCoreApplication::translate("Settings", v.toBool() ? display.trueText : display.falseText);
    case GetterKind::EncodingLabel:
        return encodingToText(EncodingType(settingEnumValue(v)), true);
    case GetterKind::StandardName:
        return parsingStandardToText(ParsingStandard(settingEnumValue(v)), true);
    case GetterKind::LineEndingName:
        return lineEndingToShortText(LineEndingType(settingEnumValue(v)), false, true);
    case GetterKind::DateOrderText:
        return dateOrderToText(DateOrderingType(settingEnumValue(v)));
    case GetterKind::NumberFormatText:
        return decimalToText(NumberFormatType(settingEnumValue(v)));
    case GetterKind::LanguageName:
        return languageToText(settingEnumValue(v), false);
    case GetterKind::BehaviorName:
        return changedFileActionToText(settingEnumValue(v), false, true);
    case GetterKind::FontFamily:
        // The held value may be the plain family or a full QFont; both show the family alone.
        return settingFontFamily(v);
    case GetterKind::ThemeName:
        return settingValueText(v);
    }
    // Each enumerator returns above, so this serves only a number outside the enumeration. There
    // is no default label, which lets compilers warn when a new kind has no case.
    return {};
}

// Binds the accessors to the object through a weak handle: no ownership cycle, and a copied
// Setting that outlives every registry holding the object does nothing.
void bindAccessors(const std::shared_ptr<Setting>& setting, SetterKind setterKind, DisplayForm display)
{
    // The object will hold these functions itself, so a captured shared_ptr would keep its own
    // count above zero and the object would never be freed.
    std::weak_ptr<Setting> handle = setting;
    setting->setter = [handle, setterKind](QString text) {
        // lock() shares ownership for the length of the call, so the object cannot vanish halfway
        // through, even if the last registry lets go of it meanwhile.
        if (const auto target = handle.lock())
            applySetter(*target, setterKind, text);
    };
    // The display form is captured by value, since the parameter is gone by the time the getter is
    // called.
    setting->getter = [handle, display]() {
        const auto target = handle.lock();
        return target ? displayText(*target, display) : QString();
    };
}

// Callers wrap both texts in QT_TRANSLATE_NOOP, which leaves the literal unchanged and marks it
// for Qt's lupdate; the translation itself happens in displayText.
DisplayForm boolTexts(const char* trueText, const char* falseText)
{
    return {GetterKind::BoolTexts, trueText, falseText};
}

} // namespace

// Runs inside the constructor, before the converter tables are filled and the list is sorted. In
// each row the data type and the setter kind are separate choices: the data type governs the typed
// getters and the converter tables, the setter kind governs what the bound setter does with a
// text. Changing one does not change the other.
void Settings::addDefaultSettings()
{
    const auto add = [this](SettingId id, const char* name, int scope, int dataType, QVariant defaultValue,
                            bool savedToFile, SetterKind setterKind, DisplayForm display) {
        // The default is passed twice, so a new setting starts with its value equal to its
        // default.
        const auto setting = addSharedSetting(int(id), QString::fromLatin1(name), defaultValue, defaultValue, scope,
                                              dataType, savedToFile);
        // Binding needs the shared pointer to make a weak handle from, which is why
        // addSharedSetting is used here and not addSetting with its plain pointer.
        bindAccessors(setting, setterKind, display);
    };
    const auto addBool = [&add](SettingId id, const char* name, int scope, bool defaultValue, bool savedToFile,
                                const char* trueText, const char* falseText) {
        // Fixes the data type, setter and getter kind that all bool settings share, so a row gives
        // just the default, the saved flag and the two texts.
        add(id, name, scope, BOOL_TYPE, defaultValue, savedToFile, SetterKind::Bool, boolTexts(trueText, falseText));
    };

    constexpr int G = GLOBAL_SCOPE;
    constexpr int T = TABLE_SCOPE;
    const DisplayForm text{GetterKind::Text};
    const DisplayForm number{GetterKind::Number};
    // The first option of each list is the default. value(0) gives an empty text when there is no
    // such entry, where indexing would be invalid.
    const QString searchDomain = searchEngineOptions().value(0);
    const QString mapDomain = mapServiceOptions().value(0);

    // Creation order matters: of two settings with one name, the later one is found by name.
    // Read parameters of the open file, then its save parameters.
    add(SettingId::ReadDelimiter, "Delimiter", T, STRING_TYPE, QStringLiteral(","), false, SetterKind::Text, text);
    // The seven read and save parameters have table scope and a saved flag of false. Enumerated
    // defaults are cast to int so that they are held as plain numbers from the start.
    add(SettingId::ReadEncoding, "Encoding", T, ENCODING_TYPE, int(EncodingType::UTF8), false, SetterKind::Encoding,
        {GetterKind::EncodingLabel});
    add(SettingId::ReadParsingStandard, "Parsing Standard", T, PARSING_STANDARD_TYPE, int(ParsingStandard::RFC_4180),
        false, SetterKind::ParsingStandard, {GetterKind::StandardName});
    // This takes over the name entry from the read delimiter: getSetting("Delimiter") returns this
    // setting. The read one stays reachable by its id and remains in the list.
    add(SettingId::SaveDelimiter, "Delimiter", T, STRING_TYPE, QStringLiteral(","), false, SetterKind::Text, text);
    // The only parameter of this group without a counterpart of the same name, so its name lookup
    // is unambiguous.
    add(SettingId::LineEnding, "Line Ending", T, LINE_ENDING_TYPE, int(LineEndingType::CRLF), false,
        SetterKind::LineEnding, {GetterKind::LineEndingName});
    // Also a repeated name: "Encoding" now finds the save setting, as "Parsing Standard" does
    // after the next row.
    add(SettingId::SaveEncoding, "Encoding", T, ENCODING_TYPE, int(EncodingType::UTF8), false, SetterKind::Encoding,
        {GetterKind::EncodingLabel});
    add(SettingId::SaveParsingStandard, "Parsing Standard", T, PARSING_STANDARD_TYPE, int(ParsingStandard::RFC_4180),
        false, SetterKind::ParsingStandard, {GetterKind::StandardName});
    // Of the two bools the first is the default and the second the saved flag. Swapping them still
    // compiles, so take care in rows where they differ.
    addBool(SettingId::SaveWithTrailingDelimiters, "Save With Trailing Delimiters", G, true, true,
            QT_TRANSLATE_NOOP("Settings", "Enabled"), QT_TRANSLATE_NOOP("Settings", "Disabled"));
    // The default doubles as the fallback for an unknown text, so anything but the three exact
    // words makes the program refresh from the file.
    add(SettingId::BehaviorWhenFileIsChangedExternally, "Behavior When File Is Changed Externally", G,
        REFRESH_BEHAVIOR_TYPE, int(REFRESH_FROM_FILE), true, SetterKind::ChangedFile, {GetterKind::BehaviorName});
    // No program by default: the platform's own way to edit a file (ExternalPrograms.h).
    add(SettingId::TextEditor, "Text Editor", G, FILE_PATH_TYPE, QString(), true, SetterKind::EditorPath, text);
    addBool(SettingId::SaveAfterEachEdit, "Save After Each Edit", G, false, true,
            QT_TRANSLATE_NOOP("Settings", "Enabled"), QT_TRANSLATE_NOOP("Settings", "Disabled"));
    // "True" and "False" are display texts that can be translated; the converter table writes
    // lower-case "true" and "false" whatever the language.
    addBool(SettingId::RemoveExtraneousRowsColumnsOnFileSave, "Remove Extraneous Rows/Columns on File Save", G, false,
            true, QT_TRANSLATE_NOOP("Settings", "True"), QT_TRANSLATE_NOOP("Settings", "False"));
    // Table scope makes this a default for files opened afterwards, unlike the global rows around
    // it.
    addBool(SettingId::ReadOnly, "Read-Only", T, false, true, QT_TRANSLATE_NOOP("Settings", "Read-only"),
            QT_TRANSLATE_NOOP("Settings", "Editable"));
    // 0 is a valid entry and is stored; "-1" or "abc" brings back 100.
    add(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, "Minimum File Size for Read-Only Mode Query (MB)", G,
        NON_NEGATIVE_INT_TYPE, 100, true, SetterKind::NonNegativeInt, number);
    addBool(SettingId::RetainSortAndFiltersUponFileRefresh, "Retain Sort and Filters Upon File Refresh", G, true, true,
            QT_TRANSLATE_NOOP("Settings", "Retained"), QT_TRANSLATE_NOOP("Settings", "Not Retained"));
    addBool(SettingId::LetEditorPaneConsumeNavigationKeystrokes, "Let Editor Pane Consume Navigation Keystrokes", G,
            true, true, QT_TRANSLATE_NOOP("Settings", "Enabled"), QT_TRANSLATE_NOOP("Settings", "Disabled"));
    // The default is also handed to decimalFromString as the fallback, so it decides what an
    // unrecognised text becomes.
    add(SettingId::NumberFormat, "Number Format", T, NUMBER_FORMAT_TYPE, int(DOT_DECIMAL), true,
        SetterKind::NumberFormat, {GetterKind::NumberFormatText});
    // Held as the text "dmy", which reads as 0 (month-day-year) like any text.
    add(SettingId::DateOrdering, "Date Ordering", T, DATE_ORDER_TYPE, QStringLiteral("dmy"), true,
        SetterKind::DateOrder, {GetterKind::DateOrderText});
    addBool(SettingId::CaseSensitiveSorting, "Case Sensitive Sorting", G, true, true,
            QT_TRANSLATE_NOOP("Settings", "Case Sensitive"), QT_TRANSLATE_NOOP("Settings", "Case Insensitive"));
    addBool(SettingId::ShowTabBar, "Show Tab Bar", G, true, true, QT_TRANSLATE_NOOP("Settings", "Shown"),
            QT_TRANSLATE_NOOP("Settings", "Hidden"));
    // Marked as not saved, like the side bar's two sections, the utilities panel, the editor pane
    // and the bottom panel. The tab bar and the row and column labels are marked as saved.
    addBool(SettingId::ShowSideBar, "Show Side Bar", G, true, false, QT_TRANSLATE_NOOP("Settings", "Shown"),
            QT_TRANSLATE_NOOP("Settings", "Hidden"));
    addBool(SettingId::ShowUtilitiesPanel, "Show Utilities Panel", G, false, false,
            QT_TRANSLATE_NOOP("Settings", "Shown"), QT_TRANSLATE_NOOP("Settings", "Hidden"));
    addBool(SettingId::ShowSideBarOpenFiles, "Show Side Bar Open Files", G, true, false,
            QT_TRANSLATE_NOOP("Settings", "Shown"), QT_TRANSLATE_NOOP("Settings", "Hidden"));
    addBool(SettingId::ShowSideBarFolders, "Show Side Bar Folders", G, true, false,
            QT_TRANSLATE_NOOP("Settings", "Shown"), QT_TRANSLATE_NOOP("Settings", "Hidden"));
    addBool(SettingId::ShowRowLabels, "Show Row Labels", G, true, true, QT_TRANSLATE_NOOP("Settings", "Shown"),
            QT_TRANSLATE_NOOP("Settings", "Hidden"));
    addBool(SettingId::ShowColumnLabels, "Show Column Labels", G, true, true, QT_TRANSLATE_NOOP("Settings", "Shown"),
            QT_TRANSLATE_NOOP("Settings", "Hidden"));
    addBool(SettingId::ShowEditorPane, "Show Editor Pane", G, false, false, QT_TRANSLATE_NOOP("Settings", "Shown"),
            QT_TRANSLATE_NOOP("Settings", "Hidden"));
    // Plain integers without a lower bound: "-1" is accepted and stored, and a text that is no
    // integer brings back 0.
    add(SettingId::FirstRowIndex, "First Row Index", T, INT_TYPE, 0, true, SetterKind::Int, number);
    add(SettingId::FirstColumnIndex, "First Column Index", T, INT_TYPE, 0, true, SetterKind::Int, number);
    // The texts name the two label styles, so false, the default, shows as "Numbers".
    addBool(SettingId::RepresentColumnsAsLetters, "Represent Columns as Letters", G, false, true,
            QT_TRANSLATE_NOOP("Settings", "Letters"), QT_TRANSLATE_NOOP("Settings", "Numbers"));
    // The default is the family as a text, not a QFont. Code that reads this value must accept
    // both forms, as settingFontFamily and settingValueText do, because the setter replaces the
    // text with a QFont.
    add(SettingId::Font, "Font", G, FONT_TYPE, QStringLiteral("Verdana"), true, SetterKind::Font,
        {GetterKind::FontFamily});
    add(SettingId::TextSize, "Text Size", G, POSITIVE_INT_TYPE, 12, true, SetterKind::PositiveInt, number);
    // Unlike the font, the default is a real Theme object. It is built anew for every registry,
    // including each one that clone() makes.
    add(SettingId::Theme, "Theme", G, THEME_TYPE, QVariant::fromValue(::Theme(QStringLiteral("system"))), true,
        SetterKind::Theme, {GetterKind::ThemeName});
    addBool(SettingId::ShadeEveryOtherRow, "Shade Every Other Row", G, false, true,
            QT_TRANSLATE_NOOP("Settings", "Shaded"), QT_TRANSLATE_NOOP("Settings", "Not Shaded"));
    addBool(SettingId::ShadeEveryOtherColumn, "Shade Every Other Column", G, false, true,
            QT_TRANSLATE_NOOP("Settings", "Shaded"), QT_TRANSLATE_NOOP("Settings", "Not Shaded"));
    addBool(SettingId::HighlightMainSelectedCellsRow, "Highlight Main Selected Cell's Row", G, false, true,
            QT_TRANSLATE_NOOP("Settings", "Highlighted"), QT_TRANSLATE_NOOP("Settings", "Not Highlighted"));
    addBool(SettingId::HighlightMainSelectedCellsColumn, "Highlight Main Selected Cell's Column", G, false, true,
            QT_TRANSLATE_NOOP("Settings", "Highlighted"), QT_TRANSLATE_NOOP("Settings", "Not Highlighted"));
    addBool(SettingId::SnapToRowAfterScrolling, "Snap to Row After Scrolling", G, true, true,
            QT_TRANSLATE_NOOP("Settings", "Snap"), QT_TRANSLATE_NOOP("Settings", "Don't Snap"));
    addBool(SettingId::SnapToColumnAfterScrolling, "Snap to Column After Scrolling", G, false, true,
            QT_TRANSLATE_NOOP("Settings", "Snap"), QT_TRANSLATE_NOOP("Settings", "Don't Snap"));
    // Held as the text "English", which reads as 0 (English).
    add(SettingId::Language, "Language", G, LANGUAGE_TYPE, QStringLiteral("English"), true, SetterKind::Language,
        {GetterKind::LanguageName});
    // 0 cannot be set here or in the other PositiveInt rows, because the setter takes it as a
    // request for the default: "0" gives 50.
    add(SettingId::MinimumNumberOfTableRows, "Minimum Number of Table Rows", G, POSITIVE_INT_TYPE, 50, true,
        SetterKind::PositiveInt, number);
    add(SettingId::MinimumNumberOfTableColumns, "Minimum Number of Table Columns", G, POSITIVE_INT_TYPE, 50, true,
        SetterKind::PositiveInt, number);
    add(SettingId::NumberOfBufferRows, "Number of Buffer Rows", G, NON_NEGATIVE_INT_TYPE, 2, true, SetterKind::Int,
        number);
    add(SettingId::NumberOfBufferColumns, "Number of Buffer Columns", G, NON_NEGATIVE_INT_TYPE, 2, true,
        SetterKind::Int, number);
    // Row height and column width are global, with 24 and 80 as their defaults.
    add(SettingId::DefaultRowHeight, "Default Row Height", G, POSITIVE_INT_TYPE, 24, true, SetterKind::PositiveInt,
        number);
    add(SettingId::DefaultColumnWidth, "Default Column Width", G, POSITIVE_INT_TYPE, 80, true, SetterKind::PositiveInt,
        number);
    // Table scope, in contrast to the global default height and width above, so both limits are
    // among the defaults that files opened later take. They are ten times those sizes: 240 to 24
    // and 800 to 80.
    add(SettingId::MaximumRowHeightForAutoFit, "Maximum Row Height for Auto-Fit", T, POSITIVE_INT_TYPE, 240, true,
        SetterKind::PositiveInt, number);
    add(SettingId::MaximumColumnWidthForAutoFit, "Maximum Column Width for Auto-Fit", T, POSITIVE_INT_TYPE, 800, true,
        SetterKind::PositiveInt, number);
    addBool(SettingId::AutoFitRowHeight, "Auto-Fit Row Height", T, false, true,
            QT_TRANSLATE_NOOP("Settings", "Auto-Fit"), QT_TRANSLATE_NOOP("Settings", "Not Auto-Fit"));
    // On by default, whereas the matching row setting is off.
    addBool(SettingId::AutoFitColumnWidth, "Auto-Fit Column Width", T, true, true,
            QT_TRANSLATE_NOOP("Settings", "Auto-Fit"), QT_TRANSLATE_NOOP("Settings", "Not Auto-Fit"));
    // One header row and no header columns by default; the highlight and freeze settings below are
    // on for both, so they already apply if header columns are set later.
    add(SettingId::NumberOfHeaderRows, "Number of Header Rows", T, NON_NEGATIVE_INT_TYPE, 1, true, SetterKind::Int,
        number);
    add(SettingId::NumberOfHeaderColumns, "Number of Header Columns", T, NON_NEGATIVE_INT_TYPE, 0, true,
        SetterKind::Int, number);
    addBool(SettingId::HighlightHeaderRows, "Highlight Header Rows", T, true, true,
            QT_TRANSLATE_NOOP("Settings", "Highlighted"), QT_TRANSLATE_NOOP("Settings", "Not Highlighted"));
    addBool(SettingId::HighlightHeaderColumns, "Highlight Header Columns", T, true, true,
            QT_TRANSLATE_NOOP("Settings", "Highlighted"), QT_TRANSLATE_NOOP("Settings", "Not Highlighted"));
    addBool(SettingId::FreezeHeaderRows, "Freeze Header Rows", T, true, true, QT_TRANSLATE_NOOP("Settings", "Frozen"),
            QT_TRANSLATE_NOOP("Settings", "Not Frozen"));
    addBool(SettingId::FreezeHeaderColumns, "Freeze Header Columns", T, true, true,
            QT_TRANSLATE_NOOP("Settings", "Frozen"), QT_TRANSLATE_NOOP("Settings", "Not Frozen"));
    // Hidden and not marked as saved, like the utilities panel and the editor pane.
    addBool(SettingId::ShowBottomPanel, "Show Bottom Panel", G, false, false, QT_TRANSLATE_NOOP("Settings", "Shown"),
            QT_TRANSLATE_NOOP("Settings", "Hidden"));
    // Any non-empty text is stored, without a check against the option list; clearing the text
    // returns to the first option.
    add(SettingId::SearchEngine, "Search Engine", G, DOMAIN_TYPE, searchDomain, true, SetterKind::TextOrDefault, text);
    // Works like the search engine, with the first map service as the default.
    add(SettingId::OnlineMap, "Online Map", G, DOMAIN_TYPE, mapDomain, true, SetterKind::TextOrDefault, text);
    addBool(SettingId::EnableCheckForUpdates, "Enable Check for Updates", G, true, true,
            QT_TRANSLATE_NOOP("Settings", "Enabled"), QT_TRANSLATE_NOOP("Settings", "Disabled"));
    // Up to here the list is in creation order; the constructor sorts it by name after this
    // function returns, so code in this function must not rely on the sorted order.
    addBool(SettingId::DetectImportedFileTypeUponOpeningFile, "Detect Imported File Type Upon Opening File", G, true,
            true, QT_TRANSLATE_NOOP("Settings", "Detect"), QT_TRANSLATE_NOOP("Settings", "Don't Detect"));
}
