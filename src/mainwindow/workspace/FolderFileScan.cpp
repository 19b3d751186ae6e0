/*
 * Walks folder trees on a worker thread while the calling thread runs a local event loop, so its
 * windows keep responding. The threads share the atomic cancel flag and count, and the file list
 * is the worker's alone until wait() returns. A cancel goes from the dialog to the flag, which the
 * walk reads at each file it finds.
 */
#include "mainwindow/workspace/FolderFileScan.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

QStringList FolderFileScan::walk(const QStringList& folders, const QStringList& patterns,
                                 const std::atomic<bool>& cancel, std::atomic<int>* count)
{
    QStringList files;
    for (const QString& folder : folders) {
        if (!QFileInfo(folder).isDir())
            continue;
        // Links are not followed: QDirIterator follows them only with FollowSymlinks.
        QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (cancel.load(std::memory_order_relaxed))
                return files;
            files.append(it.next());
            if (count)
                count->store(int(files.size()), std::memory_order_relaxed);
        }
    }
    return files;
}

QStringList FolderFileScan::collect(const QStringList& folders, const QStringList& patterns, QWidget* parent,
                                    bool* cancelled, int dialog_delay_ms)
{
    std::atomic<bool> cancel{false};
    std::atomic<int> count{0};
    QStringList files;
    std::unique_ptr<QThread> thread(
        QThread::create([&] { files = walk(folders, patterns, cancel, &count); }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);

    QProgressDialog dialog(QCoreApplication::translate("SideBar", "Listing files..."),
                           QCoreApplication::translate("SideBar", "&Cancel"), 0, 0, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.hide();
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&cancel] { cancel = true; });
    QTimer ticker;
    ticker.setInterval(100);
    QObject::connect(&ticker, &QTimer::timeout, &dialog, [&dialog, &count, &cancel] {
        if (dialog.wasCanceled())
            cancel = true;
        dialog.setLabelText(QCoreApplication::translate("SideBar", "Listing files... %1").arg(count.load()));
    });
    QTimer::singleShot(dialog_delay_ms, &dialog, [&dialog, &ticker] {
        dialog.show();
        ticker.start();
    });

    thread->start();
    // finished reaches loop as a queued event, since loop lives in this thread: a worker ending
    // between this test and exec() still ends the loop.
    if (!thread->isFinished())
        loop.exec();
    // After wait() the worker's writes to files are complete and visible here.
    thread->wait();
    const bool stopped = cancel.load();
    if (cancelled)
        *cancelled = stopped;
    // A stopped walk's partial list is dropped, so that it cannot pass for a full one.
    return stopped ? QStringList() : files;
}
