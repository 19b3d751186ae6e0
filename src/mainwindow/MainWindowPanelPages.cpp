/*
 * Builds and connects the parts around the tables and carries out what they ask for. The find bar
 * and the utilities pages are made late, so their members stay null until then and the code that
 * uses them tests for it or makes them. The page and bar signals look up their target table when
 * they fire, not when they are connected. A CLI command travels as an index into the command list:
 * runCliCommandAt collects values from the current table, has a script built from them and gives
 * it to the terminal tab. The shortcuts hold such indexes too, so they are made anew when the list
 * changes.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/handlers/ViewCommands.h"

#include "core/ConfigPaths.h"
#include "model/TableModel.h"
#include "mainwindow/prompts/PromptChain.h"
#include "panels/BottomPanelWidget.h"
#include "panels/CliCommandsWidget.h"
#include "panels/CliExpansion.h"
#include "panels/FilePropertiesWidget.h"
#include "panels/FilterManagerWidget.h"
#include "panels/FindReplaceWidget.h"
#include "panels/FindResultsWidget.h"
#include "panels/TerminalWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

// The contents of the panels: the find and replace bar under the tables, the find results
// list above the bottom panel, the terminal tab of the bottom panel, and the file properties,
// CLI commands and filter manager pages of the utilities panel. The pages know no window: they
// take a table view and emit signals that the window turns into its own commands.

namespace {

// Setting keys used in cliExpansionValues, where the value is added to a raw index counted from 0.
constexpr int kFirstRowNumberSetting = 14;
constexpr int kFirstColumnNumberSetting = 13;

} // namespace

// Needs the vertical splitter and the utilities panel to exist already. The pages themselves are
// not made here; only the connections that wait for them are.
void MainWindow::setupPanelPages()
{
    m_findResults = new FindResultsWidget;
    m_findResults->setObjectName(QStringLiteral("find_results"));
    m_findResults->hide();
    // The splitter takes ownership of the list. Index 1 puts it directly below the splitter's
    // first widget.
    m_verticalSplitter->insertWidget(1, m_findResults);
    // With a stretch factor of 0 the list leaves extra height to the widgets that do stretch.
    m_verticalSplitter->setStretchFactor(1, 0);

    // The pages are made when the panel first shows them or a command asks for them; each takes
    // the window's settings and context as it is made.
    connect(m_utilitiesPanel, &UtilitiesPanelWidget::filePropertiesPageMadeSignal, this,
            [this](FilePropertiesWidget* page) {
                // The member is set first because connectFileProperties reads the page from it.
                m_filePropertiesPage = page;
                connectFileProperties();
                page->applySettings(m_settings);
                page->setContext(context());
            });
    connect(m_utilitiesPanel, &UtilitiesPanelWidget::filterManagerPageMadeSignal, this,
            [this](FilterManagerWidget* page) {
                m_filterManagerPage = page;
                page->setContext(context());
            });
    // The page starts from the list the shortcuts were made from; its changes make them anew.
    connect(m_utilitiesPanel, &UtilitiesPanelWidget::cliCommandsPageMadeSignal, this,
            [this](CliCommandsWidget* page) {
                m_cliCommandsPage = page;
                connect(page, &CliCommandsWidget::cliCommandsChanged, this, &MainWindow::rebuildCliCommandShortcuts);
            });
    // The pages' lists scroll: they set no floor to the height of the window's top part.
    m_utilitiesPanel->setMinimumHeight(1);

    connect(m_findResults, &FindResultsWidget::findAllResultSelected, this, &MainWindow::onFindAllResultSelected);

    // Made here from the panel's list, so that the shortcuts work even if the CLI commands page is
    // never opened.
    rebuildCliCommandShortcuts();
    connectUtilitiesPanel();
}

// The pages' requests become the window's commands on the active table.
void MainWindow::connectUtilitiesPanel()
{
    using U = UtilitiesPanelWidget;
    UtilitiesPanelWidget* panel = m_utilitiesPanel;
    // These commands are overloaded; the empty qOverload picks the form without parameters, which
    // acts on the command's own choice of table.
    connect(panel, &U::refreshFiltersSignal, this, qOverload<>(&MainWindow::commandRefreshFilters));
    connect(panel, &U::removeAllFiltersSignal, this, qOverload<>(&MainWindow::commandRemoveAllFilters));
    connect(panel, &U::filterSelectedColumnsSignal, this,
            qOverload<>(&MainWindow::commandFilterSelectedColumnsWithSelectedCellContents));
    connect(panel, &U::addFilterSignal, this, qOverload<>(&MainWindow::commandAddFilter));
    connect(panel, &U::changeFilterLocationSignal, this, &MainWindow::onChangeFilterLocation);
    connect(panel, &U::editFilterPatternSignal, this, &MainWindow::onEditFilterPattern);
    connect(panel, &U::duplicateFilterSignal, this, &MainWindow::duplicateFilter);
    connect(panel, &U::showAllHiddenSignal, this, qOverload<>(&MainWindow::commandShowAllHidden));
    connect(panel, &U::hideSelectedRowsSignal, this, qOverload<>(&MainWindow::commandHideSelectedRows));
    connect(panel, &U::hideSelectedColsSignal, this, qOverload<>(&MainWindow::commandHideSelectedColumns));
    connect(panel, &U::addHiddenRangeSignal, this, [this] { onAddHiddenRangePrompt(); });
    connect(panel, &U::changeHiddenRangeSignal, this, &MainWindow::onChangeHiddenRange);
    connect(panel, &U::addCliCommandSignal, this, qOverload<>(&MainWindow::commandAddCliCommand));
    connect(panel, &U::runCliCommandSignal, this, qOverload<int>(&MainWindow::commandRunCliCommand));
    // This signal names only a row, so -1 fills the second argument, which the double-click signal
    // further down supplies itself.
    connect(panel, &U::editCliCommandSignal, this, [this](int row) { editCliCommandAt(row, -1); });
    connect(panel, &U::duplicateCliCommandSignal, this, &MainWindow::duplicateCliCommandAt);
    connect(panel, &U::removeCliCommandSignal, this, &MainWindow::removeCliCommandAt);
    connect(panel, &U::cliCommandDoubleClickedSignal, this, &MainWindow::editCliCommandAt);
}

// Each change on the file properties page goes to the pane's current table.
void MainWindow::connectFileProperties()
{
    using F = FilePropertiesWidget;
    F* page = m_filePropertiesPage;
    // Connects one page signal to one TableView method and passes on however many values the
    // signal carries. The table is looked up at each emission, so the page follows the pane, and a
    // change made while no table is shown is dropped. To be run once per page, or each change
    // would be applied twice.
    const auto forward = [this, page](auto signal, auto operation) {
        connect(page, signal, this, [this, operation](auto... values) {
            if (TableView* table = currentPane()->currentTableView())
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
    const auto sized = [this, page](auto signal, auto operation) {
        // As above, but with exactly one value from the signal and a fixed false after it.
        connect(page, signal, this, [this, operation](auto value) {
            if (TableView* table = currentPane()->currentTableView())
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

void MainWindow::onFilePropertiesChanged()
{
    // The page does not exist until the panel has made it. Nothing is lost before that, as there
    // is no page that could show old values.
    if (m_filePropertiesPage)
        m_filePropertiesPage->updateFromModel();
}

void MainWindow::onFiltersChanged()
{
    if (m_filterManagerPage)
        m_filterManagerPage->onFiltersChanged();
}

BottomPanelWidget* MainWindow::bottomPanelWidget() const
{
    // The cast is unchecked, so m_bottomPanel must hold a BottomPanelWidget or null.
    return static_cast<BottomPanelWidget*>(m_bottomPanel);
}

// ---- find bar ----

FindReplaceWidget* MainWindow::findReplaceWidget() const
{
    // The bar is made when it is first opened or asked for: a window starts without it.
    if (!m_findBar)
        const_cast<MainWindow*>(this)->setupFindBar();
    // Set by now in either case, so callers may use the result without a null test.
    return m_findBar;
}

void MainWindow::setupFindBar()
{
    m_findBar = new FindReplaceWidget;
    // setFocusOnFindReplaceWidget looks the bar up by this name, so the two strings must stay the
    // same.
    m_findBar->setObjectName(QStringLiteral("find_replace_widget"));
    m_findBar->hide();
    // The cast relies on the top widget having a QVBoxLayout. Adding the bar there also gives it a
    // parent, which then owns it.
    static_cast<QVBoxLayout*>(m_topWidget->layout())->addWidget(m_findBar);

    // The bar's buttons send their query (taken from the histories they just filled).
    connect(m_findBar, &FindReplaceWidget::closedSignal, this, &MainWindow::onFindReplaceClosed);
    connect(m_findBar, &FindReplaceWidget::closeButtonClickedSignal, this, &MainWindow::closeFindReplace);
    connect(m_findBar, &FindReplaceWidget::findReplaceQuerySignal, this, &MainWindow::onFindReplaceEdited);
    // Makes a slot out of a ViewCommands method. When a button is clicked, the slot asks for the
    // command's target table and calls the method with that table and the query sent along;
    // without a table the click does nothing. The next-match button, for instance, ends in
    // findNextWith(*table, query).
    const auto runWithQuery = [this](auto step) {
        return [this, step](FindReplaceQuery query) {
            if (TableView* table = commandTarget(QString()))
                (m_viewCommands.get()->*step)(*table, query);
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

// Not a mere read: it makes the bar if there is none yet, even though the method is const.
FindReplaceQuery MainWindow::findBarQuery(bool from_line_edits) const
{
    return findReplaceWidget()->getFindReplaceQuery(from_line_edits);
}

void MainWindow::onFindReplaceEdited(FindReplaceQuery query)
{
    // The handler receives the query even when no table is shown, so a later find command can use
    // it.
    m_viewCommands->setFindQuery(query);
    if (TableView* table = currentPane()->currentTableView())
        table->onFindReplaceQueryChanged(query);
}

// Undoes what the open bar left on screen, then returns the focus to the pane. Only the pane's
// current table has its query reset.
void MainWindow::onFindReplaceClosed()
{
    m_findBar->hide();
    // The results list belongs to the bar's search: it goes with the bar.
    m_findResults->hide();
    currentPane()->setFocus(Qt::OtherFocusReason);
    if (TableView* table = currentPane()->currentTableView()) {
        if (TableModel* model = table->tableModel())
            model->resetFindReplaceQuery();
    }
}

void MainWindow::onNoMatch(QString find_str)
{
    // Goes through the accessor, so the bar exists here even if the search was started without it.
    findReplaceWidget()->showNoMatch(find_str);
}

void MainWindow::onFindAllResultSelected(Range cell)
{
    // A result names a cell of the table it was found in, never of the one shown now.
    TableView* table = m_findResults->searchedTable();
    // The table the results came from may be gone or without a model, in which case its results
    // lead nowhere.
    if (!table || !table->tableModel())
        return;
    // The table is brought to the front before the cell is selected, so that the selection and the
    // scrolling can be seen.
    if (table != activeTable())
        setActiveTable(table);
    const FindReplaceQuery query = findBarQuery(false);
    // Results are kept in the coordinates of the view and must be turned into model coordinates
    // before they are used for a selection.
    const Range model_cell = table->tableModel()->rangeToModel(cell);
    // For a search within the selection only the main cell moves. Selecting the found cell would
    // replace the very selection the search is limited to.
    if (query.inSelection)
        table->setMainCell(model_cell);
    else
        table->selectRange(model_cell);
    table->scrollToMainCell(true, false);
}

// ---- CLI commands and the terminal ----

QString MainWindow::tableFolderPath(TableView* table) const
{
    // The result is empty for no table, no model or an untitled table, and callers take that as
    // "leave the folder as it is".
    if (!table || !table->tableModel())
        return QString();
    const QString path = table->tableModel()->getFilePath();
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// Gathers what a command's syntax may refer to. A value that cannot be had stays empty, and
// without a model all of them do.
CliExpansionValues MainWindow::cliExpansionValues(TableView* table) const
{
    CliExpansionValues values;
    const TableModel* model = table ? table->tableModel() : nullptr;
    if (!model)
        return values;
    values.filePath = model->getFilePath();
    values.fileName = QFileInfo(values.filePath).fileName();
    values.folderPath = tableFolderPath(table);

    // Header numbers as the grid shows them, 0 and negative ones included.
    const Range main = model->getMainCell();
    // With everything selected there is no single main row, column or cell, so those three texts
    // stay empty.
    if (main.kind != RangeKind::All) {
        const TableData& data = model->tableData();
        const Settings file_settings = table->getFileSettings();
        if (main.row1 >= 0) {
            // The number comes from the raw row, not from its place in the model. A raw row of 4
            // with a first number of 1 gives "5"; a raw row of 2 with a first number of -3 gives
            // "-1". Only a negative raw index means that there is no number.
            const int raw = data.rawRowFromModelRow(main.row1);
            if (raw >= 0)
                values.rowText = QString::number(raw + file_settings.getInt(kFirstRowNumberSetting));
        }
        if (main.col1 >= 0) {
            // Worked out like the row, with the setting for the first column number.
            const int raw = data.rawColFromModelCol(main.col1);
            if (raw >= 0)
                values.colText = QString::number(raw + file_settings.getInt(kFirstColumnNumberSetting));
        }
        // The main cell may lie outside the model's rows and columns, and then it has a position
        // but no text.
        if (main.row1 >= 0 && main.col1 >= 0 && main.row1 < model->rowCountModel()
            && main.col1 < model->columnCountModel())
            values.cellText = model->data(model->index(main.row1, main.col1)).toString();
    }
    // The selection is flattened row by row into one list: rows (a, b) and (c, d) become a, b, c,
    // d, with no mark where a row ends.
    std::vector<RangeVector> rows;
    model->getSelectionValuesHorizontally(rows, true, false);
    for (const RangeVector& row : rows) {
        for (const Range& cell : row.ranges)
            values.selection << cell.value.toString();
    }
    return values;
}

// Shows the one terminal tab, making it on the first call. Returns null only if a tab with the
// title exists but holds another kind of widget.
TerminalWidget* MainWindow::openTerminalTab()
{
    BottomPanelWidget* panel = bottomPanelWidget();
    const QString folder = tableFolderPath(currentPane()->currentTableView());
    // The tab is recognised by its title, so this text must equal the one given to addTab and is
    // not translated.
    int index = panel->indexOfTab(QStringLiteral("Terminal"));
    TerminalWidget* terminal = nullptr;
    if (index < 0) {
        terminal = new TerminalWidget;
        // The terminal calls the provider at times of its own choosing, so the window is held by a
        // guarded pointer, and once it is gone the answer is an empty path.
        QPointer<MainWindow> window = this;
        terminal->setCurrentFileDirectoryProvider([window]() -> QString {
            TableView* table = window ? window->currentPane()->currentTableView() : nullptr;
            return table && table->tableModel() ? table->tableModel()->getFilePath() : QString();
        });
        // An untitled table gives no folder, and the terminal then keeps its own working
        // directory.
        if (!folder.isEmpty())
            terminal->setWorkingDirectory(folder);
        terminal->clearOutput();
        index = panel->addTab(terminal, QStringLiteral("Terminal"));
    } else {
        terminal = qobject_cast<TerminalWidget*>(panel->widget(index));
        if (!terminal)
            return nullptr;
        // While a command runs, its terminal keeps its directory, even if another table has been
        // chosen since.
        if (!folder.isEmpty() && !terminal->isCommandRunning())
            terminal->setWorkingDirectory(folder);
    }
    panel->setCurrentIndex(index);
    showBottomPanel(true, false);
    terminal->setFocus(Qt::OtherFocusReason);
    // A prompt that ran this (the palette, the run chooser) hands the focus on when it goes.
    if (currentPane()->launcher())
        currentPane()->setFocusAfterLauncher(terminal);
    return terminal;
}

CliCommandsWidget* MainWindow::cliCommandsWidget() const
{
    // Null without a utilities panel, which callers must test for.
    return m_utilitiesPanel ? m_utilitiesPanel->cliCommandsWidget() : nullptr;
}

// Returns true only once the terminal has accepted the script. All checks on the command come
// before the terminal tab is opened, so a refused command does not bring up the panel.
bool MainWindow::runCliCommandAt(int command_index)
{
    CliCommandsWidget* page = cliCommandsWidget();
    if (!page)
        return false;
    // A copy, and the reference taken below points into it, so a change to the page's list cannot
    // invalidate the command while it is being started.
    const CliCommandVector commands = page->getCliCommands();
    if (command_index < 0 || command_index >= int(commands.size()))
        return false;
    TableView* table = currentPane()->currentTableView();
    if (!table || !table->tableModel())
        return false;
    const CliCommand& command = commands[size_t(command_index)];
    const CliExpansionValues values = cliExpansionValues(table);
    // The expanded text serves only for this test and is not what runs. It catches a syntax that
    // is blank, or that becomes blank because the values it uses are empty.
    if (expandCliCommandSyntax(command.syntax, values).trimmed().isEmpty()) {
        showToast(tr("The selected CLI command has no syntax."));
        return false;
    }
    // The values travel as environment variables: the shell never parses them.
    const CliScript script = buildCliScript(command.syntax, values);
    // The reason comes from the script builder and is shown to the user; nothing has reached the
    // terminal yet.
    if (!script.refusal.isEmpty()) {
        showToast(tr("The CLI command was not run: %1").arg(script.refusal.message()));
        return false;
    }
    TerminalWidget* terminal = openTerminalTab();
    if (!terminal)
        return false;
    // Here the tab is already open and focused, so the user sees the command that is still
    // running.
    if (!terminal->runCommand(script.script, script.variables)) {
        showToast(tr("The terminal is busy running another command."));
        return false;
    }
    return true;
}

void MainWindow::removeCliCommandAt(int command_index)
{
    CliCommandsWidget* page = cliCommandsWidget();
    // An index outside the list, such as one that has gone stale, is ignored.
    if (!page || command_index < 0 || command_index >= int(page->getCliCommands().size()))
        return;
    // An open chooser holds indexes into the present list, and after a removal they would be off:
    // with entry 1 gone, the old entry 2 answers to 1. So the prompt and its remembered options go
    // first.
    currentPane()->closeLauncher();
    currentPane()->clearPrevOptionList();
    page->removeCliCommand(command_index);
}

// Lets the user pick a command and calls on_answer with its index. When the list is empty it shows
// empty_text instead and returns false, and on_answer is not called.
bool MainWindow::showCliCommandChooser(const QString& prompt, const QString& empty_text,
                                       std::function<void(int)> on_answer)
{
    CliCommandsWidget* page = cliCommandsWidget();
    if (!page)
        return false;
    const CliCommandVector commands = page->getCliCommands();
    if (commands.empty()) {
        showToast(empty_text);
        return false;
    }
    PromptChain::Step step;
    step.prompt = prompt;
    for (size_t i = 0; i < commands.size(); ++i) {
        const CliCommand& command = commands[i];
        // The index travels as the option's third text and comes back as the answer, so commands
        // with equal or empty names can still be told apart. Picking the second command gives "1"
        // and thus on_answer(1).
        OptionData option(command.name.isEmpty() ? QStringLiteral("(No name)") : command.name, command.syntax,
                          QString::number(i));
        option.first_pill = command.shortcut;
        step.options.push_back(std::move(option));
    }
    // The list is the window's: the chooser needs no table.
    return PromptChain::askWindow(*this, std::move(step), [on_answer = std::move(on_answer)](const QString& answer) {
        // An answer that is not a number, an empty one included, is dropped. The flag is needed
        // because toInt also returns 0 on failure, which would name the first command.
        bool number = false;
        const int index = answer.toInt(&number);
        if (number)
            on_answer(index);
    });
}

void MainWindow::clearCliCommandShortcuts()
{
    // qDeleteAll deletes the shortcuts but leaves their pointers in the container, so it has to be
    // cleared right after.
    qDeleteAll(m_cliShortcuts);
    m_cliShortcuts.clear();
    m_cliShortcutIndexes.clear();
}

void MainWindow::rebuildCliCommandShortcuts()
{
    // The old shortcuts go before anything else is checked, so none is left pointing to an index
    // that has changed its meaning.
    clearCliCommandShortcuts();
    if (!m_utilitiesPanel)
        return;
    // Read from the panel and not from the page, which may not have been made yet.
    const CliCommandVector commands = m_utilitiesPanel->cliCommands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const QString text = commands[i].shortcut.trimmed();
        // A blank text and "(none)" in any letter case both mean that the command has no shortcut.
        if (text.isEmpty() || text.compare(QStringLiteral("(none)"), Qt::CaseInsensitive) == 0)
            continue;
        // One text can hold several key sequences, and each gets a QShortcut of its own with the
        // same index.
        for (const QKeySequence& sequence : Commands::parseShortcuts(text)) {
            const QString key = sequence.toString(QKeySequence::PortableText).toLower();
            // The first command in the list keeps a sequence. If commands 0 and 2 both ask for
            // Ctrl+Alt+K, only 0 gets it; with two shortcuts on the same keys Qt would report them
            // as ambiguous instead of activating one.
            if (key.isEmpty() || m_cliShortcutIndexes.contains(key))
                continue;
            m_cliShortcutIndexes.insert(key, int(i));
            auto* shortcut = new QShortcut(sequence, this);
            // The keys work only while the focus is in this window or one of its child widgets.
            shortcut->setContext(Qt::WidgetWithChildrenShortcut);
            const int index = int(i);
            // The index is fixed at this moment, which is why each change to the list has to
            // rebuild all the shortcuts.
            connect(shortcut, &QShortcut::activated, this, [this, index] { commandRunCliCommand(index); });
            m_cliShortcuts.push_back(shortcut);
        }
    }
}

// Does nothing if no bar has been made yet; unlike findReplaceWidget(), it does not make one.
void MainWindow::setFocusOnFindReplaceWidget()
{
    // The find and replace bar is found by its object name, so that it may be built elsewhere.
    if (auto* bar = findChild<QWidget*>(QStringLiteral("find_replace_widget")))
        bar->setFocus(Qt::OtherFocusReason);
}
