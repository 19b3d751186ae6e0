#pragma once

#include "commands/Command.h"
#include "core/ExtensionData.h"
#include "mainwindow/workspace/SideBarWidgets.h"
#include "mainwindow/workspace/TableViewInfo.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QScrollArea>
#include <QStyle>
#include <QStringList>

#include <map>
#include <vector>

class Commands;
class QAction;
class QFileSystemWatcher;
class QLabel;
class QMenu;
class QStandardItem;
class QVBoxLayout;

// The panel at the left of the main window: the list of open tables and one tree per
// opened folder. It does no file work: choices and menu commands leave as signals that
// the main window handles. Tables are handles; their names and paths come from the
// TableViewInfo that the main window sets.
class SideBar : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)

public:
    SideBar(const Commands& commands, QWidget* parent = nullptr);

    void setTableViewInfo(const TableViewInfo* info) { m_info = info; }

    // Open files.
    void addTableView(TableView* view);
    void removeTableView(TableView* view);
    void updateTableView(TableView* view);
    // Selects the table in the list and its file in every folder tree, emitting nothing.
    void setCurrentTableView(TableView* view);
    void retranslate();

    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor& color);

    // Folders.
    QStringList getAllFilepaths() const;
    void setFileExtensionOptions(std::vector<ExtensionData> options);
    void refreshFolderFilters();
    // The opened folders' cleaned paths, in display order.
    const QStringList& folderPaths() const { return m_folderPaths; }
    const std::vector<FolderEntry>& folderEntries() const { return m_folderEntries; }
    QStringList nameFilters() const { return m_nameFilters; }
    void selectFileInFolderTree(QTreeView* tree, const QString& path);
    int countVisibleRows(QTreeView* tree, const QModelIndex& parent) const;

    SideBarTreeView* openFilesView() const { return m_openFilesView; }
    QLabel* openFilesLabel() const { return m_openFilesLabel; }
    QLabel* foldersLabel() const { return m_foldersLabel; }
    QWidget* folderContainer() const { return m_folderContainer; }
    QFileSystemWatcher* fileWatcher() const { return m_fileWatcher; }
    // The context menu for a right click at `pos` on `source` (one of the side bar's widgets
    // or trees), not yet shown; it also sets the context path. Owned by the side bar.
    QMenu* buildContextMenu(QWidget* source, const QPoint& pos);
    QString contextPath() const { return m_contextPath; }

public slots:
    void showOpenFiles(bool show);
    void showFolders(bool show);
    void resizeTrees();
    bool openFolder(QString folderpath, int index = -1, QString selected_filepath = QString());
    void closeFolder(QString folderpath);
    void closeFolder();

signals:
    void sideBarItemActivatedSignal(TableView* table_view);
    void openNewFileSignal(QString filepath);
    void numOpenFoldersChangedSignal(int count);
    void openFileCommandSignal(QString filepath);
    void closeFolderCommandSignal(QString folderpath);
    void renameFileCommandSignal(QString filepath);
    void duplicateFileCommandSignal(QString filepath);
    void moveFileCommandSignal(QString filepath);
    void deleteFileCommandSignal(QString filepath);
    void copyFilePathToClipboardCommandSignal(QString filepath);
    void copyFolderPathToClipboardCommandSignal(QString filepath);
    void copyFileNameToClipboardCommandSignal(QString filepath);
    void showFileInFileSystemCommandSignal(QString filepath);
    void openExternalTerminalToFilesDirectoryCommandSignal(QString filepath);
    void openFileInTextEditorCommandSignal(QString filepath);
    void hideSideBarCommandSignal();
    void toggleOpenFilesCommandSignal();
    void toggleFoldersCommandSignal();

protected:
    void changeEvent(QEvent* event) override;
    virtual void setupActions(const Commands& commands);

private slots:
    void onCustomContextMenu(const QPoint& pos);
    void onOpenFilesSelectionChanged(const QModelIndex& current, const QModelIndex& previous);
    void onOpenFileChanged(const QString& path);
    void onFoldersSelectionChanged(QTreeView* view, const QModelIndex& current);
    void onFolderOpened(const QModelIndex& index);
    void onFolderClosed(const QModelIndex& index);
    void scheduleResizeTrees();
    void onOpenFileCommand();
    void onCloseFolderCommand();
    void onRenameFileCommand();
    void onDuplicateFileCommand();
    void onMoveFileCommand();
    void onDeleteFileCommand();
    void onCopyFilePathToClipboardCommand();
    void onCopyFolderPathToClipboardCommand();
    void onCopyFileNameToClipboardCommand();
    void onShowFileInFileSystemCommand();
    void onOpenExternalTerminalToFilesDirectoryCommand();
    void onOpenFileInTextEditorCommand();
    void onHideSideBarCommand();
    void onToggleOpenFilesCommand();
    void onToggleFoldersCommand();

private:
    enum class MenuKind { File, OpenedFolder, Subfolder, OpenFilesCaption, FoldersCaption, Elsewhere };

    void updateOpenFilePath(TableView* view, const QString& path);
    void refreshIcons();
    void applyStyleIconColor();
    // The first image of the names in the colour, else the style's icon.
    QIcon loadIcon(const QStringList& names, const QString& colorName, QStyle::StandardPixmap fallback);
    MenuKind contextMenuKind(QWidget* source, const QPoint& pos);
    QAction* commandAction(const QString& name) const;
    const FolderEntry* entryForTree(const QObject* tree) const;
    void connectFolderTree(const FolderEntry& entry);
    void updateToggleTexts();
    QString tablePath(const TableView* view) const;

    SideBarWidget* m_content = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    SideBarTreeView* m_openFilesView = nullptr;
    SideBarOpenFilesModel* m_openFilesModel = nullptr;
    SideBarFileIconDelegate* m_openFilesDelegate = nullptr;
    QWidget* m_folderContainer = nullptr;
    QVBoxLayout* m_folderLayout = nullptr;
    std::vector<FolderEntry> m_folderEntries;
    QStringList m_folderPaths;
    std::map<QStandardItem*, TableView*> m_itemToTable;
    std::map<TableView*, QStandardItem*> m_tableToItem;
    std::map<QString, TableView*> m_pathToTable;
    std::map<TableView*, QString> m_tableToPath;
    QLabel* m_openFilesLabel = nullptr;
    QLabel* m_foldersLabel = nullptr;
    QFileSystemWatcher* m_fileWatcher = nullptr;
    QString m_contextPath;
    QColor m_iconColor = Qt::black;
    // The image colour the icons were loaded in; empty before the first.
    QString m_iconColorName;
    std::map<QStyle::StandardPixmap, QIcon> m_standardIcons;
    QFont m_itemFont;
    QIcon m_fileIcon;
    QIcon m_folderOpenIcon;
    QIcon m_folderClosedIcon;
    QStringList m_nameFilters;
    std::vector<Command> m_menuCommands;
    QAction* m_hideSideBarAction = nullptr;
    QAction* m_toggleOpenFilesAction = nullptr;
    QAction* m_toggleFoldersAction = nullptr;
    QMenu* m_menu = nullptr;
    bool m_resizeScheduled = false;
    const TableViewInfo* m_info = nullptr;
};
