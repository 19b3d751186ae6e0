/*
 * Stores a tab from 0 to 4 and the latest refresh request, ignoring tabs outside that range; a
 * refresh records its arguments and schedules a repaint.
 */
#include "view/FileAnalysisWindow.h"

FileAnalysisWindow::FileAnalysisWindow(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent),
      m_model(model),
      m_settings(std::move(settings))
{
    setWindowTitle(tr("File Analysis"));
}

void FileAnalysisWindow::setCurrentTab(int tab)
{
    if (tab >= Statistics && tab <= Chart)
        m_tab = tab;
}

void FileAnalysisWindow::refreshTab(int tab, int scope)
{
    m_lastTab = tab;
    m_lastScope = scope;
    update();
}
