/*
 * Checks how the delimiter, line ending, encoding and extension for a file are settled from a
 * table of extension rows, the file's name and its bytes. Slots ending in "_data" supply the rows
 * for the slot of the same name, which Qt Test runs once per row. Tests that need a file write it
 * into one shared temporary directory first, then compare the lookup's answer with the expected
 * value. Most expectations turn on which source wins: the row, the file's content or a built-in
 * fallback.
 */
#include "document/FileParameterLookup.h"

#include "core/GzipUtils.h"
#include "support/Files.h"

#include <QTemporaryDir>
#include <QtTest>

using support::writeFile;

namespace {

// The first text after the extension is the delimiter for loading, the second the one for saving.
// The rows differ on purpose: "csv" must be detected on load but has a fixed comma for saving,
// "(none)" serves names without a suffix, "u16" leaves the byte order open, and "bad" holds texts
// that cannot be used as a delimiter. Several tests depend on "txt" having no row here.
ExtensionDataVec defaultRows()
{
    // Two characters, a backslash and a "t", not a tab. The rows keep this written form, and
    // delimiterForTable turns it into the real character.
    const QString tab = QStringLiteral("\\t");
    return {
        ExtensionData("csv", "(auto)", ",", LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData("tsv", tab, tab, LineEndingType::CRLF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData("psv", "|", "|", LineEndingType::LF, EncodingType::UTF8, ParsingStandard::RFC_4180),
        ExtensionData("(none)", ";", ";", LineEndingType::LF, EncodingType::UTF8, ParsingStandard::DELIMITER_ONLY),
        ExtensionData("u16", ",", ",", LineEndingType::LF, EncodingType::UTF16, ParsingStandard::RFC_4180),
        ExtensionData("bad", "ab", "", LineEndingType::LF, EncodingType::UTF8, ParsingStandard::RFC_4180),
    };
}

} // namespace

class TestFileParameters : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one slot are still there for the next.
    // The names "missing" and "none.csv" must stay unwritten, because two tests need paths that do
    // not exist.
    QTemporaryDir m_dir;

private slots:
    void extensionFromPath_data()
    {
        // Column names and types must match the QFETCH lines of the test slot exactly, or the run
        // aborts.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/d/Data.CSV" << "csv";
        QTest::newRow("gzip") << "/d/data.tsv.gz" << "tsv";
        QTest::newRow("gzip upper") << "/d/data.TSV.GZ" << "tsv";
        // Once ".gz" is taken off, no suffix is left, so the fallback passed by the test applies.
        // It is given as "CSV" and expected as "csv", so the fallback is lowercased too.
        QTest::newRow("gzip without inner suffix") << "/d/data.gz" << "csv";
        QTest::newRow("gzip with trailing dot") << "/d/data..gz" << "csv";
        // The fallback is for gzip names only: a plain name without a suffix gives an empty
        // extension.
        QTest::newRow("no suffix") << "/d/README" << "";
        QTest::newRow("two suffixes") << "/d/report.2024.txt" << "txt";
    }
    void extensionFromPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QCOMPARE(getExtensionFromPath(path, "CSV"), extension);
    }

    void lookupsWithAndWithoutRow()
    {
        const ExtensionDataVec rows = defaultRows();
        // The row is found whatever the case of the extension, and its delimiter comes back in the
        // written form, not as a tab.
        QCOMPARE(getExtensionData(rows, "TSV").delimiter, QString("\\t"));
        // An extension without a row yields a record whose own extension is empty, which tells it
        // apart from a found row.
        const ExtensionData none = getExtensionData(rows, "txt");
        QVERIFY(none.extension.isEmpty());
        QCOMPARE(none.lineEnding, int(LineEndingType::LF));
        // Without a row the Save As and new-table lookups give CR LF (kept as found).
        QCOMPARE(getLineEndingForExtension(rows, "txt"), LineEndingType::CRLF);
        QCOMPARE(getLineEndingForExtension(rows, "psv"), LineEndingType::LF);
        QCOMPARE(getParsingStandardForExtension(rows, "(none)"), ParsingStandard::DELIMITER_ONLY);
        QCOMPARE(getEncodingForExtension(rows, "u16"), EncodingType::UTF16);
        QCOMPARE(getEncodingForExtension(rows, "txt"), EncodingType::UTF8);
    }

