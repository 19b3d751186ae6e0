/*
 * Checks gzip compression and decompression of files by writing inputs into a temporary folder,
 * calling the functions under test, and comparing the resulting files and error texts. A new
 * folder is made before each test and each data row, so no row sees another's files. The round
 * trip inflates the compressor's output with zlib directly before the decompressor reads it, so
 * matching mistakes in the two cannot cancel out. The failure tests damage, cut or block files and
 * pin the message as well as what is left on disk.
 */
#include "core/GzipUtils.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

namespace {

// References to functions, so the helpers are called under short names without a wrapper.
constexpr auto& readAll = support::readFile;
constexpr auto& writeAll = support::writeFile;

// Table-like text with some binary bytes (NUL, high bytes), so the copy must be byte-exact.
QByteArray sampleBytes(int size)
{
    // Appends whole rows until the size is reached, then cuts the last one. Size 0 skips the loop
    // and gives an empty array.
    QByteArray bytes;
    // The extra 64 bytes leave room for the last row, which may run past the requested size before
    // it is cut.
    bytes.reserve(size + 64);
    // Seeding with the size makes the bytes repeatable: the same size gives the same content in
    // each run.
    QRandomGenerator random(size);
    for (int row = 0; bytes.size() < size; ++row) {
        bytes += "row " + QByteArray::number(row) + ",\xc3\xa9t\xc3\xa9," + QByteArray::number(random.bounded(1000));
        // The length 4 is needed because the text starts with a NUL, where a constructor without a
        // length would stop. Rows 0, 7, 14 and so on get this ending, the others a plain newline.
        bytes += (row % 7 == 0) ? QByteArray("\0\xff\r\n", 4) : QByteArray("\n");
    }
    bytes.truncate(size);
    return bytes;
}

// Inflates gzip data without the code under test, to check what the compressor wrote.
QByteArray inflateGzip(const QByteArray& gz, bool* ok)
{
    // Zeroed fields make zlib use its default allocator and start without input.
    z_stream stream{};
    *ok = false;
    // Adding 16 to the window bits makes zlib accept the gzip format only, so raw or zlib-wrapped
    // data would fail here. On an early return ok is still false.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    QByteArray out;
    char buffer[16384];
    // zlib declares the input pointer non-const by default, but inflate only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    stream.avail_in = static_cast<uInt>(gz.size());
    int result = Z_OK;
    // Runs until the stream ends or zlib reports an error. Input that stops too early cannot hang
    // it: a call that makes no progress returns Z_BUF_ERROR.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is what was left unused, so the difference is what this call produced. With
        // 16384 bytes of room and 384 left, 16000 are appended.
        out.append(buffer, static_cast<qsizetype>(sizeof(buffer) - stream.avail_out));
    }
    // Frees zlib's internal state but leaves avail_in readable. The result counts as good only if
    // the stream ended properly and no bytes follow it.
    inflateEnd(&stream);
    *ok = result == Z_STREAM_END && stream.avail_in == 0;
    return out;
}

// The part shared by read failures; a bracket with the code and zlib's text follows it in the
// messages compared below.
QString readFailurePrefix(const QString& input)
{
    return QStringLiteral("Failed while reading gzip data from '%1'.").arg(input);
}

// The complete text expected when the fault shows up only as the reader is closed, so it is
// compared whole and not as a prefix.
QString finalizeReadText(const QString& input, int code)
{
    return QStringLiteral("Failed to finalize gzip read for '%1' (zlib error %2).").arg(input).arg(code);
}

} // namespace

// QtTest pairs each slot with the _data slot of the same name and runs it once per row. Slots
// without one run once.
class TestGzip : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void isGzipPath_data();
    void isGzipPath();
    void roundTrip_data();
    void roundTrip();
    void decompressPlainDataCopiesIt();
    void decompressReplacesExistingOutput();
    void createsOutputFolders();
    void folderThatCannotBeMade();
    void missingInput_data();
    void missingInput();
    void emptyOutputPath();
    void outputThatCannotBeOpened();
    void damagedGzipFails_data();
    void damagedGzipFails();
    void truncatedGzipFails_data();
    void truncatedGzipFails();
    void fullDiskFails_data();
    void fullDiskFails();
    void nullErrorPointer();
    void errorTextOfHandle();

