#include "app/ScreenshotHook.h"

#include "analysis/FileAnalysisWindow.h"
#include "analysis/PivotTableControlsWidget.h"
#include "analysis/PivotTableWidget.h"
#include "app/DocumentWindows.h"
#include "app/MainWindowWrapper.h"
#include "charts/Chart.h"
#include "charts/ChartExportWindow.h"
#include "charts/ChartWidget.h"
#include "commands/Commands.h"
#include "filetools/ClickToDeselectTableWidget.h"
#include "filetools/MergeFilesWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/workspace/TabBar.h"
#include "panels/FindReplaceWidget.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

constexpr int kPollMs = 100;
constexpr int kMaxPolls = 100;

// The command of that name, as its menu entry would run it.
void runCommand(MainWindow* window, const QString& name)
{
    const Commands& commands = window->windowCommands();
    for (int i = 0; i < Commands::Count; ++i) {
        const Command& command = commands.memberAt(i);
        if (command.name == name && command.action)
            command.action->trigger();
    }
}

// The context menu of the current table's tab, as a right click on the tab opens it.
void openTabMenu(MainWindow* window)
{
    TabBar* bar = window->tabBar();
    QTabBar* strip = bar ? bar->tabStrip() : nullptr;
    if (!strip || strip->currentIndex() < 0)
        return;
    const QPoint centre = strip->mapTo(bar, strip->tabRect(strip->currentIndex()).center());
    emit bar->customContextMenuRequested(centre);
}

// The menu bar's menu at `index` (from 0) opened under its title, as a click opens it.
void openMenu(MainWindow* window, int index)
{
    QMenuBar* bar = window->windowMenuBar();
    const QList<QAction*> titles = bar ? bar->actions() : QList<QAction*>();
    if (index < 0 || index >= titles.size() || !titles.at(index)->menu())
        return;
    bar->setActiveAction(titles.at(index));
}

void actWhenShown(int polls_left, const std::function<void(MainWindow*)>& act)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<MainWindow*>(top);
        if (!window)
            window = top->findChild<MainWindow*>();
        if (window && window->isVisible()) {
            // One more turn, so that the tables the window opened are laid out first.
            QTimer::singleShot(kPollMs, window, [window, act] { act(window); });
            return;
        }
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [polls_left, act] { actWhenShown(polls_left - 1, act); });
}

void schedule(std::function<void(MainWindow*)> act)
{
    QTimer::singleShot(kPollMs, qApp, [act = std::move(act)] { actWhenShown(kMaxPolls, act); });
}

// The shown window whose current table has loaded two rows or more, and that table; null
// while there is none.
TableView* loadedActiveTable(MainWindow*& window)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        window = qobject_cast<MainWindow*>(top);
        if (!window)
            window = top->findChild<MainWindow*>();
        TableView* table = window && window->isVisible() ? window->activeTable() : nullptr;
        TableModel* model = table ? table->tableModel() : nullptr;
        if (model && !model->isLoading() && model->rowCountModel() >= 2)
            return table;
    }
    return nullptr;
}

// "KIND:COLUMN,COLUMN[:trend]" (KIND scatter, line, histogram, bar or pie; columns by number,
// the first the X dataset): those columns selected and Tools > Chart - Selected Columns run, as a
// user does, then the kind and the axes' ticks, grid and legend set on the analysis window's
// Chart tab.
void showChart(MainWindow* window, TableView* table, const QString& spec)
{
    TableModel* model = table->tableModel();
    const QStringList parts = spec.split(QLatin1Char(':'));
    const QStringList kinds{"scatter", "line", "histogram", "bar", "pie"};
    std::vector<int> columns;
    for (const QString& c : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        columns.push_back(c.toInt());
    model->num_header_rows = std::max(model->num_header_rows, 1);
    const int kind = std::max(int(kinds.indexOf(parts.value(0))), 0);
    // A histogram of one column: the first build needs an X dataset, the table's first column.
    std::vector<int> selected = columns;
    if (kind == HistogramChart && selected.size() == 1 && selected.front() != 0)
        selected.insert(selected.begin(), 0);
    std::vector<Range> ranges;
    for (int c : selected)
        ranges.push_back(Range(c, RangeKind::Column, IndexModel));
    model->setSelectionWithMainCell(Range(0, selected.empty() ? 0 : selected.front(), IndexModel),
                                    RangeVector(ranges));
    runCommand(window, QStringLiteral("Chart - Selected Columns"));
    auto* analysis = qobject_cast<FileAnalysisWindow*>(table->fileAnalysisWindow());
    if (!analysis)
        return;
    ChartWidget* chartTab = analysis->chartWidget();
    chartTab->updateChart();
    ChartConfiguration c = chartTab->configuration();
    c.chart_type = kind;
    c.show_legend = true;
    c.currentXAxis().show_ticks = c.currentYAxis().show_ticks = true;
    c.currentYAxis().show_grid = true;
    if (c.chart_type == HistogramChart)
        c.histogram_columns = columns;
    if (parts.value(2) == QLatin1String("trend"))
        c.scatter_trend_line = c.scatter_equation = c.line_trend_line = true;
    chartTab->onControlsChanged(c, true);
}

// The shown export dialog set to `format` (its combo's text; the first when empty or absent).
void chooseExportFormat(const QString& format, int polls_left)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<ChartExportWindow*>(top);
        if (dialog && dialog->isVisible()) {
            const int index = dialog->formatCombo()->findText(format);
            if (index >= 0)
                dialog->formatCombo()->setCurrentIndex(index);
            return;
        }
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [format, polls_left] { chooseExportFormat(format, polls_left - 1); });
}

