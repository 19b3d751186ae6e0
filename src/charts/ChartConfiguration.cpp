/*
 * Resets a chart configuration, picks the axis settings that belong to its current chart kind, and
 * tests whether a range can be mapped. The selectors return references into the configuration
 * itself, so writing through the non-const form changes the stored axis. They must be asked again
 * after chart_type or cumulative changes, as an older reference still points to the former axis.
 */
#include "charts/ChartConfiguration.h"

#include <cmath>

namespace {

const int kRegistered = qRegisterMetaType<ChartConfiguration>("ChartConfiguration");

} // namespace

void ChartConfiguration::reset()
{
    (void)kRegistered;
    chart_type = ScatterChart;
    title.clear();
    show_legend = false;
    for (ChartAxisConfig* axis : {&scatter_x, &line_x, &histogram_x, &bar_x, &pie_x, &scatter_y, &line_y,
                                  &histogram_y, &cumulative_y, &bar_y, &pie_y})
        *axis = ChartAxisConfig();
    x_is_datetime = false;
    datetime_format.clear();
    datetime_offset_ms = 0;
    datetime_unit_ms = 1000.0;
    x_column = -1;
    y_columns.clear();
    histogram_columns.clear();
    hidden_y.clear();
    hidden_histogram.clear();
    points_allowed = true;
    line_show_points = true;
    line_show_points_choice = true;
    scatter_trend_line = scatter_equation = scatter_r = false;
    line_trend_line = line_equation = line_r = false;
    bar_stacked = false;
    use_bin_count = true;
    bin_width = 1.0;
    bin_count = 10;
    cumulative = false;
    pie_show_labels = true;
    pie_show_value = pie_show_percentage = pie_sort_by_size = false;
}

ChartAxisConfig& ChartConfiguration::currentXAxis()
{
    // The cast gives back write access this non-const object already had, and keeps the choice of
    // axis in one switch.
    return const_cast<ChartAxisConfig&>(std::as_const(*this).currentXAxis());
}

const ChartAxisConfig& ChartConfiguration::currentXAxis() const
{
    switch (chart_type) {
    case LineChart:
        return line_x;
    case HistogramChart:
        return histogram_x;
    case BarChart:
        return bar_x;
    case PieChart:
        return pie_x;
    default:
        return scatter_x;
    }
}

ChartAxisConfig& ChartConfiguration::currentYAxis()
{
    return const_cast<ChartAxisConfig&>(std::as_const(*this).currentYAxis());
}

const ChartAxisConfig& ChartConfiguration::currentYAxis() const
{
    switch (chart_type) {
    case LineChart:
        return line_y;
    case HistogramChart:
        // Running totals and plain counts differ in scale, so each has its own Y axis and range.
        return cumulative ? cumulative_y : histogram_y;
    case BarChart:
        return bar_y;
    case PieChart:
        return pie_y;
    default:
        return scatter_y;
    }
}

bool isUsableRange(double min, double max)
{
    // The span is tested too because two finite ends can overflow: -1e308 to 1e308 has an infinite
    // span.
    const double span = max - min;
    return std::isfinite(min) && std::isfinite(max) && std::isfinite(span) && span > 0;
}
