// The chart's layout and painters checked on images: plot area, axes, bars, histogram bins,
// line density, scatter points, legend, read-outs and the export rendering.
#include "chart_fixture.h"

#include "charts/Chart.h"
#include "charts/ChartRaster.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// A chart of the given widget size with its configuration.
// A child widget keeps the size it is given (a hidden window may be fitted to the screen).
struct PaintedChart
{
    QWidget holder;
    Chart chart{&holder};
    explicit PaintedChart(QSize size)
    {
        holder.resize(size + QSize(10, 10));
        chart.resize(size);
    }

    QImage paint()
    {
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.render(&painter, QColor(Qt::white), QColor(Qt::black));
        return image;
    }
};

// The shown ranges, and series columns so that the chart holds a palette for them.
ChartConfiguration withRanges(int kind, double x0, double x1, double y0, double y1, int series = 2)
{
    ChartConfiguration c;
    c.chart_type = kind;
    for (int i = 0; i < series; ++i)
        c.y_columns.push_back(i);
    c.currentXAxis().min = x0;
    c.currentXAxis().max = x1;
    c.currentYAxis().min = y0;
    c.currentYAxis().max = y1;
    return c;
}

// The topmost and lowest rows of a column holding the colour, or (-1, -1).
std::pair<int, int> columnExtent(const QImage& image, int x, const QColor& colour)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y).rgb() == colour.rgb()) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    return {top, bottom};
}

// Points for the scatter tests: X and Y spread over 0..10 by a fixed sequence.
std::pair<std::vector<float>, std::vector<float>> spreadPoints(int n, std::uint32_t seed)
{
    const auto next = [&] { return float((seed = seed * 1664525u + 1013904223u) >> 8) / float(1 << 24); };
    std::vector<float> xs, ys;
    for (int i = 0; i < n; ++i) {
        xs.push_back(10 * next());
        ys.push_back(10 * next());
    }
    return {xs, ys};
}

// The scatter picture by the rule, worked out here on its own: the visible window by binary
// searches over X; each point inside both shown ranges counted at column trunc((W - 1) fx), row
// trunc((H - 1)(1 - fy)); every occupied pixel stamped column by column, rows from the top, in
// the series colour with alpha round(count * 255 / largest) when the mean count is above 1.1,
// onto a clear layer drawn at the plot's corner less the dot's radius over the chart painted
// without points.
QImage referenceScatter(Chart& chart, const QImage& withoutPoints, const std::vector<float>& xs,
                        const std::vector<float>& ys)
{
    const ChartConfiguration& c = chart.configuration();
    const double x0 = c.currentXAxis().min, x1 = c.currentXAxis().max;
    const double y0 = c.currentYAxis().min, y1 = c.currentYAxis().max;
    const QRect plot = chart.plotArea();
    const int W = plot.width(), H = plot.height();
    const auto lo = std::partition_point(xs.begin(), xs.end(), [&](float v) { return double(v) < x0; });
    const auto hi = std::partition_point(xs.begin(), xs.end(), [&](float v) { return double(v) <= x1; });
    const std::size_t i0 = std::size_t(lo - xs.begin()), i1 = std::max(i0, std::size_t(hi - xs.begin()));
    QImage picture = withoutPoints;
    if (i0 >= i1)
        return picture;
    std::vector<std::uint32_t> counts(std::size_t(W) * std::size_t(H), 0);
    for (std::size_t i = i0; i < i1; ++i) {
        const double x = xs[i], y = ys[i];
        if (!(x >= x0 && x <= x1 && y >= y0 && y <= y1))
            continue;
        const int column = int((W - 1) * ((x - x0) / (x1 - x0)));
        const int row = int((H - 1) * (1 - (y - y0) / (y1 - y0)));
        ++counts[std::size_t(column) * std::size_t(H) + std::size_t(row)];
    }
    std::uint64_t sum = 0, occupied = 0;
    std::uint32_t largest = 0;
    for (const std::uint32_t n : counts)
        if (n) {
            sum += n;
            ++occupied;
            largest = std::max(largest, n);
        }
    if (occupied == 0)
        return picture;
    const bool dense = double(sum) / double(occupied) > 1.1;
    const int d = std::max(int(10 - std::log10(double(i1 - i0))), 1), e = std::max(d / 2, 1);
    QImage layer(W + d + 2 + kStampSlack, H + d + 2, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const DotStamp stamp(d);
    const QRgb colour = chart.palette().front().rgb();
    for (int column = 0; column < W; ++column)
        for (int row = 0; row < H; ++row)
            if (const std::uint32_t n = counts[std::size_t(column) * std::size_t(H) + std::size_t(row)])
                stamp.stamp(layer, column, row, colour,
                            dense ? std::clamp(int(std::round(double(n) * 255 / largest)), 0, 255) : 255);
    QPainter painter(&picture);
    painter.drawImage(QPoint(plot.left() - e, plot.top() - e), layer, QRect(0, 0, W + d + 2, H + d + 2));
    return picture;
}

} // namespace

