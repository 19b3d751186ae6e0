/*
 * Checks the undo commands that filter, hide or switch off rows and columns, none of which may
 * alter the saved file. Each test loads the same small table of people, pushes commands through an
 * UndoPushProtocol and compares which raw rows or columns the model still shows. Filters and
 * hidden lists act together: a row is shown only if neither hides it, and undo must bring back the
 * former lists, selection and sort states. One test cancels a filter run midway to see that the
 * earlier filters stay in force.
 */
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/undo/ApplyFiltersCommand.h"
#include "model/undo/ApplyHiddenColsCommand.h"
#include "model/undo/ApplyHiddenDisabledColsCommand.h"
#include "model/undo/ApplyHiddenDisabledRowsCommand.h"
#include "model/undo/ApplyHiddenRowsCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// Model rows count only what is shown, so each one is mapped back to its raw row. With raw row 2
// hidden, model row 2 yields 3, and the expected lists can name rows by their place in the file.
std::vector<int> shownRawRows(const TableModel& model)
{
    std::vector<int> out;
    for (int r = 0; r < model.rowCountModel(); ++r)
        out.push_back(model.tableData().rawRowFromModelRow(r));
    return out;
}

} // namespace

class TestFilterCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    // A header row, eight data rows and a cell whose bytes are not valid UTF-8.
    static QByteArray fixtureBytes()
    {
        return "name,n,x\r\nMarta,1,a\r\nBob,2,\xff\xfe\r\nKarl,3,c\r\nAda,4,d\r\n"
               "Carla,5,e\r\nbart,6,f\r\nEve,7,g\r\nArno,8,h\r\n";
    }

    // With one header row, column filters leave raw row 0 shown: its cell "name" does not match
    // *ar*, yet 0 is in the expected list.
    void load(TableModel& model)
    {
        QVERIFY(writeFile(m_file, fixtureBytes()));
        QVERIFY(loadAndWait(model, m_file));
        model.num_header_rows = 1;
    }

