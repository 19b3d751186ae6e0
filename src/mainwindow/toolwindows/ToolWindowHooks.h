#pragma once

#include <QString>

#include <functional>

class MainWindow;
class QWidget;

// What a window takes from the application shell, which lives above the window's own library:
// its information windows, the tutorial file and the places of the program. The program fills
// these in when it builds the window; a maker left empty means that this build has no such
// window, and the command that opens it does nothing and returns false.
struct ToolWindowHooks
{
    // A new tutorial window with the window as parent, its page loaded with the theme and the
    // language of the window's settings; the maker connects the window's request to restore the
    // sample table to MainWindow::onTutorialFileRestored.
    std::function<QWidget*(MainWindow* window)> makeTutorialWindow;
    // A new change-log window with the window as parent, its page loaded.
    std::function<QWidget*(MainWindow* window)> makeChangelogWindow;
    // Writes the tutorial sample table again.
    std::function<void()> restoreTutorialFile;

    // The configuration folder and the tutorial sample table in it; empty: the program's
    // default places (core/ConfigPaths.h).
    QString configDirPath;
    QString tutorialFilePath;
    // The maker's web site ("https://host"), under which the help and contact pages lie;
    // empty: this build names no site.
    QString websiteUrl;
};
