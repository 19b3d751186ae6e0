// Saving the read-only store: record format, round trips through the reading rules, saving
// over its own file while reading it, byte-order marks, skipped rows and columns, and failures.

#include "support/ReadOnlyHelpers.h"

#include "support/SaveFaults.h"

#include <QDir>
#include <QtTest>

#include <unistd.h>


namespace {

// Row c of the result is column c of the input, so {{"a","b"},{"c"}} becomes {{"a","c"},{"b",""}}.
// Short rows are filled with empty cells, so that each row of the result has as many cells as the
// input has rows.
Table transposedTable(const Table& t)
{
    Table out;
    const int cols = widest(t);
    for (int c = 0; c < cols; ++c) {
        QList<QByteArray> row;
        for (const auto& r : t)
            row << (c < r.size() ? r[c] : QByteArray());
        out << row;
    }
    return out;
}

// Lists files only, sorted by name, so a test can compare the whole list. Hidden files are
// included because a leftover staging file whose name starts with a dot must show up too. Folders
// are left out, so a folder made by a test does not count as an entry.
QStringList entriesOf(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each test writes a small file byte by byte, loads it into a read-only store, saves it, and then
// checks the raw bytes on disk, a reload, or the cells the same store still returns. The _data
// slots supply the rows that QtTest feeds to the slot of the same name. The tests share one
// temporary folder, so they rely on init() to start without files from an earlier row.
class TestReadOnlySave : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Builds a name inside the shared folder; nothing is created on disk.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void init();
    void recordFormat_data();
    void recordFormat();
    void roundTrip_data();
    void roundTrip();
    void leadingMarkCellSurvives_data();
    void leadingMarkCellSurvives();
    void sortedSaveOverItsOwnFile_data();
    void sortedSaveOverItsOwnFile();
    void targets_data();
    void targets();
    void skippedRowsAndColumns_data();
    void skippedRowsAndColumns();
    void byteOrderMark_data();
    void byteOrderMark();
    void failures();
    void writeErrorsFailTheSave_data();
    void writeErrorsFailTheSave();
    void fullDiskFailsTheSave_data();
    void fullDiskFailsTheSave();
};

// QtTest calls this before each test function and before each of its data rows. Without it the
// checks on the number of files in the folder would count what earlier rows left behind. Only
// files are removed, so the folder made by failures() stays, which does no harm because
// entriesOf() ignores folders.
void TestReadOnlySave::init()
{
    for (const QString& name : entriesOf(m_dir.path()))
        QFile::remove(path(name));
}

// The expected bytes are for row 0 and column 1 of the table a,,c / d,e,f. Column 1 holds an empty
// cell and "e", so with ';' it becomes ";e" plus the line ending.
void TestReadOnlySave::recordFormat_data()
{
    // Enum values travel as int: QtTest insists that the type streamed into a row, and the type
    // fetched later, match the column's declared type exactly.
    QTest::addColumn<char>("saveDelimiter");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("row0");
    QTest::addColumn<QByteArray>("col1");

    QTest::newRow("CR LF") << ';' << int(LineEndingType::CRLF) << int(ParsingStandard::RFC_4180)
                           << int(EncodingType::UTF8) << QByteArray("a;;c\r\n") << QByteArray(";e\r\n");
    QTest::newRow("LF") << ';' << int(LineEndingType::LF) << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF8)
                        << QByteArray("a;;c\n") << QByteArray(";e\n");
    QTest::newRow("record separator") << ';' << int(LineEndingType::RECORD_SEPARATOR) << int(ParsingStandard::RFC_4180)
                                      << int(EncodingType::UTF8) << QByteArray("a;;c\x1e") << QByteArray(";e\x1e");
    QTest::newRow("All Quotes") << ';' << int(LineEndingType::CRLF) << int(ParsingStandard::ALL_QUOTES)
                                << int(EncodingType::UTF8) << QByteArray("\"a\";\"\";\"c\"\r\n")
                                << QByteArray("\"\";\"e\"\r\n");
    // With a zero save delimiter the cells are simply run together: "a", "" and "c" give "ac". No
    // quotes are written either, although the standard is ALL_QUOTES.
    QTest::newRow("no save delimiter, no quoting")
        << char(0) << int(LineEndingType::LF) << int(ParsingStandard::ALL_QUOTES) << int(EncodingType::UTF8)
        << QByteArray("ac\n") << QByteArray("e\n");
    // Delimiter and line ending are widened along with the cells, so the 6 characters of
    // "a;;c\r\n" take 12 bytes.
    QTest::newRow("UTF-16LE, CR LF") << ';' << int(LineEndingType::CRLF) << int(ParsingStandard::RFC_4180)
                                     << int(EncodingType::UTF16LE) << widen("a;;c\r\n", EncodingType::UTF16LE)
                                     << widen(";e\r\n", EncodingType::UTF16LE);
    // For this encoding the record separator setting yields LF, unlike the UTF-8 row above, which
    // expects the byte 1E.
    QTest::newRow("UTF-32BE, record separator ends with LF")
        << ';' << int(LineEndingType::RECORD_SEPARATOR) << int(ParsingStandard::RFC_4180) << int(EncodingType::UTF32BE)
        << widen("a;;c\n", EncodingType::UTF32BE) << widen(";e\n", EncodingType::UTF32BE);
}

