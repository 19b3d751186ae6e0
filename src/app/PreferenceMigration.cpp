/*
 * Brings existing preference files up to the names and columns in use now, and applies their
 * contents to the caller's objects. Settings and shortcuts share migrateNamedFile: old names are
 * replaced, the rows are merged with the current names, the result is applied, and the object is
 * saved if something changed. File extensions have no fixed set of names, so updateExtensionsFile
 * checks them row by row instead. A missing file is created from the defaults, and one without a
 * usable header is replaced after a copy has been kept.
 */
#include "app/PreferenceMigration.h"

#include "app/PreferenceFiles.h"
#include "app/PreferenceTable.h"
#include "commands/Commands.h"
#include "core/FileParameters.h"
#include "core/OptionLists.h"
#include "model/TableModel.h"
#include "settings/Settings.h"

#include <QFile>

#include <algorithm>
#include <functional>

namespace {

using Rename = std::pair<const char*, const char*>;

// Each pair holds the old name, then the new one. Names are compared whole, so the order of the
// pairs does not matter.
constexpr Rename kSettingRenames[] = {
    {"ASCII Delimited Text", "ASCII Separated Values"},
    {"Hide Empty Cells", "Exclude Empty Cells"},
    {"Highlight Main Selected Cell's Row and Column", "Highlight Main Selected Cell's Row"},
    {"Include Empty Cells", "Hide Empty Cells"},
    {"Read-only", "Read-Only"},
    {"Show File Properties", "Show Utilities Panel"},
};

// Because whole names are compared, "Filter Selected Column with" does not catch the longer name
// that begins the same way.
constexpr Rename kCommandRenames[] = {
    {"ally- Asc", "ally - Asc"},
    {"ally- Desc", "ally - Desc"},
    {"Column Analysis (All Columns)", "Column Analysis - All Columns"},
    {"Column Analysis (Selected Columns)", "Column Analysis - Selected Columns"},
    {"Column- Asc", "Column - Asc"},
    {"Column- Desc", "Column - Desc"},
    {"Edit File Extension Options File", "Edit File Extension Options"},
    {"Edit Keyboard Shortcuts File", "Edit Keyboard Shortcuts"},
    {"Edit Settings File", "Edit Settings"},
    {"Editor Box", "Editor Pane"},
    {"Filter Selected Column with Selected Cell Contents", "Filter Selected Column(s) with Selected Cell Contents"},
    {"Filter Selected Column with", "Filter Selected Column(s) with"},
    {"Filter Selected Row with Selected Cell Contents", "Filter Selected Row(s) with Selected Cell Contents"},
    {"Filter Selected Row with", "Filter Selected Row(s) with"},
    {"Pivot Table", "Pivot Table - Selected Columns"},
    {"Row- Asc", "Row - Asc"},
    {"Row- Desc", "Row - Desc"},
    {"Statistics of All Columns", "Statistics - All Columns"},
    {"Statistics of Selected Columns", "Statistics - Selected Columns"},
    {"Toggle Highlight Main Selected Cell's Row and Column", "Toggle Highlight Main Selected Cell's Row"},
    {"Toggle Show File Properties", "Toggle Show Utilities Panel"},
    {"Unique Values of Selected Column", "Unique Values - Selected Column"},
};

// The old spellings that only ever stood inside a longer command name.
constexpr Rename kCommandFragments[] = {
    {"ally- Asc", "ally - Asc"},   {"ally- Desc", "ally - Desc"}, {"Column- Asc", "Column - Asc"},
    {"Column- Desc", "Column - Desc"}, {"Row- Asc", "Row - Asc"},   {"Row- Desc", "Row - Desc"},
};

// Returns the replacement for a name, or null if it is not listed. One step is taken and the
// result is not looked up again: "Include Empty Cells" gives "Hide Empty Cells", although that
// name is itself listed as an old one.
template <std::size_t N>
const char* lookUp(const Rename (&table)[N], const QString& name)
{
    for (const Rename& rename : table)
        if (name == QLatin1String(rename.first))
            return rename.second;
    return nullptr;
}

// One preference table being brought into the current form: the rows up to and
// including the header stay, the data rows are merged with the current names.
struct MigrationTable
{
    TableRows rows;
    HeaderMatch header;
    static constexpr int nameColumn = 0; // the name is the first of the columns searched
    bool changed = false;

