// Loading a file in chunks on several threads gives the store the whole-file load gives it:
// records that cross chunk ends in every way, the suite's random tables in every standard and
// encoding, a generated file at several chunk sizes, row limits, failures and cancels. Copying
// cells 64 bytes at a time gives what copying them field by field gives.
#include "support/EditableHelpers.h"
#include "support/ProcessorLimit.h"

#include "core/WorkThreads.h"
#include "data/RecordScanner.h"

#include <QRandomGenerator>

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// What one load leaves behind, taken out of the store so that two loads can be compared after
// their stores are gone.
struct Loaded {
    bool ok = false;
    LoadOutcome outcome = LoadOutcome::Ok;
    Table cells;
    int rows = 0;
    int cols = 0;
    QByteArray mark;
    qint64 fileSize = 0;
    // Starts true and is narrowed row by row, so a load without rows passes.
    bool identityMaps = true;
};

Loaded loadWith(WindowedStore& store, const QString& path, const LoadSettings& settings)
{
    configure(store, path, settings);
    Loaded loaded;
    // The spy must be in place before the load starts, or the signal would be missed.
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    loaded.ok = store.loadCSV();
    loaded.outcome = store.loadOutcome;
    loaded.cells = tableOf(store);
    loaded.rows = store.rowCount();
    loaded.cols = store.colCount();
    loaded.mark = qb(store.format().byteOrderMark);
    loaded.fileSize = store.fileSize();
    // Each row must stand at its own physical position. Rows from chunks joined in the wrong
    // order, or with gaps, would show here even if the counts agree.
    for (int r = 0; r < store.rowCount(); ++r)
        loaded.identityMaps = loaded.identityMaps && store.physicalRow(r) == r;
    // A load that signals its end twice or not at all counts as failed. The result travels in ok
    // because QCOMPARE returns without a value and cannot be used in a function that returns one.
    if (finished.count() != 1)
        loaded.ok = false;
    return loaded;
}

// The file loaded in one piece, and in chunks of chunkBytes on `threads` threads.
Loaded loadWhole(const QString& path, const LoadSettings& settings)
{
    WindowedStore store;
    // A single thread is what makes the load go in one piece. The chunk size of 1 does not cut the
    // file up then.
    store.threads = 1;
    store.chunkBytes = 1;
    return loadWith(store, path, settings);
}

Loaded loadInChunks(const QString& path, const LoadSettings& settings, int threads, qint64 chunkBytes,
                    qint64 window = 0)
{
    WindowedStore store;
    store.threads = threads;
    store.chunkBytes = chunkBytes;
    store.window = window;
    return loadWith(store, path, settings);
}

// A macro and not a function, so that a failure is reported at the caller's line and leaves the
// caller. The references evaluate each argument once, and the loop around the body makes it a
// single statement. A helper that uses it returns early on failure, which its own caller must look
// for.
#define COMPARE_LOADS(actual, expected)                                                                                \
    do {                                                                                                               \
        const Loaded& a_ = (actual);                                                                                   \
        const Loaded& e_ = (expected);                                                                                 \
        QCOMPARE(a_.ok, e_.ok);                                                                                        \
        QCOMPARE(a_.outcome, e_.outcome);                                                                              \
        QCOMPARE(a_.rows, e_.rows);                                                                                    \
        QCOMPARE(a_.cols, e_.cols);                                                                                    \
        QCOMPARE(a_.cells, e_.cells);                                                                                  \
        QCOMPARE(a_.mark, e_.mark);                                                                                    \
        QCOMPARE(a_.fileSize, e_.fileSize);                                                                            \
        QVERIFY(a_.identityMaps);                                                                                      \
    } while (false)

// A chunk device that fails its n-th read and every read after it (a device that broke: a chunk
// whose parse failed is parsed once more, so a single failed read may be read again), or sets
// the store's abort flag on its n-th read.
class FailingChunkStore : public WindowedStore
{
public:
    // The chunk devices read from here and not from the file, so a test has to put the file's
    // exact bytes in.
    QByteArray bytes;
    // Both read numbers count from 1, and 0 switches the behaviour off.
    int failOnRead = 0;
    int abortOnRead = 0;
    // One count for all devices of the store, so the n-th read may fall in any chunk. It is atomic
    // because chunks are read on several threads, and mutable because the devices hold the store
    // as const.
    mutable std::atomic<int> reads{0};

protected:
    std::unique_ptr<QIODevice> createChunkDevice(QIODevice&) const override
    {
        class Device : public QBuffer
        {
        public:
            // The device keeps a reference to the store, so the store must outlive it.
            Device(const FailingChunkStore& store)
                : m_store(store)
            {
                // Each device has its own read position over the same bytes. QBuffer takes new
                // data only while it is closed, which is the case in the constructor.
                setData(store.bytes);
            }

        protected:
            qint64 readData(char* data, qint64 maxSize) override
            {
                // The increment and the reading of its result are one atomic step, so no two
                // threads get the same number.
                const int read = ++m_store.reads;
                // Greater or equal, so that a second parse of the chunk fails as well.
                if (m_store.failOnRead > 0 && read >= m_store.failOnRead) {
                    setErrorString(QStringLiteral("simulated read error"));
                    return -1;
                }
                // The read that sets the flag still delivers its data, so the load has to notice
                // the cancel by itself and not through a read error. The cast is needed because
                // the store is held as const.
                if (read == m_store.abortOnRead)
                    const_cast<FailingChunkStore&>(m_store).setAbortLoad(true);
                return QBuffer::readData(data, maxSize);
            }

        private:
            const FailingChunkStore& m_store;
        };
        return std::make_unique<Device>(*this);
    }
};

