// Indexing of the read-only store: counts, checkpoints, chunking, row limit, byte-order marks,
// abort, read errors and the memory check.

#include "support/ReadOnlyHelpers.h"

#include <QSignalSpy>
#include <QtTest>


namespace {

// A file device that fails (or ends early) after a given number of reads or bytes.
class FaultyFile : public QFile
{
public:
    // A failAtRead of 0 and a negative endAtByte switch those faults off, and an empty onRead is
    // skipped, so each test can turn on just the fault it needs.
    FaultyFile(const QString& path, int failAtRead, qint64 endAtByte, std::function<void(int)> onRead)
        : QFile(path)
        , m_failAtRead(failAtRead)
        , m_endAtByte(endAtByte)
        , m_onRead(std::move(onRead))
    {
    }

protected:
    // Each call counts as one read, whatever its size. The order is fixed: count, call the hook,
    // then fail, end early or pass the request on to QFile.
    qint64 readData(char* data, qint64 maxSize) override
    {
        ++m_reads;
        // The hook gets a count that starts at 1. It runs before data is delivered, so an abort
        // raised in read n is already set when that read returns, while the read itself still goes
        // ahead.
        if (m_onRead)
            m_onRead(m_reads);
        // Once the count is reached, every later read fails too, so trying again cannot get past
        // the error.
        if (m_failAtRead > 0 && m_reads >= m_failAtRead) {
            setErrorString(QStringLiteral("simulated read error"));
            // QIODevice takes -1 as an error and 0 as no data. The two branches keep these apart
            // because the tests expect a failed load for the first and a shorter file for the
            // second.
            return -1;
        }
        if (m_endAtByte >= 0) {
            const qint64 left = m_endAtByte - pos();
            if (left <= 0)
                return 0;
            // Shortening the request lets the last read deliver the bytes just before the cut, so
            // the file ends exactly at m_endAtByte even in the middle of a chunk.
            maxSize = std::min(maxSize, left);
        }
        return QFile::readData(data, maxSize);
    }

private:
    int m_reads = 0;
    int m_failAtRead;
    qint64 m_endAtByte;
    std::function<void(int)> m_onRead;
};

// Read-only store whose input device and free memory are set by the test. Set the fields before
// loadCSV(): failAtRead and endAtByte are copied into the device when it is created, while
// abortAtRead is looked up through the store on every read.
class FaultyStore : public ReadOnlyDataContainer
{
public:
    int failAtRead = 0;
    qint64 endAtByte = -1;
    int abortAtRead = 0;
    // Returned as the free memory. The tests that leave it at -1 still load their files, so -1
    // does not act as a limit.
    qint64 memory = -1;

protected:
    std::unique_ptr<QIODevice> createInputDevice() override
    {
        // The hook captures this, so the device must not be read after the store is gone.
        return std::make_unique<FaultyFile>(filePath(), failAtRead, endAtByte, [this](int reads) {
            if (abortAtRead > 0 && reads >= abortAtRead)
                setAbortLoad(true);
        });
    }
    qint64 availableMemory() const override { return memory; }
};

// Expected checkpoint. The offset counts code units from the start of the file, byte-order mark
// included, not bytes.
struct Cp {
    int row, col;
    qint64 offset;
};

} // namespace

// Lets addColumn() and QFETCH carry the vector. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Cp>)

class TestReadOnlyIndex : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test runs each private slot as a test. A slot with the suffix _data runs first and fills
    // the table, and its partner is then run once for each row.
    void counts_data();
    void counts();
    void checkpoints_data();
    void checkpoints();
    void chunkBoundaries_data();
    void chunkBoundaries();
    void rowLimit_data();
    void rowLimit();
    void byteOrderMark_data();
    void byteOrderMark();
    void emptyAndMissingFiles();
    void abort_data();
    void abort();
    void readErrors_data();
    void readErrors();
    void fileEndingEarly();
    void indexTooLargeForMemory();
    void indexIsCompact();
};

