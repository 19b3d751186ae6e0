// The chart tab's series builders: scatter and line series over numbers, dates or the row
// index; categories and the "Total" bar; histogram bins; axis ranges and titles; and the line
// chart's rule for its data points.

#include "charts/Chart.h"
#include "charts/ChartBuffers.h"
#include "charts/ChartControlsWidget.h"
#include "charts/ChartParallel.h"
#include "charts/ChartPixelMath.h"
#include "charts/ChartSeriesBuilder.h"
#include "charts/ChartWidget.h"
#include "core/DateTimeDetection.h"
#include "core/ValueCompare.h"
#include "model/TableModel.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Min - 20 % and max + 20 % of the span, or a pad around a single value.
void widenXY(double& lo, double& hi)
{
    // A range of 10 to 20 becomes 8 to 22. A single value has no span to take a share of, so it is
    // padded by a fifth of its size, but by at least 1: 50 gives 40 to 60, and 0 gives -1 to 1.
    // Either way the axis gets a width above zero.
    const double span = hi - lo;
    if (span > 0 && std::isfinite(span)) {
        lo -= 0.2 * span;
        hi += 0.2 * span;
    } else {
        const double pad = std::max(0.2 * std::max(std::abs(lo), std::abs(hi)), 1.0);
        lo -= pad;
        hi += pad;
    }
}

// The 5 % margin of the histogram and pie ranges; +-1 around a single value.
void widenFive(double& lo, double& hi)
{
    // 0 to 200 becomes -10 to 210, and a lone 7 becomes 6 to 8, so the range is not left empty.
    const double span = hi - lo;
    if (span != 0) {
        lo -= 0.05 * span;
        hi += 0.05 * span;
    } else {
        lo -= 1;
        hi += 1;
    }
}

// The least and greatest finite values of the lists with the 5 % margin; 0 to 100 when none is.
std::pair<double, double> fivePercentRange(const std::vector<const std::vector<float>*>& lists)
{
    // The limits start crossed, so lo is still above hi after the loops exactly when no finite
    // value was met, and that is what the check below them tests.
    double lo = std::numeric_limits<double>::max(), hi = -std::numeric_limits<double>::max();
    for (const std::vector<float>* list : lists)
        for (float v : *list)
            if (std::isfinite(v)) {
                lo = std::min(lo, double(v));
                hi = std::max(hi, double(v));
            }
    if (lo > hi)
        return {0, 100};
    widenFive(lo, hi);
    return {lo, hi};
}

} // namespace

// Picks the builder for the chart type. Histograms have their own column list and need no X
// column, so they branch off first. The other kinds share the Y columns gathered here; a builder
// then fills in ranges and titles, hands m_config to the chart and passes the data after it. A
// kind that cannot be built from the chosen X column ends in a message instead.
void ChartWidget::rebuildSeries()
{
    if (m_config.chart_type == HistogramChart) {
        buildHistogram();
        return;
    }
    if (!m_model)
        return;
    const int kind = m_config.chart_type;
    const int xColumn = m_config.x_column;
    if (xColumn < 0 && (kind == ScatterChart || kind == PieChart)) {
        showMessage(QStringLiteral("X Axis dataset required."));
        return;
    }
    const QString xTitle = xColumn >= 0 ? m_model->getColumnTitle(xColumn) : QString();
    const QStringList yTitles = m_model->getColumnTitles(m_config.y_columns);
    // These are shared pointers to the cached, read-only columns, so the build keeps the values
    // alive by itself without copying them.
    ColumnValueList columns;
    for (int column : m_config.y_columns)
        columns.push_back(columnValues(column));
    // The category and total builders take series of their own by value, and buildCategories
    // overwrites gaps and drops rows in them, which must not reach the cached columns. It is a
    // lambda so that the copying is paid for only on the paths that need it; buildXY gets the
    // shared columns.
    const auto copies = [&columns] {
        std::vector<std::vector<float>> series;
        series.reserve(columns.size());
        for (const auto& values : columns)
            series.push_back(copyLarge(*values));
        return series;
    };
    // The date fields are cleared on each build and set again only when buildXY succeeds in
    // reading dates. Otherwise a change from a date column to a number column would leave the old
    // origin and unit in the configuration.
    m_config.x_is_datetime = false;
    m_config.datetime_format.clear();
    m_config.datetime_offset_ms = 0;
    m_config.datetime_unit_ms = 1000;

    // Scatter and pie charts without an X column have already returned, so what arrives here is a
    // bar chart, which shows one sum per series, or a line chart, which runs over the row index.
    if (xColumn < 0) {
        if (kind == BarChart)
            buildTotal(yTitles, copies());
        else
            buildXY(QStringLiteral("Index"), yTitles, columns, false);
        return;
    }
    const ColumnNumericSummary summary = columnSummary(xColumn);
    if (summary.hasNumbers)
        columnRanges[xColumn] = {summary.min, summary.max};
    // Only a column of numbers without text is refused. A mixed column goes on to buildCategories,
    // which leaves out the rows whose X cell reads as a number.
    if ((kind == BarChart || kind == PieChart) && summary.hasNumbers && !summary.hasText) {
        showMessage(QStringLiteral("%1 require non-numerical X-axis data.")
                        .arg(kind == PieChart ? QStringLiteral("Pie charts") : QStringLiteral("Bar charts")));
        ignoreControlChanges = false;
        return;
    }
    if (kind == BarChart || kind == PieChart)
        buildCategories(xTitle, yTitles, copies());
    else
        buildXY(xTitle, yTitles, columns, summary.hasNumbers);
}