// A record holds exactly the selected cells, trailing empty ones included, joined by the save
// delimiter and ended by the line ending.
void TestReadOnlySave::recordFormat()
{
    QFETCH(char, saveDelimiter);
    QFETCH(int, lineEnding);
    QFETCH(int, standard);
    QFETCH(int, encoding);
    QFETCH(QByteArray, row0);
    QFETCH(QByteArray, col1);
    const QString file = path("format.csv");
    // The input is widened as well, because the one encoding option governs both reading and
    // saving. The load delimiter keeps its default, so commas split the file while the output uses
    // saveDelimiter.
    QVERIFY(writeBytes(file, widen("a,,c\nd,e,f\n", encoding)));
    StoreOptions o;
    o.saveDelimiter = saveDelimiter;
    o.lineEnding = lineEnding;
    o.standard = standard;
    o.encoding = encoding;
    auto store = loadStore(file, o);
    CharVec out;
    store->rowToBytes(&out, 0, LineSelection::All, nullptr);
    QCOMPARE(toQByteArray(out), row0);
    out.clear();
    store->colToBytes(&out, 1, LineSelection::All, nullptr);
    QCOMPARE(toQByteArray(out), col1);
    // The serialisers append.
    store->colToBytes(&out, 1, LineSelection::All, nullptr);
    QCOMPARE(toQByteArray(out), col1 + col1);
}

// Three standards, two encodings and two orientations give twelve rows. The encoding number is
// part of the row name so that each name is distinct.
void TestReadOnlySave::roundTrip_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("transposed");
    for (int standard : {ParsingStandard::RFC_4180, ParsingStandard::SPARSE_QUOTES, ParsingStandard::ALL_QUOTES})
        for (int encoding : {EncodingType::UTF8, EncodingType::UTF16LE})
            for (bool transposed : {false, true})
                QTest::addRow("%s, encoding %d%s", qPrintable(parsingStandardToText(ParsingStandard(standard))),
                              encoding, transposed ? ", transposed" : "")
                    << standard << encoding << transposed;
}