// Each row pairs raw content with the rows and columns expected by hand. Columns are those of the
// widest record: "a,b", "c,d,e" and "f" give 3 rows and 3 columns.
void TestReadOnlyIndex::counts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");

    QTest::newRow("ragged records") << QByteArray("a,b\nc,d,e\nf") << ',' << 3 << 3;
    QTest::newRow("one record, no final end") << QByteArray("a,b,c") << ',' << 1 << 3;
    QTest::newRow("final LF adds no record") << QByteArray("a,b\nc,d\n") << ',' << 2 << 2;
    QTest::newRow("CR LF") << QByteArray("a,b\r\nc,d\r\n") << ',' << 2 << 2;
    QTest::newRow("lone CR") << QByteArray("a,b\rc,d") << ',' << 2 << 2;
    // The literal is split because b and c are hexadecimal digits: written in one piece, \x1eb
    // would be read as a single escape.
    QTest::newRow("RS") << QByteArray("a\x1e" "b\x1e" "c") << ',' << 3 << 1;
    // Only CR followed by LF is a single end. In the order LF, CR each one ends a record, which
    // leaves an empty row between a and b: 3 rows.
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << ',' << 3 << 1;
    QTest::newRow("LF LF gives an empty row") << QByteArray("a,b\n\n") << ',' << 2 << 2;
    QTest::newRow("quoted delimiter and LF") << QByteArray("\"a,\nb\",c\nd") << ',' << 2 << 2;
    QTest::newRow("quoted field then lone CR") << QByteArray("\"a\"\rb,c") << ',' << 2 << 2;
    // A delimiter that is the very last character opens no further field, so "a,b," has 2 columns.
    // With an LF after it, as in the next row, the empty third field counts.
    QTest::newRow("trailing delimiter at the end") << QByteArray("a,b,") << ',' << 1 << 2;
    QTest::newRow("trailing delimiter then LF") << QByteArray("a,b,\n") << ',' << 1 << 3;
    // The quote opened before b is never closed, so the later delimiter and LFs are data: one
    // record with the fields a and everything from the quote on.
    QTest::newRow("unclosed quote swallows the rest") << QByteArray("a,\"b\nc,d\ne") << ',' << 1 << 2;
    QTest::newRow("delimiter only: quotes are data")
        << QByteArray("\"a,b\"\nc") << ',' << 2 << 2; // standard set below for this row
    // Delimiter 0 means one field per record. Quotes do not protect a record end here either: the
    // LF between c and d splits the quoted text, giving 3 rows.
    QTest::newRow("no delimiter") << QByteArray("a,b\n\"c\nd\"") << char(0) << 3 << 1;
    QTest::newRow("tab") << QByteArray("a\tb\tc\n") << '\t' << 1 << 3;
}

void TestReadOnlyIndex::counts()
{
    QFETCH(QByteArray, content);
    QFETCH(char, delimiter);
    QFETCH(int, rows);
    QFETCH(int, cols);
    const QString file = path("counts.csv");
    QVERIFY(writeBytes(file, content));
    StoreOptions o;
    o.delimiter = delimiter;
    // The standard is chosen by the start of the row's tag, so renaming that row would run it with
    // the default standard, under which the quoted comma does not split the field.
    if (QByteArray(QTest::currentDataTag()).startsWith("delimiter only"))
        o.standard = ParsingStandard::DELIMITER_ONLY;
    auto store = loadStore(file, o);
    QCOMPARE(store->loadOutcome, LoadOutcome::Ok);
    QCOMPARE(store->rowCount(), rows);
    QCOMPARE(store->colCount(), cols);
    // A row's length is the table width, not the number of fields in its record: the first of the
    // ragged records has 2 fields, yet its length is 3.
    QCOMPARE(store->rowLength(0), cols);
    // The counts agree with the reading rules applied literally.
    const Table expected = referenceParse(content, delimiter, EncodingType::UTF8, o.standard);
    QCOMPARE(int(expected.size()), rows);
    QCOMPARE(widest(expected), cols);
}

