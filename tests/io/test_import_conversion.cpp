/*
 * Feeds JSON and XML texts to Conversion::importSource and checks the delimited table it writes,
 * its status, its messages and what happens to a file already at the target path. Tests of table
 * content go through importedGrid, which imports into a fresh directory and returns the result as
 * one string, so a row of test data is just a text, a flag and the expected grid. Tests of errors,
 * warnings or limits call importSource directly, since importedGrid drops the Conversion that
 * holds those messages. The slots share no state beyond the constants, so they can run in any
 * order.
 */
#include "io/Conversion.h"
#include "io/SourceText.h"

#include "support/Files.h"
#include "support/ImportShapes.h"
#include "support/ModelHelpers.h"
#include "support/SaveFaults.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tests that read the written bytes directly, such as namesJustUnderTheLimitImport, join their
// expected cells with a comma, so another separator here breaks them even where the model-based
// grids would still match.
const ExtensionData kCsv(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), 1, 0, 0);

// The written table as "cells,of,row|next,row", read back through a table model; "(none)" when
// no file was written.
QString importedGrid(ExchangeFormat format, const QString& text, bool preserve)
{
    // A new directory for each call means that a file found at the path can only come from this
    // import. It is removed when the function returns, so the grid is handed back as text.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    Conversion conversion;
    ImportSource source;
    source.fileType = format;
    source.text = text;
    // A failed import and a successful one that leaves no file both give "(none)". Tests that must
    // tell the two apart have to look at the return value or importStatus themselves.
    if (!conversion.importSource(source, path, kCsv, preserve) || !QFile::exists(path))
        return QStringLiteral("(none)");
    // A file of zero bytes is reported before the model sees it, which keeps it distinct from a
    // written table with blank cells, such as the "|" expected for an empty JSON array.
    if (QFileInfo(path).size() == 0)
        return QStringLiteral("(empty)");
    TableModel model;
    if (!modeltest::loadAndWait(model, path))
        return QStringLiteral("(unreadable)");
    return modeltest::tableText(model);
}

// The attributes sit at three depths on purpose: version on the root, id on a record, lang inside
// a record. In the expected grids lang has a column in both modes, version only with structure
// kept, and id in neither.
const char* kCatalog = R"(<?xml version="1.0"?>
<catalog version="2">
  <book id="7"><title lang="en">Dune</title><author>Herbert</author></book>
  <book><title>Emma</title><author>Austen</author><author>Other</author></book>
</catalog>)";

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it runs first and fills the rows, and the slot without the suffix then runs once for each row.
class TestImportConversion : public QObject
{
    Q_OBJECT

private slots:
    void jsonToTable_data();
    void jsonToTable();
    void xmlToTable_data();
    void xmlToTable();
    void xmlEntitiesStayOutside();
    void xmlEntitiesAreCountedFirst();
    void incompleteSourcesAreNamed();
    void explosiveShapesAreRefused_data();
    void explosiveShapesAreRefused();
    void nestingAtTheLimitImports();
    void namesJustUnderTheLimitImport_data();
    void namesJustUnderTheLimitImport();
    void decodesSourceBytes();
    void reportsFailures();
    void noTableKeepsTheOldFile();
    void writesSafelyOnFaultDevices();
    void pathHelpers();
};

