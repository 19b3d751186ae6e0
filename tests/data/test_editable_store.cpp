// The in-memory cell store: cells, counts, maps and structural edits.
#include "support/EditableHelpers.h"
#include "support/TableGrid.h"

#include <QTemporaryDir>
#include <QtTest>

#include <numeric>
#include <thread>
#include <vector>

using grid::qlist;

namespace {

// Each cell is a column letter followed by its row number, so row 2, column 1 holds "b2". No two
// cells are alike as long as there are at most 26 columns, so a misplaced cell shows in a
// comparison where it came from.
Table numbered(int rows, int cols)
{
    Table table;
    for (int r = 0; r < rows; ++r) {
        QByteArrayList row;
        // The + binds tighter than <<, so letter and number are joined first and go into the row
        // as one cell.
        for (int c = 0; c < cols; ++c)
            row << QByteArray(1, char('a' + c)) + QByteArray::number(r);
        table << row;
    }
    return table;
}

// Takes the mode as a plain int and casts it unchecked, so a data row can also pass a value that
// is no known selection. With nullList the store gets a null pointer, which is a different input
// from a pointer to an empty list.
QByteArrayList rowData(EditableDataContainer& store, int row, int mode, const std::vector<int>& list, bool nullList)
{
    // The output starts with one old cell, so a call that appended to it, or left it alone, would
    // show "stale" in the result. Cases that expect an empty list rely on this.
    std::vector<CharVec> out{cv("stale")};
    store.getRowData(&out, row, false, LineSelection(mode), nullList ? nullptr : &list);
    QByteArrayList result;
    for (const CharVec& cell : out)
        result << qb(cell);
    return result;
}

QByteArrayList colData(EditableDataContainer& store, int col, int mode, const std::vector<int>& list, bool nullList)
{
    // Filled beforehand for the same reason as in rowData: getColData has to replace what the
    // vector held, also when it selects nothing.
    std::vector<CharVec> out{cv("stale")};
    store.getColData(&out, col, false, LineSelection(mode), nullList ? nullptr : &list);
    QByteArrayList result;
    for (const CharVec& cell : out)
        result << qb(cell);
    return result;
}

} // namespace

// QtTest runs the private slots one by one, and each builds its own stores, so no test depends on
// another. A slot named with the suffix _data supplies the rows for the slot without it. QFETCH
// looks the values up by column name and type, so both slots have to be changed together. Many
// checks compare tableOf(store) with a literal table, which covers the counts as well as the
// cells.
class TestEditableStore : public QObject
{
    Q_OBJECT

private slots:
    void readsOutsideTheTable();
    void setCellGrowsCounts();
    void insertTwiceThenWrite();
    void removeRows_data();
    void removeRows();
    void copyRowAfterRemoval();
    void copyCol();
    void rowOrder();
    void mapEntries();
    void countsGrowAndShrink();
    void clearKeepsCounts();
    void trailingEmpty_data();
    void trailingEmpty();
    void rowLength();
    void findEmpty_data();
    void findEmpty();
    void rowAndColData_data();
    void rowAndColData();
    void setRowAndColData();
    void insertFromData();
    void insertColsKeepsPhysicalColumnsFresh();
    void deleteDataCols();
    void deleteDataColsRefusesMappedColumns();
    void deleteDataColsCancel();
    void loadedRowsEditLikeFilledRows_data();
    void loadedRowsEditLikeFilledRows();
    void loadedCellsWrittenBackStayInPlace_data();
    void loadedCellsWrittenBackStayInPlace();
    void writeCellInPlace_data();
    void writeCellInPlace();
    void writeCellInPlaceFromThreads();
};

void TestEditableStore::readsOutsideTheTable()
{
    EditableDataContainer store;
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.colCount(), 0);
    QVERIFY(store.getCell(0, 0, false).empty());
    QVERIFY(store.getCell(-1, -3, false).empty());
    QVERIFY(!store.hasContent(0, 0, false));
    // A store without rows has no trailing empty ones either: the count is 0.
    QCOMPARE(store.countTrailingEmptyRows(), 0);
    QCOMPARE(store.countTrailingEmptyCols(), 0);
    fill(store, {{"a", "b"}});
    QVERIFY(!store.hasContent(-1, 0, false));
    QVERIFY(!store.hasContent(0, -1, false));
    // Row 1 is the first index past the single filled row, the nearest miss at the upper end.
    QVERIFY(!store.hasContent(1, 0, false));
    QVERIFY(store.getCell(5, 9, false).empty());
    QCOMPARE(store.physicalRow(7), 7); // outside the map: the index itself
    QCOMPARE(store.physicalCol(-2), -2);
}

void TestEditableStore::setCellGrowsCounts()
{
    EditableDataContainer store;
    fill(store, {{"a", "b", "c"}});
    // An empty value widens the table without storing a cell.
    QVERIFY(store.setCell(0, 7, CharVec()));
    // Writing at index 7 makes the table 8 wide, but the row still ends after "c" at index 2, so
    // its length stays 3.
    QCOMPARE(store.colCount(), 8);
    QCOMPARE(store.rowLength(0), 3);
    QVERIFY(store.getCell(0, 7, false).empty());
    QVERIFY(store.setCell(4, 1, cv("x")));
    // A write to row 4 gives 5 rows. The skipped rows 1 to 3 exist from then on and read as empty.
    QCOMPARE(store.rowCount(), 5);
    QCOMPARE(qb(store.getCell(4, 1, false)), QByteArray("x"));
    QVERIFY(store.getCell(3, 1, false).empty());
    // Overwriting with an empty value empties the cell.
    QVERIFY(store.setCell(0, 1, CharVec()));
    QVERIFY(!store.hasContent(0, 1, false));
    // Emptying "b" takes nothing off the counts: the table is still 5 rows by 8 columns, so the
    // literal has to be padded to that width.
    QCOMPARE(tableOf(store), padded(Table{{"a", "", "c"}, {}, {}, {}, {"", "x"}}, 8));
}