// Exposes the store's own split.
class SplitProbe : public EditableDataContainer
{
public:
    LoadSplit split(qint64 bytes) const { return loadSplit(bytes); }
};

// Rows with quoted multi-line cells, doubled quotes, empty and ragged records, CR LF and LF.
QByteArray generatedFile(int records)
{
    QByteArray out = "id,name,note,amount\r\n";
    // The first matching divisor wins: 37, then 11, then 7. Record 7 becomes "7,name 7,,7.7" with
    // CR LF, while record 77 gets the quoted start although 7 divides it too.
    for (int i = 0; i < records; ++i) {
        out += QByteArray::number(i) + ",name " + QByteArray::number(i % 97);
        if (i % 37 == 0)
            out += ",\"line one\r\nline \"\"two\"\"\nthree, four\"";
        else if (i % 11 == 0)
            out += ",\"\"\"quoted\"\" start\"";
        else if (i % 7 == 0)
            out += ",";
        else
            out += ",plain " + QByteArray::number(i * 7919 % 1000);
        // Every fifth record lacks its last field, which makes the table ragged.
        if (i % 5 != 0)
            out += "," + QByteArray::number(i % 1000) + "." + QByteArray::number(i % 100);
        // The record ends change within the file, so a chunk cannot rely on the kind it saw first.
        out += i % 3 == 0 ? "\n" : "\r\n";
        if (i % 101 == 0)
            out += "\r\n";
    }
    return out;
}

// Several MiB of records of every length, with a cell larger than a cell block and one that
// nearly fills one: the chunks fill blocks that earlier chunks' records were in, start new
// blocks mid-chunk, and hand their last blocks' records over.
QByteArray blockFillingFile()
{
    QByteArray out;
    out.reserve(10 << 20);
    // The size decides when to stop, not a record count, and the long cells below count towards
    // it. They come early enough that many short records follow both.
    for (int i = 0; out.size() < (9 << 20); ++i) {
        // As 37 and 120 share no factor, the cell lengths pass through all values from 0 to 119 in
        // every 120 records.
        out += QByteArray::number(i) + ',' + QByteArray(i * 37 % 120, char('a' + i % 26));
        if (i % 53 == 0)
            out += ",\"two\nlines, \"\"quoted\"\"\"";
        if (i % 7 != 0)
            out += ",end" + QByteArray::number(i % 10);
        else
            out += ",,";
        out += i % 2 ? "\r\n" : "\n";
        if (i % 101 == 0)
            out += '\n';
        // A cell of 3 MiB, longer than the smallest chunk this file is read with, so whole chunks
        // lie inside a single cell.
        if (i == 9000)
            out += "big," + QByteArray(3 << 20, 'B') + ",after\n";
        // The size works out at 1992294 bytes. The doubled quote at the very end means that the
        // cell is shorter in the store than in the file.
        if (i == 30000)
            out += "near,\"" + QByteArray((19 << 20) / 10, 'N') + "\"\"\",after\n";
    }
    return out;
}

// The settings of a row of the hostile inputs' table: its delimiter, standard and encoding.
LoadSettings fetchedSettings()
{
    // QFETCH looks the columns up by name in the current data row, so this works from a helper. A
    // test that calls it needs the columns delimiter, standard and encoding with exactly these
    // types.
    QFETCH(char, delimiter);
    QFETCH(int, standard);
    QFETCH(int, encoding);
    LoadSettings settings;
    settings.delimiter = delimiter;
    settings.parsingStandard = standard;
    settings.encoding = encoding;
    return settings;
}