void TestImportConversion::jsonToTable_data()
{
    // The column names and types must match the QFETCH lines of jsonToTable exactly, because they
    // are looked up at run time and a mismatch stops the test rather than the build.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QString>("grid");
    const QString example =
        R"([{"name":"Ann","tags":["a","b"],"address":{"city":"Oslo"}},{"name":"Bo","age":4,"ok":true,"x":null}])";
    // Columns follow the first appearance of each path: Ann brings name, tags/0, tags/1 and
    // address/city, then Bo adds age and ok. The null x gets no column, and Bo has three blanks
    // where Ann's tags and city stand.
    QTest::newRow("array of objects") << example << false
                                      << "name,tags/0,tags/1,address/city,age,ok|Ann,a,b,Oslo,,|Bo,,,,4,true";
    // Keeping the structure puts a column in front whose header is the path to the records, ending
    // in a slash, and whose cell is the record's own key or index. Here the records lie at the
    // top, so the header is a bare "/".
    QTest::newRow("array of objects, structure")
        << example << true << "/,name,tags/0,tags/1,address/city,age,ok|0,Ann,a,b,Oslo,,|1,Bo,,,,4,true";
    // Values are never records: where the record level holds one, its parent is the one record,
    // and the values are its columns.
    QTest::newRow("flat object: one record") << R"({"a":1,"b":2})" << false << "a,b|1,2";
    QTest::newRow("plain values: one record") << "[1,2,3]" << false << "0,1,2|1,2,3";
    QTest::newRow("value beside an object") << R"({"a": 1, "b": {"c": 2}})" << false << "a,b/c|1,2";
    QTest::newRow("value beside an object, structure") << R"({"a": 1, "b": {"c": 2}})" << true << "/,a,b/c|,1,2";
    // While each object has a single object inside, the search goes on inwards, so the record is
    // {"c":1}. With structure kept, the skipped path returns as header "a/" and cell "b".
    QTest::newRow("single chain: innermost object") << R"({"a":{"b":{"c":1}}})" << false << "c|1";
    QTest::newRow("single chain, structure") << R"({"a":{"b":{"c":1}}})" << true << "a/,c|b,1";
    QTest::newRow("broken after one record") << R"([{"a": 1},)" << false << "a|1";
    QTest::newRow("broken after one record, structure") << R"([{"a": 1},)" << true << "/,a|0,1";
    // The null takes a row of its own, so the grid has a blank line before the 1. Dropping it
    // would shift the records after it.
    QTest::newRow("nulls stay records") << R"([null,{"a":1}])" << false << "a||1";
    QTest::newRow("empty containers") << "[]" << false << "|";
    // The b column disappears because it is empty in both records, while a stays because the
    // second record fills it.
    QTest::newRow("null and empty give no cell") << R"([{"a":null,"b":""},{"a":1,"b":""}])" << false << "a||1";
    QTest::newRow("arrays of objects") << R"([{"items":[{"name":"x"},{"name":"y"}]},{"items":[{"name":"z"}]}])" << false
                                       << "items/0/name,items/1/name|x,y|z,";
    // The plain value count sits beside data, so the whole object is one record and the array is
    // spread over columns. In the next row both members are containers, and each becomes a record
    // instead.
    QTest::newRow("wrapper with a value: one record")
        << R"({"count":2,"data":[{"name":"a"},{"name":"b"}]})" << false << "count,data/0/name,data/1/name|2,a,b";
    QTest::newRow("wrapper members are records")
        << R"({"meta":{"n":2},"data":[{"name":"a"},{"name":"b"}]})" << false << "n,0/name,1/name|2,,|,a,b";
    QTest::newRow("records under data, structure")
        << R"({"data":[{"name":"a"},{"name":"b"}]})" << true << "data/,name|0,a|1,b";
    QTest::newRow("object records, structure") << R"({"u":{"k":{"v":1}},"w":{"k":{"v":2}}})" << true << "/,k/v|u,1|w,2";
    QTest::newRow("repeated key keeps last") << R"([{"a":1,"a":2},{"a":3}])" << false << "a|2|3";
    // The third object was opened and its key read, but no value followed, so it still counts as a
    // record and gives the blank last row.
    QTest::newRow("malformed keeps what was read") << R"([{"a":1},{"a":2},{"a":)" << false << "a|1|2|";
    // The grid is a raw string too: the backslashes are expected in the cells exactly as they
    // stand in the source text.
    QTest::newRow("escapes kept raw") << R"([{"a":"x\"y","p":"C:\\"},{"a":"2"}])" << false << R"(a,p|x\"y,C:\\|2,)";
    QTest::newRow("comments ignored") << "// list\n[{\"a\": 1 /* one */}, {\"a\": 2}]" << false << "a|1|2";
    // No table: nothing is written.
    QTest::newRow("empty text") << "" << false << "(none)";
    QTest::newRow("comments only") << "/* none */" << false << "(none)";
    QTest::newRow("a single number") << "42" << false << "(none)";
    QTest::newRow("a single string") << R"("text")" << true << "(none)";
    QTest::newRow("a single null") << "null" << false << "(none)";
}

