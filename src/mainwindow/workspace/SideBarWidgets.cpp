/*
 * Replaces the icons and the row selection that the file models would give by default. Both models
 * answer nothing for the decoration role, so the delegate alone draws icons, chosen from the path
 * under kFilePathRole and the tree's expanded state. The proxy compares normalized paths, and its
 * name filters apply to files but not to folders.
 */
#include "mainwindow/workspace/SideBarWidgets.h"

#include "mainwindow/workspace/SideBarPaths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPainter>
#include <QWheelEvent>

namespace {

// The role under which QFileSystemModel gives an entry's path.
constexpr int kFilePathRole = Qt::UserRole + 1;

} // namespace

void SideBarTreeView::setUpSideBarTree(const QFont& font)
{
    setHeaderHidden(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(15, 15));
    // Lets the view measure one row and use that height for the rest, so rows must not differ in
    // height.
    setUniformRowHeights(true);
    setFont(font);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SideBarTreeView::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent widget; the base class would use it to scroll
    // the tree itself.
    event->ignore();
}

QVariant SideBarOpenFilesModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DecorationRole)
        return {};
    return QStandardItemModel::data(index, role);
}

SideBarFileIconDelegate::SideBarFileIconDelegate(QTreeView* tree, QObject* parent)
    : QStyledItemDelegate(parent),
      m_tree(tree)
{
}

void SideBarFileIconDelegate::setIcons(const QIcon& file, const QIcon& folderOpen, const QIcon& folderClosed)
{
    m_fileIcon = file;
    m_folderOpenIcon = folderOpen;
    m_folderClosedIcon = folderClosed;
}

// Asks the disk at each call, so at each paint. An empty path, or one that is not a folder, gets
// the file icon. The index must belong to the model that m_tree shows, as isExpanded is asked
// about it.
QIcon SideBarFileIconDelegate::iconFor(const QModelIndex& index) const
{
    const QString path = index.data(kFilePathRole).toString();
    if (!path.isEmpty() && QFileInfo(path).isDir())
        return m_tree && m_tree->isExpanded(index) ? m_folderOpenIcon : m_folderClosedIcon;
    return m_fileIcon;
}

void SideBarFileIconDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QIcon icon = iconFor(index);
    if (icon.isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    QSize size = m_tree ? m_tree->iconSize() : QSize();
    if (!size.isValid())
        size = QSize(15, 15);
    // The style is told there is a decoration of this size but gets no icon: it then leaves room
    // before the text without drawing anything there. The real icon is painted after drawControl,
    // or the item's background would cover it.
    opt.features |= QStyleOptionViewItem::HasDecoration;
    opt.decorationSize = size;
    opt.icon = QIcon();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect iconRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (!iconRect.isValid() || iconRect.isEmpty())
        return;

    const QIcon::Mode mode = (opt.state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State state = (m_tree && m_tree->isExpanded(index)) ? QIcon::On : QIcon::Off;
    // An icon may have no pixmap as large as asked for. A 12 by 12 result is centred in the 15 by
    // 15 room instead of being stretched; an empty result falls back to the full size.
    QSize actual = icon.actualSize(size, mode, state);
    if (!actual.isValid() || actual.isEmpty())
        actual = size;
    const QRect target = QStyle::alignedRect(opt.direction, Qt::AlignCenter, actual, iconRect);
    icon.paint(painter, target, Qt::AlignCenter, mode, state);
}

// The paths are stored as given, and filterAcceptsRow compares normalized paths with them by ==,
// so callers must pass them normalized.
SideBarFolderProxyModel::SideBarFolderProxyModel(const QString& rootPath, const QString& parentPath, QObject* parent)
    : QSortFilterProxyModel(parent),
      m_rootPath(rootPath),
      m_parentPath(parentPath)
{
}

void SideBarFolderProxyModel::setNameFilters(const QStringList& filters)
{
    m_nameFilters = filters;
    invalidateFilter();
}

QVariant SideBarFolderProxyModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DecorationRole)
        return {};
    return QSortFilterProxyModel::data(index, role);
}

bool SideBarFolderProxyModel::nameMatches(const QString& fileName) const
{
    // "*.*" is taken as "everything" here, because as a wildcard it would demand a dot and hide a
    // file such as "README".
    if (m_nameFilters.isEmpty() || m_nameFilters.contains(QStringLiteral("*")) ||
        m_nameFilters.contains(QStringLiteral("*.*")))
        return true;
    return QDir::match(m_nameFilters, fileName);
}

bool SideBarFolderProxyModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(source_row, 0, source_parent);
    if (!index.isValid())
        return false;
    const auto* fileSystem = qobject_cast<const QFileSystemModel*>(source);
    const QString rawPath = fileSystem ? fileSystem->filePath(index) : index.data(kFilePathRole).toString();
    if (rawPath.isEmpty())
        return false;

    const QString path = normalizePath(rawPath);
    // The parent is let through so that it has an index in the proxy under which the folder can
    // appear. With parent "/d" and root "/d/x", both pass, while the sibling "/d/y" fails the next
    // test.
    if ((!m_parentPath.isEmpty() && path == m_parentPath) || path == m_rootPath)
        return true;
    if (!isPathInside(path, m_rootPath))
        return false;
    // Folders skip the name filters; with "*.csv" a subfolder "sub" would otherwise vanish
    // together with the matching files in it.
    if (fileSystem ? fileSystem->isDir(index) : QFileInfo(path).isDir())
        return true;
    return nameMatches(QFileInfo(path).fileName());
}
