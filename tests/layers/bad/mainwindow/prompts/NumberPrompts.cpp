#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/MainWindowForwardSlots.h"
