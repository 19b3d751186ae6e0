// Loading delimited text into the in-memory store.
#include "support/EditableHelpers.h"

#include "data/LoadProgress.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Encodes UTF-8 text in a 2- or 4-byte encoding, optionally behind its byte-order mark.
QByteArray encodeWide(const QByteArray& utf8, int width, bool bigEndian, bool withMark)
{
    // Going through QString first means a width of 2 sees UTF-16 units, so a character above
    // U+FFFF is already split into a surrogate pair here.
    const QString text = QString::fromUtf8(utf8);
    QByteArray out;
    auto put = [&](quint32 unit) {
        for (int i = 0; i < width; ++i) {
            // The shift picks which byte of the unit goes out next. For width 4 it runs 24, 16, 8,
            // 0 in big-endian order and 0, 8, 16, 24 in little-endian order.
            const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
            out.append(char((unit >> shift) & 0xFF));
        }
    };
    // The mark passes through the same put as the text, so it takes the right form by itself:
    // width 2 gives FE FF big-endian and FF FE little-endian, and width 4 pads it with two zero
    // bytes.
    if (withMark)
        put(0xFEFF);
    // Width 2 writes each surrogate as its own unit, so U+1F600 becomes D83D DE00 in four bytes.
    // Width 4 needs whole code points, hence toUcs4, and writes the same character as one unit.
    if (width == 2)
        for (QChar ch : text)
            put(ch.unicode());
    else
        for (char32_t ch : text.toUcs4())
            put(quint32(ch));
    return out;
}

// Reverses encodeWide for one cell, so a wide cell can be compared with its UTF-8 twin as a
// QString. It treats each unit as text and does not look for a byte-order mark.
QString decodeWide(const CharVec& cell, int width, bool bigEndian)
{
    QString text;
    QList<char32_t> ucs4;
    // The bound is checked for a whole unit before any of its bytes is read. Leftover bytes at the
    // end are dropped: a 5-byte cell at width 2 yields two units.
    for (std::size_t pos = 0; pos + std::size_t(width) <= cell.size(); pos += std::size_t(width)) {
        quint32 unit = 0;
        for (int i = 0; i < width; ++i) {
            const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
            // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and
            // set all the higher bits of the unit.
            unit |= quint32(static_cast<unsigned char>(cell[pos + std::size_t(i)])) << shift;
        }
        // Surrogates are appended one at a time and form a pair again inside the QString. A 4-byte
        // unit may lie above U+FFFF, so it has to go through fromUcs4 instead.
        if (width == 2)
            text.append(QChar(char16_t(unit)));
        else
            text.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&unit), 1));
    }
    return text;
}

// A device over fixed bytes that can fail a read, set the store's abort flag on a read, or
// claim to be larger than its contents (a file that got shorter after it was opened).
class ScriptedDevice : public QBuffer
{
public:
    // Keeps a plain pointer to the store without owning it, so the store must outlive the device.
    ScriptedDevice(const QByteArray& bytes, AbstractDataContainer* store)
        : m_store(store)
    {
        // QBuffer accepts new data only while it is closed, so the bytes are set here, before
        // anyone can open the device.
        setData(bytes);
    }
    int failOnRead = 0;  // 1-based read call that returns -1
    int abortOnRead = 0; // 1-based read call after which the abort flag is set
    // A negative value means the real size is reported; 0 or more replaces it.
    qint64 claimedSize = -1;
    // Counts calls of readData, which can differ from the number of read() calls because QIODevice
    // may serve those from its own buffer.
    int reads = 0;

    // Changes the reported size alone. QBuffer::readData still stops at the real end of the bytes,
    // so a caller that trusts a larger claim gets a read of 0 bytes before reaching it.
    qint64 size() const override { return claimedSize >= 0 ? claimedSize : QBuffer::size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Counting before the comparisons makes the first call number 1, so the default of 0 in
        // failOnRead and abortOnRead matches no call.
        ++reads;
        // The failing call returns before any bytes are copied, and it sets the error string first
        // so that the reader has a message to pick up.
        if (reads == failOnRead) {
            setErrorString(QStringLiteral("simulated read error"));
            return -1;
        }
        const qint64 n = QBuffer::readData(data, maxSize);
        // The flag goes up after the bytes have been fetched, and the read still succeeds. The
        // loader therefore learns of the abort from the flag and not from a failed read.
        if (reads == abortOnRead)
            m_store->setAbortLoad(true);
        return n;
    }

private:
    AbstractDataContainer* m_store;
};

