#include "io/ImportRun.h"
#include "io/ImportRunner.h"
#include "io/XmlPacedReader.h"

#include "support/Files.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace {

const ExtensionData kCsvTable(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), 1, 0, 0);

// What the import window hands its worker for one source.
ImportRequest importRequest(ExchangeFormat format, const QString& text, const QString& outputPath)
{
    ImportRequest request;
    ImportJob job;
    job.source.fileType = format;
    job.source.text = text;
    job.outputPath = outputPath;
    request.jobs.push_back(job);
    request.parameters = kCsvTable;
    return request;
}

// The import as the worker runs it.
ImportJobOutcome importText(ExchangeFormat format, const QString& text, const QString& outputPath)
{
    const ImportResult result = runImport(importRequest(format, text, outputPath), {});
    return result.outcomes.empty() ? ImportJobOutcome{} : result.outcomes.front();
}

// The shortest of five runs of each, in milliseconds, the runs taken in turns: a busy machine
// only adds time, and in turns both see the same load.
std::pair<qint64, qint64> shortestMs(const std::function<void()>& first, const std::function<void()>& second)
{
    qint64 best[2] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (int k = 0; k < 5; ++k) {
        int i = 0;
        for (const auto* run : {&first, &second}) {
            QElapsedTimer timer;
            timer.start();
            (*run)();
            best[i] = std::min(best[i], timer.nsecsElapsed() / 1000000);
            ++i;
        }
    }
    return {best[0], best[1]};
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

// A tag named name with count attributes a0, a1, ... of that value (quotes included).
QString tagWithAttributes(const QString& name, int count, const QString& value = QStringLiteral("\"1\""))
{
    QString tag = QLatin1Char('<') + name;
    for (int k = 0; k < count; ++k)
        tag += QStringLiteral(" a%1=").arg(k) + value;
    return tag + QStringLiteral("/>");
}

// A document type declaring count attributes of c, each with a default.
QString declaredAttributes(int count)
{
    QString declarations = QStringLiteral("<!DOCTYPE r [<!ATTLIST c");
    for (int k = 0; k < count; ++k)
        declarations += QStringLiteral(" d%1 CDATA \"v\"").arg(k);
    return declarations + QStringLiteral(">]>");
}

// A record: an element i holding, as ordinary data does, a few elements with texts and
// attributes.
const QString kOrdinaryRecord = QStringLiteral("<i id=\"7\"><nm>Ann</nm><ct>Oslo</ct><amt cur=\"EUR\">12.50</amt>"
                                               "<mo>3</mo><fl>true</fl><nt lang=\"en\">Bo</nt></i>\n");

// A record i holding one element c with count attributes a0, a1, ... of one digit each (the
// last digit of their numbers): the shortest attributes, the most for a number of characters.
QString wideRecord(int count)
{
    QString record = QStringLiteral("<i><c");
    for (int k = 0; k < count; ++k)
        record += QStringLiteral(" a%1=\"%2\"").arg(k).arg(k % 10);
    return record + QStringLiteral("/></i>\n");
}

// The most attributes a tag of wideRecord may have when every record of a text holds one: the
// reader compares each attribute with those before it, count(count-1)/2 comparisons a record,
// and a text allows kXmlAttributeChecksPerCharacter a character.
int widestAcceptedRecord()
{
    int count = 2;
    while (double(count + 1) * count / 2 <= kXmlAttributeChecksPerCharacter * double(wideRecord(count + 1).size()))
        ++count;
    return count;
}

// Records to about size characters.
QString recordsOfSize(const QString& record, qsizetype size)
{
    return QStringLiteral("<r>\n") + record.repeated(std::max<qsizetype>(2, size / record.size())) +
           QStringLiteral("</r>");
}

// Two records, the second holding content.
QString records(const QString& content)
{
    return QStringLiteral("<r><i/><i>") + content + QStringLiteral("</i></r>");
}

} // namespace

