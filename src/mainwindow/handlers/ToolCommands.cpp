/*
 * Carries out the Tools commands by passing them on to the current table, the shell, the prompts
 * or the workspace. The state it keeps here is the stacked window of analysis pages and the name
 * in its title. Opening that window makes it if there is none, has the current table supply its
 * page, puts the page in the stack and then hands over the analysis options; an analysis is a
 * method called on that same table afterwards. Closing the window destroys the stack, and its end
 * sets off the clean-up of the pages outside it.
 */
#include "mainwindow/handlers/ToolCommands.h"

#include "analysis/FileAnalysisWindow.h"
#include "document/TableDocument.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/ToolShell.h"
#include "mainwindow/prompts/CliCommandPrompts.h"
#include "mainwindow/prompts/ColumnLookupPrompts.h"
#include "mainwindow/prompts/ExportPrompts.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/workspace/Workspace.h"
#include "panels/CliCommandsWidget.h"
#include "settings/Settings.h"
#include "view/AnalysisPage.h"
#include "view/TableView.h"
#include "widgets/ScreenFit.h"
#include "widgets/ToolWindowKeys.h"
#include "widgets/TranslatedTexts.h"
#include "widgets/WindowCaption.h"

#include <QStackedWidget>

#include <algorithm>

// The Tools commands: the file analysis window that stacks the tables' analysis pages, the
// terminal, the user's command-line commands, the column lookup and the bottom panel.

ToolCommands::ToolCommands(CommandHost& host, ToolShell& shell, Workspace& workspace, OutsideChanges& outside_changes,
                           MainWindowConfig& config, const ExtensionDataVec& extensions,
                           const AnalysisOptions& analysis)
    : m_host(host),
      m_shell(shell),
      m_workspace(workspace),
      m_outsideChanges(outside_changes),
      m_config(config),
      m_extensions(extensions),
      m_analysis(analysis)
{
}

// Defaulted here and not in the header, because destroying the unique_ptr to ExportPrompts needs
// the complete type, which the header only declares forward.
ToolCommands::~ToolCommands() = default;

// Null when the prompt host has no current table, so callers test the result before they use it.
TableView* ToolCommands::currentTable() const
{
    return m_host.promptHost().currentPromptTable();
}

// Centred on the window at the size it was given where that fits the screen, else as large as
// the screen allows and moved onto it.
void ToolCommands::placeCentred(QWidget* tool) const
{
    fitWindowToScreen(tool, tool->size(), m_host.dialogParent());
}

// The theme is read at each call, so a window takes a changed colour only when this runs for it
// again.
void ToolCommands::setCaptionColor(QWidget* window) const
{
    setWindowCaptionColor(window, m_host.hostSettings().getTheme().Background1Color);
}

// ---- File analysis window ----

void ToolCommands::showFileAnalysisWindow()
{
    // The window deletes itself on closing and the QPointer then turns null, so this branch runs
    // for the first opening and again after each close. An open window is reused with its pages.
    if (!m_fileAnalysisWindow) {
        auto* stack = new QStackedWidget(m_host.dialogParent());
        stack->setAttribute(Qt::WA_DeleteOnClose);
        // The stack has a parent, which owns it; without this flag it would be embedded in that
        // parent instead of standing as a window of its own.
        stack->setWindowFlag(Qt::Window);
        // Has to come before placeCentred, which works from the tool's present size. With a
        // current table, showCurrentFileAnalysis soon asks for a larger size; without one it
        // returns early and 800 x 600 is what remains.
        stack->resize(800, 600);
        placeCentred(stack);
        installToolWindowKeys(stack);
        followLanguage(stack, [this] { titleFileAnalysisWindow(); });
        // ToolCommands is not a QObject, so m_windowEnds stands in as the receiver; the lambda's
        // use of this is cut off when that member is destroyed.
        QObject::connect(stack, &QObject::destroyed, &m_windowEnds,
                         [this](QObject* closed) { discardAnalysisPages(closed); });
        m_fileAnalysisWindow = stack;
    }
    // Comes before show(), so that the window appears with its page, title and size already set.
    showCurrentFileAnalysis();
    m_fileAnalysisWindow->show();
    // An already open window may lie behind others; show() alone would not bring it forward.
    m_fileAnalysisWindow->activateWindow();
    m_fileAnalysisWindow->raise();
    // The options go to the page at each opening through this method. A mere change of page
    // through showCurrentFileAnalysis sets the tab but not these three.
    if (TableView* table = currentTable(); table && table->fileAnalysisWindow()) {
        AnalysisPage* page = table->fileAnalysisWindow();
        page->setUseThousandsSeparators(m_analysis.useThousandsSeparator, false, false);
        page->setHideColsWithNoData(m_analysis.hideColsWithNoData, false, false);
        page->setExcludeEmptyCells(m_analysis.excludeEmptyCells, false, false);
    }
    setCaptionColor(m_fileAnalysisWindow);
}

