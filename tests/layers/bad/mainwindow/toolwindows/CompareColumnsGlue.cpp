#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "mainwindow/TitleBar.h"
