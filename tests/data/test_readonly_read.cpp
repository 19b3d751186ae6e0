// On-demand reading of the read-only store: cells, rows and columns, permutations, unquoting
// per parsing standard and unit width, and the content test.

#include "support/ReadOnlyHelpers.h"

#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <numeric>


namespace {

// Rows follow the active row order unless ignore_order is set, but getRowData() leaves the fields
// in file order. The result therefore equals that of cellsOf() and colsOf() just as long as no
// column order is in effect.
Table rowsOf(ReadOnlyDataContainer* s, bool ignore_order = false)
{
    Table t;
    for (int r = 0; r < s->rowCount(); ++r) {
        std::vector<CharVec> cells;
        s->getRowData(&cells, r, ignore_order, LineSelection::All, nullptr);
        QList<QByteArray> row;
        for (const auto& c : cells)
            row << toQByteArray(c);
        t << row;
    }
    return t;
}

// The table read column by column, turned back into rows.
Table colsOf(ReadOnlyDataContainer* s, bool ignore_order = false)
{
    // Sized up front because the cells arrive column by column and are stored by index, not
    // appended.
    Table t(s->rowCount(), QList<QByteArray>(s->colCount()));
    for (int c = 0; c < s->colCount(); ++c) {
        std::vector<CharVec> cells;
        s->getColData(&cells, c, ignore_order, LineSelection::All, nullptr);
        // A column of the wrong length yields an empty table, so the caller's comparison fails
        // cleanly instead of the loop below indexing past the end of the vector.
        if (int(cells.size()) != s->rowCount())
            return {};
        for (int r = 0; r < s->rowCount(); ++r)
            t[r][c] = toQByteArray(cells[std::size_t(r)]);
    }
    return t;
}

QList<QByteArray> toList(const std::vector<CharVec>& cells)
{
    QList<QByteArray> out;
    for (const auto& c : cells)
        out << toQByteArray(c);
    return out;
}

// Standards that read quoted fields as quoted.
const QList<int> quotingStandards{ParsingStandard::RFC_4180, ParsingStandard::ALL_QUOTES,
                                  ParsingStandard::SPARSE_QUOTES, ParsingStandard::ASCII_SEPARATED_VALUES};

} // namespace

// Each test writes file names of its own into the shared temporary directory, so none depends on
// another having run. Data-driven tests write the same name again for each data row.
class TestReadOnlyRead : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void lookupThroughCheckpoint();
    void cells_data();
    void cells();
    void outOfRange();
    void permutations_data();
    void permutations();
    void rowAndColumnModes_data();
    void rowAndColumnModes();
    void hasContentOfQuotedEmptyField();
    void unquotingPerStandardAndWidth_data();
    void unquotingPerStandardAndWidth();
    void nonAsciiUtf16();
    void randomFilesMatchTheReadingRules_data();
    void randomFilesMatchTheReadingRules();
    void extractCellsInFileOrder();
    void editsAreRefused();
    void readsOldContentsAfterReplacement();
};

// In a 10-column file, cell (3, 4) is grid cell 34: checkpoint 1 describes cell 25 = (2, 5),
// and the parse from there finds the fifth field of record 3.
void TestReadOnlyRead::lookupThroughCheckpoint()
{
    QByteArray content;
    for (int r = 0; r < 6; ++r) {
        QList<QByteArray> fields;
        for (int c = 0; c < 10; ++c)
            fields << QByteArray("r%1c%2").replace("%1", QByteArray::number(r)).replace("%2", QByteArray::number(c));
        content += fields.join(',') + "\r\n";
    }
    const QString file = path("ten.csv");
    QVERIFY(writeBytes(file, content));
    auto store = loadStore(file);
    QCOMPARE(store->colCount(), 10);
    // With 10 columns, grid cell 25 is 2 * 10 + 5, hence row 2 and column 5. A change to the
    // checkpoint spacing has to be followed here.
    QCOMPARE(store->checkpoint(1).row, 2);
    QCOMPARE(store->checkpoint(1).col, 5);
    QCOMPARE(toQByteArray(store->getCell(3, 4, false)), QByteArray("r3c4"));
    CharVec raw;
    // This is the last cell of the grid, number 59. The field has no quotes, so its raw bytes
    // equal its text, and the record end after it must not be included.
    store->readCellBytes(5, 9, &raw);
    QCOMPARE(toQByteArray(raw), QByteArray("r5c9"));
}

