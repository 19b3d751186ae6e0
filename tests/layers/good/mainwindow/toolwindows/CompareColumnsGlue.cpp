#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "filetools/Reconcile.h"
#include "view/V.h"
