/*
 * Asks for a path or a recent file, then duplicates, renames or opens it. Duplicating and renaming
 * each keep their source path in a member, so that the name prompt can be shown again without the
 * caller. The answer handlers test the disk afresh, because files may have come or gone while the
 * prompt was open, and ask before an existing target is replaced. Copying and opening happen here,
 * while the rename itself is left to the callback given to the constructor.
 */
#include "mainwindow/prompts/FilePrompts.h"

#include "core/FilePaths.h"
#include "core/FileTransfer.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/workspace/Workspace.h"
#include "view/Launcher.h"
#include "widgets/QuestionBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Any result other than 0 or 1 counts as Cancel, so an unexpected one does not lead to
// overwriting.
OverwriteAnswer askOverwriteAnswer(QWidget* parent)
{
    switch (askOverwrite(parent)) {
    case 0:
        return OverwriteAnswer::Overwrite;
    case 1:
        return OverwriteAnswer::DontOverwrite;
    default:
        return OverwriteAnswer::Cancel;
    }
}

FilePrompts::FilePrompts(CommandHost& host, Workspace& workspace, RenameTableFile rename_table_file)
    : m_host(host)
    , m_workspace(workspace)
    , m_renameTableFile(std::move(rename_table_file))
{
}

// ---- Duplicate File ----

bool FilePrompts::askDuplicate(const QString& filepath)
{
    // Assigned even when empty, so no path from an earlier command stays behind.
    m_fileToDuplicate = filepath;
    // An untitled table has no file to copy.
    if (m_fileToDuplicate.isEmpty())
        return false;
    return askDuplicateName();
}

// For folder /data, base name a and suffix csv the proposal is "/data/a Duplicate.csv", with the
// selection starting at 7 and 10 characters long. Either pointer may be null.
QString FilePrompts::duplicateProposal(int* select_start, int* select_length) const
{
    const FilePathParts parts = splitFilePath(m_fileToDuplicate);
    const QString word = QStringLiteral("Duplicate");
    // The four values are filled in by one call, so a %1 or %2 within a folder or file name is not
    // replaced in turn.
    const QString proposal = QStringLiteral("%1/%2 %3.%4").arg(parts.folderPath, parts.baseName, word, parts.suffix);
    // The suffix is part of the search, so that a base name already ending in the word is passed
    // over: "/data/a Duplicate Duplicate.csv" matches at 17, not at 7.
    if (select_start)
        *select_start = int(proposal.indexOf(QStringLiteral(" %1.%2").arg(word, parts.suffix)));
    if (select_length)
        *select_length = int(word.size()) + 1;
    return proposal;
}

bool FilePrompts::askDuplicateName()
{
    // The proposal's " Duplicate" is selected, so that typing replaces the space and the word.
    int select_start = -1;
    int select_length = 0;
    const QString proposal = duplicateProposal(&select_start, &select_length);
    PromptHost& prompts = m_host.promptHost();
    Launcher* launcher = prompts.makePrompt(tr("Duplicate File Name:"), false);
    launcher->setPromptEditorText(proposal);
    launcher->setPromptEditorSelection(select_start, select_length);
    launcher->adjustHeight(0);
    launcher->setShowAgain([this] { askDuplicateName(); });
    QObject::connect(launcher, &Launcher::launcherResponseSignal, launcher,
                     [this](const QString& answer) { duplicateAnswered(answer); });
    prompts.showPrompt(launcher);
    return true;
}

