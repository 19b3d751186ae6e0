#pragma once

#include "cli/CliCommand.h"

#include <QByteArray>
#include <QString>

// "CLI Commands.json": a JSON array of objects with the string members "name", "shortcut" and
// "syntax", written with four- and eight-space indentation. Reading accepts any JSON layout,
// skips elements that are not objects and lower-cases the shortcuts.
//
// A file that exists but cannot be read as an array is never written over unseen: the first
// save copies it to "CLI Commands.json.bak" (or the next free "….bak2", "….bak3") and reports
// the backup once. Saves and the backup go through TableFileWriter, so a failed write leaves the
// old file whole.
class CliCommandsFile
{
public:
    enum class ReadState { Missing, Read, Unreadable };
    enum class SaveResult { Saved, SavedAfterBackup, Failed };

    explicit CliCommandsFile(QString path);

    QString path() const { return m_path; }
    ReadState load(CliCommandVector* commands);
    // load(), with a missing list written empty; when even that fails nothing is lost, and the
    // next change reports its own failed save.
    ReadState loadOrCreate(CliCommandVector* commands);
    // Writes the list; SavedAfterBackup when an unreadable file was first kept as backupPath().
    SaveResult save(const CliCommandVector& commands);
    // Whether the file's bytes differ from those last read or written here (another window
    // wrote it).
    bool changedOnDisk() const;
    QString backupPath() const { return m_backupPath; }

    static QByteArray toJson(const CliCommandVector& commands);
    // False when the bytes are not a JSON array.
    static bool fromJson(const QByteArray& bytes, CliCommandVector* commands);

private:
    bool keepUnreadableFile();

    QString m_path;
    QByteArray m_knownBytes;
    bool m_knownMissing = true;
    bool m_unreadableKept = true; // nothing to keep until a load finds an unreadable file
    QString m_backupPath;
};
