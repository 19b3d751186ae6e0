#pragma once

#include <QString>

#include <functional>

class CliCommandsWidget;
class TerminalWidget;

// The window's choices for the file analysis window: the tab a new page opens on and the
// options the pages share. The window keeps them with its configuration; the Tools commands
// read them when they show a page.
struct AnalysisOptions
{
    int tabIndex = 5;
    bool useThousandsSeparator = true;
    bool hideColsWithNoData = false;
    bool excludeEmptyCells = false;
};

// What the Tools commands need of the window's shell beyond CommandHost: its toast, the store
// of its configuration, and the parts the command-line commands run in (the utilities panel's
// CLI commands page, the bottom panel with its terminal). The window implements it; the tables,
// files and folders are the Workspace's.
class ToolShell
{
public:
    // A short message over the pane that goes by itself.
    virtual void showToast(const QString& text) = 0;
    // Sends the window's configuration to be stored.
    virtual void updateConfig() = 0;

    // ---- The command-line commands ----
    // The page that lists them, made if it is not made yet; null without a utilities panel.
    virtual CliCommandsWidget* cliCommandsWidget() const = 0;
    // The terminal of the bottom panel, shown and focused; null when none can open.
    virtual TerminalWidget* openTerminalTab() = 0;
    // The prompt that chooses one listed command; empty_text as a toast when there is none.
    virtual bool showCliCommandChooser(const QString& prompt, const QString& empty_text,
                                       std::function<void(int)> on_answer) = 0;
    virtual bool runCliCommandAt(int command_index) = 0;
    virtual void removeCliCommandAt(int command_index) = 0;
    // Records the setting "Show Bottom Panel" and shows or hides the panel.
    virtual void showBottomPanel(bool show, bool animate) = 0;

protected:
    ~ToolShell() = default;
};
