/*
 * Turns the command list into JSON and back, and remembers the bytes last read or written so that
 * a later change by someone else can be noticed. A load decides what the next save does: if it
 * found a file it could not read or parse, that save first copies the file aside. The remembered
 * bytes, the missing flag and the kept flag are the state that loading, saving and the change
 * check share, so each path that touches the file has to leave them in step.
 */
#include "cli/CliCommandsFile.h"

#include "core/TableFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// A JSON string literal with the standard escapes, as QJsonDocument writes them.
QByteArray jsonString(const QString& text)
{
    // QJsonDocument holds an array or an object at its top level, so the string is wrapped in an
    // array and the two brackets are cut off: ["a"] has five bytes, and mid(1, 3) leaves "a" with
    // its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

CliCommandsFile::CliCommandsFile(QString path)
    : m_path(std::move(path))
{
}

QByteArray CliCommandsFile::toJson(const CliCommandVector& commands)
{
    QByteArray out = "[\n";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const CliCommand& command = commands[i];
        out += "    {\n";
        out += "        \"name\": " + jsonString(command.name) + ",\n";
        out += "        \"shortcut\": " + jsonString(command.shortcut) + ",\n";
        out += "        \"syntax\": " + jsonString(command.syntax) + "\n";
        out += i + 1 < commands.size() ? "    },\n" : "    }\n";
    }
    out += "]\n";
    return out;
}

bool CliCommandsFile::fromJson(const QByteArray& bytes, CliCommandVector* commands)
{
    commands->clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    const QJsonArray array = document.array();
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        CliCommand command;
        // A member that is absent or not a string reads as an empty string; the element is still
        // added.
        command.name = object.value(QLatin1String("name")).toString();
        command.syntax = object.value(QLatin1String("syntax")).toString();
        command.shortcut = object.value(QLatin1String("shortcut")).toString().toLower();
        commands->push_back(std::move(command));
    }
    return true;
}

CliCommandsFile::ReadState CliCommandsFile::loadOrCreate(CliCommandVector* commands)
{
    const ReadState state = load(commands);
    if (state == ReadState::Missing)
        save(*commands);
    return state;
}

CliCommandsFile::ReadState CliCommandsFile::load(CliCommandVector* commands)
{
    commands->clear();
    m_unreadableKept = true;
    QFile file(m_path);
    if (!file.exists()) {
        m_knownMissing = true;
        m_knownBytes.clear();
        return ReadState::Missing;
    }
    m_knownMissing = false;
    m_knownBytes.clear();
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        m_knownBytes = file.readAll();
        // readAll() returns what it got even when reading stops early, so only error() tells a
        // partial read from a whole one.
        read = file.error() == QFileDevice::NoError;
    }
    if (read && fromJson(m_knownBytes, commands))
        return ReadState::Read;
    commands->clear();
    // Makes the next save() copy the file before replacing it.
    m_unreadableKept = false;
    return ReadState::Unreadable;
}

bool CliCommandsFile::changedOnDisk() const
{
    QFile file(m_path);
    if (!file.exists())
        return !m_knownMissing;
    // A file that appeared since, or that cannot be opened, counts as changed.
    if (m_knownMissing || !file.open(QIODevice::ReadOnly))
        return true;
    return file.readAll() != m_knownBytes;
}

bool CliCommandsFile::keepUnreadableFile()
{
    if (!QFile::exists(m_path))
        return true;
    QString candidate = m_path + QLatin1String(".bak");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = m_path + QLatin1String(".bak") + QString::number(n);
    TableFileWriter copy;
    if (!copy.open(candidate, true) || !copy.copyFrom(m_path) || !copy.commit())
        return false;
    m_backupPath = candidate;
    return true;
}

CliCommandsFile::SaveResult CliCommandsFile::save(const CliCommandVector& commands)
{
    const bool backup_first = !m_unreadableKept;
    if (backup_first && !keepUnreadableFile())
        return SaveResult::Failed;
    // Set before the write, so that a retry after a failed write makes no second copy.
    m_unreadableKept = true;

    const QByteArray bytes = toJson(commands);
    if (!TableFileWriter::writeFile(m_path, bytes))
        return SaveResult::Failed;
    m_knownBytes = bytes;
    m_knownMissing = false;
    return backup_first ? SaveResult::SavedAfterBackup : SaveResult::Saved;
}
