// TableData: counts, hidden sets, raw <-> model mapping and the worker request protocol.
#include "support/TableGrid.h"

#include "data/TableDataWorker.h"

#include <QThread>
#include <QTimer>
#include <QtTest>

using grid::qlist;
using grid::vec;

namespace {

// Opens the protected request machinery to the tests.
class MappingProbeData : public TableData
{
public:
    using TableData::deleteDataColsCompleted;
    using TableData::directWorker;
    using TableData::duplicateColsCompleted;
    using TableData::runWorkerRequest;
    using TableData::worker;
    using TableData::workerThread;
};

// Serves duplication requests on a thread of its own, the way the worker does.
class FakeColumnServer : public QObject
{
    Q_OBJECT

public:
    // Set before the server moves to its thread, and not changed while that thread runs.
    bool answer = true;
    QThread* servedOn = nullptr;

public slots:
    // Runs on the server's thread through a queued connection. Both pointers refer to locals of
    // the requesting test, which stay alive because runWorkerRequest does not return before the
    // answer has come back.
    void duplicate(std::vector<std::vector<CharVec>>* out, const std::vector<int>* sources, const TableData*)
    {
        servedOn = QThread::currentThread();
        QThread::msleep(100); // the caller keeps handling its events meanwhile
        // One column of a single cell for each requested source, so the caller can tell from the
        // size alone that its list arrived: sources {2, 0} give two columns.
        out->assign(sources->size(), std::vector<CharVec>{CharVec("x", 1)});
        emit finishedSignal(answer);
    }

signals:
    void finishedSignal(bool completed);
};

using EndSignal = void (TableData::*)();
using FinishSlot = void (TableData::*)(bool);

// Ties a slot that receives the worker's answer to the signal that must end the matching wait.
struct FinishedPair {
    FinishSlot slot;
    EndSignal end;
};

// The position in this table is the test's "pair" number. It has to agree with the names listed in
// finishedSlotsEndTheirLoops_data, and positions 1 and 2 must stay the duplicate and delete
// requests, whose stored answers are checked by number.
const FinishedPair kFinishedPairs[] = {
    {&TableData::onGetSortIndexesFinished, &TableData::endGetSortIndexesLoopSignal},
    {&TableData::onDuplicateColsFinished, &TableData::endDuplicateColsLoopSignal},
    {&TableData::onDeleteDataColsFinished, &TableData::endDeleteDataColsLoopSignal},
    {&TableData::onFindNextMatchFinished, &TableData::endFindNextMatchLoopSignal},
    {&TableData::onFindPrevMatchFinished, &TableData::endFindPrevMatchLoopSignal},
    {&TableData::onFindAllFinished, &TableData::endFindAllLoopSignal},
    {&TableData::onReplaceAllFinished, &TableData::endReplaceAllLoopSignal},
};

} // namespace

