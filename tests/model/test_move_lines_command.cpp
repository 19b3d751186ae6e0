/*
 * Moves rows and columns by a distance or in front of a given line, and checks the table, filters
 * and selection after the move and after its undo. Commands are built on a loaded model and pushed
 * through the protocol object, which works with a QUndoStack; the has_effect flag is already set
 * on construction. Column 0 of the fixture starts out equal to the raw row number, so its text
 * read from top to bottom is the row order. Selections and command arguments use model rows, which
 * skip hidden ones, while filters here sit on raw rows.
 */
#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/undo/MoveLinesCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// 12 rows; column 0 holds the row number, column 1 bytes that are not valid UTF-8.
QByteArray moveFixture()
{
    QByteArray bytes;
    for (int r = 0; r < 12; ++r)
        bytes += QByteArray::number(r) + ",\xff" + QByteArray::number(r) + ",c" + QByteArray::number(r) + "\n";
    return bytes;
}

// The fixture holds no "zzz", so what matters about this filter is where it sits. The raw row
// makes location.row1 directly comparable with raw positions.
FilterData rowFilter(int row)
{
    FilterData f;
    f.location = Range(row, RangeKind::Row, IndexRaw);
    f.pattern = QStringLiteral("zzz");
    compileFilterPattern(f);
    return f;
}


} // namespace

class TestMoveLinesCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    bool load(TableModel& model)
    {
        const QString file = m_dir.filePath(QStringLiteral("m.csv"));
        return writeFile(file, moveFixture()) && loadAndWait(model, file);
    }

