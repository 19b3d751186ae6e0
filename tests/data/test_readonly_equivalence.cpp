// The read-only store reads every cell as the in-memory store loads it: generated ragged files
// with quoted fields of every kind, in each parsing standard, at unit widths 1, 2 and 4, and
// under the row limit.

#include "support/ReadOnlyHelpers.h"

#include "data/EditableDataContainer.h"

#include <QtTest>

namespace {

Table allCells(AbstractDataContainer* s)
{
    return cellsOf(s);
}

Table allRows(AbstractDataContainer* s)
{
    Table t;
    for (int r = 0; r < s->rowCount(); ++r) {
        std::vector<CharVec> cells;
        s->getRowData(&cells, r, false, LineSelection::All, nullptr);
        QList<QByteArray> row;
        for (const auto& c : cells)
            row << toQByteArray(c);
        while (row.size() < s->colCount())
            row << QByteArray(); // the in-memory store may leave a short row short
        t << row;
    }
    return t;
}

} // namespace

class TestReadOnlyEquivalence : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void sameCellsAsInMemory_data();
    void sameCellsAsInMemory();
    void rowLimitInBothStores();
    void chunkedIndexMatchesOnePass_data();
    void chunkedIndexMatchesOnePass();
    void chunkedIndexCancelled();
};

void TestReadOnlyEquivalence::sameCellsAsInMemory_data()
{
    addCorpusRows(true);
}

void TestReadOnlyEquivalence::sameCellsAsInMemory()
{
    QFETCH(int, standard);
    QFETCH(int, encoding);
    QFETCH(char, delimiter);
    const QString file = m_dir.filePath("same.csv");
    QVERIFY(writeBytes(file, corpusFile(4242 + quint32(standard), 400, encoding)));
    StoreOptions o;
    o.delimiter = delimiter;
    o.encoding = encoding;
    o.standard = standard;

    EditableDataContainer memory;
    configureStore(&memory, file, o);
    QVERIFY(memory.loadCSV());
    ReadOnlyDataContainer readOnly;
    configureStore(&readOnly, file, o);
    QVERIFY(readOnly.loadCSV());

    QCOMPARE(readOnly.rowCount(), memory.rowCount());
    QCOMPARE(readOnly.colCount(), memory.colCount());
    const Table expected = allCells(&memory);
    QCOMPARE(allCells(&readOnly), expected);
    QCOMPARE(allRows(&readOnly), expected);
}

void TestReadOnlyEquivalence::rowLimitInBothStores()
{
    const QString file = m_dir.filePath("limit.csv");
    QVERIFY(writeBytes(file, "a\nb\nc,d,e\n"));
    StoreOptions o;
    o.rowLimit = 2;
    EditableDataContainer memory;
    configureStore(&memory, file, o);
    QVERIFY(memory.loadCSV());
    ReadOnlyDataContainer readOnly;
    configureStore(&readOnly, file, o);
    QVERIFY(readOnly.loadCSV());
    for (AbstractDataContainer* store : {static_cast<AbstractDataContainer*>(&memory),
                                         static_cast<AbstractDataContainer*>(&readOnly)}) {
        QCOMPARE(store->rowCount(), 2);
        QCOMPARE(store->colCount(), 1);
    }
    QCOMPARE(allCells(&readOnly), allCells(&memory));
}

void TestReadOnlyEquivalence::chunkedIndexMatchesOnePass_data() { sameCellsAsInMemory_data(); }

// Indexed in chunks on threads (each chunk counted and indexed on its own, its first record
// found by a guess that is confirmed or redone), the file gives the one-pass index: the same
// checkpoints, rows, columns and cells.
void TestReadOnlyEquivalence::chunkedIndexMatchesOnePass()
{
    QFETCH(int, standard);
    QFETCH(int, encoding);
    QFETCH(char, delimiter);
    const QString file = m_dir.filePath("chunked.csv");
    QVERIFY(writeBytes(file, corpusFile(77 + quint32(standard), 300, encoding)));
    StoreOptions o;
    o.delimiter = delimiter;
    o.encoding = encoding;
    o.standard = standard;
    o.chunkSize = 64;

    ReadOnlyDataContainer whole;
    configure(&whole, file, o);
    whole.indexThreads = 1;
    QVERIFY(whole.loadCSV());
    const Table cells = allCells(&whole);
    for (const qint64 chunk : {7, 64, 1000}) {
        for (const int threads : {2, 3}) {
            ReadOnlyDataContainer chunked;
            configure(&chunked, file, o);
            chunked.indexThreads = threads;
            chunked.indexChunkBytes = chunk * unitWidth(encoding);
            QVERIFY(chunked.loadCSV());
            QCOMPARE(chunked.rowCount(), whole.rowCount());
            QCOMPARE(chunked.colCount(), whole.colCount());
            QCOMPARE(chunked.checkpointCount(), whole.checkpointCount());
            for (qint64 k = 0; k < whole.checkpointCount(); ++k)
                QCOMPARE(chunked.checkpoint(k).offset, whole.checkpoint(k).offset);
            QCOMPARE(allCells(&chunked), cells);
        }
    }
}

// A cancel reaches every chunk: the load ends cancelled and leaves no index.
void TestReadOnlyEquivalence::chunkedIndexCancelled()
{
    QRandomGenerator rng(5);
    const QString file = m_dir.filePath("cancelled.csv");
    QVERIFY(writeBytes(file, randomTableFile(rng, 300, ',')));
    ReadOnlyDataContainer store;
    configure(&store, file, StoreOptions());
    store.indexThreads = 3;
    store.indexChunkBytes = 64;
    store.setAbortLoad(true);
    QVERIFY(!store.loadCSV());
    QCOMPARE(store.loadOutcome, LoadOutcome::Cancelled);
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.checkpointCount(), qint64(0));
}

QTEST_GUILESS_MAIN(TestReadOnlyEquivalence)
#include "test_readonly_equivalence.moc"
