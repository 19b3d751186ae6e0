// In-cell and editor-pane editing: the live preview drawn while typing and the one undo step
// at the end of an edit.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "view/FrozenTableView.h"
#include "view/HeaderView.h"
#include "view/QuickEdit.h"
#include "view/TableDelegate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

// Carries a cell edit from its start to its commit or cancellation. startEditing records the
// selection and the main cell, then opens an editor in the view that shows that cell or signals
// the editor pane. onCellTextEdited keeps the typed text as the main cell's value and draws the
// preview; onCellEditingFinished passes that value for the whole recorded selection to the
// document. stopEditing closes the editors and commits or drops the edit. m_editor follows the
// open in-cell editor, and m_reopeningEditor keeps an exchange of editors from committing.
void TableView::setLetEditorPaneConsumeNavigationKeystrokes(bool consume)
{
    AbstractTableView::setLetEditorPaneConsumeNavigationKeystrokes(consume);
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->setLetEditorPaneConsumeNavigationKeystrokes(consume);
}

// Works on m_editingMainCell, so that must be recorded before the delegate or view is looked up.
// With one frozen header row and two frozen header columns, cell (0, 1) is in the corner, (0, 5)
// in the horizontal band, (4, 1) in the vertical band and (4, 5) in the main view.
int TableView::mainCellRegion() const
{
    const bool inRows = m_freezeHeaderRows && m_editingMainCell.row1 < m_numHeaderRows;
    const bool inCols = m_freezeHeaderCols && m_editingMainCell.col1 < m_numHeaderCols;
    if (inRows)
        return inCols ? FrozenCorner : FrozenHorizontal;
    return inCols ? FrozenVertical : FrozenMain;
}

TableDelegate* TableView::getDelegateAtMainCell() const
{
    const int region = mainCellRegion();
    // The array has no entry for the main view, so a band's delegate sits one place below its
    // region value.
    return region == FrozenMain ? tableDelegate() : m_frozenDelegates[region - 1];
}

AbstractTableView* TableView::getViewAtMainCell() const
{
    switch (mainCellRegion()) {
    case FrozenHorizontal:
        return m_horizontalFrozen;
    case FrozenVertical:
        return m_verticalFrozen;
    case FrozenCorner:
        return m_cornerFrozen;
    default:
        return const_cast<TableView*>(this);
    }
}

bool TableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return QTableView::edit(index, trigger, event);
}

void TableView::edit(const QModelIndex& index) { QAbstractItemView::edit(index); }

void TableView::startEditing(bool blank) { startEditing(blank, true); }

// Starts an edit of the main cell alone, without a first key. The overload that takes a key event
// keeps the whole selection, and its text goes to every selected cell.
void TableView::startEditing(bool blank, bool move_cursor_to_end)
{
    if (!m_model || (int(m_context) & int(ReadOnly)) || isReadOnly() || isPreviewMode())
        return;
    scrollToMainCell(true, true);
    // This has to come before the selection is recorded below, or the commit would write to the
    // other cells too.
    deselectAllButMainCell();
    // The texts to restore are read lazily (at the first preview write of a cell, and at
    // commit for the rest), so a selection of whole columns costs nothing up front.
    m_editingSelection = m_model->getSelection();
    m_editingMainCell = m_model->getMainCell();
    m_model->fetchRangeValues(m_editingMainCell, true, true);
    m_editing = true;
    emit addContextSignal(Editing);
    // With the editor pane open the pane does the editing, and no editor opens in the cell.
    if (int(m_context) & int(EditorPaneOpen)) {
        emit startOffCellEditSignal(blank, move_cursor_to_end);
        return;
    }
    TableDelegate* delegate = getDelegateAtMainCell();
    AbstractTableView* view = getViewAtMainCell();
    view->setFocus();
    // The flag is meant for the opening of this one editor; it goes back to true right after, so
    // the choice does not carry over to the next edit.
    if (delegate)
        delegate->setBlank(blank);
    view->edit(view->viewIndex(m_editingMainCell.row1, m_editingMainCell.col1));
    if (delegate)
        delegate->setBlank(true);
}

