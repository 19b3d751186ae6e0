// The chart tab end to end: a table's columns charted through the tab, the builders of every
// kind, and what the tab does with the panel's and the chart's changes.
#include "chart_fixture.h"

#include "charts/Chart.h"
#include "charts/ChartControlsWidget.h"
#include "charts/ChartSeriesBuilder.h"
#include "charts/ChartWidget.h"
#include "charts/ColumnListWidgets.h"
#include "core/NumberUtils.h"
#include "model/TableModel.h"
#include "support/PaintedTexts.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using charttest::loadTable;
using charttest::selectColumns;

namespace {

QImage renderChart(Chart& chart, QSize size)
{
    chart.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    chart.render(&painter, QColor(Qt::white), QColor(Qt::black));
    return image;
}

// The texts the chart draws at the size, in the order drawn.
QStringList drawnTexts(Chart& chart, QSize size)
{
    chart.resize(size);
    support::TextRecordingDevice device(size);
    QPainter painter(&device);
    chart.render(&painter, QColor(Qt::white), QColor(Qt::black));
    painter.end();
    return device.texts();
}

// Changes the tab's configuration as the panel would, with a rebuild.
void applyFromPanel(ChartWidget& tab, const std::function<void(ChartConfiguration&)>& change)
{
    ChartConfiguration c = tab.configuration();
    change(c);
    tab.onControlsChanged(c, true);
}

// The table's chart command on the columns; with two numeric columns the first build succeeds,
// after which the tab takes the panel's changes.
void chartColumns(ChartWidget& tab, TableModel& model, std::initializer_list<int> columns)
{
    selectColumns(model, columns);
    tab.chartSelectedColumns();
    tab.updateChart();
}

} // namespace

class TestChartTab : public QObject
{
    Q_OBJECT

private slots:
    void scatterEndToEnd()
    {
        auto table = loadTable(charttest::xyzGrid());
        selectColumns(*table.model, {0, 1});
        ChartWidget tab(table.model.get(), Settings());
        tab.chartSelectedColumns();
        tab.updateChart();
        const ChartConfiguration& c = tab.configuration();
        QCOMPARE(c.chart_type, int(ScatterChart));
        QCOMPARE(c.x_column, 0);
        QCOMPARE(c.y_columns, std::vector<int>{1});
        // X from the column's range 1..10 widened by 20 %, Y over the series 2..20 likewise.
        QCOMPARE(c.scatter_x.min, 1 - 0.2 * 9);
        QCOMPARE(c.scatter_x.max, 10 + 0.2 * 9);
        QCOMPARE(c.scatter_y.min, 2 - 0.2 * 18);
        QCOMPARE(c.scatter_y.max, 20 + 0.2 * 18);
        QCOMPARE(c.scatter_x.title, QStringLiteral("X"));
        QCOMPARE(c.scatter_y.title, QStringLiteral("Y"));
        QVERIFY(tab.message().isEmpty());

        Chart& chart = *tab.chart();
        const QImage image = renderChart(chart, QSize(800, 600));
        const QPoint at = chart.dataToPixel(5, 10);
        QVERIFY(chart.plotArea().contains(at));
        QCOMPARE(image.pixelColor(at), chart.palette().front());
        QCOMPARE(chart.palette().front(), QColor(Qt::blue));
        // No dot where there is no point.
        QCOMPARE(image.pixelColor(chart.dataToPixel(5, 18)), QColor(Qt::white));
    }

    void everyKindRendersWithLegend()
    {
        auto table = loadTable(charttest::xyzGrid());
        selectColumns(*table.model, {0, 1});
        ChartWidget tab(table.model.get(), Settings());
        tab.chartSelectedColumns();
        tab.updateChart();
        for (int kind : {LineChart, HistogramChart}) {
            applyFromPanel(tab, [&](ChartConfiguration& c) {
                c.chart_type = kind;
                c.show_legend = true;
                if (kind == HistogramChart)
                    c.histogram_columns = {1};
            });
            QVERIFY2(tab.message().isEmpty(), qPrintable(tab.message()));
            const QImage image = renderChart(*tab.chart(), QSize(800, 600));
            QVERIFY(charttest::pixelsNear(image, tab.chart()->palette().front(), 0) > 100);
            QCOMPARE(tab.chart()->buildLegendEntries().names, QStringList{QStringLiteral("Y")});
        }
        // Bars and pies need labels: over the numeric X they say so, over the text column they draw.
        for (int kind : {BarChart, PieChart}) {
            applyFromPanel(tab, [&](ChartConfiguration& c) {
                c.chart_type = kind;
                c.x_column = 0;
            });
            QCOMPARE(tab.message(), QStringLiteral("%1 require non-numerical X-axis data.")
                                        .arg(kind == BarChart ? QStringLiteral("Bar charts") : QStringLiteral("Pie charts")));
            applyFromPanel(tab, [&](ChartConfiguration& c) { c.x_column = 3; });
            QVERIFY(tab.message().isEmpty());
            const QImage image = renderChart(*tab.chart(), QSize(800, 600));
            QVERIFY(charttest::pixelsNear(image, tab.chart()->palette().front(), 0) > 100);
            const QStringList names = tab.chart()->buildLegendEntries().names;
            QCOMPARE(names, kind == PieChart ? (QStringList{"a", "b", "c"}) : QStringList{QStringLiteral("Y")});
        }
    }

