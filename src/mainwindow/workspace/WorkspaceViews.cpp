#include "mainwindow/workspace/Workspace.h"

#include "mainwindow/workspace/SideBar.h"

// What the View, Window and Data commands and their prompts do to the action-state word and
// the side bar.

void Workspace::enterEditing(bool more_than_one_cell)
{
    addContext(Editing, false);
    if (more_than_one_cell)
        addContext(EntireLinesSelected, false);
    else
        removeContext(EntireLinesSelected, false);
    setContext();
}

bool Workspace::closeFolder(const QString& folderpath)
{
    SideBar* bar = sideBar();
    const qsizetype before = bar->folderPaths().size();
    if (folderpath.isEmpty())
        bar->closeFolder();
    else
        bar->closeFolder(folderpath);
    return bar->folderPaths().size() < before;
}