// Two insertions at the same place must give two separate rows. If they shared a physical row,
// "new" would show up in row 1 as well as in row 0.
void TestEditableStore::insertTwiceThenWrite()
{
    EditableDataContainer store;
    fill(store, {{"a"}, {"b"}});
    QVERIFY(store.insertRows(0, 1));
    QVERIFY(store.insertRows(0, 1));
    store.setCell(0, 0, cv("new"));
    QCOMPARE(tableOf(store), (Table{{"new"}, {""}, {"a"}, {"b"}}));
    // A zero count, a negative start and a negative count are each refused with false.
    QVERIFY(!store.insertRows(0, 0));
    QVERIFY(!store.insertRows(-1, 1));
    QVERIFY(!store.insertCols(0, -2));
}

// The cases assume a table of 10 by 10. The column firstCellAfter is written for the removal of
// rows, and removeRows() derives the text for columns from it.
void TestEditableStore::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<QByteArray>("firstCellAfter");

    // Rows 8 to 12 are asked for but only 8 and 9 exist, so two go and 8 remain.
    QTest::newRow("past the end is clipped") << 8 << 5 << true << 8 << QByteArray("a0");
    // A start past the end counts as success with nothing removed, whereas a zero count or a
    // negative start returns false.
    QTest::newRow("start beyond the table") << 12 << 1 << true << 10 << QByteArray("a0");
    QTest::newRow("zero count") << 0 << 0 << false << 10 << QByteArray("a0");
    QTest::newRow("negative start") << -1 << 2 << false << 10 << QByteArray("a0");
    QTest::newRow("from the top") << 0 << 3 << true << 7 << QByteArray("a3");
}

void TestEditableStore::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(int, rowsAfter);
    QFETCH(QByteArray, firstCellAfter);

    // The table is square, so one set of numbers serves rows and columns alike.
    for (bool columns : {false, true}) {
        EditableDataContainer store;
        fill(store, numbered(10, 10));
        if (!columns) {
            QCOMPARE(store.removeRows(row, count), result);
            QCOMPARE(store.rowCount(), rowsAfter);
            QCOMPARE(qb(store.getCell(0, 0, false)), firstCellAfter);
        } else {
            QCOMPARE(store.removeCols(row, count), result);
            QCOMPARE(store.colCount(), rowsAfter);
            // Turns the expected row digit into a column letter: "a3" gives '3' - '0' + 'a', which
            // is 'd', and so "d0". This works only while the expected cell has a single digit.
            QCOMPARE(qb(store.getCell(0, 0, false)), QByteArray(1, firstCellAfter[1] - '0' + 'a') + "0");
        }
    }
}

void TestEditableStore::copyRowAfterRemoval()
{
    EditableDataContainer store;
    fill(store, numbered(10, 2));
    // Visible rows 0 to 4 now hold a5 to a9, so a visible index and the number in its cell differ
    // by 5. A copy that mixed up visible and physical rows would fetch the wrong cells.
    QVERIFY(store.removeRows(0, 5));
    const Table remaining = tableOf(store);
    // Target 6 lies past the 5 remaining rows, so the table grows to 7 and row 5, which nobody
    // wrote, has to be empty.
    store.copyRow(0, 6);
    QCOMPARE(store.rowCount(), 7);
    const Table after = tableOf(store);
    QCOMPARE(after.mid(0, 5), remaining);
    QCOMPARE(after[5], (QByteArrayList{"", ""}));
    QCOMPARE(after[6], remaining[0]);
    // A copy is independent of its source.
    store.setCell(6, 0, cv("changed"));
    QCOMPARE(qb(store.getCell(0, 0, false)), QByteArray("a5"));
    // Copying from a row without a physical row empties the target; onto itself changes nothing.
    store.copyRow(1, 1);
    QCOMPARE(qb(store.getCell(1, 0, false)), QByteArray("a6"));
    // Source 100 doesn't exist. The target is emptied, and the table isn't extended to reach the
    // source: the count stays 7.
    store.copyRow(100, 1);
    QVERIFY(store.getCell(1, 0, false).empty());
    QCOMPARE(store.rowCount(), 7);
}

void TestEditableStore::copyCol()
{
    EditableDataContainer store;
    // The second row has no cell in column 1, so copying that column also covers a source cell
    // that was never stored.
    fill(store, {{"a", "b"}, {"c"}, {"", "d"}});
    store.copyCol(1, 3);
    // Target 3 is past the width of 2, so the table becomes 4 wide with an empty column 2 in
    // between.
    QCOMPARE(store.colCount(), 4);
    QCOMPARE(tableOf(store), (Table{{"a", "b", "", "b"}, {"c", "", "", ""}, {"", "d", "", "d"}}));
    store.copyCol(2, 0); // an empty source empties the target
    QCOMPARE(tableOf(store), (Table{{"", "b", "", "b"}, {"", "", "", ""}, {"", "d", "", "d"}}));
}

