/*
 * Pastes cell blocks and transposes tables, then checks cells, table size and selection after redo
 * and undo. Each test loads a generated table, builds a command on the model and pushes it, in
 * some cases through a shared round-trip helper that calls back after its steps. The commands do
 * part of their work on construction, such as the transposed ranges or the refusal of an oversized
 * paste, so those results are checked before the push. The other checks read the model, whose size
 * must shrink back when a growing paste is undone.
 */
#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "model/undo/PasteCommand.h"
#include "model/undo/TransposeTableCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// rows x cols cells; row 1 holds bytes that are not valid UTF-8.
QByteArray table(int rows, int cols)
{
    QByteArray bytes;
    for (int r = 0; r < rows; ++r) {
        QByteArrayList cells;
        // Row 2, column 3 gives "23", and row 1, column 4 gives the byte 0xff followed by "14". Up
        // to 10 columns, no two cells share a number, so a misplaced cell shows.
        for (int c = 0; c < cols; ++c)
            cells << (r == 1 ? "\xff" : "") + QByteArray::number(r * 10 + c);
        bytes += cells.join(',') + "\n";
    }
    return bytes;
}

} // namespace

class TestPasteTransposeCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool load(TableModel& model, const QByteArray& bytes)
    {
        const QString file = m_dir.filePath(QStringLiteral("p.csv"));
        return writeFile(file, bytes) && loadAndWait(model, file);
    }

