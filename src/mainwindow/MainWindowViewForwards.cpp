#include "mainwindow/MainWindow.h"
#include "mainwindow/prompts/SharedPrompts.h"

#include "view/Launcher.h"

// The View slot written by hand: it passes on the launcher that sent the text, which a generated
// forward of docs/slots.md cannot name. The other View command slots are generated in
// MainWindowCommandForwards.cpp and MainWindowSlotForwards.cpp.

// ---- Texts and previews shared by the prompts ----
// The feedback goes to the prompt that sent the text, also while it is still being built.
bool MainWindow::highlightRangeFromUserResponse(QString response_str)
{
    return m_sharedPrompts->highlights().highlightRangeFromUserResponse(response_str,
                                                                        qobject_cast<Launcher*>(sender()));
}
