#pragma once

#include <QString>

// The configuration folder "config" beside a program and the preference files
// in it. Nothing here creates or tests a file or folder.
class ConfigLocation
{
public:
    explicit ConfigLocation(const QString& programDirPath);
    // The folder of the running program (QCoreApplication::applicationDirPath).
    static ConfigLocation ofApplication();

    QString dirPath() const { return m_dirPath; }
    QString settingsUserFilePath() const;
    QString shortcutsUserFilePath() const;
    QString fileExtensionsUserFilePath() const;
    QString cliCommandsFilePath() const;
    QString tutorialFilePath() const;
    QString themesDirPath() const;

private:
    QString filePath(const char* fileName) const;

    QString m_dirPath;
};

// The same paths for the running program.
QString configDirPath();
QString settingsUserFilePath();
QString shortcutsUserFilePath();
QString fileExtensionsUserFilePath();
QString cliCommandsFilePath();
QString tutorialFilePath();
QString themesDirPath();

// Moves every file of the older sub-folder "Quillgrid" up into the
// configuration folder, replacing files of the same name, then removes the
// sub-folder. A file that cannot be moved stays, and so does the sub-folder,
// so that the next start tries again. Nothing is reported.
void migrateLegacyConfigFolder();
void migrateLegacyConfigFolder(const QString& configDirPath);
