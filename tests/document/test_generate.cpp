// Generated and copied values through the table document: the main cell's text, a copy placed
// elsewhere, stamps, random numbers under a fixed seed (by frequency, not by sequence) and the
// ID column.

#include "support/DocumentFixture.h"

#include "support/ModelHelpers.h"

#include <QRegularExpression>
#include <QTest>

#include <map>

using namespace support;

namespace {

QString generatedData(const DocumentFixture& f) { return modeltest::tableText(*f.model); }

// A table of rows lines and one column "v<row>", with the whole column selected.
QByteArray column(int rows)
{
    QByteArray bytes;
    for (int r = 0; r < rows; ++r)
        bytes += "v" + QByteArray::number(r) + "\n";
    return bytes;
}

// The texts of the first rows cells of a column, counted.
std::map<QString, int> columnCounts(const DocumentFixture& f, int col, int rows)
{
    std::map<QString, int> counts;
    for (int r = 0; r < rows; ++r)
        ++counts[f.cell(r, col)];
    return counts;
}

} // namespace

class TestGenerate : public QObject
{
    Q_OBJECT

private slots:
    // A whole row gets the main cell's text up to the end of the grid; undo
    // empties the cells again and the table shrinks back.
    void copyMainCellIntoAWholeRow()
    {
        DocumentFixture f(csv(QStringLiteral("a,b|c,d")));
        const int gridCols = f.model->columnCount();
        QVERIFY(gridCols > 2);
        f.model->setSelectionWithMainCell(Range(1, 1, IndexModel), RangeVector({Range(1, RangeKind::Row, IndexModel)}));
        f.document->copyMainCellContentsToSelectedCells();
        QCOMPARE(f.cell(1, 0), QStringLiteral("d"));
        QCOMPARE(f.cell(1, gridCols - 1), QStringLiteral("d"));
        QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(generatedData(f), QStringLiteral("a,b|c,d"));
    }

