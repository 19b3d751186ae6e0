// The compare and merge tools over keys made to share slots under the hashes they once used (FNV
// without a key, std::hash with its fixed seed) or under the keyed hash with a key the test
// knows: run by their workers as the windows run them, each within 5 times its plain twin (the
// same sizes, ordinary keys).
#include "filetools_helpers.h"
#include "merge_fixtures.h"

#include "support/HashFlood.h"

#include "core/KeyedHash.h"
#include "filetools/CompareColumnsWorker.h"
#include "filetools/MergeFilesWorker.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

enum class FloodedTool { CompareColumns, Merge, MergeKeyedByZero };

} // namespace

Q_DECLARE_METATYPE(FloodedTool)

namespace {

// The compare tool's former hash of a key: FNV-1a over its units, then a 64-bit finaliser cut
// to 32 bits. Its table takes a key's slot from the hash's top bits.
std::uint32_t unkeyedCompareHash(std::string_view key)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : key)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return std::uint32_t(h);
}

// Keys whose former hash lies in the lowest 16th of its range: slots at the table's start, where
// each key probes past nearly all the keys before it.
std::vector<std::string> compareKeys(std::size_t count, bool crafted)
{
    if (!crafted)
        return support::ordinaryKeys(count, "k", 10);
    return support::keysWhere(count, "k", 10, [](std::string_view key) { return unkeyedCompareHash(key) >> 28 == 0; });
}

// Keys (of the merge's key table: its marker 'R' and the cell's text) whose std::hash falls in
// the lowest 16th of a table of 2^18 slots, which the table takes its slot from.
std::vector<std::string> mergeKeys(std::size_t count, bool crafted)
{
    if (!crafted)
        return support::ordinaryKeys(count, "m", 10);
    return support::keysWhere(count, "m", 10, [](std::string_view key) {
        return (std::hash<std::string_view>{}("R" + std::string(key)) & 0x3FFFF) < 0x4000;
    });
}

// Keys that would share slots if the merge's table were keyed by a key anybody can know (the
// zero key of a HashKey left as it was made): under the process's random key they are ordinary.
std::vector<std::string> zeroKeyMergeKeys(std::size_t count)
{
    return support::keysWhere(count, "z", 10, [](std::string_view key) {
        return (keyedHash("R" + std::string(key), HashKey{}) & 0x3FFFF) < 0x4000;
    });
}

QByteArray oneColumn(const char* header, const std::vector<std::string>& cells, const char* rest = "")
{
    QByteArray bytes = QByteArray(header) + '\n';
    for (const std::string& cell : cells)
        bytes += QByteArray::fromStdString(support::quotedCell(cell)) + rest + '\n';
    return bytes;
}

} // namespace

class TestHashFloods : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString write(const QByteArray& bytes)
    {
        return mergetest::writeFixture(m_dir, QStringLiteral("flood%1.csv").arg(++m_files), bytes);
    }

    // Seconds of the comparison of the keys (column A) with a column of two values.
    double compareSeconds(const std::vector<std::string>& keys)
    {
        TableModel a;
        TableModel b;
        if (!modeltest::loadAndWait(a, write(oneColumn("key", keys))) ||
            !modeltest::loadAndWait(b, write("key\nx\ny\n")))
            return -1;
        CompareColumnsConfig config;
        config.source_a.model = &a;
        config.source_a.column = 0;
        config.source_b.model = &b;
        config.source_b.column = 0;
        CompareColumnsWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
        QSignalSpy finished(&worker, &CompareColumnsWorker::finishedSignal);
        const double seconds = support::secondsOf([&] { worker.executeComparison(config, 1); });
        if (finished.size() != 1 ||
            finished.first().at(1).value<CompareColumnsResult>().a_only.size() != qsizetype(keys.size()))
            return -1;
        return seconds;
    }

    // Seconds of the merge of a file of the keys with a file of one row, on the key column.
    double mergeSeconds(const std::vector<std::string>& keys)
    {
        MergeFilesConfig config;
        config.key_columns = {QStringLiteral("id")};
        config.sources = {mergetest::sourceFor(write(oneColumn("id,v", keys, ",1"))),
                          mergetest::sourceFor(write("id,w\n1,x\n"))};
        MergeFilesWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
        QSignalSpy finished(&worker, &MergeFilesWorker::finishedSignal);
        const double seconds = support::secondsOf([&] { worker.executeMerge(config); });
        if (finished.size() != 1)
            return -1;
        MergeFilesResult result = finished.first().first().value<MergeFilesResult>();
        const int rows = result.model ? result.model->rowCountModel() : -1;
        result.dropModel();
        return rows > int(keys.size()) ? seconds : -1;
    }

private slots:
    void initTestCase() { registerMergeFilesMetaTypes(); }

    void toolsUnderAHashFlood_data()
    {
        QTest::addColumn<FloodedTool>("tool");
        QTest::newRow("compare columns") << FloodedTool::CompareColumns;
        QTest::newRow("merge") << FloodedTool::Merge;
        QTest::newRow("merge, keys for the zero key") << FloodedTool::MergeKeyedByZero;
    }

    void toolsUnderAHashFlood()
    {
        QFETCH(FloodedTool, tool);
        const bool compare = tool == FloodedTool::CompareColumns;
        const std::vector<std::string> crafted = compare                                   ? compareKeys(100000, true)
                                                 : tool == FloodedTool::MergeKeyedByZero ? zeroKeyMergeKeys(100000)
                                                                                           : mergeKeys(100000, true);
        const std::vector<std::string> plain = compare ? compareKeys(100000, false) : mergeKeys(100000, false);
        const auto run = [&](const std::vector<std::string>& keys) {
            return compare ? compareSeconds(keys) : mergeSeconds(keys);
        };
        const double flooded = run(crafted);
        const double twin = run(plain);
        QVERIFY(flooded >= 0 && twin >= 0);
        QVERIFY2(support::withinTwinBound(flooded, twin), qPrintable(support::floodMessage(QTest::currentDataTag(), flooded, twin)));
    }
};

QTEST_MAIN(TestHashFloods)
#include "test_hash_floods.moc"