void TestEditableStore::rowOrder()
{
    EditableDataContainer store;
    fill(store, {{"r0", "x"}, {"r1"}, {"", "r2"}, {"r3"}});
    // An order that doesn't fit is ignored as a whole. This one has three entries for four rows.
    // The next has the right length but names 0 twice and never 3.
    store.setRowOrder({0, 1, 2}); // wrong length
    QCOMPARE(qb(store.getCell(0, 0, false)), QByteArray("r0"));
    store.setRowOrder({0, 0, 1, 2}); // not a permutation
    QCOMPARE(qb(store.getCell(1, 0, false)), QByteArray("r1"));
    // order[i] is the new position of the row now at i.
    store.setRowOrder({2, 0, 3, 1});
    // With {2, 0, 3, 1}, r0 goes to row 2, r1 to row 0, the r2 row to row 3 and r3 to row 1.
    // Reading the list the other way round, as the source of each new row, would put r2 on top.
    QCOMPARE(tableOf(store), (Table{{"r1", ""}, {"r3", ""}, {"r0", "x"}, {"", "r2"}}));
    // hasContent and getCell have to agree for every cell after the rows have moved, so both must
    // go through the same map.
    for (int r = 0; r < store.rowCount(); ++r)
        for (int c = 0; c < store.colCount(); ++c)
            QCOMPARE(store.hasContent(r, c, false), !store.getCell(r, c, false).empty());
    store.setColOrder({1, 0});
    QCOMPARE(tableOf(store), (Table{{"", "r1"}, {"", "r3"}, {"x", "r0"}, {"r2", ""}}));
}

void TestEditableStore::mapEntries()
{
    EditableDataContainer store;
    fill(store, {{"a"}, {"b"}, {"c"}});
    // The entry is taken out and put back at index 2, so b and c each move up by one. It isn't a
    // swap, which would give c, b, a.
    store.moveRowMapEntry(0, 2);
    QCOMPARE(tableOf(store), (Table{{"b"}, {"c"}, {"a"}}));
    store.moveRowMapEntry(2, 3); // outside the map: nothing
    QCOMPARE(tableOf(store), (Table{{"b"}, {"c"}, {"a"}}));
    // Two map entries may name the same physical row: visible rows 0 and 1 both show "b"
    // afterwards, and "c" is no longer shown.
    store.setRowMapEntry(1, store.physicalRow(0));
    QCOMPARE(qb(store.getCell(1, 0, false)), QByteArray("b"));
    // Beyond the map the map first grows by fresh rows; the counts stay.
    store.setRowMapEntry(5, 2);
    QCOMPARE(store.rowCount(), 3);
    QCOMPARE(store.physicalRow(5), 2);
    QCOMPARE(store.physicalRow(4), 4); // a fresh physical row
    // The map grew from 3 to 6 entries, which added physical rows 3, 4 and 5. Entry 5 was then
    // pointed at 2, but its fresh physical row still counts.
    QCOMPARE(store.physicalRowCount(), 6);

    store.moveColMapEntry(0, 0);
    // As with rows, an entry past the map may be set, here to a physical column far beyond the
    // data, without widening the table of one column.
    store.setColMapEntry(2, 7);
    QCOMPARE(store.physicalCol(2), 7);
    QCOMPARE(store.colCount(), 1);
}

void TestEditableStore::countsGrowAndShrink()
{
    EditableDataContainer store;
    fill(store, numbered(3, 3));
    QVERIFY(store.setRowCount(5));
    QVERIFY(store.setColCount(4));
    // The new cells compare as empty ones: two empty rows are appended to the literal and each row
    // is padded to 4 columns.
    QCOMPARE(tableOf(store), padded(numbered(3, 3) << QByteArrayList{} << QByteArrayList{}, 4));
    QVERIFY(store.setRowCount(1));
    QVERIFY(store.setColCount(2));
    QCOMPARE(tableOf(store), (Table{{"a0", "b0"}}));
    // Growing again gives fresh, empty rows and columns, not the cut ones.
    QVERIFY(store.setRowCount(2));
    QVERIFY(store.setColCount(3));
    // Only a0 and b0 survived the cut. If the old physical rows and columns came back, c0 would be
    // in the first row and a1 and b1 in the second.
    QCOMPARE(tableOf(store), (Table{{"a0", "b0", ""}, {"", "", ""}}));
    QVERIFY(!store.setRowCount(-1));
}

void TestEditableStore::clearKeepsCounts()
{
    EditableDataContainer store;
    fill(store, numbered(4, 3));
    QVERIFY(store.clear());
    QCOMPARE(store.rowCount(), 4);
    QCOMPARE(store.colCount(), 3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            QVERIFY(store.getCell(r, c, false).empty());
            QVERIFY(!store.hasContent(r, c, false));
        }
    // After clear() the four rows are still there and each is empty, so the whole table counts as
    // trailing empty rows.
    QCOMPARE(store.countTrailingEmptyRows(), 4);
    store.setCell(0, 0, cv("again"));
    QCOMPARE(qb(store.getCell(0, 0, false)), QByteArray("again"));
}

// A column counts as trailing empty only if it's empty in each row, and a row whatever its number
// of cells: {"", ""} and {""} are both empty.
void TestEditableStore::trailingEmpty_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");

    QTest::newRow("last two rows empty") << Table{{"a", "b"}, {"c"}, {"", ""}, {""}} << 2 << 0;
    QTest::newRow("last column empty") << Table{{"a", "b", ""}, {"c", "", ""}} << 0 << 1;
    // The rows differ in length, and the widest decides: three empty rows of up to two cells give
    // 3 and 2.
    QTest::newRow("all empty") << Table{{"", ""}, {"", ""}, {""}} << 3 << 2;
    QTest::newRow("full") << Table{{"a"}} << 0 << 0;
}

void TestEditableStore::trailingEmpty()
{
    QFETCH(Table, table);
    QFETCH(int, rows);
    QFETCH(int, cols);

    EditableDataContainer store;
    fill(store, table);
    QCOMPARE(store.countTrailingEmptyRows(), rows);
    QCOMPARE(store.countTrailingEmptyCols(), cols);
}

