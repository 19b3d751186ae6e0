// Writing the in-memory store: records, quoting, byte-order marks and safe replacement of the file.
#include "support/EditableHelpers.h"

#include "core/TableFileWriter.h"
#include "support/SaveFaults.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <numeric>
#include <random>


namespace {

// Defaults describe a plain comma-separated UTF-8 table with LF ends and full-width rows, so a
// test sets just the fields it is about. A saveDelimiter of '\0' is a valid choice here and stands
// for no delimiter at all.
struct SaveSettings {
    char saveDelimiter = ',';
    int parsingStandard = ParsingStandard::RFC_4180;
    int lineEnding = LineEndingType::LF;
    int encoding = EncodingType::UTF8;
    bool trailing = true;
};

// Gives the store the settings that shape the output bytes. The tests call it after fill() or
// loadCSV(), so what it sets replaces whatever the load was configured with.
void configureSave(EditableDataContainer& store, const SaveSettings& s)
{
    // Both delimiter arguments receive the save delimiter, so the store has no second, different
    // delimiter that could take part in the quoting decision.
    store.setDelimiters(s.saveDelimiter, s.saveDelimiter);
    store.setParsingStandard(s.parsingStandard);
    store.setLineEnding(s.lineEnding);
    store.setEncoding(s.encoding);
    store.setSaveWithTrailingDelimiters(s.trailing);
}

// QString holds UTF-16 code units, so each QChar gives two bytes, low byte first: U+00E9 becomes
// E9 00. A character above U+FFFF arrives as two surrogates and gives four bytes, so U+1F600
// becomes 3D D8 00 DE.
QByteArray utf16le(const QByteArray& utf8)
{
    QByteArray out;
    for (QChar ch : QString::fromUtf8(utf8)) {
        out.append(char(ch.unicode() & 0xFF));
        out.append(char(ch.unicode() >> 8));
    }
    return out;
}

// Same walk over the code units as utf16le with the two bytes swapped, so 'a' becomes 00 61.
QByteArray utf16be(const QByteArray& utf8)
{
    QByteArray out;
    for (QChar ch : QString::fromUtf8(utf8)) {
        out.append(char(ch.unicode() >> 8));
        out.append(char(ch.unicode() & 0xFF));
    }
    return out;
}

// toUcs4() joins surrogate pairs first, so each code point gives exactly four bytes, lowest first:
// 'a' becomes 61 00 00 00.
QByteArray utf32le(const QByteArray& utf8)
{
    QByteArray out;
    for (char32_t ch : QString::fromUtf8(utf8).toUcs4())
        for (int i = 0; i < 4; ++i)
            out.append(char((quint32(ch) >> (8 * i)) & 0xFF));
    return out;
}

// Turns UTF-8 test text into the bytes a file in the given encoding would hold.
// EncodingType::UTF16 is taken as little-endian. Encodings without a case, such as UTF8 and
// WINDOWS_1252, get the bytes back unchanged, so non-ASCII text for windows-1252 has to be spelled
// in its own bytes by the caller.
QByteArray encodeAs(const QByteArray& utf8, int encoding)
{
    switch (encoding) {
    case EncodingType::UTF16:
    case EncodingType::UTF16LE:
    case EncodingType::UTF16_LE_DETECTED:
        return utf16le(utf8);
    case EncodingType::UTF16BE:
    case EncodingType::UTF16_BE_DETECTED:
        return utf16be(utf8);
    case EncodingType::UTF32LE:
        return utf32le(utf8);
    // Big-endian counterpart of utf32le: the shift runs from 24 down to 0, so the highest byte
    // comes first and 'a' becomes 00 00 00 61.
    case EncodingType::UTF32BE: {
        QByteArray out;
        for (char32_t ch : QString::fromUtf8(utf8).toUcs4())
            for (int i = 3; i >= 0; --i)
                out.append(char((quint32(ch) >> (8 * i)) & 0xFF));
        return out;
    }
    default:
        return utf8;
    }
}

// Returns one row as a save would write it, record end included. The mode says how cols is read: 0
// writes the listed columns in list order, 1 writes all but the listed ones, and 2 writes every
// column and needs no list.
QByteArray rowRecord(EditableDataContainer& store, int row, int mode, const std::vector<int>* cols)
{
    // rowToBytes has to append to what the buffer holds. The seven bytes put in first are cut off
    // again by mid(7), so a version that cleared or overwrote the buffer would lose the start of
    // its record and fail the comparison.
    CharVec out = cv("prefix|");
    store.rowToBytes(&out, row, LineSelection(mode), cols);
    return qb(out).mid(7);
}

// Column counterpart of rowRecord, for transposed saves: the cells of one column become one
// record, and rows is read by the same modes.
QByteArray colRecord(EditableDataContainer& store, int col, int mode, const std::vector<int>* rows)
{
    CharVec out;
    store.colToBytes(&out, col, LineSelection(mode), rows);
    return qb(out);
}

// A table whose saved form is about `bytes` long (rows of 20 bytes).
Table tableOfSize(int bytes)
{
    // Each record is "row 000000" (10 bytes), a comma, "new text" (8) and LF, which makes 20. The
    // count rounds up: 100 bytes give 5 rows, 12 KiB give 615. A size of zero or less gives an
    // empty table.
    Table table;
    for (int i = 0; bytes > 0; ++i, bytes -= 20)
        table << QByteArrayList{"row " + QByteArray::number(i).rightJustified(6, '0'), "new text"};
    return table;
}

// Turns the target into a non-empty folder once the staging file is being written, so that the
// final rename over it fails.
class TargetBecomesFolderStore : public EditableDataContainer
{
public:
    // Limits the swap to the first record and lets the test confirm afterwards that the save did
    // reach the point of writing rows.
    bool swapped = false;

    // Saving formats its rows through this virtual method, which makes it a hook that runs after
    // the save has begun and before its final rename.
    void rowToBytes(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols) override
    {
        // The file must be removed before mkpath can create a folder under the same name, and
        // inside.txt keeps that folder from being empty. The record itself is still written
        // normally, so the save goes on to its last step and fails there.
        if (!swapped) {
            swapped = true;
            QFile::remove(filePath());
            QDir().mkpath(filePath());
            writeFile(filePath() + QStringLiteral("/inside.txt"), "keep");
        }
        EditableDataContainer::rowToBytes(out, row, mode, cols);
    }
};

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds. The tests share no members:
// those that need a store or a folder create their own, so they can run alone or in a different
// order.
class TestEditableSave : public QObject
{
    Q_OBJECT

private slots:
    void quoting_data();
    void quoting();
    void preparedQuoterMatchesRule();
    void recordEnds_data();
    void recordEnds();
    void recordModes();
    void transposedSave_data();
    void transposedSave();
    void byteOrderMark_data();
    void byteOrderMark();
    void removedAndSkippedRows();
    void saveAsPaths();
    void readOnlyTargetRefused();
    void failedRenameKeepsTarget();
    void backupRouteLeavesNothingBehind();
    void writeErrorsFailTheSave_data();
    void writeErrorsFailTheSave();
    void fullDiskFailsTheSave_data();
    void fullDiskFailsTheSave();
    void faultInAStretchKeepsTheFile_data();
    void faultInAStretchKeepsTheFile();
    void roundTripCells_data();
    void roundTripCells();
    void byteExactRoundTrip_data();
    void byteExactRoundTrip();
    void threadedSaveIsByteIdentical_data();
    void threadedSaveIsByteIdentical();
    void recordsWithoutQuotingKeepTheirCells();
};

// Each row gives the cells of one record and the exact bytes expected for it. The cases go through
// the standards one by one, then the trailing-delimiter setting, then a save without a delimiter.
void TestEditableSave::quoting_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<char>("saveDelimiter");
    QTest::addColumn<QByteArrayList>("cells");
    // May be larger than the number of cells. The missing ones then count as empty cells, which is
    // how the cases with an empty cell list still expect three columns.
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("trailing");
    QTest::addColumn<QByteArray>("expected");

