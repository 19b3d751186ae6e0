#pragma once

#include <QStringList>

#include <atomic>

class QWidget;

// Lists the files below the side bar's folders without freezing the window: the walk runs on
// a thread of its own while the caller waits in an event loop; after a short delay a progress
// dialog shows the count and lets the user cancel. Links are not followed.
namespace FolderFileScan {

// The walk itself, in folder order; it stops early when cancel becomes true. count, when
// given, follows the files found so far (read from any thread).
QStringList walk(const QStringList& folders, const QStringList& patterns, const std::atomic<bool>& cancel,
                 std::atomic<int>* count = nullptr);

// walk() on a worker thread; *cancelled tells whether the user stopped it (the list is then
// empty). dialog_delay_ms: how long a walk runs before its progress dialog shows.
QStringList collect(const QStringList& folders, const QStringList& patterns, QWidget* parent, bool* cancelled,
                    int dialog_delay_ms = 500);

} // namespace FolderFileScan
