/*
 * Shows the open tables as a flat list and the opened folders as file trees below it, all in one
 * scroll area. Maps link tables, list items and paths in both directions and have to change
 * together; through them a file watcher's notice finds its table. Changes made through the table
 * methods run with signals blocked, so that they are not reported as a choice of the user. A right
 * click stores the path under the cursor, and the commands of the menu then send that path out as
 * signals.
 */
#include "mainwindow/workspace/SideBar.h"

#include "commands/Commands.h"
#include "commands/CommandNames.h"
#include "mainwindow/workspace/SideBarPaths.h"
#include "mainwindow/workspace/TableViewInfo.h"
#include "widgets/ColorUtils.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ties a command to the slot its action triggers; the name is also the key by which
// commandAction() finds the action again.
struct MenuRow
{
    const char* name;
    void (SideBar::*slot)();
};

// A widget's fixed height cannot exceed this.
constexpr int kMaxWidgetHeight = 16777215;

// Blocks the signals of the side bar, its list and the list's selection model.
class OpenFilesBlocker
{
public:
    // The selection model needs a blocker of its own, because it emits currentChanged itself when
    // rows come and go. The item model stays unblocked: the view still follows its rows, and a
    // recount of the heights is still scheduled.
    OpenFilesBlocker(QObject* sideBar, QAbstractItemView* view)
        : m_sideBar(sideBar),
          m_view(view),
          m_selection(view->selectionModel())
    {
    }

private:
    QSignalBlocker m_sideBar;
    QSignalBlocker m_view;
    QSignalBlocker m_selection;
};

// An empty view has no row to measure and gives a hint of -1; the font's height plus 4 pixels then
// stands in.
int rowHeight(QTreeView* view)
{
    const int hint = view->sizeHintForRow(0);
    return hint < 1 ? view->fontMetrics().height() + 4 : hint;
}

// Takes 64 bits because rows times row height can exceed an int. A million rows of 20 pixels make
// 20000000, which is cut to 16777215.
int clampedHeight(qint64 height)
{
    return int(std::min<qint64>(height, kMaxWidgetHeight));
}

} // namespace

SideBar::SideBar(const Commands& commands, QWidget* parent)
    : QScrollArea(parent)
{
    m_fileWatcher = new QFileSystemWatcher(this);
    m_openFilesModel = new SideBarOpenFilesModel(0, 1, this);
    m_openFilesView = new SideBarTreeView;
    m_itemFont = QFont(QStringLiteral("Lucida Sans Unicode"), 9);
    m_openFilesView->setUpSideBarTree(m_itemFont);
    m_openFilesView->setRootIsDecorated(false);
    m_openFilesView->setItemsExpandable(false);
    m_openFilesView->setIndentation(0);
    m_openFilesView->setModel(m_openFilesModel);
    m_openFilesDelegate = new SideBarFileIconDelegate(m_openFilesView, m_openFilesView);
    m_openFilesView->setItemDelegate(m_openFilesDelegate);

    m_folderContainer = new QWidget;
    m_folderLayout = new QVBoxLayout(m_folderContainer);
    m_folderLayout->setContentsMargins(0, 0, 0, 0);
    m_folderLayout->setSpacing(0);

    const QFont captionFont(QStringLiteral("Lucida Sans Unicode"), 12);
    m_openFilesLabel = new QLabel(tr("Open Files"));
    m_openFilesLabel->setFont(captionFont);
    m_foldersLabel = new QLabel(tr("Folders"));
    m_foldersLabel->setFont(captionFont);

    m_content = new SideBarWidget;
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->addWidget(m_openFilesLabel);
    m_mainLayout->addWidget(m_openFilesView);
    m_mainLayout->addWidget(m_foldersLabel);
    m_mainLayout->addWidget(m_folderContainer);
    // The expanding spacer takes the height left over, so that the sections, whose heights are
    // fixed, stay together at the top.
    m_mainLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    m_mainLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_mainLayout->setSpacing(4);
    m_content->setLayout(m_mainLayout);

    resizeTrees();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(m_content);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);

    setupActions(commands);

    // The selection model exists only since setModel() above; another setModel() call would
    // replace it and leave this connection behind.
    connect(m_openFilesView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SideBar::onOpenFilesSelectionChanged);
    connect(m_openFilesModel, &QAbstractItemModel::rowsInserted, this, &SideBar::scheduleResizeTrees);
    connect(m_openFilesModel, &QAbstractItemModel::rowsRemoved, this, &SideBar::scheduleResizeTrees);
    connect(m_openFilesModel, &QAbstractItemModel::modelReset, this, &SideBar::scheduleResizeTrees);
    connect(m_openFilesModel, &QAbstractItemModel::layoutChanged, this, &SideBar::scheduleResizeTrees);
    connect(m_fileWatcher, &QFileSystemWatcher::fileChanged, this, &SideBar::onOpenFileChanged, Qt::UniqueConnection);

    // Black icons serve at once. The iconColor property is read on the first turn of the event
    // loop, so that a value set after construction still counts.
    setIconColor(Qt::black);
    QTimer::singleShot(0, this, &SideBar::applyStyleIconColor);
}