private:
    // Only joins the names and creates nothing. It needs the folder that init() makes.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString makeGzip(const QString& name, const QByteArray& content);

    // Owns the current test's folder. Assigning a new one destroys the old object, which deletes
    // its folder and contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QtTest calls this before each test function and each data row, and does not run the test itself
// if the check here fails.
void TestGzip::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Writes the content to name.src and compresses that to name, so the plain copy stays beside the
// result. An empty return means that writing or compressing failed. It uses the compressor under
// test, so tests built on it depend on that working.
QString TestGzip::makeGzip(const QString& name, const QByteArray& content)
{
    const QString plain = path(name + QStringLiteral(".src"));
    const QString gz = path(name);
    if (!writeAll(plain, content) || !gzipCompressFile(plain, gz))
        return {};
    return gz;
}

// The rows pin that only the end of the file name counts, in either case, and that the dot is part
// of the suffix.
void TestGzip::isGzipPath_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<bool>("gzip");

    // QtTest stores a string literal as a QString, which matches the column's type.
    QTest::newRow("csv.gz") << "table.csv.gz" << true;
    QTest::newRow("upper case") << "TABLE.GZ" << true;
    QTest::newRow("mixed case with folder") << "/data/x/table.Gz" << true;
    QTest::newRow("gz in the middle") << "table.gz.csv" << false;
    QTest::newRow("tgz") << "table.tgz" << false;
    QTest::newRow("folder named .gz") << "archive.gz/table.csv" << false;
    QTest::newRow("no suffix") << "gz" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGzip::isGzipPath()
{
    QFETCH(QString, filePath);
    QFETCH(bool, gzip);
    // The leading :: is needed because the slot of the same name hides the free function.
    QCOMPARE(::isGzipPath(filePath), gzip);
}

// The sizes sit on and around 65536 bytes, where a loop reading in blocks of that size could lose
// or repeat a byte. 300000 bytes make four such blocks and a rest of 37856.
void TestGzip::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << 0 << "empty.csv";
    QTest::newRow("one byte") << 1 << "one.csv";
    QTest::newRow("one chunk minus one") << 65535 << "a.csv";
    QTest::newRow("exactly one chunk") << 65536 << "b.csv";
    QTest::newRow("one chunk plus one") << 65537 << "c.csv";
    QTest::newRow("several chunks") << 300000 << "d.csv";
    // The literal is split before "bla" because b is a hex digit and would be taken into the
    // escape before it. The slash puts the file into a subfolder, also with a non-ASCII name.
    QTest::newRow("non-ASCII names") << 5000 << QString::fromUtf8("t\xc3\xa1" "bla \xc3\xbc/d\xc3\xa4ten \xe2\x82\xac.csv");
}