void TestReadOnlyRead::cells_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Table>("expected");

    // The widest record sets the column count: three here, so the first record gains one filler
    // and the last gains two. The last record also shows that no line end is needed after it.
    QTest::newRow("ragged rows and filler cells")
        << QByteArray("a,b\nc,d,e\nf") << Table{{"a", "b", ""}, {"c", "d", "e"}, {"f", "", ""}};
    // Inside quotes a comma and a CRLF are data, and a doubled quote stands for one. The CRLF at
    // the very end closes the second record without opening a third.
    QTest::newRow("quoted delimiter, record end and doubled quote")
        << QByteArray("\"a,b\",\"l1\r\nl2\",\"x\"\"y\"\r\n1,2,3\r\n")
        << Table{{"a,b", "l1\r\nl2", "x\"y"}, {"1", "2", "3"}};
    // A closing quote counts only if a delimiter, a record end or the end of the file follows.
    // Otherwise the field is taken literally, with its outer quotes and doubled quotes untouched,
    // and the next comma still ends it.
    QTest::newRow("closing quote followed by data is kept as read")
        << QByteArray("\"ab\"c,d\n\"ab\"\"c\"x,e") << Table{{"\"ab\"c", "d"}, {"\"ab\"\"c\"x", "e"}};
    QTest::newRow("quote inside an unquoted field is data") << QByteArray("5\" pipe,x") << Table{{"5\" pipe", "x"}};
    // The two lines without any bytes are records of one empty field, padded to the table's width
    // like other short records. They are not skipped, so c lands in row 3.
    QTest::newRow("empty records") << QByteArray("a,b\n\n\nc") << Table{{"a", "b"}, {"", ""}, {"", ""}, {"c", ""}};
    // Without a closing quote the rest of the file belongs to the field, so the comma before c is
    // data. The opening quote stays in the text, while the final LF is still taken as the record
    // end and dropped.
    QTest::newRow("quoted field open at the end") << QByteArray("a,\"b,c\n") << Table{{"a", "\"b,c"}};
    // A field that never closes is not treated as quoted, so its doubled quotes are not reduced
    // either.
    QTest::newRow("quoted field open at the end, doubled quotes kept")
        << QByteArray("a,\"b\"\"c") << Table{{"a", "\"b\"\"c"}};
    QTest::newRow("quoted field closed at the end") << QByteArray("a,\"b\nc\"") << Table{{"a", "b\nc"}};
    QTest::newRow("quoted single LF") << QByteArray("\"\n\",x") << Table{{"\n", "x"}};
    QTest::newRow("long cells across checkpoints")
        << (QByteArray(40, 'x') + "," + QByteArray(30, 'y') + "\n").repeated(30)
        << Table(30, QList<QByteArray>{QByteArray(40, 'x'), QByteArray(30, 'y')});
}

void TestReadOnlyRead::cells()
{
    QFETCH(QByteArray, content);
    QFETCH(Table, expected);
    const QString file = path("cells.csv");
    QVERIFY(writeBytes(file, content));
    auto store = loadStore(file);
    QCOMPARE(cellsOf(store.get()), expected);
    QCOMPARE(rowsOf(store.get()), expected);
    QCOMPARE(colsOf(store.get()), expected);
    // The reference parser is held to the same hand-written tables as the store. The random test
    // relies on it as its source of expected values, so an error in it should show up here first.
    QCOMPARE(padded(referenceParse(content, ',', EncodingType::UTF8, ParsingStandard::RFC_4180), widest(expected)),
             expected);
    // Equating content with non-empty text works because no data row holds a field of just two
    // quotes. Such a row would break this check; hasContentOfQuotedEmptyField() covers that case.
    for (int r = 0; r < store->rowCount(); ++r)
        for (int c = 0; c < store->colCount(); ++c)
            QCOMPARE(store->hasContent(r, c, false), !expected[r][c].isEmpty());
}

