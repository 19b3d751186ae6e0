#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/ToolCommands.h"

// The window's Tools slots, the File commands that open tool windows and the slots of those
// windows that are written by hand (the others are generated in MainWindowCommandForwards.cpp):
// each hands its target to ToolCommands. The shell's own code asks the handler only
// while the window is whole.

// The terminal needs no table.
bool MainWindow::commandTerminal(QString)
{
    return m_toolCommands->terminal();
}
QUILLGRID_WITHOUT_PATH(commandTerminal)

bool MainWindow::commandRunCliCommand(int command_index)
{
    return m_toolCommands->runCliCommandAt(command_index);
}
bool MainWindow::editCliCommandAt(int command_index, int column)
{
    return m_toolCommands->editCliCommandField(command_index, column);
}
bool MainWindow::duplicateCliCommandAt(int command_index)
{
    return m_toolCommands->duplicateCliCommandAt(command_index);
}
bool MainWindow::onColumnLookupFromFilePrompt()
{
    return m_toolCommands->askColumnLookup();
}
bool MainWindow::onExportWhichFilesPrompt()
{
    return m_toolCommands->askExportWhichFiles();
}
bool MainWindow::onExportWhichFormatPrompt()
{
    return m_toolCommands->askExportWhichFormat();
}

// ---- The file analysis window ----

void MainWindow::openFileAnalysisWindow()
{
    m_toolCommands->showFileAnalysisWindow();
}
void MainWindow::setCurrentFileAnalysisWindow()
{
    if (m_toolCommands)
        m_toolCommands->showCurrentFileAnalysis();
}
void MainWindow::onFileAnalysisWindowClosed()
{
    m_toolCommands->discardAnalysisPages(sender());
}
QWidget* MainWindow::fileAnalysisContainer() const
{
    return m_toolCommands ? m_toolCommands->fileAnalysisContainer() : nullptr;
}
void MainWindow::chart()
{
    m_toolCommands->runAnalysis(&TableView::chart);
}
void MainWindow::columnAnalysisAllColumns()
{
    m_toolCommands->runAnalysis(&TableView::columnAnalysisAllColumns);
}
void MainWindow::columnAnalysisSelectedColumns()
{
    m_toolCommands->runAnalysis(&TableView::columnAnalysisSelectedColumns);
}
void MainWindow::pivotTable()
{
    m_toolCommands->runAnalysis(&TableView::pivotTable);
}
void MainWindow::statisticsAllColumns()
{
    m_toolCommands->runAnalysis(&TableView::statisticsAllColumns);
}
void MainWindow::statisticsSelectedCells()
{
    m_toolCommands->runAnalysis(&TableView::statisticsSelectedCells);
}
void MainWindow::statisticsSelectedCellsByColumn()
{
    m_toolCommands->runAnalysis(&TableView::statisticsSelectedCellsByColumn);
}
void MainWindow::statisticsSelectedColumns()
{
    m_toolCommands->runAnalysis(&TableView::statisticsSelectedColumns);
}
void MainWindow::uniqueValuesSelectedColumn()
{
    m_toolCommands->runAnalysis(&TableView::uniqueValuesSelectedColumn);
}

// ---- The print, import, merge and compare windows ----

void MainWindow::setPrintWindowMaker(PrintWindowMaker maker)
{
    m_toolCommands->setPrintWindowMaker(std::move(maker));
}
bool MainWindow::openPrintDialog(bool export_mode)
{
    return m_toolCommands->openPrintDialog(export_mode);
}
void MainWindow::openImportWindow()
{
    m_toolCommands->openImportWindow();
}
void MainWindow::importFile(const QString& filepath)
{
    m_toolCommands->importFile(filepath);
}
ImportWindow* MainWindow::importWindow() const
{
    return m_toolCommands->importWindow();
}
void MainWindow::onFilesImported(QStringList filepaths, ExtensionData params)
{
    m_toolCommands->onFilesImported(filepaths, params);
}
void MainWindow::onImportWindowClosing()
{
    m_toolCommands->onImportWindowClosing();
}
QStringList MainWindow::handleImportableFiles(QStringList filepath_list)
{
    return m_toolCommands->handleImportableFiles(std::move(filepath_list));
}
QStringList MainWindow::askImportEach(QStringList filepath_list)
{
    return m_toolCommands->askImportEach(std::move(filepath_list));
}
void MainWindow::exportTables(const std::vector<QPointer<TableView>>& tables, ExchangeFormat format,
                              bool to_originating_folders)
{
    m_toolCommands->exportTables(tables, format, to_originating_folders);
}
void MainWindow::openMergeFilesWindow()
{
    m_toolCommands->openMergeFilesWindow();
}
MergeFilesWindow* MainWindow::mergeFilesWindow() const
{
    return m_toolCommands->mergeFilesWindow();
}
void MainWindow::onMergeFilesRequested()
{
    m_toolCommands->onMergeFilesRequested();
}
void MainWindow::onMergeFilesWindowClosed()
{
    m_toolCommands->onMergeFilesWindowClosed();
}
void MainWindow::finishMerge(TableView* table_view, QString temp_filepath)
{
    m_toolCommands->finishMerge(table_view, temp_filepath);
}
void MainWindow::openCompareColumnsWindow()
{
    m_toolCommands->openCompareColumnsWindow();
}
CompareColumnsGlue* MainWindow::compareColumnsGlue() const
{
    return m_toolCommands ? m_toolCommands->compareColumnsGlue() : nullptr;
}
