/*
 * Tests the export of a table to JSON and XML by comparing the written bytes, their digests or
 * their parsed structure. Most tests build a TableModel with tableOf and hand it to exported,
 * which writes it through a Conversion into a temporary folder and returns the file's content. The
 * _data slots supply the rows that the slot of the same name fetches one at a time. The tests of
 * failing writes call Conversion themselves, because they need to choose the target path and look
 * at it afterwards. Random tables come from fixed seeds, so a run can be repeated and stored
 * digests remain comparable.
 */
#include "io/Conversion.h"

#include "model/TableModel.h"
#include "support/Files.h"
#include "support/LoadRequests.h"
#include "support/ReadOnlyFolder.h"
#include "support/SaveFaults.h"

#include <QCryptographicHash>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A table model holding rows split at '|' and cells at ','.
std::unique_ptr<TableModel> tableOf(const QStringList& rows)
{
    auto model = std::make_unique<TableModel>();
    int columns = 0;
    std::vector<QStringList> cells;
    for (const QString& row : rows) {
        cells.push_back(row.split(QLatin1Char(',')));
        // The widest row sets the column count, so a header longer than the data rows still gets
        // all its columns. An empty string splits into one empty cell, which makes it a row
        // without text.
        columns = std::max(columns, int(cells.back().size()));
    }
    // The flag is up only while the table is filled. It is lowered before refreshLayout, so that
    // one refresh at the end runs with the flag down.
    model->suppress_layout_signals = true;
    model->insertRows(0, int(rows.size()));
    model->insertColumns(0, columns);
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            model->setDataWithoutSignal(model->index(int(r), c), cells[r][c]);
    model->suppress_layout_signals = false;
    model->refreshLayout();
    return model;
}

QByteArray exported(ExchangeFormat format, const TableModel& model, LineEndingType ending = LineEndingType::LF)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out"));
    Conversion conversion;
    // A failure is returned as text in place of the document. It cannot equal an expected
    // document, so the failing comparison prints the reason.
    if (!conversion.exportTable(format, model, ending, path))
        return "(failed: " + conversion.errorString().toUtf8() + ")";
    // The bytes have to be read here, because the folder and its file are removed when dir goes
    // out of scope.
    return support::readFile(path);
}

QByteArray exported(ExchangeFormat format, const QStringList& rows)
{
    // The temporary model lives until the end of the full expression, so the reference stays valid
    // for the whole inner call.
    return exported(format, *tableOf(rows));
}

// The element structure of an XML document, or the reader's error.
QString xmlOutline(const QByteArray& xml)
{
    // Start tags give a name with attributes as [name=value], and texts stand in quotes. End tags
    // leave no mark, so nesting is not visible: b inside a and b after a both give "a b".
    QXmlStreamReader reader(xml);
    QStringList out;
    QString text;
    // The reader may deliver one text in several pieces, so they are collected until the next tag.
    // Text of blanks alone is indentation and is dropped; other text is kept untrimmed, so line
    // breaks inside it show up in the outline.
    auto flushText = [&] {
        if (!text.trimmed().isEmpty())
            out << QLatin1Char('"') + text + QLatin1Char('"');
        text.clear();
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            flushText();
            QString e = reader.name().toString();
            for (const QXmlStreamAttribute& a : reader.attributes())
                e += QStringLiteral("[%1=%2]").arg(a.name().toString(), a.value().toString());
            out << e;
        } else if (reader.isEndElement()) {
            flushText();
        } else if (reader.isCharacters()) {
            text += reader.text();
        }
    }
    // atEnd also turns true on an error, so a malformed document ends the loop early and its
    // partial outline is replaced by the error.
    if (reader.hasError())
        return QStringLiteral("error: ") + reader.errorString();
    return out.join(QLatin1Char(' '));
}

// The folding loop as first written: the regular expression replaced until nothing matches.
QString foldByExpression(QString text)
{
    // The first group needs at least one character before the slash, and the dot does not match a
    // line break. One pass is not enough for neighbouring indices: "a/1/2" becomes "a&1/2" first,
    // because nothing is left before the second slash once "a/1" is consumed, and "a&1&2" in the
    // next pass. Each replacement removes a slash, so the loop ends.
    static const QRegularExpression pattern(QStringLiteral("(.+?)/(\\d+)"));
    while (pattern.match(text).hasMatch())
        text.replace(pattern, QStringLiteral("\\1&\\2"));
    return text;
}

