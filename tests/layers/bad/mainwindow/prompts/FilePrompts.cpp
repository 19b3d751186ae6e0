#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/MainWindow.h"
