#pragma once

#include "core/Context.h"
#include "core/QueryRecords.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/prompts/AppearancePrompts.h"
#include "mainwindow/prompts/DomainPrompts.h"
#include "mainwindow/prompts/NavigationPrompts.h"
#include "mainwindow/prompts/NumberPrompts.h"
#include "settings/SettingIds.h"
#include "view/Direction.h"

#include <QString>

class CommandHost;
class Settings;
class SharedPrompts;
class TableView;
class Workspace;

// Whether selecting whole lines takes the table's header lines too.
enum class HeaderLines { Included, Excluded };
// What makes two lines duplicates: all their cells, or only the cells of the selected lines
// across them.
enum class DuplicateBasis { WholeLines, SelectedLinesAcross };
// Which way a find or replace step goes through the matches.
enum class FindStep { Next, Previous };
// Which form of the find and replace bar a command opens.
enum class FindBarForm { Find, Replace };

// The commands of the Selection, Find, Go To and View menus: each acts on the table it is
// given, reads the tables, tabs and side bar of the workspace and reaches the window's shell
// through ViewShell. None changes a cell except the replace steps, each one undo step of the
// table. The number prompts and previews are the shared ones (prompts/SharedPrompts.h).
// Commands that differ by a direction, an axis, a setting or a prompt share one method, to
// which the command table passes the value. Sources by topic:
// ViewCommandsSelection.cpp, ViewCommandsFind.cpp, ViewCommandsGoTo.cpp, ViewCommandsGrid.cpp,
// ViewCommands.cpp (the View menu).
class ViewCommands
{
public:
    ViewCommands(CommandHost& host, Workspace& workspace, Settings& settings, SharedPrompts& prompts, ViewShell& shell);

    // ---- Selection (ViewCommandsSelection.cpp) ----
    // One cell further, or one back when the last step went the other way; false at the edge.
    bool selectStep(TableView& table, Direction direction);
    void selectByBlock(TableView& table, Direction direction);
    // From the selection to the first line (header excluded) or the last one of the direction.
    void selectToEdge(TableView& table, Direction direction);
    // The selected columns (Axis::Column) or rows, whole.
    void selectEntireLines(TableView& table, Axis axis, HeaderLines headers);
    void selectEntireTable(TableView& table);
    void moveSelection(TableView& table, Direction direction);
    // A read-only table has no blocks to walk: up and down go to the first or last row.
    void moveSelectionByBlock(TableView& table, Direction direction);
    // The selection of the rows (Axis::Row) or columns turned inside out, header excluded.
    void invertSelection(TableView& table, Axis axis);
    // The first cell of every row (Axis::Row) or column that repeats an earlier one.
    void selectDuplicateLines(TableView& table, Axis axis, DuplicateBasis basis);
    void selectFromMainCellTo(TableView& table);
    // False when nothing matches.
    bool addNextMatchToSelection(TableView& table);
    bool selectAllMatches(TableView& table);

    // ---- Find (ViewCommandsFind.cpp) ----
    // The commands search with the texts as they stand in the bar's fields; the bar's buttons
    // call the ...With steps with the newest entries of its histories.
    void showFindBar(TableView& table, FindBarForm form);
    void findMatch(TableView& table, FindStep step);
    void findAllMatches(TableView& table);
    void replaceMatch(TableView& table, FindStep step);
    void replaceAllMatches(TableView& table);
    void findNextWith(TableView& table, const FindReplaceQuery& query);
    void findPrevWith(TableView& table, const FindReplaceQuery& query);
    void findAllWith(TableView& table, const FindReplaceQuery& query);
    void replaceNextWith(TableView& table, const FindReplaceQuery& query);
    void replacePrevWith(TableView& table, const FindReplaceQuery& query);
    void replaceAllWith(TableView& table, const FindReplaceQuery& query);
    // What the find commands search for: the bar's fields as last taken from the bar.
    const FindReplaceQuery& findQuery() const { return m_findQuery; }
    void setFindQuery(const FindReplaceQuery& query) { m_findQuery = query; }

    // ---- Go To and tab switching (ViewCommandsGoTo.cpp) ----
    // The prompt commands answer whether their prompt opened.
    bool goToFile();
    bool goToCell(TableView& table);
    bool goToColumnByName(TableView& table);
    // The tab on the right (DirectionRight) or on the left (DirectionLeft).
    void switchToNeighbourTab(Direction direction);
    // The tab of the number, counted from 1 at the left.
    void switchToTab(int number);
    // Scrolling moves the view only; going moves the selection and the view follows.
    void scrollOneScreen(TableView& table, Direction direction);
    void scrollToEdge(TableView& table, Direction direction);
    void goOneScreen(TableView& table, Direction direction);
    void goToEdge(TableView& table, Direction direction);
    void followSelectedHyperlinks(TableView& table);
    void emailSelectedEmailAddresses(TableView& table);
    void webSearchForSelectedTerms(TableView& table);
    void webSearchForSelectedPlacesInMap(TableView& table);
    // The domain prompt of the search engine or of the online map; whether it opened.
    bool askDomain(DomainPrompts::Service service, DomainPrompts::Start start = DomainPrompts::Start::DomainList);
    NavigationPrompts& navigationPrompts() { return m_navigation; }

    // ---- View/Grid Size, View/Headers, View/Table Size (ViewCommandsGrid.cpp) ----
    // A per-table setting changes the table only; a global one the window's settings. The
    // prompt commands answer whether their prompt opened.
    bool askNumber(NumberPrompts::Id id);
    // A number prompt that answers for the pane's current table; the command's target only
    // decides whether it opens.
    bool askNumberFor(TableView& table, NumberPrompts::Id id);
    // Reads the table's value of the setting (auto-fit, or the highlight or freeze of the header
    // rows or columns) and writes its negation.
    void togglePerTable(TableView& table, SettingId setting);
    // Everything down to (right of) the main cell becomes header rows (columns), or both with
    // ViewAxisBoth; false without a model.
    bool setHeadersToMainCell(TableView& table, ViewAxis axes);
    void removeHeaders(TableView& table, ViewAxis axes);
    // Acts on the table the pane shows; false when it shows none.
    bool toggleFreezeHeaderRowsAndColumns(TableView& table);

    // ---- View (ViewCommands.cpp) ----
    // A panel toggle shows or hides the panel with animation.
    void toggleShowPart(ViewShell::Part part);
    void toggleShowUtilitiesPanel(TableView& table);
    bool setFont();
    bool setTheme();
    bool setLanguage();
    AppearancePrompts& appearancePrompts() { return m_appearance; }

private:
    // The query of the match commands: the find text replaced by the main cell's text unless
    // the find and replace bar is open.
    FindReplaceQuery matchQuery(TableView& table);
    // A step through matches or replacements with the query, which becomes the one the
    // commands search for; a changed query starts a new search.
    void stepFind(TableView& table, const FindReplaceQuery& query, FindStep step);
    void stepReplace(TableView& table, const FindReplaceQuery& query, FindStep step);

    CommandHost& m_host;
    Workspace& m_workspace;
    Settings& m_settings;
    SharedPrompts& m_prompts;
    ViewShell& m_shell;
    FindReplaceQuery m_findQuery;
    QString m_lastFindText;
    FindReplaceQuery m_lastReplaceQuery;
    NavigationPrompts m_navigation;
    AppearancePrompts m_appearance;
};
