#pragma once

#include <functional>

class QUndoStack;
class TableModel;
class TableUndoCommand;

// How a table's edits enter and leave its undo stack: a command without effect is dropped,
// every step closes the model's progress dialog, and a step that the user cancelled half-way
// is reverted at once. The table view wraps each step in its waiting overlay through the two
// hooks; tests drive commands on a bare stack.
class UndoPushProtocol
{
public:
    UndoPushProtocol(QUndoStack* stack, TableModel* model) : m_stack(stack), m_model(model) {}

    // Called before and after each step (the view shows and hides its overlay and repaints).
    std::function<void()> beforeStep;
    std::function<void()> afterStep;

    // Pushes (running redo) and returns true, or deletes a command without effect and
    // returns false.
    bool push(TableUndoCommand* command);
    // silent: do not revert a step that the user cancelled.
    void undo(bool silent = false);
    void redo(bool silent = false);

private:
    template <typename Step>
    void runStep(Step&& step);
    const TableUndoCommand* commandAt(int index) const;

    QUndoStack* m_stack;
    TableModel* m_model;
};
