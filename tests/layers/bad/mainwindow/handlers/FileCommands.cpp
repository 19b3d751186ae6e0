#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/FileTransfer.h"
