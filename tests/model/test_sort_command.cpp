/*
 * Checks the undo command that sorts rows or columns, on a ten-row CSV whose order after each sort
 * can be worked out by hand. A test loads the fixture and builds a SortCommand, which computes the
 * permutation in its constructor; pushing it through UndoPushProtocol then moves the lines.
 * Results are read back as the names in raw column 0, hidden lines, filters, sort states,
 * selection and saved bytes. Separate tests cancel during the constructor, redo and undo, and
 * expect one complete order or the other with no progress dialog left open.
 */
#include "undo_roundtrip.h"

#include "core/FilterPattern.h"
#include "model/undo/SortCommand.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace modeltest;

namespace {

// Reports the next row reorder as interrupted and the user's cancel with it, as a reorder
// stopped half-way by the progress dialog would.
class InterruptingModel : public TableModel
{
public:
    InterruptingModel()
    {
        connect(this, &TableModel::refreshHeadersSignal, this, [this](Axis axis) {
            if (axis != Axis(0))
                return;
            if (hasProgressDialog() && (dialogLabels.isEmpty() || dialogLabels.last() != progressLabel()))
                dialogLabels << progressLabel();
            if (!interruptNextRowReorder)
                return;
            // Cleared before the cancel is raised, so that the reorder which puts the rows back is
            // not stopped in its turn.
            interruptNextRowReorder = false;
            sort_cancelled = true;
            onProgressUpdateCanceled();
        });
    }
    bool interruptNextRowReorder = false;
    // The labels of the progress dialogs open while rows moved, repeats folded.
    QStringList dialogLabels;
};

// Reads through rowCountRaw and dataRaw, so hidden rows are listed too: with r7 hidden the result
// still has all ten names.
QString rawColumn(const TableModel& model, int col)
{
    QStringList out;
    for (int r = 0; r < model.rowCountRaw(); ++r)
        out << model.dataRaw(model.index(r, col)).toString();
    return out.join(QLatin1Char(','));
}

const QString kStored = QStringLiteral("r0,r1,r2,r3,r4,r5,r6,r7,r8,r9");
// By amount, ascending: raw row i goes to kAscending[i].
const std::vector<int> kAscending{3, 1, 4, 5, 6, 7, 8, 2, 9, 0};

} // namespace

class TestSortCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    // Ten rows: name, amount and a text; row 3's text is not valid UTF-8.
    static QByteArray fixtureBytes()
    {
        // The amounts all differ, so each sort by them has exactly one right order and no result
        // hangs on how ties are broken. A zero byte cannot be added here: the QByteArray made from
        // a literal ends at the first one.
        return "r0,50,a\r\nr1,10,b\r\nr2,60,c\r\nr3,70,\xe9\xff\r\nr4,80,e\r\n"
               "r5,90,f\r\nr6,95,g\r\nr7,15,h\r\nr8,99,i\r\nr9,5,j\r\n";
    }

    void load(TableModel& model, bool read_only = false)
    {
        QVERIFY(writeFile(m_file, fixtureBytes()));
        QVERIFY(loadAndWait(model, m_file, false, read_only));
    }

