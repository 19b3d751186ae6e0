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

// Rows appended as one run of moved cells (or of views) read back as if they had been inserted
// one by one, after existing rows, with a reordered row or column map, and through TableData's
// counts; rows a reader has emptied give back their memory without touching the others.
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

    void rowsGivenAsViewsReadBack()
    {
        // Views of cells kept elsewhere pack as moved cells do; a cell larger than a block gets
        // a block of its own, and later rows go on after it.
        const QByteArray large(3 << 20, 'L');
        const std::string_view views[] = {"a", "", "", "", std::string_view(large.constData(), std::size_t(large.size())),
                                          "b"};
        EditableDataContainer store;
        store.appendRowViews(views, 3, 2);
        QCOMPARE(appendedTable(store), AppendedTable({{"a", ""}, {"", ""}, {large, "b"}}));
        TableData table;
        QVERIFY(table.appendRowViews(views, 3, 2));
        QCOMPARE(table.numRawRows(), 3);
        QCOMPARE(table.getDataRaw(2, 1).toString(), QStringLiteral("b"));
    }

    void emptiedRowsGiveBackTheirBlocks()
    {
        // Rows 0-2 share a block, row 3 (too large for the rest of it) has one of its own. A
        // block goes back only with the last of its rows; the others read on untouched, and the
        // store takes new rows and edits after it.
        const QByteArray big(1536 << 10, 'B');
        const std::string_view bigView(big.constData(), std::size_t(big.size()));
        const std::string_view views[] = {"r0", bigView, "r2", bigView};
        EditableDataContainer store;
        store.appendRowViews(views, 4, 1);
        store.emptyRows({1});
        QCOMPARE(appendedTable(store), AppendedTable({{"r0"}, {""}, {"r2"}, {big}}));
        store.emptyRows({0, 2});
        QCOMPARE(appendedTable(store), AppendedTable({{""}, {""}, {""}, {big}}));
        QCOMPARE(store.rowCount(), 4);
        store.emptyRows({3}); // the block new rows were going to
        const std::string_view more[] = {"r4"};
        store.appendRowViews(more, 1, 1);
        store.setCell(0, 0, support::toCharVec("edited"));
        QCOMPARE(appendedTable(store), AppendedTable({{"edited"}, {""}, {""}, {""}, {"r4"}}));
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
