/*
 * Checks the helpers that guess a delimiter or line ending from file content, name the
 * configuration files, migrate a legacy configuration folder, split paths and normalize
 * extensions. A slot ending in _data fills a table, and Qt Test runs the slot of the same base
 * name once per row, which fetches the columns by name. Inputs go to real files through
 * writeTestFile, and the outcome of a migration is read back through readTestFile. Detection tests
 * share the scratch directory m_dir, while the migration tests, which depend on a folder's exact
 * contents, create their own.
 */
#include "core/ConfigPaths.h"
#include "core/DelimiterDetection.h"
#include "core/FilePaths.h"
#include "core/GzipUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A short write counts as failure just like a failed open, so a QVERIFY around the call stops the
// test before a broken setup can look like a wrong result. WriteOnly truncates, which lets table
// rows reuse one file name. The QFile closes on return, so the bytes are flushed before the tested
// function opens the path.
bool writeTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened yields a marker text instead of an empty array, so a missing file
// cannot pass for an empty one in a comparison.
QByteArray readTestFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void detectDelimiter_data();
    void detectDelimiter();
    void detectDelimiterWithoutFile();
    void delimiterForExtension_data();
    void delimiterForExtension();
    void detectLineEnding_data();
    void detectLineEnding();
    void detectLineEndingThroughGzip();

    void configLocation();
    void configPathsOfApplication();
    void migrateWithoutLegacyFolder();
    void migrateReplacesAndRemovesLegacyFolder();
    void migrateKeepsWhatCannotMove();

    void splitFilePathOfFiles_data();
    void splitFilePathOfFiles();
    void splitFilePathOfFolder();
    void splitFilePathOfMissingPath();
    void normalizeFileExtension_data();
    void normalizeFileExtension();

    void toCharVector();

private:
    // Lives as long as the test object, so files written by one slot are still there for the next.
    // Names that a test expects to be absent, such as missing.csv or program, must therefore not
    // be created by another slot.
    QTemporaryDir m_dir;
};

void TestPaths::detectDelimiter_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty file") << QByteArray() << ",";
    QTest::newRow("semicolons") << QByteArray("a;b;c") << ";";
    // Three tabs against three pipes: with equal counts the tab is preferred.
    QTest::newRow("tabs beat pipes on a tie") << QByteArray("a\tb|c\td|e\tf|g") << "\t";
    QTest::newRow("commas beat semicolons on a tie") << QByteArray("a,b;c,d;e") << ",";
    QTest::newRow("carets") << QByteArray("x^y^z") << "^";
    // The literal is split because a hex escape takes in as many hex digits as follow; in one
    // piece, the b and c would become part of the escapes. Two unit separators outnumber the
    // single comma.
    QTest::newRow("unit separators") << QByteArray("a\x1f" "b\x1f" "c,d") << QString(QChar(0x1F));
    QTest::newRow("no candidate") << QByteArray("plain text\n") << ",";
    // These two rows fix the sample at the first 10000 bytes. With 10000 x's the semicolons begin
    // just past it and the comma default applies; with 9999, one semicolon falls on the last
    // sampled byte and is enough to win.
    QTest::newRow("beyond the sample") << QByteArray(10000, 'x') + QByteArray(";;;;") << ",";
    QTest::newRow("last byte of the sample") << QByteArray(9999, 'x') + QByteArray(";;;;") << ";";
    // Every character is followed by a zero byte, as in little-endian UTF-16. The two pipe bytes
    // are still found, so the zero bytes in between must not end the count.
    QByteArray utf16;
    for (char c : QByteArray("a|b|c"))
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    QTest::newRow("utf-16 bytes counted raw") << utf16 << "|";
}

void TestPaths::detectDelimiter()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(QStringLiteral("detect.txt"));
    QVERIFY(writeTestFile(path, content));
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class. The other tests named after their function do the same.
    QCOMPARE(::detectDelimiter(path), expected);
}

