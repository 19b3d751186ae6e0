/*
 * Compares the files made by DelimitedTableWriter with those a TableModel saves for the same cells
 * and file parameters, and checks that an existing target stays as it was unless a commit
 * succeeds. The writer is used in a fixed order: a format derived from the parameters, open, one
 * writeRecord for each row, then commit. The model serves as the reference, so the parameter rows
 * state no expected bytes; the empty-table and gzip tests fix exact contents as well. Fault cases
 * run the same steps in a folder set up to make writing fail.
 */
#include "io/DelimitedTableWriter.h"

#include "core/ExtensionData.h"
#include "core/GzipUtils.h"
#include "model/TableModel.h"
#include "support/Files.h"
#include "support/WriteFaults.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Grid = std::vector<std::vector<QString>>;

// What a fresh table model holding the grid saves with these file parameters.
QByteArray modelSaves(const Grid& grid, int columns, const ExtensionData& p, const QString& path)
{
    TableModel model;
    model.setDelimiter(p.delimiter, p.saveDelimiter);
    model.setLineEnding(LineEndingType(p.lineEnding));
    model.setEncoding(EncodingType(p.encoding));
    model.setParsingStandard(ParsingStandard(p.parsingStandard));
    model.suppress_layout_signals = true;
    model.insertRows(0, int(grid.size()));
    model.insertColumns(0, columns);
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            model.setDataWithoutSignal(model.index(int(r), int(c)), grid[r][c]);
    model.suppress_layout_signals = false;
    // Failures come back as text in place of file contents, worded differently here and in
    // writerWrites, so two failed saves cannot compare as equal.
    if (!model.saveFileAs(path, false, false))
        return "(not saved)";
    return support::readFile(path);
}

QByteArray writerWrites(const Grid& grid, const ExtensionData& p, const QString& path)
{
    DelimitedTableWriter writer(DelimitedTableWriter::formatFor(p));
    if (!writer.open(path))
        return "(not opened)";
    for (const auto& row : grid) {
        // The cells are views into the strings of the grid, which outlives the call; no text is
        // copied here.
        std::vector<QStringView> cells(row.begin(), row.end());
        if (!writer.writeRecord(cells))
            return "(not written)";
    }
    if (!writer.commit())
        return "(not committed)";
    return support::readFile(path);
}

} // namespace

class TestTableWriter : public QObject
{
    Q_OBJECT

private slots:
    void matchesModelSave_data();
    void matchesModelSave();
    void emptyTables();
    void failedWriteKeepsTarget();
    void gzipTarget();
    void faultsKeepTarget_data();
    void faultsKeepTarget();
};

void TestTableWriter::matchesModelSave_data()
{
    QTest::addColumn<ExtensionData>("parameters");
    const QString tab = QStringLiteral("\t");
    // The three numbers are line ending, encoding and parsing standard, in that order, the fields
    // modelSaves hands to the model.
    QTest::newRow("csv rfc crlf") << ExtensionData("csv", ",", ",", 0, 0, 0);
    QTest::newRow("semicolon sparse lf") << ExtensionData("dsv", ";", ";", 1, 0, 3);
    QTest::newRow("tab all quotes") << ExtensionData("tsv", tab, tab, 1, 0, 2);
    QTest::newRow("pipe delimiter only") << ExtensionData("psv", "|", "|", 0, 0, 1);
    QTest::newRow("record separator") << ExtensionData("csv", ",", ",", 4, 0, 0);
    QTest::newRow("utf-16le") << ExtensionData("csv", ",", ",", 0, int(EncodingType::UTF16LE), 0);
    QTest::newRow("latin-1") << ExtensionData("csv", ",", ",", 1, int(EncodingType::ISO_8859_1), 0);
    QTest::newRow("windows-1251") << ExtensionData("csv", ",", ",", 1, int(EncodingType::WINDOWS_1251), 0);
    QTest::newRow("no delimiter") << ExtensionData("txt", "", "", 1, 0, 0);
}

void TestTableWriter::matchesModelSave()
{
    QFETCH(ExtensionData, parameters);
    // U+FEFF opens the file and could pass for a byte order mark. Latin-1 has neither Ж nor €, and
    // Windows-1251 has no é, so those formats also compare what happens to characters the encoding
    // lacks. The third row holds the delimiters of other formats.
    const Grid grid = {
        {QChar(0xFEFF) + QStringLiteral("bom-like"), "name", "a,b"},
        {"say \"hi\"", "", "line1\nline2"},
        {QString::fromUtf8("é Ж"), "x;y|z\tw", "\"lead"},
        {"", "", ""},
        {"cr\r", "end", QString::fromUtf8("€")},
    };
    QTemporaryDir dir;
    const QByteArray expected = modelSaves(grid, 3, parameters, dir.filePath("model.csv"));
    QCOMPARE(writerWrites(grid, parameters, dir.filePath("writer.csv")), expected);
}

