// labels: perf
// Loads of large generated files: the progress hand-shake of files of 24 MiB and more, and a
// load and save of a file of about 75 MB (times and memory are printed, never asserted).
#include "support/EditableHelpers.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Writes `rows` records made by `record(i)` to path, in blocks.
template <typename F> bool writeGenerated(const QString& path, qint64 rows, F&& record)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block;
    for (qint64 i = 0; i < rows; ++i) {
        block += record(i);
        if (block.size() >= 4 * kMiB) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return file.write(block) == block.size();
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 32 units per record: "0000000,abcdefghijklmnopqrstuvw\n" with a running number.
QByteArray fixedRecord(qint64 i)
{
    return QByteArray::number(i).rightJustified(7, '0') + ",abcdefghijklmnopqrstuvw\n";
}

QByteArray toUtf16le(const QByteArray& ascii)
{
    QByteArray out(ascii.size() * 2, '\0');
    for (qsizetype i = 0; i < ascii.size(); ++i)
        out[2 * i] = ascii[i];
    return out;
}

// Runs the store's load on a thread of its own, as the table data layer does, and waits for
// its end. The waker lives on this thread.
struct ThreadedLoad {
    EditableDataContainer* store;
    ProgressWaker* waker = nullptr;
    bool finished = false;

    void run()
    {
        QThread thread;
        store->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, store, &EditableDataContainer::loadCSV);
        QEventLoop loop;
        QObject::connect(store, &AbstractDataContainer::loadFinishedSignal, &loop, [&] {
            finished = true;
            loop.quit();
        });
        QTimer::singleShot(300000, &loop, &QEventLoop::quit);
        thread.start();
        loop.exec();
        thread.quit();
        thread.wait();
    }
};

} // namespace

class TestEditablePerf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void progressHandShake_data();
    void progressHandShake();
    void abortOnAThread();
    void largeLoadAndSave();
};

void TestEditablePerf::progressHandShake_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("withHandShake");
    QTest::addColumn<qint64>("chunkBytes");

    QTest::newRow("utf-8 with hand-shake") << int(EncodingType::UTF8) << true << qint64(0);
    QTest::newRow("utf-8 without mutex and condition") << int(EncodingType::UTF8) << false << qint64(0);
    QTest::newRow("utf-16le with hand-shake") << int(EncodingType::UTF16LE) << true << qint64(0);
    // Chunks read on four threads: the same reports, from the thread that takes the chunks.
    QTest::newRow("utf-8 in chunks") << int(EncodingType::UTF8) << true << qint64(kMiB);
    QTest::newRow("utf-16le in chunks") << int(EncodingType::UTF16LE) << true << qint64(3 * kMiB);
}

void TestEditablePerf::progressHandShake()
{
    QFETCH(int, encoding);
    QFETCH(bool, withHandShake);
    QFETCH(qint64, chunkBytes);

    // Exactly 26 MiB: reports at the first record past each 8 MiB step, numbered 0 to 3.
    const int width = encodingCodeUnitWidth(EncodingType(encoding));
    const qint64 rows = 26 * kMiB / (32 * width);
    const QString path = m_dir.filePath(QStringLiteral("progress%1.csv").arg(encoding));
    QVERIFY(writeGenerated(path, rows, [&](qint64 i) {
        return width == 1 ? fixedRecord(i) : toUtf16le(fixedRecord(i));
    }));
    QCOMPARE(QFileInfo(path).size(), 26 * kMiB);

    auto* store = new WindowedStore;
    store->threads = 4;
    store->chunkBytes = chunkBytes;
    LoadSettings settings;
    settings.encoding = encoding;
    configure(*store, path, settings);
    QMutex mutex;
    QWaitCondition condition;
    if (withHandShake) {
        store->progressMutex = &mutex;
        store->progressWaitCondition = &condition;
    }
    ProgressWaker waker(store, &condition);
    ThreadedLoad load{store};
    load.run();

    QVERIFY(load.finished);
    QCOMPARE(store->loadOutcome, LoadOutcome::Ok);
    QCOMPARE(store->rowCount(), int(rows));
    QCOMPARE(store->colCount(), 2);
    QCOMPARE(waker.starts, 1);
    QCOMPARE(waker.reports, (QList<QList<int>>{{0, 4, 26}, {1, 4, 26}, {2, 4, 26}, {3, 4, 26}}));
    const QByteArray last = fixedRecord(rows - 1).left(7);
    QCOMPARE(qb(store->getCell(int(rows) - 1, 0, false)), width == 1 ? last : toUtf16le(last));
    delete store;
}

