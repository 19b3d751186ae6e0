/*
 * Builds the widgets around the window's tables and carries signals between them and the current
 * table. The utilities panel, results list and bottom panel exist from the constructor on; the
 * find bar and the utilities pages are made later, so their member pointers stay null until then.
 * A page's edit arrives as a signal, the table is looked up at that moment, and the edit is
 * dropped if there is none. A CLI command goes from its list index through expansion against the
 * current table to the Terminal tab. Shortcuts and chooser answers are such indexes too, so they
 * hold only while the list stays unchanged.
 */
#include "mainwindow/PanelPages.h"

#include "cli/CliExpansion.h"
#include "commands/Commands.h"
#include "core/ConfigPaths.h"
#include "mainwindow/handlers/ViewCommands.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/workspace/Workspace.h"
#include "model/TableModel.h"
#include "panels/BottomPanelWidget.h"
#include "panels/CliCommandsWidget.h"
#include "panels/FilePropertiesWidget.h"
#include "panels/FilterManagerWidget.h"
#include "panels/FindReplaceWidget.h"
#include "panels/FindResultsWidget.h"
#include "panels/TerminalWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "settings/SettingIds.h"
#include "settings/Settings.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The folder of the table's file; empty for a table without a file.
QString tableFolderPath(TableView* table)
{
    // An empty result also tells openTerminalTab() to leave the terminal's directory as it is.
    if (!table || !table->tableModel())
        return QString();
    const QString path = table->tableModel()->getFilePath();
    // absolutePath() drops the file name and resolves a relative path: /data/a.csv gives /data.
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// What the placeholders of a CLI command expand to on the table: its file, the main cell as the
// grid numbers it, the selected cells.
CliExpansionValues cliExpansionValues(TableView* table)
{
    CliExpansionValues values;
    // Without a model the values go back with their defaults, so a caller still gets something it
    // can expand.
    const TableModel* model = table ? table->tableModel() : nullptr;
    if (!model)
        return values;
    values.filePath = model->getFilePath();
    values.fileName = QFileInfo(values.filePath).fileName();
    values.folderPath = tableFolderPath(table);

    // Header numbers as the grid shows them, 0 and negative ones included.
    const Range main = model->getMainCell();
    // A main range of kind All points at no single cell, so row, column and cell text stay unset.
    if (main.kind != RangeKind::All) {
        const TableData& data = model->tableData();
        const Settings file_settings = table->getFileSettings();
        // Row and column are tested apart: when only one of them is set, its number is still
        // given.
        if (main.row1 >= 0) {
            const int raw = data.rawRowFromModelRow(main.row1);
            // The number is the raw row plus the file's first row index: raw row 4 gives "5" with
            // a first index of 1 and "2" with -2. A negative raw row has no number, so the text
            // stays unset instead of becoming an offset from -1.
            if (raw >= 0)
                values.rowText = QString::number(raw + file_settings.getInt(SettingId::FirstRowIndex));
        }
        if (main.col1 >= 0) {
            const int raw = data.rawColFromModelCol(main.col1);
            if (raw >= 0)
                values.colText = QString::number(raw + file_settings.getInt(SettingId::FirstColumnIndex));
        }
        // The cell's text needs a real cell, so the upper bounds are tested here, though the
        // numbers above do without them.
        if (main.row1 >= 0 && main.col1 >= 0 && main.row1 < model->rowCountModel()
            && main.col1 < model->columnCountModel())
            values.cellText = model->data(model->index(main.row1, main.col1)).toString();
    }
    std::vector<RangeVector> rows;
    model->getSelectionValuesHorizontally(rows, true, false);
    // The rows are flattened into one list in reading order: a row with a and b followed by a row
    // with c becomes a, b, c.
    for (const RangeVector& row : rows) {
        for (const Range& cell : row.ranges)
            values.selection << cell.value.toString();
    }
    return values;
}

} // namespace

