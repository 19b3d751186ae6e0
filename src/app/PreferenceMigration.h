#pragma once

#include "core/ExtensionData.h"

#include <QString>

class Commands;
class Settings;

// Brings a preference file written by another program version into the
// current form, applies it like the loaders do and rewrites the file when
// anything had to change. A missing file is created with the defaults.
//
// A file is interpreted when it has the columns its loader reads (settings:
// "Setting" and "User Value"; shortcuts: "Command" and "User Shortcut";
// extensions: a header of at least five of the six names, "Extension" among
// them). Otherwise it is kept as "<name>.unreadable.csv" and replaced by the
// default file. Rows are ordered and merged by case-sensitive comparison of
// names, so every row of a current setting or command keeps its value.
void updateSettingsFile(Settings& settings, const QString& path);
void updateShortcutsFile(Commands& commands, const QString& path);
void updateExtensionsFile(ExtensionDataVec& list, const QString& path);

// The new name of an old setting or command name; the text itself when it was
// not renamed. Command names that are not current also have the old spellings
// "Column- Asc" and the like replaced inside them, when that gives a current name.
QString renamedSetting(const QString& name);
QString renamedCommand(const QString& name, const Commands& commands);
