/*
 * Connects the column comparison window with the open tables. The window asks for files, edits and
 * undo by signal; the slots find or open the table through the host's callbacks, push the edit as
 * one step and record it. Each bound side has a baseline, the undo index that "undo all" returns
 * to, while m_lastSeen holds the last known index per table and m_history the order of changes
 * across tables. Changes made in the tables themselves arrive through the undo stacks' signals and
 * update the same state.
 */
#include "mainwindow/toolwindows/CompareColumnsGlue.h"

#include "filetools/CompareColumnsWindow.h"
#include "filetools/CompareReconcileEdits.h"
#include "model/TableModel.h"
#include "view/TableView.h"

#include <QUndoStack>

#include <algorithm>

CompareColumnsGlue::CompareColumnsGlue(Host host, QObject* parent)
    : QObject(parent),
      m_host(std::move(host))
{
}

void CompareColumnsGlue::attach(CompareColumnsWindow* window)
{
    // Everything kept for the previous window is dropped first, so baselines and history never mix
    // between two windows. Attaching null thus simply detaches.
    onCompareColumnsWindowClosed();
    m_window = window;
    if (!window)
        return;
    connect(window, &CompareColumnsWindow::removeRowsRequested, this, &CompareColumnsGlue::onCompareColumnsRemoveRows);
    connect(window, &CompareColumnsWindow::selectCellsRequested, this,
            &CompareColumnsGlue::onCompareColumnsSelectCells);
    connect(window, &CompareColumnsWindow::addValuesRequested, this, &CompareColumnsGlue::onCompareColumnsAddValues);
    connect(window, &CompareColumnsWindow::mergeColumnsRequested, this,
            &CompareColumnsGlue::onCompareColumnsMergeColumns);
    connect(window, &CompareColumnsWindow::openFileRequestedSignal, this,
            &CompareColumnsGlue::onCompareColumnsOpenFile);
    connect(window, &CompareColumnsWindow::reloadFileRequestedSignal, this,
            &CompareColumnsGlue::onCompareColumnsReloadFile);
    connect(window, &CompareColumnsWindow::undoLastChangeRequestedSignal, this,
            &CompareColumnsGlue::onCompareColumnsUndoLastChange);
    connect(window, &CompareColumnsWindow::undoAllChangesRequestedSignal, this,
            &CompareColumnsGlue::onCompareColumnsUndoAllChanges);
    // When the window is destroyed, the tables live on; this removes the connections to them and
    // clears the state that belonged to the comparison.
    connect(window, &QObject::destroyed, this, &CompareColumnsGlue::onCompareColumnsWindowClosed);
    updateCompareUndoButtons();
}

CompareColumnsWindow* CompareColumnsGlue::window() const { return m_window; }
TableView* CompareColumnsGlue::tableA() const { return m_tableA; }
TableView* CompareColumnsGlue::tableB() const { return m_tableB; }
std::vector<TableView*> CompareColumnsGlue::history() const { return m_history; }

// ---- Binding the sides ----

void CompareColumnsGlue::bind(bool is_a, TableView* table)
{
    (is_a ? m_tableA : m_tableB) = table;
    // The index at binding time becomes the side's baseline: edits made before the table joined
    // the comparison are not touched by "undo all". It is also the last seen index, so those edits
    // do not enter the history.
    const int index = table->undoStack()->index();
    (is_a ? m_baselineA : m_baselineB) = index;
    m_lastSeen.insert(table, index);
    // One connection per table, also when it is shown on both sides.
    disconnect(m_connectionA);
    disconnect(m_connectionB);
    // Both connections are made anew at each binding because either side may have changed. The
    // guarded pointer makes a signal that arrives after the view is gone do nothing.
    const auto follow = [this](TableView* view) {
        const QPointer<TableView> guarded(view);
        return connect(view->undoStack(), &QUndoStack::indexChanged, this, [this, guarded](int changed) {
            if (guarded)
                onCompareUndoIndexChanged(guarded, changed);
        });
    };
    m_connectionA = m_tableA ? follow(m_tableA) : QMetaObject::Connection();
    m_connectionB = m_tableB && m_tableB != m_tableA ? follow(m_tableB) : QMetaObject::Connection();
    watchLoads(table);
}

