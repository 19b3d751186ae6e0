/*
 * Reads path, undo state and read-only flag from the view's document at each call, so nothing
 * cached can go stale. A null view, or one without a document, counts as untitled, clean and
 * editable, and isSaved is then true.
 */
#include "mainwindow/workspace/TableViewInfo.h"

#include "document/TableDocument.h"
#include "view/TableView.h"

#include <QFileInfo>
#include <QUndoStack>

QString TableViewInfo::fileName(const TableView* view) const
{
    const QString path = filePath(view);
    return path.isEmpty() ? QStringLiteral("untitled") : QFileInfo(path).fileName();
}

QString LiveTableViewInfo::filePath(const TableView* view) const
{
    const TableDocument* document = view ? view->document() : nullptr;
    return document ? document->filePath() : QString();
}

bool LiveTableViewInfo::isUndoStackClean(const TableView* view) const
{
    const TableDocument* document = view ? view->document() : nullptr;
    return !document || document->undoStack()->isClean();
}

bool LiveTableViewInfo::isReadOnly(const TableView* view) const
{
    return view && view->document() && view->document()->isReadOnly();
}
