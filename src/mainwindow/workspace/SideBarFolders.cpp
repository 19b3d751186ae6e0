/*
 * Opens and closes folder trees in the side bar, turns clicks on their files into signals and
 * lists the file paths they hold. Opening a folder chains a file system model, a filtering proxy
 * and a tree view, so an index from the view has to be mapped through the proxy before the model
 * can give its path. The entry list and the path list run in parallel: one position means the same
 * folder in both, and opening and closing change them together. The name filters are shared by the
 * trees and by the path listing.
 */
#include "mainwindow/workspace/SideBar.h"

#include "mainwindow/workspace/FolderFileScan.h"
#include "mainwindow/workspace/SideBarPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

bool SideBar::openFolder(QString folderpath, int index, QString selected_filepath)
{
    if (folderpath.isEmpty())
        return false;
    // Cleaning makes "/data/" and "/data" the same string, so the duplicate check below catches
    // both spellings.
    const QString folder = QDir::cleanPath(folderpath);
    const QFileInfo info(folder);
    if (!info.isDir() || m_folderPaths.contains(folder))
        return false;
    // For "/home/data" the parent is "/home". A root folder has none, cdUp() fails and the folder
    // serves as its own parent.
    QDir parentDir(info.absoluteFilePath());
    const QString parent = parentDir.cdUp() ? parentDir.absolutePath() : info.absoluteFilePath();

    FolderEntry entry;
    entry.folderPath = folder;
    entry.parentPath = parent;
    entry.tree = new SideBarTreeView(m_folderContainer);
    entry.tree->setUpSideBarTree(m_itemFont);
    entry.tree->setContextMenuPolicy(Qt::CustomContextMenu);

    // As a child of the tree, the model is destroyed with it when the folder is closed.
    entry.fileSystemModel = new QFileSystemModel(entry.tree);
    entry.fileSystemModel->setReadOnly(true);
    entry.fileSystemModel->setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    // Rooting the model one level up lets the folder itself appear as a row that can be expanded.
    const QModelIndex parentIndex = entry.fileSystemModel->setRootPath(parent);

    entry.proxy = new SideBarFolderProxyModel(normalizePath(folder), normalizePath(parent), entry.tree);
    entry.proxy->setSourceModel(entry.fileSystemModel);
    entry.proxy->setNameFilters(m_nameFilters);
    entry.tree->setModel(entry.proxy);
    for (int column = 1; column < entry.proxy->columnCount(); ++column)
        entry.tree->hideColumn(column);
    entry.tree->setRootIndex(entry.proxy->mapFromSource(parentIndex));

    entry.delegate = new SideBarFileIconDelegate(entry.tree, entry.tree);
    entry.delegate->setIcons(m_fileIcon, m_folderOpenIcon, m_folderClosedIcon);
    entry.tree->setItemDelegate(entry.delegate);
    // This has to follow setModel(), which gives the tree the selection model that gets connected
    // here.
    connectFolderTree(entry);

    const int count = int(m_folderEntries.size());
    // A negative or too large index appends: with three folders open, -1 and 7 both give 3, while
    // 1 inserts before the second.
    const int position = index < 0 ? count : std::min(index, count);
    m_folderEntries.insert(m_folderEntries.begin() + position, entry);
    m_folderPaths.insert(position, folder);
    m_folderLayout->insertWidget(std::min(position, m_folderLayout->count()), entry.tree);

    const QModelIndex folderIndex = entry.proxy->mapFromSource(entry.fileSystemModel->index(info.absoluteFilePath()));
    if (folderIndex.isValid())
        entry.tree->expand(folderIndex);
    // entryForTree() must find the tree, so the selection can only be made after the entry is in
    // the list.
    if (!selected_filepath.isEmpty() && isPathInside(selected_filepath, folder))
        selectFileInFolderTree(entry.tree, selected_filepath);

    resizeTrees();
    emit numOpenFoldersChangedSignal(int(m_folderEntries.size()));
    return true;
}

void SideBar::connectFolderTree(const FolderEntry& entry)
{
    SideBarTreeView* tree = entry.tree;
    connect(tree, &QTreeView::expanded, this, &SideBar::scheduleResizeTrees);
    connect(tree, &QTreeView::collapsed, this, &SideBar::scheduleResizeTrees);
    connect(tree, &QTreeView::expanded, this, &SideBar::onFolderOpened);
    connect(tree, &QTreeView::collapsed, this, &SideBar::onFolderClosed);
    connect(tree, &QWidget::customContextMenuRequested, this, &SideBar::onCustomContextMenu);
    // The lambda captures the tree pointer rather than the entry, which is a local of openFolder()
    // and is copied into the vector.
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, tree](const QModelIndex& current) { onFoldersSelectionChanged(tree, current); });
    // The file system model reads directories in the background, so rows can arrive long after the
    // folder was opened and change the height needed.
    connect(entry.proxy, &QAbstractItemModel::rowsInserted, this, &SideBar::scheduleResizeTrees);
    connect(entry.proxy, &QAbstractItemModel::rowsRemoved, this, &SideBar::scheduleResizeTrees);
    connect(entry.proxy, &QAbstractItemModel::layoutChanged, this, &SideBar::scheduleResizeTrees);
    connect(entry.proxy, &QAbstractItemModel::modelReset, this, &SideBar::scheduleResizeTrees);
}