    const char comma = ',';
    QTest::newRow("rfc: delimiter") << int(ParsingStandard::RFC_4180) << comma << QByteArrayList{"a,b", "c"} << 2
                                    << true << QByteArray("\"a,b\",c\n");
    // The quote is doubled and the cell is then wrapped in quotes, so one character becomes four.
    QTest::newRow("rfc: lone quote") << int(ParsingStandard::RFC_4180) << comma << QByteArrayList{"\""} << 1 << true
                                     << QByteArray("\"\"\"\"\n");
    QTest::newRow("rfc: quote inside") << int(ParsingStandard::RFC_4180) << comma << QByteArrayList{"5\" pipe"} << 1
                                       << true << QByteArray("\"5\"\" pipe\"\n");
    // The literals are split after \x1E because a hex escape takes in every hex digit that follows
    // it; "\x1Ef" would be read as one longer escape.
    QTest::newRow("rfc: CR, LF, RS") << int(ParsingStandard::RFC_4180) << comma
                                     << QByteArrayList{"a\rb", "c\nd",
                                                       "e\x1E"
                                                       "f"}
                                     << 3 << true
                                     << QByteArray("\"a\rb\",\"c\nd\",\"e\x1E"
                                                   "f\"\n");
    // What needs quoting depends on the delimiter in use: with ';' the cell a,b is plain text and
    // c;d is quoted.
    QTest::newRow("rfc: other delimiter") << int(ParsingStandard::RFC_4180) << ';' << QByteArrayList{"a,b", "c;d"} << 2
                                          << true << QByteArray("a,b;\"c;d\"\n");
    QTest::newRow("sparse: lone quote") << int(ParsingStandard::SPARSE_QUOTES) << comma << QByteArrayList{"\""} << 1
                                        << true << QByteArray("\"\"\"\"\n");
    // Under SPARSE_QUOTES a quote at the start of a cell forces quoting, and then every quote in
    // that cell is doubled: \"x\" with its two quotes comes out with three quotes on either side.
    QTest::newRow("sparse: leading quote")
        << int(ParsingStandard::SPARSE_QUOTES) << comma << QByteArrayList{"\"x", "\"x\""} << 2 << true
        << QByteArray("\"\"\"x\",\"\"\"x\"\"\"\n");
    // A quote that is not the first character does not force quoting under this standard, while
    // RFC_4180 quotes the same cell a few cases above.
    QTest::newRow("sparse: inner quote stays bare")
        << int(ParsingStandard::SPARSE_QUOTES) << comma << QByteArrayList{"5\" pipe"} << 1 << true
        << QByteArray("5\" pipe\n");
    QTest::newRow("sparse: LF, RS, delimiter") << int(ParsingStandard::SPARSE_QUOTES) << comma
                                               << QByteArrayList{"a\nb",
                                                                 "a\x1E"
                                                                 "b",
                                                                 "a,b"}
                                               << 3 << true
                                               << QByteArray("\"a\nb\",\"a\x1E"
                                                             "b\",\"a,b\"\n");
    QTest::newRow("all quotes") << int(ParsingStandard::ALL_QUOTES) << comma << QByteArrayList{"a", "", "b\""} << 3
                                << true << QByteArray("\"a\",\"\",\"b\"\"\"\n");
    QTest::newRow("all quotes: empty row")
        << int(ParsingStandard::ALL_QUOTES) << comma << QByteArrayList{} << 3 << true << QByteArray("\"\",\"\",\"\"\n");
    // This standard writes cells as they are, even when the record can then no longer be split
    // back into the same cells. Here three cells come out with three commas and a line break in
    // the middle.
    QTest::newRow("delimiter only never quotes")
        << int(ParsingStandard::DELIMITER_ONLY) << comma << QByteArrayList{"a,b", "\"", "c\nd"} << 3 << true
        << QByteArray("a,b,\",c\nd\n");
    QTest::newRow("ascii separated values never quote")
        << int(ParsingStandard::ASCII_SEPARATED_VALUES) << '\x1F' << QByteArrayList{"a\x1F", "\""} << 2 << true
        << QByteArray("a\x1F\x1F\"\n");
    QTest::newRow("trailing delimiters on")
        << int(ParsingStandard::RFC_4180) << comma << QByteArrayList{"a", "", ""} << 3 << true << QByteArray("a,,\n");
    // The run of empty cells at the end goes together with its delimiters, so a,, shrinks to a.
    QTest::newRow("trailing delimiters off")
        << int(ParsingStandard::RFC_4180) << comma << QByteArrayList{"a", "", ""} << 3 << false << QByteArray("a\n");
    // Only the run at the end is dropped. The empty first cell keeps its delimiter, because
    // without it b would move to the first column.
    QTest::newRow("trailing off, inner empty kept")
        << int(ParsingStandard::RFC_4180) << comma << QByteArrayList{"", "b", ""} << 3 << false << QByteArray(",b\n");
    // The trailing rule is applied before quoting: with no cell left to write, even ALL_QUOTES
    // yields just the record end, not three pairs of quotes.
    QTest::newRow("trailing off, empty row")
        << int(ParsingStandard::ALL_QUOTES) << comma << QByteArrayList{} << 3 << false << QByteArray("\n");
    // Without a delimiter the cells are joined with nothing between them and quoting is off as
    // well, although the standard is RFC_4180: a, then b,c, then a bare quote, then an empty cell.
    QTest::newRow("no save delimiter") << int(ParsingStandard::RFC_4180) << '\0' << QByteArrayList{"a", "b,c", "\"", ""}
                                       << 4 << true << QByteArray("ab,c\"\n");
}

void TestEditableSave::quoting()
{
    QFETCH(int, standard);
    QFETCH(char, saveDelimiter);
    QFETCH(QByteArrayList, cells);
    QFETCH(int, cols);
    QFETCH(bool, trailing);
    QFETCH(QByteArray, expected);

    EditableDataContainer store;
    fill(store, {cells});
    // Widens the table to the wanted column count after the fill, so that columns beyond the given
    // cells are part of the record.
    store.setColCount(cols);
    store.setRowCount(1);
    SaveSettings s;
    s.saveDelimiter = saveDelimiter;
    s.parsingStandard = standard;
    s.trailing = trailing;
    configureSave(store, s);
    QCOMPARE(rowRecord(store, 0, 2, nullptr), expected);
}

