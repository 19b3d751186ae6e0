/*
 * Chooses the configuration folder and loads, migrates and saves the three preference files in it.
 * Each load records in m_unreadable whether its file was unusable, and save() consults that record
 * before it writes over the file. So the loads have to come before saveAll for an unreadable file
 * to be kept. The folder functions stand apart: they pick or create the folder, and the class
 * takes its location as given.
 */
#include "app/UserPreferenceFiles.h"

#include "app/PreferenceMigration.h"
#include "app/PreferenceTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

ConfigLocation userConfigLocation()
{
    return configLocationFor(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

ConfigLocation configLocationFor(const QString& programDir, const QString& userConfigDir)
{
    const ConfigLocation beside(programDir);
    const QFileInfo folder(beside.dirPath());
    // An existing folder is judged by itself, a missing one by whether the program folder is
    // writable. So a read-only folder inside a writable program folder still leads to the user's
    // folder, as does a plain file of that name.
    if (folder.exists() ? (folder.isDir() && folder.isWritable()) : QFileInfo(programDir).isWritable())
        return beside;
    return ConfigLocation(QDir(userConfigDir).filePath(QStringLiteral("Quillgrid")));
}

bool ensureConfigFolder(const ConfigLocation& location)
{
    const QString path = location.dirPath();
    if (QFileInfo(path).isDir())
        return true;
    if (!QDir().mkpath(path))
        std::fprintf(stderr, "Quillgrid: could not create the configuration folder \"%s\".\n", qPrintable(path));
    else
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Reached both when the folder was just created and when that failed, so false means only that
    // it was not there before.
    return false;
}

UserPreferenceFiles::UserPreferenceFiles(ConfigLocation location)
    : m_location(std::move(location))
{
}

void UserPreferenceFiles::remember(File file, PreferenceFileRead read)
{
    // Each read replaces the earlier finding, so a file that reads well again loses its mark.
    m_unreadable[std::size_t(file)] = read == PreferenceFileRead::Unusable;
}

void UserPreferenceFiles::load(Settings& settings, Commands& commands, ExtensionDataVec& extensions)
{
    loadSettings(settings);
    loadShortcuts(commands);
    loadExtensions(extensions);
}

void UserPreferenceFiles::update(Settings& settings, Commands& commands, ExtensionDataVec& extensions)
{
    // A file the migration cannot read is kept aside and replaced by the defaults.
    updateSettingsFile(settings, m_location.settingsUserFilePath());
    updateShortcutsFile(commands, m_location.shortcutsUserFilePath());
    updateExtensionsFile(extensions, m_location.fileExtensionsUserFilePath());
    m_unreadable = {};
}

void UserPreferenceFiles::loadSettings(Settings& settings)
{
    remember(SettingsFile, loadSettingsFile(settings, m_location.settingsUserFilePath()));
}

void UserPreferenceFiles::loadShortcuts(Commands& commands)
{
    remember(ShortcutsFile, loadShortcutsFile(commands, m_location.shortcutsUserFilePath()));
}

void UserPreferenceFiles::loadExtensions(ExtensionDataVec& extensions)
{
    remember(ExtensionsFile, loadExtensionsFile(extensions, m_location.fileExtensionsUserFilePath()));
}

bool UserPreferenceFiles::save(File file, const QString& path, const std::function<bool(const QString&)>& write)
{
    // The order matters: a copy is tried only for a marked file that has content, and the write is
    // refused only when that copy fails.
    if (m_unreadable[std::size_t(file)] && hasContent(path) && !keepUnreadableCopy(path)) {
        std::fprintf(stderr, "Quillgrid: \"%s\" could not be read and is left as it was.\n", qPrintable(path));
        return false;
    }
    if (!write(path))
        return false;
    // Cleared only after a successful write, so after a failed one the next save still looks after
    // the old content.
    m_unreadable[std::size_t(file)] = false;
    return true;
}

bool UserPreferenceFiles::saveAll(const Settings& settings, const Commands& commands,
                                  const ExtensionDataVec& extensions)
{
    // Each result gets its own variable first; chaining the calls with && would skip the later
    // files after one failure.
    const bool settingsSaved = save(SettingsFile, m_location.settingsUserFilePath(),
                                    [&settings](const QString& path) { return saveSettingsFile(settings, path); });
    const bool shortcutsSaved = save(ShortcutsFile, m_location.shortcutsUserFilePath(),
                                     [&commands](const QString& path) { return saveShortcutsFile(commands, path); });
    const bool extensionsSaved =
        save(ExtensionsFile, m_location.fileExtensionsUserFilePath(),
             [&extensions](const QString& path) { return saveExtensionsFile(extensions, path); });
    return settingsSaved && shortcutsSaved && extensionsSaved;
}