private slots:
    // Qt Test runs init() before each test function and each data row. The path stays the same;
    // load() writes the fixture to it again.
    void init() { m_file = m_dir.filePath(QStringLiteral("amounts.csv")); }

    void sortsRoundTrip_data()
    {
        QTest::addColumn<SortState>("state");
        QTest::addColumn<int>("headerLines");
        QTest::addColumn<QString>("names");
        QTest::newRow("rows ascending") << SortState{0, 0, 1} << 0 << "r9,r1,r7,r0,r2,r3,r4,r5,r6,r8";
        QTest::newRow("rows descending") << SortState{1, 0, 1} << 0 << "r8,r6,r5,r4,r3,r2,r0,r7,r1,r9";
        // Rows 0 and 1 are held in place and the rest sorted below them: r9 (5), r7 (15), r2 (60)
        // and so on. Sorted with the others, r1 (10) would stand between r9 and r7.
        QTest::newRow("two header rows stay") << SortState{0, 0, 1} << 2 << "r0,r1,r9,r7,r2,r3,r4,r5,r6,r8";
        // Row 3's invalid bytes rank above the letters, so the descending order starts with r3 and
        // goes on from j (r9) down to a (r0).
        QTest::newRow("rows by the invalid bytes' column")
            << SortState{1, 0, 2} << 0 << "r3,r9,r8,r7,r6,r5,r4,r2,r1,r0";
        // Only columns move, and the header column holding the names stays first, so the expected
        // list equals the stored order.
        QTest::newRow("columns by row 1, one header column")
            << SortState{1, 1, 1} << 1 << "r0,r1,r2,r3,r4,r5,r6,r7,r8,r9";
    }
    void sortsRoundTrip()
    {
        QFETCH(SortState, state);
        QFETCH(int, headerLines);
        QFETCH(QString, names);
        TableModel model;
        auto tester = attachTester(model);
        load(model);
        model.num_header_rows = model.num_header_cols = headerLines;
        model.setHiddenRows({7}, true);
        model.setHiddenCols({2}, true);
        model.setSelection(RangeVector({Range(4, 1, IndexModel)}), true);
        const RangeVector selection = model.getSelection();
        // In the row cases this state belongs to the other axis, in the column case the sort
        // replaces it. Undo has to bring it back either way.
        const SortState before{1, 1, 0};
        model.setColSortState(before);
        // Declared after the model, so destroyed before it: the stack deletes its commands while
        // the model they point to still exists.
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* cmd = new SortCommand(&model, state);
        QVERIFY(model.hasProgressDialog()); // "Sorting..." stays open until redo
        undotest::verifyRoundTrip(model, pusher, cmd);
        // A failed check inside a helper returns from that helper only, so the test has to stop
        // itself.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rawColumn(model, 0), names);
        // The hidden lines moved with their lines; the sort state shows the key; the selection stays.
        QCOMPARE(model.dataRaw(model.index(model.getHiddenRows().front(), 0)).toString(), QStringLiteral("r7"));
        QCOMPARE(dataHiddenRows(model), model.getHiddenRows());
        // The text "a" occurs only in r0's row, so it identifies the column hidden as 2 wherever
        // the sort put it. Ascending by amount, for instance, r0 is found at row 3.
        const int rowOfR0 = int(rawColumn(model, 0).split(QLatin1Char(',')).indexOf(QStringLiteral("r0")));
        QCOMPARE(model.dataRaw(model.index(rowOfR0, model.getHiddenCols().front())).toString(), QStringLiteral("a"));
        QCOMPARE(state.axis == 0 ? model.getRowSortState() : model.getColSortState(), state);
        QCOMPARE(model.getSelection(), selection);
        QVERIFY(!model.hasProgressDialog());
        // verifyRoundTrip leaves the command applied, so a single undo leads back to the loaded
        // state.
        pusher.undo();
        QCOMPARE(rawColumn(model, 0), kStored);
        QCOMPARE(model.getHiddenRows(), std::vector<int>{7});
        QCOMPARE(model.getHiddenCols(), std::vector<int>{2});
        QCOMPARE(model.getColSortState(), before);
        QCOMPARE(model.getRowSortState(), SortState());
        QCOMPARE(model.getSelection(), selection);
    }

    void selectionConstructorTakesTheMainCellsLine()
    {
        TableModel model;
        load(model);
        model.setHiddenCols({0}, true);
        model.setSelectionToCell(Range(2, 0, IndexModel)); // raw column 1, raw row 2
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        auto* byColumn = new SortCommand(&model, model.getSelection(), true, Axis::Column, SortType::Descending);
        QCOMPARE(byColumn->sortState, (SortState{1, 0, 1}));
        QVERIFY(pusher.push(byColumn));
        QCOMPARE(rawColumn(model, 0), QStringLiteral("r8,r6,r5,r4,r3,r2,r0,r7,r1,r9"));
        // The selection keeps its position, not its text: after the first sort the main cell is
        // still on row 2, which now holds r5, so the key line is 2 again.
        auto* byRow = new SortCommand(&model, model.getSelection(), true, Axis::Row, SortType::Ascending);
        QCOMPARE(byRow->sortState, (SortState{0, 1, 2}));
        QVERIFY(model.hasProgressDialog()); // the view's push would run redo, which closes it
        model.closeProgressDialog();
        // It was never pushed, so no stack owns it.
        delete byRow;
    }

    // Cancelled while the permutation is computed: no step and no dialog stay behind.
    void cancelWhileComputingLeavesNothing()
    {
        TableModel model;
        load(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // Plays the user's cancel. It has to be connected before the command is built, because the
        // permutation is computed in the constructor; has_effect is already false when that
        // returns.
        connect(&model, &TableModel::closeLauncherAggresivelySignal, &model, &TableModel::onProgressUpdateCanceled);
        auto* cmd = new SortCommand(&model, SortState{0, 0, 1});
        QVERIFY(!cmd->has_effect);
        QVERIFY(!pusher.push(cmd));
        QVERIFY(!model.hasProgressDialog());
        QCOMPARE(stack.count(), 0);
        QCOMPARE(rawColumn(model, 0), kStored);
        QCOMPARE(undotest::savedBytes(model), fixtureBytes());
    }

    // Closing the dialog at the end of a step is no cancel: the next request without a
    // dialog of its own (here the data layer's sort) still runs.
    void closingTheDialogIsNoCancel()
    {
        TableModel model;
        load(model);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new SortCommand(&model, SortState{0, 0, 1})));
        QVERIFY(!model.hasProgressDialog());
        QVERIFY(!model.isCancelled());
        std::vector<int> order;
        model.getSortIndexes(&order, SortState{1, 0, 1}, 0, true);
        // Ten indexes, one for each row of the fixture, show that the request ran to its end.
        QCOMPARE(order.size(), std::size_t(10));
    }

    void cancelWhileReorderingRestoresTheFormerOrder()
    {
        InterruptingModel model;
        load(model);
        model.setHiddenRows({7}, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);

        // Redo stopped: the view undoes at once ("Cancelling sort...").
        auto* cmd = new SortCommand(&model, SortState{0, 0, 1});
        // Set after the constructor, which only computes the order; the first reorder to meet the
        // flag is the one in redo.
        model.interruptNextRowReorder = true;
        QVERIFY(pusher.push(cmd));
        // One label for each reorder: the redo that was stopped, then the undo that put the rows
        // back.
        QCOMPARE(model.dialogLabels, (QStringList{"Sorting...", "Cancelling sort..."}));
        QCOMPARE(stack.index(), 0);
        // The undo also resets the command's own marks. cmd can still be read here because the
        // stack keeps an undone command until the next push, which deletes it; do not use it after
        // again is pushed.
        QVERIFY(!cmd->cancelled);
        QVERIFY(!cmd->has_effect);
        QCOMPARE(rawColumn(model, 0), kStored);
        QCOMPARE(dataHiddenRows(model), std::vector<int>{7});
        QVERIFY(!model.hasProgressDialog());
        QCOMPARE(undotest::savedBytes(model), fixtureBytes());

        // A sort whose undo is stopped: the view redoes at once ("Cancelling unsort...").
        model.dialogLabels.clear();
        auto* again = new SortCommand(&model, SortState{0, 0, 1});
        QVERIFY(pusher.push(again));
        // Taken while the sort is complete, as the state that the stopped undo must return to.
        const QByteArray sorted = undotest::savedBytes(model);
        model.interruptNextRowReorder = true;
        pusher.undo();
        QCOMPARE(model.dialogLabels.last(), QStringLiteral("Cancelling unsort..."));
        QCOMPARE(stack.index(), 1);
        QCOMPARE(rawColumn(model, 0), QStringLiteral("r9,r1,r7,r0,r2,r3,r4,r5,r6,r8"));
        // The hidden r7 (15) is third by amount, so its row is 2 again once the redo has run.
        QCOMPARE(dataHiddenRows(model), std::vector<int>{2});
        QCOMPARE(undotest::savedBytes(model), sorted);
        QVERIFY(!model.hasProgressDialog());
    }

    // Filters on the sorted axis move with their lines; exempt lists of filters across it
    // follow the permutation.
    void filtersAndExemptListsAfterASort()
    {
        TableModel model;
        load(model);
        // The column filter exempts row 7, the row filters exempt columns 1 and 0. Only the first
        // list holds indexes on the sorted axis.
        const FilterData column = filterOn(RangeKind::Column, 0, QStringLiteral("r*"), {7});
        const FilterData row = filterOn(RangeKind::Row, 5, QStringLiteral("*"), {1});
        const FilterData rowEarlier = filterOn(RangeKind::Row, 4, QStringLiteral("*"), {0});
        model.setFilters({column, row, rowEarlier}, true, false);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        // The command saves the filters when it is built, so they must be set before this line.
        auto* cmd = new SortCommand(&model, SortState{0, 0, 1});
        QVERIFY(pusher.push(cmd));
        const std::vector<FilterData> after = model.getFilters();
        QCOMPARE(after.size(), std::size_t(3));
        const auto find = [&](int kind, int line) {
            for (const FilterData& f : after)
                if (f.location.kind == kind && (kind == RangeKind::Column ? f.location.col1 : f.location.row1) == line)
                    return f;
            return FilterData();
        };
        // Raw row 7 went to row 2, and the exempt index with it. The row filters below moved from
        // 5 to 7 and from 4 to 6, while their exempt columns stay as they were.
        QCOMPARE(find(RangeKind::Column, 0).exemptIndexes, std::vector<int>{kAscending[7]});
        QCOMPARE(find(RangeKind::Row, kAscending[5]).exemptIndexes, std::vector<int>{1});
        QCOMPARE(find(RangeKind::Row, kAscending[4]).exemptIndexes, std::vector<int>{0});
        pusher.undo();
        // The list saved when the command was built, ordered by first row.
        QCOMPARE(model.getFilters(), (std::vector<FilterData>{column, rowEarlier, row}));
    }

    // Stacks two sorts on a model loaded read-only, so that each undo has to return to the order
    // the sort before it left, not straight to the file's order.
    void readOnlySortsUndoneInTurn()
    {
        TableModel model;
        load(model, true);
        model.setHiddenRows({1}, true);
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QVERIFY(pusher.push(new SortCommand(&model, SortState{0, 0, 1})));
        QCOMPARE(rawColumn(model, 0), QStringLiteral("r9,r1,r7,r0,r2,r3,r4,r5,r6,r8"));
        // r1 (10) is second by amount, so the hidden row keeps index 1 although the rows around it
        // moved.
        QCOMPARE(model.getHiddenRows(), std::vector<int>{1});
        QVERIFY(pusher.push(new SortCommand(&model, SortState{1, 0, 1})));
        QCOMPARE(rawColumn(model, 0), QStringLiteral("r8,r6,r5,r4,r3,r2,r0,r7,r1,r9"));
        // In descending order r1 is second from the end, at row 8.
        QCOMPARE(model.getHiddenRows(), std::vector<int>{8});
        QCOMPARE(dataHiddenRows(model), std::vector<int>{8});
        pusher.undo();
        QCOMPARE(rawColumn(model, 0), QStringLiteral("r9,r1,r7,r0,r2,r3,r4,r5,r6,r8"));
        QCOMPARE(dataHiddenRows(model), std::vector<int>{1});
        pusher.undo();
        QCOMPARE(rawColumn(model, 0), kStored);
        QCOMPARE(model.getHiddenRows(), std::vector<int>{1});
        QCOMPARE(dataHiddenRows(model), std::vector<int>{1});
        // Both sorts are replayed in turn: the second redo starts from the order the first one
        // restored.
        pusher.redo();
        pusher.redo();
        QCOMPARE(rawColumn(model, 0), QStringLiteral("r8,r6,r5,r4,r3,r2,r0,r7,r1,r9"));
        QCOMPARE(dataHiddenRows(model), std::vector<int>{8});
    }
};

// Supplies main() with an application object, so this file builds as a program of its own. The
// .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestSortCommand)
#include "test_sort_command.moc"