class TestImportBounds : public QObject
{
    Q_OBJECT

private slots:
    void collidingNamesImportAsFastAsOthers_data();
    void collidingNamesImportAsFastAsOthers();
    void widestTagsImportAtAnOrdinaryRate_data();
    void widestTagsImportAtAnOrdinaryRate();
    void attributeStormsAreRefusedFirst_data();
    void attributeStormsAreRefusedFirst();
    void cancelAnswersWithinASecond_data();
    void cancelAnswersWithinASecond();
    void piecesJoinUnseen_data();
    void piecesJoinUnseen();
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
    const auto [plainMs, collidingMs] = shortestMs([&] { importText(format, plain, path); },
                                                   [&] { importText(format, colliding, path); });
    QCOMPARE(importText(format, colliding, path).status, TableImportStatus::Written);
    QVERIFY2(collidingMs <= 2 * std::max<qint64>(plainMs, 10),
             qPrintable(QStringLiteral("colliding names %1 ms, others %2 ms").arg(collidingMs).arg(plainMs)));
}

void TestImportBounds::widestTagsImportAtAnOrdinaryRate_data()
{
    QTest::addColumn<int>("attributes"); // on the one tag of each record
    QTest::addColumn<bool>("accepted");
    const int widest = widestAcceptedRecord();
    QTest::newRow("the most a text of such records may have") << widest << true;
    QTest::newRow("one more") << widest + 1 << false;
    QTest::newRow("as many as a tag may have") << int(kXmlAttributeLimit) << false;
}

void TestImportBounds::widestTagsImportAtAnOrdinaryRate()
{
    QFETCH(int, attributes);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    const qsizetype size = qsizetype(2) << 20;
    const QString wide = recordsOfSize(wideRecord(attributes), size);
    const QString ordinary = recordsOfSize(kOrdinaryRecord, size);
    QVERIFY(support::writeFile(path, "old"));
    const ImportJobOutcome outcome = importText(ExchangeFormat::Xml, wide, path);
    if (accepted) {
        QVERIFY2(outcome.status == TableImportStatus::Written, qPrintable(outcome.message.left(300)));
        QStringList header;
        QStringList values;
        for (int k = 0; k < attributes; ++k) {
            header << QStringLiteral("i/c/0/a%1_").arg(k);
            values << QString::number(k % 10);
        }
        const QStringList lines = QString::fromUtf8(support::readFile(path)).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), wide.count(QStringLiteral("<i>")) + 2); // the header, the records, the end
        QCOMPARE(lines.first(), header.join(QLatin1Char(',')));
        QCOMPARE(lines.at(1), values.join(QLatin1Char(',')));
        QCOMPARE(lines.at(lines.size() - 2), values.join(QLatin1Char(',')));
    } else {
        QCOMPARE(outcome.status, TableImportStatus::TooLarge);
        QVERIFY2(outcome.message.startsWith(QLatin1String("Its elements have too many attributes for its length: by "
                                                          "line ")),
                 qPrintable(outcome.message));
        QCOMPARE(support::readFile(path), QByteArray("old"));
    }
    // The reader checks each attribute of a tag against those before it: whatever the import
    // takes, or refuses, costs within a few times what ordinary records of the same size cost.
    QCOMPARE(importText(ExchangeFormat::Xml, ordinary, path).status, TableImportStatus::Written);
    const auto [ordinaryMs, wideMs] = shortestMs([&] { importText(ExchangeFormat::Xml, ordinary, path); },
                                                 [&] { importText(ExchangeFormat::Xml, wide, path); });
    QVERIFY2(wideMs <= 3 * std::max<qint64>(ordinaryMs, 20),
             qPrintable(QStringLiteral("%1 attributes a record %2 ms, ordinary records %3 ms")
                            .arg(attributes)
                            .arg(wideMs)
                            .arg(ordinaryMs)));
}

