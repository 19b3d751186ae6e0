#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include "filetools/SplitFileWindow.h"
#include "view/TableView.h"

// The File commands that open tool windows. Print and Export to PDF need a target table and
// then open the print window of the active table; the split window opens over the target table.
// Import and Export are in MainWindowExchange.cpp, Merge Files in MainWindowMergeFiles.cpp.

bool MainWindow::commandPrint(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return openPrintDialog(false);
}

QUILLGRID_WITHOUT_PATH(commandPrint)

bool MainWindow::commandExportToPdf(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return openPrintDialog(true);
}

QUILLGRID_WITHOUT_PATH(commandExportToPdf)

bool MainWindow::commandSplitFile(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->stopEditing(true);
    auto* window = new SplitFileWindow(table, m_settings, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The written files open here; the window closes itself after a split.
    connect(window, &SplitFileWindow::openFilesRequestedSignal, this,
            [this](const QStringList& paths) { openFiles(paths); });
    placeCentred(window);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

QUILLGRID_WITHOUT_PATH(commandSplitFile)