    // Replaces old names in the data rows. Renaming can leave two rows with the same name; merge
    // sorts that out.
    void renameRows(const std::function<QString(const QString&)>& rename)
    {
        for (std::size_t r = std::size_t(header.row) + 1; r < rows.size(); ++r) {
            const QString name = header.cell(rows[r], nameColumn);
            const QString renamed = rename(name);
            if (renamed != name) {
                setCell(rows[r], header.columns[std::size_t(nameColumn)], renamed);
                changed = true;
            }
        }
    }

    // Orders the data rows by name with the same comparison the merge uses, then
    // walks them in step with the current names: obsolete rows go, missing ones
    // come in from makeRow, rows past the last current name go.
    void merge(const QStringList& currentNames, const std::function<QStringList(int)>& makeRow)
    {
        // The walk below relies on this order. The sort is stable, so of several rows with one
        // name the first in the file is kept and the others are dropped as obsolete. Sorting does
        // not set `changed`, so a file that differs in row order alone is not rewritten.
        const auto first = rows.begin() + header.row + 1;
        std::stable_sort(first, rows.end(), [this](const QStringList& a, const QStringList& b) {
            return header.cell(a, nameColumn) < header.cell(b, nameColumn);
        });
        // The current names in the same order, whatever order their registry keeps.
        std::vector<std::pair<QString, int>> ordered;
        ordered.reserve(std::size_t(currentNames.size()));
        for (int i = 0; i < currentNames.size(); ++i)
            ordered.emplace_back(currentNames[i], i);
        // The index travels with the name because makeRow expects the position in the unsorted
        // list.
        std::stable_sort(ordered.begin(), ordered.end());
        // A position is used instead of an iterator because the insertions and erasures below
        // would invalidate one. For rows A, C, D and current names B, C: A is erased, B is
        // inserted before C, C matches, and D is removed at the end.
        std::size_t r = std::size_t(header.row) + 1;
        for (const auto& [name, i] : ordered) {
            while (r < rows.size() && header.cell(rows[r], nameColumn) < name) {
                rows.erase(rows.begin() + qsizetype(r));
                changed = true;
            }
            if (r >= rows.size() || header.cell(rows[r], nameColumn) != name) {
                rows.insert(rows.begin() + qsizetype(r), makeRow(i));
                changed = true;
            }
            // Steps over the row that matched or was just inserted.
            ++r;
        }
        if (r < rows.size()) {
            rows.erase(rows.begin() + qsizetype(r), rows.end());
            changed = true;
        }
    }

    // A row holding the given cells under their names; columns the file lacks stay out.
    QStringList rowFor(const QStringList& cells) const
    {
        // With a file that has "Command" and "User Shortcut" but no "Default Shortcut",
        // header.columns is {0, -1, 1}, and three cells become a row of two: the name and the user
        // shortcut.
        QStringList row;
        for (qsizetype n = 0; n < cells.size(); ++n)
            setCell(row, header.columns[std::size_t(n)], cells[n]);
        return row;
    }