// The file loaded with cells copied 64 bytes at a time, by each road the processor runs, and
// field by field: whole, in small windows, in chunks and up to a row limit.
void compareBlockCopy(const QString& path, LoadSettings settings)
{
    using record_scan::BlockCopy;
    struct Road {
        int threads;
        qint64 chunk;
        qint64 window;
        int rowLimit;
    };
    // The permission is global and would carry over into later tests. The checks below leave the
    // function on failure, so it is put back in a destructor that runs on every way out.
    struct AllowBlockCopy {
        ~AllowBlockCopy() { record_scan::blockCopyAllowed = BlockCopy::Vectors64; }
    } restore;
    std::vector<BlockCopy> vectorRoads;
    // A road is kept only if the scanner really takes it once it is allowed. On a processor
    // without 64-byte vectors just the 32-byte road may remain, and with neither the
    // field-by-field load runs without a comparison.
    for (const BlockCopy allowed : {BlockCopy::Vectors32, BlockCopy::Vectors64}) {
        record_scan::blockCopyAllowed = allowed;
        if (record_scan::blockCopyRoad() == allowed)
            vectorRoads.push_back(allowed);
    }
    // The windows 65, 70 and 129 lie just past one or two steps of 64 bytes, so steps run into a
    // window's end. The last road stops at three rows, which a step may overshoot.
    for (const Road road : {Road{1, 1, 0, INT_MAX}, Road{1, 1, 70, INT_MAX}, Road{1, 1, 129, INT_MAX},
                            Road{3, 97, 0, INT_MAX}, Road{2, 300, 65, INT_MAX}, Road{1, 1, 0, 3}}) {
        settings.rowLimit = road.rowLimit;
        // Has to be set again in each round, because the inner loop leaves a vector road allowed.
        record_scan::blockCopyAllowed = BlockCopy::None;
        const Loaded fieldByField = loadInChunks(path, settings, road.threads, road.chunk, road.window);
        QVERIFY(fieldByField.ok);
        for (const BlockCopy vectors : vectorRoads) {
            record_scan::blockCopyAllowed = vectors;
            const Loaded blocks = loadInChunks(path, settings, road.threads, road.chunk, road.window);
            COMPARE_LOADS(blocks, fieldByField);
        }
    }
}

} // namespace

class TestEditableChunkedLoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNo = 0;

    QString newFile(const QByteArray& bytes)
    {
        // The number goes up with each call, so no load ever meets a file from an earlier one.
        const QString path = m_dir.filePath(QStringLiteral("c%1.csv").arg(++m_fileNo));
        // The function returns a path, so QVERIFY cannot be used here, and no test could go on
        // without its file.
        if (!writeFile(path, bytes))
            qFatal("cannot write fixture");
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void hostileBoundaries_data();
    void hostileBoundaries();
    void suiteTables_data();
    void suiteTables();
    void generatedFileAtSeveralChunkSizes();
    void recordsAcrossReusedBlocks();
    void rowLimitInsideChunks();
    void failuresAndCancels_data();
    void failuresAndCancels();
    void splitFollowsTheProcessorSet();
    void blockCopyMatchesFieldCopy_data();
    void blockCopyMatchesFieldCopy();
    void blockCopyOfRandomInputs();
};