void TestImportConversion::jsonToTable()
{
    QFETCH(QString, text);
    QFETCH(bool, preserve);
    QFETCH(QString, grid);
    QCOMPARE(importedGrid(ExchangeFormat::Json, text, preserve), grid);
}

void TestImportConversion::xmlToTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QString>("grid");
    // A column path starts at the record's element name, numbers each element below it among its
    // namesakes, and marks an attribute with a trailing underscore. Emma's two authors therefore
    // become author/0 and author/1.
    QTest::newRow("catalog") << kCatalog << false
                             << "book/title/0/lang_,book/title/0,book/author/0,book/author/1"
                                "|en,Dune,Herbert,|,Emma,Austen,Other";
    // The values above the records get a row of their own: the version 2 stands alone in the first
    // row and is not repeated for the books.
    QTest::newRow("catalog, structure") << kCatalog << true
                                        << "catalog/version_,catalog/,book/title/0/lang_,book/title/0,book/author/0,"
                                           "book/author/1|2,,,,,|,,en,Dune,Herbert,|,,,Emma,Austen,Other";
    QTest::newRow("text keeps its blanks") << "<r><i><a> x </a></i><i><a>y</a></i></r>" << false << "i/a/0| x |y";
    // The text before and after b is joined to "xz" in the column of a. That column comes after
    // the one of b, because the text of a is complete only at its end tag.
    QTest::newRow("mixed content") << "<r><i><a>x<b>y</b>z</a></i><i/></r>" << false << "i/a/0/b/0,i/a/0|y,xz|,";
    QTest::newRow("text around a comment") << "<r><i><a>x<!--c-->z</a></i><i/></r>" << false << "i/a/0|xz|";
    // The outer first a holds no text and so has no column, but it still uses up number 0. Its
    // inner a is a/0/a/0, and the sibling with the 2 is a/1.
    QTest::newRow("a name inside itself") << "<r><i><a><a>1</a></a><a>2</a></i><i/></r>" << false
                                          << "i/a/0/a/0,i/a/1|1,2|,";
    // The default from the declaration fills u in the first and third record, while the second
    // keeps the value it states itself.
    QTest::newRow("defaults in every record")
        << R"(<!DOCTYPE r [<!ATTLIST v u CDATA "d">]><r><i><v>1</v></i><i><v u="e">2</v></i><i><v>3</v></i></r>)"
        << false << "i/v/0/u_,i/v/0|d,1|e,2|d,3";
    // Values past what a table takes, on the records themselves: they make no column, so the
    // table is the empty one, as is a text that is not well-formed after them.
    const QString bulkyDefaults = "<!DOCTYPE r [<!ATTLIST c d CDATA \"" + QString(11000, QLatin1Char('v')) +
                                  "\">]><r>" + QStringLiteral("<c/>").repeated(100000);
    // One copy of the default for each element would come to 11,000 x 100,000 = 1.1 billion
    // characters, so this row also fails if such values are stored before it is known that they
    // make no column.
    QTest::newRow("defaults past a table on the records") << bulkyDefaults + "</r>" << false << "(empty)";
    // The added record would give a column for x, but the closing q does not match r. The
    // malformed text leaves an empty file.
    QTest::newRow("not well-formed after them") << bulkyDefaults + "<c><x>1</x></c></q>" << false << "(empty)";
    QTest::newRow("record names apart") << "<r><x><v>1</v></x><y><v>2</v></y></r>" << false << "x/v/0,y/v/0|1,|,2";
    // The third a is number 0 again because it is the first within its own p, and only the number
    // of p rises to 1.
    QTest::newRow("occurrences restart per parent") << "<r><i><p><a>1</a><a>2</a></p><p><a>3</a></p></i><i/></r>"
                                                    << false << "i/p/0/a/0,i/p/0/a/1,i/p/1/a/0|1,2,3|,,";
    QTest::newRow("attribute-only records") << R"(<r><i a="1"/><i a="2"/></r>)" << false << "(empty)";
    QTest::newRow("single element") << "<a>t</a>" << false << "(empty)";
    QTest::newRow("single element, structure") << "<a>t</a>" << true << "/|";
    // Unlike broken JSON, which keeps the records read so far, malformed XML gives up even the
    // complete first record.
    QTest::newRow("malformed") << "<r><i><v>1</v></i><i><v>2</v></r>" << false << "(empty)";
    QTest::newRow("cdata") << "<r><i><v><![CDATA[a<b]]></v></i><i><v>c</v></i></r>" << false << "i/v/0|a<b|c";
    // The entity d is made of two references to c, so its text is "Acme Acme" before " Ltd"
    // follows. The second record shows that references are replaced in attribute values as well.
    QTest::newRow("internal entities") << R"(<!DOCTYPE r [<!ENTITY c "Acme"><!ENTITY d "&c; &c;">]>)"
                                          "<r><i><v>&d; Ltd</v></i><i><v a='&c;'>x</v></i></r>"
                                       << false << "i/v/0,i/v/0/a_|Acme Acme Ltd,|x,Acme";
}

