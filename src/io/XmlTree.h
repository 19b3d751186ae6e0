#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttribute>

#include <vector>

// One node of an XML document built by code. Names, text and attribute values are written as
// stored: whoever builds the tree escapes and checks them (Conversion does). A node owns its
// children.
struct XMLNode
{
    enum Kind : int { Element = 0, EmptyElement = 1, Declaration = 2 };

    XMLNode(int kind, XMLNode* parent);
    ~XMLNode();
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    // With move, the node leaves its current parent's children and joins the new parent's.
    void setParent(XMLNode* parent, bool move);
    int indexInParent() const;
    // name="value" pairs separated by single spaces.
    QString attributeText() const;
    // Indented by four spaces per level and one element per line when pretty; lineEnding 0
    // (Windows) breaks lines with CR LF, any other with LF. UTF-8.
    void write(QByteArray& out, bool pretty, int lineEnding) const;

    XMLNode* parent = nullptr;
    std::vector<XMLNode*> children;
    int kind = Element;
    QString name;
    QString text;
    std::vector<QXmlStreamAttribute> attributes;
    int depth = 0;
};

// An XML document: every node in creation order. The tree owns the nodes without a parent
// and, through them, all others.
struct XMLTree
{
    explicit XMLTree(const QString& source = QString());
    ~XMLTree();
    XMLTree(const XMLTree&) = delete;
    XMLTree& operator=(const XMLTree&) = delete;

    void clear();
    // Writes every node without a parent, in list order.
    void write(QByteArray& out, bool pretty, int lineEnding) const;

    QString source;
    std::vector<XMLNode*> nodes;
};
