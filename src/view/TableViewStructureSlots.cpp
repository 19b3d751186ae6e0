// How the view follows lines that the model inserts or removes (an animated opening and
// closing), the table's extent, and the connections of the structural and transposition
// signals.

#include "view/TableView.h"

#include "core/IndexLists.h"
#include "model/TableModel.h"
#include "view/FrozenTableView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVariantAnimation>

#include <algorithm>
#include <numeric>

namespace {

// Writes a range as a list: consecutive(5, 3) gives 5, 6, 7. A negative count is clamped to 0,
// since cast to size_t it would ask for a huge vector; the empty list then makes the animated
// functions return at once.
std::vector<int> consecutive(int first, int count)
{
    std::vector<int> lines(std::size_t(std::max(count, 0)));
    std::iota(lines.begin(), lines.end(), first);
    return lines;
}

// The model's insert and remove overrides only announce the lines while this lives: the
// command has already changed the data.
class NotificationOnly
{
public:
    // The previous value is kept, so a guard nested in another leaves the flag set when it ends.
    // The model must not be null and must outlive the guard.
    explicit NotificationOnly(TableModel* model) : m_model(model), m_was(model->notification_only)
    {
        model->notification_only = true;
    }
    ~NotificationOnly() { m_model->notification_only = m_was; }

private:
    TableModel* m_model;
    bool m_was;
};

} // namespace

// This has to be a member function: Qt::UniqueConnection does not work with a lambda.
void TableView::onMoveCellContentsAbsolute(RangeVector selection, Range main_cell, int row_model, int col_model)
{
    m_document->moveCellContents(std::move(selection), main_cell, row_model, col_model);
}

// Needs m_model to be set and should run once per model: the model's connections are not unique,
// so a second call for the same model would run its slots twice per signal. Without a model the
// frozen views are not connected either.
void TableView::connectStructureSignals()
{
    TableModel* model = m_model;
    if (!model)
        return;
    using Lines = std::vector<int>&;
    // A direct connection runs the slot inside the emit, while the reference to the sender's
    // vector is still valid.
    connect(model, qOverload<Lines>(&TableModel::insertColsGuiSignal), this, qOverload<Lines>(&TableView::insertColsSlot),
            Qt::DirectConnection);
    connect(model, qOverload<int, int>(&TableModel::insertColsGuiSignal), this,
            qOverload<int, int>(&TableView::insertColsSlot), Qt::DirectConnection);
    connect(model, qOverload<Lines>(&TableModel::insertRowsGuiSignal), this, qOverload<Lines>(&TableView::insertRowsSlot),
            Qt::DirectConnection);
    connect(model, qOverload<int, int>(&TableModel::insertRowsGuiSignal), this,
            qOverload<int, int>(&TableView::insertRowsSlot), Qt::DirectConnection);
    connect(model, qOverload<Lines>(&TableModel::removeColsGuiSignal), this, qOverload<Lines>(&TableView::removeColsSlot),
            Qt::DirectConnection);
    connect(model, qOverload<int, int>(&TableModel::removeColsGuiSignal), this,
            qOverload<int, int>(&TableView::removeColsSlot), Qt::DirectConnection);
    connect(model, qOverload<Lines>(&TableModel::removeRowsGuiSignal), this, qOverload<Lines>(&TableView::removeRowsSlot),
            Qt::DirectConnection);
    connect(model, qOverload<int, int>(&TableModel::removeRowsGuiSignal), this,
            qOverload<int, int>(&TableView::removeRowsSlot), Qt::DirectConnection);
    connect(model, &TableModel::resizeRowSignal, this, &TableView::resizeRow);
    connect(model, &TableModel::resizeRowsSignal, this, &TableView::resizeRows);
    connect(model, &TableModel::resizeColSignal, this, &TableView::resizeCol);
    connect(model, &TableModel::resizeColsSignal, this, &TableView::resizeCols);
    connect(model, &TableModel::resizeRowsBeforeInsertSignal, this, &TableView::resizeRowsBeforeInsert);
    connect(model, &TableModel::resizeColsBeforeInsertSignal, this, &TableView::resizeColsBeforeInsert);
    connect(model, &TableModel::enforceTableSizeSignal, this, &TableView::enforceTableSize, Qt::DirectConnection);
    connect(model, &TableModel::toggleTransposeSignal, this, &TableView::toggleTranspose, Qt::DirectConnection);

    // Drags of cells and deletes in any of the four grids end here; the frozen views outlive
    // models, so their connections are made once.
    connect(this, &AbstractTableView::moveCellContentsAbsoluteSignal, this, &TableView::onMoveCellContentsAbsolute,
            Qt::UniqueConnection);
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen}) {
        connect(view, &AbstractTableView::moveCellContentsAbsoluteSignal, this, &TableView::onMoveCellContentsAbsolute,
                Qt::UniqueConnection);
        connect(view, &FrozenTableView::deleteCellsSignal, this, &TableView::deleteCells, Qt::UniqueConnection);
    }
}

