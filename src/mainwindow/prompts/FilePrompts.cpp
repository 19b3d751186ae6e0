#include "mainwindow/MainWindow.h"

#include "core/FilePaths.h"
#include "view/Launcher.h"
#include "widgets/QuestionBox.h"

#include <QDir>
#include <QFile>

// The file prompts: one of the recent files that still exist, and a new name for the file
// behind a table (its path in the line with the base name selected).

bool MainWindow::onOpenRecentFilePrompt()
{
    if (m_recentFilepaths.isEmpty())
        return true;
    PromptChain::Step step;
    step.prompt = tr("Open Recent File:");
    for (const QString& path : m_recentFilepaths) {
        const FilePathParts parts = splitFilePath(path);
        if (parts.kind != 1 || parts.fileName.isEmpty() || !QFile::exists(parts.filePath))
            continue;
        step.options.emplace_back(parts.fileName, QDir::toNativeSeparators(parts.folderPath), parts.filePath);
    }
    return PromptChain::askWindow(*this, step, [this](const QString& answer) { onOpenRecentFilePromptResponseReceived(answer); });
}

bool MainWindow::onOpenRecentFilePromptResponseReceived(QString file_string)
{
    // A file removed since the list was shown (or typed text) opens nothing.
    if (!QFile::exists(file_string))
        return false;
    openFile(file_string);
    return true;
}

bool MainWindow::onRenameFilePrompt()
{
    const QString path = m_fileToRename;
    const FilePathParts parts = splitFilePath(path);
    PromptChain::Step step;
    step.prompt = tr("Rename File:");
    step.prefill = path;
    if (!PromptChain::askWindow(*this, step, [this](const QString& answer) { onRenameFilePromptReceived(answer); }))
        return false;
    // The base name is selected, the suffix left out.
    const qsizetype start = parts.fileName.isEmpty() ? -1 : path.indexOf(parts.fileName);
    if (m_launcher && start >= 0)
        m_launcher->setPromptEditorSelection(int(start), int(parts.baseName.size()));
    return true;
}

bool MainWindow::onRenameFilePromptReceived(QString filepath_str)
{
    const QString path = m_fileToRename;
    if (filepath_str == splitFilePath(path).filePath)
        return false;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showMessage(this, tr("The file doesn't exist. Save it first."));
        return false;
    }
    if (QFileInfo::exists(filepath_str)) {
        switch (askOverwrite()) {
        case OverwriteAnswer::Overwrite:
            // The target is not removed here: the rename replaces it, or leaves both files.
            break;
        case OverwriteAnswer::DontOverwrite:
            return onRenameFilePrompt();
        case OverwriteAnswer::Cancel:
            return false;
        }
    }
    return renameFile(path, filepath_str);
}
