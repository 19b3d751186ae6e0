#include "io/ImportRun.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

const ExtensionData kCsvTable(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), 1, 0, 0);

// The import as the import window's worker runs it: one source to one table file.
ImportJobOutcome importText(ExchangeFormat format, const QString& text, const QString& outputPath,
                            const ImportProgress& progress = {})
{
    ImportRequest request;
    ImportJob job;
    job.source.fileType = format;
    job.source.text = text;
    job.outputPath = outputPath;
    request.jobs.push_back(job);
    request.parameters = kCsvTable;
    const ImportResult result = runImport(request, progress);
    return result.outcomes.empty() ? ImportJobOutcome{} : result.outcomes.front();
}

// The median of a few runs, in milliseconds.
qint64 medianMs(const std::function<void()>& run)
{
    std::vector<qint64> times;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1000000);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A name of letters for the number k.
QString letterName(int k)
{
    QString name = QStringLiteral("k");
    for (; k > 0; k /= 26)
        name += QChar(u'a' + k % 26);
    return name;
}

// count names whose column names (column(name)) an unseeded hash puts into one narrow band of
// every power-of-two table up to eight times their count, so that a table probing from slot to
// slot walks the whole band for each new name; and count ordinary names of the same form.
struct NameSets
{
    QStringList colliding;
    QStringList plain;
};

NameSets nameSets(int count, const std::function<QString(const QString&)>& column)
{
    std::size_t tableSize = 1;
    while (tableSize < std::size_t(count) * 8)
        tableSize *= 2;
    const std::size_t band = std::size_t(count) / 4;
    NameSets sets;
    for (int k = 1; sets.colliding.size() < count; ++k) {
        const QString name = letterName(k);
        if (sets.plain.size() < count)
            sets.plain << name;
        if ((qHash(QStringView(column(name)), 0) & (tableSize - 1)) < band)
            sets.colliding << name;
    }
    return sets;
}

// One record holding a value under each name, beside an empty one (so the names are columns).
QString jsonRecord(const QStringList& names)
{
    QString text = QStringLiteral("[{");
    for (const QString& name : names)
        text += (text.size() > 2 ? QStringLiteral(",\"") : QStringLiteral("\"")) + name + QStringLiteral("\":1");
    return text + QStringLiteral("},{}]");
}

QString xmlRecord(const QStringList& names)
{
    QString text = QStringLiteral("<r><i/><i>");
    for (const QString& name : names)
        text += QStringLiteral("<%1>x</%1>").arg(name);
    return text + QStringLiteral("</i></r>");
}

} // namespace

class TestImportBounds : public QObject
{
    Q_OBJECT

private slots:
    void collidingNamesImportAsFastAsOthers_data();
    void collidingNamesImportAsFastAsOthers();
};

void TestImportBounds::collidingNamesImportAsFastAsOthers_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QString>("colliding");
    QTest::addColumn<QString>("plain");
    // Enough names that a walk along all of them for each new one takes many times as long as
    // the import of the plain names, some tens of milliseconds.
    const NameSets json = nameSets(20000, [](const QString& name) { return name; });
    QTest::newRow("JSON keys") << ExchangeFormat::Json << jsonRecord(json.colliding) << jsonRecord(json.plain);
    const NameSets xml = nameSets(10000, [](const QString& name) { return "i/" + name + "/0"; });
    QTest::newRow("XML elements") << ExchangeFormat::Xml << xmlRecord(xml.colliding) << xmlRecord(xml.plain);
    // The pieces of the names (looked up under their parent) collide instead.
    const NameSets pieces = nameSets(10000, [](const QString& name) { return "/" + name + "/0"; });
    QTest::newRow("XML name pieces") << ExchangeFormat::Xml << xmlRecord(pieces.colliding)
                                     << xmlRecord(pieces.plain);
}

void TestImportBounds::collidingNamesImportAsFastAsOthers()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QString, colliding);
    QFETCH(QString, plain);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QCOMPARE(importText(format, plain, path).status, TableImportStatus::Written);
    const qint64 plainMs = medianMs([&] { importText(format, plain, path); });
    const qint64 collidingMs = medianMs([&] { importText(format, colliding, path); });
    QCOMPARE(importText(format, colliding, path).status, TableImportStatus::Written);
    QVERIFY2(collidingMs <= 2 * std::max<qint64>(plainMs, 10),
             qPrintable(QStringLiteral("colliding names %1 ms, others %2 ms").arg(collidingMs).arg(plainMs)));
}

QTEST_MAIN(TestImportBounds)
#include "test_import_bounds.moc"
