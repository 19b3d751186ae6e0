#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/handlers/FileCommands.h"
#include "mainwindow/CommandNames.h"
