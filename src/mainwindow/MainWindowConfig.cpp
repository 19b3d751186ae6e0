/*
 * Takes a snapshot of the window's state as one configuration value, and applies such a value back
 * to the window. The snapshot draws on the settings, the panels, the current pane, the workspace
 * and the stored options. Applying it passes each part to its owner and refreshes what depends on
 * it, but sets neither the window geometry nor the window state itself.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/workspace/RecentFiles.h"
#include "mainwindow/workspace/SideBar.h"
#include "view/PaneView.h"
#include "view/TableView.h"

namespace {

// The state file keeps at most this many recent files; the window keeps them all.
constexpr int kStoredRecentFiles = 50;

} // namespace

MainWindowConfig MainWindow::getMainWindowConfig() const
{
    MainWindowConfig config;
    // A temporary widget that is never shown: giving it the normal rectangle makes saveGeometry
    // encode that one, not the rectangle the window has at present. The window state is stored
    // separately.
    QWidget geometry;
    geometry.setGeometry(m_normalGeometry);
    config.windowGeometry = geometry.saveGeometry();
    config.windowState = int(windowState());

    config.showSideBar = m_settings.getBool(SettingId::ShowSideBar);
    config.showSideBarOpenFiles = m_settings.getBool(SettingId::ShowSideBarOpenFiles);
    config.showSideBarFolders = m_settings.getBool(SettingId::ShowSideBarFolders);
    config.showUtilitiesPanel = m_settings.getBool(SettingId::ShowUtilitiesPanel);
    config.showEditorPane = m_settings.getBool(SettingId::ShowEditorPane);
    config.showBottomPanel = m_settings.getBool(SettingId::ShowBottomPanel);

    // Panels and pane may be absent here; their fields then keep the defaults of the
    // configuration.
    if (m_panels)
        m_panels->writeSizes(config);
    if (currentPane())
        config.editorPaneShowHeight = currentPane()->editorPaneShowHeight();

    config.defaultOpenFolderpath = defaultFolder();
    config.sidebarFolderpathList = sideBar() ? sideBar()->folderPaths() : QStringList();
    // Of 60 files the first 50 are taken; a shorter list is taken whole.
    config.recentFilepathList = recentFilepaths().mid(0, kStoredRecentFiles);
    // These values are the window's own, so a window given this configuration takes them.
    config.hasDefaultOpenFolderpath = true;
    config.hasSidebarFolderpathList = true;
    config.hasRecentFilepathList = true;

    config.useThousandsSeparator = m_analysisOptions.useThousandsSeparator;
    config.hideColsWithNoData = m_analysisOptions.hideColsWithNoData;
    config.excludeEmptyCells = m_analysisOptions.excludeEmptyCells;
    config.importOptions = m_config.importOptions;
    config.saveLocalInOriginatingDir = m_config.saveLocalInOriginatingDir;
    config.openFilesAfterImport = m_config.openFilesAfterImport;
    config.preserveStructure = m_config.preserveStructure;
    config.printSettings = m_config.printSettings;
    return config;
}

// Needs the workspace, side bar, panels and a current pane to exist, since it uses them directly,
// unlike the snapshot above.
void MainWindow::setConfig(MainWindowConfig config)
{
    if (config.hasDefaultOpenFolderpath)
        m_workspace->setDefaultFolder(config.defaultOpenFolderpath);
    // An empty list opens nothing, and folders already open are not closed here.
    for (const QString& folder : std::as_const(config.sidebarFolderpathList))
        sideBar()->openFolder(folder, -1, QString());
    // The flag tells an empty list, which clears the recent files, from one that was not given.
    // The menu is refilled after the list has changed.
    if (config.hasRecentFilepathList) {
        m_workspace->setRecentFilepaths(config.recentFilepathList);
        fillRecentFilesMenu();
    }

    // Zero or less counts as no height given, and the pane keeps its own.
    if (config.editorPaneShowHeight > 0)
        currentPane()->setEditorPaneShowHeight(config.editorPaneShowHeight);
    m_panels->applySizes(config);

    // Setting and side bar are changed together so that they agree.
    m_settings.setBool(SettingId::ShowSideBarOpenFiles, config.showSideBarOpenFiles);
    sideBar()->showOpenFiles(config.showSideBarOpenFiles);
    m_settings.setBool(SettingId::ShowSideBarFolders, config.showSideBarFolders);
    sideBar()->showFolders(config.showSideBarFolders);

    // An edit in progress is ended before the editor pane is shown or hidden.
    if ((context() & Editing) && activeTable())
        activeTable()->stopEditing(true);
    m_settings.setBool(SettingId::ShowEditorPane, config.showEditorPane);
    currentPane()->showEditorPane(config.showEditorPane, false);

    // Copied field by field, so other members of these two objects stay as they are.
    m_analysisOptions.useThousandsSeparator = config.useThousandsSeparator;
    m_analysisOptions.hideColsWithNoData = config.hideColsWithNoData;
    m_analysisOptions.excludeEmptyCells = config.excludeEmptyCells;
    m_config.importOptions = config.importOptions;
    m_config.saveLocalInOriginatingDir = config.saveLocalInOriginatingDir;
    m_config.openFilesAfterImport = config.openFilesAfterImport;
    m_config.preserveStructure = config.preserveStructure;
    m_config.printSettings = config.printSettings;
}

// Only announces the current snapshot; storing it is left to whoever receives the signal.
void MainWindow::updateConfig()
{
    emit updateConfigFileSignal(getMainWindowConfig());
}
