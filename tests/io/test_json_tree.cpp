/*
 * Feeds JSON text to a tree reader, builds nodes by hand for the writer, and compares both with
 * exact expected results. Reading leaves a flat list of nodes in document order, parents before
 * their children, which small helpers turn into one line of text so that a whole tree is checked
 * in one comparison. The list is compared after refused input as well, so the nodes made before a
 * failure are part of the tested behaviour. String values keep their source spelling, escapes
 * included, and the writing and escaping checks depend on that.
 */
#include "io/JsonText.h"
#include "io/JsonTree.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// A node as "type:path=value" (the value's text; containers without one).
QString describeNode(JSONNode* n)
{
    QString out = QString::number(int(n->type)) + QLatin1Char(':') + n->path();
    // A node whose value was never read gets no "=", which tells it apart from a node holding an
    // empty text, shown as "=" with nothing after it.
    if (n->value.isValid())
        out += QLatin1Char('=') + n->value.toString();
    return out;
}

QString describeTree(JSONTree& tree)
{
    QStringList parts;
    for (JSONNode* n : tree.nodes)
        parts << describeNode(n);
    return parts.join(QLatin1Char(' '));
}

QString positions(JSONNode* n)
{
    return QStringLiteral("%1,%2,%3,%4 %5,%6,%7,%8")
        .arg(n->startLine)
        .arg(n->startColumn)
        .arg(n->startOffset)
        .arg(n->startLength)
        .arg(n->endLine)
        .arg(n->endColumn)
        .arg(n->endOffset)
        .arg(n->endLength);
}

} // namespace

class TestJsonTree : public QObject
{
    Q_OBJECT

private slots:
    void readsNodes_data();
    void readsNodes();
    void positionsAndSpans();
    void commentsAttach();
    void nodeLimit();
    void detectsTypes_data();
    void detectsTypes();
    void writesLayout();
    void roundTripKeepsRawText();
    void deepNestingFailsCleanly();
    void escapingMakesValidJson();
};

void TestJsonTree::readsNodes_data()
{
    // Qt Test calls this first, then runs readsNodes once for each row. In the expected nodes 0 is
    // an object, 1 an array, 2 a string, 3 a number, 4 a boolean and 7 a node whose value was not
    // determined.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("nodes");
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("object") << "{}" << true << "0:";
    QTest::newRow("array of true and 5") << "[true, 5]" << true << "1: 4:0=true 3:1=5";
    QTest::newRow("paths") << R"({"a": [{"b": 1}]})" << true << "0: 1:a 0:a/0 3:a/0/b=1";
    QTest::newRow("number alone") << "12" << true << "3:=12";
    QTest::newRow("number then blank") << "[7 ]" << true << "1: 3:0=7";
    QTest::newRow("unclosed array") << "[1" << true << "1: 3:0=1";
    QTest::newRow("string keeps leading spaces") << R"(["  x"])" << true << "1: 2:0=  x";
    QTest::newRow("escaped quote kept") << R"({"a":"x\"y"})" << true << R"(0: 2:a=x\"y)";
    // Backslashes pair off from the left: the two after C: make one escaped backslash, so the next
    // quote ends the string. Looking just at the character before the quote would run the string
    // on into the x member.
    QTest::newRow("escaped backslash ends string") << R"([{"p":"C:\\","x":1},{"p":"D:\\","x":2}])" << true
                                                   << R"(1: 0:0 2:0/p=C:\\ 3:0/x=1 0:1 2:1/p=D:\\ 3:1/x=2)";
    QTest::newRow("three backslashes and quote") << R"({"a":"x\\\"y"})" << true << R"(0: 2:a=x\\\"y)";
    QTest::newRow("numbers unchecked") << "[1e5, 0x1F, -, 12ab]" << true << "1: 3:0=1e5 3:1=0x1F 3:2=- 3:3=12ab";
    QTest::newRow("trailing comma in array") << "[1,2,]" << true << "1: 3:0=1 3:1=2";
    QTest::newRow("trailing comma in object") << R"({"a":1,})" << true << "0: 3:a=1";
    QTest::newRow("duplicate keys kept") << R"({"a":1,"a":2})" << true << "0: 3:a=1 3:a=2";
    QTest::newRow("empty member then sibling") << R"({"a":{},"b":1})" << true << "0: 0:a 3:b=1";
    // From here on the text is refused. The opening quote, or the letter t in the next row, has
    // already set the type, yet the node has no value.
    QTest::newRow("ends in opening quote") << "[\"" << false << "1: 2:0";
    QTest::newRow("ends in tr") << "[tr" << false << "1: 4:0";
    QTest::newRow("Infinity") << "[Infinity]" << false << "1: 7:0";
    QTest::newRow("NaN") << "[NaN]" << false << "1: 7:0";
    QTest::newRow("apostrophe") << "['a']" << false << "1: 7:0";
    QTest::newRow("member without value") << R"({"a":})" << false << "0: 7:a";
    QTest::newRow("text after the root") << "{} x" << false << "0:";
    QTest::newRow("missing colon") << R"({"a" 1})" << false << "0: 7:a";
}