// A store whose input comes from memory instead of from the configured path. The fields are copied
// into the device when it is created, so they must be set before loadCSV; changing them later does
// not reach a device that already exists.
class ScriptedStore : public WindowedStore
{
public:
    QByteArray bytes;
    int failOnRead = 0;
    int abortOnRead = 0;
    qint64 claimedSize = -1;

protected:
    std::unique_ptr<QIODevice> createInputDevice() override
    {
        // Passing this lets the device raise the abort flag on the very store that is reading from
        // it. Each new device starts its read count at 0 again.
        auto device = std::make_unique<ScriptedDevice>(bytes, this);
        device->failOnRead = failOnRead;
        device->abortOnRead = abortOnRead;
        device->claimedSize = claimedSize;
        return device;
    }
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to fill its rows. All tests share one temporary directory, which is removed together with this
// object.
class TestEditableLoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before use, so the first fixture is t1.csv. It also names the output file in
    // abortAndFailures, which relies on it still holding the number of the latest fixture.
    int m_fileNo = 0;

    // Writes the bytes to a fresh path, so no load sees a file from an earlier one. A failed write
    // ends the whole run through qFatal, since QVERIFY is made for functions that return nothing.
    QString newFile(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("t%1.csv").arg(++m_fileNo));
        if (!writeFile(path, bytes))
            qFatal("cannot write fixture");
        return path;
    }

private slots:
    // If this check fails, Qt Test runs none of the test functions, which would otherwise all fail
    // for want of a directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void stateMachine_data();
    void stateMachine();
    void byteOrderMark_data();
    void byteOrderMark();
    void wideTwins_data();
    void wideTwins();
    void rowLimit_data();
    void rowLimit();
    void endings_data();
    void endings();
    void abortAndFailures_data();
    void abortAndFailures();
    void shorterThanOpened();
    void noProgressBelowThreshold();
    void startReportDoesNotWaitForTheInterface();
    void reportsGoOnWhileTheInterfaceIsBusy();
    void largeCellsAndRaggedStorage();
};

