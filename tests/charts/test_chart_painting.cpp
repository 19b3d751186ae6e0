// The chart's layout and painters checked on images: plot area, axes, bars, histogram bins,
// line density, scatter points, legend, read-outs and the export rendering.
#include "chart_fixture.h"

#include "charts/Chart.h"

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