// Cells holding the save delimiter, record ends, quotes and RS survive a save with another
// delimiter and a reload, plain and transposed: each cell is quoted for the save format.
void TestReadOnlySave::roundTrip()
{
    QFETCH(int, standard);
    QFETCH(int, encoding);
    QFETCH(bool, transposed);
    // The literal is split after \x1e because 'b' is a hex digit and would otherwise be read as
    // part of the escape. In the last record """x" stands for the cell "x with a leading quote,
    // while the quote inside the unquoted 5" pipe is an ordinary character.
    const QByteArray ascii = "\"a;b\",plain,\"l1\nl2\"\r\n"
                             "\"say \"\"hi\"\"\",,x\r\n"
                             "\"\"\"x\",\"a\x1e" "b\",5\" pipe\r\n";
    const Table cells{{"a;b", "plain", "l1\nl2"}, {"say \"hi\"", "", "x"}, {"\"x", "a\x1e" "b", "5\" pipe"}};
    const QString file = path("source.csv");
    QVERIFY(writeBytes(file, widen(ascii, encoding)));
    StoreOptions o;
    o.saveDelimiter = ';';
    o.standard = standard;
    o.encoding = encoding;
    auto store = loadStore(file, o);
    // Checking the first load separately means that a mismatch after the reload can be put down to
    // the save.
    QCOMPARE(cellsOf(store.get()), widenTable(cells, encoding));

    const QString target = path("target.csv");
    QVERIFY(store->saveAs(target, false, transposed, nullptr, nullptr));
    // A successful saveAs() moves the store to the new file.
    QCOMPARE(store->filePath(), target);
    StoreOptions reload = o;
    // The target was written with ';', so it has to be split at ';' now; the comma of the source
    // would give other cells.
    reload.delimiter = ';';
    auto again = loadStore(target, reload);
    QCOMPARE(again->loadOutcome, LoadOutcome::Ok);
    QCOMPARE(cellsOf(again.get()), widenTable(transposed ? transposedTable(cells) : cells, encoding));
}

void TestReadOnlySave::leadingMarkCellSurvives_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");
    for (int encoding : {int(EncodingType::UTF8), int(EncodingType::UTF16LE)})
        for (int standard :
             {int(ParsingStandard::RFC_4180), int(ParsingStandard::SPARSE_QUOTES), int(ParsingStandard::ALL_QUOTES)})
            QTest::addRow("%s, %d-byte", qPrintable(parsingStandardToText(ParsingStandard(standard))),
                          unitWidth(encoding))
                << standard << encoding;
}

// A first cell that begins with U+FEFF, in a file without a mark, is still a cell after a save
// and a reload: the save quotes it instead of writing the mark's bytes bare at the start.
void TestReadOnlySave::leadingMarkCellSurvives()
{
    QFETCH(int, standard);
    QFETCH(int, encoding);
    // The leading :: is needed: inside this class the plain name would find the test slot
    // byteOrderMark() instead of the global function.
    const QByteArray mark = toQByteArray(::byteOrderMark(encoding));
    const QString file = path("mark.csv");
    // The file opens with a quote, and the mark's bytes come second, inside the quoted cell. The
    // mark is already in the target encoding, so it is joined on without widening.
    QVERIFY(writeBytes(file, widen("\"", encoding) + mark + widen("m\",\"x\"\n\"y\",\"z\"\n", encoding)));
    StoreOptions o;
    o.standard = standard;
    o.encoding = encoding;
    o.lineEnding = LineEndingType::LF;
    const Table cells{{mark + widen("m", encoding), widen("x", encoding)}, widenTable({{"y", "z"}}, encoding)[0]};
    auto store = loadStore(file, o);
    // Precondition of the test: the mark must have been taken as cell text. If it counted as the
    // file's own mark, the cell would be just "m".
    QVERIFY(!store->format().hasByteOrderMark());
    QCOMPARE(cellsOf(store.get()), cells);
    // Cell (0, 0) comes first in the file in both orientations, so both have to protect it. The
    // same store serves both passes.
    for (bool transposed : {false, true}) {
        const QString target = path(transposed ? "transposed.csv" : "target.csv");
        QVERIFY(store->saveAs(target, true, transposed, nullptr, nullptr));
        // Bare mark bytes at the start would be taken for a byte-order mark on reload and vanish
        // from the cell.
        QVERIFY(!readBytes(target).startsWith(mark));
        auto again = loadStore(target, o);
        QCOMPARE(cellsOf(again.get()), transposed ? transposedTable(cells) : cells);
    }
}

void TestReadOnlySave::sortedSaveOverItsOwnFile_data()
{
    QTest::addColumn<bool>("viaBackup");
    QTest::addColumn<bool>("transposed");
    QTest::newRow("direct") << false << false;
    QTest::newRow("direct, transposed") << false << true;
    QTest::newRow("through a backup") << true << false;
}

