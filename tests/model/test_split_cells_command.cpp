/*
 * Checks the two undo commands that split the text of cells, one spreading the parts over columns
 * and the other over rows. Tables are written in a short form, "a,b|c,d", which csvOf turns into a
 * file and tableText gives back for comparison. The table-driven test builds a command from a
 * SplitCase, round-trips it, compares the text and undoes it to the original bytes. The remaining
 * tests follow what has to move along with the inserted lines: filters, exempt lists, hidden
 * lines, sort state, selection and main cell.
 */
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/undo/SplitCellsHorizontallyCommand.h"
#include "model/undo/SplitCellsVerticallyCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// "a,b|c,d" as a CRLF file.
QByteArray csvOf(const QByteArray& table)
{
    // Works on a copy, as replace() changes the array in place. Every '|' becomes a line break, so
    // a table cannot hold that character as text.
    return QByteArray(table).replace('|', "\r\n") + "\r\n";
}

// Parameters of one split. byDelimiter decides whether delimiter or positions is used, and the
// other is ignored; insert reaches only the horizontal commands.
struct SplitCase
{
    bool vertical = false;
    bool byDelimiter = true;
    QString delimiter;
    std::vector<int> positions;
    bool insert = true;
};

} // namespace

// QTest::addColumn and QFETCH carry the value in a QVariant, which needs the type declared. The
// macro has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(SplitCase)

class TestSplitCellsCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    void load(TableModel& model, const QByteArray& table)
    {
        QVERIFY(writeFile(m_file, csvOf(table)));
        QVERIFY(loadAndWait(model, m_file));
    }

    // Picks one of four constructors. The command is returned as a bare pointer and the caller
    // hands it on to the pusher.
    static TableUndoCommand* makeCommand(TableModel& model, const RangeVector& selection, const SplitCase& c)
    {
        if (c.vertical)
            return c.byDelimiter ? new SplitCellsVerticallyCommand(&model, selection, c.delimiter, true)
                                 : new SplitCellsVerticallyCommand(&model, selection, c.positions, true);
        return c.byDelimiter ? new SplitCellsHorizontallyCommand(&model, selection, c.delimiter, c.insert, true)
                             : new SplitCellsHorizontallyCommand(&model, selection, c.positions, c.insert, true);
    }

    static SplitCase byDelimiter(const QString& delimiter, bool vertical = false, bool insert = true)
    {
        SplitCase c;
        c.delimiter = delimiter;
        c.vertical = vertical;
        c.insert = insert;
        return c;
    }

    // Leaves insert at its default, so cuts at positions are tested with insertion only.
    static SplitCase atPositions(std::vector<int> positions, bool vertical = false)
    {
        SplitCase c;
        c.byDelimiter = false;
        c.positions = std::move(positions);
        c.vertical = vertical;
        return c;
    }

