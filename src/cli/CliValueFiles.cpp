/*
 * Splits a command's values between the process environment and files in a temporary folder, and
 * builds the shell lines that read the files back. setValues works on locals and moves them into
 * the members after the last file is committed, so a failure changes only m_error.
 */
#include "cli/CliValueFiles.h"

#include "cli/CliExpansion.h"
#include "core/TableFileWriter.h"

#include <QDir>
#include <QTemporaryDir>

// Defined here because the unique_ptr needs the complete QTemporaryDir, which the header only
// declares.
CliValueFiles::CliValueFiles() = default;
CliValueFiles::~CliValueFiles() = default;

bool CliValueFiles::setValues(const QHash<QString, QString>& values)
{
    const QStringList fileVariables = cliFileVariables(values);
    QHash<QString, QString> environment;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!fileVariables.contains(it.key()))
            environment.insert(it.key(), it.value());
    }
    std::unique_ptr<QTemporaryDir> folder;
    QString prelude;
    if (!fileVariables.isEmpty()) {
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quillgrid-cli-XXXXXX"));
        if (!folder->isValid()) {
            m_error = QStringLiteral("No folder for the values of the command could be made in %1: %2")
                          .arg(QDir::tempPath(), folder->errorString());
            return false;
        }
    }
    for (const QString& name : fileVariables) {
        const QString path = folder->filePath(name);
        const QByteArray bytes = values.value(name).toUtf8();
        TableFileWriter writer;
        if (!writer.open(path, true) || !writer.write(bytes.constData(), bytes.size()) || !writer.commit()) {
            m_error = QStringLiteral("%1 could not be written to %2: %3").arg(name, path, writer.errorString());
            return false;
        }
        // The prelude finds the file through this entry, so the shell needs both: for BIG it runs
        // cat on "$BIG_FILE" and then strips the x.
        environment.insert(name + QStringLiteral("_FILE"), path);
        // The "x" keeps the line breaks at the value's end, which $( ) would take away.
        prelude += QStringLiteral("%1=$(cat -- \"$%1_FILE\"; printf x); %1=${%1%x}\n").arg(name);
    }
    m_values = values;
    // Replacing the old folder deletes it with its files, so paths handed out earlier stop
    // working.
    m_folder = std::move(folder);
    m_environment = std::move(environment);
    m_prelude = std::move(prelude);
    m_fileVariables = fileVariables;
    m_error.clear();
    return true;
}