// Saving a sorted table without the backup route over the file it reads from writes the
// sorted table, and every cell still reads as before.
void TestReadOnlySave::sortedSaveOverItsOwnFile()
{
    QFETCH(bool, viaBackup);
    QFETCH(bool, transposed);
    const QString file = path("own.csv");
    QVERIFY(writeBytes(file, "c,3\na,1\n\"b,\"\"x\",2\n"));
    // A decoy under the obvious backup name, to prove that the save neither overwrites nor removes
    // a file the user already has there.
    QVERIFY(writeBytes(path("own.csv.bak"), "mine"));
    auto store = loadStore(file);
    store->setDelimiters(',', ',');
    store->setLineEnding(LineEndingType::LF);
    store->saveBatchBytes = 1; // one row or column per batch
    // Entry i names the file row shown at position i: position 0 shows file row 1 (a), position 1
    // file row 2 (b,"x) and position 2 file row 0 (c). The order differs from the file's, so a
    // direct save that overwrote rows still to be read would corrupt the output.
    store->rowOrder = {1, 2, 0};
    store->rowOrderActive = true;
    const Table before = cellsOf(store.get());
    QCOMPARE(before, (Table{{"a", "1"}, {"b,\"x", "2"}, {"c", "3"}}));

    QVERIFY(store->save(viaBackup, transposed, nullptr, nullptr));
    // The sort order decides the row order, or the column order when transposed: a, b,"x, c. Only
    // the cell with a comma and a quote is quoted.
    QCOMPARE(readBytes(file), transposed ? QByteArray("a,\"b,\"\"x\",c\n1,2,3\n")
                                         : QByteArray("a,1\n\"b,\"\"x\",2\nc,3\n"));
    // The file is now sorted and perhaps transposed, but the store keeps presenting the table as
    // it was loaded; the save must not apply the row order a second time.
    QCOMPARE(cellsOf(store.get()), before);
    // With true the rows come in their loaded order, c first, which shows that rowOrder still
    // refers to the same rows as before the save.
    QCOMPARE(cellsOf(store.get(), true), (Table{{"c", "3"}, {"a", "1"}, {"b,\"x", "2"}}));
    // No staging file remains and the user's own ".bak" file is untouched.
    QCOMPARE(entriesOf(m_dir.path()), (QStringList{"own.csv", "own.csv.bak"}));
    QCOMPARE(readBytes(path("own.csv.bak")), QByteArray("mine"));
}

void TestReadOnlySave::targets_data()
{
    QTest::addColumn<bool>("otherFile");
    QTest::addColumn<bool>("viaBackup");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("own file") << false << false << true;
    QTest::newRow("own file through a backup") << false << true << true;
    QTest::newRow("new file") << true << false << false;
    QTest::newRow("new file through a backup") << true << true << false;
    QTest::newRow("existing other file") << true << false << true;
    QTest::newRow("existing other file through a backup") << true << true << true;
}

// Runs the same conversion, ';' with CR LF to tab with LF, through save() or saveAs(), staged or
// direct, and expects the same bytes and the same cells whichever route is taken.
void TestReadOnlySave::targets()
{
    QFETCH(bool, otherFile);
    QFETCH(bool, viaBackup);
    QFETCH(bool, targetExists);
    // The first record is one cell short. The table is three columns wide, so that row is saved
    // with an empty third cell, as "x\ty\t\n".
    const QByteArray original = "x;y\r\n1;2;3\r\n";
    const QString file = path("t.csv");
    QVERIFY(writeBytes(file, original));
    const QString target = otherFile ? path("u.csv") : file;
    // The old contents are 47 bytes and the new ones 11, so a target that was overwritten without
    // being shortened would show a leftover tail.
    if (otherFile && targetExists)
        QVERIFY(writeBytes(target, "old contents that are longer than the new ones\n"));
    StoreOptions o;
    o.delimiter = ';';
    o.saveDelimiter = '\t';
    o.lineEnding = LineEndingType::LF;
    auto store = loadStore(file, o);
    QVERIFY(otherFile ? store->saveAs(target, viaBackup, false, nullptr, nullptr)
                      : store->save(viaBackup, false, nullptr, nullptr));
    QCOMPARE(readBytes(target), QByteArray("x\ty\t\n1\t2\t3\n"));
    QCOMPARE(store->filePath(), target);
    // Saving elsewhere must leave the source file alone.
    if (otherFile)
        QCOMPARE(readBytes(file), original);
    // Just the target, plus the source if that is another file; one more entry would be a staging
    // file left behind.
    QCOMPARE(entriesOf(m_dir.path()).size(), otherFile ? 2 : 1);
    QCOMPARE(cellsOf(store.get()), (Table{{"x", "y", ""}, {"1", "2", "3"}}));
}

