#include "analysis_fixture.h"

#include "analysis/ColumnStatisticsEngine.h"
#include "analysis/StatisticsWidgetWorker.h"
#include "core/NumberUtils.h"
#include "support/ProcessorLimit.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// One table of a case, tab-delimited: a header row, then the rows of the pattern (rows split at
// '|', cells at ';') over and over; the given raw rows hidden.
struct CaseTable
{
    CaseTable(const QString& pattern, int repeats, const QList<int>& hidden, bool readOnly)
    {
        const QStringList rows = pattern.split(QLatin1Char('|'));
        const int width = int(rows.first().count(QLatin1Char(';'))) + 1;
        QStringList header;
        for (int c = 0; c < width; ++c)
            header << QStringLiteral("c%1").arg(c);
        QStringList lines{header.join(QLatin1Char(';'))};
        for (int k = 0; k < repeats; ++k)
            lines << rows;
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toUtf8().replace(';', '\t') + "\n";
        const QString path = dir.filePath(QStringLiteral("case.tsv"));
        loaded = modeltest::writeFile(path, bytes) &&
                 modeltest::loadAndWait(*model, path, false, readOnly, QStringLiteral("\t"));
        model->num_header_rows = 1;
        model->setHiddenRows(std::vector<int>(hidden.begin(), hidden.end()), true);
        for (int c = 0; c < width; ++c)
            columns.push_back(c);
        // The numbers each column should give, in row order: its cells read one by one.
        cells.resize(std::size_t(width));
        for (int r = 1; r < int(lines.size()); ++r) {
            if (hidden.contains(r))
                continue;
            const QStringList row = lines[r].split(QLatin1Char(';'));
            for (int c = 0; c < width; ++c) {
                const QByteArray text = c < row.size() ? row[c].toUtf8() : QByteArray();
                const double value = fastStringToDouble(text.constData(), true, '.', ',');
                if (!std::isnan(value))
                    cells[std::size_t(c)].push_back(value);
            }
        }
    }

    ColumnNumbersRequest request() const { return {&model->tableData(), columns, 1, '.', ','}; }

    QTemporaryDir dir;
    std::unique_ptr<TableModel> model = std::make_unique<TableModel>();
    bool loaded = false;
    std::vector<int> columns;
    std::vector<std::vector<double>> cells;
};

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The first field in which two records differ, or an empty text.
QString difference(const ColumnStatistics& a, const ColumnStatistics& b)
{
    if (a.column != b.column || a.title != b.title || a.hasData != b.hasData || a.count != b.count)
        return QStringLiteral("column %1: column, title, data or count").arg(a.column);
    const std::pair<const char*, double ColumnStatistics::*> figures[] = {
        {"sum", &ColumnStatistics::sum},
        {"mean", &ColumnStatistics::mean},
        {"variance", &ColumnStatistics::variance},
        {"standard deviation", &ColumnStatistics::standardDeviation},
        {"median", &ColumnStatistics::median},
        {"minimum", &ColumnStatistics::minimum},
        {"maximum", &ColumnStatistics::maximum},
        {"20th percentile", &ColumnStatistics::percentile20},
        {"40th percentile", &ColumnStatistics::percentile40},
        {"60th percentile", &ColumnStatistics::percentile60},
        {"80th percentile", &ColumnStatistics::percentile80},
    };
    for (const auto& [name, field] : figures)
        if (!sameBits(a.*field, b.*field))
            return QStringLiteral("column %1: %2 %3 against %4")
                .arg(a.column)
                .arg(QLatin1String(name))
                .arg(a.*field, 0, 'g', 17)
                .arg(b.*field, 0, 'g', 17);
    return {};
}

// The statistics of values as plainly as they are defined: sums in row order, a full sort.
ColumnStatistics referenceStatistics(int column, std::vector<double> values)
{
    ColumnStatistics r;
    r.column = column;
    r.hasData = !values.empty();
    r.count = int(values.size());
    if (values.empty())
        return r;
    const auto n = double(values.size());
    for (const double v : values)
        r.sum += v;
    r.mean = r.sum / n;
    double squares = 0;
    for (const double v : values)
        squares += (v - r.mean) * (v - r.mean);
    r.variance = squares / n;
    r.standardDeviation = std::sqrt(r.variance);
    std::sort(values.begin(), values.end());
    r.median = percentile(values, 50);
    r.minimum = percentile(values, 0);
    r.maximum = percentile(values, 100);
    r.percentile20 = percentile(values, 20);
    r.percentile40 = percentile(values, 40);
    r.percentile60 = percentile(values, 60);
    r.percentile80 = percentile(values, 80);
    return r;
}

