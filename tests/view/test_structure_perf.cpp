// labels: perf
#include "view_helpers.h"

#include <QElapsedTimer>

using viewtest::ViewFixture;

// Each structural, clipboard and sort operation on a whole-column selection of a large table is
// one undo step, and its undo gives the table back. Seconds are printed, not asserted.
// QUILLGRID_VIEW_ROWS sets the row count (default 1,000,000). Rows repeat every 1,000, so
// removing duplicate rows keeps the first 1,000.
class TestStructurePerf : public QObject
{
    Q_OBJECT

    static int rowCount()
    {
        // A variable that is set but does not parse as an int gives 0, not the default.
        return qEnvironmentVariableIsSet("QUILLGRID_VIEW_ROWS") ? qEnvironmentVariableIntValue("QUILLGRID_VIEW_ROWS")
                                                                 : 1000000;
    }

    static QByteArray table(int rows)
    {
        QByteArray block;
        // 7919 shares no factor with 1000, so the names in a block are a shuffle without repeats:
        // rows 0, 1 and 2 get name 0, name 919 and name 838. Column 1 is thus out of order for the
        // sort cases.
        for (int r = 0; r < 1000; ++r)
            block += QByteArray::number(r) + ",name " + QByteArray::number((r * 7919) % 1000) + ",x\n";
        QByteArray bytes;
        bytes.reserve(block.size() * (rows / 1000));
        // Whole blocks are appended, so a count that is no multiple of 1,000 is rounded up: 1,500
        // yields 2,000 rows.
        for (int written = 0; written < rows; written += 1000)
            bytes += block;
        return bytes;
    }

private slots:
    // One table serves every case, so each case has to undo its change before the next one starts.
    void initTestCase() { m_fixture = std::make_unique<ViewFixture>(table(rowCount())); }

    void oneStepEach_data()
    {
        QTest::addColumn<QString>("op");
        // Each name must match a branch in oneStepEach(): an unmatched one runs nothing and fails
        // the undo step check.
        for (const char* op : {"deleteCells", "removeSelectedCells", "insertCells", "restOfLines", "sortSelectedCells",
                               "cutCells", "pasteCells", "insertCols", "removeCols", "duplicateCols", "moveCols",
                               "sortSelected", "removeDuplicateRows"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    void oneStepEach()
    {
        QFETCH(QString, op);
        ViewFixture& f = *m_fixture;
        const int rows = f.model->rowCountModel();
        // A sample stands in for comparing the whole table: column 1 at the first, middle and last
        // row, column 2 at the middle row, and both counts. The rows index stays the one taken
        // before the operation, even when rows are removed.
        const auto probe = [&] {
            return f.cell(0, 1) + QLatin1Char('|') + f.cell(rows / 2, 1) + QLatin1Char('|') + f.cell(rows - 1, 1)
                   + QLatin1Char('|') + f.cell(rows / 2, 2) + QLatin1Char('|') + QString::number(f.model->rowCountModel()) + QLatin1Char('|')
                   + QString::number(f.model->columnCountModel());
        };
        const QString before = probe();
        f.view->selectCol(1);
        const int steps = f.undoIndex();
        QElapsedTimer clock;
        clock.start();
        TableView& v = *f.view;
        if (op == "deleteCells")
            v.deleteCells();
        else if (op == "removeSelectedCells")
            v.removeSelectedCells(true, true);
        else if (op == "insertCells")
            v.insertCells(true);
        else if (op == "restOfLines")
            v.removeSelectedCellsAndRestOfLines(true);
        else if (op == "sortSelectedCells")
            v.sortSelectedCells(Axis::Column, false);
        else if (op == "cutCells")
            v.cutCells();
        else if (op == "pasteCells") {
            v.copyCells(false);
            // Pasting over column 1 itself would change nothing; in column 2 the middle cell turns
            // from x into a name, which the probe sees.
            f.select(0, 2);
            v.pasteCells();
        } else if (op == "insertCols")
            v.insertCols(1, true);
        else if (op == "removeCols")
            v.removeCols();
        else if (op == "duplicateCols")
            v.duplicateCols(false, 1);
        else if (op == "moveCols")
            v.moveCols(1);
        else if (op == "sortSelected")
            v.sortSelected(Axis::Column, true);
        else if (op == "removeDuplicateRows")
            v.removeDuplicateRows(false);
        // Read before the checks, so the probe's own cost stays out of the figure.
        const qint64 done = clock.elapsed();
        QCOMPARE(f.undoIndex(), steps + 1);
        QVERIFY2(probe() != before, qPrintable(op));
        if (op == "removeDuplicateRows")
            QCOMPARE(f.model->rowCountModel(), 1000);
        clock.restart();
        v.undo(false);
        const qint64 undone = clock.elapsed();
        QCOMPARE(probe(), before);
        qInfo("%s: %.3f s, undo %.3f s", qPrintable(op), done / 1000.0, undone / 1000.0);
    }

    void cleanupTestCase() { m_fixture.reset(); }

private:
    // Null outside the span from initTestCase() to cleanupTestCase().
    std::unique_ptr<ViewFixture> m_fixture;
};

QTEST_MAIN(TestStructurePerf)
#include "test_structure_perf.moc"