// X comes from one of three sources: the row index, a number column, or a text column read as
// dates. Each branch leaves the points either in xs and series or in sharedX and sharedY, and the
// common part below fits the axes, sets the titles and hands everything to the chart. The date
// branch can still end early with a message, before the chart has been touched.
void ChartWidget::buildXY(const QString& xTitle, const QStringList& yTitles, const ColumnValueList& columns,
                          bool xHasNumbers)
{
    const int kind = m_config.chart_type;
    const int xColumn = m_config.x_column;
    std::vector<float> xs;
    std::vector<std::vector<float>> series;
    // Each series' finite Y range when it was found while the points were gathered.
    std::vector<std::pair<double, double>> yRanges;
    const auto copyColumns = [&] {
        for (const auto& values : columns)
            series.push_back(copyLarge(*values));
    };
    bool numericX = false;
    // A scatter plot's points over a number column are handed over in row order, the column
    // values themselves when no row is left out: its first picture does not need them ordered
    // by X, and the chart orders them into buffers of its own once it is up.
    bool rowOrder = false;
    Chart::SharedValues sharedX;
    std::vector<Chart::SharedValues> sharedY;
    // These three describe where updateDataPointVisibility finds the X values, so they are reset
    // before a branch sets them. A list left from an earlier date build would otherwise be counted
    // for the new chart.
    m_pointXs.clear();
    m_pointsByIndex = false;
    m_pointsFromChart = false;
    if (xColumn < 0) {
        copyColumns();
        const int rows = dataRowCount(m_model);
        reserveLarge(xs, std::size_t(rows));
        xs.resize(std::size_t(rows));
        for (int k = 0; k < rows; ++k)
            xs[std::size_t(k)] = float(k);
        m_pointsByIndex = true;
    } else if (xHasNumbers) {
        numericX = true;
        const std::shared_ptr<const std::vector<float>> raw = columnValues(xColumn);
        // Rows without a number in X are left out; the points are gathered from the columns
        // straight into X order.
        std::vector<int> kept;
        // The list of kept rows is built only once a row has to go, so a full column costs no
        // list. For X values 3, 5, NaN, 7 the first gap is at row 2: rows 0 and 1 are filled in
        // then, row 3 is added later, and kept ends as 0, 1, 3.
        bool dropped = false;
        double lo = std::numeric_limits<double>::max(), hi = -std::numeric_limits<double>::max();
        for (std::size_t r = 0; r < raw->size(); ++r) {
            const float v = (*raw)[r];
            if (std::isnan(v)) {
                // The first dropped row starts the list of kept ones.
                if (!dropped) {
                    dropped = true;
                    reserveLarge(kept, raw->size());
                    for (std::size_t k = 0; k < r; ++k)
                        kept.push_back(int(k));
                }
                continue;
            }
            if (dropped)
                kept.push_back(int(r));
            // Infinite values stay in the data but not in the range of the axis.
            if (std::isfinite(v)) {
                lo = std::min(lo, double(v));
                hi = std::max(hi, double(v));
            }
        }
        // A column with no finite number, such as one holding only infinities, must not keep a
        // range noted earlier. Without an entry, the fitting below falls back to scanning the
        // points.
        if (lo <= hi)
            columnRanges[xColumn] = {lo, hi};
        else
            columnRanges.remove(xColumn);
        std::vector<const std::vector<float>*> sources;
        for (const auto& values : columns)
            sources.push_back(values.get());
        rowOrder = kind == ScatterChart;
        // Anything but a scatter plot gets its points ordered by X, which the search in
        // updateDataPointVisibility relies on for line charts.
        if (!rowOrder) {
            gatherSortedByX(*raw, dropped ? &kept : nullptr, sources, xs, series, &yRanges);
        } else if (dropped) {
            gatherInRowOrder(*raw, &kept, sources, xs, series, &yRanges);
        } else {
            // No row is left out, so the cached vectors themselves go to the chart, and xs, series
            // and yRanges stay empty.
            sharedX = raw;
            sharedY.assign(columns.begin(), columns.end());
        }
        m_pointsFromChart = true;
    } else {
        const QString chartName = kind == LineChart ? QStringLiteral("Line charts") : QStringLiteral("Scatter charts");
        const QString failure = QStringLiteral("%1 require numerical or date/time X-axis data.").arg(chartName);
        const QStringList texts = readColumnTexts(m_model, xColumn);
        QString format;
        // The first non-blank cell that yields a format decides it for the whole column. Blank
        // cells and cells without a recognisable date are passed over in this search.
        for (const QString& text : texts) {
            const QString trimmed = text.trimmed();
            if (trimmed.isEmpty())
                continue;
            format = guessDateTime(trimmed, m_model->date_ordering);
            if (!format.isEmpty())
                break;
        }
        if (format.isEmpty()) {
            showMessage(failure);
            ignoreControlChanges = false;
            return;
        }
        copyColumns();
        std::vector<int> kept;
        std::vector<qint64> stamps;
        // Cells that do not parse in the chosen format drop their row. kept and stamps grow
        // together, so entry i of both belongs to the same table row.
        for (int r = 0; r < int(texts.size()); ++r) {
            qint64 ms = 0;
            if (parseDateCell(texts[r], m_model->date_ordering, format, ms)) {
                kept.push_back(r);
                stamps.push_back(ms);
            }
        }
        if (kept.empty()) {
            showMessage(failure);
            ignoreControlChanges = false;
            return;
        }
        // X is counted from the earliest stamp because a float has only about seven significant
        // digits, too few for full millisecond stamps. With a unit of 1000, stamps of 5000 and
        // 8000 ms become X values 0 and 3. The origin and the unit go into the configuration,
        // since the X values alone no longer tell the date.
        const qint64 origin = *std::min_element(stamps.begin(), stamps.end());
        const double unit = dateUnitForFormat(format);
        for (qint64 ms : stamps) {
            xs.push_back(float(double(ms - origin) / unit));
            m_pointXs.push_back(double(ms - origin) / unit);
        }
        // Rows must be dropped before sorting: kept holds table row numbers, which only fit the
        // series while they are in table order. After this step each series has one value for each
        // entry of xs.
        keepRows(series, kept);
        sortByX(xs, series);
        m_config.x_is_datetime = true;
        m_config.datetime_format = format;
        m_config.datetime_offset_ms = origin;
        m_config.datetime_unit_ms = unit;
    }
    // The dates were collected in row order, but the counting in updateDataPointVisibility is a
    // binary search and needs them ascending.
    if (!std::is_sorted(m_pointXs.begin(), m_pointXs.end()))
        std::sort(m_pointXs.begin(), m_pointXs.end());

    // The series as handed over.
    std::vector<const std::vector<float>*> built;
    // These point into series and the shared vectors, so they may be used only until the data is
    // moved to the chart at the end.
    for (const std::vector<float>& values : series)
        built.push_back(&values);
    for (const Chart::SharedValues& values : sharedY)
        built.push_back(values.get());
    // The axes are fitted only when a fit is pending for this chart type; otherwise a rebuild
    // keeps the ranges the configuration already has.
    if (m_config.fit_axes_pending[kind]) {
        std::vector<const std::vector<float>*> visible;
        for (std::size_t i = 0; i < built.size(); ++i)
            if (!chartmath::contains(m_config.hidden_y, int(i)))
                visible.push_back(built[i]);
        double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        // A number column's X range is the column's own: the points' X need no pass then.
        const bool columnRange = numericX && columnRanges.contains(xColumn);
        // Nor the series, when their ranges came with them: the visible ones are joined as
        // computeXYBounds would find them.
        const bool knownY = !sharedX && yRanges.size() == series.size();
        // With known Y ranges this stays empty, and the placeholder range that computeXYBounds
        // then returns is replaced below. The test for sharedX is needed because series and
        // yRanges are both empty in that case, so their equal sizes would wrongly count as known
        // ranges.
        std::vector<const std::vector<float>*> scanned;
        if (!knownY)
            scanned = visible;
        computeXYBounds(columnRange ? std::vector<float>() : (sharedX ? *sharedX : xs), scanned, xMin, xMax, yMin,
                        yMax);
        if (knownY) {
            const double big = std::numeric_limits<double>::max();
            yMin = big;
            yMax = -big;
            for (std::size_t i = 0; i < series.size(); ++i)
                if (!chartmath::contains(m_config.hidden_y, int(i))) {
                    yMin = std::min(yMin, yRanges[i].first);
                    yMax = std::max(yMax, yRanges[i].second);
                }
            // The limits are still crossed when every series is hidden. The axis then takes 0 to
            // 100, widened to -20 to 120, as computeXYBounds does for an empty list.
            if (yMin > yMax) {
                yMin = 0;
                yMax = 100;
            }
            widenXY(yMin, yMax);
        }
        if (columnRange) {
            xMin = columnRanges[xColumn].first;
            xMax = columnRanges[xColumn].second;
            widenXY(xMin, xMax);
        }
        setAxisRanges(xMin, xMax, yMin, yMax, true);
        m_config.fit_axes_pending[kind] = false;
    }
    // The ranges and titles are written to m_config, so both must be in place before the chart
    // receives its copy of the settings, and the data comes after that.
    hideMessage();
    setAxisTitles(xTitle, yTitles);
    m_chart->setConfiguration(m_config);
    if (rowOrder) {
        // Rows were dropped, so the points sit in xs and series. They are moved into shared
        // vectors, because the row-order call takes shared ones.
        if (!sharedX) {
            sharedX = std::make_shared<const std::vector<float>>(std::move(xs));
            for (std::vector<float>& values : series)
                sharedY.push_back(std::make_shared<const std::vector<float>>(std::move(values)));
        }
        m_chart->setXYDataInRowOrder(yTitles, std::move(sharedX), std::move(sharedY));
    } else {
        m_chart->setXYData(yTitles, std::move(xs), std::move(series));
    }
    // This has to follow the data: for a number column it counts the X values held by the chart.
    if (kind == LineChart)
        updateDataPointVisibility();
    ignoreControlChanges = false;
}

