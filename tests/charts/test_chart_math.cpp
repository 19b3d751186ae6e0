// The chart's value type and arithmetic: configuration, nice and stable ticks, value texts,
// palette, line balancing, fit statistics, clipping and density binning.
#include "charts/ChartConfiguration.h"
#include "charts/ChartParallel.h"
#include "charts/ChartScales.h"
#include "charts/ChartStatistics.h"
#include "charts/ChartText.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTest>

#include <cmath>
#include <limits>

// Qt's meta-type system has to know the vector type, because niceTicks_data() passes the expected
// ticks through a test data column.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<float>)

class TestChartMath : public QObject
{
    Q_OBJECT

private slots:
    void configurationDefaultsAndReset()
    {
        ChartConfiguration c;
        QCOMPARE(c.chart_type, int(ScatterChart));
        QVERIFY(c.title.isEmpty());
        QVERIFY(!c.show_legend);
        QCOMPARE(c.x_column, -1);
        QCOMPARE(c.currentXAxis().min, 0.0);
        QCOMPARE(c.currentXAxis().max, 100.0);
        QVERIFY(!c.currentYAxis().show_ticks && !c.currentYAxis().show_grid);
        QVERIFY(c.points_allowed && c.line_show_points);
        QCOMPARE(c.bin_count, 10);
        QCOMPARE(c.bin_width, 1.0);
        QVERIFY(c.use_bin_count && c.pie_show_labels);

        // For a scatter chart scatter_x is the axis that currentXAxis() returns, so these lines
        // change what the defaults above have just checked.
        c.scatter_x.min = 5;
        c.scatter_x.zoomed = true;
        c.title = QStringLiteral("T");
        // The flag is still false after reset(), so a reset does not raise it again.
        c.fit_axes_pending[1] = false;
        c.reset();
        QCOMPARE(c.scatter_x.min, 0.0);
        QVERIFY(!c.scatter_x.zoomed);
        QVERIFY(c.title.isEmpty());
        QVERIFY(!c.fit_axes_pending[1]);

        // The cumulative histogram has its own Y axis; kinds keep their own axes.
        c.chart_type = HistogramChart;
        c.histogram_y.max = 7;
        c.cumulative = true;
        // currentYAxis() returns a reference, so this writes into the axis chosen by the chart
        // type and the cumulative flag. With cumulative set, 42 and "Total" go to the separate
        // axis and histogram_y keeps its 7 and its empty title.
        c.currentYAxis().max = 42;
        c.currentYAxis().title = QStringLiteral("Total");
        c.cumulative = false;
        QCOMPARE(c.currentYAxis().max, 7.0);
        QVERIFY(c.currentYAxis().title.isEmpty());
        c.chart_type = ScatterChart;
        // The 3 goes to the scatter axis and the 9 to the line axis. Switching the type back finds
        // the 3 again, so changing the kind of chart loses no axis settings.
        c.scatter_x.max = 3;
        c.chart_type = LineChart;
        c.currentXAxis().max = 9;
        c.chart_type = ScatterChart;
        QCOMPARE(c.currentXAxis().max, 3.0);

        // The configuration is a plain value: a column added to the copy must not show up in the
        // source.
        ChartConfiguration copy = c;
        copy.y_columns.push_back(4);
        QVERIFY(c.y_columns.empty());
        // A lookup by name succeeds only for a type that has been registered under that name.
        QVERIFY(QMetaType::fromName("ChartConfiguration").isValid());
    }

