/*
 * Stack operations run through runStep. The command just run is then looked up on the stack, and
 * if it was cancelled the opposite step follows. That reverting step is silent except after push,
 * so the chain ends.
 */
#include "model/undo/UndoPushProtocol.h"

#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

#include <QUndoStack>

template <typename Step>
void UndoPushProtocol::runStep(Step&& step)
{
    if (beforeStep)
        beforeStep();
    step();
    if (afterStep)
        afterStep();
    if (m_model)
        m_model->closeProgressDialog();
}

const TableUndoCommand* UndoPushProtocol::commandAt(int index) const
{
    if (index < 0 || index >= m_stack->count())
        return nullptr;
    return dynamic_cast<const TableUndoCommand*>(m_stack->command(index));
}

bool UndoPushProtocol::push(TableUndoCommand* command)
{
    if (!command)
        return false;
    if (!command->has_effect) {
        delete command;
        return false;
    }
    // The stack may merge the command into an earlier one and delete it, so the pointer is not
    // used again.
    runStep([&] { m_stack->push(command); });
    // The stack owns the command now; it stays at index - 1 until undone.
    const TableUndoCommand* pushed = commandAt(m_stack->index() - 1);
    if (pushed && pushed->cancelled)
        undo(false);
    return true;
}

void UndoPushProtocol::undo(bool silent)
{
    if (!m_stack->canUndo())
        return;
    runStep([&] { m_stack->undo(); });
    // Undoing the third command moves index() from 3 to 2, which is where that command sits.
    const TableUndoCommand* undone = commandAt(m_stack->index());
    if (!silent && undone && undone->cancelled)
        redo(true);
}

void UndoPushProtocol::redo(bool silent)
{
    if (!m_stack->canRedo())
        return;
    runStep([&] { m_stack->redo(); });
    const TableUndoCommand* redone = commandAt(m_stack->index() - 1);
    if (!silent && redone && redone->cancelled)
        undo(true);
}