void TestPaths::detectDelimiterWithoutFile()
{
    // An empty path and an absent file get the comma, the same answer as a readable file without a
    // candidate, so the result does not tell a caller whether reading worked.
    QCOMPARE(::detectDelimiter(QString()), QStringLiteral(","));
    QCOMPARE(::detectDelimiter(m_dir.filePath(QStringLiteral("missing.csv"))), QStringLiteral(","));
    // A folder opens but yields no bytes.
    QCOMPARE(::detectDelimiter(m_dir.path()), QStringLiteral(","));
}

namespace {

// The text in UTF-16 code units of either byte order.
QByteArray utf16(const QByteArray& text, bool big_endian)
{
    QByteArray bytes;
    // Pads each byte with one zero byte, which is correct for ASCII text: 'a' becomes 61 00, or 00
    // 61 in big-endian order.
    for (char c : text)
        bytes += big_endian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    return bytes;
}

} // namespace

void TestPaths::detectLineEnding_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("expected"); // -1: none found

    const int utf8 = EncodingType::UTF8;
    const int rfc = ParsingStandard::RFC_4180;
    // The first ending decides: here the LF after b wins although a CR LF follows, and the next
    // row has the two the other way round.
    QTest::newRow("LF") << QByteArray("a,b\n1,2\r\n") << utf8 << rfc << int(LineEndingType::LF);
    QTest::newRow("CR LF") << QByteArray("a,b\r\n1,2\n") << utf8 << rfc << int(LineEndingType::CRLF);
    QTest::newRow("record separator") << QByteArray("a\x1f" "b\x1e" "1\x1f" "2") << utf8 << rfc
                                      << int(LineEndingType::RECORD_SEPARATOR);
    QTest::newRow("one record without an end") << QByteArray("a,b") << utf8 << rfc << -1;
    QTest::newRow("empty file") << QByteArray() << utf8 << rfc << -1;
    // A CR counts only together with the LF after it. Neither a CR followed by other text nor one
    // as the last byte of the file is an ending.
    QTest::newRow("lone CR") << QByteArray("a,b\r1,2\r") << utf8 << rfc << -1;
    QTest::newRow("CR at the very end") << QByteArray("a,b\r") << utf8 << rfc << -1;
    // The LF belongs to the quoted field, so the search goes on to the CR LF that really ends the
    // record.
    QTest::newRow("line break inside quotes") << QByteArray("\"x\ny\",b\r\n1,2\r\n") << utf8 << rfc
                                              << int(LineEndingType::CRLF);
    // The two quotes after x stand for one literal quote, so the field is still open at the LF.
    QTest::newRow("doubled quote stays inside") << QByteArray("\"x\"\"\ny\",b\r\n") << utf8 << rfc
                                                << int(LineEndingType::CRLF);
    // The quote after 5 is not at the start of its field and opens nothing; otherwise the LF after
    // b would be swallowed and the later CR LF reported.
    QTest::newRow("quote inside a field is text") << QByteArray("5\" disk,b\n1,\"2\r\n\"\r\n") << utf8
                                                  << rfc << int(LineEndingType::LF);
    // Nearly the content of the quoted row above, but under this standard quotes are plain text,
    // so the LF after x already ends the first record.
    QTest::newRow("delimiter only: no quoting") << QByteArray("\"x\ny\",b\r\n") << utf8
                                                << int(ParsingStandard::DELIMITER_ONLY) << int(LineEndingType::LF);
    QTest::newRow("UTF-16LE") << utf16("a,\"b\nc\"\r\n", false) << int(EncodingType::UTF16LE) << rfc
                              << int(LineEndingType::CRLF);
    QTest::newRow("UTF-16BE") << utf16("a,b\n", true) << int(EncodingType::UTF16_BE_DETECTED) << rfc
                              << int(LineEndingType::LF);
    QByteArray utf32;
    for (char c : QByteArray("a,b\r\n"))
        utf32 += QByteArray(1, c) + QByteArray(3, '\0');
    QTest::newRow("UTF-32LE") << utf32 << int(EncodingType::UTF32LE) << rfc << int(LineEndingType::CRLF);
    QTest::newRow("first record past 64 KiB") << QByteArray(70000, 'x') + "\r\n" << utf8 << rfc
                                              << int(LineEndingType::CRLF);
    // The CR is at offset 65535 and the LF at 65536, so a reader working in 64 KiB pieces gets
    // them in different pieces and has to carry the CR over.
    QTest::newRow("CR LF split by a read") << QByteArray(65535, 'x') + "\r\n" << utf8 << rfc
                                           << int(LineEndingType::CRLF);
}