void CompareColumnsGlue::watchLoads(TableView* table)
{
    // One watch per table is enough, however often it is bound. It stays when a side moves on to
    // another table, and ends when the table is forgotten or the window closes.
    if (m_loadWatches.contains(table) || !table->tableModel())
        return;
    // A load replaces the cells under a running comparison: the window stops reading first.
    TableModel* model = table->tableModel();
    m_loadWatches.insert(table, connect(model, &TableModel::loadStartingSignal, this, [this, model] {
                             if (m_window)
                                 m_window->releaseTable(model);
                         }));
}

// Goes by the file path in the window's last configuration and not by the bound table, so the
// result can be a table that was never bound. Null means that there is no window, no path, no
// table found or opened, or a table without a model.
TableView* CompareColumnsGlue::sideTable(bool is_a, bool open_when_missing)
{
    if (!m_window)
        return nullptr;
    const QString path = (is_a ? m_window->lastConfig().source_a : m_window->lastConfig().source_b).filepath;
    if (path.isEmpty())
        return nullptr;
    TableView* table = m_host.findTable ? m_host.findTable(path) : nullptr;
    if (!table && open_when_missing && m_host.openTable)
        table = m_host.openTable(path);
    return table && table->tableModel() ? table : nullptr;
}

// Common start of the edits that act on one side: opens the side's file if needed and brings its
// table to the front. An empty value list stops before either happens. A non-null result also
// means that m_window is set, which the callers rely on when they read its configuration.
TableView* CompareColumnsGlue::activatedSideFor(bool is_a, const QStringList& values)
{
    if (!m_window || values.isEmpty())
        return nullptr;
    TableView* table = sideTable(is_a, true);
    if (table)
        m_host.activate(table);
    return table;
}

void CompareColumnsGlue::onCompareColumnsOpenFile(bool is_a, QString filepath, int request_id)
{
    TableView* table = nullptr;
    if (!filepath.isEmpty()) {
        table = m_host.findTable ? m_host.findTable(filepath) : nullptr;
        if (!table && m_host.openTable)
            table = m_host.openTable(filepath);
    }
    if (!table || !table->tableModel()) {
        // Every request is answered once, so that the window's queue goes on.
        if (m_window)
            m_window->setSourceModel(is_a, nullptr, request_id);
        return;
    }
    // The table is bound before the window receives the model, so the baseline is in place before
    // the comparison can use the table. The request id is handed back unchanged with the answer.
    bind(is_a, table);
    if (m_window) {
        m_window->trackSourceLoad(is_a, table->tableModel(), filepath, request_id);
        m_window->setSourceModel(is_a, table->tableModel(), request_id);
    }
    updateCompareUndoButtons();
}

