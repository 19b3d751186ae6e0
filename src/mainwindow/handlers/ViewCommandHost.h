#pragma once

#include "core/Context.h"
#include "core/OptionLists.h"
#include "core/QueryRecords.h"

#include <QStringList>

class Launcher;
class Settings;
class TableView;
class Theme;

// What the View, Find, Go To and Selection commands need of the window beyond CommandHost:
// the action-state word, the find bar, the tab strip, the side bar, the panels, the window's
// settings, theme and language, which belong to the window's shell.
// The window answers it in MainWindowViewHost.h; each entry is one thing of the shell that a command reads or
// shows, so that the commands' bodies stay out of the window.
class ViewCommandHost
{
public:
    // The window's action-state word (read-only table, find bar open, …).
    virtual Context commandContext() const = 0;
    // The table the window's state follows (the one last activated); null without one.
    virtual TableView* activeCommandTable() const = 0;

    // The prompts of other families that a command of these menus opens.
    enum class WindowPrompt {
        SelectFromMainCellTo,
        SearchEngine,
        OnlineMap,
    };
    virtual bool openWindowPrompt(WindowPrompt prompt) = 0;
    // The prompt shown last; null once it has gone.
    virtual Launcher* shownPrompt() const = 0;

    // ---- The tab strip and the side bar ----
    virtual void selectNeighbourTab(bool right) = 0;
    // The tab of the number, counted from 1 at the left.
    virtual void selectTabNumber(int number) = 0;
    // The files the side bar lists (open and in opened folders), and its opened folders.
    virtual QStringList listedFilePaths() const = 0;
    virtual QStringList openedFolderPaths() const = 0;
    // Opens an existing file, or activates the table that shows it.
    virtual void openListedFile(const QString& path) = 0;
    // Closes the opened folder of the path; false when no opened folder has it.
    virtual bool closeOpenedFolder(const QString& path) = 0;

    // ---- The find and replace bar and its results list ----
    // The bar's fields as they stand in its line edits.
    virtual FindReplaceQuery findBarQuery() const = 0;
    virtual void openFindBar(bool replace) = 0;
    // Lists every match of the query in the results panel under the pane.
    virtual void listAllMatches(TableView& table, const FindReplaceQuery& query) = 0;
    // The keyboard goes back to the pane after a step through the matches.
    virtual void focusPane() = 0;

    // ---- The window's settings, parts, theme and language ----
    // The settings a View command changes; applySettings hands them to the window's parts.
    virtual Settings& editableSettings() = 0;
    virtual void applySettings() = 0;
    enum class Part { TabBar, SideBar, UtilitiesPanel, EditorPane, SideBarOpenFiles, SideBarFolders };
    // Shows or hides a part; the panels record their setting and animate, the side bar's
    // lists only show what the setting says.
    virtual void showPart(Part part, bool show) = 0;
    // Shows the theme; a stored one becomes the setting, else it is a preview.
    virtual void showTheme(const Theme& theme, bool store) = 0;
    virtual void showLanguage(LanguageType language) = 0;

protected:
    ~ViewCommandHost() = default;
};
