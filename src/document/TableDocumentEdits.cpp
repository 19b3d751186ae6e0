// Edits that arrive built: the cell writes of the view's editor, find bar and clipboard, the
// moves of a header drag, the cells of a column lookup, and the steps that feature windows work
// out from the table. The callers decide what changes; the undo commands are made here.

#include "document/TableDocument.h"

#include "data/CellReplacer.h"
#include "document/TableEditStep.h"
#include "model/TableModel.h"
#include "model/undo/CellBytesEditCommand.h"
#include "model/undo/ColumnLookupCommand.h"
#include "model/undo/InsertLinesCommand.h"
#include "model/undo/MoveLinesCommand.h"
#include "model/undo/PasteCommand.h"
#include "model/undo/RemoveLinesCommand.h"
#include "model/undo/SetModelDataCommand.h"

#include <memory>

namespace {

// The command of one edit of a step, a child of parent when there is one.
TableUndoCommand* editCommand(TableModel* model, TableEditStep::Edit& edit, QUndoCommand* parent)
{
    if (auto* insert = std::get_if<TableEditStep::InsertLines>(&edit)) {
        RangeVector anchor({insert->anchor});
        if (insert->axis == Axis::Row)
            return new InsertRowsCommand(model, std::move(anchor), insert->count, insert->before, false, parent);
        return new InsertColsCommand(model, std::move(anchor), insert->count, insert->before, false, parent);
    }
    if (auto* cells = std::get_if<TableEditStep::SetCells>(&edit))
        return new SetModelDataCommand(model, std::move(cells->cells), false, cells->read_old, parent);
    auto& remove = std::get<TableEditStep::RemoveRows>(edit);
    return new RemoveRowsCommand(model, model->getSelection(), std::move(remove.raw), true, parent);
}

} // namespace

bool TableDocument::setCells(RangeVector cells, bool read_old)
{
    return pushCommand(new SetModelDataCommand(m_model, std::move(cells), true, read_old));
}

bool TableDocument::setCells(RangeVector cells, bool read_old, RangeVector redo_selection, RangeVector undo_selection)
{
    auto* command = new SetModelDataCommand(m_model, std::move(cells), true, read_old);
    command->setSelectionBeforeAndAfter(std::move(redo_selection), std::move(undo_selection));
    return pushCommand(command);
}

bool TableDocument::replaceInCells(const FindReplaceQuery& query, MatchedCells found,
                                   const RangeVector& selection)
{
    const TableData& data = m_model->tableData();
    // The command keeps the replacer to make the new bytes again at each redo. A codec's
    // conversions are only reentrant: a file in another encoding than UTF-8 is edited on one
    // thread.
    auto replacer = std::make_shared<const CellReplacer>(data, query);
    const auto threads = data.format().encoding == EncodingType::UTF8 || !data.textCodec()
                             ? CellBytesEditCommand::EditThreads::Many
                             : CellBytesEditCommand::EditThreads::One;
    // The search matched each cell with the same query: the replacer changes every one.
    return pushCommand(new CellBytesEditCommand(
        m_model, std::move(found), CellBytesEditCommand::Listed::AllChange, selection,
        [replacer](std::string_view old, CharVec* out) { return replacer->replace(old, out); }, threads));
}

bool TableDocument::pasteFits(const RangeVector& values) const
{
    return PasteCommand::fitsTable(*m_model, m_model->getSelection(), values);
}

bool TableDocument::paste(RangeVector values)
{
    // The command takes only the targets' shape and keeps their old cells itself.
    return pushCommand(new PasteCommand(m_model, m_model->getSelection(), std::move(values), true));
}

bool TableDocument::writeColumnLookup(RangeVector values, bool insert_columns)
{
    return pushCommand(
        new ColumnLookupCommand(m_model, std::move(values), m_model->getSelection(), insert_columns, false));
}

bool TableDocument::moveLinesRelative(Axis axis, RangeVector lines, int offset)
{
    if (axis == Axis::Row)
        return pushCommand(new MoveRowsRelativeCommand(m_model, std::move(lines), offset, true));
    return pushCommand(new MoveColsRelativeCommand(m_model, std::move(lines), offset, true));
}

bool TableDocument::pushEditStep(TableEditStep step)
{
    if (step.edits.empty())
        return false;
    if (step.edits.size() == 1)
        return pushCommand(editCommand(m_model, step.edits.front(), nullptr));
    // The children are all made before the step's redo runs them in order: each reads the
    // table as it is now.
    auto parent = std::make_unique<TableUndoCommand>(m_model);
    for (TableEditStep::Edit& edit : step.edits)
        editCommand(m_model, edit, parent.get());
    return pushCommand(parent.release());
}
