// JSON to table in three reads of the text, without a node per value: the depth of every
// node (to find the records), the column names and the table's size, then the cells record by
// record.
#include "io/TableImport.h"

#include "io/DelimitedTableWriter.h"
#include "io/JsonReader.h"
#include "io/PathColumns.h"

#include <QCoreApplication>
#include <QString>

#include <limits>
#include <vector>

namespace {

// The parts of a reader sink that every pass shares: the node count, the progress that is
// looked at as nodes begin, and a refusal; a pass that is to stop reports the reader's node
// limit as reached.
class JsonPassSink
{
public:
    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    explicit JsonPassSink(ImportPasses& passes)
        : m_passes(passes)
    {
    }
    void setEnd(int, const JsonPosition&) {}
    void addComment(int, JsonSpan) {}
    int nodeCount() const { return m_stopped ? kNoLimit : m_nodes; }

    bool refused() const { return m_refused; }
    // Where the node that passed a limit begins.
    const JsonPosition& refusedAt() const { return m_refusedAt; }

protected:
    // Counts a node that begins at offset; its id.
    int beginNode(qsizetype offset)
    {
        if (!m_passes.advance(offset))
            m_stopped = true;
        return m_nodes++;
    }
    // Ends the reading, for the node that begins at start.
    void refuse(const JsonPosition& start)
    {
        m_refused = true;
        m_refusedAt = start;
        m_stopped = true;
    }

private:
    ImportPasses& m_passes;
    int m_nodes = 0;
    bool m_stopped = false;
    bool m_refused = false;
    JsonPosition m_refusedAt;
};

// The first read: how many nodes each depth holds, which depths hold a value, and what the
// top node is; a node nested past kImportNestingLimit ends it.
class DepthCounter : public JsonPassSink
{
public:
    using JsonPassSink::JsonPassSink;

    int makeNode(int, bool, const JsonPosition& start, int depth, const std::vector<JsonSpan>&)
    {
        if (depth > kImportNestingLimit) {
            refuse(start);
            return beginNode(start.offset);
        }
        const std::size_t d = std::size_t(depth);
        if (d >= m_counts.size()) {
            m_counts.resize(d + 1, 0);
            m_hasValue.resize(d + 1, false);
        }
        ++m_counts[d];
        m_depth = depth;
        return beginNode(start.offset);
    }
    void setType(int node, JsonType type)
    {
        if (node == 0)
            m_topIsContainer = type == JsonType::Object || type == JsonType::Array;
    }
    void setKey(int, JsonSpan) {}
    // A scalar's value arrives right after its node began: no node begins inside a scalar.
    void setText(int, JsonType, JsonSpan text)
    {
        if (text.length > 0)
            m_hasValue[std::size_t(m_depth)] = true;
    }
    void setBool(int, bool) { m_hasValue[std::size_t(m_depth)] = true; }

    bool isEmpty() const { return m_counts.empty(); }
    bool topIsContainer() const { return m_topIsContainer; }

    // The first depth that holds two or more nodes, else the greatest depth; when a node there
    // has a value, the depth above (which holds one node, a container).
    int recordDepth() const
    {
        int depth = int(m_counts.size()) - 1;
        for (std::size_t d = 0; d < m_counts.size(); ++d) {
            if (m_counts[d] >= 2) {
                depth = int(d);
                break;
            }
        }
        return m_hasValue[std::size_t(depth)] && depth > 0 ? depth - 1 : depth;
    }
    qint64 nodesAt(int depth) const { return m_counts[std::size_t(depth)]; }

private:
    std::vector<qint64> m_counts;
    std::vector<bool> m_hasValue;
    int m_depth = 0;
    bool m_topIsContainer = false;
};

const QString kTrueText = QStringLiteral("true");
const QString kFalseText = QStringLiteral("false");

// A node's own part of its path: a member's key or an item's index.
struct Segment
{
    bool member = false;
    JsonSpan key;
    int index = 0;

    bool isEmpty() const { return member && key.length == 0; }
};

// Walks the nodes in text order with the segments of the open containers; the column pass
// registers the names of the values below the records, the cell pass writes one record per
// node at the record depth. A name is the path from the record, its pieces looked up one by
// one in the columns (PathColumns), so no pass builds the path of every container.
class RecordWalker : public JsonPassSink
{
public:
    RecordWalker(ImportPasses& passes, QStringView text, int recordDepth, bool preserveStructure, PathColumns& columns,
                 DelimitedTableWriter* writer)
        : JsonPassSink(passes),
          m_text(text),
          m_recordDepth(recordDepth),
          m_preserve(preserveStructure),
          m_columns(columns),
          m_writer(writer)
    {
        if (m_writer)
            m_row.resize(std::size_t(m_columns.size() + (m_preserve ? 1 : 0)));
    }