void TestImportConversion::xmlToTable()
{
    QFETCH(QString, text);
    QFETCH(bool, preserve);
    QFETCH(QString, grid);
    QCOMPARE(importedGrid(ExchangeFormat::Xml, text, preserve), grid);
}

void TestImportConversion::xmlEntitiesStayOutside()
{
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
    // The file has to exist and be readable, or the check below would pass merely because there
    // was nothing to load.
    QVERIFY(support::writeFile(secret, "TOPSECRET"));
    const QString external = QStringLiteral(R"(<!DOCTYPE r [<!ENTITY e SYSTEM "file://%1">]>)"
                                            "<r><i><v>&e;</v><w>1</w></i><i><v>x</v></i></r>")
                                 .arg(secret);
    const QString grid = importedGrid(ExchangeFormat::Xml, external, false);
    // Only the absence of the file's content is required, so both a blank cell and a refused
    // import satisfy this.
    QVERIFY2(!grid.contains(QLatin1String("TOPSECRET")), qPrintable(grid));

    QString laughs = QStringLiteral("<!DOCTYPE r [<!ENTITY a0 \"lol\">");
    // Each level refers ten times to the one below. Starting from the three letters of a0, a9
    // would expand to 3 x 10^9 characters from a text of well under two thousand.
    for (int k = 1; k < 10; ++k)
        laughs +=
            QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">").arg(k).arg(k - 1);
    laughs += QStringLiteral("]><r><i><v>&a9;</v></i><i><v>x</v></i></r>");
    // Refused from the declarations, before anything is expanded.
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(importedGrid(ExchangeFormat::Xml, laughs, false), QStringLiteral("(none)"));
    QVERIFY(timer.elapsed() < 10000);
}

