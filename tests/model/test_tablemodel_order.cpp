/*
 * Tests how TableModel reorders rows and columns and how stored indexes follow: hidden rows and
 * columns, filter positions and sort keys must keep pointing at the same data after a sort, an
 * unsort or a transposition. Where a test sorts by hand, getSortIndexes() computes an order,
 * setRowOrder() applies it and unsortRows() undoes it with that same order. Rebuilding which rows
 * are hidden is a separate step, applyHiddenRows().
 */
#include "support/ModelHelpers.h"

#include "core/FilterPattern.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace modeltest;

namespace {

// Runs to rowCountRaw(), so that hidden rows appear in the joined text as well.
QString column(const TableModel& model, int col)
{
    QStringList out;
    for (int r = 0; r < model.rowCountRaw(); ++r)
        out << model.dataRaw(model.index(r, col)).toString();
    return out.join(QLatin1Char(','));
}

} // namespace

class TestTableModelOrder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Column 1 holds the rank of the letter in column 0 (a is 1, e is 5), so sorting by either
    // column gives the same order and the expected text can be read off directly.
    QString fixture()
    {
        const QString file = m_dir.filePath(QStringLiteral("letters.csv"));
        writeFile(file, "e,5,x\nc,3,y\na,1,z\nd,4,w\nb,2,v\n");
        return file;
    }

