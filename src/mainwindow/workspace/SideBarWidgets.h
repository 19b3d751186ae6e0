#pragma once

#include <QIcon>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWidget>

class QFileSystemModel;

// The scrolled content of the side bar.
class SideBarWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// The open-files list and every folder tree. The wheel scrolls the side bar as a whole.
class SideBarTreeView : public QTreeView
{
    Q_OBJECT

public:
    using QTreeView::QTreeView;

    // The look shared by the list and the trees: no header, frame, scroll bars or focus,
    // 15-pixel icons, whole-row single selection, fixed height.
    void setUpSideBarTree(const QFont& font);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// One item per open table. Icons come only from the delegate.
class SideBarOpenFilesModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Paints a file icon before files and an open or closed folder icon before folders.
class SideBarFileIconDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SideBarFileIconDelegate(QTreeView* tree, QObject* parent = nullptr);

    void setIcons(const QIcon& file, const QIcon& folderOpen, const QIcon& folderClosed);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QIcon iconFor(const QModelIndex& index) const;

    QTreeView* m_tree;
    QIcon m_fileIcon;
    QIcon m_folderOpenIcon;
    QIcon m_folderClosedIcon;
};

// Shows one folder of a file-system model rooted at the folder's parent: the folder
// itself, its subfolders and the files that match the name filters.
class SideBarFolderProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    SideBarFolderProxyModel(const QString& rootPath, const QString& parentPath, QObject* parent = nullptr);

    void setNameFilters(const QStringList& filters);
    QStringList nameFilters() const { return m_nameFilters; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    bool nameMatches(const QString& fileName) const;

    QString m_rootPath;
    QString m_parentPath;
    QStringList m_nameFilters;
};

// One opened folder of the side bar; the tree owns the models and the delegate.
struct FolderEntry
{
    SideBarTreeView* tree = nullptr;
    QFileSystemModel* fileSystemModel = nullptr;
    SideBarFolderProxyModel* proxy = nullptr;
    SideBarFileIconDelegate* delegate = nullptr;
    QString folderPath;
    QString parentPath;
};