void TestEditableStore::rowLength()
{
    EditableDataContainer store;
    fill(store, {{"a", "", "c", ""}, {""}, {"", "b"}});
    // The length is the index after the last cell with content. Empty cells in between count,
    // those at the end don't, so a, "", c, "" has length 3.
    QCOMPARE(store.rowLength(0), 3);
    QCOMPARE(store.rowLength(1), 0);
    QCOMPARE(store.rowLength(2), 2);
    QCOMPARE(store.rowLength(9), 0);
    // "a" moves to column 2, "c" to column 0 and "b" to column 3. Lengths follow the visible
    // order, so row 2, whose only cell is "b", grows from 2 to 4.
    store.setColOrder({2, 3, 0, 1}); // logical columns now c, "", a, ""
    QCOMPARE(store.rowLength(0), 3);
    QCOMPARE(store.rowLength(2), 4);
}

// The expected lists show what the modes mean: 0 looks only at the listed lines, 1 at the lines
// not listed and 2 at each line from start on. When rows are searched, start and list refer to
// columns, and the other way round.
void TestEditableStore::findEmpty_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<QList<int>>("expected");

    // Table:  a . .
    //         . b .
    //         . . .
    //         . . c
    QTest::newRow("rows, mode 2") << true << 0 << 2 << QList<int>{} << QList<int>{2};
    // Starting at column 1 leaves out the "a" in column 0, so row 0 counts as empty too.
    QTest::newRow("rows, mode 2 from column 1") << true << 1 << 2 << QList<int>{} << QList<int>{0, 2};
    QTest::newRow("rows, mode 0") << true << 0 << 0 << QList<int>{1} << QList<int>{0, 2, 3};
    // Leaving out column 2 hides the only cell of row 3, so rows 2 and 3 are found.
    QTest::newRow("rows, mode 1") << true << 0 << 1 << QList<int>{2} << QList<int>{2, 3};
    QTest::newRow("rows, empty list is mode 2") << true << 0 << 0 << QList<int>{} << QList<int>{2};
    // An unknown mode finds nothing, although row 2 is empty in whatever columns are looked at.
    QTest::newRow("rows, unknown mode") << true << 0 << 7 << QList<int>{1} << QList<int>{};
    QTest::newRow("cols, mode 2") << false << 0 << 2 << QList<int>{} << QList<int>{};
    QTest::newRow("cols, mode 2 from row 1") << false << 1 << 2 << QList<int>{} << QList<int>{0};
    // The list {2, 0} isn't sorted, yet the result is in ascending order. Only the "a" of row 0
    // has content in the two rows, so columns 1 and 2 are empty.
    QTest::newRow("cols, mode 0") << false << 0 << 0 << QList<int>{2, 0} << QList<int>{1, 2};
    QTest::newRow("cols, mode 1") << false << 0 << 1 << QList<int>{0, 3} << QList<int>{0, 2};
}

void TestEditableStore::findEmpty()
{
    QFETCH(bool, rows);
    QFETCH(int, start);
    QFETCH(int, mode);
    QFETCH(QList<int>, list);
    QFETCH(QList<int>, expected);

    EditableDataContainer store;
    fill(store, {{"a"}, {"", "b"}, {""}, {"", "", "c"}});
    // The store takes a pointer to a std::vector. It's never null here, so the case without
    // indices tests an empty list, not a missing one.
    const std::vector<int> indices(list.begin(), list.end());
    const std::vector<int> found = rows ? store.findEmptyRows(start, LineSelection(mode), &indices)
                                        : store.findEmptyCols(start, LineSelection(mode), &indices);
    QCOMPARE(qlist(found), expected);
}

void TestEditableStore::rowAndColData_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<bool>("nullList");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("row, mode 2") << true << 1 << 2 << QList<int>{} << true << QByteArrayList{"a1", "b1", "c1"};
    // Mode 0 returns one cell per list entry in the order of the list, and an index past the
    // table, such as 5, gives an empty cell instead of being dropped.
    QTest::newRow("row, mode 0 in list order") << true << 1 << 0 << QList<int>{2, 0, 5} << false
                                               << QByteArrayList{"c1", "a1", ""};
    QTest::newRow("row, mode 1") << true << 1 << 1 << QList<int>{1} << false << QByteArrayList{"a1", "c1"};
    QTest::newRow("row, empty list is mode 2") << true << 0 << 0 << QList<int>{} << false
                                               << QByteArrayList{"a0", "b0", "c0"};
    // A missing row yields no cells in mode 2 but one empty cell per listed column in mode 0, as
    // the next case shows.
    QTest::newRow("row past the end, mode 2") << true << 3 << 2 << QList<int>{} << true << QByteArrayList{};
    QTest::newRow("row past the end, mode 0") << true << 3 << 0 << QList<int>{0} << false << QByteArrayList{""};
    QTest::newRow("row, unknown mode") << true << 0 << 4 << QList<int>{0} << false << QByteArrayList{};
    QTest::newRow("col, mode 2") << false << 2 << 2 << QList<int>{} << true << QByteArrayList{"c0", "c1", "c2"};
    // Columns differ from rows here: a missing column still gives one empty cell for each of the
    // three rows.
    QTest::newRow("col past the end, mode 2") << false << 5 << 2 << QList<int>{} << true
                                              << QByteArrayList{"", "", ""};
    // A row listed twice is returned twice.
    QTest::newRow("col, mode 0") << false << 0 << 0 << QList<int>{2, 2} << false << QByteArrayList{"a2", "a2"};
    // For columns an empty list in mode 0 selects nothing, while for rows the same input returns
    // the whole row.
    QTest::newRow("col, mode 0 with empty list") << false << 0 << 0 << QList<int>{} << false << QByteArrayList{};
    QTest::newRow("col, mode 1") << false << 1 << 1 << QList<int>{0, 2} << false << QByteArrayList{"b1"};
}

