#include "support/ModelHelpers.h"
#include "undo_roundtrip.h"

#include "data/EditableDataContainer.h"
#include "model/undo/InsertLinesCommand.h"
#include "model/undo/RemoveLinesCommand.h"
#include "model/undo/SetModelDataCommand.h"
#include "model/undo/SortCommand.h"
#include "model/undo/UndoPushProtocol.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// Rows of several shapes around the name column (1): text the encoding cannot decode, a quoted
// cell, a row that stops before the column, a cell longer than a short cell's inline room.
const QByteArray kNames = "id,name,n\r\n1,Ada \xc3\xa9,2\r\n3,\"b, \"\"c\"\"\",4\r\n5,\xffx,6\r\n7\r\n"
                          "9,a name longer than sixteen bytes,10\r\n";

// The whole name column as a range: the model's open column, or the raw column as the bench
// driver builds it.
Range wholeNameColumn(const TableModel& model, bool raw)
{
    if (!raw)
        return colRange(1);
    Range name(0, 1, model.rowCountRaw() - 1, 1, IndexRaw);
    name.kind = RangeKind::Column;
    return name;
}

// Shapes the loaded table before a clear: hides raw row 2, transposes, or sorts by column 2
// descending through the sort command.
void prepareTable(TableModel& model, UndoPushProtocol& pusher, const QString& setup)
{
    if (setup == QLatin1String("hidden row"))
        model.setHiddenRows({2}, true);
    else if (setup == QLatin1String("transposed"))
        model.toggleTranspose();
    else if (setup == QLatin1String("sorted"))
        QVERIFY(pusher.push(new SortCommand(&model, SortState{1, 0, 2})));
}

} // namespace

class TestSetModelDataCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

