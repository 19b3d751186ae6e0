#include "model/M.h"
#include "model/undo/TableUndoCommand.h"
#include "commands/C.h"
#include "data/B.h"
