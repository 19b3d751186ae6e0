#include "mainwindow/MainWindow.h"

#include "mainwindow/workspace/RecentFiles.h"
#include "mainwindow/workspace/SideBar.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QSplitter>

namespace {

// The state file keeps at most this many recent files; the window keeps them all.
constexpr int kStoredRecentFiles = 50;

// The size of a splitter's part, 0 when the part is absent or collapsed.
int splitterSize(const QSplitter* splitter, int index)
{
    return splitter ? splitter->sizes().value(index, 0) : 0;
}

} // namespace

MainWindowConfig MainWindow::getMainWindowConfig() const
{
    MainWindowConfig config;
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

    // A hidden panel reports the size it will open with again.
    const int side = splitterSize(m_horizontalSplitter, 0);
    config.sideBarShowWidth = side != 0 ? side : m_sideBarShowWidth;
    if (currentPane())
        config.editorPaneShowHeight = currentPane()->editorPaneShowHeight();
    const int bottom = splitterSize(m_verticalSplitter, 2);
    config.bottomPanelShowHeight = bottom != 0 ? bottom : m_bottomPanelShowHeight;

    config.defaultOpenFolderpath = defaultFolder();
    config.sidebarFolderpathList = sideBar() ? sideBar()->folderPaths() : QStringList();
    config.recentFilepathList = recentFilepaths().mid(0, kStoredRecentFiles);
    // These values are the window's own, so a window given this configuration takes them.
    config.hasDefaultOpenFolderpath = true;
    config.hasSidebarFolderpathList = true;
    config.hasRecentFilepathList = true;

    config.useThousandsSeparator = m_useThousandsSeparator;
    config.hideColsWithNoData = m_hideColsWithNoData;
    config.excludeEmptyCells = m_excludeEmptyCells;
    config.importOptions = m_config.importOptions;
    config.saveLocalInOriginatingDir = m_config.saveLocalInOriginatingDir;
    config.openFilesAfterImport = m_config.openFilesAfterImport;
    config.preserveStructure = m_config.preserveStructure;
    config.printSettings = m_config.printSettings;
    return config;
}

void MainWindow::setConfig(MainWindowConfig config)
{
    if (config.hasDefaultOpenFolderpath)
        m_workspace->setDefaultFolder(config.defaultOpenFolderpath);
    for (const QString& folder : std::as_const(config.sidebarFolderpathList))
        sideBar()->openFolder(folder, -1, QString());
    if (config.hasRecentFilepathList) {
        m_workspace->setRecentFilepaths(config.recentFilepathList);
        m_workspace->recentFiles().fillMenu(recentFilesMenu(), this, &MainWindow::openRecentFile);
    }

    m_sideBarShowWidth = config.sideBarShowWidth;
    m_bottomPanelShowHeight = config.bottomPanelShowHeight;
    if (config.editorPaneShowHeight > 0)
        currentPane()->setEditorPaneShowHeight(config.editorPaneShowHeight);

    // The panels' settings came from the application already; only the splitters follow them.
    const int side = m_settings.getBool(SettingId::ShowSideBar) ? m_sideBarShowWidth : 0;
    const int utilities = m_settings.getBool(SettingId::ShowUtilitiesPanel) ? config.utilitiesPanelShowWidth : 0;
    m_horizontalSplitter->setSizes({side, width() - utilities - side, utilities});
    if (config.sideBarShowWidth > 0)
        m_sideBarShowWidth = config.sideBarShowWidth;
    if (config.utilitiesPanelShowWidth > 0)
        m_utilitiesPanelShowWidth = config.utilitiesPanelShowWidth;

    const bool show_bottom = m_settings.getBool(SettingId::ShowBottomPanel);
    const int bottom = show_bottom ? m_bottomPanelShowHeight : 0;
    QWidget* results = m_verticalSplitter->count() > 1 ? m_verticalSplitter->widget(1) : nullptr;
    const int results_height = results && results->isVisible() ? results->height() : 0;
    m_verticalSplitter->setSizes({height() - results_height - bottom, results_height, bottom});
    if (show_bottom && m_verticalSplitter->count() > 2)
        m_verticalSplitter->widget(2)->show();
    if (config.bottomPanelShowHeight > 0)
        m_bottomPanelShowHeight = config.bottomPanelShowHeight;

    m_settings.setBool(SettingId::ShowSideBarOpenFiles, config.showSideBarOpenFiles);
    sideBar()->showOpenFiles(config.showSideBarOpenFiles);
    m_settings.setBool(SettingId::ShowSideBarFolders, config.showSideBarFolders);
    sideBar()->showFolders(config.showSideBarFolders);

    if ((context() & Editing) && activeTable())
        activeTable()->stopEditing(true);
    m_settings.setBool(SettingId::ShowEditorPane, config.showEditorPane);
    currentPane()->showEditorPane(config.showEditorPane, false);

    m_useThousandsSeparator = config.useThousandsSeparator;
    m_hideColsWithNoData = config.hideColsWithNoData;
    m_excludeEmptyCells = config.excludeEmptyCells;
    m_config.importOptions = config.importOptions;
    m_config.saveLocalInOriginatingDir = config.saveLocalInOriginatingDir;
    m_config.openFilesAfterImport = config.openFilesAfterImport;
    m_config.preserveStructure = config.preserveStructure;
    m_config.printSettings = config.printSettings;
}

void MainWindow::updateConfig()
{
    emit updateConfigFileSignal(getMainWindowConfig());
}
