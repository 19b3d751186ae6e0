#include "io/Conversion.h"
#include "io/SourceText.h"

#include "support/Files.h"
#include "support/ModelHelpers.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const ExtensionData kCsv(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), 1, 0, 0);

// The written table as "cells,of,row|next,row", read back through a table model; "(none)" when
// no file was written.
QString importedGrid(ExchangeFormat format, const QString& text, bool preserve)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    Conversion conversion;
    ImportSource source;
    source.fileType = format;
    source.text = text;
    if (!conversion.importSource(source, path, kCsv, preserve) || !QFile::exists(path))
        return QStringLiteral("(none)");
    if (QFileInfo(path).size() == 0)
        return QStringLiteral("(empty)");
    TableModel model;
    if (!modeltest::loadAndWait(model, path))
        return QStringLiteral("(unreadable)");
    return modeltest::tableText(model);
}

const char* kCatalog = R"(<?xml version="1.0"?>
<catalog version="2">
  <book id="7"><title lang="en">Dune</title><author>Herbert</author></book>
  <book><title>Emma</title><author>Austen</author><author>Other</author></book>
</catalog>)";

} // namespace

class TestImportConversion : public QObject
{
    Q_OBJECT

private slots:
    void jsonToTable_data();
    void jsonToTable();
    void xmlToTable_data();
    void xmlToTable();
    void xmlEntitiesStayOutside();
    void incompleteSourcesAreNamed();
    void deepJsonImportsQuickly();
    void decodesSourceBytes();
    void reportsFailures();
    void pathHelpers();
};

void TestImportConversion::jsonToTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QString>("grid");
    const QString example =
        R"([{"name":"Ann","tags":["a","b"],"address":{"city":"Oslo"}},{"name":"Bo","age":4,"ok":true,"x":null}])";
    QTest::newRow("array of objects") << example << false
                                      << "name,tags/0,tags/1,address/city,age,ok|Ann,a,b,Oslo,,|Bo,,,,4,true";
    QTest::newRow("array of objects, structure")
        << example << true << "/,name,tags/0,tags/1,address/city,age,ok|0,Ann,a,b,Oslo,,|1,Bo,,,,4,true";
    QTest::newRow("flat object: empty records") << R"({"a":1,"b":2})" << false << "||";
    QTest::newRow("plain values: empty rows") << "[1,2,3]" << false << "|||";
    QTest::newRow("single chain: innermost record") << R"({"a":{"b":{"c":1}}})" << false << "|";
    QTest::newRow("null and empty give no cell") << R"([{"a":null,"b":""},{"a":1,"b":""}])" << false << "a||1";
    QTest::newRow("arrays of objects") << R"([{"items":[{"name":"x"},{"name":"y"}]},{"items":[{"name":"z"}]}])" << false
                                       << "items/0/name,items/1/name|x,y|z,";
    QTest::newRow("wrapper members are records")
        << R"({"count":2,"data":[{"name":"a"},{"name":"b"}]})" << false << "0/name,1/name|,|a,b";
    QTest::newRow("records under data, structure")
        << R"({"data":[{"name":"a"},{"name":"b"}]})" << true << "data/,name|0,a|1,b";
    QTest::newRow("object records, structure") << R"({"u":{"k":{"v":1}},"w":{"k":{"v":2}}})" << true << "/,k/v|u,1|w,2";
    QTest::newRow("repeated key keeps last") << R"([{"a":1,"a":2},{"a":3}])" << false << "a|2|3";
    QTest::newRow("malformed keeps what was read") << R"([{"a":1},{"a":2},{"a":)" << false << "a|1|2|";
    QTest::newRow("escapes kept raw") << R"([{"a":"x\"y","p":"C:\\"},{"a":"2"}])" << false << R"(a,p|x\"y,C:\\|2,)";
    QTest::newRow("comments ignored") << "// list\n[{\"a\": 1 /* one */}, {\"a\": 2}]" << false << "a|1|2";
    QTest::newRow("empty text") << "" << false << "(empty)";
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
    QTest::newRow("catalog") << kCatalog << false
                             << "book/title/0/lang_,book/title/0,book/author/0,book/author/1"
                                "|en,Dune,Herbert,|,Emma,Austen,Other";
    QTest::newRow("catalog, structure") << kCatalog << true
                                        << "catalog/version_,catalog/,book/title/0/lang_,book/title/0,book/author/0,"
                                           "book/author/1|2,,,,,|,,en,Dune,Herbert,|,,,Emma,Austen,Other";
    QTest::newRow("text keeps its blanks") << "<r><i><a> x </a></i><i><a>y</a></i></r>" << false << "i/a/0| x |y";
    QTest::newRow("mixed content") << "<r><i><a>x<b>y</b>z</a></i><i/></r>" << false << "i/a/0/b/0,i/a/0|y,xz|,";
    QTest::newRow("record names apart") << "<r><x><v>1</v></x><y><v>2</v></y></r>" << false << "x/v/0,y/v/0|1,|,2";
    QTest::newRow("occurrences restart per parent") << "<r><i><p><a>1</a><a>2</a></p><p><a>3</a></p></i><i/></r>"
                                                    << false << "i/p/0/a/0,i/p/0/a/1,i/p/1/a/0|1,2,3|,,";
    QTest::newRow("attribute-only records") << R"(<r><i a="1"/><i a="2"/></r>)" << false << "(empty)";
    QTest::newRow("single element") << "<a>t</a>" << false << "(empty)";
    QTest::newRow("single element, structure") << "<a>t</a>" << true << "/|";
    QTest::newRow("malformed") << "<r><i><v>1</v></i><i><v>2</v></r>" << false << "(empty)";
    QTest::newRow("cdata") << "<r><i><v><![CDATA[a<b]]></v></i><i><v>c</v></i></r>" << false << "i/v/0|a<b|c";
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
    QVERIFY(support::writeFile(secret, "TOPSECRET"));
    const QString external = QStringLiteral(R"(<!DOCTYPE r [<!ENTITY e SYSTEM "file://%1">]>)"
                                            "<r><i><v>&e;</v><w>1</w></i><i><v>x</v></i></r>")
                                 .arg(secret);
    const QString grid = importedGrid(ExchangeFormat::Xml, external, false);
    QVERIFY2(!grid.contains(QLatin1String("TOPSECRET")), qPrintable(grid));

    QString laughs = QStringLiteral("<!DOCTYPE r [<!ENTITY a0 \"lol\">");
    for (int k = 1; k < 10; ++k)
        laughs +=
            QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">").arg(k).arg(k - 1);
    laughs += QStringLiteral("]><r><i><v>&a9;</v></i><i><v>x</v></i></r>");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(importedGrid(ExchangeFormat::Xml, laughs, false), QStringLiteral("(empty)"));
    QVERIFY(timer.elapsed() < 10000);
}