// Expected tables list just the cells each record has, and cols is the width of the widest record.
// stateMachine pads the short rows before it compares.
void TestEditableLoad::stateMachine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<int>("standard");
    QTest::addColumn<Table>("expected");
    QTest::addColumn<int>("cols");

    const char comma = ',';
    QTest::newRow("crlf records, no final end")
        << QByteArray("a,b\r\nc,d") << comma << int(ParsingStandard::RFC_4180) << Table{{"a", "b"}, {"c", "d"}} << 2;
    QTest::newRow("crlf records, final end") << QByteArray("a,b\r\nc,d\r\n") << comma << int(ParsingStandard::RFC_4180)
                                             << Table{{"a", "b"}, {"c", "d"}} << 2;
    // The first LF ends the record "a" and the second ends a record with nothing in it, which
    // counts as one empty cell. A single record end after the last data adds no row, as the case
    // before this one shows.
    QTest::newRow("LF LF at the end is an empty row")
        << QByteArray("a\n\n") << comma << int(ParsingStandard::RFC_4180) << Table{{"a"}, {""}} << 1;
    QTest::newRow("only a record end") << QByteArray("\n") << comma << int(ParsingStandard::RFC_4180) << Table{{""}}
                                       << 1;
    QTest::newRow("doubled quote") << QByteArray("\"a\"\"b\",c") << comma << int(ParsingStandard::RFC_4180)
                                   << Table{{"a\"b", "c"}} << 2;
    QTest::newRow("quoted comma and LF") << QByteArray("\"x,\ny\",z\nq") << comma << int(ParsingStandard::RFC_4180)
                                         << Table{{"x,\ny", "z"}, {"q"}} << 2;
    QTest::newRow("quoted CR LF") << QByteArray("\"a\r\nb\"\r\nc") << comma << int(ParsingStandard::RFC_4180)
                                  << Table{{"a\r\nb"}, {"c"}} << 1;
    // Data after the closing quote turns the whole field back into raw text: the quotes stay in
    // the cell, giving "ab"c and not abc.
    QTest::newRow("data after closing quote")
        << QByteArray("\"ab\"c,d") << comma << int(ParsingStandard::RFC_4180) << Table{{"\"ab\"c", "d"}} << 2;
    // Once a field has fallen back to raw text, later doubled quotes are not folded into one
    // either.
    QTest::newRow("quotes after closing quote stay")
        << QByteArray("\"a\"b\"\"c\",d") << comma << int(ParsingStandard::RFC_4180) << Table{{"\"a\"b\"\"c\"", "d"}}
        << 2;
    // A space counts as data after the closing quote, so it is enough to keep the quotes in the
    // cell.
    QTest::newRow("space after closing quote")
        << QByteArray("\"a\" ,b") << comma << int(ParsingStandard::RFC_4180) << Table{{"\"a\" ", "b"}} << 2;
    QTest::newRow("quote inside unquoted field")
        << QByteArray("a\"b,c") << comma << int(ParsingStandard::RFC_4180) << Table{{"a\"b", "c"}} << 2;
    QTest::newRow("delimiter only keeps quotes")
        << QByteArray("\"a,b\"") << comma << int(ParsingStandard::DELIMITER_ONLY) << Table{{"\"a", "b\""}} << 2;
    QTest::newRow("all quotes reads like rfc")
        << QByteArray("\"a,b\",\"\"") << comma << int(ParsingStandard::ALL_QUOTES) << Table{{"a,b", ""}} << 2;
    QTest::newRow("sparse reads like rfc") << QByteArray("\"a,b\",\"\"\"x\"") << comma
                                           << int(ParsingStandard::SPARSE_QUOTES) << Table{{"a,b", "\"x"}} << 2;
    // The quoted RS is data while the unquoted one ends the record. The literal is split because b
    // is a hex digit and would otherwise be read as part of the \x1F escape.
    QTest::newRow("asv reads like rfc") << QByteArray("\"a\x1E\"\x1F"
                                                      "b\x1E")
                                        << '\x1F' << int(ParsingStandard::ASCII_SEPARATED_VALUES)
                                        << Table{{"a\x1E", "b"}} << 2;
    QTest::newRow("ragged rows") << QByteArray("a,b\nc,d,e\nf") << comma << int(ParsingStandard::RFC_4180)
                                 << Table{{"a", "b"}, {"c", "d", "e"}, {"f"}} << 3;
    // CR LF is one record end in that order alone. Here LF ends "a", CR ends an empty record, and
    // "b" follows.
    QTest::newRow("LF CR is two record ends")
        << QByteArray("a\n\rb") << comma << int(ParsingStandard::RFC_4180) << Table{{"a"}, {""}, {"b"}} << 1;
    QTest::newRow("CR alone ends records")
        << QByteArray("a\rb\rc") << comma << int(ParsingStandard::RFC_4180) << Table{{"a"}, {"b"}, {"c"}} << 1;
    // The literal is split before c, a hex digit that would otherwise extend the \x1E escape.
    QTest::newRow("RS ends records") << QByteArray("a,b\x1E"
                                                   "c,d")
                                     << comma << int(ParsingStandard::RFC_4180) << Table{{"a", "b"}, {"c", "d"}} << 2;
    QTest::newRow("RS ends records, delimiter only")
        << QByteArray("a\x1E\"b") << comma << int(ParsingStandard::DELIMITER_ONLY) << Table{{"a"}, {"\"b"}} << 1;
    // At the end of the file a last delimiter opens no further field, so the width stays 2. The
    // next case has a record end after the same text, and there the empty third field does count.
    QTest::newRow("trailing delimiter at end of file")
        << QByteArray("a,b,") << comma << int(ParsingStandard::RFC_4180) << Table{{"a", "b"}} << 2;
    QTest::newRow("trailing delimiter before record end")
        << QByteArray("a,b,\n") << comma << int(ParsingStandard::RFC_4180) << Table{{"a", "b", ""}} << 3;
    QTest::newRow("empty fields") << QByteArray(",,\n") << comma << int(ParsingStandard::RFC_4180)
                                  << Table{{"", "", ""}} << 3;
    // An open quote makes delimiters and record ends plain data up to the end of the file. Because
    // the quote is never closed, it stays in the cell.
    QTest::newRow("unclosed quote runs to the end")
        << QByteArray("a,\"b,c\nd") << comma << int(ParsingStandard::RFC_4180) << Table{{"a", "\"b,c\nd"}} << 2;
    // A record end that is the very last thing in an unclosed field is dropped, while the LF in
    // the middle of the case above is kept.
    QTest::newRow("unclosed quote drops final record end")
        << QByteArray("a,\"bc\n") << comma << int(ParsingStandard::RFC_4180) << Table{{"a", "\"bc"}} << 2;
    QTest::newRow("unclosed quote drops final delimiter")
        << QByteArray("\"bc,") << comma << int(ParsingStandard::RFC_4180) << Table{{"\"bc"}} << 1;
    QTest::newRow("lone quote") << QByteArray("\"") << comma << int(ParsingStandard::RFC_4180) << Table{{"\""}} << 1;
    QTest::newRow("closed quote at end") << QByteArray("x,\"a\"") << comma << int(ParsingStandard::RFC_4180)
                                         << Table{{"x", "a"}} << 2;
    QTest::newRow("empty quoted field at end")
        << QByteArray("\"\"") << comma << int(ParsingStandard::RFC_4180) << Table{{""}} << 1;
    // After the opening quote and a, the next two quotes stand for one and the third closes the
    // field, leaving a followed by a single quote.
    QTest::newRow("doubled quote before end")
        << QByteArray("\"a\"\"\"") << comma << int(ParsingStandard::RFC_4180) << Table{{"a\""}} << 1;
    // The last two quotes read as a doubled quote, so the field is still open when the data ends.
    // It then keeps its raw text, with the pair not folded.
    QTest::newRow("open after doubled quote")
        << QByteArray("\"a\"\"") << comma << int(ParsingStandard::RFC_4180) << Table{{"\"a\"\""}} << 1;
    QTest::newRow("tab delimiter") << QByteArray("a\tb,c\n\"d\te\"\tf") << '\t' << int(ParsingStandard::RFC_4180)
                                   << Table{{"a", "b,c"}, {"d\te", "f"}} << 2;
    // A delimiter of '\0' stands for none. Quotes lose their meaning too, so the LF after "c ends
    // a record and the quoted text becomes two rows.
    QTest::newRow("no delimiter: one cell per record, quotes are data")
        << QByteArray("a,b\n\"c\nd\"\r\n") << '\0' << int(ParsingStandard::RFC_4180) << Table{{"a,b"}, {"\"c"}, {"d\""}}
        << 1;
    QTest::newRow("no delimiter: empty lines")
        << QByteArray("\n\nx") << '\0' << int(ParsingStandard::RFC_4180) << Table{{""}, {""}, {"x"}} << 1;
    QTest::newRow("long cells") << QByteArray("0123456789abcdefghij,\"quoted cell longer than fifteen\"\"\"") << comma
                                << int(ParsingStandard::RFC_4180)
                                << Table{{"0123456789abcdefghij", "quoted cell longer than fifteen\""}} << 2;
}