void TestReadOnlyRead::outOfRange()
{
    const QString file = path("range.csv");
    QVERIFY(writeBytes(file, "a,b\nc,d\n"));
    auto store = loadStore(file);
    // The table is 2 by 2, so index 2 is the first one outside on either axis. The INT_MAX pair
    // would overflow an int cell number if row times width were computed before the range check.
    for (auto [r, c] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {2, 2}, {INT_MAX, INT_MAX}}) {
        QVERIFY(store->getCell(r, c, false).empty());
        QVERIFY(!store->hasContent(r, c, false));
    }
    // A row or column outside the table leaves the output vector alone, whereas a valid request
    // replaces what it held. Callers who reuse a vector cannot take its contents as proof that the
    // read succeeded.
    std::vector<CharVec> out{CharVec("keep")};
    store->getRowData(&out, 2, false, LineSelection::All, nullptr);
    store->getColData(&out, 2, false, LineSelection::All, nullptr);
    QCOMPARE(toList(out), QList<QByteArray>{"keep"});
}

void TestReadOnlyRead::permutations_data()
{
    QTest::addColumn<std::vector<int>>("rowOrder");
    QTest::addColumn<bool>("rowActive");
    QTest::addColumn<std::vector<int>>("colOrder");
    QTest::addColumn<bool>("colActive");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<Table>("cells");   // getCell (and getColData): both permutations
    QTest::addColumn<Table>("rowData"); // getRowData: rows permuted, columns in file order

    // The text of each cell is its own file position, row digit then column digit, so a failed
    // comparison shows at once where a value came from.
    const Table file{{"00", "01", "02"}, {"10", "11", "12"}, {"20", "21", "22"}};
    // An order lists, for each place in the view, the file index shown there. With {2, 0, 1}, view
    // row 0 is record 2, view row 1 is record 0 and view row 2 is record 1.
    const Table rows201{{"20", "21", "22"}, {"00", "01", "02"}, {"10", "11", "12"}};
    const Table cols102{{"01", "00", "02"}, {"11", "10", "12"}, {"21", "20", "22"}};
    const Table both{{"21", "20", "22"}, {"01", "00", "02"}, {"11", "10", "12"}};
    QTest::newRow("rows") << std::vector<int>{2, 0, 1} << true << std::vector<int>{} << false << false << rows201
                          << rows201;
    QTest::newRow("rows ignored") << std::vector<int>{2, 0, 1} << true << std::vector<int>{} << false << true << file
                                  << file;
    QTest::newRow("columns") << std::vector<int>{} << false << std::vector<int>{1, 0, 2} << true << false << cols102
                             << file;
    QTest::newRow("both") << std::vector<int>{2, 0, 1} << true << std::vector<int>{1, 0, 2} << true << false << both
                          << rows201;
    QTest::newRow("both ignored") << std::vector<int>{2, 0, 1} << true << std::vector<int>{1, 0, 2} << true << true
                                  << file << file;
    // Filling the order vectors has no effect by itself; the matching active flag must be set as
    // well.
    QTest::newRow("inactive orders") << std::vector<int>{2, 0, 1} << false << std::vector<int>{1, 0, 2} << false
                                     << false << file << file;
    // An index outside its permutation stays as it is.
    QTest::newRow("short permutation") << std::vector<int>{1} << true << std::vector<int>{} << false << false
                                       << Table{file[1], file[1], file[2]} << Table{file[1], file[1], file[2]};
}

