#pragma once

#include <QStringList>

class QAction;
class QMenu;
class QObject;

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

    // The later duplicates and blank entries removed.
    static QStringList cleaned(QStringList paths);

    // Rebuilds the submenu: "(none)" that does nothing, or one entry per path. An entry keeps
    // its path in data() and shows it with "&" doubled, so that no character becomes a
    // mnemonic; entries carry the property "recentFile" and are not retranslated.
    void fillMenu(QMenu* menu, QObject* receiver, const char* slot) const;
    // The path of an entry of the submenu; empty for any other action.
    static QString pathOfAction(const QAction* action);
    static bool isRecentFileAction(const QAction* action);

private:
    QStringList m_paths;
};
