#include "mainwindow/MainWindow.h"

#include "mainwindow/handlers/FileParameterCommands.h"

// The slots of the file-parameter prompts, each a forward to the prompt family of the
// file-parameter commands (prompts/FileParameterPrompts.h; the command slots are generated in
// MainWindowCommandForwards.cpp).

// ---- Prompts of the File/Reload and File/Save Options commands ----

// The status bar's line-ending field: the command on the pane's current table; the press is
// taken with or without one.
bool MainWindow::onLineEndingOptionsPrompt()
{
    commandSetLineEndingForFileSave();
    return true;
}