class TestChartPainting : public QObject
{
    Q_OBJECT

private slots:
    void plotLayout()
    {
        QWidget holder;
        holder.resize(900, 700);
        Chart chart(&holder);
        chart.resize(800, 600);
        chart.updateLayout();
        QCOMPARE(chart.plotArea(), QRect(60, 20, 720, 540));
        ChartConfiguration c;
        c.title = QStringLiteral("Title");
        chart.setConfiguration(c);
        QCOMPARE(chart.plotArea(), QRect(60, 30, 720, 530));
        // A bar chart keeps the band of its category labels even without ticks.
        c = ChartConfiguration();
        c.chart_type = BarChart;
        c.currentXAxis().title = QStringLiteral("Label");
        chart.setConfiguration(c);
        const int barBottom = 600 - chart.plotArea().bottom() - 1;
        c.chart_type = PieChart;
        c.pie_x.title = QStringLiteral("Label");
        chart.setConfiguration(c);
        chart.updateLayout();
        QCOMPARE(chart.plotArea(), QRect(60, 20, 720, 540));
        QVERIFY(barBottom > 40);
        chart.resize(50, 100);
        chart.updateLayout();
        QCOMPARE(chart.plotArea().width(), 0);
    }

    void categoryRunsAndMismatches()
    {
        Chart chart;
        chart.setCategoryData({QStringLiteral("S")}, {"A", "A", "B", "A"}, {{1, 2, 3, 4}});
        QCOMPARE(chart.categoryList(), (QStringList{"A", "B", "A"}));
        QCOMPARE(chart.categorySumList()[0], (std::vector<float>{3, 3, 4}));
        chart.setXYData({QStringLiteral("Y")}, {1, 2}, {{5, 6}});
        QTest::ignoreMessage(QtWarningMsg, "Y title and data list size mismatch");
        chart.setXYData({QStringLiteral("A"), QStringLiteral("B")}, {1}, {{1}});
        QCOMPARE(chart.seriesNameList(), QStringList{QStringLiteral("Y")});
        QTest::ignoreMessage(QtWarningMsg, "X and Y data size mismatch for B");
        chart.setXYData({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {1, 2}, {{1, 2}, {1}, {3, 4}});
        QCOMPARE(chart.seriesNameList(), (QStringList{"A", "C"}));
    }

    // The export paints with its own colours and palette, and gives the chart's back.
    void exportRestoresColours()
    {
        Chart chart;
        chart.resize(400, 300);
        chart.setConfiguration(withRanges(ScatterChart, 0, 10, 0, 10));
        chart.setXYData({QStringLiteral("A")}, {1, 5}, {{1, 5}});
        const std::vector<QColor> before = chart.palette();
        chart.setExportPlotColors({QColor(Qt::red)});
        QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        chart.renderTo(&painter, QColor(Qt::white), QColor(Qt::black), QSize(800, 600));
        painter.end();
        QVERIFY(charttest::pixelsNear(image, QColor(Qt::red), 0) > 0);
        QCOMPARE(chart.palette(), before);
        QCOMPARE(chart.textColor(), QColor(220, 220, 220));
    }

    void zeroLinesAndGrid()
    {
        PaintedChart p(QSize(400, 300));
        ChartConfiguration c = withRanges(ScatterChart, -5, 5, 5, 10);
        p.chart.setConfiguration(c);
        QImage image = p.paint();
        const QRect r = p.chart.plotArea();
        const int x0 = r.left() + int(std::round(r.width() * 0.5));
        // The vertical zero line, in the ink of the export; no horizontal one (5..10 has no 0).
        QCOMPARE(image.pixelColor(x0, r.top() + 10), QColor(Qt::black));
        QCOMPARE(image.pixelColor(r.left() + 20, r.bottom() - 1), QColor(Qt::white));
        c.x_is_datetime = true;
        p.chart.setConfiguration(c);
        image = p.paint();
        QCOMPARE(image.pixelColor(x0, r.top() + 10), QColor(Qt::white));
    }

    void groupedBars_data()
    {
        QTest::addColumn<double>("y0");
        QTest::addColumn<double>("y1");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("top");    // rows above the plot's bottom row
        QTest::addColumn<int>("height");
        QTest::newRow("0..10, 5") << 0.0 << 10.0 << 5.0f << 102 << 100;
        QTest::newRow("0..10, -3") << 0.0 << 10.0 << -3.0f << -1 << 0;
        QTest::newRow("-10..10, 5") << -10.0 << 10.0 << 5.0f << 152 << 50;
        QTest::newRow("-10..10, -5") << -10.0 << 10.0 << -5.0f << 102 << 50;
    }

    void groupedBars()
    {
        QFETCH(double, y0);
        QFETCH(double, y1);
        QFETCH(float, value);
        QFETCH(int, top);
        QFETCH(int, height);
        PaintedChart p(QSize(400, 260));
        p.chart.setConfiguration(withRanges(BarChart, 0, 1, y0, y1));
        p.chart.setCategoryData({QStringLiteral("S")}, {QStringLiteral("a")}, {{value}});
        const QRect r = p.chart.plotArea();
        QCOMPARE(r.height(), 200);
        const QImage image = p.paint();
        const QColor colour = p.chart.palette().front();
        const auto [first, last] = columnExtent(image, r.left() + r.width() / 2, colour);
        if (height == 0) {
            QCOMPARE(first, -1);
            return;
        }
        QCOMPARE(r.bottom() - first, top);
        QCOMPARE(last - first + 1, height);
    }

    void stackedAndClippedBars()
    {
        PaintedChart p(QSize(400, 260));
        ChartConfiguration c = withRanges(BarChart, 0, 1, 0, 10);
        c.bar_stacked = true;
        c.y_columns = {0, 1, 2};
        p.chart.setConfiguration(c);
        p.chart.setCategoryData({"A", "B", "C"}, {QStringLiteral("a")}, {{2}, {3}, {0}});
        const QRect r = p.chart.plotArea();
        QImage image = p.paint();
        const int x = r.left() + r.width() / 2;
        const QColor first = p.chart.palette()[0], second = p.chart.palette()[1];
        const auto [aTop, aBottom] = columnExtent(image, x, first);
        const auto [bTop, bBottom] = columnExtent(image, x, second);
        QCOMPARE(aBottom, r.bottom() - 3);
        QCOMPARE(aBottom - aTop + 1, 40);
        QCOMPARE(bBottom + 1, aTop);
        QCOMPARE(bBottom - bTop + 1, 60);
        // Bar reset: the Y range stands on 0 and reaches the largest stack.
        double x0, x1, y0, y1;
        p.chart.computeDataBounds(x0, x1, y0, y1);
        QCOMPARE(y0, 0.0);
        QCOMPARE(y1, 5 * 1.05);
    }

    // Resetting a bar chart fits the drawn category sums from 0, not the raw values.
    void barResetRange()
    {
        Chart chart;
        chart.setConfiguration(withRanges(BarChart, 0, 2, 0.85, 4.15, 1));
        chart.setCategoryData({QStringLiteral("S")}, {"a", "a", "b"}, {{1, 4, 2}});
        double x0, x1, y0, y1;
        chart.computeDataBounds(x0, x1, y0, y1);
        QCOMPARE(y0, 0.0);
        QCOMPARE(y1, 5.25);
        Chart empty;
        empty.setConfiguration(withRanges(BarChart, 0, 2, 0, 1, 1));
        empty.computeDataBounds(x0, x1, y0, y1);
        QCOMPARE(y0, 0.0);
        QCOMPARE(y1, 10.0);
    }

    // Date-time values beyond what 64-bit milliseconds hold are written as numbers.
    void dateTextsOutOfRange()
    {
        Chart chart;
        ChartConfiguration c = withRanges(LineChart, 0, 10, 0, 10, 1);
        c.x_is_datetime = true;
        c.datetime_format = QStringLiteral("yyyy-MM-dd");
        c.datetime_offset_ms = 0;
        c.datetime_unit_ms = 86400000.0;
        chart.setConfiguration(c);
        QCOMPARE(chart.formatXValue(1), QStringLiteral("1970-01-02"));
        QCOMPARE(chart.formatXValue(1e17), chart.formatChartNumber(1e17));
        QCOMPARE(chart.formatXValue(-1e17), chart.formatChartNumber(-1e17));
        c.datetime_unit_ms = 0; // counts as seconds
        chart.setConfiguration(c);
        QCOMPARE(chart.formatXValue(86400), QStringLiteral("1970-01-02"));
    }

    void histogramBars()
    {
        PaintedChart p(QSize(580, 300));
        p.chart.setConfiguration(withRanges(HistogramChart, 0, 10, 0, 5));
        std::vector<float> bins;
        for (int i = 0; i < 10; ++i)
            bins.push_back(float(i));
        p.chart.setHistogramData({"A", "B"}, bins, {std::vector<int>(10, 2), std::vector<int>(10, 3)});
        const QRect r = p.chart.plotArea();
        QCOMPARE(r.width(), 500);
        const QImage image = p.paint();
        // Bin 0 spans 50 pixels: a gap of 3, bars of 24 and 23 pixels from one pixel after its start.
        const int y = r.bottom() - 3;
        QCOMPARE(image.pixelColor(r.left() + 1, y).rgb(), p.chart.palette()[0].rgb());
        QCOMPARE(image.pixelColor(r.left() + 24, y).rgb(), p.chart.palette()[0].rgb());
        QCOMPARE(image.pixelColor(r.left() + 25, y).rgb(), p.chart.palette()[1].rgb());
        QCOMPARE(image.pixelColor(r.left() + 47, y).rgb(), p.chart.palette()[1].rgb());
        QCOMPARE(image.pixelColor(r.left() + 48, y), QColor(Qt::white));
        // Cumulative running totals fix the reset range.
        ChartConfiguration c = withRanges(HistogramChart, 0, 4, 0, 5);
        c.cumulative = true;
        p.chart.setConfiguration(c);
        p.chart.setHistogramData({"A"}, {0, 1, 2, 3}, {{3, 2, 2, 3}});
        double x0, x1, y0, y1;
        p.chart.computeDataBounds(x0, x1, y0, y1);
        QCOMPARE(y0, 0.0);
        QCOMPARE(y1, 11.0);
        QCOMPARE(p.chart.readoutAt(p.chart.dataToPixel(2.5, 1)).entries.front().text, QStringLiteral("7"));
    }

    // The density picture stays inside the plot even when its columns outnumber the pixels.
    void lineDensityInsidePlot()
    {
        PaintedChart p(QSize(180, 110));
        p.chart.setConfiguration(withRanges(LineChart, 0, 598, 0, 10));
        QCOMPARE(p.chart.plotArea().size(), QSize(100, 50));
        std::vector<float> xs, ys;
        for (int i = 0; i < 599; ++i) {
            xs.push_back(float(i));
            ys.push_back(float(i % 10));
        }
        p.chart.setXYData({QStringLiteral("A")}, xs, {ys});
        const QImage image = p.paint();
        const QRect r = p.chart.plotArea();
        const QColor colour = p.chart.palette().front();
        int inside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const bool tinted = c.blue() > c.red() + 20;
                if (tinted && x > r.right())
                    QFAIL(qPrintable(QStringLiteral("series colour at %1,%2 right of the plot").arg(x).arg(y)));
                inside += tinted ? 1 : 0;
            }
        QVERIFY(inside > 100);
        Q_UNUSED(colour);
    }