void TestEditableChunkedLoad::hostileBoundaries_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");

    const int rfc = ParsingStandard::RFC_4180;
    const int utf8 = EncodingType::UTF8;
    // Chunks as small as one byte put a chunk end next to each of these quotes, whether it opens,
    // closes or is half of a doubled one.
    QTest::newRow("a quote at every chunk end") << QByteArray("a,\"b,c\",d\n\"e\n\",f\n\"\",\"g\"\n") << ',' << rfc << utf8;
    // Four quotes in a row are a cell with one quote, six a cell with two. A chunk that begins
    // between the halves of a pair sees a lone quote and must not take it for an opening one.
    QTest::newRow("doubled quotes") << QByteArray("\"a\"\"b\",c\n\"\"\"\",\"\"\"\"\"\"\nx,\"y\"\"\n\"\"z\"\n") << ','
                                    << rfc << utf8;
    // If a chunk ends after CR, the LF that opens the next one belongs to the same record end. The
    // CR LF between cd and ef, on the other hand, is a real empty record.
    QTest::newRow("CR LF split between chunks") << QByteArray("ab\r\ncd\r\n\r\nef\r\n\"g\r\nh\"\r\n") << ',' << rfc
                                                << utf8;
    QTest::newRow("a multi-line cell over three chunks")
        << QByteArray("x,\"one\ntwo\r\nthree\nfour\rfive\nsix,seven\"\ny,z\n") << ',' << rfc << utf8;
    // After the first line end the text goes on with ""b,c"", which looks like a record of its own
    // but lies inside a quoted cell. Only the quotes before it tell the difference.
    QTest::newRow("a quoted record end that reads as a record start")
        << QByteArray("\"a\n\"\"b,c\"\"\n\",1\n\"d\n\"\"\n\"\"e\",2\n") << ',' << rfc << utf8;
    // The literal is cut after the mark because a hex escape takes in every hex digit that
    // follows, and the a would become part of it.
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF" "a,b\r\nc,\"d\r\ne\"\r\n") << ',' << rfc << utf8;
    QTest::newRow("a byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << ',' << rfc << utf8;
    // The encoding leaves the byte order open, and the mark FF FE says little-endian. Chunks after
    // the first do not see the mark and must still read in that order.
    QTest::newRow("utf-16le with a mark")
        << QByteArray("\xFF\xFE") + widen("a,\"b\r\nc\"\r\n\"\"\"d\",e\n", EncodingType::UTF16LE) << ',' << rfc
        << int(EncodingType::UTF16);
    // A unit takes two bytes here, so the odd chunk sizes end in the middle of one.
    QTest::newRow("utf-16be") << widen("a,\"b\nc\"\r\nd,\"e,\"\"f\"\r\n", EncodingType::UTF16BE) << ',' << rfc
                              << int(EncodingType::UTF16BE);
    QTest::newRow("utf-32le") << widen("a,\"b\nc\"\r\nd,e\n", EncodingType::UTF32LE) << ',' << rfc
                              << int(EncodingType::UTF32LE);
    QTest::newRow("a record separator") << QByteArray("a,b\x1E" "c,\"d\x1E\"\x1E" "e\x1E") << ',' << rfc << utf8;
    QTest::newRow("ascii separated values") << QByteArray("a\x1F" "b\x1E\"c\x1E\"\x1F" "d\x1E") << '\x1F'
                                            << int(ParsingStandard::ASCII_SEPARATED_VALUES) << utf8;
    QTest::newRow("LF CR and CR alone") << QByteArray("a\n\rb\r\rc\r") << ',' << rfc << utf8;
    // No line end after the quote closes a record, so later chunks hold no record start even
    // though they look as if they did.
    QTest::newRow("an unclosed quote to the end") << QByteArray("a,\"b\nc,d\ne\n") << ',' << rfc << utf8;
    QTest::newRow("no delimiter") << QByteArray("a,b\n\"c\nd\"\r\n\n") << '\0' << rfc << utf8;
    QTest::newRow("delimiter only") << QByteArray("\"a,b\n\"c\n\"d\"\"\n") << ','
                                    << int(ParsingStandard::DELIMITER_ONLY) << utf8;
    QTest::newRow("trailing delimiters and empty records") << QByteArray(",,\n\n\na,,\n,b\n") << ',' << rfc << utf8;
    // The comma is byte 61, the opening quote byte 62 and b byte 63, so the quoted field crosses
    // into the second block right after it opens.
    QTest::newRow("quotes over 64-byte block edges")
        << QByteArray(61, 'a') + ",\"b,\nc\"\"d\",e\r\n" + QByteArray(50, 'f') + ",\"" + QByteArray(70, 'q') + "\"\n"
        << ',' << rfc << utf8;
    // The first CR LF fills bytes 62 and 63, the last two of a block. The second pair is torn
    // apart: CR is byte 127 and LF byte 128.
    QTest::newRow("CR LF at a 64-byte block edge")
        << QByteArray(62, 'x') + "\r\n" + QByteArray(62, 'y') + ",\r\n\r\nz" << ',' << rfc << utf8;
    QTest::newRow("a long quoted field with doubled quotes")
        << "k,\"" + QByteArray(130, 'c') + ",\r\n\"\"" + QByteArray(140, 'd') + "\n\"\"\",e\n" << ',' << rfc << utf8;
    QTest::newRow("tab delimiter") << QByteArray("a\tb,c\t\"d\te\"\n\t\tf\r\n\"g\n\"\"\"\th") << '\t' << rfc << utf8;
    QTest::newRow("semicolon delimiter") << QByteArray("1;2,5;\"x;y\"\r\n;;\n\"a\"\"\";b") << ';' << rfc << utf8;
    // FF and 80 are not valid UTF-8. The load must still succeed and give the same cells in
    // chunks.
    QTest::newRow("pipe delimiter and bytes above 127")
        << QByteArray("\xC3\xA9|\xFF\x80|\"\xE2\x82\xAC|\n\"\n\xFE|\xFD\r\n") << '|' << rfc << utf8;
    // The file has 138 bytes, two blocks of 64 and ten more, and its last cell is ended by the end
    // of the file alone.
    QTest::newRow("no final record end, a length that is no multiple of 64")
        << QByteArray(100, 'r') + ",s\nt," + QByteArray(33, 'u') << ',' << rfc << utf8;
    // A cell of 300 bytes covers several chunks even at the largest size of 64, so some chunks
    // contain no record start at all.
    QTest::newRow("a long cell across chunks") << QByteArray("k,") + QByteArray(300, 'v') + "\n\"" +
                                                      QByteArray(200, 'w') + "\n\",x\n"
                                               << ',' << rfc << utf8;
}