// The prepared rule used by saving gives the bytes of appendCellForSave for every standard,
// delimiter and unit width.
void TestEditableSave::preparedQuoterMatchesRule()
{
    // The list has cells that some standards quote and others leave alone, a lone \x1F that
    // matters when it is the delimiter, and a cell longer than 16 bytes whose comma lies beyond
    // the first 16.
    const QByteArrayList cells{"", "plain", "a,b", "a;b", "\"", "\"x", "x\"", "5\" pipe", "a\rb", "a\nb",
                               "a\x1E" "b", "\x1F", "long cell of more than sixteen bytes, with a comma"};
    // One encoding for each code unit width: one, two and four bytes.
    for (int encoding : {int(EncodingType::UTF8), int(EncodingType::UTF16LE), int(EncodingType::UTF32BE)})
        for (char delimiter : {',', ';', '\x1F'})
            for (int standard = 0; standard <= ParsingStandard::PARSING_STANDARD_INVALID; ++standard) {
                // The loop over the standards runs up to and including PARSING_STANDARD_INVALID,
                // so both implementations must also agree on a value that names no real standard.
                const SpecialUnits units = makeSpecialUnits(encoding, delimiter, delimiter);
                const CellQuoter quoter(units, standard);
                for (const QByteArray& text : cells) {
                    const QByteArray cell = encodeAs(text, encoding);
                    // appendCellForSave is the reference. The quoter's append, write and
                    // needsQuoting are each held against the plain rule functions.
                    CharVec expected;
                    appendCellForSave(&expected, cell.constData(), std::size_t(cell.size()), units, standard);
                    CharVec appended;
                    quoter.append(&appended, cell.constData(), std::size_t(cell.size()));
                    // write() fills a raw buffer and does not grow it, so the buffer gets
                    // maxWritten() bytes beforehand. The returned end pointer gives the real
                    // length, and the rest is cut off before comparing.
                    QByteArray written(qsizetype(quoter.maxWritten(std::size_t(cell.size()))), '\0');
                    char* end = quoter.write(written.data(), cell.constData(), std::size_t(cell.size()));
                    written.truncate(end - written.constData());
                    const QByteArray context = text + " / " + QByteArray::number(encoding) + " / "
                                               + QByteArray::number(standard);
                    QVERIFY2(qb(appended) == qb(expected), context.constData());
                    QVERIFY2(written == qb(expected), context.constData());
                    // Compared on its own, because two equal outputs say nothing about a caller
                    // that uses needsQuoting to choose between copying a cell and quoting it.
                    QCOMPARE(quoter.needsQuoting(cell.constData(), std::size_t(cell.size())),
                             cellNeedsQuoting(cell.constData(), std::size_t(cell.size()), units, standard));
                    // A run without marked bytes holds no cell that needs quoting.
                    if (quoter.testsBytes() && !quoter.anyMarkedByte(cell.constData(), std::size_t(cell.size())))
                        QVERIFY2(!quoter.needsQuoting(cell.constData(), std::size_t(cell.size())), context.constData());
                }
            }
    // Each marked byte found at every place of runs up to 40 bytes long, across the 16-byte steps.
    for (const char delimiter : {',', ';'}) {
        // The second delimiter matters because the byte list below holds both ',' and ';'.
        // Whichever is not the delimiter must not be reported.
        const SpecialUnits units = makeSpecialUnits(int(EncodingType::UTF8), delimiter, delimiter);
        for (const int standard : {int(ParsingStandard::RFC_4180), int(ParsingStandard::SPARSE_QUOTES)}) {
            const CellQuoter quoter(units, standard);
            // anyMarkedByte says something about quoting only if testsBytes() is true, so this is
            // settled before its results are used.
            QVERIFY(quoter.testsBytes());
            // Lengths up to 40 give runs shorter than one 16-byte step, runs of exactly one or two
            // steps, and two steps with up to eight bytes left over. Length 0 must report nothing.
            for (int size = 0; size <= 40; ++size) {
                const QByteArray run(size, 'a');
                QVERIFY(!quoter.anyMarkedByte(run.constData(), std::size_t(size)));
                for (int at = 0; at < size; ++at)
                    for (const char b : {delimiter, '"', '\r', '\n', '\x1E', ',', ';', '\x80'}) {
                        // One byte of an otherwise plain run is replaced at a time, so a hit can
                        // come from that position alone. '\x80' has its top bit set and checks
                        // that such a byte is not mistaken for a marked one.
                        QByteArray marked = run;
                        marked[at] = b;
                        // The marked set is the same for both standards, which makes the test a
                        // coarse one: it may report a cell that needs no quotes, such as 5\" pipe
                        // under SPARSE_QUOTES, but a run it clears holds no cell to quote.
                        const bool expected = b == delimiter || b == '"' || b == '\r' || b == '\n' || b == '\x1E';
                        QVERIFY2(quoter.anyMarkedByte(marked.constData(), std::size_t(size)) == expected,
                                 qPrintable(QStringLiteral("byte %1 at %2 of %3").arg(int(uchar(b))).arg(at).arg(size)));
                    }
            }
        }
    }
}

void TestEditableSave::recordEnds_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<QByteArray>("end");

    QTest::newRow("windows") << int(EncodingType::UTF8) << int(LineEndingType::CRLF) << QByteArray("\r\n");
    QTest::newRow("unix") << int(EncodingType::UTF8) << int(LineEndingType::LF) << QByteArray("\n");
    // Passes the number 3 directly, as no named ending is being tested, and expects a plain LF.
    QTest::newRow("ids 2 and 3 are unix") << int(EncodingType::UTF8) << 3 << QByteArray("\n");
    QTest::newRow("record separator") << int(EncodingType::UTF8) << int(LineEndingType::RECORD_SEPARATOR)
                                      << QByteArray("\x1E");
    // The length is given because the literal contains zero bytes; without it QByteArray would
    // stop at the first one and keep just \"\\r\".
    QTest::newRow("utf-16le windows") << int(EncodingType::UTF16LE) << int(LineEndingType::CRLF)
                                      << QByteArray("\r\0\n\0", 4);
    // The record separator is written as such in the one-byte case above. In UTF-16 the same
    // setting gives a two-byte LF.
    QTest::newRow("utf-16le record separator is LF")
        << int(EncodingType::UTF16LE) << int(LineEndingType::RECORD_SEPARATOR) << QByteArray("\n\0", 2);
    QTest::newRow("utf-16be unix") << int(EncodingType::UTF16BE) << int(LineEndingType::LF) << QByteArray("\0\n", 2);
    QTest::newRow("utf-32le windows") << int(EncodingType::UTF32LE) << int(LineEndingType::CRLF)
                                      << QByteArray("\r\0\0\0\n\0\0\0", 8);
}

void TestEditableSave::recordEnds()
{
    QFETCH(int, encoding);
    QFETCH(int, lineEnding);
    QFETCH(QByteArray, end);

    EditableDataContainer store;
    // The store holds cells as bytes of the file's encoding, so the test encodes them before
    // filling. Saving adds the delimiter and the record end, and those are what must come out in
    // the right unit width.
    fill(store, {{encodeAs("a", encoding), encodeAs("b", encoding)}});
    SaveSettings s;
    s.encoding = encoding;
    s.lineEnding = lineEnding;
    configureSave(store, s);
    // The comma inside encodeAs(\"a,b\") also checks the delimiter: in UTF-32LE it has to be 2C 00
    // 00 00, not a single byte.
    QCOMPARE(rowRecord(store, 0, 2, nullptr), encodeAs("a,b", encoding) + end);
    // Transposed records end the same way.
    QCOMPARE(colRecord(store, 1, 2, nullptr), encodeAs("b", encoding) + end);
}

void TestEditableSave::recordModes()
{
    EditableDataContainer store;
    fill(store, {{"a", "b", "c"}, {"d", "", "f"}});
    configureSave(store, SaveSettings());
    // Deliberately not ascending: mode 0 must follow the order of the list, which gives c,a rather
    // than a,c.
    const std::vector<int> cols{2, 0};
    const std::vector<int> skip{1};
    QCOMPARE(rowRecord(store, 0, 2, nullptr), QByteArray("a,b,c\n"));
    QCOMPARE(rowRecord(store, 0, 0, &cols), QByteArray("c,a\n"));
    QCOMPARE(rowRecord(store, 0, 1, &skip), QByteArray("a,c\n"));
    // A mode outside 0 to 2 selects no cells, yet the record is still ended.
    QCOMPARE(rowRecord(store, 0, 9, &skip), QByteArray("\n"));
    QCOMPARE(rowRecord(store, 7, 2, nullptr), QByteArray(",,\n")); // no physical row: empty cells
    QCOMPARE(colRecord(store, 1, 2, nullptr), QByteArray("b,\n"));
    // For a column the list names rows: row 1 alone gives f here, and leaving row 1 out of column
    // 0 gives a in the next check.
    QCOMPARE(colRecord(store, 2, 0, &skip), QByteArray("f\n"));
    QCOMPARE(colRecord(store, 0, 1, &skip), QByteArray("a\n"));
    // Trailing empty cells of a column are written whatever the trailing-delimiter setting says.
    store.setSaveWithTrailingDelimiters(false);
    QCOMPARE(colRecord(store, 1, 2, nullptr), QByteArray("b,\n"));
    QCOMPARE(rowRecord(store, 1, 0, &cols), QByteArray("f,d\n")); // mode 0 ignores the trailing limit
}