void TestReadOnlySave::skippedRowsAndColumns_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<std::vector<int>>("skipRows");
    QTest::addColumn<std::vector<int>>("skipCols");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("skip row 1") << false << std::vector<int>{1} << std::vector<int>{}
                                << QByteArray("a,b,c\r\ng,h,i\r\n");
    QTest::newRow("skip column 0") << false << std::vector<int>{} << std::vector<int>{0}
                                   << QByteArray("b,c\r\ne,f\r\nh,i\r\n");
    // Dropping rows 0 and 2 leaves d,e,f, and dropping column 1 from that leaves d,f.
    QTest::newRow("skip both") << false << std::vector<int>{0, 2} << std::vector<int>{1} << QByteArray("d,f\r\n");
    // Skip lists count rows and columns of the source table, also when transposing: row 1 is
    // d,e,f, so those letters are missing from each output line.
    QTest::newRow("transposed, skip row 1") << true << std::vector<int>{1} << std::vector<int>{}
                                            << QByteArray("a,g\r\nb,h\r\nc,i\r\n");
    QTest::newRow("transposed, skip column 2") << true << std::vector<int>{} << std::vector<int>{2}
                                               << QByteArray("a,d,g\r\nb,e,h\r\n");
    // With no rows left the file is created but stays empty, without even a line ending.
    QTest::newRow("every row skipped") << false << std::vector<int>{0, 1, 2} << std::vector<int>{} << QByteArray();
}

// Saves each selection with a batch limit of one byte and again with 256 MiB, since the way the
// work is split into batches must not change the output.
void TestReadOnlySave::skippedRowsAndColumns()
{
    QFETCH(bool, transposed);
    QFETCH(std::vector<int>, skipRows);
    QFETCH(std::vector<int>, skipCols);
    QFETCH(QByteArray, expected);
    const QString file = path("skip.csv");
    QVERIFY(writeBytes(file, "a,b,c\nd,e,f\ng,h,i\n"));
    for (qint64 batch : {qint64(1), qint64(256) << 20}) {
        // Loaded afresh for each batch size, because the successful saveAs() of the first pass
        // leaves its store pointing at out.csv.
        auto store = loadStore(file);
        store->saveBatchBytes = batch;
        QVERIFY(store->saveAs(path("out.csv"), true, transposed, &skipRows, &skipCols));
        QCOMPARE(readBytes(path("out.csv")), expected);
    }
}

void TestReadOnlySave::byteOrderMark_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("loadEncoding");
    QTest::addColumn<int>("saveEncoding");
    QTest::addColumn<QByteArray>("expected");

    // The literal is split after the mark because the 'a' that follows is a hex digit and would be
    // swallowed by the escape \xbf.
    QTest::newRow("UTF-8 mark kept") << QByteArray("\xef\xbb\xbf"
                                                   "a\n")
                                     << int(EncodingType::UTF8) << int(EncodingType::UTF8)
                                     << QByteArray("\xef\xbb\xbf"
                                                   "a\n");
    // Windows-1252 has no byte-order mark, so the three bytes must not be carried over when the
    // encoding changes between load and save.
    QTest::newRow("mark dropped for Windows-1252")
        << QByteArray("\xef\xbb\xbf"
                      "a\n")
        << int(EncodingType::UTF8) << int(EncodingType::WINDOWS_1252) << QByteArray("a\n");
    QTest::newRow("no mark is never added")
        << QByteArray("a\n") << int(EncodingType::UTF8) << int(EncodingType::UTF8) << QByteArray("a\n");
    QTest::newRow("UTF-16 (1) keeps FF FE")
        << QByteArray("\xff\xfe", 2) + widen("a\n", EncodingType::UTF16LE) << int(EncodingType::UTF16)
        << int(EncodingType::UTF16) << QByteArray("\xff\xfe", 2) + widen("a\n", EncodingType::UTF16LE);
}

