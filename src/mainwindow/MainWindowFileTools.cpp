#include "mainwindow/MainWindow.h"

#include "view/TableView.h"

// The File commands that open tool windows. Print and Export to PDF need a target table and
// then open the print window of the active table. The import window, the export prompts and the
// split window come with their own issues; until then their commands
// open nothing and return false.

bool MainWindow::commandPrint(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return openPrintDialog(false);
}

bool MainWindow::commandPrint()
{
    return commandPrint(QString());
}

bool MainWindow::commandExportToPdf(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return openPrintDialog(true);
}

bool MainWindow::commandExportToPdf()
{
    return commandExportToPdf(QString());
}

bool MainWindow::commandImport()
{
    return false;
}

bool MainWindow::commandExport()
{
    return false;
}

bool MainWindow::commandSplitFile(QString filepath)
{
    Q_UNUSED(filepath);
    return false;
}

bool MainWindow::commandSplitFile()
{
    return commandSplitFile(QString());
}