void TestEditableLoad::stateMachine()
{
    QFETCH(QByteArray, input);
    QFETCH(char, delimiter);
    QFETCH(int, standard);
    QFETCH(Table, expected);
    QFETCH(int, cols);

    // The file is written once and loaded eight times, each time by a new store, so the results
    // can differ only through the split.
    const QString path = newFile(input);
    // Tiny windows make every field cross a window end at some point, tiny chunks on threads
    // every record a chunk end; the cells must not change.
    const QList<QPair<qint64, qint64>> splits{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {0, 1}, {0, 2}, {3, 5}};
    for (const auto& [window, chunk] : splits) {
        WindowedStore store;
        store.window = window;
        store.threads = 3;
        store.chunkBytes = chunk;
        LoadSettings settings;
        settings.delimiter = delimiter;
        settings.parsingStandard = standard;
        configure(store, path, settings);
        // The spy has to be connected before the load starts, because loadCSV has finished by the
        // time it returns and the signal would be missed.
        QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
        QVERIFY(store.loadCSV());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(store.loadOutcome, LoadOutcome::Ok);
        QCOMPARE(store.colCount(), cols);
        // A short record reads as empty cells past its end. With 3 columns, the expected row of
        // just f is therefore compared as f and two empty cells.
        QCOMPARE(tableOf(store), padded(expected, cols));
        // The size is that of the file in bytes, record ends and quotes included: 8 for the first
        // case.
        QCOMPARE(store.fileSize(), qint64(input.size()));
        // Loading ends with identity maps.
        for (int r = 0; r < store.rowCount(); ++r)
            QCOMPARE(store.physicalRow(r), r);
    }
}

// Cells are expected as the raw bytes of the file's own encoding, not converted to UTF-8. An empty
// mark means that none is to be found.
void TestEditableLoad::byteOrderMark_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<Table>("expected");

    QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "a,b")
                                << int(EncodingType::UTF8) << QByteArray("\xEF\xBB\xBF") << Table{{"a", "b"}};
    QTest::newRow("utf-8 without mark") << QByteArray("a,b") << int(EncodingType::UTF8) << QByteArray()
                                        << Table{{"a", "b"}};
    // The mark does not count as content, so a file holding nothing else gives a table without
    // rows, not one with an empty cell.
    QTest::newRow("utf-8 mark only") << QByteArray("\xEF\xBB\xBF") << int(EncodingType::UTF8)
                                     << QByteArray("\xEF\xBB\xBF") << Table{};
    // A mark is taken off only where it fits the chosen encoding. Under Windows-1252 the same
    // three bytes stay at the front of the first cell.
    QTest::newRow("another encoding's mark is data") << QByteArray("\xEF\xBB\xBF"
                                                                   "a")
                                                     << int(EncodingType::WINDOWS_1252) << QByteArray()
                                                     << Table{{"\xEF\xBB\xBF"
                                                               "a"}};
    // The explicit length is needed because the data holds zero bytes, at which a QByteArray built
    // from a plain literal would stop. Here it is 2 bytes of mark and 3 units of 2 bytes.
    QTest::newRow("utf-16 little-endian mark")
        << QByteArray("\xFF\xFE"
                      "a\0,\0b\0",
                      8)
        << int(EncodingType::UTF16) << QByteArray("\xFF\xFE") << Table{{QByteArray("a\0", 2), QByteArray("b\0", 2)}};
    QTest::newRow("utf-16 big-endian mark") << QByteArray("\xFE\xFF\0a", 4) << int(EncodingType::UTF16)
                                            << QByteArray("\xFE\xFF") << Table{{QByteArray("\0a", 2)}};
    QTest::newRow("utf-16 without mark reads little-endian")
        << QByteArray("a\0,\0b\0", 6) << int(EncodingType::UTF16) << QByteArray()
        << Table{{QByteArray("a\0", 2), QByteArray("b\0", 2)}};
    QTest::newRow("utf-16le mark only") << QByteArray("\xFF\xFE") << int(EncodingType::UTF16LE)
                                        << QByteArray("\xFF\xFE") << Table{};
    // This mark begins with FF FE, which is the whole UTF-16 little-endian mark. The chosen
    // encoding has to decide the length, or two zero bytes would be left in the data.
    QTest::newRow("utf-32 little-endian mark")
        << QByteArray("\xFF\xFE\0\0"
                      "a\0\0\0",
                      8)
        << int(EncodingType::UTF32) << QByteArray("\xFF\xFE\0\0", 4) << Table{{QByteArray("a\0\0\0", 4)}};
    QTest::newRow("utf-32be mark") << QByteArray("\0\0\xFE\xFF\0\0\0a", 8) << int(EncodingType::UTF32BE)
                                   << QByteArray("\0\0\xFE\xFF", 4) << Table{{QByteArray("\0\0\0a", 4)}};
}