void CompareColumnsGlue::onCompareColumnsReloadFile(bool is_a, QString filepath, QString delimiter,
                                                    EncodingType encoding, ParsingStandard parsing_standard,
                                                    int request_id)
{
    // A reload needs a table that is already open; unlike the open request, this one does not open
    // the file. The request is still answered, with a null model.
    TableView* table = filepath.isEmpty() || !m_host.findTable ? nullptr : m_host.findTable(filepath);
    TableModel* model = table ? table->tableModel() : nullptr;
    if (!model) {
        if (m_window)
            m_window->setSourceModel(is_a, nullptr, request_id);
        return;
    }
    const QPointer<CompareColumnsWindow> window(m_window);
    const QPointer<TableModel> guarded(model);
    // Connected before the reload starts, so that a load finishing within the call is answered
    // too. The lambda holds the window that asked rather than m_window, which may be another one
    // or null by the time the load ends.
    const QMetaObject::Connection answer = connect(
        model, &TableModel::loadFinishedSignal, this,
        [window, guarded, is_a, request_id] {
            if (window)
                window->setSourceModel(is_a, guarded, request_id);
        },
        Qt::SingleShotConnection);
    // Tells whether the reload really began: the flag is set if the model announces a load during
    // the call. The connection refers to a local variable, so it must be removed before this
    // method returns.
    bool started = false;
    const QMetaObject::Connection start =
        connect(model, &TableModel::loadStartingSignal, this, [&started] { started = true; });
    // The view's reload asks about unsaved edits and drops the undo history of the old cells.
    table->reload(delimiter, encoding, parsing_standard);
    disconnect(start);
    if (!started) {
        // No load began, so the pending answer would wait for some later load. It is removed, and
        // the request is answered at once with the model as it stands.
        disconnect(answer);
        if (m_window)
            m_window->setSourceModel(is_a, model, request_id);
        return;
    }
    // The old undo steps are gone after a reload, so "undo all" must count from the stack's
    // present index. Both sides are checked because the same table may be shown on both.
    for (bool side : {true, false}) {
        if ((side ? m_tableA : m_tableB) == table) {
            (side ? m_baselineA : m_baselineB) = table->undoStack()->index();
            m_lastSeen.insert(table, table->undoStack()->index());
        }
    }
    if (m_window)
        m_window->trackSourceLoad(is_a, model, filepath, request_id);
    updateCompareUndoButtons();
}

// ---- Reconciling edits ----

void CompareColumnsGlue::onCompareColumnsRemoveRows(bool from_a, QStringList values)
{
    TableView* table = activatedSideFor(from_a, values);
    if (!table)
        return;
    // Read after the table was activated, and copied, so that the side and the options used for
    // the step come from one state of the configuration.
    const CompareColumnsConfig config = m_window->lastConfig();
    const auto side = CompareReconcileEdits::side(table->tableModel(), from_a ? config.source_a : config.source_b);
    TableEditStep step = CompareReconcileEdits::removeRows(side, values, CompareReconcileEdits::options(config));
    // Only an accepted step is recorded; when the push returns false, history and buttons stay as
    // they are.
    if (table->document()->pushEditStep(std::move(step)))
        recordCompareChange(table);
}

void CompareColumnsGlue::onCompareColumnsSelectCells(bool in_a, QStringList values)
{
    TableView* table = activatedSideFor(in_a, values);
    if (!table)
        return;
    const CompareColumnsConfig config = m_window->lastConfig();
    const auto side = CompareReconcileEdits::side(table->tableModel(), in_a ? config.source_a : config.source_b);
    RangeVector cells = CompareReconcileEdits::matchingCells(side, values, CompareReconcileEdits::options(config));
    // Without a match the table keeps its present selection, although it has already been brought
    // to the front.
    if (cells.ranges.empty())
        return;
    table->tableModel()->setSelection(std::move(cells), true);
    table->refreshViewport();
}

void CompareColumnsGlue::onCompareColumnsAddValues(bool to_a, QStringList values, bool merge_all_columns,
                                                   bool add_missing_columns)
{
    TableView* target = activatedSideFor(to_a, values);
    if (!target)
        return;
    const CompareColumnsConfig config = m_window->lastConfig();
    const CompareColumnsSource& targetSource = to_a ? config.source_a : config.source_b;
    const CompareColumnsSource& sourceSource = to_a ? config.source_b : config.source_a;
    // Only the target is opened on demand. A source that is not open is passed on as a null model
    // instead of stopping the edit.
    TableView* source = sideTable(!to_a, false);
    const auto targetSide = CompareReconcileEdits::side(target->tableModel(), targetSource);
    const auto sourceSide = CompareReconcileEdits::side(source ? source->tableModel() : nullptr, sourceSource);
    TableEditStep step = CompareReconcileEdits::addValues(targetSide, sourceSide, values, merge_all_columns,
                                                          add_missing_columns, CompareReconcileEdits::options(config));
    if (target->document()->pushEditStep(std::move(step)))
        recordCompareChange(target);
}

