#include "mainwindow/workspace/DocumentTabs.h"
#include "mainwindow/MainWindowCommandSlots.h"