void TestEditableStore::rowAndColData()
{
    QFETCH(bool, rows);
    QFETCH(int, index);
    QFETCH(int, mode);
    QFETCH(QList<int>, list);
    QFETCH(bool, nullList);
    QFETCH(QByteArrayList, expected);

    EditableDataContainer store;
    fill(store, numbered(3, 3));
    const std::vector<int> indices(list.begin(), list.end());
    QCOMPARE(rows ? rowData(store, index, mode, indices, nullList) : colData(store, index, mode, indices, nullList),
             expected);
}

void TestEditableStore::setRowAndColData()
{
    EditableDataContainer store;
    fill(store, numbered(2, 2));
    // Three cells widen a table of two columns, and the empty one in the middle erases "b1" rather
    // than leaving it.
    store.setRowData(1, {cv("x"), CharVec(), cv("z")});
    QCOMPARE(store.colCount(), 3);
    QCOMPARE(tableOf(store), (Table{{"a0", "b0", ""}, {"x", "", "z"}}));
    // Four values for a table of two rows add rows 2 and 3.
    store.setColData(0, {cv("p"), cv("q"), cv("r"), cv("s")});
    QCOMPARE(store.rowCount(), 4);
    QCOMPARE(tableOf(store), (Table{{"p", "b0", ""}, {"q", "", "z"}, {"r", "", ""}, {"s", "", ""}}));
    // Empty data means no change, not an emptied line: "p" at the crossing of row 0 and column 0
    // is still there.
    store.setRowData(0, {});
    store.setColData(0, {});
    QCOMPARE(qb(store.getCell(0, 0, false)), QByteArray("p"));

    store.insertRow(1, {cv("new")});
    store.insertCol(0, {cv("c0"), cv("c1")});
    // Data shorter than the new line leaves the rest empty: "new" has no cells after it, and the
    // inserted column has text only in its first two rows.
    QCOMPARE(tableOf(store),
             (Table{{"c0", "p", "b0", ""}, {"c1", "new", "", ""}, {"", "q", "", "z"}, {"", "r", "", ""}, {"", "s", "", ""}}));
}

void TestEditableStore::insertFromData()
{
    EditableDataContainer store;
    fill(store, numbered(2, 2));
    // The rows go in front of row 1, which pushes a1 and b1 down to row 3. The second is one cell
    // short and ends with an empty cell.
    store.insertRowsFromData(1, {{cv("x"), cv("y")}, {cv("z")}});
    QCOMPARE(tableOf(store), (Table{{"a0", "b0"}, {"x", "y"}, {"z", ""}, {"a1", "b1"}}));
    // Here each inner list is a column, not a row. The first has two values for four rows, and the
    // second starts with an empty one, so "3" belongs to row 1.
    store.insertColsFromData(1, {{cv("1"), cv("2")}, {CharVec(), cv("3"), cv("4"), cv("5")}});
    QCOMPARE(store.colCount(), 4);
    QCOMPARE(tableOf(store), (Table{{"a0", "1", "", "b0"}, {"x", "2", "3", "y"}, {"z", "", "4", ""}, {"a1", "", "5", "b1"}}));
    // Neither a negative start nor an empty list may change the table, so both counts stay at 4.
    store.insertRowsFromData(-1, {{cv("no")}});
    store.insertColsFromData(0, {});
    QCOMPARE(store.rowCount(), 4);
    QCOMPARE(store.colCount(), 4);
}

// Columns inserted after a removal never reuse the removed column's physical cells.
void TestEditableStore::insertColsKeepsPhysicalColumnsFresh()
{
    EditableDataContainer store;
    fill(store, numbered(2, 3));
    // Drops c0 and c1 from view, but their physical column 2 still holds them. Giving it to an
    // inserted column would bring the old text back, so the new ones get 3 and 4.
    QVERIFY(store.removeCols(2, 1));
    QVERIFY(store.insertCols(1, 2));
    QCOMPARE(tableOf(store), (Table{{"a0", "", "", "b0"}, {"a1", "", "", "b1"}}));
    QCOMPARE(store.physicalCol(1), 3);
    QCOMPARE(store.physicalCol(2), 4);
}