void TestEditableLoad::byteOrderMark()
{
    QFETCH(QByteArray, input);
    QFETCH(int, encoding);
    QFETCH(QByteArray, mark);
    QFETCH(Table, expected);

    EditableDataContainer store;
    LoadSettings settings;
    settings.encoding = encoding;
    configure(store, newFile(input), settings);
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(store.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(store.format().hasByteOrderMark(), !mark.isEmpty());
    QCOMPARE(qb(store.format().byteOrderMark), mark);
    QCOMPARE(tableOf(store), expected);
}

// Each of the eight encodings is combined with three texts, giving 24 rows. The texts are kept as
// UTF-8 and turned into the wide form in the test itself.
void TestEditableLoad::wideTwins_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("withMark");

    // Gathers what could go wrong in wide units: characters of two and four UTF-8 bytes, doubled
    // quotes, a quoted field holding both the delimiter and CR LF, an empty record, and data after
    // a closing quote.
    const QByteArray tabbed("name\tcity\r\n\"Zo\xC3\xAB \"\"Z\"\"\"\tM\xC3\xBCnchen\r\n\xF0\x9F\x98\x80\t\"a\tb\r\nc\"\r\n"
                            "\r\n\"x\"y\tlast\r\n");
    // The last record holds a field that is just one quote, written as four, and an unclosed field
    // whose final LF is to be dropped.
    const QByteArray commas("a,b\nc,\"d,e\"\n\"\"\"\",\"open\n");
    const QByteArray lines("one, two\n\"three\"\r\nfour");
    struct Encoding { const char* name; int id; bool mark; };
    const Encoding encodings[] = {
        {"utf-16le", EncodingType::UTF16LE, false},   {"utf-16be", EncodingType::UTF16BE, false},
        {"utf-16 marked", EncodingType::UTF16, true}, {"utf-16le marked", EncodingType::UTF16LE, true},
        {"utf-32le", EncodingType::UTF32LE, false},   {"utf-32be", EncodingType::UTF32BE, false},
        {"utf-32 marked", EncodingType::UTF32, true}, {"utf-32be marked", EncodingType::UTF32_BE_DETECTED, true}};
    for (const Encoding& e : encodings) {
        QTest::addRow("tabs, crlf, %s", e.name) << tabbed << '\t' << e.id << e.mark;
        QTest::addRow("commas, lf, %s", e.name) << commas << ',' << e.id << e.mark;
        QTest::addRow("no delimiter, %s", e.name) << lines << '\0' << e.id << e.mark;
    }
}

// Loads the same text once as UTF-8 and then in the wide encoding, and expects equal cells after
// decoding. The expected values come from the UTF-8 load, so this test relies on stateMachine for
// their correctness.
void TestEditableLoad::wideTwins()
{
    QFETCH(QByteArray, utf8);
    QFETCH(char, delimiter);
    QFETCH(int, encoding);
    QFETCH(bool, withMark);

    // Width and byte order come from the same encoding id that the load is given, so the bytes
    // written to the fixture and the setting used to read it agree.
    const int width = encodingCodeUnitWidth(EncodingType(encoding));
    const bool bigEndian = encodingByteOrder(EncodingType(encoding)) == 1;

    EditableDataContainer twin;
    // The encoding is left at its default for the twin and set further down, once the twin has
    // been loaded. Setting it earlier would make the twin read its UTF-8 file as wide text.
    LoadSettings settings;
    settings.delimiter = delimiter;
    configure(twin, newFile(utf8), settings);
    QVERIFY(twin.loadCSV());

    // Both 4 and 12 are multiples of either unit width, 2 or 4.
    for (qint64 window : {0, 4, 12}) {
        WindowedStore wide;
        wide.window = window;
        // Chunks of a few units, read on threads.
        wide.threads = 2;
        // Three units make a chunk of 6 bytes at width 2 and 12 bytes at width 4, so chunk ends
        // fall often in these short texts.
        wide.chunkBytes = window ? 3 * width : 0;
        settings.encoding = encoding;
        configure(wide, newFile(encodeWide(utf8, width, bigEndian, withMark)), settings);
        QVERIFY(wide.loadCSV());
        QCOMPARE(wide.format().hasByteOrderMark(), withMark);
        // Row and column counts are compared first because the loops below take their bounds from
        // the twin and use them to read cells of the wide store.
        QCOMPARE(wide.rowCount(), twin.rowCount());
        QCOMPARE(wide.colCount(), twin.colCount());
        for (int r = 0; r < twin.rowCount(); ++r)
            for (int c = 0; c < twin.colCount(); ++c)
                QCOMPARE(decodeWide(wide.getCell(r, c, false), width, bigEndian),
                         QString::fromUtf8(qb(twin.getCell(r, c, false))));
    }
}

