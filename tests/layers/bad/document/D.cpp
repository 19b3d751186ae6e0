#include "model/M.h"
#include "view/TableView.h"
