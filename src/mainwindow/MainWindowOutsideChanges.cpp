/*
 * Reloads or closes a table when another program changes or removes its file. Raw notices pass
 * through a second FileWatcher, which reports what remains of them to onOutsideChange or
 * onFileVanished. Both look up the table by path, obey the user's setting, wait while a print
 * window or a worker needs the table, and ask where a question is due. A reload parks sorting and
 * filters in members of the window, and onReloadFinished puts them back once the load has ended.
 * The window's own saves are announced to the same watcher, so that they are not taken for outside
 * changes.
 */
#include "mainwindow/MainWindow.h"

#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

namespace {

// A read-only document counts as having no edits, whatever its undo stack says, and so does a
// table without a document.
bool hasUnsavedEdits(const TableView* table)
{
    const TableDocument* document = table->document();
    return document && !document->undoStack()->isClean() && !document->isReadOnly();
}

} // namespace

FileWatcher* MainWindow::outsideChangeWatcher()
{
    // Made on first use. Files that the lower watcher already follows are added by hand, since
    // they were registered before this layer existed.
    if (!m_outsideChanges) {
        m_outsideChanges = new FileWatcher(m_fileWatcher, this);
        for (const QString& path : m_fileWatcher->files())
            m_outsideChanges->addPath(path);
        connect(m_outsideChanges, &FileWatcher::fileChangedSignal, this, &MainWindow::onOutsideChange);
        connect(m_outsideChanges, &FileWatcher::fileVanishedSignal, this, &MainWindow::onFileVanished);
    }
    return m_outsideChanges;
}

namespace {

// A worker (an analysis, a blocking model request) reads the table's store while its event
// loop runs: a reload or close of the table waits until it has answered. False when the table
// is not busy.
template <typename Again>
bool deferWhileBusy(TableView* table, Again again)
{
    // A table without a model has nothing a worker could be reading, so it counts as not busy.
    if (!table->tableModel() || !table->tableModel()->isBusy())
        return false;
    // The table is the timer's context object, so the retry is dropped if the table is deleted
    // first. The retry runs the whole slot again, which repeats its checks and waits another 50 ms
    // if the table is still busy.
    QTimer::singleShot(50, table, std::move(again));
    return true;
}

} // namespace

void MainWindow::onFileChanged(QString filepath)
{
    // Notices settle in the watcher layer first: bursts fold, own saves drop, replaced files
    // are watched again and a missing file is looked at twice.
    outsideChangeWatcher()->notice(filepath);
}

void MainWindow::onSaveStarted(QString filepath)
{
    outsideChangeWatcher()->addOwnWrite(filepath);
}

void MainWindow::onSaveFinished(QString)
{
    onFilePropertiesChanged();
    // The list of own writes is kept for one more second, so that a notice arriving shortly after
    // the save is still matched with it.
    QTimer::singleShot(1000, this, &MainWindow::resetFilepathSavedList);
}

void MainWindow::resetFilepathSavedList()
{
    outsideChangeWatcher()->resetOwnWrites();
}

// A clean table reloads silently unless the setting is to ask; unsaved edits bring the question in
// either case. The ignore setting is tested first and ends the method even for a modified table.
void MainWindow::onOutsideChange(const QString& filepath)
{
    TableView* table = getTableView(filepath);
    const RefreshBehavior behavior = m_settings.getRefreshBehavior(SettingId::BehaviorWhenFileIsChangedExternally);
    // While a question about this path is open, further notices for it are dropped, so a second
    // box never stacks on the first.
    if (!table || behavior == IGNORE_CHANGE || m_askingPaths.contains(filepath))
        return;
    if (deferWhilePrinting(table, filepath) || deferWhileBusy(table, [this, filepath] { onOutsideChange(filepath); }))
        return;
    // Unsaved edits are never dropped unasked, whatever the setting says.
    const bool unsaved = hasUnsavedEdits(table);
    if (unsaved || behavior == ASK_USER) {
        Question question;
        question.text =
            tr("This file has been changed externally.") + QLatin1Char('\n') + tr("Would you like to reload it?");
        if (unsaved)
            question.informativeText = tr("Unsaved changes to %1 will be lost.").arg(table->document()->fileName());
        question.buttons = {{tr("&Reload"), QMessageBox::AcceptRole}, {tr("Do&n't Reload"), QMessageBox::AcceptRole}};
        // With unsaved edits the default button is the one that keeps them; otherwise it is
        // Reload.
        question.defaultButton = unsaved ? 1 : 0;
        m_askingPaths.insert(filepath);
        const int answer = askQuestion(this, question);
        m_askingPaths.remove(filepath);
        if (answer != 0)
            return;
        // The box's event loop may have closed or moved the table.
        table = getTableView(filepath);
        // The pointer from before the question may be stale, so the table is looked up again by
        // path, and a table no longer found ends the matter.
        if (!table)
            return;
        // The file can disappear while the box is open. Loading it would then fail, so the
        // vanished-file handling takes over.
        if (!QFileInfo::exists(filepath)) {
            onFileVanished(filepath);
            return;
        }
    }
    reloadAfterOutsideChange(table, filepath);
}

