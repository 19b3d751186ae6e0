/*
 * Carries a new context word out to the window: the pages take it, each command's action is
 * enabled or disabled by it, and the editor pane setting and status bar follow.
 */
#include "mainwindow/MainWindow.h"

#include "commands/CommandNames.h"

#include <QAction>

void MainWindow::addContext(Context context)
{
    addContext(context, true);
}

void MainWindow::removeContext(Context context)
{
    removeContext(context, true);
}

void MainWindow::applyContext(Context context)
{
    if (m_pages)
        m_pages->setContext(context);
    // Every command is tested only when the word changed since the last walk.
    if (!m_contextApplied || context != m_appliedContext) {
        for (const Command& command : m_commands.commands) {
            if (command.action)
                command.action->setEnabled(command.isAvailable(context));
        }
        // The flag marks the first walk, when no earlier word exists to compare with.
        m_appliedContext = context;
        m_contextApplied = true;
    }
    m_settings.setBool(SettingId::ShowEditorPane, (context & EditorPaneOpen) != 0);
    updateStatusBar();
}

void MainWindow::onNumOpenFoldersChanged(int num_folders)
{
    m_workspace->onNumOpenFoldersChanged(num_folders);
}