void TestImportConversion::xmlEntitiesAreCountedFirst()
{
    // The second record holds a plain x, so the accepted cases end in "|x". The two-argument form
    // of arg fills both places in one pass, so a percent sign in the inserted text is not taken
    // for a marker.
    const auto document = [](const QString& declarations, const QString& reference, int count) {
        return QStringLiteral("<!DOCTYPE r [%1]><r><i><v>%2</v></i><i><v>x</v></i></r>")
            .arg(declarations, reference.repeated(count));
    };
    const QString big = QStringLiteral("<!ENTITY %1 \"%2\">");
    const QString longName = QString(300, QLatin1Char('n'));
    QString chain = QStringLiteral("<!ENTITY e0 \"deep\">");
    // Expanding e80 yields just the four letters of e0, yet the case below expects a refusal, so a
    // long chain of references counts against a text as well as the size of the result.
    for (int k = 1; k <= 80; ++k)
        chain += QStringLiteral("<!ENTITY e%1 \"&e%2;\">").arg(k).arg(k - 1);
    // The first two cases would add 4,000 x 5,000 = 20 million characters, the second through a
    // reference that is itself 302 characters long. The 3,000 uses of "Acme" are many but small
    // and must pass, as must predefined and character references mixed with a declared one.
    const struct
    {
        QString text;
        QString grid; // "(none)": refused for its entities
    } cases[] = {
        {document(big.arg("e", QString(4000, 'x')), "&e;", 5000), "(none)"},
        {document(big.arg(longName, QString(4000, 'x')), "&" + longName + ";", 5000), "(none)"},
        {document(chain, "&e80;", 1), "(none)"},
        {document(big.arg("c", "Acme"), "&c; ", 3000), "i/v/0|" + QStringLiteral("Acme ").repeated(3000) + "|x"},
        {document(big.arg("c", "Acme"), "&amp;&#65;&c;", 3), "i/v/0|&AAcme&AAcme&AAcme|x"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        Conversion conversion;
        ImportSource source;
        source.fileType = ExchangeFormat::Xml;
        source.text = c.text;
        const bool written = conversion.importSource(source, dir.filePath("t.csv"), kCsv, false);
        if (c.grid == QLatin1String("(none)")) {
            QVERIFY(!written);
            QCOMPARE(conversion.importStatus(), TableImportStatus::TooLarge);
            QVERIFY2(conversion.errorString().startsWith("Its entities would add "), qPrintable(conversion.errorString()));
        } else {
            // The import is repeated through importedGrid, since the direct call above serves the
            // status and message checks and does not read the table back.
            QCOMPARE(importedGrid(ExchangeFormat::Xml, c.text, false), c.grid);
        }
    }
}

void TestImportConversion::incompleteSourcesAreNamed()
{
    QTemporaryDir dir;
    Conversion conversion;
    ImportSource source;
    source.fileType = ExchangeFormat::Json;
    // Positions count from 1 and point at the start of the faulty token: in the second text the
    // unclosed quote is the eighth character. In the first text the array and the third object are
    // the two containers left open.
    const QList<QPair<QString, QString>> cases = {
        {"[{\"a\":1},\n{\"a\":2},{\"a\":", "The text ends before 2 container(s) are closed."},
        {"[{\"a\": \"open", "A string that begins at line 1, column 8 is not closed."},
        {"[1,\n tru]", "An incomplete true, false or null at line 2, column 2."},
        {"[1}", "An unexpected character at line 1, column 3."},
        {"[1,2]", ""},
    };
    // Incomplete text still imports successfully and is reported as a warning, not an error. The
    // faultless "[1,2]" comes after the broken texts, so it also proves that a reused Conversion
    // clears its old warning.
    for (const auto& [text, warning] : cases) {
        source.text = text;
        QVERIFY(conversion.importSource(source, dir.filePath("t.csv"), kCsv, false));
        QCOMPARE(conversion.warningString(), warning);
    }
    source.fileType = ExchangeFormat::Xml;
    source.text = QStringLiteral("<r><i>\n</r>");
    QVERIFY(conversion.importSource(source, dir.filePath("t.csv"), kCsv, false));
    QVERIFY(conversion.warningString().startsWith("The XML text is not well-formed at line 2, column"));
}

void TestImportConversion::explosiveShapesAreRefused_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QString>("reason");
    // The text stops before the column number, so a row can append the exact position or leave it
    // open, as the deep XML rows do. The test compares only the beginning of the message.
    const QString tooDeep = QStringLiteral("It is nested more than 256 levels deep at line 1, column ");
    const QString tooManyNames = QStringLiteral("Its column names would take more than 64 MiB");
    // Each small file here once took gigabytes or minutes; a regression runs out of memory or
    // time rather than passing.
    QTest::newRow("deep JSON objects") << ExchangeFormat::Json << support::deepJsonObjects(100000) << true
                                       << tooDeep + "1282";
    QTest::newRow("deep JSON arrays") << ExchangeFormat::Json << support::deepJsonArrays(100000) << true
                                      << tooDeep + "258";
    // Each bracket is one character, so the 257th, the first beyond the limit, stands in column
    // 257, and the reported position is the one just after it.
    QTest::newRow("deep JSON arrays, unclosed")
        << ExchangeFormat::Json << QByteArray(100000, '[') << false << tooDeep + "258";
    QTest::newRow("deep XML") << ExchangeFormat::Xml << support::nestedXml(30000) << true << tooDeep;
    QTest::newRow("deep XML, records") << ExchangeFormat::Xml << support::nestedXml(30000) << false << tooDeep;
    QTest::newRow("long keys along deep objects")
        << ExchangeFormat::Json << support::longKeyChain(1000, 1000) << true << tooDeep;
    // The names repeat the key 1 to 200 times, 20,100 times in all. At 1,700 characters of two
    // bytes that is 68.3 million bytes, above the 67.1 million of 64 MiB.
    QTest::newRow("values along long keys")
        << ExchangeFormat::Json << support::valuesAlongLongKeys(200, 1700) << false << tooManyNames;
    QTest::newRow("many distinct keys") << ExchangeFormat::Json << support::distinctKeysUnderLongKey(100000, 4000)
                                        << false << tooManyNames;
    // Said at the end tag where the names pass the limit, the 166th of the chain's closing tags.
    QTest::newRow("long XML names") << ExchangeFormat::Xml << support::xmlLongNameChain(200, 1700) << false
                                    << tooManyNames + " by line 1, column 623308;";
    QTest::newRow("long XML names above the records")
        << ExchangeFormat::Xml << support::nestedXml(200, QByteArray(1700, 'n')) << true << tooManyNames;
}