    void selectionPicksKindAndColumns()
    {
        auto table = loadTable(QStringLiteral("A,B,C,When,Word,Note|1,2,3,2024-01-01,x,p|2,4,9,2024-01-03,y,q"));
        ChartWidget tab(table.model.get(), Settings());
        selectColumns(*table.model, {0, 1, 2});
        tab.chartSelectedColumns();
        tab.updateChart();
        QCOMPARE(tab.configuration().x_column, 0);
        QCOMPARE(tab.configuration().y_columns, (std::vector<int>{1, 2}));
        QCOMPARE(tab.configuration().scatter_y.title, QStringLiteral("B, C"));
        QCOMPARE(tab.configuration().histogram_columns, (std::vector<int>{0, 1, 2}));

        // One numeric column: no X dataset yet; adding another column makes it the X.
        selectColumns(*table.model, {1});
        tab.chartSelectedColumns();
        tab.updateChart();
        QCOMPARE(tab.message(), QStringLiteral("X Axis dataset required."));
        selectColumns(*table.model, {0});
        tab.onAddSelectedColumnButtonClicked();
        QCOMPARE(tab.configuration().x_column, 0);
        QVERIFY(tab.message().isEmpty());

        // Text columns: dates give a line chart over days, other words a bar chart.
        table.model->date_ordering = YEAR_MONTH_DAY;
        selectColumns(*table.model, {3, 4});
        tab.chartSelectedColumns();
        QCOMPARE(tab.configuration().chart_type, int(LineChart));
        QCOMPARE(tab.configuration().x_column, 3);
        tab.updateChart();
        QVERIFY(tab.configuration().x_is_datetime);
        QCOMPARE(tab.configuration().datetime_unit_ms, 86400000.0);
        QCOMPARE(tab.chart()->xValueList(), (std::vector<float>{0, 2}));
        QCOMPARE(tab.chart()->formatXValue(2), QStringLiteral("2024-01-03"));
        selectColumns(*table.model, {4, 5});
        tab.chartSelectedColumns();
        QCOMPARE(tab.configuration().chart_type, int(BarChart));
    }

    void numericXDropsTextRows()
    {
        auto table = loadTable(QStringLiteral("X,Y|10,1|abc,2|2.5,3|1e999,4"));
        ChartWidget tab(table.model.get(), Settings());
        selectColumns(*table.model, {0, 1});
        tab.chartSelectedColumns();
        tab.updateChart();
        QCOMPARE(tab.configuration().chart_type, int(ScatterChart));
        const std::vector<float>& xs = tab.chart()->xValueList();
        QCOMPARE(xs.size(), std::size_t(3));
        QCOMPARE(xs[0], 2.5f);
        QCOMPARE(xs[1], 10.0f);
        QVERIFY(std::isinf(xs[2]));
        QCOMPARE(tab.chart()->ySeriesList()[0], (std::vector<float>{3, 1, 4}));
        // The infinite X stays in the data but the fitted range is finite.
        QVERIFY(std::isfinite(tab.configuration().scatter_x.min) && std::isfinite(tab.configuration().scatter_x.max));
        QCOMPARE(tab.configuration().scatter_x.max, 10 + 0.2 * 7.5);
        renderChart(*tab.chart(), QSize(400, 300));
    }

    // The tab reads a cell as the grid shows it: its text ends at its first NUL and a leading
    // byte-order mark is no part of it. An X cell that is a lone NUL is empty, so the X column
    // holds numbers only; a Y cell behind a byte-order mark is its number.
    void cellsReadAsTheGridShowsThem()
    {
        const QChar nul(0);
        const QChar bom(0xFEFF);
        auto table = loadTable(QStringLiteral("X,Y|1,%1%2|2,6|%3,7|3,8%3x").arg(bom, QStringLiteral("5"), nul));
        const TableModel& model = *table.model;
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("5"));
        QCOMPARE(model.data(model.index(3, 0)).toString(), QString());
        QCOMPARE(model.data(model.index(4, 1)).toString(), QStringLiteral("8"));

