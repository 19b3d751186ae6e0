// Column duplication (copy into a buffer, write a buffer into target columns) and the freeing of
// deleted columns' storage on the TableData worker, with progress and cancel.
#include "support/TableGrid.h"

#include "data/EditableDataContainer.h"
#include "data/TableDataWorker.h"

#include <QtTest>

using grid::modelText;
using grid::vec;

namespace {

using Columns = std::vector<std::vector<CharVec>>;

// Columns as "cell,cell|cell,cell".
QString columnsText(const Columns& columns)
{
    // The text runs column by column, so "c0,c1,c2|a0,a1,a2" is two columns of three cells. The
    // texts from modelText run row by row, and the two forms must not be mixed up in expected
    // values.
    QStringList out;
    for (const auto& column : columns) {
        QStringList cells;
        for (const CharVec& cell : column)
            cells << QString::fromUtf8(cell.data(), qsizetype(cell.size()));
        out << cells.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char('|'));
}

// Reads back what columnsText writes, except that empty parts between commas are dropped, so an
// empty cell cannot be expressed. An empty text gives one column without cells, not a buffer
// without columns.
Columns columnsFrom(const QString& text)
{
    Columns out;
    for (const QString& column : text.split(QLatin1Char('|'))) {
        std::vector<CharVec> cells;
        for (const QString& cell : column.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QByteArray bytes = cell.toUtf8();
            cells.emplace_back(bytes.constData(), std::size_t(bytes.size()));
        }
        out.push_back(std::move(cells));
    }
    return out;
}

// Hands the table a cancel flag that is already true, so a worker job requested afterwards is
// cancelled from its start.
void cancelNow(TableData& table)
{
    table.setCancelState(std::make_shared<bool>(true), std::make_shared<QMutex>());
}

// A worker that sets its own cancel flag at its n-th progress check (counted from 0) without
// reporting, so the job stops before the next cell; the checks come one per cell.
class CancelAtCheckWorker : public TableDataWorker
{
public:
    explicit CancelAtCheckWorker(int check)
        : m_check(check)
    {
        // The flag and the mutex are declared further down but exist by now, because member
        // initializers run before the constructor body. From here on the base class and this class
        // share both.
        setCancelState(m_flag, m_mutex);
    }

protected:
    // The base class asks this once per cell, which makes it a hook for counting cells. The answer
    // 0 says that no time has passed, so no report falls due.
    qint64 msSinceProgressReport() const override
    {
        // The counter goes up after the comparison, so check 0 fires on the first call. Equality
        // sets the flag a single time, and a number beyond the last check would let the job run to
        // its end.
        if (m_checks++ == m_check) {
            // The flag is written under the same mutex that was handed over with it in the
            // constructor.
            QMutexLocker lock(m_mutex.get());
            *m_flag = true;
        }
        return 0;
    }

private:
    std::shared_ptr<bool> m_flag = std::make_shared<bool>(false);
    std::shared_ptr<QMutex> m_mutex = std::make_shared<QMutex>();
    int m_check;
    // Mutable because the counting takes place in a const override.
    mutable int m_checks = 0;
};

} // namespace

