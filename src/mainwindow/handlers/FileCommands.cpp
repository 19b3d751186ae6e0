/*
 * Carries out the File commands that create, open and locate files and that change the File
 * settings. Files and folders open through the workspace, which also supplies the folder the
 * dialogs start in; new windows, the file manager and the terminal go through the shell. The
 * dialogs' filters are built from the extension rows, and the commands on a table's file take its
 * path from the target document.
 */
#include "mainwindow/handlers/FileCommands.h"

#include "core/ExternalPrograms.h"
#include "document/TableDocument.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/FileShell.h"
#include "mainwindow/prompts/FilePrompts.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "view/PaneView.h"
#include "widgets/FileActions.h"
#include "widgets/QuestionBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

// New tables and windows, opening, the file's place on the desktop and the File settings.

FileCommands::FileCommands(CommandHost& host, Workspace& workspace, FileShell& shell, OutsideChanges& outside_changes,
                           Settings& settings, const ExtensionDataVec& extensions)
    : m_host(host)
    , m_workspace(workspace)
    , m_shell(shell)
    , m_outsideChanges(outside_changes)
    , m_settings(settings)
    , m_extensions(extensions)
    , m_prompts(std::make_unique<FilePrompts>(
          host, workspace,
          [this](const QString& filepath_old, const QString& filepath_new) {
              // The callback keeps a pointer to this object, which holds because m_prompts is
              // owned here and is destroyed with it.
              return renameTableFile(filepath_old, filepath_new);
          }))
{
}

// Defined here because std::unique_ptr needs the complete FilePrompts type to delete it.
FileCommands::~FileCommands() = default;

// ---- New, open, exit ----

void FileCommands::newFile()
{
    m_workspace.addUntitledTable();
}

void FileCommands::newWindow()
{
    newWindow(QStringList());
}

void FileCommands::newWindow(const QStringList& filepaths)
{
    m_shell.openNewWindow(filepaths);
}

void FileCommands::openFile(const QString& filepath)
{
    // The workspace tells itself whether anything opened.
    if (!filepath.isEmpty())
        m_workspace.openFiles(QStringList{filepath}, nullptr);
}

bool FileCommands::openFile()
{
    const QString filters = fileDialogFilters(true);
    // With for_open the list has two entries, all files and then the table files, so the last one
    // preselects the table files.
    QString selected = filters.split(QStringLiteral(";;")).last();
    const QStringList files = QFileDialog::getOpenFileNames(nullptr, tr("Select one or more files to open."),
                                                            m_workspace.dialogStartFolder(), filters, &selected);
    // A cancelled dialog returns no files and leaves the default folder as it was.
    if (files.isEmpty())
        return false;
    // The folder is stored before the files open, so it is kept even when opening them fails.
    m_workspace.setDefaultFolder(QFileInfo(files.first()).absolutePath());
    return m_workspace.openFiles(files, nullptr);
}

