#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include <QMetaObject>

// The Tools commands: the file analysis launchers, the terminal, the column lookup, the
// comparison of columns and the bottom panel. The launchers need a target table and then
// work on the active table; the path only decides whether they run.

bool MainWindow::runOnTarget(const QString& filepath, void (MainWindow::*operation)())
{
    if (!commandTarget(filepath))
        return false;
    (this->*operation)();
    return true;
}

QUILLGRID_COMMAND(commandOpenFileAnalysisWindow, runOnTarget(filepath, &MainWindow::openFileAnalysisWindow))
QUILLGRID_COMMAND(commandStatisticsSelectedColumns, runOnTarget(filepath, &MainWindow::statisticsSelectedColumns))
QUILLGRID_COMMAND(commandStatisticsAllColumns, runOnTarget(filepath, &MainWindow::statisticsAllColumns))
QUILLGRID_COMMAND(commandStatisticsSelectedCells, runOnTarget(filepath, &MainWindow::statisticsSelectedCells))
QUILLGRID_COMMAND(commandStatisticsSelectedCellsByColumns,
                  runOnTarget(filepath, &MainWindow::statisticsSelectedCellsByColumn))
QUILLGRID_COMMAND(commandColumnAnalysisSelectedColumns,
                  runOnTarget(filepath, &MainWindow::columnAnalysisSelectedColumns))
QUILLGRID_COMMAND(commandColumnAnalysisAllColumns, runOnTarget(filepath, &MainWindow::columnAnalysisAllColumns))
QUILLGRID_COMMAND(commandUniqueValuesSelectedColumn, runOnTarget(filepath, &MainWindow::uniqueValuesSelectedColumn))
QUILLGRID_COMMAND(commandPivotTableSelectedColumns, runOnTarget(filepath, &MainWindow::pivotTable))
QUILLGRID_COMMAND(commandChartSelectedColumns, runOnTarget(filepath, &MainWindow::chart))

bool MainWindow::commandTerminal(QString filepath)
{
    Q_UNUSED(filepath);
    return openTerminalTab() != nullptr;
}

QUILLGRID_WITHOUT_PATH(commandTerminal)

// The user's command-line commands run in the terminal console (MainWindowPanelPages.cpp);
// adding, editing and duplicating one is a prompt chain (prompts/CliCommandPrompts.cpp).

bool MainWindow::commandRunCliCommand(QString filepath)
{
    if (!commandTarget(filepath) || !m_cliCommandsPage)
        return false;
    m_pane->clearPrevOptionList();
    return showCliCommandChooser(tr("Select CLI Command to Run:"), tr("There are no commands to run."),
                                 [this](int index) {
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
    return showCliCommandChooser(tr("Select CLI Command to Remove:"), tr("There are no commands to remove."),
                                 [this](int index) { removeCliCommandAt(index); });
}

QUILLGRID_WITHOUT_PATH(commandRemoveCliCommand)
QUILLGRID_COMMAND(commandColumnLookup, promptOnTarget(filepath, &MainWindow::onColumnLookupFromFilePrompt))

bool MainWindow::commandCompareAndReconcileColumns()
{
    openCompareColumnsWindow();
    return true;
}

bool MainWindow::commandToggleShowBottomPanel()
{
    // The panel's show operation records "Show Bottom Panel".
    showBottomPanel(!m_settings.getBool(SettingId::ShowBottomPanel), true);
    return true;
}