// A table of rows generated from hostile cells: quotes, backslashes and escapes, control
// characters, U+2028 and U+2029, characters outside the BMP, literals and number forms (JSON
// numbers and texts a number parser would take), about a third empty, and now and then a
// whole row without text. The header row comes first; the same seed gives the same table.
QStringList hostileRows(const QString& header, int rows, quint32 seed)
{
    static const QStringList pieces{"", "", "", "", "0", "-12.5e-3", "1E+5", "007", " 5 ", "+5", ".5", "5.", "nan",
                                    "inf", "true", "false", "null", "True", "NULL", "\\\"", "\\", "x\\", "\\\\\"",
                                    "\\u00e9", "\\u12", "\\q", "\\/", "a\"b", "\"", "\x01\x1f\x7f", "\t\n\r\b\f",
                                    "\xc3\xa9", "\u2028", "l\u2029m", "\U0001F600", "\u65e5\u672c", "{\"k\":1}",
                                    "</script>", "a b", "-", "1.5e", "0x1F"};
    const int columns = int(header.count(QLatin1Char(','))) + 1;
    QRandomGenerator random(seed);
    QStringList out{header};
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        // This draw comes before those for the cells, and a blank row draws nothing further. The
        // sequence of draws is part of what the digests depend on.
        const bool blank = random.bounded(16) == 0;
        for (int c = 0; c < columns; ++c)
            cells << (blank ? QString() : pieces.at(int(random.bounded(int(pieces.size())))));
        out << cells.join(QLatin1Char(','));
    }
    return out;
}

// Cells whose stored bytes the table shows otherwise: a NUL inside or first, and bytes that are
// not UTF-8 (a stray continuation byte, a cut sequence, an overlong form, an encoded surrogate).
void putByteCells(TableModel& model)
{
    // The arrays with a NUL need an explicit length, because otherwise the constructor would stop
    // at the NUL.
    const std::vector<QByteArray> bytes{QByteArray("a\0b", 3), QByteArray("\0x", 2), QByteArray("x\xFFy\xC3"),
                                        QByteArray("\xC0\xAF"), QByteArray("\xED\xA0\x80z"), QByteArray("\x80")};
    const int rows = model.rowCountModel();
    const int columns = model.columnCountModel();
    // The row stays within 1 to rows - 1, so the header is not overwritten; the table needs at
    // least one data row, or the modulus would be zero. With 40,001 lines and 8 columns, k = 1
    // hits row 7920, column 7, and k = 6 wraps round to row 7515, column 2.
    for (int k = 0; k < 64; ++k) {
        const QByteArray& b = bytes[std::size_t(k) % bytes.size()];
        model.setCellBytesModel(1 + (k * 7919) % (rows - 1), (k * 31) % columns, CharVec(b.constData(), b.size()));
    }
}