private slots:
    void rowSortAndUnsortRemapStoredIndices()
    {
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(loadAndWait(model, fixture()));
        model.setHiddenRows({0}, true);
        // A SortState lists the sort type first and the key's index last: here the key is row 2,
        // the one with a.
        model.setColSortState({0, 1, 2});
        FilterData rowFilter;
        rowFilter.location = Range(1, RangeKind::Row, IndexRaw);
        model.setFilters({rowFilter}, false, false);

        std::vector<int> order;
        const SortState byFirst{0, 0, 0};
        model.resetSortState();
        model.getSortIndexes(&order, byFirst, 0, false);
        model.setRowOrder(order, SortType::Ascending, 0, false);
        model.applyHiddenRows(true); // as the sort command's filter run does
        QCOMPARE(column(model, 0), QStringLiteral("a,b,c,d,e"));
        // The hidden row, the row filter and the column sort's key row moved with their rows.
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{4}));
        QCOMPARE(model.getFilters().front().location.row1, 2);
        QCOMPARE(model.getColSortState().index, 0);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("0 ") + QChar(0x2BC5));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("0 ") + QChar(0x2BC5));

        // The order used for the sort must be kept until here: it tells unsortRows() where each
        // row came from, so that hidden row 4 becomes 0 again.
        model.unsortRows(order, true, true);
        model.applyHiddenRows(true);
        QCOMPARE(column(model, 0), QStringLiteral("e,c,a,d,b"));
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{0}));
        QCOMPARE(model.getFilters().front().location.row1, 1);
        QCOMPARE(model.getColSortState().index, 2);
        // Type 2 stands for unsorted, which also takes the mark off the column header.
        QCOMPARE(model.getRowSortState().type, 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("0"));
    }

    void sortRowsInTwoProgressStages()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, fixture()));
        model.num_header_rows = 1; // "e" stays on top
        // Type 1, descending, by column 1: below the header row the keys 3, 1, 4, 2 put d, c, b, a
        // in turn.
        model.sortRows({1, 0, 1}, true);
        QCOMPARE(column(model, 0), QStringLiteral("e,d,c,b,a"));
        QCOMPARE(model.progress.subRangeStart, 50);
        QCOMPARE(model.progress.subRangeEnd, 100);
        QVERIFY(!model.isSortCancelled());
    }

    void columnOrderMovesHiddenColumns()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, fixture()));
        model.setHiddenCols({0}, true);
        model.setRowSortState({0, 0, 2});
        // Reversing three columns swaps 0 and 2: the hidden column goes to 2 and the row sort's
        // key column from 2 to 0.
        model.setColOrder({2, 1, 0}, SortType::Descending, 0);
        QCOMPARE(model.getHiddenCols(), (std::vector<int>{2}));
        QCOMPARE(model.getRowSortState().index, 0);
        QCOMPARE(model.getColSortState(), (SortState{1, 1, 0}));
        QCOMPARE(model.dataRaw(model.index(0, 2)).toString(), QStringLiteral("e"));
    }

    void transposition()
    {
        TableModel model;
        auto tester = attachTester(model);
        model.toggleTranspose(); // an empty grid
        // The second toggle puts the empty model back into normal orientation before the file is
        // loaded.
        model.toggleTranspose();

        QByteArray bytes;
        for (int r = 0; r < 10; ++r)
            bytes += "a" + QByteArray::number(r) + ",b,c\n";
        const QString file = m_dir.filePath(QStringLiteral("tall.csv"));
        QVERIFY(writeFile(file, bytes));
        QVERIFY(loadAndWait(model, file));
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.columnCount(), 3);
        FilterData filter;
        filter.location = Range(2, RangeKind::Column, IndexRaw);
        filter.exemptIndexes = {4};
        model.setFilters({filter}, false, false);
        model.setHiddenRows({7}, true);
        model.setHiddenDisabledRows({{1, 2}}, false);
        model.first_col_index = 1;
        QSignalSpy toggled(&model, &TableModel::toggleTransposeSignal);

        model.toggleTranspose();
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 9); // raw column 7 is hidden now
        QCOMPARE(model.rowCountRaw(), 3);
        QCOMPARE(model.columnCountRaw(), 10);
        QCOMPARE(model.getFilters().front().location.kind, int(RangeKind::Row));
        QCOMPARE(model.getFilters().front().location.row1, 2);
        QCOMPARE(model.getFilters().front().exemptIndexes, (std::vector<int>{4}));
        QCOMPARE(model.getHiddenCols(), (std::vector<int>{7}));
        QVERIFY(model.getHiddenRows().empty());
        // These pairs are header numbers. Column numbering starts at first_col_index = 1 and row
        // numbering at 0, so {1, 2} becomes {2, 3}, and toggling back takes the 1 off again.
        QCOMPARE(model.getHiddenDisabledCols(), (std::vector<std::pair<int, int>>{{2, 3}}));
        QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("a3"));

        model.toggleTranspose();
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{7}));
        QCOMPARE(model.getHiddenDisabledRows(), (std::vector<std::pair<int, int>>{{1, 2}}));
        QCOMPARE(model.getFilters().front().location.kind, int(RangeKind::Column));
    }

    void readOnlySortsUndoneInTurn()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, fixture(), false, true));
        model.setHiddenRows({1}, true); // "c"
        const QString stored = column(model, 0);

        std::vector<int> first;
        model.getSortIndexes(&first, {0, 0, 0}, 0, false);
        model.setRowOrder(first, SortType::Ascending, 0, false);
        QCOMPARE(column(model, 0), QStringLiteral("a,b,c,d,e"));
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{2}));
        std::vector<int> second;
        model.getSortIndexes(&second, {1, 0, 0}, 0, false);
        model.setRowOrder(second, SortType::Descending, 0, false);
        QCOMPARE(column(model, 0), QStringLiteral("e,d,c,b,a"));
        // c is the middle one of five rows, so ascending and descending order both leave it at 2.
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{2}));
        QCOMPARE(model.dataRaw(model.index(2, 0)).toString(), QStringLiteral("c"));

        // Undo the second sort by showing the first order again, then the first by unsorting.
        model.setRowOrder(first, SortType::Ascending, 0, false);
        // An order for a read-only table counts from the stored rows, not from those shown.
        // Applied on top of e, d, c, b, a, the same numbers 2, 4, 1, 3, 0 would give c, a, d, b, e
        // instead.
        QCOMPARE(column(model, 0), QStringLiteral("a,b,c,d,e"));
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{2}));
        model.unsortRows(first, true, true);
        QCOMPARE(column(model, 0), stored);
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{1}));
        // The next rebuild (the sort command's filter run) hides the same row again.
        model.applyHiddenRows(true);
        QCOMPARE(dataHiddenRows(model), (std::vector<int>{1}));
    }
};

QTEST_MAIN(TestTableModelOrder)
#include "test_tablemodel_order.moc"
