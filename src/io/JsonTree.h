#pragma once

#include "io/JsonReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class JsonOutput;

// One value of a JSON document. String and number values keep the raw token text (a number
// is not converted, escapes are not decoded); a boolean holds a bool; containers and null hold
// nothing. A node owns its children.
class JSONNode
{
public:
    explicit JSONNode(JSONNode* parent = nullptr);
    JSONNode(JsonType type, JSONNode* parent);
    ~JSONNode();
    JSONNode(const JSONNode&) = delete;
    JSONNode& operator=(const JSONNode&) = delete;

    // With detectType, the type follows the value's text: a JSON number, exactly "true" or
    // "false", exactly "null", else a string.
    void setValue(const QVariant& value, bool detectType);
    void setStart(int line, int column, qsizetype offset);
    void setEnd(int line, int column, qsizetype offset);
    int indexInParent() const;
    // Keys and array indices from the root, joined by "/"; the root's path is empty.
    QString path();
    void invalidatePath();
    void write(QByteArray& out, bool pretty, int lineEnding) const;
    void write(JsonOutput& out) const;

    JSONNode* parent = nullptr;
    std::vector<JSONNode*> children;
    JsonType type = JsonType::Undetermined;
    QVariant value;
    QString key;
    int startLine = -1;
    int startColumn = -1;
    qsizetype startOffset = -1;
    qsizetype startLength = -1;
    int endLine = -1;
    int endColumn = -1;
    qsizetype endOffset = -1;
    qsizetype endLength = -1;
    int depth = -1;
    QStringList comments;
    QString cachedPath;
    bool pathValid = false;
};

// A JSON document: its source text and every node in the order made (node 0 the root). A
// document built by code fills nodes itself, root first; the tree owns the root and so every
// node below it.
class JSONTree
{
public:
    JSONTree();
    explicit JSONTree(const QString& text);
    ~JSONTree();
    JSONTree(const JSONTree&) = delete;
    JSONTree& operator=(const JSONTree&) = delete;

    // Reads sourceText into nodes; maxNodes -1 reads all of it, a positive number stops once
    // that many nodes exist. False on a reading failure (the nodes made before it stay) and,
    // with a limit, when the text held fewer nodes.
    bool parse(int maxNodes);
    JSONNode* node(qsizetype index) const;
    // Appends the document; lineEnding 0 (Windows) breaks lines with CR LF, others with LF.
    void write(QByteArray& out, bool pretty, int lineEnding) const;

    QString sourceText;
    std::vector<JSONNode*> nodes;

private:
    void computeSpans();
};