QByteArray sha256(const QByteArray& bytes)
{
    // toHex gives lower-case digits, the form in which the expected digests are written.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new test must be declared under private
// slots to run. A _data slot must carry the exact name of its test plus the suffix.
class TestExportConversion : public QObject
{
    Q_OBJECT

private slots:
    void jsonBytes_data();
    void jsonBytes();
    void jsonIsValidForAnyText();
    void jsonFromAnyEncoding();
    void jsonRoundTrip();
    void flatJsonMatchesTheTree_data();
    void flatJsonMatchesTheTree();
    void hostileTablesKeepTheirBytes_data();
    void hostileTablesKeepTheirBytes();
    void largeJsonWritesSafelyOnFaultDevices();
    void xmlBytes_data();
    void xmlBytes();
    void xmlIsWellFormedForAnyText();
    void deepHeadersStayWithinTheStack();
    void hiddenLinesAreLeftOut();
    void failedWriteKeepsTarget();
    void foldIndicesInOnePass();
    void escapingAndSanitizing();
};

void TestExportConversion::jsonBytes_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("json");
    // The second row shows that empty cells leave no member, and that an object or array without
    // any text, here address and tags, is left out entirely.
    QTest::newRow("plain") << QStringList{"name,address/city,tags/0,tags/1", "Ann,Oslo,a,b", "Bo,,,"}
                           << QByteArray("[\n    {\n        \"name\" : \"Ann\",\n        \"address\" : {\n"
                                         "            \"city\" : \"Oslo\"\n        },\n        \"tags\" : [\n"
                                         "            \"a\",\n            \"b\"\n        ]\n    },\n    {\n"
                                         "        \"name\" : \"Bo\"\n    }\n]");
    // Without records the document is still a valid, empty array.
    QTest::newRow("header only") << QStringList{"a,b"} << QByteArray("[\n]");
    // A header ending in a slash names the column that holds the record keys, and the document
    // becomes an object under that name. The keys 0 and 1 count up from zero, so the records form
    // an array and the keys themselves are not written.
    QTest::newRow("record column data/")
        << QStringList{"data/,name,age", "0,a,1", "1,b,2"}
        << QByteArray(
               "{\n    \"data\" : [\n        {\n            \"name\" : \"a\",\n            \"age\" : 1\n"
               "        },\n        {\n            \"name\" : \"b\",\n            \"age\" : 2\n        }\n    ]\n}");
    QTest::newRow("lone slash is not a record column")
        << QStringList{"/,name", "0,a", "1,b"}
        << QByteArray("[\n    {\n        \"name\" : \"a\"\n    },\n    {\n        \"name\" : \"b\"\n    }\n]");
    QTest::newRow("named keys") << QStringList{"users/,age", "alice,30", "bob,40"}
                                << QByteArray("{\n    \"users\" : {\n        \"alice\" : {\n            \"age\" : 30\n"
                                              "        },\n        \"bob\" : {\n            \"age\" : 40\n        }\n"
                                              "    }\n}");
    // An empty key takes the next free number. The first row gets 0, the key 5 moves the counter
    // on so that the third row gets 6, and the key x leaves it alone so that the last row gets 7.
    // With mixed keys the result is an object.
    QTest::newRow("key counter") << QStringList{"k/,v", ",a", "5,b", ",c", "x,d", ",e"}
                                 << QByteArray("{\n    \"k\" : {\n        \"0\" : {\n            \"v\" : \"a\"\n"
                                               "        },\n        \"5\" : {\n            \"v\" : \"b\"\n        },\n"
                                               "        \"6\" : {\n            \"v\" : \"c\"\n        },\n"
                                               "        \"x\" : {\n            \"v\" : \"d\"\n        },\n"
                                               "        \"7\" : {\n            \"v\" : \"e\"\n        }\n    }\n}");
    // The first data row has text only under meta/n_, so it fills the meta object and adds no
    // record to d. The trailing underscore that marks an attribute is dropped from the JSON name.
    QTest::newRow("attribute row") << QStringList{"meta/n_,d/,v", "3,,", ",,x"}
                                   << QByteArray("{\n    \"meta\" : {\n        \"n\" : 3\n    },\n    \"d\" : [\n"
                                                 "        {\n            \"v\" : \"x\"\n        }\n    ]\n}");
    // Only text that is a JSON number or literal exactly as it stands goes out without quotes. A
    // leading zero, surrounding blanks or a capital letter make it a string, and 1e5 keeps its
    // spelling.
    QTest::newRow("number and literal forms") << QStringList{"a,b,c,d,e,f,g", "007,1e5, 5 ,True,true,null,-0.5"}
                                              << QByteArray("[\n    {\n        \"a\" : \"007\",\n        \"b\" : 1e5,\n"
                                                            "        \"c\" : \" 5 \",\n        \"d\" : \"True\",\n"
                                                            "        \"e\" : true,\n        \"f\" : null,\n"
                                                            "        \"g\" : -0.5\n    }\n]");
    // The first column wins even though it is empty: it is written as an empty string and the x
    // beside it is dropped, whereas an empty cell elsewhere leaves no member.
    QTest::newRow("adjacent equal headers: first counts")
        << QStringList{"a,a", ",x"} << QByteArray("[\n    {\n        \"a\" : \"\"\n    }\n]");
    // Two rows with the key 1 share one object, and the value of the first row stays. A single key
    // 1 does not start at zero, so the result is an object, not an array.
    QTest::newRow("equal keys merge") << QStringList{"k/,v", "1,a", "1,b"}
                                      << QByteArray("{\n    \"k\" : {\n        \"1\" : {\n"
                                                    "            \"v\" : \"a\"\n        }\n    }\n}");
    // With b between them the two a columns are not merged; both members are written in column
    // order.
    QTest::newRow("repeated key apart") << QStringList{"a,b,a", "1,2,3"}
                                        << QByteArray("[\n    {\n        \"a\" : 1,\n        \"b\" : 2,\n"
                                                      "        \"a\" : 3\n    }\n]");
}

void TestExportConversion::jsonBytes()
{
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, json);
    QCOMPARE(exported(ExchangeFormat::Json, rows), json);
}