void TestEditableStore::deleteDataCols()
{
    EditableDataContainer store;
    fill(store, numbered(4, 5));
    QVERIFY(store.removeCols(1, 2)); // physical 1 and 2 are unmapped now
    const Table before = tableOf(store);
    QList<float> reports;
    // The list is unsorted, names 2 twice and holds a negative index. Duplicates and negatives are
    // dropped, so physical columns 1 and 2 are deleted, each once.
    QVERIFY(store.deleteDataCols({2, -4, 1, 2}, [&](float f) {
        reports << f;
        return true;
    }));
    QCOMPARE(tableOf(store), before);
    // The data of d and e moves from physical columns 3 and 4 down to 1 and 2, and the map has to
    // follow, or the visible table would change.
    QCOMPARE(store.physicalCol(1), 1);
    QCOMPARE(store.physicalCol(2), 2);
    // Four rows give five reports, from 0 up to 1 after the last row. Quarters are exact in binary
    // floating point, so they can be compared for equality.
    QCOMPARE(reports, (QList<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    // New columns still get fresh physical columns.
    QVERIFY(store.insertCols(3, 1));
    store.setCell(0, 3, cv("n"));
    QCOMPARE(tableOf(store)[0], (QByteArrayList{"a0", "d0", "e0", "n"}));
    QCOMPARE(tableOf(store)[1], (QByteArrayList{"a1", "d1", "e1", ""}));
    // Nothing to do.
    QVERIFY(store.deleteDataCols({}));
    // A list with nothing left after dropping negatives is a success, just like an empty one.
    QVERIFY(store.deleteDataCols({-1}));
}

void TestEditableStore::deleteDataColsRefusesMappedColumns()
{
    EditableDataContainer store;
    fill(store, numbered(3, 3));
    QVERIFY(store.removeCols(0, 1));
    const Table before = tableOf(store);
    bool called = false;
    // Physical column 0 could be deleted, but 1 is still shown, so the call is refused as a whole:
    // no progress report comes, and column 0 stays too, which is why visible column 0 still maps
    // to 1.
    QVERIFY(!store.deleteDataCols({0, 1}, [&](float) {
        called = true;
        return true;
    }));
    QVERIFY(!called);
    QCOMPARE(tableOf(store), before);
    QCOMPARE(store.physicalCol(0), 1);
}

void TestEditableStore::deleteDataColsCancel()
{
    for (int refuseAt : {0, 1}) {
        EditableDataContainer store;
        fill(store, numbered(10, 6));
        // The first removal leaves physical columns 0, 2, 3, 4 and 5, so the next one, at visible
        // index 2, takes 3 and 4.
        QVERIFY(store.removeCols(1, 1));
        QVERIFY(store.removeCols(2, 2)); // physical 1, 3 and 4 unmapped
        const Table before = tableOf(store);
        int calls = 0;
        // The callback returns false at call number refuseAt, counted from 0: once at the very
        // first report and once after one report was accepted.
        QVERIFY(!store.deleteDataCols({1, 3, 4}, [&](float) { return calls++ < refuseAt; }));
        QCOMPARE(calls, refuseAt + 1); // no report after the refusal
        // Whatever was erased, the visible table is unchanged.
        QCOMPARE(tableOf(store), before);
    }
}

void TestEditableStore::loadedRowsEditLikeFilledRows_data()
{
    QTest::addColumn<QString>("edit");
    // Each name is both the label and the value that picks a branch in the test. A name without a
    // matching branch would edit nothing, and the comparison would still pass.
    for (const char* edit : {"grow a row", "overwrite and empty", "copy rows", "copy columns", "delete data columns",
                             "clear and refill", "insert and remove", "reorder", "set row data"})
        QTest::newRow(edit) << QString::fromLatin1(edit);
}

// Rows read by a load share storage; every edit must treat them exactly like rows made by setCell.
void TestEditableStore::loadedRowsEditLikeFilledRows()
{
    QFETCH(QString, edit);

    // The last row's bytes need offsets wider than 16 bits.
    const QByteArray wide(70000, 'w');
    // Has to match the CSV text below cell by cell, since one store is filled from this table and
    // the other loads the file. The rows vary on purpose: a short one, one with an empty first
    // cell, and one with quotes and a comma.
    const Table table{{"a0", "long cell number zero, heap", "c0"}, {"a1"}, {"", "b2", "c2"}, {"a3", "b3"},
                      {"x", wide, "\"q\",w"}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(path, "a0,\"long cell number zero, heap\",c0\na1\n,b2,c2\na3,b3\nx," + wide + ",\"\"\"q\"\",w\"\n"));
    EditableDataContainer loaded;
    configure(loaded, path, LoadSettings());
    QVERIFY(loaded.loadCSV());
    EditableDataContainer filled;
    fill(filled, table);
    // Checked before the edits, so a later difference comes from an edit and not from the load.
    QCOMPARE(tableOf(loaded), tableOf(filled));

    for (EditableDataContainer* store : {&loaded, &filled}) {
        if (edit == "grow a row") {
            // Row 1 was loaded with a single cell. Column 5 is written before column 2, so the row
            // first grows over a gap and then gets a cell inside it.
            store->setCell(1, 5, cv("far"));
            store->setCell(1, 2, cv("mid"));
            store->setCell(3, 3, cv("x"));
        } else if (edit == "overwrite and empty") {
            store->setCell(0, 1, cv("short"));
            store->setCell(0, 0, CharVec());
            store->setCell(2, 2, cv("another long value for the heap"));
        } else if (edit == "copy rows") {
            // Row 1 receives row 0 just before row 0 is itself overwritten by row 3, so the copy
            // must not depend on its source afterwards. Target 6 is past the 5 rows and makes the
            // table grow.
            store->copyRow(0, 1);
            store->copyRow(3, 0);
            store->copyRow(2, 6);
            store->setCell(1, 0, cv("changed copy"));
        } else if (edit == "copy columns") {
            store->copyCol(1, 0);
            store->copyCol(2, 4);
            store->copyRow(4, 7);
        } else if (edit == "delete data columns") {
            // The column must be removed from view first, as deleteDataCols refuses mapped ones.
            // The c column then moves to physical 1, and the write that follows has to land there.
            QVERIFY(store->removeCols(1, 1));
            QVERIFY(store->deleteDataCols({1}));
            store->setCell(0, 1, cv("after"));
        } else if (edit == "clear and refill") {
            QVERIFY(store->clear());
            store->setCell(2, 1, cv("again"));
        } else if (edit == "insert and remove") {
            // The new top row pushes the two inserted empty rows from 1 and 2 down to 2 and 3, so
            // the removal takes out exactly those.
            QVERIFY(store->insertRows(1, 2));
            store->insertRowsFromData(0, {{cv("new"), CharVec(), cv("row")}});
            QVERIFY(store->removeRows(2, 2));
            store->insertColsFromData(1, {{cv("p"), cv("q")}});
        } else if (edit == "reorder") {
            // The first four rows are reversed and column b comes first, so "top" replaces "b3",
            // which was loaded as row 3, column 1.
            store->setRowOrder({3, 2, 1, 0, 4});
            store->setColOrder({2, 0, 1});
            store->setCell(0, 0, cv("top"));
        } else if (edit == "set row data") {
            store->setRowData(0, {cv("x"), CharVec()});
            store->setColData(2, {cv("1"), cv("2"), cv("3"), cv("4"), cv("5")});
        }
    }
    QCOMPARE(tableOf(loaded), tableOf(filled));
    QCOMPARE(loaded.rowCount(), filled.rowCount());
    QCOMPARE(loaded.colCount(), filled.colCount());
    for (int r = 0; r < filled.rowCount(); ++r)
        QCOMPARE(loaded.rowLength(r), filled.rowLength(r));

    // A row's first cells read one after another, as a walk over all the columns in their
    // stored order reads them, are those the columns' lookup gives, one past the table's width
    // (empty) and one row below it included. Reordered or inserted columns are not in their
    // stored order.
    for (EditableDataContainer* store : {&loaded, &filled}) {
        // One index more than the table has columns, so the comparison also covers a cell past the
        // right edge.
        std::vector<int> cols(static_cast<std::size_t>(store->colCount() + 1));
        std::iota(cols.begin(), cols.end(), 0);
        const bool inOrder = store->firstColumnsInOrder(cols);
        QCOMPARE(inOrder, edit != "reorder" && edit != "insert and remove");
        if (!inOrder)
            continue;
        std::vector<std::string_view> looked(cols.size());
        // Filled with text no cell holds, so a view that firstRowCellViews fails to set, for
        // instance for a missing cell, shows as a difference.
        std::vector<std::string_view> first(cols.size(), std::string_view("stale"));
        for (int r = 0; r <= store->rowCount(); ++r) {
            store->rowCellViews(r, cols.data(), cols.size(), looked.data());
            store->firstRowCellViews(r, cols.size(), first.data());
            QCOMPARE(first, looked);
        }
    }
}

void TestEditableStore::loadedCellsWrittenBackStayInPlace_data()
{
    QTest::addColumn<QString>("edit");
    // moves: whether a loaded record has to leave its place (the cell grows past its record).
    QTest::addColumn<bool>("moves");
    QTest::newRow("emptied and written back") << "empty" << false;
    QTest::newRow("shortened and written back") << "shorten" << false;
    QTest::newRow("first and last cell") << "ends" << false;
    QTest::newRow("wide offsets") << "wide" << false;
    QTest::newRow("many rounds") << "rounds" << false;
    QTest::newRow("longer than loaded") << "longer" << true;
}

// An undo writes a cell's old bytes back after its edit: a record that still has the room of its
// load takes them in place, so edit and undo, again and again, never make the store grow.
void TestEditableStore::loadedCellsWrittenBackStayInPlace()
{
    QFETCH(QString, edit);
    QFETCH(bool, moves);

    const QByteArray wide(70000, 'w');
    const Table table{{"a0", "bb1", "c0"}, {"a1", "a longer loaded cell", "c1"}, {"x", wide, "z"}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(path, "a0,bb1,c0\na1,a longer loaded cell,c1\nx," + wide + ",z\n"));
    EditableDataContainer loaded;
    configure(loaded, path, LoadSettings());
    QVERIFY(loaded.loadCSV());
    EditableDataContainer filled;
    fill(filled, table);

    // Writes an interim value and then the original from the table to the same cell of both
    // stores, so the contents end up as they began and only the storage can differ.
    const auto writeBack = [&](int row, int col, const QByteArray& interim) {
        for (EditableDataContainer* store : {&loaded, &filled}) {
            store->setCell(row, col, cv(interim));
            store->setCell(row, col, cv(table[row][col]));
        }
    };
    if (edit == "empty") {
        writeBack(0, 1, QByteArray());
        writeBack(1, 1, QByteArray());
    } else if (edit == "shorten") {
        writeBack(1, 1, "short");
    } else if (edit == "ends") {
        for (EditableDataContainer* store : {&loaded, &filled}) {
            // The first and the last cell of one record are both changed before either is
            // restored, so the room of one has to survive the edit of the other.
            store->setCell(1, 0, CharVec());
            store->setCell(1, 2, cv("c"));
            store->setCell(1, 2, cv("c1"));
            store->setCell(1, 0, cv("a1"));
        }
    } else if (edit == "wide") {
        writeBack(2, 1, "w");
    } else if (edit == "rounds") {
        // Repeats the edits because a store that used new room for each write would still show the
        // right cells; only the count of moved records would give it away.
        for (int round = 0; round < 5; ++round) {
            writeBack(1, 1, "a LONGER");
            writeBack(0, 0, QByteArray());
        }
    } else if (edit == "longer") {
        for (EditableDataContainer* store : {&loaded, &filled})
            store->setCell(0, 1, cv("longer than bb1"));
    }
    QCOMPARE(tableOf(loaded), tableOf(filled));
    // Equal tables alone don't prove that a record stayed in place, so the count has to be zero
    // unless the case expects a move.
    QCOMPARE(loaded.movedRecordCount() > 0, moves);
}

void TestEditableStore::writeCellInPlace_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QByteArray>("value");
    // Whether the cell is written in place in a loaded store (packed records) and in one filled
    // by setCell (cells of their own); where it is not, setCell has to write it.
    QTest::addColumn<bool>("inLoaded");
    QTest::addColumn<bool>("inFilled");
    QTest::newRow("same length") << 1 << 1 << QByteArray("A LONGER LOADED CELL") << true << true;
    QTest::newRow("same length, short") << 0 << 1 << QByteArray("B-1") << true << true;
    QTest::newRow("same length, last cell") << 1 << 2 << QByteArray("C1") << true << true;
    QTest::newRow("same length, wide offsets") << 2 << 0 << QByteArray("y") << true << true;
    QTest::newRow("shorter") << 1 << 1 << QByteArray("short") << true << true;
    QTest::newRow("emptied") << 0 << 0 << QByteArray() << true << true;
    QTest::newRow("the same bytes") << 0 << 2 << QByteArray("c0") << true << true;
    // The loaded record has only the room it was loaded with and refuses the longer text. In the
    // filled store the cell has its own storage and can take it.
    QTest::newRow("longer than the record") << 0 << 1 << QByteArray("longer than bb1, past the heap's inline room")
                                            << false << true;
    QTest::newRow("wide offsets") << 2 << 1 << QByteArray("w") << true << true;
    // Row 3 holds only "d", so column 2 has no stored cell, though it's inside the table. Writing
    // nothing there needs no room and succeeds, while the "x" of the next case is refused.
    QTest::newRow("empty past the row's end") << 3 << 2 << QByteArray() << true << true;
    QTest::newRow("past the row's end") << 3 << 2 << QByteArray("x") << false << false;
    QTest::newRow("below the table") << 4 << 0 << QByteArray("x") << false << false;
    // Even an empty value is refused here, since column 3 is outside the table and setCell would
    // have to widen it.
    QTest::newRow("right of the table") << 0 << 3 << QByteArray() << false << false;
    QTest::newRow("negative") << -1 << 0 << QByteArray("x") << false << false;
}

// A write in place leaves the store as setCell would; one that needs more room changes nothing.
// The cells version moves only when the writer says the writes are done.
void TestEditableStore::writeCellInPlace()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QByteArray, value);
    QFETCH(bool, inLoaded);
    QFETCH(bool, inFilled);

    const QByteArray wide(70000, 'w');
    const Table table{{"a0", "bb1", "c0"}, {"a1", "a longer loaded cell", "c1"}, {"x", wide, "z"}, {"d"}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(path, "a0,bb1,c0\na1,a longer loaded cell,c1\nx," + wide + ",z\nd\n"));
    EditableDataContainer loaded;
    configure(loaded, path, LoadSettings());
    QVERIFY(loaded.loadCSV());
    EditableDataContainer filled;
    fill(filled, table);
    EditableDataContainer expected;
    fill(expected, table);
    // Taken before the setCell below, as the state a refused write must leave behind.
    const Table original = tableOf(expected);
    // Keeps setCell from growing the table for targets outside it. Those cases are refused and
    // compared with the original, so nothing expected is lost.
    if (row >= 0 && row < int(table.size()) && col < 3)
        expected.setCell(row, col, cv(value));

    for (EditableDataContainer* store : {&loaded, &filled}) {
        const bool inPlace = store == &loaded ? inLoaded : inFilled;
        // Shows that even a successful write leaves the version alone and only noteCellsWritten()
        // moves it. A caller that relies on the version has to make that call after its writes.
        const quint64 version = store->cellsVersion();
        QCOMPARE(store->writeCellInPlace(row, col, std::string_view(value.constData(), std::size_t(value.size()))),
                 inPlace);
        QCOMPARE(store->cellsVersion(), version);
        QCOMPARE(tableOf(*store), inPlace ? tableOf(expected) : original);
        store->noteCellsWritten();
        QVERIFY(store->cellsVersion() != version);
    }
    QCOMPARE(loaded.movedRecordCount(), std::size_t(0));
}

