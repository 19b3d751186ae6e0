#pragma once

#include "core/MainWindowConfig.h"

#include <QString>

class QSettings;
class Settings;

// The interface state file "Quillgrid.ini" in the configuration folder: one
// window's MainWindowConfig in the groups "main", "analysis", "import" and
// "print", plus two keys of the application (the version that last wrote the
// preference files and the update version the user chose to ignore).

inline constexpr char kStateFileName[] = "Quillgrid.ini";

// The state file's path inside a configuration folder.
QString stateFilePath(const QString& configDirPath);

// What a read of the state file hands back besides the window's configuration.
struct StateFileReadResult
{
    bool hasWindowState = false;
    int savedWindowState = 0; // main/window_state read as an unsigned number
};

// Fills `config` from the file: the defaults, the home folder as default open
// folder, then every key that is present. The panel flags that are present are
// also stored in `settings` (when given). A damaged or foreign file gives the
// defaults for everything it does not hold in readable form.
StateFileReadResult readMainWindowConfig(QSettings& file, MainWindowConfig& config, Settings* settings);

// Writes every stored field of `config`, the preference-file version of this
// program and `ignoredUpdateVersion`; drops the older key margin_units.
void writeMainWindowConfig(QSettings& file, const MainWindowConfig& config, const QString& ignoredUpdateVersion);

// Writes the state file that `file` reads: its other keys kept, then what writeMainWindowConfig
// writes. The file is replaced through TableFileWriter, so a failed write leaves it as it was
// (the reason in `error`); on success `file` reads it again.
bool saveMainWindowConfig(QSettings& file, const MainWindowConfig& config, const QString& ignoredUpdateVersion,
                          QString* error = nullptr);

// The two keys of the application, as start-up reads them.
struct StateFileApplicationKeys
{
    bool hasPreferenceFileVersion = false;
    QString preferenceFileVersion;
    // Empty unless present and shorter than kMaxIgnoredVersionLength.
    QString ignoredUpdateVersion;
};

inline constexpr int kMaxIgnoredVersionLength = 64;

StateFileApplicationKeys readApplicationKeys(QSettings& file);
