#pragma once

// The application's side of its editor windows: the frame around each one, and the
// information windows that belong to the application's resources.
//
// With QUILLGRID_TRACE set in the environment the program prints one line per window
// event on stdout ("load <path>" for a load begun before its window, "window 1",
// "open 1 <path>", "folder 1 <path>", "geometry 1 x y w h", "tutorial 1", "changelog 1",
// "closed 1"), which is how the tests of the real program see what it did.

#include "app/MainWindowWrapper.h"
#include "commands/Commands.h"
#include "core/ExtensionData.h"
#include "core/MainWindowConfig.h"
#include "mainwindow/MainWindow.h"
#include "settings/Settings.h"

#include <QString>
#include <QStringList>

class EarlyLoads;

// Builds a main window inside the frameless frame, the frame's hooks answered by the
// window, and places it from `config`; `start` tells whether files are opened in it at once.
MainWindowWrapper* makeMainWindowWrapper(Settings* settings, Commands* commands, ExtensionDataVec* extensions,
                                         MainWindowConfig config, WindowStart start = WindowStart::UntitledTable);

// Opens the files and folders of a launch in the window; a file whose load began early
// (EarlyLoads) shows that load.
void openInWindow(MainWindow* window, const QStringList& files, EarlyLoads* early = nullptr);
bool openFolderInWindow(MainWindow* window, const QString& folder);

// The current table of the window's pane takes the keyboard focus (reason "other", which the
// table accepts once allowed); in a window not active yet it is the focus the window gets when
// it is activated.
void focusCurrentTable(MainWindow* window);

// The window's makers of the tool windows and files that belong to the program.
ToolWindowHooks programToolWindowHooks();

// The tutorial beside the window and the change log over it.
void showTutorialWindow(MainWindow* window);
void showChangelogWindow(MainWindow* window);

// Prints one trace line when tracing is on.
void traceProgram(const QString& line);
// The window's number in the trace, counted from 1 in order of creation.
int windowSerial(const QObject* window);
