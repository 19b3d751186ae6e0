/*
 * Checks the edits that reconcile two compared tables: removing rows, adding values, merging
 * columns, and finding the cells that match. Each edit case builds a TableEditStep from a target
 * and a source side, pushes it into a document and compares the whole table as text after the
 * push, after undo and after redo. A step with nothing to do must be refused and leave the undo
 * stack empty.
 */
#include "filetools_helpers.h"

#include "document/TableDocument.h"
#include "filetools/CompareReconcileEdits.h"

#include <QUndoStack>
#include <QtTest>

#include <functional>

using filetools_test::loadGrid;

using MakeEdit = std::function<TableEditStep(CompareReconcileEdits::Side target, CompareReconcileEdits::Side source)>;
// Lets a case carry its edit as a function in a data column. The models don't exist yet when the
// data is built, so the function receives both sides later, in the test itself.
Q_DECLARE_METATYPE(MakeEdit)

namespace {

// Renders the displayed table, header included, in the grid notation that load reads, so tables
// before and after an edit compare as plain strings.
QString shown(const TableModel& model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCountModel(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCountModel(); ++c)
            cells << model.data(model.index(r, c)).toString();
        rows << cells.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|'));
}

} // namespace

// The reconciling edits as the glue pushes them: each one undo step of the target's document,
// undone to the table before.
class TestCompareReconcileEdits : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    bool load(TableModel& model, const QString& grid)
    {
        return loadGrid(model, m_dir, QStringLiteral("t%1.csv").arg(++m_files), grid);
    }

private slots:
    void editsAsOneStep_data()
    {
        using Make = MakeEdit;
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("after"); // empty: an empty step

        // As the cases below show, loose ignores case and outer blanks, while strict counts both.
        const CompareReconcileEdits::Options loose{false, true};
        const CompareReconcileEdits::Options strict{true, false};
        // The wanted values are normalised too, so " APPLE" finds both "apple " and "apple". The k
        // matches only the header, which is kept, and kk stays because whole cells are compared.
        QTest::newRow("remove: trimmed and lower-cased, header kept")
            << "k,v|kk,h|apple ,1|Pear,2|apple,3" << ""
            << Make([=](auto t, auto) { return CompareReconcileEdits::removeRows(t, {" APPLE", "k"}, loose); })
            << "k,v|kk,h|Pear,2";
        QTest::newRow("remove: case and blanks count when asked")
            << "k,v|apple ,1|Apple,2|apple,3" << ""
            << Make([=](auto t, auto) { return CompareReconcileEdits::removeRows(t, {"apple"}, strict); })
            << "k,v|apple ,1|Apple,2";
        QTest::newRow("remove: nothing matches") << "k,v|a,1" << ""
            << Make([=](auto t, auto) { return CompareReconcileEdits::removeRows(t, {"z"}, loose); }) << "";
        QTest::newRow("add: only the compared column")
            << "k,v|a,1" << "k,v|b,2"
            << Make([=](auto t, auto s) { return CompareReconcileEdits::addValues(t, s, {"b"}, false, false, loose); })
            << "k,v|a,1|b,";
        // Loosely, b and B are one key, so v comes from the later row, 3 and not 2. The columns
        // are matched by name, not position, and w is left out because appending is off.
        QTest::newRow("add: equal names filled from the last source row of the key")
            << "k,v|a,1" << "v,k,w|2,b,x|3,B,y"
            << Make([=](auto t, auto s) {
                   s.column = 1;
                   return CompareReconcileEdits::addValues(t, s, {"b"}, true, false, loose);
               })
            << "k,v|a,1|b,3";
        // Filling and appending are separate switches: w arrives with its x, but the common column
        // v stays empty in the new row, and the old row a gets an empty w.
        QTest::newRow("add: missing columns appended with their names")
            << "k,v|a,1" << "k,v,w|b,2,x"
            << Make([=](auto t, auto s) { return CompareReconcileEdits::addValues(t, s, {"b"}, false, true, loose); })
            << "k,v,w|a,1,|b,,x";
        // The source side comes first in mergeColumns. Of the target's two b rows only the last,
        // b,5, takes 9 and x; c has no row in the target, and none is added.
        QTest::newRow("merge: into the target's row of the value")
            << "k,v|a,1|b,2|b,5" << "k,v,w|b,9,x|c,8,y"
            << Make([=](auto t, auto s) { return CompareReconcileEdits::mergeColumns(s, t, {"b", "c"}, true, loose); })
            << "k,v,w|a,1,|b,2,|b,9,x";
        QTest::newRow("merge: no common and no appended column")
            << "k,v|b,1" << "k,w|b,2"
            << Make([=](auto t, auto s) { return CompareReconcileEdits::mergeColumns(s, t, {"b"}, false, loose); })
            << "";
        QTest::newRow("a column outside the table") << "k,v|a,1" << ""
            << Make([=](auto t, auto) {
                   t.column = 5;
                   return CompareReconcileEdits::removeRows(t, {"a"}, loose);
               })
            << "";
    }

    void editsAsOneStep()
    {
        QFETCH(QString, target);
        QFETCH(QString, source);
        QFETCH(MakeEdit, make);
        QFETCH(QString, after);
        TableDocument document; // owns the target's model
        TableModel& targetModel = *document.model();
        TableModel sourceModel;
        QVERIFY(load(targetModel, target));
        const bool hasSource = !source.isEmpty() && load(sourceModel, source);
        const QString before = shown(targetModel);
        const CompareReconcileEdits::Side t{&targetModel, 0, 1};
        const CompareReconcileEdits::Side s{hasSource ? &sourceModel : nullptr, 0, 1};
        TableEditStep step = make(t, s);
        if (after.isEmpty()) {
            QVERIFY(step.empty());
            // pushEditStep answers false for an empty step, so a caller can tell that nothing was
            // changed.
            QVERIFY(!document.pushEditStep(std::move(step)));
            QCOMPARE(document.undoStack()->count(), 0);
            QCOMPARE(shown(targetModel), before);
            return;
        }
        QVERIFY(!step.empty());
        QVERIFY(document.pushEditStep(std::move(step)));
        // However many rows and columns the edit touched, the user takes it back with a single
        // undo.
        QCOMPARE(document.undoStack()->count(), 1);
        QCOMPARE(shown(targetModel), after);
        document.undo(false);
        QCOMPARE(shown(targetModel), before);
        document.redo(false);
        QCOMPARE(shown(targetModel), after);
    }

    void matchingCellsHoldTheMainCell()
    {
        TableModel model;
        QVERIFY(load(model, QStringLiteral("k|a|b|a")));
        // The header is row 0, so the two a cells are rows 1 and 3. The ranges come in row order,
        // and the last one is the main cell, marked by is_relative being false.
        const RangeVector cells =
            CompareReconcileEdits::matchingCells({&model, 0, 1}, {QStringLiteral("A")}, {false, true});
        QCOMPARE(cells.ranges.size(), std::size_t(2));
        QCOMPARE(cells.ranges[0].row1, 1);
        QCOMPARE(cells.ranges[1].row1, 3);
        QVERIFY(cells.ranges[0].is_relative);
        QVERIFY(!cells.ranges[1].is_relative);
    }
};

QTEST_MAIN(TestCompareReconcileEdits)
#include "test_compare_reconcile_edits.moc"
