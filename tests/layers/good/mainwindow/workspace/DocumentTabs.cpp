#include "mainwindow/workspace/DocumentTabs.h"
#include "mainwindow/hosts/PaneHost.h"
#include "mainwindow/hosts/CommandHost.h"
#include "document/Doc.h"
