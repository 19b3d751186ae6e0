/*
 * Reads what the disk says about a path and keeps file names within what a folder accepts.
 * splitFilePath fills its parts from one QFileInfo lookup, and cutFileName is meant to receive the
 * limit that fileNameByteLimit reports.
 */
#include "core/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

FilePathParts splitFilePath(QString path)
{
    FilePathParts parts;
    const QFileInfo info(path);
    if (info.isDir()) {
        parts.kind = 0;
        parts.folderPath = info.absoluteFilePath();
        parts.folderName = info.fileName();
    } else if (info.isFile()) {
        parts.kind = 1;
        parts.folderPath = info.absolutePath();
        parts.folderName = info.absoluteDir().dirName();
        parts.fileName = info.fileName();
        parts.filePath = info.filePath();
        parts.suffix = info.suffix();
        parts.size = info.size();
        // "a.tar.gz" gives the pieces a, tar and gz, so the base name is "a.tar". A name without a
        // dot is one piece, which is dropped, leaving an empty base name.
        QStringList pieces = parts.fileName.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        pieces.removeLast();
        parts.baseName = pieces.join(QLatin1Char('.'));
    }
    return parts;
}

QString normalizeFileExtension(QString extension)
{
    if (extension.isEmpty())
        return extension;
    // Trimming comes before the dot test, so " .CSV " still loses its dot and gives "csv".
    extension = extension.toLower().trimmed();
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    return extension;
}

CharVec toCharVector(const QByteArray& bytes)
{
    return CharVec(bytes.constData(), std::size_t(bytes.size()));
}

int fileNameByteLimit(const QString& folderPath)
{
    const long limit = ::pathconf(QFile::encodeName(folderPath).constData(), _PC_NAME_MAX);
    // pathconf returns -1 on failure or where there is no limit, which falls back to 255.
    return limit > 0 && limit < 4096 ? int(limit) : 255;
}

QString cutFileName(const QString& name, int maxBytes)
{
    if (QFile::encodeName(name).size() <= maxBytes)
        return name;
    qsizetype end = 0;
    int bytes = 0;
    while (end < name.size()) {
        // A surrogate pair is one character.
        const qsizetype step = name.at(end).isHighSurrogate() && end + 1 < name.size() ? 2 : 1;
        const int size = int(QFile::encodeName(name.mid(end, step)).size());
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += step;
    }
    return name.left(end);
}
