#include "mainwindow/MainWindow.h"

#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/DataCommands.h"
#include "mainwindow/handlers/WindowCommands.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/DateNumberPrompts.h"
#include "mainwindow/prompts/FilterListPrompts.h"
#include "mainwindow/prompts/FilterPrompts.h"
#include "mainwindow/prompts/HiddenRangePrompts.h"
#include "mainwindow/prompts/PositionPrompts.h"
#include "mainwindow/prompts/ReshapePrompts.h"
#include "view/PaneView.h"
#include "view/TableView.h"

// The window's Data and Edit command slots written by hand (the others are generated in
// MainWindowCommandForwards.cpp) and the slots of their prompts, each a forward to the Data
// commands (handlers/DataCommands.h) or to the prompt family that owns the step.

// ---- Data/Hide/Show ----
QUILLGRID_FORWARD(commandShowAllHidden, m_dataCommands, showAllHidden)
