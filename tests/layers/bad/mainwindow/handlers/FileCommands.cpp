#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/MainWindow.h"
