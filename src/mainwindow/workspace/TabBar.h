#pragma once

#include "commands/Command.h"
#include "mainwindow/workspace/TableViewInfo.h"
#include "view/PaneTabBar.h"

#include <QString>
#include <QWidget>

#include <vector>

class Commands;
class QAction;
class QHBoxLayout;
class QMenu;
class QTabBar;

// The strip of file tabs at the top of a pane: one tab per open table, in an order the user
// can change by dragging. It never acts on files: every request leaves as a signal that the
// main window handles. Tables are handles; their names and saved state come from the
// TableViewInfo that the main window sets.
class TabBar : public QWidget, public PaneTabBar
{
    Q_OBJECT

public:
    TabBar(const Commands& commands, QWidget* parent = nullptr);

    void setTableViewInfo(const TableViewInfo* info) { m_info = info; }

    // New tab after the current one; nothing is emitted (the caller makes it current).
    void addTableView(TableView* view);
    QWidget* tabBarWidget() override { return this; }
    void removeTab(TableView* view) override;
    // Reads the tab text and tooltip again.
    void updateTableView(TableView* view);
    // Selects the view's tab (none when it has none) without emitting anything.
    void setCurrentTableView(TableView* view) override;
    void setCurrentIndex(int index);
    void selectNextTab();
    void selectPreviousTab();

    QTabBar* tabStrip() const { return m_tabStrip; }
    const std::vector<TableView*>& tableViews() const { return m_tables; }
    int indexOfTableView(const TableView* view) const;
    // The context menu for a right click at `pos` (tab bar coordinates), not yet shown; it
    // also sets the context path and index. Owned by the tab bar. The commands carry their
    // names in the language in effect when it is built.
    QMenu* buildContextMenu(const QPoint& pos);

public slots:
    void onSavedStatusChanged(bool is_saved, TableView* table_view);
    void onTabsCloseRequested(std::vector<int> indexes);

signals:
    void tabBarIndexChangedSignal(TableView* table_view);
    void closeFileSignal(TableView* table_view);
    void closeFilesSignal(std::vector<TableView*> table_views);
    void closeFileCommandSignal(QString filepath);
    void closeAllFilesCommandSignal();
    void copyFilePathToClipboardCommandSignal(QString filepath);
    void copyFolderPathToClipboardCommandSignal(QString filepath);
    void copyFileNameToClipboardCommandSignal(QString filepath);
    void renameFileCommandSignal(QString filepath);
    void duplicateFileCommandSignal(QString filepath);
    void moveFileCommandSignal(QString filepath);
    void deleteFileCommandSignal(QString filepath);
    void showFileInFileSystemCommandSignal(QString filepath);
    void openExternalTerminalToFilesDirectoryCommandSignal(QString filepath);
    void openFileInTextEditorCommandSignal(QString filepath);
    void newFileCommandSignal();
    void hideTabBarCommandSignal();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void onIndexChanged(int index);
    void onTabMoved(int from_index, int to_index);
    void onTabCloseRequested(int index);
    void onCloseButtonClicked();
    void onCustomContextMenu(const QPoint& pos);
    void onCloseFileCommand();
    void onCloseAllFilesCommand();
    void onCloseFilesLeftCommand();
    void onCloseFilesRightCommand();
    void onCopyFilePathToClipboardCommand();
    void onCopyFolderPathToClipboardCommand();
    void onCopyFileNameToClipboardCommand();
    void onRenameFileCommand();
    void onDuplicateFileCommand();
    void onMoveFileCommand();
    void onDeleteFileCommand();
    void onShowFileInFileSystemCommand();
    void onOpenExternalTerminalToFilesDirectoryCommand();
    void onOpenFileInTextEditorCommand();
    void onNewFileCommand();
    void onHideTabBarCommand();

private:
    void setupActions(const Commands& commands);
    QAction* commandAction(const QString& name) const;
    QString tabText(const TableView* view) const;
    QString tabToolTip(const TableView* view) const;
    bool isSaved(const TableView* view) const;
    TableView* tableAt(int index) const;
    int tabIndexAt(const QPoint& pos) const;

    int m_middlePressTab = -1;
    std::vector<TableView*> m_tables;
    QTabBar* m_tabStrip = nullptr;
    QHBoxLayout* m_layout = nullptr;
    QString m_contextPath;
    int m_contextIndex = -1;
    std::vector<Command> m_menuCommands;
    QAction* m_hideTabBarAction = nullptr;
    QAction* m_closeLeftAction = nullptr;
    QAction* m_closeRightAction = nullptr;
    QMenu* m_menu = nullptr;
    const TableViewInfo* m_info = nullptr;
};
