/*
 * Declares one object that implements three host interfaces, so command handlers can work against
 * an interface without knowing MainWindow. Calls on it end at the window behind m_window, which is
 * the single piece of state. The class is final and forward declares MainWindow, which keeps the
 * window's header out of this one.
 */
#pragma once

#include "mainwindow/handlers/DataCommandHost.h"
#include "mainwindow/handlers/ViewCommandHost.h"
#include "mainwindow/handlers/WindowCommandHost.h"

class MainWindow;

// The window's side of the View, Window and Data commands: the action-state word, the tab strip,
// the find bar, the panels, the tool-window hooks and the prompts they share with the window.
class MainWindowViewHost final : public ViewCommandHost, public WindowCommandHost, public DataCommandHost
{
public:
    // The window is kept by reference, so it must outlive the host. Being explicit, the
    // constructor never turns a window into a host unasked.
    explicit MainWindowViewHost(MainWindow& window) : m_window(window) {}

    // ViewCommandHost
    Context commandContext() const override;
    TableView* activeCommandTable() const override;
    // Returns the prompt's own result, or false for a value that has no prompt.
    bool openWindowPrompt(WindowPrompt prompt) override;
    Launcher* shownPrompt() const override;
    void selectNeighbourTab(bool right) override;
    void selectTabNumber(int number) override;
    QStringList listedFilePaths() const override;
    QStringList openedFolderPaths() const override;
    void openListedFile(const QString& path) override;
    bool closeOpenedFolder(const QString& path) override;
    FindReplaceQuery findBarQuery() const override;
    void openFindBar(bool replace) override;
    void listAllMatches(TableView& table, const FindReplaceQuery& query) override;
    void focusPane() override;
    // Edits go straight into the window's settings; call applySettings() afterwards to make them
    // take effect.
    Settings& editableSettings() override;
    void applySettings() override;
    void showPart(Part part, bool show) override;
    void showTheme(const Theme& theme, bool store) override;
    void showLanguage(LanguageType language) override;

    // WindowCommandHost
    const ToolWindowHooks& shellHooks() const override;
    void showTutorialWindow() override;
    void restoreTutorialFile() override;
    void showChangelog() override;
    void showWindowToast(const QString& text) override;
    void requestAboutWindow() override;
    void requestUpdateCheck() override;
    const Commands& commandTable() const override;
    const ExtensionDataVec& extensionOptions() const override;
    void relayPreferences(PreferencesWindow& window) override;
    void forgetPromptOptions() override;

    // DataCommandHost
    bool askSharedPrompt(SharedPrompt prompt, TableView* table) override;
    QString cellInputInstructions() override;
    void highlightCellAnswer(const QString& answer) override;
    // Leaves the flag that moreThanOneCellSelected() reads in step with the argument.
    void enterEditingContext(bool more_than_one_cell) override;
    bool moreThanOneCellSelected() const override;
    void showUniqueValuesOfSelectedColumn() override;
    // The reach decides between the pane alone and the whole window.
    void toggleWindowSetting(SettingId id, SettingReach reach) override;

private:
    // Not owned. A reference cannot be reseated, so a host serves the same window for its whole
    // life.
    MainWindow& m_window;
};
