/*
 * Tests the column comparison at each level: normalising one value, sorting with progress,
 * compareColumns itself and the signals of CompareColumnsWorker. Most tests load small tables
 * through the table model, point a CompareColumnsConfig at two of them and check the three result
 * lists, often joined back into one string. The progress callback doubles as the cancel switch: it
 * returns true to go on and false to stop.
 */
#include "filetools_helpers.h"

#include "filetools/CompareColumnsEngine.h"
#include "filetools/CompareColumnsWorker.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using filetools_test::loadGrid;

namespace {

// Gives the result in the notation of the input grids, so x, y, z reads x|y|z and an empty list
// reads as an empty string.
QString joined(const CompareValueList& list) { return list.toStringList().join(QLatin1Char('|')); }

// Both sides as one-column tables (rows split at '|', the cells may hold commas and blanks).
struct ComparePair
{
    // The config holds the addresses of these two models, so a pair must stay in place and outlive
    // the comparison.
    TableModel a;
    TableModel b;
    CompareColumnsConfig config;
};

} // namespace

class TestCompareEngine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Fills both models and points the config at column 0 of each. Header rows and the two options
    // keep their defaults until the test sets them.
    void loadPair(ComparePair& pair, const QString& a, const QString& b, bool readOnly)
    {
        // Grows across calls, so no two loads into the shared folder use the same file name; the
        // first pair is a1.tsv and b1.tsv.
        static int counter = 0;
        ++counter;
        // TAB-delimited, so cells keep their commas and blanks as they are.
        QVERIFY(loadGrid(pair.a, m_dir, QStringLiteral("a%1.tsv").arg(counter), a, readOnly, QLatin1Char('\t')));
        QVERIFY(loadGrid(pair.b, m_dir, QStringLiteral("b%1.tsv").arg(counter), b, readOnly, QLatin1Char('\t')));
        pair.config.source_a.model = &pair.a;
        pair.config.source_a.column = 0;
        pair.config.source_b.model = &pair.b;
        pair.config.source_b.column = 0;
    }

