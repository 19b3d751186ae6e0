#include "core/FilePaths.h"

#include <QDir>
#include <QFileInfo>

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
    extension = extension.toLower().trimmed();
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    return extension;
}

CharVec toCharVector(const QByteArray& bytes)
{
    return CharVec(bytes.constData(), std::size_t(bytes.size()));
}