    // Copies land so that the main cell's text is on the given cell; -1 keeps the main cell's
    // row; a copy that would reach above row 0 starts in row 0. The copied area is selected.
    void duplicateCellContentsTo_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("expected");
        QTest::newRow("column 5, same rows") << -1 << 5 << "a,b,,,,b|c,d,,,,d|e,f,,,,";
        QTest::newRow("row 3, same column") << 3 << -1 << "a,b|c,d|e,f|,b|,d";
        QTest::newRow("above row 0") << -2 << 0 << "b,b|d,d|e,f";
        QTest::newRow("both -1: nothing") << -1 << -1 << "a,b|c,d|e,f";
    }
    void duplicateCellContentsTo()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, expected);
        DocumentFixture f(csv(QStringLiteral("a,b|c,d|e,f")));
        Range block(0, 1, 1, 1, IndexModel);
        block.kind = RangeKind::Column;
        f.model->setSelectionWithMainCell(Range(0, 1, IndexModel), RangeVector({block}));
        f.document->duplicateCellContentsTo(row, col);
        QCOMPARE(generatedData(f), expected);
        if (row == -1 && col == -1) {
            QCOMPARE(f.undoCount(), 0);
            return;
        }
        QCOMPARE(f.undoCount(), 1);
        QVERIFY(f.model->isInSelection(Range(row == -1 ? 0 : std::max(row, 0), col == -1 ? 1 : col, IndexModel)));
        f.document->undo(false);
        QCOMPARE(generatedData(f), QStringLiteral("a,b|c,d|e,f"));
    }

    // Whole numbers 1..3 plus the value 10: 10 is a quarter of the pool. Over 4000 cells under
    // a fixed seed its share stays within a wide statistical margin, and nothing else appears.
    void randomIntegersFollowThePool()
    {
        const int rows = 4000;
        DocumentFixture f(column(rows));
        const int grid = f.model->rowCount();
        f.document->randomSeed = [] { return quint32(20261213); };
        f.selectWholeColumn(0);
        f.document->placeRandomIntegers({{1, 3}}, {10}, {});
        QCOMPARE(f.undoCount(), 1);
        const auto counts = columnCounts(f, 0, grid);
        int total = 0;
        for (const auto& [text, n] : counts) {
            QVERIFY2(text == "1" || text == "2" || text == "3" || text == "10", qPrintable(text));
            total += n;
        }
        QCOMPARE(total, grid);
        const double share = counts.at(QStringLiteral("10")) / double(grid);
        QVERIFY2(share > 0.22 && share < 0.28, qPrintable(QString::number(share)));
        // A whole column reaches the grid's end: the empty rows below the data are filled too.
        QCOMPARE(f.model->rowCountModel(), grid);
        f.document->undo(false);
        QCOMPARE(f.cell(rows - 1, 0), QStringLiteral("v%1").arg(rows - 1));
        QCOMPARE(f.model->rowCountModel(), rows);
    }

    // Decimals from 0..1 and 10..12 fall in the second range twice as often; the typed value
    // 100 is ignored. Values alone are written with 4 significant digits.
    void randomDecimals()
    {
        const int rows = 3000;
        DocumentFixture f(column(rows));
        f.document->randomSeed = [] { return quint32(7); };
        f.selectWholeColumn(0);
        f.document->placeRandomDecimalNumbers({{0.0, 1.0}, {10.0, 12.0}}, {100.0}, {});
        int low = 0;
        int high = 0;
        for (int r = 0; r < rows; ++r) {
            bool ok = false;
            const double v = f.cell(r, 0).toDouble(&ok);
            QVERIFY2(ok, qPrintable(f.cell(r, 0)));
            QVERIFY(v != 100.0);
            if (v >= 0 && v <= 1.00001)
                ++low;
            else if (v >= 10 && v <= 12.00001)
                ++high;
        }
        QCOMPARE(low + high, rows);
        const double ratio = double(high) / low;
        QVERIFY2(ratio > 1.7 && ratio < 2.3, qPrintable(QString::number(ratio)));

        f.document->placeRandomDecimalNumbers({}, {12.345}, {});
        QCOMPARE(f.cell(0, 0), QStringLiteral("12.35"));
        f.document->placeRandomDecimalNumbers({}, {12345.0}, {});
        QCOMPARE(f.cell(1, 0), QStringLiteral("1.234e+04"));
        QCOMPARE(f.undoCount(), 3);
    }

    // The same seed gives the same cells; the targets decide only the selection afterwards.
    void randomTargetsSetTheSelection()
    {
        DocumentFixture f(column(20));
        f.document->randomSeed = [] { return quint32(1); };
        f.selectWholeColumn(0);
        Range target(5, 0, IndexModel);
        target.is_relative = true;
        f.document->placeRandomIntegers({{1, 1000000}}, {}, RangeVector({target}));
        const QString first = f.cell(0, 0) + f.cell(19, 0);
        QCOMPARE(f.model->numSelectedCells(), 1);
        QVERIFY(f.model->isInSelection(target));
        f.document->undo(false);
        f.selectWholeColumn(0);
        f.document->placeRandomIntegers({{1, 1000000}}, {}, {});
        QCOMPARE(f.cell(0, 0) + f.cell(19, 0), first);
    }

    void dateTimeStamp()
    {
        DocumentFixture f(csv(QStringLiteral("a,b|c,d")));
        f.selectBlock(0, 0, 1, 0, 0, 0);
        f.document->placeCurrentDateTimeStamp(QStringLiteral("2026-12-13 05:00"), {});
        QCOMPARE(generatedData(f), QStringLiteral("2026-12-13 05:00,b|2026-12-13 05:00,d"));
        f.document->placeCurrentDateTimeStamp(QStringLiteral("now"), RangeVector({Range(0, 1, IndexModel)}));
        QCOMPARE(generatedData(f), QStringLiteral("2026-12-13 05:00,now|2026-12-13 05:00,d"));
        QCOMPARE(f.undoCount(), 2);
    }

    // One header row and 5 data rows: "ID", 1..5 in a new first column, one undo step.
    void addIdColumn()
    {
        DocumentFixture f(csv(QStringLiteral("name|a|b|c|d|e")), [](Settings& s) { s.setInt(33, 1); });
        f.select(2, 0);
        f.document->addIdColumn(1);
        QCOMPARE(generatedData(f), QStringLiteral("ID,name|1,a|2,b|3,c|4,d|5,e"));
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.document->undoStack()->text(0), QStringLiteral("Add ID Column"));
        f.document->undo(false);
        QCOMPARE(generatedData(f), QStringLiteral("name|a|b|c|d|e"));
        f.document->redo(false);
        QCOMPARE(generatedData(f), QStringLiteral("ID,name|1,a|2,b|3,c|4,d|5,e"));
    }

    // Without header rows "ID" goes into row 0 and the numbers start in row 1.
    void addIdColumnWithoutHeaderRows()
    {
        DocumentFixture f(csv(QStringLiteral("a|b|c")));
        f.document->addIdColumn(7);
        QCOMPARE(generatedData(f), QStringLiteral("ID,a|7,b|8,c"));
    }

    // Empty cells of the ID column get the largest ID + 1 onwards; other texts stay; the rows
    // below the data get none. The header is found as 'Id' or 'ID', never 'ID number'.
    void addOrUpdateIdColumn_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("expected");
        QTest::newRow("gaps") << "x,Id|a,3|b,|c,x|d," << "x,Id|a,3|b,4|c,x|d,5";
        QTest::newRow("no numeric ID yet") << "k,ID|a,x|b," << "k,ID|a,x|b,0";
        QTest::newRow("not an ID header") << "k,ID number|a,3|b," << "k,ID number|a,3|b,";
        QTest::newRow("nothing empty") << "k,ID|a,1|b,2" << "k,ID|a,1|b,2";
    }
    void addOrUpdateIdColumn()
    {
        QFETCH(QString, table);
        QFETCH(QString, expected);
        DocumentFixture f(csv(table), [](Settings& s) { s.setInt(33, 1); });
        const int rows = f.model->rowCountModel();
        f.document->addOrUpdateIdColumn();
        QCOMPARE(generatedData(f), expected);
        QCOMPARE(f.model->rowCountModel(), rows);
        QCOMPARE(f.undoCount(), generatedData(f) == table ? 0 : 1);
    }

    // The column the update numbers is a header cell titled "ID" in any case, in any column.
    void hasIdColumn_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("expected");
        QTest::newRow("ID") << "ID,x|1,a" << true;
        QTest::newRow("id, second column") << "x,id|a,1" << true;
        QTest::newRow("not an ID header") << "ID number,x|1,a" << false;
        QTest::newRow("ID below the header") << "x,y|ID,a" << false;
    }
    void hasIdColumn()
    {
        QFETCH(QString, table);
        QFETCH(bool, expected);
        DocumentFixture f(csv(table), [](Settings& s) { s.setInt(33, 1); });
        QCOMPARE(f.document->hasIdColumn(), expected);
    }
};

QTEST_MAIN(TestGenerate)
#include "test_generate.moc"
