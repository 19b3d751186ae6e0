/*
 * Runs real merges of two tiny CSV files and checks what the worker reports back. The first test
 * puts the worker on its own thread, queues the merge, waits for the finished signal and goes on
 * using the returned table after that thread is gone. The second calls the worker directly with
 * its cancel flag already set, so its signals have arrived by the time the call returns.
 */
#include "merge_fixtures.h"

#include "filetools/MergeFilesWorker.h"

#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace mergetest;

// A worker whose throttle never sees 100 ms pass, so that only the final report goes out.
class QuickMergeWorker : public MergeFilesWorker
{
public:
    using MergeFilesWorker::MergeFilesWorker;

protected:
    qint64 msSinceProgressReport() const override { return 0; }
};

namespace {

// The keys are 2, 1 in a.csv and only 1 in b.csv, so the merged table shows both the row order and
// an unmatched key.
MergeFilesConfig smallMerge(const QTemporaryDir& dir)
{
    MergeFilesConfig config;
    config.key_columns = {QStringLiteral("id")};
    config.sources = {sourceFor(writeFixture(dir, QStringLiteral("a.csv"), "id,v\n2,b\n1,a\n")),
                      sourceFor(writeFixture(dir, QStringLiteral("b.csv"), "id,w\n1,x\n"))};
    return config;
}

} // namespace

class TestMergeWorker : public QObject
{
    Q_OBJECT

private slots:
    void resultArrivesOnTheInterfaceThread()
    {
        registerMergeFilesMetaTypes();
        QTemporaryDir dir;
        auto flag = std::make_shared<bool>(false);
        auto mutex = std::make_shared<QMutex>();
        auto thread = std::make_unique<QThread>();
        // Created without a parent, since moveToThread refuses an object that has one; deleteLater
        // on the thread's finished signal frees it.
        auto* worker = new QuickMergeWorker(flag, mutex);
        worker->moveToThread(thread.get());
        connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
        QSignalSpy progress(worker, &Worker::updateProgressSignal);
        QSignalSpy finished(worker, &MergeFilesWorker::finishedSignal);
        const MergeFilesConfig config = smallMerge(dir);
        // The config is captured by copy because the lambda runs later, on the worker's thread.
        QMetaObject::invokeMethod(worker, [worker, config] { worker->executeMerge(config); }, Qt::QueuedConnection);
        QVERIFY(finished.wait(10000));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().first().toFloat(), 1.0f);
        // The test takes ownership of the model in the result.
        std::unique_ptr<TableModel> model(finished.first().first().value<MergeFilesResult>().model);
        QVERIFY(model);
        QCOMPARE(model->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(model->tableData().thread(), QCoreApplication::instance()->thread());
        // A QThread must have stopped before it is destroyed, hence quit, wait, reset.
        thread->quit();
        QVERIFY(thread->wait(10000));
        thread.reset();

        // With the merge's thread gone, the table's own worker still answers here: a sort
        // through it returns instead of waiting for an answer that cannot arrive.
        bool answered = false;
        QTimer::singleShot(10000, [&answered] { QVERIFY2(answered, "the sort never answered"); });
        std::vector<int> order;
        model->tableData().getSortIndexes(&order, 1, Axis::Column, SortType::Ascending, 1, MONTH_DAY_YEAR, true);
        answered = true;
        // Rows keep the order of a.csv; id 2 has no row in b.csv, so its last cell is empty.
        QCOMPARE(rowsOf(*model), QStringList({"id;a.v;b.w", "2;b;", "1;a;x"}));
        QCOMPARE(order.size(), std::size_t(3));
    }

    void cancelledMergeSaysSo()
    {
        registerMergeFilesMetaTypes();
        QTemporaryDir dir;
        auto flag = std::make_shared<bool>(true);
        auto mutex = std::make_shared<QMutex>();
        MergeFilesWorker worker(flag, mutex);
        QSignalSpy progress(&worker, &Worker::updateProgressSignal);
        QSignalSpy finished(&worker, &MergeFilesWorker::finishedSignal);
        worker.executeMerge(smallMerge(dir));
        QCOMPARE(finished.size(), 1);
        const MergeFilesResult result = finished.first().first().value<MergeFilesResult>();
        QVERIFY(result.canceled);
        QCOMPARE(result.error_message, QStringLiteral("Merge canceled."));
        // A canceled merge hands over no table, so there is nothing to delete here.
        QVERIFY(!result.model);
        QCOMPARE(progress.size(), 0);
    }
};

QTEST_MAIN(TestMergeWorker)
#include "test_merge_worker.moc"