// Returns true when the caller must stop because a print window is open on this table; the change
// is then looked at again after that window is gone.
bool MainWindow::deferWhilePrinting(TableView* table_view, const QString& filepath)
{
    // An entry whose window pointer is null belongs to a closed print window and does not hold
    // anything back.
    const auto open = std::find_if(m_printWindows.begin(), m_printWindows.end(), [table_view](const auto& entry) {
        return entry.first == table_view && entry.second;
    });
    if (open == m_printWindows.end())
        return false;
    // Any number of changes while the window is open make one look afterwards, at the file as
    // it is then.
    if (!m_pathsAfterPrinting.contains(filepath)) {
        // The path in this set marks that the connection below exists, so ten changes during one
        // print job still lead to a single look afterwards.
        m_pathsAfterPrinting.insert(filepath);
        // The queued connection lets the destruction of the print window finish before the handler
        // runs, which may itself reload or close the table.
        connect(
            open->second, &QObject::destroyed, &m_toolWindowEnds,
            [this, filepath] {
                m_pathsAfterPrinting.remove(filepath);
                if (QFileInfo::exists(filepath))
                    onOutsideChange(filepath);
                else
                    onFileVanished(filepath);
            },
            Qt::QueuedConnection);
    }
    return true;
}

// The caller must have dealt with unsaved edits and busy workers before this, because the undo
// history is dropped here without a question.
void MainWindow::reloadAfterOutsideChange(TableView* table_view, const QString& filepath)
{
    TableModel* model = table_view->tableModel();
    m_hasRetainedState = m_settings.getBool(SettingId::RetainSortAndFiltersUponFileRefresh);
    if (m_hasRetainedState) {
        m_retainedRowSort = model->getRowSortState();
        m_retainedColSort = model->getColSortState();
        m_retainedFilters = model->getFilters();
    }
    const int vertical = table_view->verticalScrollBar()->value();
    const int horizontal = table_view->horizontalScrollBar()->value();
    // The old history does not fit the new contents.
    table_view->document()->clearUndoStack();
    // Nothing is written here. The path is entered as an own write so that notices arriving during
    // the load do not start another reload; onReloadFinished clears the entry.
    outsideChangeWatcher()->addOwnWrite(filepath);
    const QPointer<TableView> table(table_view);
    // Connected before load() is called, so that a load that finishes within the call is not
    // missed. Being single-shot, it does not fire for later loads of the same table.
    connect(
        table_view, &TableView::loadFinishedSignal, this,
        [this, table, vertical, horizontal] {
            onReloadFinished(table);
            // The pointer is tested again because the call before it works on the table and the
            // scroll bars may be touched only while it still exists.
            if (table) {
                table->verticalScrollBar()->setValue(vertical);
                table->horizontalScrollBar()->setValue(horizontal);
            }
        },
        Qt::SingleShotConnection);
    table_view->document()->load(table_view->document()->loadRequest(filepath, true));
    // A scroll bar cuts a value to its present range, so a position may be shortened here while
    // few rows are loaded. The finished handler sets both positions a second time.
    table_view->verticalScrollBar()->setValue(vertical);
    table_view->horizontalScrollBar()->setValue(horizontal);
}

// Must run after each reload even if nothing was retained, since it also ends the own-write entry
// made for the load.
void MainWindow::onReloadFinished(TableView* table_view)
{
    resetFilepathSavedList();
    if (!table_view || !m_hasRetainedState) {
        m_hasRetainedState = false;
        return;
    }
    TableModel* model = table_view->tableModel();
    // Filters are put back first and the sorts after them, rows before columns.
    if (!m_retainedFilters.empty())
        model->setFilters(m_retainedFilters, true, false);
    for (const SortState& state : {m_retainedRowSort, m_retainedColSort}) {
        // A default SortState means that no sort was active, so there is nothing to apply again.
        if (!(state == SortState()))
            table_view->document()->reapplySort(state);
    }
    // Emptied so that the next reload cannot pick up the sorting or filters of this table.
    m_retainedRowSort = SortState();
    m_retainedColSort = SortState();
    m_retainedFilters.clear();
    m_hasRetainedState = false;
}

void MainWindow::onFileVanished(const QString& filepath)
{
    TableView* table = getTableView(filepath);
    const RefreshBehavior behavior = m_settings.getRefreshBehavior(SettingId::BehaviorWhenFileIsChangedExternally);
    if (!table || behavior == IGNORE_CHANGE || m_askingPaths.contains(filepath))
        return;
    if (deferWhilePrinting(table, filepath) || deferWhileBusy(table, [this, filepath] { onFileVanished(filepath); }))
        return;
    const QPointer<TableView> guard(table);
    m_askingPaths.insert(filepath);
    // Stays true for a clean table when the setting is neither to ask nor to ignore: such a table
    // closes without a question.
    bool close = true;
    if (hasUnsavedEdits(table)) {
        // A modified table never goes unasked; kept open, its next save writes the file again.
        Question question;
        question.text = tr("The file %1 was deleted or moved by another program.").arg(filepath);
        question.buttons = {{tr("&Keep Open"), QMessageBox::AcceptRole}, {tr("&Close"), QMessageBox::DestructiveRole}};
        // Only the second button closes the table; dismissing the box in any other way keeps the
        // edits open.
        close = askQuestion(this, question) == 1;
    } else if (behavior == ASK_USER) {
        Question question;
        question.text =
            tr("This file has been changed externally.") + QLatin1Char('\n') + tr("Would you like to reload it?");
        question.buttons = {{tr("&Reload"), QMessageBox::AcceptRole}, {tr("Do&n't Reload"), QMessageBox::AcceptRole}};
        close = askQuestion(this, question) == 0;
    }
    m_askingPaths.remove(filepath);
    // The box runs an event loop in which the table may have been closed already, hence the guard.
    // Both questions are settled by now, so closing must not prompt again.
    if (close && guard)
        closeFileWithoutPrompt(guard);
}
