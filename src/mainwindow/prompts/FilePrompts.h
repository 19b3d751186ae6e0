#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class CommandHost;
class QWidget;
class Workspace;

// The answer to the question whether an existing file is replaced.
enum class OverwriteAnswer { Overwrite, DontOverwrite, Cancel };
OverwriteAnswer askOverwriteAnswer(QWidget* parent);

// The file prompts: one of the recent files that still exist, a name for a copy of a table's
// file, and a new name for it. Each keeps the file it was opened for until it is answered or
// opened again.
class FilePrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Renames a file and follows it with its table; false, with a message, when it failed.
    using RenameTableFile = std::function<bool(const QString& filepath_old, const QString& filepath_new)>;

    // The recent files are the workspace's, and it opens the files; the File commands rename.
    FilePrompts(CommandHost& host, Workspace& workspace, RenameTableFile rename_table_file);

    // ---- Open Recent File ----
    bool askRecentFile();
    bool recentFileAnswered(const QString& filepath);

    // ---- Duplicate File: the name of the copy, proposed beside the file ----
    // The prompt for the file; false (and no prompt) without one.
    bool askDuplicate(const QString& filepath);
    // The prompt again for the same file.
    bool askDuplicateName();
    // Copies the file to the answer and opens the copy; an existing target is asked about.
    bool duplicateAnswered(const QString& filepath);
    // "<folder>/<base name> Duplicate.<suffix>", and the part the prompt selects.
    QString duplicateProposal(int* select_start = nullptr, int* select_length = nullptr) const;

    // ---- Rename File: the path in the line with the base name selected ----
    bool askRename(const QString& filepath);
    bool askRenameName();
    // Renames the file to the answer; an existing target is asked about.
    bool renameAnswered(const QString& filepath);

private:
    CommandHost& m_host;
    Workspace& m_workspace;
    RenameTableFile m_renameTableFile;
    QString m_fileToDuplicate;
    QString m_fileToRename;
};
