#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/undo/InsertLinesCommand.h"
#include "model/undo/RemoveLinesCommand.h"
#include "model/undo/SetModelDataCommand.h"
#include "model/undo/SortCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// 12 rows x 5 columns; some cells hold bytes that are not valid UTF-8, quotes and commas.
QByteArray insertRemoveFixture()
{
    QByteArray bytes;
    for (int r = 0; r < 12; ++r) {
        QByteArrayList cells;
        for (int c = 0; c < 5; ++c)
            cells << QByteArray::number(r * 10 + c);
        if (r % 3 == 1)
            cells[1] = "\xff\xfe" + QByteArray::number(r);
        if (r == 4)
            cells[3] = "\"a,\"\"b\"\"\"";
        bytes += cells.join(',') + "\r\n";
    }
    return bytes;
}

} // namespace

class TestInsertRemoveCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    bool load(TableModel& model, const QByteArray& bytes = insertRemoveFixture())
    {
        m_file = m_dir.filePath(QStringLiteral("t.csv"));
        return writeFile(m_file, bytes) && loadAndWait(model, m_file);
    }

private slots:
    // Redo, undo and redo again give exact files and lists back, with hidden lines, a row
    // filter (hides columns) and a column filter with exempt rows in place.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("insert 3 rows before rows 2 and 5") << "insertRowsBefore";
        QTest::newRow("insert 2 columns after column 1") << "insertColsAfter";
        QTest::newRow("insert rows after a column range") << "insertRowsAfterColumn";
        QTest::newRow("remove rows 2 to 4 and 8") << "removeRows";
        QTest::newRow("remove the filter's row") << "removeFilterRow";
        QTest::newRow("remove columns 1 and 3") << "removeCols";
        QTest::newRow("remove a hidden row by list") << "removeHiddenByList";
    }

    void roundTrips()
    {
        QFETCH(QString, op);
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model));
        model.setHiddenRows({6}, true);
        model.setHiddenCols({4}, true);
        FilterData columnFilter = filterOn(RangeKind::Column, 2, QStringLiteral("<50"));
        columnFilter.exemptIndexes = {9};
        model.setFilters({filterOn(RangeKind::Row, 10, QStringLiteral("10*")), columnFilter}, true, false);
        const std::vector<int> hiddenBefore = dataHiddenRows(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);

        TableUndoCommand* command = nullptr;
        const RangeVector twoRows({rowRange(2), rowRange(5)});
        if (op == "insertRowsBefore")
            command = new InsertRowsCommand(&model, twoRows, 3, true, true);
        else if (op == "insertColsAfter")
            command = new InsertColsCommand(&model, RangeVector({colRange(1)}), 2, false, true);
        else if (op == "insertRowsAfterColumn")
            command = new InsertRowsCommand(&model, RangeVector({Range(0, 1, 4, 1, IndexModel)}), 1, false, true);
        else if (op == "removeRows")
            command = new RemoveRowsCommand(&model, RangeVector({Range(2, 0, 4, 0, IndexModel), rowRange(7)}), true);
        else if (op == "removeFilterRow")
            command = new RemoveRowsCommand(&model, RangeVector({rowRange(1)}), std::vector<int>{10}, true);
        else if (op == "removeCols")
            command = new RemoveColsCommand(&model, RangeVector({colRange(1), colRange(3)}), true);
        else if (op == "removeHiddenByList")
            command = new RemoveRowsCommand(&model, RangeVector({rowRange(0)}), std::vector<int>{0, 6, 11}, false);
        QVERIFY(command);
        const auto trip = undotest::roundTrip(model, pusher, command);
        QG_VERIFY_ROUNDTRIP(trip);
        QVERIFY2(trip.afterRedo.saved != trip.before.saved, qPrintable(undotest::describe(trip.afterRedo)));
        // The data layer's hidden set is the one the model's lists give.
        pusher.undo();
        QCOMPARE(dataHiddenRows(model), hiddenBefore);
    }

    void insertRowsMovesSelectionAndLists()
    {
        TableModel model;
        QVERIFY(load(model));
        model.setHiddenRows({8}, true);
        model.setFilters({filterOn(RangeKind::Row, 10, QStringLiteral("zzz"))}, false, false);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* command = new InsertRowsCommand(&model, RangeVector({rowRange(2), rowRange(5)}), 3, true, true);
        QCOMPARE(command->newPosition, (std::map<int, int>{{2, 5}, {5, 11}}));
        QVERIFY(pusher.push(command));
        QCOMPARE(model.rowCountRaw(), 18);
        QVERIFY(model.isInSelection(Range(5, 0, IndexModel)));
        QVERIFY(model.isInSelection(Range(11, 0, IndexModel)));
        QVERIFY(!model.isInSelection(Range(2, 0, IndexModel)));
        QCOMPARE(model.dataRaw(model.index(5, 0)).toString(), QStringLiteral("20"));
        QCOMPARE(model.dataRaw(model.index(2, 0)).toString(), QString());
        // Raw row 8 (hidden) and the filter on row 10 lie behind both insertions.
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{14}));
        QCOMPARE(model.getFilters().front().location.row1, 16);
        pusher.undo();
        QCOMPARE(model.rowCountRaw(), 12);
        QVERIFY(model.isInSelection(Range(2, 0, IndexModel)));
        QVERIFY(model.isInSelection(Range(5, 0, IndexModel)));
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{8}));
    }

    void insertColumnsAfter()
    {
        TableModel model;
        QVERIFY(load(model));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new InsertColsCommand(&model, RangeVector({colRange(2)}), 2, false, true)));
        QCOMPARE(model.columnCountRaw(), 7);
        QCOMPARE(model.dataRaw(model.index(0, 5)).toString(), QStringLiteral("3"));
        QCOMPARE(model.dataRaw(model.index(0, 3)).toString(), QString());
    }

    // A block with the main cell inside becomes one row range per row, the main cell stays on
    // its old cell.
    void blockSelectionFollowsItsRows()
    {
        TableModel model;
        QVERIFY(load(model));
        Range block(1, 1, 2, 3, IndexModel);
        block.kind = RangeKind::Block;
        block.is_relative = true;
        block.relative_row_offset = 1;
        block.relative_col_offset = 1;
        model.setSelectionWithMainCell(Range(2, 2, IndexModel), RangeVector({block}));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new InsertRowsCommand(&model, model.getSelection(), 1, true, true)));
        QCOMPARE(model.getMainCell(), Range(4, 2, IndexModel));
        QVERIFY(model.isInSelection(Range(2, 1, IndexModel)));
        QVERIFY(model.isInSelection(Range(4, 3, IndexModel)));
        QVERIFY(!model.isInSelection(Range(3, 1, IndexModel)));
    }

    void filterFollowsInsertAndRemoval()
    {
        TableModel model;
        QVERIFY(load(model));
        model.setFilters({filterOn(RangeKind::Row, 10, QStringLiteral("zzz"))}, true, false);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new InsertRowsCommand(&model, RangeVector({rowRange(4)}), 3, true, false)));
        QCOMPARE(model.getFilters().front().location.row1, 13);
        pusher.undo();
        QVERIFY(pusher.push(new RemoveRowsCommand(&model, RangeVector(), {2, 3, 4}, false)));
        QCOMPARE(model.getFilters().front().location.row1, 7);
        pusher.undo();
        auto* dropping = new RemoveRowsCommand(&model, RangeVector(), {10}, false);
        QVERIFY(dropping->reapplyFilters);
        QVERIFY(pusher.push(dropping));
        QVERIFY(model.getFilters().empty());
        QVERIFY(model.getColsHiddenByFilters().empty());
        QCOMPARE(model.columnCountModel(), 5);
        pusher.undo();
        QCOMPARE(model.getFilters().front().location.row1, 10);
        QCOMPARE(model.getColsHiddenByFilters().size(), std::size_t(5));
    }

    // Hidden row 5; insert one row before row 2 and hide row 8: raw rows 6 and 8 hidden.
    // Undo both: only row 5 is hidden again.
    void hiddenListsFollowInsertion()
    {
        TableModel model;
        QVERIFY(load(model));
        model.setHiddenRows({5}, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new InsertRowsCommand(&model, RangeVector({rowRange(2)}), 1, true, false)));
        const std::vector<int> afterInsert = model.getHiddenRows();
        QCOMPARE(afterInsert, (std::vector<int>{6}));
        auto hidden = afterInsert;
        hidden.push_back(8);
        model.setHiddenRows(hidden, true);
        QCOMPARE(dataHiddenRows(model), (std::vector<int>{6, 8}));
        model.setHiddenRows(afterInsert, true);
        pusher.undo();
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{5}));
        QCOMPARE(dataHiddenRows(model), (std::vector<int>{5}));
    }

    // Removing the last rows leaves the main cell on the new last row, alone.
    void removingLastRowsMovesMainCell()
    {
        TableModel model;
        QVERIFY(load(model));
        model.setSelectionToCell(Range(11, 2, IndexModel));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new RemoveRowsCommand(&model, RangeVector({Range(10, 0, 11, 0, IndexModel)}), true)));
        QCOMPARE(model.getMainCell(), Range(9, 2, IndexModel));
        QCOMPARE(model.numSelectedCells(), 1);
    }

    // Hidden rows inside a selected block stay; the rest of the block goes.
    void hiddenRowsInsideBlockSurvive()
    {
        TableModel model;
        QVERIFY(load(model));
        model.setHiddenRows({3}, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Model rows 2 to 4 are raw rows 2, 4 and 5.
        QVERIFY(pusher.push(new RemoveRowsCommand(&model, RangeVector({Range(2, 0, 4, 4, IndexModel)}), true)));
        QCOMPARE(model.rowCountRaw(), 9);
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{2}));
        QCOMPARE(model.dataRaw(model.index(2, 0)).toString(), QStringLiteral("30"));
    }

    // Hundreds of scattered rows (line mode) and of consecutive rows (block mode) both undo to
    // the identical file; the removed rows are kept as handles to their stored lines, no cell
    // is copied.
    void manyRowsUndoExactly_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("250 scattered") << 2;
        QTest::newRow("250 consecutive") << 1;
    }

    void manyRowsUndoExactly()
    {
        QFETCH(int, step);
        QByteArray bytes;
        for (int r = 0; r < 600; ++r)
            bytes += QByteArray::number(r) + ",\xe9" + QByteArray::number(r) + ",\"x\r\ny\"\r\n";
        TableModel model;
        QVERIFY(load(model, bytes));
        std::vector<int> rows;
        for (int k = 0; k < 250; ++k)
            rows.push_back(50 + k * step);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* command = new RemoveRowsCommand(&model, RangeVector(), rows, false);
        QCOMPARE(command->blockMode, step == 1);
        QVERIFY(command->keptAsHandles);
        QCOMPARE(command->handles.lines.size(), std::size_t(250));
        QCOMPARE(command->handles.across->size(), std::size_t(3));
        QCOMPARE(command->savedCells.count(), std::size_t(0));
        const auto trip = undotest::roundTrip(model, pusher, command);
        QG_VERIFY_ROUNDTRIP(trip);
        QCOMPARE(trip.afterRedo.rawRows, 350);
    }

    // Without its former stored line (or with one that lost its cells) a restored line takes
    // every cell from the saved bytes.
    void restoreWritesSavedBytes()
    {
        TableModel model;
        QVERIFY(load(model));
        const QByteArray before = undotest::captureState(model).saved;
        std::vector<CharVec> cells;
        model.readLineCells(Axis::Row, 4, cells);
        std::vector<CellBytesBuffer> saved(1);
        for (const CharVec& cell : cells)
            saved[0].append(cell);
        model.removeLinesRawAt(Axis::Row, {4});
        QCOMPARE(model.rowCountRaw(), 11);
        QVERIFY(model.restoreLinesRawAt(Axis::Row, {4}, {-1}, saved));
        QCOMPARE(undotest::captureState(model).saved, before);
        // The same from one buffer of all lines' cells.
        model.removeLinesRawAt(Axis::Row, {4});
        QVERIFY(model.restoreLinesRawAt(Axis::Row, {4}, {-1}, saved[0], int(cells.size())));
        QCOMPARE(undotest::captureState(model).saved, before);
    }

    // Rows kept as handles come back exactly around edits of their neighbours: a longer text
    // (the packed row is written again elsewhere), a shorter one (rewritten in place) and an
    // inserted column; undo gives the file back, redo the edited one.
    void removedRowsSurviveNeighbourEdits()
    {
        TableModel model;
        QVERIFY(load(model));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const QByteArray before = undotest::captureState(model).saved;
        auto* removal = new RemoveRowsCommand(&model, RangeVector(), std::vector<int>{2, 3, 7}, false);
        QVERIFY(removal->keptAsHandles);
        QVERIFY(pusher.push(removal));
        // Model rows 1 and 2 were raw rows 1 and 4, the neighbours of the removed block.
        QVERIFY(pusher.push(new SetModelDataCommand(
            &model, RangeVector({cellWith(2, 1, QStringLiteral("a much longer text than before"))}), false, true)));
        QVERIFY(pusher.push(new SetModelDataCommand(&model, RangeVector({cellWith(1, 3, QStringLiteral("s"))}), false,
                                                    true)));
        QVERIFY(pusher.push(new InsertColsCommand(&model, RangeVector({colRange(2)}), 1, true, false)));
        const QByteArray edited = undotest::captureState(model).saved;
        for (int i = 0; i < 4; ++i)
            pusher.undo();
        QCOMPARE(undotest::captureState(model).saved, before);
        for (int i = 0; i < 4; ++i)
            pusher.redo();
        QCOMPARE(undotest::captureState(model).saved, edited);
        for (int i = 0; i < 4; ++i)
            pusher.undo();
        QCOMPARE(undotest::captureState(model).saved, before);
    }

    // A row restored from its handles after its columns became other stored lines (column 1
    // removed and put back as a copy) takes each cell from where it was stored. A transposed
    // table's rows are stored columns, kept as handles the same way.
    void handlesFollowChangedColumns()
    {
        TableModel model;
        QVERIFY(load(model));
        const QByteArray before = undotest::captureState(model).saved;
        StoredLineHandles handles;
        QVERIFY(model.tableData().storedLineHandles(Axis::Row, {4}, handles));
        model.removeLinesRawAt(Axis::Row, {4});
        std::vector<CharVec> column;
        model.readLineCells(Axis::Column, 1, column);
        model.removeLinesRawAt(Axis::Column, {1});
        QVERIFY(model.insertLinesFromDataAt(Axis::Column, {1}, {column}));
        QVERIFY(model.tableData().storedLineOf(Axis::Column, 1) != (*handles.across)[1]);
        QVERIFY(model.restoreLinesRawAt(Axis::Row, {4}, handles));
        QCOMPARE(undotest::captureState(model).saved, before);

        model.toggleTranspose();
        QVERIFY(model.tableData().storedLineHandles(Axis::Row, {4}, handles));
        QCOMPARE(handles.across->size(), std::size_t(12));
        QVERIFY(model.tableData().storedLineHandles(Axis::Column, {4}, handles));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* transposed = new RemoveRowsCommand(&model, RangeVector(), std::vector<int>{1, 3}, false);
        QVERIFY(transposed->keptAsHandles);
        QCOMPARE(transposed->savedCells.count(), std::size_t(0));
        const auto trip = undotest::roundTrip(model, pusher, transposed);
        QG_VERIFY_ROUNDTRIP(trip);
    }

    // Columns removed by reference come back byte for byte around a later command on the rows
    // (undone before them, redone after them), twice over.
    void removedColumnsComeBackAroundRowCommands_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("sort descending") << "sort";
        QTest::newRow("rows removed") << "removeRows";
        QTest::newRow("rows inserted") << "insertRows";
        QTest::newRow("a kept cell written longer") << "edit";
        QTest::newRow("a value past the last row") << "append";
        QTest::newRow("a kept column cleared") << "clear";
    }

    void removedColumnsComeBackAroundRowCommands()
    {
        QFETCH(QString, op);
        TableModel model;
        QVERIFY(load(model));
        model.setHiddenRows({6}, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const undotest::ModelState before = undotest::captureState(model);
        auto* removal = new RemoveColsCommand(&model, RangeVector({colRange(1), colRange(3)}), false);
        QVERIFY(removal->keptAsHandles);
        QCOMPARE(removal->savedCells.count(), std::size_t(0));
        QVERIFY(pusher.push(removal));
        TableUndoCommand* next = nullptr;
        if (op == "sort")
            next = new SortCommand(&model, SortState{1, 0, 0});
        else if (op == "removeRows")
            next = new RemoveRowsCommand(&model, RangeVector({Range(2, 0, 4, 0, IndexModel)}), false);
        else if (op == "insertRows")
            next = new InsertRowsCommand(&model, RangeVector({rowRange(3)}), 2, true, false);
        else if (op == "edit")
            next = new SetModelDataCommand(&model, RangeVector({cellWith(4, 1, QStringLiteral("far longer than it was"))}),
                                           false, true);
        else if (op == "append")
            next = new SetModelDataCommand(&model, RangeVector({cellWith(12, 0, QStringLiteral("past"))}), false, true);
        else if (op == "clear")
            next = new SetModelDataCommand(&model, RangeVector({Range(0, 1, model.rowCountRaw() - 1, 1, IndexRaw)}),
                                           false, true);
        QVERIFY(next);
        const QByteArray removed = undotest::captureState(model).saved;
        QVERIFY(pusher.push(next));
        const QByteArray edited = undotest::captureState(model).saved;
        QVERIFY(edited != removed);
        for (int round = 0; round < 2; ++round) {
            pusher.undo();
            QCOMPARE(undotest::captureState(model).saved, removed);
            pusher.undo();
            const undotest::ModelState undone = undotest::captureState(model);
            QVERIFY2(undone == before, qPrintable(undotest::describe(undone)));
            pusher.redo();
            pusher.redo();
            QCOMPARE(undotest::captureState(model).saved, edited);
        }
    }

    // Removing a column, then a row, and undoing both brings every cell back where it was
    // (rows re-inserted after a column removal land in the right physical columns).
    void rowBackAfterColumnRemoval()
    {
        TableModel model;
        QVERIFY(load(model));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const QByteArray before = undotest::captureState(model).saved;
        QVERIFY(pusher.push(new RemoveColsCommand(&model, RangeVector({colRange(1)}), false)));
        QVERIFY(pusher.push(new RemoveRowsCommand(&model, RangeVector({rowRange(3)}), false)));
        pusher.undo();
        QCOMPARE(model.dataRaw(model.index(3, 1)).toString(), QStringLiteral("32"));
        pusher.undo();
        QCOMPARE(undotest::captureState(model).saved, before);
    }
};

QTEST_MAIN(TestInsertRemoveCommand)
#include "test_insert_remove_command.moc"
