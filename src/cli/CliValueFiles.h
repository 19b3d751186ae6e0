#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// Hands the values of a CLI command to the shell that runs it. Linux starts no program with one
// environment entry of 128 KiB or more (nor with a few MiB of them together), so such values go
// through files in a private folder instead: the shell reads each into a variable of the same
// name before the command line runs, and NAME_FILE names its file for programs that read it.
// The files live until other values are set.
class CliValueFiles
{
public:
    CliValueFiles();
    ~CliValueFiles();
    CliValueFiles(const CliValueFiles&) = delete;
    CliValueFiles& operator=(const CliValueFiles&) = delete;

    // Takes the values, writing the files of those too large for the environment. False, with
    // errorString(), when one cannot be written; the values before stay then.
    bool setValues(const QHash<QString, QString>& values);

    const QHash<QString, QString>& values() const { return m_values; }
    // The entries for the process environment.
    const QHash<QString, QString>& environment() const { return m_environment; }
    // Shell lines that read the files into their variables; empty without files.
    const QString& prelude() const { return m_prelude; }
    // The variables read from files, in name order.
    const QStringList& fileVariables() const { return m_fileVariables; }
    QString errorString() const { return m_error; }

private:
    QHash<QString, QString> m_values;
    std::unique_ptr<QTemporaryDir> m_folder;
    QHash<QString, QString> m_environment;
    QString m_prelude;
    QStringList m_fileVariables;
    QString m_error;
};
