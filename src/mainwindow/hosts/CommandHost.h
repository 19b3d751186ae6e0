#pragma once

#include <QString>

class PromptHost;
class QWidget;
class Settings;
class TableView;

// What a command handler needs of the window that holds it. The window implements it; a test
// may implement it over a bare table. What a handler needs more of the window's shell is in one
// of the small interfaces beside this one (FileShell.h, ViewShell.h, WindowShell.h, ToolShell.h).
class CommandHost
{
public:
    // The table a command slot acts on: the table shown for filepath, else (empty filepath)
    // the pane's current table; null when there is none.
    virtual TableView* commandTarget(const QString& filepath) const = 0;
    // The prompt line, breadcrumbs and messages of the window.
    virtual PromptHost& promptHost() = 0;
    // The window's settings, as its commands read them.
    virtual const Settings& hostSettings() const = 0;
    // The parent of the dialogs and message boxes a command opens.
    virtual QWidget* dialogParent() = 0;

protected:
    ~CommandHost() = default;
};
