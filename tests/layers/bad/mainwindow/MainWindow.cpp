#include "view/V.h"
#include "app/App.h"
#include "model/undo/SortCommand.h"
