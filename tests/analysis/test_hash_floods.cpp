// The pivot and unique-values tabs over keys made to share slots under the hashes they once used
// (std::hash with its fixed seed, qHashBits with a constant seed): run by their workers as the
// tabs run them, each within 5 times its plain twin (the same sizes, ordinary keys).
#include "analysis_fixture.h"

#include "support/HashFlood.h"

#include "analysis/PivotTableWidgetWorker.h"
#include "analysis/UniqueValuesWidgetWorker.h"
#include "core/NumberUtils.h"

#include <QHash>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using analysistest::Table;

namespace {

enum class FloodedTab { Pivot, UniqueValues };

} // namespace

Q_DECLARE_METATYPE(FloodedTab)

namespace {

// The bytes a tab keys a one-column row by: the cell behind its 4-byte length.
std::string lengthPrefix(std::size_t length)
{
    const auto size = std::uint32_t(length);
    std::string prefix(sizeof size, '\0');
    std::memcpy(prefix.data(), &size, sizeof size);
    return prefix;
}

// The unique-values tab's former hash of a key: Qt's qHashBits under a constant seed. Its table
// takes a key's slot from the hash's low bits.
std::uint32_t constantSeedUniqueHash(std::string_view cell)
{
    const std::string key = lengthPrefix(cell.size()) + std::string(cell);
    return std::uint32_t(qHashBits(key.data(), key.size(), 0x5bd1e995));
}

// A header row and one row per key: the key, then a number.
std::unique_ptr<Table> keyTable(const std::vector<std::string>& keys)
{
    QByteArray bytes = "key,value\n";
    for (std::size_t i = 0; i < keys.size(); ++i)
        bytes += QByteArray::fromStdString(support::quotedCell(keys[i])) + ',' + QByteArray::number(int(i % 100)) + '\n';
    return Table::fromBytes(bytes);
}

// Seconds of the pivot of the values by the keys, read side by side as on two processors (the
// road that hashes the cells' bytes).
double pivotSeconds(Table& table, std::size_t keys)
{
    PivotRequest request;
    request.tableData = &table.model->tableData();
    request.rawLeft = {0};
    request.rawData = {1};
    request.config.left_header_cols = {0};
    request.config.data_cols = {1};
    request.headerRows = 1;
    const auto [decimal, group] = numberSeparators(int(table.model->number_format));
    request.decimalSeparator = decimal;
    request.groupSeparator = group;
    request.threads = 2;
    PivotTableWidgetWorker worker;
    QSignalSpy finished(&worker, &PivotTableWidgetWorker::finishedSignal);
    const double seconds = support::secondsOf([&] { worker.computePivotTableData(request); });
    if (finished.size() != 1 || !finished.first().first().toBool())
        return -1;
    const auto result = finished.first().at(1).value<PivotResultPtr>();
    return result && result->leftSets.size() == keys ? seconds : -1;
}

double uniqueValuesSeconds(Table& table, std::size_t keys)
{
    UniqueValuesParams params;
    params.tableData = &table.model->tableData();
    params.rawColumns = {0};
    params.headerRows = 1;
    UniqueValuesWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::finishedSignal);
    const double seconds = support::secondsOf([&] { worker.computeUniqueValues(params); });
    if (finished.size() != 1 || !finished.first().first().toBool())
        return -1;
    const auto result = finished.first().at(1).value<UniqueValuesPtr>();
    return result && result->size() == int(keys) ? seconds : -1;
}

} // namespace

class TestHashFloods : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<UniqueValuesPtr>("UniqueValuesPtr");
        qRegisterMetaType<PivotResultPtr>("PivotResultPtr");
    }

    void tabsUnderAHashFlood_data()
    {
        QTest::addColumn<FloodedTab>("tab");
        QTest::newRow("pivot") << FloodedTab::Pivot;
        QTest::newRow("unique values") << FloodedTab::UniqueValues;
    }

    void tabsUnderAHashFlood()
    {
        QFETCH(FloodedTab, tab);
        std::vector<std::string> crafted;
        std::vector<std::string> plain;
        if (tab == FloodedTab::Pivot) {
            // Cells of 20 bytes whose keys share one std::hash.
            const std::string prefix = lengthPrefix(20);
            crafted = support::StdBytesHash::collidingCells(40000, prefix);
            plain = support::ordinaryKeys(40000, "", 20);
            const std::size_t shared = std::hash<std::string_view>{}(prefix + crafted.front());
            for (const std::string& cell : crafted)
                QCOMPARE(std::hash<std::string_view>{}(prefix + cell), shared);
        } else {
            // Keys whose former hash falls in the lowest 16th of a table of 2^18 slots, which the
            // table takes its slot from.
            crafted = support::keysWhere(100000, "u", 12, [](std::string_view key) {
                return (constantSeedUniqueHash(key) & 0x3FFFF) < 0x4000;
            });
            plain = support::ordinaryKeys(100000, "u", 12);
        }
        const auto run = [&](const std::vector<std::string>& keys) {
            const std::unique_ptr<Table> table = keyTable(keys);
                if (!table->loaded)
                return -1.0;
            return tab == FloodedTab::Pivot ? pivotSeconds(*table, keys.size())
                                            : uniqueValuesSeconds(*table, keys.size());
        };
        const double flooded = run(crafted);
        const double twin = run(plain);
        QVERIFY(flooded >= 0 && twin >= 0);
        QVERIFY2(support::withinTwinBound(flooded, twin),
                 qPrintable(support::floodMessage(QTest::currentDataTag(), flooded, twin)));
    }
};

QTEST_MAIN(TestHashFloods)
#include "test_hash_floods.moc"
