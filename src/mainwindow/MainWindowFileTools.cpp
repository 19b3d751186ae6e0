#include "mainwindow/MainWindow.h"

#include "view/TableView.h"

// The File commands that open tool windows. Print and Export to PDF need a target table and
// then open the print window of the active table. The import window, the export prompts and the
// split window come with their own issues; until then their commands are disabled, and called
// all the same they say so and return false.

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
    return reportNotAvailable(QStringLiteral("Import from JSON or XML"));
}

bool MainWindow::commandExport()
{
    return reportNotAvailable(QStringLiteral("Export to JSON or XML"));
}

bool MainWindow::commandSplitFile(QString filepath)
{
    Q_UNUSED(filepath);
    return reportNotAvailable(QStringLiteral("Split File"));
}

bool MainWindow::commandSplitFile()
{
    return commandSplitFile(QString());
}