void TestReadOnlyRead::permutations()
{
    QFETCH(std::vector<int>, rowOrder);
    QFETCH(bool, rowActive);
    QFETCH(std::vector<int>, colOrder);
    QFETCH(bool, colActive);
    QFETCH(bool, ignore);
    QFETCH(Table, cells);
    QFETCH(Table, rowData);
    const QString file = path("perm.csv");
    QVERIFY(writeBytes(file, "00,01,02\n10,11,12\n20,21,22\n"));
    auto store = loadStore(file);
    // The order members are assigned directly because setRowOrder() and setColOrder() leave this
    // store unchanged, as editsAreRefused() checks.
    store->rowOrder = rowOrder;
    store->rowOrderActive = rowActive;
    store->colOrder = colOrder;
    store->colOrderActive = colActive;
    QCOMPARE(cellsOf(store.get(), ignore), cells);
    QCOMPARE(colsOf(store.get(), ignore), cells);
    QCOMPARE(rowsOf(store.get(), ignore), rowData);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QVERIFY(store->hasContent(r, c, ignore));
}

void TestReadOnlyRead::rowAndColumnModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::vector<int>>("list");
    QTest::addColumn<QList<QByteArray>>("row1");
    QTest::addColumn<QList<QByteArray>>("col1");

    // The list picks positions on the other axis: {2, 0} takes fields 2 and 0 of row 1, giving 12
    // and 10, and records 2 and 0 of column 1, giving 21 and 01. The order of the list is kept.
    QTest::newRow("mode 0, in list order") << 0 << std::vector<int>{2, 0} << QList<QByteArray>{"12", "10"}
                                           << QList<QByteArray>{"21", "01"};
    // An index outside the table yields an empty cell instead of being left out, so the result
    // stays aligned with the list, one cell for each entry.
    QTest::newRow("mode 0, outside the table") << 0 << std::vector<int>{1, 7, -1} << QList<QByteArray>{"11", "", ""}
                                               << QList<QByteArray>{"11", "", ""};
    QTest::newRow("mode 0, empty list") << 0 << std::vector<int>{} << QList<QByteArray>{} << QList<QByteArray>{};
    QTest::newRow("mode 1, all but the list") << 1 << std::vector<int>{1} << QList<QByteArray>{"10", "12"}
                                              << QList<QByteArray>{"01", "21"};
    QTest::newRow("mode 2, every index") << 2 << std::vector<int>{0} << QList<QByteArray>{"10", "11", "12"}
                                         << QList<QByteArray>{"01", "11", "21"};
    QTest::newRow("other mode, nothing") << 5 << std::vector<int>{0} << QList<QByteArray>{} << QList<QByteArray>{};
}

void TestReadOnlyRead::rowAndColumnModes()
{
    QFETCH(int, mode);
    QFETCH(std::vector<int>, list);
    QFETCH(QList<QByteArray>, row1);
    QFETCH(QList<QByteArray>, col1);
    const QString file = path("modes.csv");
    QVERIFY(writeBytes(file, "00,01,02\n10,11,12\n20,21,22\n"));
    auto store = loadStore(file);
    // The stale entry must be gone after each call, including the data rows that expect an empty
    // result. This separates a valid line with nothing selected, which clears the vector, from a
    // line outside the table, which does not touch it.
    std::vector<CharVec> out{CharVec("stale")};
    store->getRowData(&out, 1, false, LineSelection(mode), &list);
    QCOMPARE(toList(out), row1);
    out = {CharVec("stale")};
    store->getColData(&out, 1, false, LineSelection(mode), &list);
    QCOMPARE(toList(out), col1);
}

