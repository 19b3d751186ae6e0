// JSON to table in three reads of the text, without a node per value: the depth of every
// node (to find the records), the column names, then the cells record by record.
#include "io/TableImport.h"

#include "io/ColumnRegister.h"
#include "io/DelimitedTableWriter.h"
#include "io/JsonReader.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace {

// Reader sink methods that a pass does not need.
struct IgnoringSink
{
    void setEnd(int, const JsonPosition&) {}
    void addComment(int, JsonSpan) {}
};

class DepthCounter : public IgnoringSink
{
public:
    int makeNode(int, bool, const JsonPosition&, int depth, const std::vector<JsonSpan>&)
    {
        if (std::size_t(depth) >= m_counts.size())
            m_counts.resize(std::size_t(depth) + 1, 0);
        ++m_counts[std::size_t(depth)];
        return m_nodes++;
    }
    void setType(int, JsonType) {}
    void setKey(int, JsonSpan) {}
    void setText(int, JsonType, JsonSpan) {}
    void setBool(int, bool) {}
    int nodeCount() const { return m_nodes; }

    // The first depth that holds two or more nodes, else the greatest depth.
    int recordDepth() const
    {
        for (std::size_t d = 0; d < m_counts.size(); ++d)
            if (m_counts[d] >= 2)
                return int(d);
        return int(m_counts.size()) - 1;
    }

private:
    std::vector<qint64> m_counts;
    int m_nodes = 0;
};

const QString kTrueText = QStringLiteral("true");
const QString kFalseText = QStringLiteral("false");

// Walks the nodes in text order with the path segments of the open containers; the column
// pass registers the names of the values below the records, the cell pass writes one record
// per node at the record depth.
class RecordWalker : public IgnoringSink
{
public:
    RecordWalker(QStringView text, int recordDepth, bool preserveStructure, ColumnRegister& columns,
                 DelimitedTableWriter* writer)
        : m_text(text),
          m_recordDepth(recordDepth),
          m_preserve(preserveStructure),
          m_columns(columns),
          m_writer(writer)
    {
        if (m_writer)
            m_row.resize(std::size_t(m_columns.size() + (m_preserve ? 1 : 0)));
    }

    int makeNode(int, bool member, const JsonPosition&, int depth, const std::vector<JsonSpan>&)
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
        return m_nodes++;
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
    int nodeCount() const { return m_nodes; }

    // Writes the last record; false when the writer failed.
    bool finish()
    {
        flushRow();
        return m_writerOk;
    }
    QString recordParentPath() const { return m_parentPath; }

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
    int m_nodes = 0;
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

bool writeJsonAsTable(QStringView text, bool preserveStructure, DelimitedTableWriter& writer, QString* problem)
{
    DepthCounter depths;
    JsonReadError error;
    const JsonReadResult result = readJson(text, depths, -1, &error);
    if (problem)
        *problem = readingProblem(result, error);
    if (depths.nodeCount() == 0)
        return true; // the empty table
    const int recordDepth = depths.recordDepth();

    ColumnRegister columns;
    RecordWalker names(text, recordDepth, preserveStructure, columns, nullptr);
    readJson(text, names, -1);

    std::vector<QStringView> header;
    const QString recordColumn = names.recordParentPath() + QLatin1Char('/');
    if (preserveStructure)
        header.push_back(recordColumn);
    for (const QString& name : columns.names())
        header.push_back(name);
    if (!writer.writeRecord(header))
        return false;

    RecordWalker cells(text, recordDepth, preserveStructure, columns, &writer);
    readJson(text, cells, -1);
    return cells.finish();
}