void TestEditableLoad::rowLimit_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("limitedRead");
    QTest::addColumn<Table>("expected");
    QTest::addColumn<int>("cols");

    // The record after the limit has three fields, so an expected width of 1 also proves that it
    // does not influence the column count.
    QTest::newRow("limit record is not read")
        << QByteArray("a\nb\nc,d,e\n") << int(EncodingType::UTF8) << 2 << false << Table{{"a"}, {"b"}} << 1;
    QTest::newRow("limit record at end of file")
        << QByteArray("a\nb\nc,d,e") << int(EncodingType::UTF8) << 2 << false << Table{{"a"}, {"b"}} << 1;
    QTest::newRow("limit 2 of 5") << QByteArray("1\n2\n3\n4\n5\n") << int(EncodingType::UTF8) << 2 << false
                                  << Table{{"1"}, {"2"}} << 1;
    // The limit is reached right at a CR LF pair. A width of 1 shows that b,c after it is left
    // out.
    QTest::newRow("limit after crlf") << QByteArray("a\r\nb,c") << int(EncodingType::UTF8) << 1 << false << Table{{"a"}}
                                      << 1;
    QTest::newRow("limit above record count")
        << QByteArray("a\nb") << int(EncodingType::UTF8) << 5 << false << Table{{"a"}, {"b"}} << 1;
    // A limit of 0 is a real limit and does not mean "no limit": neither rows nor columns come
    // out.
    QTest::newRow("limit 0") << QByteArray("a\nb\n") << int(EncodingType::UTF8) << 0 << false << Table{} << 0;
    QTest::newRow("limited read") << QByteArray("a\nb,c\nd") << int(EncodingType::UTF8) << 1 << true << Table{{"a"}}
                                  << 1;
    // The length of 14 is seven units of 2 bytes. The limit has to count record ends in whole
    // units, since each LF here is followed by a zero byte.
    QTest::newRow("utf-16le") << QByteArray("a\0\n\0b\0\n\0c\0,\0d\0", 14) << int(EncodingType::UTF16LE) << 2 << false
                              << Table{{QByteArray("a\0", 2)}, {QByteArray("b\0", 2)}} << 1;
}

void TestEditableLoad::rowLimit()
{
    QFETCH(QByteArray, input);
    QFETCH(int, encoding);
    QFETCH(int, limit);
    QFETCH(bool, limitedRead);
    QFETCH(Table, expected);
    QFETCH(int, cols);

    EditableDataContainer store;
    LoadSettings settings;
    settings.encoding = encoding;
    settings.rowLimit = limit;
    configure(store, newFile(input), settings);
    store.limitedRead = limitedRead;
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(store.loadCSV());
    QCOMPARE(finished.count(), 1);
    // Stopping at the limit is a normal end of the load, not a cancelled one.
    QCOMPARE(store.loadOutcome, LoadOutcome::Ok);
    QCOMPARE(store.rowCount(), int(expected.size()));
    QCOMPARE(store.colCount(), cols);
    QCOMPARE(tableOf(store), expected);
}

void TestEditableLoad::endings_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("exists");

    QTest::newRow("empty file") << QByteArray() << true;
    QTest::newRow("missing file") << QByteArray() << false;
}

// The ends of a load without rows: an empty file is a normal load, a missing one fails; both
// end with loadFinishedSignal.
void TestEditableLoad::endings()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, exists);

    EditableDataContainer store;
    // The missing path is only composed, so there is no file behind it when the store tries to
    // open it.
    const QString path = exists ? newFile(input) : m_dir.filePath(QStringLiteral("missing.csv"));
    configure(store, path, LoadSettings());
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QCOMPARE(store.loadCSV(), exists);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(store.loadOutcome, exists ? LoadOutcome::Ok : LoadOutcome::Failed);
    // The error text has to be empty after a normal load and filled after a failed one.
    QCOMPARE(store.loadError.isEmpty(), exists);
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.colCount(), 0);
}