// The expected bytes come from a 3 by 3 table of cells a0 to c2. With row 1 and column c hidden,
// the records are column a with rows 0 and 2, then column b with the same rows.
void TestEditableSave::transposedSave_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("windows") << int(EncodingType::UTF8) << int(LineEndingType::CRLF)
                             << QByteArray("a0,a2\r\nb0,b2\r\n");
    QTest::newRow("record separator") << int(EncodingType::UTF8) << int(LineEndingType::RECORD_SEPARATOR)
                                      << QByteArray("a0,a2\x1E"
                                                    "b0,b2\x1E");
    QTest::newRow("utf-16le windows") << int(EncodingType::UTF16LE) << int(LineEndingType::CRLF)
                                      << utf16le("a0,a2\r\nb0,b2\r\n");
}

// A transposed save leaves out hidden rows and columns and keeps the line ending.
void TestEditableSave::transposedSave()
{
    QFETCH(int, encoding);
    QFETCH(int, lineEnding);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    EditableDataContainer store;
    Table table;
    for (int r = 0; r < 3; ++r)
        table << QByteArrayList{encodeAs("a" + QByteArray::number(r), encoding),
                                encodeAs("b" + QByteArray::number(r), encoding),
                                encodeAs("c" + QByteArray::number(r), encoding)};
    fill(store, table);
    SaveSettings s;
    s.encoding = encoding;
    s.lineEnding = lineEnding;
    configureSave(store, s);
    // In a transposed save a hidden row takes one cell out of every record, while a hidden column
    // takes out a whole record.
    const std::vector<int> hiddenRows{1};
    const std::vector<int> hiddenCols{2};
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    // The second argument picks the staged route and the third asks for the transposed form. The
    // lists name what to leave out, not what to write.
    QVERIFY(store.saveAs(path, true, true, &hiddenRows, &hiddenCols));
    QCOMPARE(readFile(path), expected);
}

void TestEditableSave::byteOrderMark_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("loadEncoding");
    QTest::addColumn<int>("saveEncoding");
    QTest::addColumn<QByteArray>("saved");

    // The mark and the text are separate literals because 'a' is a hex digit and would otherwise
    // be drawn into the \xBF escape.
    QTest::newRow("utf-8 keeps its mark") << QByteArray("\xEF\xBB\xBF"
                                                        "a\n")
                                          << int(EncodingType::UTF8) << int(EncodingType::UTF8)
                                          << QByteArray("\xEF\xBB\xBF"
                                                        "a\n");
    // The mark belongs to the encoding the file was loaded with, so it is not written once the
    // save encoding is one it does not fit.
    QTest::newRow("utf-8 mark dropped for windows-1252")
        << QByteArray("\xEF\xBB\xBF"
                      "a\n")
        << int(EncodingType::UTF8) << int(EncodingType::WINDOWS_1252) << QByteArray("a\n");
    QTest::newRow("no mark, none added") << QByteArray("a\n") << int(EncodingType::UTF8) << int(EncodingType::UTF8)
                                         << QByteArray("a\n");
    // Encoding 1 reads and writes little-endian units whatever its mark says.
    QTest::newRow("utf-16 big-endian mark kept") << QByteArray("\xFE\xFF\0a", 4) << int(EncodingType::UTF16)
                                                 << int(EncodingType::UTF16) << QByteArray("\xFE\xFF\0a\n\0", 6);
    // Changing the encoding does not convert the cells: 'a' keeps its little-endian bytes 61 00,
    // while the record end is newly written as big-endian 00 0A. The old mark would contradict the
    // new encoding and is left out.
    QTest::newRow("utf-16 little-endian mark dropped for utf-16be")
        << QByteArray("\xFF\xFE"
                      "a\0\n\0",
                      6)
        << int(EncodingType::UTF16) << int(EncodingType::UTF16BE) << QByteArray("a\0\0\n", 4);
}

void TestEditableSave::byteOrderMark()
{
    QFETCH(QByteArray, file);
    QFETCH(int, loadEncoding);
    QFETCH(int, saveEncoding);
    QFETCH(QByteArray, saved);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(path, file));
    EditableDataContainer store;
    LoadSettings settings;
    settings.encoding = loadEncoding;
    configure(store, path, settings);
    QVERIFY(store.loadCSV());
    // Set between load and save, so the file is read in one encoding and its delimiters and record
    // ends are written in the other.
    store.setEncoding(saveEncoding);
    QVERIFY(store.save(true, false, nullptr, nullptr));
    QCOMPARE(readFile(path), saved);

    // A store that was never loaded writes no mark.
    EditableDataContainer fresh;
    fill(fresh, {{"x"}});
    configureSave(fresh, SaveSettings());
    QVERIFY(fresh.saveAs(dir.filePath(QStringLiteral("fresh.csv")), true, false, nullptr, nullptr));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("fresh.csv"))), QByteArray("x\n"));
}

void TestEditableSave::removedAndSkippedRows()
{
    QTemporaryDir dir;
    EditableDataContainer store;
    fill(store, {{"r0", "x"}, {"r1"}, {"r2"}, {"r3"}, {"r4", "y"}, {"r5"}});
    configureSave(store, SaveSettings());
    // Takes out r1 and r2, leaving r0, r3, r4 and r5. They must not reappear in either save below.
    QVERIFY(store.removeRows(1, 2));
    const std::vector<int> hiddenRows{0};
    const std::vector<int> hiddenCols{0};
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    // Hides r0 on the direct route. r3 and r5 have one stored cell in a table of two columns, so
    // each is written with a trailing comma.
    QVERIFY(store.saveAs(path, false, false, &hiddenRows, nullptr));
    QCOMPARE(readFile(path), QByteArray("r3,\nr4,y\nr5,\n"));
    // saveAs made t.csv the store's own path, so save() writes there again. The row list applied
    // to that one call: r0 is back, and with column 0 hidden the records are x, empty, y, empty.
    QVERIFY(store.save(false, false, nullptr, &hiddenCols));
    QCOMPARE(readFile(path), QByteArray("x\n\ny\n\n"));
}

void TestEditableSave::saveAsPaths()
{
    QTemporaryDir dir;
    EditableDataContainer store;
    fill(store, {{"a"}});
    configureSave(store, SaveSettings());
    // Just the remembered path; orig.csv is never created. It gives the failing calls below a
    // value they must leave alone.
    store.setFilePath(dir.filePath(QStringLiteral("orig.csv")));
    // The folder \"missing\" does not exist, so neither route can create its file. A failed saveAs
    // must not move the store to the new path, or the next save() would go to a place that cannot
    // be written.
    for (bool viaBackup : {false, true}) {
        QVERIFY(!store.saveAs(dir.filePath(QStringLiteral("missing/t.csv")), viaBackup, false, nullptr, nullptr));
        QCOMPARE(store.filePath(), dir.filePath(QStringLiteral("orig.csv")));
    }
    QVERIFY(store.saveAs(dir.filePath(QStringLiteral("new.csv")), true, false, nullptr, nullptr));
    QCOMPARE(store.filePath(), dir.filePath(QStringLiteral("new.csv")));
    // Also shows that the staged route and the two failed attempts left no temporary file in the
    // folder.
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("new.csv")});
    // saveTo writes to the path it is given and keeps the store's own.
    QVERIFY(store.saveTo(dir.filePath(QStringLiteral("copy.csv")), false, false, nullptr, nullptr));
    QCOMPARE(store.filePath(), dir.filePath(QStringLiteral("new.csv")));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("copy.csv"))), QByteArray("a\n"));
    // A file that a failed load left unread is not saved over, on any route, until the guard is lifted.
    store.refuseSavingOver(dir.filePath(QStringLiteral("copy.csv")));
    QVERIFY(!store.saveTo(dir.filePath(QStringLiteral("copy.csv")), true, false, nullptr, nullptr));
    QVERIFY(!store.saveAs(dir.filePath(QStringLiteral("copy.csv")), false, false, nullptr, nullptr));
    // The guard covers the one path it was given, so saving to the store's own new.csv still works
    // while copy.csv is refused.
    QVERIFY(store.save(true, false, nullptr, nullptr));
    store.refuseSavingOver(QString());
    QVERIFY(store.saveTo(dir.filePath(QStringLiteral("copy.csv")), true, false, nullptr, nullptr));
}

