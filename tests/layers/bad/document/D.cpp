#include "model/M.h"
#include "view/TableView.h"
#include "widgets/MsgBox.h"