class TestTableDataMapping : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---- counts and hidden sets ----

    void counts_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<int>>("hiddenRows");
        QTest::addColumn<QList<int>>("hiddenCols");
        QTest::addColumn<bool>("transposed");
        // numRawRows, numRawCols, numModelRows, numModelCols, numHiddenRows, numHiddenCols as
        // shown; the same with ignoreTranspose are the container's own.
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("container");

        QTest::newRow("plain") << 3 << 5 << QList<int>{} << QList<int>{} << false << QList<int>{3, 5, 3, 5, 0, 0}
                               << QList<int>{3, 5, 3, 5, 0, 0};
        // One of 3 rows and two of 5 columns are hidden, which leaves 2 model rows and 3 model
        // columns. Without transposition both lists are the same.
        QTest::newRow("hidden") << 3 << 5 << QList<int>{0} << QList<int>{1, 4} << false
                                << QList<int>{3, 5, 2, 3, 1, 2} << QList<int>{3, 5, 2, 3, 1, 2};
        // The view has 5 rows and 3 columns. Hidden container column 1 counts as a hidden view
        // row, so the view keeps 5 - 1 = 4 model rows, while the container's own figures still
        // show it as a hidden column.
        QTest::newRow("transposed, hidden container column 1")
            << 3 << 5 << QList<int>{} << QList<int>{1} << true << QList<int>{5, 3, 4, 3, 1, 0}
            << QList<int>{3, 5, 3, 4, 0, 1};
        QTest::newRow("transposed, both hidden") << 3 << 5 << QList<int>{2} << QList<int>{0, 3} << true
                                                 << QList<int>{5, 3, 3, 2, 2, 1} << QList<int>{3, 5, 2, 3, 1, 2};
    }
    void counts()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QList<int>, hiddenRows);
        QFETCH(QList<int>, hiddenCols);
        QFETCH(bool, transposed);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, container);

        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(rows, cols)));
        // Both sets are filled before the table is transposed, so the indexes given here are
        // container indexes in every data row.
        table.addHiddenRows(vec(hiddenRows), true);
        table.addHiddenCols(vec(hiddenCols), true);
        if (transposed)
            table.transpose();
        // Asks twice, first for the counts as the view shows them and then for those of the
        // container, which must not move when the table is transposed.
        for (bool ignore : {false, true}) {
            const QList<int> got{table.numRawRows(ignore),    table.numRawCols(ignore),
                                 table.numModelRows(ignore),  table.numModelCols(ignore),
                                 table.numHiddenRows(ignore), table.numHiddenCols(ignore)};
            QCOMPARE(got, ignore ? container : shown);
        }
    }

    void hiddenSetsFollowTransposition()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 5)));
        table.addHiddenRows({2}, true);
        table.addHiddenCols({1, 3}, true);
        // The leftover value proves that the getters replace the content of the vector instead of
        // appending to it.
        std::vector<int> out{99};

        table.getHiddenRows(&out, false);
        QCOMPARE(qlist(out), (QList<int>{2}));
        QVERIFY(table.isRowHidden(2) && !table.isRowHidden(1) && table.isColHidden(3) && !table.isColHidden(2));

        // View rows are now container columns, so the set {1, 3} is reported for rows and {2} for
        // columns. Passing true still asks for the container's own sets.
        table.transpose();
        table.getHiddenRows(&out, false);
        QCOMPARE(qlist(out), (QList<int>{1, 3}));
        table.getHiddenCols(&out, false);
        QCOMPARE(qlist(out), (QList<int>{2}));
        table.getHiddenRows(&out, true);
        QCOMPARE(qlist(out), (QList<int>{2}));
        QVERIFY(table.isRowHidden(1) && table.isRowHidden(3) && !table.isRowHidden(2));
        QVERIFY(table.isColHidden(2) && !table.isColHidden(1));
        // Container row 2 is hidden although view row 2 is not, and container column 1 is visible
        // although view row 1 is hidden.
        QVERIFY(table.isRowHidden(2, true) && table.isColHidden(1, true));
    }

    // ---- mapping ----

    void modelToRaw_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("raw");

        const QList<int> h23{2, 3};
        QTest::newRow("{2,3} model 0") << h23 << 0 << 0;
        QTest::newRow("{2,3} model 1") << h23 << 1 << 1;
        // The raw index is the model index plus the hidden lines passed on the way: model 2 would
        // be raw 2, but 2 and 3 are hidden, so the result is 4.
        QTest::newRow("{2,3} model 2") << h23 << 2 << 4;
        QTest::newRow("{2,3} model 3") << h23 << 3 << 5;
        // Four of the 6 lines are visible, so model 4 does not exist. The result is not clamped:
        // the two hidden lines are still added, giving 4 + 2 = 6, and 40 gives 42 in the next row.
        QTest::newRow("{2,3} past the end") << h23 << 4 << 6;
        QTest::newRow("{2,3} far past the end") << h23 << 40 << 42;
        // A negative index gives -1 whatever its value; the last row checks the same with -3 and
        // no hidden lines.
        QTest::newRow("{2,3} negative") << h23 << -1 << -1;
        QTest::newRow("{0,1} model 0") << QList<int>{0, 1} << 0 << 2;
        QTest::newRow("{0,2,4} model 0") << QList<int>{0, 2, 4} << 0 << 1;
        QTest::newRow("{0,2,4} model 1") << QList<int>{0, 2, 4} << 1 << 3;
        QTest::newRow("{0,2,4} model 2") << QList<int>{0, 2, 4} << 2 << 5;
        QTest::newRow("{4} model 4") << QList<int>{4} << 4 << 5;
        QTest::newRow("{5} last visible") << QList<int>{5} << 4 << 4;
        QTest::newRow("none") << QList<int>{} << 7 << 7;
        QTest::newRow("none, negative") << QList<int>{} << -3 << -1;
    }
    void modelToRaw()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(int, model);
        QFETCH(int, raw);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(6, 6)));
        // The table is square and both axes get the same hidden set, so one expected value serves
        // the row and the column mapping.
        table.addHiddenRows(vec(hidden));
        table.addHiddenCols(vec(hidden));
        QCOMPARE(table.rawRowFromModelRow(model), raw);
        QCOMPARE(table.rawColFromModelCol(model), raw);
    }

    void rawToModel_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("raw");
        QTest::addColumn<bool>("nearest");
        QTest::addColumn<int>("model");

        const QList<int> h23{2, 3};
        // A visible line's model index is its raw index less the hidden lines before it. Nothing
        // is hidden before raw 1, so it stays 1, while raw 4 further down gives 4 - 2 = 2.
        QTest::newRow("{2,3} raw 1") << 6 << h23 << 1 << false << 1;
        // A hidden line has no model index, so the exact lookup reports -1.
        QTest::newRow("{2,3} raw 3 hidden") << 6 << h23 << 3 << false << -1;
        // The nearest lookup steps back to the closest visible line before the hidden one. From
        // raw 3 that is raw 1, as raw 2 is hidden too, and raw 1 is model 1.
        QTest::newRow("{2,3} raw 3 nearest") << 6 << h23 << 3 << true << 1;
        QTest::newRow("{2,3} raw 2 nearest") << 6 << h23 << 2 << true << 1;
        QTest::newRow("{2,3} raw 4") << 6 << h23 << 4 << false << 2;
        QTest::newRow("{2,3} raw 4 nearest") << 6 << h23 << 4 << true << 2;
        // No visible line precedes raw 1, so the lookup falls to the first visible line, raw 2,
        // which is model 0.
        QTest::newRow("{0,1} raw 1 nearest") << 6 << QList<int>{0, 1} << 1 << true << 0;
        QTest::newRow("{0,1} raw 0 nearest") << 6 << QList<int>{0, 1} << 0 << true << 0;
        QTest::newRow("{0,1} raw 0") << 6 << QList<int>{0, 1} << 0 << false << -1;
        QTest::newRow("{0,1} raw 2") << 6 << QList<int>{0, 1} << 2 << false << 0;
        // Stepping back from raw 6 passes hidden raw 5 and stops at raw 4. One hidden line lies
        // before that, so the answer is 4 - 1 = 3.
        QTest::newRow("{1,5,6} raw 6 nearest") << 8 << QList<int>{1, 5, 6} << 6 << true << 3;
        QTest::newRow("{1,5,6} raw 1 nearest") << 8 << QList<int>{1, 5, 6} << 1 << true << 0;
        QTest::newRow("{1,5,6} raw 7") << 8 << QList<int>{1, 5, 6} << 7 << false << 4;
        // The exact lookup does not check the upper bound: 9 less the one hidden line gives 8,
        // although the table has only 5 visible lines.
        QTest::newRow("{4} raw 9 past the end") << 6 << QList<int>{4} << 9 << false << 8;
        // The nearest lookup does keep to the table: with 6 lines and one hidden, the last model
        // index is 4.
        QTest::newRow("{4} raw 9 nearest clamps") << 6 << QList<int>{4} << 9 << true << 4;
        QTest::newRow("{4} raw 5") << 6 << QList<int>{4} << 5 << true << 4;
        QTest::newRow("none, past the end, nearest") << 6 << QList<int>{} << 10 << true << 5;
        QTest::newRow("none, past the end") << 6 << QList<int>{} << 10 << false << 10;
        // With everything hidden the nearest lookup still answers 0, an index that no visible line
        // has. A caller that may meet this case has to look at the model count as well.
        QTest::newRow("all hidden, nearest") << 3 << QList<int>{0, 1, 2} << 1 << true << 0;
        QTest::newRow("all hidden, past the end, nearest") << 3 << QList<int>{0, 1, 2} << 5 << true << 0;
        QTest::newRow("negative") << 6 << h23 << -1 << false << -1;
        // Nearest does not pull a negative index up to the first line; -1 still means that there
        // is no position.
        QTest::newRow("negative, nearest") << 6 << h23 << -2 << true << -1;
    }
    void rawToModel()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, hidden);
        QFETCH(int, raw);
        QFETCH(bool, nearest);
        QFETCH(int, model);
        TableData table;
        // The table has as many columns as rows, so the bounds that matter for clamping are the
        // same on both axes.
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(count, count)));
        table.addHiddenRows(vec(hidden));
        table.addHiddenCols(vec(hidden));
        QCOMPARE(table.modelRowFromRawRow(raw, nearest), model);
        QCOMPARE(table.modelColFromRawCol(raw, nearest), model);
    }

    void mappingRoundTrips_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("none") << QList<int>{};
        QTest::newRow("start") << QList<int>{0, 1, 2};
        QTest::newRow("end") << QList<int>{17, 18, 19};
        QTest::newRow("scattered") << QList<int>{1, 4, 5, 6, 10, 15, 19};
        // Hidden and visible lines take turns, so the offset between raw and model index grows at
        // each step: raw 1 is model 0, raw 3 is model 1, raw 19 is model 9.
        QTest::newRow("alternating") << QList<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    }
    void mappingRoundTrips()
    {
        QFETCH(QList<int>, hidden);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(20, 20)));
        table.addHiddenRows(vec(hidden));
        QCOMPARE(table.numModelRows(), 20 - int(hidden.size()));
        // Counts the visible lines passed so far, which gives the expected model index without
        // relying on the mapping under test.
        int expectedModel = 0;
        for (int raw = 0; raw < 20; ++raw) {
            if (hidden.contains(raw)) {
                QCOMPARE(table.modelRowFromRawRow(raw, false), -1);
                continue;
            }
            QCOMPARE(table.modelRowFromRawRow(raw, false), expectedModel);
            // For a visible line the nearest lookup must agree with the exact one.
            QCOMPARE(table.modelRowFromRawRow(raw, true), expectedModel);
            // The way back has to land on the same line, so the two directions cannot drift apart.
            QCOMPARE(table.rawRowFromModelRow(expectedModel), raw);
            ++expectedModel;
        }
    }

    void transposedMappingUsesTheOtherSet()
    {
        // 3 container rows, 5 container columns: shown as 5 rows and 3 columns.
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 5)));
        table.addHiddenCols({1}, true);
        table.addHiddenRows({0}, true);
        table.transpose();
        QCOMPARE(table.rawRowFromModelRow(0), 0);
        // View rows are container columns, of which column 1 is hidden, so the second visible view
        // row is raw 2.
        QCOMPARE(table.rawRowFromModelRow(1), 2);
        // With transposition ignored the index means a container row. Row 0 is hidden there, so
        // model row 0 is raw row 1.
        QCOMPARE(table.rawRowFromModelRow(0, true), 1);
        QCOMPARE(table.rawColFromModelCol(0), 1);
        QCOMPARE(table.rawColFromModelCol(0, true), 0);
        // The same number gives different answers for the two meanings: view row 1 is the hidden
        // container column 1, while container row 1 is visible and comes first after hidden row 0.
        QCOMPARE(table.modelRowFromRawRow(1, false), -1);
        QCOMPARE(table.modelRowFromRawRow(1, false, true), 0);
        QCOMPARE(table.modelColFromRawCol(0, false), -1);
        QCOMPARE(table.modelColFromRawCol(0, false, true), 0);
        // getData takes model indexes of the view. Model row 1 is container column 2 and model
        // column 0 is container row 1.
        QCOMPARE(table.getData(1, 0).toString(), QStringLiteral("c1")); // container row 1, column 2
    }

    void rawCellToModelCell_data()
    {
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("nearest");
        QTest::addColumn<int>("modelRow");
        QTest::addColumn<int>("modelCol");
        // Container of 6 x 6 with hidden rows {1} and hidden columns {2, 3}.
        QTest::newRow("visible") << false << 2 << 4 << false << 1 << 2;
        // The axes are mapped independently: the hidden column gives -1 while the visible row 2
        // still becomes model row 1, past hidden row 1.
        QTest::newRow("hidden column") << false << 2 << 3 << false << 1 << -1;
        // Columns 2 and 3 are both hidden, so the nearest visible column is 1, which is also model
        // column 1.
        QTest::newRow("hidden column, nearest") << false << 2 << 3 << true << 1 << 1;
        QTest::newRow("hidden row, nearest") << false << 1 << 0 << true << 0 << 0;
        // View row 4 is container column 4, with columns 2 and 3 hidden before it, so 4 - 2 = 2.
        // View column 2 is container row 2, with row 1 hidden before it, so 2 - 1 = 1.
        QTest::newRow("transposed") << true << 4 << 2 << false << 2 << 1;
        QTest::newRow("transposed, hidden view row") << true << 3 << 0 << false << -1 << 0;
        // Both coordinates are hidden here. View row 3 falls back past 2 to 1, and view column 1
        // falls back to 0.
        QTest::newRow("transposed, hidden view row, nearest") << true << 3 << 1 << true << 1 << 0;
    }
    void rawCellToModelCell()
    {
        QFETCH(bool, transposed);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, nearest);
        QFETCH(int, modelRow);
        QFETCH(int, modelCol);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(6, 6)));
        table.addHiddenRows({1}, true);
        table.addHiddenCols({2, 3}, true);
        if (transposed)
            table.transpose();
        const Range cell = table.rawCellToModelCell(Range(row, col, IndexRaw), nearest);
        QCOMPARE(cell.index_type, int(IndexModel));
        // The result is a single cell in model coordinates, so both corners must be equal, even
        // where a coordinate is -1.
        QCOMPARE(cell.kind, int(RangeKind::Cell));
        QCOMPARE(cell.row1, modelRow);
        QCOMPARE(cell.col1, modelCol);
        QCOMPARE(cell.row2, modelRow);
        QCOMPARE(cell.col2, modelCol);
    }

    // ---- requests ----

    void finishedSlotsEndTheirLoops_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<bool>("completed");
        // In the order of kFinishedPairs, since the loop index serves for both arrays.
        const char* names[] = {"sort", "duplicate", "delete", "next", "previous", "find all", "replace all"};
        for (int i = 0; i < 7; ++i) {
            QTest::addRow("%s, completed", names[i]) << i << true;
            QTest::addRow("%s, cancelled", names[i]) << i << false;
        }
    }
    void finishedSlotsEndTheirLoops()
    {
        QFETCH(int, pair);
        QFETCH(bool, completed);
        MappingProbeData table;
        // Both stored answers start as the opposite of the one delivered, so a slot that stores
        // its answer shows up as a change and a slot that touches the wrong one is noticed.
        table.duplicateColsCompleted = !completed;
        table.deleteDataColsCompleted = !completed;
        // Watches all the end signals and not only the expected one, because a slot that ended
        // another request's wait would let that caller go on without its result.
        QList<QSignalSpy*> ends;
        for (const FinishedPair& p : kFinishedPairs)
            ends << new QSignalSpy(&table, p.end);
        (table.*kFinishedPairs[pair].slot)(completed);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(ends.at(i)->count(), i == pair ? 1 : 0);
        qDeleteAll(ends);
        // Only the column requests keep their answer.
        QCOMPARE(table.duplicateColsCompleted, pair == 1 ? completed : !completed);
        QCOMPARE(table.deleteDataColsCompleted, pair == 2 ? completed : !completed);
    }

    void workerAnswersReachTheFinishedSlots()
    {
        MappingProbeData table;
        QSignalSpy end(&table, &TableData::endDeleteDataColsLoopSignal);
        // Starts as true, so the false checked below can only have come from the worker's signal.
        table.deleteDataColsCompleted = true;
        // Emitted on the worker thread, as the worker's slots do.
        QMetaObject::invokeMethod(
            table.worker, [&table] { emit table.worker->deleteDataColsFinishedSignal(false); },
            Qt::BlockingQueuedConnection);
        // The blocking call returns as soon as the worker thread has emitted. The answer itself is
        // delivered by the event loop of this thread, which runs inside wait().
        QVERIFY(end.wait(5000));
        QCOMPARE(table.deleteDataColsCompleted, false);
    }

    void requestWaitsForTheAnswer_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("completed") << true;
        QTest::newRow("cancelled") << false;
    }
    void requestWaitsForTheAnswer()
    {
        QFETCH(bool, answer);
        MappingProbeData table;
        QThread serverThread;
        FakeColumnServer server;
        server.answer = answer;
        server.moveToThread(&serverThread);
        serverThread.start();
        // The fake takes the place of whatever serves the request on the real worker.
        QObject::disconnect(&table, &TableData::duplicateColsEditableSignal, nullptr, nullptr);
        // The explicit queued connection makes the slot run on the server's thread. The answer
        // goes back to the table in the same way, and is handled while the caller waits in its own
        // event loop.
        connect(&table, &TableData::duplicateColsEditableSignal, &server, &FakeColumnServer::duplicate,
                Qt::QueuedConnection);
        connect(&server, &FakeColumnServer::finishedSignal, &table, &TableData::onDuplicateColsFinished,
                Qt::QueuedConnection);

        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // The server sleeps for 100 ms, so a 5 ms timer has ample time to fire if the waiting
        // caller still handles its events. A wait that blocked the thread would leave ticks at 0.
        ticker.start(5);

        std::vector<std::vector<CharVec>> out;
        const std::vector<int> sources{2, 0};
        // Starts as the opposite, so the final comparison proves that the answer was stored during
        // this request.
        table.duplicateColsCompleted = !answer;
        auto emitRequest = [&] { emit table.duplicateColsEditableSignal(&out, &sources, &table); };
        // Takes the request signal, the signal that ends the wait, and a callable that does the
        // emitting. The callable carries the arguments, so the same function can serve requests
        // with different parameter lists.
        const bool ran = table.runWorkerRequest(&TableData::duplicateColsEditableSignal,
                                                &TableData::endDuplicateColsLoopSignal, emitRequest);
        ticker.stop();
        // The thread is stopped before any check, since a failing check returns from the function
        // and destroying a QThread that still runs aborts the program.
        serverThread.quit();
        serverThread.wait();

        // True for the cancelled case as well: the return value says that the request was served,
        // and duplicateColsCompleted says how it ended.
        QVERIFY(ran);
        QCOMPARE(server.servedOn, &serverThread);
        QVERIFY2(ticks > 0, "the caller's events were not handled while it waited");
        QCOMPARE(out.size(), std::size_t(2));
        QCOMPARE(table.duplicateColsCompleted, answer);
    }

    void unservedRequestDoesNotWait()
    {
        MappingProbeData table;
        // With no receiver nobody would ever send the answer, so a wait could not end. The request
        // has to be turned down before its emitter is called.
        QObject::disconnect(&table, &TableData::deleteDataColsEditableSignal, nullptr, nullptr);
        bool emitted = false;
        const bool ran = table.runWorkerRequest(&TableData::deleteDataColsEditableSignal,
                                                &TableData::endDeleteDataColsLoopSignal, [&] { emitted = true; });
        QVERIFY(!ran);
        QVERIFY(!emitted);
    }

    void cancelStateReachesTheWorkerOnly()
    {
        MappingProbeData table;
        // The flag and its mutex are shared with the table through shared pointers, so the test
        // can raise the flag later without another call to the table.
        auto flag = std::make_shared<bool>(false);
        auto mutex = std::make_shared<QMutex>();
        table.setCancelState(flag, mutex);
        QVERIFY(!table.worker->isCancelled());
        {
            // The inner scope releases the mutex before the worker is asked. QMutex is not
            // recursive, so a check that locks it on this same thread could not proceed while the
            // lock is held.
            QMutexLocker lock(mutex.get());
            *flag = true;
        }
        QVERIFY(table.worker->isCancelled());
        // The worker used without a thread does not receive the state, so raising the flag leaves
        // it uncancelled.
        QVERIFY(!table.directWorker->isCancelled());
        // A new state replaces the old one.
        table.setCancelState(std::make_shared<bool>(false), std::make_shared<QMutex>());
        // The old flag is still true at this point, so this shows that the worker looks at the new
        // one.
        QVERIFY(!table.worker->isCancelled());
        // Null pointers are a valid state and mean that nothing can be cancelled, so the worker
        // must cope with having neither flag nor mutex.
        table.setCancelState({}, {});
        QVERIFY(!table.worker->isCancelled());
    }

    void resetSortStateClearsBothWorkers()
    {
        MappingProbeData table;
        // The two workers differ in where they live: one on the table's worker thread, the other
        // on the thread of the table itself.
        QVERIFY(table.worker->thread() == &table.workerThread);
        QVERIFY(table.directWorker->thread() == table.thread());
        for (TableDataWorker* w : {table.worker, table.directWorker}) {
            // Puts leftovers of an earlier sort into both workers. The fields can be set directly
            // from this thread because no request is running.
            w->sortCancelIndex = 3;
            w->savedRows.insert(1, std::vector<CharVec>{CharVec("a", 1)});
        }
        table.resetSortState();
        for (TableDataWorker* w : {table.worker, table.directWorker}) {
            // INT_MAX is the cleared value; 0 would not do as a mark, being an ordinary index.
            QCOMPARE(w->sortCancelIndex, INT_MAX);
            QVERIFY(w->savedRows.isEmpty());
        }
    }

    void workerProgressIsRelayed()
    {
        MappingProbeData table;
        QSignalSpy progress(&table, &TableData::updateProgressSignal);
        // The slot is found by its name at run time, so renaming it or changing its parameter
        // breaks this call without a compile error. The blocking connection needs the worker to
        // live on another thread, or it would deadlock.
        QMetaObject::invokeMethod(table.worker, "updateProgress", Qt::BlockingQueuedConnection, Q_ARG(float, 0.5f));
        QVERIFY(progress.wait(5000));
        QCOMPARE(progress.at(0).at(0).toFloat(), 0.5f);
    }
};

QTEST_GUILESS_MAIN(TestTableDataMapping)
#include "test_tabledata_mapping.moc"