    void niceTicks_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<bool>("anchor");
        QTest::addColumn<std::vector<double>>("ticks");
        QTest::newRow("0..100") << 0.0 << 100.0 << false << std::vector<double>{0, 25, 50, 75, 100};
        // Equal ends would leave no span to divide, so the range is widened by 0.5 on both sides,
        // to 2.5..3.5 with a step of 0.25.
        QTest::newRow("degenerate 3") << 3.0 << 3.0 << false << std::vector<double>{2.5, 2.75, 3, 3.25, 3.5};
        // The anchored ticks are multiples of the step 3, so 0 is one of them. The next one, 9,
        // would lie beyond 7.
        QTest::newRow("anchored -3..7") << -3.0 << 7.0 << true << std::vector<double>{-3, 0, 3, 6};
        // Ends in the wrong order give the same ticks as 0..100.
        QTest::newRow("reversed") << 100.0 << 0.0 << false << std::vector<double>{0, 25, 50, 75, 100};
    }

    void niceTicks()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(bool, anchor);
        QFETCH(std::vector<double>, ticks);
        const TickSet set = computeNiceTicks(lo, hi, anchor);
        QVERIFY(set.valid);
        // Vectors are compared with ==, without the tolerance QCOMPARE has for single doubles. The
        // expected values are all exact in binary, so this is no obstacle.
        QCOMPARE(set.values, ticks);
    }

    void tickEdges()
    {
        // An end that is not finite gives an invalid set, so callers have to look at valid before
        // they use the values.
        QVERIFY(!computeNiceTicks(std::nan(""), 1, false).valid);
        QVERIFY(!computeNiceTicks(0, INFINITY, false).valid);
        // A step has to be positive; 0 and negative values give no candidates.
        QVERIFY(niceStepCandidates(0).empty());
        QVERIFY(niceStepCandidates(-1).empty());
        const std::vector<double> c = niceStepCandidates(25);
        QVERIFY(std::is_sorted(c.begin(), c.end()));
        // The candidates rise and end with the given step itself when that is already a nice
        // number.
        QCOMPARE(c.back(), 25.0);
        // A tick within the tolerance of 0 is written as 0.
        const TickSet near = makeTicks(-1, 1, -1e-12, 0.5, 3);
        // Compared with 0.0, QCOMPARE accepts nothing but zero, so a leftover of -1e-12 would fail
        // here.
        QCOMPARE(near.values.front(), 0.0);
        // A step of 0 would put all ticks on one spot, and a single tick shows no spacing: both
        // sets are invalid.
        QVERIFY(!makeTicks(0, 1, 0, 0, 3).valid);
        QVERIFY(!makeTicks(0, 1, 0, 1, 1).valid);
    }

    void stableTicksMoveWithPan()
    {
        // The cache carries the chosen step from one call to the next. All three calls share it,
        // so their order matters.
        TickCache cache;
        const TickSet first = computeStableTicks(0, 110, cache, false);
        QVERIFY(cache.valid);
        // Panned by 20: the same step and count, the start moved by whole steps.
        const TickSet panned = computeStableTicks(20, 130, cache, false);
        QCOMPARE(panned.step, first.step);
        QCOMPARE(panned.values.size(), first.values.size());
        // The distance between the two first ticks, counted in steps, has to be a whole number.
        // Otherwise the ticks would jump against the data while the user pans.
        const double moved = (panned.values.front() - first.values.front()) / first.step;
        QCOMPARE(moved, std::round(moved));
        QVERIFY(panned.values.front() >= 20);
        // Zoomed out so that more than a step stays empty: chosen afresh.
        const TickSet wide = computeStableTicks(0, 1000, cache, false);
        QVERIFY(wide.step > first.step);
    }

    // Far typed ranges, and magnitudes where start + step == start, return at once.
    void stableTicksBounded()
    {
        // Near 1e12 the arithmetic still works, but the way from the cached ticks is billions of
        // steps long. Near 1e18 neighbouring doubles are 128 apart, so adding a step of 25 gives
        // the same number back.
        const std::pair<double, double> ranges[] = {{1e12 + 5, 1e12 + 105}, {1e18, 1e18 + 128}, {-1e18, -1e18 + 100}};
        for (const auto& [lo, hi] : ranges) {
            TickCache cache;
            // The cache is first filled near zero, so the next call starts with ticks very far
            // from its range.
            computeStableTicks(5, 105, cache, false);
            QVERIFY(cache.valid);
            QElapsedTimer clock;
            clock.start();
            const TickSet set = computeStableTicks(lo, hi, cache, false);
            // The limit is generous. It is there to catch a loop that walks step by step or never
            // ends, not to measure speed.
            QVERIFY(clock.elapsed() < 1000);
            QVERIFY(set.valid);
            for (double v : set.values)
                QVERIFY(std::isfinite(v));
        }
        // The same jump with ticks anchored at zero.
        TickCache anchored;
        computeStableTicks(-5, 95, anchored, true);
        QVERIFY(computeStableTicks(1e18, 1e18 + 128, anchored, true).valid);
    }

    void zeroInRange()
    {
        QVERIFY(rangeIncludesZero(0, 10));
        // A lower end within a tiny distance of 0 counts as 0, so rounding noise does not hide the
        // zero line.
        QVERIFY(rangeIncludesZero(1e-10, 10));
        QVERIFY(!rangeIncludesZero(5, 10));
        // An infinite end gives false, although such a range would contain 0.
        QVERIFY(!rangeIncludesZero(-INFINITY, 10));
    }

    void significantTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("group");
        QTest::addColumn<QString>("text");
        QTest::newRow("nan") << std::nan("") << QChar('.') << QChar(',') << "-";
        QTest::newRow("inf") << double(INFINITY) << QChar('.') << QChar(',') << "Inf";
        QTest::newRow("-inf") << -double(INFINITY) << QChar('.') << QChar(',') << "-Inf";
        QTest::newRow("zero") << 0.0 << QChar('.') << QChar(',') << "0";
        // Five significant digits still hold the whole integer part, so the number is rounded to
        // 12,346 and grouped.
        QTest::newRow("five integer digits") << 12345.678 << QChar('.') << QChar(',') << "12,346";
        // Six integer digits do not fit into five significant ones, so the text changes to the
        // exponent form: 1.23456 is rounded to 1.2346.
        QTest::newRow("six digits") << 123456.0 << QChar('.') << QChar(',') << "1.2346E+05";
        QTest::newRow("german exponent") << 123456.0 << QChar(',') << QChar('.') << "1,2346E+05";
        // The leading zero does not count as a significant digit, so five decimals remain.
        QTest::newRow("fraction") << 0.123456 << QChar('.') << QChar(',') << "0.12346";
        // Rounded, not cut: the double nearest 0.6 lies below it.
        QTest::newRow("fraction below its decimal") << 0.6 << QChar('.') << QChar(',') << "0.6";
        QTest::newRow("german fraction") << 0.35 << QChar(',') << QChar('.') << "0,35";
        // The exponent form has one integer digit, so the group character does not appear.
        QTest::newRow("space group english") << 123456.0 << QChar('.') << QChar(' ') << "1.2346E+05";
    }

    void significantTexts()
    {
        QFETCH(double, value);
        QFETCH(QChar, decimal);
        QFETCH(QChar, group);
        QFETCH(QString, text);
        // The 5 is the number of significant digits. The separators are narrowed to char, so the
        // rows may only use characters that fit into one.
        QCOMPARE(formatSignificant(value, 5, char(decimal.unicode()), char(group.unicode())), text);
    }

    void palette()
    {
        const QColor base(30, 90, 200);
        QVERIFY(generatePalette(base, 0).empty());
        // A palette of one colour is the base itself, unchanged.
        QCOMPARE(generatePalette(base, 1), std::vector<QColor>{base});
        const std::vector<QColor> four = generatePalette(base, 4);
        QCOMPARE(four.size(), std::size_t(4));
        // Each hue lies 0.618034 of a turn after the one before, wrapped at 1. The base hue is
        // about 0.608, so the second is 1.226 - 1 = 0.226. The tolerance covers the rounding
        // inside QColor.
        QVERIFY(std::abs(four[1].hslHueF() - std::fmod(base.hslHueF() + 0.618034f, 1.0f)) < 1e-3);
        // A base whose lightness is outside [0.2, 0.8] is pulled inside at once.
        const std::vector<QColor> dark = generatePalette(QColor(5, 5, 60), 2);
        // The base has a lightness of (60 + 5) / 2 / 255, about 0.13, so the second colour must
        // already be lifted to the lower bound.
        QVERIFY(dark[1].lightnessF() >= 0.2 - 1e-3);
        // A grey base gives valid colours, without warnings.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Grey has no hue and QColor reports it as -1. Used as a number, that would give a hue out
        // of range, for which Qt warns and returns an invalid colour.
        for (const QColor& c : generatePalette(QColor(128, 128, 128), 4))
            QVERIFY(c.isValid());
    }

    void balancing_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        // The first lines take the items left over: 5 items on 3 lines give 2, 2 and 1, and 4
        // items give 2, 1 and 1.
        QTest::newRow("5 into 3") << QStringList{"a", "b", "c", "d", "e"} << 3 << QStringList{"a | b", "c | d", "e"};
        QTest::newRow("4 into 3") << QStringList{"a", "b", "c", "d"} << 3 << QStringList{"a | b", "c", "d"};
        QTest::newRow("2 into 3") << QStringList{"a", "b"} << 3 << QStringList{"a", "b"};
        // A limit below 1 is taken as one line, so no item is lost.
        QTest::newRow("max 0") << QStringList{"a", "b", "c"} << 0 << QStringList{"a | b | c"};
        // Items are trimmed and empty ones dropped before the lines are counted. One item is left
        // and gives one line, although two are allowed.
        QTest::newRow("blanks") << QStringList{"  ", " a b ", ""} << 2 << QStringList{"a b"};
    }

    void balancing()
    {
        QFETCH(QStringList, items);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QCOMPARE(balanceLines(items, maxLines), lines);
    }

    void statistics()
    {
        const std::vector<float> x{1, 2, 3, 4}, rising{3, 5, 7, 9}, falling{9, 7, 5, 3};
        const auto [slope, intercept] = leastSquares(x, rising);
        QCOMPARE(slope, 2.0);
        QCOMPARE(intercept, 1.0);
        QCOMPARE(rSquared(x, rising, slope, intercept), 1.0);
        QCOMPARE(pearsonCorrelation(x, rising), 1.0);
        QCOMPARE(pearsonCorrelation(x, falling), -1.0);
        // Points on one vertical line: slope 0 through the mean of y.
        const auto [s2, i2] = leastSquares({2, 2, 2}, {1, 2, 6});
        QCOMPARE(s2, 0.0);
        QCOMPARE(i2, 3.0);
        // One point is treated like a vertical line: slope 0 through its y. No points give 0 and
        // 0, not a division by zero.
        QCOMPARE(leastSquares({5}, {7}), std::make_pair(0.0, 7.0));
        QCOMPARE(leastSquares({}, {}), std::make_pair(0.0, 0.0));
        // A pair counts only when both numbers are finite, which leaves the first one here.
        QCOMPARE(finitePairCount({1, NAN, 3}, {1, 2, INFINITY}), 1);
        // Columns of different length give 0; the part they share is not counted.
        QCOMPARE(finitePairCount({1, 2}, {1}), 0);
        // The mean of y is taken over the same pairs as the sums (an infinite x drops its pair).
        QCOMPARE(rSquared({1, 2, 3, INFINITY}, {1, 3, 2, 100}, 0.5, 1), 0.25);
        // A fit that is not a number gives 0, so NaN does not reach the legend.
        QCOMPARE(rSquared({1, 2}, {1, 2}, NAN, 0), 0.0);
    }

    void legendLayoutShrinks()
    {
        LegendEntries entries;
        for (int i = 0; i < 6; ++i) {
            entries.names << QStringLiteral("Series %1").arg(i);
            entries.lines.push_back({QStringLiteral("Series %1").arg(i), QStringLiteral("y = 2x + 1"),
                                     QStringLiteral("R² = 1"), QStringLiteral("R = 1")});
        }
        const QFontMetrics metrics{QFont()};
        // The expected heights are built from the font's line height, so the test does not depend
        // on which default font is installed.
        const int h = metrics.height();
        const LegendLayout tall = layoutLegend(entries, metrics, 100000, false);
        QCOMPARE(tall.lines.front().size(), 4);
        // Six entries of four lines, five gaps between the entries and a margin above and below.
        QCOMPARE(tall.height, 6 * 4 * h + 5 * tall.spacing + 2 * tall.margin);
        // The box has room for two lines per entry, so the four texts are joined in pairs. The 20
        // is there for the margins.
        const LegendLayout shortBox = layoutLegend(entries, metrics, 6 * 2 * h + 5 * tall.spacing + 20, false);
        QCOMPARE(shortBox.lines.front().size(), 2);
        QCOMPARE(shortBox.lines.front().front(), QStringLiteral("Series 0 | y = 2x + 1"));
        // One line per entry is the least, even when the legend is then taller than the space
        // given.
        const LegendLayout tiny = layoutLegend(entries, metrics, 1, false);
        QCOMPARE(tiny.lines.front().size(), 1);
        QCOMPARE(layoutLegend(LegendEntries(), metrics, 100, false).width, 0);
    }

    void clipping()
    {
        // The same output vectors serve all calls below, so each call has to replace the old
        // content and not add to it.
        std::vector<float> ox, oy;
        std::vector<bool> flags;
        clipSeriesToXRange({0, 1, 2}, {0, 1, 2}, 5, 10, ox, oy, &flags);
        QVERIFY(ox.empty());
        // A segment crossing the whole range gives two cut points that are not data points.
        clipSeriesToXRange({0, 10}, {0, 10}, 2, 8, ox, oy, &flags);
        // The line y = x is cut at both edges of the range, so x and y are the same. The false
        // flags tell the cut points from real data points.
        QCOMPARE(ox, (std::vector<float>{2, 8}));
        QCOMPARE(oy, (std::vector<float>{2, 8}));
        QCOMPARE(flags, (std::vector<bool>{false, false}));
        // Both edges belong to the range: points lying exactly on 0 and 10 stay data points and
        // are not doubled by cut points.
        clipSeriesToXRange({0, 5, 10}, {0, 5, 0}, 0, 10, ox, oy, &flags);
        QCOMPARE(ox, (std::vector<float>{0, 5, 10}));
        QCOMPARE(flags, (std::vector<bool>{true, true, true}));
        // A single point forms no segment, yet it is kept when it lies inside the range.
        clipSeriesToXRange({3}, {4}, 0, 10, ox, oy, &flags);
        QCOMPARE(ox.size(), std::size_t(1));
        clipSeriesToXRange({0, 1}, {0, 1}, 5, 5, ox, oy, &flags);
        QVERIFY(ox.empty());
    }

    void densityBins()
    {
        int largest = -1;
        // Two values make a column, so the columns are {0, 0}, {1, 9}, {5, 5} and {5, 20}. With
        // ten bins over 0..10 each bin is 1 wide, and the 20 is outside and not counted.
        const std::vector<float> values{0, 0, 1, 9, 5, 5, 5, 20};
        const auto bins = binColumnDensity(values.data(), int(values.size()), 2, 10, 0, 10, largest);
        QCOMPARE(bins.size(), std::size_t(4));
        QCOMPARE(bins[0][0], 2);
        QCOMPARE(bins[1][1], 1);
        QCOMPARE(bins[1][9], 1);
        QCOMPARE(bins[2][5], 2);
        QCOMPARE(largest, 2);
        largest = -1;
        // Zero values per column give no columns and leave largest as it was.
        QVERIFY(binColumnDensity(values.data(), 8, 0, 10, 0, 10, largest).empty());
        QCOMPARE(largest, -1);
        const std::vector<float> outside{50, 60};
        // The two values form one column, but none is in range. Its list of bins is then empty and
        // does not hold ten zeros.
        QVERIFY(binColumnDensity(outside.data(), 2, 2, 10, 0, 10, largest).front().empty());
    }

    // Every part runs once, also when no pool thread is free: then the calling thread takes the
    // parts over instead of waiting for the pool.
    void workPartsRunWhenThePoolIsBusy()
    {
        QThreadPool* const pool = QThreadPool::globalInstance();
        // The pool is shared by the whole program, so its size is remembered and put back.
        const int threads = pool->maxThreadCount();
        for (const bool busy : {false, true}) {
            QSemaphore release;
            if (busy) {
                pool->setMaxThreadCount(1);
                // The only pool thread now waits for the semaphore, which is released after
                // runChartParts() has returned. A version that waited for the pool would hang
                // here.
                QVERIFY(pool->tryStart([&release] { release.acquire(); }));
            }
            // Each part writes only its own element, so the threads need no lock. This would not
            // hold for a vector of bool, whose elements share bytes.
            std::vector<int> runs(4, 0);
            std::vector<std::thread::id> where(4);
            runChartParts(4, [&](int part) {
                ++runs[std::size_t(part)];
                where[std::size_t(part)] = std::this_thread::get_id();
            });
            release.release();
            // The waiting task refers to the semaphore, so it has to end before this scope does.
            // The pool's size is also restored before the checks, because a failed check leaves
            // the function at once.
            pool->waitForDone();
            pool->setMaxThreadCount(threads);
            QCOMPARE(runs, (std::vector<int>{1, 1, 1, 1}));
            // The first part runs on the calling thread in both cases.
            QCOMPARE(where[0], std::this_thread::get_id());
            if (busy)
                QVERIFY(std::all_of(where.begin(), where.end(), [](std::thread::id id) { return id == std::this_thread::get_id(); }));
        }
    }

    // Each value goes to bin floor((v - lo) / width), the top edge into the last bin: on a small
    // column, and on enough values to be binned on several threads, values on and next to the
    // bin edges included.
    void densityBinsFollowTheFloorRule()
    {
        for (const int count : {37, 250000}) {
            const double lo = -3, hi = 7;
            // Neither size divides the count, so the last column is short: 37 values by 5 give 8
            // columns with 2 values in the last, and 250000 by 997 give 251 with 750 in the last.
            const int binCount = 40, perColumn = count < 100 ? 5 : 997;
            // The width is 10 / 40 = 0.25, which is exact in binary. The values placed on an edge
            // therefore lie exactly on it, also as floats.
            const double width = (hi - lo) / binCount;
            std::vector<float> values;
            // The fixed seed gives the same values in each run, so a failure can be repeated.
            std::uint32_t seed = 11;
            for (int i = 0; i < count; ++i) {
                seed = seed * 1664525u + 1013904223u;
                // The shift leaves 24 bits, so the number is never negative as an int. The
                // remainder runs from 0 to 40, which includes the top edge of the range.
                const int edge = int(seed >> 8) % (binCount + 1);
                switch (i % 5) {
                case 0: values.push_back(float(lo + edge * width)); break;
                // The nearest float below the edge belongs to the bin before it, and below the
                // lowest edge it is out of range. The next case does the same upwards.
                case 1: values.push_back(std::nextafter(float(lo + edge * width), -1e9f)); break;
                case 2: values.push_back(std::nextafter(float(lo + edge * width), 1e9f)); break;
                // These values are spread over -4..8, one unit beyond the range at both ends, so
                // some must be left out.
                case 3: values.push_back(float(lo - 1 + 12 * double(seed >> 8) / double(1 << 24))); break;
                // The odd indexes give NaN and the even ones the top edge itself.
                default: values.push_back(i % 2 ? std::nanf("") : float(hi));
                }
            }
            int largest = -1;
            const auto bins = binColumnDensity(values.data(), count, perColumn, binCount, lo, hi, largest);
            // This is the division rounded up, so a short last column counts too.
            const int columns = (count - 1) / perColumn + 1;
            QCOMPARE(int(bins.size()), columns);
            int expectedLargest = 0;
            for (int c = 0; c < columns; ++c) {
                std::vector<int> expected;
                for (int i = c * perColumn; i < std::min(count, (c + 1) * perColumn); ++i) {
                    const double v = values[std::size_t(i)];
                    // The condition is written as a negation so that NaN, for which both
                    // comparisons are false, is skipped as well.
                    if (!(v >= lo && v <= hi))
                        continue;
                    // The bins are made at the first value in range. A column without one stays
                    // empty, as binColumnDensity() leaves it.
                    if (expected.empty())
                        expected.assign(std::size_t(binCount), 0);
                    const double f = std::floor((v - lo) / width);
                    // The value 7 gives (7 + 3) / 0.25 = 40, one past the last bin, and is put
                    // into bin 39.
                    ++expected[std::size_t(f >= binCount - 1 ? binCount - 1 : std::max(0, int(f)))];
                }
                for (const int n : expected)
                    expectedLargest = std::max(expectedLargest, n);
                QVERIFY2(bins[std::size_t(c)] == expected, qPrintable(QStringLiteral("%1 values, column %2").arg(count).arg(c)));
            }
            // The largest count has to be taken over all columns, also when they were binned on
            // different threads.
            QCOMPARE(largest, expectedLargest);
        }
    }
};

QTEST_MAIN(TestChartMath)
#include "test_chart_math.moc"
