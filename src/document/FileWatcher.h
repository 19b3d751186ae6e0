#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

class QTimer;

// Watches the files of a window's open tables and reports outside changes once they have
// settled. inotify forgets a path whose file is replaced by a rename or deleted, so after
// every notice the path is watched again once its file is back. The notices of one path are
// folded into one report per settle interval. A file found missing is looked at again after
// another interval before it counts as gone, since many programs delete or move the old file
// before writing the new one. Paths the program itself is writing or reloading are listed
// as own writes; their notices are dropped.
class FileWatcher : public QObject
{
    Q_OBJECT

public:
    // Watches through a system watcher of its own.
    explicit FileWatcher(QObject* parent = nullptr);
    // Watches through the caller's system watcher, whose notices the caller hands to notice().
    FileWatcher(QFileSystemWatcher* watcher, QObject* parent);

    // A notice of the system watcher. Only paths added here count.
    void notice(const QString& path);

    // An empty path is ignored; a missing file is remembered and watched from its next notice.
    void addPath(const QString& path);
    // Also drops a pending report of the path.
    void removePath(const QString& path);
    void replacePath(const QString& old_path, const QString& new_path);
    bool isTracked(const QString& path) const { return m_tracked.contains(path); }
    // What the system watcher watches right now (exact texts).
    QStringList watchedFiles() const { return m_watcher->files(); }

    void addOwnWrite(const QString& path);
    bool isOwnWrite(const QString& path) const { return m_ownWrites.contains(path); }
    // Watches again every listed path the system watcher dropped while it was written, then
    // empties the list.
    void resetOwnWrites();

    void setSettleInterval(int ms) { m_settleMs = ms; }
    int settleInterval() const { return m_settleMs; }

signals:
    // The file exists at the time of the report.
    void fileChangedSignal(QString path);
    // The file was missing at two checks one settle interval apart.
    void fileVanishedSignal(QString path);

private:
    struct Pending
    {
        QTimer* timer = nullptr;
        bool missingOnce = false;
    };

    void rewatch(const QString& path);
    void schedule(const QString& path, bool missing_once);
    void onSettled(const QString& path);
    void cancelPending(const QString& path);

    QFileSystemWatcher* m_watcher = nullptr;
    QSet<QString> m_tracked;
    QStringList m_ownWrites;
    QHash<QString, Pending> m_pending;
    int m_settleMs = 300;
};
