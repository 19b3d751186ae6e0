/*
 * Checks the helpers that copy a file's name, path or folder to the clipboard, and the text editor
 * chooser when its dialog is cancelled. The clipboard calls share the one application clipboard,
 * so its text is compared after each call, before the next one replaces it. The chooser blocks
 * while its dialog is open, so a timer started beforehand reads and closes the dialog from inside
 * that wait.
 */
#include "widgets/FileActions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A short write counts as a failure, and the file is closed when the local QFile is destroyed,
// before the caller uses the path.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestFileActions : public QObject
{
    Q_OBJECT

private slots:
    void copyToClipboard();
    void chooseTextEditorCancelled();
};

void TestFileActions::copyToClipboard()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
    const QString folder = QFileInfo(root.filePath(QStringLiteral("data"))).absoluteFilePath();
    const QString path = folder + QStringLiteral("/a.csv");
    QVERIFY(writeFile(path, "x"));
    QClipboard* clipboard = QGuiApplication::clipboard();

    copyFileNameToClipboard(path);
    QCOMPARE(clipboard->text(), QStringLiteral("a.csv"));
    copyFilePathToClipboard(path);
    QCOMPARE(clipboard->text(), QDir::toNativeSeparators(path));
    copyFolderPathToClipboard(path);
    QCOMPARE(clipboard->text(), QDir::toNativeSeparators(folder));
    // Given a folder, the helper copies that folder itself and not its parent.
    copyFolderPathToClipboard(folder);
    QCOMPARE(clipboard->text(), QDir::toNativeSeparators(folder));

    // Only a text is offered, and a folder has no file name.
    copyFileNameToClipboard(folder);
    QCOMPARE(clipboard->text(), QString());
    QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
}

void TestFileActions::chooseTextEditorCancelled()
{
    QString title;
    QString directory;
    QStringList filters;
    // Poll for the dialog once its event loop runs, then cancel it.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            // Stop first, so the timer does not fire again, and read the values before the dialog
            // is closed.
            poll.stop();
            title = dialog->windowTitle();
            directory = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            dialog->reject();
            return;
        }
    });
    poll.start();
    // Starts as true, so the false checked below must have been written by the call.
    bool ok = true;
    const QString path = chooseTextEditor(&ok);
    QVERIFY(path.isEmpty());
    QVERIFY(!ok);
    QCOMPARE(title, QStringLiteral("Select a text editor."));
    QCOMPARE(directory, QStringLiteral("/usr/bin"));
    QCOMPARE(filters, QStringList{QStringLiteral("Any files (*)")});
}

QTEST_MAIN(TestFileActions)
#include "test_fileactions.moc"
