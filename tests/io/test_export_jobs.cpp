// The conversions of an export run as its worker makes them: the progress each kind of document
// reports, the same bytes as a conversion that reports none, and a stop that leaves the earlier
// file whole and the tables after it untried.
#include "io/ExportJobs.h"

#include "model/TableModel.h"
#include "support/Files.h"
#include "support/LoadRequests.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Rows enough for several blocks of rows in every kind of document.
constexpr int kRows = 100000;

std::unique_ptr<TableModel> loadedTable(const QString& path, const QByteArray& header)
{
    const QList<QByteArray> names = header.split(',');
    QByteArray bytes = header + '\n';
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < names.size(); ++c) {
            if (c)
                bytes += ',';
            // A record column (a header ending in "/") is left empty: the keys count up.
            if (!names[c].endsWith('/'))
                bytes += 'r' + QByteArray::number(r) + 'c' + QByteArray::number(c);
        }
        bytes += '\n';
    }
    support::writeFile(path, bytes);
    auto model = std::make_unique<TableModel>();
    model->loadFile(support::loadRequest(path));
    return model;
}

} // namespace

class TestExportJobs : public QObject
{
    Q_OBJECT

private slots:
    void progressAndStop_data();
    void progressAndStop();
};

void TestExportJobs::progressAndStop_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("json");
    QTest::newRow("flat JSON") << QByteArray("a,b,c") << true;
    QTest::newRow("JSON from paths") << QByteArray("p/a,p/b,q") << true;
    QTest::newRow("JSON with records") << QByteArray("id/,a,b") << true;
    QTest::newRow("XML") << QByteArray("a,b,c") << false;
    QTest::newRow("XML with records and attributes") << QByteArray("id/,a,b_") << false;
}

void TestExportJobs::progressAndStop()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, json);
    const ExchangeFormat format = json ? ExchangeFormat::Json : ExchangeFormat::Xml;
    QTemporaryDir dir;
    auto model = loadedTable(dir.filePath("t.csv"), header);
    QCOMPARE(model->rowCountModel(), kRows + 1);
    QVERIFY(Conversion().exportTable(format, *model, LineEndingType::LF, dir.filePath("plain.out")));

    // Reported: the same bytes, the shares rising from 0 towards 1.
    QList<float> shares;
    const ExportJob job{model.get(), LineEndingType::LF, dir.filePath("t.out"), 0};
    ExportResult result = runExport(ExportRequest{format, {job}}, [&](float share) {
        shares << share;
        return true;
    });
    QCOMPARE(result.outcomes.size(), 1u);
    QVERIFY(result.outcomes[0].written && !result.canceled);
    QCOMPARE(support::readFile(dir.filePath("t.out")), support::readFile(dir.filePath("plain.out")));
    QVERIFY2(shares.size() >= 4, qPrintable(QString::number(shares.size())));
    QVERIFY(std::is_sorted(shares.begin(), shares.end()));
    QVERIFY(shares.first() >= 0.0f && shares.last() <= 1.0f && shares.last() > 0.9f);

    // Stopped part way through the first of two tables: the earlier file stays, the second
    // table is not tried, and no staging file is left behind.
    const QByteArray old = "the earlier export\n";
    QVERIFY(support::writeFile(dir.filePath("t.out"), old));
    const ExportJob second{model.get(), LineEndingType::LF, dir.filePath("second.out"), 1};
    int reports = 0;
    result = runExport(ExportRequest{format, {job, second}}, [&](float share) {
        ++reports;
        return share < 0.25f;
    });
    QVERIFY(result.canceled);
    QCOMPARE(result.outcomes.size(), 2u);
    for (const ExportOutcome& outcome : result.outcomes)
        QVERIFY(outcome.canceled && !outcome.written);
    QCOMPARE(support::readFile(dir.filePath("t.out")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("plain.out"), QStringLiteral("t.csv"), QStringLiteral("t.out")}));
    QVERIFY(reports < shares.size()); // it stopped there, not at the end
}

QTEST_MAIN(TestExportJobs)
#include "test_export_jobs.moc"
