/*
 * Puts parts of a file path on the clipboard and lets the user pick an editor program. The three
 * copy functions split the path with splitFilePath and share one clipboard helper.
 */
#include "widgets/FileActions.h"

#include "core/FilePaths.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace {

void setClipboardText(const QString& text)
{
    // The clipboard takes ownership of the data, so it is not deleted here.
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
    QString path = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Select a text editor."),
                                                QStringLiteral("/usr/bin"), filter, &selectedFilter);
    // Only a program can be the editor: a file that cannot be run counts as no choice.
    if (!path.isEmpty() && !QFileInfo(path).isExecutable())
        path.clear();
    // A cancelled dialog returns an empty path and so also reports false; ok may be null.
    if (ok)
        *ok = !path.isEmpty();
    return path;
}