private slots:
    void init()
    {
        m_file = m_dir.filePath(QStringLiteral("cells.csv"));
        QVERIFY(writeFile(m_file, "a,b\r\nc,d\r\ne,f\r\n"));
    }

    void growthIsUndoneExactly()
    {
        TableModel model;
        auto tester = attachTester(model);
        QVERIFY(loadAndWait(model, m_file));
        model.setHiddenRows({1}, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);

        // Model row 3 is raw row 4: two rows below the last.
        auto* command = new SetModelDataCommand(&model, RangeVector({cellWith(3, 1, QStringLiteral("far"))}), true, true);
        QVERIFY(pusher.push(command));
        QCOMPARE(command->rows_added, 2);
        QCOMPARE(model.rowCountRaw(), 5);
        QCOMPARE(model.dataRaw(model.index(4, 1)).toString(), QStringLiteral("far"));

        pusher.undo();
        QCOMPARE(model.rowCountRaw(), 3);
        QVERIFY(model.saveFile(false, false));
        QCOMPARE(readFile(m_file), QByteArray("a,b\r\nc,d\r\ne,f\r\n"));
        pusher.redo();
        QCOMPARE(model.dataRaw(model.index(4, 1)).toString(), QStringLiteral("far"));
    }

    void targetsFirstThenRanges()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Move-like: the targets get an empty text, the ranges the moved text; (1, 0) is both.
        RangeVector ranges({cellWith(1, 0, QStringLiteral("A")), cellWith(1, 1, QStringLiteral("B"))});
        RangeVector targets({cellWith(0, 0, QString()), cellWith(1, 0, QString())});
        QVERIFY(pusher.push(new SetModelDataCommand(&model, ranges, targets, true, true)));
        QCOMPARE(tableText(model), QStringLiteral(",b|A,B|e,f"));
        pusher.undo();
        QCOMPARE(tableText(model), QStringLiteral("a,b|c,d|e,f"));
    }

    void selectionsAndSortStates()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        model.setRowSortState({0, 0, 1});
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);

        Range block(0, 0, 1, 1, IndexModel);
        block.is_relative = true;
        block.relative_row_offset = block.relative_col_offset = 1;
        auto* command = new SetModelDataCommand(&model, RangeVector({block}), true, true);
        QVERIFY(pusher.push(command));
        QCOMPARE(model.getRowSortState(), SortState());
        QCOMPARE(model.getMainCell(), Range(1, 1, IndexModel));
        QCOMPARE(tableText(model), QStringLiteral(",|,|e,f"));
        model.setSelectionToCell(Range(2, 0, IndexModel));
        pusher.undo();
        QCOMPARE(model.getMainCell(), Range(1, 1, IndexModel));
        QCOMPARE(model.getRowSortState(), (SortState{0, 0, 1}));
        QCOMPARE(tableText(model), QStringLiteral("a,b|c,d|e,f"));

        // First the selection after redo, then the one after undo.
        auto* moved = new SetModelDataCommand(&model, RangeVector({cellWith(0, 0, QStringLiteral("z"))}), true, true);
        moved->setSelectionBeforeAndAfter(RangeVector({Range(2, 1, IndexModel)}), RangeVector({Range(0, 1, IndexModel)}));
        QVERIFY(pusher.push(moved));
        QCOMPARE(model.getMainCell(), Range(0, 0, IndexModel)); // no anchor: (0, 0) leads
        QVERIFY(model.isInSelection(Range(2, 1, IndexModel)));
        pusher.undo();
        QVERIFY(model.isInSelection(Range(0, 1, IndexModel)));
        QVERIFY(!model.isInSelection(Range(2, 1, IndexModel)));

        // Changing only the selection leaves sort states, matches and the file alone.
        model.setRowSortState({1, 0, 0});
        QSignalSpy matches(&model, &TableModel::updateFindReplaceMatchesSignal);
        QVERIFY(pusher.push(new ChangeSelectionCommand(&model, RangeVector({Range(2, 0, IndexModel)}),
                                                       RangeVector({Range(1, 0, IndexModel)}))));
        QVERIFY(model.isInSelection(Range(2, 0, IndexModel)));
        pusher.undo();
        QVERIFY(model.isInSelection(Range(1, 0, IndexModel)));
        QCOMPARE(model.getRowSortState(), (SortState{1, 0, 0}));
        QCOMPARE(matches.count(), 0);
    }

    // Old texts are kept as stored bytes: cells whose bytes are not valid UTF-8 come back
    // unchanged, for every kind of range and for both lists.
    void undoRestoresStoredBytes_data()
    {
        QTest::addColumn<RangeVector>("ranges");
        QTest::addColumn<RangeVector>("targets");
        Range column(0, 1, 3, 1, IndexModel);
        column.kind = RangeKind::Column;
        column.values = {QStringLiteral("x"), QStringLiteral("y")};
        Range row(1, 0, 1, RangeOpenEnd, IndexModel);
        row.kind = RangeKind::Row;
        Range block(0, 0, 2, 2, IndexModel);
        block.kind = RangeKind::Block;
        block.block_values = {{QStringLiteral("p"), QStringLiteral("q")}, {QStringLiteral("r")}};
        QTest::newRow("cell") << RangeVector({cellWith(0, 0, QStringLiteral("new"))}) << RangeVector();
        QTest::newRow("column, fill past the list") << RangeVector({column}) << RangeVector();
        QTest::newRow("open row") << RangeVector({row}) << RangeVector();
        QTest::newRow("block") << RangeVector({block}) << RangeVector();
        QTest::newRow("two lists, overlapping")
            << RangeVector({cellWith(1, 0, QStringLiteral("A"))})
            << RangeVector({cellWith(1, 0, QString()), cellWith(2, 2, QString())});
        QTest::newRow("growth past the table") << RangeVector({cellWith(5, 4, QStringLiteral("far"))}) << RangeVector();
    }

    void undoRestoresStoredBytes()
    {
        QFETCH(RangeVector, ranges);
        QFETCH(RangeVector, targets);
        QVERIFY(writeFile(m_file, "\xff\xfe,b,\"q\"\"\"\r\nc\x80,,d\r\ne,f\xc3,g\r\n"));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* command = targets.ranges.empty() ? new SetModelDataCommand(&model, ranges, true, true)
                                               : new SetModelDataCommand(&model, ranges, targets, true, true);
        const auto trip = undotest::roundTrip(model, pusher, command);
        QG_VERIFY_ROUNDTRIP(trip);
        QVERIFY(trip.afterRedo.saved != trip.before.saved);
        // Set B is held once, in the command's buffer, not as texts in the ranges.
        for (const Range& range : command->ranges.ranges) {
            QVERIFY(range.previous_values.empty());
            QVERIFY(range.previous_block_values.empty());
        }
        QVERIFY(command->savedRanges().cellCount() > 0);
    }

    // Clearing a loaded column and undoing it, again and again (the redo writes the emptied
    // texts, the undo the stored bytes): every cell goes back into the place its load gave it,
    // so the store does not grow with each step.
    void clearedColumnUndoneInPlace()
    {
        QVERIFY(writeFile(m_file, "id,name,n\r\n1,Ada \xc3\xa9,2\r\n3,\"b, \"\"c\"\"\",4\r\n5,\xffx,6\r\n"));
        const QByteArray original = readFile(m_file);
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        const auto* store = qobject_cast<const EditableDataContainer*>(model.tableData().container());
        QVERIFY(store);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        Range name(0, 1, model.rowCountRaw() - 1, 1, IndexRaw);
        name.kind = RangeKind::Column;
        QVERIFY(pusher.push(new SetModelDataCommand(&model, RangeVector({name}), false, true)));
        QCOMPARE(rawColumnText(model, 1), QStringLiteral("   "));
        for (int round = 0; round < 3; ++round) {
            pusher.undo();
            pusher.redo();
        }
        pusher.undo();
        QCOMPARE(store->movedRecordCount(), std::size_t(0));
        QVERIFY(model.saveFile(false, false));
        QCOMPARE(readFile(m_file), original);
    }

    // Clearing a whole column: the file after redo, after undo (the original) and after redo
    // again, on a plain table, with a hidden row (it keeps its text), transposed (a model
    // column is a stored row, whose cells are kept as bytes) and sorted (undo restores the
    // sorted table).
    void wholeColumnClear_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QByteArray>("cleared");
        QTest::addColumn<bool>("keptInPlace");
        const QByteArray plain = "id,,n\r\n1,,2\r\n3,,4\r\n5,,6\r\n7,,\r\n9,,10\r\n";
        QTest::newRow("plain, open model column") << "plain" << false << plain << true;
        QTest::newRow("plain, raw column") << "plain" << true << plain << true;
        QTest::newRow("hidden row")
            << "hidden row" << false << QByteArray("id,,n\r\n1,,2\r\n3,\"b, \"\"c\"\"\",4\r\n5,,6\r\n7,,\r\n9,,10\r\n") << false;
        QTest::newRow("transposed")
            << "transposed" << false
            << QByteArray("id,,3,5,7,9\r\nname,,\"b, \"\"c\"\"\",\xffx,,a name longer than sixteen bytes\r\n"
                          "n,,4,6,,10\r\n")
            << false;
        QTest::newRow("sorted") << "sorted" << false
                                << QByteArray("7,,\r\nid,,n\r\n9,,10\r\n5,,6\r\n3,,4\r\n1,,2\r\n") << true;
    }

    void wholeColumnClear()
    {
        QFETCH(QString, setup);
        QFETCH(bool, raw);
        QFETCH(QByteArray, cleared);
        QFETCH(bool, keptInPlace);
        QVERIFY(writeFile(m_file, kNames));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const QByteArray original = undotest::savedBytes(model);
        prepareTable(model, pusher, setup);
        const QByteArray before = undotest::savedBytes(model);
        auto* command = new SetModelDataCommand(&model, RangeVector({wholeNameColumn(model, raw)}), false, true);
        const auto trip = undotest::roundTrip(model, pusher, command);
        QG_VERIFY_ROUNDTRIP(trip);
        QCOMPARE(trip.afterRedo.saved, cleared);
        QCOMPARE(trip.afterUndo.saved, before);
        // A whole stored column keeps its cells where they are: the command holds no bytes.
        QCOMPARE(command->emptiesWholeLines(), keptInPlace);
        QCOMPARE(command->savedRanges().cellCount() == 0, keptInPlace);
        pusher.undo();
        if (setup == QLatin1String("sorted")) {
            pusher.undo();
            QCOMPARE(undotest::savedBytes(model), original);
        }
    }

    // Later commands around a whole-column clear: undoing all of them gives the file back,
    // redoing them the edited file again, twice over.
    void wholeColumnClearThenLaterCommands_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<QByteArray>("edited");
        QTest::newRow("edit in the cleared column") << "edit" << QByteArray("id,,n\r\n1,,2\r\n3,new,4\r\n5,,6\r\n7,,\r\n9,,10\r\n");
        QTest::newRow("edit past a short row's end")
            << "edit short row" << QByteArray("id,,n\r\n1,,2\r\n3,,4\r\n5,,6\r\n7,far,\r\n9,,10\r\n");
        QTest::newRow("column inserted before it")
            << "insert column" << QByteArray("id,,,n\r\n1,,,2\r\n3,,,4\r\n5,,,6\r\n7,,,\r\n9,,,10\r\n");
        QTest::newRow("the column removed") << "remove column" << QByteArray("id,n\r\n1,2\r\n3,4\r\n5,6\r\n7,\r\n9,10\r\n");
        QTest::newRow("rows sorted") << "sort" << QByteArray("7,,\r\nid,,n\r\n9,,10\r\n5,,6\r\n3,,4\r\n1,,2\r\n");
        QTest::newRow("a row removed") << "remove row" << QByteArray("id,,n\r\n1,,2\r\n5,,6\r\n7,,\r\n9,,10\r\n");
        QTest::newRow("cleared again") << "clear" << QByteArray("id,,n\r\n1,,2\r\n3,,4\r\n5,,6\r\n7,,\r\n9,,10\r\n");
    }

    void wholeColumnClearThenLaterCommands()
    {
        QFETCH(QString, later);
        QFETCH(QByteArray, edited);
        QVERIFY(writeFile(m_file, kNames));
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const QByteArray original = undotest::savedBytes(model);
        QVERIFY(pusher.push(new SetModelDataCommand(&model, RangeVector({wholeNameColumn(model, false)}), false, true)));
        TableUndoCommand* next = nullptr;
        if (later == QLatin1String("edit"))
            next = new SetModelDataCommand(&model, RangeVector({cellWith(2, 1, QStringLiteral("new"))}), false, true);
        else if (later == QLatin1String("edit short row"))
            next = new SetModelDataCommand(&model, RangeVector({cellWith(4, 1, QStringLiteral("far"))}), false, true);
        else if (later == QLatin1String("insert column"))
            next = new InsertColsCommand(&model, RangeVector({colRange(1)}), 1, true, false);
        else if (later == QLatin1String("remove column"))
            next = new RemoveColsCommand(&model, RangeVector({colRange(1)}), false);
        else if (later == QLatin1String("sort"))
            next = new SortCommand(&model, SortState{1, 0, 2});
        else if (later == QLatin1String("remove row"))
            next = new RemoveRowsCommand(&model, RangeVector({rowRange(2)}), false);
        else
            next = new SetModelDataCommand(&model, RangeVector({wholeNameColumn(model, true)}), false, true);
        QVERIFY(pusher.push(next));
        QCOMPARE(undotest::savedBytes(model), edited);
        for (int round = 0; round < 2; ++round) {
            pusher.undo();
            pusher.undo();
            QCOMPARE(undotest::savedBytes(model), original);
            pusher.redo();
            pusher.redo();
            QCOMPARE(undotest::savedBytes(model), edited);
        }
    }

    // A caller that filled value set B itself (the in-cell editor) gets those texts back.
    void callerFilledOldTexts()
    {
        TableModel model;
        QVERIFY(loadAndWait(model, m_file));
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        Range column(0, 0, 2, 0, IndexModel);
        column.kind = RangeKind::Column;
        column.values = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        column.previous_values = {QStringLiteral("a"), QStringLiteral("c\u00e9")};
        QVERIFY(pusher.push(new SetModelDataCommand(&model, RangeVector({column}), true, false)));
        QCOMPARE(tableText(model), QStringLiteral("1,b|2,d|3,f"));
        pusher.undo();
        // Past the caller's list the fill is empty, never the redo's text.
        QCOMPARE(tableText(model), QString::fromUtf8("a,b|c\u00e9,d|,f"));
    }

    void autoFitRequests()
    {
        TableModel model;
        QSignalSpy rowsAll(&model, &TableModel::enforceAutoFitRowHeightsAllSignal);
        QSignalSpy colsAll(&model, &TableModel::enforceAutoFitColWidthsAllSignal);
        QSignalSpy rows(&model, &TableModel::enforceAutoFitRowHeightsSignal);
        QSignalSpy cols(&model, &TableModel::enforceAutoFitColWidthsSignal);
        model.enforceAutoFitForRanges(RangeVector({Range(0, 0, 3, 3, IndexModel), Range(5, 1, IndexModel)}));
        QCOMPARE(rowsAll.count(), 1);
        QCOMPARE(colsAll.count(), 1);
        QCOMPARE(rows.count(), 0);
        model.enforceAutoFitForRanges(
            RangeVector({Range(5, 2, IndexModel), Range(3, 1, IndexModel), Range(5, 1, IndexModel)}));
        QCOMPARE(rows.last().at(0).value<std::vector<int>>(), (std::vector<int>{3, 5}));
        QCOMPARE(cols.last().at(0).value<std::vector<int>>(), (std::vector<int>{1, 2}));
        model.enforceAutoFitForRanges(RangeVector({Range(4, RangeKind::Row, IndexModel)}));
        QCOMPARE(rows.last().at(0).value<std::vector<int>>(), (std::vector<int>{4}));
        QCOMPARE(colsAll.count(), 2);
        model.enforceAutoFit({}, {2});
        QCOMPARE(rows.count(), 2);
        QCOMPARE(cols.count(), 2);
    }
};

QTEST_MAIN(TestSetModelDataCommand)
#include "test_set_model_data_command.moc"
