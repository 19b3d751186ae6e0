#include "mainwindow/MainWindow.h"
#include "mainwindow/handlers/FileCommands.h"