private slots:
    void roundTrips_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("order");
        // Model rows 2, 3 and 6 are raw 2, 3 and 7. Among the visible rows, 2 and 3 pass 4 and 5,
        // and 7 passes 8 and 9; then hidden 6 is put back at raw place 6, giving 0 1 4 5 2 3 6 8 9
        // 7 10 11.
        QTest::newRow("rows 2, 3, 7 down by 2") << "relRows" << "0 1 4 5 2 3 6 8 9 7 10 11 !6";
        QTest::newRow("rows 5, 6 up by 2") << "relRowsUp" << "0 1 4 5 2 3 6 7 8 9 10 11 !6";
        // Taking out 2 and 7 and putting them before 5 gives 0 1 3 4 2 7 5 8 and so on; hidden 6
        // at its raw place 6 then lands between 7 and 5.
        QTest::newRow("rows 2 and 7 in front of 5") << "absRows" << "0 1 3 4 2 7 6 5 8 9 10 11 !6";
        QTest::newRow("rows 8 and 9 in front of 2") << "absRowsUp" << "0 1 8 9 2 3 6 4 5 7 10 11 !6";
        // The double space is the empty text of the row that takes the old last place; row 11 ends
        // up one further down, at raw row 12.
        QTest::newRow("last row down: the table grows") << "relGrow" << "0 1 2 3 4 5 6 7 8 9 10  11 !6";
        // The literal is split so that the 0 is not read as another digit of the hex escape.
        QTest::newRow("column 0 right by 1") << "relCols" << "\xff""0 ...";
    }

    // Hidden raw row 6 stays in place; the order of the visible rows is as the table says, and
    // undo and redo are exact.
    void roundTrips()
    {
        QFETCH(QString, op);
        QFETCH(QString, order);
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(load(model));
        model.setHiddenRows({6}, true);
        model.setFilters({rowFilter(9)}, false, false);
        // Declared after the model, so the stack and the commands it owns are destroyed before the
        // model they point to.
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Model rows skip the hidden raw row 6: model 6 is raw 7, model 8 raw 9.
        TableUndoCommand* command = nullptr;
        if (op == "relRows")
            command = new MoveRowsRelativeCommand(&model, RangeVector({rowRange(2), rowRange(3), rowRange(6)}), 2,
                                                  true);
        else if (op == "relRowsUp")
            command = new MoveRowsRelativeCommand(&model, RangeVector({Range(4, 0, 5, 1, IndexModel)}), -2, true);
        else if (op == "absRows")
            command = new MoveRowsAbsoluteCommand(&model, RangeVector({rowRange(2), rowRange(6)}), 5, true);
        else if (op == "absRowsUp")
            command = new MoveRowsAbsoluteCommand(&model, RangeVector({rowRange(7), rowRange(8)}), 2, true);
        else if (op == "relGrow")
            command = new MoveRowsRelativeCommand(&model, RangeVector({rowRange(10)}), 1, true);
        else if (op == "relCols")
            command = new MoveColsRelativeCommand(&model, RangeVector({Range(0, RangeKind::Column, IndexModel)}), 1, true);
        // Catches an op name in the table that matches no branch above.
        QVERIFY(command);
        QString afterRedo;
        // The order is read while the step named "redo" is current, so the comparison below does
        // not depend on the state in which the round trip leaves the model.
        const auto trip = undotest::roundTrip(model, pusher, command, [&](const char* step) {
            if (QByteArray(step) == "redo")
                afterRedo = rawColumnText(model, 0);
        });
        QG_VERIFY_ROUNDTRIP(trip);
        // After this move column 0 holds the bytes that are not valid UTF-8, so the row numbers
        // are looked for in column 1 instead.
        if (op == "relCols") {
            QCOMPARE(model.dataRaw(model.index(0, 1)).toString(), QStringLiteral("0"));
            return;
        }
        // Keeps the part before the "!" and cuts the one space left at its end; the number after
        // the "!" names the hidden row.
        const QString expectedOrder = order.section(QLatin1Char('!'), 0, 0).chopped(1);
        QCOMPARE(afterRedo, expectedOrder);
        // The hidden row keeps its raw place and stays hidden.
        QCOMPARE(trip.afterRedo.hiddenRows, (std::vector<int>{6}));
    }

    // The filter on a moved row follows it, as do the rows pushed aside.
    void filtersFollowTheirRows()
    {
        TableModel model;
        QVERIFY(load(model));
        model.setFilters({rowFilter(6), rowFilter(7)}, false, false);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Nothing is hidden here, so model and raw rows agree. Rows 5 and 6 go down by 1 and row 7
        // is pushed up: raw places 5, 6, 7 now hold old rows 7, 5, 6. The filter of row 6 is thus
        // at 7, and that of row 7 at 5.
        QVERIFY(pusher.push(
            new MoveRowsRelativeCommand(&model, RangeVector({Range(5, 0, 6, 0, IndexModel)}), 1, true)));
        const auto filters = model.getFilters();
        QCOMPARE(filters[0].location.row1, 7);
        QCOMPARE(filters[1].location.row1, 5);
        QVERIFY(model.isInSelection(Range(6, 0, IndexModel)));
        QVERIFY(model.isInSelection(Range(7, 0, IndexModel)));
        pusher.undo();
        QCOMPARE(model.getFilters()[0].location.row1, 6);
        QCOMPARE(model.getFilters()[1].location.row1, 7);
    }

    void absoluteMoveSelectsTheBlock()
    {
        TableModel model;
        QVERIFY(load(model));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // The rows are given as 7, 2 but arrive in table order, 2 before 7. One of them lay above
        // the target 5, so the block starts at 5 - 1 = 4.
        auto* command = new MoveRowsAbsoluteCommand(&model, RangeVector({rowRange(7), rowRange(2)}), 5, true);
        QVERIFY(pusher.push(command));
        QCOMPARE(command->firstMoved(), 4);
        QCOMPARE(rawColumnText(model, 0), QStringLiteral("0 1 3 4 2 7 5 6 8 9 10 11"));
        QVERIFY(model.isInSelection(Range(4, 0, IndexModel)));
        QVERIFY(model.isInSelection(Range(5, 0, IndexModel)));
        pusher.undo();
        QCOMPARE(rawColumnText(model, 0), QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11"));
    }

    // These commands are never pushed: the constructor alone decides has_effect. Refused are a
    // move above the top row, a distance of 0, an empty range list and a column range given to a
    // row command.
    void refusedMoves()
    {
        TableModel model;
        QVERIFY(load(model));
        QVERIFY(!MoveRowsRelativeCommand(&model, RangeVector({rowRange(0)}), -1, true).has_effect);
        QVERIFY(!MoveRowsRelativeCommand(&model, RangeVector({rowRange(3)}), 0, true).has_effect);
        QVERIFY(!MoveRowsRelativeCommand(&model, RangeVector(), 1, true).has_effect);
        QVERIFY(!MoveRowsRelativeCommand(&model, RangeVector({Range(1, RangeKind::Column, IndexModel)}), 1, true).has_effect);
        // Moving row 3 in front of itself still counts as a step, unlike a relative move by 0.
        QVERIFY(MoveRowsAbsoluteCommand(&model, RangeVector({rowRange(3)}), 3, true).has_effect);
    }
};

QTEST_MAIN(TestMoveLinesCommand)
#include "test_move_lines_command.moc"
