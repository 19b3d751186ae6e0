// A record end (LF, CR or RS) chosen as the delimiter separates fields wherever it stands outside
// quotes: the in-memory load, by each road that copies cells (field by field, and 64 bytes at a
// time in each vector width the processor runs), and the read-only store read the same cells,
// with the delimiter falling just before, on and just after the edges of 16, 32 and 64 bytes.

#include "support/ReadOnlyHelpers.h"

#include "data/EditableDataContainer.h"
#include "data/RecordScanner.h"

#include <QtTest>

#include <vector>

namespace {

// The cells as a file: fields joined by the delimiter, records each ended by recordEnd; a cell
// is quoted (its quotes doubled) when `quoted` says so.
QByteArray fileOf(const Table& records, char delimiter, const QByteArray& recordEnd, bool quoted)
{
    QByteArray out;
    for (const auto& record : records) {
        for (int c = 0; c < record.size(); ++c) {
            if (c > 0)
                out += delimiter;
            out += quoted ? '"' + QByteArray(record[c]).replace('"', "\"\"") + '"' : record[c];
        }
        out += recordEnd;
    }
    return out;
}

// Records whose delimiters fall one before, on and one after the byte `edge` of the record,
// then trailing empty cells, forty one-letter fields (more than 32 in 64 bytes unquoted), a
// record longer than 64 bytes and one longer than eight blocks of 64 (whose fields the road
// field by field takes, 64 bytes at a time where it can). Quoted, the cells also hold the
// delimiter, a record end and a quote, at the edges too.
Table edgeRecords(int edge, char delimiter, const QByteArray& recordEnd, bool quoted)
{
    // Quoted, the delimiter follows the closing quote.
    const int at = quoted ? edge - 2 : edge;
    const QByteArray inside = quoted ? QByteArray(1, delimiter) + recordEnd + "\"" : QByteArray("-");
    Table records;
    for (const int shift : {-1, 0, 1})
        records << QList<QByteArray>{QByteArray(at + shift, 'a'), "b" + inside + "c", "d"};
    records << QList<QByteArray>{"e", QByteArray(at - 3, 'f') + inside, "", ""};
    QList<QByteArray> many;
    for (int k = 0; k < 40; ++k)
        many << QByteArray(1, char('g' + k % 8));
    records << many;
    records << QList<QByteArray>{QByteArray(100, 'h'), inside + QByteArray(70, 'i')};
    QList<QByteArray> longer;
    for (int k = 0; k < 20; ++k)
        longer << QByteArray(k % 2 ? k % 5 + 1 : 45 + k, char('j' + k % 3)) + (k % 4 == 1 ? inside : QByteArray());
    records << longer;
    return records;
}

// The store holds the expected cells: as many rows, and columns as its longest record.
void compareCells(AbstractDataContainer* store, const Table& expected)
{
    const int width = widest(expected);
    QCOMPARE(store->rowCount(), int(expected.size()));
    QCOMPARE(store->colCount(), width);
    QCOMPARE(cellsOf(store), padded(expected, width));
}

const char* roadName(record_scan::BlockCopy road)
{
    switch (road) {
    case record_scan::BlockCopy::None:
        return "the in-memory load, field by field";
    case record_scan::BlockCopy::Vectors32:
        return "the in-memory load in 32-byte vectors";
    case record_scan::BlockCopy::Vectors64:
        return "the in-memory load in 64-byte vectors";
    }
    return "";
}

} // namespace

class TestRecordEndDelimiters : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNo = 0;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void everyRoadAndBothStoresAgree_data();
    void everyRoadAndBothStoresAgree();
};

void TestRecordEndDelimiters::everyRoadAndBothStoresAgree_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<Table>("expected");

    const int utf8 = EncodingType::UTF8;
    QTest::newRow("LF between two cells, one record of 74 bytes")
        << "ab\n" + QByteArray(70, 'J') + "\n" << '\n' << utf8 << Table{{"ab", QByteArray(70, 'J')}};
    struct Separators {
        const char* name;
        char delimiter;
        QByteArray recordEnd;
    };
    for (const Separators& s : {Separators{"LF, records ended by CR LF", '\n', "\r\n"},
                                Separators{"LF, records ended by RS", '\n', "\x1E"},
                                Separators{"CR, records ended by LF", '\r', "\n"},
                                Separators{"RS, records ended by CR", '\x1E', "\r"}}) {
        for (const bool quoted : {false, true}) {
            for (const int edge : {16, 32, 64}) {
                const Table records = edgeRecords(edge, s.delimiter, s.recordEnd, quoted);
                QTest::addRow("%s, %s, edge %d", s.name, quoted ? "quoted" : "unquoted", edge)
                    << fileOf(records, s.delimiter, s.recordEnd, quoted) << s.delimiter << utf8 << records;
            }
        }
        const Table records = edgeRecords(16, s.delimiter, s.recordEnd, true);
        QTest::addRow("%s, quoted, UTF-16LE", s.name)
            << widen(fileOf(records, s.delimiter, s.recordEnd, true), EncodingType::UTF16LE) << s.delimiter
            << int(EncodingType::UTF16LE) << widenTable(records, EncodingType::UTF16LE);
    }
}

void TestRecordEndDelimiters::everyRoadAndBothStoresAgree()
{
    QFETCH(QByteArray, input);
    QFETCH(char, delimiter);
    QFETCH(int, encoding);
    QFETCH(Table, expected);
    const QString path = m_dir.filePath(QStringLiteral("d%1.csv").arg(++m_fileNo));
    QVERIFY(writeBytes(path, input));
    StoreOptions options;
    options.delimiter = options.saveDelimiter = delimiter;
    options.encoding = encoding;

    using record_scan::BlockCopy;
    struct AllowBlockCopy {
        ~AllowBlockCopy() { record_scan::blockCopyAllowed = BlockCopy::Vectors64; }
    } restore;
    std::vector<BlockCopy> roads;
    for (const BlockCopy road : {BlockCopy::None, BlockCopy::Vectors32, BlockCopy::Vectors64}) {
        record_scan::blockCopyAllowed = road;
        if (record_scan::blockCopyRoad() == road)
            roads.push_back(road);
    }
    for (const BlockCopy road : roads) {
        record_scan::blockCopyAllowed = road;
        EditableDataContainer memory;
        configureStore(&memory, path, options);
        QVERIFY(memory.loadCSV());
        compareCells(&memory, expected);
        if (QTest::currentTestFailed())
            QFAIL(roadName(road));
    }
    const auto readOnly = loadStore(path, options);
    compareCells(readOnly.get(), expected);
    if (QTest::currentTestFailed())
        QFAIL("the read-only store");
}

QTEST_GUILESS_MAIN(TestRecordEndDelimiters)
#include "test_record_end_delimiters.moc"