void TestExportConversion::jsonIsValidForAnyText()
{
    auto model = tableOf({QStringLiteral("v,k\"1,n"), QStringLiteral("x\\,a\"b,1")});
    model->setDataWithoutSignal(model->index(1, 2), QStringLiteral("l1\nl2\t\x01"));
    // CRLF applies to the layout of the document alone. The line feed inside the cell is escaped
    // and must parse back as a single line feed, which the last comparison of this record checks.
    const QByteArray json = exported(ExchangeFormat::Json, *model, LineEndingType::CRLF);
    QVERIFY(json.contains("\r\n"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject record = doc.array().at(0).toObject();
    // The cell ends in a backslash. Written as it is, it would escape the closing quote of the
    // string.
    QCOMPARE(record.value("v").toString(), QStringLiteral("x\\"));
    QCOMPARE(record.value("k\"1").toString(), QStringLiteral("a\"b"));
    QCOMPARE(record.value("n").toString(), QStringLiteral("l1\nl2\t\x01"));

    // Texts a number parser would take but JSON does not are strings: the file stays JSON.
    const QByteArray forms =
        exported(ExchangeFormat::Json, QStringList{"a,b,c,d,e,f,g,h,i", "007,+5,.5,5.,nan,inf, 5 ,1e5,-0.5"});
    const QJsonObject parsedForms = QJsonDocument::fromJson(forms, &error).array().at(0).toObject();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(parsedForms.value("a").toString(), QStringLiteral("007"));
    QCOMPARE(parsedForms.value("f").toString(), QStringLiteral("inf"));
    QCOMPARE(parsedForms.value("h").toDouble(), 1e5);

    // A cell that tries to close its string adds no member.
    auto hostile = tableOf({QStringLiteral("a,b"), QStringLiteral("x\\,y")});
    // The text contains commas, at which tableOf would split it, so it is set on the finished
    // model.
    hostile->setDataWithoutSignal(hostile->index(1, 0), QStringLiteral("x\\\", \"admin\": true, \"y\": \""));
    const QJsonDocument parsed = QJsonDocument::fromJson(exported(ExchangeFormat::Json, *hostile), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(parsed.array().at(0).toObject().keys(), (QStringList{"a", "b"}));
}

void TestExportConversion::jsonFromAnyEncoding()
{
    // Cells written from their stored bytes and cells decoded first give the same document.
    const QStringList rows{QStringLiteral("name,v/0,v/1"), QString::fromUtf8("é\"q,12,true"),
                           QStringLiteral("a\\b,,x")};
    const QByteArray utf8 = exported(ExchangeFormat::Json, rows);
    auto wide = tableOf(rows);
    wide->setEncoding(EncodingType::UTF16LE);
    QCOMPARE(exported(ExchangeFormat::Json, *wide), utf8);
    QVERIFY(utf8.contains(QByteArray("\"name\" : \"\xC3\xA9\\\"q\"")));

    // Bytes that are not UTF-8 go out as the table shows them.
    auto broken = tableOf({QStringLiteral("v"), QStringLiteral("x")});
    broken->setCellBytesModel(1, 0, CharVec("a\xFF", 2));
    // The lone byte FF appears as EF BF BD, the UTF-8 form of the replacement character U+FFFD.
    QCOMPARE(exported(ExchangeFormat::Json, *broken),
             QByteArray("[\n    {\n        \"v\" : \"a\xEF\xBF\xBD\"\n    }\n]"));
}

void TestExportConversion::jsonRoundTrip()
{
    // Strings the import keeps raw (escapes undecoded) go back out byte for byte.
    QTemporaryDir dir;
    const QString csv = dir.filePath("t.csv");
    ImportSource source;
    source.fileType = ExchangeFormat::Json;
    source.text = QStringLiteral(R"([{"a":"x\"y","p":"C:\\"},{"a":"\u00e9\n","p":"z"}])");
    Conversion conversion;
    QVERIFY(conversion.importSource(source, csv, ExtensionData("csv", ",", ",", 1, 0, 0), false));
    TableModel model;
    // The spy has to exist before loadFile, because the signal may already come during that call.
    // Hence the check below takes either a signal counted so far or one that arrives while
    // waiting; wait alone would time out on an early one.
    QSignalSpy loaded(&model, &TableModel::loadFinishedSignal);
    model.loadFile(support::loadRequest(csv));
    QVERIFY(loaded.count() == 1 || loaded.wait());
    const QByteArray json = exported(ExchangeFormat::Json, model);
    QCOMPARE(json, QByteArray("[\n    {\n        \"a\" : \"x\\\"y\",\n        \"p\" : \"C:\\\\\"\n    },\n    {\n"
                              "        \"a\" : \"\\u00e9\\n\",\n        \"p\" : \"z\"\n    }\n]"));
    QCOMPARE(QJsonDocument::fromJson(json).array(), QJsonDocument::fromJson(source.text.toUtf8()).array());
}

void TestExportConversion::flatJsonMatchesTheTree_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("crlf");
    // Rows with no text, a row with text under an empty header only, empty first and last rows,
    // literals, number forms, escapes and a header that needs escaping.
    const QStringList awkward{QString::fromUtf8("id,,na\"me,\xC3\xA9t\\e,0,flag"),
                              QStringLiteral(",,,,,"),
                              QStringLiteral("1,,a\\b,x\ty,007,true"),
                              QStringLiteral(",only here,,,,"),
                              QString::fromUtf8("-0.5,,\xF0\x9F\x98\x80,\",1e5,null"),
                              QStringLiteral("2,, 5 ,false,True,"),
                              QStringLiteral(",,,,,")};
    QTest::newRow("awkward utf-8 lf") << awkward << int(EncodingType::UTF8) << false;
    QTest::newRow("awkward utf-8 crlf") << awkward << int(EncodingType::UTF8) << true;
    QTest::newRow("awkward utf-16") << awkward << int(EncodingType::UTF16LE) << false;
    QTest::newRow("every data row empty") << QStringList{"a,b", ",", ","} << int(EncodingType::UTF8) << false;
    QTest::newRow("one column") << QStringList{"v", "1", "", "x"} << int(EncodingType::UTF8) << true;
    // Many rows of cells drawn from awkward pieces, a third of them empty.
    const QStringList pieces{"", "", "", "0", "-1.5e3", "true", "null", "\\", "\"", "a b", "\t", "\u00e9",
                             QString::fromUtf8("\xE2\x82\xAC"), "01", "x\\y"};
    // Both documents compared in the test come from the same rows, so no expected value depends on
    // this seed.
    QRandomGenerator random(43);
    QStringList generated{QStringLiteral("a,,b,c,d")};
    for (int r = 0; r < 400; ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << pieces.at(random.bounded(int(pieces.size())));
        generated << cells.join(QLatin1Char(','));
    }
    QTest::newRow("generated") << generated << int(EncodingType::UTF8) << false;
}