void TestEditableSave::readOnlyTargetRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(path, "old\n"));
    // Takes away the owner's write permission. On POSIX systems a rename over a file needs write
    // access to the folder, not to the file, so the staged route would replace this file unless
    // the save looks at the target's own permissions.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EditableDataContainer store;
    fill(store, {{"new"}});
    configureSave(store, SaveSettings());
    store.setFilePath(path);
    QVERIFY(!store.save(true, false, nullptr, nullptr));
    QCOMPARE(readFile(path), QByteArray("old\n"));
    // The refusal must come without a leftover staging file beside the target.
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("t.csv")});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestEditableSave::failedRenameKeepsTarget()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(path, "old\n"));
    TargetBecomesFolderStore store;
    fill(store, {{"new"}, {"rows"}});
    configureSave(store, SaveSettings());
    store.setFilePath(path);
    QVERIFY(!store.save(true, false, nullptr, nullptr));
    // Without this check the test could pass on a save that failed early, before any row was
    // written and before the rename was tried.
    QVERIFY(store.swapped);
    QVERIFY(QFileInfo(path).isDir());
    // After the failed rename the save must leave whatever now stands at the target path as it is,
    // and not clear it away to make room.
    QCOMPARE(folderEntries(path), QStringList{QStringLiteral("inside.txt")});
    QCOMPARE(readFile(path + QStringLiteral("/inside.txt")), QByteArray("keep"));
    // The staging file was complete by the time the rename failed and still has to be removed.
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("t.csv")});
}

void TestEditableSave::backupRouteLeavesNothingBehind()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    // Takes the name a save might choose for its own backup. The user's file under that name has
    // to survive with its content unchanged.
    const QString usersBackup = path + QStringLiteral(".bak");
    QVERIFY(writeFile(path, "old\n"));
    QVERIFY(writeFile(usersBackup, "the user's own backup\n"));
    // Differs from a usual default by leaving \"other\" without access, so a replacement file
    // created with default permissions would show up in the last check.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));

    EditableDataContainer store;
    fill(store, {{"new", "row"}});
    configureSave(store, SaveSettings());
    store.setFilePath(path);
    QVERIFY(store.save(true, false, nullptr, nullptr));
    QCOMPARE(readFile(path), QByteArray("new,row\n"));
    QCOMPARE(readFile(usersBackup), QByteArray("the user's own backup\n"));
    QCOMPARE(folderEntries(dir.path()), (QStringList{QStringLiteral("t.csv"), QStringLiteral("t.csv.bak")}));
    // Qt also reports what the current user may do, in the 0x0700 bits. They are not part of the
    // value set above, so the mask leaves them out.
    QCOMPARE(QFileInfo(path).permissions() & 0x7077, permissions & 0x7077); // owner, group, other
}

// Crosses both routes with table sizes and limits, so that the failing write falls at different
// moments: in the final flush, or in the middle of the rows with data already on disk.
void TestEditableSave::writeErrorsFailTheSave_data()
{
    QTest::addColumn<bool>("viaBackup");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("threads");
    for (bool viaBackup : {true, false}) {
        const char* route = viaBackup ? "staged" : "direct";
        // Below the 16 KiB write buffer nothing reaches the disk before the flush at commit.
        QTest::addRow("%s, 100 bytes, none fit", route) << viaBackup << 100 << 0 << 1;
        // Half of the data fits, so a write can succeed in part. A short write has to count as a
        // failure just like one that writes nothing.
        QTest::addRow("%s, 100 bytes, 50 fit", route) << viaBackup << 100 << 50 << 1;
        QTest::addRow("%s, 12 KiB, 6 KiB fit", route) << viaBackup << 12 * 1024 << 6 * 1024 << 1;
        QTest::addRow("%s, 40 KiB, 16 KiB fit", route) << viaBackup << 40 * 1024 << 16 * 1024 << 1;
        QTest::addRow("%s, 800 KiB, 64 KiB fit", route) << viaBackup << 800 * 1024 << 64 * 1024 << 1;
        // Rows formatted on threads, written in runs as they are done.
        QTest::addRow("%s, threads, 100 bytes, 50 fit", route) << viaBackup << 100 << 50 << 3;
        QTest::addRow("%s, threads, 40 KiB, 16 KiB fit", route) << viaBackup << 40 * 1024 << 16 * 1024 << 3;
        QTest::addRow("%s, threads, 800 KiB, 64 KiB fit", route) << viaBackup << 800 * 1024 << 64 * 1024 << 4;
    }
}

// A save that cannot write everything (the file size limit stands in for a full disk) returns
// false and leaves the original as it was, on both routes.
void TestEditableSave::writeErrorsFailTheSave()
{
    QFETCH(bool, viaBackup);
    QFETCH(int, bytes);
    QFETCH(int, limit);
    QFETCH(int, threads);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    const QByteArray original = "the original table, 43 bytes long, a,b,c\n";
    QVERIFY(writeFile(path, original));

    WindowedStore store;
    store.saveThreads = threads;
    // Runs of 37 rows are 740 bytes, which does not divide the 16 KiB buffer evenly, so the ends
    // of runs and of buffers fall at different places.
    store.runRows = 37;
    fill(store, tableOfSize(bytes));
    configureSave(store, SaveSettings());
    store.setFilePath(path);
    const auto save = [&] { return store.save(viaBackup, false, nullptr, nullptr); };

    // The helper gives 1 when the save returned false and 0 when it returned true. The original
    // was written before the limit applied, so it is complete.
    QCOMPARE(runWithFileSizeLimit(save, rlim_t(limit)), 1);
    QCOMPARE(readFile(path), original);
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("t.csv")});
    // Without the limit the same save succeeds.
    QCOMPARE(runWithFileSizeLimit(save, RLIM_INFINITY), 0);
    QVERIFY(readFile(path).startsWith("row 000000,new text\n"));
}

// Shares the rows of the limit test. The \"limit\" column is not fetched there, since a full file
// system has no room whatever the number says.
void TestEditableSave::fullDiskFailsTheSave_data() { writeErrorsFailTheSave_data(); }

// The same on a file system filled to its last block.
void TestEditableSave::fullDiskFailsTheSave()
{
    QFETCH(bool, viaBackup);
    QFETCH(int, bytes);
    QFETCH(int, threads);
    SmallTmpfs fs;
    // Mounting a file system may not be permitted where the tests run. The test is then skipped
    // with the reason, not failed.
    if (!fs.mounted())
        QSKIP(qPrintable(fs.reason()));
    const QString path = fs.filePath(QStringLiteral("t.csv"));
    const QByteArray original = "the original table, 43 bytes long, a,b,c\n";
    QVERIFY(writeFile(path, original));
    // Must come after the original is written, because afterwards there is no space left for it.
    QVERIFY(fs.fill());

    WindowedStore store;
    store.saveThreads = threads;
    store.runRows = 37;
    fill(store, tableOfSize(bytes));
    configureSave(store, SaveSettings());
    store.setFilePath(path);
    QVERIFY(!store.save(viaBackup, false, nullptr, nullptr));
    QCOMPARE(readFile(path), original);
    // The .filler that takes up the space is expected beside the original. Anything else would be
    // a leftover of the failed save.
    QCOMPARE(folderEntries(fs.path()), (QStringList{QStringLiteral(".filler"), QStringLiteral("t.csv")}));
}

