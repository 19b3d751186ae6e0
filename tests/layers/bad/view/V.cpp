#include "document/Doc.h"
#include "model/undo/SortCommand.h"