void TestEditableChunkedLoad::hostileBoundaries()
{
    QFETCH(QByteArray, input);
    const LoadSettings settings = fetchedSettings();
    const QString path = newFile(input);
    const Loaded whole = loadWhole(path, settings);
    QVERIFY(whole.ok);
    // Nine chunk sizes, two thread counts and three windows make 54 loads for each input.
    for (const qint64 chunk : {1, 2, 3, 4, 5, 7, 11, 16, 64})
        for (const int threads : {2, 4})
            for (const qint64 window : {0, 3, 70}) {
                const Loaded chunked = loadInChunks(path, settings, threads, chunk, window);
                COMPARE_LOADS(chunked, whole);
            }
}

void TestEditableChunkedLoad::suiteTables_data()
{
    addCorpusRows();
}

// The random ragged tables the read-only store is checked against, read in chunks.
void TestEditableChunkedLoad::suiteTables()
{
    const LoadSettings settings = fetchedSettings();
    // The seed is fixed for each standard, so a failing table comes out the same on the next run.
    const QString path = newFile(corpusFile(4242 + quint32(settings.parsingStandard), 400, settings.encoding));
    const Loaded whole = loadWhole(path, settings);
    QVERIFY(whole.ok);
    // Guards the comparison below against agreeing on a table that is nearly empty.
    QVERIFY(whole.rows > 300);
    for (const qint64 chunk : {13, 97, 1024}) {
        // The size is multiplied by the width of a unit, so 13 means 13 units, or 26 bytes in a
        // two-byte encoding. Chunk ends inside a unit are covered by the hostile inputs.
        const Loaded chunked = loadInChunks(path, settings, 3, chunk * unitWidth(settings.encoding));
        COMPARE_LOADS(chunked, whole);
    }
}

void TestEditableChunkedLoad::generatedFileAtSeveralChunkSizes()
{
    const QByteArray bytes = generatedFile(20000);
    const QString path = newFile(bytes);
    const Loaded whole = loadWhole(path, LoadSettings());
    QVERIFY(whole.ok);
    // The header has four fields and no record has more. A fifth column would mean that the comma
    // in "three, four" was read as a delimiter.
    QCOMPARE(whole.cols, 4);
    QVERIFY(whole.rows > 20000);
    // The file stays below 1 MiB, so the largest size also covers a chunk that holds all of it.
    for (const qint64 chunk : {4096, 65536, 262144, 1 << 20})
        for (const int threads : {2, 8}) {
            const Loaded chunked = loadInChunks(path, LoadSettings(), threads, chunk);
            COMPARE_LOADS(chunked, whole);
        }
}

void TestEditableChunkedLoad::recordsAcrossReusedBlocks()
{
    // Besides the file of every length, one of plain short records, which the road that takes
    // records 64 bytes at a time reads through a block's end.
    QByteArray plain;
    // The day runs from 10 to 28 and always has two digits. The field after it is empty in every
    // record, and the last one is empty in every 23rd.
    for (int i = 0; plain.size() < (6 << 20); ++i)
        plain += QByteArray::number(i) + ",name " + QByteArray::number(i % 977) + ",2024-01-" +
                 QByteArray::number(10 + i % 19) + ",," + QByteArray(i % 23, 'x') + "\n";
    for (const QByteArray& bytes : {blockFillingFile(), plain}) {
        const QString path = newFile(bytes);
        const Loaded whole = loadWhole(path, LoadSettings());
        QVERIFY(whole.ok);
        QVERIFY(whole.rows > 40000);
        // The sizes are 1, 2.5 and 3 MiB. At 1 MiB the 3 MiB cell runs over whole chunks, which
        // then have no record to contribute.
        for (const qint64 chunk : {qint64(1) << 20, qint64(5) << 19, qint64(3) << 20})
            for (const int threads : {2, 3}) {
                const Loaded chunked = loadInChunks(path, LoadSettings(), threads, chunk);
                COMPARE_LOADS(chunked, whole);
            }
    }
}

// A load up to a row limit keeps the rows before it, whichever chunk the limit falls in.
void TestEditableChunkedLoad::rowLimitInsideChunks()
{
    const QString path = newFile(generatedFile(300));
    const int total = loadWhole(path, LoadSettings()).rows;
    // Covers no rows, limits early in the first chunks, and both sides of the total. A limit
    // beyond the total must behave like none.
    for (const int limit : {0, 1, 2, 5, 17, 150, total - 1, total, total + 1}) {
        LoadSettings settings;
        settings.rowLimit = limit;
        const Loaded whole = loadWhole(path, settings);
        QCOMPARE(whole.rows, std::min(limit, total));
        for (const qint64 chunk : {7, 64, 1000}) {
            const Loaded chunked = loadInChunks(path, settings, 3, chunk);
            COMPARE_LOADS(chunked, whole);
        }
    }
}

