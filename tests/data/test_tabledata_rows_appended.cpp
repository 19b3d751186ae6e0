#include "support/Files.h"

#include "data/EditableDataContainer.h"
#include "data/TableData.h"

#include <QtTest>

namespace {

using AppendedTable = QList<QByteArrayList>;

std::vector<CharVec> cellsOf(const QByteArrayList& list)
{
    std::vector<CharVec> cells;
    for (const QByteArray& bytes : list)
        cells.push_back(support::toCharVec(bytes));
    return cells;
}

AppendedTable appendedTable(EditableDataContainer& store)
{
    AppendedTable table;
    for (int r = 0; r < store.rowCount(); ++r) {
        QByteArrayList row;
        for (int c = 0; c < store.colCount(); ++c)
            row << support::toQByteArray(store.getCell(r, c, false));
        table << row;
    }
    return table;
}

} // namespace

// Rows appended as one run of moved cells read back as if they had been inserted one by one,
// after existing rows, with a reordered row or column map, and through TableData's counts.
class TestAppendRows : public QObject
{
    Q_OBJECT

private slots:
    void appendedRowsReadBack()
    {
        EditableDataContainer store;
        store.insertRows(0, 1);
        store.insertCols(0, 2);
        store.setCell(0, 0, support::toCharVec("top"));
        std::vector<CharVec> cells = cellsOf({"a", "a long cell of more than fifteen bytes", "", "", "c", ""});
        store.appendRowsMoved(cells, 2);
        QVERIFY(cells.empty());
        QCOMPARE(appendedTable(store), AppendedTable({{"top", ""}, {"a", "a long cell of more than fifteen bytes"}, {"", ""},
                                        {"c", ""}}));
        // A moved row order keeps its rows; the new ones follow it.
        store.setRowOrder({3, 2, 1, 0});
        std::vector<CharVec> more = cellsOf({"x", "y"});
        store.appendRowsMoved(more, 2);
        QCOMPARE(appendedTable(store).last(), QByteArrayList({"x", "y"}));
        QCOMPARE(appendedTable(store).first(), QByteArrayList({"c", ""}));
    }

    void reorderedColumnsGetTheirCells()
    {
        EditableDataContainer store;
        store.insertCols(0, 3);
        store.moveColMapEntry(0, 2);
        std::vector<CharVec> cells = cellsOf({"1", "2", "3"});
        store.appendRowsMoved(cells, 3);
        QCOMPARE(appendedTable(store), AppendedTable({{"1", "2", "3"}}));
    }

    void tableDataCountsFollow()
    {
        TableData table;
        std::vector<CharVec> cells = cellsOf({"h1", "h2", "v1", "v2", "w1", "w2"});
        QVERIFY(table.appendRowsMoved(cells, 2));
        QCOMPARE(table.numRawRows(), 3);
        QCOMPARE(table.numRawCols(), 2);
        QCOMPARE(table.getDataRaw(2, 1).toString(), QStringLiteral("w2"));
    }
};

QTEST_MAIN(TestAppendRows)
#include "test_tabledata_rows_appended.moc"