void TestImportConversion::explosiveShapesAreRefused()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(bool, preserve);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(support::writeFile(path, "old"));
    Conversion conversion;
    ImportSource source;
    source.fileType = format;
    // Latin-1 turns each byte into one character, so columns in the messages equal byte offsets in
    // the generated text.
    source.text = QString::fromLatin1(text);
    QVERIFY(!conversion.importSource(source, path, kCsv, preserve));
    QCOMPARE(conversion.importStatus(), TableImportStatus::TooLarge);
    // The message is cut to 300 characters for the failure output, because it may quote very long
    // names.
    QVERIFY2(conversion.errorString().startsWith(reason), qPrintable(conversion.errorString().left(300)));
    // Refused before anything was written: the old table stays, and nothing is left beside it.
    QCOMPARE(support::readFile(path), QByteArray("old"));
    // Hidden files are listed too, so a temporary file left under a dotted name would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.csv"});
}

void TestImportConversion::nestingAtTheLimitImports()
{
    const auto grid = [](ExchangeFormat format, const QByteArray& text, bool preserve) {
        return importedGrid(format, QString::fromLatin1(text), preserve);
    };
    // A value inside 256 containers, an element inside 256 elements: read.
    QCOMPARE(grid(ExchangeFormat::Json, support::deepJsonArrays(256), false), QStringLiteral("0|1"));
    // The 256 keys are split three ways: 254 form the path in the header, one is the record's key
    // in the first cell, and the last is the column that holds the 1.
    QCOMPARE(grid(ExchangeFormat::Json, support::deepJsonObjects(256), true),
             QString(QStringList(254, "a").join('/') + "/,a|a,1"));
    QCOMPARE(grid(ExchangeFormat::Json, support::deepJsonArrays(257), false), QStringLiteral("(none)"));
    QCOMPARE(grid(ExchangeFormat::Json, support::deepJsonObjects(257), false), QStringLiteral("(none)"));

    // The chain's elements above the records give a column for each attribute and text.
    QStringList header;
    QStringList top;
    // QStringList(d, "d") is a list of d copies of the name, so this builds the path of each
    // ancestor from the outside in, the order in which start tags deliver their attributes.
    for (int d = 1; d <= 256; ++d)
        header << QStringList(d, "d").join('/') + "/a_", top << "1";
    header << QStringList(256, "d").join('/') + "/", top << "";
    // The texts run from the deepest element outwards, the order in which the elements close.
    // Reversing this loop would expect the same columns in the wrong order.
    for (int d = 256; d >= 1; --d)
        header << QStringList(d, "d").join('/'), top << "x";
    // There are 256 attribute columns, one for the record and 256 text columns, 513 together. The
    // record's own row is all blank, hence 512 commas.
    QCOMPARE(grid(ExchangeFormat::Xml, support::nestedXml(257), true),
             header.join(',') + '|' + top.join(',') + '|' + QString(header.size() - 1, ','));
    QCOMPARE(grid(ExchangeFormat::Xml, support::nestedXml(258), true), QStringLiteral("(none)"));
}