// Turns rows into categories in three steps: group the usable rows by label, sort the labels, then
// reorder each series so that rows with the same label stand together. The label is repeated for
// each of its rows.
void ChartWidget::buildCategories(const QString& xTitle, const QStringList& yTitles,
                                  std::vector<std::vector<float>> series)
{
    const int kind = m_config.chart_type;
    const QStringList texts = readColumnTexts(m_model, m_config.x_column);
    std::vector<int> visible;
    for (int i = 0; i < int(series.size()); ++i)
        if (!chartmath::contains(m_config.hidden_y, i))
            visible.push_back(i);
    // With every series hidden, all of them decide which rows stay. An empty list would reject
    // each row and show the message about non-numerical data although the column is fine.
    std::vector<int> retaining = visible;
    if (retaining.empty())
        for (int i = 0; i < int(series.size()); ++i)
            retaining.push_back(i);

    // Rows grouped by label through a hash; only the distinct labels are sorted.
    QHash<QString, int> groupOf;
    QStringList labels;
    std::vector<std::vector<int>> groups;
    for (int r = 0; r < int(texts.size()); ++r) {
        if (std::isfinite(convertCellText(texts[r], m_model)))
            continue;
        // A row stays if at least one deciding series has a finite value, and the gaps of those
        // series become 0. A row with 3 and NaN is kept as 3 and 0, while one with NaN and NaN is
        // dropped.
        bool any = false;
        for (int i : retaining)
            any = any || std::isfinite(series[std::size_t(i)][std::size_t(r)]);
        if (!any)
            continue;
        for (int i : retaining)
            if (!std::isfinite(series[std::size_t(i)][std::size_t(r)]))
                series[std::size_t(i)][std::size_t(r)] = 0;
        // The hash maps a label to its position, which is the same in labels and groups. Rows are
        // appended in table order, so that order survives within a label.
        auto found = groupOf.find(texts[r]);
        if (found == groupOf.end()) {
            found = groupOf.insert(texts[r], int(labels.size()));
            labels << texts[r];
            groups.emplace_back();
        }
        groups[std::size_t(*found)].push_back(r);
    }
    if (labels.isEmpty()) {
        showMessage(QStringLiteral("%1 require non-numerical X-axis data.")
                        .arg(kind == PieChart ? QStringLiteral("Pie charts") : QStringLiteral("Bar charts")));
        ignoreControlChanges = false;
        return;
    }
    // Positions are sorted instead of the labels, which keeps labels and groups matched. If B has
    // rows 0 and 2, A has row 1, and A sorts first, order is 1, 0, the rows become 1, 0, 2 and the
    // categories A, B, B.
    std::vector<int> order(std::size_t(labels.size()));
    for (int i = 0; i < int(order.size()); ++i)
        order[std::size_t(i)] = i;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return compareCellValues(labels[a], labels[b], false); });
    QStringList categoriesOfRows;
    std::vector<int> rows;
    for (int g : order)
        for (int r : groups[std::size_t(g)]) {
            categoriesOfRows << labels[g];
            rows.push_back(r);
        }
    keepRows(series, rows);

    if (kind == BarChart) {
        double maximum = -std::numeric_limits<double>::max();
        bool seen = false;
        std::vector<double> sums(series.size(), 0.0);
        // Ends one label and takes its bar height into the maximum. Sums of 4 and 3 reach 7 when
        // stacked but 4 side by side, and negative sums add nothing to a stack. The sums are then
        // zeroed for the next label.
        const auto closeGroup = [&] {
            if (!visible.empty()) {
                double largest = -std::numeric_limits<double>::max(), positive = 0;
                for (int i : visible) {
                    largest = std::max(largest, sums[std::size_t(i)]);
                    positive += std::max(sums[std::size_t(i)], 0.0);
                }
                maximum = std::max(maximum, m_config.bar_stacked ? positive : largest);
            }
            std::fill(sums.begin(), sums.end(), 0.0);
        };
        // A change of label closes the group before it, which works only because equal labels are
        // adjacent. The last group has no successor, so it is closed after the loop.
        for (int k = 0; k < int(categoriesOfRows.size()); ++k) {
            if (k > 0 && categoriesOfRows[k] != categoriesOfRows[k - 1])
                closeGroup();
            for (int i : visible) {
                const float v = series[std::size_t(i)][std::size_t(k)];
                if (std::isfinite(v)) {
                    sums[std::size_t(i)] += v;
                    seen = true;
                }
            }
        }
        closeGroup();
        if (!seen)
            maximum = 0;
        // 5 % of headroom above the highest bar, so 7 gives 7.35. With nothing above zero the top
        // is 1, which keeps the Y range from being empty.
        maximum = maximum <= 0 ? 1 : maximum * 1.05;
        if (m_config.fit_axes_pending[BarChart]) {
            setAxisRanges(0, double(categoriesOfRows.size()), 0, maximum, true);
            m_config.fit_axes_pending[BarChart] = false;
        }
    } else {
        std::vector<const std::vector<float>*> shown;
        for (int i : visible)
            shown.push_back(&series[std::size_t(i)]);
        const auto [lo, hi] = fivePercentRange(shown);
        if (m_config.fit_axes_pending[PieChart]) {
            setAxisRanges(0, double(categoriesOfRows.size()), lo, hi, true);
            m_config.fit_axes_pending[PieChart] = false;
        }
    }
    hideMessage();
    setAxisTitles(xTitle, yTitles);
    m_chart->setConfiguration(m_config);
    m_chart->setCategoryData(yTitles, categoriesOfRows, series);
    ignoreControlChanges = false;
}