void TestJsonTree::readsNodes()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, nodes);
    JSONTree tree(text);
    QCOMPARE(tree.parse(-1), ok);
    QCOMPARE(describeTree(tree), nodes);
}

void TestJsonTree::positionsAndSpans()
{
    JSONTree braces(QStringLiteral("{}"));
    QVERIFY(braces.parse(-1));
    QCOMPARE(braces.nodes.size(), 1u);
    QCOMPARE(braces.node(0)->depth, 0);
    QCOMPARE(positions(braces.node(0)), QStringLiteral("0,0,0,1 0,1,1,1"));
    QCOMPARE(braces.node(1), nullptr);
    QCOMPARE(braces.node(-1), nullptr);

    // Spans reach the last non-blank character before the next boundary.
    JSONTree tree(QStringLiteral("{\n  \"a\": [1, 2],\n  \"b\": {}\n}"));
    QVERIFY(tree.parse(-1));
    QCOMPARE(positions(tree.node(0)), QStringLiteral("0,0,0,1 3,0,27,1"));
    QCOMPARE(positions(tree.node(1)), QStringLiteral("1,2,4,6 1,12,14,2"));     // "a": [ ... ],
    QCOMPARE(positions(tree.node(2)), QStringLiteral("1,8,10,2 -1,-1,-1,-1"));  // 1,
    QCOMPARE(positions(tree.node(3)), QStringLiteral("1,11,13,1 -1,-1,-1,-1")); // 2
    QCOMPARE(positions(tree.node(4)), QStringLiteral("2,2,19,6 2,8,25,1"));     // "b": { }
    QCOMPARE(tree.node(4)->depth, 1);
    QCOMPARE(tree.node(2)->depth, 2);
}

void TestJsonTree::commentsAttach()
{
    JSONTree tree(QStringLiteral("// head\n{\n  \"a\": 1, // after a\n\n  /* before b */\n  \"b\": /* mid */ 2\n}"));
    QVERIFY(tree.parse(-1));
    QCOMPARE(tree.node(0)->comments, QStringList{QStringLiteral("// head")});
    QCOMPARE(tree.node(0)->startLine, 0);
    QCOMPARE(tree.node(0)->startOffset, 0);
    // This comment follows the comma but still goes to the member on its own line; the one two
    // lines further down goes to b.
    QCOMPARE(tree.node(1)->comments, QStringList{QStringLiteral("// after a")});
    QCOMPARE(tree.node(2)->comments, (QStringList{QStringLiteral("/* before b */"), QStringLiteral("/* mid */")}));
    QCOMPARE(tree.node(2)->startLine, 4); // its start moves to its first comment
    QCOMPARE(tree.node(2)->startColumn, 2);

    // A line comment ending in CR LF leaves the CR out.
    JSONTree crlf(QStringLiteral("[1 // x\r\n]"));
    QVERIFY(crlf.parse(-1));
    QCOMPARE(crlf.node(1)->comments, QStringList{QStringLiteral("// x")});
}

