#include "mainwindow/handlers/DataCommands.h"
#include "model/M.h"
#include "data/B.h"
