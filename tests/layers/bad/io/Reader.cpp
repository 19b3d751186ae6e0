#include "document/Doc.h"
#include "mainwindow/MainWindow.h"
