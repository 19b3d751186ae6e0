/*
 * Lets the tool commands work with the main window through an abstract interface, so they need not
 * know the window's class. The adapter holds just a reference to the window, and each override is
 * answered from it.
 */
#pragma once

#include "mainwindow/handlers/ToolHost.h"

// A forward declaration is enough, as only a reference is stored; the source file includes the
// full class.
class MainWindow;

// The window's side of the Tools commands and the windows they open: its tables, its files,
// its configuration, the CLI commands page and the terminal.
class MainWindowToolHost final : public ToolHost
{
public:
    // The window is not owned and must outlive this object. Explicit prevents a window from
    // silently converting into a host.
    explicit MainWindowToolHost(MainWindow& window) : m_window(window) {}

    // ToolHost
    std::vector<TableView*> toolTables() const override;
    TableView* activeToolTable() const override;
    void activateToolTable(TableView* table) override;
    // Only looks a table up, unlike the next method, which opens the file first.
    TableView* findToolTable(const QString& filepath) const override;
    TableView* showFileTable(const QString& filepath) override;
    TableView* openToolTable(const QString& filepath) override;
    TableView* openToolTable(const QString& filepath, const ExtensionData& params) override;
    void openToolFiles(const QStringList& filepaths) override;
    void openToolFiles(const QStringList& filepaths, const ExtensionData& params) override;
    TableView* makeToolTable(const Settings& settings, TableModel* model) override;
    void addToolTable(TableView* table) override;
    void makeTableUntitled(TableView* table) override;
    QString toolDefaultFolder() const override;
    const ExtensionDataVec& toolExtensionOptions() const override;
    QStringList recentToolFiles() const override;
    void forgetRecentFile(const QString& filepath) override;
    QStringList sideBarFilePaths() const override;
    // Not const, since callers may change the configuration through the returned reference; saving
    // is a separate call.
    MainWindowConfig& toolConfig() override;
    void saveToolConfig() override;
    void rememberPrintWindow(TableView* table, QWidget* print_window) override;
    void showToolToast(const QString& text) override;
    AnalysisOptions analysisOptions() const override;
    CliCommandsWidget* cliCommandsPage() const override;
    TerminalWidget* openToolTerminal() override;
    bool chooseCliCommand(const QString& prompt, const QString& empty_text,
                          std::function<void(int)> on_answer) override;
    bool runListedCliCommand(int command_index) override;
    void removeListedCliCommand(int command_index) override;
    void forgetPromptOptions() override;
    void toggleBottomPanel() override;

private:
    // Being a reference, it is bound once and cannot be pointed at another window.
    MainWindow& m_window;
};
