#pragma once

#include "core/CharVec.h"

#include <QByteArray>
#include <QString>

// The parts of one path as splitFilePath finds them on disk. Fields that do
// not apply are empty (0 for the size).
struct FilePathParts
{
    int kind = 1;       // 0 an existing folder, 1 anything else
    QString fileName;   // files only: name with suffix
    QString filePath;   // files only: the path as passed (QFileInfo::filePath)
    QString folderName; // the containing folder's name; a folder's own name
    QString folderPath; // the containing folder's absolute path; a folder's own
    QString suffix;     // files only: text after the last "."
    QString baseName;   // files only: name without its last suffix, empty without a "."
    qint64 size = 0;    // files only
};

FilePathParts splitFilePath(QString path);

// Lower-cased, trimmed, one leading "." removed; empty stays empty.
QString normalizeFileExtension(QString extension);

CharVec toCharVector(const QByteArray& bytes);

// The most bytes one file name may take in the folder's file system (255 where it does not say).
int fileNameByteLimit(const QString& folderPath);

// The name cut at a character boundary so that its bytes on disk (QFile::encodeName) are at
// most maxBytes; unchanged when it fits.
QString cutFileName(const QString& name, int maxBytes);
