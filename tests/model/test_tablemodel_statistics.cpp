/*
 * Checks what a TableModel computes from the text of its cells: sum and mean of a selection,
 * header row searches, key maps, column lookups, and the removal of repeated or listed rows. Small
 * tables written as strings are loaded into fresh models, and results are compared as text or
 * containers. The key maps of one table are also the input of the column lookup on another, so
 * their rules for repeated keys and header rows carry over to it. Row removal is checked through
 * the table text that remains and through the row counts.
 */
#include "table_text.h"

#include "support/FakeTranslator.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace modeltest;

class TestTableModelStatistics : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // In the table text a tab parts cells and "|" parts rows, so "1\t2|3\t4" has two rows and two
    // columns.
    void load(TableModel& model, const QString& table) { QVERIFY(loadTableText(model, m_dir.path(), table)); }

private slots:
    // The mean divides by the count of cells that read as numbers, not by the selected cells:
    // "1|2|x" gives 3 / 2 = 1.5. The number format governs both how a cell is read and how the
    // result is written.
    void selectionStatistics_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dot decimal") << int(DOT_DECIMAL) << QStringLiteral("1|2|x")
                                     << QStringLiteral("Sum: 3      Mean: 1.5");
        QTest::newRow("comma decimal") << int(COMMA_DECIMAL) << QStringLiteral("1|2|x")
                                       << QStringLiteral("Sum: 3      Mean: 1,5");
        // Sum and mean go back to text with the decimal comma: 1,5 + 2 = 3,5 and 3,5 / 2 = 1,75.
        QTest::newRow("comma decimal reads a decimal comma")
            << int(COMMA_DECIMAL) << QStringLiteral("1,5|2") << QStringLiteral("Sum: 3,5      Mean: 1,75");
        // The point is a group mark here, so the cell is one number, and the result is written
        // with the same grouping.
        QTest::newRow("comma decimal reads group points")
            << int(COMMA_DECIMAL) << QStringLiteral("1.234,5") << QStringLiteral("Sum: 1.234,5      Mean: 1.234,5");
        QTest::newRow("dot decimal reads group commas")
            << int(DOT_DECIMAL) << QStringLiteral("1,234.5") << QStringLiteral("Sum: 1,234.5      Mean: 1,234.5");
        // The text after "|" makes a second, empty cell. Neither cell gives a number, and without
        // numbers both results are a dash instead of 0.
        QTest::newRow("dot decimal: 1,5 is not a number")
            << int(DOT_DECIMAL) << QStringLiteral("1,5|") << QStringLiteral("Sum: -      Mean: -");
        // The unreadable cell is left out of the divisor as well: 4 / 1 = 4.
        QTest::newRow("comma decimal: 1.5 is not a number")
            << int(COMMA_DECIMAL) << QStringLiteral("1.5|4") << QStringLiteral("Sum: 4      Mean: 4");
        QTest::newRow("currency sign and minus")
            << int(DOT_DECIMAL) << QStringLiteral("$5|-3") << QStringLiteral("Sum: 2      Mean: 1");
        QTest::newRow("no number") << int(DOT_DECIMAL) << QStringLiteral("x||y")
                                   << QStringLiteral("Sum: -      Mean: -");
        // Cells longer than the beginning the reading starts from: a number whose text ends early,
        // a digit run that goes on past the beginning, and texts that stop being numbers late.
        QTest::newRow("long text after a trailing euro sign")
            << int(DOT_DECIMAL) << QStringLiteral("7 \u20AC ") + QString(400, QLatin1Char('x')) + QStringLiteral("|1")
            << QStringLiteral("Sum: 8      Mean: 4");
        // The 5 that decides the value comes after 400 zeros. Reading only the beginning would
        // give 0 and a sum of 1 instead of 6.
        QTest::newRow("long run of leading zeros")
            << int(DOT_DECIMAL) << QString(400, QLatin1Char('0')) + QStringLiteral("5|1")
            << QStringLiteral("Sum: 6      Mean: 3");
        // The final letter spoils the whole cell. Taking its zeros for a number would keep the sum
        // at 1 but halve the mean to 0.5, so the mean is what tells the two apart.
        QTest::newRow("long digit run ending in a letter")
            << int(DOT_DECIMAL) << QString(400, QLatin1Char('0')) + QStringLiteral("5x|1")
            << QStringLiteral("Sum: 1      Mean: 1");
        // Here the sum tells: accepting the beginning as 2 would give 4 with the same mean of 2.
        QTest::newRow("long decimals ending in a second point")
            << int(DOT_DECIMAL) << QStringLiteral("2.") + QString(400, QLatin1Char('0')) + QStringLiteral(".|2")
            << QStringLiteral("Sum: 2      Mean: 2");
    }

    // The whole column is selected, so the two buffer rows below the data belong to the selection
    // too; being empty they must change neither sum nor mean.
    void selectionStatistics()
    {
        QFETCH(int, format);
        QFETCH(QString, column);
        QFETCH(QString, expected);
        TableModel model;
        model.setNumBufferRows(2);
        auto tester = attachTester(model);
        load(model, column);
        model.number_format = NumberFormatType(format);
        model.setSelectionWithMainCell(Range(0, 0, IndexModel), RangeVector({Range(0, RangeKind::Column, IndexModel)}));
        QCOMPARE(model.computeSelectionStats(), expected);
    }

    void statusBarStatistics()
    {
        TableModel model;
        load(model, QStringLiteral("1\t2|3\t4"));
        // The block covers all four cells: 1 + 2 + 3 + 4 = 10, and 10 / 4 = 2.5.
        model.setSelectionWithMainCell(Range(0, 0, IndexModel), RangeVector({Range(0, 0, 1, 1, IndexModel)}));
        QSignalSpy spy(&model, &TableModel::updateStatsLabelSignal);
        model.updateStatusBarStats();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Sum: 10      Mean: 2.5"));

        // The texts are translated in the model's context.
        {
            // The key joins translation context and source text with "|". The numbers are filled
            // in after the lookup, so the translation has to keep %1 and %2. The inner scope ends
            // the translator's life before the next check.
            FakeTranslator translator(
                {{QStringLiteral("TableModel|Sum: %1      Mean: %2"), QStringLiteral("S=%1 M=%2")}});
            QCOMPARE(model.computeSelectionStats(), QStringLiteral("S=10 M=2.5"));
        }

        // Nothing while the table is read-only.
        model.setReadOnly(true);
        model.updateStatusBarStats();
        QCOMPARE(spy.count(), 1);
    }

    // A required value of -1 asks for all titles; otherwise it is the least number of titles a row
    // must contain. Each entry of expectedCols belongs to the title at the same position, with -1
    // for a title not seen.
    void headerRowSearch_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("required");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<std::vector<int>>("expectedCols");
        const QString table = QStringLiteral("Setting\tx|a\tSetting\tb\tUser Value|Setting\tUser Value");
        // Row 0 has "Setting" alone. Row 1 has both titles, in columns 1 and 3, and wins over row
        // 2, which would also qualify.
        QTest::newRow("all titles") << table << -1 << 1 << std::vector<int>{1, 3};
        QTest::newRow("one title may be missing") << table << 1 << 0 << std::vector<int>{0, -1};
        // Even when no row qualifies, the columns keep what was seen: row 1 has "Setting" in
        // column 0.
        QTest::newRow("not found") << QStringLiteral("a\tb|Setting\tc") << -1 << -1 << std::vector<int>{0, -1};
        QTest::newRow("case and length must agree")
            << QStringLiteral("setting\tUser Value |Setting\tUser Value") << -1 << 1 << std::vector<int>{0, 1};
        // A later match overwrites an earlier one, so "Setting" moves from column 0 to 1 before
        // "User Value" in column 2 completes the row.
        QTest::newRow("the rightmost match before the row qualifies")
            << QStringLiteral("Setting\tSetting\tUser Value") << -1 << 0 << std::vector<int>{1, 2};
    }

    void headerRowSearch()
    {
        QFETCH(QString, table);
        QFETCH(int, required);
        QFETCH(int, expectedRow);
        QFETCH(std::vector<int>, expectedCols);
        TableModel model;
        load(model, table);
        // The odd starting values show that the call overwrites the row and brings the column list
        // to one entry per title, here from three to two.
        int row = 99;
        std::vector<int> cols{7, 7, 7};
        model.findHeaderRow(row, cols, {QStringLiteral("Setting"), QStringLiteral("User Value")}, required, 100, 100);
        QCOMPARE(row, expectedRow);
        QCOMPARE(cols, expectedCols);
    }

    // The last two arguments are counts of rows and columns to search, not last indices. "Setting"
    // stands in row 1, column 2, so 2 columns or 1 row miss it, while 2 rows and 3 columns just
    // reach it.
    void headerRowSearchLimits()
    {
        TableModel model;
        load(model, QStringLiteral("a\tb\tc|d\te\tSetting"));
        int row = 0;
        std::vector<int> cols;
        model.findHeaderRow(row, cols, {QStringLiteral("Setting")}, -1, 100, 2);
        QCOMPARE(row, -1);
        model.findHeaderRow(row, cols, {QStringLiteral("Setting")}, -1, 1, 100);
        QCOMPARE(row, -1);
        model.findHeaderRow(row, cols, {QStringLiteral("Setting")}, -1, 2, 3);
        QCOMPARE(row, 1);
        QCOMPARE(cols, (std::vector<int>{2}));

        // A title that the qualifying row lacks keeps the column of an earlier row.
        load(model, QStringLiteral("x\tC|A\tB"));
        // Two of the three titles are enough. Row 0 has only "C", in column 1; row 1 has "A" and
        // "B" and qualifies, while "C" keeps its 1.
        model.findHeaderRow(row, cols, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 2, 100, 100);
        QCOMPARE(row, 1);
        QCOMPARE(cols, (std::vector<int>{0, 1, 1}));
    }

    void keyMaps()
    {
        TableModel model;
        model.setNumBufferRows(1);
        auto tester = attachTester(model);
        load(model, QStringLiteral("Key\tValue\tMore|b\t1\tx|a\t2\ty|b\t3\tz|c\t\tw"));

        const std::map<QString, QString> map = model.getKeyToValueMap(0, 1, 0, false);
        // Ordered by key, the repeated key keeping its lower row; the buffer row gives "".
        QCOMPARE(map.size(), std::size_t(4));
        QCOMPARE(map.begin()->first, QString());
        QCOMPARE(map.at(QStringLiteral("b")), QStringLiteral("3"));
        QCOMPARE(map.at(QStringLiteral("c")), QString());
        // With the last argument true, a row with an empty value is skipped, which drops "c".
        QCOMPARE(model.getKeyToValueMap(0, 1, 0, true).count(QStringLiteral("c")), std::size_t(0));

        const QHash<QString, QString> hash = model.getKeyToValueHash(0, 1, 0, false);
        QCOMPARE(hash.value(QStringLiteral("b")), QStringLiteral("3"));
        QVERIFY(hash.contains(QString()));
        const QHash<QString, QString> skipping = model.getKeyToValueHash(0, 1, 0, true);
        QVERIFY(!skipping.contains(QStringLiteral("c")));
        QVERIFY(!skipping.contains(QString()));
        // Header row -1 reads the titles as a record.
        QCOMPARE(model.getKeyToValueHash(0, 1, -1, false).value(QStringLiteral("Key")), QStringLiteral("Value"));

        // The values come in the order the columns are asked for, 2 before 1, and the lower "b"
        // row wins here too.
        const auto values = model.getKeyToValuesMap(0, {2, 1}, 0);
        QCOMPARE(values.size(), std::size_t(3)); // data rows only: no buffer row
        QCOMPARE(values.at(QStringLiteral("b")), (std::vector<QString>{"z", "3"}));
        QCOMPARE(values.at(QStringLiteral("c")), (std::vector<QString>{"w", ""}));

        // Columns or header rows outside the table give empty maps.
        QVERIFY(model.getKeyToValueHash(0, 9, 0, false).isEmpty());
        QVERIFY(model.getKeyToValueMap(9, 1, 0, false).empty());
        QVERIFY(model.getKeyToValueMap(0, 1, 99, false).empty());
        // One column outside the table is enough to empty the result, although column 1 exists.
        QVERIFY(model.getKeyToValuesMap(0, {1, 3}, 0).empty());
        // The data rows are 0 to 4, so row 5, the buffer row, already counts as outside.
        QVERIFY(model.getKeyToValuesMap(0, {1}, 5).empty());
    }

    void columnLookup()
    {
        TableModel source;
        load(source, QStringLiteral("Id\tName\tCity|a\tAnn\tOslo|c\tCid\tRome|a\tAnna\tBern"));
        TableModel target;
        auto tester = attachTester(target);
        load(target, QStringLiteral("Id\tQty|a\t1|b\t2|A\t3|c\t4"));

        RangeVector out;
        // A stale limit, set so that the check for -1 below shows the call resetting it.
        out.maxRow = 5;
        // Looks up the target's column 0 in the map and puts the values found into columns 2 and
        // 3, one cell range per value. Header row -1 means that the table has none.
        target.computeColumnLookup(out, source.getKeyToValuesMap(0, {1, 2}, -1), 0, 2, -1);
        QStringList cells;
        for (const Range& r : out.ranges)
            cells << QStringLiteral("%1.%2=%3").arg(r.row1).arg(r.col1).arg(r.value.toString());
        // Header rows match like data rows; "b" and "A" find nothing; the last "a" row wins.
        QCOMPARE(cells, (QStringList{"0.2=Name", "0.3=City", "1.2=Anna", "1.3=Bern", "4.2=Cid", "4.3=Rome"}));
        QCOMPARE(out.maxRow, -1);
        QCOMPARE(out.ranges.front().kind, int(RangeKind::Cell));
        QCOMPARE(out.ranges.front().index_type, int(IndexModel));

        // With header row 0 the titles no longer match, which leaves "a" and "c" with one value
        // each. The ranges of the previous call are replaced, not added to.
        target.computeColumnLookup(out, source.getKeyToValuesMap(0, {1}, -1), 0, 2, 0);
        QCOMPARE(out.ranges.size(), std::size_t(2));
        target.computeColumnLookup(out, source.getKeyToValuesMap(0, {1}, -1), -1, 2, -1);
        QVERIFY(out.ranges.empty());
        // Header row -1 is valid, but anything lower, like a key column of -1, gives an empty
        // result.
        target.computeColumnLookup(out, source.getKeyToValuesMap(0, {1}, -1), 0, 2, -2);
        QVERIFY(out.ranges.empty());
    }

    void firstRowsOfBlocks_data()
    {
        QTest::addColumn<bool>("hideARow");
        QTest::newRow("one pass") << false;
        QTest::newRow("run by run around a hidden row") << true;
    }

    void firstRowsOfBlocks()
    {
        QFETCH(bool, hideARow);
        TableModel model;
        auto tester = attachTester(model);
        load(model, QStringLiteral("K\tN\tV|b\t1\tp|a\t1\tq|a\t2\tr|a\t1\ts|b\t1\tt|c\t9\tu"));
        model.num_header_rows = 1;
        if (hideARow)
            model.setHiddenRows({6}, true); // "c 9 u"
        // Columns 0 and 1 decide equality, V does not. The sorted rows are a1q, a1s, a2r, b1p,
        // b1t, c9u; s and t repeat the row before them and go. Equal rows must keep their order
        // while sorting, or q and p might not be the ones that stay.
        model.keepFirstRowOfBlocks({0, 1});
        // Sorted by K, then N; of equal rows the first in the sorted order stays.
        const QString expected =
            hideARow ? QStringLiteral("K,N,V|a,1,q|a,2,r|b,1,p") : QStringLiteral("K,N,V|a,1,q|a,2,r|b,1,p|c,9,u");
        QCOMPARE(tableText(model), expected);
        // The count includes the header row: 1 + 4 rows, or one less when the last row is hidden.
        QCOMPARE(model.rowCountModel(), hideARow ? 4 : 5);
    }

    void rowsLeaveAsOneByOne()
    {
        TableModel oneByOne;
        TableModel bottomUp;
        auto tester = attachTester(bottomUp);
        const QString table = QStringLiteral("0|1|2|3|4|5|6|7");
        load(oneByOne, table);
        load(bottomUp, table);
        const std::vector<int> rows{1, 2, 4, 7};
        // Going from the highest row down keeps the remaining numbers valid; removing row 1 first
        // would turn the old row 2 into row 1. Rows 0, 3, 5 and 6 remain.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            oneByOne.removeRows(*it, 1);
        bottomUp.removeRowsBottomUp(rows);
        QCOMPARE(tableText(bottomUp), tableText(oneByOne));
        QCOMPARE(bottomUp.rowCount(), oneByOne.rowCount());
        QCOMPARE(bottomUp.rowCountRaw(), 4);

        // A transposed table loses its columns of the stored file the same way.
        TableModel transposed;
        load(transposed, QStringLiteral("a\tb\tc\td"));
        transposed.toggleTranspose();
        // Transposed, the single stored row shows as four rows, so removing rows 0 and 2 takes out
        // the stored columns "a" and "c".
        transposed.removeRowsBottomUp({0, 2});
        transposed.toggleTranspose();
        QCOMPARE(tableText(transposed), QStringLiteral("b,d"));
    }
};

QTEST_MAIN(TestTableModelStatistics)
#include "test_tablemodel_statistics.moc"
