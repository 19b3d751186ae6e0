// labels: perf
#include "io/Conversion.h"

#include "model/TableModel.h"
#include "support/Files.h"
#include "support/LoadRequests.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A CSV table of plain distinct headers whose rows hold quotes, backslashes, numbers, literals,
// non-ASCII text and empty cells: about 150 bytes of exported JSON a row.
QByteArray largeCsv(int rows)
{
    QByteArray csv = "id,name,note,amount,flag,city\n";
    static const char* const cities[] = {"Oslo", "\xC3\x89vora", "\xE6\x97\xA5\xE6\x9C\xAC", "", "Nice"};
    for (int r = 0; r < rows; ++r) {
        csv += QByteArray::number(r) + ",name " + QByteArray::number(r % 97) + ",\"say \"\"hi\"\" \\" +
               QByteArray::number(r % 13) + "\"," + QByteArray::number(r * 0.25, 'f', 2) + "," +
               (r % 3 == 0 ? "true" : r % 3 == 1 ? "null" : "") + "," + cities[r % 5] + "\n";
    }
    return csv;
}

std::unique_ptr<TableModel> loaded(const QString& path, bool readOnly)
{
    auto model = std::make_unique<TableModel>();
    QSignalSpy finished(model.get(), &TableModel::loadFinishedSignal);
    model->loadFile(support::loadRequest(path, false, readOnly));
    if (finished.count() == 0)
        finished.wait();
    return model;
}

QByteArray exportedJson(const TableModel& model, const QString& path)
{
    Conversion conversion;
    if (!conversion.exportTable(ExchangeFormat::Json, model, LineEndingType::LF, path))
        return "(failed: " + conversion.errorString().toUtf8() + ")";
    return support::readFile(path);
}

} // namespace

class TestLargeExport : public QObject
{
    Q_OBJECT

private slots:
    void storesGiveTheSameBytes();
    void sizeLimitAfterAWriteBackKeepsTheOldFile();
};

void TestLargeExport::storesGiveTheSameBytes()
{
    // The in-memory store is read by blocks of rows side by side, the on-disk store row after row:
    // the same table gives the same document.
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(support::writeFile(csv, largeCsv(100000)));
    const QByteArray fromMemory = exportedJson(*loaded(csv, false), dir.filePath(QStringLiteral("a.json")));
    const QByteArray fromDisk = exportedJson(*loaded(csv, true), dir.filePath(QStringLiteral("b.json")));
    QVERIFY(fromMemory.size() > 10 * 1000 * 1000);
    QCOMPARE(fromMemory.size(), fromDisk.size());
    QVERIFY(fromMemory == fromDisk);
    QVERIFY(fromMemory.contains("        \"note\" : \"say \\\"hi\\\" \\\\12\",\n"));
    QVERIFY(fromMemory.endsWith("        \"city\" : \"Nice\"\n    }\n]"));
}

void TestLargeExport::sizeLimitAfterAWriteBackKeepsTheOldFile()
{
    // Past the bytes after which the writer starts handing them to the disk, the file-size limit
    // stops the write: the failure is reported and the old file stays.
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(support::writeFile(csv, largeCsv(400000)));
    const auto model = loaded(csv, false);
    const QString target = dir.filePath(QStringLiteral("t.json"));
    QVERIFY(support::writeFile(target, "old"));
    const int code = runWithFileSizeLimit(
        [&] {
            Conversion conversion;
            return conversion.exportTable(ExchangeFormat::Json, *model, LineEndingType::LF, target);
        },
        48 << 20);
    QCOMPARE(code, 1);
    QCOMPARE(support::readFile(target), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"t.csv", "t.json"}));
    // Without the limit the whole table is written.
    QVERIFY(exportedJson(*model, target).size() > (48 << 20));
}

QTEST_MAIN(TestLargeExport)
#include "test_large_export.moc"
