#include "app/ScreenshotHook.h"

#include "charts/Chart.h"
#include "charts/ChartWidget.h"
#include "mainwindow/MainWindow.h"
#include "model/TableModel.h"
#include "view/TableView.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace {

constexpr int kPollMs = 100;
constexpr int kMaxPolls = 100;

void openPaletteWhenShown(int polls_left)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<MainWindow*>(top);
        if (!window)
            window = top->findChild<MainWindow*>();
        if (window && window->isVisible()) {
            // One more turn, so that the tables the window opened are laid out first.
            QTimer::singleShot(kPollMs, window, [window] { window->onCommandLauncher(); });
            return;
        }
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [polls_left] { openPaletteWhenShown(polls_left - 1); });
}

// The chart tab over the window's current table, for the spec "KIND:COLUMN,COLUMN[:trend]"
// (KIND scatter, line, histogram, bar or pie; columns by number, the first the X dataset).
void showChartWhenShown(const QString& spec, int polls_left)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<MainWindow*>(top);
        if (!window)
            window = top->findChild<MainWindow*>();
        TableView* table = window && window->isVisible() ? window->activeTable() : nullptr;
        TableModel* model = table ? table->tableModel() : nullptr;
        if (!model || model->isLoading() || model->rowCountModel() < 2)
            continue;
        const QStringList parts = spec.split(QLatin1Char(':'));
        const QStringList kinds{"scatter", "line", "histogram", "bar", "pie"};
        std::vector<int> columns;
        for (const QString& c : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            columns.push_back(c.toInt());
        auto* chartTab = new ChartWidget(model, window->windowSettings(), nullptr);
        chartTab->setAttribute(Qt::WA_DeleteOnClose);
        chartTab->setWindowTitle(QStringLiteral("Chart"));
        chartTab->resize(1240, 760);
        QObject::connect(window, &QObject::destroyed, chartTab, &QWidget::close);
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
        chartTab->chartSelectedColumns();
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
        chartTab->move(20, 20);
        chartTab->show();
        chartTab->raise();
        return;
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [spec, polls_left] { showChartWhenShown(spec, polls_left - 1); });
}

} // namespace

void scheduleScreenshotChart()
{
    const QString spec = qEnvironmentVariable("QUILLGRID_SCREENSHOT_CHART");
    if (spec.isEmpty())
        return;
    QTimer::singleShot(kPollMs, qApp, [spec] { showChartWhenShown(spec, kMaxPolls); });
}

void scheduleScreenshotPalette()
{
    if (qgetenv("QUILLGRID_SCREENSHOT_PALETTE") != "1")
        return;
    QTimer::singleShot(kPollMs, qApp, [] { openPaletteWhenShown(kMaxPolls); });
}