// The worker's answer for the table's columns, or for one column alone (its own road).
std::vector<ColumnStatistics> statisticsOfTable(const CaseTable& table, int column = -1)
{
    StatisticsWidgetWorker worker;
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    StatisticsParams params;
    params.tableData = &table.model->tableData();
    params.rawColumns = column < 0 ? table.columns : std::vector<int>{column};
    params.headerRows = 1;
    worker.computeStatistics(params);
    if (finished.count() != 1 || !finished.first().at(0).toBool())
        return {};
    return finished.first().at(1).value<std::vector<ColumnStatistics>>();
}

const auto keepGoing = [](float) { return true; };

} // namespace

class TestColumnStatisticsEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<std::vector<ColumnStatistics>>("std::vector<ColumnStatistics>"); }

    // The columns' numbers and statistics are the same to the last bit whether the rows are read
    // on one thread or several, in slices joined in row order, and from either store; they are
    // those of the cells read one by one, summed in row order and sorted.
    void oneThreadOrMany_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QList<int>>("hidden");
        const QList<int> none;
        QTest::newRow("numbers") << "1;2.5;-3|4;0.1;7|10;1e3;-0.5" << 20000 << none;
        QTest::newRow("blanks, words and mixed columns")
            << "1;;x|;abc;2|3;;|;4;y|1,234.5;$5;5 €" << 12000 << QList<int>{2, 9, 30001, 30002, 59999};
        // Sums whose every partial depends on the order of the additions.
        QTest::newRow("order of the sums") << "1e16;0.1|1;1e-17|-1e16;-0.3|3.7;1e17" << 15000 << none;
        QTest::newRow("huge and tiny") << "1e308;5e-324|1e308;-1e-300|-1e308;2.5e-310" << 16000 << none;
        QTest::newRow("one row") << "42;;-1" << 1 << none;
        QTest::newRow("no rows") << "7;8" << 0 << none;
        QTest::newRow("every row hidden") << "7;8" << 3 << QList<int>{1, 2, 3};
    }

    void oneThreadOrMany()
    {
        QFETCH(QString, pattern);
        QFETCH(int, repeats);
        QFETCH(QList<int>, hidden);
        const CaseTable memory(pattern, repeats, hidden, false);
        const CaseTable disk(pattern, repeats, hidden, true);
        QVERIFY(memory.loaded && disk.loaded);
        const std::size_t n = memory.columns.size();

        auto one = readColumnNumbers(memory.request(), 1, keepGoing);
        QVERIFY(one);
        for (std::size_t c = 0; c < n; ++c)
            QVERIFY2(std::ranges::equal((*one)[c], memory.cells[c], sameBits), qPrintable(QString::number(c)));
        for (const int threads : {2, 3, 8}) {
            const auto many = readColumnNumbers(memory.request(), threads, keepGoing);
            QVERIFY(many);
            for (std::size_t c = 0; c < n; ++c)
                QVERIFY(std::ranges::equal((*many)[c], memory.cells[c], sameBits));
        }
        const auto fromDisk = readColumnNumbers(disk.request(), 4, keepGoing);
        QVERIFY(fromDisk);
        for (std::size_t c = 0; c < n; ++c)
            QVERIFY(std::ranges::equal((*fromDisk)[c], memory.cells[c], sameBits));

        std::vector<ColumnStatistics> expected;
        for (std::size_t c = 0; c < n; ++c)
            expected.push_back(referenceStatistics(int(c), memory.cells[c]));
        for (const int threads : {1, 4}) {
            auto numbers = readColumnNumbers(memory.request(), threads, keepGoing);
            const auto results = statisticsOfColumns(*numbers, {}, threads, keepGoing);
            QVERIFY(results);
            QCOMPARE(results->size(), n);
            for (std::size_t c = 0; c < n; ++c)
                QVERIFY2(difference((*results)[c], expected[c]).isEmpty(),
                         qPrintable(difference((*results)[c], expected[c])));
        }

        // The worker's answer: on the processors there are, on one, and from the on-disk store.
        std::vector<std::vector<ColumnStatistics>> answers{statisticsOfTable(memory), statisticsOfTable(disk)};
        {
            const ProcessorLimit oneProcessor(1);
            answers.push_back(statisticsOfTable(memory));
        }
        for (const auto& answer : answers) {
            QCOMPARE(answer.size(), n);
            for (std::size_t c = 0; c < n; ++c)
                QVERIFY2(difference(answer[c], expected[c]).isEmpty(), qPrintable(difference(answer[c], expected[c])));
        }
        for (std::size_t c = 0; c < n; ++c) {
            const auto alone = statisticsOfTable(memory, int(c));
            QCOMPARE(alone.size(), std::size_t(1));
            ColumnStatistics answer = alone.front();
            answer.column = int(c);
            QVERIFY2(difference(answer, expected[c]).isEmpty(), qPrintable(difference(answer, expected[c])));
        }
    }

    // The values at the percentile ranks of a long list are those of a full sort, whatever the
    // order and spread of the values and however the sample brackets them: by the default
    // sampling, by brackets of single sample values (so that ranks fall between brackets and a
    // second pass gathers them), and by a sample of one value.
    void valuesAtRanksOfLongLists_data()
    {
        QTest::addColumn<QString>("shape");
        for (const char* shape : {"uniform", "ascending", "descending", "all equal", "two values", "small integers",
                                  "infinities at both ends", "one far outlier"})
            QTest::newRow(shape) << QString::fromLatin1(shape);
    }

    void valuesAtRanksOfLongLists()
    {
        QFETCH(QString, shape);
        const std::size_t n = kBracketedSelectionLeast + 7777;
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> uniform(-1e6, 1e6);
        std::vector<double> values(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double u = uniform(random);
            if (shape == "uniform")
                values[i] = u;
            else if (shape == "ascending")
                values[i] = double(i) * 0.5;
            else if (shape == "descending")
                values[i] = -double(i);
            else if (shape == "all equal")
                values[i] = 3.25;
            else if (shape == "two values")
                values[i] = u < 0 ? 1.0 : 2.0;
            else if (shape == "small integers")
                values[i] = std::floor((u + 1e6) / 4e3);
            else if (shape == "infinities at both ends")
                values[i] = i % 5000 == 0 ? INFINITY : i % 5000 == 1 ? -INFINITY : u;
            else
                values[i] = i == n / 3 ? 1e300 : u;
        }
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const std::vector<std::size_t> ranks = percentileRanks(n);
        const RankSampling samplings[] = {rankSampling(n), {rankSampling(n).sampleSize, 0}, {1, 0}};
        for (const RankSampling& sampling : samplings) {
            std::vector<double> list = values;
            std::uint64_t comparisons = 0;
            const auto less = [&](double a, double b) {
                ++comparisons;
                return a < b;
            };
            const auto found = valuesAtRanks(list, ranks, less, keepGoing, sampling);
            QVERIFY(found);
            for (std::size_t i = 0; i < ranks.size(); ++i)
                QVERIFY2(sameBits((*found)[i], sorted[ranks[i]]),
                         qPrintable(QStringLiteral("sample %1, width %2, rank %3")
                                        .arg(sampling.sampleSize)
                                        .arg(sampling.halfWidth)
                                        .arg(ranks[i])));
            // A long list is read, not reordered.
            QVERIFY(std::ranges::equal(list, values, sameBits));
            QVERIFY(comparisons > 0);
        }
    }

    // A long list's passes stop when asked to, and give nothing.
    void valuesAtRanksStopped()
    {
        std::vector<double> values(kBracketedSelectionLeast * 3);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = double((i * 7919) % 1000);
        const std::vector<std::size_t> ranks = percentileRanks(values.size());
        int asked = 0;
        const auto stopAtSecond = [&](float) { return ++asked < 2; };
        QVERIFY(!valuesAtRanks(values, ranks, std::less<double>(), stopAtSecond, rankSampling(values.size())));
        QCOMPARE(asked, 2);
    }

    // A progress that answers false stops the reading and the statistics.
    void stopped()
    {
        const CaseTable table(QStringLiteral("1;2|3;4"), 10000, {}, false);
        QVERIFY(table.loaded);
        const auto stop = [](float) { return false; };
        QVERIFY(!readColumnNumbers(table.request(), 1, stop));
        auto numbers = readColumnNumbers(table.request(), 1, keepGoing);
        QVERIFY(numbers);
        QVERIFY(!statisticsOfColumns(*numbers, {}, 1, stop));
    }
};

QTEST_MAIN(TestColumnStatisticsEngine)
#include "test_column_statistics_engine.moc"
