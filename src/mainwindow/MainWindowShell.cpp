#include "mainwindow/MainWindow.h"

#include "mainwindow/SideBar.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QAction>

// The window's configuration is kept as the application gave it, with the geometry and the
// maximised state of this window, until the panels and tools that it describes exist.
MainWindowConfig MainWindow::getMainWindowConfig() const
{
    MainWindowConfig config = m_config;
    QWidget geometry;
    geometry.setGeometry(m_normalGeometry);
    config.windowGeometry = geometry.saveGeometry();
    config.windowState = m_maximized ? 2 : 0;
    config.useThousandsSeparator = m_useThousandsSeparator;
    config.hideColsWithNoData = m_hideColsWithNoData;
    config.excludeEmptyCells = m_excludeEmptyCells;
    config.sidebarFolderpathList = m_sideBar->folderPaths();
    config.hasSidebarFolderpathList = true;
    config.recentFilepathList = m_recentFilepaths;
    return config;
}

void MainWindow::setConfig(MainWindowConfig config)
{
    m_config = std::move(config);
    m_useThousandsSeparator = m_config.useThousandsSeparator;
    m_hideColsWithNoData = m_config.hideColsWithNoData;
    m_excludeEmptyCells = m_config.excludeEmptyCells;
    m_recentFilepaths = m_config.recentFilepathList;
    if (!m_config.defaultOpenFolderpath.isEmpty())
        m_defaultFolder = m_config.defaultOpenFolderpath;
    for (const QString& folder : m_config.sidebarFolderpathList) {
        if (!m_sideBar->folderPaths().contains(folder))
            m_sideBar->openFolder(folder);
    }
}

void MainWindow::setMaximized(bool maximized)
{
    m_maximized = maximized;
}

void MainWindow::setNormalGeometry(QRect geometry)
{
    m_normalGeometry = geometry;
}

void MainWindow::setIsActive(bool active)
{
    m_isActive = active;
}

void MainWindow::clearTitleBarButtonsHover() {}

int MainWindow::globalX() const
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int MainWindow::globalY() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}
