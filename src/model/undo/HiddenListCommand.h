#pragma once

#include "model/RawSelection.h"
#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

// The shared body of the commands that replace one of the model's hidden lists: hidden rows
// or columns (raw indices) or their switched-off ranges (displayed-number pairs). Redo gives
// newList to the model, undo previousList; neither saves the file.
template <typename List>
class HiddenListCommand : public TableUndoCommand
{
public:
    void redo() override
    {
        applyList(newList);
        selectFromRaw(*model, rawSelection);
        autoFit();
        model->setRowSortState(SortState());
        model->setColSortState(SortState());
        emit model->updateFindReplaceMatchesSignal();
    }

    void undo() override
    {
        applyList(previousList);
        model->setSelection(ranges, true);
        autoFit();
        restoreRowSortState();
        restoreColSortState();
        emit model->updateFindReplaceMatchesSignal();
    }

    List newList;
    List previousList;
    RangeVector rawSelection;

protected:
    HiddenListCommand(TableModel* model, RangeVector selection, List new_list, List previous_list, bool set_selection,
                      QUndoCommand* parent)
        : TableUndoCommand(model, std::move(selection), set_selection, parent),
          newList(std::move(new_list)),
          previousList(std::move(previous_list)),
          rawSelection(selectionToRaw(*model, ranges))
    {
    }

    // Gives the list to the model, which applies it at once.
    virtual void applyList(const List& list) = 0;
    virtual void autoFit() { model->enforceAutoFitColWidthsAll(); }
};