// The result points into the vector and is good only until a folder is opened or closed. It is
// null for an unknown tree or one without model or proxy.
const FolderEntry* SideBar::entryForTree(const QObject* tree) const
{
    for (const FolderEntry& entry : m_folderEntries)
        if (entry.tree == tree)
            return entry.fileSystemModel && entry.proxy ? &entry : nullptr;
    return nullptr;
}

// The path must be spelled as in folderPaths(), since it is compared as is; an unknown one changes
// nothing and emits nothing.
void SideBar::closeFolder(QString folderpath)
{
    const qsizetype position = m_folderPaths.indexOf(folderpath);
    if (position < 0)
        return;
    m_folderPaths.removeAt(position);
    // A copy, because the erase below destroys the element.
    const FolderEntry entry = m_folderEntries[std::size_t(position)];
    m_folderEntries.erase(m_folderEntries.begin() + position);
    m_folderLayout->removeWidget(entry.tree);
    entry.tree->hide();
    // Deletion waits for the event loop, so a call that started in one of the tree's own signals
    // can still return through it.
    entry.tree->deleteLater();
    resizeTrees();
    emit numOpenFoldersChangedSignal(int(m_folderEntries.size()));
}

// Closes the first folder in display order; with none open it still reports a count of 0.
void SideBar::closeFolder()
{
    if (m_folderPaths.isEmpty()) {
        emit numOpenFoldersChangedSignal(0);
        return;
    }
    closeFolder(m_folderPaths.first());
}

void SideBar::setFileExtensionOptions(std::vector<ExtensionData> options)
{
    m_nameFilters.clear();
    for (const ExtensionData& option : options) {
        const QString& extension = option.extension;
        // "csv" becomes "*.csv"; an empty extension or "(none)" becomes "*", which also matches
        // names without a suffix.
        m_nameFilters.append(extension.isEmpty() || extension == QLatin1String("(none)")
                                 ? QStringLiteral("*")
                                 : QStringLiteral("*.") + extension);
    }
    refreshFolderFilters();
}

void SideBar::refreshFolderFilters()
{
    for (const FolderEntry& entry : m_folderEntries)
        entry.proxy->setNameFilters(m_nameFilters);
    refreshIcons();
    resizeTrees();
}

void SideBar::onFoldersSelectionChanged(QTreeView* view, const QModelIndex& current)
{
    if (!view || !current.isValid())
        return;
    const FolderEntry* entry = entryForTree(view);
    if (!entry)
        return;
    const QModelIndex index = entry->proxy->mapToSource(current);
    if (!index.isValid())
        return;
    const QString path = entry->fileSystemModel->filePath(index);
    // Selecting a folder row emits nothing; only files go on to the main window.
    if (path.isEmpty() || entry->fileSystemModel->isDir(index))
        return;
    // The lookup uses the normalized path, but a file that is not open yet is announced with the
    // path as the model gives it.
    const auto it = m_pathToTable.find(normalizePath(path));
    if (it != m_pathToTable.end())
        emit sideBarItemActivatedSignal(it->second);
    else
        emit openNewFileSignal(path);
}

void SideBar::onFolderOpened(const QModelIndex& index)
{
    // The delegate switches between the open and the closed folder icon.
    if (auto* tree = qobject_cast<QTreeView*>(sender()))
        tree->viewport()->update(tree->visualRect(index));
}

void SideBar::onFolderClosed(const QModelIndex& index)
{
    // A direct call keeps sender() pointing at the tree that collapsed.
    onFolderOpened(index);
}

void SideBar::selectFileInFolderTree(QTreeView* tree, const QString& path)
{
    if (!tree || path.isEmpty())
        return;
    const FolderEntry* entry = entryForTree(tree);
    QItemSelectionModel* selection = tree->selectionModel();
    if (!entry || !selection)
        return;
    const QModelIndex sourceIndex = entry->fileSystemModel->index(normalizePath(path), 0);
    const QModelIndex index = sourceIndex.isValid() ? entry->proxy->mapFromSource(sourceIndex) : QModelIndex();
    if (!index.isValid())
        return;
    // Without the blocker, currentChanged would reach onFoldersSelectionChanged() and activate or
    // open the file as if the user had clicked it. The tree's own signals stay on, so expanding
    // below still schedules a resize.
    const QSignalBlocker blocker(selection);
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent())
        tree->expand(ancestor);
    tree->scrollTo(index, QAbstractItemView::EnsureVisible);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The blocked selection model told the tree nothing: it repaints the rows itself.
    tree->viewport()->update();
}

// Lists files found in the folders first, then the open tables, which adds those outside the
// folders or excluded by the filters.
QStringList SideBar::getAllFilepaths() const
{
    const QStringList patterns = m_nameFilters.isEmpty() ? QStringList{QStringLiteral("*")} : m_nameFilters;
    QStringList result;
    QSet<QString> seen;
    auto append = [&](const QString& path) {
        if (path.isEmpty())
            return;
        // Duplicates are detected by normalized path, but the result keeps the first spelling met.
        const QString normalized = normalizePath(path);
        if (normalized.isEmpty() || seen.contains(normalized))
            return;
        seen.insert(normalized);
        result.append(path);
    };
    // A large folder ("/", a home folder) is walked on a worker thread that the user can stop;
    // the open files are listed either way.
    bool cancelled = false;
    for (const QString& path :
         FolderFileScan::collect(m_folderPaths, patterns, const_cast<SideBar*>(this), &cancelled))
        append(path);
    for (const auto& [view, path] : m_tableToPath)
        append(path);
    return result;
}