void SideBar::setupActions(const Commands& commands)
{
    // One slot serves all these widgets and tells them apart by sender().
    for (QWidget* widget :
         {static_cast<QWidget*>(m_openFilesView), static_cast<QWidget*>(m_openFilesLabel),
          static_cast<QWidget*>(m_foldersLabel), m_folderContainer, static_cast<QWidget*>(m_content)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this, &SideBar::onCustomContextMenu);
    }

    // The names must be spelled as in buildContextMenu(), which looks the actions up by them.
    static const MenuRow rows[] = {
        {"Open File", &SideBar::onOpenFileCommand},
        {"Close Folder", &SideBar::onCloseFolderCommand},
        {"Rename File", &SideBar::onRenameFileCommand},
        {"Duplicate File", &SideBar::onDuplicateFileCommand},
        {"Move File", &SideBar::onMoveFileCommand},
        {"Delete File", &SideBar::onDeleteFileCommand},
        {"Copy File Path to Clipboard", &SideBar::onCopyFilePathToClipboardCommand},
        {"Copy Folder Path to Clipboard", &SideBar::onCopyFolderPathToClipboardCommand},
        {"Copy File Name to Clipboard", &SideBar::onCopyFileNameToClipboardCommand},
        {"Show File in File System", &SideBar::onShowFileInFileSystemCommand},
        {"Open External Terminal to File's Directory", &SideBar::onOpenExternalTerminalToFilesDirectoryCommand},
        {"Open File in Text Editor", &SideBar::onOpenFileInTextEditorCommand},
    };
    for (const MenuRow& row : rows) {
        m_menuCommands.push_back(menuCommand(commands, QString::fromUtf8(row.name), this));
        connect(m_menuCommands.back().action, &QAction::triggered, this, row.slot);
    }

    m_hideSideBarAction = new QAction(tr("Hide Side Bar"), this);
    connect(m_hideSideBarAction, &QAction::triggered, this, &SideBar::onHideSideBarCommand);
    m_toggleOpenFilesAction = new QAction(this);
    connect(m_toggleOpenFilesAction, &QAction::triggered, this, &SideBar::onToggleOpenFilesCommand);
    m_toggleFoldersAction = new QAction(this);
    connect(m_toggleFoldersAction, &QAction::triggered, this, &SideBar::onToggleFoldersCommand);
    // The two toggle actions were made without a text and get their first one here.
    updateToggleTexts();
}

void SideBar::updateToggleTexts()
{
    // isHidden() rather than isVisible(): before the side bar itself is shown its labels are not
    // visible, though nothing has hidden them.
    m_toggleOpenFilesAction->setText(m_openFilesLabel->isHidden() ? tr("Show Open Files") : tr("Hide Open Files"));
    m_toggleFoldersAction->setText(m_foldersLabel->isHidden() ? tr("Show Folders") : tr("Hide Folders"));
}

QAction* SideBar::commandAction(const QString& name) const
{
    return menuCommandAction(m_menuCommands, name);
}

QString SideBar::tablePath(const TableView* view) const
{
    // Without an info object a table counts as one without a file, so its path is neither mapped
    // nor watched.
    return m_info ? m_info->filePath(view) : QString();
}

// --- open files ---------------------------------------------------------------------

