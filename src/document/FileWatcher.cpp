/*
 * Turns raw file system notices into settled reports by way of the tracked paths, the own writes
 * and one pending timer per path. notice() filters and schedules; when the timer ends, onSettled()
 * checks the lists and the disk again before it emits. A write by the program has to be listed
 * with addOwnWrite() beforehand and closed with resetOwnWrites(), or its notices count as outside
 * changes or later ones stay muted.
 */
#include "document/FileWatcher.h"

#include <QFileInfo>
#include <QTimer>

FileWatcher::FileWatcher(QObject* parent) : QObject(parent), m_watcher(new QFileSystemWatcher(this))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatcher::notice, Qt::UniqueConnection);
}

FileWatcher::FileWatcher(QFileSystemWatcher* watcher, QObject* parent) : QObject(parent), m_watcher(watcher) {}

void FileWatcher::addPath(const QString& path)
{
    if (path.isEmpty())
        return;
    m_tracked.insert(path);
    rewatch(path);
}

void FileWatcher::removePath(const QString& path)
{
    m_tracked.remove(path);
    cancelPending(path);
    if (m_watcher->files().contains(path))
        m_watcher->removePath(path);
}

void FileWatcher::replacePath(const QString& old_path, const QString& new_path)
{
    if (old_path == new_path) {
        addPath(new_path);
        return;
    }
    removePath(old_path);
    addPath(new_path);
}

void FileWatcher::addOwnWrite(const QString& path)
{
    m_ownWrites.append(path);
}

void FileWatcher::resetOwnWrites()
{
    const QStringList paths = m_ownWrites;
    m_ownWrites.clear();
    for (const QString& path : paths) {
        if (m_tracked.contains(path))
            rewatch(path);
    }
}

void FileWatcher::rewatch(const QString& path)
{
    if (QFileInfo::exists(path) && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
}

void FileWatcher::notice(const QString& path)
{
    if (!m_tracked.contains(path))
        return;
    // A replaced file has a new inode that the system watcher does not know yet.
    rewatch(path);
    if (m_ownWrites.contains(path))
        return;
    // A running timer is not restarted: by default, notices at 0, 100 and 200 ms give one check at
    // 300, so steady writing cannot keep putting the report off.
    if (!m_pending.contains(path))
        schedule(path, false);
}

void FileWatcher::schedule(const QString& path, bool missing_once)
{
    Pending& pending = m_pending[path];
    pending.missingOnce = missing_once;
    if (!pending.timer) {
        pending.timer = new QTimer(this);
        pending.timer->setSingleShot(true);
        connect(pending.timer, &QTimer::timeout, this, [this, path] { onSettled(path); });
    }
    pending.timer->start(m_settleMs);
}

void FileWatcher::cancelPending(const QString& path)
{
    const auto it = m_pending.find(path);
    if (it == m_pending.end())
        return;
    // onSettled() gets here from this timer's own timeout, with a path that lives in the connected
    // lambda; deleting the timer at once would destroy both in mid-call.
    it->timer->deleteLater();
    m_pending.erase(it);
}

void FileWatcher::onSettled(const QString& path)
{
    const bool missingOnce = m_pending.value(path).missingOnce;
    if (!m_tracked.contains(path) || m_ownWrites.contains(path)) {
        cancelPending(path);
        return;
    }
    if (QFileInfo::exists(path)) {
        // The entry goes before the signal, so a notice that arrives while a slot runs can
        // schedule a new check.
        cancelPending(path);
        rewatch(path);
        emit fileChangedSignal(path);
        return;
    }
    if (!missingOnce) {
        schedule(path, true);
        return;
    }
    cancelPending(path);
    emit fileVanishedSignal(path);
}
