// JSON to table in three reads of the text, without a node per value: the depth of every
// node (to find the records), the column names and the table's size, then the cells record by
// record.
#include "io/TableImport.h"

#include "io/ColumnRegister.h"
#include "io/DelimitedTableWriter.h"
#include "io/JsonReader.h"

#include <QCoreApplication>
#include <QString>

#include <limits>
#include <vector>

namespace {

// The parts of a reader sink that every pass shares: the node count, and the progress that is
// looked at as nodes begin; a pass that is to stop reports the reader's node limit as reached.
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

protected:
    // Counts a node that begins at offset; its id.
    int beginNode(qsizetype offset)
    {
        if (!m_passes.advance(offset))
            m_stopped = true;
        return m_nodes++;
    }

private:
    ImportPasses& m_passes;
    int m_nodes = 0;
    bool m_stopped = false;
};

// The first read: how many nodes each depth holds, which depths hold a value, and what the
// top node is.
class DepthCounter : public JsonPassSink
{
public:
    using JsonPassSink::JsonPassSink;

    int makeNode(int, bool, const JsonPosition& start, int depth, const std::vector<JsonSpan>&)
    {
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

// Walks the nodes in text order with the path segments of the open containers; the column
// pass registers the names of the values below the records, the cell pass writes one record
// per node at the record depth.
class RecordWalker : public JsonPassSink
{
public:
    RecordWalker(ImportPasses& passes, QStringView text, int recordDepth, bool preserveStructure,
                 ColumnRegister& columns, DelimitedTableWriter* writer)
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
        m_member = member;
        m_index = depth > 0 ? m_levels[std::size_t(depth - 1)].children++ : 0;
        m_indexText.clear();
        m_key = JsonSpan{};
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
        m_key = key;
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
        level.object = type == JsonType::Object;
        level.children = 0;
        const QStringView seg = segment();
        if (m_depth < m_recordDepth) {
            level.full = joinPath(m_depth > 0 ? QStringView(m_levels[d - 1].full) : QStringView(), seg);
            if (m_depth == m_recordDepth - 1 && !m_parentPathSet) {
                m_parentPath = level.full;
                m_parentPathSet = true;
            }
        } else if (m_depth == m_recordDepth) {
            const QStringView parent = m_depth > 0 ? QStringView(m_levels[d - 1].full) : QStringView();
            m_recordPathEmpty = m_depth == 0 || (parent.isEmpty() && seg.isEmpty());
        } else {
            level.rel = relativeName(seg).toString();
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
    struct Level
    {
        bool object = false;
        int children = 0;
        QString full; // the path of a container above the records
        QString rel;  // the path from the record of a container below it
    };

    // The current node's own part of its path: its key or index (the root has none).
    QStringView segment()
    {
        if (m_depth == 0)
            return QStringView();
        if (m_member)
            return m_text.mid(m_key.offset, m_key.length);
        if (m_indexText.isEmpty())
            m_indexText = QString::number(m_index);
        return m_indexText;
    }

    static QString joinPath(QStringView parent, QStringView seg)
    {
        if (parent.isEmpty())
            return seg.toString();
        QString path;
        path.reserve(parent.size() + 1 + seg.size());
        path.append(parent);
        path.append(QLatin1Char('/'));
        path.append(seg);
        return path;
    }

    // The current node's path relative to its record.
    QStringView relativeName(QStringView seg)
    {
        if (m_depth == m_recordDepth + 1)
            return seg;
        const QString& parent = m_levels[std::size_t(m_depth - 1)].rel;
        if (m_recordPathEmpty && parent.isEmpty())
            return seg;
        m_nameBuffer.clear();
        m_nameBuffer.append(parent);
        m_nameBuffer.append(QLatin1Char('/'));
        m_nameBuffer.append(seg);
        return m_nameBuffer;
    }

    void setRecordKeyCell()
    {
        if (!m_writer || !m_preserve)
            return;
        m_recordKey = segment().toString();
        m_row[0] = m_recordKey;
    }

    void addValue(QStringView value)
    {
        if (m_depth <= m_recordDepth || value.isEmpty() || !m_inRecord)
            return;
        const QStringView name = relativeName(segment());
        if (!m_writer) {
            m_columns.add(name);
            m_textSize += value.size();
            return;
        }
        const int column = m_columns.find(name);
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
    ColumnRegister& m_columns;
    DelimitedTableWriter* m_writer;

    std::vector<Level> m_levels;
    int m_depth = 0;
    bool m_member = false;
    int m_index = 0;
    QString m_indexText;
    JsonSpan m_key;
    bool m_inRecord = false;
    bool m_recordPathEmpty = true;
    QString m_parentPath;
    bool m_parentPathSet = false;
    QString m_nameBuffer;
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
    switch (error.reason) {
    case JsonReadError::Reason::TooDeep:
        return QCoreApplication::translate("Conversion", "Containers are nested more than %1 levels deep at %2.")
            .arg(kJsonMaxNesting)
            .arg(at());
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
    ColumnRegister columns;
    RecordWalker names(passes, text, recordDepth, preserveStructure, columns, nullptr);
    readJson(text, names, JsonPassSink::kNoLimit);
    if (passes.stopped())
        return stopped();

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
