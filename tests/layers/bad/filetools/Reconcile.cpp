#include "model/M.h"
#include "model/undo/InsertLinesCommand.h"
