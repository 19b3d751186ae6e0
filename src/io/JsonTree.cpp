/*
 * Turns JSON text into a tree of heap nodes with their positions, and writes such a tree back out.
 * JSONTree::parse hands readJson a TreeSink; the reader names nodes by the index makeNode
 * returned, and the sink fills them in place. Each node links itself into its parent's children,
 * while the tree's nodes list holds the same pointers flat. computeSpans runs after reading, since
 * a length depends on where the next boundary lies. Paths are built on demand and cached, so they
 * must be dropped when a key changes.
 */
#include "io/JsonTree.h"

#include "io/JsonText.h"

#include <algorithm>

JSONNode::JSONNode(JSONNode* parent_)
    : JSONNode(JsonType::Undetermined, parent_)
{
}

// A node without a parent keeps depth -1 until the caller sets it, as makeNode does.
JSONNode::JSONNode(JsonType type_, JSONNode* parent_)
    : parent(parent_),
      type(type_)
{
    if (parent) {
        parent->children.push_back(this);
        depth = parent->depth + 1;
    }
}

// Frees the whole subtree but doesn't take the node out of its parent's children, so a node
// deleted on its own must be unlinked there first.
JSONNode::~JSONNode()
{
    for (JSONNode* child : children)
        delete child;
}

// The value is kept as given whatever type is detected: the text "12" makes a Number whose value
// is still text, which write puts out unchanged.
void JSONNode::setValue(const QVariant& value_, bool detectType)
{
    value = value_;
    if (!detectType)
        return;
    const QString text = value.toString();
    if (isJsonNumberText(text))
        type = JsonType::Number;
    else if (text == QLatin1String("true") || text == QLatin1String("false"))
        type = JsonType::Boolean;
    else if (text == QLatin1String("null"))
        type = JsonType::Null;
    else
        type = JsonType::String;
}

void JSONNode::setStart(int line, int column, qsizetype offset)
{
    startLine = line;
    startColumn = column;
    startOffset = offset;
}

void JSONNode::setEnd(int line, int column, qsizetype offset)
{
    endLine = line;
    endColumn = column;
    endOffset = offset;
}

int JSONNode::indexInParent() const
{
    if (!parent)
        return -1;
    const auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return it == parent->children.end() ? -1 : int(it - parent->children.begin());
}

// Builds on the parent's path and caches each level on the way. Under a root object, an array with
// the key "a" gives its third element the path "a/2".
QString JSONNode::path()
{
    if (pathValid)
        return cachedPath;
    if (!parent) {
        cachedPath.clear();
    } else {
        QString result = parent->path();
        if (!result.isEmpty())
            result += QLatin1Char('/');
        result += parent->type == JsonType::Object ? key : QString::number(indexInParent());
        cachedPath = result;
    }
    pathValid = true;
    return cachedPath;
}

// Descendants' paths begin with this one, so they go stale with it.
void JSONNode::invalidatePath()
{
    pathValid = false;
    for (JSONNode* child : children)
        child->invalidatePath();
}

void JSONNode::write(JsonOutput& out) const
{
    const bool keyed = parent && parent->type == JsonType::Object;
    out.beginMember(depth, keyed ? &key : nullptr);
    switch (type) {
    case JsonType::Object:
    case JsonType::Array: {
        const bool object = type == JsonType::Object;
        out.openContainer(object);
        for (std::size_t k = 0; k < children.size(); ++k) {
            children[k]->write(out);
            out.separator(k + 1 == children.size());
        }
        out.closeContainer(object, depth);
        break;
    }
    case JsonType::String:
        out.quoted(value.toString());
        break;
    case JsonType::Number:
        out.raw(value.toString());
        break;
    case JsonType::Boolean:
        // toBool reads a bool as well as the texts "true" and "false" that setValue may have left
        // here.
        out.latin1(value.toBool() ? "true" : "false");
        break;
    case JsonType::Null:
        out.latin1("null");
        break;
    case JsonType::Undetermined:
        break;
    }
}

void JSONNode::write(QByteArray& out, bool pretty, int lineEnding) const
{
    JsonOutput output(out, pretty, lineEnding == 0);
    write(output);
}

namespace {

// Builds heap nodes with positions and comments as the reader reports them.
class TreeSink
{
public:
    TreeSink(const QString& text, std::vector<JSONNode*>& nodes)
        : m_text(text),
          m_nodes(nodes)
    {
    }