    // The density picture of the line chart is written pixel by pixel, in bands on threads: it
    // equals the counts blended one by one over a clear image, whatever it held before, for any
    // number of threads, with columns narrower or wider than a pixel, fewer columns than pixels,
    // counts lists shorter or longer than the picture is high, and counts too large for the
    // table of pixels per count.
    void lineDensityLayerEqualsBlendedCounts_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("bins");
        QTest::addColumn<int>("top");
        QTest::newRow("one pixel per column") << 300 << 1 << 120 << 900;
        QTest::newRow("wide columns, fewer than pixels") << 70 << 4 << 120 << 40;
        QTest::newRow("more columns than pixels") << 340 << 1 << 120 << 7;
        QTest::newRow("short and long counts lists") << 300 << 1 << 90 << 300;
        QTest::newRow("long counts lists") << 300 << 1 << 150 << 300;
        QTest::newRow("counts past the table") << 300 << 1 << 120 << 250000;
    }

    void lineDensityLayerEqualsBlendedCounts()
    {
        QFETCH(int, columns);
        QFETCH(int, columnWidth);
        QFETCH(int, bins);
        QFETCH(int, top);
        const int W = 300, H = 120;
        int alphaOfLevel[256];
        for (int i = 0; i < 256; ++i)
            alphaOfLevel[i] = int(255.0 * std::sqrt(double(i) / 255.0));
        std::uint32_t seed = 5;
        const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        std::vector<std::vector<int>> counts(static_cast<std::size_t>(columns));
        int largest = 0;
        for (int c = 0; c < columns; ++c) {
            if (c % 17 == 3)
                continue; // a column without values in range
            counts[std::size_t(c)].resize(std::size_t(bins));
            for (int& n : counts[std::size_t(c)]) {
                n = next() % 3 == 0 ? 0 : int(next() % std::uint32_t(top)) + 1;
                largest = std::max(largest, n);
            }
        }
        const QRgb colour = qRgb(31, 119, 180);
        QImage expected(W, H, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        for (int c = 0; c < columns && c * columnWidth < W; ++c)
            for (int j = 0; j < int(counts[std::size_t(c)].size()); ++j)
                if (const int n = counts[std::size_t(c)][std::size_t(j)])
                    blendSpan(expected, c * columnWidth, H - (j + 1), columnWidth, colour,
                              alphaOfLevel[std::clamp(int(double(n) / largest * 255), 0, 255)]);
        for (const int parts : {1, 3, 4}) {
            QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
            image.fill(qRgba(222, 173, 190, 239));
            composeDensityLayer(image, counts, columnWidth, largest, colour, alphaOfLevel, parts);
            QVERIFY2(image == expected, qPrintable(QStringLiteral("%1 threads").arg(parts)));
        }
    }

    // Zero, inverted and unbounded shown ranges draw no series and stay defined.
    void degenerateRanges()
    {
        const ChartConfiguration cases[] = {withRanges(ScatterChart, 5, 5, 0, 10), withRanges(ScatterChart, 0, 10, 3, 3),
                                            withRanges(LineChart, 10, 0, 0, 10),
                                            withRanges(ScatterChart, 0, INFINITY, 0, 10)};
        for (const ChartConfiguration& c : cases) {
            PaintedChart p(QSize(300, 200));
            p.chart.setConfiguration(c);
            p.chart.setXYData({QStringLiteral("A")}, {5, 6}, {{3, 4}});
            const QImage image = p.paint();
            QCOMPARE(charttest::pixelsNear(image, QColor(Qt::blue), 30), 0);
            QCOMPARE(p.chart.scatterReadout(p.chart.plotArea().center()).title, QStringLiteral("No nearby points."));
        }
        Chart chart;
        chart.resize(300, 200);
        chart.setConfiguration(withRanges(ScatterChart, 5, 5, 0, 10));
        QCOMPARE(chart.dataToPixel(std::nan(""), 1e300).x(), chart.plotArea().left());
    }

    void scatterDensity()
    {
        PaintedChart p(QSize(300, 200));
        p.chart.setConfiguration(withRanges(ScatterChart, 0, 10, 0, 10));
        // Nine points on one spot and one elsewhere: mean count 5, the single dot is faint.
        std::vector<float> xs(9, 2.0f), ys(9, 2.0f);
        xs.push_back(8);
        ys.push_back(8);
        p.chart.setXYData({QStringLiteral("A")}, xs, {ys});
        const QImage image = p.paint();
        const QColor crowded = image.pixelColor(p.chart.dataToPixel(2, 2));
        const QColor single = image.pixelColor(p.chart.dataToPixel(8, 8));
        QCOMPARE(crowded, QColor(Qt::blue));
        QVERIFY(single.red() > 200 && single.blue() == 255);
    }

    void scatterPictureIndependentOfPointOrder()
    {
        // Points arrive sorted by X from the tab, in any order from other callers: both give
        // the same picture, with few dots, with enough to be composed in bands, and with enough
        // to be counted in parts on threads of their own.
        for (const int n : {12, 40000, 250000}) {
            std::vector<std::pair<float, float>> points;
            std::uint32_t seed = 7;
            const auto next = [&] { return float((seed = seed * 1664525u + 1013904223u) >> 8) / float(1 << 24); };
            for (int i = 0; i < n; ++i)
                points.push_back({10 * next(), 10 * next()});
            points.push_back(points.front()); // a pixel counted twice
            const auto picture = [&](const std::vector<std::pair<float, float>>& order) {
                PaintedChart p(QSize(400, 300));
                p.chart.setConfiguration(withRanges(ScatterChart, 0, 10, 0, 10));
                std::vector<float> xs, ys;
                for (const auto& [x, y] : order) {
                    xs.push_back(x);
                    ys.push_back(y);
                }
                p.chart.setXYData({QStringLiteral("A")}, xs, {ys});
                return p.paint();
            };
            const QImage shuffled = picture(points);
            std::stable_sort(points.begin(), points.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            const QImage sorted = picture(points);
            QVERIFY2(shuffled == sorted, qPrintable(QString::number(n)));
            // The dots are there: a good share of the plot holds the series colour.
            int coloured = 0;
            for (int y = 0; y < sorted.height(); ++y)
                for (int x = 0; x < sorted.width(); ++x)
                    coloured += qBlue(sorted.pixel(x, y)) > qRed(sorted.pixel(x, y)) + 40 ? 1 : 0;
            QVERIFY2(coloured > std::min(n, 20000), qPrintable(QString::number(coloured)));
        }
    }

    // The dots blend the same on every path: four or eight pixels at a time inside the image,
    // pixel by pixel at its edge; over varied pixels and for dots of every size in use.
    void dotStampSameOnEveryPath()
    {
        std::uint32_t seed = 3;
        const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
        const QRgb colour = qRgb(200, 60, 17);
        for (int d = 1; d <= 10; ++d) {
            const DotStamp stamp(d);
            int differing = 0;
            for (int trial = 0; trial < 256; ++trial) {
                QImage inside(40, d + 6, QImage::Format_ARGB32_Premultiplied);
                for (int y = 0; y < inside.height(); ++y)
                    for (int x = 0; x < inside.width(); ++x) {
                        const std::uint32_t a = next() % 256;
                        inside.setPixel(x, y, qRgba(int(next() % (a + 1)), int(next() % (a + 1)), int(next() % (a + 1)), int(a)));
                    }
                // The same pixels seven columns to the left: a dot at x -1 there covers what a
                // dot at x 6 covers here, but reaches past the image's edge.
                QImage edge = inside.copy(7, 0, inside.width() - 7, inside.height());
                const int alpha = trial < 2 ? 255 * trial : int(next() % 256);
                stamp.stamp(inside, 6, 2, colour, alpha);
                stamp.stamp(edge, -1, 2, colour, alpha);
                differing += edge == inside.copy(7, 0, edge.width(), edge.height()) ? 0 : 1;
            }
            QVERIFY2(differing == 0, qPrintable(QStringLiteral("diameter %1: %2 trials differ").arg(d).arg(differing)));
        }
    }

    // The scatter picture equals the rule's, whichever way the counts are kept and counted: a
    // list of occupied pixels (sparse plots, on one thread or in parts), a grid over the plot
    // (dense ones; in parts by plot columns when X ascends, else on one thread); with NaN and
    // infinite values, points outside the shown ranges, and a zoomed range that cuts the data.
    // Each chart first shows other data and a wider range, whose memory and counts the picture
    // then reuses.
    void scatterPictureFollowsTheRule_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("shown"); // X from left to right, Y from top to bottom
        QTest::addColumn<bool>("gaps");
        QTest::addColumn<bool>("nanX");
        const QRectF all(0, 0, 10, 10), zoomed(2.5, 1.5, 4.5, 6);
        QTest::newRow("few points, out of order") << 40 << false << QSize(400, 300) << all << false << false;
        QTest::newRow("few points, gaps") << 40 << false << QSize(400, 300) << zoomed << true << true;
        QTest::newRow("sparse, ascending") << 2000 << true << QSize(400, 300) << zoomed << true << false;
        QTest::newRow("sparse, in parts") << 250000 << true << QSize(1300, 1000) << all << false << false;
        QTest::newRow("sparse, in parts, zoomed") << 500000 << true << QSize(1300, 1000) << zoomed << true << false;
        QTest::newRow("sparse, many, out of order") << 250000 << false << QSize(1300, 1000) << zoomed << true << false;
        QTest::newRow("dense, ascending, in parts") << 300000 << true << QSize(400, 300) << all << false << false;
        QTest::newRow("dense, in parts, zoomed") << 500000 << true << QSize(400, 300) << zoomed << true << false;
        QTest::newRow("dense, NaN X") << 300000 << true << QSize(400, 300) << zoomed << true << true;
        QTest::newRow("dense, out of order") << 300000 << false << QSize(400, 300) << zoomed << true << true;
        QTest::newRow("dense, one thread") << 30000 << true << QSize(300, 200) << zoomed << true << false;
    }

    void scatterPictureFollowsTheRule()
    {
        QFETCH(int, points);
        QFETCH(bool, sorted);
        QFETCH(QSize, size);
        QFETCH(QRectF, shown);
        QFETCH(bool, gaps);
        QFETCH(bool, nanX);
        auto [xs, ys] = spreadPoints(points, 19);
        if (gaps) {
            // NaN and infinite Y, Y beyond the ranges, infinite X, a crowded pixel.
            for (std::size_t i = 0; i < xs.size(); i += 7)
                ys[i] = i % 2 ? std::nanf("") : 11.0f;
            ys[1] = std::numeric_limits<float>::infinity();
            ys[2] = -0.5f;
            xs[3] = -std::numeric_limits<float>::infinity();
            xs[4] = std::numeric_limits<float>::infinity();
            for (std::size_t i = 10; i < 60 && i < xs.size(); ++i) {
                xs[i] = 5.0f;
                ys[i] = 5.0f;
            }
        }
        if (sorted) {
            std::vector<std::size_t> order(xs.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return xs[a] < xs[b]; });
            std::vector<float> sx, sy;
            for (const std::size_t i : order) {
                sx.push_back(xs[i]);
                sy.push_back(ys[i]);
            }
            xs = std::move(sx);
            ys = std::move(sy);
        }
        if (nanX) // then X no longer ascends
            for (std::size_t i = xs.size() / 3; i < xs.size(); i += xs.size() / 4)
                xs[i] = std::nanf("");
        PaintedChart p(size);
        const ChartConfiguration wide = withRanges(ScatterChart, -1, 11, -1, 11, 1);
        const ChartConfiguration zoomed =
            withRanges(ScatterChart, shown.left(), shown.right(), shown.top(), shown.bottom(), 1);
        p.chart.setConfiguration(zoomed);
        const auto other = spreadPoints(points / 2 + 1, 23);
        p.chart.setXYData({QStringLiteral("A")}, other.first, {other.second});
        p.paint();
        p.chart.setXYData({QStringLiteral("A")}, xs, {ys});
        p.chart.setConfiguration(wide);
        p.paint();
        p.chart.setConfiguration(zoomed);
        const QImage picture = p.paint();
        p.chart.setXYData({QStringLiteral("A")}, std::vector<float>(), {std::vector<float>()});
        const QImage withoutPoints = p.paint();
        const QImage expected = referenceScatter(p.chart, withoutPoints, xs, ys);
        QVERIFY(expected != withoutPoints);
        QVERIFY(picture == expected);
    }

    void legendLines()
    {
        Chart chart;
        chart.resize(600, 400);
        ChartConfiguration c = withRanges(ScatterChart, 0, 10, 0, 10);
        c.scatter_r = true;
        chart.setConfiguration(c);
        chart.setXYData({QStringLiteral("A")}, {1, 2, 3}, {{2, 4, 6}});
        LegendEntries entries = chart.buildLegendEntries();
        QCOMPARE(entries.lines.front(), QStringList{QStringLiteral("R = 1")});
        c.show_legend = true;
        c.scatter_equation = true;
        chart.setConfiguration(c);
        entries = chart.buildLegendEntries();
        QCOMPARE(entries.lines.front(),
                 (QStringList{"A", "y = 2x + 0", QStringLiteral("R² = 1"), "R = 1"}));
        QVERIFY(chart.legendWidth() > 0);
        chart.setXYData({QStringLiteral("A")}, {1, 2}, {{NAN, 4}});
        entries = chart.buildLegendEntries();
        QCOMPARE(entries.lines.front(), QStringList{QStringLiteral("A")});
    }

    void readouts()
    {
        Chart chart;
        chart.resize(600, 400);
        chart.setConfiguration(withRanges(LineChart, 0, 10, 0, 10));
        chart.setXYData({QStringLiteral("A")}, {2, 4}, {{5, 7}});
        // Exactly halfway between X 2 and 4 reports the later one.
        const QPoint half = chart.dataToPixel(3, 5);
        const Readout line = chart.lineReadout(half);
        QCOMPARE(line.entries.size(), std::size_t(1));
        QCOMPARE(line.entries.front().text, QStringLiteral("7"));
        QCOMPARE(chart.lineReadout(chart.dataToPixel(9, 5)).entries.front().text, QStringLiteral("No nearby plots."));

        chart.setConfiguration(withRanges(ScatterChart, 0, 10, 0, 10));
        const Readout scatter = chart.scatterReadout(chart.dataToPixel(2, 5));
        QVERIFY(scatter.title.isEmpty());
        QCOMPARE(scatter.entries.front().text, QStringLiteral("(2, 5)"));

        chart.setConfiguration(withRanges(HistogramChart, 0, 3, 0, 10));
        chart.setHistogramData({QStringLiteral("H")}, {0, 1, 2}, {{4, 5, 6}});
        QCOMPARE(chart.histogramReadout(chart.dataToPixel(1.5, 1)).title, QStringLiteral("Bin: [1, 2)"));
        QCOMPARE(chart.histogramReadout(chart.dataToPixel(1.5, 1)).entries.front().text, QStringLiteral("5"));
        QCOMPARE(chart.histogramReadout(chart.dataToPixel(2.5, 1)).title, QStringLiteral("Bin: [2, 3)"));

        chart.setConfiguration(withRanges(BarChart, 0, 2, 0, 10));
        chart.setCategoryData({QStringLiteral("S")}, {"a", "b"}, {{1, 2}});
        const QRect r = chart.plotArea();
        QCOMPARE(chart.barReadout(QPoint(r.right() - 2, r.center().y())).title, QStringLiteral("b"));

        ChartConfiguration pie = withRanges(PieChart, 0, 3, 0, 10);
        pie.pie_show_labels = false;
        chart.setConfiguration(pie);
        chart.setCategoryData({QStringLiteral("S")}, {"a", "b", "c"}, {{1, 1, 1}});
        QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        chart.render(&painter, Qt::white, Qt::black);
        painter.end();
        QCOMPARE(chart.pieColors().size(), std::size_t(3));
        QCOMPARE(chart.pieReadout(QPoint(0, 0)).title, QStringLiteral("No slice."));
        // Right of the centre, a little above: the first slice (from 3 o'clock counter-clockwise).
        const PieGrid grid = chart.pieGrid(chart.fontMetrics(), chart.fontMetrics());
        QVERIFY(grid.radius >= 30);
        QFont nameFont = chart.font();
        nameFont.setPointSize(10);
        nameFont.setBold(true);
        const int nameBand = QFontMetrics(nameFont).height() + 12;
        const int cx = 20 + grid.cellWidth / 2;
        const int cy = 20 + nameBand + (grid.cellHeight - nameBand) / 2;
        const Readout slice = chart.pieReadout(QPoint(cx + 10, cy - 3));
        QCOMPARE(slice.entries.size(), std::size_t(3));
        QCOMPARE(slice.entries[0].text, QStringLiteral("a"));
        QCOMPARE(slice.entries[2].text, QStringLiteral("33%"));
    }
};

QTEST_MAIN(TestChartPainting)
#include "test_chart_painting.moc"