// The content test looks at the bytes in the file: a field of two quotes has content while
// its text is empty. Filler cells have none.
void TestReadOnlyRead::hasContentOfQuotedEmptyField()
{
    const QString file = path("quoted-empty.csv");
    // The comma at the end of the first record gives it a third, empty field. The second record
    // has a single field, so its columns 1 and 2 are fillers.
    QVERIFY(writeBytes(file, "\"\",x,\n\"\"\n"));
    auto store = loadStore(file);
    QVERIFY(store->hasContent(0, 0, false));
    QVERIFY(store->getCell(0, 0, false).empty());
    QVERIFY(store->hasContent(1, 0, false));
    QVERIFY(!store->hasContent(0, 2, false)); // empty field
    QVERIFY(!store->hasContent(1, 1, false)); // filler
    QVERIFY(!store->hasContent(1, 2, false)); // filler of the last record
}

void TestReadOnlyRead::unquotingPerStandardAndWidth_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<Table>("expected");

    const Table quoted{{"a,b", "abc", "x", "say \"hi\"", ""},
                       {"\"ab\"c", "5\" pipe", "", "plain", ""},
                       {"multi\nline", "z", "", "", ""}};
    // When quotes have no meaning, the comma in "a,b" splits the field and widens the table from
    // five columns to six, and the LF inside the multi-line field ends the record, which makes
    // four rows out of three.
    const Table literal{{"\"a", "b\"", "abc", "\"x\"", "\"say \"\"hi\"\"\"", ""},
                        {"\"ab\"c", "5\" pipe", "\"\"", "plain", "", ""},
                        {"\"multi", "", "", "", "", ""},
                        {"line\"", "z", "", "", "", ""}};
    const QList<int> encodings{EncodingType::UTF8, EncodingType::UTF16LE, EncodingType::UTF16BE, EncodingType::UTF32LE,
                               EncodingType::UTF32BE};
    // The expected tables are widened too, because cells come back in the encoding of the file and
    // not as UTF-8. Five encodings times four quoting standards, plus one literal row per
    // encoding, make 25 data rows.
    for (int enc : encodings) {
        for (int standard : quotingStandards)
            QTest::addRow("%s, encoding %d", qPrintable(parsingStandardToText(ParsingStandard(standard))), enc)
                << standard << enc << widenTable(quoted, enc);
        QTest::addRow("Delimiter Only, encoding %d", enc)
            << int(ParsingStandard::DELIMITER_ONLY) << enc << widenTable(literal, enc);
    }
}

// A field loses its quoting exactly when the reading rules saw it as quoted, under every
// standard but "Delimiter Only", at every unit width, in cell, row and column reads.
void TestReadOnlyRead::unquotingPerStandardAndWidth()
{
    QFETCH(int, standard);
    QFETCH(int, encoding);
    QFETCH(Table, expected);
    const QByteArray ascii = "\"a,b\",abc,\"x\",\"say \"\"hi\"\"\",\n"
                             "\"ab\"c,5\" pipe,\"\",plain\n"
                             "\"multi\nline\",z";
    const QByteArray content = widen(ascii, encoding);
    const QString file = path("standards.csv");
    QVERIFY(writeBytes(file, content));
    StoreOptions o;
    o.standard = standard;
    o.encoding = encoding;
    auto store = loadStore(file, o);
    QCOMPARE(cellsOf(store.get()), expected);
    QCOMPARE(rowsOf(store.get()), expected);
    QCOMPARE(colsOf(store.get()), expected);
    QCOMPARE(padded(referenceParse(content, ',', encoding, standard), widest(expected)), expected);
}

void TestReadOnlyRead::nonAsciiUtf16()
{
    // The characters are picked for their bytes. In little-endian order U+220A is 0A 22 and U+2C22
    // is 22 2C, which a search by single bytes would take for LF, quote and comma. U+2028 is a
    // Unicode line separator, yet it must stay data and not end the record.
    const QString text = QStringLiteral("\u00fc\u220a\u2c22,\"\u00e4\"\"\u00f6\"\r\n\u4e2d,\"a\u2028b\"");
    const QByteArray content(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QString file = path("utf16.csv");
    // The byte order mark comes before the first field and must not turn up in it: the expected
    // cell (0, 0) starts with U+00FC.
    QVERIFY(writeBytes(file, QByteArray("\xff\xfe") + content));
    StoreOptions o;
    o.encoding = EncodingType::UTF16LE;
    auto store = loadStore(file, o);
    auto utf16 = [](const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); };
    const Table expected{{utf16(QStringLiteral("\u00fc\u220a\u2c22")), utf16(QStringLiteral("\u00e4\"\u00f6"))},
                         {utf16(QStringLiteral("\u4e2d")), utf16(QStringLiteral("a\u2028b"))}};
    QCOMPARE(cellsOf(store.get()), expected);
}

