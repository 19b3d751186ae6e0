/*
 * Reads the source columns when the command is built and lets each redo put the copies in from
 * that stored data, without reading the sources again. The constructor sets has_effect to false if
 * the reading does not finish; redo inserts empty columns, hides them, fills them and hands over
 * to the base class's finishRedo. The done flag ties the two directions together: redo sets it on
 * its last line and undo returns early without it, so a run that ended in failRedo has nothing to
 * take out.
 */
#include "model/undo/DuplicateColsCommand.h"

#include "data/AbstractDataContainer.h"
#include "model/TableModel.h"

#include <QCoreApplication>

DuplicateColsCommand::DuplicateColsCommand(TableModel* model_, RangeVector ranges_, int count_, bool before_,
                                           bool set_selection_, QUndoCommand* parent)
    : DuplicateLinesCommand(Axis::Column, model_, std::move(ranges_), count_, before_, set_selection_, parent, false)
{
    for (int anchor : storedAnchors()) {
        // For anchors 2 and 5 with count 2 placed before, newPosition holds 4 and 9, so the
        // targets are 3, 2 and 8, 7; placed after, it holds 2 and 7 and they are 3, 4 and 8, 9.
        const int q = newPosition.count(anchor) ? newPosition.at(anchor) : anchor;
        for (int k = 1; k <= count; ++k) {
            sourceCols.push_back(anchor);
            targetCols.push_back(before ? q - k : q + k);
        }
    }
    useWorker = model->rowCountModel() >= 10000;
    if (useWorker) {
        model->showProgressDialog(QCoreApplication::translate("DuplicateColsCommand", "Duplicating columns..."), {30},
                                  false);
        model->progress.nextProgressStage();
    }
    const bool completed = model->duplicateCols(&duplicatedData, &sourceCols, useWorker);
    if (!completed || (useWorker && model->isCancelled()) || duplicatedData.size() != sourceCols.size()) {
        has_effect = false;
        duplicatedData.clear();
        if (useWorker)
            model->closeProgressDialog();
    }
    // The dialog stays open for the redo that the push runs at once.
}

void DuplicateColsCommand::failRedo(bool inserted)
{
    const std::vector<int>& targets = newRawPositions();
    // inserted tells whether the empty columns went in and were hidden. They are unhidden first,
    // while targets still names them; after the removal those numbers belong to other columns.
    if (inserted) {
        model->removeHiddenCols(targets);
        model->removeLinesRawAt(Axis::Column, targets);
    }
    model->setLineLists(Axis::Column, listsBefore);
    model->setSelection(ranges, true);
    model->refreshLayout();
    if (useWorker)
        model->closeProgressDialog();
}

void DuplicateColsCommand::redo()
{
    done = false;
    if (useWorker) {
        // Nothing happens while the construction's dialog is still open.
        model->showProgressDialog(QCoreApplication::translate("DuplicateColsCommand", "Duplicating columns..."), {},
                                  false);
        model->progress.nextProgressStage();
    }
    const std::vector<int>& targets = newRawPositions();
    if (!model->tableData().container()) {
        failRedo(false);
        return;
    }
    if (!targets.empty()) {
        // Each target gets an empty column; entry i of duplicatedData later fills targets[i], as
        // both lists run anchor by anchor with count entries each.
        if (!model->insertLinesFromDataAt(Axis::Column, targets, std::vector<std::vector<CharVec>>(targets.size()))) {
            failRedo(false);
            return;
        }
        // The copies stay hidden while their cells are written.
        model->addHiddenCols(targets);
        const bool written = model->setDuplicateColsDataRaw(&targets, &duplicatedData, useWorker, false);
        if (!written || (useWorker && model->isCancelled())) {
            failRedo(true);
            return;
        }
        model->removeHiddenCols(targets);
    }
    finishRedo();
    // Lets pending events such as repaints run, while user input waits in the queue.
    if (useWorker)
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    done = true;
}

// The copies' stored columns are not freed (deleteDataCols): freeing compacts the store's
// column numbering, which the removal commands' undo data relies on. They stay behind, as
// removed lines do, until the store is cleared.
void DuplicateColsCommand::undo()
{
    AbstractDataContainer* container = model->tableData().container();
    if (!done || !container)
        return;
    if (!container->isReadOnly && useWorker) {
        model->showProgressDialog(QCoreApplication::translate("DuplicateColsCommand", "Undoing duplicated columns..."),
                                  {10}, true);
        model->progress.nextProgressStage();
    }
    model->removeLinesRawAt(Axis::Column, newRawPositions());
    if (!container->isReadOnly && useWorker)
        model->updateProgress(1.0f);
    finishUndo();
    done = false;
}