void TestImportConversion::incompleteSourcesAreNamed()
{
    QTemporaryDir dir;
    Conversion conversion;
    ImportSource source;
    source.fileType = ExchangeFormat::Json;
    const QList<QPair<QString, QString>> cases = {
        {QString(2000, QLatin1Char('[')), "Containers are nested more than 1024 levels deep at line 1, column 1025."},
        {"[{\"a\":1},\n{\"a\":2},{\"a\":", "The text ends before 2 container(s) are closed."},
        {"[{\"a\": \"open", "A string that begins at line 1, column 8 is not closed."},
        {"[1,\n tru]", "An incomplete true, false or null at line 2, column 2."},
        {"[1}", "An unexpected character at line 1, column 3."},
        {"[1,2]", ""},
    };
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

void TestImportConversion::deepJsonImportsQuickly()
{
    QElapsedTimer timer;
    timer.start();
    // The reading fails at the nesting limit; what was read imports.
    const QString deep = QString(100000, QLatin1Char('['));
    QCOMPARE(importedGrid(ExchangeFormat::Json, deep, false), QStringLiteral("|"));
    QCOMPARE(importedGrid(ExchangeFormat::Json, deep + QString(100000, QLatin1Char(']')), false), QStringLiteral("|"));
    QVERIFY(timer.elapsed() < 20000);
}

void TestImportConversion::decodesSourceBytes()
{
    const QString e = QString::fromUtf8("é");
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><r><i><v>%1</v></i><i><v>b</v></i></r>").arg(e);
    QByteArray utf16 = "\xFF\xFE";
    for (QChar c : xml)
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QCOMPARE(importedGrid(ExchangeFormat::Xml, decodeSourceBytes(utf16), false), "i/v/0|" + e + "|b");

    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><i><v>\xE9</v></i><i><v>b</v></i></r>";
    QCOMPARE(importedGrid(ExchangeFormat::Xml, decodeSourceBytes(latin1), false), "i/v/0|" + e + "|b");

    const QByteArray json = "\xEF\xBB\xBF[{\"v\":\"" + e.toUtf8() + "\"},{\"v\":\"b\"}]";
    QCOMPARE(importedGrid(ExchangeFormat::Json, decodeSourceBytes(json), false), "v|" + e + "|b");
    QCOMPARE(decodeSourceBytes("plain " + e.toUtf8()), "plain " + e);
}

void TestImportConversion::reportsFailures()
{
    QTemporaryDir dir;
    Conversion conversion;
    ImportSource neither;
    neither.text = QStringLiteral("x");
    QVERIFY(!conversion.importSource(neither, dir.filePath("n.csv"), kCsv, false));
    QVERIFY(!QFile::exists(dir.filePath("n.csv")));

    const QString file = dir.filePath(QStringLiteral("file"));
    QVERIFY(support::writeFile(file, "x"));
    ImportSource json;
    json.fileType = ExchangeFormat::Json;
    json.text = QStringLiteral("[1]");
    QVERIFY(!conversion.importSource(json, file + "/out.csv", kCsv, false));
    QVERIFY(!conversion.errorString().isEmpty());
}

void TestImportConversion::pathHelpers()
{
    const QStringList names{QStringLiteral("catalog"), QStringLiteral("books"), QStringLiteral("author"),
                            QStringLiteral("name")};
    QCOMPARE(Conversion::elementPath(names, 1), QStringLiteral("catalog/books"));
    QCOMPARE(Conversion::elementPath(names, -1), QString());
    QCOMPARE(Conversion::relativeElementPath(names, {0, 0, 0, 1}, 2, 3), QStringLiteral("author/0/name/1"));
    QCOMPARE(Conversion::relativeElementPath(names, {0, 0, 0, 1}, 3, 2), QString());
}

QTEST_MAIN(TestImportConversion)
#include "test_import_conversion.moc"
