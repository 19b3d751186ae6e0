// TableData: cell access, structural edits in both index spaces, scans and data edges.
#include "support/TableGrid.h"

#include <QtTest>

using grid::containerText;
using grid::qlist;
using grid::vec;

namespace {

// Measures with strlen, so a text with a NUL inside would be cut there; the cells built with it
// are short literals.
CharVec bytes(const char* text) { return CharVec(text, std::strlen(text)); }

// b lines of two cells each: p0,q0 | p1,q1 ...
std::vector<std::vector<CharVec>> lines(int count)
{
    // A count of 0 gives an empty list, which the "empty list" case of edits() relies on.
    std::vector<std::vector<CharVec>> out;
    for (int k = 0; k < count; ++k) {
        const QByteArray p = "p" + QByteArray::number(k);
        const QByteArray q = "q" + QByteArray::number(k);
        out.push_back({CharVec(p.constData(), std::size_t(p.size())), CharVec(q.constData(), std::size_t(q.size()))});
    }
    return out;
}

// Turns an operation name from a data row into the call, so one test body serves all edits. For
// the inserts and removals, a is the position and b the count; for the moves, b is a signed number
// of visible steps. insertRow and insertCol ignore b and insert the two cells x and y, so they
// suit tables that are two cells wide in that direction. An unknown name ends the run through
// qFatal, which does not return.
bool runEdit(TableData& t, const QString& op, int a, int b)
{
    const std::vector<CharVec> cells{bytes("x"), bytes("y")};
    if (op == "insertRowsRaw") return t.insertRowsRaw(a, b);
    if (op == "insertColsRaw") return t.insertColsRaw(a, b);
    if (op == "insertRows") return t.insertRows(a, b);
    if (op == "insertCols") return t.insertCols(a, b);
    if (op == "removeRows") return t.removeRows(a, b);
    if (op == "removeCols") return t.removeCols(a, b);
    if (op == "removeRowsRaw") return t.removeRowsRaw(a, b);
    if (op == "removeColsRaw") return t.removeColsRaw(a, b);
    if (op == "moveRow") return t.moveRow(a, b);
    if (op == "moveCol") return t.moveCol(a, b);
    if (op == "duplicateRow") return t.duplicateRow(a, b);
    if (op == "insertRow") return t.insertRow(a, cells);
    if (op == "insertCol") return t.insertCol(a, cells);
    if (op == "insertRowsFromData") return t.insertRowsFromData(a, lines(b));
    if (op == "insertColsFromData") return t.insertColsFromData(a, lines(b));
    qFatal("unknown edit %s", qPrintable(op));
}

} // namespace

