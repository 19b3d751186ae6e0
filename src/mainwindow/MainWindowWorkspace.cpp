/*
 * Connects the window to its workspace and refreshes the title, status bar, menus and panels as
 * tables come and go. Creating and loading tables is left to m_workspace, whose signals
 * followWorkspace() ties to the handlers here. onTableViewMade() then connects each new view with
 * its document and model. Leaving a table and changing to another are separate signals, so the
 * state of the old page can be saved before the new one is shown.
 */
#include "mainwindow/MainWindow.h"

#include "document/TableDocument.h"
#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "model/TableModel.h"
#include "panels/UtilitiesPanelWidget.h"
#include "view/PaneView.h"
#include "view/TableView.h"

TableView* MainWindow::makeTableView(Settings settings, TableModel* model, TableDelegate* delegate)
{
    // Settings arrive by value and are moved on, which spares a second copy.
    return m_workspace->makeTableView(std::move(settings), model, delegate);
}

TableView* MainWindow::addTableFromFile(QString filepath, bool read_only, bool is_preference_file)
{
    return m_workspace->addTableFromFile(std::move(filepath), read_only, is_preference_file);
}

TableView* MainWindow::addTableFromFile(QString filepath, bool read_only, ExtensionData params)
{
    // The type of the third argument tells the overloads apart: a bool marks a preference file, an
    // ExtensionData carries the parameters.
    return m_workspace->addTableFromFile(std::move(filepath), read_only, std::move(params));
}

// Has to run once, and before the workspace makes its first table: a second run would double every
// connection made here, and a view made earlier would miss onTableViewMade().
void MainWindow::followWorkspace()
{
    connect(m_workspace, &Workspace::tableViewMadeSignal, this, &MainWindow::onTableViewMade);
    connect(m_workspace, &Workspace::tableClosingSignal, this, &MainWindow::onTableClosing);
    // Closing the last table runs the New File command, so the window is given a table again.
    connect(m_workspace, &Workspace::lastTableClosedSignal, this, &MainWindow::commandNewFile);
    connect(m_workspace, &Workspace::closeTableRequestedSignal, this, [this](TableView* view) { closeFile(view); });
    connect(m_workspace, &Workspace::tableLoadedSignal, this, &MainWindow::onTableLoaded);
    connect(m_workspace, &Workspace::activeTableLeavingSignal, this, &MainWindow::onActiveTableLeaving);
    connect(m_workspace, &Workspace::activeTableChangedSignal, this, &MainWindow::onActiveTableChanged);
    connect(m_workspace, &Workspace::contextChangedSignal, this, &MainWindow::applyContext);
    connect(m_workspace, &Workspace::recentFilesChangedSignal, this, &MainWindow::onRecentFilesChanged);
    connect(m_workspace, &Workspace::activeFileChangedSignal, this, [this] {
        updateWindowTitle();
        updateStatusBar();
    });
    connect(m_workspace, &Workspace::tableSavedAsSignal, this, &MainWindow::updateWindowTitle);
    // A rename refreshes the file properties as well as the title, but not the status bar, unlike
    // a change of the active file above.
    connect(m_workspace, &Workspace::activeFileRenamedSignal, this, [this] {
        updateWindowTitle();
        onFilePropertiesChanged();
    });
}