// Threads that write cells of different rows at once leave the cells setCell would.
void TestEditableStore::writeCellInPlaceFromThreads()
{
    constexpr int kRows = 4000;
    constexpr int kThreads = 4;
    QByteArray file;
    Table table;
    for (int r = 0; r < kRows; ++r) {
        // The expected text is the same name in capitals and so has the same length: "name 12"
        // becomes "NAME 12". Each write therefore fits the loaded record.
        const QByteArray name = "name " + QByteArray::number(r);
        file += "k" + QByteArray::number(r) + "," + name + ",v\n";
        table << QByteArrayList{"k" + QByteArray::number(r), name.toUpper(), "v"};
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(path, file));
    EditableDataContainer loaded;
    configure(loaded, path, LoadSettings());
    QVERIFY(loaded.loadCSV());
    std::vector<std::thread> threads;
    // One counter per thread, so no two threads write the same int and no lock is needed. The
    // checks themselves wait until the threads are done.
    std::vector<int> refused(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Rows are dealt out in turn: thread 1 takes 1, 5, 9 and so on, 1000 rows each. No row
            // is shared, but neighbouring rows are written by different threads.
            for (int r = t; r < kRows; r += kThreads) {
                const QByteArray& upper = table[r][1];
                if (!loaded.writeCellInPlace(r, 1, std::string_view(upper.constData(), std::size_t(upper.size()))))
                    ++refused[std::size_t(t)];
            }
        });
    // The threads hold references to locals and fill the counters, so they have to be joined
    // before the counters and the table are read.
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(refused, std::vector<int>(kThreads, 0));
    QCOMPARE(tableOf(loaded), table);
}

// Supplies a main() with an application object that needs no display. The .moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestEditableStore)
#include "test_editable_store.moc"
