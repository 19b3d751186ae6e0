#pragma once

#include "core/Context.h"
#include "core/QueryRecords.h"
#include "core/Range.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class BottomPanelWidget;
class CliCommandsWidget;
class FilePropertiesWidget;
class FilterManagerWidget;
class FindReplaceWidget;
class FindResultsWidget;
class PromptHost;
class QShortcut;
class QSplitter;
class QWidget;
class Settings;
class TableView;
class TerminalWidget;
class UtilitiesPanelWidget;
class ViewCommands;
class Workspace;

// The contents of the window's panels: the find and replace bar under the tables, the find
// results list above the bottom panel, the terminal tab of the bottom panel, the file
// properties, CLI commands and filter manager pages of the utilities panel, and the CLI
// commands' shortcuts. The pages know no window: they take a table view and emit signals; what
// they ask of the pane's current table goes to it from here, and what is the window's (its
// commands, its toasts, showing the bottom panel) leaves as this class's signals.
class PanelPages : public QObject
{
    Q_OBJECT

public:
    // Makes the utilities panel, the bottom panel and the find results, which the window places;
    // the find bar joins top_widget when it is first asked for. The settings are the window's,
    // given to each page as it is made; the shortcuts are the window's.
    PanelPages(QWidget& window, QSplitter& vertical_splitter, QWidget& top_widget, Workspace& workspace,
               Settings& settings, ViewCommands& view_commands, PromptHost& prompt_host, QObject* parent = nullptr);
    ~PanelPages() override;

    UtilitiesPanelWidget* utilitiesPanel() const { return m_utilitiesPanel; }
    BottomPanelWidget* bottomPanel() const { return m_bottomPanel; }
    // The find and replace bar, made if it was never opened.
    FindReplaceWidget* findBar();
    FindResultsWidget* findResults() const { return m_findResults; }
    // Made if the panel has not shown it yet.
    CliCommandsWidget* cliCommandsPage() const;
    FilterManagerWidget* filterManagerPage() const;
    FilePropertiesWidget* filePropertiesPage() const;
    // The pages made so far, for the window to part from as it goes.
    QList<QObject*> madePages() const;

    // The pages that exist take the window's settings or word again.
    void applySettings();
    void setContext(Context context);
    void onFilePropertiesChanged();
    void onFiltersChanged();
    // The page lays itself out again for a new panel width.
    void adjustFilePropertiesGeometry();

    // ---- Find bar ----
    FindReplaceQuery findBarQuery(bool from_line_edits);
    void onFindReplaceEdited(FindReplaceQuery query);
    void onFindReplaceClosed();
    void onNoMatch(const QString& find_str);
    void onFindAllResultSelected(Range cell);
    // Hides the bar and its results and ends the word's find flag; true.
    bool closeFindReplace();
    void setFocusOnFindReplaceWidget();

    // ---- CLI commands and the terminal ----
    // The terminal of the bottom panel's "Terminal" tab, made when needed; shown and focused.
    TerminalWidget* openTerminalTab();
    bool runCliCommandAt(int command_index);
    void removeCliCommandAt(int command_index);
    bool showCliCommandChooser(const QString& prompt, const QString& empty_text, std::function<void(int)> on_answer);
    void rebuildCliCommandShortcuts();
    void clearCliCommandShortcuts();
    // The command a shortcut's key text (portable, lower case) runs; -1 for none.
    int cliShortcutIndex(const QString& key) const { return m_cliShortcutIndexes.value(key, -1); }

signals:
    void runCliCommandSignal(int command_index);
    void showToastSignal(QString text);
    void showBottomPanelSignal();

private:
    void connectFileProperties(FilePropertiesWidget& page);
    void makeFindBar();

    QWidget& m_window;
    QSplitter& m_verticalSplitter;
    QWidget& m_topWidget;
    Workspace& m_workspace;
    Settings& m_settings;
    ViewCommands& m_viewCommands;
    PromptHost& m_promptHost;

    UtilitiesPanelWidget* m_utilitiesPanel = nullptr;
    BottomPanelWidget* m_bottomPanel = nullptr;
    FindReplaceWidget* m_findBar = nullptr;
    FindResultsWidget* m_findResults = nullptr;
    CliCommandsWidget* m_cliCommandsPage = nullptr;
    FilterManagerWidget* m_filterManagerPage = nullptr;
    FilePropertiesWidget* m_filePropertiesPage = nullptr;
    QList<QShortcut*> m_cliShortcuts;
    QHash<QString, int> m_cliShortcutIndexes;
};