void TestEditableChunkedLoad::failuresAndCancels_data()
{
    QTest::addColumn<int>("failOnRead");
    QTest::addColumn<int>("abortOnRead");
    QTest::addColumn<bool>("abortBefore");
    QTest::addColumn<int>("outcome");

    // In each row a 0 leaves that kind of trouble out, so just one cause is at work per case.
    QTest::newRow("reads fail from a chunk's first on") << 1 << 0 << false << int(LoadOutcome::Failed);
    QTest::newRow("reads fail from a later one on") << 7 << 0 << false << int(LoadOutcome::Failed);
    QTest::newRow("cancelled before the load") << 0 << 0 << true << int(LoadOutcome::Cancelled);
    QTest::newRow("cancelled while chunks are read") << 0 << 5 << false << int(LoadOutcome::Cancelled);
}

// A failed or cancelled load in chunks leaves the store empty, says why, and keeps the file
// from being saved over.
void TestEditableChunkedLoad::failuresAndCancels()
{
    QFETCH(int, failOnRead);
    QFETCH(int, abortOnRead);
    QFETCH(bool, abortBefore);
    QFETCH(int, outcome);

    const QByteArray bytes = generatedFile(400);
    const QString path = newFile(bytes);
    FailingChunkStore store;
    // The same bytes go to the store and to the file, since the chunk devices read the store's
    // copy.
    store.bytes = bytes;
    store.threads = 3;
    // Chunks of 512 bytes cut the file into more than seven, each with a device of its own, so the
    // fifth and the seventh read do take place.
    store.chunkBytes = 512;
    store.window = 64;
    store.failOnRead = failOnRead;
    store.abortOnRead = abortOnRead;
    configure(store, path, LoadSettings());
    // Set before loadCSV, so the load must respect a flag that is already up when it starts
    // instead of clearing it.
    store.setAbortLoad(abortBefore);
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(!store.loadCSV());
    // A load that does not succeed must still signal its end once.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(int(store.loadOutcome), outcome);
    QVERIFY(!store.loadError.isEmpty());
    // Rows from chunks that were read before the trouble must not stay behind.
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.colCount(), 0);
    QCOMPARE(store.physicalRowCount(), 0);
    // Saving the empty store would wipe out the file, so it has to be refused. The bytes on disk
    // are compared afterwards.
    QVERIFY(!store.save(true, false, nullptr, nullptr));
    QCOMPARE(readFile(path), bytes);
}

// The store splits a large file for as many threads as the processors its thread may run on,
// and reads a small file, a partial load or a load up to a row limit in one piece.
void TestEditableChunkedLoad::splitFollowsTheProcessorSet()
{
    // Just a number passed to the split. No file of 1 GiB is needed.
    const qint64 large = qint64(1) << 30;
    SplitProbe store;
    {
        // The limit holds until the end of this block, so the count read after it is again the one
        // the test started with.
        const ProcessorLimit one(1);
        QCOMPARE(availableProcessors(), 1);
        QCOMPARE(store.split(large).threads, 1);
    }
    const int processors = availableProcessors();
    QCOMPARE(store.split(large).threads, std::min(processors, kMaxWorkThreads));
    // Two processors cannot be tried out on a machine that offers only one.
    if (processors >= 2) {
        const ProcessorLimit two(2);
        QCOMPARE(store.split(large).threads, 2);
        // The shift binds tighter than the comparison: the bound is 4194304 bytes, or 4 MiB.
        QVERIFY(store.split(large).chunkBytes >= 4 << 20);
        QCOMPARE(store.split(1 << 20).threads, 1);
        store.rowLimit = 1000;
        QCOMPARE(store.split(large).threads, 1);
        // The row limit is lifted again so that the next check depends on limitedRead alone.
        store.rowLimit = INT_MAX;
        store.limitedRead = true;
        QCOMPARE(store.split(large).threads, 1);
    }
}