private slots:
    void pasteRoundTrips_data()
    {
        QTest::addColumn<RangeVector>("targets");
        QTest::addColumn<RangeVector>("values");
        QTest::addColumn<QString>("cellAfter"); // "row,col=text" after redo
        const RangeVector one({copiedCell(0, 0, QStringLiteral("v"))});
        const RangeVector twoByTwo({copiedCell(0, 0, QStringLiteral("a")), copiedCell(0, 1, QStringLiteral("b")),
                                    copiedCell(1, 0, QStringLiteral("c")), copiedCell(1, 1, QStringLiteral("d"))});
        // The block covers rows 1 to 3 and columns 0 to 3, so (3, 3) is its far corner: the single
        // value must have been repeated over the block.
        QTest::newRow("one cell into a 3x4 block")
            << RangeVector({Range(1, 0, 3, 3, IndexModel)}) << one << "3,3=v";
        QTest::newRow("one cell into a whole column")
            << RangeVector({Range(2, RangeKind::Column, IndexModel)}) << one << "9,2=v";
        // The far cell of the copied block has offset (1, 1), so d lands at (5 + 1, 3 + 1) = (6,
        // 4), the last column of the 10 x 5 table.
        QTest::newRow("2x2 block at (5, 3)") << RangeVector({Range(5, 3, IndexModel)}) << twoByTwo << "6,4=d";
        // Rows end at 9, so d at (10, 1) needs one new row, which the undo has to take away again.
        QTest::newRow("2x2 block past the last row")
            << RangeVector({Range(9, 0, IndexModel)}) << twoByTwo << "10,1=d";
        // Columns end at 4, so d at (2, 5) needs a new column.
        QTest::newRow("2x2 block past the last column")
            << RangeVector({Range(1, 4, IndexModel)}) << twoByTwo << "2,5=d";
    }

    void pasteRoundTrips()
    {
        QFETCH(RangeVector, targets);
        QFETCH(RangeVector, values);
        QFETCH(QString, cellAfter);
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model, table(10, 5)));
        model.setNumBufferRows(5);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // "10,1=d" splits into row 10, column 1 and text "d". The column is cut twice, as the part
        // after the comma still carries "=d".
        const int row = cellAfter.section(QLatin1Char(','), 0, 0).toInt();
        const int col = cellAfter.section(QLatin1Char(','), 1).section(QLatin1Char('='), 0, 0).toInt();
        const QString text = cellAfter.section(QLatin1Char('='), 1);
        auto* command = new PasteCommand(&model, targets, values, true);
        RangeVector selection;
        // A failed QCOMPARE in this callback leaves only the callback; the failure is recorded,
        // but the round trip goes on.
        const auto trip = undotest::roundTrip(model, pusher, command, [&](const char* step) {
            if (QByteArray(step) != "undo")
                QCOMPARE(model.dataRaw(model.index(row, col)).toString(), text);
            // The selection is the one at paste time, after redo and after undo.
            if (QByteArray(step) == "redo")
                selection = model.getSelection();
            // On redo this compares the selection with the copy just taken, so the comparison
            // tells something only after an undo.
            QCOMPARE(model.getSelection(), selection);
            QVERIFY(model.isInSelection(Range(targets.ranges.front().row1, targets.ranges.front().col1, IndexModel)));
        });
        QG_VERIFY_ROUNDTRIP(trip);
    }

    // Pasting one cell onto a whole column fills the buffer rows too; undo leaves no empty rows.
    void pasteOnColumnUndoesGrowth()
    {
        TableModel model;
        QVERIFY(load(model, table(10, 3)));
        model.setNumBufferRows(5);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* command = new PasteCommand(&model, RangeVector({Range(1, RangeKind::Column, IndexModel)}),
                                         RangeVector({copiedCell(0, 0, QStringLiteral("x"))}), true);
        QVERIFY(pusher.push(command));
        // The 10 loaded rows and the 5 buffer rows are filled, so the table grows to 15.
        QCOMPARE(model.rowCountRaw(), 15);
        QCOMPARE(command->rows_added, 5);
        pusher.undo();
        QCOMPARE(model.rowCountRaw(), 10);
    }

    // The command keeps the table's limits itself, whoever builds it: a block that would grow
    // the table past them (60 million rows of 2 columns, a row at the last int) writes nothing
    // and is dropped instead of pushed.
    void pastePastTheLimitsWritesNothing_data()
    {
        QTest::addColumn<int>("farRow");
        // The far cell needs 60,000,001 rows. From 3 rows that is 59,999,998 more, or 119,999,996
        // added cells in 2 columns.
        QTest::newRow("past the added cells") << 60'000'000;
        QTest::newRow("at the last int") << RangeOpenEnd - 1;
    }
    void pastePastTheLimitsWritesNothing()
    {
        QFETCH(int, farRow);
        TableModel model;
        QVERIFY(load(model, table(3, 2)));
        const QString before = tableText(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // The first cell would fit at (0, 0), but the paste is all or nothing: the far cell stops
        // it too, as the unchanged table text shows.
        auto* command = new PasteCommand(&model, RangeVector({Range(0, 0, IndexModel)}),
                                         RangeVector({copiedCell(0, 0, QStringLiteral("a")),
                                                      copiedCell(farRow, 1, QStringLiteral("b"))}),
                                         true);
        // The command is inspected before the push, because a refused push drops it and the
        // pointer must not be used afterwards.
        QVERIFY(!command->has_effect);
        QVERIFY(command->writeRanges.ranges.empty());
        QVERIFY(!pusher.push(command));
        QCOMPARE(stack.count(), 0);
        QCOMPARE(model.rowCountRaw(), 3);
        QCOMPARE(tableText(model), before);
    }

    // A 10 x 3 table becomes 3 x 10; the selected cell (2, 7) of the transposed view is (7, 2).
    void transposeSwapsTableAndSelection()
    {
        TableModel model;
        auto tester = attachTester(model);
        // The loaded table has 3 rows and 10 columns. With raw row 1 hidden, model cell (1, 7) is
        // raw cell (2, 7).
        QVERIFY(load(model, table(3, 10)));
        model.setHiddenRows({1}, true);
        model.setRowSortState({0, 0, 1});
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const QByteArray before = undotest::captureState(model).saved;
        model.setSelectionToCell(Range(1, 7, IndexModel));
        auto* command = new TransposeTableCommand(&model, RangeVector({Range(1, 7, IndexModel)}), true);
        // The transposed raw cell is (7, 2). Hidden row 1 has become hidden column 1, so model
        // column 1 is raw column 2 and the model cell is (7, 1).
        QCOMPARE(command->transposedRanges.ranges.front(), Range(7, 1, IndexModel));
        QVERIFY(pusher.push(command));
        QCOMPARE(model.rowCountRaw(), 10);
        QCOMPARE(model.columnCountRaw(), 3);
        QCOMPARE(model.getHiddenCols(), (std::vector<int>{1}));
        // The row sort state is not carried over the transpose: its type reads 2 until the undo
        // brings the old state back.
        QCOMPARE(model.getRowSortState().type, 2);
        QVERIFY(model.isInSelection(Range(7, 1, IndexModel)));
        pusher.undo();
        QCOMPARE(model.rowCountRaw(), 3);
        QCOMPARE(model.getHiddenRows(), (std::vector<int>{1}));
        QCOMPARE(model.getRowSortState(), (SortState{0, 0, 1}));
        QVERIFY(model.isInSelection(Range(1, 7, IndexModel)));
        QCOMPARE(undotest::captureState(model).saved, before);
    }

    void transposeOfTenByThree()
    {
        TableModel model;
        QVERIFY(load(model, table(10, 3)));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Column 7 lies outside the 3 loaded columns. The selection is swapped by its coordinates
        // alone, so (2, 7) becomes (7, 2), now outside the 3 rows, and returns on undo.
        model.setSelectionToCell(Range(2, 7, IndexModel));
        const auto trip = undotest::roundTrip(
            model, pusher, new TransposeTableCommand(&model, model.getSelection(), true), [&](const char* step) {
                const bool transposed = QByteArray(step) != "undo";
                QCOMPARE(model.rowCountModel(), transposed ? 3 : 10);
                QCOMPARE(model.getMainCell(), transposed ? Range(7, 2, IndexModel) : Range(2, 7, IndexModel));
            });
        QG_VERIFY_ROUNDTRIP(trip);
    }
};

QTEST_MAIN(TestPasteTransposeCommand)
#include "test_paste_transpose_command.moc"
