#pragma once

#include "view/AnalysisPage.h"

#include <QString>

#include <functional>

class MainWindow;
class QWidget;
class TableView;

// What a window takes from the program for the tool windows and files that live above the
// window's own library. The program fills these in when it builds the window; a maker left
// empty means that this build has no such window, and the command that opens it does nothing
// and returns false.
struct ToolWindowHooks
{
    // A new tutorial window with the window as parent, its page loaded with the theme and the
    // language of the window's settings; it has the signal restoreFileSignal().
    std::function<QWidget*(MainWindow* window)> makeTutorialWindow;
    // A new change-log window with the window as parent, its page loaded.
    std::function<QWidget*(MainWindow* window)> makeChangelogWindow;
    // Writes the tutorial sample table again.
    std::function<void()> restoreTutorialFile;
    // A new print window (export_mode false) or export-to-PDF window for the table, without a
    // parent; the window sizes, places and shows it after asking about a large table.
    std::function<QWidget*(MainWindow* window, TableView* table, bool export_mode)> makePrintDialog;
    // A table's file analysis window with its five tabs; empty: the plain page, which only
    // keeps the tab and the request.
    AnalysisPageMaker makeAnalysisPage;

    // The configuration folder and the tutorial sample table in it; empty: the program's
    // default places (core/ConfigPaths.h).
    QString configDirPath;
    QString tutorialFilePath;
    // The maker's web site ("https://host"), under which the help and contact pages lie;
    // empty: this build names no site.
    QString websiteUrl;
};
