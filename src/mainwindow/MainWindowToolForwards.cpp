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

// ---- The file analysis window ----
void MainWindow::onFileAnalysisWindowClosed()
{
    m_toolCommands->discardAnalysisPages(sender());
}


void MainWindow::setCurrentFileAnalysisWindow()
{
    if (m_toolCommands)
        m_toolCommands->showCurrentFileAnalysis();
}
QWidget* MainWindow::fileAnalysisContainer() const
{
    return m_toolCommands ? m_toolCommands->fileAnalysisContainer() : nullptr;
}

// ---- The print, import, merge and compare windows ----

CompareColumnsGlue* MainWindow::compareColumnsGlue() const
{
    return m_toolCommands ? m_toolCommands->compareColumnsGlue() : nullptr;
}
