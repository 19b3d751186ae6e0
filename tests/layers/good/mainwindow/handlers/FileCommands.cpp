#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/TableView.h"