// "save[:FORMAT]" or "copy[:FORMAT]": the chart tab's "Save as File" or "Copy to Clipboard"
// pressed, and the export dialog it opens set to FORMAT ("SVG", "PDF/Print", ...).
void openChartExport(TableView* table, const QString& spec)
{
    auto* analysis = qobject_cast<FileAnalysisWindow*>(table->fileAnalysisWindow());
    if (!analysis)
        return;
    const QString button = spec.section(QLatin1Char(':'), 0, 0) == QLatin1String("copy")
                               ? QStringLiteral("Copy to Clipboard")
                               : QStringLiteral("Save as File");
    auto* press = analysis->chartWidget()->findChild<QPushButton*>(button);
    if (!press)
        return;
    const QString format = spec.section(QLatin1Char(':'), 1);
    // The dialog runs modal from the press: the format is chosen once it shows.
    QTimer::singleShot(kPollMs, qApp, [format] { chooseExportFormat(format, kMaxPolls); });
    QTimer::singleShot(0, press, [press] { press->click(); });
}

void showChartWhenShown(const QString& spec, int polls_left)
{
    MainWindow* window = nullptr;
    if (TableView* table = loadedActiveTable(window)) {
        showChart(window, table, spec);
        const QString exportSpec = qEnvironmentVariable("QUILLGRID_SCREENSHOT_EXPORT");
        if (!exportSpec.isEmpty())
            openChartExport(table, exportSpec);
        return;
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [spec, polls_left] { showChartWhenShown(spec, polls_left - 1); });
}

// "pivot:LEFT:TOP:DATA" (column numbers, several joined by ','): the Pivot Table tab with those
// lists and the Sum, once computed.
void showPivot(MainWindow* window, TableView* table, const QString& kind)
{
    window->pivotTable();
    auto* analysis = qobject_cast<FileAnalysisWindow*>(table->fileAnalysisWindow());
    if (!analysis)
        return;
    const QStringList parts = kind.split(QLatin1Char(':'));
    const auto columns = [&parts](int i) {
        std::vector<int> out;
        for (const QString& n : parts.value(i).split(QLatin1Char(','), Qt::SkipEmptyParts))
            out.push_back(n.toInt());
        return out;
    };
    PivotTableConfig config;
    config.left_header_cols = columns(1);
    config.top_header_cols = columns(2);
    config.data_cols = columns(3);
    PivotTableWidget* tab = analysis->pivotTableWidget();
    tab->controls()->setConfig(config);
    tab->controls()->measureBox(Sum)->setChecked(true);
    tab->refreshBasedOnControls();
}

void runAnalysisWhenShown(const QString& kind, int polls_left)
{
    MainWindow* window = nullptr;
    if (TableView* table = loadedActiveTable(window)) {
        if (kind.startsWith(QLatin1String("pivot:"))) {
            showPivot(window, table, kind);
            return;
        }
        if (kind == QLatin1String("column-analysis"))
            window->columnAnalysisAllColumns();
        else if (kind == QLatin1String("unique-values"))
            window->uniqueValuesSelectedColumn();
        else
            window->statisticsAllColumns();
        return;
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [kind, polls_left] { runAnalysisWhenShown(kind, polls_left - 1); });
}

