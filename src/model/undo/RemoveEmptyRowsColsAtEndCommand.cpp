/*
 * Counts the empty rows and columns at the table's end once, in the constructor, and lets redo
 * remove and undo insert exactly those spans. Both go through the item-model calls with model
 * indexes, so the first empty raw line is converted up front.
 */
#include "model/undo/RemoveEmptyRowsColsAtEndCommand.h"

#include "model/TableModel.h"

RemoveEmptyRowsColsAtEndCommand::RemoveEmptyRowsColsAtEndCommand(TableModel* model_, RangeVector ranges_,
                                                                 bool set_selection_, QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(ranges_), set_selection_, parent)
{
    setText(QStringLiteral("RemoveEmptyRowsColsAtEndCommand"));
    numEmptyRows = model->numEmptyRowsAtEnd();
    numEmptyCols = model->numEmptyColsAtEnd();
    const TableData& data = model->tableData();
    // With 10 raw rows of which 3 are empty at the end, the first empty one is raw row 7; one
    // hidden row above it makes that model row 6. A count of 0 gives an index past the last row,
    // which is why redo and undo test the count as well.
    firstEmptyRow = data.modelRowFromRawRow(model->rowCountRaw() - numEmptyRows, false);
    firstEmptyCol = data.modelColFromRawCol(model->columnCountRaw() - numEmptyCols, false);
}

// A count of 0 or -1, or a hidden first empty line (model index -1), changes nothing along
// that axis; the item-model overrides refuse such spans.
void RemoveEmptyRowsColsAtEndCommand::redo()
{
    if (numEmptyRows > 0 && firstEmptyRow >= 0)
        model->removeRows(firstEmptyRow, numEmptyRows);
    if (numEmptyCols > 0 && firstEmptyCol >= 0)
        model->removeColumns(firstEmptyCol, numEmptyCols);
    if (set_selection)
        model->setSelection(ranges, true);
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}

void RemoveEmptyRowsColsAtEndCommand::undo()
{
    // The removed span was the tail, so the same start and count put the empty lines back where
    // they were.
    if (numEmptyRows > 0 && firstEmptyRow >= 0)
        model->insertRows(firstEmptyRow, numEmptyRows);
    if (numEmptyCols > 0 && firstEmptyCol >= 0)
        model->insertColumns(firstEmptyCol, numEmptyCols);
    if (set_selection)
        model->setSelection(ranges, true);
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}
