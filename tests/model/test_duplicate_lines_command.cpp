#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/undo/DuplicateColsCommand.h"

#include <QTemporaryDir>
#include <QSet>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// 12 rows; column 0 the row number, column 1 bytes that are not valid UTF-8.
QByteArray duplicateFixture()
{
    QByteArray bytes;
    for (int r = 0; r < 12; ++r)
        bytes += QByteArray::number(r) + ",\xfe" + QByteArray::number(r) + ",\"c\r\n" + QByteArray::number(r) + "\"\n";
    return bytes;
}


} // namespace

class TestDuplicateLinesCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool load(TableModel& model)
    {
        const QString file = m_dir.filePath(QStringLiteral("d.csv"));
        return writeFile(file, duplicateFixture()) && loadAndWait(model, file);
    }

    static constexpr int LargeRows = 10000;

    // The smallest table that takes the worker: 10000 rows of "a<r>,b<r>,\xff<r>".
    bool loadLarge(TableModel& model)
    {
        const QString file = m_dir.filePath(QStringLiteral("large.csv"));
        if (!QFile::exists(file)) {
            QByteArray bytes;
            for (int r = 0; r < LargeRows; ++r) {
                const QByteArray n = QByteArray::number(r);
                bytes += "a" + n + ",b" + n + ",\xff" + n + "\n";
            }
            if (!writeFile(file, bytes))
                return false;
        }
        return loadAndWait(model, file);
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
        model.setFilters({filterOn(RangeKind::Row, 9, QStringLiteral("zzz")), filterOn(RangeKind::Column, 2, QStringLiteral("zzz"))}, false, false);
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
        model.setFilters({filterOn(RangeKind::Row, 9, QStringLiteral("zzz"))}, false, false);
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

    // From 10000 model rows the columns are read and written on the data layer's worker behind
    // "Duplicating columns..."; undo shows "Undoing duplicated columns..." without a working
    // Cancel. Redo, undo and redo again are exact.
    void duplicateColsThroughTheWorker()
    {
        TableModel model;
        QVERIFY(loadLarge(model));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Each open dialog as (label, whether Cancel works): read while the worker runs (the
        // caller waits in an event loop) and at each progress report.
        QSet<QString> dialogs;
        const auto note = [&] {
            if (model.hasProgressDialog())
                dialogs << model.progressLabel() + (model.progressCancelEnabled() ? " +cancel" : " -cancel");
        };
        connect(&model, &TableModel::closeLauncherAggresivelySignal, this,
                [&] { QTimer::singleShot(0, this, note); });
        connect(&model, &TableModel::updateProgressSignal, this, [&](float) { note(); });
        auto* command =
            new DuplicateColsCommand(&model, RangeVector({Range(1, RangeKind::Column, IndexModel)}), 1, false, true);
        QVERIFY(command->useWorker);
        QCOMPARE(int(command->duplicatedData.size()), 1);
        QCOMPARE(int(command->duplicatedData.front().size()), LargeRows);
        const auto trip = undotest::roundTrip(model, pusher, command);
        QG_VERIFY_ROUNDTRIP(trip);
        QCOMPARE(trip.afterRedo.rawCols, 4);
        QCOMPARE(model.dataRaw(model.index(9999, 2)).toString(), QStringLiteral("b9999"));
        QVERIFY(!model.hasProgressDialog());
        QVERIFY2(dialogs.contains(QStringLiteral("Duplicating columns... +cancel")), qPrintable(dialogs.values().join(';')));
        QVERIFY2(dialogs.contains(QStringLiteral("Undoing duplicated columns... -cancel")), qPrintable(dialogs.values().join(';')));
    }

    // Cancelled while the columns are read: nothing is pushed and no dialog stays open.
    void duplicateColsCancelledWhileReading()
    {
        TableModel model;
        QVERIFY(loadLarge(model));
        const QByteArray before = undotest::savedBytes(model);
        connect(&model, &TableModel::closeLauncherAggresivelySignal, &model, &TableModel::onProgressUpdateCanceled);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(!pusher.push(
            new DuplicateColsCommand(&model, RangeVector({Range(1, RangeKind::Column, IndexModel)}), 1, false, true)));
        QCOMPARE(stack.count(), 0);
        QVERIFY(!model.hasProgressDialog());
        QCOMPARE(undotest::savedBytes(model), before);
    }

    // Cancelled during a later redo's write: the table is as before the command, and the
    // step's undo changes nothing.
    void duplicateColsCancelledWhileWriting()
    {
        TableModel model;
        QVERIFY(loadLarge(model));
        model.setHiddenCols({2}, true);
        const undotest::ModelState before = undotest::captureState(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* command =
            new DuplicateColsCommand(&model, RangeVector({Range(0, RangeKind::Column, IndexModel)}), 2, false, true);
        QVERIFY(pusher.push(command));
        QVERIFY(command->done);
        pusher.undo();
        connect(&model, &TableModel::closeLauncherAggresivelySignal, &model, &TableModel::onProgressUpdateCanceled);
        pusher.redo();
        QVERIFY(!command->done);
        QVERIFY(!model.hasProgressDialog());
        const undotest::ModelState cancelled = undotest::captureState(model);
        QVERIFY2(cancelled == before, qPrintable(undotest::describe(cancelled).left(300)));
        QCOMPARE(stack.index(), 1);
        pusher.undo();
        QVERIFY(undotest::captureState(model) == before);
    }

    // The model's row copy writes stored bytes onto the row offset places away and tells the
    // views; addHiddenCols hides raw columns in the data layer only.
    void duplicateRowAndHiddenCols()
    {
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.duplicateRow(2, 3));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(model.cellBytesModel(5, 1), model.cellBytesModel(2, 1));
        QCOMPARE(model.cellBytesModel(5, 1), CharVec(std::string_view("\xfe" "2")));
        QCOMPARE(model.rowCountRaw(), 12);
        model.addHiddenCols({1});
        QCOMPARE(model.columnCountModel(), 2);
        QVERIFY(model.getHiddenCols().empty());
        model.removeHiddenCols({1});
        QCOMPARE(model.columnCountModel(), 3);
    }
};

QTEST_MAIN(TestDuplicateLinesCommand)
#include "test_duplicate_lines_command.moc"