void TestPaths::detectLineEnding()
{
    QFETCH(QByteArray, content);
    QFETCH(int, encoding);
    QFETCH(int, standard);
    QFETCH(int, expected);
    const QString path = m_dir.filePath(QStringLiteral("ending.csv"));
    QVERIFY(writeTestFile(path, content));
    const std::optional<LineEndingType> found =
        ::detectLineEnding(path, EncodingType(encoding), ',', ParsingStandard(standard));
    // Maps an empty result to the -1 used in the table, which works as long as no enumerator has
    // that value.
    QCOMPARE(found ? int(*found) : -1, expected);
}

void TestPaths::detectLineEndingThroughGzip()
{
    const QString plain = m_dir.filePath(QStringLiteral("plain.csv"));
    QVERIFY(writeTestFile(plain, "a,b\n1,2\n"));
    const QString gz = m_dir.filePath(QStringLiteral("plain.csv.gz"));
    QVERIFY(gzipCompressFile(plain, gz));
    // The ending must come from the unpacked text, not from the compressed bytes. The check after
    // it shows that a missing file gives an empty optional, the same as a file without an ending.
    QCOMPARE(::detectLineEnding(gz, EncodingType::UTF8, ',', ParsingStandard::RFC_4180),
             std::optional<LineEndingType>(LineEndingType::LF));
    QCOMPARE(::detectLineEnding(m_dir.filePath(QStringLiteral("missing.csv")), EncodingType::UTF8, ',',
                                ParsingStandard::RFC_4180),
             std::nullopt);
}

void TestPaths::delimiterForExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");
    QTest::newRow("csv") << "csv" << ",";
    QTest::newRow("tsv") << "tsv" << "\t";
    QTest::newRow("tab") << "tab" << "\t";
    QTest::newRow("dsv") << "dsv" << ";";
    QTest::newRow("psv") << "psv" << "|";
    // The lookup is exact: TSV and .psv both fall back to the comma. An extension has to be in the
    // form normalizeFileExtension returns, in lower case and without its dot, to be recognised.
    QTest::newRow("case-sensitive") << "TSV" << ",";
    QTest::newRow("with a dot") << ".psv" << ",";
    QTest::newRow("other") << "txt" << ",";
    QTest::newRow("empty") << "" << ",";
}

void TestPaths::delimiterForExtension()
{
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    QCOMPARE(::delimiterForExtension(extension), expected);
}

void TestPaths::configLocation()
{
    // This folder is deliberately not created, because the last check of the test relies on its
    // absence.
    const QString program = m_dir.filePath(QStringLiteral("program"));
    const ConfigLocation location(program);
    const QString config = program + QStringLiteral("/config");
    QCOMPARE(location.dirPath(), config);
    QCOMPARE(location.settingsUserFilePath(), config + QStringLiteral("/Settings (User).csv"));
    QCOMPARE(location.shortcutsUserFilePath(), config + QStringLiteral("/Shortcuts (User).csv"));
    QCOMPARE(location.fileExtensionsUserFilePath(), config + QStringLiteral("/File Extensions (User).csv"));
    QCOMPARE(location.cliCommandsFilePath(), config + QStringLiteral("/CLI Commands.json"));
    QCOMPARE(location.tutorialFilePath(), config + QStringLiteral("/Tutorial (Fake Data).csv"));
    QCOMPARE(location.themesDirPath(), config + QStringLiteral("/Themes"));
    // Naming a path creates nothing.
    QVERIFY(!QFileInfo::exists(program));
}