// An abort requested from another thread stops the load at the next record; the store is left
// empty and the end is still signalled.
void TestEditablePerf::abortOnAThread()
{
    const QString path = m_dir.filePath(QStringLiteral("abort.csv"));
    QVERIFY(writeGenerated(path, 26 * kMiB / 32, fixedRecord));
    auto* store = new EditableDataContainer;
    configure(*store, path, LoadSettings());
    QMutex mutex;
    QWaitCondition condition;
    store->progressMutex = &mutex;
    store->progressWaitCondition = &condition;
    ProgressWaker waker(store, &condition);
    // The interface asks for the abort when it hears of the start; the loader is held at its start
    // report until then, so the abort lands before the first record whatever the machine's speed.
    QSemaphore asked;
    QObject::connect(store, &AbstractDataContainer::startProgressUpdateSignal, &waker, [store, &asked] {
        store->setAbortLoad(true);
        asked.release();
    });
    QObject::connect(
        store, &AbstractDataContainer::startProgressUpdateSignal, store, [&asked] { asked.acquire(); },
        Qt::DirectConnection);
    ThreadedLoad load{store};
    load.run();

    QVERIFY(load.finished);
    QCOMPARE(store->loadOutcome, LoadOutcome::Cancelled);
    QCOMPARE(store->rowCount(), 0);
    QCOMPARE(store->physicalRowCount(), 0);
    QVERIFY(waker.reports.isEmpty());
    delete store;
}

void TestEditablePerf::largeLoadAndSave()
{
    // About 75 bytes per record, one million records, a few quoted fields.
    const QString path = m_dir.filePath(QStringLiteral("large.csv"));
    const qint64 rows = 1000000;
    QVERIFY(writeGenerated(path, rows, [](qint64 i) {
        QByteArray r = QByteArray::number(i) + ",Name" + QByteArray::number(i % 9973) + " Surname,user"
                       + QByteArray::number(i % 50000) + "@example.com," + QByteArray::number(i % 1000) + "."
                       + QByteArray::number(i % 100) + ",2024-0" + QByteArray::number(1 + i % 9) + "-1"
                       + QByteArray::number(i % 10) + ",";
        r += i % 10 == 0 ? QByteArray("\"Town, \"\"Old\"\"\"") : "City" + QByteArray::number(i % 300);
        r += i % 2 ? ",true\n" : ",false\n";
        return r;
    }));
    const qint64 size = QFileInfo(path).size();
    const QByteArray before = fileHash(path);
    const long rssBefore = peakRssKiB();

    EditableDataContainer store;
    configure(store, path, LoadSettings());
    QElapsedTimer timer;
    timer.start();
    QVERIFY(store.loadCSV());
    const qint64 loadMs = timer.elapsed();
    const long rssAfterLoad = peakRssKiB();
    QCOMPARE(store.rowCount(), int(rows));
    QCOMPARE(store.colCount(), 7);
    QCOMPARE(qb(store.getCell(10, 5, false)), QByteArray("Town, \"Old\""));

    timer.restart();
    QVERIFY(store.save(true, false, nullptr, nullptr));
    const qint64 saveMs = timer.elapsed();
    QCOMPARE(fileHash(path), before);
    QCOMPARE(folderEntries(m_dir.path()).filter(QStringLiteral("large")), QStringList{QStringLiteral("large.csv")});

    qInfo("file %.1f MB: load %lld ms, save %lld ms, peak RSS %.1f MB before the load, %.1f MB after it "
          "(%.2f x file size added)",
          double(size) / 1e6, loadMs, saveMs, rssBefore / 1024.0, rssAfterLoad / 1024.0,
          double(rssAfterLoad - rssBefore) * 1024.0 / double(size));
}

QTEST_GUILESS_MAIN(TestEditablePerf)
#include "test_editable_perf.moc"
