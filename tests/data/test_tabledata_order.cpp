// TableData: hidden sets, row and column order, transposition, and how they reach a save.
#include "support/TableGrid.h"

#include "data/ReadOnlyDataContainer.h"

#include <QtTest>

using grid::containerText;
using grid::modelText;
using grid::qlist;
using grid::vec;

class TestTableDataOrder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Asks for the container's own set, so the expected lists in the tests read the same whether
    // or not the table is transposed.
    static std::vector<int> hiddenRowsOf(const TableData& t)
    {
        std::vector<int> out;
        t.getHiddenRows(&out, true);
        return out;
    }
    static std::vector<int> hiddenColsOf(const TableData& t)
    {
        std::vector<int> out;
        t.getHiddenCols(&out, true);
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---- hidden sets ----

    void showAll_data()
    {
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<bool>("rows"); // showAllRows, else showAllCols
        QTest::addColumn<QList<int>>("hiddenRowsAfter");
        QTest::addColumn<QList<int>>("hiddenColsAfter");
        // The arguments of the size signal in order: raw rows, raw columns, model rows and model
        // columns, all as the view shows them.
        QTest::addColumn<QList<int>>("report");
        // Container of 4 x 3 with hidden rows {1, 2} and hidden column {0}.
        QTest::newRow("rows") << false << true << QList<int>{} << QList<int>{0} << QList<int>{4, 3, 4, 2};
        QTest::newRow("columns") << false << false << QList<int>{1, 2} << QList<int>{} << QList<int>{4, 3, 2, 3};
        // View rows are container columns, so showing all rows clears the column set. The view has
        // 3 rows, now all visible, and 4 columns of which two stay hidden, hence 3, 4, 3, 2.
        QTest::newRow("transposed rows are columns")
            << true << true << QList<int>{1, 2} << QList<int>{} << QList<int>{3, 4, 3, 2};
        // The row set is cleared instead, so all 4 view columns show, while hidden container
        // column 0 still takes one of the 3 view rows.
        QTest::newRow("transposed columns are rows")
            << true << false << QList<int>{} << QList<int>{0} << QList<int>{3, 4, 2, 4};
    }
    void showAll()
    {
        QFETCH(bool, transposed);
        QFETCH(bool, rows);
        QFETCH(QList<int>, hiddenRowsAfter);
        QFETCH(QList<int>, hiddenColsAfter);
        QFETCH(QList<int>, report);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(4, 3)));
        table.addHiddenRows({1, 2}, true);
        table.addHiddenCols({0}, true);
        if (transposed)
            table.transpose();
        // Created after the setup, so that only the signal sent by the call under test is counted.
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        rows ? table.showAllRows(false) : table.showAllCols(false);
        QCOMPARE(qlist(hiddenRowsOf(table)), hiddenRowsAfter);
        QCOMPARE(qlist(hiddenColsOf(table)), hiddenColsAfter);
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.at(0), (QVariantList{report[0], report[1], report[2], report[3]}));
    }

    void unhide_data()
    {
        // Names the method to call; unhide() turns it into the call and takes any name it does not
        // list as removeHiddenRows.
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<int>>("hiddenRowsAfter");
        QTest::addColumn<QList<int>>("hiddenColsAfter");
        // Hidden rows [1, 3] and hidden columns [2, 5, 7] beforehand.
        QTest::newRow("unhideCols, repeated and unknown indexes")
            << "unhideCols" << false << QList<int>{5, 5, 9} << QList<int>{1, 3} << QList<int>{2, 7};
        // The given indexes need not be in order: 7 and 2 both leave the set, and 5 remains.
        QTest::newRow("unhideCols, unsorted") << "unhideCols" << false << QList<int>{7, 2} << QList<int>{1, 3}
                                              << QList<int>{5};
        QTest::newRow("unhideRows") << "unhideRows" << false << QList<int>{3} << QList<int>{1} << QList<int>{2, 5, 7};
        // An empty list leaves both sets as they are, yet the test still expects one size signal.
        QTest::newRow("unhideRows, nothing listed") << "unhideRows" << false << QList<int>{} << QList<int>{1, 3}
                                                    << QList<int>{2, 5, 7};
        // In spite of its name this call takes the given columns out of the hidden set: {2}
        // removed from {2, 5, 7} leaves {5, 7}. It does not make {2} the new set.
        QTest::newRow("setHiddenCols") << "setHiddenCols" << false << QList<int>{2} << QList<int>{1, 3}
                                       << QList<int>{5, 7};
        QTest::newRow("removeHiddenRows") << "removeHiddenRows" << false << QList<int>{1, 3} << QList<int>{}
                                          << QList<int>{2, 5, 7};
        // Works like setHiddenCols: row 1 becomes visible and row 3 stays hidden.
        QTest::newRow("setHiddenRows") << "setHiddenRows" << false << QList<int>{1} << QList<int>{3}
                                       << QList<int>{2, 5, 7};
        QTest::newRow("removeHiddenCols") << "removeHiddenCols" << false << QList<int>{5, 7} << QList<int>{1, 3}
                                          << QList<int>{2};
        // View row 5 is container column 5, so the column set changes and the row set stays.
        QTest::newRow("unhideRows transposed") << "unhideRows" << true << QList<int>{5} << QList<int>{1, 3}
                                               << QList<int>{2, 7};
        QTest::newRow("unhideCols transposed") << "unhideCols" << true << QList<int>{1} << QList<int>{3}
                                               << QList<int>{2, 5, 7};
    }
    void unhide()
    {
        QFETCH(QString, call);
        QFETCH(bool, transposed);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<int>, hiddenRowsAfter);
        QFETCH(QList<int>, hiddenColsAfter);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(4, 8)));
        // Given out of order, and with a repeated 2 in the columns, so each case also depends on
        // the sets being stored sorted and without duplicates.
        table.addHiddenRows({3, 1}, true);
        table.addHiddenCols({7, 2, 5, 2}, true);
        if (transposed)
            table.transpose();
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        const std::vector<int> list = vec(indexes);
        if (call == "unhideCols")
            table.unhideCols(list);
        else if (call == "unhideRows")
            table.unhideRows(list);
        else if (call == "setHiddenCols")
            table.setHiddenCols(list);
        else if (call == "setHiddenRows")
            table.setHiddenRows(list);
        else if (call == "removeHiddenCols")
            table.removeHiddenCols(list);
        else
            table.removeHiddenRows(list);
        QCOMPARE(qlist(hiddenRowsOf(table)), hiddenRowsAfter);
        QCOMPARE(qlist(hiddenColsOf(table)), hiddenColsAfter);
        QCOMPARE(sizes.count(), 1);
        // The signal must carry the counts after the change, in the orientation of the view.
        QCOMPARE(sizes.at(0).at(2).toInt(), table.numModelRows());
        QCOMPARE(sizes.at(0).at(3).toInt(), table.numModelCols());
    }

    void addHiddenKeepsTheSetSortedAndDistinct()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 3)));
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        table.addHiddenRows({2, 0, 2});
        table.addHiddenRows({1, 0, 9}); // indexes are not checked against the table
        // The two calls are merged into one sorted set. Index 9 is kept although the table has
        // only 3 rows.
        QCOMPARE(qlist(hiddenRowsOf(table)), (QList<int>{0, 1, 2, 9}));
        table.transpose();
        table.addHiddenRows({2}); // view rows are container columns
        QCOMPARE(qlist(hiddenColsOf(table)), (QList<int>{2}));
        // Three calls that add hidden lines and one transposition, each with its own signal.
        QCOMPARE(sizes.count(), 4);
        // The view's rows are the 3 container columns, of which column 2 is now hidden, so 2 rows
        // remain.
        QCOMPARE(sizes.last().at(2).toInt(), 2);
    }

    // ---- order ----

    void orderInMemory_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QString>("sorted"); // the container afterwards
        const QString plain = "a0,b0,c0|a1,b1,c1|a2,b2,c2|a3,b3,c3";
        // order[i] is the new position of the line now at i.
        QTest::newRow("rows") << false << false << QList<int>{1, 2, 3, 0} << "a3,b3,c3|a0,b0,c0|a1,b1,c1|a2,b2,c2";
        QTest::newRow("rows, swap") << false << false << QList<int>{1, 0, 2, 3}
                                    << "a1,b1,c1|a0,b0,c0|a2,b2,c2|a3,b3,c3";
        // Column a moves to position 2, b to 0 and c to 1, which puts them in the sequence b, c,
        // a.
        QTest::newRow("columns") << true << false << QList<int>{2, 0, 1} << "b0,c0,a0|b1,c1,a1|b2,c2,a2|b3,c3,a3";
        // The order is applied to the container's columns and therefore needs 3 entries, one for
        // each view row, and not 4.
        QTest::newRow("transposed rows are columns") << false << true << QList<int>{2, 0, 1}
                                                     << "b0,c0,a0|b1,c1,a1|b2,c2,a2|b3,c3,a3";
        QTest::newRow("transposed columns are rows") << true << true << QList<int>{1, 2, 3, 0}
                                                     << "a3,b3,c3|a0,b0,c0|a1,b1,c1|a2,b2,c2";
        QTest::newRow("wrong length changes nothing") << false << false << QList<int>{1, 0} << plain;
        // Position 0 is given twice and 3 not at all, so applying it would lose a line. The order
        // is ignored as a whole.
        QTest::newRow("not a permutation changes nothing") << false << false << QList<int>{0, 0, 1, 2} << plain;
    }
    void orderInMemory()
    {
        QFETCH(bool, columns);
        QFETCH(bool, transposed);
        QFETCH(QList<int>, order);
        QFETCH(QString, sorted);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(4, 3)));
        const QString before = containerText(table);
        if (transposed)
            table.transpose();
        std::vector<int> permutation = vec(order);
        columns ? table.setColOrder(&permutation) : table.setRowOrder(&permutation);
        QCOMPARE(containerText(table), sorted);
        QCOMPARE(qlist(permutation), order); // the in-memory store leaves the caller's order alone
        // Undoing needs the same order that was applied, since the line now at order[i] has to
        // return to i. For the rejected orders the container must still be unchanged after this
        // call.
        columns ? table.unsortCols(&permutation) : table.unsortRows(&permutation);
        QCOMPARE(containerText(table), before);

        // The forms that take the order by value.
        if (!columns) {
            // Must give the same arrangement as the pointer form, starting from the table that was
            // just restored.
            table.setRowOrder(vec(order), false, true);
            QCOMPARE(containerText(table), sorted);
            QVERIFY(!table.rowReorderInterrupted());
            table.unsortRows(vec(order), false, true, true);
            QCOMPARE(containerText(table), before);
        } else {
            table.setColOrder(vec(order), false, false);
            QCOMPARE(containerText(table), sorted);
        }
    }

    void orderLeavesHiddenSetsAndCountsAlone()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(4, 2)));
        table.addHiddenRows({1});
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        std::vector<int> order{3, 2, 1, 0};
        table.setRowOrder(&order);
        // Hidden indexes are positions and do not travel with their lines. Reversing gives a3, a2,
        // a1, a0, and hidden position 1 now covers a2, where it covered a1 before.
        QCOMPARE(modelText(table), QStringLiteral("a3,b3|a1,b1|a0,b0"));
        QCOMPARE(qlist(hiddenRowsOf(table)), (QList<int>{1}));
        // Sorting changes no count, so no size signal is expected.
        QCOMPARE(sizes.count(), 0);
    }

    void orderReadOnly_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QString>("sorted");
        // order[p] is the stored line shown at position p.
        QTest::newRow("rows") << false << false << QList<int>{2, 0, 1, 3} << "a2,b2,c2|a0,b0,c0|a1,b1,c1|a3,b3,c3";
        // The opposite reading to the in-memory store: position 0 shows stored column 2, which
        // gives c, a, b. The same {2, 0, 1} in memory gives b, c, a, so an order cannot be passed
        // from one kind to the other unchanged.
        QTest::newRow("columns") << true << false << QList<int>{2, 0, 1} << "c0,a0,b0|c1,a1,b1|c2,a2,b2|c3,a3,b3";
        QTest::newRow("transposed rows are columns") << false << true << QList<int>{1, 0, 2}
                                                     << "b0,a0,c0|b1,a1,c1|b2,a2,c2|b3,a3,c3";
    }
    void orderReadOnly()
    {
        QFETCH(bool, columns);
        QFETCH(bool, transposed);
        QFETCH(QList<int>, order);
        QFETCH(QString, sorted);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(4, 3), 1));
        const QString before = containerText(table);
        if (transposed)
            table.transpose();
        std::vector<int> permutation = vec(order);
        columns ? table.setColOrder(&permutation) : table.setRowOrder(&permutation);
        QCOMPARE(containerText(table), sorted);
        QVERIFY(permutation.empty()); // moved into the store
        auto* store = qobject_cast<ReadOnlyDataContainer*>(table.container());
        QVERIFY(store);
        // True when the container's rows are the ones reordered: rows of a plain view, or columns
        // of a transposed one. It selects which pair of fields in the store to look at.
        const bool rowAxis = columns == transposed;
        QCOMPARE(rowAxis ? store->rowOrderActive : store->colOrderActive, true);
        // The store keeps the order exactly as it was given and shows its lines through it, so the
        // stored data need not move.
        QCOMPARE(qlist(rowAxis ? store->rowOrder : store->colOrder), order);

        // The stored order shows again, whatever order comes with the call.
        std::vector<int> unrelated{0, 1};
        // Two entries fit neither the 4 rows nor the 3 columns. The call succeeds all the same,
        // because undoing here means dropping the stored order and not applying an inverse.
        columns ? table.unsortCols(&unrelated) : table.unsortRows(&unrelated);
        QCOMPARE(containerText(table), before);
        QCOMPARE(rowAxis ? store->rowOrderActive : store->colOrderActive, false);
        QVERIFY((rowAxis ? store->rowOrder : store->colOrder).empty());
    }

    // ---- transposition ----

    void transposeSwapsTheReportedCounts()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 5)));
        table.addHiddenCols({1}, true);
        table.addHiddenRows({0}, true);
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        table.transpose();
        QVERIFY(table.isTransposed());
        table.transpose();
        QVERIFY(!table.isTransposed());
        table.transpose();
        QCOMPARE(sizes.count(), 3);
        // The container of 3 x 5 shows as 5 x 3. Hidden column 1 takes one view row and hidden row
        // 0 one view column, which leaves 4 x 2.
        QCOMPARE(sizes.at(0), (QVariantList{5, 3, 4, 2}));
        QCOMPARE(sizes.at(1), (QVariantList{3, 5, 2, 4}));
        QCOMPARE(sizes.at(2), sizes.at(0));
        // View rows are columns a, c, d and e, as b is hidden, and each shows container rows 1 and
        // 2, as row 0 is hidden.
        QCOMPARE(modelText(table), QStringLiteral("a1,a2|c1,c2|d1,d2|e1,e2"));
    }

    void loadWhileTransposedEndsUntransposed_data()
    {
        QTest::addColumn<bool>("threaded");
        QTest::addColumn<int>("readOnlyMode");
        QTest::newRow("direct") << false << 0;
        QTest::newRow("threaded") << true << 0;
        QTest::newRow("read-only") << false << 1;
    }
    void loadWhileTransposedEndsUntransposed()
    {
        QFETCH(bool, threaded);
        QFETCH(int, readOnlyMode);
        const QString path = m_dir.filePath(QStringLiteral("reload.csv"));
        QVERIFY(testing::writeAll(path, grid::numbered(2, 4)));
        TableData table;
        table.setLineEnding(1);
        QVERIFY(testing::loadAndWait(table, path, false));
        // The first load only prepares the state under test: a table that is transposed when the
        // next load begins.
        table.transpose();
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        QVERIFY(testing::loadAndWait(table, path, threaded, readOnlyMode));
        QVERIFY(!table.isTransposed());
        // Exactly one report, already in the untransposed orientation. A second one would let a
        // listener see counts from before the load or a swapped 4 x 2 in between.
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.at(0), (QVariantList{2, 4, 2, 4}));
        QCOMPARE(table.numRawRows(), 2);
        // Column 3 exists only in the untransposed layout; the transposed one would have just two
        // columns.
        QCOMPARE(table.getData(0, 3).toString(), QStringLiteral("d0"));
    }

    // ---- saving what the view shows ----

    void saveExcludingHidden_data()
    {
        QTest::addColumn<int>("readOnlyMode");
        QTest::addColumn<bool>("excludeHidden");
        QTest::addColumn<QByteArray>("written");
        // Hidden row 1 drops d,e,f and hidden column 1 drops the middle field of the other rows,
        // leaving a,c and g,i.
        QTest::newRow("in memory, hidden left out") << 0 << true << QByteArray("a,c\ng,i\n");
        QTest::newRow("in memory, hidden written") << 0 << false << QByteArray("a,b,c\nd,e,f\ng,h,i\n");
        QTest::newRow("read-only, hidden left out") << 1 << true << QByteArray("a,c\ng,i\n");
        QTest::newRow("read-only, hidden written") << 1 << false << QByteArray("a,b,c\nd,e,f\ng,h,i\n");
    }
    void saveExcludingHidden()
    {
        QFETCH(int, readOnlyMode);
        QFETCH(bool, excludeHidden);
        QFETCH(QByteArray, written);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "a,b,c\nd,e,f\ng,h,i\n", readOnlyMode));
        table.addHiddenRows({1});
        table.addHiddenCols({1});
        // The name depends on both parameters, so a case cannot pass by reading the file that an
        // earlier one wrote.
        const QString target = m_dir.filePath(QStringLiteral("visible-%1-%2.csv").arg(readOnlyMode).arg(excludeHidden));
        QVERIFY(table.saveAs(target, false, excludeHidden));
        QCOMPARE(testing::readAll(target), written);
        // The hidden sets and the table itself are unchanged by the save.
        QCOMPARE(table.numModelRows(), 2);
        QCOMPARE(table.numRawRows(), 3);
    }

    void transposedSaveLeavesOutHiddenViewLines_data()
    {
        QTest::addColumn<bool>("hideViewRow");
        QTest::addColumn<QByteArray>("written");
        // Container a,b,c | d,e,f | g,h,i shown transposed; view column 1 is container row 1.
        QTest::newRow("hidden view column") << false << QByteArray("a,g\r\nb,h\r\nc,i\r\n");
        // View row 2 is container column 2, so the line c,i goes as well, while hidden view column
        // 1 takes out d,e,f.
        QTest::newRow("hidden view column and row") << true << QByteArray("a,g\r\nb,h\r\n");
    }
    void transposedSaveLeavesOutHiddenViewLines()
    {
        QFETCH(bool, hideViewRow);
        QFETCH(QByteArray, written);
        // One result for each store, indexed by the read-only mode, so that both are held to the
        // same bytes.
        QByteArray outputs[2];
        for (int readOnlyMode : {0, 1}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, "a,b,c\nd,e,f\ng,h,i\n", readOnlyMode));
            // Set after the load, so it concerns the save: the text was read with LF endings and
            // is expected back with CRLF.
            table.setLineEnding(LineEndingType::CRLF);
            table.transpose();
            // Called after the transposition, so the index is a view column and hides container
            // row 1. The same call before it would have hidden column b, e, h.
            table.addHiddenCols({1});
            if (hideViewRow)
                table.addHiddenRows({2});
            QCOMPARE(table.numModelCols(), 2);
            const QString target =
                m_dir.filePath(QStringLiteral("transposed-%1-%2.csv").arg(readOnlyMode).arg(hideViewRow));
            QVERIFY(table.saveAs(target, true, true));
            outputs[readOnlyMode] = testing::readAll(target);
        }
        QCOMPARE(outputs[0], written);
        QCOMPARE(outputs[1], written);
    }
};

QTEST_GUILESS_MAIN(TestTableDataOrder)
#include "test_tabledata_order.moc"
