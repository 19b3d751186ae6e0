#pragma once

#include <QString>

class TableView;

// What the outside-change handling needs of the window beyond CommandHost: the workspace's
// tables of the watched files. Finding the table that shows a file and closing one belong to
// the workspace (the tab strip, the side bar, the compare window that reads the table), and
// the file properties page is the window's panel; the rest is the handler's own.
class OutsideChangeHost
{
public:
    // The table that shows the file; null when none does.
    virtual TableView* tableShowingFile(const QString& filepath) const = 0;
    // Closes the table without asking about its edits (the handler has asked already).
    virtual void closeTableOfGoneFile(TableView* table) = 0;
    // One of the window's files was saved: the file properties page reads it again.
    virtual void showSavedFileProperties() = 0;

protected:
    ~OutsideChangeHost() = default;
};