void TestEditableSave::faultInAStretchKeepsTheFile_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("viaBackup");
    QTest::addColumn<int>("threads");
    for (bool viaBackup : {true, false}) {
        const char* route = viaBackup ? "staged" : "direct";
        QTest::addRow("file-size limit, %s, one thread", route) << false << viaBackup << 1;
        QTest::addRow("file-size limit, %s, threads", route) << false << viaBackup << 3;
        QTest::addRow("full file system, %s, threads", route) << true << viaBackup << 3;
    }
}

// A save hands each finished stretch of the file to the disk while it writes the next: a write
// that fails half-way through the second stretch, after the first went to the disk, still fails
// the save and leaves the old file whole.
void TestEditableSave::faultInAStretchKeepsTheFile()
{
    QFETCH(bool, fullDisk);
    QFETCH(bool, viaBackup);
    QFETCH(int, threads);
    // Taken from the writer itself, so the sizes below follow if the constant changes.
    const qint64 stretch = TableFileWriter::kWriteBackStretch;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.csv"));
    QByteArray text;
    text.reserve(qsizetype(3 * stretch));
    // Each line has 22 bytes: \"row \", eight digits, \",new text\" and LF. The loop ends at two
    // and a half stretches or just over, and with room for one and a half the failure falls in the
    // middle of the second stretch.
    for (int i = 0; text.size() < 2 * stretch + stretch / 2; ++i)
        text += "row " + QByteArray::number(i).rightJustified(8, '0') + ",new text\n";
    QVERIFY(writeFile(source, text));
    WindowedStore store;
    configure(store, source, LoadSettings());
    QVERIFY(store.loadCSV());
    store.saveThreads = threads;
    // 4096 lines of 22 bytes make runs of 90,112 bytes.
    store.runRows = 4096;
    configureSave(store, SaveSettings());

    // Room for a stretch and a half.
    std::unique_ptr<SmallTmpfs> fs;
    if (fullDisk) {
        // The size is passed in KiB, hence the division by 1024: one and a half stretches, which
        // also have to hold the small original.
        fs = std::make_unique<SmallTmpfs>(int(3 * stretch / 2 / 1024));
        if (!fs->mounted())
            QSKIP(qPrintable(fs->reason()));
    }
    const QString folder = fullDisk ? fs->path() : dir.path();
    const QString path = QDir(folder).filePath(QStringLiteral("t.csv"));
    const QByteArray original = "the original table, 43 bytes long, a,b,c\n";
    QVERIFY(writeFile(path, original));
    store.setFilePath(path);
    const auto save = [&] { return store.save(viaBackup, false, nullptr, nullptr); };
    // Brings both kinds of fault to the same result, 1 for a failed save. The full file system
    // needs no helper, because its size is the limit.
    QCOMPARE(fullDisk ? int(!save()) : runWithFileSizeLimit(save, rlim_t(3 * stretch / 2)), 1);
    QCOMPARE(readFile(path), original);
    QStringList left = folderEntries(folder);
    // In the limit cases the target shares the folder with source.csv, which is not a leftover. On
    // the small file system there is no such entry and the call changes nothing.
    left.removeAll(QStringLiteral("source.csv"));
    QCOMPARE(left, QStringList{QStringLiteral("t.csv")});
    // Where it fits, the same save writes the table.
    if (!fullDisk) {
        // Left out for the small file system, which cannot hold two and a half stretches. No cell
        // needs quoting, so the saved file must equal the loaded text byte for byte.
        QVERIFY(save());
        QCOMPARE(readFile(path), text);
    }
}

// Covers the three standards that quote. DELIMITER_ONLY and ASCII_SEPARATED_VALUES write cells
// unprotected, so a cell holding a delimiter could not come back from them.
void TestEditableSave::roundTripCells_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");

    for (int encoding : {int(EncodingType::UTF8), int(EncodingType::UTF16LE)})
        for (int standard :
             {int(ParsingStandard::RFC_4180), int(ParsingStandard::ALL_QUOTES), int(ParsingStandard::SPARSE_QUOTES)})
            QTest::addRow("%s, %d-byte", qPrintable(parsingStandardToText(ParsingStandard(standard))),
                          encodingCodeUnitWidth(EncodingType(encoding)))
                << standard << encoding;
}

// Cells that quoting must protect come back unchanged after a save and a reload.
void TestEditableSave::roundTripCells()
{
    QFETCH(int, standard);
    QFETCH(int, encoding);

    const QByteArrayList cells{"\"x", "\"x\"", "\"", "a\x1E" "b", "5\" pipe", "a,b", "c\r\nd", "", "x\"", "plain"};
    Table table;
    QByteArrayList encoded;
    for (const QByteArray& cell : cells)
        encoded << encodeAs(cell, encoding);
    table << encoded;
    // Reversing the row puts each cell in another column. The cell that was first now stands
    // before a record end instead of a delimiter, and the reader has to handle both.
    std::reverse(encoded.begin(), encoded.end());
    table << encoded;
    // A first cell that begins with U+FEFF in a file saved without a mark must not read as one.
    encoded.first() = encodeAs("\xEF\xBB\xBFmark", encoding);
    table.prepend(encoded);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    EditableDataContainer store;
    fill(store, table);
    SaveSettings s;
    s.parsingStandard = standard;
    s.encoding = encoding;
    configureSave(store, s);
    QVERIFY(store.saveAs(path, true, false, nullptr, nullptr));

    EditableDataContainer reloaded;
    // The reader is told the same standard and encoding as the writer, since the saved file has no
    // mark to show its encoding.
    LoadSettings settings;
    settings.parsingStandard = standard;
    settings.encoding = encoding;
    configure(reloaded, path, settings);
    QVERIFY(reloaded.loadCSV());
    // Compares whole tables, so a record split in two or an extra column fails as surely as a
    // changed cell.
    QCOMPARE(tableOf(reloaded), table);
}