// Reduces each series to the sum of its finite values, shown under a single category. Hidden
// series count for nothing in the axis range, but their totals are still handed over so that the
// positions match yTitles.
void ChartWidget::buildTotal(const QStringList& yTitles, std::vector<std::vector<float>> series)
{
    std::vector<std::vector<float>> totals;
    for (const auto& values : series) {
        double sum = 0;
        for (float v : values)
            if (std::isfinite(v))
                sum += v;
        totals.push_back({float(sum)});
    }
    double maximum = -std::numeric_limits<double>::max(), positive = 0;
    bool any = false;
    for (int i = 0; i < int(totals.size()); ++i) {
        if (chartmath::contains(m_config.hidden_y, i))
            continue;
        const double v = totals[std::size_t(i)][0];
        if (!std::isfinite(v))
            continue;
        any = true;
        maximum = std::max(maximum, v);
        positive += std::max(v, 0.0);
    }
    // Totals of 5, 3 and -2 need a top of 5 side by side and of 8 when stacked.
    if (m_config.bar_stacked)
        maximum = std::max(maximum, positive);
    if (!any || maximum <= 0)
        maximum = 1;
    setAxisRanges(0, 1, 0, maximum, true);
    hideMessage();
    setAxisTitles(QString(), yTitles);
    m_chart->setConfiguration(m_config);
    m_chart->setCategoryData(yTitles, QStringList{QStringLiteral("Total")}, totals);
    ignoreControlChanges = false;
}

