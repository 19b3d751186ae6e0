// labels: perf
// The read-only store on a generated file of 1,000,000 records (about 75 MB): the index
// stays small, cells read back as generated, progress follows its scale, and whole-column and
// whole-table work finishes. Times are printed, never asserted.

#include "support/ReadOnlyHelpers.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QWaitCondition>
#include <QtTest>

namespace {

// The transposed save swaps the two counts, so that file must load as 8 records of 1,000,000
// fields each.
constexpr int kRows = 1000000;
constexpr int kCols = 8;

// Field c of record r, the same every time it is asked for.
QByteArray field(int r, int c)
{
    // Case 3 is the one field written in quotes, because its text holds a comma; the other cases
    // produce digits, letters and dashes that need none. For r = 978 the remainder by 977 is 1,
    // which gives "name 1, x" with the quotes in the file.
    switch (c) {
    case 0:
        return QByteArray::number(r);
    case 3:
        return "\"name " + QByteArray::number(r % 977) + ", x\"";
    case 5:
        return r % 13 == 0 ? QByteArray() : QByteArray::number(r * 7 % 10007);
    case 6:
        return "item-" + QByteArray::number(r % 5000) + "-abcdefghijkl";
    default:
        return QByteArray::number((qint64(r) * 31 + c * 17) % 100000);
    }
}

QByteArray text(int r, int c)
{
    QByteArray f = field(r, c);
    // Dropping the first and last byte is enough to unquote column 3, since its text never holds a
    // doubled quote. A new field kind with inner quotes would need real unquoting here.
    return c == 3 ? f.mid(1, f.size() - 2) : f;
}

} // namespace

class TestReadOnlyLarge : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;
    // Measured once, before indexAndRead() saves the table over the same file. progress() runs
    // later and derives its expected numbers from this value, so it relies on the sorted save
    // leaving the size as it was.
    qint64 m_size = 0;

private slots:
    void initTestCase();
    void indexAndRead();
    void progress();
};

void TestReadOnlyLarge::initTestCase()
{
    m_file = m_dir.filePath("large.csv");
    QFile f(m_file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray chunk;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (c)
                chunk += ',';
            chunk += field(r, c);
        }
        chunk += "\r\n";
        // Flushing at about 1 MiB keeps the buffer small while the file grows; the write after the
        // loop stores the remainder.
        if (chunk.size() > (1 << 20)) {
            QCOMPARE(f.write(chunk), chunk.size());
            chunk.clear();
        }
    }
    QCOMPARE(f.write(chunk), chunk.size());
    f.close();
    m_size = QFileInfo(m_file).size();
    qInfo("generated %lld bytes", m_size);
}

void TestReadOnlyLarge::indexAndRead()
{
    QElapsedTimer timer;
    timer.start();
    auto store = loadStore(m_file);
    qInfo("indexed in %lld ms, index %lld bytes (%.2f %% of the file)", timer.elapsed(), store->indexMemoryBytes(),
          100.0 * double(store->indexMemoryBytes()) / double(m_size));
    QCOMPARE(store->loadOutcome, LoadOutcome::Ok);
    QCOMPARE(store->rowCount(), kRows);
    QCOMPARE(store->colCount(), kCols);
    // For 75 MB and 8,000,000 cells the limit is 7.5 MB, less than one byte per cell, so an index
    // that stored an offset for each cell would fail.
    QVERIFY(store->indexMemoryBytes() < m_size / 10);

    // The fixed seed picks the same cells on each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    for (int i = 0; i < 2000; ++i) {
        const int r = int(rng.bounded(kRows));
        const int c = int(rng.bounded(kCols));
        QCOMPARE(toQByteArray(store->getCell(r, c, false)), text(r, c));
    }

    timer.restart();
    std::vector<CharVec> column;
    store->getColData(&column, 3, false, LineSelection::All, nullptr);
    qInfo("one column read in %lld ms", timer.elapsed());
    QCOMPARE(int(column.size()), kRows);
    for (int r = 0; r < kRows; r += 9973)
        QCOMPARE(toQByteArray(column[std::size_t(r)]), text(r, 3));

    // A sorted table saved over its own file.
    std::vector<int> order(kRows);
    // View row 0 becomes record 999,999 and the last view row becomes record 0.
    for (int r = 0; r < kRows; ++r)
        order[std::size_t(r)] = kRows - 1 - r;
    store->rowOrder = order;
    store->rowOrderActive = true;
    timer.restart();
    QVERIFY(store->save(false, false, nullptr, nullptr));
    qInfo("sorted save in %lld ms", timer.elapsed());
    QCOMPARE(toQByteArray(store->getCell(0, 0, false)), text(kRows - 1, 0));

    timer.restart();
    QVERIFY(store->saveAs(m_dir.filePath("transposed.csv"), false, true, nullptr, nullptr));
    qInfo("transposed save in %lld ms", timer.elapsed());

    // A fresh store has no row order set, so finding the records reversed shows that the order
    // went into the file itself.
    auto reloaded = loadStore(m_file);
    QCOMPARE(reloaded->rowCount(), kRows);
    for (int i = 0; i < 200; ++i) {
        const int r = int(rng.bounded(kRows));
        const int c = int(rng.bounded(kCols));
        QCOMPARE(toQByteArray(reloaded->getCell(r, c, false)), text(kRows - 1 - r, c));
    }
    auto transposed = loadStore(m_dir.filePath("transposed.csv"));
    QCOMPARE(transposed->rowCount(), kCols);
    QCOMPARE(transposed->colCount(), kRows);
    // Transposing works on the sorted view: column 10 is view row 10, which is record 999,999 - 10
    // = 999,989, or kRows - 11. Row 3 is the quoted column.
    QCOMPARE(toQByteArray(transposed->getCell(3, 10, false)), text(kRows - 11, 3));
}

// One start and then per 24 MiB: the first pass fills a third of the bar, the second two.
void TestReadOnlyLarge::progress()
{
    QMutex mutex;
    QWaitCondition condition;
    // Built by hand because loadStore() returns a store that is already loaded, and the spies
    // record just the signals sent after they are attached.
    auto store = std::make_unique<ReadOnlyDataContainer>();
    configure(store.get(), m_file, {});
    store->progressMutex = &mutex;
    store->progressWaitCondition = &condition;
    QSignalSpy started(store.get(), &AbstractDataContainer::startProgressUpdateSignal);
    QSignalSpy reports(store.get(), &AbstractDataContainer::loadProgressUpdateSignal);
    QVERIFY(store->loadCSV());
    // The division rounds down and the 1 covers the started block: 75,000,000 bytes over
    // 25,165,824 give 2 + 1 = 3 steps.
    const int steps = int(m_size / (24 << 20)) + 1;
    QCOMPARE(started.count(), 1);
    QList<int> current;
    for (const auto& args : reports) {
        current << args.at(0).toInt();
        QCOMPARE(args.at(1).toInt(), 3 * steps);
        QCOMPARE(args.at(2).toInt(), int(m_size >> 20));
    }
    // With 3 steps the scale ends at 9 and the reports are 0, 1, 2 from the first pass, then 3, 5,
    // 7 from the second. Each value marks the start of a block, so 9 itself is not reported.
    QList<int> expected;
    for (int s = 0; s < steps; ++s)
        expected << s;
    for (int s = 0; s < steps; ++s)
        expected << steps + 2 * s;
    QCOMPARE(current, expected);
}

QTEST_GUILESS_MAIN(TestReadOnlyLarge)
#include "test_readonly_large.moc"