// Checkpoints fall on every 25th cell of the full grid, filler cells included. Cell n is at row n
// / cols and column n % cols, so with 2 columns cell 25 is (12, 1).
void TestReadOnlyIndex::checkpoints_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<std::vector<Cp>>("expected");

    QTest::newRow("3 ragged records: one checkpoint")
        << QByteArray("a,b\nc,d,e\nf\n") << int(EncodingType::UTF8) << std::vector<Cp>{{0, 0, 0}};
    QByteArray sixty;
    for (int i = 0; i < 60; ++i)
        sixty += "x\n";
    // With one column, cells 25 and 50 are rows 25 and 50. Each record takes 2 units, x and LF,
    // hence offsets 50 and 100.
    QTest::newRow("60 records of one field")
        << sixty << int(EncodingType::UTF8) << std::vector<Cp>{{0, 0, 0}, {25, 0, 50}, {50, 0, 100}};

    // 13 columns: cell 25 is the filler cell (1, 12) of the short second record, which
    // points at that record's end (the CR of CR LF).
    const QByteArray full = "a,a,a,a,a,a,a,a,a,a,a,a,a";
    // The first record takes units 0 to 24 and its LF is 25. Then "b,b" takes 26 to 28, so the
    // short record ends at 29.
    QTest::newRow("filler checkpoint at LF")
        << full + "\nb,b\n" + full << int(EncodingType::UTF8) << std::vector<Cp>{{0, 0, 0}, {1, 12, 29}};
    // The two-unit record end moves the second record to 27 to 29. Its end is the CR at 30, not
    // the LF at 31.
    QTest::newRow("filler checkpoint at CR LF")
        << full + "\r\nb,b\r\n" + full << int(EncodingType::UTF8) << std::vector<Cp>{{0, 0, 0}, {1, 12, 30}};
    QTest::newRow("filler checkpoint at RS") << full +
                                                    "\x1e"
                                                    "b,b\x1e" +
                                                    full
                                             << int(EncodingType::UTF8) << std::vector<Cp>{{0, 0, 0}, {1, 12, 29}};
    // Quoted fields with delimiters and record ends inside do not start fields.
    QTest::newRow("quoted fields") << QByteArray("\"x,\n\"\"y\",b\n") + QByteArray("c,d\n").repeated(12) + "e,f"
                                   << int(EncodingType::UTF8) << std::vector<Cp>{{0, 0, 0}, {12, 1, 11 + 11 * 4 + 2}};
    // Unit 50 is byte 100 here: offsets do not grow with the unit width.
    QTest::newRow("UTF-16LE offsets in units") << widen(QByteArray("x\n").repeated(30), EncodingType::UTF16LE)
                                               << int(EncodingType::UTF16LE) << std::vector<Cp>{{0, 0, 0}, {25, 0, 50}};
    // The explicit length 4 is needed because the mark starts with zero bytes, which would
    // otherwise end the string. The mark is one UTF-32 unit, so the first cell is at 1 and row 25
    // at 1 + 25 * 2 = 51.
    QTest::newRow("UTF-32BE with mark") << QByteArray("\0\0\xfe\xff", 4) +
                                               widen(QByteArray("y\n").repeated(26), EncodingType::UTF32BE)
                                        << int(EncodingType::UTF32BE) << std::vector<Cp>{{0, 0, 1}, {25, 0, 51}};
}

void TestReadOnlyIndex::checkpoints()
{
    QFETCH(QByteArray, content);
    QFETCH(int, encoding);
    QFETCH(std::vector<Cp>, expected);
    const QString file = path("checkpoints.csv");
    QVERIFY(writeBytes(file, content));
    StoreOptions o;
    o.encoding = encoding;
    auto store = loadStore(file, o);
    QCOMPARE(store->loadOutcome, LoadOutcome::Ok);
    // QCOMPARE leaves the test when it fails, so the loop below never asks for a checkpoint that
    // the store does not have.
    QCOMPARE(store->checkpointCount(), qint64(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const CellCheckpoint cp = store->checkpoint(qint64(k));
        QCOMPARE(cp.row, expected[k].row);
        QCOMPARE(cp.col, expected[k].col);
        QCOMPARE(cp.offset, expected[k].offset);
    }
}

void TestReadOnlyIndex::chunkBoundaries_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<qint64>("chunk");
    // Sizes are in bytes and all multiples of 4, so a chunk holds whole units even in UTF-32. The
    // smallest holds a single UTF-32 unit, which puts a boundary between any two characters.
    for (qint64 chunk : {4, 8, 12, 20, 64, 4096}) {
        QTest::addRow("UTF-8, chunk %lld", chunk) << int(EncodingType::UTF8) << chunk;
        QTest::addRow("UTF-16LE, chunk %lld", chunk) << int(EncodingType::UTF16LE) << chunk;
        QTest::addRow("UTF-32BE, chunk %lld", chunk) << int(EncodingType::UTF32BE) << chunk;
    }
}