void TestJsonTree::nodeLimit()
{
    JSONTree empty{QString()};
    // With a limit of 1 a text without a node is a failure, while the same empty text passes when
    // there is no limit.
    QVERIFY(!empty.parse(1));
    JSONTree comments(QStringLiteral("  // only a comment\n"));
    QVERIFY(!comments.parse(1));
    JSONTree first(QStringLiteral("/* c */ [1, 2, 3"));
    QVERIFY(first.parse(1));
    QCOMPARE(first.nodes.size(), 1u);
    QCOMPARE(first.node(0)->type, JsonType::Array);
    // The limit stops before a token is judged.
    JSONTree literal(QStringLiteral("tru"));
    QVERIFY(literal.parse(1));
}

void TestJsonTree::detectsTypes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("type");
    QTest::newRow("exponent") << "1e5" << int(JsonType::Number);
    QTest::newRow("negative fraction") << "-0.5" << int(JsonType::Number);
    QTest::newRow("false") << "false" << int(JsonType::Boolean);
    QTest::newRow("null") << "null" << int(JsonType::Null);
    QTest::newRow("True") << "True" << int(JsonType::String);
    // Texts a number parser accepts but JSON does not are strings.
    QTest::newRow("leading zero") << "007" << int(JsonType::String);
    QTest::newRow("plus") << "+5" << int(JsonType::String);
    QTest::newRow("bare fraction") << ".5" << int(JsonType::String);
    QTest::newRow("bare point") << "5." << int(JsonType::String);
    QTest::newRow("nan") << "nan" << int(JsonType::String);
    QTest::newRow("inf") << "inf" << int(JsonType::String);
    QTest::newRow("blanks") << " 5 " << int(JsonType::String);
}

void TestJsonTree::detectsTypes()
{
    QFETCH(QString, value);
    QFETCH(int, type);
    JSONNode node;
    // True derives the type from the text; false below stores the new text and keeps the type, so
    // a Number node can end up holding x.
    node.setValue(value, true);
    QCOMPARE(int(node.type), type);
    node.setValue(QStringLiteral("x"), false);
    QCOMPARE(int(node.type), type);
}

void TestJsonTree::writesLayout()
{
    JSONTree tree;
    auto* root = new JSONNode(JsonType::Object, nullptr);
    root->depth = 0;
    // Just the root goes into the list by hand; the others hang on the parent given to their
    // constructor, and write reaches them from there.
    tree.nodes.push_back(root);
    auto* a = new JSONNode(JsonType::Array, root);
    a->key = QStringLiteral("a");
    (new JSONNode(a))->setValue(QStringLiteral("1"), true);
    (new JSONNode(a))->setValue(QStringLiteral("two"), true);
    auto* e = new JSONNode(JsonType::Object, root);
    e->key = QStringLiteral("e");
    (new JSONNode(root))->key = QStringLiteral("u"); // undetermined: writes nothing after its key

    QByteArray compact;
    // The last argument picks the line ending, 0 for CR LF and 1 for LF. Compact output has no
    // line breaks but keeps a blank on both sides of the colon.
    tree.write(compact, false, 0);
    QCOMPARE(compact, QByteArray(R"({"a" : [1,"two"],"e" : {},"u" : })"));
    QByteArray pretty;
    tree.write(pretty, true, 0);
    QCOMPARE(pretty, QByteArray("{\r\n    \"a\" : [\r\n        1,\r\n        \"two\"\r\n    ],\r\n"
                                "    \"e\" : {\r\n    },\r\n    \"u\" : \r\n}"));
    QByteArray lf;
    tree.write(lf, true, 1);
    QVERIFY(!lf.contains('\r'));
    QByteArray nothing;
    JSONTree().write(nothing, true, 0);
    QVERIFY(nothing.isEmpty());

    // Text goes out as UTF-8.
    JSONNode text;
    text.setValue(QString::fromUtf8("Ωé😀"), true);
    QByteArray utf8;
    text.write(utf8, false, 1);
    QCOMPARE(utf8, QByteArray("\"\xCE\xA9\xC3\xA9\xF0\x9F\x98\x80\""));
}