// The arguments are kept as references, so the window, splitter, workspace, settings and the
// others must outlive this object. The utilities panel gets no parent here, while the results list
// and the bottom panel pass to the splitter.
PanelPages::PanelPages(QWidget& window, QSplitter& vertical_splitter, QWidget& top_widget, Workspace& workspace,
                       Settings& settings, ViewCommands& view_commands, PromptHost& prompt_host, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_verticalSplitter(vertical_splitter)
    , m_topWidget(top_widget)
    , m_workspace(workspace)
    , m_settings(settings)
    , m_viewCommands(view_commands)
    , m_promptHost(prompt_host)
{
    // Three pages: file properties, CLI commands, filter manager.
    m_utilitiesPanel = new UtilitiesPanelWidget(cliCommandsFilePath());
    m_utilitiesPanel->setObjectName(QStringLiteral("utilities_panel"));
    m_utilitiesPanel->setMaximumHeight(10000);

    m_findResults = new FindResultsWidget;
    m_findResults->setObjectName(QStringLiteral("find_results"));
    // Hidden before it is inserted: a visible splitter shows a widget it is given unless that
    // widget was hidden explicitly.
    m_findResults->hide();
    // Index 1 counts on the splitter already holding its first widget. In an empty splitter the
    // list would land at 0 and the stretch factor below would miss it.
    m_verticalSplitter.insertWidget(1, m_findResults);
    m_verticalSplitter.setStretchFactor(1, 0);

    // The pages are made when the panel first shows them or a command asks for them; each takes
    // the window's settings and context as it is made.
    connect(m_utilitiesPanel, &UtilitiesPanelWidget::filePropertiesPageMadeSignal, this,
            [this](FilePropertiesWidget* page) {
                // From here on applySettings(), setContext() and onFilePropertiesChanged() reach
                // the page; the last two calls of this handler make up for whatever was sent while
                // it did not exist.
                m_filePropertiesPage = page;
                connectFileProperties(*page);
                page->applySettings(m_settings);
                page->setContext(m_workspace.context());
            });
    connect(m_utilitiesPanel, &UtilitiesPanelWidget::filterManagerPageMadeSignal, this,
            [this](FilterManagerWidget* page) {
                m_filterManagerPage = page;
                page->setContext(m_workspace.context());
            });
    // The page starts from the list the shortcuts were made from; its changes make them anew.
    connect(m_utilitiesPanel, &UtilitiesPanelWidget::cliCommandsPageMadeSignal, this,
            [this](CliCommandsWidget* page) {
                // The pointer serves madePages(); code that needs the page itself goes through
                // cliCommandsPage().
                m_cliCommandsPage = page;
                connect(page, &CliCommandsWidget::cliCommandsChanged, this, &PanelPages::rebuildCliCommandShortcuts);
            });
    // The pages' lists scroll: they set no floor to the height of the window's top part.
    m_utilitiesPanel->setMinimumHeight(1);

    connect(m_findResults, &FindResultsWidget::findAllResultSelected, this, &PanelPages::onFindAllResultSelected);
    // The list is read from the utilities panel, not from the page, so the shortcuts work before
    // the CLI commands page has been made. The panel must therefore exist by now.
    rebuildCliCommandShortcuts();

    m_bottomPanel = new BottomPanelWidget;
    m_bottomPanel->setObjectName(QStringLiteral("bottom_panel"));
    m_bottomPanel->closeButton()->setObjectName(QStringLiteral("bottom_panel_close_button"));
    m_bottomPanel->hide();
    m_verticalSplitter.addWidget(m_bottomPanel);
    // The position is looked up because it depends on how many widgets the splitter already holds.
    m_verticalSplitter.setStretchFactor(m_verticalSplitter.indexOf(m_bottomPanel), 0);
}

PanelPages::~PanelPages()
{
    // The shortcuts are children of the window but are deleted here, so this must run before the
    // window deletes its children.
    clearCliCommandShortcuts();
}

CliCommandsWidget* PanelPages::cliCommandsPage() const
{
    // Const, yet the call can make the page and so set off the constructor's handler for it. Code
    // that must not make a page tests the member pointer instead, as do the two getters'
    // counterparts below.
    return m_utilitiesPanel->cliCommandsWidget();
}

FilterManagerWidget* PanelPages::filterManagerPage() const
{
    return m_utilitiesPanel->filterManagerWidget();
}

FilePropertiesWidget* PanelPages::filePropertiesPage() const
{
    return m_utilitiesPanel->filePropertiesWidget();
}

QList<QObject*> PanelPages::madePages() const
{
    QList<QObject*> pages;
    // The member pointers are read, not the getters, so that listing the pages does not make new
    // ones.
    for (QObject* page : std::initializer_list<QObject*>{m_findBar, m_findResults, m_utilitiesPanel, m_cliCommandsPage,
                                                         m_filterManagerPage, m_filePropertiesPage, m_bottomPanel}) {
        if (page)
            pages << page;
    }
    return pages;
}

void PanelPages::applySettings()
{
    // The results list needs no null test, as the constructor makes it.
    m_findResults->applySettings(m_settings);
    if (m_filePropertiesPage)
        m_filePropertiesPage->applySettings(m_settings);
}

void PanelPages::setContext(Context context)
{
    // A page not yet made misses nothing: it takes the workspace's context when it is made.
    if (m_filterManagerPage)
        m_filterManagerPage->setContext(context);
    if (m_filePropertiesPage)
        m_filePropertiesPage->setContext(context);
}

void PanelPages::onFilePropertiesChanged()
{
    if (m_filePropertiesPage)
        m_filePropertiesPage->updateFromModel();
}

void PanelPages::onFiltersChanged()
{
    if (m_filterManagerPage)
        m_filterManagerPage->onFiltersChanged();
}

void PanelPages::adjustFilePropertiesGeometry()
{
    // The page's contents lie in a scroll area, whose layout requests stop at the page: the
    // panel learns the page's size hints anew only from here.
    if (m_filePropertiesPage)
        m_filePropertiesPage->updateGeometry();
}

// Each change on the file properties page goes to the pane's current table.
void PanelPages::connectFileProperties(FilePropertiesWidget& page)
{
    using F = FilePropertiesWidget;
    // Ties a page signal to a TableView method. The table is looked up at each emission, so the
    // connection follows a change of table without being remade. The argument pack lets one slot
    // serve signals with no, one or several values. The slot keeps only this and the operation;
    // the page reference is used just while connecting.
    const auto forward = [this, &page](auto signal, auto operation) {
        connect(&page, signal, this, [this, operation](auto... values) {
            if (TableView* table = m_workspace.pane()->currentTableView())
                (table->*operation)(values...);
        });
    };
    forward(&F::readOnlyChangedSignal, &TableView::setReadOnlyAndLoad);
    forward(&F::numHeaderRowsChangedSignal, &TableView::setNumHeaderRowsSlot);
    forward(&F::numHeaderColsChangedSignal, &TableView::setNumHeaderColsSlot);
    forward(&F::headerRowsFrozenChangedSignal, &TableView::setFreezeHeaderRowsSlot);
    forward(&F::headerColsFrozenChangedSignal, &TableView::setFreezeHeaderColsSlot);
    forward(&F::headerRowsHighlightedChangedSignal, &TableView::setHighlightHeaderRowsSlot);
    forward(&F::headerColsHighlightedChangedSignal, &TableView::setHighlightHeaderColsSlot);
    forward(&F::delimiterSaveChangedSignal, &TableView::setDelimiterForSaveSlot);
    forward(&F::encodingSavedChangedSignal, &TableView::setEncodingForSaveSlot);
    forward(&F::lineEndingSaveChangedSignal, &TableView::setLineEndingForSaveSlot);
    forward(&F::parsingStandardSaveChangedSignal, &TableView::setParsingStandardForSaveSlot);
    forward(&F::renameFileSignal, &TableView::renameFile);
    forward(&F::moveFileSignal, &TableView::moveFile);
    forward(&F::reloadFileSignal, &TableView::reloadFile);
    forward(&F::saveFileSignal, &TableView::saveFile);
    // The sizing operations take a second flag: the page needs no signal back.
    const auto sized = [this, &page](auto signal, auto operation) {
        connect(&page, signal, this, [this, operation](auto value) {
            if (TableView* table = m_workspace.pane()->currentTableView())
                (table->*operation)(value, false);
        });
    };
    sized(&F::autoFitRowsSignal, &TableView::setAutoFitRowHeight);
    sized(&F::autoFitColsSignal, &TableView::setAutoFitColWidth);
    sized(&F::maxRowSizeSignal, &TableView::setMaxRowHeight);
    sized(&F::maxColSizeSignal, &TableView::setMaxColWidth);
    sized(&F::firstRowIndexSignal, &TableView::setFirstRowIndex);
    sized(&F::firstColIndexSignal, &TableView::setFirstColIndex);
}

// ---- find bar ----

FindReplaceWidget* PanelPages::findBar()
{
    // The bar is made when it is first opened or asked for: a window starts without it.
    if (!m_findBar)
        makeFindBar();
    return m_findBar;
}

// To be called only while m_findBar is null, as findBar() does: a second call would leave the
// earlier bar in the layout with its connections still live.
void PanelPages::makeFindBar()
{
    m_findBar = new FindReplaceWidget;
    m_findBar->setObjectName(QStringLiteral("find_replace_widget"));
    m_findBar->hide();
    // The cast is unchecked: the top widget must already have a QVBoxLayout. Adding the bar also
    // makes the top widget its parent.
    static_cast<QVBoxLayout*>(m_topWidget.layout())->addWidget(m_findBar);

    // The bar's buttons send their query (taken from the histories they just filled).
    connect(m_findBar, &FindReplaceWidget::closedSignal, this, &PanelPages::onFindReplaceClosed);
    connect(m_findBar, &FindReplaceWidget::closeButtonClickedSignal, this, &PanelPages::closeFindReplace);
    connect(m_findBar, &FindReplaceWidget::findReplaceQuerySignal, this, &PanelPages::onFindReplaceEdited);
    // Makes a slot for one ViewCommands step. The target table is asked for at each click, and a
    // click without a target does nothing.
    const auto runWithQuery = [this](auto step) {
        return [this, step](FindReplaceQuery query) {
            if (TableView* table = m_workspace.commandTarget(QString()))
                (m_viewCommands.*step)(*table, query);
        };
    };
    connect(m_findBar, &FindReplaceWidget::findNextMatchButtonClickedSignal, this,
            runWithQuery(&ViewCommands::findNextWith));
    connect(m_findBar, &FindReplaceWidget::findPrevMatchClickedSignal, this, runWithQuery(&ViewCommands::findPrevWith));
    connect(m_findBar, &FindReplaceWidget::findAllButtonClickedSignal, this, runWithQuery(&ViewCommands::findAllWith));
    connect(m_findBar, &FindReplaceWidget::replaceNextMatchButtonClickedSignal, this,
            runWithQuery(&ViewCommands::replaceNextWith));
    connect(m_findBar, &FindReplaceWidget::replacePrevButtonClickedSignal, this,
            runWithQuery(&ViewCommands::replacePrevWith));
    connect(m_findBar, &FindReplaceWidget::replaceAllButtonClickedSignal, this,
            runWithQuery(&ViewCommands::replaceAllWith));
}

FindReplaceQuery PanelPages::findBarQuery(bool from_line_edits)
{
    // Goes through findBar(), so asking for the query before the bar was ever opened makes the
    // bar, still hidden.
    return findBar()->getFindReplaceQuery(from_line_edits);
}

void PanelPages::onFindReplaceEdited(FindReplaceQuery query)
{
    // The view commands take the query even when no table is open; the table's own update comes
    // second.
    m_viewCommands.setFindQuery(query);
    if (TableView* table = m_workspace.pane()->currentTableView())
        table->onFindReplaceQueryChanged(query);
}

void PanelPages::onFindReplaceClosed()
{
    // The closing signal comes from hiding the bar, so it is usually hidden already. Hiding it
    // again does nothing, so the two do not call each other endlessly.
    m_findBar->hide();
    // The results list belongs to the bar's search: it goes with the bar.
    m_findResults->hide();
    m_workspace.pane()->setFocus(Qt::OtherFocusReason);
    if (TableView* table = m_workspace.pane()->currentTableView()) {
        if (TableModel* model = table->tableModel())
            model->resetFindReplaceQuery();
    }
}

void PanelPages::onNoMatch(const QString& find_str)
{
    // Makes the bar if needed, since a search can run without it.
    findBar()->showNoMatch(find_str);
}

void PanelPages::onFindAllResultSelected(Range cell)
{
    // A result names a cell of the table it was found in, never of the one shown now.
    TableView* table = m_findResults->searchedTable();
    if (!table || !table->tableModel())
        return;
    // The searched table becomes the active one first, so that the cell is selected and scrolled
    // to in the table on view.
    if (table != m_workspace.activeTable())
        m_workspace.setActiveTable(table);
    const FindReplaceQuery query = findBarQuery(false);
    // The cell is mapped to model coordinates at the time of the click, so the table's present
    // mapping counts.
    const Range model_cell = table->tableModel()->rangeToModel(cell);
    // For a search within the selection only the main cell moves: selecting the result would
    // replace the selection being searched.
    if (query.inSelection)
        table->setMainCell(model_cell);
    else
        table->selectRange(model_cell);
    table->scrollToMainCell(true, false);
}

bool PanelPages::closeFindReplace()
{
    // Hiding the bar sends its closing signal (onFindReplaceClosed). The results list may stand
    // without the bar (Find All Matches runs with the bar closed), so it is hidden here too.
    if (m_findBar && !m_findBar->isHidden())
        m_findBar->hide();
    m_findResults->hide();
    // Runs whether or not the bar was open, so the flag cannot outlast the results list.
    m_workspace.removeContext(FindReplaceOpen, true);
    return true;
}

void PanelPages::setFocusOnFindReplaceWidget()
{
    // Does not make the bar: with none there is nothing to focus.
    if (m_findBar)
        m_findBar->setFocus(Qt::OtherFocusReason);
}

// ---- CLI commands and the terminal ----

TerminalWidget* PanelPages::openTerminalTab()
{
    BottomPanelWidget* panel = m_bottomPanel;
    PaneView* pane = m_workspace.pane();
    const QString folder = tableFolderPath(pane->currentTableView());
    // The tab is found by its title, so this text and the one given to addTab() must stay equal;
    // otherwise each call would add another terminal.
    int index = panel->indexOfTab(QStringLiteral("Terminal"));
    TerminalWidget* terminal = nullptr;
    if (index < 0) {
        terminal = new TerminalWidget;
        // The terminal keeps this provider and may outlive the pane. QPointer turns null when the
        // pane is destroyed, and the path is then empty. The current table is read at each call,
        // not fixed now.
        QPointer<PaneView> shown = pane;
        terminal->setCurrentFileDirectoryProvider([shown]() -> QString {
            TableView* table = shown ? shown->currentTableView() : nullptr;
            return table && table->tableModel() ? table->tableModel()->getFilePath() : QString();
        });
        if (!folder.isEmpty())
            terminal->setWorkingDirectory(folder);
        terminal->clearOutput();
        index = panel->addTab(terminal, QStringLiteral("Terminal"));
    } else {
        terminal = qobject_cast<TerminalWidget*>(panel->widget(index));
        // Another kind of widget under the same title gives null, before the panel is shown or the
        // focus moved. Callers must test the result.
        if (!terminal)
            return nullptr;
        // An idle terminal follows the current table's folder; a running command keeps the
        // directory it has.
        if (!folder.isEmpty() && !terminal->isCommandRunning())
            terminal->setWorkingDirectory(folder);
    }
    // The focus is asked for last, once the tab is current and the window has been told to show
    // the panel.
    panel->setCurrentIndex(index);
    emit showBottomPanelSignal();
    terminal->setFocus(Qt::OtherFocusReason);
    // A prompt that ran this (the palette, the run chooser) hands the focus on when it goes.
    if (pane->launcher())
        pane->setFocusAfterLauncher(terminal);
    return terminal;
}

// True only when the terminal accepted the command. An empty command, a refused script and a busy
// terminal are reported by a toast; a bad index or a missing page or table returns false silently.
bool PanelPages::runCliCommandAt(int command_index)
{
    CliCommandsWidget* page = cliCommandsPage();
    if (!page)
        return false;
    // A local copy: the reference taken from it below stays valid even if the page's list changes
    // while the terminal opens.
    const CliCommandVector commands = page->getCliCommands();
    if (command_index < 0 || command_index >= int(commands.size()))
        return false;
    TableView* table = m_workspace.pane()->currentTableView();
    if (!table || !table->tableModel())
        return false;
    const CliCommand& command = commands[size_t(command_index)];
    const CliExpansionValues values = cliExpansionValues(table);
    // The expanded text is tested, not the syntax: a command that is just a file path placeholder
    // is stopped on a table without a file. The expansion serves this test alone; the script is
    // built from the syntax itself.
    if (expandCliCommandSyntax(command.syntax, values).trimmed().isEmpty()) {
        emit showToastSignal(QCoreApplication::translate("MainWindow", "The selected CLI command has no syntax."));
        return false;
    }
    // The values travel as environment variables: the shell never parses them.
    const CliScript script = buildCliScript(command.syntax, values);
    // Opened before the refusal is looked at, so that the reason has an output to be written to.
    TerminalWidget* terminal = openTerminalTab();
    if (!script.refusal.isEmpty()) {
        // The reason stays in the terminal's output, where it can be read and copied; the
        // toast only points there.
        const QString message =
            QCoreApplication::translate("MainWindow", "The CLI command was not run: %1").arg(script.refusal.message());
        if (!terminal) {
            emit showToastSignal(message);
            return false;
        }
        terminal->showRefusal(command.syntax, message);
        emit showToastSignal(
            QCoreApplication::translate("MainWindow", "The CLI command was not run; the Terminal tab says why."));
        return false;
    }
    if (!terminal)
        return false;
    // By now the tab is in front, so the user can see what is occupying the terminal.
    if (!terminal->runCommand(script.script, script.variables)) {
        emit showToastSignal(
            QCoreApplication::translate("MainWindow", "The terminal is busy running another command."));
        return false;
    }
    return true;
}

void PanelPages::removeCliCommandAt(int command_index)
{
    CliCommandsWidget* page = cliCommandsPage();
    if (!page || command_index < 0 || command_index >= int(page->getCliCommands().size()))
        return;
    // The chooser's options carry list indexes. Removing command 1 turns command 2 into 1, so a
    // list made earlier would name the wrong command; it is dropped before the removal.
    m_workspace.pane()->closeLauncher();
    m_workspace.pane()->clearPrevOptionList();
    page->removeCliCommand(command_index);
}

// The return value tells whether the question was put, not what was chosen; the choice arrives
// later through on_answer.
bool PanelPages::showCliCommandChooser(const QString& prompt, const QString& empty_text,
                                       std::function<void(int)> on_answer)
{
    CliCommandsWidget* page = cliCommandsPage();
    if (!page)
        return false;
    const CliCommandVector commands = page->getCliCommands();
    if (commands.empty()) {
        emit showToastSignal(empty_text);
        return false;
    }
    PromptChain::Step step;
    step.prompt = prompt;
    for (size_t i = 0; i < commands.size(); ++i) {
        const CliCommand& command = commands[i];
        // The answer is the command's position as text, because names may be empty or repeated.
        OptionData option(command.name.isEmpty() ? QStringLiteral("(No name)") : command.name, command.syntax,
                          QString::number(i));
        option.first_pill = command.shortcut;
        step.options.push_back(std::move(option));
    }
    // The list is the window's: the chooser needs no table.
    auto answer_index = [on_answer = std::move(on_answer)](const QString& answer) {
        bool number = false;
        const int index = answer.toInt(&number);
        // An answer that is not a number is ignored. The range is not tested here, so on_answer
        // must do it, as runCliCommandAt() and removeCliCommandAt() do.
        if (number)
            on_answer(index);
    };
    return PromptChain::askWindow(m_promptHost, std::move(step), std::move(answer_index));
}

void PanelPages::clearCliCommandShortcuts()
{
    // qDeleteAll() leaves the dead pointers in the list, so the list must be cleared at once. A
    // second call then finds nothing to delete.
    qDeleteAll(m_cliShortcuts);
    m_cliShortcuts.clear();
    m_cliShortcutIndexes.clear();
}

void PanelPages::rebuildCliCommandShortcuts()
{
    // Everything is made anew because the stored indexes are positions, which shift when a command
    // is removed.
    clearCliCommandShortcuts();
    const CliCommandVector commands = m_utilitiesPanel->cliCommands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const QString text = commands[i].shortcut.trimmed();
        if (text.isEmpty() || text.compare(QStringLiteral("(none)"), Qt::CaseInsensitive) == 0)
            continue;
        // One text can hold several sequences; each gets its own QShortcut with the same command
        // index.
        for (const QKeySequence& sequence : Commands::parseShortcuts(text)) {
            // The same form that cliShortcutIndex() expects: Ctrl+Shift+K is stored as
            // "ctrl+shift+k".
            const QString key = sequence.toString(QKeySequence::PortableText).toLower();
            // The first command to claim a sequence keeps it: if commands 0 and 3 both use Ctrl+K,
            // it runs 0. Two QShortcuts on one sequence would be ambiguous to Qt, and neither
            // would emit activated.
            if (key.isEmpty() || m_cliShortcutIndexes.contains(key))
                continue;
            m_cliShortcutIndexes.insert(key, int(i));
            // The window's: its event filter runs the command of a shortcut of its own.
            auto* shortcut = new QShortcut(sequence, &m_window);
            // Active while the focus is in the window or one of its child widgets, not in another
            // top-level window.
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            const int index = int(i);
            connect(shortcut, &QShortcut::activated, this, [this, index] { emit runCliCommandSignal(index); });
            m_cliShortcuts.push_back(shortcut);
        }
    }
}
