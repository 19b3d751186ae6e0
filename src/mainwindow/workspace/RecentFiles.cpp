/*
 * Keeps a list of file paths, newest first, and turns its head into menu entries. Changes that
 * bring in new paths pass through cleaned(), and each menu entry carries its path, so a triggered
 * action can be traced back to its file.
 */
#include "mainwindow/workspace/RecentFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {
const char* const kRecentFileProperty = "recentFile";
}

void RecentFiles::setPaths(QStringList paths) { m_paths = cleaned(std::move(paths)); }

void RecentFiles::add(const QString& path)
{
    // A missing file has an empty canonical path, which cleaned() drops. A path listed further
    // down moves up, as the first of two equal entries stays.
    m_paths.prepend(QFileInfo(path).canonicalFilePath());
    m_paths = cleaned(m_paths);
}

void RecentFiles::remove(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    m_paths.removeIf([&](const QString& entry) {
        if (entry == path || entry == absolute)
            return true;
        // Without the empty test, one missing file would match every other missing one.
        return !canonical.isEmpty() && QFileInfo(entry).canonicalFilePath() == canonical;
    });
}

void RecentFiles::moveToFront(const QString& path)
{
    if (m_paths.removeOne(path))
        m_paths.prepend(path);
}

QStringList RecentFiles::cleaned(QStringList paths)
{
    paths.removeDuplicates();
    paths.removeIf([](const QString& entry) { return entry.trimmed().isEmpty(); });
    return paths;
}

QList<QAction*> RecentFiles::fillMenuEntries(QMenu* menu) const
{
    // Clearing deletes the menu's own actions, so entries returned by an earlier call must not be
    // used again.
    menu->clear();
    QList<QAction*> entries;
    if (m_paths.isEmpty()) {
        menu->addAction(QCoreApplication::translate("MainWindow", "(none)"));
        return entries;
    }
    const int count = qMin<int>(kMenuEntries, int(m_paths.size()));
    for (int i = 0; i < count; ++i) {
        QString text = m_paths.at(i);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu->addAction(text);
        action->setData(m_paths.at(i));
        action->setProperty(kRecentFileProperty, true);
        entries.append(action);
    }
    return entries;
}

QString RecentFiles::pathOfAction(const QAction* action)
{
    return isRecentFileAction(action) ? action->data().toString() : QString();
}

bool RecentFiles::isRecentFileAction(const QAction* action)
{
    return action && action->property(kRecentFileProperty).toBool();
}