void SideBar::addTableView(TableView* view)
{
    if (m_tableToItem.count(view))
        return;
    {
        const OpenFilesBlocker blocker(this, m_openFilesView);
        auto* item = new QStandardItem(m_info ? m_info->fileName(view) : QStringLiteral("untitled"));
        item->setEditable(false);
        item->setFont(m_itemFont);
        const QModelIndex current = m_openFilesView->currentIndex();
        // A new table goes right below the current one: with row 2 current it becomes row 3.
        // Without a current row it goes to the end.
        if (current.isValid())
            m_openFilesModel->insertRow(current.row() + 1, item);
        else
            m_openFilesModel->appendRow(item);
        m_itemToTable[item] = view;
        m_tableToItem[view] = item;
        updateOpenFilePath(view, tablePath(view));
        resizeTrees();
    }
}

void SideBar::removeTableView(TableView* view)
{
    const OpenFilesBlocker blocker(this, m_openFilesView);
    const auto it = m_tableToItem.find(view);
    if (it != m_tableToItem.end()) {
        QStandardItem* item = it->second;
        // Both maps let go of the item before removeRow() deletes it; otherwise they would keep a
        // pointer to a deleted item.
        m_itemToTable.erase(item);
        m_tableToItem.erase(it);
        m_openFilesModel->removeRow(item->row());
    }
    // An empty path clears the table's path entries and ends the watch on its file; this runs even
    // when the table had no item.
    updateOpenFilePath(view, QString());
    resizeTrees();
}

void SideBar::updateTableView(TableView* view)
{
    const OpenFilesBlocker blocker(this, m_openFilesView);
    const auto it = m_tableToItem.find(view);
    if (it != m_tableToItem.end() && m_info)
        it->second->setText(m_info->fileName(view));
    // The path is read anew along with the name, so that a table whose file has changed its name
    // is found and watched under the new path.
    updateOpenFilePath(view, tablePath(view));
}

void SideBar::updateOpenFilePath(TableView* view, const QString& path)
{
    // The old path is undone before the new one is entered: in the other order, an unchanged path
    // would lose the entry and the watch just made. The watcher and m_tableToPath hold the path as
    // it was given, while the keys of m_pathToTable are normalized.
    const auto old = m_tableToPath.find(view);
    if (old != m_tableToPath.end() && !old->second.isEmpty()) {
        m_pathToTable.erase(normalizePath(old->second));
        if (m_fileWatcher->files().contains(old->second))
            m_fileWatcher->removePath(old->second);
    }
    if (path.isEmpty()) {
        m_tableToPath.erase(view);
        return;
    }
    m_pathToTable[normalizePath(path)] = view;
    if (!m_fileWatcher->files().contains(path))
        m_fileWatcher->addPath(path);
    m_tableToPath[view] = path;
}

void SideBar::setCurrentTableView(TableView* view)
{
    // Keeps a choice made by the program from coming back through onOpenFilesSelectionChanged() as
    // an activation of the table.
    const OpenFilesBlocker blocker(this, m_openFilesView);
    const auto it = m_tableToItem.find(view);
    if (it != m_tableToItem.end())
        m_openFilesView->selectionModel()->setCurrentIndex(it->second->index(), QItemSelectionModel::ClearAndSelect |
                                                                                    QItemSelectionModel::Rows);
    // The selection models' signals are blocked, so their views learn nothing of the change:
    // each repaints its rows itself, or the row chosen before stays highlighted.
    m_openFilesView->viewport()->update();
    // The trees are cleared before the path is looked at, so that no earlier file stays selected
    // when the new table has no path or lies in none of the folders.
    for (const FolderEntry& entry : m_folderEntries) {
        if (QItemSelectionModel* selection = entry.tree->selectionModel()) {
            const QSignalBlocker selectionBlocker(selection);
            selection->clear();
        }
        entry.tree->viewport()->update();
    }
    const QString path = tablePath(view);
    if (path.isEmpty())
        return;
    // The loop goes on after a match: a file below two opened folders, one inside the other, is
    // selected in both trees.
    for (const FolderEntry& entry : m_folderEntries)
        if (isPathInside(path, entry.folderPath))
            selectFileInFolderTree(entry.tree, path);
}