// A prompt that scripts/screenshot.sh --prompt NAME opens: its command, the model block it
// works on (rows r1..r2, columns c1..c2; below the launcher) and the text typed into it, where
// a line break is Return, which answers a step and opens the next.
struct ScreenshotPrompt
{
    const char* name;
    const char* command;
    int r1, c1, r2, c2;
    const char* typed;
};
constexpr ScreenshotPrompt kScreenshotPrompts[] = {
    {"series", "Fill Selected Cells with Series", 8, 3, 22, 3, "100 10"},
    {"random", "Random Integers in Selected Cells", 8, 3, 22, 3, "1-500"},
    {"reshape", "Reshape Selected Cells Row-Wise", 8, 1, 13, 2, "4"},
    {"filter", "Add Filter", 0, 0, 0, 0, "c2"},
    {"filter-pattern", "Add Filter", 0, 0, 0, 0, "c2\nNorth*"},
    {"language", "Set Language", 0, 0, 0, 0, ""},
    {"goto", "Go to Cell", 0, 0, 0, 0, "25 c3"},
    // No prompt: the chart of the first two columns in the analysis window.
    {"chart", "Chart - Selected Columns", 1, 0, 12, 1, ""},
};

void showPromptWhenLoaded(const QString& name, int polls_left)
{
    MainWindow* window = nullptr;
    if (TableView* table = loadedActiveTable(window)) {
        for (const ScreenshotPrompt& p : kScreenshotPrompts) {
            if (name != QLatin1String(p.name))
                continue;
            const Range cell(p.r1, p.c1, IndexModel);
            const Range block = p.r1 == p.r2 && p.c1 == p.c2 ? cell : Range(p.r1, p.c1, p.r2, p.c2, IndexModel);
            table->tableModel()->setSelectionWithMainCell(cell, RangeVector({block}));
            runCommand(window, QString::fromLatin1(p.command));
            // Typed as keys are: each one an edit of the line, so the live preview follows.
            for (const QChar c : QString::fromLatin1(p.typed)) {
                Launcher* launcher = window->launcher();
                if (!launcher)
                    break;
                if (c == QLatin1Char('\n')) {
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QCoreApplication::sendEvent(launcher->promptEditor(), &enter);
                } else {
                    launcher->promptEditor()->insert(QString(c));
                }
            }
        }
        return;
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [name, polls_left] { showPromptWhenLoaded(name, polls_left - 1); });
}

void showMergeWhenLoaded(int polls_left)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<MainWindow*>(top);
        if (!window)
            window = top->findChild<MainWindow*>();
        if (!window || !window->isVisible())
            continue;
        QStringList paths;
        bool loading = false;
        for (TableView* table : window->getAllTableViews()) {
            loading = loading || table->isLoading();
            if (window->hasFilepath(table))
                paths << table->tableModel()->getFilePath();
        }
        if (loading || paths.size() < 2)
            continue;
        window->commandMergeFiles();
        MergeFilesWindow* merge = window->mergeFilesWindow();
        if (!merge)
            return;
        merge->addSourceFiles(paths, -1);
        auto* columns = merge->findChild<ClickToDeselectTableWidget*>(QStringLiteral("mergeColumns"));
        const QString all = QStringLiteral("%1/%1").arg(paths.size());
        for (int r = 0; columns && r < columns->rowCount(); ++r) {
            if (columns->item(r, 2) && columns->item(r, 2)->text() == all) {
                if (auto* box = qobject_cast<QCheckBox*>(columns->cellWidget(r, 0)))
                    box->setChecked(true);
                break;
            }
        }
        return;
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [polls_left] { showMergeWhenLoaded(polls_left - 1); });
}

// Runs act once the window's tables have loaded.
void actWhenLoaded(MainWindow* window, int polls_left, const std::function<void(MainWindow*)>& act)
{
    bool loading = window->getAllTableViews().empty();
    for (TableView* table : window->getAllTableViews())
        loading = loading || table->isLoading();
    if (!loading || polls_left <= 0) {
        act(window);
        return;
    }
    QTimer::singleShot(kPollMs, window, [window, polls_left, act] { actWhenLoaded(window, polls_left - 1, act); });
}