void TestEditableLoad::abortAndFailures_data()
{
    QTest::addColumn<bool>("abortBefore");
    QTest::addColumn<int>("abortOnRead");
    QTest::addColumn<int>("failOnRead");
    QTest::addColumn<int>("outcome");

    // The flag is raised before loadCSV is called, so the load must honour it and not reset it on
    // entry.
    QTest::newRow("abort before the load") << true << 0 << 0 << int(LoadOutcome::Cancelled);
    // By the second read the loader has already been handed data, so this case and the next one
    // also show that rows read up to then are discarded.
    QTest::newRow("abort during the load") << false << 2 << 0 << int(LoadOutcome::Cancelled);
    QTest::newRow("read error on second read") << false << 0 << 2 << int(LoadOutcome::Failed);
    QTest::newRow("read error on first read") << false << 0 << 1 << int(LoadOutcome::Failed);
}

void TestEditableLoad::abortAndFailures()
{
    QFETCH(bool, abortBefore);
    QFETCH(int, abortOnRead);
    QFETCH(int, failOnRead);
    QFETCH(int, outcome);

    // The 200 rows come to 2490 bytes, far more than the window of 64, so the load cannot be done
    // before the scripted second read.
    QByteArray content;
    for (int i = 0; i < 200; ++i)
        content += "row" + QByteArray::number(i) + ",value\n";
    // The same bytes go to a real file although the device serves them from memory. The refused
    // saves further down need an original on disk that they could have damaged.
    const QString path = newFile(content);

    ScriptedStore store;
    configure(store, path, LoadSettings());
    store.bytes = content;
    store.window = 64;
    store.abortOnRead = abortOnRead;
    store.failOnRead = failOnRead;
    // The abort flag is set after the store is configured and just before the load, so nothing in
    // between can change it.
    store.setAbortLoad(abortBefore);
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);

    QVERIFY(!store.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(int(store.loadOutcome), outcome);
    // A cancelled load has to leave a message as well, not just a failed one.
    QVERIFY(!store.loadError.isEmpty());
    // No part of the table survives.
    QCOMPARE(store.rowCount(), 0);
    QCOMPARE(store.colCount(), 0);
    QCOMPARE(store.physicalRowCount(), 0);
    // Saving the partial table over the file it came from is refused.
    QVERIFY(!store.save(true, false, nullptr, nullptr));
    QVERIFY(!store.save(false, false, nullptr, nullptr));
    // The refusal must come before the file is opened for writing; a save that truncated it first
    // would fail this comparison.
    QCOMPARE(readFile(path), content);
    // Another path is fine.
    QVERIFY(store.saveAs(m_dir.filePath(QStringLiteral("elsewhere%1.csv").arg(m_fileNo)), true, false, nullptr,
                         nullptr));
}