void TestReadOnlyRead::randomFilesMatchTheReadingRules_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");
    for (quint32 seed : {1u, 2u, 3u}) {
        QTest::addRow("seed %u, comma, RFC 4180", seed)
            << seed << ',' << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF8);
        QTest::addRow("seed %u, semicolon, Delimiter Only", seed)
            << seed << ';' << int(ParsingStandard::DELIMITER_ONLY) << int(EncodingType::UTF8);
        QTest::addRow("seed %u, tab, All Quotes, UTF-16BE", seed)
            << seed << '\t' << int(ParsingStandard::ALL_QUOTES) << int(EncodingType::UTF16BE);
        QTest::addRow("seed %u, no delimiter", seed)
            << seed << char(0) << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF8);
    }
}

// Random ragged files with quoting of every kind: every cell, row and column read agrees with
// the reading rules applied unit by unit, also under a random row and column order.
void TestReadOnlyRead::randomFilesMatchTheReadingRules()
{
    QFETCH(quint32, seed);
    QFETCH(char, delimiter);
    QFETCH(int, standard);
    QFETCH(int, encoding);
    QRandomGenerator rng(seed);
    // A delimiter of 0 cannot be used to generate fields, so those data rows get a file written
    // with commas. The store and the reference parser are both still given 0.
    QByteArray ascii = randomTableFile(rng, 300, delimiter ? delimiter : ',');
    // The two bytes are the UTF-8 form of one accented letter. Replacing them keeps this pair from
    // reaching widen() when the file is to be in another encoding.
    if (encoding != EncodingType::UTF8)
        ascii.replace("\xc3\xa9", "e");
    const QByteArray content = widen(ascii, encoding);
    const QString file = path("random.csv");
    QVERIFY(writeBytes(file, content));
    StoreOptions o;
    o.delimiter = delimiter;
    o.standard = standard;
    o.encoding = encoding;
    auto store = loadStore(file, o);
    const Table reference = referenceParse(content, delimiter, encoding, standard);
    const Table expected = padded(reference, widest(reference));
    // Padding adds fields but no records, so the unpadded reference gives the right row count.
    QCOMPARE(store->rowCount(), int(reference.size()));
    QCOMPARE(cellsOf(store.get()), expected);
    QCOMPARE(rowsOf(store.get()), expected);
    QCOMPARE(colsOf(store.get()), expected);

    std::vector<int> rows(std::size_t(store->rowCount()));
    std::vector<int> cols(std::size_t(store->colCount()));
    // Starting from 0, 1, 2 and so on and then shuffling ensures that each index occurs exactly
    // once, so no row or column is lost or repeated. The shuffles continue the seeded generator
    // that produced the file.
    std::iota(rows.begin(), rows.end(), 0);
    std::iota(cols.begin(), cols.end(), 0);
    std::shuffle(rows.begin(), rows.end(), rng);
    std::shuffle(cols.begin(), cols.end(), rng);
    store->rowOrder = rows;
    store->colOrder = cols;
    store->rowOrderActive = store->colOrderActive = true;
    // Cell (i, j) of the view is expected[rows[i]][cols[j]]. rowsOf() is left out of the
    // comparisons below because it would return the fields in file order.
    Table permuted;
    for (int r : rows) {
        QList<QByteArray> row;
        for (int c : cols)
            row << expected[r][c];
        permuted << row;
    }
    QCOMPARE(cellsOf(store.get()), permuted);
    QCOMPARE(colsOf(store.get()), permuted);
    // Both orders are still active at this point, so this shows that the ignore flag switches off
    // the two together.
    QCOMPARE(cellsOf(store.get(), true), expected);
}

