/*
 * Links, owns and writes the nodes of an XML document. A node enters its parent's children as it
 * is constructed and deletes its own children when it goes. The tree's flat list is separate: the
 * constructor does not add to it, so whoever creates a node must, at least for a root. Clearing
 * and writing start from the nodes without a parent and reach the rest by recursion.
 */
#include "io/XmlTree.h"

#include <algorithm>
#include <vector>

XMLNode::XMLNode(int kind_, XMLNode* parent_)
    : kind(kind_)
{
    setParent(parent_, true);
}

XMLNode::~XMLNode()
{
    for (XMLNode* child : children)
        delete child;
}

// Without move only the parent pointer and the depth change; both lists of children stay as they
// are.
void XMLNode::setParent(XMLNode* parent_, bool move)
{
    if (move) {
        if (parent) {
            auto& siblings = parent->children;
            const auto it = std::find(siblings.begin(), siblings.end(), this);
            if (it != siblings.end())
                siblings.erase(it);
        }
        if (parent_)
            parent_->children.push_back(this);
    }
    parent = parent_;
    depth = parent ? parent->depth + 1 : 0;
}

// Gives -1 for a root, and also for a node its parent does not list, as setParent without move can
// leave it.
int XMLNode::indexInParent() const
{
    if (!parent)
        return -1;
    const auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return it == parent->children.end() ? -1 : int(it - parent->children.begin());
}

QString XMLNode::attributeText() const
{
    QString out;
    for (const QXmlStreamAttribute& a : attributes) {
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += QStringLiteral("%1=\"%2\"").arg(a.name().toString(), a.value().toString());
    }
    return out;
}

void XMLNode::write(QByteArray& out, bool pretty, int lineEnding) const
{
    const char* lineBreak = lineEnding == 0 ? "\r\n" : "\n";
    // A node at depth 2 starts after eight spaces; a root starts at the margin.
    if (pretty && depth > 0)
        out.append(qsizetype(depth) * 4, ' ');
    auto startTag = [&](const char* close) {
        QString tag = QLatin1Char('<') + name;
        if (!attributes.empty())
            tag += QLatin1Char(' ') + attributeText();
        tag += QLatin1String(close);
        out.append(tag.toUtf8());
    };
    switch (kind) {
    case Declaration:
        out.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        if (pretty)
            out.append(lineBreak);
        break;
    case EmptyElement:
        startTag("/>");
        if (pretty)
            out.append(lineBreak);
        break;
    case Element:
        startTag(">");
        // Text is written only for an element without children, and then with no break or indent
        // around it, since added white space would become part of the value.
        if (children.empty()) {
            out.append(text.toUtf8());
        } else {
            if (pretty)
                out.append(lineBreak);
            for (const XMLNode* child : children)
                child->write(out, pretty, lineEnding);
            // After children the closing tag stands on a line of its own, so it needs the indent
            // again.
            if (pretty && depth > 0)
                out.append(qsizetype(depth) * 4, ' ');
        }
        out.append(QStringLiteral("</%1>").arg(name).toUtf8());
        if (pretty)
            out.append(lineBreak);
        break;
    default:
        break;
    }
}

XMLTree::XMLTree(const QString& source_)
    : source(source_)
{
}

XMLTree::~XMLTree()
{
    clear();
}

void XMLTree::clear()
{
    // The list holds every node and a root deletes its descendants: take the roots first, so
    // no deleted child is read.
    std::vector<XMLNode*> roots;
    for (XMLNode* node : nodes)
        if (!node->parent)
            roots.push_back(node);
    nodes.clear();
    for (XMLNode* root : roots)
        delete root;
}

void XMLTree::write(QByteArray& out, bool pretty, int lineEnding) const
{
    for (const XMLNode* node : nodes)
        if (!node->parent)
            node->write(out, pretty, lineEnding);
}