// Every record end, quote and field may fall on a chunk boundary: the index and the cells stay
// those of the reading rules.
void TestReadOnlyIndex::chunkBoundaries()
{
    QFETCH(int, encoding);
    QFETCH(qint64, chunk);
    // The fixed seed gives the same table for every chunk size, so a failure can be repeated.
    QRandomGenerator rng(1234);
    // The fixed start puts the delicate sequences in every run: a doubled quote, CR LF, and a lone
    // CR followed by CR LF, which makes an empty record.
    QByteArray ascii = QByteArray("\"q\"\"x\",b\r\nc\r\r\n") + randomTableFile(rng, 80, ',');
    // The two-byte UTF-8 sequence is replaced by one letter first, so that the text is plain ASCII
    // and each byte stands for one character when it is widened.
    const QByteArray content = widen(ascii.replace("\xc3\xa9", "e"), encoding);
    const QString file = path("chunks.csv");
    QVERIFY(writeBytes(file, content));
    StoreOptions o;
    o.encoding = encoding;
    // Loaded before chunkSize is changed, so the reference uses the default size and the second
    // store the small one.
    auto reference = loadStore(file, o);
    o.chunkSize = chunk;
    auto store = loadStore(file, o);
    QCOMPARE(store->loadOutcome, LoadOutcome::Ok);
    QCOMPARE(store->rowCount(), reference->rowCount());
    QCOMPARE(store->colCount(), reference->colCount());
    QCOMPARE(store->checkpointCount(), reference->checkpointCount());
    for (qint64 k = 0; k < store->checkpointCount(); ++k)
        QCOMPARE(store->checkpoint(k).offset, reference->checkpoint(k).offset);
    const Table expected = referenceParse(content, ',', encoding, ParsingStandard::RFC_4180);
    // The store returns a full grid, so the parsed records are padded with empty cells to the
    // widest one before they are compared.
    QCOMPARE(cellsOf(store.get()), padded(expected, widest(expected)));
}

// The limit also bounds the width: records after it do not count towards the columns. A limit of 0
// means no rows, not an unlimited load.
void TestReadOnlyIndex::rowLimit_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("limit");
    QTest::addColumn<Table>("expected");

    QTest::newRow("later record does not widen the table")
        << QByteArray("a\nb\nc,d,e\n") << 2 << Table{{"a"}, {"b"}};
    // The second record has one field, but the first sets the width to 2, so its missing cell
    // reads as empty.
    QTest::newRow("limit below the record count")
        << QByteArray("1,x\n2\n3\n4\n5\n") << 2 << Table{{"1", "x"}, {"2", ""}};
    QTest::newRow("limit equal to the record count") << QByteArray("1\n2,y") << 2 << Table{{"1", ""}, {"2", "y"}};
    QTest::newRow("limit above the record count") << QByteArray("1\n2\n") << 10 << Table{{"1"}, {"2"}};
    QTest::newRow("limit 0") << QByteArray("1\n2\n") << 0 << Table{};
}

void TestReadOnlyIndex::rowLimit()
{
    QFETCH(QByteArray, content);
    QFETCH(int, limit);
    QFETCH(Table, expected);
    const QString file = path("limit.csv");
    QVERIFY(writeBytes(file, content));
    StoreOptions o;
    o.rowLimit = limit;
    auto store = loadStore(file, o);
    QCOMPARE(store->loadOutcome, LoadOutcome::Ok);
    QCOMPARE(cellsOf(store.get()), expected);
    // Nothing past the limit is readable.
    QVERIFY(store->getCell(store->rowCount(), 0, false).empty());
}

