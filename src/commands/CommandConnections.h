#pragma once

#include "commands/CommandTable.h"

#include <QAction>
#include <QObject>

#include <iterator>

class Commands;

// Connects the action of every command to the window's slot of that command without arguments
// (the slot column of QUILLGRID_COMMAND_TABLE) by member pointer: a window
// that lacks one of the slots does not compile. Commands::createActions calls it.
template <typename Window>
void connectCommandActions(const Commands& commands, Window* window)
{
    using Slot = bool (Window::*)();
#define QUILLGRID_COMMAND_SLOT_POINTER(position, member, slot, ...) &Window::slot,
    static constexpr Slot kSlots[] = {QUILLGRID_COMMAND_TABLE(QUILLGRID_COMMAND_SLOT_POINTER)};
#undef QUILLGRID_COMMAND_SLOT_POINTER
    static_assert(std::size(kSlots) == std::size_t(QuillgridCommandCount));
    for (int position = 0; position < QuillgridCommandCount; ++position)
        QObject::connect(commands.memberAt(position).action, &QAction::triggered, window, kSlots[position]);
}