void TestImportConversion::namesJustUnderTheLimitImport_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QString>("record");
    // About 97% of the names' 64 MiB: the characters at two bytes each, and a share for the
    // bookkeeping of every name and path piece. 1700 in place of 1600 is refused above.
    const QString key(1600, QLatin1Char('k'));
    // The outermost object has a v of its own with no key before it, so the 200 nested levels give
    // 201 names, matched by 201 ones in the record.
    QStringList jsonNames{"v"};
    for (int d = 1; d <= 200; ++d)
        jsonNames << QStringList(d, key).join('/') + "/v";
    QTest::newRow("JSON values along long keys") << ExchangeFormat::Json << support::valuesAlongLongKeys(200, 1600)
                                                 << jsonNames << QStringList(201, "1").join(',');
    const QString piece = QString(1600, QLatin1Char('n')) + "/0";
    QStringList xmlNames;
    // Deepest first, as in nestingAtTheLimitImports, because an element's text is complete when it
    // closes.
    for (int d = 200; d >= 1; --d)
        xmlNames << "i/" + QStringList(d, piece).join('/');
    QTest::newRow("long XML names") << ExchangeFormat::Xml << support::xmlLongNameChain(200, 1600) << xmlNames
                                    << QStringList(200, "x").join(',');
}

void TestImportConversion::namesJustUnderTheLimitImport()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, header);
    QFETCH(QString, record);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    Conversion conversion;
    ImportSource source;
    source.fileType = format;
    source.text = QString::fromLatin1(text);
    QVERIFY2(conversion.importSource(source, path, kCsv, false), qPrintable(conversion.errorString()));
    const QList<QByteArray> lines = support::readFile(path).split('\n');
    // The line break at the end leaves one empty piece after the split. JSON gives a header, one
    // record and that piece; XML has a second record, and the check below reads the last one, at
    // size minus two.
    QCOMPARE(lines.size(), format == ExchangeFormat::Json ? 3 : 4);
    QVERIFY(lines.at(0) == header.join(',').toLatin1()); // not QCOMPARE: a mismatch would print megabytes
    QCOMPARE(QString::fromLatin1(lines.at(lines.size() - 2)), record);
}

void TestImportConversion::decodesSourceBytes()
{
    const QString e = QString::fromUtf8("é");
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><r><i><v>%1</v></i><i><v>b</v></i></r>").arg(e);
    QByteArray utf16 = "\xFF\xFE";
    // The low byte goes first to agree with the FF FE mark above. The XML declaration names no
    // encoding, so the mark is the only hint.
    for (QChar c : xml)
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QCOMPARE(importedGrid(ExchangeFormat::Xml, decodeSourceBytes(utf16), false), "i/v/0|" + e + "|b");

    // A lone E9 byte is not valid UTF-8, so the right letter appears only if the declared encoding
    // is used. The hex escape ends at the following "<"; a hex digit in that place would become
    // part of it.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><i><v>\xE9</v></i><i><v>b</v></i></r>";
    QCOMPARE(importedGrid(ExchangeFormat::Xml, decodeSourceBytes(latin1), false), "i/v/0|" + e + "|b");

    // A byte order mark kept as a character would stand before the opening bracket, so the
    // expected grid also shows that it is stripped.
    const QByteArray json = "\xEF\xBB\xBF[{\"v\":\"" + e.toUtf8() + "\"},{\"v\":\"b\"}]";
    QCOMPARE(importedGrid(ExchangeFormat::Json, decodeSourceBytes(json), false), "v|" + e + "|b");
    QCOMPARE(decodeSourceBytes("plain " + e.toUtf8()), "plain " + e);
}