void TestEditableChunkedLoad::blockCopyMatchesFieldCopy_data()
{
    // This call adds the columns as well as the rows, so they must not be declared again here.
    hostileBoundaries_data();
    const int rfc = ParsingStandard::RFC_4180;
    const int utf8 = EncodingType::UTF8;
    // Each record puts its edges at another offset of the 64 bytes that follow a field's start.
    QByteArray quoteAtEdges, crLfAtEdges, quoteInside, terminatorAtEdges;
    for (int k = 58; k <= 67; ++k) {
        // The comma stands at offset k of the record and the quote at k + 1. For k = 62 the quote
        // is the last of 64 bytes, for k = 63 the first of the next.
        quoteAtEdges += QByteArray(k, 'a') + ",\"q,\r\n\",b\n";
        // For k = 63 the CR is the last byte of a step and the LF the first of the following one.
        // The short record after it ends in a CR alone.
        crLfAtEdges += QByteArray(k, 'x') + "\r\n" + QByteArray(k % 5, 'y') + ",\r";
        // The last field is a run of 8 to 17 quotes. An even run closes itself: 8 quotes are a
        // cell with three. An odd one leaves the field open, so it goes on past the line end.
        quoteInside += QByteArray(k, 'i') + "\"j,k\"l," + QByteArray(k - 50, '"') + "\n";
        // The second field is 127 - k bytes long, so its terminator comes 69 down to 60 bytes
        // after its start. With 129 bytes per record, each record also begins one byte further on
        // within a block.
        terminatorAtEdges += QByteArray(k, 'm') + "," + QByteArray(127 - k, 'n') + "\x1E";
    }
    QTest::newRow("a quoted field opening at bytes 58 to 67") << quoteAtEdges << ',' << rfc << utf8;
    QTest::newRow("CR LF at bytes 58 to 67") << crLfAtEdges << ',' << rfc << utf8;
    QTest::newRow("quotes inside unquoted fields") << quoteInside << ',' << rfc << utf8;
    QTest::newRow("terminators at bytes 58 to 67") << terminatorAtEdges << ',' << rfc << utf8;
    QByteArray quoted;
    // The lengths repeat with different periods, so plain, quoted and doubled-quote fields meet
    // the block edges in changing combinations. In "e"f a unit follows the closing quote.
    for (int k = 0; k < 70; ++k)
        quoted += QByteArray(k % 9, 'a') + ",\"b,\"\"c\"\"\n\"," + QByteArray(k, 'd') + ",\"\"\"\"\"\",\"e\"f,\"" +
                  QByteArray(k % 64, 'g') + "\"\r\n";
    QTest::newRow("quoted fields among unquoted ones") << quoted << ',' << rfc << utf8;
    // The first record is 63 commas and a line end: 64 empty fields in exactly 64 bytes. One more
    // comma moves the line end into the next block.
    QTest::newRow("64 fields in 64 bytes, and more")
        << QByteArray(63, ',') + "\n" + QByteArray(64, ',') + "\n" + QByteArray(130, ',') + "z\n" << ',' << rfc
        << utf8;
    QByteArray manyCells;
    // Each repeat of three bytes adds one cell and one empty field, so a block of 64 bytes holds
    // more than 40 fields, about half of them with content.
    for (int k = 0; k < 8; ++k)
        manyCells += QByteArray(k, 'p') + QByteArray(",q,").repeated(20 + k * 8) + "z\n";
    QTest::newRow("over 32 fields with cells in a block") << manyCells << ',' << rfc << utf8;
    QTest::newRow("trailing empty cells and empty records")
        << QByteArray("a,b,,,\n,,\n\n\r\nc,,d,,\r\n") + QByteArray(70, 'e') + ",,,\n" << ',' << rfc << utf8;
    QByteArray wide;
    // The record comes to 72819 bytes, past 65536. After every index that 7 divides a second comma
    // adds an empty cell.
    for (int i = 0; i < 3000; ++i)
        wide += QByteArray::number(i) + QByteArray(i % 40, 'w') + (i % 7 ? "," : ",,");
    QTest::newRow("a record over 64 KiB, then short ones")
        << wide + "\nshort,one\n" + QByteArray(70000, 'c') + ",\n" << ',' << rfc << utf8;
    // The first field fills seven blocks and part of an eighth, the second is exactly 64 bytes
    // long.
    QTest::newRow("fields over many blocks") << QByteArray(500, 'l') + "," + QByteArray(64, 'm') + "\n" << ','
                                            << rfc << utf8;
    QByteArray quotesAsData;
    // Each line has three quotes. Were they read as quoting, the lines would run into one another,
    // but neither of the two readings below gives them a meaning.
    for (int k = 0; k < 70; ++k)
        quotesAsData += QByteArray(k, 'd') + ",\"e,\"\"f\n";
    QTest::newRow("delimiter only, long") << quotesAsData << ',' << int(ParsingStandard::DELIMITER_ONLY) << utf8;
    QTest::newRow("no delimiter, long") << quotesAsData << '\0' << rfc << utf8;
    // Two bytes per unit double the offsets, so the edges that stood around byte 64 now stand
    // around byte 128.
    QTest::newRow("utf-16le, long") << widen(quoteAtEdges + crLfAtEdges, EncodingType::UTF16LE) << ',' << rfc
                                    << int(EncodingType::UTF16LE);
    QTest::newRow("utf-32be, long") << widen(terminatorAtEdges, EncodingType::UTF32BE) << ',' << rfc
                                    << int(EncodingType::UTF32BE);
}