// Each file is already in the form a save produces: quotes just where its standard puts them, one
// kind of record end throughout, and the last record ended. A file with needless quotes would load
// well but be written back differently.
void TestEditableSave::byteExactRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<bool>("trailing");

    const char comma = ',';
    QTest::newRow("rfc, crlf, quoted delimiters, breaks and doubled quotes")
        << QByteArray("id,name,note\r\n1,\"Smith, J\",\"said \"\"hi\"\"\"\r\n2,Ann,\"line1\r\nline2\"\r\n3,,\r\n")
        << int(EncodingType::UTF8) << comma << int(ParsingStandard::RFC_4180) << int(LineEndingType::CRLF) << true;
    QTest::newRow("rfc, lf, byte-order mark")
        << QByteArray("\xEF\xBB\xBF"
                      "a,b\n\"x\ny\",z\n")
        << int(EncodingType::UTF8) << comma << int(ParsingStandard::RFC_4180) << int(LineEndingType::LF) << true;
    QTest::newRow("rfc, record separator ends") << QByteArray("a,b\x1E"
                                                              "c,\"d\x1E\"\x1E")
                                                << int(EncodingType::UTF8) << comma << int(ParsingStandard::RFC_4180)
                                                << int(LineEndingType::RECORD_SEPARATOR) << true;
    // Needs the trailing setting off: the table is three columns wide, so with it on the row d
    // would be written as d,, and the empty row as two commas.
    QTest::newRow("ragged rows without trailing delimiters")
        << QByteArray("a,b,c\nd\ne,f\n\n") << int(EncodingType::UTF8) << comma << int(ParsingStandard::RFC_4180)
        << int(LineEndingType::LF) << false;
    // Quotes are ordinary characters here, so the tab inside \"b\\tc\" splits the cell and the
    // lone pair of quotes is a cell of two characters. Nothing may be removed on loading or added
    // on saving.
    QTest::newRow("delimiter only, tab") << QByteArray("a\t\"b\tc\"\n\"\"\tx\"y\tz\n") << int(EncodingType::UTF8)
                                         << '\t' << int(ParsingStandard::DELIMITER_ONLY) << int(LineEndingType::LF)
                                         << true;
    QTest::newRow("all quotes, crlf") << QByteArray("\"a\",\"\",\"c\"\r\n\"d\",\"e\"\"\",\"f\"\r\n")
                                      << int(EncodingType::UTF8) << comma << int(ParsingStandard::ALL_QUOTES)
                                      << int(LineEndingType::CRLF) << true;
    // Has all three sparse cases: a cell quoted for its delimiter or line break, a cell quoted for
    // its leading quote, and x\"y left bare.
    QTest::newRow("sparse quotes, semicolon")
        << QByteArray("a;\"b;c\";x\"y\n\"\"\"q\";\"m\nn\";z\n") << int(EncodingType::UTF8) << ';'
        << int(ParsingStandard::SPARSE_QUOTES) << int(LineEndingType::LF) << true;
    QTest::newRow("ascii separated values")
        << QByteArray("a\x1F"
                      "b\x1E"
                      "c\x1F"
                      "d\x1E")
        << int(EncodingType::UTF8) << '\x1F' << int(ParsingStandard::ASCII_SEPARATED_VALUES)
        << int(LineEndingType::RECORD_SEPARATOR) << true;
    // Each line is a single cell. The comma and the quotes belong to the text, and the empty line
    // must remain a row.
    QTest::newRow("no delimiter") << QByteArray("line one, with comma\n\"quoted\"\n\nlast\n") << int(EncodingType::UTF8)
                                  << '\0' << int(ParsingStandard::RFC_4180) << int(LineEndingType::LF) << true;
    // E9 and EF stand here as single bytes that are not valid UTF-8, so a save that passed the
    // cells through UTF-8 decoding would change them.
    QTest::newRow("windows-1252") << QByteArray("caf\xE9,na\xEFve\r\n\"a,b\",c\r\n") << int(EncodingType::WINDOWS_1252)
                                  << comma << int(ParsingStandard::RFC_4180) << int(LineEndingType::CRLF) << true;
    // The four-byte UTF-8 sequence becomes a surrogate pair, so one character spans two code units
    // on its way through the parser and back.
    QTest::newRow("utf-16le, mark, tab, crlf")
        << QByteArray("\xFF\xFE") + utf16le("h1\th2\r\n\"a\tb\"\tZo\xC3\xAB\r\n\xF0\x9F\x98\x80\t\"q\"\"\"\r\n")
        << int(EncodingType::UTF16LE) << '\t' << int(ParsingStandard::RFC_4180) << int(LineEndingType::CRLF) << true;
    QTest::newRow("utf-16 with little-endian mark, lf")
        << QByteArray("\xFF\xFE") + utf16le("a,b\n\"c,d\",e\n") << int(EncodingType::UTF16) << comma
        << int(ParsingStandard::RFC_4180) << int(LineEndingType::LF) << true;
    QTest::newRow("utf-16be, mark, lf") << QByteArray("\xFE\xFF") + utf16be("a,b\n\"c,d\",\"e\"\"\"\n")
                                        << int(EncodingType::UTF16BE) << comma << int(ParsingStandard::RFC_4180)
                                        << int(LineEndingType::LF) << true;
    QTest::newRow("utf-32le, semicolon") << utf32le("x;y\n1;\"2;3\"\n") << int(EncodingType::UTF32LE) << ';'
                                         << int(ParsingStandard::RFC_4180) << int(LineEndingType::LF) << true;
    // No bytes must come back as no bytes; a record end written for an empty table would already
    // be a difference.
    QTest::newRow("empty file") << QByteArray() << int(EncodingType::UTF8) << comma << int(ParsingStandard::RFC_4180)
                                << int(LineEndingType::LF) << true;
    QTest::newRow("mark only") << QByteArray("\xEF\xBB\xBF") << int(EncodingType::UTF8) << comma
                               << int(ParsingStandard::RFC_4180) << int(LineEndingType::LF) << true;
}

void TestEditableSave::byteExactRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(char, delimiter);
    QFETCH(int, standard);
    QFETCH(int, lineEnding);
    QFETCH(bool, trailing);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QVERIFY(writeFile(path, bytes));
    EditableDataContainer store;
    LoadSettings settings;
    settings.delimiter = delimiter;
    settings.parsingStandard = standard;
    settings.encoding = encoding;
    configure(store, path, settings);
    store.setLineEnding(lineEnding);
    store.setSaveWithTrailingDelimiters(trailing);
    QVERIFY(store.loadCSV());
    QVERIFY(store.save(true, false, nullptr, nullptr));
    QCOMPARE(readFile(path), bytes);
    // The staged save must leave the table as the folder's single entry.
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("table.csv")});
}

// The macro defines main() and the moc include supplies the slot tables. Both need just the class
// declaration, so the members defined further down still belong to the test and run with the
// others.
QTEST_GUILESS_MAIN(TestEditableSave)
#include "test_editable_save.moc"

void TestEditableSave::threadedSaveIsByteIdentical_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("trailing");
    // False makes the test drop the loaded mark before saving and give the first cell text that
    // begins like one.
    QTest::addColumn<bool>("mark");

    const int rfc = ParsingStandard::RFC_4180;
    const int utf8 = EncodingType::UTF8;
    QTest::newRow("rfc, lf") << rfc << int(LineEndingType::LF) << utf8 << true << false;
    QTest::newRow("rfc, crlf, no trailing delimiters") << rfc << int(LineEndingType::CRLF) << utf8 << false << false;
    QTest::newRow("rfc, a byte-order mark") << rfc << int(LineEndingType::CRLF) << utf8 << true << true;
    QTest::newRow("all quotes, record separators") << int(ParsingStandard::ALL_QUOTES) << 4 << utf8 << true << false;
    QTest::newRow("sparse quotes") << int(ParsingStandard::SPARSE_QUOTES) << int(LineEndingType::LF) << utf8 << false
                                   << false;
    QTest::newRow("delimiter only") << int(ParsingStandard::DELIMITER_ONLY) << int(LineEndingType::LF) << utf8 << true
                                    << false;
    QTest::newRow("utf-16le") << rfc << int(LineEndingType::CRLF) << int(EncodingType::UTF16LE) << false << false;
}

