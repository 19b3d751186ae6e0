/*
 * Gives MainWindow the methods that commands and prompts call on its shell: opening the find bar,
 * listing matches, showing parts and relaying signals. Most pass fixed arguments to a more general
 * method of the window. Opening the find bar and listing matches are sequences in which later
 * steps read what earlier ones have set.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/handlers/ToolCommands.h"
#include "mainwindow/workspace/SideBar.h"
#include "panels/FindReplaceWidget.h"
#include "panels/FindResultsWidget.h"
#include "panels/PreferencesWindow.h"
#include "view/TableView.h"

#include <QPushButton>
#include <QSplitter>
#include <QTimer>

// What the View, Window and Data commands and the shared prompts ask of the window's shell
// (hosts/ViewShell.h, hosts/WindowShell.h) beyond the methods the window has for itself.

namespace {

// Pixels reserved for the results list in the vertical splitter.
constexpr int kFindResultsHeight = 150;

} // namespace

void MainWindow::applySettings()
{
    propagateSettings(false);
}

FindReplaceQuery MainWindow::findBarQuery() const
{
    // Fixes the argument of the other overload to true, so callers of the shell need not know it.
    return findBarQuery(true);
}

void MainWindow::openFindBar(bool replace)
{
    FindReplaceWidget* bar = findReplaceWidget();
    if (replace)
        bar->showReplaceLayout();
    else
        bar->showFindLayout();
    bar->show();
    // One call adds both flags: the general one and the one for the layout that was just chosen.
    addContext(FindReplaceOpen | (replace ? ReplaceOpen : FindOpen), true);
    // "Match Only in Selected Cells" follows the selection at every opening.
    bar->optionButton(FindReplaceWidget::InSelection)->setChecked((context() & EntireLinesSelected) != 0);
    // Comes after the check box is set, so the reported query matches the selection option now
    // shown.
    onFindReplaceEdited(findBarQuery(true));
    if (replace)
        QTimer::singleShot(10, this, &MainWindow::setFocusOnFindReplaceWidget);
    else
        bar->setFocus(Qt::OtherFocusReason);
}

void MainWindow::listAllMatches(TableView& table, const FindReplaceQuery& query)
{
    FindResultsWidget* results = findResultsWidget();
    // The list needs its widgets and settings before the matches go in.
    results->setupUi();
    results->applySettings(windowSettings());
    results->setFindMatches(table.findAllMatches(query));
    results->setSearchedTable(&table);
    results->show();
    const QList<int> sizes = verticalSplitter()->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    // An index that is not in the list gives 0 here, so a missing bottom panel takes no height
    // from the others.
    const int bottom = sizes.value(verticalSplitter()->indexOf(bottomPanel()));
    // Sizes {400, 150, 100} sum to 650 and give {400, 150, 100} again, so listing anew with the
    // results already at this height moves nothing.
    verticalSplitter()->setSizes({total - bottom - kFindResultsHeight, kFindResultsHeight, bottom});
}

void MainWindow::showPart(Part part, bool show)
{
    // The panels animate through their show methods; the two sections are switched on the side bar
    // itself.
    switch (part) {
    case Part::TabBar:
        showTabBar(show, true);
        break;
    case Part::SideBar:
        showSideBar(show, true);
        break;
    case Part::UtilitiesPanel:
        showUtilitiesPanel(show, true);
        break;
    case Part::EditorPane:
        showEditorPane(show, true);
        break;
    case Part::SideBarOpenFiles:
        workspace().sideBar()->showOpenFiles(show);
        break;
    case Part::SideBarFolders:
        workspace().sideBar()->showFolders(show);
        break;
    }
}

void MainWindow::showUniqueValuesOfSelectedColumn()
{
    uniqueValuesSelectedColumn();
}

void MainWindow::requestAboutWindow()
{
    emit aboutWindowSignal(windowSettings());
}

void MainWindow::requestUpdateCheck()
{
    emit checkForUpdatesSignal();
}

void MainWindow::relayPreferences(PreferencesWindow& window)
{
    // Being connected to a slot of the window, this ends with either object. The three connections
    // below pass signals on as the window's own.
    connect(&window, &PreferencesWindow::openFilePropertiesSignal, this, &MainWindow::showFilePropertiesPage);
    connect(&window, &PreferencesWindow::settingUpdatedSignal, this, &MainWindow::settingUpdatedSignal);
    connect(&window, &PreferencesWindow::shortcutUpdatedSignal, this, &MainWindow::shortcutUpdatedSignal);
    connect(&window, &PreferencesWindow::fileExtensionOptionsUpdatedSignal, this,
            &MainWindow::fileExtensionOptionsUpdatedSignal);
}
