#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/TableView.h"
