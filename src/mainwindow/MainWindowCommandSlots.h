#pragma once

#include "commands/CommandTable.h"

// The window's slot of every command, declared from the slot and form columns of the command table
// for the body of MainWindow; moc reads the expansion, so each form is a real slot. A slot with a
// path acts on the table of that file, and without one on the pane's current table. The form with a
// path is declared first, which keeps the order of the window's methods in its meta-object. The
// macro ends in the public slots section.
#define QUILLGRID_COMMAND_SLOT_WITH_PATH_path(slot) bool slot(QString filepath);
#define QUILLGRID_COMMAND_SLOT_WITH_PATH_bare(slot)
#define QUILLGRID_DECLARE_COMMAND_SLOT(position, member, slot, form, ...) \
    QUILLGRID_COMMAND_SLOT_WITH_PATH_##form(slot) bool slot();
#define QUILLGRID_COMMAND_SLOT_DECLARATIONS \
public Q_SLOTS: \
    QUILLGRID_COMMAND_TABLE(QUILLGRID_DECLARE_COMMAND_SLOT)
