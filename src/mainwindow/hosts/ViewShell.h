#pragma once

#include "core/OptionLists.h"
#include "core/QueryRecords.h"

#include <QString>

class Launcher;
class TableView;
class Theme;

// What the View, Find, Go To and Data commands and the prompts they share need of the window's
// shell: its settings applied to its parts, its panels and find bar, its theme and language,
// the prompt it shows and the commands of other handlers that a prompt's answer runs. The
// window implements it; the tables, tabs and side bar lists are the Workspace's.
class ViewShell
{
public:
    // Hands the window's settings, as a command left them, to the window's parts.
    virtual void applySettings() = 0;
    // The prompt shown last; null once it has gone.
    virtual Launcher* launcher() const = 0;

    // ---- The find and replace bar and its results list ----
    // The bar's fields as they stand in its line edits.
    virtual FindReplaceQuery findBarQuery() const = 0;
    virtual void openFindBar(bool replace) = 0;
    // Lists every match of the query in the results panel under the pane.
    virtual void listAllMatches(TableView& table, const FindReplaceQuery& query) = 0;

    // ---- The window's parts, theme and language ----
    enum class Part { TabBar, SideBar, UtilitiesPanel, EditorPane, SideBarOpenFiles, SideBarFolders };
    // Shows or hides a part; the panels record their setting and animate, the side bar's
    // lists only show what the setting says.
    virtual void showPart(Part part, bool show) = 0;
    // Shows the theme; a stored one becomes the setting, else it is a preview.
    virtual void setTheme(Theme theme, bool store) = 0;
    virtual void setLanguage(LanguageType language) = 0;

    // ---- Commands of other handlers that an answer runs ----
    // Opens an existing file, or activates the table that shows it.
    virtual void openFile(QString filepath) = 0;
    // The analysis of the unique values of the selected column.
    virtual void showUniqueValuesOfSelectedColumn() = 0;

protected:
    ~ViewShell() = default;
};
