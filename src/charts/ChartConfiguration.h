#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

// The chart kinds, numbered as the kind buttons of the controls panel.
enum ChartType : int {
    ScatterChart = 0,
    LineChart = 1,
    HistogramChart = 2,
    BarChart = 3,
    PieChart = 4,
};
inline constexpr int kChartTypeCount = 5;

// The settings of one axis: the shown range, the range fitted to the data, title, ticks and grid.
struct ChartAxisConfig
{
    double min = 0;
    double max = 100;
    double default_min = 0;
    double default_max = 100;
    QString title;
    bool show_ticks = false;
    bool show_grid = false;
    // The shown range comes from zooming or panning, not from the fit.
    bool zoomed = false;
};

// Everything that describes one chart, copied by value between the tab, its panel and the chart.
// Each kind keeps its own axes, so switching kinds restores each kind's ranges and titles.
struct ChartConfiguration
{
    ChartConfiguration() { reset(); }

    // Back to the defaults; fit_axes_pending and default_bin_count are kept.
    void reset();

    ChartAxisConfig& currentXAxis();
    const ChartAxisConfig& currentXAxis() const;
    ChartAxisConfig& currentYAxis();
    const ChartAxisConfig& currentYAxis() const;

    int chart_type = ScatterChart;
    QString title;
    bool show_legend = false;
    ChartAxisConfig scatter_x;
    ChartAxisConfig line_x;
    ChartAxisConfig histogram_x;
    ChartAxisConfig bar_x;
    ChartAxisConfig pie_x;
    ChartAxisConfig scatter_y;
    ChartAxisConfig line_y;
    ChartAxisConfig histogram_y;
    ChartAxisConfig cumulative_y;
    ChartAxisConfig bar_y;
    ChartAxisConfig pie_y;
    bool x_is_datetime = false;
    QString datetime_format;
    qint64 datetime_offset_ms = 0;
    double datetime_unit_ms = 1000.0;
    bool fit_axes_pending[kChartTypeCount] = {true, true, true, true, true};
    int x_column = -1;
    std::vector<int> y_columns;
    std::vector<int> histogram_columns;
    std::vector<int> hidden_y;
    std::vector<int> hidden_histogram;
    bool points_allowed = true;
    bool scatter_trend_line = false;
    bool scatter_equation = false;
    bool scatter_r = false;
    bool line_show_points = true;
    bool line_show_points_choice = true;
    bool line_trend_line = false;
    bool line_equation = false;
    bool line_r = false;
    bool bar_stacked = false;
    bool use_bin_count = true;
    double bin_width = 1.0;
    int bin_count = 10;
    int default_bin_count = 10;
    bool cumulative = false;
    bool pie_show_labels = true;
    bool pie_show_value = false;
    bool pie_show_percentage = false;
    bool pie_sort_by_size = false;
};

Q_DECLARE_METATYPE(ChartConfiguration)

// Milliseconds per X unit of a date-time axis; a unit that is not above 0 counts as seconds.
inline double effectiveDateUnit(double unitMs)
{
    return unitMs > 0 ? unitMs : 1000.0;
}

// Whether a shown range can be mapped: both ends finite and the span finite and above 0.
bool isUsableRange(double min, double max);
