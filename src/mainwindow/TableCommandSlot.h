#pragma once

#include "view/TableView.h"

#include <type_traits>

// The form of a command slot without a path: it passes an empty one, which names the pane's
// current table.
#define QUILLGRID_WITHOUT_PATH(slot) \
    bool MainWindow::slot() { return slot(QString()); }

// Both forms of a command slot whose body runs on the target table: the table of the given
// path, else the pane's current one (MainWindow::runOnTable). The form without a path passes
// an empty one. The body sees the target as `table`.
#define QUILLGRID_TABLE_COMMAND(slot, ...)                                                                \
    bool MainWindow::slot(QString filepath)                                                              \
    {                                                                                                      \
        return runOnTable(filepath, [&](TableView* table) { __VA_ARGS__; });                             \
    }                                                                                                      \
    QUILLGRID_WITHOUT_PATH(slot)

namespace command_slot {

template <typename Target>
Target& targetOf(TableView& table)
{
    if constexpr (std::is_same_v<Target, TableDocument>)
        return *table.document();
    else
        return table;
}

// Runs a handler's method on the target table (or its document), with the values that set the
// command apart from its siblings: false without a target; with one, true for a method without a
// result, else the method's answer.
template <typename Handler, typename Result, typename Target, typename... Params, typename... Values>
bool forward(TableView* table, Handler& handler, Result (Handler::*method)(Target&, Params...), Values... values)
{
    if (!table)
        return false;
    if constexpr (std::is_void_v<Result>) {
        (handler.*method)(targetOf<Target>(*table), values...);
        return true;
    } else {
        return (handler.*method)(targetOf<Target>(*table), values...);
    }
}

// Runs a handler's method that needs no target: true for a method without a result, else the
// method's answer.
template <typename Handler, typename Result, typename... Params, typename... Values>
bool forward(Handler& handler, Result (Handler::*method)(Params...), Values... values)
{
    if constexpr (std::is_void_v<Result>) {
        (handler.*method)(values...);
        return true;
    } else {
        return (handler.*method)(values...);
    }
}

} // namespace command_slot

// Both forms of a command slot that hands its target to a handler: `handler` names the
// window's handler member, `method` one of its methods taking TableView& or TableDocument&, and the
// values that follow (the command table's values column) are passed after the target.
#define QUILLGRID_FORWARD(slot, handler, method, ...)                                                     \
    bool MainWindow::slot(QString filepath)                                                              \
    {                                                                                                      \
        return command_slot::forward(commandTarget(filepath), *handler,                                   \
                                     &std::remove_reference_t<decltype(*handler)>::method                  \
                                         __VA_OPT__(, ) __VA_ARGS__);                                      \
    }                                                                                                      \
    QUILLGRID_WITHOUT_PATH(slot)

// The one form of a command slot without a path whose handler's method takes no target.
#define QUILLGRID_FORWARD_BARE(slot, handler, method, ...)                                                \
    bool MainWindow::slot()                                                                                \
    {                                                                                                      \
        return command_slot::forward(*handler, &std::remove_reference_t<decltype(*handler)>::method       \
                                         __VA_OPT__(, ) __VA_ARGS__);                                      \
    }
