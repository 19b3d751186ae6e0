/*
 * Runs the analysis launchers through runOnTarget(), which tests the given path with
 * commandTarget() and then calls a parameterless MainWindow method, so the path itself never
 * reaches the launcher. Running or removing a command-line command needs a second thing,
 * m_cliCommandsPage, and continues in a chooser whose callback receives the picked index. The
 * terminal, the comparison of columns and the bottom panel skip the target check.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"
#include "view/PaneView.h"

#include <QMetaObject>

// The Tools commands: the file analysis launchers, the terminal, the column lookup, the
// comparison of columns and the bottom panel. The launchers need a target table and then
// work on the active table; the path only decides whether they run.

bool MainWindow::runOnTarget(const QString& filepath, void (MainWindow::*operation)())
{
    // A failed check returns before the launcher is touched. A true result tells the caller that
    // the launcher was called, not that it had anything to analyse, because the member pointer
    // returns nothing.
    if (!commandTarget(filepath))
        return false;
    (this->*operation)();
    return true;
}

bool MainWindow::commandOpenFileAnalysisWindow(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::openFileAnalysisWindow);
}

QUILLGRID_WITHOUT_PATH(commandOpenFileAnalysisWindow)

bool MainWindow::commandStatisticsSelectedColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::statisticsSelectedColumns);
}

QUILLGRID_WITHOUT_PATH(commandStatisticsSelectedColumns)

bool MainWindow::commandStatisticsAllColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::statisticsAllColumns);
}

QUILLGRID_WITHOUT_PATH(commandStatisticsAllColumns)

bool MainWindow::commandStatisticsSelectedCells(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::statisticsSelectedCells);
}

QUILLGRID_WITHOUT_PATH(commandStatisticsSelectedCells)

bool MainWindow::commandStatisticsSelectedCellsByColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::statisticsSelectedCellsByColumn);
}

QUILLGRID_WITHOUT_PATH(commandStatisticsSelectedCellsByColumns)

bool MainWindow::commandColumnAnalysisSelectedColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::columnAnalysisSelectedColumns);
}

QUILLGRID_WITHOUT_PATH(commandColumnAnalysisSelectedColumns)

bool MainWindow::commandColumnAnalysisAllColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::columnAnalysisAllColumns);
}

QUILLGRID_WITHOUT_PATH(commandColumnAnalysisAllColumns)

bool MainWindow::commandUniqueValuesSelectedColumn(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::uniqueValuesSelectedColumn);
}

QUILLGRID_WITHOUT_PATH(commandUniqueValuesSelectedColumn)

bool MainWindow::commandPivotTableSelectedColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::pivotTable);
}

QUILLGRID_WITHOUT_PATH(commandPivotTableSelectedColumns)

bool MainWindow::commandChartSelectedColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::chart);
}

QUILLGRID_WITHOUT_PATH(commandChartSelectedColumns)

bool MainWindow::commandTerminal(QString filepath)
{
    Q_UNUSED(filepath);
    // The path is ignored because a terminal needs no table; success means that a tab came back.
    return openTerminalTab() != nullptr;
}

QUILLGRID_WITHOUT_PATH(commandTerminal)

// The user's command-line commands run in the terminal console (MainWindowPanelPages.cpp);
// adding, editing and duplicating one is a prompt chain (prompts/CliCommandPrompts.cpp).

bool MainWindow::commandRunCliCommand(QString filepath)
{
    // Without a target or without the page the command fails here, before the previous option list
    // is cleared or a chooser is asked for.
    if (!commandTarget(filepath) || !m_cliCommandsPage)
        return false;
    m_pane->clearPrevOptionList();
    return showCliCommandChooser(tr("Select CLI Command to Run:"), tr("There are no commands to run."),
                                 [this](int index) {
                                     // The launcher closes before the command starts. The int
                                     // argument selects the overload below, so this call runs the
                                     // command at that index and does not open the chooser again.
                                     closeLauncher();
                                     commandRunCliCommand(index);
                                 });
}

QUILLGRID_WITHOUT_PATH(commandRunCliCommand)

bool MainWindow::commandRunCliCommand(int command_index)
{
    return runCliCommandAt(command_index);
}

bool MainWindow::commandRemoveCliCommand(QString filepath)
{
    if (!commandTarget(filepath) || !m_cliCommandsPage)
        return false;
    m_pane->clearPrevOptionList();
    // The result is the chooser's, not the removal's: the callback returns nothing to the caller.
    return showCliCommandChooser(tr("Select CLI Command to Remove:"), tr("There are no commands to remove."),
                                 [this](int index) { removeCliCommandAt(index); });
}

QUILLGRID_WITHOUT_PATH(commandRemoveCliCommand)

bool MainWindow::commandColumnLookup(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onColumnLookupFromFilePrompt);
}

QUILLGRID_WITHOUT_PATH(commandColumnLookup)

bool MainWindow::commandCompareAndReconcileColumns()
{
    // Neither a path nor a target is asked for, so the command reports success once the open call
    // returns.
    openCompareColumnsWindow();
    return true;
}

// Negates the stored setting to get the wanted state: a stored true calls showBottomPanel(false,
// true), a stored false calls showBottomPanel(true, true).
bool MainWindow::commandToggleShowBottomPanel()
{
    // The panel's show operation records "Show Bottom Panel".
    showBottomPanel(!m_settings.getBool(SettingId::ShowBottomPanel), true);
    return true;
}
