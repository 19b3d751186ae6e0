#pragma once

#include <QCoreApplication>
#include <QString>

class CommandHost;
class FileCommandHost;
class QWidget;

// The answer to the question whether an existing file is replaced.
enum class OverwriteAnswer { Overwrite, DontOverwrite, Cancel };
OverwriteAnswer askOverwriteAnswer(QWidget* parent);

// The file prompts: a name for a copy of a table's file. Each keeps the file it was opened for
// until it is answered or opened again.
class FilePrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    FilePrompts(CommandHost& host, FileCommandHost& files);

    // ---- Duplicate File: the name of the copy, proposed beside the file ----
    // The prompt for the file; false (and no prompt) without one.
    bool askDuplicate(const QString& filepath);
    // The prompt again for the same file.
    bool askDuplicateName();
    // Copies the file to the answer and opens the copy; an existing target is asked about.
    bool duplicateAnswered(const QString& filepath);
    // "<folder>/<base name> Duplicate.<suffix>", and the part the prompt selects.
    QString duplicateProposal(int* select_start = nullptr, int* select_length = nullptr) const;

private:
    CommandHost& m_host;
    FileCommandHost& m_files;
    QString m_fileToDuplicate;
};