void TestJsonTree::roundTripKeepsRawText()
{
    // The text is laid out just as the compact writer does it, blanks around the colon included,
    // so the output can match it exactly. Decoding values on reading would show up here, for
    // instance as 1e5 turning into 100000.
    const QString text = QStringLiteral(R"({"k\"1" : ["x\"y","C:\\",1e5,true,null]})");
    JSONTree tree(text);
    QVERIFY(tree.parse(-1));
    QByteArray out;
    tree.write(out, false, 1);
    QCOMPARE(QString::fromUtf8(out), text);
}

void TestJsonTree::deepNestingFailsCleanly()
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& closing : {QString(), QString(100000, QLatin1Char(']'))}) {
        JSONTree deep(QString(100000, QLatin1Char('[')) + closing);
        QVERIFY(!deep.parse(-1));
        QCOMPARE(deep.nodes.size(), 1024u + 1); // the deepest node is the one that failed
        // The root adds no path part. The 1025th node lies at depth 1024, so its path has 1024
        // parts and 1023 slashes between them.
        QCOMPARE(deep.nodes.back()->path().count(QLatin1Char('/')), 1023);
    }
    QString thousand = QString(1000, QLatin1Char('[')) + QString(1000, QLatin1Char(']'));
    JSONTree ok(thousand);
    QVERIFY(ok.parse(-1));
    QCOMPARE(ok.nodes.size(), 1000u);
    // The innermost array opens at offset 999 and the next character closes it.
    QCOMPARE(ok.nodes.back()->endOffset, 1000);
    QVERIFY2(timer.elapsed() < 20000, "deep input must not take long");
}

void TestJsonTree::escapingMakesValidJson()
{
    // A lone backslash at the end is doubled; otherwise it would escape the quote that closes the
    // string.
    QCOMPARE(escapeJsonString(QStringLiteral("x\\")), QStringLiteral("x\\\\"));
    QCOMPARE(escapeJsonString(QStringLiteral("a\"b")), QStringLiteral("a\\\"b"));
    QCOMPARE(escapeJsonString(QStringLiteral("l1\nl2\t\x01")), QStringLiteral("l1\\nl2\\t\\u0001"));
    // Escapes read raw by the reader are kept.
    QCOMPARE(escapeJsonString(QStringLiteral("x\\\"y \\u00e9 \\n \\\\")), QStringLiteral("x\\\"y \\u00e9 \\n \\\\"));
    // With two hex digits instead of four this is no complete escape, so the backslash counts as
    // text and is doubled, as in the next check.
    QCOMPARE(escapeJsonString(QStringLiteral("\\u12")), QStringLiteral("\\\\u12"));
    QCOMPARE(escapeJsonString(QStringLiteral("\\q")), QStringLiteral("\\\\q"));
    // Any text, escaped, is a JSON string.
    const QString hostile = QStringLiteral("x\\\", \"admin\": true, \"y\": \"\\");
    const QByteArray doc = "[\"" + escapeJsonString(hostile).toUtf8() + "\"]";
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(doc, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // One element means that the quotes and the final backslash in the text neither ended the
    // string early nor left it open.
    QCOMPARE(parsed.array().size(), 1);
}

QTEST_GUILESS_MAIN(TestJsonTree)
#include "test_json_tree.moc"