void CompareColumnsGlue::onCompareColumnsMergeColumns(bool from_a_to_b, QStringList values, bool add_missing_columns)
{
    if (!m_window || values.isEmpty())
        return;
    // Merging needs both tables open already and opens neither. With from_a_to_b true the source
    // is side A and the target side B; otherwise they trade places.
    TableView* source = sideTable(from_a_to_b, false);
    TableView* target = sideTable(!from_a_to_b, false);
    if (!source || !target)
        return;
    const CompareColumnsConfig config = m_window->lastConfig();
    const auto sourceSide =
        CompareReconcileEdits::side(source->tableModel(), from_a_to_b ? config.source_a : config.source_b);
    const auto targetSide =
        CompareReconcileEdits::side(target->tableModel(), from_a_to_b ? config.source_b : config.source_a);
    TableEditStep step = CompareReconcileEdits::mergeColumns(sourceSide, targetSide, values, add_missing_columns,
                                                             CompareReconcileEdits::options(config));
    // Tested before the activation, so a merge with nothing to do does not switch the visible
    // table.
    if (step.empty())
        return;
    m_host.activate(target);
    if (target->document()->pushEditStep(std::move(step)))
        recordCompareChange(target);
}

// ---- Undo ----

void CompareColumnsGlue::onCompareColumnsUndoLastChange()
{
    if (m_history.empty())
        return;
    // While this is set, onCompareUndoIndexChanged ignores the index change that the undo causes.
    // The history entry and the last seen index are updated by hand here; otherwise the same step
    // would be taken off the history twice.
    m_busy = true;
    TableView* table = m_history.back();
    m_history.pop_back();
    table->undo(false);
    m_lastSeen.insert(table, table->undoStack()->index());
    if (m_window)
        m_window->refreshAndRecompare();
    m_busy = false;
    updateCompareUndoButtons();
}

void CompareColumnsGlue::onCompareColumnsUndoAllChanges()
{
    m_busy = true;
    // setIndex works in both directions: edits above the baseline are undone, and if the user had
    // gone below it, the steps up to it are redone.
    const auto reset = [this](TableView* table, int baseline) {
        table->undoStack()->setIndex(baseline);
        m_lastSeen.insert(table, baseline);
        table->refreshViewport();
    };
    if (m_tableA)
        reset(m_tableA, m_baselineA);
    // A table shown on both sides is reset once, to the baseline of side A.
    if (m_tableB && m_tableB != m_tableA)
        reset(m_tableB, m_baselineB);
    m_history.clear();
    if (m_window)
        m_window->refreshAndRecompare();
    m_busy = false;
    updateCompareUndoButtons();
}

// Translates a move of a table's undo index into history entries, one per step. A table without a
// last seen index is not followed, and an unchanged index only refreshes the buttons; this makes a
// second report of the same change harmless.
void CompareColumnsGlue::onCompareUndoIndexChanged(TableView* table_view, int index)
{
    if (m_busy)
        return;
    const int last = lastSeen(table_view);
    if (last < 0 || index == last) {
        updateCompareUndoButtons();
        return;
    }
    // A jump from 3 to 5 adds two entries for the table, so that "undo last" can take the steps
    // back one at a time.
    if (index > last) {
        m_history.insert(m_history.end(), std::size_t(index - last), table_view);
    } else {
        // Going back removes that table's newest entries and leaves those of other tables in
        // place: with the history A, B, A, one undo in A leaves A, B. The loop ends early when the
        // undo goes past the steps recorded here.
        for (int step = 0; step < last - index; ++step) {
            const auto newest = std::find(m_history.rbegin(), m_history.rend(), table_view);
            if (newest == m_history.rend())
                break;
            // A reverse iterator's base lies one element after the one it refers to, so it is
            // advanced once to make erase hit the found entry itself.
            m_history.erase(std::next(newest).base());
        }
    }
    m_lastSeen.insert(table_view, index);
    if (m_window)
        m_window->refreshAndRecompare();
    updateCompareUndoButtons();
}