// Rows formatted in runs on several threads and written in order give the bytes that one
// thread writes: loaded (packed) and edited rows, a row order from a sort, skipped rows and
// columns, every quoting rule, record end and unit width, and a first cell that reads like a
// byte-order mark.
void TestEditableSave::threadedSaveIsByteIdentical()
{
    QFETCH(int, standard);
    QFETCH(int, lineEnding);
    QFETCH(int, encoding);
    QFETCH(bool, trailing);
    QFETCH(bool, mark);

    QTemporaryDir dir;
    QByteArray text = "\xEF\xBB\xBFid,name,note\r\n";
    // Most rows have three fields. Every seventh has five, one of them quoted around a line break
    // and a record separator, so the table is five columns wide with many short rows. Each
    // multiple of 50 adds an empty record, for 613 rows in all.
    for (int i = 0; i < 600; ++i) {
        text += QByteArray::number(i) + ",\"n\"\"" + QByteArray::number(i % 13) + "\"";
        text += i % 7 ? ",plain\r\n" : ",\"two\r\nlines, a\x1Erecord end\",,\r\n";
        if (i % 50 == 0)
            text += "\r\n";
    }
    const QString source = dir.filePath(QStringLiteral("source.csv"));
    QVERIFY(writeFile(source, encodeAs(text, encoding)));
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 rng(5);
    std::vector<int> order;
    const auto loaded = [&](WindowedStore& store) {
        LoadSettings load;
        load.encoding = encoding;
        configure(store, source, load);
        QVERIFY(store.loadCSV());
        // Edited rows own their cells; a longer cell is no longer packed.
        store.setCell(3, 1, cv(encodeAs("an edited, \"longer\" cell", encoding)));
        // Row 400 is a record of three stored fields (i = 391), so column 4 lies beyond them and
        // the edit has to extend the row.
        store.setCell(400, 4, cv(encodeAs("x", encoding)));
        // The order is drawn at the first load and kept for all later stores. A fresh shuffle for
        // each store would make the files differ for reasons unrelated to threads.
        if (order.empty()) {
            order.resize(std::size_t(store.rowCount()));
            std::iota(order.begin(), order.end(), 0);
            // Row 0 stays out of the shuffle so that it remains the first record, where text like
            // a byte-order mark has a special effect.
            std::shuffle(order.begin() + 1, order.end(), rng);
        }
        store.setRowOrder(order);
        SaveSettings save;
        save.parsingStandard = standard;
        save.lineEnding = lineEnding;
        save.encoding = encoding;
        save.trailing = trailing;
        configureSave(store, save);
        if (!mark) {
            // Saved without a mark, a first cell that begins like one is quoted.
            store.setByteOrderMark(CharVec());
            store.setCell(0, 0, cv(encodeAs("\xEF\xBB\xBFid", encoding)));
        }
    };
    // Holds two neighbours as well as single rows far apart, so skipped rows fall at different
    // places within the runs.
    const std::vector<int> skipRows{2, 3, 17, 301, 599};
    const std::vector<int> skipCols{2};
    for (const bool skipping : {false, true}) {
        WindowedStore one;
        loaded(one);
        // The reference file: one thread and one row to a run. The comparison shows that threading
        // changes nothing, while other tests check that the bytes themselves are right.
        one.saveThreads = 1;
        one.runRows = 1;
        const QString expectedPath = dir.filePath(QStringLiteral("one.csv"));
        QVERIFY(one.saveAs(expectedPath, true, false, skipping ? &skipRows : nullptr, skipping ? &skipCols : nullptr));
        const QByteArray expected = readFile(expectedPath);
        // Keeps the comparison from passing on two files that are both empty or nearly so.
        QVERIFY(expected.size() > 4000);
        for (const int threads : {2, 3, 8})
            for (const int runRows : {1, 7, 64}) {
                // A new store is loaded for each combination, so nothing kept from an earlier save
                // can influence the next. Without skipping, runs of 64 rows split 613 rows into
                // nine full runs and one of 37.
                WindowedStore many;
                loaded(many);
                many.saveThreads = threads;
                many.runRows = runRows;
                const QString path = dir.filePath(QStringLiteral("many.csv"));
                QVERIFY(many.saveAs(path, true, false, skipping ? &skipRows : nullptr, skipping ? &skipCols : nullptr));
                QVERIFY2(readFile(path) == expected, qPrintable(QStringLiteral("%1 threads, runs of %2 rows")
                                                                     .arg(threads)
                                                                     .arg(runRows)));
            }
    }
}

// A record none of whose cells needs quoting is written from its stored bytes at once: cells of
// every length around the pieces a short cell is copied in (0, 15, 16, 17, 31, 32, 33 bytes),
// records over 64 KiB (wide end offsets), records in blocks of their own and at blocks' ends,
// rows shorter than the table with and without trailing delimiters, beside records that need
// quoting and with a column moved, on one thread and on several.
void TestEditableSave::recordsWithoutQuotingKeepTheirCells()
{
    // The generator's values are used through % and not through a distribution. std::mt19937
    // yields the same sequence with every standard library, so the table is the same everywhere.
    std::mt19937 rng(11);
    const int lengths[] = {0, 1, 7, 15, 16, 17, 31, 32, 33, 64, 300};
    Table rows;
    for (int r = 0; r < 400; ++r) {
        QByteArrayList cells;
        // One to nine cells, so most rows end before the widest one and need padding, or none when
        // trailing delimiters are off.
        const int count = 1 + int(rng() % 9);
        for (int c = 0; c < count; ++c) {
            QByteArray cell;
            const int length = lengths[rng() % std::size(lengths)];
            for (int k = 0; k < length; ++k)
                cell += char('a' + rng() % 26);
            cells << cell;
        }
        // Every tenth row gets quotes in its first cell, so records that must be quoted stand
        // between records that can be copied.
        if (r % 10 == 3)
            cells[0] += "\"q\"";
        // One cell of 70,000 bytes takes the record past 65,535, the largest offset that fits in
        // 16 bits.
        if (r == 100)
            cells[0] = QByteArray(70000, 'w');
        // Passes the same bound in another way: nine cells of at least 9,000 bytes make 81,000, so
        // no single cell is over the bound but the later end offsets are.
        if (r == 200) {
            cells.resize(9);
            for (QByteArray& cell : cells)
                cell = QByteArray(9000, 'v') + cell;
        }
        rows << cells;
    }
    // Tests for quotes alone, which is enough here: the generated cells consist of letters and the
    // added \"q\", with no delimiter or line break. The cell a\"q\" becomes \"a\"\"q\"\"\".
    const auto quoted = [](const QByteArray& cell) {
        return cell.contains('"') ? "\"" + QByteArray(cell).replace("\"", "\"\"") + "\"" : cell;
    };
    QByteArray text;
    for (const QByteArrayList& cells : rows) {
        QByteArrayList written;
        for (const QByteArray& cell : cells)
            written << quoted(cell);
        text += written.join(',') + "\n";
    }
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.csv"));
    QVERIFY(writeFile(source, text));

    for (const bool trailing : {true, false}) {
        for (const bool moved : {false, true}) {
            for (const int saveThreads : {1, 3}) {
                WindowedStore store;
                configure(store, source, LoadSettings());
                // Small chunks: many blocks, records at their ends.
                store.threads = 4;
                // Far smaller than the 70,000-byte record, which therefore runs across many
                // chunks, while short records often end close to a chunk's border.
                store.chunkBytes = 997;
                store.saveThreads = saveThreads;
                store.runRows = saveThreads > 1 ? 37 : 0;
                QVERIFY(store.loadCSV());
                // After the move the order of the columns no longer matches the order of the
                // stored bytes, so copying a record as one piece would put its cells in the wrong
                // place.
                if (moved)
                    store.moveColMapEntry(0, 2);
                store.setSaveWithTrailingDelimiters(trailing);
                QByteArray expected;
                // Reads the cells back after the move, so the expected text follows the column
                // order that the save has to use.
                for (QByteArrayList cells : tableOf(store)) {
                    // Does by hand what the setting asks of the store: empty cells go from the end
                    // of the row until a filled one is met. A row with none left gives a bare LF.
                    while (!trailing && !cells.isEmpty() && cells.last().isEmpty())
                        cells.removeLast();
                    QByteArrayList written;
                    for (const QByteArray& cell : cells)
                        written << quoted(cell);
                    expected += written.join(',') + "\n";
                }
                const QString target = dir.filePath(QStringLiteral("saved.csv"));
                QVERIFY(store.saveTo(target, true, false, nullptr, nullptr));
                const QByteArray saved = readFile(target);
                // Compared by hand and not with QCOMPARE, so that the message can name the
                // combination and the place of the first difference in a large file.
                if (saved != expected) {
                    // The form with both end iterators stops at the end of the shorter range, so
                    // if one text is the start of the other, the reported place is the shorter
                    // length.
                    const int at = int(std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end()).first
                                       - saved.begin());
                    QFAIL(qPrintable(QStringLiteral("trailing %1, moved %2, %3 threads: differs at byte %4: %5 | %6")
                                         .arg(trailing)
                                         .arg(moved)
                                         .arg(saveThreads)
                                         .arg(at)
                                         .arg(QString::fromLatin1(saved.mid(std::max(0, at - 20), 40)),
                                              QString::fromLatin1(expected.mid(std::max(0, at - 20), 40)))));
                }
            }
        }
    }
}