void TestImportConversion::reportsFailures()
{
    QTemporaryDir dir;
    Conversion conversion;
    // The file type stays at its default, which is not accepted for import, and the refusal must
    // not create a file.
    ImportSource neither;
    neither.text = QStringLiteral("x");
    QVERIFY(!conversion.importSource(neither, dir.filePath("n.csv"), kCsv, false));
    QVERIFY(!QFile::exists(dir.filePath("n.csv")));

    const QString file = dir.filePath(QStringLiteral("file"));
    QVERIFY(support::writeFile(file, "x"));
    ImportSource json;
    json.fileType = ExchangeFormat::Json;
    json.text = QStringLiteral("[1]");
    // The parent of the target is a regular file, so the path cannot be created whatever rights
    // the user has, and no permission bits need changing.
    QVERIFY(!conversion.importSource(json, file + "/out.csv", kCsv, false));
    QVERIFY(!conversion.errorString().isEmpty());
}

void TestImportConversion::noTableKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(support::writeFile(path, "old"));
    Conversion conversion;
    ImportSource source;
    source.fileType = ExchangeFormat::Json;
    const QList<QPair<QString, QString>> cases = {
        {"42", "The JSON text is a single value, not an object or an array."},
        {"\"words\"", "The JSON text is a single value, not an object or an array."},
        {" // nothing\n", "The JSON text holds no value."},
    };
    // Each pass uses the same Conversion and target, so every reason must replace the one before
    // it and "old" must survive all three attempts.
    for (const auto& [text, reason] : cases) {
        source.text = text;
        QVERIFY(!conversion.importSource(source, path, kCsv, false));
        QCOMPARE(conversion.errorString(), reason);
        QCOMPARE(support::readFile(path), QByteArray("old"));
    }
}

void TestImportConversion::writesSafelyOnFaultDevices()
{
    QString text = QStringLiteral("[");
    // The values alone take at least 14 x 20,000 = 280,000 bytes, far above the 64 KiB limit
    // below, so writing has to stop part way.
    for (int k = 0; k < 20000; ++k)
        text += QStringLiteral("%1{\"v\":\"value number %2\"}").arg(k ? "," : "").arg(k);
    text += QLatin1Char(']');
    ImportSource source;
    source.fileType = ExchangeFormat::Json;
    source.text = text;

    // The file-size limit: the table stops growing half way; the old file stays.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(support::writeFile(path, "old"));
    const int code = runWithFileSizeLimit(
        [&] {
            Conversion conversion;
            return conversion.importSource(source, path, kCsv, false);
        },
        64 * 1024);
    QCOMPARE(code, 1);
    QCOMPARE(support::readFile(path), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.csv"});

    // A full disk.
    SmallTmpfs disk;
    // Skipping leaves the function at once, so the part that needs no mounted disk has to come
    // first to be run everywhere.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    const QString full = disk.filePath(QStringLiteral("t.csv"));
    // The old file must be written before the disk is filled, or there would be no room for it.
    QVERIFY(support::writeFile(full, "old"));
    QVERIFY(disk.fill());
    Conversion conversion;
    QVERIFY(!conversion.importSource(source, full, kCsv, false));
    QVERIFY(!conversion.errorString().isEmpty());
    QCOMPARE(support::readFile(full), QByteArray("old"));
}

void TestImportConversion::pathHelpers()
{
    const QStringList names{QStringLiteral("catalog"), QStringLiteral("books"), QStringLiteral("author"),
                            QStringLiteral("name")};
    // The index is inclusive, so 1 takes the first two names, and -1 selects none.
    QCOMPARE(Conversion::elementPath(names, 1), QStringLiteral("catalog/books"));
    QCOMPARE(Conversion::elementPath(names, -1), QString());
    // Both ends are inclusive, and each name is followed by its own occurrence number: author has
    // 0 and name has 1. A start after the end gives an empty path.
    QCOMPARE(Conversion::relativeElementPath(names, {0, 0, 0, 1}, 2, 3), QStringLiteral("author/0/name/1"));
    QCOMPARE(Conversion::relativeElementPath(names, {0, 0, 0, 1}, 3, 2), QString());
}

// The class is declared in a source file, so the moc output has to be included here for its
// meta-object code to be compiled and linked.
QTEST_MAIN(TestImportConversion)
#include "test_import_conversion.moc"