    int makeNode(int, bool member, const JsonPosition& start, int depth, const std::vector<JsonSpan>&)
    {
        m_depth = depth;
        m_start = start;
        m_segment = Segment{member, JsonSpan{}, depth > 0 ? m_levels[std::size_t(depth - 1)].children++ : 0};
        if (depth == m_recordDepth) {
            flushRow();
            m_inRecord = true;
            m_recordPathEmpty = true;
            if (!member)
                setRecordKeyCell();
        }
        return beginNode(start.offset);
    }

    void setKey(int, JsonSpan key)
    {
        m_segment.key = key;
        if (m_depth == m_recordDepth)
            setRecordKeyCell();
    }

    void setType(int, JsonType type)
    {
        if (type != JsonType::Object && type != JsonType::Array)
            return;
        const std::size_t d = std::size_t(m_depth);
        if (m_levels.size() <= d)
            m_levels.resize(d + 1);
        Level& level = m_levels[d];
        level.children = 0;
        level.segment = m_segment;
        level.pathEmpty = m_depth == 0 || (m_levels[d - 1].pathEmpty && m_segment.isEmpty());
        if (m_depth == m_recordDepth - 1 && !m_parentPathSet) {
            m_parentPath = pathTo(m_depth);
            m_parentPathSet = true;
        } else if (m_depth == m_recordDepth) {
            m_recordPathEmpty = level.pathEmpty;
        } else if (m_depth > m_recordDepth) {
            // The column pass makes a container's entry once a value below it needs one.
            level.entry = kUnmade;
            if (m_writer) {
                const int parent = parentEntry(m_depth);
                level.entry = m_columns.find(parent, piece(m_depth, m_segment, parent));
            }
        }
    }

    void setText(int, JsonType, JsonSpan text) { addValue(m_text.mid(text.offset, text.length)); }
    void setBool(int, bool value) { addValue(value ? kTrueText : kFalseText); }

    // Writes the last record; false when the writer failed.
    bool finish()
    {
        flushRow();
        return m_writerOk;
    }
    QString recordParentPath() const { return m_parentPath; }
    // The characters of the values the column pass met.
    qint64 textSize() const { return m_textSize; }

private:
    static constexpr int kUnmade = -3;

    struct Level
    {
        int children = 0;
        Segment segment;
        bool pathEmpty = true; // the container's path from the top is empty
        int entry = kUnmade;   // below the records: the entry of its path from the record
    };

    void appendSegment(QString& out, const Segment& segment) const
    {
        if (segment.member)
            out.append(m_text.mid(segment.key.offset, segment.key.length));
        else
            out.append(QString::number(segment.index));
    }

    // The path from the top to the open container at depth: its segments joined by "/", none
    // before an empty path.
    QString pathTo(int depth) const
    {
        QString path;
        for (std::size_t d = 1; d <= std::size_t(depth); ++d) {
            if (!path.isEmpty())
                path.append(QLatin1Char('/'));
            appendSegment(path, m_levels[d].segment);
        }
        return path;
    }

    // The piece that a node at depth below the records adds to its parent's name: its segment,
    // after a "/" unless it is the first below the record or follows an empty name that starts
    // an empty record path.
    QStringView piece(int depth, const Segment& segment, int parent)
    {
        if (parent == PathColumns::kNone)
            return QStringView();
        const bool slash = depth > m_recordDepth + 1 && !(m_recordPathEmpty && m_columns.isEmptyName(parent));
        if (!slash && segment.member)
            return m_text.mid(segment.key.offset, segment.key.length);
        m_piece.clear();
        if (slash)
            m_piece.append(QLatin1Char('/'));
        appendSegment(m_piece, segment);
        return m_piece;
    }

    // The entry of the open container at depth, made with those above it when the column pass
    // has not made it yet.
    int containerEntry(int depth)
    {
        int made = depth;
        while (made > m_recordDepth && m_levels[std::size_t(made)].entry == kUnmade)
            --made;
        for (int d = made + 1; d <= depth; ++d) {
            const int parent = parentEntry(d);
            Level& level = m_levels[std::size_t(d)];
            level.entry = m_columns.enter(parent, piece(d, level.segment, parent));
        }
        return m_levels[std::size_t(depth)].entry;
    }

    // The entry of the parent of a node at depth below the records.
    int parentEntry(int depth) { return depth == m_recordDepth + 1 ? PathColumns::kTop : containerEntry(depth - 1); }

    void setRecordKeyCell()
    {
        if (!m_writer || !m_preserve)
            return;
        m_recordKey.clear();
        if (m_depth > 0) // the top has no key or index
            appendSegment(m_recordKey, m_segment);
        m_row[0] = m_recordKey;
    }