void TestReadOnlySave::byteOrderMark()
{
    QFETCH(QByteArray, content);
    QFETCH(int, loadEncoding);
    QFETCH(int, saveEncoding);
    QFETCH(QByteArray, expected);
    const QString file = path("bom.csv");
    QVERIFY(writeBytes(file, content));
    StoreOptions o;
    o.encoding = loadEncoding;
    o.lineEnding = LineEndingType::LF;
    auto store = loadStore(file, o);
    // Changed only after loading, so the file is read with loadEncoding and just the save sees the
    // new one.
    store->setEncoding(saveEncoding);
    QVERIFY(store->save(false, false, nullptr, nullptr));
    QCOMPARE(readBytes(file), expected);
}

// A save that cannot start or finish must return false, leave the path and cells of the store as
// they were, and leave no extra file. The same store goes through each failure in turn, so every
// step also shows that it survived the one before.
void TestReadOnlySave::failures()
{
    const QByteArray original = "a,b\n";
    const QString file = path("f.csv");
    QVERIFY(writeBytes(file, original));
    auto store = loadStore(file);

    // A folder that does not exist: false, the path stays.
    QVERIFY(!store->saveAs(path("missing/out.csv"), false, false, nullptr, nullptr));
    QVERIFY(!store->saveAs(path("missing/out.csv"), true, false, nullptr, nullptr));
    QCOMPARE(store->filePath(), file);

    // The target is a folder: nothing is replaced.
    QVERIFY(QDir(m_dir.path()).mkpath("folder/inner"));
    QVERIFY(!store->saveAs(path("folder"), true, false, nullptr, nullptr));
    QVERIFY(QFileInfo(path("folder")).isDir());
    QCOMPARE(store->filePath(), file);

    // A file without write permission is refused on both routes (root may write anyway).
    if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        QVERIFY(!store->save(true, false, nullptr, nullptr));
        QVERIFY(!store->save(false, false, nullptr, nullptr));
        // Write permission is given back once both routes have been refused, so the file ends the
        // test as it began.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readBytes(file), original);
    }
    // The folder made above does not appear here because entriesOf() lists files only.
    QCOMPARE(entriesOf(m_dir.path()), QStringList{"f.csv"});
    QCOMPARE(cellsOf(store.get()), (Table{{"a", "b"}}));
}

namespace {

// A file of about `bytes` bytes (LF line ends, 20-byte records with a quoted cell).
QByteArray fileOfSize(int bytes)
{
    // Whole records are added until the size is reached, so the result can run over by part of a
    // record. A record takes 19 bytes with LF: asking for 100 gives 6 records, 114 bytes. Saved
    // with CR LF each grows to 20 bytes, so the output is larger than the source.
    QByteArray out;
    for (int r = 0; out.size() < bytes; ++r)
        out += "cell " + QByteArray::number(r).rightJustified(6, '0') + ",\"x\"\"y\"\n";
    return out;
}

// Unlike anything fileOfSize() produces, so even a partly overwritten target is noticed.
const QByteArray kOtherOriginal = "the original table, 43 bytes long, a,b,c\n";

} // namespace

// Two targets, two routes and four sizes give sixteen rows; bytes is the approximate source size
// and limit the largest file size allowed, in bytes.
void TestReadOnlySave::writeErrorsFailTheSave_data()
{
    QTest::addColumn<bool>("ownFile");
    QTest::addColumn<bool>("viaBackup");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("limit");
    for (bool ownFile : {true, false}) {
        for (bool viaBackup : {true, false}) {
            const char* target = ownFile ? "own file" : "other file";
            const char* route = viaBackup ? "staged" : "direct";
            // Below the 16 KiB write buffer nothing reaches the disk before the flush at commit.
            QTest::addRow("%s, %s, 100 bytes, none fit", target, route) << ownFile << viaBackup << 100 << 0;
            QTest::addRow("%s, %s, 100 bytes, 50 fit", target, route) << ownFile << viaBackup << 100 << 50;
            QTest::addRow("%s, %s, 12 KiB, 6 KiB fit", target, route)
                << ownFile << viaBackup << 12 * 1024 << 6 * 1024;
            // More than the write buffer holds, so data is written out before the commit and the
            // limit is met in the middle of the save.
            QTest::addRow("%s, %s, 40 KiB, 16 KiB fit", target, route)
                << ownFile << viaBackup << 40 * 1024 << 16 * 1024;
        }
    }
}

