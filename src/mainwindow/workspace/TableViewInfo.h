#pragma once

#include <QMetaType>
#include <QString>

class TableView;

// Signals carry tables (and lists of them) as handles; the type stays incomplete here.
Q_DECLARE_OPAQUE_POINTER(TableView*)

// What the tab bar and the side bar read of an open table. They hold tables only as
// handles and never dereference them; the workspace, which owns the views, answers.
class TableViewInfo
{
public:
    virtual ~TableViewInfo() = default;

    // The table's file path; empty for an untitled table.
    virtual QString filePath(const TableView* view) const = 0;
    virtual bool isUndoStackClean(const TableView* view) const = 0;
    virtual bool isReadOnly(const TableView* view) const = 0;

    // The last component of the file path, "untitled" without one.
    virtual QString fileName(const TableView* view) const;
    // Whether closing the table would lose nothing: its edits are all saved or it cannot
    // be edited. "Save After Each Edit" does not count, since it saves nothing for an
    // untitled table nor edits made before it was switched on.
    bool isSaved(const TableView* view) const { return isUndoStackClean(view) || isReadOnly(view); }
};

// The workspace's answers, read from each view's document.
class LiveTableViewInfo : public TableViewInfo
{
public:
    QString filePath(const TableView* view) const override;
    bool isUndoStackClean(const TableView* view) const override;
    bool isReadOnly(const TableView* view) const override;
};
