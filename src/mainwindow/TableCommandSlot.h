#pragma once

#include "view/TableView.h"

#include <type_traits>

// The form of a command slot without a path: it passes an empty one, which names the pane's
// current table.
#define QUILLGRID_WITHOUT_PATH(slot) \
    bool MainWindow::slot() { return slot(QString()); }

namespace command_slot {

// True for a call without a result, else the call's answer.
template <typename Call>
bool resultOf(Call call)
{
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return true;
    } else {
        return call();
    }
}

// Runs a handler's call on the target table, or on its document where the handler's method takes
// the document: false without a target, else resultOf the call.
template <typename Call>
bool forward(TableView* table, Call call)
{
    if (!table)
        return false;
    if constexpr (std::is_invocable_v<Call, TableDocument&>)
        return resultOf([&] { return call(*table->document()); });
    else
        return resultOf([&] { return call(*table); });
}

} // namespace command_slot

// Both forms of a command slot that hands its target to a handler: `handler` names the window's
// handler member, `method` one of its methods taking TableView& or TableDocument&, and the values
// that follow (the command table's values column) are passed after the target.
#define QUILLGRID_FORWARD(slot, handler, method, ...)                                                     \
    bool MainWindow::slot(QString filepath)                                                              \
    {                                                                                                      \
        return command_slot::forward(commandTarget(filepath), [this](auto& target)                         \
                                         -> decltype(handler->method(target __VA_OPT__(, ) __VA_ARGS__)) {  \
            return handler->method(target __VA_OPT__(, ) __VA_ARGS__);                                    \
        });                                                                                                \
    }                                                                                                      \
    QUILLGRID_WITHOUT_PATH(slot)

// The one form of a command slot without a path whose handler's method takes no target.
#define QUILLGRID_FORWARD_BARE(slot, handler, method, ...)                                                \
    bool MainWindow::slot()                                                                                \
    {                                                                                                      \
        return command_slot::resultOf([this] { return handler->method(__VA_ARGS__); });                  \
    }
