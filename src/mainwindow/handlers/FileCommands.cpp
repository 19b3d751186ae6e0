#include "mainwindow/handlers/FileCommands.h"

#include "document/TableDocument.h"
#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/FileCommandHost.h"
#include "mainwindow/prompts/FilePrompts.h"
#include "settings/Settings.h"
#include "widgets/FileActions.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// New tables and windows, opening, the file's place on the desktop and the File settings.

FileCommands::FileCommands(CommandHost& host, FileCommandHost& files)
    : m_host(host)
    , m_files(files)
    , m_prompts(std::make_unique<FilePrompts>(host, files, *this))
{
}

FileCommands::~FileCommands() = default;

// ---- New, open, exit ----

void FileCommands::newFile()
{
    m_files.addUntitledTable();
}

void FileCommands::newWindow()
{
    newWindow(QStringList());
}

void FileCommands::newWindow(const QStringList& filepaths)
{
    m_files.openNewWindow(filepaths);
}

void FileCommands::openFile(const QString& filepath)
{
    // The workspace tells itself whether anything opened.
    m_files.openFileInWorkspace(filepath);
}

bool FileCommands::openFile()
{
    const QString filters = fileDialogFilters(true);
    QString selected = filters.split(QStringLiteral(";;")).last();
    const QStringList files = QFileDialog::getOpenFileNames(nullptr, tr("Select one or more files to open."),
                                                            m_files.dialogStartFolder(), filters, &selected);
    if (files.isEmpty())
        return false;
    m_files.setDefaultFolder(QFileInfo(files.first()).absolutePath());
    return m_files.openFilesInWorkspace(files);
}

bool FileCommands::openFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(nullptr, tr("Open Folder"), m_files.dialogStartFolder(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    return m_files.openFolderInSideBar(folder);
}

bool FileCommands::openRecentFile()
{
    return m_prompts->askRecentFile();
}

void FileCommands::exit()
{
    m_files.closeWindow();
}

QString FileCommands::fileDialogFilters(bool for_open) const
{
    const ExtensionDataVec& rows = m_files.extensionRows();
    if (for_open) {
        QStringList patterns;
        for (const ExtensionData& row : rows) {
            if (row.extension == QLatin1String("(none)")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << QStringLiteral("*.%1").arg(row.extension.toLower());
            if (!row.extension.isEmpty())
                patterns << QStringLiteral("*.%1.gz").arg(row.extension.toLower());
        }
        return tr("All Files (*.*)") + QStringLiteral(";;") + tr("Table Files (%1)").arg(patterns.join(QLatin1Char(' ')));
    }
    QStringList filters{tr("All Files (*.*)")};
    for (const ExtensionData& row : rows) {
        if (row.extension == QLatin1String("(none)"))
            continue;
        filters << tr("%1 File (*.%2)").arg(row.extension.toUpper(), row.extension.toLower());
        if (!row.extension.isEmpty())
            filters << tr("%1 GZ File (*.%2.gz)").arg(row.extension.toUpper(), row.extension.toLower());
    }
    filters << tr("No Extension (*.)");
    return filters.join(QStringLiteral(";;"));
}

// ---- The file's place ----

void FileCommands::copyFilePathToClipboard(TableDocument& target)
{
    ::copyFilePathToClipboard(target.filePath());
}

void FileCommands::copyFolderPathToClipboard(TableDocument& target)
{
    ::copyFolderPathToClipboard(target.filePath());
}

void FileCommands::copyFileNameToClipboard(TableDocument& target)
{
    ::copyFileNameToClipboard(target.filePath());
}

void FileCommands::showFileInFileSystem(TableDocument& target)
{
    m_files.showInFileSystem(QFileInfo(target.filePath()).absoluteFilePath());
}

void FileCommands::openExternalTerminalToFilesDirectory(TableDocument& target)
{
    m_files.openExternalTerminal(QFileInfo(QFileInfo(target.filePath()).absoluteFilePath()).absolutePath());
}

void FileCommands::openFileInTextEditor(TableDocument& target)
{
    m_files.openInTextEditor(target.filePath(), m_host.hostSettings().getString(SettingId::TextEditor));
}

// ---- File settings ----

bool FileCommands::setTextEditor()
{
    bool chosen = false;
    const QString editor = chooseTextEditor(&chosen);
    if (!chosen)
        return false;
    m_files.setFileSettingText(SettingId::TextEditor, editor);
    return true;
}

void FileCommands::toggleSaveWithTrailingDelimiters()
{
    m_files.toggleFileSetting(SettingId::SaveWithTrailingDelimiters);
}

void FileCommands::toggleSaveAfterEachEdit()
{
    m_files.toggleFileSetting(SettingId::SaveAfterEachEdit);
}

void FileCommands::toggleRemoveExtraneousRowsColumnsOnFileSave()
{
    m_files.toggleFileSetting(SettingId::RemoveExtraneousRowsColumnsOnFileSave);
}

bool FileCommands::setBehaviorWhenFileIsChangedExternally()
{
    return m_files.askChangedExternallyBehavior();
}