// Returns true only once the copy has been made and handed to the workspace. Asking for the name
// again also returns false.
bool FilePrompts::duplicateAnswered(const QString& filepath)
{
    m_host.promptHost().clearBreadcrumbs();
    const QString source = m_fileToDuplicate;
    QWidget* parent = m_host.dialogParent();
    // The source written otherwise ("./a.csv", a linked folder) is the source too.
    if (filepath == source || isSameFile(filepath, source)) {
        showMessage(parent, tr("Choose a different name from the original."));
        askDuplicateName();
        return false;
    }
    // Comes before the overwrite question, so the user is not asked about a target when there is
    // nothing to copy.
    if (!QFileInfo(source).isFile()) {
        showMessage(parent, tr("The file doesn't exist. Save it first."));
        return false;
    }
    if (QFileInfo::exists(filepath)) {
        const OverwriteAnswer answer = askOverwriteAnswer(parent);
        // Declining goes back to the name prompt, while cancelling ends the command; neither
        // touches the target.
        if (answer == OverwriteAnswer::DontOverwrite)
            askDuplicateName();
        if (answer != OverwriteAnswer::Overwrite)
            return false;
    }
    // The target is replaced only by a complete copy.
    if (copyFileSafely(source, filepath) != TransferResult::Done) {
        showMessage(parent, tr("The file could not be copied."));
        return false;
    }
    m_workspace.openFiles(QStringList{filepath}, nullptr);
    return true;
}

// ---- Open Recent File: the recent files that still exist ----

bool FilePrompts::askRecentFile()
{
    const QStringList recent = m_workspace.recentFiles().paths();
    // With no recent files no prompt opens, yet the command counts as handled.
    if (recent.isEmpty())
        return true;
    PromptChain::Step step;
    step.prompt = tr("Open Recent File:");
    step.again = [this] { askRecentFile(); };
    for (const QString& path : recent) {
        const FilePathParts parts = splitFilePath(path);
        // Only the prompt leaves such entries out; the stored list is not changed.
        if (parts.kind != 1 || parts.fileName.isEmpty() || !QFile::exists(parts.filePath))
            continue;
        // The folder tells files of the same name apart, and the full path is the answer.
        step.options.emplace_back(parts.fileName, QDir::toNativeSeparators(parts.folderPath), parts.filePath);
    }
    return PromptChain::askWindow(m_host.promptHost(), step,
                                  [this](const QString& answer) { recentFileAnswered(answer); });
}

bool FilePrompts::recentFileAnswered(const QString& filepath)
{
    // A file removed since the list was shown (or typed text) opens nothing.
    if (!QFile::exists(filepath))
        return false;
    m_workspace.openFiles(QStringList{filepath}, nullptr);
    return true;
}

// ---- Rename File: the file's path in the line with its base name selected ----

bool FilePrompts::askRename(const QString& filepath)
{
    // An empty path is not refused here; renameAnswered reports it when a new name has been given.
    m_fileToRename = filepath;
    return askRenameName();
}

bool FilePrompts::askRenameName()
{
    PromptChain::Step step;
    step.prompt = tr("Rename File:");
    step.again = [this] { askRenameName(); };
    step.prefill = m_fileToRename;
    // The base name is selected, the suffix left out.
    const FilePathParts parts = splitFilePath(m_fileToRename);
    // For "/data/a.csv" the name starts at 6 and the base name has length 1, so only "a" is
    // selected. With -1 the step keeps its default selection.
    const qsizetype start = parts.fileName.isEmpty() ? -1 : m_fileToRename.indexOf(parts.fileName);
    if (start >= 0) {
        step.prefillSelectionStart = int(start);
        step.prefillSelectionLength = int(parts.baseName.size());
    }
    return PromptChain::askWindow(m_host.promptHost(), std::move(step),
                                  [this](const QString& answer) { renameAnswered(answer); });
}

bool FilePrompts::renameAnswered(const QString& filepath)
{
    const QString path = m_fileToRename;
    // An unchanged name ends the command quietly. Without this test the file itself would be found
    // as an existing target and the overwrite question would appear.
    if (filepath == splitFilePath(path).filePath)
        return false;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showMessage(m_host.dialogParent(), tr("The file doesn't exist. Save it first."));
        return false;
    }
    if (QFileInfo::exists(filepath)) {
        switch (askOverwriteAnswer(m_host.dialogParent())) {
        case OverwriteAnswer::Overwrite:
            // The target is not removed here: the rename replaces it, or leaves both files.
            break;
        case OverwriteAnswer::DontOverwrite:
            return askRenameName();
        case OverwriteAnswer::Cancel:
            return false;
        }
    }
    // The result is the callback's own.
    return m_renameTableFile(path, filepath);
}