    // A negative column marks one the file lacks and is ignored. A short row is padded with empty
    // cells first, so writing column 4 of a row with one cell makes it five cells long.
    static void setCell(QStringList& row, int column, const QString& text)
    {
        if (column < 0)
            return;
        while (row.size() <= column)
            row.append(QString());
        row[column] = text;
    }
};

// Replaces a file that cannot be interpreted by the default file, keeping the
// user's file under another name first. A file that cannot be kept is left.
bool replaceByDefault(const QString& path, const std::function<bool(const QString&)>& makeDefault)
{
    // A file without content has nothing worth keeping and is overwritten directly.
    if (hasContent(path) && !keepUnreadableCopy(path))
        return false;
    return makeDefault(path);
}

bool allColumnsPresent(const HeaderMatch& header)
{
    return std::all_of(header.columns.begin(), header.columns.end(), [](int c) { return c >= 0; });
}

// A file of one row per name (settings, commands) and how to bring it up to date.
struct NamedFileMigration
{
    // The position in this list is the numbering that requiredColumns and the cells from newRow
    // follow.
    QStringList columns;               // the written header; the name is the first
    std::vector<int> requiredColumns;  // what the loader needs
    std::function<QString(const QString&)> rename;
    // newRow is called with positions in this list, so both must come from the same sequence.
    QStringList currentNames;
    std::function<QStringList(int)> newRow; // cells of the row for currentNames[i], in column order
    std::function<void(const TableRows&)> apply;
    // Writes the object itself, not the merged rows, and so depends on apply having run before.
    std::function<bool(const QString&)> save;
    std::function<bool(const QString&)> makeDefault;
};

// The order of steps matters. Renaming comes before the merge, which would otherwise drop a row
// under its old name together with the user's value. Applying comes before saving, because the
// save writes what the object holds by then.
void migrateNamedFile(const QString& path, const NamedFileMigration& migration)
{
    if (!QFile::exists(path)) {
        // The caller's object is left as it is here, and also when the header is not found; apply
        // is not reached in either case.
        migration.makeDefault(path);
        return;
    }
    MigrationTable table;
    table.rows = readPreferenceTable(path);
    table.header = findHeaderRowWith(table.rows, migration.columns, migration.requiredColumns);
    if (!table.header.found()) {
        replaceByDefault(path, migration.makeDefault);
        return;
    }
    // A missing column is written again by the rewrite.
    table.changed = !allColumnsPresent(table.header);
    table.renameRows(migration.rename);
    table.merge(migration.currentNames, [&](int i) { return table.rowFor(migration.newRow(i)); });
    migration.apply(table.rows);
    // A file that is already current is left untouched on disk.
    if (table.changed)
        migration.save(path);
}

} // namespace

QString renamedSetting(const QString& name)
{
    const char* renamed = lookUp(kSettingRenames, name);
    return renamed ? QString::fromLatin1(renamed) : name;
}

QString renamedCommand(const QString& name, const Commands& commands)
{
    // The fixed table has priority, even over a name that is still a current command.
    if (const char* renamed = lookUp(kCommandRenames, name))
        return QString::fromLatin1(renamed);
    if (commands.contains(name))
        return name;
    // A fragment is replaced inside a longer name, and the result counts only if it is a current
    // command. Otherwise the next fragment is tried on the original name.
    for (const Rename& fragment : kCommandFragments) {
        if (!name.contains(QLatin1String(fragment.first)))
            continue;
        QString candidate = name;
        candidate.replace(QLatin1String(fragment.first), QLatin1String(fragment.second));
        if (commands.contains(candidate))
            return candidate;
    }
    // An unknown name comes back unchanged, and the merge then removes its row.
    return name;
}

void updateSettingsFile(Settings& settings, const QString& path)
{
    // Holds the settings that are written to the file, in the same order as currentNames, so that
    // newRow can find a setting by index.
    std::vector<const Setting*> stored;
    for (const Setting* setting : settings.settings) {
        if (setting->savedToFile)
            stored.push_back(setting);
    }
    NamedFileMigration migration;
    migration.columns = PreferenceColumns::settings();
    // The positions of "Setting" and "User Value"; the other columns can be missing and are
    // restored by the rewrite.
    migration.requiredColumns = {0, 4};
    migration.rename = renamedSetting;
    for (const Setting* setting : stored)
        migration.currentNames.append(setting->name);
    // The user value of a new row stays empty. The lambdas refer to local variables, which is
    // sound because migrateNamedFile calls them before this function returns.
    migration.newRow = [&](int i) {
        const Setting* s = stored[std::size_t(i)];
        return QStringList{s->name, commandScopeToText(s->scope), Settings::dataTypeName(s->dataType),
                           settings.getDefaultValueString(s->id), QString()};
    };
    migration.apply = [&settings](const TableRows& rows) { rowsToSettings(settings, rows); };
    migration.save = [&settings](const QString& file) { return saveSettingsFile(settings, file); };
    migration.makeDefault = makeDefaultSettingsFile;
    migrateNamedFile(path, migration);
}