void TestExportConversion::flatJsonMatchesTheTree()
{
    // A table of plain distinct headers is written row by row; the same table with one more
    // column, empty under a path header, takes the tree of paths and must give the same bytes.
    QFETCH(QStringList, rows);
    QFETCH(int, encoding);
    QFETCH(bool, crlf);
    // The extra header is added to the first line only. tableOf widens the table to the longest
    // row, so the data cells below it are empty and add no member to the document.
    const auto build = [&](bool withPath) {
        QStringList lines = rows;
        if (withPath)
            lines[0] += QStringLiteral(",zz/zz");
        auto model = tableOf(lines);
        model->setEncoding(EncodingType(encoding));
        // The cells set here lie in column 2 and row 2, so the table needs three columns and two
        // data rows. Smaller tables are left as given, which keeps the case of empty data rows
        // empty.
        if (rows.first().count(QLatin1Char(',')) >= 2 && rows.size() > 2) {
            // Bytes the table shows otherwise than stored: a NUL inside, and invalid UTF-8.
            model->setCellBytesModel(1, 0, CharVec("a\0b", 3));
            model->setCellBytesModel(2, 2, CharVec("x\xFFy\xC3", 4));
        }
        return model;
    };
    const LineEndingType ending = crlf ? LineEndingType::CRLF : LineEndingType::LF;
    const QByteArray flat = exported(ExchangeFormat::Json, *build(false), ending);
    QCOMPARE(flat, exported(ExchangeFormat::Json, *build(true), ending));
    // Two failed exports would return the same error text and compare equal. That text begins with
    // a parenthesis, so this check rules it out.
    QVERIFY(flat.startsWith('['));
}

void TestExportConversion::hostileTablesKeepTheirBytes_data()
{
    // Each way a table leaves as JSON, on hostile cells, as the bytes' digest: flat tables row by
    // row (large enough to be written in several blocks, in both line endings, in another
    // encoding, with hidden lines), and the tree of paths in plain and record mode and with
    // repeated keys.
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QByteArray>("digest");
    // No header holds a slash and none repeats, which keeps this table on the row-by-row path. The
    // names include a quote, a backslash, an empty one and the separator U+2028.
    const QString flat = QString::fromUtf8("id,name,na\"me,\xC3\xA9t\\e,0,,flag,u\xE2\x80\xA8v");
    const auto utf8 = int(EncodingType::UTF8);
    // Each digest covers the seed, the pieces of hostileRows, the cells set by putByteCells and
    // the exact layout. A change to any of them needs new digests, even if the exporter is
    // unchanged.
    QTest::newRow("flat lf") << flat << 40000 << utf8 << false << false << QByteArray("9e20d7aa0da1082aadd950582cfb757b44706b8ebf9b5b11159109d1ae517282");
    QTest::newRow("flat crlf") << flat << 40000 << utf8 << true << false << QByteArray("660e3f1f0fdca63e4c292ae1125f06717c1c4d5d7dcb827d14a6315a68adf896");
    QTest::newRow("flat utf-16") << flat << 5000 << int(EncodingType::UTF16LE) << false << false << QByteArray("3057bb642b01982d2b6e998a410ab81e752e59a46a7c069279887cc5edce4987");
    QTest::newRow("flat hidden lines") << flat << 40000 << utf8 << false << true << QByteArray("74b65dc53d20abe7b4f6049d305f73022e8a65060faaf936f12d1c31cb74ea29");
    QTest::newRow("plain paths") << QStringLiteral("name,address/city,tags/0,tags/1,,x") << 3000 << utf8 << true
                                 << false << QByteArray("5580287f3ad792dadf787d55bd036ff45d29e449c2dd1a036b1d406e506da6b7");
    QTest::newRow("record mode") << QStringLiteral("meta/n_,rec/,name,v/0,v/1") << 3000 << utf8 << false << false
                                 << QByteArray("c9a58779f0ac5f25a99b3732165b618ddd6eee0bf6e9f08ad0cf6ec616b56c26");
    QTest::newRow("repeated keys") << QStringLiteral("a,b,a,c,b") << 3000 << utf8 << false << false << QByteArray("7aa3762d3b084ab54cb54d0e7351029c491157beb40d1178de8c52c5a36ae956");
}