// Null before the first opening and again once the window was closed, as the QPointer follows the
// deleted stack.
QWidget* ToolCommands::fileAnalysisContainer() const
{
    return m_fileAnalysisWindow;
}

void ToolCommands::showCurrentFileAnalysis()
{
    TableView* table = currentTable();
    if (!m_fileAnalysisWindow || !table)
        return;
    // The table is handed the function that makes a page, and the page is fetched only afterwards,
    // since the lines below depend on it.
    table->openFileAnalysisWindow(makeFileAnalysisWindow);
    AnalysisPage* page = table->fileAnalysisWindow();
    // A page is added once and found by its index later. Adding it makes the stack its parent,
    // which is what discardAnalysisPages compares to tell the stack's own pages from the others.
    if (m_fileAnalysisWindow->indexOf(page) < 0)
        m_fileAnalysisWindow->addWidget(page);
    m_fileAnalysisWindow->setCurrentWidget(page);
    page->setCurrentTab(m_analysis.tabIndex);
    // The name is kept in a member so that the title can be built again after a change of language
    // without asking a table. It is empty for a table without a document.
    m_fileAnalysisName = table->document() ? table->document()->fileName() : QString();
    titleFileAnalysisWindow();
    setCaptionColor(m_fileAnalysisWindow);
    // Wider where its pages' controls need it (the chart's), so that they show without scrolling.
    fitWindowToScreen(m_fileAnalysisWindow, QSize(std::max(1125, m_fileAnalysisWindow->sizeHint().width()), 650));
}

void ToolCommands::titleFileAnalysisWindow()
{
    if (m_fileAnalysisWindow)
        m_fileAnalysisWindow->setWindowTitle(tr("File Analysis - %1").arg(m_fileAnalysisName));
}

void ToolCommands::discardAnalysisPages(const QObject* closed)
{
    // The pages in the closed stack go with it; pages made since but never shown go now, so
    // that every table makes a new page at the next opening.
    for (TableView* table : m_workspace.getAllTableViews()) {
        // The closed stack is already being destroyed here, so its pointer may only be compared as
        // an address, not used. Deleting one of its pages as well would interfere with the stack's
        // own deletion of its children.
        AnalysisPage* page = table->fileAnalysisWindow();
        if (page && page->parent() != closed)
            delete page;
    }
}

void ToolCommands::runAnalysis(Analysis analysis)
{
    // Goes first so that the current table's page is made and in front before the analysis starts.
    // Without a table the window still opens, and nothing is run.
    showFileAnalysisWindow();
    TableView* table = currentTable();
    if (!table)
        return;
    // There is no default, so a new enumerator without a case here would do nothing at run time;
    // compilers can warn of it as long as no default is added.
    switch (analysis) {
    case Analysis::StatisticsSelectedColumns: table->statisticsSelectedColumns(); break;
    case Analysis::StatisticsAllColumns: table->statisticsAllColumns(); break;
    case Analysis::StatisticsSelectedCells: table->statisticsSelectedCells(); break;
    case Analysis::StatisticsSelectedCellsByColumn: table->statisticsSelectedCellsByColumn(); break;
    case Analysis::ColumnAnalysisSelectedColumns: table->columnAnalysisSelectedColumns(); break;
    case Analysis::ColumnAnalysisAllColumns: table->columnAnalysisAllColumns(); break;
    case Analysis::UniqueValuesSelectedColumn: table->uniqueValuesSelectedColumn(); break;
    case Analysis::PivotTable: table->pivotTable(); break;
    case Analysis::Chart: table->chart(); break;
    }
}

void ToolCommands::openFileAnalysisWindow(TableView&)
{
    showFileAnalysisWindow();
}

void ToolCommands::runAnalysis(TableView&, Analysis analysis)
{
    runAnalysis(analysis);
}

// ---- Terminal and the user's command-line commands ----

bool ToolCommands::terminal()
{
    return m_shell.openTerminalTab() != nullptr;
}