// When the list runs empty the current index is invalid. Its item is then null, which the map does
// not hold, and nothing is activated.
void SideBar::onOpenFilesSelectionChanged(const QModelIndex& current, const QModelIndex& previous)
{
    Q_UNUSED(previous)
    const auto it = m_itemToTable.find(m_openFilesModel->itemFromIndex(current));
    if (it != m_itemToTable.end())
        emit sideBarItemActivatedSignal(it->second);
}

void SideBar::onOpenFileChanged(const QString& path)
{
    // A notice for a path that no longer belongs to a table, such as one closed meanwhile, ends
    // here.
    const auto it = m_pathToTable.find(normalizePath(path));
    if (it == m_pathToTable.end())
        return;
    updateTableView(it->second);
    // A file replaced by another one drops out of the watcher.
    if (QFile::exists(path) && !m_fileWatcher->files().contains(path))
        m_fileWatcher->addPath(path);
}

// --- sections and heights -------------------------------------------------------------

void SideBar::showOpenFiles(bool show)
{
    m_openFilesLabel->setVisible(show);
    m_openFilesView->setVisible(show);
    // Comes last because the texts are read off the label's new state.
    updateToggleTexts();
}

void SideBar::showFolders(bool show)
{
    m_foldersLabel->setVisible(show);
    m_folderContainer->setVisible(show);
    updateToggleTexts();
}

void SideBar::scheduleResizeTrees()
{
    // Models fill in row by row; one recount per event-loop turn is enough.
    if (m_resizeScheduled)
        return;
    // resizeTrees() resets the flag when it starts, so rows that arrive after a recount schedule
    // another one.
    m_resizeScheduled = true;
    QTimer::singleShot(0, this, &SideBar::resizeTrees);
}

void SideBar::resizeTrees()
{
    m_resizeScheduled = false;
    const int rows = m_openFilesModel->rowCount();
    // The view is made as tall as its rows, which leaves the scrolling to the side bar as a whole.
    // Three rows of 18 pixels give 3 * 18 + 15 = 69; an empty list shrinks to 0.
    m_openFilesView->setFixedHeight(rows > 0 ? clampedHeight(qint64(rowHeight(m_openFilesView)) * rows + 15) : 0);
    for (const FolderEntry& entry : m_folderEntries) {
        if (!entry.tree->model())
            continue;
        // A tree's height depends on which folders are expanded, so its rows are counted by
        // walking the expanded branches.
        const qint64 visible = countVisibleRows(entry.tree, entry.tree->rootIndex());
        entry.tree->setFixedHeight(visible > 0 ? clampedHeight(qint64(rowHeight(entry.tree)) * visible) : 0);
    }
}

int SideBar::countVisibleRows(QTreeView* tree, const QModelIndex& parent) const
{
    const QAbstractItemModel* model = tree->model();
    if (!model)
        return 0;
    // Counts the direct children, then adds the rows below each expanded one. One expanded folder
    // with 4 entries, one of them expanded with 2 of its own, gives 1 + 4 + 2 = 7; what lies below
    // a collapsed row is not visited.
    const int children = model->rowCount(parent);
    int count = children;
    for (int row = 0; row < children; ++row) {
        const QModelIndex child = model->index(row, 0, parent);
        if (tree->isExpanded(child))
            count += countVisibleRows(tree, child);
    }
    return count;
}

// --- icons and language ---------------------------------------------------------------

QIcon SideBar::loadIcon(const QStringList& names, const QString& colorName, QStyle::StandardPixmap fallback)
{
    // The first name with a usable image wins: "Folder Open" is tried only when "Folder Opened"
    // has none in this colour.
    for (const QString& name : names) {
        const QString path = QStringLiteral(":/images/%1 - %2.png").arg(name, colorName);
        // A QIcon made from a path does not read the file yet, so isNull() alone would not reveal
        // a missing image.
        if (!QFile::exists(path))
            continue;
        const QIcon icon(path);
        if (!icon.isNull())
            return icon;
    }
    // The style's icon is the same in every colour: taken once.
    QIcon& standard = m_standardIcons[fallback];
    if (standard.isNull())
        standard = style()->standardIcon(fallback);
    return standard;
}