void TestPaths::configPathsOfApplication()
{
    // The free functions must give the same file names as ConfigLocation, rooted beside the
    // running executable. Only strings are compared, so the folder need not exist.
    const QString config = QCoreApplication::applicationDirPath() + QStringLiteral("/config");
    QCOMPARE(configDirPath(), config);
    QCOMPARE(settingsUserFilePath(), config + QStringLiteral("/Settings (User).csv"));
    QCOMPARE(shortcutsUserFilePath(), config + QStringLiteral("/Shortcuts (User).csv"));
    QCOMPARE(fileExtensionsUserFilePath(), config + QStringLiteral("/File Extensions (User).csv"));
    QCOMPARE(cliCommandsFilePath(), config + QStringLiteral("/CLI Commands.json"));
    QCOMPARE(tutorialFilePath(), config + QStringLiteral("/Tutorial (Fake Data).csv"));
    QCOMPARE(themesDirPath(), config + QStringLiteral("/Themes"));
}

void TestPaths::migrateWithoutLegacyFolder()
{
    QTemporaryDir dir;
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Settings (User).csv")), "current"));
    migrateLegacyConfigFolder(dir.path());
    // Listing the whole directory also catches a stray folder or file that the call might leave
    // behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Settings (User).csv")});
    QCOMPARE(readTestFile(dir.filePath(QStringLiteral("Settings (User).csv"))), QByteArray("current"));
}

void TestPaths::migrateReplacesAndRemovesLegacyFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Quillgrid")));
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Settings (User).csv")), "current"));
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Quillgrid/Settings (User).csv")), "legacy settings"));
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Quillgrid/Shortcuts (User).csv")), "legacy shortcuts"));
    // A leading dot hides the file on Unix, where a plain directory listing skips it. If it were
    // skipped, it would stay behind and the legacy folder could not disappear.
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Quillgrid/.hidden")), "hidden"));

    migrateLegacyConfigFolder(dir.path());

    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Quillgrid"))));
    // On a name clash the legacy content wins over the current file.
    QCOMPARE(readTestFile(dir.filePath(QStringLiteral("Settings (User).csv"))), QByteArray("legacy settings"));
    QCOMPARE(readTestFile(dir.filePath(QStringLiteral("Shortcuts (User).csv"))), QByteArray("legacy shortcuts"));
    QCOMPARE(readTestFile(dir.filePath(QStringLiteral(".hidden"))), QByteArray("hidden"));
}

void TestPaths::migrateKeepsWhatCannotMove()
{
    QTemporaryDir dir;
    QDir config(dir.path());
    QVERIFY(config.mkdir(QStringLiteral("Quillgrid")));
    // A folder in the way can be neither copied over nor removed as a file.
    QVERIFY(config.mkdir(QStringLiteral("blocked.csv")));
    // The file inside keeps the blocking folder from being empty, so a plain directory removal
    // cannot clear it either.
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("blocked.csv/inside")), "x"));
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Quillgrid/blocked.csv")), "stays"));
    QVERIFY(writeTestFile(dir.filePath(QStringLiteral("Quillgrid/moved.csv")), "moves"));

    migrateLegacyConfigFolder(dir.path());

    // An entry that cannot move keeps its content in the legacy folder, which must then survive,
    // while the other entries are still moved.
    QCOMPARE(readTestFile(dir.filePath(QStringLiteral("Quillgrid/blocked.csv"))), QByteArray("stays"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Quillgrid/moved.csv"))));
    QCOMPARE(readTestFile(dir.filePath(QStringLiteral("moved.csv"))), QByteArray("moves"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("blocked.csv"))).isDir());
}

void TestPaths::splitFilePathOfFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("two dots") << "report.final.csv" << "report.final" << "csv";
    // The split is at the last dot. Without a dot both parts are empty, unlike QFileInfo, which
    // would give README as the base name; use fileName to show such a file.
    QTest::newRow("no dot") << "README" << "" << "";
    QTest::newRow("leading dot") << ".profile" << "" << "profile";
    QTest::newRow("trailing dot") << "notes." << "notes" << "";
    QTest::newRow("double dot") << "a..csv" << "a." << "csv";
}