void TestExportConversion::hostileTablesKeepTheirBytes()
{
    QFETCH(QString, header);
    QFETCH(int, rows);
    QFETCH(int, encoding);
    QFETCH(bool, crlf);
    QFETCH(bool, hide);
    QFETCH(QByteArray, digest);
    auto model = tableOf(hostileRows(header, rows, 2028));
    // The byte cells are defined by what they mean in UTF-8, so the table in another encoding does
    // without them.
    if (encoding == int(EncodingType::UTF8))
        putByteCells(*model);
    else
        model->setEncoding(EncodingType(encoding));
    if (hide) {
        model->setHiddenRows({2, 3, 500, 20001, rows - 1}, true);
        model->setHiddenCols({1, 4}, true);
    }
    const QByteArray json = exported(ExchangeFormat::Json, *model, crlf ? LineEndingType::CRLF : LineEndingType::LF);
    // Validity and the expected pieces are checked before the digest. A failed check leaves the
    // test, so a broken document is reported by its parse error and not by two differing hashes.
    QJsonParseError error;
    QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The hostile cells reached the document: escaped, kept as they are, or shown.
    for (const QByteArray& piece : {QByteArray("\\u0001\\u001f\x7f"), QByteArray("\\t\\n\\r\\b\\f"),
                                    QByteArray("\\\\q"), QByteArray("\\u00e9"), QByteArray("\xE2\x80\xA8"),
                                    QByteArray("\xF0\x9F\x98\x80"), QByteArray(": -12.5e-3"), QByteArray(": true")})
        QVERIFY2(json.contains(piece), piece.constData());
    // Replacement characters come from the invalid bytes of putByteCells, so they are expected
    // only where that ran, and looked for only in tables without path headers.
    if (encoding == int(EncodingType::UTF8) && !header.contains(QLatin1Char('/')))
        QVERIFY(json.contains("\xEF\xBF\xBD"));
    QCOMPARE(sha256(json), digest);
}

void TestExportConversion::largeJsonWritesSafelyOnFaultDevices()
{
    // A flat table written in many blocks: a file-size limit stops it after some of them.
    auto model = tableOf(hostileRows(QStringLiteral("a,b,c,d,e,f"), 40000, 5));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.json"));
    QVERIFY(support::writeFile(path, "old"));
    // The limit is 262,144 bytes. Ten bytes for each of the 40,000 rows would already come to
    // 400,000, so the export cannot finish within it.
    const int code = runWithFileSizeLimit(
        [&] {
            Conversion conversion;
            return conversion.exportTable(ExchangeFormat::Json, *model, LineEndingType::LF, path);
        },
        256 * 1024);
    QCOMPARE(code, 1);
    QCOMPARE(support::readFile(path), QByteArray("old"));
    // Hidden files are listed too, so a temporary file left behind by the stopped export would
    // show up even under a name with a leading dot.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.json"});

    // A full disk.
    SmallTmpfs disk;
    // QSKIP leaves the test function, so without this disk the part on the locked folder below
    // does not run either.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    const QString full = disk.filePath(QStringLiteral("t.json"));
    QVERIFY(support::writeFile(full, "old"));
    // The old file must be written before the disk is filled, since there would be no room for it
    // afterwards.
    QVERIFY(disk.fill());
    Conversion conversion;
    QVERIFY(!conversion.exportTable(ExchangeFormat::Json, *model, LineEndingType::LF, full));
    QVERIFY(!conversion.errorString().isEmpty());
    QCOMPARE(support::readFile(full), QByteArray("old"));

    // A folder that takes no new file.
    support::ReadOnlyFolder locked;
    if (!locked.reason().isEmpty())
        QSKIP(qPrintable(locked.reason()));
    // The file goes in before the folder is locked, because a locked folder takes no new file.
    QVERIFY(locked.addFile(QStringLiteral("t.json"), "old"));
    QVERIFY(locked.lock());
    QVERIFY(!conversion.exportTable(ExchangeFormat::Json, *model, LineEndingType::LF, locked.filePath("t.json")));
    QCOMPARE(support::readFile(locked.filePath("t.json")), QByteArray("old"));
}

