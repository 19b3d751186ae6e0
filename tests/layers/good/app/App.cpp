#include "panels/P.h"
#include "mainwindow/M.h"
#include "widgets/W.h"
