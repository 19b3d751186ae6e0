#include "mainwindow/MainWindow.h"

#include "mainwindow/TableCommandSlot.h"
#include "view/TableView.h"

// The Data/Hide/Show commands, one undoable operation of the target table each. The "in
// Selection" forms show every hidden line, as the "Show All" forms do.

QUILLGRID_TABLE_COMMAND(commandHideSelectedRows, table->hideSelectedRows())
QUILLGRID_TABLE_COMMAND(commandHideSelectedColumns, table->hideSelectedCols())
QUILLGRID_TABLE_COMMAND(commandHideAllButSelectedRows, table->hideAllButSelectedRows())
QUILLGRID_TABLE_COMMAND(commandHideAllButSelectedColumns, table->hideAllButSelectedCols())
QUILLGRID_TABLE_COMMAND(commandHideEmptyRows, table->hideEmptyRows())
QUILLGRID_TABLE_COMMAND(commandHideEmptyColumns, table->hideEmptyCols())
QUILLGRID_TABLE_COMMAND(commandShowAllHiddenRows, table->showHiddenRows())
QUILLGRID_TABLE_COMMAND(commandShowAllHiddenColumns, table->showHiddenCols())
QUILLGRID_TABLE_COMMAND(commandShowAllHidden, table->showAllHidden())
QUILLGRID_TABLE_COMMAND(commandShowHiddenRowsInSelection, table->showHiddenRows())
QUILLGRID_TABLE_COMMAND(commandShowHiddenColumnsInSelection, table->showHiddenCols())
QUILLGRID_TABLE_COMMAND(commandShowEmptyRows, table->showEmptyRows())
QUILLGRID_TABLE_COMMAND(commandShowEmptyColumns, table->showEmptyCols())