// For a bound table the undo stack's signal has usually recorded the push already, and the call
// below finds nothing new. A table not yet followed gets the index before the push as its last
// seen one: with index 5 it becomes 4, so exactly one step is added.
void CompareColumnsGlue::recordCompareChange(TableView* table_view)
{
    const int index = table_view->undoStack()->index();
    if (lastSeen(table_view) < 0)
        m_lastSeen.insert(table_view, std::max(index - 1, 0));
    onCompareUndoIndexChanged(table_view, index);
}

void CompareColumnsGlue::updateCompareUndoButtons()
{
    if (!m_window)
        return;
    m_window->setUndoLastChangeEnabled(!m_history.empty());
    bool changed = false;
    if (m_tableA)
        changed = m_tableA->undoStack()->index() != m_baselineA;
    else if (m_tableB)
        changed = m_tableB->undoStack()->index() != m_baselineB;
    m_window->setUndoAllChangesEnabled(changed);
}

// Removes every trace of a table. The history holds plain pointers, so its entries must go before
// the view does, or a later "undo last" would call into a deleted table. Both sides are tested
// because one table can fill both.
void CompareColumnsGlue::forgetCompareTable(TableView* table_view)
{
    if (table_view == m_tableA) {
        disconnect(m_connectionA);
        m_tableA = nullptr;
        m_baselineA = 0;
    }
    if (table_view == m_tableB) {
        disconnect(m_connectionB);
        m_tableB = nullptr;
        m_baselineB = 0;
    }
    m_lastSeen.remove(table_view);
    m_history.erase(std::remove(m_history.begin(), m_history.end(), table_view), m_history.end());
    if (m_loadWatches.contains(table_view))
        disconnect(m_loadWatches.take(table_view));
}

void CompareColumnsGlue::onCompareColumnsWindowClosed()
{
    disconnect(m_connectionA);
    disconnect(m_connectionB);
    for (const QMetaObject::Connection& watch : std::as_const(m_loadWatches))
        disconnect(watch);
    m_loadWatches.clear();
    m_tableA = nullptr;
    m_tableB = nullptr;
    m_baselineA = 0;
    m_baselineB = 0;
    m_lastSeen.clear();
    m_history.clear();
    m_window = nullptr;
    m_busy = false;
}

// ---- The main window's roads ----

void CompareColumnsGlue::onTableLoadFinished(TableView* table_view)
{
    if (!m_window || !table_view || !table_view->tableModel())
        return;
    // Two separate tests, since a table on both sides has to be handed over for each. These calls
    // pass -1 as the request id, whereas answers to the window's own requests return the id they
    // were given.
    if (table_view == m_tableA)
        m_window->setSourceModel(true, table_view->tableModel(), -1);
    if (table_view == m_tableB)
        m_window->setSourceModel(false, table_view->tableModel(), -1);
}

// Compares by file path, so a table can be in use without being bound to a side. A table without a
// path is never reported as in use.
bool CompareColumnsGlue::isUsingTable(TableView* table_view) const
{
    if (!m_window || !table_view || !table_view->tableModel())
        return false;
    const QString path = table_view->tableModel()->getFilePath();
    return !path.isEmpty() && m_window->isUsingFile(path);
}

void CompareColumnsGlue::onTableClosing(TableView* table_view)
{
    if (!table_view)
        return;
    // The window lets go of the model first, while it still exists, whether or not the table turns
    // out to be bound.
    if (m_window && table_view->tableModel())
        m_window->releaseTable(table_view->tableModel());
    const bool shown = isUsingTable(table_view);
    // The last seen map also knows tables that a side has since left or that were only edited, and
    // these need forgetting as well.
    const bool bound = table_view == m_tableA || table_view == m_tableB || m_lastSeen.contains(table_view);
    if (!shown && !bound)
        return;
    forgetCompareTable(table_view);
    // Told after the table is forgotten, so nothing the window does in response can reach it
    // through the bound sides or the history. shown being true also guarantees that the model is
    // not null.
    if (m_window && shown)
        m_window->onFileClosed(table_view->tableModel()->getFilePath());
    updateCompareUndoButtons();
}
