/*
 * Gives a view's file name, or "untitled" for an empty path.
 */
#include "mainwindow/TableViewInfo.h"

#include <QFileInfo>

QString TableViewInfo::fileName(const TableView* view) const
{
    const QString path = filePath(view);
    return path.isEmpty() ? QStringLiteral("untitled") : QFileInfo(path).fileName();
}
