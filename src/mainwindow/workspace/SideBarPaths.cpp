/*
 * Compares paths as text once both are normalized; the disk is asked only whether a path exists.
 */
#include "mainwindow/workspace/SideBarPaths.h"

#include <QDir>
#include <QFileInfo>

QString normalizePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo info(path);
    return QDir::cleanPath(info.exists() ? info.absoluteFilePath() : path);
}

bool isPathInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString file = normalizePath(path);
    const QString dir = normalizePath(folder);
    if (!file.startsWith(dir))
        return false;
    if (file.size() == dir.size() || dir.endsWith(QLatin1Char('/')))
        return true;
    // A shared prefix is not enough: "/a/bc" starts with "/a/b", but the next character is "c", so
    // it lies outside.
    const QChar next = file.at(dir.size());
    return next == QLatin1Char('/') || next == QLatin1Char('\\');
}