void TestTableWriter::emptyTables()
{
    QTemporaryDir dir;
    const ExtensionData p("csv", ",", ",", 0, 0, 0);
    // Rows without columns are empty records.
    const Grid rowsOnly = {{}, {}, {}};
    QCOMPARE(writerWrites(rowsOnly, p, dir.filePath("a.csv")), modelSaves(rowsOnly, 0, p, dir.filePath("b.csv")));
    // Writing a.csv a second time replaces it: appending would give six line ends instead of
    // three.
    QCOMPARE(writerWrites(rowsOnly, p, dir.filePath("a.csv")), QByteArray("\r\n\r\n\r\n"));
    QCOMPARE(writerWrites(Grid(), p, dir.filePath("c.csv")), QByteArray());
    // A commit without records still creates the file.
    QVERIFY(QFile::exists(dir.filePath("c.csv")));
}

void TestTableWriter::failedWriteKeepsTarget()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("file");
    QVERIFY(support::writeFile(file, "x"));
    // A parent that is a regular file cannot hold the target.
    DelimitedTableWriter writer(DelimitedTableWriter::formatFor(ExtensionData("csv", ",", ",", 0, 0, 0)));
    QVERIFY(!writer.open(file + "/out.csv"));
    QVERIFY(!writer.errorString().isEmpty());
    QVERIFY(!writer.commit());

    const QString target = dir.filePath("keep.csv");
    QVERIFY(support::writeFile(target, "old"));
    {
        DelimitedTableWriter cancelled(DelimitedTableWriter::formatFor(ExtensionData("csv", ",", ",", 0, 0, 0)));
        // The inner block makes the destructor run before the target is read again; without a
        // commit the new record must not reach it.
        QVERIFY(cancelled.open(target));
        QVERIFY(cancelled.writeRecord({u"new"}));
    } // destroyed without commit
    QCOMPARE(support::readFile(target), QByteArray("old"));
}

void TestTableWriter::gzipTarget()
{
    QTemporaryDir dir;
    const Grid grid = {{"a", "b"}, {"1", "2"}};
    const QString gz = dir.filePath("t.csv.gz");
    const QByteArray written = writerWrites(grid, ExtensionData("csv", ",", ",", 1, 0, 0), gz);
    // Compression follows from the .gz in the file name, as the parameters are those of a plain
    // CSV. 1F 8B is the mark a gzip file begins with.
    QVERIFY(written.startsWith("\x1F\x8B"));
    QVERIFY(gzipDecompressFile(gz, dir.filePath("plain.csv")));
    QCOMPARE(support::readFile(dir.filePath("plain.csv")), QByteArray("a,b\n1,2\n"));
}

void TestTableWriter::faultsKeepTarget_data()
{
    QTest::addColumn<support::WriteFault>("fault");
    QTest::addColumn<QString>("name");
    for (const support::NamedWriteFault& f : support::kWriteFaults) {
        QTest::addRow("%s, plain", f.name) << f.fault << QStringLiteral("t.csv");
        QTest::addRow("%s, gzip", f.name) << f.fault << QStringLiteral("t.csv.gz");
    }
}

// A table written over an earlier file where it cannot be written whole: the commit fails and
// the earlier file stays byte for byte.
void TestTableWriter::faultsKeepTarget()
{
    QFETCH(support::WriteFault, fault);
    QFETCH(QString, name);
    support::FaultyFolder folder(fault);
    if (!folder.reason().isEmpty())
        QSKIP(qPrintable(folder.reason()));
    // The old file goes in before the fault is armed, since afterwards the folder may refuse it.
    QVERIFY(folder.addFile(name, "old"));
    QVERIFY(folder.arm());
    QCOMPARE(folder.run([&] {
        DelimitedTableWriter writer(DelimitedTableWriter::formatFor(ExtensionData("csv", ",", ",", 1, 0, 0)));
        if (!writer.open(folder.filePath(name)))
            return false;
        // Each record takes 38 bytes with its comma and line feed, 19000 in all before
        // compression. A failure at open, at a record or at commit ends in the same false.
        for (int row = 0; row < 500; ++row)
            if (!writer.writeRecord({u"a cell of some length", u"and another one"}))
                return false;
        return writer.commit();
    }),
             1);
    QCOMPARE(support::readFile(folder.filePath(name)), QByteArray("old"));
    // No temporary file may stay behind next to the old one.
    QCOMPARE(folder.entries(), QStringList{name});
}

QTEST_GUILESS_MAIN(TestTableWriter)
#include "test_table_writer.moc"
