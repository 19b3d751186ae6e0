#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QStringList>

class QMenu;

// The recently opened files of a window, newest first: canonical paths, without duplicates
// or blank entries. The list itself is not capped; the submenu shows its first entries.
class RecentFiles
{
public:
    static constexpr int kMenuEntries = 25;

    QStringList paths() const { return m_paths; }
    void setPaths(QStringList paths);
    // Puts the file's canonical path first (a missing file adds nothing).
    void add(const QString& path);
    // Drops every entry that names the path: the same text, or the same file on disk.
    void remove(const QString& path);
    // Whether the list holds the path as it is written (case-sensitive).
    bool contains(const QString& path) const { return m_paths.contains(path); }
    // Puts a path the list holds first, as it is written.
    void moveToFront(const QString& path);

    // The later duplicates and blank entries removed.
    static QStringList cleaned(QStringList paths);

    // Rebuilds the submenu: "(none)" that does nothing, or one entry per path, whose trigger
    // reaches the receiver's slot (which reads the path of its sender with pathOfAction). An
    // entry keeps its path in data() and shows it with "&" doubled, so that no character
    // becomes a mnemonic; entries carry the property "recentFile" and are not retranslated.
    template <typename Receiver>
    void fillMenu(QMenu* menu, Receiver* receiver, void (Receiver::*slot)()) const
    {
        for (QAction* entry : fillMenuEntries(menu))
            QObject::connect(entry, &QAction::triggered, receiver, slot);
    }
    // The path of an entry of the submenu; empty for any other action.
    static QString pathOfAction(const QAction* action);
    static bool isRecentFileAction(const QAction* action);

private:
    // The submenu rebuilt; the entries of the paths (none for "(none)").
    QList<QAction*> fillMenuEntries(QMenu* menu) const;

    QStringList m_paths;
};
