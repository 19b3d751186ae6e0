/*
 * Wraps a value write so that new columns can come and go with it as one step. The constructor
 * works out the column insertion and both sets of filters while the table is still unchanged. Redo
 * and undo then only replay these, in opposite orders.
 */
#include "model/undo/ColumnLookupCommand.h"

ColumnLookupCommand::ColumnLookupCommand(TableModel* model, RangeVector values, RangeVector selection_,
                                         bool insert_columns, bool set_selection, QUndoCommand* parent)
    : TableUndoCommand(model, std::move(values), set_selection, parent),
      insertColumns(insert_columns),
      selection(std::move(selection_))
{
    setText(QStringLiteral("ColumnLookupCommand"));
    if (ranges.ranges.empty()) {
        has_effect = false;
        return;
    }
    if (insertColumns) {
        std::vector<int> cols;
        model->getColsInRanges(cols, ranges, IndexRaw);
        if (!cols.empty()) {
            // Columns 3 and 4 in cols give the pair {3, 2}: two new columns in front of column 3.
            m_insertion = {{cols.front(), int(cols.size())}};
            m_lists_before = model->lineLists(Axis::Column);
            m_filters_before = model->getFilters();
            m_filters_after = m_filters_before;
            for (FilterData& filter : m_filters_after) {
                // A column filter follows its own column; for other kinds the exempt indexes shift
                // instead.
                if (filter.location.kind == RangeKind::Column) {
                    std::vector<int> line{filter.location.col1};
                    TableModel::shiftIndexes(line, m_insertion);
                    filter.location.col1 = line.front();
                } else {
                    TableModel::shiftIndexes(filter.exemptIndexes, m_insertion);
                }
            }
        }
    }
    // The old texts are read now, before any column moves.
    valueWriter = std::make_unique<SetModelDataCommand>(model, ranges, set_selection, true);
    valueWriter->setSelection(selection);
}

void ColumnLookupCommand::insertNewColumns()
{
    model->insertLinesAtOnce(Axis::Column, m_insertion);
    // These filters hold shifted indexes, which fit only once the columns are in.
    model->setFilters(m_filters_after, false, false);
    model->refreshLayout();
}

void ColumnLookupCommand::removeNewColumns()
{
    model->removeLinesInsertedAtOnce(Axis::Column, m_insertion, m_lists_before);
    model->setFilters(m_filters_before, false, false);
    undoTail();
}

void ColumnLookupCommand::redo()
{
    if (!m_insertion.empty())
        insertNewColumns();
    valueWriter->redo();
}

void ColumnLookupCommand::undo()
{
    // The old values go back while the inserted columns still exist, since the writer ran after
    // the insertion.
    valueWriter->undo();
    if (!m_insertion.empty())
        removeNewColumns();
}
