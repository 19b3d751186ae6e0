#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/DuplicateLinesCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// 12 rows; column 0 the row number, column 1 bytes that are not valid UTF-8.
QByteArray fixtureBytes()
{
    QByteArray bytes;
    for (int r = 0; r < 12; ++r)
        bytes += QByteArray::number(r) + ",\xfe" + QByteArray::number(r) + ",\"c\r\n" + QByteArray::number(r) + "\"\n";
    return bytes;
}

FilterData filterOn(RangeKind kind, int index)
{
    FilterData f;
    f.location = Range(index, kind, IndexRaw);
    f.pattern = QStringLiteral("zzz");
    compileFilterPattern(f);
    return f;
}


Range rowRange(int row) { return Range(row, RangeKind::Row, IndexModel); }

} // namespace

class TestDuplicateLinesCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool load(TableModel& model)
    {
        const QString file = m_dir.filePath(QStringLiteral("d.csv"));
        return writeFile(file, fixtureBytes()) && loadAndWait(model, file);
    }

private slots:
    void roundTrips_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("order");
        QTest::newRow("rows 2 and 5 once") << "rows" << "0 1 2 2 3 4 5 5 6 7 8 9 10 11";
        QTest::newRow("row 4 three times") << "rowTimes" << "0 1 2 3 4 3 3 3 5 6 7 8 9 10 11";
        QTest::newRow("row 3 before, hidden row after it") << "rowBefore" << "0 1 2 3 3 4 5 6 7 8 9 10 11";
        QTest::newRow("column 1 twice") << "cols" << "0 1 2 3 4 5 6 7 8 9 10 11";
    }

    // Exact redo, undo and redo again, with a hidden row and filters on both axes.
    void roundTrips()
    {
        QFETCH(QString, op);
        QFETCH(QString, order);
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model));
        model.setHiddenRows({4}, true);
        model.setFilters({filterOn(RangeKind::Row, 9), filterOn(RangeKind::Column, 2)}, false, false);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        TableUndoCommand* command = nullptr;
        if (op == "rows") // model rows 2 and 4 are raw rows 2 and 5
            command = new DuplicateRowsCommand(&model, RangeVector({rowRange(2), rowRange(4)}), 1, false, true);
        else if (op == "rowTimes")
            command = new DuplicateRowsCommand(&model, RangeVector({rowRange(3)}), 3, false, true);
        else if (op == "rowBefore")
            command = new DuplicateRowsCommand(&model, RangeVector({rowRange(3)}), 1, true, true);
        else if (op == "cols")
            command = new DuplicateColsCommand(&model, RangeVector({Range(1, RangeKind::Column, IndexModel)}), 2, false, true);
        QVERIFY(command);
        QString afterRedo;
        const auto trip = undotest::roundTrip(model, pusher, command, [&](const char* step) {
            if (QByteArray(step) == "redo")
                afterRedo = rawColumnText(model, 0);
        });
        QG_VERIFY_ROUNDTRIP(trip);
        if (op == "rowTimes") {
            // The copies of raw row 3 go in front of model row 4 (raw 5): the hidden raw row 4
            // stays where it is.
            QCOMPARE(trip.afterRedo.hiddenRows, (std::vector<int>{4}));
        }
        QCOMPARE(afterRedo, order);
        if (op == "cols")
            QCOMPARE(trip.afterRedo.rawCols, 5);
    }

    // Rows 2 and 5, once: copies at 3 and 7, the selection on them; undo restores the table.
    void duplicateRowsSelection()
    {
        TableModel model;
        QVERIFY(load(model));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new DuplicateRowsCommand(&model, RangeVector({rowRange(2), rowRange(5)}), 1, false, true)));
        QCOMPARE(rawColumnText(model, 0), QStringLiteral("0 1 2 2 3 4 5 5 6 7 8 9 10 11"));
        QVERIFY(model.isInSelection(Range(3, 0, IndexModel)));
        QVERIFY(model.isInSelection(Range(7, 0, IndexModel)));
        QVERIFY(!model.isInSelection(Range(2, 0, IndexModel)));
        QCOMPARE(model.dataRaw(model.index(7, 1)).toString(), model.dataRaw(model.index(6, 1)).toString());
        pusher.undo();
        QCOMPARE(rawColumnText(model, 0), QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11"));
    }

    // Row 4 three times: rows 5 to 7 are copies, the selection lands on row 7, a filter on
    // row 9 moves to row 12.
    void duplicateRowManyTimes()
    {
        TableModel model;
        QVERIFY(load(model));
        model.setFilters({filterOn(RangeKind::Row, 9)}, false, false);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new DuplicateRowsCommand(&model, RangeVector({rowRange(4)}), 3, false, true)));
        QCOMPARE(rawColumnText(model, 0), QStringLiteral("0 1 2 3 4 4 4 4 5 6 7 8 9 10 11"));
        QCOMPARE(model.getMainCell().row1, 7);
        QCOMPARE(model.getFilters().front().location.row1, 12);
    }

    void emptySelectionSelectsFirstCell()
    {
        TableModel model;
        QVERIFY(load(model));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new DuplicateRowsCommand(&model, RangeVector(), 1, false, true)));
        QCOMPARE(model.rowCountRaw(), 12);
        QCOMPARE(model.getMainCell(), Range(0, 0, IndexModel));
    }

    // A whole-column selection duplicates every row; the column range becomes one cell per row.
    void wholeColumnDuplicatesEveryRow()
    {
        TableModel model;
        QVERIFY(load(model));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(
            new DuplicateRowsCommand(&model, RangeVector({Range(0, RangeKind::Column, IndexModel)}), 1, false, true)));
        QCOMPARE(model.rowCountRaw(), 24);
        QCOMPARE(model.numSelectedCells(), 12);
        QVERIFY(model.isInSelection(Range(23, 0, IndexModel)));
    }
};

QTEST_MAIN(TestDuplicateLinesCommand)
#include "test_duplicate_lines_command.moc"
