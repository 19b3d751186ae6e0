#pragma once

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
