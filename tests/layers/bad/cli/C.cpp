#include "core/A.h"
#include "panels/TerminalWidget.h"