void TestReadOnlyIndex::byteOrderMark_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("hasMark");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QByteArray>("firstCell");

    // The mark is a literal of its own because the a that follows is a hexadecimal digit and would
    // become part of the last escape.
    QTest::newRow("UTF-8 with mark") << int(EncodingType::UTF8)
                                     << QByteArray("\xef\xbb\xbf"
                                                   "a,b\n")
                                     << true << QByteArray("\xef\xbb\xbf") << QByteArray("a");
    QTest::newRow("UTF-8 without mark") << int(EncodingType::UTF8) << QByteArray("a,b\n") << false << QByteArray()
                                        << QByteArray("a");
    QTest::newRow("UTF-16 (1) FF FE") << int(EncodingType::UTF16)
                                      << QByteArray("\xff\xfe", 2) + widen("a,b\n", EncodingType::UTF16LE) << true
                                      << QByteArray("\xff\xfe") << widen("a", EncodingType::UTF16LE);
    QTest::newRow("UTF-16 (1) without mark reads little-endian")
        << int(EncodingType::UTF16) << widen("a,b\n", EncodingType::UTF16LE) << false << QByteArray()
        << widen("a", EncodingType::UTF16LE);
    QTest::newRow("UTF-16BE with mark") << int(EncodingType::UTF16BE)
                                        << QByteArray("\xfe\xff", 2) + widen("a,b\n", EncodingType::UTF16BE) << true
                                        << QByteArray("\xfe\xff") << widen("a", EncodingType::UTF16BE);
    // After the mark nothing is left to index, so the load succeeds with no rows and no
    // checkpoint, though the mark is still reported.
    QTest::newRow("only a mark") << int(EncodingType::UTF8) << QByteArray("\xef\xbb\xbf") << true
                                 << QByteArray("\xef\xbb\xbf") << QByteArray();
}

void TestReadOnlyIndex::byteOrderMark()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, content);
    QFETCH(bool, hasMark);
    QFETCH(QByteArray, mark);
    QFETCH(QByteArray, firstCell);
    const QString file = path("bom.csv");
    QVERIFY(writeBytes(file, content));
    StoreOptions o;
    o.encoding = encoding;
    auto store = loadStore(file, o);
    QCOMPARE(store->loadOutcome, LoadOutcome::Ok);
    QCOMPARE(store->format().hasByteOrderMark(), hasMark);
    QCOMPARE(toQByteArray(store->format().byteOrderMark), mark);
    QCOMPARE(toQByteArray(store->getCell(0, 0, false)), firstCell);
    // The first checkpoint lies just after the mark, counted in units: 3 for the UTF-8 mark, and 2
    // / 2 = 1 for a UTF-16 mark.
    if (store->checkpointCount() > 0)
        QCOMPARE(store->checkpoint(0).offset, qint64(mark.size() / unitWidth(encoding)));
    else
        QCOMPARE(store->rowCount(), 0);
}