void TestEditableChunkedLoad::blockCopyMatchesFieldCopy()
{
    QFETCH(QByteArray, input);
    // Nothing follows this call, so its early return on failure needs no check here.
    compareBlockCopy(newFile(input), fetchedSettings());
}

// Inputs of the bytes that change the reading, of every length up to a few blocks: short
// records dense with quotes and record ends, records of up to a few blocks with few quotes (some
// with more than 32 fields in a block), and records of cells, quoted ones among them, with
// delimiters, doubled quotes and record ends inside, and quotes out of place.
void TestEditableChunkedLoad::blockCopyOfRandomInputs()
{
    // A fixed seed, so that the inputs do not change from run to run.
    QRandomGenerator random(20261217);
    // One random letter repeated 0 to most times. The bound of bounded() is exclusive, hence the +
    // 1.
    const auto letters = [&random](int most) {
        return QByteArray(int(random.bounded(most + 1)), char('a' + random.bounded(26)));
    };
    // At most four parts of up to 32 bytes, 20 letters and the two outer quotes: 150 bytes, more
    // than two blocks. Quotes inside occur only doubled, so the cell is well formed.
    const auto quotedCell = [&] {
        QByteArray cell = "\"";
        for (int parts = int(random.bounded(5)); parts > 0; --parts) {
            static const char* const inside[] = {",", "\"\"", "\n", "\r\n", " "};
            cell += letters(30) + inside[random.bounded(5)];
        }
        return cell + letters(20) + "\"";
    };
    const auto cellsInput = [&](int length) {
        // The plain line end is listed twice and is drawn in two of five cases.
        static const char* const recordEnds[] = {"\n", "\n", "\r\n", "\r", "\x1E"};
        QByteArray input;
        // Whole records are added until the length is reached, so the input may run past it. A
        // length of 0 gives an empty file.
        while (input.size() < length) {
            for (int fields = 1 + int(random.bounded(12)); fields > 0; --fields) {
                // Of twenty kinds nine are plain cells, eight quoted ones, and one each has a
                // quote out of place, units after the closing quote, or a cell that opens with two
                // quotes and ends in one or three.
                const int kind = int(random.bounded(20));
                if (kind < 9)
                    input += letters(40);
                else if (kind < 17)
                    input += quotedCell();
                else if (kind == 17)
                    input += letters(5) + '"' + letters(5); // a quote inside an unquoted cell
                else if (kind == 18)
                    input += quotedCell() + letters(3); // units after the closing quote
                else
                    input += "\"\"" + letters(2) + (random.bounded(2) ? "\"" : "\"\"\"");
                if (fields > 1)
                    input += ',';
            }
            input += recordEnds[random.bounded(5)];
        }
        return input;
    };
    // The alphabet works by weight: of its 12 bytes two are commas, one is a quote and four can
    // end a record, so records are a few bytes long.
    const QByteArray dense("abcd,,\"\r\n\n\x1E ");
    // One quote and five record-end bytes among 186 make for long records, and about a third of
    // the bytes are commas.
    const QByteArray sparse = QByteArray(90, 'a') + QByteArray(60, ',') + QByteArray(30, 'b') + "\n\n\r\n\x1E\"";
    // The empty alphabet stands for the inputs built from cells.
    for (const QByteArray& alphabet : {dense, sparse, QByteArray()}) {
        for (int n = 0; n < 150; ++n) {
            QByteArray input;
            // The first hundred inputs have the lengths 0, 3, 6 and so on up to 297, the other
            // fifty a random one from 300 to 2999.
            const int length = n < 100 ? n * 3 : int(random.bounded(300, 3000));
            if (alphabet.isEmpty())
                input = cellsInput(length);
            for (int i = 0; i < length && !alphabet.isEmpty(); ++i)
                input += alphabet[random.bounded(int(alphabet.size()))];
            compareBlockCopy(newFile(input), LoadSettings());
            // A failed check inside compareBlockCopy leaves only that function, so the loop has to
            // ask. The input is printed percent-encoded, which keeps its control bytes readable.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(
                    QStringLiteral("input %1: %2").arg(n).arg(QString::fromLatin1(input.toPercentEncoding()))));
        }
    }
}

QTEST_GUILESS_MAIN(TestEditableChunkedLoad)
#include "test_editable_chunked_load.moc"