// Checks TableData against small tables whose cells name their own place: a letter for the column
// and a digit for the row, so b2 is column 1 of row 2. Raw indexes count all lines, model indexes
// count only the visible ones, and transposing swaps the meaning of row and column for both.
// Results are compared as one text of the container, with ',' between cells and '|' between rows,
// which stays in container order whatever the view does.
class TestTableDataCells : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---- structural edits ----

    void edits_data()
    {
        // Each row gives the table, its view state, one edit and the full state expected after it.
        // The hidden sets are in container indexes before and after, also for a transposed view.
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QList<int>>("hiddenRows"); // container rows
        QTest::addColumn<QList<int>>("hiddenCols"); // container columns
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<QString>("op");
        // What a and b mean depends on the operation; runEdit() decides.
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("after"); // the container's cells afterwards
        QTest::addColumn<QList<int>>("hiddenRowsAfter");
        QTest::addColumn<QList<int>>("hiddenColsAfter");
        // The number of tableSizeChangedSignal emissions, 0 or 1. Empty inserts and removals by
        // model span report a new size, while inserts with data and raw removals leave that to the
        // caller.
        QTest::addColumn<int>("sizeReports");

        const QByteArray t43 = grid::numbered(4, 3);
        const QString s43 = "a0,b0,c0|a1,b1,c1|a2,b2,c2|a3,b3,c3";
        const QList<int> none;

        // Empty inserts (raw and model), with the hidden sets moving out of the way.
        QTest::newRow("insertRowsRaw with hidden rows") << t43 << QList<int>{0, 3} << none << false << "insertRowsRaw"
                                                        << 1 << 2 << "a0,b0,c0|,,|,,|a1,b1,c1|a2,b2,c2|a3,b3,c3"
                                                        << QList<int>{0, 5} << none << 1;
        // Two columns go in before column 1. Hidden column 0 lies before them and stays, hidden
        // column 3 moves to 3 + 2 = 5.
        QTest::newRow("insertColsRaw with hidden columns")
            << grid::numbered(2, 4) << none << QList<int>{0, 3} << false << "insertColsRaw" << 1 << 2
            << "a0,,,b0,c0,d0|a1,,,b1,c1,d1" << none << QList<int>{0, 5} << 1;
        // A position equal to the row count is still valid and appends; 4 is the first place after
        // rows 0 to 3.
        QTest::newRow("insertRowsRaw appends") << t43 << none << none << false << "insertRowsRaw" << 4 << 1
                                               << s43 + "|,," << none << none << 1;
        // One place further there would be a hole between the old rows and the new one, so nothing
        // changes and no size is reported.
        QTest::newRow("insertRowsRaw past the end") << t43 << none << none << false << "insertRowsRaw" << 5 << 1 << s43
                                                    << none << none << 0;
        QTest::newRow("insertRowsRaw negative") << t43 << none << none << false << "insertRowsRaw" << -1 << 1 << s43
                                                << none << none << 0;
        // A count of 0 must not shift the hidden set or send a size report either.
        QTest::newRow("insertRowsRaw count 0") << t43 << QList<int>{2} << none << false << "insertRowsRaw" << 1 << 0
                                               << s43 << QList<int>{2} << none << 0;
        // With container row 0 hidden, the visible rows are 1, 2 and 3. Model row 1 is therefore
        // container row 2, and the empty row lands before a2.
        QTest::newRow("insertRows at a model row") << t43 << QList<int>{0} << none << false << "insertRows" << 1 << 1
                                                   << "a0,b0,c0|a1,b1,c1|,,|a2,b2,c2|a3,b3,c3" << QList<int>{0} << none
                                                   << 1;
        // The visible rows are 0, 1 and 2, so model row 3 has no container row. The new row goes
        // to the end of the container, behind hidden row 3, which keeps its index.
        QTest::newRow("insertRows past the last visible row appends")
            << t43 << QList<int>{3} << none << false << "insertRows" << 3 << 1 << s43 + "|,," << QList<int>{3} << none
            << 1;
        // In the transposed view a row is a container column. The insert at 0 adds an empty first
        // column, and hidden column 1 moves to 2.
        QTest::newRow("insertRows transposed inserts a column")
            << t43 << none << QList<int>{1} << true << "insertRows" << 0 << 1
            << ",a0,b0,c0|,a1,b1,c1|,a2,b2,c2|,a3,b3,c3"
            << none << QList<int>{2} << 1;
        // The transposed view has four columns, one for each container row, so position 4 appends
        // a container row.
        QTest::newRow("insertCols transposed inserts a row") << t43 << none << none << true << "insertCols" << 4 << 1
                                                             << s43 + "|,," << none << none << 1;

        // Inserts with data: no size report.
        QTest::newRow("insertRow with hidden rows") << grid::numbered(3, 2) << QList<int>{1, 2} << none << false
                                                    << "insertRow" << 1 << 0 << "a0,b0|x,y|a1,b1|a2,b2"
                                                    << QList<int>{2, 3} << none << 0;
        // The table has three rows, so 3 would append and 4 lies outside.
        QTest::newRow("insertRow past the end") << grid::numbered(3, 2) << none << none << false << "insertRow" << 4
                                                << 0 << "a0,b0|a1,b1|a2,b2" << none << none << 0;
        // The view's new column is a container row, so x and y fill its two cells from left to
        // right.
        QTest::newRow("insertCol transposed inserts a row") << grid::numbered(2, 2) << none << none << true
                                                            << "insertCol" << 0 << 0 << "x,y|a0,b0|a1,b1" << none
                                                            << none << 0;
        // Two rows go in at 2, just where the hidden row is. The hidden row moves behind them to
        // 4, so the inserted rows are visible.
        QTest::newRow("insertRowsFromData") << grid::numbered(3, 2) << QList<int>{2} << none << false
                                            << "insertRowsFromData" << 2 << 2 << "a0,b0|a1,b1|p0,q0|p1,q1|a2,b2"
                                            << QList<int>{4} << none << 0;
        QTest::newRow("insertRowsFromData, empty list") << grid::numbered(3, 2) << QList<int>{2} << none << false
                                                        << "insertRowsFromData" << 1 << 0 << "a0,b0|a1,b1|a2,b2"
                                                        << QList<int>{2} << none << 0;
        QTest::newRow("insertRowsFromData past the end") << grid::numbered(3, 2) << none << none << false
                                                         << "insertRowsFromData" << 4 << 1 << "a0,b0|a1,b1|a2,b2"
                                                         << none << none << 0;
        // Each line of the data becomes one column: p0 over q0, then p1 over q1. Hidden column 1
        // moves by two to 3.
        QTest::newRow("insertColsFromData") << grid::numbered(2, 2) << none << QList<int>{1} << false
                                            << "insertColsFromData" << 1 << 2 << "a0,p0,p1,b0|a1,q0,q1,b1" << none
                                            << QList<int>{3} << 0;

        // Removing the visible rows of a model span.
        QTest::newRow("removeRows around a hidden row") << grid::numbered(7, 1) << QList<int>{3} << none << false
                                                        << "removeRows" << 2 << 3 << "a0|a1|a3|a6" << QList<int>{2}
                                                        << none << 1;
        // Only rows 8 and 9 exist in the span of five from row 8, so the count is cut at the end
        // of the table instead of being refused.
        QTest::newRow("removeRows past the end") << grid::numbered(10, 1) << none << none << false << "removeRows"
                                                 << 8 << 5 << "a0|a1|a2|a3|a4|a5|a6|a7" << none << none << 1;
        // The visible rows are 0, 2, 4, 6 and 7, and the first four of them go. The hidden rows
        // between them stay and close up, so 1, 3 and 5 become 0, 1 and 2. A removal of one raw
        // range from 0 to 6 would take them along.
        QTest::newRow("removeRows between alternating hidden rows")
            << grid::numbered(8, 1) << QList<int>{1, 3, 5} << none << false << "removeRows" << 0 << 4 << "a1|a3|a5|a7"
            << QList<int>{0, 1, 2} << none << 1;
        QTest::newRow("removeRows negative") << t43 << none << none << false << "removeRows" << -1 << 2 << s43 << none
                                             << none << 0;
        QTest::newRow("removeRows count 0") << t43 << none << none << false << "removeRows" << 0 << 0 << s43 << none
                                            << none << 0;
        // Row 1 is hidden, which leaves three visible rows. Model row 3 has no raw row behind it,
        // so the removal does nothing, although container row 3 exists.
        QTest::newRow("removeRows first raw row outside") << t43 << QList<int>{1} << none << false << "removeRows"
                                                          << 3 << 1 << s43 << QList<int>{1} << none << 0;
        // The visible columns are 0, 2, 3 and 4. The span of two takes container columns 0 and 2,
        // and hidden column b moves from 1 to 0.
        QTest::newRow("removeCols around a hidden column") << grid::numbered(2, 5) << none << QList<int>{1} << false
                                                           << "removeCols" << 0 << 2 << "b0,d0,e0|b1,d1,e1" << none
                                                           << QList<int>{0} << 1;
        // View columns 1 and 2 are container rows 1 and 2.
        QTest::newRow("removeCols transposed removes rows") << grid::numbered(4, 2) << none << none << true
                                                            << "removeCols" << 1 << 2 << "a0,b0|a3,b3" << none << none
                                                            << 1;

        // Removing a raw range: no size report.
        QTest::newRow("removeRowsRaw") << grid::numbered(6, 1) << QList<int>{4} << none << false << "removeRowsRaw"
                                       << 1 << 2 << "a0|a3|a4|a5" << QList<int>{2} << none << 0;
        // Of the five rows asked for from row 4 only rows 4 and 5 exist, so the range is clipped
        // as it is for the model removal.
        QTest::newRow("removeRowsRaw clipped") << grid::numbered(6, 1) << none << none << false << "removeRowsRaw"
                                               << 4 << 5 << "a0|a1|a2|a3" << none << none << 0;
        QTest::newRow("removeRowsRaw outside") << grid::numbered(6, 1) << none << none << false << "removeRowsRaw"
                                               << 6 << 1 << "a0|a1|a2|a3|a4|a5" << none << none << 0;
        // A raw range takes hidden lines with it. Row 2 leaves the table and the hidden set
        // together, and hidden row 5 becomes 5 - 2 = 3.
        QTest::newRow("removeRowsRaw over a hidden row") << grid::numbered(6, 1) << QList<int>{2, 5} << none << false
                                                         << "removeRowsRaw" << 1 << 2 << "a0|a3|a4|a5"
                                                         << QList<int>{3} << none << 0;
        // Raw still follows the transposed view: raw column 0 is container row 0, and hidden row 2
        // moves up to 1.
        QTest::newRow("removeColsRaw transposed removes rows") << grid::numbered(3, 1) << QList<int>{2} << none
                                                               << true << "removeColsRaw" << 0 << 1 << "a1|a2"
                                                               << QList<int>{1} << none << 0;

        // Moving by visible positions.
        QTest::newRow("moveRow over a hidden row") << grid::numbered(4, 1) << QList<int>{1} << none << false
                                                   << "moveRow" << 0 << 1 << "a2|a1|a0|a3" << QList<int>{1} << none
                                                   << 0;
        // The third argument is a step and not a target: row 0 moved by 1 ends at row 1.
        QTest::newRow("moveRow down") << grid::numbered(4, 1) << none << none << false << "moveRow" << 0 << 1
                                      << "a1|a0|a2|a3" << none << none << 0;
        // Row 3 moved by -2 ends at row 1, and the rows it passes move down by one.
        QTest::newRow("moveRow up") << grid::numbered(4, 1) << none << none << false << "moveRow" << 3 << -2
                                    << "a0|a3|a1|a2" << none << none << 0;
        // The visible places are 0, 2, 3 and 4. Model row 2 is a3, and two steps up bring it to
        // the first place. The others follow as a0, a2 and a4, while hidden a1 stays at container
        // row 1.
        QTest::newRow("moveRow up over a hidden row") << grid::numbered(5, 1) << QList<int>{1} << none << false
                                                      << "moveRow" << 2 << -2 << "a3|a1|a0|a2|a4" << QList<int>{1}
                                                      << none << 0;
        // The visible places are 0, 2, 4 and 5, and a0 goes two steps to place 4. So a2 and a4
        // move up one visible place each, and the hidden rows keep their container indexes 1 and
        // 3.
        QTest::newRow("moveRow down over two hidden rows") << grid::numbered(6, 1) << QList<int>{1, 3} << none
                                                           << false << "moveRow" << 0 << 2 << "a2|a1|a4|a3|a0|a5"
                                                           << QList<int>{1, 3} << none << 0;
        // The target is 2 + 2 = 4 in a table of three rows. It grows to five rows, two empty rows
        // fill the gap, and this is the one move here that reports a size.
        QTest::newRow("moveRow past the end grows") << grid::numbered(3, 1) << none << none << false << "moveRow"
                                                    << 2 << 2 << "a0|a1|||a2" << none << none << 1;
        // A target before the first row cannot be made by growing, so the row stays where it is.
        QTest::newRow("moveRow before the start") << grid::numbered(3, 1) << none << none << false << "moveRow" << 0
                                                  << -1 << "a0|a1|a2" << none << none << 0;
        QTest::newRow("moveCol over a hidden column") << grid::numbered(1, 4) << none << QList<int>{1} << false
                                                      << "moveCol" << 0 << 1 << "c0,b0,a0,d0" << none << QList<int>{1}
                                                      << 0;
        QTest::newRow("moveCol transposed moves a row") << grid::numbered(3, 1) << none << none << true << "moveCol"
                                                        << 0 << 1 << "a1|a0|a2" << none << none << 0;

        // Duplicating onto a row the caller made room for.
        QTest::newRow("duplicateRow") << grid::numbered(3, 2) << none << none << false << "duplicateRow" << 0 << 2
                                      << "a0,b0|a1,b1|a0,b0" << none << none << 0;
        // With row 0 hidden, model row 1 is container row 2. A target far before the table is held
        // at the first visible row, container row 1, so a2 is copied there and the hidden row is
        // not overwritten.
        QTest::newRow("duplicateRow not before the first visible row")
            << grid::numbered(3, 2) << QList<int>{0} << none << false << "duplicateRow" << 1 << -5
            << "a0,b0|a2,b2|a2,b2" << QList<int>{0} << none << 0;
        // The copy replaces the cells of the target line and inserts nothing: column b is
        // overwritten by a, and the table keeps its three columns.
        QTest::newRow("duplicateRow transposed copies a column") << grid::numbered(2, 3) << none << none << true
                                                                 << "duplicateRow" << 0 << 1 << "a0,a0,c0|a1,a1,c1"
                                                                 << none << none << 0;
    }
    void edits()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QList<int>, hiddenRows);
        QFETCH(QList<int>, hiddenCols);
        QFETCH(bool, transposed);
        QFETCH(QString, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, after);
        QFETCH(QList<int>, hiddenRowsAfter);
        QFETCH(QList<int>, hiddenColsAfter);
        QFETCH(int, sizeReports);

        TableData table;
        QVERIFY(grid::loadText(table, m_dir, csv));
        // The flag makes the indexes container ones, and the view is transposed only after both
        // sets are in place.
        table.addHiddenRows(vec(hiddenRows), true);
        table.addHiddenCols(vec(hiddenCols), true);
        if (transposed)
            table.transpose();
        // Created after the setup, so signals sent by loading, hiding or transposing do not count.
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        // The edits answer true also in the rows where nothing changes, so the answer does not
        // show whether the table was touched. The content, hidden sets and size reports below do.
        QVERIFY(runEdit(table, op, a, b));

        QCOMPARE(containerText(table), after);
        // The cached counts follow the container.
        QCOMPARE(table.numRawRows(true), table.container()->rowCount());
        QCOMPARE(table.numRawCols(true), table.container()->colCount());
        std::vector<int> hidden;
        // The vector is used for rows and then for columns, so each call has to replace what it
        // holds.
        table.getHiddenRows(&hidden, true);
        QCOMPARE(qlist(hidden), hiddenRowsAfter);
        table.getHiddenCols(&hidden, true);
        QCOMPARE(qlist(hidden), hiddenColsAfter);
        QCOMPARE(sizes.count(), sizeReports);
        // The report is in the view's terms: raw rows and columns first, then the visible ones.
        // Comparing with the table's own counts also covers transposed cases without separate
        // numbers.
        if (sizeReports) {
            const QVariantList last = sizes.last();
            QCOMPARE(last, (QVariantList{table.numRawRows(), table.numRawCols(), table.numModelRows(),
                                         table.numModelCols()}));
        }
    }

    void readOnlyStoreRefusesEdits()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 2), 1));
        const QString before = containerText(table);
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        // The list mixes raw, model, row, column and data edits, as each of them reaches the store
        // by its own method. The unchanged content and counts and the silent signal are what show
        // the refusal.
        for (const char* op : {"insertRowsRaw", "insertCols", "removeRows", "removeColsRaw", "moveRow", "duplicateRow",
                               "insertRow", "insertColsFromData"})
            QVERIFY(runEdit(table, QString::fromLatin1(op), 1, 1));
        QVERIFY(!table.setDataRaw(0, 0, QStringLiteral("z")));
        // Outside the table a write would normally grow it, so this checks that the read-only
        // store does not grow either.
        QVERIFY(!table.setDataRaw(9, 9, QStringLiteral("z")));
        QVERIFY(!table.insertRowsFromDataAt({0}, lines(1)));
        QCOMPARE(containerText(table), before);
        QCOMPARE(table.numRawRows(), 3);
        QCOMPARE(table.numRawCols(), 2);
        QCOMPARE(sizes.count(), 0);
    }

    // ---- the bulk insert ----

    void bulkInsertMatchesSequentialInserts_data()
    {
        // The positions are places in the table after the insert, in ascending order, and the
        // hidden set is given for the table before it.
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QList<int>>("hidden");
        // Six rows grow to ten. The new rows take 0, 2, 3 and 7, so the old ones end at 1, 4, 5,
        // 6, 8 and 9, and hidden rows 1 and 4 become 4 and 8.
        QTest::newRow("rows, scattered") << true << QList<int>{0, 2, 3, 7} << QList<int>{1, 4};
        // Position 7 is valid only because the row at 6 exists by then; in the old table of six
        // rows it would lie outside.
        QTest::newRow("rows, at the end") << true << QList<int>{6, 7} << QList<int>{5};
        // The new row takes the place of a hidden one, so the hidden rows 0, 3 and 5 become 0, 4
        // and 6.
        QTest::newRow("rows, one") << true << QList<int>{3} << QList<int>{0, 3, 5};
        QTest::newRow("columns, scattered") << false << QList<int>{1, 4, 5} << QList<int>{0, 2, 5};
        QTest::newRow("columns, first") << false << QList<int>{0} << QList<int>{};
    }
    void bulkInsertMatchesSequentialInserts()
    {
        QFETCH(bool, rows);
        QFETCH(QList<int>, positions);
        QFETCH(QList<int>, hidden);
        TableData bulk;
        TableData sequential;
        // Both tables start equal, so each difference at the end comes from the way the lines were
        // inserted.
        for (TableData* t : {&bulk, &sequential}) {
            QVERIFY(grid::loadText(*t, m_dir, grid::numbered(6, 6)));
            rows ? t->addHiddenRows(vec(hidden)) : t->addHiddenCols(vec(hidden));
        }
        const std::vector<std::vector<CharVec>> data = lines(int(positions.size()));
        QSignalSpy sizes(&bulk, &TableData::tableSizeChangedSignal);
        QVERIFY(rows ? bulk.insertRowsFromDataAt(vec(positions), data)
                     : bulk.insertColsFromDataAt(vec(positions), data));
        // Going upwards makes the single inserts a valid reference. When line k goes in, the lines
        // before its place are already final, so its position in the grown table is also its
        // position at that moment.
        for (int k = 0; k < positions.size(); ++k) {
            const std::vector<std::vector<CharVec>> one{data[std::size_t(k)]};
            rows ? sequential.insertRowsFromData(positions[k], one) : sequential.insertColsFromData(positions[k], one);
        }
        QCOMPARE(containerText(bulk), containerText(sequential));
        std::vector<int> a, b;
        rows ? bulk.getHiddenRows(&a) : bulk.getHiddenCols(&a);
        rows ? sequential.getHiddenRows(&b) : sequential.getHiddenCols(&b);
        QCOMPARE(qlist(a), qlist(b));
        QCOMPARE(bulk.numRawRows(), sequential.numRawRows());
        QCOMPARE(bulk.numRawCols(), sequential.numRawCols());
        // The bulk insert with data sends no size report, like the single inserts with data in
        // edits().
        QCOMPARE(sizes.count(), 0);
    }

    void bulkInsertUndoesRemoval()
    {
        // Removing visible rows between hidden ones and putting them back restores the table.
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(9, 2)));
        table.addHiddenRows({1, 4, 5});
        const QString before = containerText(table);
        // Rows 1, 4 and 5 are hidden, so the visible ones are 0, 2, 3, 6, 7 and 8. These five are
        // the raw rows that removeRows(0, 5) takes.
        const std::vector<int> removed{0, 2, 3, 6, 7};
        std::vector<std::vector<CharVec>> saved;
        // The cells must be copied before the removal, and by raw index, because the numbers shift
        // once rows are gone.
        for (int r : removed) {
            std::vector<CharVec> row;
            table.container()->getRowData(&row, r, false, LineSelection::All, nullptr);
            saved.push_back(row);
        }
        QVERIFY(table.removeRows(0, 5));
        QCOMPARE(containerText(table), QStringLiteral("a1,b1|a4,b4|a5,b5|a8,b8"));
        // The raw indexes from before the removal can be passed unchanged: they are the rows'
        // places in the table after it has grown back.
        QVERIFY(table.insertRowsFromDataAt(removed, saved));
        QCOMPARE(containerText(table), before);
        std::vector<int> hidden;
        table.getHiddenRows(&hidden);
        QCOMPARE(qlist(hidden), (QList<int>{1, 4, 5}));
    }

    // A whole stored column emptied by reference reads empty, comes back whole, and refuses
    // (nothing changed) where it is a stored row or outside the table. Rows that are other
    // stored rows when it comes back (moved behind its back) get its cells by position, as a
    // write of the saved bytes would give them.
    void emptiedColumnComesBack()
    {
        TableData table;
        // The cells cover different cases: a short one, one with a separator inside, a missing one
        // in the short row a2, and one longer than sixteen bytes.
        QVERIFY(grid::loadText(table, m_dir, "a0,b0,c0\na1,\"b,1\",c1\na2\na3,b3 longer than sixteen,c3\n"));
        const QString before = containerText(table);
        EmptiedLine line;
        // The view is not transposed, so a row is a stored row and is refused. Column 3 is refused
        // because the table has only columns 0 to 2.
        QVERIFY(!table.emptyLineKeepingCells(Axis::Row, 1, line));
        QVERIFY(!table.emptyLineKeepingCells(Axis::Column, 3, line));
        QCOMPARE(containerText(table), before);

        QVERIFY(table.emptyLineKeepingCells(Axis::Column, 1, line));
        QCOMPARE(containerText(table), QStringLiteral("a0,,c0|a1,,c1|a2,,|a3,,c3"));
        // Writes into the emptied column and clears it again. The restore must bring back the
        // saved cell, whatever was written there meanwhile.
        QVERIFY(table.setDataRaw(2, 1, QStringLiteral("new")));
        QVERIFY(table.setDataRaw(2, 1, QString()));
        QVERIFY(table.restoreEmptiedLine(Axis::Column, 1, line));
        QCOMPARE(containerText(table), before);

        QVERIFY(table.emptyLineKeepingCells(Axis::Column, 1, line));
        // Moves a0 from row 0 to row 2, so the rows are now a1, a2, a0 and a3 while the kept cells
        // are still in the old order.
        QVERIFY(table.moveRow(0, 2));
        QCOMPARE(containerText(table), QStringLiteral("a1,,c1|a2,,|a0,,c0|a3,,c3"));
        QVERIFY(table.restoreEmptiedLine(Axis::Column, 1, line));
        // The kept cells go in from the top: b0 beside a1, "b,1" beside a2, the missing cell
        // beside a0. The text joins cells with ',', so "a2,b,1," is three cells.
        QCOMPARE(containerText(table), QStringLiteral("a1,b0,c1|a2,b,1,|a0,,c0|a3,b3 longer than sixteen,c3"));

        // After transposing, the axes change places: the view's row is the stored column and can
        // be emptied, and the view's column is a stored row and is refused.
        table.transpose();
        QVERIFY(!table.emptyLineKeepingCells(Axis::Column, 1, line));
        QVERIFY(table.emptyLineKeepingCells(Axis::Row, 1, line));
        QCOMPARE(containerText(table), QStringLiteral("a1,,c1|a2,,|a0,,c0|a3,,c3"));
    }

    // Removed columns kept by reference come back as their saved bytes would bring them back,
    // whatever happened to the rows meanwhile: the same steps on a twin table whose columns are
    // saved as copies are the oracle. Rows that moved behind the columns' back get the cells by
    // position.
    void removedColumnsComeBackAsCopiesWould_data()
    {
        QTest::addColumn<QList<int>>("cols");
        QTest::addColumn<QString>("between");
        // Rows with an empty second value make no change between the removal and the return; the
        // other values name the step that run() takes there.
        QTest::newRow("one column") << QList<int>{1} << "";
        QTest::newRow("first and last") << QList<int>{0, 2} << "";
        QTest::newRow("a kept cell written longer") << QList<int>{1} << "edit";
        QTest::newRow("a row moved") << QList<int>{1} << "move";
        QTest::newRow("rows reordered") << QList<int>{0, 2} << "order";
        QTest::newRow("a row removed and put back") << QList<int>{1} << "rowBack";
        QTest::newRow("taken again after a row moved") << QList<int>{1} << "again";
    }

    void removedColumnsComeBackAsCopiesWould()
    {
        QFETCH(QList<int>, cols);
        QFETCH(QString, between);
        const QByteArray csv = "a0,b0,c0\na1,\"b,1\",c1\na2\na3,b3 longer than sixteen,c3\na4,b4,c4\n";
        const std::vector<int> removed(cols.begin(), cols.end());
        // Runs the whole scenario on a table of its own, either with handles or with copied bytes,
        // and returns the final content. Failures come back as a text in parentheses, because the
        // QTest macros return from the function they stand in and do not fit a lambda that gives a
        // QString.
        const auto run = [&](bool byReference) -> QString {
            TableData table;
            if (!grid::loadText(table, m_dir, csv))
                return QStringLiteral("(no load)");
            // early is declared out here so that its list is still alive when the new handles are
            // taken. That is the situation in which an outdated list could be handed out again.
            StoredLineHandles handles;
            StoredLineHandles early;
            if (between == "again") {
                // A list of the stored rows taken before the move (still held) must not serve after it.
                if (byReference && !table.storedLineHandles(Axis::Column, removed, early))
                    return QStringLiteral("(no handles)");
                table.moveRow(0, 2);
            }
            std::vector<int> stored;
            CellBytesBuffer cells;
            int perLine = 0;
            // Both routes have to record the columns before removeColsRawAt(). The copying route
            // keeps three things: the number of the stored line behind each column, the bytes of
            // the cells, and the count of cells for a line.
            if (byReference) {
                if (!table.storedLineHandles(Axis::Column, removed, handles))
                    return QStringLiteral("(no handles)");
            } else {
                for (int c : removed)
                    stored.push_back(table.storedLineOf(Axis::Column, c));
                perLine = table.appendLineCells(Axis::Column, removed, cells);
            }
            if (!table.removeColsRawAt(removed))
                return QStringLiteral("(not removed)");
            // The steps run while the columns are missing. Cell (0, 0) is then a0 in the case that
            // edits, because only column 1 was taken out.
            if (between == "edit") {
                table.setDataRaw(0, 0, QStringLiteral("a cell written longer than its record"));
            } else if (between == "move" || between == "again") {
                // In the "again" case this is the second move: the first came before the handles
                // were taken, this one after the removal. The order goes from a1, a2, a0 to a2,
                // a0, a1.
                table.moveRow(0, 2);
            } else if (between == "order") {
                std::vector<int> order{4, 2, 0, 3, 1};
                table.setRowOrder(&order);
            } else if (between == "rowBack") {
                // The row goes out and comes back while the columns are missing, and by reference
                // in both runs, so the runs differ only in how they treat the columns.
                StoredLineHandles row;
                if (!table.storedLineHandles(Axis::Row, {2}, row) || !table.removeRowsRawAt({2})
                    || !table.restoreLinesRawAt(Axis::Row, {2}, row))
                    return QStringLiteral("(row not back)");
            }
            // The two overloads take what the matching branch above recorded: the handles alone,
            // or the line numbers with the bytes and the cells for each line.
            const bool back = byReference ? table.restoreLinesRawAt(Axis::Column, removed, handles)
                                          : table.restoreLinesRawAt(Axis::Column, removed, stored, cells, perLine);
            return back ? containerText(table) : QStringLiteral("(not restored)");
        };
        const QString copied = run(false);
        // Checked first, so that two runs failing in the same way are not taken for equal results.
        QVERIFY(!copied.startsWith(QLatin1Char('(')));
        QCOMPARE(run(true), copied);
        // Only in these cases are the rows back in their first order with their first cells, so
        // the result must also equal a freshly loaded table. After the other steps the two runs
        // can only be compared with each other.
        if (between.isEmpty() || between == "rowBack") {
            TableData loaded;
            QVERIFY(grid::loadText(loaded, m_dir, csv));
            QCOMPARE(copied, containerText(loaded));
        }
    }

    // The stored rows behind removed and emptied columns are one list while the rows stay the
    // stored rows they were; a list taken after a row moved holds the new order.
    void storedRowsAreSharedWhileTheRowsStay()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(4, 3)));
        StoredLineHandles first;
        StoredLineHandles second;
        EmptiedLine emptied;
        QVERIFY(table.storedLineHandles(Axis::Column, {0}, first));
        QVERIFY(table.storedLineHandles(Axis::Column, {1, 2}, second));
        QVERIFY(table.emptyLineKeepingCells(Axis::Column, 2, emptied));
        QVERIFY(first.across && first.across->size() == 4);
        // Compares the lists by identity: columns removed in separate calls, and one that was only
        // emptied, hold one list of stored rows together instead of a copy each.
        QCOMPARE(second.across, first.across);
        QCOMPARE(emptied.across, first.across);
        QVERIFY(table.moveRow(0, 2));
        StoredLineHandles moved;
        QVERIFY(table.storedLineHandles(Axis::Column, {0}, moved));
        // The first list is still held and must keep describing the old order, so the move needs a
        // new list and may not change the shared one.
        QVERIFY(moved.across != first.across);
        // Entry r of the new list is the stored row now shown at row r.
        for (int r = 0; r < 4; ++r)
            QCOMPARE((*moved.across)[std::size_t(r)], table.storedLineOf(Axis::Row, r));
        // Rows keep the stored columns across as a list of their own.
        StoredLineHandles row;
        // For a row the lines across are the columns, so the list has 3 entries and not 4.
        QVERIFY(table.storedLineHandles(Axis::Row, {1}, row));
        QCOMPARE(row.across->size(), std::size_t(3));
    }

    void bulkInsertRefusesBadPositions_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("count");
        // Each row breaks one condition: ascending order, no repeats, nothing negative, each place
        // inside the grown table, and one line of data for each position.
        QTest::newRow("not ascending") << QList<int>{2, 1} << 2;
        QTest::newRow("repeated") << QList<int>{1, 1} << 2;
        QTest::newRow("negative") << QList<int>{-1} << 1;
        // Three rows and two new ones make five, so the last valid position is 4. Position 0 alone
        // would be fine, which shows that the check covers the whole list before the first line
        // goes in.
        QTest::newRow("past the grown table") << QList<int>{0, 5} << 2;
        QTest::newRow("fewer lines than positions") << QList<int>{0, 1} << 1;
    }
    void bulkInsertRefusesBadPositions()
    {
        QFETCH(QList<int>, positions);
        QFETCH(int, count);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 2)));
        const QString before = containerText(table);
        // The refusal is all or nothing: with a half-done insert the text would differ from the
        // one taken before.
        QVERIFY(!table.insertRowsFromDataAt(vec(positions), lines(count)));
        QCOMPARE(containerText(table), before);
    }

    // ---- cells ----

    void setDataRaw_data()
    {
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<bool>("ignoreTranspose");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        // The answer expected from setDataRaw(): true only where the table changes.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<int>>("reports"); // the size report, empty when there is none
        QTest::addColumn<QString>("after");

        const QString base = "a0,b0|a1,b1|a2,b2";
        QTest::newRow("new text") << false << false << 0 << 1 << "z" << true << QList<int>{} << "a0,z|a1,b1|a2,b2";
        // Writing the text that is already there counts as no change.
        QTest::newRow("same text") << false << false << 0 << 1 << "b0" << false << QList<int>{} << base;
        QTest::newRow("emptied") << false << false << 2 << 0 << "" << true << QList<int>{} << "a0,b0|a1,b1|,b2";
        // Row 5 in a table of three rows adds rows 3, 4 and 5. The new cells are empty except for
        // the written one, and the report gives 6 rows and 2 columns for raw and model alike.
        QTest::newRow("row 5 grows the table")
            << false << false << 5 << 0 << "z" << true << QList<int>{6, 2, 6, 2} << base + "|,|,|z,";
        // Growing to the right widens the other rows too: column 3 makes four columns, so a0,b0
        // becomes a0,b0,, in the text.
        QTest::newRow("column 3 grows the table")
            << false << false << 1 << 3 << "z" << true << QList<int>{3, 4, 3, 4} << "a0,b0,,|a1,b1,,z|a2,b2,,";
        // A cell outside already reads as empty, so writing an empty text there must not grow the
        // table.
        QTest::newRow("empty text outside") << false << false << 5 << 0 << "" << false << QList<int>{} << base;
        QTest::newRow("empty text in a column outside") << false << false << 0 << 7 << "" << false << QList<int>{}
                                                        << base;
        // A negative index cannot be reached by growing, so it is refused even with a text.
        QTest::newRow("negative") << false << false << -1 << 0 << "z" << false << QList<int>{} << base;
        // View cell (1, 0) is container cell (0, 1), where b0 stood.
        QTest::newRow("transposed") << true << false << 1 << 0 << "z" << true << QList<int>{} << "a0,z|a1,b1|a2,b2";
        // With the flag set, the same indexes are container ones and hit a1, although the view is
        // transposed.
        QTest::newRow("transposed, ignored") << true << true << 1 << 0 << "z" << true << QList<int>{}
                                             << "a0,b0|z,b1|a2,b2";
        // View cell (2, 3) is container cell (3, 2). The container grows to four rows and three
        // columns, and the report names them as the view sees them: 3 rows and 4 columns.
        QTest::newRow("transposed, grows") << true << false << 2 << 3 << "z" << true << QList<int>{3, 4, 3, 4}
                                           << "a0,b0,|a1,b1,|a2,b2,|,,z";
    }
    void setDataRaw()
    {
        QFETCH(bool, transposed);
        QFETCH(bool, ignoreTranspose);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        QFETCH(QList<int>, reports);
        QFETCH(QString, after);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 2)));
        if (transposed)
            table.transpose();
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        QCOMPARE(table.setDataRaw(row, col, text, ignoreTranspose), changed);
        QCOMPARE(containerText(table), after);
        QCOMPARE(sizes.count(), reports.isEmpty() ? 0 : 1);
        if (!reports.isEmpty())
            QCOMPARE(sizes.at(0), (QVariantList{reports[0], reports[1], reports[2], reports[3]}));
    }

    void setDataThroughTheModel_data()
    {
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<QString>("after");
        // Hidden container row 0 and column 0: model cell (0, 0) is container cell (1, 1).
        QTest::newRow("plain") << false << "a0,b0,c0|a1,z,c1|a2,b2,c2";
        // Cell (0, 0) stays in place when rows and columns swap, so both views expect the same
        // container text.
        QTest::newRow("transposed") << true << "a0,b0,c0|a1,z,c1|a2,b2,c2";
    }
    void setDataThroughTheModel()
    {
        QFETCH(bool, transposed);
        QFETCH(QString, after);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 3)));
        table.addHiddenRows({0}, true);
        table.addHiddenCols({0}, true);
        if (transposed)
            table.transpose();
        QVERIFY(table.setData(0, 0, QStringLiteral("z")));
        QCOMPARE(containerText(table), after);
        QCOMPARE(table.getData(0, 0).toString(), QStringLiteral("z"));
        // The second write of the same text answers false, as in setDataRaw(), and so does a
        // negative row.
        QVERIFY(!table.setData(0, 0, QStringLiteral("z")));
        QVERIFY(!table.setData(-1, 0, QStringLiteral("z")));
    }

    void setDataRawEncodesInTheFileEncoding_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("UTF-8") << 0 << QByteArray("\xC3\xA9");
        QTest::newRow("ISO 8859-1") << 11 << QByteArray("\xE9");
        // The length is given because the second byte is a NUL, at which a plain literal would
        // end.
        QTest::newRow("UTF-16LE, no mark") << 3 << QByteArray("\xE9\x00", 2);
    }
    void setDataRawEncodesInTheFileEncoding()
    {
        QFETCH(int, encoding);
        QFETCH(QByteArray, stored);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "a\n"));
        // Only the encoding used from now on matters here, as the one cell of the table is
        // overwritten by the next step.
        table.setEncoding(encoding, false);
        QVERIFY(table.setDataRaw(0, 0, QStringLiteral("\u00e9")));
        CharVec cell;
        table.getCellBytesRaw(&cell, 0, 0);
        QCOMPARE(QByteArray(cell.data(), qsizetype(cell.size())), stored);
        // Reading decodes with the same encoding as writing, so the letter comes back whatever
        // bytes are stored.
        QCOMPARE(table.getDataRaw(0, 0).toString(), QStringLiteral("\u00e9"));
    }

    void reads_data()
    {
        QTest::addColumn<int>("readOnlyMode");
        QTest::newRow("in memory") << 0;
        QTest::newRow("read-only") << 1;
    }
    void reads()
    {
        QFETCH(int, readOnlyMode);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 4), readOnlyMode));
        // Leaves rows 0 and 2 and columns 1 and 3 visible, hence b0, d0, b2 and d2 in the model
        // text below.
        table.addHiddenRows({1}, true);
        table.addHiddenCols({0, 2}, true);

        QCOMPARE(grid::modelText(table), QStringLiteral("b0,d0|b2,d2"));
        // Raw indexes also reach hidden cells: c1 lies in a hidden row and a hidden column.
        QCOMPARE(table.getDataRaw(1, 2).toString(), QStringLiteral("c1"));
        CharVec cell;
        table.getCellBytesRaw(&cell, 2, 3);
        QCOMPARE(QByteArray(cell.data(), qsizetype(cell.size())), QByteArray("d2"));

        // Outside the table: an empty text, not an invalid value.
        for (const QVariant& v : {table.getDataRaw(3, 0), table.getDataRaw(0, 4), table.getDataRaw(-1, 0),
                                  table.getData(2, 0), table.getData(0, -1)}) {
            // Checks the type as well as the emptiness, because an invalid QVariant also turns
            // into an empty string. Model row 2 counts as outside, since only two rows are
            // visible.
            QVERIFY(v.isValid());
            QCOMPARE(v.metaType(), QMetaType::fromType<QString>());
            QVERIFY(v.toString().isEmpty());
        }
        // The buffer starts with old bytes to prove that a read outside the table clears it
        // instead of leaving it as it was.
        cell = CharVec("stale", 5);
        table.getCellBytesRaw(&cell, 0, 9);
        QVERIFY(cell.empty());

        table.transpose();
        QCOMPARE(grid::modelText(table), QStringLiteral("b0,b2|d0,d2"));
        QCOMPARE(table.getDataRaw(2, 1).toString(), QStringLiteral("c1"));
        // Raw cell (3, 2) of the transposed view is container cell (2, 3), the same d2 that was
        // read before.
        table.getCellBytesRaw(&cell, 3, 2);
        QCOMPARE(QByteArray(cell.data(), qsizetype(cell.size())), QByteArray("d2"));
        // The transposed view has four raw rows, 0 to 3, so row 4 is the first one outside.
        QVERIFY(table.getDataRaw(4, 0).toString().isEmpty());
    }

    // Cells of several MiB (each read over many read windows) read as their bytes decode, with
    // multi-byte characters, an invalid byte, a leading byte-order mark and a NUL; the text of
    // such a cell is kept between reads and follows every change of the cell.
    void hugeCellsReadAsTheirBytes()
    {
        QByteArray huge;
        const QByteArray pieces[] = {"plain ascii, ", "\xC3\xA9t\xC3\xA9 ", "\xE2\x82\xAC ", "\xF0\x9F\x98\x80 ",
                                     "say \"hi\" ", "\xFF ", "line\r\nbreak "};
        // Repeats the seven pieces in turn until 3 MiB are reached. Quotes and line breaks among
        // them make the cell need quoting in the file.
        for (int i = 0; huge.size() < 3 * 1024 * 1024; ++i)
            huge += pieces[i % 7];
        // The cut at a fixed byte count pays no heed to characters, so the cell may end inside
        // one; the expected text is decoded from the same cut bytes.
        const QByteArray withBom = "\xEF\xBB\xBF" + huge.left(1500000);
        const QByteArray withNul = huge.left(1200000) + QByteArray(1, '\0') + "after";
        // Wraps a cell in quotes and doubles the quotes inside, the usual CSV form. It takes the
        // cell by value, because replace() changes it in place.
        const auto quoted = [](QByteArray cell) { return '"' + cell.replace("\"", "\"\"") + '"'; };
        const QByteArray csv = "a," + quoted(huge) + "\n" + quoted(withBom) + ",b\n" + quoted(withNul) + ",c\n";
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, csv));
        // Decodes the whole cell in one go, as the reference for a text that the table puts
        // together from many reads.
        const auto expected = [](const QByteArray& cell) {
            return bytesToString(cell.constData(), cell.size(), EncodingType::UTF8, nullptr);
        };
        QCOMPARE(table.getDataRaw(0, 1).toString(), expected(huge));
        QCOMPARE(table.getDataRaw(1, 0).toString(), expected(withBom));
        QCOMPARE(table.getDataRaw(2, 0).toString(), expected(withNul));
        QCOMPARE(table.getDataRaw(0, 1).toString(), expected(huge)); // read again
        CharVec cell;
        table.getCellBytesRaw(&cell, 0, 1);
        QCOMPARE(QByteArray(cell.data(), qsizetype(cell.size())), huge);

        // A change of the same length, a move of rows, a shorter text.
        QString changed = expected(huge);
        // Index 5 is the first space in "plain ascii", so the text changes near its start and
        // keeps its length. A kept text that was checked by length alone would now be wrong.
        changed[5] = QLatin1Char('X');
        QVERIFY(table.setDataRaw(0, 1, changed));
        QCOMPARE(table.getDataRaw(0, 1).toString(), changed);
        // Row 0 goes to row 2, so the changed cell must be found at its new place and the cell
        // with the byte-order mark at row 0. A text remembered by position would be mixed up.
        QVERIFY(table.moveRow(0, 2));
        QCOMPARE(table.getDataRaw(2, 1).toString(), changed);
        QCOMPARE(table.getDataRaw(0, 0).toString(), expected(withBom));
        QVERIFY(table.setDataRaw(2, 1, QStringLiteral("short")));
        QCOMPARE(table.getDataRaw(2, 1).toString(), QStringLiteral("short"));
    }

    // The beginning and the length of a cell, read without its whole text for a huge one, match
    // the text getData builds: multi-byte characters cut at any point, valid and invalid UTF-8,
    // a leading byte-order mark, a NUL, a short cell, and a change of the huge cell; ASCII with
    // a NUL, a character of two bytes or an invalid byte at places that fall anywhere in a
    // counted stretch of 16 bytes or at its end.
    void cellPrefixesAndLengthsMatchTheText()
    {
        QByteArray valid;
        const QByteArray pieces[] = {"plain ascii, ", "\xC3\xA9t\xC3\xA9 ", "\xE2\x82\xAC ", "\xF0\x9F\x98\x80 ", "x\ny "};
        for (int i = 0; valid.size() < 2 * 1024 * 1024; ++i)
            valid += pieces[i % 5];
        // Holds a byte that cannot occur in UTF-8 and a three-byte character that breaks off after
        // two bytes, with valid text on both sides.
        const QByteArray invalid = valid.left(1100000) + "\xFF\xE2\x82 " + valid.left(100000);
        const QByteArray withBom = "\xEF\xBB\xBF" + valid.left(1500000);
        const QByteArray withNul = valid.left(1200000) + QByteArray(1, '\0') + "after";
        // Each of these characters takes four bytes and two QChars, so the cell has 1,200,000
        // bytes and 600,000 QChars. An odd prefix length such as 1 or 7 cuts between the two
        // halves of a character.
        const QByteArray emoji = QByteArray("\xF0\x9F\x98\x80").repeated(300000);
        const auto quoted = [](QByteArray cell) { return '"' + cell.replace("\"", "\"\"") + '"'; };
        // 18 bytes times 60,000 plus 3 gives 1,080,003 bytes of pure ASCII, where bytes and
        // characters are equal in number.
        const QByteArray ascii = QByteArray("plain ascii text, ").repeated(60000) + "end";
        QByteArray asciiNul = ascii;
        // Offset 408,007 is 7 past a multiple of 16, so the NUL falls inside a stretch and not on
        // its border.
        asciiNul[16 * 255 * 100 + 7] = '\0';
        // The accent starts at offset 1,052,655, one before a multiple of 16. Its first byte is
        // the last of one stretch and its second byte the first of the next.
        QByteArray lateAccent = ascii.left(1048576 + 4080 - 1) + "\xC3\xA9" + ascii.left(37);
        QByteArray lateInvalid = ascii;
        // One byte before the last, so the invalid byte falls at the very end of the cell with a
        // single valid character after it.
        lateInvalid[ascii.size() - 2] = '\xFF';
        const QByteArray csv = quoted(valid) + "," + quoted(invalid) + "," + quoted(withBom) + "\n" + quoted(withNul)
                               + "," + quoted(emoji) + ",short \xC3\xA9\n" + quoted(ascii) + "," + quoted(asciiNul)
                               + "," + quoted(lateAccent) + "\n" + quoted(lateInvalid) + "\n";
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, csv));
        QCOMPARE(table.getDataRaw(2, 0).toString(), QString::fromLatin1(ascii));
        // Visits 4 * 3 = 12 cells. The last line has a single field, so the two cells after it
        // check the empty cell, with length 0.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 3; ++c) {
                const QString whole = table.getDataRaw(r, c).toString();
                for (const qsizetype chars : {qsizetype(1), qsizetype(7), qsizetype(10000), qsizetype(20001)}) {
                    // Starts at -1 so that a call that sets no length cannot pass, not even for an
                    // empty cell.
                    qsizetype length = -1;
                    QCOMPARE(table.getDataPrefixRaw(r, c, chars, &length), whole.left(chars));
                    QCOMPARE(length, whole.size());
                }
            }
        }
        // The length follows a change of the cell.
        QString changed = table.getDataRaw(0, 0).toString();
        // Three characters fewer, so a length kept from the reads above would be wrong after the
        // write.
        changed.chop(3);
        QVERIFY(table.setDataRaw(0, 0, changed));
        qsizetype length = -1;
        QCOMPARE(table.getDataPrefixRaw(0, 0, 5, &length), changed.left(5));
        QCOMPARE(length, changed.size());
    }

    // A line of many fields, several MiB long: its record outgrows block after block.
    void hugeLinesLoadWhole()
    {
        const int fields = 800000;
        QByteArray line;
        // Eight characters and a separator for each field, about 7.2 million bytes, reserved at
        // once to avoid growing the buffer step by step.
        line.reserve(fields * 9);
        // The padding makes each field name its own column: field 42 is "ffffff42". A cell taken
        // from the wrong place is seen at once.
        for (int i = 0; i < fields; ++i)
            line += (i ? "," : "") + QByteArray::number(i).rightJustified(8, 'f');
        TableData table;
        // Short lines stand before and after the long one, so the checks on "b" and "last" show
        // that reading it disturbs neither neighbour.
        QVERIFY(grid::loadText(table, m_dir, "a,b\n" + line + "\nlast\n"));
        QCOMPARE(table.numRawRows(), 3);
        // The widest line sets the column count for the whole table.
        QCOMPARE(table.numRawCols(), fields);
        // Samples both ends, the middle, and 65535 and 65536, where an index kept in 16 bits would
        // wrap.
        for (int col : {0, 1, 65535, 65536, 400000, fields - 1})
            QCOMPARE(table.getDataRaw(1, col).toString(), QString::number(col).rightJustified(8, QLatin1Char('f')));
        QCOMPARE(table.getDataRaw(2, 0).toString(), QStringLiteral("last"));
        QCOMPARE(table.getDataRaw(0, 1).toString(), QStringLiteral("b"));
    }

    void lineData_data()
    {
        QTest::addColumn<int>("readOnlyMode");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<bool>("column");
        QTest::addColumn<int>("index");
        // The number given to LineSelection. As the row names tell, 0 takes the listed cells, 1
        // all but the listed ones, 2 each cell and 3 the cells that are not hidden.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QByteArray>("bytes");

        // Container: a,b,c | d,,f with hidden column 1 and hidden row 0.
        for (int ro : {0, 1}) {
            const char* store = ro ? "read-only" : "in memory";
            QTest::addRow("%s: row, every cell", store) << ro << false << false << 0 << 2 << QList<int>{}
                                                        << QByteArray("abc");
            // Hidden column 1 is left out. Row 0 is hidden itself but is still read, because the
            // index of the line is a raw one.
            QTest::addRow("%s: row without hidden columns", store) << ro << false << false << 0 << 3 << QList<int>{}
                                                                   << QByteArray("ac");
            // The cells come in the order of the list and not in that of the table, so {2, 0}
            // gives "ca".
            QTest::addRow("%s: row, listed cells", store) << ro << false << false << 0 << 0 << QList<int>{2, 0}
                                                          << QByteArray("ca");
            QTest::addRow("%s: row, all but listed", store) << ro << false << false << 0 << 1 << QList<int>{1}
                                                            << QByteArray("ac");
            // Cells are joined without a separator, so the empty one in the middle leaves no
            // trace.
            QTest::addRow("%s: row, empty cells add nothing", store) << ro << false << false << 1 << 2 << QList<int>{}
                                                                     << QByteArray("df");
            QTest::addRow("%s: column, every cell", store) << ro << false << true << 0 << 2 << QList<int>{}
                                                           << QByteArray("ad");
            // Column 2 holds c and f; c stands in hidden row 0 and is left out.
            QTest::addRow("%s: column without hidden rows", store) << ro << false << true << 2 << 3 << QList<int>{}
                                                                   << QByteArray("f");
            // Row 2 of the transposed view is container column 2. The cells across it are
            // container rows, so hidden row 0 is what drops c.
            QTest::addRow("%s: transposed row is a column", store) << ro << true << false << 2 << 3 << QList<int>{}
                                                                   << QByteArray("f");
            QTest::addRow("%s: transposed column is a row", store) << ro << true << true << 0 << 3 << QList<int>{}
                                                                   << QByteArray("ac");
        }
    }
    void lineData()
    {
        QFETCH(int, readOnlyMode);
        QFETCH(bool, transposed);
        QFETCH(bool, column);
        QFETCH(int, index);
        QFETCH(int, mode);
        QFETCH(QList<int>, list);
        QFETCH(QByteArray, bytes);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "a,b,c\nd,,f\n", readOnlyMode));
        table.addHiddenCols({1}, true);
        table.addHiddenRows({0}, true);
        if (transposed)
            table.transpose();
        // The old content proves that the call replaces the text and does not append to it.
        std::string out = "stale";
        const std::vector<int> indexes = vec(list);
        column ? table.getColData(&out, index, LineSelection(mode), &indexes)
               : table.getRowData(&out, index, LineSelection(mode), &indexes);
        QCOMPARE(QByteArray::fromStdString(out), bytes);
        out = "stale";
        // The overload that takes the list by value.
        column ? table.getColData(&out, index, LineSelection(mode), indexes, false)
               : table.getRowData(&out, index, LineSelection(mode), indexes, false);
        QCOMPARE(QByteArray::fromStdString(out), bytes);
    }

    void trailingEmptyLines()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "a,,\nb,,\n,,\n,,\n"));
        QCOMPARE(table.lastNonEmptyRow(), 2);
        QCOMPARE(table.numEmptyRowsAtEnd(), 2);
        QCOMPARE(table.lastNonEmptyCol(), 2);
        table.transpose();
        QCOMPARE(table.lastNonEmptyRow(), 2);
        QCOMPARE(table.numEmptyColsAtEnd(), 2);
        // The flag gives the place in container terms: the last cell of 4 rows and 3 columns. Once
        // it is filled, neither direction has empty lines at its end.
        table.setDataRaw(3, 2, QStringLiteral("x"), true);
        QCOMPARE(table.numEmptyRowsAtEnd(true), 0);
        QCOMPARE(table.numEmptyColsAtEnd(true), 0);

        // For the read-only store both calls answer -1, although its first cell holds a. The scans
        // of that store behave alike and find nothing.
        TableData readOnly;
        QVERIFY(grid::loadText(readOnly, m_dir, "a,,\n,,\n", 1));
        QCOMPARE(readOnly.lastNonEmptyRow(), -1);
        QCOMPARE(readOnly.lastNonEmptyCol(), -1);
    }

    // ---- scans and data edges ----

    void scans_data()
    {
        QTest::addColumn<bool>("column");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<QList<int>>("hiddenRows");
        QTest::addColumn<QList<int>>("hiddenCols");
        QTest::addColumn<int>("index");
        // 0 gives the found lines as raw indexes, 1 as model indexes.
        QTest::addColumn<int>("outputSpace");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QList<int>>("found");

        // Container: a,,c | ,, | d,, | ,,
        const QList<int> none;
        // Rows 1 and 3 are empty. Raw output names row 1 too, although it is hidden.
        QTest::newRow("empty rows, raw") << false << false << QList<int>{1} << none << 0 << 0 << 2 << none
                                         << QList<int>{1, 3};
        // Hidden row 1 drops out, and container row 3 is the third visible row, so only 2 is left.
        QTest::newRow("empty rows, model") << false << false << QList<int>{1} << none << 0 << 1 << 2 << none
                                           << QList<int>{2};
        // With the scan starting at column 1, the d in column 0 no longer counts and row 2 is
        // empty as well. Container rows 1, 2 and 3 qualify, 1 is hidden, and the others are model
        // rows 1 and 2.
        QTest::newRow("rows empty from column 1, model") << false << false << QList<int>{1} << none << 1 << 1 << 2
                                                         << none << QList<int>{1, 2};
        // Only columns 1 and 2 are looked at, so row 2 counts as empty despite its d, while c
        // keeps row 0 out.
        QTest::newRow("rows empty in listed columns") << false << false << none << none << 0 << 0 << 0
                                                      << QList<int>{1, 2} << QList<int>{1, 2, 3};
        QTest::newRow("empty columns, raw") << true << false << none << QList<int>{1} << 0 << 0 << 2 << none
                                            << QList<int>{1};
        // The one empty column is hidden, so there is no model index to give.
        QTest::newRow("empty columns, model") << true << false << none << QList<int>{1} << 0 << 1 << 2 << none
                                              << QList<int>{};
        // Leaving out row 0 removes c from view, so column 2 is empty too; d in row 2 still fills
        // column 0.
        QTest::newRow("columns empty from row 1") << true << false << none << none << 1 << 0 << 2 << none
                                                  << QList<int>{1, 2};
        // Excluding row 0 by the list has the same effect as starting at row 1.
        QTest::newRow("columns empty but in listed rows") << true << false << none << none << 0 << 0 << 1
                                                          << QList<int>{0} << QList<int>{1, 2};
        // The view's rows are container columns. Column 1 is the empty one, and with column 0
        // hidden it is model row 0.
        QTest::newRow("transposed: rows are columns, model") << false << true << none << QList<int>{0} << 0 << 1 << 2
                                                             << none << QList<int>{0};
        // The view's columns are container rows. Rows 1 and 3 are empty, 1 is hidden, and 3 is the
        // third visible one.
        QTest::newRow("transposed: columns are rows, model") << true << true << QList<int>{1} << none << 0 << 1 << 2
                                                             << none << QList<int>{2};
    }
    void scans()
    {
        QFETCH(bool, column);
        QFETCH(bool, transposed);
        QFETCH(QList<int>, hiddenRows);
        QFETCH(QList<int>, hiddenCols);
        QFETCH(int, index);
        QFETCH(int, outputSpace);
        QFETCH(int, mode);
        QFETCH(QList<int>, list);
        QFETCH(QList<int>, found);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "a,,c\n,,\nd,,\n,,\n"));
        table.addHiddenRows(vec(hiddenRows), true);
        table.addHiddenCols(vec(hiddenCols), true);
        if (transposed)
            table.transpose();
        // The stray 42 must be gone afterwards, also in the case where nothing is found.
        std::vector<int> out{42};
        const std::vector<int> indexes = vec(list);
        column ? table.scanCol(&out, index, IndexType(outputSpace), LineSelection(mode), &indexes)
               : table.scanRow(&out, index, IndexType(outputSpace), LineSelection(mode), &indexes);
        QCOMPARE(qlist(out), found);
    }

    void scansOfTheReadOnlyStoreFindNothing()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "a,,c\n,,\n", 1));
        std::vector<int> out{42};
        // Row 1 is empty and an in-memory store would report it. The read-only store gives an
        // empty list, but it still has to clear the old content.
        table.scanRow(&out, 0, IndexRaw, LineSelection::All, nullptr);
        QVERIFY(out.empty());
        out = {42};
        table.scanCol(&out, 0, IndexModel, LineSelection::All, nullptr);
        QVERIFY(out.empty());
    }

    void findDataEdge_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // By the row names, 0 goes up, 1 down, 2 left and 3 right.
        QTest::addColumn<int>("direction");
        // The cells across the direction that are looked at together, both ends included. A step
        // counts as full only if all of them hold something.
        QTest::addColumn<int>("spanStart");
        QTest::addColumn<int>("spanEnd");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");

        // Layout 0, column 0 down the rows: x x _ _ x x x _ ; column 1 all y except row 5.
        QTest::newRow("down: full into full stops at the run's end") << 0 << false << 0 << 0 << 1 << 0 << 0 << 1 << 0;
        // Row 1 is full and row 2 empty, so the walk crosses the gap of rows 2 and 3 and stops at
        // row 4, where the next run begins.
        QTest::newRow("down: full above a gap jumps to the next full") << 0 << false << 1 << 0 << 1 << 0 << 0 << 4
                                                                       << 0;
        QTest::newRow("down: empty into empty stops on the first full") << 0 << false << 2 << 0 << 1 << 0 << 0 << 4
                                                                        << 0;
        // The next row is already full, so it is the edge, one step away.
        QTest::newRow("down: empty above full moves one") << 0 << false << 3 << 0 << 1 << 0 << 0 << 4 << 0;
        QTest::newRow("down: inside a run") << 0 << false << 4 << 0 << 1 << 0 << 0 << 6 << 0;
        // After row 6 no full row follows, so the walk ends at the last row, 7, even though that
        // row is empty.
        QTest::newRow("down: full above an empty end goes to the last row") << 0 << false << 6 << 0 << 1 << 0 << 0
                                                                            << 7 << 0;
        QTest::newRow("down: at the last row stays") << 0 << false << 7 << 0 << 1 << 0 << 0 << 7 << 0;
        QTest::newRow("up: inside a run") << 0 << false << 6 << 0 << 0 << 0 << 0 << 4 << 0;
        // Upwards the gap is crossed in the same way: from row 4 over 3 and 2 to row 1, the
        // nearest full one.
        QTest::newRow("up: full below a gap") << 0 << false << 4 << 0 << 0 << 0 << 0 << 1 << 0;
        QTest::newRow("up: run reaching the first row") << 0 << false << 1 << 0 << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("up: at the first row stays") << 0 << false << 0 << 0 << 0 << 0 << 0 << 0 << 0;
        // Row 5 has x but no y, so it is not full for the span of both columns. From row 4 the
        // walk crosses it and stops at row 6; with column 0 alone the three rows would be one run.
        // The column of the start, 1, is kept.
        QTest::newRow("down: two-column span sees the gap in row 5") << 0 << false << 4 << 1 << 1 << 0 << 1 << 6 << 1;
        // A span that starts after its end has no cell that could be empty, so each row counts as
        // full and the run goes on to the last row.
        QTest::newRow("down: an empty span is always full") << 0 << false << 0 << 0 << 1 << 1 << 0 << 7 << 0;
        // The span reaches column 5 in a table of two columns, so no row is full and the walk
        // finds nothing to stop at before the last row.
        QTest::newRow("down: a span outside the table is never full") << 0 << false << 0 << 0 << 1 << 0 << 5 << 7
                                                                      << 0;

        // Layout 1, one row: x x _ x _ _
        QTest::newRow("right: inside a run") << 1 << false << 0 << 0 << 3 << 0 << 0 << 0 << 1;
        QTest::newRow("right: over a gap") << 1 << false << 0 << 1 << 3 << 0 << 0 << 0 << 3;
        QTest::newRow("right: to the last column") << 1 << false << 0 << 3 << 3 << 0 << 0 << 0 << 5;
        QTest::newRow("left: over a gap") << 1 << false << 0 << 3 << 2 << 0 << 0 << 0 << 1;
        QTest::newRow("left: empty into empty") << 1 << false << 0 << 5 << 2 << 0 << 0 << 0 << 3;
        // Values above 3 are taken as right: the result equals that of direction 3 from the same
        // cell.
        QTest::newRow("direction past 3 goes right") << 1 << false << 0 << 0 << 7 << 0 << 0 << 0 << 1;

        // Transposed layout 0: its container rows are the view's columns.
        QTest::newRow("transposed: right walks container rows") << 0 << true << 0 << 1 << 3 << 0 << 0 << 0 << 4;
        // Going left from view column 6 means going up container rows 6, 5 and 4. Row 3 is empty,
        // so the run ends at 4.
        QTest::newRow("transposed: left walks container rows") << 0 << true << 0 << 6 << 2 << 0 << 0 << 0 << 4;
        QTest::newRow("transposed: down walks container columns") << 0 << true << 0 << 0 << 1 << 0 << 0 << 1 << 0;
    }
    void findDataEdge()
    {
        QFETCH(int, layout);
        QFETCH(bool, transposed);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, direction);
        QFETCH(int, spanStart);
        QFETCH(int, spanEnd);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        const QByteArray csv = layout == 0 ? "x,y\nx,y\n,y\n,y\nx,y\nx,\nx,y\n,y\n" : "x,x,,x,,\n";
        // Both stores have to give the same edges for each row of the data.
        for (int readOnlyMode : {0, 1}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, csv, readOnlyMode));
            if (transposed)
                table.transpose();
            Range from(row, col, IndexModel);
            // The value stands for the other fields of the range, which must come through the walk
            // untouched.
            from.value = QStringLiteral("kept");
            const Range to = table.findDataEdge(from, EdgeDirection(direction), spanStart, spanEnd);
            QCOMPARE(to.row1, toRow);
            QCOMPARE(to.col1, toCol);
            QCOMPARE(to.row2, toRow);
            QCOMPARE(to.col2, toCol);
            QCOMPARE(to.value.toString(), QStringLiteral("kept"));
            // The index kind is checked only when the cell has moved; a result that stays at the
            // start is not held to raw indexes.
            if (to.row1 != row || to.col1 != col)
                QCOMPARE(to.index_type, int(IndexRaw));
        }
    }

    void findDataEdgeMovesOnlyTheFirstRowOfABlock()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "x\nx\n\n"));
        // Rows 0 and 1 of one column. The run of x ends at row 1, so the first row moves onto the
        // last.
        Range block(0, 0, 1, 0, IndexRaw);
        const Range to = table.findDataEdge(block, EdgeDirection::Down, 0, 0);
        QCOMPARE(to.row1, 1);
        QCOMPARE(to.row2, 1);
        // Here the block ends at row 2, past the edge at row 1. The end stays at 2, so only the
        // first row was moved.
        block = Range(0, 0, 2, 3, IndexRaw);
        QCOMPARE(table.findDataEdge(block, EdgeDirection::Down, 0, 0).row2, 2);
    }
};

QTEST_GUILESS_MAIN(TestTableDataCells)
#include "test_tabledata_cells.moc"