// Compresses, checks the result with zlib alone, then decompresses and compares with the original
// bytes.
void TestGzip::roundTrip()
{
    QFETCH(int, size);
    QFETCH(QString, name);

    const QByteArray content = sampleBytes(size);
    const QString plain = path(name);
    // The helper writes the input itself, so the subfolder of the non-ASCII row has to exist
    // first.
    QVERIFY(QDir().mkpath(QFileInfo(plain).absolutePath()));
    QVERIFY(writeAll(plain, content));
    const QString gz = plain + QStringLiteral(".gz");
    const QString restored = plain + QStringLiteral(".out");

    // Starting with a text shows that success empties the error string and does not merely leave
    // it alone.
    QString error = QStringLiteral("stale");
    QVERIFY2(gzipCompressFile(plain, gz, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    const QByteArray compressed = readAll(gz);
    // The two bytes that start a gzip file. They are required for empty input too, which must
    // still give a valid gzip file.
    QVERIFY(compressed.startsWith("\x1f\x8b"));
    bool ok = false;
    QCOMPARE(inflateGzip(compressed, &ok), content);
    QVERIFY(ok);
    // Header and trailer add 18 bytes or more, so the empty and one-byte inputs grow and are left
    // out of this check.
    if (size > 1000)
        QVERIFY(compressed.size() < size);

    error = QStringLiteral("stale");
    QVERIFY2(gzipDecompressFile(gz, restored, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(readAll(restored), content);
    QCOMPARE(readAll(plain), content); // the input is left alone
}

void TestGzip::decompressPlainDataCopiesIt()
{
    // zlib's reader passes data without a gzip header through unchanged.
    const QByteArray content = sampleBytes(70000);
    // The name ends in .gz but the content starts with "row 0", so the bytes decide and not the
    // suffix.
    QVERIFY(writeAll(path("plain.gz"), content));
    QString error;
    QVERIFY2(gzipDecompressFile(path("plain.gz"), path("plain.csv"), &error), qPrintable(error));
    QCOMPARE(readAll(path("plain.csv")), content);
}

void TestGzip::decompressReplacesExistingOutput()
{
    const QString gz = makeGzip("short.gz", "a,b\n");
    QVERIFY(!gz.isEmpty());
    // The old file is far longer than the four new bytes, so a writer that did not cut it first
    // would leave a tail behind.
    QVERIFY(writeAll(path("out.csv"), sampleBytes(100000)));
    QVERIFY(gzipDecompressFile(gz, path("out.csv")));
    QCOMPARE(readAll(path("out.csv")), QByteArray("a,b\n"));
}

void TestGzip::createsOutputFolders()
{
    QVERIFY(writeAll(path("in.csv"), "x,y\n1,2\n"));
    // Two folder levels are missing here, so creating just the last one would not be enough.
    const QString gz = path("new/deeper/in.csv.gz");
    QString error;
    QVERIFY2(gzipCompressFile(path("in.csv"), gz, &error), qPrintable(error));
    QVERIFY(QFileInfo(gz).isFile());

    const QString restored = path("other/level/in.csv");
    QVERIFY2(gzipDecompressFile(gz, restored, &error), qPrintable(error));
    QCOMPARE(readAll(restored), QByteArray("x,y\n1,2\n"));

    // The argument is the path of a file; the folder above it is what gets made.
    QVERIFY(ensureParentDirectory(path("third/x.csv")));
    QVERIFY(QFileInfo(path("third")).isDir());
    QVERIFY(ensureParentDirectory(path("third/x.csv"))); // an existing folder is fine
}

void TestGzip::folderThatCannotBeMade()
{
    // A regular file stands where a folder would have to be created.
    QVERIFY(writeAll(path("blocker"), "not a folder"));
    QVERIFY(writeAll(path("in.csv"), "a\n"));
    const QString gz = makeGzip("in.gz", "a\n");
    // The message names the whole folder that was wanted, not the file that stands in its way.
    const QString expected = QStringLiteral("Failed to create directory '%1'.").arg(path("blocker/sub"));

    QString error;
    QVERIFY(!ensureParentDirectory(path("blocker/sub/out.csv"), &error));
    QCOMPARE(error, expected);
    // The same failure without an error string, which is optional.
    QVERIFY(!ensureParentDirectory(path("blocker/sub/out.csv")));

    error.clear();
    QVERIFY(!gzipCompressFile(path("in.csv"), path("blocker/sub/out.gz"), &error));
    QCOMPARE(error, expected);
    error.clear();
    QVERIFY(!gzipDecompressFile(gz, path("blocker/sub/out.csv"), &error));
    QCOMPARE(error, expected);
    // The blocking file must neither be replaced nor emptied by the attempts.
    QCOMPARE(readAll(path("blocker")), QByteArray("not a folder"));

    // A relative path names the folder by its absolute form.
    const QString previous = QDir::currentPath();
    // The working directory belongs to the whole process, so the result is stored first and
    // checked after the old directory is back. A failing check returns at once and would otherwise
    // leave later tests in a folder that gets deleted.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    error.clear();
    const bool made = ensureParentDirectory(QStringLiteral("blocker/rel/out.csv"), &error);
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(!made);
    QCOMPARE(error, QStringLiteral("Failed to create directory '%1'.").arg(path("blocker/rel")));
}

// The texts keep %1 open, because the full path is known only once the row's temporary folder
// exists.
void TestGzip::missingInput_data()
{
    QTest::addColumn<bool>("compress");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");

    QTest::newRow("compress, no file") << true << "missing.csv" << "Input file '%1' does not exist or is not a file.";
    QTest::newRow("compress, a folder") << true << "folder" << "Input file '%1' does not exist or is not a file.";
    QTest::newRow("decompress, no file") << false << "missing.gz" << "Input gzip file '%1' does not exist or is not a file.";
    QTest::newRow("decompress, a folder") << false << "folder" << "Input gzip file '%1' does not exist or is not a file.";
}

void TestGzip::missingInput()
{
    QFETCH(bool, compress);
    QFETCH(QString, input);
    QFETCH(QString, text);

    // Made for each row, so the folder rows meet an existing path that is not a file.
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    const QString inputPath = path(input);
    // The folder "sub" does not exist, so its absence afterwards shows that the input is checked
    // before any output folder is made.
    const QString output = path("sub/out");
    QString error;
    const bool result = compress ? gzipCompressFile(inputPath, output, &error)
                                 : gzipDecompressFile(inputPath, output, &error);
    QVERIFY(!result);
    QCOMPARE(error, text.arg(inputPath));
    QVERIFY(!QFileInfo::exists(path("sub"))); // nothing was created
}

// Both inputs are valid, so the error can come only from the empty output path.
void TestGzip::emptyOutputPath()
{
    QVERIFY(writeAll(path("in.csv"), "a\n"));
    const QString gz = makeGzip("in.gz", "a\n");
    QString error;
    QVERIFY(!gzipCompressFile(path("in.csv"), QString(), &error));
    QCOMPARE(error, QStringLiteral("Output path is empty."));
    error.clear();
    QVERIFY(!gzipDecompressFile(gz, QString(), &error));
    QCOMPARE(error, QStringLiteral("Output path is empty."));
}

void TestGzip::outputThatCannotBeOpened()
{
    // An existing folder cannot be opened as a file, whatever the process's rights.
    QVERIFY(writeAll(path("in.csv"), "a\n"));
    const QString gz = makeGzip("in.gz", "a\n");
    const QString folder = path("target");
    QVERIFY(QDir(m_dir->path()).mkdir("target"));
    // A file inside the folder shows afterwards that a failed open did not clear the target.
    QVERIFY(writeAll(path("target/keep.txt"), "kept"));

    QString error;
    QVERIFY(!gzipCompressFile(path("in.csv"), folder, &error));
    QCOMPARE(error, QStringLiteral("Failed to open gzip file '%1' for writing.").arg(folder));
    QVERIFY(QFileInfo(folder).isDir());

    error.clear();
    QVERIFY(!gzipDecompressFile(gz, folder, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Failed to open output file '%1': ").arg(folder)), qPrintable(error));
    // The longer text shows that a reason follows the colon; its wording depends on the system and
    // is not compared.
    QVERIFY(error.size() > QStringLiteral("Failed to open output file '%1': ").arg(folder).size());
    QCOMPARE(readAll(path("target/keep.txt")), QByteArray("kept"));
}

// A gzip file ends with a four-byte checksum and a four-byte length. Offset 8 from the end is
// therefore the first checksum byte and offset 4 the first length byte.
void TestGzip::damagedGzipFails_data()
{
    QTest::addColumn<int>("offsetFromEnd"); // byte to damage, counted from the end; 0 = header flags
    QTest::addColumn<QString>("zlibText");

    QTest::newRow("checksum") << 8 << "incorrect data check";
    QTest::newRow("length") << 4 << "incorrect length check";
    QTest::newRow("header flags") << 0 << "unknown header flags set";
}

void TestGzip::damagedGzipFails()
{
    QFETCH(int, offsetFromEnd);
    QFETCH(QString, zlibText);

    const QString gz = makeGzip("damaged.csv.gz", sampleBytes(150000));
    QVERIFY(!gz.isEmpty());
    QByteArray bytes = readAll(gz);
    // Byte 3 of a gzip header holds the flags. For a file of 1000 bytes the checksum row damages
    // byte 992.
    const qsizetype at = offsetFromEnd == 0 ? 3 : bytes.size() - offsetFromEnd;
    // XOR with a non-zero value always changes the byte. 0xe0 flips the three top flag bits, which
    // the format reserves and zlib refuses when set.
    bytes[at] = static_cast<char>(bytes[at] ^ (offsetFromEnd == 0 ? 0xe0 : 0x5a));
    QVERIFY(writeAll(gz, bytes));

    const QString output = path("damaged.csv");
    QString error;
    QVERIFY(!gzipDecompressFile(gz, output, &error));
    // The -1 is what gzread returns on failure. zlib puts the file name before its own text, so
    // the message is compared at its start and its end.
    const QString prefix = readFailurePrefix(gz) + QStringLiteral(" (zlib error -1: ");
    QVERIFY2(error.startsWith(prefix), qPrintable(error));
    QVERIFY2(error.endsWith(zlibText + QLatin1Char(')')), qPrintable(error));
    // The trailer comes after the data, so content may already have been written when the fault is
    // found. The partial file must be gone.
    QVERIFY(!QFileInfo::exists(output));
}

void TestGzip::truncatedGzipFails_data()
{
    QTest::addColumn<int>("keepPercent");

    QTest::newRow("half") << 50;
    QTest::newRow("most") << 95;
    QTest::newRow("header only") << 0;
}

void TestGzip::truncatedGzipFails()
{
    QFETCH(int, keepPercent);

    const QString gz = makeGzip("cut.csv.gz", sampleBytes(150000));
    QVERIFY(!gz.isEmpty());
    QByteArray bytes = readAll(gz);
    // 0 percent stands for the first 10 bytes, the length of a plain gzip header. Otherwise
    // whole-number division rounds down: half of 40001 bytes keeps 20000.
    bytes.truncate(keepPercent == 0 ? 10 : bytes.size() * keepPercent / 100);
    QVERIFY(writeAll(gz, bytes));

    const QString output = path("cut.csv");
    QString error;
    QVERIFY(!gzipDecompressFile(gz, output, &error));
    // zlib reports a missing end either while reading or when the reader is closed.
    QVERIFY2(error.startsWith(readFailurePrefix(gz) + QStringLiteral(" (zlib error "))
                 || error == finalizeReadText(gz, Z_BUF_ERROR),
             qPrintable(error));
    // Whatever was decompressed before the cut must not remain as if it were the whole table.
    QVERIFY(!QFileInfo::exists(output));
}

void TestGzip::fullDiskFails_data()
{
    QTest::addColumn<bool>("compress");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("expected"); // exact text, or a prefix when it ends in "*"

    // Small outputs stay in a buffer and fail only at the final flush or close.
    QTest::newRow("decompress, failing at close") << false << 10 << "Failed while writing decompressed output '%1': *";
    QTest::newRow("decompress, failing while writing") << false << 300000
                                                       << "Failed while writing decompressed output '%1': *";
    // The code differs with the step that fails: -1 is zlib's Z_ERRNO, while the 0 in the next row
    // is what gzwrite returns when it fails.
    QTest::newRow("compress, failing at close") << true << 10 << "Failed to finalize gzip output '%1' (zlib error -1).";
    QTest::newRow("compress, failing while writing") << true << 300000
                                                     << "Failed while writing gzip output '%1'. (zlib error 0: *";
}

void TestGzip::fullDiskFails()
{
    QFETCH(bool, compress);
    QFETCH(int, size);
    QFETCH(QString, expected);

    // A link to the always-full device stands for a full temp folder; removing the output
    // then removes only the link.
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        QSKIP("no /dev/full on this system");
    const QString output = path("full.out");
    if (!QFile::link(QStringLiteral("/dev/full"), output))
        QSKIP("cannot create a symbolic link here");

    // Incompressible input, so a large compressed output really spills past zlib's buffer.
    QByteArray content(size, Qt::Uninitialized);
    // A fixed seed keeps the bytes, and with them the compressed size, the same in each run.
    QRandomGenerator random(7);
    for (char& byte : content)
        byte = static_cast<char>(random.bounded(256));
    QString input = path("in.bin");
    QVERIFY(writeAll(input, content));
    // Decompression needs a valid gzip file of the same content, made in the normal folder where
    // there is room.
    if (!compress) {
        input = makeGzip("in.gz", content);
        QVERIFY(!input.isEmpty());
    }

    QString error;
    const bool result = compress ? gzipCompressFile(input, output, &error) : gzipDecompressFile(input, output, &error);
    QVERIFY(!result);
    expected = expected.arg(output);
    // The star only marks a prefix and is cut off. The length check then requires a reason after
    // it.
    if (expected.endsWith(QLatin1Char('*'))) {
        expected.chop(1);
        QVERIFY2(error.startsWith(expected), qPrintable(error));
        QVERIFY2(error.size() > expected.size(), qPrintable(error));
    } else {
        QCOMPARE(error, expected);
    }
    // isSymLink looks at the link itself, where exists() would follow it to the device.
    QVERIFY(!QFileInfo(output).isSymLink());
    QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
}

// Covers success and failure in both directions, since each may try to set the error text.
void TestGzip::nullErrorPointer()
{
    QVERIFY(writeAll(path("in.csv"), "a,b\n"));
    QVERIFY(gzipCompressFile(path("in.csv"), path("in.csv.gz"), nullptr));
    QVERIFY(gzipDecompressFile(path("in.csv.gz"), path("back.csv"), nullptr));
    QCOMPARE(readAll(path("back.csv")), QByteArray("a,b\n"));
    QVERIFY(!gzipCompressFile(path("missing.csv"), path("x.gz"), nullptr));
    QVERIFY(!gzipDecompressFile(path("missing.gz"), path("x.csv"), nullptr));
}

void TestGzip::errorTextOfHandle()
{
    const QString message = QStringLiteral("Reading failed.");
    // Without a handle there is no zlib text to add, so the message comes back unchanged even with
    // a non-zero code.
    QCOMPARE(gzipErrorText(nullptr, -3, message), message);

    QByteArray bytes = readAll(makeGzip("e.gz", sampleBytes(2000)));
    QVERIFY(!bytes.isEmpty());
    QVERIFY(writeAll(path("good.gz"), bytes));
    // Damages the first checksum byte, so the header is still accepted and the fault appears while
    // reading.
    bytes[bytes.size() - 8] = static_cast<char>(bytes[bytes.size() - 8] ^ 0x5a);
    QVERIFY(writeAll(path("bad.gz"), bytes));

    // A handle without an error, and one at the end of its stream, leave the message alone.
    gzFile good = gzopen(QFile::encodeName(path("good.gz")).constData(), "rb");
    QVERIFY(good);
    QCOMPARE(gzipErrorText(good, 0, message), message);
    char buffer[4096];
    // Reads until gzread returns 0 at the end of the stream. The 2000 bytes fit into the buffer at
    // once.
    while (gzread(good, buffer, sizeof(buffer)) > 0) {
    }
    QCOMPARE(gzipErrorText(good, 0, message), message);
    gzclose(good);

    // A failed read: the caller's code, then zlib's own text.
    gzFile bad = gzopen(QFile::encodeName(path("bad.gz")).constData(), "rb");
    QVERIFY(bad);
    int result = 0;
    while ((result = gzread(bad, buffer, sizeof(buffer))) > 0) {
    }
    QCOMPARE(result, -1);
    int errorNumber = 0;
    // The text belongs to the handle, so it is copied before gzclose frees it.
    const QString zlibText = QString::fromUtf8(gzerror(bad, &errorNumber));
    QCOMPARE(errorNumber, Z_DATA_ERROR);
    QVERIFY(!zlibText.isEmpty());
    // -42 is no zlib code. It shows that the number printed is the caller's and not the handle's
    // own Z_DATA_ERROR.
    QCOMPARE(gzipErrorText(bad, -42, message), QStringLiteral("Reading failed. (zlib error -42: %1)").arg(zlibText));
    gzclose(bad);
}

// Runs with a QCoreApplication, so no display is needed. The .moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGzip)
#include "test_gzip.moc"