// The list is passed on by value, so the sorting and shifting below leave the sender's vector as
// it was.
void TableView::insertColsSlot(std::vector<int>& cols) { insertLinesAnimated(Axis::Column, cols); }
void TableView::insertColsSlot(int col, int count) { insertLinesAnimated(Axis::Column, consecutive(col, count)); }
void TableView::insertRowsSlot(std::vector<int>& rows) { insertLinesAnimated(Axis::Row, rows); }
void TableView::insertRowsSlot(int row, int count) { insertLinesAnimated(Axis::Row, consecutive(row, count)); }
void TableView::removeColsSlot(std::vector<int>& cols) { removeLinesAnimated(Axis::Column, cols); }
void TableView::removeColsSlot(int col, int count) { removeLinesAnimated(Axis::Column, consecutive(col, count)); }
void TableView::removeRowsSlot(std::vector<int>& rows) { removeLinesAnimated(Axis::Row, rows); }
void TableView::removeRowsSlot(int row, int count) { removeLinesAnimated(Axis::Row, consecutive(row, count)); }
void TableView::performRemoveCols() { performRemoveLines(Axis::Column); }
void TableView::performRemoveRows() { performRemoveLines(Axis::Row); }

// The new lines open from size 0 to the default size.
void TableView::insertLinesAnimated(Axis axis, std::vector<int> lines)
{
    const bool rows = axis == Axis::Row;
    if (!m_model || lines.empty())
        return;
    // Called before the shift below, while the numbers still refer to the table before the insert.
    if (rows)
        resizeRowsBeforeInsert(lines);
    else
        resizeColsBeforeInsert(lines);
    std::sort(lines.begin(), lines.end());
    // Turns places before the insert into final line numbers, as each new line is pushed on by
    // those sorted before it. Places 2, 2, 5 become 2, 3, 7, which makes the runs 2 to 3 and 7 to
    // 7. The runs must go in ascending order, so that the earlier ones are already in place.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] += int(i);
    {
        NotificationOnly notify(m_model);
        for (const auto& [first, last] : groupConsecutiveIndexes(lines)) {
            if (rows)
                m_model->insertRows(first, last - first + 1);
            else
                m_model->insertColumns(first, last - first + 1);
        }
    }
    // New sections come up at the header's default size, so they are shut first to give the
    // animation its starting point.
    for (int line : lines) {
        if (rows)
            setRowHeight(line, 0);
        else
            setColumnWidth(line, 0);
    }
    if (rows)
        setRowHeights(std::move(lines), m_defaultRowHeight);
    else
        setColWidths(std::move(lines), m_defaultColWidth);
}

// The lines close to size 0; the animation's end removes them from the item view.
void TableView::removeLinesAnimated(Axis axis, std::vector<int> lines)
{
    const bool rows = axis == Axis::Row;
    if (!m_model || lines.empty())
        return;
    std::sort(lines.begin(), lines.end());
    // A reference to the member, so the connection assigned below is kept for the next call. The
    // old one is dropped first; otherwise one finish of the animation would run the removal twice.
    QMetaObject::Connection& connection = rows ? m_removeRowsConnection : m_removeColsConnection;
    QObject::disconnect(connection);
    if (rows) {
        setRowHeights(std::move(lines), 0);
        connection = connect(m_rowAnimation, &QVariantAnimation::finished, this, &TableView::performRemoveRows);
    } else {
        setColWidths(std::move(lines), 0);
        connection = connect(m_colAnimation, &QVariantAnimation::finished, this, &TableView::performRemoveCols);
    }
}

// Runs when the closing animation finishes and takes the lines from m_animatedRows or
// m_animatedCols, which must still hold the closed lines by then.
void TableView::performRemoveLines(Axis axis)
{
    const bool rows = axis == Axis::Row;
    // Makes the handler one-shot: a later finish of the same animation must not remove lines
    // again.
    QObject::disconnect(rows ? m_removeRowsConnection : m_removeColsConnection);
    if (!m_model)
        return;
    const std::vector<int>& lines = rows ? m_animatedRows : m_animatedCols;
    const auto runs = groupConsecutiveIndexes(lines);
    {
        // One call per run of consecutive lines, from the last run up.
        NotificationOnly notify(m_model);
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            if (rows)
                m_model->removeRows(run->first, run->second - run->first + 1);
            else
                m_model->removeColumns(run->first, run->second - run->first + 1);
        }
    }
    m_model->refreshLayout();
    resetScrollRanges();
}

void TableView::enforceTableSize()
{
    if (!m_model)
        return;
    // The layout comes first, because the scroll ranges are computed from the header lengths.
    m_model->refreshLayout();
    resetScrollRanges();
}

void TableView::resetScrollRanges()
{
    // Both lengths are in pixels: a header of 1000 in a viewport of 400 scrolls up to 600. A table
    // smaller than its viewport gets 0 instead of a negative maximum.
    verticalScrollBar()->setMaximum(std::max(0, verticalHeader()->length() - viewport()->height()));
    horizontalScrollBar()->setMaximum(std::max(0, horizontalHeader()->length() - viewport()->width()));
}
