#include "widgets/FileActions.h"

#include "core/FilePaths.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>

namespace {

void setClipboardText(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

} // namespace

void copyFileNameToClipboard(QString path)
{
    setClipboardText(splitFilePath(path).fileName);
}

void copyFilePathToClipboard(QString path)
{
    setClipboardText(QDir::toNativeSeparators(splitFilePath(path).filePath));
}

void copyFolderPathToClipboard(QString path)
{
    setClipboardText(QDir::toNativeSeparators(splitFilePath(path).folderPath));
}

QString chooseTextEditor(bool* ok)
{
    const QString filter = QStringLiteral("Any files (*)");
    QString selectedFilter = filter;
    const QString path = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Select a text editor."),
                                                      QStringLiteral("/usr/bin"), filter, &selectedFilter);
    if (ok)
        *ok = !path.isEmpty();
    return path;
}