void updateShortcutsFile(Commands& commands, const QString& path)
{
    NamedFileMigration migration;
    migration.columns = PreferenceColumns::shortcuts();
    // The positions of "Command" and "User Shortcut".
    migration.requiredColumns = {0, 2};
    migration.rename = [&commands](const QString& name) { return renamedCommand(name, commands); };
    for (const Command& command : commands.commands)
        migration.currentNames.append(command.name);
    migration.newRow = [&commands](int i) {
        const Command& command = commands.commands[std::size_t(i)];
        return QStringList{command.name, defaultShortcutCell(command.defaultShortcut), QString()};
    };
    migration.apply = [&commands](const TableRows& rows) { rowsToShortcuts(commands, rows); };
    migration.save = [&commands](const QString& file) { return saveShortcutsFile(commands, file); };
    migration.makeDefault = makeDefaultShortcutsFile;
    migrateNamedFile(path, migration);
}

// Rows are neither sorted nor matched against a list of names here, since users may add extensions
// of their own. Each row is normalised, and unknown option texts are replaced by fixed ones.
void updateExtensionsFile(ExtensionDataVec& list, const QString& path)
{
    if (!QFile::exists(path)) {
        makeDefaultExtensionsFile(path);
        // Loading the file just written fills the list through the same conversion as any other
        // read.
        loadExtensionsFile(list, path);
        return;
    }
    const TableRows rows = readPreferenceTable(path);
    enum { Name, Delimiter, SaveDelimiter, LineEnding, Encoding, Standard };
    const HeaderMatch header = findHeaderRow(rows, PreferenceColumns::extensionsRead(), 5);
    // The "Extension" column is required here, whereas rowsToExtensionData accepts a header
    // without it.
    if (!header.found() || !header.has(Name)) {
        // If the old file could not be replaced, the list keeps its present records.
        if (replaceByDefault(path, makeDefaultExtensionsFile))
            loadExtensionsFile(list, path);
        return;
    }

    // The table writer has no "Delimiter (Save)" column, so a file that still has one is rewritten
    // without it.
    bool rewrite = header.has(SaveDelimiter);
    ExtensionDataVec migrated;
    for (std::size_t r = std::size_t(header.row) + 1; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        const QString cell = header.cell(cells, Name);
        // A cell " CSV" becomes "csv" and causes a rewrite.
        const QString extension = cell.toLower().trimmed();
        if (extension != cell)
            rewrite = true;
        if (extension.isEmpty())
            continue;
        const QString delimiter = header.cell(cells, Delimiter);
        QString saveDelimiter = header.has(SaveDelimiter) ? header.cell(cells, SaveDelimiter) : delimiter;
        QString lineEnding = header.cell(cells, LineEnding);
        QString encoding = header.cell(cells, Encoding);
        QString standard = header.cell(cells, Standard);
        // Replaces a text that is not recognised and requests a rewrite, so the parsers below
        // receive a known text for the last three options.
        const auto fix = [&rewrite](QString& text, bool known, const char* fallback) {
            if (!known) {
                text = QString::fromLatin1(fallback);
                rewrite = true;
            }
        };
        fix(saveDelimiter, isValidDelimiterText(saveDelimiter), ",");
        fix(lineEnding, isKnownLineEndingText(lineEnding), "Windows");
        fix(encoding, isKnownEncodingText(encoding), "UTF-8");
        fix(standard, isKnownParsingStandardText(standard), "RFC 4180");
        migrated.emplace_back(extension, delimiter, saveDelimiter, lineEndingFromString(lineEnding),
                              encodingFromString(encoding), parsingStandardFromString(standard));
    }

    // Nothing needed correcting, so the rows already read are applied and the file is not written.
    if (!rewrite) {
        rowsToExtensionData(list, rows);
        return;
    }
    TableModel model;
    // The delimiters in `migrated` are still cell texts such as "\t" spelled with a backslash, so
    // they go back to the file as they were. The conversion to real characters happens in the last
    // step, which reads from the model and therefore does not depend on the write having
    // succeeded.
    extensionDataToTable(model, migrated);
    writePreferenceTable(model, path);
    tableToExtensionData(list, model);
}
