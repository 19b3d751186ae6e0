/*
 * Builds the paths of the preference files in the config folder beside the program, and moves the
 * files of an older sub-folder up into it. The free functions make a new ConfigLocation on each
 * call, so they need the QCoreApplication object to exist already. The migration goes file by file
 * and drops the sub-folder only when each listed file has been copied.
 */
#include "core/ConfigPaths.h"

#include "core/TableFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

ConfigLocation::ConfigLocation(const QString& programDirPath)
    : m_dirPath(programDirPath + QLatin1String("/config"))
{
}

ConfigLocation ConfigLocation::ofApplication()
{
    return ConfigLocation(QCoreApplication::applicationDirPath());
}

QString ConfigLocation::filePath(const char* fileName) const
{
    // absoluteFilePath resolves a relative program folder against the current directory, whereas
    // dirPath and themesDirPath return it as it was given.
    return QDir(m_dirPath).absoluteFilePath(QString::fromLatin1(fileName));
}

QString ConfigLocation::settingsUserFilePath() const { return filePath("Settings (User).csv"); }
QString ConfigLocation::shortcutsUserFilePath() const { return filePath("Shortcuts (User).csv"); }
QString ConfigLocation::fileExtensionsUserFilePath() const { return filePath("File Extensions (User).csv"); }
QString ConfigLocation::cliCommandsFilePath() const { return filePath("CLI Commands.json"); }
QString ConfigLocation::tutorialFilePath() const { return filePath("Tutorial (Fake Data).csv"); }
QString ConfigLocation::themesDirPath() const { return m_dirPath + QLatin1String("/Themes"); }

QString configDirPath() { return ConfigLocation::ofApplication().dirPath(); }
QString settingsUserFilePath() { return ConfigLocation::ofApplication().settingsUserFilePath(); }
QString shortcutsUserFilePath() { return ConfigLocation::ofApplication().shortcutsUserFilePath(); }
QString fileExtensionsUserFilePath() { return ConfigLocation::ofApplication().fileExtensionsUserFilePath(); }
QString cliCommandsFilePath() { return ConfigLocation::ofApplication().cliCommandsFilePath(); }
QString tutorialFilePath() { return ConfigLocation::ofApplication().tutorialFilePath(); }
QString themesDirPath() { return ConfigLocation::ofApplication().themesDirPath(); }

void migrateLegacyConfigFolder() { migrateLegacyConfigFolder(configDirPath()); }

void migrateLegacyConfigFolder(const QString& configDirPath)
{
    const QDir target(configDirPath);
    QDir legacy(configDirPath);
    // cd fails when the sub-folder does not exist, which is also the state after a complete
    // migration.
    if (!legacy.cd(QStringLiteral("Quillgrid")))
        return;

    bool allMoved = true;
    // Hidden files are listed too, because removeRecursively below would otherwise delete them
    // uncopied.
    const QStringList names = legacy.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& name : names) {
        const QString from = legacy.filePath(name);
        const QString to = target.filePath(name);
        // The legacy file replaces the current one only once its copy is complete on disk.
        TableFileWriter writer;
        // Each step runs only if the one before it succeeded. After a failure the source stays and
        // the loop goes on with the next file.
        if (!writer.open(to, true) || !writer.copyFrom(from) || !writer.commit()) {
            allMoved = false;
            continue;
        }
        QFile::remove(from);
    }
    if (allMoved)
        legacy.removeRecursively();
}
