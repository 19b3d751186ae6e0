#include "core/FileTransfer.h"

#include "core/TableFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <cstdio>
#include <cstring>

namespace {

QString canonicalOrFolderForm(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(info.fileName());
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool isSameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString ca = canonicalOrFolderForm(a);
    return !ca.isEmpty() && ca == canonicalOrFolderForm(b);
}

bool isFileWritable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isWritable())
        return false;
    // The superuser passes the permission test; a file without any write bit still counts
    // as read-only, as the save path treats it.
    if (!(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)))
        return false;
    QFile file(path);
    const bool ok = file.open(QIODevice::Append | QIODevice::ExistingOnly);
    file.close();
    return ok;
}

namespace {

// The checks before a copy or a move: a missing source, or a target that is the source.
std::optional<TransferResult> refusedTransfer(const QString& source, const QString& target, QString* error)
{
    if (!QFileInfo(source).isFile()) {
        setError(error, QStringLiteral("The source file does not exist."));
        return TransferResult::SourceMissing;
    }
    if (isSameFile(source, target)) {
        setError(error, QStringLiteral("The source and the target are the same file."));
        return TransferResult::SameFile;
    }
    return std::nullopt;
}

} // namespace

TransferResult copyFileSafely(const QString& source, const QString& target, QString* error)
{
    if (const std::optional<TransferResult> refused = refusedTransfer(source, target, error))
        return *refused;
    TableFileWriter writer;
    if (!writer.open(target, true) || !writer.copyFrom(source) || !writer.commit()) {
        setError(error, writer.errorString());
        return TransferResult::Failed;
    }
    return TransferResult::Done;
}

TransferResult moveFileSafely(const QString& source, const QString& target, QString* error)
{
    if (const std::optional<TransferResult> refused = refusedTransfer(source, target, error))
        return *refused;
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isFile()) {
        setError(error, QStringLiteral("The target is not a file."));
        return TransferResult::Failed;
    }
    // rename(2) replaces an existing target atomically, unlike QFile::rename.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return TransferResult::Done;
    if (errno != EXDEV) {
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        return TransferResult::Failed;
    }
    // Across file systems: copy first, and only a complete copy lets the source go. Check
    // first that the source's folder lets it go, so that the target is not replaced in vain.
    if (!QFileInfo(QFileInfo(source).absolutePath()).isWritable()) {
        setError(error, QStringLiteral("The source file cannot be removed."));
        return TransferResult::Failed;
    }
    const bool targetExisted = targetInfo.exists();
    const TransferResult copied = copyFileSafely(source, target, error);
    if (copied != TransferResult::Done)
        return copied;
    if (!QFile::remove(source)) {
        if (!targetExisted)
            QFile::remove(target);
        setError(error, QStringLiteral("The source file cannot be removed."));
        return TransferResult::Failed;
    }
    return TransferResult::Done;
}
