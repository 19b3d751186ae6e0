#include "core/FilePaths.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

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

namespace {

void setClipboardText(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

} // namespace

void copyFileNameToClipboard(QString path)
{
    setClipboardText(splitFilePath(path).fileName);
}

void copyFilePathToClipboard(QString path)
{
    setClipboardText(QDir::toNativeSeparators(splitFilePath(path).filePath));
}

void copyFolderPathToClipboard(QString path)
{
    setClipboardText(QDir::toNativeSeparators(splitFilePath(path).folderPath));
}

QString chooseTextEditor(bool* ok)
{
    const QString filter = QStringLiteral("Any files (*)");
    QString selectedFilter = filter;
    const QString path = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Select a text editor."),
                                                      QStringLiteral("/usr/bin"), filter, &selectedFilter);
    if (ok)
        *ok = !path.isEmpty();
    return path;
}

CharVec toCharVector(const QByteArray& bytes)
{
    return CharVec(bytes.constData(), std::size_t(bytes.size()));
}
