#include "mainwindow/MainWindow.h"
#include "mainwindow/handlers/WindowCommands.h"
#include "mainwindow/prompts/DomainPrompts.h"

#include "panels/PreferencesWindow.h"

// The window's slots of the command palette and of the choice prompts, each handing its work to
// the window commands (handlers/WindowCommands.h), and of the domain prompts
// (prompts/DomainPrompts.h); the Help, Preferences and Contact Us command slots are generated in
// MainWindowCommandForwards.cpp.

// ---- The domain prompts ----