    void delimiterResolution_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("forLoad");
        QTest::addColumn<bool>("noDetection");
        QTest::addColumn<bool>("hasCurrent");
        QTest::addColumn<QString>("expected");
        // The current table's file is tab-separated.
        QTest::newRow("auto detects on the current file") << "csv" << true << false << true << "\t";
        QTest::newRow("auto without detection") << "csv" << true << true << true << ",";
        // With no file to look at, the "csv" row's text comes back unresolved, so a caller must
        // still expect "(auto)" here. The last row below, for an extension without a row, gives a
        // comma in the same situation.
        QTest::newRow("auto without a current table") << "csv" << true << false << false << "(auto)";
        // Saving takes the row's save delimiter and does not detect, even though the current file
        // is tab-separated.
        QTest::newRow("save delimiter of the row") << "csv" << false << false << true << ",";
        QTest::newRow("fixed row") << "psv" << true << false << true << "|";
        QTest::newRow("no row detects") << "txt" << true << false << true << "\t";
        QTest::newRow("no row without detection") << "txt" << true << true << true << ",";
        QTest::newRow("no row without a current table") << "txt" << true << false << false << ",";
    }
    void delimiterResolution()
    {
        QFETCH(QString, extension);
        QFETCH(bool, forLoad);
        QFETCH(bool, noDetection);
        QFETCH(bool, hasCurrent);
        QFETCH(QString, expected);
        const QString current = m_dir.filePath("current.tsv");
        QVERIFY(writeFile(current, "a\tb\tc\n1\t2\t3\n"));
        const std::optional<QString> path = hasCurrent ? std::optional<QString>(current) : std::nullopt;
        QCOMPARE(getDelimiterForExtension(defaultRows(), extension, forLoad, noDetection, path), expected);
    }

    void byteOrderGuess_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("expected");
        // The explicit length is needed because the text contains zero bytes; without it the array
        // would end at the first one and be empty. Avoid a digit from 0 to 7 straight after "\0",
        // as it would become part of the escape.
        QTest::newRow("utf-16 big-endian") << QByteArray("\0a\0b\0c\0d", 8) << 1 << 4;
        QTest::newRow("utf-16 little-endian") << QByteArray("a\0b\0c\0d\0", 8) << 1 << 5;
        // The first pair alone would read as a big-endian "a", yet the expected answer is
        // little-endian, as it is for an empty file.
        QTest::newRow("utf-16 three bytes") << QByteArray("\0a\0", 3) << 1 << 5;
        QTest::newRow("utf-16 empty") << QByteArray() << 1 << 5;
        QTest::newRow("utf-32 big-endian") << QByteArray("\0\0\0a\0\0\0b", 8) << 6 << 9;
        QTest::newRow("utf-32 little-endian") << QByteArray("a\0\0\0b\0\0\0", 8) << 6 << 10;
        // Bytes past the first 1000 are not looked at.
        QTest::newRow("only the first 1000 bytes")
            << (QByteArray("a\0", 2).repeated(500) + QByteArray("\0b", 2).repeated(2000))
            << 1 << 5;
    }
    // In the last row 1000 little-endian bytes are followed by 4000 big-endian ones, so a guess
    // over the whole file would see four times as many pairs of the other order.
    void byteOrderGuess()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(int, expected);
        const QString path = m_dir.filePath("utf.txt");
        QVERIFY(writeFile(path, bytes));
        QCOMPARE(int(guessUtfByteOrder(EncodingType(encoding), path)), expected);
        // A file that cannot be read leaves the encoding as it was passed in: 1 stays 1 and 6
        // stays 6.
        QCOMPARE(int(guessUtfByteOrder(EncodingType(encoding), m_dir.filePath("missing"))), encoding);
    }

    void openingFromRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("extension");
        // A detected delimiter is expected for both loading and saving: "a.csv" gives ";" twice,
        // although its row names a comma for saving.
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("lineEnding");
        QTest::addColumn<int>("encoding");
        // The line ending and the delimiter are the file's own; the row's line ending only for a file without a
        // record end.
        QTest::newRow("csv detects") << "a.csv" << QByteArray("x;y;z\n") << "csv" << ";" << ";" << 1 << 0;
        QTest::newRow("csv with CR LF") << "b.csv" << QByteArray("x,y\r\n1,2\r\n") << "csv" << "," << "," << 0 << 0;
        // There is no record end to read, so the CR LF of the "csv" row is used, which is 0 in the
        // line ending column; LF is 1.
        QTest::newRow("csv of one record") << "c.csv" << QByteArray("x,y") << "csv" << "," << "," << 0 << 0;
        QTest::newRow("txt without a row") << "notes.txt" << QByteArray("x|y|z\n") << "txt" << "|" << "|" << 1 << 0;
        QTest::newRow("txt with CR LF") << "crlf.txt" << QByteArray("x|y\r\n") << "txt" << "|" << "|" << 0 << 0;
        // The row's fixed ";" wins over the comma in the file, since only "(auto)", unusable texts
        // or a lacking row leave the choice open.
        QTest::newRow("no suffix uses (none)") << "README" << QByteArray("x,y\n") << "(none)" << ";" << ";" << 1 << 0;
        QTest::newRow("invalid row texts") << "a.bad" << QByteArray("x,y\n") << "bad" << "," << "," << 1 << 0;
        // The row says only UTF-16; the zero byte before each character settles it as big-endian,
        // 4. Without a record end the line ending is the row's LF.
        QTest::newRow("utf-16 guessed") << "a.u16" << QByteArray("\0x\0,\0y", 6) << "u16" << "," << "," << 1 << 4;
    }
    void openingFromRows()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, extension);
        QFETCH(QString, load);
        QFETCH(QString, save);
        QFETCH(int, lineEnding);
        QFETCH(int, encoding);
        const QString path = m_dir.filePath(name);
        QVERIFY(writeFile(path, bytes));
        const ExtensionData p = openingParameters(defaultRows(), path, std::nullopt);
        QCOMPARE(p.extension, extension);
        QCOMPARE(p.delimiter, load);
        QCOMPARE(p.saveDelimiter, save);
        QCOMPARE(p.lineEnding, lineEnding);
        QCOMPARE(p.encoding, encoding);
    }

    // A gzip file is not read for the delimiter: "(auto)" resolves without looking at its bytes.
    void gzipSkipsDetection()
    {
        const QString plain = m_dir.filePath("plain.csv");
        QVERIFY(writeFile(plain, "a;b;c\n1;2;3\n"));
        const QString gz = m_dir.filePath("report.csv.gz");
        QVERIFY(gzipCompressFile(plain, gz));
        // Both the archive's content and the file passed last are separated by semicolons, so the
        // expected comma shows that neither was used for detection.
        const ExtensionData p = openingParameters(defaultRows(), gz, std::optional<QString>(plain));
        QCOMPARE(p.extension, QString("csv"));
        QCOMPARE(p.delimiter, QString(","));
        QCOMPARE(p.saveDelimiter, QString(","));
        // The line ending is read through the compression: its first record ends in LF.
        QCOMPARE(p.lineEnding, int(LineEndingType::LF));
    }

    // A small archive that inflates to much more counts by its inflated size.
    void gzipLoadSize()
    {
        const QString plain = m_dir.filePath("big.csv");
        QVERIFY(writeFile(plain, QByteArray(200000, 'a')));
        const QString gz = m_dir.filePath("big.csv.gz");
        QVERIFY(gzipCompressFile(plain, gz));
        // Makes the next check meaningful: with under 10000 bytes on disk, a result of 200000 can
        // only come from the inflated content.
        QVERIFY(QFileInfo(gz).size() < 10000);
        QCOMPARE(loadSizeOf(gz), qint64(200000));
        QCOMPARE(loadSizeOf(plain), qint64(200000));
    }

    void givenParameters()
    {
        const QString path = m_dir.filePath("import.json.csv");
        QVERIFY(writeFile(path, "a|b\n"));
        ExtensionData given("(none)", "(auto)", "(auto)", LineEndingType::LF, EncodingType::UTF16,
                            ParsingStandard::RFC_4180);
        // The given record takes the place of the row lookup, but its "(none)" gives way to the
        // suffix of the path, and only the last suffix counts. Both "(auto)" texts are resolved
        // from the file.
        const ExtensionData p = openingParameters(defaultRows(), path, given, std::nullopt);
        QCOMPARE(p.extension, QString("csv"));
        QCOMPARE(p.delimiter, QString("|"));
        QCOMPARE(p.saveDelimiter, QString("|"));
        // Unreadable byte order is little-endian in this form.
        const ExtensionData missing = openingParameters(defaultRows(), m_dir.filePath("none.csv"), given, std::nullopt);
        QCOMPARE(missing.encoding, int(EncodingType::UTF16LE));
    }

    void delimiterTextsForTheTable()
    {
        QCOMPARE(delimiterForTable("\\t"), QString("\t"));
        QCOMPARE(delimiterForTable("tab"), QString("\t"));
        QCOMPARE(delimiterForTable("(none)"), QString());
        // There is no file to detect from at this point, so "(auto)" becomes a comma.
        QCOMPARE(delimiterForTable("(auto)"), QString(","));
        QCOMPARE(delimiterForTable(";"), QString(";"));
    }

    // "(auto)" is told apart and resolved in one place, whatever its case and spaces; every
    // other text, the empty one too, is left to its caller.
    void autoDelimiterText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isAuto");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("auto") << "(auto)" << true << ";";
        QTest::newRow("other case and spaces") << " (AUTO) " << true << ";";
        QTest::newRow("a delimiter") << "|" << false << "|";
        // Stays as written: turning "tab" into the character is left to delimiterForTable.
        QTest::newRow("tab text") << "tab" << false << "tab";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("none") << "(none)" << false << "(none)";
    }
    void autoDelimiterText()
    {
        QFETCH(QString, text);
        QFETCH(bool, isAuto);
        QFETCH(QString, resolved);
        const QString path = m_dir.filePath("semicolons.csv");
        // Semicolons, so that a detected result cannot be mistaken for the comma fallback.
        QVERIFY(writeFile(path, "a;b;c\n1;2;3\n"));
        QCOMPARE(isAutoDelimiterText(text), isAuto);
        QCOMPARE(resolveAutoDelimiter(text, path), resolved);
    }

    void largeFileThreshold_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("asks");
        // The threshold is in MiB and inclusive: 100 * 1048576 = 104857600 bytes asks, one byte
        // less does not.
        QTest::newRow("100 MiB at 100") << qint64(104857600) << 100 << true;
        QTest::newRow("one byte less") << qint64(104857599) << 100 << false;
        QTest::newRow("threshold 0 asks for empty files") << qint64(0) << 0 << true;
        // Starting from a qint64 keeps the whole product in 64 bits; with plain int factors it
        // would overflow.
        QTest::newRow("beyond 4 GiB") << qint64(5) * 1024 * 1024 * 1024 << 100 << true;
    }
    void largeFileThreshold()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, threshold);
        QFETCH(bool, asks);
        QCOMPARE(asksLargeFileQuestion(bytes, threshold), asks);
    }
};

// The include after this line brings in the meta-object code for the class defined here; it has to
// follow the class, and the program would not link without it.
QTEST_MAIN(TestFileParameters)
#include "test_file_parameters.moc"