private slots:
    void init() { m_file = m_dir.filePath(QStringLiteral("split.csv")); }

    void splitsAndRoundTrips_data()
    {
        // The column names must match the variable names in the QFETCH lines of
        // splitsAndRoundTrips(), which look the values up by name.
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<RangeVector>("selection");
        QTest::addColumn<SplitCase>("split");
        QTest::addColumn<QString>("after");
        const RangeVector first({Range(0, 0, IndexModel)});
        QTest::newRow("date and time at T")
            << QByteArray("2024-05-17T10:00,x") << first << byDelimiter("T") << "2024-05-17,10:00,x";
        // "c-d-e-f" gives four parts, so the column becomes four wide for each row; "a-b" fills
        // two of them and leaves two empty, which keeps z and y aligned.
        QTest::newRow("a column takes its largest count")
            << QByteArray("a-b,z|c-d-e-f,y") << RangeVector({Range(0, RangeKind::Column, IndexModel)}) << byDelimiter("-")
            << "a,b,,,z|c,d,e,f,y";
        // A negative position counts from the end: in "abcdefg", with 7 characters, -2 is a cut at
        // 5, giving abc, de and fg.
        QTest::newRow("positions 3 and -2")
            << QByteArray("abcdefg,z") << first << atPositions({3, -2}) << "abc,de,fg,z";
        // The cut at 0 still makes a second column, but the text stays in the first and the empty
        // cell comes after it.
        QTest::newRow("position 0 gives no empty first part")
            << QByteArray("abc,z") << first << atPositions({0}) << "abc,,z";
        // In "abc" position 7 lies past the end and -3 counts back to 0, so only the 2 divides the
        // text, into ab and c.
        QTest::newRow("positions outside the text")
            << QByteArray("abc,z") << first << atPositions({7, -3, 2}) << "ab,c,z";
        QTest::newRow("empty delimiter") << QByteArray("abc,z") << first << byDelimiter(QString()) << "a,b,c,z";
        QTest::newRow("delimiter without regard to case")
            << QByteArray("1x2X3,z") << first << byDelimiter("x") << "1,2,3,z";
        QTest::newRow("empty parts are kept") << QByteArray("a--b,z") << first << byDelimiter("-") << "a,,b,z";
        // Both insertions have to add up: the first shifts the second split cell from column 5 to
        // 6, where f1 is expected.
        QTest::newRow("columns 2 and 5") << QByteArray("a,b,c1-c2,d,e,f1-f2")
                                         << RangeVector({Range(0, 2, IndexModel), Range(0, 5, IndexModel)})
                                         << byDelimiter("-") << "a,b,c1,c2,d,e,f1,f2";
        // Three parts take columns 0 to 2, so x and y are lost and w keeps its place.
        QTest::newRow("without insertion the parts overwrite")
            << QByteArray("a-b-c,x,y,w") << first << byDelimiter("-", false, false) << "a,b,c,w";
        // The parts need columns 1 to 3 of a table with two columns, so the table grows even
        // without insertion.
        QTest::newRow("without insertion past the last column")
            << QByteArray("k,a-b-c") << RangeVector({Range(0, 1, IndexModel)}) << byDelimiter("-", false, false)
            << "k,a,b,c";
        // The expected text is decoded, so it holds replacement characters for the invalid bytes.
        // The bytes themselves are compared after the undo, through savedBytes.
        QTest::newRow("bytes invalid in the encoding")
            << QByteArray("p\xff-q,\xfe\xfe|r,s") << RangeVector({Range(0, RangeKind::Column, IndexModel)}) << byDelimiter("-")
            << QString::fromUtf8("p\xff,q,\xfe\xfe|r,,s");
        // The table has one row, so the selected cell in row 4 does not exist; it must neither add
        // lines nor stop the split of row 0.
        QTest::newRow("a cell beyond the data is not split")
            << QByteArray("a-b,z") << RangeVector({Range(0, 0, IndexModel), Range(4, 0, IndexModel)})
            << byDelimiter("-") << "a,b,z";
        // The first part stays in the original row beside x, and the new row below is empty in the
        // columns that were not split.
        QTest::newRow("vertical") << QByteArray("a-b,x|c,y") << first << byDelimiter("-", true) << "a,x|b,|c,y";
        // The row takes the larger of the two counts: "c-d-e" needs three rows, so the third has
        // nothing in the first column.
        QTest::newRow("vertical, a row of two cells")
            << QByteArray("a-b,c-d-e|f,g") << RangeVector({Range(0, RangeKind::Row, IndexModel)}) << byDelimiter("-", true)
            << "a,c|b,d|,e|f,g";
        QTest::newRow("vertical at positions") << QByteArray("abcd,x") << first << atPositions({2}, true) << "ab,x|cd,";
    }
    void splitsAndRoundTrips()
    {
        QFETCH(QByteArray, table);
        QFETCH(RangeVector, selection);
        QFETCH(SplitCase, split);
        QFETCH(QString, after);
        TableModel model;
        auto tester = attachTester(model);
        load(model, table);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        undotest::verifyRoundTrip(model, pusher, makeCommand(model, selection, split));
        // The failed checks of a helper do not end this function, so it returns here by itself.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tableText(model), after);
        pusher.undo();
        // Compares bytes, not text, so a changed line ending or a re-encoded invalid byte would
        // show up too.
        QCOMPARE(undotest::savedBytes(model), csvOf(table));
    }

    // Filters on lines after a split line move by the inserted lines, and so do the stored
    // raw-index lists and exempt lists; undo brings every one back.
    void filtersAndStoredListsFollowTheInsertion()
    {
        TableModel model;
        // Ten columns whose text names their index. Splitting column 4 into 4, a and b inserts
        // two, so whatever stood after it moves by two.
        load(model, "0,1,2,3,4-a-b,5,6,7,8,9|0,1,2,3,x,5,6,7,8,9");
        FilterData column;
        column.location = Range(7, RangeKind::Column, IndexRaw);
        column.pattern = QStringLiteral("*");
        compileFilterPattern(column);
        FilterData row;
        row.location = Range(1, RangeKind::Row, IndexRaw);
        row.pattern = QStringLiteral("*");
        compileFilterPattern(row);
        // Deliberately not in ascending order: the lists are expected back in the order they were
        // stored.
        row.exemptIndexes = {5, 2};
        model.setFilters({column, row}, false, false);
        model.setHiddenCols({6}, true);
        model.setHiddenRows({1}, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* cmd = new SplitCellsHorizontallyCommand(&model, RangeVector({Range(0, 4, IndexModel)}),
                                                      QStringLiteral("-"), true, true);
        undotest::verifyRoundTrip(model, pusher, cmd);
        if (QTest::currentTestFailed())
            return;
        // Ordered by first column: the row filter (column 0) comes first.
        const std::vector<FilterData> after = model.getFilters();
        // The column filter moves from 7 to 9. Of the exempt columns only 5 lies after the split
        // and becomes 7, while 2 stays.
        QCOMPARE(after.back().location.col1, 9);
        QCOMPARE(after.front().exemptIndexes, (std::vector<int>{7, 2}));
        QCOMPARE(model.getHiddenCols(), std::vector<int>{8});
        QCOMPARE(model.getHiddenRows(), std::vector<int>{1});
        // A rebuild from the model's lists hides the column it hid before the split.
        model.applyHiddenCols(true);
        QCOMPARE(model.dataRaw(model.index(0, 8)).toString(), QStringLiteral("6"));
        // Ten columns plus the two inserted make twelve, and one of them is hidden.
        QCOMPARE(model.columnCountModel(), 11);
        // Undo gives the list back in the order it had: the column filter first.
        pusher.undo();
        QCOMPARE(model.getFilters().front().location.col1, 7);
        QCOMPARE(model.getFilters().back().exemptIndexes, (std::vector<int>{5, 2}));
        QCOMPARE(model.getHiddenCols(), std::vector<int>{6});
        model.applyHiddenCols(true);
        QCOMPARE(model.columnCountModel(), 9);
    }

    // Two groups of rows go in with one reorder; a hidden row between them keeps its text.
    void verticalMovesRowFiltersAndHiddenRows()
    {
        TableModel model;
        auto tester = attachTester(model);
        // Row 1 becomes three rows and row 4 becomes two, so the five rows grow to eight. Rows 2
        // and 3 move by two, as does row 4 itself.
        load(model, "a|b-c-d|e|f|g-h");
        FilterData row;
        row.location = Range(2, RangeKind::Row, IndexRaw);
        row.pattern = QStringLiteral("*");
        compileFilterPattern(row);
        FilterData column;
        column.location = Range(0, RangeKind::Column, IndexRaw);
        column.pattern = QStringLiteral("*");
        compileFilterPattern(column);
        column.exemptIndexes = {3, 4};
        model.setFilters({row, column}, false, false);
        model.setHiddenRows({3}, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Set before the command is built, so that the split has a sort state to clear and the
        // undo has one to restore.
        model.setColSortState({0, 1, 0});
        undotest::verifyRoundTrip(model, pusher,
                        new SplitCellsVerticallyCommand(&model, RangeVector({Range(0, RangeKind::Column, IndexModel)}),
                                                        QStringLiteral("-"), true));
        if (QTest::currentTestFailed())
            return;
        // The hidden f is left out of this text, so it is checked through dataRaw two lines
        // further on.
        QCOMPARE(tableText(model), QStringLiteral("a|b|c|d|e|g|h"));
        QCOMPARE(model.getHiddenRows(), std::vector<int>{5});
        QCOMPARE(model.dataRaw(model.index(5, 0)).toString(), QStringLiteral("f"));
        QCOMPARE(model.getColSortState(), SortState());
        std::vector<int> rowLines, exempt;
        for (const FilterData& f : model.getFilters()) {
            if (f.location.kind == RangeKind::Row)
                rowLines.push_back(f.location.row1);
            else
                exempt = f.exemptIndexes;
        }
        QCOMPARE(rowLines, std::vector<int>{4});
        // Rows 3 and 4 became 5 and 6. The new row 7, holding h, does not inherit the exemption of
        // the g-h cell it came from.
        QCOMPARE(exempt, (std::vector<int>{5, 6}));
        pusher.undo();
        QCOMPARE(model.getHiddenRows(), std::vector<int>{3});
        QCOMPARE(tableText(model), QStringLiteral("a|b-c-d|e|g-h"));
        QCOMPARE(model.getColSortState(), (SortState{0, 1, 0}));
        QCOMPARE(model.rowCountRaw(), 5);
    }

    // A split block selects whole columns from its first column on, each where it stands
    // after the insertions; none lands on column 0.
    void splitBlockSelectsTheMovedColumns()
    {
        TableModel model;
        load(model, "a,b,c-1,d-1,e,f|a,b,c-2,d-2,e,f|a,b,c-3,d-3,e,f");
        // Rows 0 to 2 and columns 2 to 3, with the main cell one row and one column into the
        // block, at row 1, column 3.
        Range block(0, 2, 2, 3, IndexModel);
        block.is_relative = true;
        block.relative_row_offset = 1;
        block.relative_col_offset = 1;
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(
            new SplitCellsHorizontallyCommand(&model, RangeVector({block}), QStringLiteral("-"), true, true)));
        QCOMPARE(tableText(model), QStringLiteral("a,b,c,1,d,1,e,f|a,b,c,2,d,2,e,f|a,b,c,3,d,3,e,f"));
        std::vector<int> cols;
        for (const Range& r : model.getSelection().ranges)
            for (int c = r.col1; c <= std::min(r.col2, 7); ++c)
                cols.push_back(c);
        // The ranges may come in any order and overlap; sorting and dropping repeats leaves a
        // plain list of selected columns.
        std::sort(cols.begin(), cols.end());
        cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
        // The former columns 2, 3, 4 and 5 now stand at 2, 4, 6 and 7. Columns 3 and 5, which took
        // the second parts, are not selected.
        QCOMPARE(cols, (std::vector<int>{2, 4, 6, 7}));
        // The anchor came from the block's second column: the main cell is on "d" (column 4).
        QCOMPARE(model.getMainCell().col1, 4);
        QCOMPARE(model.getMainCell().row1, 1);
        pusher.undo();
        QVERIFY(model.isInSelection(Range(0, 2, IndexModel)));
        QVERIFY(model.isInSelection(Range(2, 3, IndexModel)));
        // Column 4 held the main cell after the split, so finding it unselected shows that the old
        // block came back and the new selection is gone.
        QVERIFY(!model.isInSelection(Range(0, 4, IndexModel)));
        QCOMPARE(model.getMainCell(), Range(1, 3, IndexModel));
    }
};

// Gives this file its own main(). The .moc include has to follow the class, because the generated
// code needs its full definition.
QTEST_MAIN(TestSplitCellsCommand)
#include "test_split_cells_command.moc"