void TableView::startEditing(bool blank, QKeyEvent* ke)
{
    if (!m_model || (int(m_context) & int(ReadOnly)) || isReadOnly() || isPreviewMode())
        return;
    emit addContextSignal(Editing);
    scrollToMainCell(true, true);
    m_editingSelection = m_model->getSelection();
    m_editingMainCell = m_model->getMainCell();
    m_model->fetchRangeValues(m_editingMainCell, false, true);
    // The value starts as the cell's old text, so an edit that ends before any typing commits that
    // text and not an empty one.
    m_editingMainCell.value = m_editingMainCell.previous_value;
    m_editing = true;
    if (int(m_context) & int(EditorPaneOpen)) {
        emit startOffCellEditSignal(blank, ke);
        // The first key is taken over as the edited text at once, so value and preview are up to
        // date from the start; without a key event the text is empty.
        onCellTextEdited(ke ? ke->text() : QString());
        return;
    }
    TableDelegate* delegate = getDelegateAtMainCell();
    AbstractTableView* view = getViewAtMainCell();
    view->setFocus();
    // Cleared so that a non-null m_editor after the edit call means that this call created an
    // editor, reported through onCellEditorCreated.
    m_editor = nullptr;
    if (delegate)
        delegate->setBlank(blank);
    view->edit(view->viewIndex(m_editingMainCell.row1, m_editingMainCell.col1));
    if (delegate)
        delegate->setBlank(true);
    // The key that started the edit is its first character; without an editor it is dropped.
    if (m_editor && ke) {
        QKeyEvent copy(ke->type(), ke->key(), ke->modifiers(), ke->text(), ke->isAutoRepeat(), ke->count());
        QCoreApplication::sendEvent(m_editor, &copy);
    }
}

void TableView::onCellEditorCreated(QWidget* editor) { m_editor = editor; }