void TestImportBounds::attributeStormsAreRefusedFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // empty: imported, its first column named header
    QTest::addColumn<QString>("header");
    const QString tooMany = QStringLiteral("It has an element with more than 1,000 attributes at line ");
    const QString tooManyDeclared = QStringLiteral("Its document type declares more than 256 attributes; ");
    // Each once took from seconds to many minutes: the reader compares every attribute with
    // all those before it, and every start tag with all the declared ones.
    QTest::newRow("30,000 attributes on an element")
        << records("<c>x</c>\n  " + tagWithAttributes("c", 30000)) << tooMany + "2, column 3;" << QString();
    QTest::newRow("in single quotes, holding > and =")
        << records(tagWithAttributes("c", 1001, "'=>'")) << tooMany + "1, column 11;" << QString();
    QTest::newRow("in an entity's text")
        << "<!DOCTYPE r [<!ENTITY e \"" + tagWithAttributes("c", 2000, "'1'") + "\">]>" + records("&e;")
        << QStringLiteral("Its entity e holds an element with more than 1,000 attributes; ") << QString();
    QTest::newRow("declared") << declaredAttributes(300) + records("<c/>") << tooManyDeclared << QString();
    QTest::newRow("declared in a parameter entity")
        << "<!DOCTYPE r [<!ENTITY % p \"<!ATTLIST c d0 CDATA 'v' d1 CDATA #IMPLIED>\">" +
               QStringLiteral("%p; ").repeated(129) + "]>" + records("<c/>")
        << tooManyDeclared << QString();
    // Five defaults for each tag of four characters: fewer comparisons than the text allows,
    // more attributes added than it has characters.
    const QString defaults = declaredAttributes(5) + "<r>" + QStringLiteral("<c/>").repeated(400000) + "</r>";
    QTest::newRow("defaults on many elements")
        << defaults
        << "Its document type would add more than " + QLocale().toString(qint64(defaults.size())) +
               " attributes to its elements by line 1, column "
        << QString();
    // The tags of an entity are read, and their attributes compared, wherever it is referenced.
    QTest::newRow("in an entity's text, referenced often")
        << "<!DOCTYPE r [<!ENTITY e \"" + tagWithAttributes("c", 100, "'1'") + "\">]>" +
               records(QStringLiteral("&e;").repeated(300))
        << QStringLiteral("Its elements have too many attributes for its length: by line 1, column ") << QString();
    // Every start tag is compared with every definition.
    QTest::newRow("declared, on many elements")
        << declaredAttributes(200) + "<r>" + QStringLiteral("<c/>").repeated(100000) + "</r>"
        << QStringLiteral("Its elements have too many attributes for its length: by line 1, column ") << QString();
    // A default of 11,000 characters on 100,000 elements of the records: a few hundred KB of
    // text whose values would pass what a table takes, each default kept once while it is read.
    QTest::newRow("defaults past a table's values")
        << "<!DOCTYPE r [<!ATTLIST c d CDATA \"" + QString(11000, QLatin1Char('v')) + "\">]><r>" +
               QStringLiteral("<i><c/></i>").repeated(100000) + "</r>"
        << QStringLiteral("The table would have 100,001 rows and 1 columns") << QString();
    // A default of 200,000 characters on 200,000 elements: the reader shares its one text among
    // them, and so must the import, without reading it again for each.
    QTest::newRow("a long default on many elements")
        << "<!DOCTYPE r [<!ATTLIST c d CDATA \"" + QString(200000, QLatin1Char('v')) + "\">]><r>" +
               QStringLiteral("<i><c/></i>").repeated(200000) + "</r>"
        << QStringLiteral("The table would have 200,001 rows and 1 columns") << QString();
    QTest::newRow("1,000 attributes") << records(tagWithAttributes("c", 1000)) << QString() << "i/c/0/a0_";
    QTest::newRow("256 declared") << declaredAttributes(256) + records("<c/>") << QString() << "i/c/0/d0_";
}

