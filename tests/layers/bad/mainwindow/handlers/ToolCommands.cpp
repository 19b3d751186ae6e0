#include "mainwindow/handlers/ToolCommands.h"
#include "mainwindow/MainWindowToolHost.h"
