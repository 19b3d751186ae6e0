#include "widgets/FileDialogLocale.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Writes a file's size and date from the file system model in the default locale's forms.
class DefaultLocaleDetails : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        QModelIndex source = index;
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model()))
            source = proxy->mapToSource(source);
        const auto* files = qobject_cast<const QFileSystemModel*>(source.model());
        // A folder's size, and a text the model has not read yet, stay empty.
        if (!files || option->text.isEmpty())
            return;
        const QLocale locale;
        if (source.column() == kSizeColumn && !files->isDir(source))
            option->text = locale.formattedDataSize(files->size(source));
        else if (source.column() == kDateColumn)
            option->text = locale.toString(files->lastModified(source), QLocale::ShortFormat);
    }
};

// Gives the detail list of each file dialog that shows the delegate above.
class FileDialogWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            for (QTreeView* list : dialog->findChildren<QTreeView*>())
                if (!dynamic_cast<DefaultLocaleDetails*>(list->itemDelegate()))
                    list->setItemDelegate(new DefaultLocaleDetails(list));
        }
        return false;
    }
};

} // namespace

void showFileDialogsInDefaultLocale()
{
    static const QString name = QStringLiteral("fileDialogLocaleWatcher");
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* watcher = new FileDialogWatcher(application);
    watcher->setObjectName(name);
    application->installEventFilter(watcher);
}