        ChartWidget tab(table.model.get(), Settings());
        chartColumns(tab, *table.model, {0, 1});
        QCOMPARE(tab.configuration().chart_type, int(ScatterChart));
        QCOMPARE(tab.chart()->xValueList(), (std::vector<float>{1, 2, 3}));
        QCOMPARE(tab.chart()->ySeriesList().at(0), (std::vector<float>{5, 6, 8}));
        QCOMPARE(tab.configuration().scatter_y.min, 5 - 0.2 * 3);
        // Numbers only: a bar chart over X asks for labels.
        applyFromPanel(tab, [](ChartConfiguration& c) { c.chart_type = BarChart; });
        QCOMPARE(tab.message(), QStringLiteral("Bar charts require non-numerical X-axis data."));
    }

    // The tab reads a column once for its class and its values: the same as the two readers.
    void oneReadOfAColumn()
    {
        auto table = loadTable(QStringLiteral("V|1| 2 |x|\u00a03\u00a0||$4|5e999"));
        const ColumnNumericSummary classified = classifyColumn(table.model.get(), 0);
        std::vector<float> values;
        const ColumnNumericSummary combined = readColumn(table.model.get(), 0, values);
        QCOMPARE(combined.hasNumbers, classified.hasNumbers);
        QCOMPARE(combined.hasText, classified.hasText);
        QCOMPARE(combined.min, classified.min);
        QCOMPARE(combined.max, classified.max);
        QCOMPARE(combined.min, 1.0);
        QCOMPARE(combined.max, 4.0);
        const std::vector<float> read = readColumnValues(table.model.get(), 0);
        QCOMPARE(values.size(), read.size());
        for (std::size_t i = 0; i < read.size(); ++i)
            QVERIFY(values[i] == read[i] || (std::isnan(values[i]) && std::isnan(read[i])));
        // The build reads the text as it is: a padded number is not one there.
        QVERIFY(std::isnan(values[1]));
    }

    // The points gathered from the columns are ordered as a stable sort by X orders them (-0
    // before +0), on one thread and in parts on several, from all rows or from a list of them.
    // Columns read together in one pass over the rows give each cell the number parser's
    // value, bit for bit (plain numbers take a shorter way there), and each column the summary
    // of its trimmed texts; a column outside the table reads as NaN. On a few tricky cells with
    // both decimal conventions, and on enough rows to be read in parts on several threads.
    void columnsReadTogetherAsTheParserReadsEachCell()
    {
        const QStringList dotCells{"0", "-0", "007", ".5", "5.", "-.5", "123456789012345", "1234567890123456",
                                   "0.1", "3.14159", "-2.5", " 7", "", "x", "1.2.3", "--1", "+1", "1e3", "$5",
                                   "12345678.87654321", "0.000000000000001", "99999999999999.9", "-", ".",
                                   "\"1,234\"", "\u0663", "9007199254740993", "-999999999999999",
                                   "123456789012345678901", "0.1234567890123456789"};
        QStringList commaCells = dotCells;
        for (QString& cell : commaCells)
            cell = cell == QLatin1String("\"1,234\"") ? QStringLiteral("1.234,5") : QString(cell).replace('.', ',');
        QStringList generated;
        std::uint32_t seed = 29;
        for (int i = 0; i < 250000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            generated << (seed % 97 == 0 ? QString() : QStringLiteral("%1.%2").arg(int(seed >> 12) - 500000).arg(seed % 100));
        }
        struct Case
        {
            QStringList cells;
            NumberFormatType format;
            QString delimiter;
        };
        for (const Case& c : {Case{dotCells, DOT_DECIMAL, QStringLiteral(",")}, Case{commaCells, COMMA_DECIMAL, QStringLiteral(";")},
                              Case{generated, DOT_DECIMAL, QStringLiteral(",")}}) {
            const int n = int(c.cells.size());
            QStringList lines{QStringLiteral("A%1B%1C").arg(c.delimiter)};
            for (int r = 0; r < n; ++r)
                lines << QStringList{c.cells[r], c.cells[n - 1 - r], c.cells[(r + 5) % n]}.join(c.delimiter);
            auto table = loadTable(lines.join(QLatin1Char('|')), c.format, c.delimiter);
            const char decimal = c.format == COMMA_DECIMAL ? ',' : '.', group = c.format == COMMA_DECIMAL ? '.' : ',';
            std::vector<float> a, b, outside;
            const std::vector<ColumnNumericSummary> summaries =
                readColumns(table.model.get(), {0, 1, 2, 7}, {&a, &b, nullptr, &outside});
            QCOMPARE(summaries.size(), std::size_t(4));
            QCOMPARE(a.size(), std::size_t(n));
            QVERIFY(std::all_of(outside.begin(), outside.end(), [](float v) { return std::isnan(v); }));
            QCOMPARE(outside.size(), std::size_t(n));
            QVERIFY(!summaries[3].hasNumbers && !summaries[3].hasText);
            const TableData& data = table.model->tableData();
            for (int column = 0; column < 3; ++column) {
                ColumnNumericSummary expected;
                int mismatches = 0;
                for (int r = 0; r < n; ++r) {
                    const QString text = data.getData(r + 1, column).toString();
                    const float value = float(fastStringToDouble(text.toUtf8().constData(), true, decimal, group));
                    const std::vector<float>* read = column == 0 ? &a : column == 1 ? &b : nullptr;
                    if (read && std::memcmp(&(*read)[std::size_t(r)], &value, sizeof value) != 0 && mismatches++ < 5)
                        qWarning("column %d, cell \"%s\": %g read, %g expected", column, qPrintable(text),
                                 double((*read)[std::size_t(r)]), double(value));
                    const QString trimmed = text.trimmed();
                    if (trimmed.isEmpty())
                        continue;
                    const double v = fastStringToDouble(QStringView(trimmed), true, decimal, group);
                    if (std::isfinite(v)) {
                        expected.hasNumbers = true;
                        expected.min = std::min(expected.min, v);
                        expected.max = std::max(expected.max, v);
                    } else {
                        expected.hasText = true;
                    }
                }
                QCOMPARE(mismatches, 0);
                const ColumnNumericSummary& got = summaries[std::size_t(column)];
                QCOMPARE(got.hasNumbers, expected.hasNumbers);
                QCOMPARE(got.hasText, expected.hasText);
                QCOMPARE(got.min, expected.min);
                QCOMPARE(got.max, expected.max);
            }
        }
    }

    // Both the bucket sort and the already-ascending path (X sorted beforehand), all rows and a
    // row list; the Y bounds reported beside the points are those of their finite values.
    void gatherOrdersAsAStableSort()
    {
        const float inf = std::numeric_limits<float>::infinity();
        const auto before = [](float p, float q) { return p < q || (p == q && std::signbit(p) && !std::signbit(q)); };
        for (const int n : {50, 300000})
            for (const bool ascending : {false, true}) {
                std::uint32_t seed = 11;
                const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
                const std::size_t count = std::size_t(n);
                std::vector<float> x(count), y(count), z(count);
                for (int i = 0; i < n; ++i) {
                    x[std::size_t(i)] = float(int(next() % 2000)) / 8 - 120; // many repeats, both signs
                    y[std::size_t(i)] = float(i);
                    z[std::size_t(i)] = float(-i);
                }
                x[3] = inf;
                x[5] = -inf;
                x[7] = 0.0f;
                x[9] = -0.0f;
                x[std::size_t(n - 1)] = -1e30f;
                // Non-finite Ys stay in the points but out of the bounds; the greatest and least
                // finite ones sit on rows of either order.
                y[2] = inf;
                y[4] = std::nanf("");
                y[6] = 1e20f;
                z[8] = -inf;
                z[10] = -3e20f;
                if (ascending)
                    std::stable_sort(x.begin(), x.end(), before);
                std::vector<int> rows;
                for (int i = 0; i < n; ++i)
                    if (i % 3 != 1)
                        rows.push_back(i);
                const std::vector<int>* const lists[] = {nullptr, &rows};
                for (const std::vector<int>* list : lists) {
                    std::vector<int> order = list ? *list : std::vector<int>();
                    if (!list)
                        for (int i = 0; i < n; ++i)
                            order.push_back(i);
                    std::stable_sort(order.begin(), order.end(),
                                     [&](int a, int b) { return before(x[std::size_t(a)], x[std::size_t(b)]); });
                    std::vector<float> xs;
                    std::vector<std::vector<float>> series;
                    std::vector<std::pair<double, double>> bounds;
                    gatherSortedByX(x, list, {&y, &z}, xs, series, &bounds);
                    QCOMPARE(xs.size(), order.size());
                    QCOMPARE(series.size(), std::size_t(2));
                    const double big = std::numeric_limits<double>::max();
                    std::vector<std::pair<double, double>> expected(2, {big, -big});
                    bool same = true;
                    for (std::size_t k = 0; k < order.size() && same; ++k) {
                        const std::size_t r = std::size_t(order[k]);
                        same = std::memcmp(&xs[k], &x[r], sizeof(float)) == 0 &&
                               std::memcmp(&series[0][k], &y[r], sizeof(float)) == 0 &&
                               std::memcmp(&series[1][k], &z[r], sizeof(float)) == 0;
                        if (!same)
                            qWarning("n %d, ascending %d, place %zu: row %zu expected", n, int(ascending), k, r);
                        for (std::size_t s = 0; s < 2; ++s)
                            if (const float v = (s == 0 ? y : z)[r]; std::isfinite(v)) {
                                expected[s].first = std::min(expected[s].first, double(v));
                                expected[s].second = std::max(expected[s].second, double(v));
                            }
                    }
                    QVERIFY(same);
                    QCOMPARE(bounds, expected);
                }
            }
    }

    // The fitted Y range is that of the finite values of the shown series of the kept rows,
    // whether the rows came in X order or not, with a hidden series left out.
    void fittedYRangeOfShownSeries()
    {
        const double pad = 0.2;
        struct Case
        {
            const char* rows;
            std::vector<int> hidden;
            double low, high;
        };
        const Case cases[] = {
            {"X,Y,Z|3,1,|1,-1e999,-3|2,8,|5,,|4,2,", {}, -3, 8},   // unsorted X
            {"X,Y,Z|1,1,|2,1e999,-3|3,8,|4,2,", {}, -3, 8},        // ascending X
            {"X,Y,Z|3,1,-40|1,4,|2,8,90|4,2,", {1}, 1, 8},         // Z hidden
            {"X,Y,Z|3,1,|abc,50,|2,8,-3|4,2,", {}, -3, 8},         // a row without X left out
        };
        for (const Case& c : cases) {
            const QString text = QString::fromLatin1(c.rows);
            auto table = loadTable(text);
            ChartWidget tab(table.model.get(), Settings());
            selectColumns(*table.model, {0, 1, 2});
            tab.chartSelectedColumns();
            tab.updateChart();
            ChartConfiguration config = tab.configuration();
            config.hidden_y = c.hidden;
            config.fit_axes_pending[ScatterChart] = true;
            tab.onControlsChanged(config, true);
            tab.updateChart();
            QCOMPARE(tab.configuration().chart_type, int(ScatterChart));
            QCOMPARE(tab.configuration().x_column, 0);
            const double span = c.high - c.low;
            QCOMPARE(tab.configuration().scatter_y.min, c.low - pad * span);
            QCOMPARE(tab.configuration().scatter_y.max, c.high + pad * span);
        }
    }

    // A scatter plot's first picture is counted from the points in row order; the chart orders
    // them by X afterwards (at once for a trend line, before any later view, or when idle). Every
    // picture and read-out equals that of a chart whose points were in X order from the start,
    // with rows left out for a text X and infinite Xs kept in the data but out of the window.
    void firstPictureFromRowOrderMatchesXOrder()
    {
        // With rows whose X is text (left out) and without (the column values are the points).
        for (const bool textRows : {true, false}) {
            QStringList lines{QStringLiteral("X,Y,Z")};
            std::uint32_t seed = 5;
            const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
            for (int r = 0; r < 11500; ++r) {
                const int kind = r % 23;
                const QString x = kind == 3                ? QStringLiteral("1e999")
                                  : kind == 7              ? QStringLiteral("-1e999")
                                  : kind == 11 && textRows ? QStringLiteral("n/a")
                                                           : QString::number(double(next() % 4000) / 16 - 50);
                const QString z = r % 5 == 0 ? QString() : QString::number(int(next() % 300));
                lines << QStringLiteral("%1,%2,%3").arg(x).arg(int(next() % 200) - 80).arg(z);
            }
            const std::size_t points = textRows ? 11500 - 500 : 11500;
            auto table = loadTable(lines.join(QLatin1Char('|')));
            for (const bool trend : {false, true})
                for (const QSize size : {QSize(300, 220), QSize(900, 640)}) {
                    ChartWidget rowOrder(table.model.get(), Settings()), xOrder(table.model.get(), Settings());
                    for (ChartWidget* tab : {&rowOrder, &xOrder}) {
                        chartColumns(*tab, *table.model, {0, 1, 2});
                        applyFromPanel(*tab, [&](ChartConfiguration& c) { c.scatter_trend_line = trend; });
                        QVERIFY2(tab->message().isEmpty(), qPrintable(tab->message()));
                    }
                    Chart& chart = *rowOrder.chart();
                    Chart& reference = *xOrder.chart();
                    QVERIFY(!chart.pointsInXOrder());
                    QCOMPARE(reference.xValueList().size(), points);
                    QVERIFY(reference.pointsInXOrder());

                    const QImage first = renderChart(chart, size);
                    QCOMPARE(first, renderChart(reference, size));
                    QCOMPARE(charttest::pixelsNear(first, chart.palette().front(), 40) > 50, true);
                    QCOMPARE(chart.pointsInXOrder(), trend);
                    // The next view: a zoom step at the plot's centre.
                    for (Chart* c : {&chart, &reference})
                        c->zoomAt(0.8, c->plotArea().center(), true, true);
                    QCOMPARE(renderChart(chart, size), renderChart(reference, size));
                    QVERIFY(chart.pointsInXOrder());
                    for (const QPoint at : {chart.plotArea().center(), chart.plotArea().center() + QPoint(20, -15)}) {
                        const Readout a = chart.readoutAt(at), b = reference.readoutAt(at);
                        QCOMPARE(a.title, b.title);
                        QCOMPARE(a.entries.size(), b.entries.size());
                        for (std::size_t k = 0; k < a.entries.size(); ++k)
                            QCOMPARE(a.entries[k].text, b.entries[k].text);
                    }
                    QCOMPARE(chart.xValueList(), reference.xValueList());
                    QCOMPARE(chart.ySeriesList().size(), std::size_t(2));
                    for (std::size_t k = 0; k < 2; ++k) // bit for bit: Z holds NaNs
                        QVERIFY(chart.ySeriesList()[k].size() == reference.ySeriesList()[k].size() &&
                                std::memcmp(chart.ySeriesList()[k].data(), reference.ySeriesList()[k].data(),
                                            chart.ySeriesList()[k].size() * sizeof(float)) == 0);
                }

            // Once the first picture is up, the order is made when the event loop is idle.
            ChartWidget tab(table.model.get(), Settings());
            chartColumns(tab, *table.model, {0, 1});
            renderChart(*tab.chart(), QSize(400, 300));
            QVERIFY(!tab.chart()->pointsInXOrder());
            QTRY_VERIFY(tab.chart()->pointsInXOrder());
            QVERIFY(std::is_sorted(tab.chart()->xValueList().begin(), tab.chart()->xValueList().end()));
        }
    }

    void commaDecimalTable()
    {
        auto table = loadTable(QStringLiteral("X;Y|1,5;3,0|2,5;4,0"), COMMA_DECIMAL, QStringLiteral(";"));
        ChartWidget tab(table.model.get(), Settings());
        selectColumns(*table.model, {0, 1});
        tab.chartSelectedColumns();
        tab.updateChart();
        QCOMPARE(tab.chart()->xValueList(), (std::vector<float>{1.5f, 2.5f}));
        QCOMPARE(tab.chart()->ySeriesList()[0], (std::vector<float>{3.0f, 4.0f}));
    }

    void lineOverIndexAndDataPoints()
    {
        QStringList lines{QStringLiteral("V,W")};
        for (int i = 0; i < 1000; ++i)
            lines << QStringLiteral("%1,%2").arg(i % 7).arg(i % 5);
        auto table = loadTable(lines.join(QLatin1Char('|')));
        ChartWidget tab(table.model.get(), Settings());
        chartColumns(tab, *table.model, {0, 1});
        tab.resize(800, 700);
        tab.chart()->resize(600 + 80, 400);
        tab.chart()->updateLayout();
        QCOMPARE(tab.chart()->plotArea().width(), 600);
        applyFromPanel(tab, [](ChartConfiguration& c) {
            c.chart_type = LineChart;
            c.x_column = -1;
            c.y_columns = {0};
        });
        QCOMPARE(tab.configuration().line_x.title, QStringLiteral("Index"));
        QCOMPARE(tab.chart()->xValueList().size(), std::size_t(1000));
        // 1,000 points in view over 600 pixels (limit 400): the dots go, the choice stays.
        QVERIFY(!tab.configuration().points_allowed);
        QVERIFY(!tab.configuration().line_show_points);
        QVERIFY(tab.configuration().line_show_points_choice);
        applyFromPanel(tab, [](ChartConfiguration& c) {
            c.line_x.min = 0;
            c.line_x.max = 299;
        });
        QVERIFY(tab.configuration().points_allowed);
        QVERIFY(tab.configuration().line_show_points);
    }

    void histogramBins()
    {
        QStringList lines{QStringLiteral("V,W")};
        for (int i = 1; i <= 10; ++i)
            lines << QStringLiteral("%1,%1").arg(i);
        auto table = loadTable(lines.join(QLatin1Char('|')));
        ChartWidget tab(table.model.get(), Settings());
        chartColumns(tab, *table.model, {0, 1});
        applyFromPanel(tab, [](ChartConfiguration& c) {
            c.chart_type = HistogramChart;
            c.histogram_columns = {0};
        });
        const ChartConfiguration& c = tab.configuration();
        QVERIFY(std::abs(c.histogram_x.min - 0.55) < 1e-9);
        QVERIFY(std::abs(c.histogram_x.max - 10.45) < 1e-9);
        QCOMPARE(c.histogram_y.max, 2.0);
        QCOMPARE(c.histogram_y.title, QStringLiteral("Count"));
        QCOMPARE(tab.chart()->histogramCountList()[0], std::vector<int>(10, 1));

        applyFromPanel(tab, [](ChartConfiguration& c) { c.bin_count = 4; });
        QCOMPARE(tab.chart()->histogramCountList()[0], (std::vector<int>{3, 2, 2, 3}));
        QVERIFY(std::abs(tab.chart()->histogramBinList()[1] - 3.025f) < 1e-4);
        applyFromPanel(tab, [](ChartConfiguration& c) { c.cumulative = true; });
        QCOMPARE(tab.configuration().cumulative_y.max, 11.0);
        // A count below 1 makes one bin.
        applyFromPanel(tab, [](ChartConfiguration& c) { c.bin_count = 0; });
        QCOMPARE(tab.chart()->histogramBinList().size(), std::size_t(1));
        QCOMPARE(tab.chart()->histogramCountList()[0], std::vector<int>{10});
    }

    // The bin edges under a histogram, and in its read-out, as the edges of evenly spaced bins:
    // to a hundredth of a bin width, without the noise of the single-precision edges.
    void histogramBinLabels_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("firstBin");
        // 0.5 .. 4.5 gives the range 0.3 .. 4.7, bins 0.44 wide (0.29999998 as a float).
        QTest::newRow("edges below one") << 0 << QStringList{"0.3", "0.74", "1.18", "1.62", "2.06", "2.5", "2.94", "3.38", "3.82", "4.26"}
                                         << QStringLiteral("Bin: [0.3, 0.74)");
        // 10 .. 90 gives 6 .. 94, bins 8.8 wide (67.600006 and 85.200005 as floats).
        QTest::newRow("edges above one") << 1 << QStringList{"6", "14.8", "23.6", "32.4", "41.2", "50", "58.8", "67.6", "76.4", "85.2"}
                                         << QStringLiteral("Bin: [6, 14.8)");
    }
    void histogramBinLabels()
    {
        QFETCH(int, column);
        QFETCH(QStringList, labels);
        QFETCH(QString, firstBin);
        auto table = loadTable(QStringLiteral("A,B|0.5,10|2.5,90|4.5,50"));
        ChartWidget tab(table.model.get(), Settings());
        chartColumns(tab, *table.model, {0, 1});
        applyFromPanel(tab, [&](ChartConfiguration& c) {
            c.chart_type = HistogramChart;
            c.histogram_columns = {column};
        });
        QVERIFY2(tab.message().isEmpty(), qPrintable(tab.message()));
        Chart& chart = *tab.chart();
        const QStringList drawn = drawnTexts(chart, QSize(900, 500));
        QStringList missing;
        for (const QString& label : labels)
            if (!drawn.contains(label))
                missing << label;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing %1 among %2").arg(missing.join(' '), drawn.join(' '))));
        const double firstCentre = double(chart.histogramBinList()[0]) + 0.1;
        QCOMPARE(chart.readoutAt(chart.dataToPixel(firstCentre, 0)).title, firstBin);
    }

    // The tick labels of a scatter plot over values below one, rounded without a double's
    // remainder (0.6 is 0.59999999999999998 as a double).
    void tickLabelsWithoutRemainders()
    {
        auto table = loadTable(QStringLiteral("X,Y|0.1,0.2|0.5,0.6|0.9,0.8"));
        ChartWidget tab(table.model.get(), Settings());
        chartColumns(tab, *table.model, {0, 1});
        applyFromPanel(tab, [](ChartConfiguration& c) {
            c.scatter_x.show_ticks = true;
            c.scatter_y.show_ticks = true;
        });
        const QStringList drawn = drawnTexts(*tab.chart(), QSize(900, 500));
        QVERIFY2(drawn.contains(QStringLiteral("0.6")), qPrintable(drawn.join(' ')));
        for (const QString& text : drawn)
            QVERIFY2(!text.contains(QStringLiteral("9999")) && !text.contains(QStringLiteral("0001")), qPrintable(text));
    }

    void barCategoriesAndTotal()
    {
        auto table = loadTable(QStringLiteral("L,V,W|a,1,5|b,2,5|3,5,5|a,4,5"));
        ChartWidget tab(table.model.get(), Settings());
        chartColumns(tab, *table.model, {1, 2});
        applyFromPanel(tab, [](ChartConfiguration& c) {
            c.chart_type = BarChart;
            c.x_column = 0;
            c.y_columns = {1};
        });
        QCOMPARE(tab.chart()->categoryList(), (QStringList{"a", "b"}));
        QCOMPARE(tab.chart()->categorySumList()[0], (std::vector<float>{5, 2}));
        QCOMPARE(tab.configuration().bar_y.max, 5.25);
        QCOMPARE(tab.configuration().bar_x.max, 3.0);
        // Without an X dataset: one "Total" bar per dataset, refitted on every build.
        applyFromPanel(tab, [](ChartConfiguration& c) {
            c.x_column = -1;
            c.y_columns = {1, 2};
        });
        QCOMPARE(tab.chart()->categoryList(), QStringList{QStringLiteral("Total")});
        QCOMPARE(tab.configuration().bar_y.max, 20.0);
        applyFromPanel(tab, [](ChartConfiguration& c) { c.bar_stacked = true; });
        QCOMPARE(tab.configuration().bar_y.max, 32.0);
        applyFromPanel(tab, [](ChartConfiguration& c) {
            c.chart_type = PieChart;
            c.x_column = 0;
            c.y_columns = {2};
        });
        QCOMPARE(tab.configuration().pie_y.min, 4.0);
        QCOMPARE(tab.configuration().pie_y.max, 6.0);
    }

    void clearAndIgnore()
    {
        auto table = loadTable(charttest::xyzGrid());
        selectColumns(*table.model, {0, 1});
        ChartWidget tab(table.model.get(), Settings());
        tab.chartSelectedColumns();
        tab.updateChart();
        tab.onClearChartsButtonClicked();
        QCOMPARE(tab.message(), QStringLiteral("Please add datasets to create a chart."));
        QCOMPARE(tab.controls()->yList()->rowCount(), 0);
        applyFromPanel(tab, [](ChartConfiguration& c) { c.chart_type = BarChart; });
        QCOMPARE(tab.configuration().chart_type, int(ScatterChart));
        tab.onAddSelectedColumnButtonClicked();
        QVERIFY(tab.message().isEmpty());
        QCOMPARE(tab.configuration().x_column, 0);
    }

    void exportNames()
    {
        auto table = loadTable(charttest::xyzGrid(), DOT_DECIMAL, QStringLiteral(","), QStringLiteral("sales.final.csv"));
        ChartWidget tab(table.model.get(), Settings());
        chartColumns(tab, *table.model, {0, 1});
        applyFromPanel(tab, [](ChartConfiguration& c) { c.chart_type = LineChart; });
        QCOMPARE(tab.defaultExportName(), QStringLiteral("sales - Line Chart"));
        applyFromPanel(tab, [](ChartConfiguration& c) { c.title = QStringLiteral("Q3"); });
        QCOMPARE(tab.defaultExportName(), QStringLiteral("Q3"));
        ChartWidget none(nullptr, Settings());
        QCOMPARE(none.defaultExportName(), QStringLiteral("chart"));
        TableModel untitled;
        ChartWidget fresh(&untitled, Settings());
        QCOMPARE(fresh.defaultExportName(), QStringLiteral("untitled - Scatter Plot"));
    }

    // The chart's zoom travels through the panel back to the tab without a rebuild.
    void zoomReachesPanel()
    {
        auto table = loadTable(charttest::xyzGrid());
        selectColumns(*table.model, {0, 1});
        ChartWidget tab(table.model.get(), Settings());
        tab.chartSelectedColumns();
        tab.updateChart();
        ChartConfiguration zoomed = tab.configuration();
        zoomed.scatter_x.min = 2;
        zoomed.scatter_x.max = 4;
        zoomed.scatter_x.zoomed = true;
        tab.onChartConfigurationChanged(zoomed);
        QCOMPARE(tab.configuration().scatter_x.min, 2.0);
        QCOMPARE(tab.configuration().scatter_x.max, 4.0);
        QVERIFY(tab.configuration().scatter_x.zoomed);
        QCOMPARE(tab.chart()->configuration().scatter_x.max, 4.0);
        QCOMPARE(static_cast<QDoubleSpinBox*>(tab.controls()->control(QStringLiteral("X Max:")))->value(), 4.0);
    }
};

QTEST_MAIN(TestChartTab)
#include "test_chart_tab.moc"