void TableView::previewEditText(const QString& text)
{
    // The typed text is drawn over the other selected cells (over the main cell too when the
    // editor pane edits it); the commit's command writes them all.
    const bool inCell = !(int(m_context) & int(EditorPaneOpen));
    const int mainRow = m_editingMainCell.row1;
    const int mainCol = m_editingMainCell.col1;
    // The preview stays set until the edit ends, long after this method returned, so the function
    // holds copies and no references.
    m_model->setCellPreview(m_editingSelection, [text, inCell, mainRow, mainCol](int row, int col) -> QVariant {
        // An invalid value means no preview for this cell: its own editor already shows the text.
        if (inCell && row == mainRow && col == mainCol)
            return QVariant();
        return text;
    });
    for (AbstractTableView* view :
         std::initializer_list<AbstractTableView*>{this, m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->viewport()->update();
}

void TableView::widenColumnsForText(const QString& text)
{
    const int w = m_columnMeasure.columnWidth({&text, 1}, m_cellFont);
    const int lastCol = m_model->columnCount() - 1;
    std::vector<int> cols;
    for (const Range& range : m_editingSelection.ranges) {
        // These two kinds have a single column. Other kinds run from col1 to col2, cut at the last
        // column: in a table of 10 columns, 7 with an open end gives 7, 8 and 9.
        if (range.kind == RangeKind::Cell || range.kind == RangeKind::Column) {
            cols.push_back(range.col1);
            continue;
        }
        const int last = range.col2 == RangeOpenEnd ? lastCol : std::min(range.col2, lastCol);
        for (int c = range.col1; c <= last; ++c) {
            // Flagged columns are left out: 2 to 5 with 3 flagged gives 2, 4 and 5.
            if (std::find(range.flagged_cols.begin(), range.flagged_cols.end(), c) == range.flagged_cols.end())
                cols.push_back(c);
        }
    }
    for (int c : cols) {
        // A text that fits leaves the width alone. With a limit of 300, a text of 340 in a column
        // of 120 sets 340 first and then 300.
        if (w > columnWidth(c)) {
            setColumnWidth(c, w);
            if (columnWidth(c) > m_maxColWidth)
                setColumnWidth(c, m_maxColWidth);
        }
    }
}

void TableView::onCellTextEdited(QString text)
{
    // Reports that arrive outside an edit are ignored; stopEditing clears m_editing before it
    // closes the editors.
    if (!m_model || !m_editing)
        return;
    emit mainCellLengthChangedSignal(int(text.size()));
    previewEditText(text);
    if (m_autoFitColWidth)
        widenColumnsForText(text);
    m_editingMainCell.value = text;
    if (m_autoFitColWidth && !(int(m_context) & int(EditorPaneOpen))) {
        const int col = m_editingMainCell.col1;
        // Section positions do not move with scrolling, so the scroll value is added to the
        // viewport's width. A column at 700 with width 200 ends at 900; with a viewport of 800
        // scrolled by 50 the limit is 850, and the cell has to be brought back into view.
        const int rightEdge = horizontalHeader()->sectionPosition(col) + columnWidth(col);
        if (rightEdge > viewport()->width() + horizontalScrollBar()->value())
            keepGrowingCellVisible(text);
    }
}

void TableView::keepGrowingCellVisible(const QString& text)
{
    TableDelegate* delegate = getDelegateAtMainCell();
    AbstractTableView* view = getViewAtMainCell();
    auto* editor = qobject_cast<QLineEdit*>(m_editor);
    if (!delegate || !editor)
        return;
    // The old editor goes and a new one opens on the scrolled cell; every delegate stays
    // connected, and the guard makes the close of the old editor no end of the edit.
    m_reopeningEditor = true;
    const int cursor = editor->cursorPosition();
    // Setting the text in the new editor would otherwise be reported as typing and lead back into
    // onCellTextEdited.
    delegate->suppressTextEditedReport = true;
    view->closeOpenEditor(editor);
    scrollToMainCell(true, true);
    view->setFocus();
    view->edit(view->viewIndex(m_editingMainCell.row1, m_editingMainCell.col1));
    // m_editor now points to the new editor. It takes over the text and the cursor position, so
    // typing goes on where it was.
    if (auto* reopened = qobject_cast<QLineEdit*>(m_editor)) {
        reopened->setText(text);
        reopened->setCursorPosition(cursor);
    }
    delegate->suppressTextEditedReport = false;
    m_reopeningEditor = false;
}

void TableView::onCellEditingFinished()
{
    if (m_reopeningEditor || !m_model)
        return;
    // The preview was only drawn: the command reads the cells' own texts to restore and its
    // redo writes the typed text into every cell.
    m_model->setCellPreview(RangeVector(), nullptr);
    if (m_editingMainCell.kind == RangeKind::All)
        return;
    const QVariant typed = m_editingMainCell.value;
    RangeVector ranges = m_editingSelection;
    m_model->fetchRangesValues(ranges, false, true);
    bool changes = false;
    const QString text = typed.toString();
    const auto differs = [&text](const QVariant& old) { return old.toString() != text; };
    for (Range& range : ranges.ranges) {
        // One value now stands for the whole range, so the lists of new values are emptied. The
        // previous values stay, for the comparison below and for undo.
        range.value = typed;
        range.values.clear();
        range.block_values.clear();
        // Old texts sit in a single value, a list or blocks of lines, and one that differs is
        // enough. Typing "7" over "7" and "7" changes nothing; over "7" and "8" the whole
        // selection goes into one command.
        changes = changes || (range.kind == RangeKind::Cell && differs(range.previous_value))
                  || std::any_of(range.previous_values.begin(), range.previous_values.end(), differs);
        for (const auto& line : range.previous_block_values)
            changes = changes || std::any_of(line.begin(), line.end(), differs);
    }
    // A text equal to every old one makes no undo step.
    if (changes)
        m_document->setCells(std::move(ranges), false);
    emit addContextSignal(Navigating);
    m_editor = nullptr;
    // The fitting reads m_editingSelection, so it must run before the reset below.
    fitAfterCommit();
    m_editingMainCell = Range();
    m_editingSelection = RangeVector();
}

// Fits just the first row and first column of each range, which keeps the cost low for large
// ranges. Ranges with a negative row1 or col1 are skipped.
void TableView::fitAfterCommit()
{
    for (const Range& range : m_editingSelection.ranges) {
        if (range.row1 < 0 || range.col1 < 0)
            continue;
        if (m_autoFitRowHeight) {
            resizeRowToContents(range.row1);
            if (rowHeight(range.row1) > m_maxRowHeight)
                setRowHeight(range.row1, m_maxRowHeight);
        }
        if (m_autoFitColWidth)
            resizeColumnToContents(range.col1, 50);
    }
}

void TableView::stopEditing() { stopEditing(true); }

void TableView::stopEditing(bool make_undo_command)
{
    m_editing = false;
    if (!(int(m_context) & int(Editing)))
        return;
    // The pointer is copied so that all four views are asked to close the same editor, even if
    // m_editor changes meanwhile.
    QWidget* editor = m_editor;
    for (AbstractTableView* view : std::initializer_list<AbstractTableView*>{this, m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->closeOpenEditor(editor);
    setFocus();
    if (make_undo_command) {
        onCellEditingFinished();
    } else {
        // Cancelling needs no restoring of texts: typing only drew a preview, and no cell was
        // written.
        if (m_model)
            m_model->setCellPreview(RangeVector(), nullptr);
        m_editingMainCell = Range();
        m_editingSelection = RangeVector();
        m_editor = nullptr;
    }
    emit removeContextSignal(Editing);
}

void TableView::onDataChanged(RangeVector cells)
{
    if (!m_model)
        return;
    // The current selection is given for both sides of the command, so undo and redo keep it.
    const RangeVector selection = m_model->getSelection();
    m_document->setCells(std::move(cells), false, selection, selection);
}