void TestEditableLoad::shorterThanOpened()
{
    ScriptedStore store;
    // No file is written at this path. The load works all the same because the device supplies the
    // bytes.
    configure(store, m_dir.filePath(QStringLiteral("shrunk.csv")), LoadSettings());
    // These are 8 bytes against a claimed 1000. The early end has to count as the normal end of
    // the file, with both rows kept and no row added after the final LF.
    store.bytes = "a,b\nc,d\n";
    store.claimedSize = 1000; // a read of 0 bytes comes before the size taken at open
    store.window = 3;
    QSignalSpy finished(&store, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(store.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(store.loadOutcome, LoadOutcome::Ok);
    QCOMPARE(tableOf(store), (Table{{"a", "b"}, {"c", "d"}}));
}

void TestEditableLoad::noProgressBelowThreshold()
{
    // 20000 rows of 20 bytes make 400000 bytes, which is expected to stay below the size from
    // which progress is reported.
    QByteArray content;
    for (int i = 0; i < 20000; ++i)
        content += "some,cells,in,a,row\n";
    EditableDataContainer store;
    configure(store, newFile(content), LoadSettings());
    QMutex mutex;
    QWaitCondition condition;
    // Mutex and condition are supplied as for a load with progress, so the silence checked below
    // cannot be put down to their absence.
    store.progressMutex = &mutex;
    store.progressWaitCondition = &condition;
    QSignalSpy starts(&store, &AbstractDataContainer::startProgressUpdateSignal);
    QSignalSpy reports(&store, &AbstractDataContainer::loadProgressUpdateSignal);
    QVERIFY(store.loadCSV());
    QCOMPARE(store.rowCount(), 20000);
    QCOMPARE(starts.count(), 0);
    QCOMPARE(reports.count(), 0);
}

// Trailing empty fields widen the table but are not stored; short rows read empty past their end.
void TestEditableLoad::largeCellsAndRaggedStorage()
{
    EditableDataContainer store;
    // The first record has three fields but content only in the first, so it is stored with length
    // 1. The last has content in its fourth field, so it keeps all four and sets the table width.
    configure(store, newFile("a,,\nb\n,,,c\n"), LoadSettings());
    QVERIFY(store.loadCSV());
    QCOMPARE(store.colCount(), 4);
    QCOMPARE(store.rowLength(0), 1);
    QCOMPARE(store.rowLength(1), 1);
    QCOMPARE(store.rowLength(2), 4);
    QVERIFY(!store.hasContent(1, 3, false));
    QVERIFY(store.getCell(1, 3, false).empty());
    // The c in the last column means that no column at the right edge is empty throughout.
    QCOMPARE(store.countTrailingEmptyCols(), 0);
}

// The loader's start report never holds the load for the interface: whether or not the interface
// answers (it may be busy building the window the table goes into), the load goes on at once.
void TestEditableLoad::startReportDoesNotWaitForTheInterface()
{
    for (const bool answered : {true, false}) {
        EditableDataContainer store;
        QMutex mutex;
        QWaitCondition condition;
        store.progressMutex = &mutex;
        store.progressWaitCondition = &condition;
        // This object lives in the test's thread while the signal comes from the loader thread.
        // The connection is therefore queued, and the wake-up happens only when the event loop
        // below runs.
        QObject interface;
        if (answered)
            connect(&store, &AbstractDataContainer::startProgressUpdateSignal, &interface,
                    [&condition] { condition.wakeAll(); });
        QSignalSpy starts(&store, &AbstractDataContainer::startProgressUpdateSignal);
        qint64 paused = -1;
        QThread* loader = QThread::create([&] {
            // The clock starts inside the thread, so the time needed to create and start it does
            // not count.
            QElapsedTimer clock;
            clock.start();
            LoadProgress(store, true, 8 << 20, 1, 4, 32).start();
            paused = clock.elapsed();
        });
        loader->start();
        // This wait keeps the event loop running, which is what lets the queued answer be
        // delivered. It also has to come before the delete, since a QThread must not be destroyed
        // while it runs.
        QTRY_VERIFY_WITH_TIMEOUT(loader->isFinished(), 5000);
        delete loader;
        QCOMPARE(starts.count(), 1);
        // A bounded breath of a millisecond; the margin is for a busy machine.
        QVERIFY2(paused < 250, qPrintable(QString::number(paused)));
    }
}

// A thousand reports while the interface answers none (it is busy building the window, say):
// the loader stops waiting out its breath after each one, yet every report reaches the
// interface in order, and an interface that answers gets them all as well.
void TestEditableLoad::reportsGoOnWhileTheInterfaceIsBusy()
{
    constexpr int Reports = 1000;
    for (const bool answered : {false, true}) {
        EditableDataContainer store;
        QMutex mutex;
        QWaitCondition condition;
        store.progressMutex = &mutex;
        store.progressWaitCondition = &condition;
        // Filled by the queued lambda in the test's thread alone, so it needs no lock.
        QList<int> shown;
        QObject interface;
        connect(&store, &AbstractDataContainer::loadProgressUpdateSignal, &interface,
                [&, answered](int current, int total) {
                    QCOMPARE(total, Reports);
                    shown << current;
                    if (answered)
                        condition.wakeAll();
                });
        qint64 took = -1;
        QThread* loader = QThread::create([&] {
            QElapsedTimer clock;
            clock.start();
            LoadProgress progress(store, true, 1, 1, Reports, 1);
            progress.beginPass(0, 1);
            // Positions 0 to 999 should each give one report with the position as its current
            // value, which is what the comparison of shown.at(i) with i relies on.
            for (qint64 position = 0; position < Reports; ++position)
                progress.update(position);
            took = clock.elapsed();
        });
        // The interface stays busy until the loader has made every report.
        loader->start();
        // wait() blocks this thread without running its event loop, so no report is delivered in
        // the meantime and all of them queue up, as they would behind a busy interface.
        if (!answered)
            QVERIFY(loader->wait(60000));
        QTRY_VERIFY_WITH_TIMEOUT(loader->isFinished(), 60000);
        // The thread may have finished while reports are still queued, so the event loop runs on
        // until all have arrived. The size check also keeps at(i) below within range.
        QTRY_COMPARE(shown.size(), Reports);
        delete loader;
        for (int i = 0; i < Reports; ++i)
            QCOMPARE(shown.at(i), i);
        // Waiting out every breath took a second; the margin is for a busy machine.
        if (!answered)
            QVERIFY2(took < 400, qPrintable(QString::number(took)));
    }
}

// Runs the tests under a QCoreApplication, which provides the event loop for queued signals
// without needing a display. The moc include that follows is required because the Q_OBJECT class
// is defined in a source file.
QTEST_GUILESS_MAIN(TestEditableLoad)
#include "test_editable_load.moc"