void TestExportConversion::xmlBytes_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("xml");
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The attribute column stands last in the header and still ends up on the start tag of title.
    // Emma has no language, so her title gets no attribute, and the empty second author of Dune
    // gives no element.
    QTest::newRow("plain") << QStringList{"book/title/0,book/author/0,book/author/1,book/title/0/lang_",
                                          "Dune,Herbert,,en", "Emma,Austen,Other,"}
                           << declaration + "<root>\n    <record>\n        <book>\n"
                                            "            <title lang=\"en\">Dune</title>\n"
                                            "            <author>Herbert</author>\n        </book>\n    </record>\n"
                                            "    <record>\n        <book>\n            <title>Emma</title>\n"
                                            "            <author>Austen</author>\n            <author>Other</author>\n"
                                            "        </book>\n    </record>\n</root>\n";
    // The first data row fills only the version, which becomes an attribute of the root and no
    // record. The other rows follow directly inside catalog, without a record element around them.
    QTest::newRow("record mode with attribute row")
        << QStringList{"catalog/version_,catalog/,book/title/0/lang_,book/title/0,book/author/0,book/author/1",
                       "2,,,,,", ",,en,Dune,Herbert,", ",,,Emma,Austen,Other"}
        << declaration + "<catalog version=\"2\">\n    <book>\n        <title lang=\"en\">Dune</title>\n"
                         "        <author>Herbert</author>\n    </book>\n    <book>\n        <title>Emma</title>\n"
                         "        <author>Austen</author>\n        <author>Other</author>\n    </book>\n</catalog>\n";
    // Numeric keys count as indices and leave no element, so the fields of both records follow one
    // another. A named key, as in the next case, becomes an element around its record.
    QTest::newRow("data/ records flatten") << QStringList{"data/,name,age", "0,a,1", "1,b,2"}
                                           << declaration + "<data>\n    <name>a</name>\n    <age>1</age>\n"
                                                            "    <name>b</name>\n    <age>2</age>\n</data>\n";
    QTest::newRow("named keys") << QStringList{"users/,age", "alice,30"}
                                << declaration + "<users>\n    <alice>\n        <age>30</age>\n    </alice>\n"
                                                 "</users>\n";
    QTest::newRow("indices fold into names") << QStringList{"tags/0,tags/1", "a,b"}
                                             << declaration + "<root>\n    <record>\n        <tags>a</tags>\n"
                                                              "        <tags>b</tags>\n    </record>\n</root>\n";
    // Quotes may stand unescaped in element text, and the blank in the name turns into a hyphen.
    // The element x would have had an attribute but no text or children, and it is left out.
    QTest::newRow("escapes and names") << QStringList{"my title,x/q_", "a&b<c>\"d',1\"&'"}
                                       << declaration + "<root>\n    <record>\n"
                                                        "        <my-title>a&amp;b&lt;c&gt;\"d'</my-title>\n"
                                                        "    </record>\n</root>\n";
    // Without records the XML consists of the declaration alone, with no root element.
    QTest::newRow("header only") << QStringList{"a"} << declaration;
}

void TestExportConversion::xmlBytes()
{
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, xml);
    QCOMPARE(exported(ExchangeFormat::Xml, rows), xml);
}

void TestExportConversion::xmlIsWellFormedForAnyText()
{
    // Record keys become element names only after sanitizing.
    const QByteArray keys =
        exported(ExchangeFormat::Xml, QStringList{"r/,v", "alice,1", "a b<c>/d,2", "x><evil/><y,3"});
    // Each character not allowed in a name becomes one hyphen, so "a b<c>/d" turns into
    // "a-b-c--d". The slash in a key opens no new level, and the key with tags in it remains a
    // single element.
    QCOMPARE(xmlOutline(keys), QStringLiteral("r alice v \"1\" a-b-c--d v \"2\" x--evil---y v \"3\""));

    // Names that would not be names, attribute prefixes, control characters and line breaks.
    auto model = tableOf({QStringLiteral("x,x/2d_,x/a:b_,.cfg"), QStringLiteral("v,1,2,w")});
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape \x01.
    model->setDataWithoutSignal(model->index(1, 0), QStringLiteral("a\x01"
                                                                   "b"));
    model->setDataWithoutSignal(model->index(1, 3), QStringLiteral("l1\r\nl2"));
    model->setDataWithoutSignal(model->index(1, 1), QStringLiteral("t\tx\ny"));
    const QByteArray plain = exported(ExchangeFormat::Xml, *model);
    // The control character is gone from the text, since XML 1.0 does not allow it. Parsers turn a
    // literal tab or line break in an attribute into a blank and CRLF in text into LF, so these
    // come back unchanged only if written as character references. A leading digit or dot gets an
    // underscore in front, and the colon becomes a hyphen so that it forms no namespace prefix.
    QCOMPARE(xmlOutline(plain), QStringLiteral("root record x[_2d=t\tx\ny][a-b=2] \"ab\" _.cfg \"l1\r\nl2\""));

    const QByteArray year = exported(ExchangeFormat::Xml, QStringList{"2024/,v", "a,1"});
    QCOMPARE(xmlOutline(year), QStringLiteral("_2024 a v \"1\""));
}