void SideBar::setIconColor(const QColor& color)
{
    // Stored before the early return below, because applyStyleIconColor() falls back on the last
    // colour set even when that colour changed no image.
    m_iconColor = color;
    // The images come in black and white: a colour of the same contrast shows the same ones.
    const QString colorName = contrastTextColorName(color);
    if (colorName == m_iconColorName)
        return;
    m_iconColorName = colorName;
    m_fileIcon = loadIcon({QStringLiteral("File")}, colorName, QStyle::SP_FileIcon);
    m_folderOpenIcon = loadIcon({QStringLiteral("Folder Opened"), QStringLiteral("Folder Open")}, colorName,
                                QStyle::SP_DirOpenIcon);
    m_folderClosedIcon = loadIcon({QStringLiteral("Folder Closed")}, colorName, QStyle::SP_DirClosedIcon);
    refreshIcons();
}

void SideBar::refreshIcons()
{
    // New icons in a delegate change nothing in the model, so the views have no reason of their
    // own to repaint and are told to.
    m_openFilesDelegate->setIcons(m_fileIcon, m_folderOpenIcon, m_folderClosedIcon);
    m_openFilesView->viewport()->update();
    for (const FolderEntry& entry : m_folderEntries) {
        entry.delegate->setIcons(m_fileIcon, m_folderOpenIcon, m_folderClosedIcon);
        entry.tree->viewport()->update();
    }
}

void SideBar::applyStyleIconColor()
{
    const QVariant value = property("iconColor");
    // A property that is missing or no valid colour leaves the present colour in force.
    setIconColor(value.canConvert<QColor>() && value.value<QColor>().isValid() ? value.value<QColor>() : m_iconColor);
}

void SideBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        applyStyleIconColor();
    else if (event->type() == QEvent::LanguageChange)
        retranslate();
    QScrollArea::changeEvent(event);
}

void SideBar::retranslate()
{
    m_openFilesLabel->setText(tr("Open Files"));
    m_foldersLabel->setText(tr("Folders"));
    // Only the shown text changes. The command's name stays the untranslated key, so
    // commandAction() finds the action in any language.
    for (const Command& command : m_menuCommands)
        command.action->setText(commandNameTr(command.name));
    m_hideSideBarAction->setText(tr("Hide Side Bar"));
    updateToggleTexts();
}

// --- context menu ---------------------------------------------------------------------

SideBar::MenuKind SideBar::contextMenuKind(QWidget* source, const QPoint& pos)
{
    // Besides choosing the menu, this stores the path of the file or folder hit in m_contextPath
    // for the command slots. The captions and empty places leave the earlier path there; their
    // menus hold no command that reads it.
    if (source == m_openFilesView) {
        const auto it = m_itemToTable.find(m_openFilesModel->itemFromIndex(m_openFilesView->indexAt(pos)));
        if (it == m_itemToTable.end())
            return MenuKind::Elsewhere;
        m_contextPath = tablePath(it->second);
        return MenuKind::File;
    }
    if (const FolderEntry* entry = entryForTree(source)) {
        const QModelIndex proxyIndex = entry->tree->indexAt(pos);
        // The tree shows a proxy, so its index must be mapped to the file system model before that
        // model can be asked for a path.
        const QModelIndex index = proxyIndex.isValid() ? entry->proxy->mapToSource(proxyIndex) : QModelIndex();
        const QString path = index.isValid() ? entry->fileSystemModel->filePath(index) : QString();
        if (path.isEmpty())
            return MenuKind::Elsewhere;
        m_contextPath = path;
        if (!entry->fileSystemModel->isDir(index))
            return MenuKind::File;
        // Only the folder that was opened can be closed; a folder below it offers just its path.
        return normalizePath(path) == normalizePath(entry->folderPath) ? MenuKind::OpenedFolder : MenuKind::Subfolder;
    }
    if (source == m_openFilesLabel)
        return MenuKind::OpenFilesCaption;
    if (source == m_foldersLabel)
        return MenuKind::FoldersCaption;
    return MenuKind::Elsewhere;
}