// The tables come from grid::numbered(rows, columns), where a cell's letter names its column and
// its number its row: c1 is the third column's second cell. A misplaced cell therefore shows where
// it came from.
class TestColumnsWorker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Every table is loaded through a file in this directory. When this check fails, QtTest runs
    // none of the tests below.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---- duplication into a buffer ----

    void duplicateCols_data()
    {
        QTest::addColumn<bool>("useWorker");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<QList<int>>("hiddenCols"); // container columns
        QTest::addColumn<QList<int>>("sources");    // model columns
        QTest::addColumn<QString>("buffer");
        // Each case runs on both roads, through the worker and directly, and both must give the
        // same buffer.
        for (bool useWorker : {true, false}) {
            const char* w = useWorker ? "worker" : "direct";
            // The buffer follows the order of the sources and not that of the table: column 2
            // comes first, then column 0.
            QTest::addRow("%s: in the order given", w) << useWorker << false << QList<int>{} << QList<int>{2, 0}
                                                       << "c0,c1,c2|a0,a1,a2";
            // With container column 1 hidden the model shows a, c, d, so model column 1 is
            // container column 2, the one with the c cells.
            QTest::addRow("%s: model columns skip hidden ones", w)
                << useWorker << false << QList<int>{1} << QList<int>{1} << "c0,c1,c2";
            // Model column 1 of the transposed table is stored row 1, so the copy has four cells,
            // one per stored column, instead of three.
            QTest::addRow("%s: transposed", w) << useWorker << true << QList<int>{} << QList<int>{1}
                                               << "a1,b1,c1,d1";
        }
    }
    void duplicateCols()
    {
        QFETCH(bool, useWorker);
        QFETCH(bool, transposed);
        QFETCH(QList<int>, hiddenCols);
        QFETCH(QList<int>, sources);
        QFETCH(QString, buffer);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 4)));
        table.addHiddenCols(vec(hiddenCols), true);
        if (transposed)
            table.transpose();
        // The buffer starts with a column of its own, which must be gone afterwards: the job
        // replaces the content and does not append to it.
        Columns out = columnsFrom(QStringLiteral("old"));
        const std::vector<int> sourceList = vec(sources);
        QVERIFY(table.duplicateCols(&out, &sourceList, useWorker));
        QCOMPARE(columnsText(out), buffer);
    }

    void duplicateNoColumnsAnswersAtOnce()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(2, 2)));
        // Spies on the request to the worker. For an empty source list the table has to answer
        // true and empty the buffer without sending one.
        QSignalSpy request(&table, &TableData::duplicateColsEditableSignal);
        Columns out = columnsFrom(QStringLiteral("x"));
        const std::vector<int> none;
        QVERIFY(table.duplicateCols(&out, &none, true));
        QVERIFY(out.empty());
        QCOMPARE(request.count(), 0);
    }

    void duplicateFromATableWithoutRows()
    {
        // Never loaded: an empty store. Each source still gets its (empty) column, and the job
        // ends with a full report.
        TableData table;
        QSignalSpy progress(&table, &TableData::updateProgressSignal);
        Columns out;
        const std::vector<int> sources{0, 1};
        // The missing rows are no reason to refuse: the answer is true and the buffer gets one
        // column per source.
        QVERIFY(table.duplicateCols(&out, &sources, true));
        QCOMPARE(out.size(), std::size_t(2));
        QVERIFY(out[0].empty() && out[1].empty());
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
    }

    void duplicateReportsProgressAndEndsFull()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(50, 3)));
        QSignalSpy progress(&table, &TableData::updateProgressSignal);
        Columns out;
        const std::vector<int> sources{0, 1, 2};
        QVERIFY(table.duplicateCols(&out, &sources, true));
        QCOMPARE(out.size(), std::size_t(3));
        QCOMPARE(out[2].size(), std::size_t(50));
        // Only the last report is compared. How many come before it is left open.
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
    }

    void cancelledDuplicationEmptiesTheBuffer_data()
    {
        // Three rows by two columns give six checks, numbered 0 to 5. Check 4 falls on the second
        // column's second cell. After check 5 no cell is left to skip, yet the job must still end
        // as cancelled.
        QTest::addColumn<int>("check");
        QTest::newRow("before the first cell") << 0;
        QTest::newRow("inside the second column") << 4;
        QTest::newRow("after the last cell") << 5;
    }
    void cancelledDuplicationEmptiesTheBuffer()
    {
        QFETCH(int, check);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 2)));
        CancelAtCheckWorker worker(check);
        QSignalSpy finished(&worker, &TableDataWorker::duplicateColsFinishedSignal);
        Columns out;
        const std::vector<int> sources{0, 1};
        // The slot is called directly on this thread, so its answer has been emitted when the call
        // returns and no event loop is needed.
        worker.duplicateColsEditable(&out, &sources, &table);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        // Columns copied before the cancel are dropped too, so a caller never finds a partly
        // filled buffer.
        QVERIFY(out.empty());
    }

    void cancelledDuplicationRequestAnswersFalse()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 2)));
        cancelNow(table);
        Columns out;
        const std::vector<int> sources{0};
        QVERIFY(!table.duplicateCols(&out, &sources, true));
        QVERIFY(out.empty());
        // The thread-less worker has no cancel state.
        QVERIFY(table.duplicateCols(&out, &sources, false));
        // This call fills the buffer although the table's cancel flag is still set.
        QCOMPARE(columnsText(out), QStringLiteral("a0,a1,a2"));
    }

    void nullArgumentsAreRefused()
    {
        TableDataWorker worker;
        // Copying into a buffer and writing from one answer through the same signal, so this spy
        // counts both kinds of call. Freeing columns has a signal of its own.
        QSignalSpy duplicated(&worker, &TableDataWorker::duplicateColsFinishedSignal);
        QSignalSpy deleted(&worker, &TableDataWorker::deleteDataColsFinishedSignal);
        TableData table;
        const std::vector<int> cols{0};
        Columns out;
        worker.duplicateColsEditable(nullptr, &cols, &table);
        worker.duplicateColsEditable(&out, nullptr, &table);
        worker.duplicateColsEditable(&out, &cols, nullptr);
        worker.setDuplicateColsDataEditableRaw(nullptr, &cols, &table);
        worker.setDuplicateColsDataEditable(&out, nullptr, &table);
        worker.deleteDataColsEditable(nullptr, nullptr);
        // Three copying calls and two writing calls make five. A refused call still answers
        // exactly once, so whoever waits for the signal is not left hanging.
        QCOMPARE(duplicated.count(), 5);
        QCOMPARE(deleted.count(), 1);
        for (const QList<QVariant>& answer : duplicated)
            QCOMPARE(answer.at(0).toBool(), false);
        QCOMPARE(deleted.at(0).at(0).toBool(), false);
    }

    // ---- writing a buffer ----

    void setDuplicateColsDataRaw_data()
    {
        QTest::addColumn<bool>("useWorker");
        QTest::addColumn<bool>("transposed");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QList<int>>("targets");
        QTest::addColumn<bool>("completed");
        // The expected text lists rows, while the buffer text lists columns: "x,y,z" in the buffer
        // shows up as one cell in each of three rows.
        QTest::addColumn<QString>("shown");
        QTest::newRow("a short column fills its own rows") << true << false << "x" << QList<int>{1} << true
                                                           << "a0,x,c0|a1,b1,c1|a2,b2,c2";
        // The fourth cell, w, has no row to go to and is dropped. The table does not grow for it,
        // and the answer is still true.
        QTest::newRow("a long column is cut at the row count") << true << false << "x,y,z,w" << QList<int>{2}
                                                               << true << "a0,b0,x|a1,b1,y|a2,b2,z";
        // Buffer column i goes to targets[i]: x,y,z lands in column 2 and p,q,r in column 0.
        QTest::newRow("several targets") << true << false << "x,y,z|p,q,r" << QList<int>{2, 0} << true
                                         << "p,b0,x|q,b1,y|r,b2,z";
        // Column 3 does not exist in a table of three columns. The valid target before it has been
        // written by then and stays written, so an answer of false does not mean an unchanged
        // table.
        QTest::newRow("a target at the column count") << true << false << "x|y" << QList<int>{0, 3} << false
                                                       << "x,b0,c0|a1,b1,c1|a2,b2,c2";
        QTest::newRow("a negative target") << true << false << "x" << QList<int>{-1} << false
                                           << "a0,b0,c0|a1,b1,c1|a2,b2,c2";
        // Two buffer columns for one target are refused before anything is written, unlike a bad
        // target later in the list.
        QTest::newRow("counts differ") << true << false << "x|y" << QList<int>{0} << false
                                       << "a0,b0,c0|a1,b1,c1|a2,b2,c2";
        // Nothing to write counts as success.
        QTest::newRow("no targets") << true << false << "" << QList<int>{} << true << "a0,b0,c0|a1,b1,c1|a2,b2,c2";
        // Shown column 1 of the transposed table is stored row 1.
        QTest::newRow("transposed") << true << true << "x,y,z" << QList<int>{1} << true
                                    << "a0,b0,c0|x,y,z|a2,b2,c2";
        QTest::newRow("direct") << false << false << "x" << QList<int>{1} << true << "a0,x,c0|a1,b1,c1|a2,b2,c2";
    }
    void setDuplicateColsDataRaw()
    {
        QFETCH(bool, useWorker);
        QFETCH(bool, transposed);
        QFETCH(QString, buffer);
        QFETCH(QList<int>, targets);
        QFETCH(bool, completed);
        QFETCH(QString, shown);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 3)));
        if (transposed)
            table.transpose();
        // An empty text stands for a buffer without columns.
        const Columns data = buffer.isEmpty() ? Columns() : columnsFrom(buffer);
        const std::vector<int> targetList = vec(targets);
        QCOMPARE(table.setDuplicateColsDataRaw(&targetList, &data, useWorker), completed);
        // Turned back so that the expected text can be given in the stored orientation for every
        // row of the data table.
        if (transposed)
            table.transpose();
        QCOMPARE(modelText(table), shown);
        QCOMPARE(table.numRawRows(), 3);
    }

    void setDuplicateColsDataByModelColumn()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(2, 3)));
        // With raw column 1 hidden, model columns 0 and 1 stand for raw columns 0 and 2.
        table.addHiddenCols({1}, true);
        TableDataWorker worker;
        QSignalSpy finished(&worker, &TableDataWorker::duplicateColsFinishedSignal);
        const Columns data = columnsFrom(QStringLiteral("x,y"));
        const std::vector<int> model1{1}; // raw column 2
        worker.setDuplicateColsDataEditable(&data, &model1, &table);
        const std::vector<int> model2{2}; // past the two model columns
        // Raw column 2 exists, but the targets of this slot are model columns, and 2 is out of
        // range there. The slot ending in Raw would take the same number.
        worker.setDuplicateColsDataEditable(&data, &model2, &table);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(finished.at(1).at(0).toBool(), false);
        // The hidden column is shown again to prove that b0 and b1 were not overwritten.
        table.showAllCols(true);
        QCOMPARE(modelText(table), QStringLiteral("a0,b0,x|a1,b1,y"));
    }

    void duplicateThenWriteIntoANewColumn()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 2)));
        Columns buffer;
        const std::vector<int> source{0};
        QVERIFY(table.duplicateCols(&buffer, &source, true));
        // The new column pushes b from position 1 to 2. The buffer was filled before that and is
        // not affected by the shift.
        QVERIFY(table.insertColsRaw(1, 1));
        const std::vector<int> target{1};
        QVERIFY(table.setDuplicateColsDataRaw(&target, &buffer, true));
        QCOMPARE(modelText(table), QStringLiteral("a0,a0,b0|a1,a1,b1|a2,a2,b2"));
    }

    void cancelledWritingKeepsWhatWasWritten_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("shown");
        // Two targets of three rows: one check per cell, the flag stops the cell after it.
        QTest::newRow("after the first cell") << 0 << "x,b0|a1,b1|a2,b2";
        // Checks 0 to 2 belong to x, y, z and check 3 to p. The flag set there lets p be written
        // and stops the job before q.
        QTest::newRow("inside the second column") << 3 << "x,p|y,b1|z,b2";
        // All six cells are in place, and the answer is false all the same.
        QTest::newRow("a refused report after the last column") << 5 << "x,p|y,q|z,r";
    }
    void cancelledWritingKeepsWhatWasWritten()
    {
        QFETCH(int, check);
        QFETCH(QString, shown);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(3, 2)));
        CancelAtCheckWorker worker(check);
        QSignalSpy finished(&worker, &TableDataWorker::duplicateColsFinishedSignal);
        const Columns data = columnsFrom(QStringLiteral("x,y,z|p,q,r"));
        const std::vector<int> targets{0, 1};
        worker.setDuplicateColsDataEditableRaw(&data, &targets, &table);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        // Unlike a cancelled copy, which empties its buffer, a cancelled write does not take back
        // the cells it has already changed.
        QCOMPARE(modelText(table), shown);
    }

    // ---- freeing deleted columns ----

    void deleteDataCols_data()
    {
        QTest::addColumn<bool>("useWorker");
        QTest::newRow("worker") << true;
        QTest::newRow("direct") << false;
    }
    void deleteDataCols()
    {
        QFETCH(bool, useWorker);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(40, 4)));
        auto* store = qobject_cast<EditableDataContainer*>(table.container());
        QVERIFY(store);
        // The physical indices have to be taken before the removal. Afterwards the model no longer
        // leads to these two columns.
        const std::vector<int> physical{store->physicalCol(1), store->physicalCol(2)};
        QVERIFY(table.removeCols(1, 2));
        // Taken after the removal and before the freeing, which must not change anything that is
        // shown.
        const QString shown = modelText(table);
        QSignalSpy progress(&table, &TableData::updateProgressSignal);
        QVERIFY(table.deleteDataCols(&physical, useWorker));
        QCOMPARE(modelText(table), shown);
        // Of a, b, c, d the columns a and d remain, so model column 1 is d. Its last row shows
        // that the surviving column still reads its own storage.
        QCOMPARE(table.getData(39, 1).toString(), QStringLiteral("d39"));
        // Only the road through the worker reports progress. The direct one stays silent.
        if (useWorker) {
            QVERIFY(!progress.isEmpty());
            QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
        } else {
            QVERIFY(progress.isEmpty());
        }
    }

    void deleteDataColsRefusals()
    {
        TableData readOnly;
        QVERIFY(grid::loadText(readOnly, m_dir, grid::numbered(2, 2), 1));
        const std::vector<int> first{0};
        // The refusal must come on both roads, since either could reach the storage.
        QVERIFY(!readOnly.deleteDataCols(&first, true));
        QVERIFY(!readOnly.deleteDataCols(&first, false));

        // A column that is still shown is not freed.
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(2, 2)));
        QVERIFY(!table.deleteDataCols(&first, true));
        QCOMPARE(modelText(table), QStringLiteral("a0,b0|a1,b1"));
        QVERIFY(!table.deleteDataCols(nullptr, true));
    }

    void cancelledDeletionLeavesTheTableConsistent()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, grid::numbered(20, 3)));
        auto* store = qobject_cast<EditableDataContainer*>(table.container());
        const std::vector<int> physical{store->physicalCol(0)};
        QVERIFY(table.removeCols(0, 1));
        const QString shown = modelText(table);
        // The cancel comes after the removal, so that it is the freeing alone that gets cancelled.
        cancelNow(table);
        QVERIFY(!table.deleteDataCols(&physical, true));
        QCOMPARE(modelText(table), shown);
        // The table still takes edits in the columns left.
        QVERIFY(table.setData(5, 1, QStringLiteral("new")));
        QCOMPARE(table.getData(5, 1).toString(), QStringLiteral("new"));
        // With a removed, b is model column 0. The neighbour of the edited cell keeps its value.
        QCOMPARE(table.getData(5, 0).toString(), QStringLiteral("b5"));
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestColumnsWorker)
#include "test_columns_worker.moc"
