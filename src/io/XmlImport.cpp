// XML to table in three streaming reads: the element counts per depth (to find the records),
// the column names (and the top row above the records), then the cells record by record.
#include "io/TableImport.h"

#include "io/ColumnRegister.h"
#include "io/Conversion.h"
#include "io/DelimitedTableWriter.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace {

struct OpenElement
{
    QString name;
    int occurrence = 0;
    QString text;
    QHash<QString, int> childCounts;
    bool ancestor = false; // an ancestor of the first record
};

// The second and third reads: the same walk, registering names or filling cells.
class XmlWalker
{
public:
    XmlWalker(int recordDepth, bool preserveStructure, ColumnRegister& columns, DelimitedTableWriter* writer)
        : m_recordDepth(recordDepth),
          m_preserve(preserveStructure),
          m_columns(columns),
          m_writer(writer)
    {
        if (m_writer)
            m_row.resize(std::size_t(m_columns.size()));
    }

    // False when the reader reported an error.
    bool run(QXmlStreamReader& reader)
    {
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                startElement(reader);
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            case QXmlStreamReader::Characters:
                if (!reader.isWhitespace() && !m_open.empty())
                    m_open.back().text += reader.text();
                break;
            default:
                break;
            }
        }
        flushRow();
        return !reader.hasError();
    }

    bool writerOk() const { return m_writerOk; }

    int recordCount() const { return m_records; }
    bool topRowNeeded() const { return m_topRowNeeded; }
    // Column and value of each top-row cell (the second read collects them).
    const std::map<int, QString>& topRow() const { return m_topRow; }

private:
    QStringList openNames() const
    {
        QStringList names;
        for (const OpenElement& e : m_open)
            names << e.name;
        return names;
    }

    QString elementPath(int depth) const { return Conversion::elementPath(openNames(), depth); }

    QString recordRelativePath(int depth) const
    {
        QStringList names;
        QList<int> occurrences;
        for (const OpenElement& e : m_open) {
            names << e.name;
            occurrences << e.occurrence;
        }
        return Conversion::relativeElementPath(names, occurrences, m_recordDepth + 1, depth);
    }

    // Above the records: a column of the top row (registered, or its cell collected).
    void topValue(const QString& name, const QString& value)
    {
        m_topRowNeeded = true;
        if (!m_writer)
            m_topRow[m_columns.add(name)] = value;
    }

    void recordValue(const QString& name, const QString& value)
    {
        if (!m_writer) {
            m_columns.add(name);
            return;
        }
        const int column = m_columns.find(name);
        if (column >= 0)
            m_row[std::size_t(column)] = value;
    }

    void startElement(QXmlStreamReader& reader)
    {
        const int depth = int(m_open.size());
        const QString name = reader.name().toString();
        int occurrence = 0;
        if (!m_open.empty())
            occurrence = m_open.back().childCounts[name]++;
        m_open.push_back(OpenElement{name, occurrence, QString(), {}, false});
        if (!m_parentPathSet && depth == m_recordDepth - 1) {
            m_parentPath = elementPath(depth);
            m_parentPathSet = true;
        }
        if (depth == m_recordDepth) {
            flushRow();
            m_rowOpen = m_writer != nullptr;
            ++m_records;
            m_inRecord = true;
            m_recordName = name;
            if (m_records == 1) {
                for (int d = 0; d < m_recordDepth; ++d)
                    m_open[std::size_t(d)].ancestor = true;
            }
            if (m_preserve && !m_recordColumnAdded) {
                if (!m_writer)
                    m_columns.add(m_parentPath + QLatin1Char('/'));
                m_recordColumnAdded = true;
            }
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& a : attributes) {
            if (a.name().isEmpty() || a.value().isEmpty())
                continue;
            if (m_preserve && m_records == 0 && depth < m_recordDepth) {
                topValue(elementPath(depth) + QLatin1Char('/') + a.name().toString() + QLatin1Char('_'),
                         a.value().toString());
            } else if (m_inRecord && depth > m_recordDepth) {
                recordValue(m_recordName + QLatin1Char('/') + recordRelativePath(depth) + QLatin1Char('/') +
                                a.name().toString() + QLatin1Char('_'),
                            a.value().toString());
            }
        }
    }

    void endElement()
    {
        if (m_open.empty())
            return;
        const int depth = int(m_open.size()) - 1;
        const OpenElement& e = m_open.back();
        if (m_preserve && depth < m_recordDepth && (m_records == 0 || e.ancestor) && !e.text.isEmpty()) {
            topValue(elementPath(depth), e.text);
        } else if (m_inRecord && depth > m_recordDepth && !e.text.isEmpty()) {
            recordValue(m_recordName + QLatin1Char('/') + recordRelativePath(depth), e.text);
        }
        if (depth == m_recordDepth) {
            m_inRecord = false;
            m_recordName.clear();
        }
        m_open.pop_back();
    }

    void flushRow()
    {
        if (!m_writer || !m_rowOpen)
            return;
        std::vector<QStringView> cells(m_row.begin(), m_row.end());
        m_writerOk = m_writer->writeRecord(cells) && m_writerOk;
        std::fill(m_row.begin(), m_row.end(), QString());
        m_rowOpen = false;
    }

    int m_recordDepth;
    bool m_preserve;
    ColumnRegister& m_columns;
    DelimitedTableWriter* m_writer;

    std::vector<OpenElement> m_open;
    int m_records = 0;
    bool m_inRecord = false;
    QString m_recordName;
    bool m_recordColumnAdded = false;
    bool m_topRowNeeded = false;
    QString m_parentPath;
    bool m_parentPathSet = false;
    std::map<int, QString> m_topRow;
    std::vector<QString> m_row;
    bool m_rowOpen = false;
    bool m_writerOk = true;
};

} // namespace

bool writeXmlAsTable(QStringView text, bool preserveStructure, DelimitedTableWriter& writer, QString* problem)
{
    const QString source = text.toString();
    if (problem)
        problem->clear();
    // First read: start tags per depth.
    std::map<int, int> counts;
    int greatest = -1;
    {
        QXmlStreamReader reader(source);
        int depth = 0;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++counts[depth];
                greatest = std::max(greatest, depth);
                ++depth;
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        if (reader.hasError() && problem)
            *problem = QCoreApplication::translate("Conversion", "The XML text is not well-formed at line %1, column "
                                                                 "%2 (%3); the table is empty.")
                           .arg(reader.lineNumber())
                           .arg(reader.columnNumber())
                           .arg(reader.errorString());
        if (reader.hasError() || greatest < 0)
            return true; // the empty table
    }
    int recordDepth = greatest;
    for (const auto& [depth, count] : counts) {
        if (count > 1) {
            recordDepth = depth;
            break;
        }
    }

    ColumnRegister columns;
    XmlWalker names(recordDepth, preserveStructure, columns, nullptr);
    {
        QXmlStreamReader reader(source);
        if (!names.run(reader))
            return true;
    }
    if (columns.size() < 1)
        return true;

    std::vector<QStringView> header(columns.names().begin(), columns.names().end());
    if (!writer.writeRecord(header))
        return false;
    if (names.topRowNeeded()) {
        std::vector<QStringView> top(std::size_t(columns.size()));
        for (const auto& [column, value] : names.topRow())
            top[std::size_t(column)] = value;
        if (!writer.writeRecord(top))
            return false;
    }
    XmlWalker cells(recordDepth, preserveStructure, columns, &writer);
    QXmlStreamReader reader(source);
    cells.run(reader); // the same text read without error twice already
    return cells.writerOk();
}
