#pragma once

#include "app/PreferenceTable.h"
#include "core/ExtensionData.h"

#include <QString>
#include <QStringList>

class Commands;
class Settings;
class TableModel;

// The three user preference files: "Settings (User).csv", "Shortcuts (User).csv"
// and "File Extensions (User).csv". Each is a comma-separated table (UTF-8
// without byte-order mark, CR LF, RFC 4180 quoting) with a header row of fixed
// names; readers find the header row and its columns by name.

namespace PreferenceColumns {
QStringList settings();   // Setting, Scope, Type, Default Value, User Value
QStringList shortcuts();  // Command, Default Shortcut, User Shortcut
QStringList extensions(); // Extension, Delimiter, Line Ending, Encoding, Parsing Standard
// What the extension readers look for: the written names and "Delimiter (Save)".
QStringList extensionsRead();
} // namespace PreferenceColumns

// How the last read of a file went.
enum class PreferenceFileRead { Missing, Usable, Unusable };

ExtensionDataVec defaultExtensionDataList();

void extensionDataToTable(TableModel& model, const ExtensionDataVec& list);
void settingsToTable(TableModel& model, const Settings& settings);
void shortcutsToTable(TableModel& model, const Commands& commands);

// The readers apply a loaded table; false when it has no usable header row
// (settings and extensions are then left alone, shortcuts are at their defaults).
bool tableToExtensionData(ExtensionDataVec& list, const TableModel& model);
bool tableToSettings(Settings& settings, const TableModel& model);
bool tableToShortcuts(Commands& commands, const TableModel& model);
bool rowsToExtensionData(ExtensionDataVec& list, const TableRows& rows);
bool rowsToSettings(Settings& settings, const TableRows& rows);
bool rowsToShortcuts(Commands& commands, const TableRows& rows);

PreferenceFileRead loadExtensionsFile(ExtensionDataVec& list, const QString& path);
PreferenceFileRead loadSettingsFile(Settings& settings, const QString& path);
PreferenceFileRead loadShortcutsFile(Commands& commands, const QString& path);

// Write through a staging file and report success; a failed write leaves the
// file on disk as it was.
bool saveExtensionsFile(const ExtensionDataVec& list, const QString& path);
bool saveSettingsFile(const Settings& settings, const QString& path);
bool saveShortcutsFile(const Commands& commands, const QString& path);
bool makeDefaultExtensionsFile(const QString& path);
bool makeDefaultSettingsFile(const QString& path);
bool makeDefaultShortcutsFile(const QString& path);

// A "Delimiter" cell in its in-memory form: "(none)" no delimiter, "\t" and
// "tab" a tab, "\s" and "space" a space, a lone double quote a comma; any
// other text unchanged (case-sensitive).
QString delimiterFromCell(const QString& cell);
// The "Default Shortcut" and "User Shortcut" cells of a command.
QString defaultShortcutCell(const QString& defaultShortcut);
QString userShortcutCell(const QString& shortcut, const QString& defaultShortcut);
