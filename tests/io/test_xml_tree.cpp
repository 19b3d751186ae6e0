/*
 * Builds XMLTree objects by hand and compares the bytes they write, then checks how nodes follow a
 * change of parent. A node is linked by the parent given to its constructor and is also entered in
 * the tree's flat node list, which write and clear work from. The expected output is exact, so any
 * change to indent, line ends or attribute order fails here.
 */
#include "io/XmlTree.h"

#include <QtTest>

class TestXmlTree : public QObject
{
    Q_OBJECT

private slots:
    void writesIndentedDocument();
    void writesEdgeCases();
    void movesNodes();
};

void TestXmlTree::writesIndentedDocument()
{
    XMLTree tree;
    tree.nodes.push_back(new XMLNode(XMLNode::Declaration, nullptr));
    auto* root = new XMLNode(XMLNode::Element, nullptr);
    root->name = QStringLiteral("root");
    auto* record = new XMLNode(XMLNode::Element, root);
    record->name = QStringLiteral("record");
    auto* title = new XMLNode(XMLNode::Element, record);
    title->name = QStringLiteral("title");
    title->text = QStringLiteral("Dune");
    title->attributes.emplace_back(QStringLiteral("lang"), QStringLiteral("en"));
    // The value is given already escaped and comes out unchanged; escaping it again on writing
    // would give "a&amp;amp;b".
    title->attributes.emplace_back(QStringLiteral("q"), QStringLiteral("a&amp;b"));
    record->text = QStringLiteral("never written: the element has children");
    // Nested nodes are listed beside the root, yet the output holds each one once, under its
    // parent.
    tree.nodes.insert(tree.nodes.end(), {root, record, title});
    QCOMPARE(title->depth, 2);
    QCOMPARE(title->indexInParent(), 0);
    QCOMPARE(title->attributeText(), QStringLiteral("lang=\"en\" q=\"a&amp;b\""));

    QByteArray pretty;
    // With 0 as the last argument lines end in CR LF, with 1 in LF. Each level of depth indents by
    // four spaces, so title at depth 2 gets eight.
    tree.write(pretty, true, 0);
    QCOMPARE(pretty,
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root>\r\n    <record>\r\n"
                        "        <title lang=\"en\" q=\"a&amp;b\">Dune</title>\r\n    </record>\r\n</root>\r\n"));
    QByteArray compact;
    // Without pretty printing no line break is written at all, so the 1 has no visible effect.
    tree.write(compact, false, 1);
    QCOMPARE(compact, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><record>"
                                 "<title lang=\"en\" q=\"a&amp;b\">Dune</title></record></root>"));
}

void TestXmlTree::writesEdgeCases()
{
    XMLTree tree;
    auto* empty = new XMLNode(XMLNode::Element, nullptr);
    empty->name = QStringLiteral("e");
    auto* shortForm = new XMLNode(XMLNode::EmptyElement, nullptr);
    shortForm->name = QStringLiteral("s");
    shortForm->attributes.emplace_back(QStringLiteral("a"), QStringLiteral("1"));
    shortForm->text = QStringLiteral("ignored");
    auto* other = new XMLNode(7, nullptr);
    other->name = QStringLiteral("nothing");
    tree.nodes = {empty, shortForm, other};
    QByteArray out;
    tree.write(out, true, 1);
    // Start and end tag for an empty element, the short form only for kind 1, two top-level
    // nodes one after the other, and nothing for an unknown kind.
    QCOMPARE(out, QByteArray("<e></e>\n<s a=\"1\"/>\n"));

    XMLTree declarationOnly;
    declarationOnly.nodes.push_back(new XMLNode(XMLNode::Declaration, nullptr));
    QByteArray declaration;
    declarationOnly.write(declaration, true, 1);
    QCOMPARE(declaration, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    XMLTree none;
    QByteArray nothing;
    // The declaration is a node like the others, so a tree without nodes writes not even that.
    none.write(nothing, true, 0);
    QVERIFY(nothing.isEmpty());
}

void TestXmlTree::movesNodes()
{
    XMLTree tree;
    auto* a = new XMLNode(XMLNode::Element, nullptr);
    auto* b = new XMLNode(XMLNode::Element, nullptr);
    auto* child = new XMLNode(XMLNode::Element, a);
    tree.nodes = {a, b, child};
    // With true, both child lists and the depth follow the new parent.
    child->setParent(b, true);
    QVERIFY(a->children.empty());
    QCOMPARE(b->children.size(), 1u);
    QCOMPARE(child->depth, 1);
    QCOMPARE(child->indexInParent(), 0);
    child->setParent(a, false); // only the pointer changes
    // The new parent's list does not hold the child, hence -1.
    QCOMPARE(child->indexInParent(), -1);
    // Points the child back to b, whose list still holds it, so that pointer and list agree before
    // clear.
    child->setParent(b, false);
    tree.clear(); // b takes child with it; a has no children
    QVERIFY(tree.nodes.empty());
}

QTEST_GUILESS_MAIN(TestXmlTree)
#include "test_xml_tree.moc"