void TestImportBounds::attributeStormsAreRefusedFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(QString, header);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(support::writeFile(path, "old"));
    QElapsedTimer timer;
    timer.start();
    const ImportJobOutcome outcome = importText(ExchangeFormat::Xml, text, path);
    const qint64 ms = timer.elapsed();
    if (reason.isEmpty()) {
        QVERIFY2(outcome.status == TableImportStatus::Written, qPrintable(outcome.message));
        QVERIFY(support::readFile(path).startsWith((header + ',').toLatin1()));
        return;
    }
    QCOMPARE(outcome.status, TableImportStatus::TooLarge);
    QVERIFY2(outcome.message.startsWith(reason), qPrintable(outcome.message.left(300)));
    QCOMPARE(support::readFile(path), QByteArray("old"));
    // Refused from the text, before the reader is given the tag or the declarations.
    QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
}

void TestImportBounds::cancelAnswersWithinASecond_data()
{
    QTest::addColumn<QString>("text");
    // One text the reader would take seconds over, given it whole.
    const QString head = QStringLiteral("<r><i/><i><v>");
    const QString tail = QStringLiteral("</v></i></r>");
    QString longText(head.size() + 100'000'000 + tail.size(), QLatin1Char('x')); // built in place
    longText.replace(0, head.size(), head).replace(longText.size() - tail.size(), tail.size(), tail);
    QTest::newRow("a long text") << longText;
    // As many attributes as the import takes, the slowest characters the reader is given.
    QTest::newRow("the densest attributes") << recordsOfSize(wideRecord(widestAcceptedRecord()), 50'000'000);
}

void TestImportBounds::cancelAnswersWithinASecond()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(support::writeFile(path, "old"));
    // What the import window's progress dialog shows: the progress, then the answer to Cancel.
    ImportRunner runner;
    QElapsedTimer timer;
    qint64 last = 0;
    qint64 longestGap = 0;
    const auto seen = [&] {
        longestGap = std::max(longestGap, timer.elapsed() - last);
        last = timer.elapsed();
    };
    connect(&runner, &ImportRunner::progressSignal, this, seen);
    QSignalSpy finished(&runner, &ImportRunner::finishedSignal);
    timer.start();
    QVERIFY(runner.start(importRequest(ExchangeFormat::Xml, text, path)));
    QTest::qWait(1000);
    QVERIFY(finished.isEmpty());
    runner.cancel();
    QVERIFY(finished.wait(120000));
    seen();
    QVERIFY2(longestGap < 1000, qPrintable(QStringLiteral("%1 ms without an answer").arg(longestGap)));
    QVERIFY(finished.first().first().value<ImportResult>().canceled);
    QCOMPARE(support::readFile(path), QByteArray("old"));
}

void TestImportBounds::piecesJoinUnseen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("table"); // "(empty)": the empty table
    // The reader is given the text a piece at a time; where a piece ends must not show.
    const auto across = [](const QString& before, const QString& after) {
        return QString(kXmlReadPiece - before.size(), QLatin1Char(' ')) + before + after;
    };
    const QString grin = QStringLiteral("\U0001F600");
    QTest::newRow("a character of two units") << across("<r><i/><i><v>a" + grin.left(1), grin.mid(1) + "</v></i></r>")
                                              << "i/v/0\n\na" + grin + "\n";
    QTest::newRow("a line break") << across("<r><i/><i><v>a\r", "\nb</v></i></r>") << "i/v/0\n\n\"a\nb\"\n";
    QTest::newRow("an element after the document element")
        << across("<r><i/><i><v>a</v></i></r>", "<x/>") << QStringLiteral("(empty)");
    QTest::newRow("a comment after it") << across("<r><i/><i><v>a</v></i></r>", " <!--c-->\n") << "i/v/0\n\na\n";
}

void TestImportBounds::piecesJoinUnseen()
{
    QFETCH(QString, text);
    QFETCH(QString, table);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    const ImportJobOutcome outcome = importText(ExchangeFormat::Xml, text, path);
    QCOMPARE(outcome.status, TableImportStatus::Written);
    const QString written = QString::fromUtf8(support::readFile(path));
    QCOMPARE(written.isEmpty() ? QStringLiteral("(empty)") : written, table);
}

QTEST_MAIN(TestImportBounds)
#include "test_import_bounds.moc"
