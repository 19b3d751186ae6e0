/*
 * Converts settings, keyboard shortcuts and file extension records to tables of text cells and
 * back, and loads and saves those tables by path. Saving fills a temporary TableModel, header row
 * first, and hands it to writePreferenceTable. Loading finds the header row by its column names
 * and applies the rows below it to the caller's object. The shortcut writer and reader must agree
 * on two special cells: an empty user cell stands for the default, and "(none)" for no shortcut at
 * all.
 */
#include "app/PreferenceFiles.h"

#include "commands/Commands.h"
#include "core/FileParameters.h"
#include "core/FilePaths.h"
#include "core/OptionLists.h"
#include "document/FileParameterLookup.h"
#include "model/TableModel.h"
#include "settings/Settings.h"

#include <QAction>

#include <map>

namespace {

const QString kNoneText = QStringLiteral("(none)");

// These enumerators are positions in the list of names given to findHeaderRow, not columns of the
// file. kSettingValue is 1 because "User Value" is the second name searched for, although it is
// written as the fifth column. A search list and its enumerators have to change together.
enum SettingsColumn { kSettingName, kSettingValue };
enum ShortcutsColumn { kCommandName, kCommandUserShortcut };
enum ExtensionsColumn { kExtName, kExtDelimiter, kExtSaveDelimiter, kExtLineEnding, kExtEncoding, kExtStandard };

// The rows have already been applied when this runs; `usable` is that result. Content is checked
// after a failure, to tell a file that holds something unreadable from one that has nothing to
// read.
PreferenceFileRead readOutcome(bool usable, const QString& path)
{
    if (usable)
        return PreferenceFileRead::Usable;
    return hasContent(path) ? PreferenceFileRead::Unusable : PreferenceFileRead::Missing;
}

// Name -> cell of the value column over the data rows; a later row wins.
std::map<QString, QString> namedValues(const TableRows& rows, const HeaderMatch& header, int nameColumn,
                                       int valueColumn)
{
    std::map<QString, QString> values;
    for (std::size_t r = std::size_t(header.row) + 1; r < rows.size(); ++r)
        values[header.cell(rows[r], nameColumn)] = header.cell(rows[r], valueColumn);
    return values;
}

// A command may have no action; its shortcut text is then all that changes.
void setActionShortcuts(const Command& command, const QList<QKeySequence>& sequences)
{
    if (command.action)
        command.action->setShortcuts(sequences);
}

// Replaces a parser's marker for unrecognised text by 0, so that the marker is not stored in a
// record.
int knownOr(int value, int invalid) { return value == invalid ? 0 : value; }

} // namespace

namespace PreferenceColumns {
// The order is that of the cells in settingsToTable, and the migration code refers to these
// columns by position, so a new column affects both.
QStringList settings()
{
    return {QStringLiteral("Setting"), QStringLiteral("Scope"), QStringLiteral("Type"),
            QStringLiteral("Default Value"), QStringLiteral("User Value")};
}
QStringList shortcuts()
{
    return {QStringLiteral("Command"), QStringLiteral("Default Shortcut"), QStringLiteral("User Shortcut")};
}
QStringList extensions()
{
    return {QStringLiteral("Extension"), QStringLiteral("Delimiter"), QStringLiteral("Line Ending"),
            QStringLiteral("Encoding"), QStringLiteral("Parsing Standard")};
}
// The order must match ExtensionsColumn, whose values index the result of the search for these
// names.
QStringList extensionsRead()
{
    return {QStringLiteral("Extension"),   QStringLiteral("Delimiter"), QStringLiteral("Delimiter (Save)"),
            QStringLiteral("Line Ending"), QStringLiteral("Encoding"),  QStringLiteral("Parsing Standard")};
}
} // namespace PreferenceColumns