QMenu* SideBar::buildContextMenu(QWidget* source, const QPoint& pos)
{
    // deleteLater() lets the old menu live until control is back in the event loop, in case it is
    // still finishing its own exec(). The actions put into it are not the menu's own and serve the
    // next menu again.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(this);
    auto add = [this](const char* name) { m_menu->addAction(commandAction(QString::fromUtf8(name))); };
    switch (contextMenuKind(source, pos)) {
    case MenuKind::File:
        add("Open File");
        m_menu->addSeparator();
        add("Rename File");
        add("Duplicate File");
        add("Move File");
        add("Delete File");
        m_menu->addSeparator();
        add("Copy File Path to Clipboard");
        add("Copy Folder Path to Clipboard");
        add("Copy File Name to Clipboard");
        m_menu->addSeparator();
        add("Show File in File System");
        add("Open External Terminal to File's Directory");
        add("Open File in Text Editor");
        break;
    case MenuKind::OpenedFolder:
        add("Close Folder");
        add("Copy Folder Path to Clipboard");
        break;
    case MenuKind::Subfolder:
        add("Copy Folder Path to Clipboard");
        break;
    case MenuKind::OpenFilesCaption:
        m_menu->addAction(m_toggleOpenFilesAction);
        break;
    case MenuKind::FoldersCaption:
        m_menu->addAction(m_toggleFoldersAction);
        break;
    case MenuKind::Elsewhere:
        m_menu->addAction(m_toggleOpenFilesAction);
        m_menu->addAction(m_toggleFoldersAction);
        break;
    }
    m_menu->addSeparator();
    m_menu->addAction(m_hideSideBarAction);
    return m_menu;
}

void SideBar::onCustomContextMenu(const QPoint& pos)
{
    // sender() is null when the slot is called directly and not by a signal; no menu is shown
    // then.
    auto* source = qobject_cast<QWidget*>(sender());
    if (!source)
        return;
    QMenu* menu = buildContextMenu(source, pos);
    // exec() returns once the menu has closed. The chosen action's slot runs before that, while
    // m_contextPath still holds the path of this click.
    menu->exec(source->mapToGlobal(pos));
}

void SideBar::onOpenFileCommand()
{
    // Like the other path commands, this changes nothing itself: it sends the path the last right
    // click stored, and the work is left to whoever receives the signal.
    emit openFileCommandSignal(m_contextPath);
}
void SideBar::onCloseFolderCommand()
{
    emit closeFolderCommandSignal(m_contextPath);
}
void SideBar::onRenameFileCommand()
{
    emit renameFileCommandSignal(m_contextPath);
}
void SideBar::onDuplicateFileCommand()
{
    emit duplicateFileCommandSignal(m_contextPath);
}
void SideBar::onMoveFileCommand()
{
    emit moveFileCommandSignal(m_contextPath);
}
void SideBar::onDeleteFileCommand()
{
    emit deleteFileCommandSignal(m_contextPath);
}
void SideBar::onCopyFilePathToClipboardCommand()
{
    emit copyFilePathToClipboardCommandSignal(m_contextPath);
}
// Offered for files as well as folders, so the path sent can be a file's; finding its folder is
// left to the receiver.
void SideBar::onCopyFolderPathToClipboardCommand()
{
    emit copyFolderPathToClipboardCommandSignal(m_contextPath);
}
void SideBar::onCopyFileNameToClipboardCommand()
{
    // Sends the whole path; the receiver has to take the name from it.
    emit copyFileNameToClipboardCommandSignal(m_contextPath);
}
void SideBar::onShowFileInFileSystemCommand()
{
    emit showFileInFileSystemCommandSignal(m_contextPath);
}
void SideBar::onOpenExternalTerminalToFilesDirectoryCommand()
{
    emit openExternalTerminalToFilesDirectoryCommandSignal(m_contextPath);
}
void SideBar::onOpenFileInTextEditorCommand()
{
    emit openFileInTextEditorCommandSignal(m_contextPath);
}
void SideBar::onHideSideBarCommand()
{
    emit hideSideBarCommandSignal();
}
void SideBar::onToggleOpenFilesCommand()
{
    // The section does not change here. It does so when showOpenFiles() is called, which also
    // swaps the action's text between "Show" and "Hide".
    emit toggleOpenFilesCommandSignal();
}
void SideBar::onToggleFoldersCommand()
{
    emit toggleFoldersCommandSignal();
}