void TestReadOnlyIndex::emptyAndMissingFiles()
{
    // An empty file: success, no rows, no columns, one end signal.
    const QString empty = path("empty.csv");
    QVERIFY(writeBytes(empty, QByteArray()));
    ReadOnlyDataContainer store;
    QVERIFY(store.isReadOnly);
    configure(&store, empty, {});
    // The spy has to exist before loadCSV(), since it only records signals sent after it is
    // connected.
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(store.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(store.loadOutcome, LoadOutcome::Ok);
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.colCount(), 0);
    QVERIFY(store.getCell(0, 0, false).empty());

    // A file that cannot be opened is a failed load, not an empty table.
    ReadOnlyDataContainer missing;
    configure(&missing, path("does-not-exist.csv"), {});
    QSignalSpy finishedMissing(&missing, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(!missing.loadCSV());
    QCOMPARE(finishedMissing.count(), 1);
    QCOMPARE(missing.loadOutcome, LoadOutcome::Failed);
    QVERIFY(!missing.loadError.isEmpty());
    QVERIFY(!missing.save(false, false, nullptr, nullptr));
    // The refused save must not have created the file either.
    QVERIFY(!QFileInfo::exists(path("does-not-exist.csv")));
}

// Reads are counted across both passes. With 25 reads per pass, read 3 falls in the first and read
// 40 in the second.
void TestReadOnlyIndex::abort_data()
{
    QTest::addColumn<int>("abortAtRead");
    QTest::newRow("before the first pass") << 1;
    QTest::newRow("during the first pass") << 3;
    QTest::newRow("during the second pass") << 40;
}

// Wherever the cancel arrives, the load must send its end signal once, leave an empty table and
// refuse to save, so that the file keeps its bytes.
void TestReadOnlyIndex::abort()
{
    QFETCH(int, abortAtRead);
    const QString file = path("abort.csv");
    QVERIFY(writeBytes(file, QByteArray("a,b\n").repeated(100)));
    FaultyStore store;
    configure(&store, file, {});
    store.chunkSize = 16; // 25 reads per pass
    store.abortAtRead = abortAtRead;
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(!store.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(store.loadOutcome, LoadOutcome::Cancelled);
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.colCount(), 0);
    QVERIFY(!store.save(false, false, nullptr, nullptr));
    QCOMPARE(readBytes(file), QByteArray("a,b\n").repeated(100));
}

void TestReadOnlyIndex::readErrors_data()
{
    QTest::addColumn<int>("failAtRead");
    // By read 2 the first chunk has already been taken in, so the test shows that records found
    // before the error are dropped as well.
    QTest::newRow("second chunk of the first pass") << 2;
    // The 400 bytes take 25 reads of 16 bytes, so read 30 comes after the first pass has finished
    // counting.
    QTest::newRow("second pass") << 30;
}

// A read error fails the load: no partial table, and the file cannot be saved over.
void TestReadOnlyIndex::readErrors()
{
    QFETCH(int, failAtRead);
    const QByteArray content = QByteArray("a,b\n").repeated(100);
    const QString file = path("error.csv");
    QVERIFY(writeBytes(file, content));
    FaultyStore store;
    configure(&store, file, {});
    store.chunkSize = 16;
    store.failAtRead = failAtRead;
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(!store.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(store.loadOutcome, LoadOutcome::Failed);
    QVERIFY(store.loadError.contains(QStringLiteral("simulated read error")));
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.checkpointCount(), 0);
    QVERIFY(!store.save(false, false, nullptr, nullptr));
    QCOMPARE(readBytes(file), content);
}

// A read of 0 bytes before the size taken at open ends the file there.
void TestReadOnlyIndex::fileEndingEarly()
{
    const QString file = path("short.csv");
    QVERIFY(writeBytes(file, "a,b\nc,d\ne,f\n"));
    FaultyStore store;
    configure(&store, file, {});
    store.chunkSize = 4;
    // The first read takes "a,b" and its LF. At byte 4 the second is cut from 4 bytes to 2 and
    // gives "c,", and the next returns 0. The second cell of that row is then empty.
    store.endAtByte = 6; // "a,b\nc,"
    QVERIFY(store.loadCSV());
    QCOMPARE(store.loadOutcome, LoadOutcome::Ok);
    QCOMPARE(cellsOf(&store), (Table{{"a", "b"}, {"c", ""}}));
}

void TestReadOnlyIndex::indexTooLargeForMemory()
{
    // 2 rows x 1000 columns: 80 checkpoints.
    QByteArray wide(999, ',');
    const QString file = path("ragged.csv");
    QVERIFY(writeBytes(file, "a\n" + wide + "\n"));
    FaultyStore store;
    configure(&store, file, {});
    // At 4 bytes for each offset, 80 checkpoints need 320 bytes, more than the 100 offered here.
    // The ragged file is small, but its grid of 2000 cells is what sets the size of the index.
    store.memory = 100;
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(!store.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(store.loadOutcome, LoadOutcome::Failed);
    QVERIFY(store.loadError.contains(QStringLiteral("memory")));
    QCOMPARE(store.rowCount(), 0);

    // The same file with 1 MiB free loads, which shows that the failure above came from the memory
    // check and not from the content.
    FaultyStore enough;
    configure(&enough, file, {});
    enough.memory = 1 << 20;
    QVERIFY(enough.loadCSV());
    QCOMPARE(enough.rowCount(), 2);
    QCOMPARE(enough.colCount(), 1000);
    QCOMPARE(enough.checkpointCount(), 80);
}

// Offsets past 4 GiB units keep their high part.
void TestReadOnlyIndex::indexIsCompact()
{
    CheckpointOffsets offsets;
    // The values never decrease. They sit on either side of the 32-bit limit, then jump from a
    // high part of 1 straight to 3, and end with a repeat, as when neighbouring filler checkpoints
    // share one record end.
    const std::vector<qint64> values{0, 7, (qint64(1) << 32) - 1, qint64(1) << 32, (qint64(1) << 32) + 5,
                                     (qint64(3) << 32) + 9, (qint64(3) << 32) + 9};
    for (qint64 v : values)
        offsets.push(v);
    QCOMPARE(offsets.size(), qint64(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k)
        QCOMPARE(offsets.at(qint64(k)), values[k]);
    // 100 offsets count as 400 bytes, 4 for each, half of what plain qint64 values would take.
    QCOMPARE(CheckpointOffsets::bytesFor(100), qint64(400));
}

QTEST_GUILESS_MAIN(TestReadOnlyIndex)
#include "test_readonly_index.moc"
