#pragma once

#include "core/ExtensionData.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CliCommandsWidget;
class Settings;
class TableModel;
class TableView;
class TerminalWidget;
class QWidget;
struct MainWindowConfig;

// What the tool commands need of the window beyond CommandHost: its tables and files, the
// configuration its tool windows remember, and the panels the command-line commands run in.
// The window answers it in MainWindowToolHost.h. Only the tool windows ask these, so they stay
// out of CommandHost, which every handler shares.
class ToolHost
{
public:
    // ---- The window's tables ----
    virtual std::vector<TableView*> toolTables() const = 0;
    // The table the window's status bar and contexts follow.
    virtual TableView* activeToolTable() const = 0;
    virtual void activateToolTable(TableView* table) = 0;
    // The open table of a file, or null.
    virtual TableView* findToolTable(const QString& filepath) const = 0;
    // Brings the file's table to the front, opening the file first when no table shows it;
    // null when it did not open (the window says why).
    virtual TableView* showFileTable(const QString& filepath) = 0;
    // A new table of the file, with the extension's parameters or the given ones; null when it
    // cannot be opened.
    virtual TableView* openToolTable(const QString& filepath) = 0;
    virtual TableView* openToolTable(const QString& filepath, const ExtensionData& params) = 0;
    virtual void openToolFiles(const QStringList& filepaths) = 0;
    virtual void openToolFiles(const QStringList& filepaths, const ExtensionData& params) = 0;
    // A new table over the model with its own settings, added to the workspace in two steps.
    virtual TableView* makeToolTable(const Settings& settings, TableModel* model) = 0;
    virtual void addToolTable(TableView* table) = 0;
    // The table keeps its cells but shows no file any more: the watchers, the bars, the title
    // and the contexts follow.
    virtual void makeTableUntitled(TableView* table) = 0;

    // ---- The window's files and configuration ----
    virtual QString toolDefaultFolder() const = 0;
    virtual const ExtensionDataVec& toolExtensionOptions() const = 0;
    virtual QStringList recentToolFiles() const = 0;
    virtual void forgetRecentFile(const QString& filepath) = 0;
    // The files listed in the side bar, open or not.
    virtual QStringList sideBarFilePaths() const = 0;
    // The configuration the tool windows remember (import options, print settings); saved
    // with saveToolConfig.
    virtual MainWindowConfig& toolConfig() = 0;
    virtual void saveToolConfig() = 0;
    // The print window opened over the table: the window defers an outside change of the
    // table's file until it has gone.
    virtual void rememberPrintWindow(TableView* table, QWidget* print_window) = 0;
    // A short message over the pane that goes by itself.
    virtual void showToolToast(const QString& text) = 0;

    // The window's choices for the file analysis window, kept with its configuration.
    struct AnalysisOptions
    {
        int tabIndex = 0;
        bool useThousandsSeparator = true;
        bool hideColsWithNoData = false;
        bool excludeEmptyCells = false;
    };
    virtual AnalysisOptions analysisOptions() const = 0;

    // ---- The panels of the command-line commands ----
    virtual CliCommandsWidget* cliCommandsPage() const = 0;
    // The terminal of the bottom panel, shown and focused; null when none can open.
    virtual TerminalWidget* openToolTerminal() = 0;
    // The prompt that chooses one listed command; empty_text when there is none.
    virtual bool chooseCliCommand(const QString& prompt, const QString& empty_text,
                                  std::function<void(int)> on_answer) = 0;
    virtual bool runListedCliCommand(int command_index) = 0;
    virtual void removeListedCliCommand(int command_index) = 0;
    // Forgets the options the last prompt showed, so that the next prompt does not reuse them.
    virtual void forgetPromptOptions() = 0;
    virtual void toggleBottomPanel() = 0;

protected:
    ~ToolHost() = default;
};
