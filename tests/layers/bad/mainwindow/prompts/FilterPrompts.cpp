#include "mainwindow/prompts/PromptChain.h"
#include "model/TableModel.h"
#include "data/TableData.h"