// A save that cannot write everything (the file size limit stands in for a full disk) returns
// false and leaves the original file as it was. The save writes CR LF, the file has LF.
void TestReadOnlySave::writeErrorsFailTheSave()
{
    QFETCH(bool, ownFile);
    QFETCH(bool, viaBackup);
    QFETCH(int, bytes);
    QFETCH(int, limit);
    const QByteArray source = fileOfSize(bytes);
    const QString file = path("big.csv");
    QVERIFY(writeBytes(file, source));
    const QString target = ownFile ? file : path("other.csv");
    if (!ownFile)
        QVERIFY(writeBytes(target, kOtherOriginal));
    // Read back rather than assumed, since the target is the source itself in one case and
    // kOtherOriginal in the other.
    const QByteArray original = readBytes(target);
    // Loads a new store on each call, so the run without the limit does not depend on the state
    // the failed run left.
    const auto save = [&] {
        auto store = loadStore(file);
        return ownFile ? store->save(viaBackup, false, nullptr, nullptr)
                       : store->saveAs(target, viaBackup, false, nullptr, nullptr);
    };

    // The result is 1 when save returned false and 0 when it returned true. Source and target were
    // written beforehand, outside the limit.
    QCOMPARE(runWithFileSizeLimit(save, rlim_t(limit)), 1);
    // Checked apart from the target, because a failed save to another file must not touch the
    // source either.
    QCOMPARE(readBytes(file), source);
    QCOMPARE(readBytes(target), original);
    QCOMPARE(entriesOf(m_dir.path()).size(), ownFile ? 1 : 2);
    // Without the limit the same save succeeds.
    QCOMPARE(runWithFileSizeLimit(save, RLIM_INFINITY), 0);
    // The source has LF, so the CR LF proves that the file was really rewritten.
    QVERIFY(readBytes(target).startsWith("cell 000000,\"x\"\"y\"\r\n"));
}

// Takes over the same sixteen rows. Only the target, route and size are used here, as the full
// file system takes the place of the limit.
void TestReadOnlySave::fullDiskFailsTheSave_data() { writeErrorsFailTheSave_data(); }

// The same on a file system filled to its last block.
void TestReadOnlySave::fullDiskFailsTheSave()
{
    QFETCH(bool, ownFile);
    QFETCH(bool, viaBackup);
    QFETCH(int, bytes);
    // Declared before the store, so it is destroyed after it. Where the file system cannot be
    // mounted the test is skipped with the reason, not failed.
    SmallTmpfs fs;
    if (!fs.mounted())
        QSKIP(qPrintable(fs.reason()));
    const QByteArray source = fileOfSize(bytes);
    const QString file = fs.filePath("big.csv");
    QVERIFY(writeBytes(file, source));
    const QString target = ownFile ? file : fs.filePath("other.csv");
    if (!ownFile)
        QVERIFY(writeBytes(target, kOtherOriginal));
    const QByteArray original = readBytes(target);
    // Has to come after the source and the other target are written, since they need free blocks
    // themselves.
    QVERIFY(fs.fill());

    auto store = loadStore(file);
    QVERIFY(ownFile ? !store->save(viaBackup, false, nullptr, nullptr)
                    : !store->saveAs(target, viaBackup, false, nullptr, nullptr));
    QCOMPARE(readBytes(file), source);
    QCOMPARE(readBytes(target), original);
    QCOMPARE(entriesOf(fs.path()).size(), ownFile ? 2 : 3); // with the filler
    // The store still reads from its file after the failed save: the second field of the first
    // record, "x""y", decodes to the three bytes x"y.
    QCOMPARE(store->getCell(0, 1, false), CharVec("x\"y", 3));
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReadOnlySave)
#include "test_readonly_save.moc"
