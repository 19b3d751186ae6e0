#pragma once

#include "core/FileParameters.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <vector>

class CompareColumnsWindow;
class TableModel;
class TableView;

// The main window's side of "Compare and Reconcile Columns": binds the window's two sides to
// open tables, applies its reconciling requests to those tables as one undo step each, and
// keeps the compare history behind the window's "Undo Last Change" and "Undo All Changes".
// It reaches the main window only through the host's three calls.
class CompareColumnsGlue : public QObject
{
    Q_OBJECT

public:
    struct Host
    {
        // The open table of a file, or null.
        std::function<TableView*(const QString& filepath)> findTable;
        // Opens the file as a new table; null when it cannot be opened.
        std::function<TableView*(const QString& filepath)> openTable;
        // Makes the table the active one.
        std::function<void(TableView* table)> activate;
    };

    explicit CompareColumnsGlue(Host host, QObject* parent = nullptr);

    CompareColumnsWindow* window() const;
    // Connects a newly opened compare window; its destruction resets all bookkeeping.
    void attach(CompareColumnsWindow* window);

    TableView* tableA() const;
    TableView* tableB() const;
    // The tables whose undo steps the window's "Undo Last Change" steps back, oldest first.
    std::vector<TableView*> history() const;

    // ---- The window's requests ----
    void onCompareColumnsOpenFile(bool is_a, QString filepath, int request_id);
    void onCompareColumnsReloadFile(bool is_a, QString filepath, QString delimiter, EncodingType encoding,
                                    ParsingStandard parsing_standard, int request_id);
    void onCompareColumnsRemoveRows(bool from_a, QStringList values);
    void onCompareColumnsSelectCells(bool in_a, QStringList values);
    void onCompareColumnsAddValues(bool to_a, QStringList values, bool merge_all_columns, bool add_missing_columns);
    void onCompareColumnsMergeColumns(bool from_a_to_b, QStringList values, bool add_missing_columns);
    void onCompareColumnsUndoLastChange();
    void onCompareColumnsUndoAllChanges();
    void onCompareColumnsWindowClosed();

    // ---- Bookkeeping ----
    void onCompareUndoIndexChanged(TableView* table_view, int index);
    void recordCompareChange(TableView* table_view);
    void updateCompareUndoButtons();
    void forgetCompareTable(TableView* table_view);

    // ---- The main window's roads ----
    // A table finished loading: a side showing it gets its new contents.
    void onTableLoadFinished(TableView* table_view);
    // Whether the window is open and one of its sides shows the table's file.
    bool isUsingTable(TableView* table_view) const;
    // The table is about to be deleted: the window stops reading it, drops its file and the
    // history forgets it.
    void onTableClosing(TableView* table_view);

private:
    TableView* sideTable(bool is_a, bool open_when_missing);
    // The side's table (opened when missing), made the active one, for an edit of the values;
    // nullptr, and nothing activated, without a window, values or table.
    TableView* activatedSideFor(bool is_a, const QStringList& values);
    void bind(bool is_a, TableView* table);
    void watchLoads(TableView* table);
    int lastSeen(TableView* table) const { return m_lastSeen.value(table, -1); }

    Host m_host;
    QPointer<CompareColumnsWindow> m_window;
    QPointer<TableView> m_tableA;
    QPointer<TableView> m_tableB;
    int m_baselineA = 0;
    int m_baselineB = 0;
    QHash<TableView*, int> m_lastSeen;
    std::vector<TableView*> m_history;
    bool m_busy = false;
    QMetaObject::Connection m_connectionA;
    QMetaObject::Connection m_connectionB;
    // Each bound table's model's start of a load, which must not meet a running comparison.
    QHash<TableView*, QMetaObject::Connection> m_loadWatches;
};