void MainWindow::onTableViewMade(TableView* view)
{
    // The model is taken from the document once, so the statistics connection belongs to the model
    // present when the view is made.
    TableDocument* document = view->document();
    TableModel* model = document->model();
    connect(view, &TableView::tableSizeChangedSignal, this, &MainWindow::onTableSizeChanged);
    connect(view, &TableView::updateStatusBarSignal, this, &MainWindow::updateStatusBar);
    connect(view, &TableView::thousandsSeparatorsToggledSignal, this, &MainWindow::onUseThousandsSeparatedToggled);
    connect(view, &TableView::hideColsWithNoDataToggledSignal, this, &MainWindow::onHideColsWithNoDataToggled);
    connect(view, &TableView::excludeEmptyCellsToggledSignal, this, &MainWindow::onExcludeEmptyCellsToggled);
    connect(view, &TableView::noMatchSignal, this, &MainWindow::onNoMatch);
    connect(model, &TableModel::updateStatsLabelSignal, this, &MainWindow::onStatsLabelUpdated);
    // The file roads: the document's saves, the view's requests.
    connect(document, &TableDocument::saveStartedSignal, this, &MainWindow::onSaveStarted);
    connect(document, &TableDocument::saveFinishedSignal, this, &MainWindow::onSaveFinished);
    connect(view, &TableView::renameFileSignal, this, &MainWindow::renameFile);
    connect(view, &TableView::moveFileSignal, this, &MainWindow::moveFile);
    connect(view, &TableView::saveFileSignal, this, &MainWindow::saveFileSlot);
    // The utilities panel's pages follow the active table only.
    const auto whenActive = [this, view](void (MainWindow::*slot)()) {
        // The returned lambda compares the views when the signal arrives, not when it is
        // connected. If B is active, a change in A does nothing; once A is active, the same
        // connection runs the slot.
        return [this, view, slot] {
            if (view == activeTable())
                (this->*slot)();
        };
    };
    connect(view, &TableView::filePropertiesChangedSignal, this, whenActive(&MainWindow::onFilePropertiesChanged));
    connect(view, &TableView::concealedChangedSignal, this, whenActive(&MainWindow::onFiltersChanged));
}

// There may be no compare window, hence the null test before the glue is told.
void MainWindow::onTableClosing(TableView* view)
{
    // The compare window stops reading the table and forgets it before it goes.
    if (compareColumnsGlue())
        compareColumnsGlue()->onTableClosing(view);
}

void MainWindow::onTableLoaded(TableView* view)
{
    // A gzip file loads from an inflated copy, whose name the title showed until now; the
    // utilities panel's pages read the loaded table.
    if (view == activeTable()) {
        // A table that finishes loading in the background skips this, so it cannot overwrite the
        // title or pages of the table in front.
        updateWindowTitle();
        onFilePropertiesChanged();
        onFiltersChanged();
    }
    if (compareColumnsGlue())
        compareColumnsGlue()->onTableLoadFinished(view);
    // The table of a spilled merge result becomes untitled once it has loaded.
    const QVariant mergeTemp = view->property("_merge_temp_filepath");
    // An absent dynamic property reads as an invalid QVariant, so ordinary tables stop here.
    if (mergeTemp.isValid()) {
        // Setting an invalid QVariant removes the property. That happens before finishMerge(), so
        // a later load of this view is not taken for a merge result; the path survives in the
        // local copy.
        view->setProperty("_merge_temp_filepath", QVariant());
        finishMerge(view, mergeTemp.toString());
    }
}

// The shown table may be null or have no analysis window, and then the remembered tab stays as it
// was.
void MainWindow::onActiveTableLeaving(TableView* shown)
{
    // The next table's analysis page opens on the tab that the shown page has in front.
    if (fileAnalysisContainer() && shown && shown->fileAnalysisWindow())
        m_analysisOptions.tabIndex = shown->fileAnalysisWindow()->currentTab();
}

void MainWindow::onActiveTableChanged(TableView* view)
{
    // The panel is pointed at the new view first, ahead of the steps that refresh the rest of the
    // window.
    utilitiesPanel()->setTableView(view);
    view->setFocus(Qt::OtherFocusReason);
    closeFindReplace();
    updateWindowTitle();
    updateStatusBar();
    // Picks up the new table's analysis page after onActiveTableLeaving() has had its chance to
    // note the tab in front.
    setCurrentFileAnalysisWindow();

    // The test uses the view but the path comes from activeModel(), so the workspace must have
    // made the view active before it sends the signal. A table without a file gives an empty path
    // and leaves the recent files alone.
    const QString path = hasFilepath(view) ? activeModel()->getFilePath() : QString();
    if (!path.isEmpty())
        moveRecentFilepathToFront(path);
}

void MainWindow::onRecentFilesChanged()
{
    // The list is kept clean as it changes; the submenu shows it as it is now.
    fillRecentFilesMenu();
    // Runs at each change of the list, so the configuration does not wait for the window to close.
    updateConfig();
}