// Counts the values twice. The first pass covers the full range of the visible columns and only
// serves to find the height of the Y axis; the second covers the X range in use and yields the
// bins that are drawn.
void ChartWidget::buildHistogram()
{
    if (!m_model)
        return;
    const QStringList titles = m_model->getColumnTitles(m_config.histogram_columns);
    std::vector<std::shared_ptr<const std::vector<float>>> values;
    for (int column : m_config.histogram_columns)
        values.push_back(columnValues(column));
    std::vector<bool> visible(values.size(), true);
    // The hidden list holds positions among the histogram columns, and one that lies outside the
    // current list is passed over.
    for (int h : m_config.hidden_histogram)
        if (h >= 0 && std::size_t(h) < visible.size())
            visible[std::size_t(h)] = false;

    std::vector<const std::vector<float>*> shown;
    for (std::size_t d = 0; d < values.size(); ++d)
        if (visible[d])
            shown.push_back(values[d].get());
    const auto [lo, hi] = fivePercentRange(shown);
    // A count below 1 makes one bin.
    const int n = std::max(m_config.bin_count, 1);
    // The upper limit is exclusive. With 4 bins over 0 to 8 the width is 2, and a value of 5 gives
    // 2.5 and so bin 2. The clamp catches a value just below the limit whose quotient rounds up to
    // n, which would index past the end.
    const auto countInto = [n](const std::vector<float>& data, double from, double to) {
        std::vector<int> counts(std::size_t(n), 0);
        const double width = (to - from) / n;
        for (float v : data) {
            if (std::isnan(v) || !(v >= from && v < to))
                continue;
            const double index = std::trunc((v - from) / width);
            counts[std::size_t(std::clamp(index, 0.0, double(n - 1)))]++;
        }
        return counts;
    };
    long long maxCount = 0;
    for (std::size_t d = 0; d < values.size(); ++d) {
        if (!visible[d])
            continue;
        const std::vector<int> counts = countInto(*values[d], lo, hi);
        // Counts of 2, 3 and 1 peak at 3, or at 6 when cumulative, because running then carries on
        // from bin to bin.
        long long running = 0;
        for (int c : counts) {
            running = m_config.cumulative ? running + c : c;
            maxCount = std::max(maxCount, running);
        }
    }
    // The headroom is 5 % but at least one count, rounded up: 6 gives 7, and 100 gives 105.
    const double yTop = maxCount > 0 ? std::ceil(double(maxCount) + std::max(0.05 * double(maxCount), 1.0)) : 10;

    double from = lo, to = hi;
    if (m_config.fit_axes_pending[HistogramChart]) {
        setAxisRanges(lo, hi, 0, yTop, true);
        m_config.fit_axes_pending[HistogramChart] = false;
    } else {
        // Without a pending fit the bins are laid over the current X range, so a narrower range
        // gets the same number of finer bins.
        from = m_config.histogram_x.min;
        to = m_config.histogram_x.max;
        // New bin settings change the heights, so the Y defaults follow them. A zoomed Y axis
        // keeps its view and takes only the defaults.
        if (binSettingsChanged) {
            ChartAxisConfig& y = m_config.currentYAxis();
            y.default_min = 0;
            y.default_max = yTop;
            if (!y.zoomed) {
                y.min = 0;
                y.max = yTop;
            }
        }
    }
    QStringList kept;
    for (const QString& title : titles)
        if (!title.trimmed().isEmpty())
            kept << title.trimmed();
    setAxisTitles(kept.join(QStringLiteral(", ")), titles);
    m_chart->setConfiguration(m_config);

    // The bins use single precision, so the range is checked after narrowing: 16777216 and
    // 16777216.5 differ as doubles but are the same float, which would make the width zero.
    const float fromF = float(from), toF = float(to);
    if (!(fromF < toF)) {
        qWarning("Invalid x-axis range for histogram: min=%f, max=%f", from, to);
        return;
    }
    const float width = (toF - fromF) / float(n);
    // Only the left edge of each bin is stored; 4 bins over 0 to 8 give 0, 2, 4 and 6.
    std::vector<float> edges(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        edges[std::size_t(i)] = fromF + float(i) * width;
    // Hidden columns are counted as well, which keeps frequencies in step with titles. The
    // arithmetic is in float like that of the edges.
    std::vector<std::vector<int>> frequencies;
    for (const auto& data : values) {
        std::vector<int> counts(std::size_t(n), 0);
        for (float v : *data) {
            if (std::isnan(v) || !(v >= fromF && v < toF))
                continue;
            const float index = std::trunc((v - fromF) / width);
            counts[std::size_t(std::clamp(index, 0.0f, float(n - 1)))]++;
        }
        frequencies.push_back(std::move(counts));
    }
    hideMessage();
    m_chart->setHistogramData(titles, edges, frequencies);
    ignoreControlChanges = false;
    binSettingsChanged = false;
}

void ChartWidget::computeXYBounds(const std::vector<float>& xs, const std::vector<const std::vector<float>*>& series,
                                  double& xMin, double& xMax, double& yMin, double& yMax) const
{
    // The least and greatest finite values, in parts on threads of their own for a long list
    // (the same whatever the parts: each is a least or greatest of some of the values).
    const auto bounds = [](const std::vector<float>& values, double& lo, double& hi) {
        const std::size_t n = values.size();
        const int parts = chartWorkParts(n);
        // Each part starts from the limits passed in and writes only its own slot, so the threads
        // need no lock. Starting there also lets the calls for several series add up to one common
        // range.
        std::vector<std::pair<double, double>> found(std::size_t(parts), {lo, hi});
        runChartParts(parts, [&](int part) {
            auto& [low, high] = found[std::size_t(part)];
            // Neighbouring parts share their boundary, so no value is missed or read twice: 10
            // values in 3 parts give 0 to 3, 3 to 6 and 6 to 10, each end exclusive.
            for (std::size_t i = n * std::size_t(part) / std::size_t(parts); i < n * std::size_t(part + 1) / std::size_t(parts);
                 ++i)
                if (const float v = values[i]; std::isfinite(v)) {
                    low = std::min(low, double(v));
                    high = std::max(high, double(v));
                }
        });
        for (const auto& [low, high] : found) {
            lo = std::min(lo, low);
            hi = std::max(hi, high);
        }
    };
    const double big = std::numeric_limits<double>::max();
    xMin = yMin = big;
    xMax = yMax = -big;
    bounds(xs, xMin, xMax);
    for (const std::vector<float>* values : series)
        bounds(*values, yMin, yMax);
    if (xMin > xMax) {
        xMin = 0;
        xMax = 100;
    }
    if (yMin > yMax) {
        yMin = 0;
        yMax = 100;
    }
    widenXY(xMin, xMax);
    widenXY(yMin, yMax);
}

// Changes only m_config; the builders pass it to the chart afterwards. The defaults are kept apart
// from the current range, so a caller can move the view without changing them.
void ChartWidget::setAxisRanges(double xMin, double xMax, double yMin, double yMax, bool alsoDefaults)
{
    ChartAxisConfig& x = m_config.currentXAxis();
    ChartAxisConfig& y = m_config.currentYAxis();
    x.min = xMin;
    x.max = xMax;
    y.min = yMin;
    y.max = yMax;
    if (alsoDefaults) {
        x.default_min = xMin;
        x.default_max = xMax;
        y.default_min = yMin;
        y.default_max = yMax;
    }
}

// A title already present survives a rebuild unless it is blank or resetAxisTitles asks for new
// ones. That flag is used up here, so it affects one build only.
void ChartWidget::setAxisTitles(const QString& xTitle, const QStringList& yTitles)
{
    QString xCandidate = xTitle.trimmed();
    QStringList named;
    for (const QString& title : yTitles)
        if (!title.trimmed().isEmpty())
            named << title.trimmed();
    QString yCandidate = named.join(QStringLiteral(", "));
    if (m_config.chart_type == HistogramChart)
        yCandidate = QStringLiteral("Count");
    if (m_config.chart_type == PieChart) {
        xCandidate.clear();
        yCandidate.clear();
    }
    ChartAxisConfig& x = m_config.currentXAxis();
    ChartAxisConfig& y = m_config.currentYAxis();
    if (resetAxisTitles || x.title.trimmed().isEmpty())
        x.title = xCandidate;
    if (resetAxisTitles || y.title.trimmed().isEmpty())
        y.title = yCandidate;
    resetAxisTitles = false;
}

// Allows data points on a line chart only while few enough lie within the X range. The count comes
// from arithmetic for the row index and from a binary search for numbers and dates.
void ChartWidget::updateDataPointVisibility()
{
    if (m_config.chart_type != LineChart)
        return;
    const double a = m_config.line_x.min, b = m_config.line_x.max;
    if (!std::isfinite(a) || !std::isfinite(b) || a > b)
        return;
    long long count = 0;
    if (m_model && !m_config.y_columns.empty()) {
        if (m_config.x_column < 0) {
            // The row index: the whole numbers in [a, b] below the row count.
            const long long n = std::max(dataRowCount(m_model), 0);
            // For a range of -0.5 to 4.2 over 10 rows this runs from 0 to 4 and counts 5. An empty
            // table makes the upper end -1 and the count 0.
            const double from = std::max(std::ceil(a), 0.0), to = std::min(std::floor(b), double(n - 1));
            count = to >= from ? (long long)(to - from) + 1 : 0;
        } else {
            // Both ends are inclusive and the list must be ascending. In 1, 2, 2, 5 the range 2 to
            // 4 starts at position 1 and ends before position 3, so it holds 2 points. It is
            // generic because the two lists may differ in element type.
            const auto inRange = [&](const auto& xs) -> long long {
                const auto lo = std::partition_point(xs.begin(), xs.end(), [&](double v) { return v < a; });
                const auto hi = std::partition_point(xs.begin(), xs.end(), [&](double v) { return v <= b; });
                return hi > lo ? hi - lo : 0;
            };
            count = m_pointsFromChart ? inRange(m_chart->xValueList()) : inRange(m_pointXs);
        }
    }
    // Two points for every three pixels of plot width, so 900 pixels allow 600. The floor of 1
    // covers a plot area without any width.
    const int limit = std::max(2 * m_chart->plotArea().width() / 3, 1);
    if (count <= limit) {
        m_config.points_allowed = true;
        m_config.line_show_points = m_config.line_show_points_choice;
    } else {
        // The user's choice is saved only on the step from allowed to not allowed. On a later call
        // line_show_points is already forced to false, and saving it then would lose the choice
        // that is restored when fewer points are in view.
        if (m_config.points_allowed)
            m_config.line_show_points_choice = m_config.line_show_points;
        m_config.points_allowed = false;
        m_config.line_show_points = false;
    }
}
