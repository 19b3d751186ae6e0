#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "data/EditableDataContainer.h"
#include "model/undo/CellBytesEditCommand.h"
#include "model/undo/UndoPushProtocol.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// Appends '!' to every cell that starts with a lower-case ASCII letter: some cells change and
// grow, the others stay.
bool markLowerStart(std::string_view old, CharVec* out)
{
    if (old.empty() || old.front() < 'a' || old.front() > 'z')
        return false;
    if (out)
        *out = CharVec(std::string(old) + '!');
    return true;
}

QByteArrayList storedColumn(const TableModel& model, int col)
{
    QByteArrayList cells;
    CharVec bytes;
    for (int r = 0; r < model.rowCountRaw(); ++r) {
        model.tableData().getCellBytesRaw(&bytes, r, col);
        cells << QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    return cells;
}

Range flaggedColumn(int col, std::vector<int> flagged)
{
    Range range(col, RangeKind::Column, IndexModel);
    range.flagged_rows = std::move(flagged);
    return range;
}

Range flaggedRow(int row, std::vector<int> flagged)
{
    Range range(row, RangeKind::Row, IndexModel);
    range.flagged_cols = std::move(flagged);
    return range;
}

} // namespace

class TestCellBytesEditCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

private slots:
    void init() { m_file = m_dir.filePath(QStringLiteral("cells.csv")); }

    // The cells a value write of each kind of range covers; the flagged lines of a row or
    // column stay as they are. Redo, undo to the original bytes, redo again.
    void coversTheRangesCells_data()
    {
        QTest::addColumn<RangeVector>("ranges");
        QTest::addColumn<QString>("expected");
        QTest::newRow("column, a flagged row") << RangeVector({flaggedColumn(0, {1})})
                                                     << "a!,B,c|d,e,f|g!,\xc3\xa9,i";
        QTest::newRow("row, a flagged column") << RangeVector({flaggedRow(2, {2})}) << "a,B,c|d,e,f|g!,\xc3\xa9,i";
        QTest::newRow("block") << RangeVector({Range(0, 0, 1, 1, IndexModel)}) << "a!,B,c|d!,e!,f|g,\xc3\xa9,i";
        QTest::newRow("open block") << RangeVector({Range(1, 1, RangeOpenEnd, RangeOpenEnd, IndexModel)})
                                    << "a,B,c|d,e!,f!|g,\xc3\xa9,i!";
        QTest::newRow("raw cell") << RangeVector({Range(1, 2, IndexRaw)}) << "a,B,c|d,e,f!|g,\xc3\xa9,i";
    }
    void coversTheRangesCells()
    {
        QFETCH(RangeVector, ranges);
        QFETCH(QString, expected);
        QVERIFY(writeFile(m_file, "a,B,c\r\nd,e,f\r\ng,\xc3\xa9,i\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const auto trip = undotest::roundTrip(
            model, pusher, new CellBytesEditCommand(&model, ranges, ranges, markLowerStart),
            [&](const char* step) {
                if (QByteArray(step) != "undo")
                    QCOMPARE(tableText(model), expected);
            });
        QG_VERIFY_ROUNDTRIP(trip);
    }

    // Only changed cells are kept and written: a cell the edit leaves alone keeps bytes that are
    // no valid text; a rewrite that changes nothing makes no undo step.
    void keepsOnlyChangedCells()
    {
        QVERIFY(writeFile(m_file, "X\xff,a\r\n\xc3\r\nb\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const QByteArrayList original = storedColumn(model, 0);
        const RangeVector column({Range(0, RangeKind::Column, IndexModel)});
        auto* command = new CellBytesEditCommand(&model, column, column, markLowerStart);
        QCOMPARE(command->changedCellCount(), std::size_t(1));
        QVERIFY(pusher.push(command));
        QCOMPARE(storedColumn(model, 0), QByteArrayList({"X\xff", "\xc3", "b!"}));
        pusher.undo();
        QCOMPARE(storedColumn(model, 0), original);

        const RangeVector first({Range(0, 0, IndexModel)});
        QVERIFY(!pusher.push(new CellBytesEditCommand(&model, first, first, markLowerStart)));
        QCOMPARE(stack.count(), 1);
    }

    // The selection after redo and undo is the one given; a step that grew cells, undone and
    // redone again and again, moves no record out of its place after the first redo.
    void selectionAndRepeatedSteps()
    {
        QVERIFY(writeFile(m_file, "ab,c\r\nde,f\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        const auto* store = qobject_cast<const EditableDataContainer*>(model.tableData().container());
        QVERIFY(store);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const RangeVector column({Range(0, RangeKind::Column, IndexModel)});
        const RangeVector selection({Range(1, 1, IndexModel)});
        QVERIFY(pusher.push(new CellBytesEditCommand(&model, column, selection, markLowerStart)));
        QCOMPARE(tableText(model), QStringLiteral("ab!,c|de!,f"));
        QVERIFY(model.isInSelection(Range(1, 1, IndexModel)));
        const std::size_t moved = store->movedRecordCount();
        model.setSelectionToCell(Range(0, 1, IndexModel));
        for (int round = 0; round < 3; ++round) {
            pusher.undo();
            QCOMPARE(tableText(model), QStringLiteral("ab,c|de,f"));
            QVERIFY(model.isInSelection(Range(1, 1, IndexModel)));
            pusher.redo();
            QCOMPARE(tableText(model), QStringLiteral("ab!,c|de!,f"));
        }
        QCOMPARE(store->movedRecordCount(), moved);
    }
};

QTEST_MAIN(TestCellBytesEditCommand)
#include "test_cell_bytes_edit_command.moc"