bool FileCommands::openFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(nullptr, tr("Open Folder"), m_workspace.dialogStartFolder(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // The empty path needs its own test: QDir takes it as the current directory, which exists.
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    return m_workspace.openFolder(folder);
}

bool FileCommands::openRecentFile()
{
    return m_prompts->askRecentFile();
}

void FileCommands::exit()
{
    m_shell.close();
}

// For opening, all extensions share one filter, so a folder shows every kind of table at once;
// otherwise each extension gets filters of its own. Rows "csv" and "(none)" give "Table Files
// (*.csv *.csv.gz *)" for opening.
QString FileCommands::fileDialogFilters(bool for_open) const
{
    const ExtensionDataVec& rows = m_extensions;
    if (for_open) {
        QStringList patterns;
        for (const ExtensionData& row : rows) {
            // A name without an extension has no wildcard of its own here, so this row widens the
            // filter to every file.
            if (row.extension == QLatin1String("(none)")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << QStringLiteral("*.%1").arg(row.extension.toLower());
            // An empty extension would give "*..gz", so it gets no compressed form.
            if (!row.extension.isEmpty())
                patterns << QStringLiteral("*.%1.gz").arg(row.extension.toLower());
        }
        // Spaces separate the patterns within one filter, while ";;" separates the filters
        // themselves.
        return tr("All Files (*.*)") + QStringLiteral(";;") + tr("Table Files (%1)").arg(patterns.join(QLatin1Char(' ')));
    }
    QStringList filters{tr("All Files (*.*)")};
    for (const ExtensionData& row : rows) {
        if (row.extension == QLatin1String("(none)"))
            continue;
        // A row "csv" gives "CSV File (*.csv)", then "CSV GZ File (*.csv.gz)". Passing both texts
        // in one arg call keeps a "%" in the first from being taken as a placeholder.
        filters << tr("%1 File (*.%2)").arg(row.extension.toUpper(), row.extension.toLower());
        if (!row.extension.isEmpty())
            filters << tr("%1 GZ File (*.%2.gz)").arg(row.extension.toUpper(), row.extension.toLower());
    }
    // This entry stands in for the "(none)" row skipped above and is added whether or not the rows
    // hold one.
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
    m_shell.showInFileSystem(QFileInfo(target.filePath()).absoluteFilePath());
}

void FileCommands::openExternalTerminalToFilesDirectory(TableDocument& target)
{
    // The path is made absolute before its folder is taken: "/data/a.csv" gives "/data".
    m_shell.openExternalTerminal(QFileInfo(QFileInfo(target.filePath()).absoluteFilePath()).absolutePath());
}

void FileCommands::openFileInTextEditor(TableDocument& target)
{
    const QString filepath = target.filePath();
    const QString editor_path = m_settings.getString(SettingId::TextEditor);
    QWidget* parent = m_host.dialogParent();
    // Every program is started with the file as an argument of its own, never through a shell.
    if (!editor_path.trimmed().isEmpty()) {
        // The setting is taken whole as the program's name, so arguments written after it are not
        // split off. The result only tells whether the program started, not whether it could open
        // the file.
        if (!QProcess::startDetached(editor_path, {filepath}, QString()))
            showMessage(parent, QStringLiteral("Invalid editor path.\n\n") +
                                    tr("\"%1\" could not be started.").arg(editor_path));
        // A chosen editor that fails to start ends here too; the desktop's handler is not tried in
        // its place.
        return;
    }
    // No program chosen: the desktop's handler, else $VISUAL or $EDITOR in a terminal.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(filepath)))
        return;
    const DefaultTextEditor editor = terminalTextEditor();
    if (editor.kind == DefaultTextEditor::Kind::None) {
        showMessage(parent, tr("No program could open %1: the desktop has no handler for it, and neither $VISUAL nor "
                               "$EDITOR names an editor (with a terminal emulator to run it in). Choose one with \"Set "
                               "Text Editor\".")
                                .arg(filepath));
        return;
    }
    const QString folder = QFileInfo(filepath).absolutePath();
    // The program started is the terminal, with the editor and the file in its arguments and the
    // file's folder as its working directory.
    if (!QProcess::startDetached(editor.terminal, editor.terminalArguments(filepath), folder))
        showMessage(parent,
                    tr("\"%1\" could not be started to open %2 in %3.").arg(editor.terminal, filepath, editor.editor));
}

// ---- File settings ----

bool FileCommands::setTextEditor()
{
    bool chosen = false;
    const QString editor = chooseTextEditor(&chosen);
    // The flag, not the text, tells a cancelled choice: an empty text with the flag set is stored,
    // and openFileInTextEditor then turns to the desktop's handler.
    if (!chosen)
        return false;
    m_settings.setString(SettingId::TextEditor, editor);
    m_workspace.pane()->processSettings();
    return true;
}

bool FileCommands::setBehaviorWhenFileIsChangedExternally()
{
    return m_shell.askChangedExternallyBehavior();
}
