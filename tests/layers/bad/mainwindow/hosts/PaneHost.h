#pragma once
#include "view/V.h"
#include "mainwindow/MainWindowViewHost.h"
