/*
 * Tests the merge that writes its result to a temporary CSV file instead of a table once the
 * sources are large enough. EnvValue sets the threshold and TMPDIR for one scope; init points
 * TMPDIR at a folder of the test, so spill files land where spillFiles can find them. largeMerge
 * supplies a request big enough to spill at the lowest threshold, and the same request also runs
 * in memory for comparison. The tests cover the decision, the record format, the finished file, a
 * folder that does not exist and cancellation.
 */
#include "merge_fixtures.h"

#include "filetools/MergeFilesExecutor.h"
#include "filetools/MergeSourceLoad.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

using namespace mergetest;

// Sets an environment variable for the life of the object.
class EnvValue
{
public:
    // Notes whether the variable was set before changing it. A null value unsets the variable,
    // while an empty one sets it to nothing.
    EnvValue(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Nested objects for one variable must end in reverse order, as locals do, so that each
    // restores what it found.
    ~EnvValue()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Keeps the pointer without copying the text, so the name must outlive the object; literals
    // do.
    const char* m_name;
    // Needed because qgetenv gives an empty array both for an unset and for an empty variable.
    bool m_had;
    QByteArray m_old;
};

namespace {

constexpr const char* kThreshold = "QUILLGRID_MERGE_SPILL_THRESHOLD_MB";

// Two files sharing the key column id, together above 128 KiB (the smallest threshold's
// share), with cells that need quoting and a non-ASCII text.
MergeFilesConfig largeMerge(const QTemporaryDir& dir)
{
    QByteArray a = "id,text\n";
    QByteArray b = "id,note\n";
    a += "0,\"a,b\"\n";
    b += "0,\"say \"\"hi\"\"\"\n";
    a += "1,\xc3\xa9\n";
    b += "1,\"two\nlines\"\n";
    a += "2, padded \n";
    // Keys 3 to 5999 run upwards in a and downwards in b, so matching rows stand far apart. Key 2
    // is in a alone and gets an empty last cell.
    for (int i = 3; i < 6000; ++i) {
        a += QByteArray::number(i) + ",alpha bravo charlie\n";
        b += QByteArray::number(6002 - i) + ",delta echo foxtrot\n";
    }
    MergeFilesConfig config;
    config.key_columns = {QStringLiteral("id")};
    config.sources = {sourceFor(writeFixture(dir, QStringLiteral("a.csv"), a)),
                      sourceFor(writeFixture(dir, QStringLiteral("b.csv"), b))};
    return config;
}

} // namespace

class TestMergeSpill : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_temp.isValid());
        m_tmpdir = std::make_unique<EnvValue>("TMPDIR", m_temp.path().toUtf8());
    }
    // Must happen before the next init: the assignment there builds the new object before
    // destroying an old one, which would then put the previous TMPDIR back over the new value.
    void cleanup() { m_tmpdir.reset(); }

    void spillDecision()
    {
        struct Case
        {
            QByteArray variable; // null: unset
            qint64 bytes;
            bool preview;
            bool spills;
        };
        // Spilling starts at an eighth of the threshold: 512 MiB gives 67108864 bytes, 1 MiB gives
        // 131072. Unset, the limit is 201326592 bytes. 8796093022208 is 2^43, and as MiB that is
        // 2^63 bytes, one more than a qint64 holds; one less still counts.
        const std::vector<Case> cases = {
            {QByteArray(), 201326591, false, false},
            {QByteArray(), 201326592, false, true},
            {QByteArray(), 201326592, true, false},
            {QByteArray(), 0, false, false},
            {" 512 ", 67108864, false, true},
            {" 512 ", 67108863, false, false},
            {"1", 131072, false, true},
            {"1", 131071, false, false},
            {"0", 131072, false, false},
            {"-5", 201326592, false, true},
            {"abc", 131072, false, false},
            {"1.5", 201326592, false, true},
            {"8796093022208", 201326591, false, false},
            {"8796093022207", std::numeric_limits<qint64>::max(), false, true},
        };
        for (const Case& c : cases) {
            EnvValue env(kThreshold, c.variable);
            QVERIFY2(MergeFilesExecutor::shouldSpill(c.preview, c.bytes) == c.spills,
                     qPrintable(QStringLiteral("%1 / %2").arg(QString::fromUtf8(c.variable)).arg(c.bytes)));
        }
    }

    void csvRecords()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString message;
        // Commas, quotes and line breaks of either kind call for quotes, outer blanks do not.
        QVERIFY(MergeFilesExecutor::writeCsvRow(&buffer, {"a,b", "say \"hi\"", "x\ny", "c\r", " pad ", "", "\u00e9"},
                                                &message));
        // A row without cells is just a line end, the second "\n" at the end of the expected
        // bytes.
        QVERIFY(MergeFilesExecutor::writeCsvRow(&buffer, {}, &message));
        QCOMPARE(buffer.data(), QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"x\ny\",\"c\r\", pad ,,\xc3\xa9\n\n"));
        QBuffer closed;
        // The buffer was never opened, so the write fails and has to be reported.
        QVERIFY(!MergeFilesExecutor::writeCsvRow(&closed, {"x"}, &message));
        QVERIFY(message.startsWith(QStringLiteral("Failed to write merge output: ")));
    }

    void spilledResultMatchesTheTable()
    {
        QTemporaryDir dir;
        const MergeFilesConfig config = largeMerge(dir);
        std::unique_ptr<TableModel> inMemory(MergeFilesExecutor::execute(config, false, {}).model);
        QVERIFY(inMemory);
        QVERIFY(spillFiles().isEmpty());

        // Set only after the in-memory merge, so that both results come from the same request.
        EnvValue env(kThreshold, "1");
        const MergeFilesResult spilled = MergeFilesExecutor::execute(config, false, {});
        QVERIFY(!spilled.model);
        QVERIFY(spilled.error_message.isEmpty());
        QCOMPARE(QFileInfo(spilled.spill_filepath).absolutePath(), QFileInfo(m_temp.path()).absoluteFilePath());
        QVERIFY(QFileInfo(spilled.spill_filepath).fileName().contains(
            QRegularExpression(QStringLiteral("^Quillgrid_Merge_.{6}\\.csv$"))));
        const QByteArray bytes = support::readFile(spilled.spill_filepath);
        QVERIFY(bytes.startsWith("id,a.text,b.note\n0,\"a,b\",\"say \"\"hi\"\"\"\n1,\xc3\xa9,\"two\nlines\"\n"
                                 "2, padded ,\n"));
        QVERIFY(bytes.endsWith("\n"));
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));

        // Read back as a UTF-8 comma file, it holds the cells of the in-memory result.
        TableModel back;
        back.loadFile(mergeSourceLoad(spilled.spill_filepath, QStringLiteral(","), EncodingType::UTF8,
                                      ParsingStandard::RFC_4180, INT_MAX));
        QCOMPARE(rowsOf(back), rowsOf(*inMemory));
        QFile::remove(spilled.spill_filepath);
    }

    void spillFileThatCannotBeCreated()
    {
        QTemporaryDir dir;
        const MergeFilesConfig config = largeMerge(dir);
        EnvValue env(kThreshold, "1");
        // dir has to exist before this, since QTemporaryDir uses TMPDIR too.
        EnvValue gone("TMPDIR", m_temp.filePath(QStringLiteral("missing/folder")).toUtf8());
        const MergeFilesResult result = MergeFilesExecutor::execute(config, false, {});
        QVERIFY2(result.error_message.startsWith(QStringLiteral("Failed to create merge output file: ")),
                 qPrintable(result.error_message));
        QVERIFY(!result.model && result.spill_filepath.isEmpty());
    }

    // Whatever progress report answers "stop", the merge ends cancelled with nothing left
    // behind, and the source files are as they were; in memory and through the spill file.
    void cancelAtEveryStageLeavesNothing()
    {
        QTemporaryDir dir;
        const MergeFilesConfig config = largeMerge(dir);
        const QByteArray a = support::readFile(config.sources[0].filepath);
        const QByteArray b = support::readFile(config.sources[1].filepath);
        // The null array unsets the threshold, so the second round stays in memory.
        for (const QByteArray& spill : {QByteArray("1"), QByteArray()}) {
            EnvValue env(kThreshold, spill);
            int reports = 0;
            MergeFilesExecutor::execute(config, false, [&reports](float) {
                ++reports;
                return true;
            });
            QVERIFY(reports > 40);
            QVERIFY(spillFiles().isEmpty() == spill.isNull());
            // The counting run's spill file must go, or the checks below would find it.
            for (const QString& left : spillFiles())
                QFile::remove(QDir::temp().filePath(left));
            for (int stop = 1; stop < reports; ++stop) {
                int calls = 0;
                const MergeFilesResult result = MergeFilesExecutor::execute(config, false, [&](float) {
                    // The report numbered stop is the first to answer false: with stop = 3, calls
                    // 1 and 2 go on and call 3 cancels.
                    return ++calls < stop;
                });
                QVERIFY2(result.canceled, qPrintable(QString::number(stop)));
                QCOMPARE(result.error_message, QStringLiteral("Merge canceled."));
                QVERIFY(!result.model && result.spill_filepath.isEmpty());
                QVERIFY2(spillFiles().isEmpty(), qPrintable(QString::number(stop)));
            }
        }
        QCOMPARE(support::readFile(config.sources[0].filepath), a);
        QCOMPARE(support::readFile(config.sources[1].filepath), b);
    }

private:
    QTemporaryDir m_temp;
    // Declared after m_temp and so destroyed first.
    std::unique_ptr<EnvValue> m_tmpdir;
};

QTEST_MAIN(TestMergeSpill)
#include "test_merge_spill.moc"
