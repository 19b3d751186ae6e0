#pragma once

#include "app/PreferenceFiles.h"
#include "core/ConfigPaths.h"

#include <array>

class Commands;
class Settings;

// The configuration folder "config" beside the program when the program's folder
// is writable (or the folder exists and is); otherwise the same folder under the
// user's configuration folder ("~/.config/Quillgrid/config").
ConfigLocation userConfigLocation();
// The same choice for a given program folder and user configuration folder.
ConfigLocation configLocationFor(const QString& programDir, const QString& userConfigDir);
// Creates the folder (owner-only) when missing; true when it existed before.
bool ensureConfigFolder(const ConfigLocation& location);

// The three preference files of one configuration folder, with what their last
// read found. A file that was there but could not be read is kept beside it as
// "<name>.unreadable.csv" before it is written over, so that a typo in its
// header row never costs the user's preferences.
class UserPreferenceFiles
{
public:
    explicit UserPreferenceFiles(ConfigLocation location);

    const ConfigLocation& location() const { return m_location; }

    void load(Settings& settings, Commands& commands, ExtensionDataVec& extensions);
    // Brings files of another program version into the current form.
    void update(Settings& settings, Commands& commands, ExtensionDataVec& extensions);
    void loadSettings(Settings& settings);
    void loadShortcuts(Commands& commands);
    void loadExtensions(ExtensionDataVec& extensions);

    // Writes the three files from memory; false when one could not be written
    // (that file is left as it was, and a line goes to stderr).
    bool saveAll(const Settings& settings, const Commands& commands, const ExtensionDataVec& extensions);

    bool isUnreadable(int file) const { return m_unreadable[std::size_t(file)]; }

    enum File { SettingsFile = 0, ShortcutsFile = 1, ExtensionsFile = 2 };

private:
    void remember(File file, PreferenceFileRead read);
    bool save(File file, const QString& path, const std::function<bool(const QString&)>& write);

    ConfigLocation m_location;
    std::array<bool, 3> m_unreadable{};
};