ExtensionDataVec defaultExtensionDataList()
{
    // This is a backslash followed by a "t", the form a cell has in the file. The list is meant
    // for writing; delimiterFromCell makes a real tab of it when the file is read.
    const QString tab = QStringLiteral("\\t");
    return {
        ExtensionData(QStringLiteral("csv"), QString(kAutoDelimiterText), QStringLiteral(","), LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData(QStringLiteral("tsv"), tab, tab, LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData(QStringLiteral("tab"), tab, tab, LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData(QStringLiteral("dsv"), QStringLiteral(";"), QStringLiteral(";"), LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData(QStringLiteral("psv"), QStringLiteral("|"), QStringLiteral("|"), LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
    };
}

// An empty cell falls through to the last line and so gives the same empty delimiter as "(none)".
QString delimiterFromCell(const QString& cell)
{
    if (cell == kNoneText)
        return QString();
    if (cell == QLatin1String("\\t") || cell == QLatin1String("tab"))
        return QStringLiteral("\t");
    if (cell == QLatin1String("\\s") || cell == QLatin1String("space"))
        return QStringLiteral(" ");
    if (cell == QLatin1String("\""))
        return QStringLiteral(",");
    return cell;
}

QString defaultShortcutCell(const QString& defaultShortcut)
{
    return defaultShortcut.isEmpty() ? kNoneText : defaultShortcut;
}

QString userShortcutCell(const QString& shortcut, const QString& defaultShortcut)
{
    // The comparison with the default comes first, so a command with neither a default nor a
    // shortcut gets an empty cell, not "(none)". With the default "Ctrl+D", a shortcut "Ctrl+D"
    // gives an empty cell, a cleared shortcut "(none)", and "Ctrl+E" is written as it is.
    if (shortcut == defaultShortcut)
        return QString();
    if (shortcut.isEmpty())
        return kNoneText;
    return shortcut;
}

// The save delimiter of a record is not written, as the table has no column for it.
void extensionDataToTable(TableModel& model, const ExtensionDataVec& list)
{
    TableRows rows{PreferenceColumns::extensions()};
    for (const ExtensionData& entry : list) {
        if (!isValidFileExtensionRecord(entry))
            continue;
        rows.push_back({entry.extension, entry.delimiter,
                        lineEndingToShortText(LineEndingType(entry.lineEnding), false, false),
                        encodingToText(EncodingType(entry.encoding), false),
                        parsingStandardToText(ParsingStandard(entry.parsingStandard), false)});
    }
    fillTable(model, rows);
}

// Leaves "User Value" empty where the value equals the default. Case is ignored in that
// comparison, so "True" against a default of "true" counts as unchanged.
void settingsToTable(TableModel& model, const Settings& settings)
{
    TableRows rows{PreferenceColumns::settings()};
    for (const Setting* setting : settings.settings) {
        if (!setting->savedToFile)
            continue;
        const QString value = settings.getValueString(setting->id);
        const QString defaultValue = settings.getDefaultValueString(setting->id);
        rows.push_back({setting->name, commandScopeToText(setting->scope), Settings::dataTypeName(setting->dataType),
                        defaultValue,
                        value.compare(defaultValue, Qt::CaseInsensitive) == 0 ? QString() : value});
    }
    fillTable(model, rows);
}

void shortcutsToTable(TableModel& model, const Commands& commands)
{
    TableRows rows{PreferenceColumns::shortcuts()};
    rows.reserve(commands.commands.size() + 1);
    for (const Command& command : commands.commands)
        rows.push_back({command.name, defaultShortcutCell(command.defaultShortcut),
                        userShortcutCell(command.shortcut, command.defaultShortcut)});
    fillTable(model, rows);
}

bool rowsToSettings(Settings& settings, const TableRows& rows)
{
    const HeaderMatch header =
        findHeaderRow(rows, {QStringLiteral("Setting"), QStringLiteral("User Value")}, -1);
    if (!header.found())
        return false;
    // The map is sorted, so setters run in order of setting name and not in file order. A name
    // that is unknown or has no setter is passed over without making the read fail.
    for (const auto& [name, value] : namedValues(rows, header, kSettingName, kSettingValue)) {
        Setting* setting = settings.getSetting(name);
        if (setting && setting->setter)
            setting->setter(value);
    }
    return true;
}

bool rowsToShortcuts(Commands& commands, const TableRows& rows)
{
    // The reset precedes the header search so that a table without a usable header still leaves
    // default texts behind. The actions receive their key sequences in the loop further down.
    for (Command& command : commands.commands)
        command.shortcut = command.defaultShortcut;
    const HeaderMatch header =
        findHeaderRow(rows, {QStringLiteral("Command"), QStringLiteral("User Shortcut")}, -1);
    if (!header.found())
        return false;
    const std::map<QString, QString> userTexts = namedValues(rows, header, kCommandName, kCommandUserShortcut);
    for (Command& command : commands.commands) {
        const auto found = userTexts.find(command.name);
        // A command the table does not mention is treated like one with an empty cell.
        const QString text = found == userTexts.end() ? QString() : found->second;
        // This has to be tested before parsing: "(none)" means that the user removed the shortcut,
        // whereas text that gives no key sequence falls back to the default.
        if (text == kNoneText) {
            command.shortcut.clear();
            setActionShortcuts(command, {});
            continue;
        }
        QList<QKeySequence> sequences = Commands::parseShortcuts(text);
        if (sequences.isEmpty()) {
            // With no default to fall back on, the action loses its shortcuts and the text stays
            // empty from the reset above.
            if (command.defaultShortcut.isEmpty()) {
                setActionShortcuts(command, {});
                continue;
            }
            sequences = Commands::parseShortcuts(command.defaultShortcut);
        }
        // With the default "Ctrl+D", an empty cell ends here with "Ctrl+D" as both text and
        // sequence, while "Ctrl+E" replaces both.
        command.shortcut = text.isEmpty() ? command.defaultShortcut : text;
        setActionShortcuts(command, sequences);
    }
    return true;
}

bool rowsToExtensionData(ExtensionDataVec& list, const TableRows& rows)
{
    const HeaderMatch header = findHeaderRow(rows, PreferenceColumns::extensionsRead(), 5);
    if (!header.found())
        return false;
    // Clearing waits until the header is found, so a failed read keeps the caller's records.
    list.clear();
    for (std::size_t r = std::size_t(header.row) + 1; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        // Without an "Extension" column no row is taken, and the list ends up with just the csv
        // and tsv records added below.
        if (!header.has(kExtName))
            continue;
        const QString extension = normalizeFileExtension(header.cell(cells, kExtName));
        if (extension.isEmpty())
            continue;
        const QString delimiter = delimiterFromCell(header.cell(cells, kExtDelimiter));
        const QString saveCell = header.cell(cells, kExtSaveDelimiter);
        // An empty save cell means the same delimiter as for reading: "tab" with an empty save
        // cell gives a tab for both.
        const QString saveDelimiter = saveCell.isEmpty() ? delimiter : delimiterFromCell(saveCell);
        list.emplace_back(extension, delimiter, saveDelimiter,
                          knownOr(lineEndingFromString(header.cell(cells, kExtLineEnding)), LineEndingType::LINE_ENDING_INVALID),
                          knownOr(encodingFromString(header.cell(cells, kExtEncoding)), EncodingType::ENCODING_NONE),
                          knownOr(parsingStandardFromString(header.cell(cells, kExtStandard)), ParsingStandard::PARSING_STANDARD_INVALID));
    }
    // Makes sure that a successful read ends with a csv and a tsv record, appended after the
    // user's rows if absent. These delimiters are the real characters, since they no longer pass
    // through delimiterFromCell.
    const auto hasExtension = [&list](const char* extension) {
        return std::any_of(list.begin(), list.end(),
                           [extension](const ExtensionData& e) { return e.extension == QLatin1String(extension); });
    };
    if (!hasExtension("csv"))
        list.emplace_back(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180);
    if (!hasExtension("tsv"))
        list.emplace_back(QStringLiteral("tsv"), QStringLiteral("\t"), QStringLiteral("\t"), LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180);
    return true;
}

bool tableToExtensionData(ExtensionDataVec& list, const TableModel& model)
{
    return rowsToExtensionData(list, tableRows(model));
}

bool tableToSettings(Settings& settings, const TableModel& model) { return rowsToSettings(settings, tableRows(model)); }

bool tableToShortcuts(Commands& commands, const TableModel& model)
{
    return rowsToShortcuts(commands, tableRows(model));
}

// The argument is evaluated first, so the list is already updated when the outcome is worked out.
// The two loaders below work the same way.
PreferenceFileRead loadExtensionsFile(ExtensionDataVec& list, const QString& path)
{
    return readOutcome(rowsToExtensionData(list, readPreferenceTable(path)), path);
}

PreferenceFileRead loadSettingsFile(Settings& settings, const QString& path)
{
    return readOutcome(rowsToSettings(settings, readPreferenceTable(path)), path);
}

PreferenceFileRead loadShortcutsFile(Commands& commands, const QString& path)
{
    return readOutcome(rowsToShortcuts(commands, readPreferenceTable(path)), path);
}

bool saveExtensionsFile(const ExtensionDataVec& list, const QString& path)
{
    TableModel model;
    extensionDataToTable(model, list);
    return writePreferenceTable(model, path);
}

bool saveSettingsFile(const Settings& settings, const QString& path)
{
    TableModel model;
    settingsToTable(model, settings);
    return writePreferenceTable(model, path);
}

bool saveShortcutsFile(const Commands& commands, const QString& path)
{
    TableModel model;
    shortcutsToTable(model, commands);
    return writePreferenceTable(model, path);
}

bool makeDefaultExtensionsFile(const QString& path) { return saveExtensionsFile(defaultExtensionDataList(), path); }

// The rows come from a newly constructed object, so the values in use by the running program play
// no part; the same goes for the shortcuts below.
bool makeDefaultSettingsFile(const QString& path) { return saveSettingsFile(Settings(), path); }

bool makeDefaultShortcutsFile(const QString& path) { return saveShortcutsFile(Commands(), path); }