private slots:
    void defaults()
    {
        const CompareColumnsConfig config;
        QVERIFY(!config.source_a.isReady() && !config.source_b.isReady());
        // Column 0 is a real column, so -1 stands for no choice yet.
        QCOMPARE(config.source_a.column, -1);
        QCOMPARE(config.source_a.header_rows, 1);
        QVERIFY(!config.case_sensitive);
        QVERIFY(config.trim_whitespace);
        const CompareColumnsResult result;
        QVERIFY(result.a_only.isEmpty() && result.in_both.isEmpty() && result.b_only.isEmpty());
        QVERIFY(result.error_message.isEmpty() && !result.canceled);
    }

    // Compare cases as a table: the lists come back distinct and sorted without regard to case.
    void compareCases_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<int>("headerRowsA");
        QTest::addColumn<int>("headerRowsB");
        QTest::addColumn<QString>("aOnly");
        QTest::addColumn<QString>("inBoth");
        QTest::addColumn<QString>("bOnly");

        QTest::newRow("same values, other order, repeats")
            << "h|x|y|x|z" << "h|z|y|y|x" << false << true << 1 << 1 << "" << "x|y|z" << "";
        QTest::newRow("case-insensitive: one value, A's spelling")
            << "h|Apple|pear" << "h|apple|Plum" << false << true << 1 << 1 << "pear" << "Apple" << "Plum";
        QTest::newRow("case-sensitive: two values")
            << "h|Apple|pear" << "h|apple|Plum" << true << true << 1 << 1 << "Apple|pear" << "" << "apple|Plum";
        QTest::newRow("trim on: shown without the spaces")
            << "h| x |y" << "h|x" << false << true << 1 << 1 << "y" << "x" << "";
        // Untrimmed, the padded x and the bare x are different values. A blank sorts before
        // letters, so the padded one comes ahead of y.
        QTest::newRow("trim off: two values, the first keeps its spaces")
            << "h| x |y" << "h|x" << false << false << 1 << 1 << " x |y" << "" << "x";
        // A's third row is three blanks: trimming makes it empty, and empty values are dropped. In
        // the next case it stays as a value of three blanks, while the truly empty cell is still
        // left out.
        QTest::newRow("empty and blank cells never listed")
            << "h||   |a" << "h|a|" << false << true << 1 << 1 << "" << "a" << "";
        QTest::newRow("blank cell is a value without trimming")
            << "h||   |a" << "h|a" << false << false << 1 << 1 << "   " << "a" << "";
        QTest::newRow("header rows 0 reads the first row")
            << "h|a" << "x" << false << true << 0 << 0 << "a|h" << "" << "x";
        // A count of -3 skips nothing, so A's first cell h is read as a value and meets B's h.
        QTest::newRow("negative header rows act as 0")
            << "h|a" << "h" << false << true << -3 << 0 << "a" << "h" << "";
        QTest::newRow("headers cover every row: the other side's values are its own")
            << "h" << "h|b|c" << false << true << 1 << 1 << "" << "" << "b|c";
        QTest::newRow("counts: three only in A, two in both")
            << "h|1|2|3|4|5" << "h|4|5|5" << false << true << 1 << 1 << "1|2|3" << "4|5" << "";
        // The literals are split before "ber" because b and e would otherwise be read as further
        // digits of the hex escape. Values are matched lower-cased, so A's k meets B's Kelvin
        // sign, and the no-break spaces around y are trimmed. The order follows the lower-cased
        // code units: k, y, zed, then é and ü.
        QTest::newRow("non-ASCII: case ignored, A's spelling, Kelvin sign lower-cases to k")
            << QString::fromUtf8("h|\xC3\x89lan|\xC3\xBC" "ber|k|Zed|\xC2\xA0y\xC2\xA0")
            << QString::fromUtf8("h|\xC3\xA9LAN|\xC3\x9C" "BER|\xE2\x84\xAA|zed |y") << false << true << 1 << 1 << ""
            << QString::fromUtf8("k|y|Zed|\xC3\x89lan|\xC3\xBC" "ber") << "";
        // The Kelvin sign and k are now different values, yet the sign is still ordered by its
        // lower-case k, ahead of é; its own code point U+212A would put it after.
        QTest::newRow("non-ASCII: case kept")
            << QString::fromUtf8("h|\xC3\x89lan|k") << QString::fromUtf8("h|\xC3\xA9lan|\xE2\x84\xAA|k") << true << true
            << 1 << 1 << QString::fromUtf8("\xC3\x89lan") << "k" << QString::fromUtf8("\xE2\x84\xAA|\xC3\xA9lan");
        QTest::newRow("case-insensitive order in both modes")
            << "h|b|A|c" << "h" << true << true << 1 << 1 << "A|b|c" << "" << "";
    }

    void compareCases()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, trim);
        QFETCH(int, headerRowsA);
        QFETCH(int, headerRowsB);
        // Each case runs on a writable and on a read-only load of the same text, and both must
        // give the same lists.
        for (const bool readOnly : {false, true}) {
            ComparePair pair;
            loadPair(pair, a, b, readOnly);
            pair.config.case_sensitive = caseSensitive;
            pair.config.trim_whitespace = trim;
            pair.config.source_a.header_rows = headerRowsA;
            pair.config.source_b.header_rows = headerRowsB;
            // An empty callback is allowed: the comparison then runs to its end without reporting.
            const CompareColumnsResult result = compareColumns(pair.config, {});
            QVERIFY(result.error_message.isEmpty());
            QVERIFY(!result.canceled);
            QTEST(joined(result.a_only), "aOnly");
            QTEST(joined(result.in_both), "inBoth");
            QTEST(joined(result.b_only), "bOnly");
        }
    }

    void hiddenRowsAndColumnsAreNotRead()
    {
        ComparePair pair;
        QVERIFY(loadGrid(pair.a, m_dir, QStringLiteral("hidden_a.csv"), QStringLiteral("h,k|x,1|y,2|z,3")));
        QVERIFY(loadGrid(pair.b, m_dir, QStringLiteral("hidden_b.csv"), QStringLiteral("h|1|3")));
        // Column 0 hidden: model column 0 is the second column. Raw row 2 (y, 2) hidden.
        pair.a.setHiddenCols({0}, true);
        // Raw rows count the header as row 0, so 2 is the row y,2. The displayed column is then k,
        // 1, 3, and the default single header row leaves 1 and 3.
        pair.a.setHiddenRows({2}, true);
        pair.config.source_a.model = &pair.a;
        pair.config.source_a.column = 0;
        pair.config.source_b.model = &pair.b;
        pair.config.source_b.column = 0;
        const CompareColumnsResult result = compareColumns(pair.config, {});
        QCOMPARE(joined(result.in_both), QStringLiteral("1|3"));
        QVERIFY(result.a_only.isEmpty() && result.b_only.isEmpty());

        // A column past the displayed ones contributes nothing and is no error.
        pair.config.source_a.column = 1;
        // Only one column is still displayed, so index 1 lies outside, and both of B's values
        // become its own.
        const CompareColumnsResult beyond = compareColumns(pair.config, {});
        QVERIFY(beyond.error_message.isEmpty());
        QCOMPARE(joined(beyond.b_only), QStringLiteral("1|3"));
    }

    void validationMessages_data()
    {
        QTest::addColumn<bool>("tableA");
        QTest::addColumn<int>("columnA");
        QTest::addColumn<bool>("tableB");
        QTest::addColumn<int>("columnB");
        QTest::addColumn<QString>("message");
        // The checks run in the order table A, column A, table B, column B, and the first gap
        // gives the message. Here both sides are incomplete, and A is named.
        QTest::newRow("no table A, B incomplete too") << false << 0 << false << -1 << "No file selected for column A.";
        QTest::newRow("no column A") << true << -1 << false << 0 << "No column selected for A.";
        QTest::newRow("no table B") << true << 0 << false << 0 << "No file selected for column B.";
        QTest::newRow("no column B") << true << 0 << true << -1 << "No column selected for B.";
    }

    void validationMessages()
    {
        QFETCH(bool, tableA);
        QFETCH(int, columnA);
        QFETCH(bool, tableB);
        QFETCH(int, columnB);
        ComparePair pair;
        loadPair(pair, QStringLiteral("h|a"), QStringLiteral("h|b"), false);
        pair.config.source_a.model = tableA ? &pair.a : nullptr;
        pair.config.source_a.column = columnA;
        pair.config.source_b.model = tableB ? &pair.b : nullptr;
        pair.config.source_b.column = columnB;
        const CompareColumnsResult result = compareColumns(pair.config, {});
        QTEST(result.error_message, "message");
        QVERIFY(!result.canceled);
        QVERIFY(result.a_only.isEmpty() && result.in_both.isEmpty() && result.b_only.isEmpty());
    }

    void progressAndCancel()
    {
        ComparePair pair;
        QStringList rows{QStringLiteral("h")};
        for (int i = 0; i < 5000; ++i)
            rows << QStringLiteral("v%1").arg(i);
        // A holds v0 to v4999 and B holds v1 and w, so 4999 values are left to A alone.
        loadPair(pair, rows.join(QLatin1Char('|')), QStringLiteral("h|v1|w"), false);

        // Reports rise from 0 to 1.
        QList<float> seen;
        const CompareColumnsResult full = compareColumns(pair.config, [&](float p) {
            seen << p;
            return true;
        });
        QCOMPARE(full.a_only.size(), 4999);
        QCOMPARE(seen.first(), 0.0f);
        QCOMPARE(seen.last(), 1.0f);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));

        // Stopped at the first call: canceled, nothing listed, no message.
        const CompareColumnsResult first = compareColumns(pair.config, [](float) { return false; });
        QVERIFY(first.canceled);
        QVERIFY(first.error_message.isEmpty());
        QVERIFY(first.a_only.isEmpty() && first.in_both.isEmpty() && first.b_only.isEmpty());

        // Stopped while reading B and while sorting.
        for (const float stopAt : {0.5f, 0.965f}) {
            // The callback refuses the first report at or past stopAt, so the test doesn't depend
            // on the exact fractions that are reported.
            const CompareColumnsResult stopped =
                compareColumns(pair.config, [stopAt](float p) { return p < stopAt; });
            QVERIFY2(stopped.canceled, qPrintable(QString::number(stopAt)));
            QVERIFY(stopped.error_message.isEmpty());
        }
    }

    // Many distinct values and then repeats in other case: each value listed once, sorted.
    void manyValuesWithRepeats()
    {
        QStringList a{QStringLiteral("h")};
        QStringList b{QStringLiteral("h")};
        // Padding to five digits makes text order equal number order, which the checks by index
        // rely on.
        for (int i = 0; i < 3000; ++i)
            a << QStringLiteral("v%1").arg(i, 5, 10, QLatin1Char('0'));
        for (int i = 0; i < 3000; ++i)
            a << QStringLiteral("V%1").arg(i, 5, 10, QLatin1Char('0'));
        // A's capital V values repeat the 3000 above, and B's leading blank is trimmed. A covers 0
        // to 2999 and B 1500 to 4499, so each of the three lists gets 1500 values.
        for (int i = 1500; i < 4500; ++i)
            b << QStringLiteral(" v%1").arg(i, 5, 10, QLatin1Char('0'));
        ComparePair pair;
        loadPair(pair, a.join(QLatin1Char('|')), b.join(QLatin1Char('|')), false);
        const CompareColumnsResult result = compareColumns(pair.config, {});
        QCOMPARE(result.a_only.size(), 1500);
        QCOMPARE(result.in_both.size(), 1500);
        QCOMPARE(result.b_only.size(), 1500);
        // The small v shows that A's first spelling wins over the later V. Shared values start at
        // 1500, so index 1499 holds 1500 + 1499 = 2999.
        QCOMPARE(result.a_only.at(0), QStringLiteral("v00000"));
        QCOMPARE(result.in_both.at(1499), QStringLiteral("v02999"));
        QCOMPARE(result.b_only.at(0), QStringLiteral("v03000"));
        const QStringList both = result.in_both.toStringList();
        QVERIFY(std::is_sorted(both.begin(), both.end()));
        QCOMPARE(QSet<QString>(both.begin(), both.end()).size(), 1500);
    }

    void sortReportsBandEnd()
    {
        QList<float> seen;
        QStringList one{QStringLiteral("x")};
        // One value needs no comparison, so the only report is the end of the band, 0.4. The comma
        // operator records p and then answers true.
        QVERIFY(sortValuesWithProgress([&](float p) { return seen << p, true; }, one, 0.2f, 0.4f));
        QCOMPARE(seen, QList<float>{0.4f});

        // A cancel from inside the comparison leaves the list partly sorted and answers false.
        QStringList many;
        for (int i = 40000; i > 0; --i)
            many << QString::number(i);
        // The callback refuses the first report of 0.3 or more. The list is sorted in place, so
        // the size check shows that stopping loses no entries.
        QVERIFY(!sortValuesWithProgress([](float p) { return p < 0.3f; }, many, 0.0f, 1.0f));
        QCOMPARE(many.size(), 40000);
    }

    void normalisation()
    {
        // The two flags are case sensitivity and trimming, in that order, and each works without
        // the other. The blank inside the value stays.
        QCOMPARE(normalizeCompareValue(QStringLiteral("  Ab C "), false, true), QStringLiteral("ab c"));
        QCOMPARE(normalizeCompareValue(QStringLiteral("  Ab C "), true, true), QStringLiteral("Ab C"));
        QCOMPARE(normalizeCompareValue(QStringLiteral("  Ab C "), false, false), QStringLiteral("  ab c "));
        // Simple lower-casing, not case folding.
        QCOMPARE(normalizeCompareValue(QStringLiteral("STRASSE ẞ"), false, true), QStringLiteral("strasse ß"));
    }

    void workerAnswersOncePerRequest()
    {
        ComparePair pair;
        loadPair(pair, QStringLiteral("h|a|b"), QStringLiteral("h|b"), false);
        auto flag = std::make_shared<bool>(false);
        auto mutex = std::make_shared<QMutex>();
        // The worker shares the flag through its pointer, so a change made after construction
        // still reaches the next run.
        CompareColumnsWorker worker(flag, mutex);
        QSignalSpy finished(&worker, &CompareColumnsWorker::finishedSignal);
        QSignalSpy progress(&worker, &CompareColumnsWorker::updateProgressSignal);
        // Called directly, so it runs on this thread and the spies hold their signals when it
        // returns. The 7 comes back as the first argument of finishedSignal, which ties the answer
        // to its request.
        worker.executeComparison(pair.config, 7);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 7);
        const auto result = finished.at(0).at(1).value<CompareColumnsResult>();
        QCOMPARE(joined(result.a_only), QStringLiteral("a"));
        QCOMPARE(joined(result.in_both), QStringLiteral("b"));
        // The final 1.0 always reaches the window.
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);

        // With the shared flag set the run answers as canceled.
        *flag = true;
        // A canceled run still answers under its own number, so a receiver waiting for request 8
        // gets its reply.
        worker.executeComparison(pair.config, 8);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.at(1).at(0).toInt(), 8);
        QVERIFY(finished.at(1).at(1).value<CompareColumnsResult>().canceled);
    }
};

QTEST_MAIN(TestCompareEngine)
#include "test_compare_engine.moc"
