/*
 * Removes empty lines at the end of a table, or the lines that are hidden or filtered out, and
 * checks that undo restores both content and view state. Each case loads a small CSV, builds a
 * command on the model and pushes it; the counts and lists of what will go are ready once the
 * command is built. Building the command for hidden data already changes the model's view, so the
 * state that undo must match is captured before that.
 */
#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/undo/RemoveAllFilteredOutAndHiddenDataCommand.h"
#include "model/undo/RemoveEmptyRowsColsAtEndCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

} // namespace

class TestRemoveHiddenCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Only the model is told that the table is read-only; the file itself is written here first in
    // both cases.
    bool load(TableModel& model, const QByteArray& bytes, bool readOnly = false)
    {
        const QString file = m_dir.filePath(QStringLiteral("h.csv"));
        return writeFile(file, bytes) && loadAndWait(model, file, false, readOnly);
    }

private slots:
    // 10 rows whose last two are empty, 6 columns whose last two are empty.
    void trailingEmptyLines()
    {
        QByteArray bytes;
        // Both kinds of line have five commas and thus 6 fields. Columns 4 and 5 are empty in all
        // 10 rows, rows 8 and 9 in all 6 columns, so 8 rows and 4 columns remain.
        for (int r = 0; r < 10; ++r)
            bytes += r < 8 ? "a" + QByteArray::number(r) + ",\xff,c,d,,\r\n" : ",,,,,\r\n";
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model, bytes));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* command = new RemoveEmptyRowsColsAtEndCommand(&model, model.getSelection(), false);
        QCOMPARE(command->numEmptyRows, 2);
        QCOMPARE(command->numEmptyCols, 2);
        const auto trip = undotest::roundTrip(model, pusher, command);
        QG_VERIFY_ROUNDTRIP(trip);
        QCOMPARE(trip.afterRedo.rawRows, 8);
        QCOMPARE(trip.afterRedo.rawCols, 4);
        QCOMPARE(trip.before.rawRows, 10);
    }

    void trailingEmptyLinesOfSpecialTables()
    {
        {
            TableModel model;
            QVERIFY(load(model, ",,\r\n,,\r\n"));
            QUndoStack stack;
            UndoPushProtocol pusher(&stack, &model);
            // Both rows are empty, so the table shrinks to no rows at all, and undo must rebuild
            // it from that.
            QVERIFY(pusher.push(new RemoveEmptyRowsColsAtEndCommand(&model, model.getSelection(), false)));
            QCOMPARE(model.rowCountRaw(), 0);
            pusher.undo();
            QCOMPARE(model.rowCountRaw(), 2);
        }
        {
            TableModel model;
            QVERIFY(load(model, "a,,\r\n,,\r\n", true));
            QUndoStack stack;
            UndoPushProtocol pusher(&stack, &model);
            // On the read-only table the push succeeds but nothing is removed: it keeps 2 rows and
            // 3 columns, though only the first cell holds text.
            QVERIFY(pusher.push(new RemoveEmptyRowsColsAtEndCommand(&model, model.getSelection(), false)));
            QCOMPARE(model.rowCountRaw(), 2);
            QCOMPARE(model.columnCountRaw(), 3);
        }
    }

    // A filter hides some rows and the user hid column 2 and switched a hidden range off:
    // everything hidden goes, and undo brings the bytes, the lists, the switched-off range
    // and the filter back.
    void removesEverythingHidden()
    {
        QByteArray bytes;
        // Rows 3 and 7 get "kx" and the others "ky", so a filter for "ky" on column 1 hides just
        // these two.
        for (int r = 0; r < 10; ++r)
            bytes += QByteArray::number(r) + ",k" + QByteArray(r % 4 == 3 ? "x" : "y") + ",\xfe" +
                     QByteArray::number(r) + ",\"q\"\"\"\r\n";
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model, bytes));
        model.setHiddenCols({2}, true);
        model.setHiddenRows({1, 9}, true);
        // Row 9 stays in the list of hidden rows, but its range is switched off, so it is shown
        // and must survive the removal.
        model.setHiddenDisabledRows({{9, 9}}, true);
        model.setFilters({columnFilter(1, QStringLiteral("ky"))}, true, false);
        const std::vector<int> filtered = model.getRowsHiddenByFilters();
        QCOMPARE(filtered, (std::vector<int>{3, 7}));
        model.setSelectionToCell(Range(2, 1, IndexModel));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Taken before the command is built, since its constructor makes every line visible; a
        // later capture would lack the hidden lines that undo brings back.
        const auto beforeBuild = undotest::captureState(model);
        auto* command = new RemoveAllFilteredOutAndHiddenDataCommand(&model, model.getSelection(), true);
        // Building the command already shows every line.
        QCOMPARE(model.rowCountModel(), model.rowCountRaw());
        // Row 1 was hidden by the user, 3 and 7 by the filter. Row 9 is missing because its range
        // is switched off.
        QCOMPARE(command->removedRows, (std::vector<int>{1, 3, 7}));
        QCOMPARE(command->removedCols, (std::vector<int>{2}));
        // A cell of a removed row and a removed column is kept once: by the column.
        QCOMPARE(command->savedRows.front().count(), std::size_t(3));
        QVERIFY(pusher.push(command));
        // 10 - 3 rows and 4 - 1 columns are left. The filter and the switched-off range are gone
        // too.
        QCOMPARE(model.rowCountRaw(), 7);
        QCOMPARE(model.columnCountRaw(), 3);
        QVERIFY(model.getFilters().empty());
        QVERIFY(model.getHiddenDisabledRows().empty());
        pusher.undo();
        const auto afterUndo = undotest::captureState(model);
        QVERIFY2(afterUndo == beforeBuild,
                 qPrintable(undotest::describe(beforeBuild) + "\n" + undotest::describe(afterUndo)));
        // Row 9 is switched back on: listed as hidden, yet shown.
        QCOMPARE(model.getHiddenDisabledRows(), (std::vector<std::pair<int, int>>{{9, 9}}));
        // The table data lists what is really out of view: the user's row 1 together with the
        // filtered rows 3 and 7, without row 9.
        std::vector<int> dataHidden;
        model.tableData().getHiddenRows(&dataHidden);
        QCOMPARE(dataHidden, (std::vector<int>{1, 3, 7}));
        QVERIFY(model.isInSelection(Range(2, 1, IndexModel)));
        // A second run after the undo must remove the same lines again from the restored table.
        pusher.redo();
        QCOMPARE(model.rowCountRaw(), 7);
    }

    // With nothing to remove the command still counts as having an effect: the push accepts it,
    // and the stack holds one step that changes no data.
    void nothingHiddenIsStillAStep()
    {
        TableModel model;
        QVERIFY(load(model, "a,b\r\nc,d\r\n"));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const auto trip = undotest::roundTrip(
            model, pusher, new RemoveAllFilteredOutAndHiddenDataCommand(&model, model.getSelection(), true));
        QG_VERIFY_ROUNDTRIP(trip);
        QCOMPARE(stack.count(), 1);
    }
};

QTEST_MAIN(TestRemoveHiddenCommand)
#include "test_remove_hidden_command.moc"
