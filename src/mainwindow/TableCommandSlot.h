#pragma once

// Both forms of a command slot whose body runs on the target table: the table of the given
// path, else the pane's current one (MainWindow::runOnTable). The form without a path passes
// an empty one. The body sees the target as `table`.
#define QUILLGRID_TABLE_COMMAND(slot, ...)                                                                \
    bool MainWindow::slot(QString filepath)                                                              \
    {                                                                                                      \
        return runOnTable(filepath, [&](TableView* table) { __VA_ARGS__; });                             \
    }                                                                                                      \
    bool MainWindow::slot() { return slot(QString()); }
