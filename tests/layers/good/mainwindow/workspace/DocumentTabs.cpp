#include "mainwindow/workspace/DocumentTabs.h"
#include "mainwindow/hosts/PaneHost.h"
#include "mainwindow/handlers/CommandHost.h"
#include "document/Doc.h"