void TestPaths::splitFilePathOfFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, baseName);
    QFETCH(QString, suffix);

    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("data")));
    const QString folder = root.filePath(QStringLiteral("data"));
    const QString path = folder + QLatin1Char('/') + name;
    QVERIFY(writeTestFile(path, "12345"));

    const FilePathParts parts = splitFilePath(path);
    // The kind is 1 for a file and 0 for a folder.
    QCOMPARE(parts.kind, 1);
    QCOMPARE(parts.fileName, name);
    QCOMPARE(parts.filePath, path);
    QCOMPARE(parts.folderName, QStringLiteral("data"));
    QCOMPARE(parts.folderPath, QFileInfo(folder).absoluteFilePath());
    QCOMPARE(parts.suffix, suffix);
    QCOMPARE(parts.baseName, baseName);
    QCOMPARE(parts.size, qint64(5));
}

void TestPaths::splitFilePathOfFolder()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("reports")));
    const QString folder = QFileInfo(root.filePath(QStringLiteral("reports"))).absoluteFilePath();

    const FilePathParts parts = splitFilePath(folder);
    // For a folder the folder fields describe the folder itself, not its parent, and the file
    // fields stay empty.
    QCOMPARE(parts.kind, 0);
    QCOMPARE(parts.folderName, QStringLiteral("reports"));
    QCOMPARE(parts.folderPath, folder);
    QVERIFY(parts.fileName.isEmpty());
    QVERIFY(parts.filePath.isEmpty());
    QVERIFY(parts.suffix.isEmpty());
    QVERIFY(parts.baseName.isEmpty());
    QCOMPARE(parts.size, qint64(0));
}

void TestPaths::splitFilePathOfMissingPath()
{
    const FilePathParts parts = splitFilePath(m_dir.filePath(QStringLiteral("missing/data.csv")));
    // A missing path also reports kind 1, so the kind alone does not prove that a file exists;
    // here filePath is empty too.
    QCOMPARE(parts.kind, 1);
    QVERIFY(parts.fileName.isEmpty());
    QVERIFY(parts.filePath.isEmpty());
    QVERIFY(parts.folderName.isEmpty());
    QVERIFY(parts.folderPath.isEmpty());
    QVERIFY(parts.suffix.isEmpty());
    QVERIFY(parts.baseName.isEmpty());
    QCOMPARE(parts.size, qint64(0));
}

void TestPaths::normalizeFileExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "";
    // Blanks have to go before the dot is looked for, since the dot is not the first character of
    // the raw text. One leading dot is removed, so "..csv" in the next row keeps its second.
    QTest::newRow("dot, case and blanks") << " .CSV " << "csv";
    QTest::newRow("one dot removed") << "..csv" << ".csv";
    QTest::newRow("plain") << "tsv" << "tsv";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("only a dot") << "." << "";
}

void TestPaths::normalizeFileExtension()
{
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    QCOMPARE(::normalizeFileExtension(extension), expected);
}

void TestPaths::toCharVector()
{
    // The explicit length 3 is needed because the zero byte would otherwise end the literal after
    // a. The copy must go by size and not stop at that byte.
    const QByteArray shortBytes("a\0b", 3);
    const CharVec shortVec = ::toCharVector(shortBytes);
    QCOMPARE(shortVec.size(), std::size_t(3));
    QCOMPARE(QByteArray(shortVec.data(), int(shortVec.size())), shortBytes);

    const QByteArray longBytes(100, 'z');
    const CharVec longVec = ::toCharVector(longBytes);
    QCOMPARE(QByteArray(longVec.data(), int(longVec.size())), longBytes);

    QVERIFY(::toCharVector(QByteArray()).empty());
}

// Creates the application object that applicationDirPath needs in configPathsOfApplication. The
// moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPaths)
#include "test_paths.moc"