// Appends a line for each window besides the main windows as it shows.
class WindowReport : public QObject
{
public:
    WindowReport(QString path, QObject* parent) : QObject(parent), m_path(std::move(path))
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                report(top);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            report(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void report(QWidget* widget)
    {
        const Qt::WindowType type = widget->windowType();
        if (!widget->isWindow() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            return;
        if (qobject_cast<MainWindow*>(widget) || qobject_cast<MainWindowWrapper*>(widget))
            return;
        const bool document = qobject_cast<TutorialWindow*>(widget) || qobject_cast<ChangelogWindow*>(widget);
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const QByteArray id = "0x" + QByteArray::number(qulonglong(widget->winId()), 16);
        file.write((document ? "tutorial\t" : "tool\t") + id + '\t' + widget->windowTitle().toUtf8() + '\n');
    }

    QString m_path;
};


// With QUILLGRID_SCREENSHOT_REPORT naming a file, every window besides the main windows is
// reported there as it shows (those already shown at once), one line each: "tutorial<TAB>ID<TAB>
// TITLE" for the tutorial and change log windows, "tool<TAB>ID<TAB>TITLE" for any other, ID the
// window system's id of the window ("0x1a00007"). scripts/screenshot.sh finds the window to take
// by it, whatever the language of its title.
void scheduleScreenshotReport()
{
    const QString path = qEnvironmentVariable("QUILLGRID_SCREENSHOT_REPORT");
    if (path.isEmpty())
        return;
    qApp->installEventFilter(new WindowReport(path, qApp));
}

// With QUILLGRID_SCREENSHOT_UTILITIES set to a page (0 file properties, 1 CLI commands, 2 filter
// manager), opens the utilities panel on it; with QUILLGRID_SCREENSHOT_FIND set to a text, opens
// the find bar with it and lists its matches (Find All), once the tables are loaded
// (scripts/screenshot.sh --utilities, --find).
void scheduleScreenshotPanels()
{
    const QString page = qEnvironmentVariable("QUILLGRID_SCREENSHOT_UTILITIES");
    const QString find = qEnvironmentVariable("QUILLGRID_SCREENSHOT_FIND");
    if (page.isEmpty() && find.isEmpty())
        return;
    schedule([page, find](MainWindow* window) {
        actWhenLoaded(window, kMaxPolls, [page, find](MainWindow* shown) {
            if (!page.isEmpty())
                shown->showUtilitiesPanelPage(true, page.toInt(), false);
            if (!find.isEmpty() && shown->commandFindPrompt()) {
                FindReplaceWidget* bar = shown->findReplaceWidget();
                bar->findEdit()->setText(find);
                bar->findAllButton()->click();
            }
        });
    });
}

// With QUILLGRID_SCREENSHOT_PREFERENCES set to "settings", "shortcuts" or "extensions", opens
// the preferences window on that page (scripts/screenshot.sh --preferences).
void scheduleScreenshotPreferences()
{
    const QString page = qEnvironmentVariable("QUILLGRID_SCREENSHOT_PREFERENCES");
    if (page.isEmpty())
        return;
    schedule([page](MainWindow* window) {
        if (page == QLatin1String("shortcuts"))
            window->commandEditKeyboardShortcuts();
        else if (page == QLatin1String("extensions"))
            window->commandEditFileExtensionOptions();
        else
            window->commandEditSettings();
    });
}

// With QUILLGRID_SCREENSHOT_ANALYSIS set to "statistics", "column-analysis" or "unique-values",
// runs that analysis command of the window on its current table (all columns; unique values
// of the main cell's column) once the table is loaded (scripts/screenshot.sh --analysis);
// "pivot:LEFT:TOP:DATA" shows the Pivot Table tab with those column lists and the Sum.
void scheduleScreenshotAnalysis()
{
    const QString kind = qEnvironmentVariable("QUILLGRID_SCREENSHOT_ANALYSIS");
    if (kind.isEmpty())
        return;
    QTimer::singleShot(kPollMs, qApp, [kind] { runAnalysisWhenShown(kind, kMaxPolls); });
}

// With QUILLGRID_SCREENSHOT_MERGE="1" set, opens the merge window over the window's open files
// once they have loaded, and ticks the first column that every file has as the key
// (scripts/screenshot.sh --merge).
void scheduleScreenshotMerge()
{
    if (qgetenv("QUILLGRID_SCREENSHOT_MERGE") != "1")
        return;
    QTimer::singleShot(kPollMs, qApp, [] { showMergeWhenLoaded(kMaxPolls); });
}

// With QUILLGRID_SCREENSHOT_CHART="KIND:COLUMNS[:trend]" set, selects those columns of the
// window's current table once it has loaded, runs Tools > Chart - Selected Columns and sets the
// kind on the analysis window's Chart tab (scripts/screenshot.sh --chart). With
// QUILLGRID_SCREENSHOT_EXPORT="save[:FORMAT]" or "copy[:FORMAT]" also set, it then presses the
// tab's "Save as File" or "Copy to Clipboard" and sets the export dialog to FORMAT
// (scripts/screenshot.sh --export).
void scheduleScreenshotChart()
{
    const QString spec = qEnvironmentVariable("QUILLGRID_SCREENSHOT_CHART");
    if (spec.isEmpty())
        return;
    QTimer::singleShot(kPollMs, qApp, [spec] { showChartWhenShown(spec, kMaxPolls); });
}

// With QUILLGRID_SCREENSHOT_PROMPT set to "series", "random", "reshape", "filter" or "goto",
// opens that prompt over the window's current table once it has loaded, with a block selected
// and an answer typed, so that its live preview shows (scripts/screenshot.sh --prompt).
void scheduleScreenshotPrompt()
{
    const QString name = qEnvironmentVariable("QUILLGRID_SCREENSHOT_PROMPT");
    if (name.isEmpty())
        return;
    QTimer::singleShot(kPollMs, qApp, [name] { showPromptWhenLoaded(name, kMaxPolls); });
}

// For pictures of the program, once the first main window is shown: when
// QUILLGRID_SCREENSHOT_PALETTE is "1", the command palette opens in it; when
// QUILLGRID_SCREENSHOT_COMMAND names a command ("Split File"), that command runs there instead
// once the tables have loaded; when QUILLGRID_SCREENSHOT_IMPORT names a file, the import window
// opens with that file; when QUILLGRID_SCREENSHOT_PRINT is "1", the print window of the current
// table opens; when QUILLGRID_SCREENSHOT_MENU is a number N, the menu bar's menu N (from 0)
// opens, and when it is "tab", the context menu of the current table's tab.
void scheduleScreenshotPalette()
{
    if (qgetenv("QUILLGRID_SCREENSHOT_PALETTE") == "1")
        schedule([](MainWindow* window) { window->onCommandLauncher(); });
    const QString import = qEnvironmentVariable("QUILLGRID_SCREENSHOT_IMPORT");
    if (!import.isEmpty())
        schedule([import](MainWindow* window) { window->importFile(import); });
    if (qgetenv("QUILLGRID_SCREENSHOT_PRINT") == "1")
        schedule([](MainWindow* window) { window->commandPrint(); });
    bool numbered = false;
    const int menu = qEnvironmentVariableIntValue("QUILLGRID_SCREENSHOT_MENU", &numbered);
    if (numbered)
        schedule([menu](MainWindow* window) { openMenu(window, menu); });
    // After the tables have loaded, so that the tab of the file is there to click.
    if (qgetenv("QUILLGRID_SCREENSHOT_MENU") == "tab")
        schedule([](MainWindow* window) { actWhenLoaded(window, kMaxPolls, openTabMenu); });
    const QString command = qEnvironmentVariable("QUILLGRID_SCREENSHOT_COMMAND");
    // After the tables have loaded: a command on the current table refuses one still loading.
    if (!command.isEmpty())
        schedule([command](MainWindow* window) {
            actWhenLoaded(window, kMaxPolls, [command](MainWindow* shown) { runCommand(shown, command); });
        });
}

// With QUILLGRID_SCREENSHOT_START="1" set, closes the tutorial window that a first start opens over
// the main window, so that the pictures show the window as a returning user sees it
// (scripts/screenshot.sh starts the program with a fresh home folder).
void scheduleScreenshotStart()
{
    if (qgetenv("QUILLGRID_SCREENSHOT_START") == "1")
        schedule([](MainWindow* window) { window->showTutorial(false); });
}

} // namespace

void installScreenshotHooks()
{
    scheduleScreenshotReport();
    scheduleScreenshotStart();
    scheduleScreenshotPalette();
    scheduleScreenshotChart();
    scheduleScreenshotPrompt();
    scheduleScreenshotAnalysis();
    scheduleScreenshotMerge();
    scheduleScreenshotPanels();
    scheduleScreenshotPreferences();
}
