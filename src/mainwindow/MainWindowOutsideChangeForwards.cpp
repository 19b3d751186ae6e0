#include "mainwindow/MainWindow.h"

#include "mainwindow/handlers/OutsideChanges.h"

// The window's outside-change slots, each a forward to the handler (handlers/OutsideChanges.h).
