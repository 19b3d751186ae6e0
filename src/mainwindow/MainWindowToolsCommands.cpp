#include "mainwindow/MainWindow.h"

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

bool MainWindow::commandOpenFileAnalysisWindow(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::openFileAnalysisWindow);
}

bool MainWindow::commandOpenFileAnalysisWindow()
{
    return commandOpenFileAnalysisWindow(QString());
}

bool MainWindow::commandStatisticsSelectedColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::statisticsSelectedColumns);
}

bool MainWindow::commandStatisticsSelectedColumns()
{
    return commandStatisticsSelectedColumns(QString());
}

bool MainWindow::commandStatisticsAllColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::statisticsAllColumns);
}

bool MainWindow::commandStatisticsAllColumns()
{
    return commandStatisticsAllColumns(QString());
}

bool MainWindow::commandStatisticsSelectedCells(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::statisticsSelectedCells);
}

bool MainWindow::commandStatisticsSelectedCells()
{
    return commandStatisticsSelectedCells(QString());
}

bool MainWindow::commandStatisticsSelectedCellsByColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::statisticsSelectedCellsByColumn);
}

bool MainWindow::commandStatisticsSelectedCellsByColumns()
{
    return commandStatisticsSelectedCellsByColumns(QString());
}

bool MainWindow::commandColumnAnalysisSelectedColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::columnAnalysisSelectedColumns);
}

bool MainWindow::commandColumnAnalysisSelectedColumns()
{
    return commandColumnAnalysisSelectedColumns(QString());
}

bool MainWindow::commandColumnAnalysisAllColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::columnAnalysisAllColumns);
}

bool MainWindow::commandColumnAnalysisAllColumns()
{
    return commandColumnAnalysisAllColumns(QString());
}

bool MainWindow::commandUniqueValuesSelectedColumn(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::uniqueValuesSelectedColumn);
}

bool MainWindow::commandUniqueValuesSelectedColumn()
{
    return commandUniqueValuesSelectedColumn(QString());
}

bool MainWindow::commandPivotTableSelectedColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::pivotTable);
}

bool MainWindow::commandPivotTableSelectedColumns()
{
    return commandPivotTableSelectedColumns(QString());
}

bool MainWindow::commandChartSelectedColumns(QString filepath)
{
    return runOnTarget(filepath, &MainWindow::chart);
}

bool MainWindow::commandChartSelectedColumns()
{
    return commandChartSelectedColumns(QString());
}

bool MainWindow::commandTerminal(QString filepath)
{
    Q_UNUSED(filepath);
    return openTerminalTab() != nullptr;
}

bool MainWindow::commandTerminal()
{
    return commandTerminal(QString());
}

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

bool MainWindow::commandRunCliCommand()
{
    return commandRunCliCommand(QString());
}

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

bool MainWindow::commandRemoveCliCommand()
{
    return commandRemoveCliCommand(QString());
}

bool MainWindow::commandColumnLookup(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onColumnLookupFromFilePrompt();
}

bool MainWindow::commandColumnLookup()
{
    return commandColumnLookup(QString());
}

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
