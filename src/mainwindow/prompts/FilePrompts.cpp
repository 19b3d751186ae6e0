#include "mainwindow/prompts/FilePrompts.h"

#include "core/FilePaths.h"
#include "mainwindow/FileTransfer.h"
#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/FileCommandHost.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/Launcher.h"
#include "widgets/QuestionBox.h"

#include <QFileInfo>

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

FilePrompts::FilePrompts(CommandHost& host, FileCommandHost& files)
    : m_host(host)
    , m_files(files)
{
}

// ---- Duplicate File ----

bool FilePrompts::askDuplicate(const QString& filepath)
{
    m_fileToDuplicate = filepath;
    // An untitled table has no file to copy.
    if (m_fileToDuplicate.isEmpty())
        return false;
    return askDuplicateName();
}

QString FilePrompts::duplicateProposal(int* select_start, int* select_length) const
{
    const FilePathParts parts = splitFilePath(m_fileToDuplicate);
    const QString word = QStringLiteral("Duplicate");
    const QString proposal = QStringLiteral("%1/%2 %3.%4").arg(parts.folderPath, parts.baseName, word, parts.suffix);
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
    QObject::connect(launcher, &Launcher::launcherResponseSignal, launcher,
                     [this](const QString& answer) { duplicateAnswered(answer); });
    prompts.showPrompt(launcher);
    return true;
}

bool FilePrompts::duplicateAnswered(const QString& filepath)
{
    m_files.forgetPromptOptions();
    const QString source = m_fileToDuplicate;
    QWidget* parent = m_host.dialogParent();
    // The source written otherwise ("./a.csv", a linked folder) is the source too.
    if (filepath == source || isSameFile(filepath, source)) {
        showMessage(parent, tr("Choose a different name from the original."));
        askDuplicateName();
        return false;
    }
    if (!QFileInfo(source).isFile()) {
        showMessage(parent, tr("The file doesn't exist. Save it first."));
        return false;
    }
    if (QFileInfo::exists(filepath)) {
        const OverwriteAnswer answer = askOverwriteAnswer(parent);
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
    m_files.openFileInWorkspace(filepath);
    return true;
}