    // A negative parent makes a root. The depth given replaces the one the constructor worked out,
    // and the returned index stays right because the sink only appends nodes.
    int makeNode(int parent, bool member, const JsonPosition& start, int depth, const std::vector<JsonSpan>& comments)
    {
        auto* node = new JSONNode(parent >= 0 ? m_nodes[std::size_t(parent)] : nullptr);
        node->setStart(start.line, start.column, start.offset);
        node->depth = depth;
        for (const JsonSpan& c : comments)
            node->comments << m_text.mid(c.offset, c.length);
        Q_UNUSED(member);
        m_nodes.push_back(node);
        return int(m_nodes.size()) - 1;
    }
    void setType(int node, JsonType type) { at(node)->type = type; }
    void setKey(int node, JsonSpan key)
    {
        at(node)->key = m_text.mid(key.offset, key.length);
        at(node)->invalidatePath();
    }
    void setText(int node, JsonType type, JsonSpan text)
    {
        at(node)->type = type;
        at(node)->value = m_text.mid(text.offset, text.length);
    }
    void setBool(int node, bool value) { at(node)->value = value; }
    void setEnd(int node, const JsonPosition& end) { at(node)->setEnd(end.line, end.column, end.offset); }
    void addComment(int node, JsonSpan comment) { at(node)->comments << m_text.mid(comment.offset, comment.length); }
    int nodeCount() const { return int(m_nodes.size()); }

private:
    JSONNode* at(int node) const { return m_nodes[std::size_t(node)]; }

    const QString& m_text;
    std::vector<JSONNode*>& m_nodes;
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

JSONTree::JSONTree() = default;

JSONTree::JSONTree(const QString& text)
    : sourceText(text)
{
}

JSONTree::~JSONTree()
{
    // Node 0 reaches the others through children; deleting each entry of the list would free them
    // twice.
    if (!nodes.empty())
        delete nodes.front();
}

bool JSONTree::parse(int maxNodes)
{
    TreeSink sink(sourceText, nodes);
    const JsonReadResult result = readJson(QStringView(sourceText), sink, maxNodes);
    if (result == JsonReadResult::Failed)
        return false;
    computeSpans();
    return maxNodes == -1 || qsizetype(nodes.size()) >= maxNodes;
}

// Each length runs from its boundary to the last non-blank character before the next one, so it
// takes in a comma in between. In "[1, 2]" with boundaries at 1 and 4, the one at 1 begins with
// last = 3, steps back over the blank to 2 and gets length 2.
void JSONTree::computeSpans()
{
    struct Boundary
    {
        qsizetype offset;
        JSONNode* node;
        bool end;
    };
    std::vector<Boundary> bounds;
    bounds.reserve(nodes.size() * 2);
    for (JSONNode* n : nodes) {
        bounds.push_back({n->startOffset, n, false});
        if (n->endOffset >= 0)
            bounds.push_back({n->endOffset, n, true});
    }
    // The sort must be stable: equal offsets stay in the order added, on which the choice below
    // rests.
    std::stable_sort(bounds.begin(), bounds.end(),
                     [](const Boundary& a, const Boundary& b) { return a.offset < b.offset; });
    // Of boundaries sharing an offset, the one added last takes the place.
    std::vector<Boundary> kept;
    kept.reserve(bounds.size());
    for (const Boundary& b : bounds) {
        if (!kept.empty() && kept.back().offset == b.offset)
            kept.back() = b;
        else
            kept.push_back(b);
    }
    const qsizetype textLength = sourceText.size();
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const qsizetype next = k + 1 < kept.size() ? kept[k + 1].offset : textLength;
        qsizetype last = next - 1;
        // An all-blank stretch stops at offset - 1, which gives length 0.
        while (last >= kept[k].offset && last >= 0 && isBlank(sourceText.at(last)))
            --last;
        const qsizetype length = last - kept[k].offset + 1;
        if (kept[k].end)
            kept[k].node->endLength = length;
        else
            kept[k].node->startLength = length;
    }
}

JSONNode* JSONTree::node(qsizetype index) const
{
    if (index < 0 || index >= qsizetype(nodes.size()))
        return nullptr;
    return nodes[std::size_t(index)];
}

void JSONTree::write(QByteArray& out, bool pretty, int lineEnding) const
{
    if (nodes.empty())
        return;
    nodes.front()->write(out, pretty, lineEnding);
}
