#pragma once

#include "core/OptionLists.h"
#include "core/QueryRecords.h"
#include "document/TableDocument.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class CommandHost;
class FileShell;
class TableView;
class Workspace;

// Changes made to the window's open files by other programs: a changed file is reloaded (or
// asked about, as the setting says, and always when the table has unsaved edits), a vanished
// one is closed (or asked about). It is a QObject: it receives the settled notices of the
// workspace's watcher, the end of a reload and the end of a print window. The tables are the
// workspace's; the file properties page the shell's.
class OutsideChanges : public QObject
{
    Q_OBJECT

public:
    OutsideChanges(CommandHost& host, Workspace& workspace, FileShell& shell);
    ~OutsideChanges() override;

    // A notice of the system watcher.
    void onFileChanged(const QString& filepath);
    void onSaveStarted(const QString& filepath);
    // The window's own writes stop counting a second after a save.
    void onSaveFinished(const QString& filepath);
    void resetOwnWrites();

    // A print window keeps pointers to its table's view and model: while one is open over the
    // table, an outside change of its file waits until it has gone.
    void rememberPrintWindow(TableView* table, QWidget* print_window);

private:
    RefreshBehavior behavior() const;
    // The table of the file when the notice is to be looked at now: null without one, in the
    // mode that ignores changes, while the file's question is open, and while a print window or
    // a worker holds the table (again runs once the table is free).
    TableView* tableToLookAt(const QString& filepath, void (OutsideChanges::*again)(const QString&));
    void onOutsideChange(const QString& filepath);
    void onFileVanished(const QString& filepath);
    // With "Retain Sort and Filters Upon File Refresh" the sort and filters the table had come
    // back after its reload; each reload keeps its own, as tables reload side by side.
    void reloadAfterOutsideChange(TableView* table_view, const QString& filepath);
    // The change is looked at again once the print window over the table has gone; false when
    // no print window shows the table.
    bool deferWhilePrinting(TableView* table_view, const QString& filepath);
    void onReloadFinished(TableView* table_view, const std::optional<TableDocument::RetainedView>& retained);

    CommandHost& m_host;
    Workspace& m_workspace;
    FileShell& m_shell;
    // Paths whose outside-change question is open; further notices fold into it.
    QSet<QString> m_askingPaths;
    // The print windows opened, with their tables, and the paths whose outside change waits
    // for one of them to close.
    std::vector<std::pair<QPointer<TableView>, QPointer<QWidget>>> m_printWindows;
    QSet<QString> m_pathsAfterPrinting;
};