bool ToolCommands::addCliCommand(TableView& target)
{
    return CliCommandPrompts::add(m_host.promptHost(), &target, m_shell.cliCommandsWidget());
}

// A missing widget gives false silently, an empty list gives false with the toast.
bool ToolCommands::cliCommandsListed(const QString& none_text)
{
    const CliCommandsWidget* page = m_shell.cliCommandsWidget();
    if (!page)
        return false;
    if (page->getCliCommands().empty()) {
        m_shell.showToast(none_text);
        return false;
    }
    return true;
}

// The && keeps the prompt from starting when the list check fails, so the user sees the toast and
// no empty chooser.
bool ToolCommands::editCliCommand(TableView& target)
{
    return cliCommandsListed(tr("There are no commands to edit.")) &&
           CliCommandPrompts::edit(m_host.promptHost(), &target, m_shell.cliCommandsWidget());
}

bool ToolCommands::duplicateCliCommand(TableView& target)
{
    return cliCommandsListed(tr("There are no commands to duplicate.")) &&
           CliCommandPrompts::duplicate(m_host.promptHost(), &target, m_shell.cliCommandsWidget());
}

bool ToolCommands::editCliCommandField(int command_index, int column)
{
    return CliCommandPrompts::editField(m_host.promptHost(), m_shell.cliCommandsWidget(), command_index, column);
}

// Names the command by its index and passes no table, unlike duplicateCliCommand, which leaves the
// index out and checks for an empty list first.
bool ToolCommands::duplicateCliCommandAt(int command_index)
{
    return CliCommandPrompts::duplicate(m_host.promptHost(), nullptr, m_shell.cliCommandsWidget(), command_index);
}

bool ToolCommands::runCliCommand(TableView&)
{
    if (!m_shell.cliCommandsWidget())
        return false;
    // Done after the widget check, so that a command that cannot start leaves the prompts' state
    // as it was.
    forgetPromptOptions();
    // The result is that of showing the chooser. The bool of runCliCommandAt is dropped in the
    // callback, so a failed run does not show in it.
    return m_shell.showCliCommandChooser(tr("Select CLI Command to Run:"), tr("There are no commands to run."),
                                         [this](int index) {
                                             // The launcher is closed before the command starts,
                                             // so that it is not left open over the command's run.
                                             m_host.promptHost().closeLauncher();
                                             runCliCommandAt(index);
                                         });
}

bool ToolCommands::runCliCommandAt(int command_index)
{
    return m_shell.runCliCommandAt(command_index);
}

bool ToolCommands::removeCliCommand(TableView&)
{
    if (!m_shell.cliCommandsWidget())
        return false;
    forgetPromptOptions();
    return m_shell.showCliCommandChooser(tr("Select CLI Command to Remove:"), tr("There are no commands to remove."),
                                         [this](int index) { m_shell.removeCliCommandAt(index); });
}

// ---- Column lookup and the bottom panel ----

bool ToolCommands::columnLookup(TableView&)
{
    return askColumnLookup();
}

bool ToolCommands::askColumnLookup()
{
    ColumnLookupPrompts::Files files;
    // The callbacks ask the workspace when they are called, so the lookup sees the files listed at
    // that moment and not a copy taken at its start.
    files.listed = [this] { return m_workspace.sideBarFilePaths(); };
    files.show = [this](const QString& filepath) { return showFileTable(filepath); };
    files.activate = [this](TableView* table) { m_workspace.setActiveTable(table); };
    return ColumnLookupPrompts::start(m_host.promptHost(), std::move(files));
}

TableView* ToolCommands::showFileTable(const QString& filepath)
{
    // Every non-empty path goes to the workspace, with no check here for a table that already
    // shows it. An empty path opens nothing and goes straight to the search, which must come last
    // to find a table just opened.
    if (!filepath.isEmpty())
        m_workspace.openFiles(QStringList{filepath}, nullptr);
    return m_workspace.getTableView(filepath);
}

void ToolCommands::forgetPromptOptions()
{
    m_host.promptHost().clearBreadcrumbs();
}

// The new state is the opposite of the setting, not of what the panel shows: with the setting true
// it asks for false. Nothing is written here, so if the show operation did not record the change,
// each toggle would ask for the same state again.
void ToolCommands::toggleShowBottomPanel()
{
    // The panel's show operation records "Show Bottom Panel".
    m_shell.showBottomPanel(!m_host.hostSettings().getBool(SettingId::ShowBottomPanel), true);
}