    void addValue(QStringView value)
    {
        if (m_depth <= m_recordDepth || value.isEmpty() || !m_inRecord)
            return;
        const int parent = parentEntry(m_depth);
        if (!m_writer) {
            m_columns.addColumn(m_columns.enter(parent, piece(m_depth, m_segment, parent)));
            if (m_columns.overLimit())
                refuse(m_start);
            m_textSize += value.size();
            return;
        }
        const int column = m_columns.column(m_columns.find(parent, piece(m_depth, m_segment, parent)));
        if (column >= 0)
            m_row[std::size_t(column + (m_preserve ? 1 : 0))] = value;
    }

    void flushRow()
    {
        if (!m_writer || !m_inRecord)
            return;
        m_writerOk = m_writer->writeRecord(m_row) && m_writerOk;
        std::fill(m_row.begin(), m_row.end(), QStringView());
        m_inRecord = false;
    }

    QStringView m_text;
    int m_recordDepth;
    bool m_preserve;
    PathColumns& m_columns;
    DelimitedTableWriter* m_writer;

    std::vector<Level> m_levels;
    int m_depth = 0;
    JsonPosition m_start;
    Segment m_segment; // of the current node
    QString m_piece;
    bool m_inRecord = false;
    bool m_recordPathEmpty = true;
    QString m_parentPath;
    bool m_parentPathSet = false;
    QString m_recordKey;
    std::vector<QStringView> m_row;
    bool m_writerOk = true;
    qint64 m_textSize = 0;
};

} // namespace

static QString readingProblem(JsonReadResult result, const JsonReadError& error)
{
    const auto at = [&] {
        return QCoreApplication::translate("Conversion", "line %1, column %2")
            .arg(error.line + 1)
            .arg(error.column + 1);
    };
    if (result != JsonReadResult::Failed) {
        if (error.unclosed > 0)
            return QCoreApplication::translate("Conversion", "The text ends before %n container(s) are closed.", "",
                                               error.unclosed);
        return QString();
    }
    // The reader's own nesting limit lies past the import's, which the first read refuses.
    static_assert(kImportNestingLimit < kJsonMaxNesting);
    switch (error.reason) {
    case JsonReadError::Reason::UnclosedString:
        return QCoreApplication::translate("Conversion", "A string that begins at %1 is not closed.").arg(at());
    case JsonReadError::Reason::IncompleteLiteral:
        return QCoreApplication::translate("Conversion", "An incomplete true, false or null at %1.").arg(at());
    default:
        return QCoreApplication::translate("Conversion", "An unexpected character at %1.").arg(at());
    }
}

TableImportResult writeJsonAsTable(QStringView text, bool preserveStructure, const TableOutput& output,
                                   const ImportProgress& progress)
{
    ImportPasses passes(progress, text.size(), 3);
    TableImportResult result;
    const auto stopped = [&] {
        result.status = TableImportStatus::Canceled;
        return result;
    };

    DepthCounter depths(passes);
    JsonReadError error;
    const JsonReadResult read = readJson(text, depths, JsonPassSink::kNoLimit, &error);
    if (passes.stopped())
        return stopped();
    if (depths.refused())
        return nestingRefused(depths.refusedAt().line + 1, depths.refusedAt().column + 1);
    if (depths.isEmpty() || !depths.topIsContainer()) {
        result.status = TableImportStatus::NoTable;
        result.reason = depths.isEmpty()
                            ? QCoreApplication::translate("Conversion", "The JSON text holds no value.")
                            : QCoreApplication::translate(
                                  "Conversion", "The JSON text is a single value, not an object or an array.");
        return result;
    }
    result.problem = readingProblem(read, error);
    const int recordDepth = depths.recordDepth();

    passes.beginPass(1);
    PathColumns columns;
    RecordWalker names(passes, text, recordDepth, preserveStructure, columns, nullptr);
    readJson(text, names, JsonPassSink::kNoLimit);
    if (passes.stopped())
        return stopped();
    if (names.refused())
        return namesRefused(names.refusedAt().line + 1, names.refusedAt().column + 1);

    std::vector<QStringView> header;
    const QString recordColumn = names.recordParentPath() + QLatin1Char('/');
    if (preserveStructure)
        header.push_back(recordColumn);
    qint64 headerSize = 0;
    for (const QString& name : columns.names()) {
        header.push_back(name);
        headerSize += name.size();
    }
    const TableImportResult size =
        checkTableSize(depths.nodesAt(recordDepth) + 1, qint64(header.size()), names.textSize() + headerSize);
    if (size.status != TableImportStatus::Written)
        return size;
    DelimitedTableWriter* writer = output();
    if (!writer || !writer->writeRecord(header)) {
        result.status = TableImportStatus::WriteFailed;
        return result;
    }

    passes.beginPass(2);
    RecordWalker cells(passes, text, recordDepth, preserveStructure, columns, writer);
    readJson(text, cells, JsonPassSink::kNoLimit);
    const bool written = cells.finish();
    if (passes.stopped())
        return stopped();
    if (!written)
        result.status = TableImportStatus::WriteFailed;
    return result;
}