void TestReadOnlyRead::extractCellsInFileOrder()
{
    const QString file = path("extract.csv");
    QVERIFY(writeBytes(file, "a,\"b,c\"\nd,e\n"));
    auto store = loadStore(file);
    const QByteArray span = "\"b,c\"\nd,e\n"; // begins with field (0, 1)
    std::vector<ExtractedCell> out;
    // The 0 and 1 after the size say which cell the span starts at; the bytes alone cannot tell.
    // Requests are served in one forward pass, so they have to be sorted by file position.
    store->extractCells(span.constData(), span.size(), 0, 1, {{0, 1}, {1, 1}, {1, 0}}, &out);
    QCOMPARE(int(out.size()), 3);
    // The bytes come back with their quotes on, and the quoted flag tells the caller that
    // unquoting is still to be done.
    QCOMPARE(toQByteArray(out[0].bytes), QByteArray("\"b,c\""));
    QVERIFY(out[0].quoted);
    QCOMPARE(toQByteArray(out[1].bytes), QByteArray("e"));
    QVERIFY(!out[1].quoted);
    // Cell (1, 0) was passed on the way to (1, 1) and is not looked for again. It still gets an
    // entry, so results and requests keep matching by index.
    QVERIFY(out[2].bytes.empty()); // lies before the previous request
}

// Edits are refused: the base class's defaults.
void TestReadOnlyRead::editsAreRefused()
{
    const QString file = path("edits.csv");
    QVERIFY(writeBytes(file, "a,b\nc,d\n"));
    auto store = loadStore(file);
    QVERIFY(!store->setCell(0, 0, CharVec("x")));
    QVERIFY(!store->setRowCount(5));
    QVERIFY(!store->setColCount(5));
    QVERIFY(!store->clear());
    QVERIFY(!store->insertRows(0, 1));
    QVERIFY(!store->insertCols(0, 1));
    QVERIFY(!store->removeRows(0, 1));
    QVERIFY(!store->removeCols(0, 1));
    // These five calls return nothing to check, so the comparison at the end of the test stands in
    // for it: an applied row order of {1, 0}, for example, would put c and d first.
    store->setRowData(0, {CharVec("x"), CharVec("y")});
    store->insertRow(0, {CharVec("x")});
    store->copyRow(0, 1);
    store->setRowOrder({1, 0});
    store->setColOrder({1, 0});
    QVERIFY(store->findEmptyRows(0, LineSelection::All, nullptr).empty());
    QCOMPARE(store->countTrailingEmptyRows(), -1);
    QCOMPARE(store->countTrailingEmptyCols(), -1);
    // The row number comes back unchanged even though the table has just two rows, so this call is
    // no range check.
    QCOMPARE(store->physicalRow(7), 7);
    QCOMPARE(cellsOf(store.get()), (Table{{"a", "b"}, {"c", "d"}}));
}

// The store keeps reading the file it opened when another file takes its name.
void TestReadOnlyRead::readsOldContentsAfterReplacement()
{
    const QString file = path("replaced.csv");
    QVERIFY(writeBytes(file, "a,b\nc,d\n"));
    auto store = loadStore(file);
    const QString other = path("other.csv");
    QVERIFY(writeBytes(other, "x,y,z\n"));
    // std::rename() is used because QFile::rename() refuses to replace an existing file. On POSIX
    // systems the name moves to the new file while an open handle keeps the old one alive.
    QVERIFY(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
    // The cells are read after the rename, so a store that opened the path again for a read would
    // meet x, y and z here.
    QCOMPARE(cellsOf(store.get()), (Table{{"a", "b"}, {"c", "d"}}));
}

QTEST_GUILESS_MAIN(TestReadOnlyRead)
#include "test_readonly_read.moc"