void TestExportConversion::deepHeadersStayWithinTheStack()
{
    // A header of 50,000 levels is cut to the first 1,024; both writers finish.
    const QString deep = QStringList(50000, QStringLiteral("a")).join(QLatin1Char('/'));
    auto model = tableOf({deep, QStringLiteral("v")});
    const QByteArray json = exported(ExchangeFormat::Json, *model);
    QCOMPARE(json.count("\"a\" : {"), 1022); // the index, 1,022 objects and the value
    QVERIFY(json.contains("\"a\" : \"v\""));
    const QByteArray xml = exported(ExchangeFormat::Xml, *model);
    // The 1,022 elements plus the root and record around them make up the 1,024 levels.
    QCOMPARE(xml.count("<a>"), 1024 - 2);
}

void TestExportConversion::hiddenLinesAreLeftOut()
{
    auto model = tableOf({QStringLiteral("skip,skip"), QStringLiteral("a,h"), QStringLiteral("1,2")});
    model->setHiddenRows({0}, true);
    model->setHiddenCols({1}, true);
    QCOMPARE(exported(ExchangeFormat::Json, *model), QByteArray("[\n    {\n        \"a\" : 1\n    }\n]"));
}

void TestExportConversion::failedWriteKeepsTarget()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("file");
    QVERIFY(support::writeFile(file, "x"));
    auto model = tableOf({QStringLiteral("a"), QStringLiteral("1")});
    Conversion conversion;
    // The path lies below a regular file, so it cannot be created whatever rights the user has;
    // the failure does not depend on permissions.
    QVERIFY(!conversion.exportTable(ExchangeFormat::Json, *model, LineEndingType::LF, file + "/out.json"));
    QVERIFY(!conversion.errorString().isEmpty());
    QVERIFY(!conversion.exportTable(ExchangeFormat::Xml, *model, LineEndingType::LF, file + "/out.xml"));
    // The same Conversion must still work after two failed exports.
    QVERIFY(conversion.exportTable(ExchangeFormat::Json, *model, LineEndingType::LF, dir.filePath("ok.json")));
}

void TestExportConversion::foldIndicesInOnePass()
{
    QCOMPARE(Conversion::foldIndices(QStringLiteral("root/record/5/title/0")), QStringLiteral("root/record&5/title&0"));
    // The first slash stays because no character stands before it. Of the two slashes before 7
    // only the second is directly followed by a digit, so it alone becomes an ampersand.
    QCOMPARE(Conversion::foldIndices(QStringLiteral("/5/x//7")), QStringLiteral("/5/x/&7"));
    QRandomGenerator random(7);
    // The line break is included because the dot of the expression does not match it, so a slash
    // right after a line break must stay. The ampersand checks text that already looks folded.
    // Lengths run from 0 to 11, which covers the empty text.
    const QString alphabet = QStringLiteral("ab/0123\n&");
    for (int k = 0; k < 2000; ++k) {
        QString text;
        const int length = int(random.bounded(12));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random.bounded(alphabet.size())));
        QCOMPARE(Conversion::foldIndices(text), foldByExpression(text));
    }
}

void TestExportConversion::escapingAndSanitizing()
{
    QString text = QStringLiteral("a&b<c>\"'");
    // The escaping functions change their argument in place. In element text both kinds of quote
    // stay, while in an attribute value they are replaced as well, since either could end it.
    Conversion::escapeText(text);
    QCOMPARE(text, QStringLiteral("a&amp;b&lt;c&gt;\"'"));
    QString attribute = QStringLiteral("a&b<c>\"'");
    Conversion::escapeAttribute(attribute);
    QCOMPARE(attribute, QStringLiteral("a&amp;b&lt;c&gt;&quot;&apos;"));
    QString path = QStringLiteral("/ my book//title?/-x/0 ");
    Conversion::sanitizeElementPath(path);
    // Outer blanks and empty steps disappear, and the inner blank and the question mark become
    // hyphens. The hyphen that starts a step is replaced by an underscore, since a name may not
    // begin with one, and the index 0 remains a bare number.
    QCOMPARE(path, QStringLiteral("my-book/title-/_x/0"));
    QString empty;
    Conversion::sanitizeElementPath(empty);
    QCOMPARE(empty, QString());
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it; otherwise the meta-object would be missing when linking.
QTEST_MAIN(TestExportConversion)
#include "test_export_conversion.moc"