private slots:
    void init() { m_file = m_dir.filePath(QStringLiteral("people.csv")); }

    void everyCommandRoundTrips_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<std::vector<int>>("shownAfterRedo");
        // Matching ignores case: *ar* finds Marta, Karl, Carla, bart and also Arno, which are raw
        // rows 1, 3, 5, 6 and 8.
        QTest::newRow("column filter") << "filters" << std::vector<int>{0, 1, 3, 5, 6, 8};
        // Rows 4 and 7 come back, but row 2 is also in the hidden list and stays away.
        QTest::newRow("clear filters") << "clear filters" << std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8};
        QTest::newRow("hide rows") << "hide rows" << std::vector<int>{0, 1, 4, 5, 6, 7, 8};
        QTest::newRow("hide columns") << "hide cols" << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
        // The column filter still hides rows 2, 4 and 7 here, so switching off the hidden row 2
        // does not bring it into view.
        QTest::newRow("switch off hidden rows") << "switch off rows" << std::vector<int>{0, 1, 3, 5, 6, 8};
        QTest::newRow("switch off hidden columns") << "switch off cols" << std::vector<int>{0, 1, 3, 5, 6, 8};
    }
    void everyCommandRoundTrips()
    {
        QFETCH(QString, command);
        QFETCH(std::vector<int>, shownAfterRedo);
        TableModel model;
        auto tester = attachTester(model);
        load(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const RangeVector selection({Range(1, 0, IndexModel)});
        // These commands need something to clear or switch off. It is set on the model directly,
        // not through the stack, so a single undo must lead back to exactly this state.
        if (command == "clear filters" || command.startsWith("switch off")) {
            model.setFilters({filterOn(RangeKind::Column, 0, QStringLiteral("*ar*"))}, true, false); // hides rows 2, 4, 7
            model.setHiddenCols({2}, true);
            model.setHiddenRows({2}, true);
        }
        TableUndoCommand* cmd = nullptr;
        if (command == "filters")
            cmd = new ApplyFiltersCommand(&model, selection, {filterOn(RangeKind::Column, 0, QStringLiteral("*ar*"))}, true);
        else if (command == "clear filters")
            cmd = new ApplyFiltersCommand(&model, selection, {}, true);
        else if (command == "hide rows")
            cmd = new ApplyHiddenRowsCommand(&model, selection, {3, 2}, true);
        else if (command == "hide cols")
            cmd = new ApplyHiddenColsCommand(&model, selection, {1}, true);
        else if (command == "switch off rows")
            cmd = new ApplyHiddenDisabledRowsCommand(&model, selection, {{0, 8}}, true);
        else
            cmd = new ApplyHiddenDisabledColsCommand(&model, selection, {{0, 2}}, true);
        const std::vector<int> shownBefore = shownRawRows(model);
        const int colsBefore = model.columnCountModel();
        QByteArray redone;
        undotest::verifyRoundTrip(model, pusher, cmd, &redone);
        if (QTest::currentTestFailed())
            return;
        // Hidden rows and columns are still part of the file, so a save writes all of them,
        // including the undecodable bytes.
        QCOMPARE(redone, fixtureBytes());
        QCOMPARE(shownRawRows(model), shownAfterRedo);
        pusher.undo();
        QCOMPARE(shownRawRows(model), shownBefore);
        QCOMPARE(model.columnCountModel(), colsBefore);
    }

    void clearingFiltersAndUndoingKeepsTheirOrder()
    {
        TableModel model;
        load(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // The filter on column 1 comes before the one on column 0 on purpose: the comparison after
        // undo fails if the list comes back sorted by column. Together they leave raw rows 3, 4,
        // 5, 6 and 8, since Eve passes "> 2" but has no a.
        const std::vector<FilterData> list{filterOn(RangeKind::Column, 1, QStringLiteral("> 2")),
                                           filterOn(RangeKind::Column, 0, QStringLiteral("*a*"))};
        QVERIFY(pusher.push(new ApplyFiltersCommand(&model, model.getSelection(), list, true)));
        const std::vector<int> filtered = shownRawRows(model);
        QCOMPARE(filtered, (std::vector<int>{0, 3, 4, 5, 6, 8}));
        QVERIFY(pusher.push(new ApplyFiltersCommand(&model, model.getSelection(), {}, true)));
        QVERIFY(model.getFilters().empty());
        QCOMPARE(model.rowCountModel(), 9);
        pusher.undo();
        QCOMPARE(model.getFilters(), list);
        QCOMPARE(shownRawRows(model), filtered);
    }

    void onlyColumnFiltersOpenTheDialog()
    {
        TableModel model;
        load(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // This signal serves as the mark of a progress dialog: a row filter must not emit it, a
        // column filter emits it once.
        QSignalSpy dialogs(&model, &TableModel::closeLauncherAggresivelySignal);
        QSignalSpy rowFits(&model, &TableModel::enforceAutoFitRowHeightsSignal);
        QVERIFY(pusher.push(
            new ApplyFiltersCommand(&model, model.getSelection(), {filterOn(RangeKind::Row, 2, QStringLiteral("> 1"))}, true)));
        QCOMPARE(dialogs.count(), 0);
        QCOMPARE(model.columnCountModel(), 1); // only column 1 of row 2 holds a number above 1
        // The last request to fit row heights names raw row 2, the row the filter stands on.
        QCOMPARE(rowFits.last().at(0).value<std::vector<int>>(), std::vector<int>{2});
        QVERIFY(pusher.push(
            new ApplyFiltersCommand(&model, model.getSelection(), {filterOn(RangeKind::Column, 1, QStringLiteral("> 1"))}, true)));
        QCOMPARE(dialogs.count(), 1);
        QVERIFY(!model.hasProgressDialog());
    }

    // A cancelled run keeps the former list and its results; the next rebuild agrees.
    void cancelledRunKeepsTheFormerFilters()
    {
        TableModel model;
        load(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        const std::vector<FilterData> first{filterOn(RangeKind::Column, 1, QStringLiteral("> 4"))};
        QVERIFY(pusher.push(new ApplyFiltersCommand(&model, model.getSelection(), first, true)));
        QCOMPARE(shownRawRows(model), (std::vector<int>{0, 5, 6, 7, 8}));

        // The signal is emitted while the filters are being applied, so connecting it to the
        // cancel slot stops the run from within push.
        const auto cancel =
            connect(&model, &TableModel::closeLauncherAggresivelySignal, &model, &TableModel::onProgressUpdateCanceled);
        auto* cmd = new ApplyFiltersCommand(&model, model.getSelection(),
                                            {first.front(), filterOn(RangeKind::Column, 0, QStringLiteral("E*"))}, true);
        // A cancelled command is still accepted by push; has_effect is what tells that it changed
        // nothing.
        QVERIFY(pusher.push(cmd));
        // Without this, later filter runs on the model would be cancelled too.
        disconnect(cancel);
        QVERIFY(!cmd->has_effect);
        QVERIFY(!model.hasProgressDialog());
        QCOMPARE(model.getFilters(), first);
        // Hiding a row makes the model work out the shown rows again. The kept filter "> 4" gives
        // 5, 6, 7 and 8, less the hidden 8; had the cancelled "E*" slipped in, only Eve in row 7
        // would be left beside the header.
        QVERIFY(pusher.push(new ApplyHiddenRowsCommand(&model, model.getSelection(), {8}, true)));
        QCOMPARE(shownRawRows(model), (std::vector<int>{0, 5, 6, 7}));
        QCOMPARE(model.getFilters(), first);
    }

    void equalHiddenSetsMakeNoStep()
    {
        TableModel model;
        load(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        model.setHiddenRows({4, 2}, true);
        model.setHiddenCols({1}, true);
        // The order does not count: {2, 4} equals the {4, 2} set above, so push refuses the
        // command and the stack stays empty.
        QVERIFY(!pusher.push(new ApplyHiddenRowsCommand(&model, model.getSelection(), {2, 4}, true)));
        QVERIFY(!pusher.push(new ApplyHiddenColsCommand(&model, model.getSelection(), {1}, true)));
        // A repeated index does count as a difference, even though the same rows are hidden.
        QVERIFY(pusher.push(new ApplyHiddenRowsCommand(&model, model.getSelection(), {2, 4, 4}, true)));
        // The switched-off lists always make a step.
        QVERIFY(pusher.push(new ApplyHiddenDisabledRowsCommand(&model, model.getSelection(), {}, true)));
        QVERIFY(pusher.push(new ApplyHiddenDisabledColsCommand(&model, model.getSelection(), {}, true)));
        QCOMPARE(stack.count(), 3);
    }

    void selectionAndSortStatesAroundHiding()
    {
        TableModel model;
        load(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Nothing is hidden yet, so model and raw rows are the same at this point.
        model.setSelection(RangeVector({Range(3, 0, IndexModel), Range(5, 1, IndexModel)}), true);
        const RangeVector before = model.getSelection();
        const SortState rows{1, 0, 1};
        const SortState cols{0, 1, 2};
        model.setRowSortState(rows);
        model.setColSortState(cols);
        QVERIFY(pusher.push(new ApplyHiddenRowsCommand(&model, model.getSelection(), {3}, true)));
        // Raw row 3 is hidden: its cell left the selection, raw (5, 1) is model (4, 1) now.
        QVERIFY(!model.isInSelection(Range(3, 0, IndexModel)));
        QVERIFY(model.isInSelection(Range(4, 1, IndexModel)));
        // Hiding rows clears the sort states of both rows and columns, and undo has to restore
        // both.
        QCOMPARE(model.getRowSortState(), SortState());
        QCOMPARE(model.getColSortState(), SortState());
        pusher.undo();
        QCOMPARE(model.getSelection(), before);
        QCOMPARE(model.getRowSortState(), rows);
        QCOMPARE(model.getColSortState(), cols);

        // Each trip ends with an undo that restores both sort states, so the next command starts
        // from the same state. A failed check leaves only the lambda, and the calls after it still
        // run.
        const auto roundTrip = [&](TableUndoCommand* cmd) {
            QVERIFY(pusher.push(cmd));
            QCOMPARE(model.getRowSortState(), SortState());
            pusher.undo();
            QCOMPARE(model.getRowSortState(), rows);
            QCOMPARE(model.getColSortState(), cols);
        };
        roundTrip(new ApplyHiddenColsCommand(&model, model.getSelection(), {0}, true));
        roundTrip(new ApplyHiddenDisabledRowsCommand(&model, model.getSelection(), {{1, 2}}, true));
        roundTrip(new ApplyHiddenDisabledColsCommand(&model, model.getSelection(), {{1, 2}}, true));
        roundTrip(new ApplyFiltersCommand(&model, model.getSelection(), {filterOn(RangeKind::Row, 1, QStringLiteral("1"))}, true));
    }
};

// This macro defines main, so the file builds as a test program of its own. The moc include after
// it supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(TestFilterCommands)
#include "test_filter_commands.moc"
