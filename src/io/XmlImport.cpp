// XML to table in three streaming reads: the element counts per depth (to find the records)
// and the size of the texts, the column names (and the top row above the records), then the
// cells record by record. The first needs the whole text before any name is made (a repeated
// element at a shallower depth, however late, moves the records), the header row goes first and
// needs every record's names, and the text is not kept as a tree: so three reads. Each is given
// the text a piece at a time (PacedXmlReader); the first lets a scan of the markup
// (XmlMarkupScan) see each piece before the reader, which refuses a tag or a document type whose
// attributes would take the reader too long before it is given them, and a text whose attributes
// would make each read more than about twice as slow as an ordinary one. The reads cost alike
// per character, so a third read only adds its share; what would break the steady rate is the
// reader's checks of attributes, which each read repeats.
#include "io/TableImport.h"

#include "io/DelimitedTableWriter.h"
#include "io/PathColumns.h"
#include "io/XmlMarkupScan.h"
#include "io/XmlPacedReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace {

TableImportResult refused(const QString& reason)
{
    TableImportResult result;
    result.status = TableImportStatus::TooLarge;
    result.reason = reason;
    return result;
}

// What the scan of the markup refused, and where (lines and columns from 1).
TableImportResult markupRefused(const QString& text, const XmlMarkupScan& scan)
{
    if (scan.refusal() == XmlMarkupScan::Refusal::DeclaredAttributes)
        return refused(QCoreApplication::translate("Conversion", "Its document type declares more than %L1 "
                                                                 "attributes; an import reads at most %L1.")
                           .arg(kXmlDeclaredAttributeLimit));
    const QStringView before = QStringView(text).left(scan.refusedAt());
    const qsizetype line = before.count(QLatin1Char('\n')) + 1;
    const qsizetype column = before.size() - before.lastIndexOf(QLatin1Char('\n'));
    if (scan.refusal() == XmlMarkupScan::Refusal::AttributeChecks)
        return refused(QCoreApplication::translate("Conversion", "Its elements have too many attributes for its "
                                                                 "length: by line %2, column %3 the reader would "
                                                                 "compare attributes more than %L1 times; an import "
                                                                 "of a text this long compares them at most %L1 "
                                                                 "times.")
                           .arg(scan.checkBudget())
                           .arg(line)
                           .arg(column));
    return refused(QCoreApplication::translate("Conversion", "It has an element with more than %L1 attributes at "
                                                             "line %2, column %3; an import reads at most %L1 "
                                                             "attributes of an element.")
                       .arg(kXmlAttributeLimit)
                       .arg(line)
                       .arg(column));
}

// The characters an entity's replacement text holds once every entity in it is expanded, at
// most cap. An entity met again while being expanded (a loop), or nested deeper than the
// reader would go, counts as cap.
class EntityLengths
{
public:
    EntityLengths(const QXmlStreamEntityDeclarations& declarations, qint64 cap, qint64 declaredAttributes)
        : m_cap(cap),
          m_declaredAttributes(declaredAttributes)
    {
        for (const QXmlStreamEntityDeclaration& d : declarations)
            if (d.systemId().isEmpty() && d.publicId().isEmpty())
                m_values.insert(d.name().toString(), d.value().toString());
    }

    bool isDeclared(QStringView name) const { return m_values.contains(name.toString()); }
    // No internal entity is declared.
    bool isEmpty() const { return m_values.isEmpty(); }

    qint64 length(const QString& name, int depth = 0)
    {
        if (const auto known = m_lengths.constFind(name); known != m_lengths.cend())
            return *known;
        if (depth > kMaxNesting)
            return m_cap;
        m_lengths.insert(name, m_cap);
        qint64 total = 0;
        // Each addend is at most the cap, so the sum saturates without overflowing.
        forEachReference(
            m_values.value(name),
            [&](QStringView reference) {
                const qint64 part =
                    isDeclared(reference) ? length(reference.toString(), depth + 1) : reference.size() + 2;
                total = std::min(m_cap, total + part);
            },
            [&](qsizetype plain) { total = std::min(m_cap, total + plain); });
        m_lengths.insert(name, total);
        return total;
    }

    // The attribute comparisons (XmlMarkupScan::tagChecks) of the start tags in an entity's
    // replacement text once every entity in it is expanded, at most cap; the cap for a loop, or
    // for a tag past kXmlAttributeLimit.
    qint64 checks(const QString& name, int depth = 0)
    {
        if (const auto known = m_checks.constFind(name); known != m_checks.cend())
            return *known;
        if (depth > kMaxNesting)
            return m_cap;
        m_checks.insert(name, m_cap);
        const QString value = m_values.value(name);
        const qint64 own = XmlMarkupScan::tagChecks(value, m_declaredAttributes);
        qint64 total = own < 0 ? m_cap : own;
        forEachReference(
            value,
            [&](QStringView reference) {
                if (isDeclared(reference))
                    total = std::min(m_cap, total + checks(reference.toString(), depth + 1));
            },
            [](qsizetype) {});
        m_checks.insert(name, total);
        return total;
    }

    // Calls onReference with the name of every "&name;" in text and onPlain with the counts of
    // the characters between them.
    template <class Reference, class Plain>
    static void forEachReference(QStringView text, Reference&& onReference, Plain&& onPlain)
    {
        // A name ends at the first character that cannot be in one, so every character is
        // looked at a bounded number of times.
        const auto inName = [](QChar c) {
            return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(':') || c == QLatin1Char('-') ||
                   c == QLatin1Char('.') || c.unicode() >= 0x80;
        };
        qsizetype from = 0;
        for (qsizetype amp = text.indexOf(QLatin1Char('&')); amp >= 0; amp = text.indexOf(QLatin1Char('&'), from)) {
            qsizetype end = amp + 1;
            while (end < text.size() && inName(text[end]))
                ++end;
            if (end == amp + 1 || end == text.size() || text[end] != QLatin1Char(';')) {
                onPlain(amp + 1 - from);
                from = amp + 1;
                continue;
            }
            onPlain(amp - from);
            onReference(text.mid(amp + 1, end - amp - 1));
            from = end + 1;
        }
        onPlain(text.size() - from);
    }

private:
    static constexpr int kMaxNesting = 64;

    QHash<QString, QString> m_values;
    QHash<QString, qint64> m_lengths;
    QHash<QString, qint64> m_checks;
    const qint64 m_cap;
    const qint64 m_declaredAttributes;
};

// Far past every limit, so that a count says how far a source goes past it, yet safe from
// overflow when added.
constexpr qint64 kEntityCountCap = qint64(1) << 50;

// The sum, at most kEntityCountCap, of `of` over every reference to an internal entity after
// the document type declaration (also those in comments and CDATA sections, which only
// overstates). Counted without expanding.
template <class Of>
qint64 sumOverReferences(const QString& text, qint64 bodyStart, EntityLengths& entities, Of&& of)
{
    if (entities.isEmpty())
        return 0;
    qint64 sum = 0;
    EntityLengths::forEachReference(
        QStringView(text).mid(qsizetype(bodyStart)),
        [&](QStringView name) {
            if (sum < kEntityCountCap && entities.isDeclared(name))
                sum = std::min(kEntityCountCap, sum + of(name));
        },
        [](qsizetype) {});
    return sum;
}

TableImportResult writeEmptyXmlTable(TableImportResult result, const TableOutput& output)
{
    if (!output())
        result.status = TableImportStatus::WriteFailed;
    return result;
}

TableImportResult failedXmlWrite(TableImportResult result)
{
    result.status = TableImportStatus::WriteFailed;
    return result;
}

struct OpenElement
{
    QString name;
    int occurrence = 0;
    QString text;
    QHash<QString, int> childCounts;
    bool ancestor = false; // an ancestor of the first record
    int entry;             // of its path (XmlWalker::kUnmade until a name needs it)
};

// The second and third reads: the same walk, registering names or filling cells. A name is
// looked up piece by piece in the columns (PathColumns): above the records the element names
// from the document element ("/" before all but the first), below them the record's name and
// then "/name/occurrence" for each element; an attribute adds "/name_".
class XmlWalker
{
public:
    XmlWalker(ImportPasses& passes, int recordDepth, bool preserveStructure, PathColumns& columns,
              DelimitedTableWriter* writer)
        : m_passes(passes),
          m_recordDepth(recordDepth),
          m_preserve(preserveStructure),
          m_columns(columns),
          m_writer(writer)
    {
        if (m_writer)
            m_row.resize(std::size_t(m_columns.size()));
    }

    // False when the reader reported an error, the names passed their limit or the pass was
    // stopped.
    bool run(PacedXmlReader& paced)
    {
        QXmlStreamReader& reader = paced.reader();
        while (paced.readNext()) {
            switch (paced.tokenType()) {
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
            if (m_columns.overLimit()) {
                m_refusedLine = reader.lineNumber();
                m_refusedColumn = reader.columnNumber();
                return false;
            }
        }
        if (m_passes.stopped())
            return false;
        flushRow();
        return !reader.hasError();
    }

    bool writerOk() const { return m_writerOk; }
    // Where the names passed their limit (lines and columns from 1), 0 while they have not.
    qint64 refusedLine() const { return m_refusedLine; }
    qint64 refusedColumn() const { return m_refusedColumn; }

    int recordCount() const { return m_records; }
    bool topRowNeeded() const { return m_topRowNeeded; }
    // Column and value of each top-row cell (the second read collects them).
    const std::map<int, QString>& topRow() const { return m_topRow; }

private:
    static constexpr int kUnmade = -3;

    // The piece that the element at depth adds to the path of its parent.
    QStringView elementPiece(int depth)
    {
        const OpenElement& e = m_open[std::size_t(depth)];
        if (depth == 0 || depth == m_recordDepth)
            return e.name;
        m_piece.clear();
        m_piece.append(QLatin1Char('/'));
        m_piece.append(e.name);
        if (depth > m_recordDepth) {
            m_piece.append(QLatin1Char('/'));
            m_piece.append(QString::number(e.occurrence));
        }
        return m_piece;
    }

    // The entry of the open element at depth: its path from the document element above the
    // records, from the record below them. Made with the entries above it when the column pass
    // has not made it yet; looked up by the cell pass.
    int entryAt(int depth)
    {
        const int first = depth < m_recordDepth ? 0 : m_recordDepth;
        int known = depth;
        while (known >= first && m_open[std::size_t(known)].entry == kUnmade)
            --known;
        for (int d = known + 1; d <= depth; ++d) {
            const int parent = d == first ? PathColumns::kTop : m_open[std::size_t(d - 1)].entry;
            const QStringView piece = elementPiece(d);
            m_open[std::size_t(d)].entry = pieceEntry(parent, piece);
        }
        return m_open[std::size_t(depth)].entry;
    }

    // The entry of piece under parent: made by the column pass, looked up by the cell pass.
    int pieceEntry(int parent, QStringView piece)
    {
        return m_writer ? m_columns.find(parent, piece) : m_columns.enter(parent, piece);
    }

    int attributeEntry(int depth, QStringView attribute)
    {
        const int parent = entryAt(depth);
        m_piece.clear();
        m_piece.append(QLatin1Char('/'));
        m_piece.append(attribute);
        m_piece.append(QLatin1Char('_'));
        return pieceEntry(parent, m_piece);
    }

    // Above the records: a column of the top row (registered, or its cell collected).
    void topValue(int entry, const QString& value)
    {
        m_topRowNeeded = true;
        if (m_writer)
            return;
        const int column = m_columns.addColumn(entry);
        if (column >= 0)
            m_topRow[column] = value;
    }

    void recordValue(int entry, const QString& value)
    {
        if (!m_writer) {
            m_columns.addColumn(entry);
            return;
        }
        const int column = m_columns.column(entry);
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
        m_open.push_back(OpenElement{name, occurrence, QString(), {}, false, kUnmade});
        if (depth == m_recordDepth) {
            flushRow();
            m_rowOpen = m_writer != nullptr;
            ++m_records;
            m_inRecord = true;
            if (m_records == 1) {
                for (int d = 0; d < m_recordDepth; ++d)
                    m_open[std::size_t(d)].ancestor = true;
            }
            // The record column: the records' parent path and "/".
            if (m_preserve && !m_recordColumnAdded) {
                if (!m_writer)
                    m_columns.addColumn(pieceEntry(depth > 0 ? entryAt(depth - 1) : PathColumns::kTop, u"/"));
                m_recordColumnAdded = true;
            }
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& a : attributes) {
            if (a.name().isEmpty() || a.value().isEmpty())
                continue;
            if (m_preserve && m_records == 0 && depth < m_recordDepth)
                topValue(attributeEntry(depth, a.name()), a.value().toString());
            else if (m_inRecord && depth > m_recordDepth)
                recordValue(attributeEntry(depth, a.name()), a.value().toString());
        }
    }

    void endElement()
    {
        if (m_open.empty())
            return;
        const int depth = int(m_open.size()) - 1;
        const OpenElement& e = m_open.back();
        if (m_preserve && depth < m_recordDepth && (m_records == 0 || e.ancestor) && !e.text.isEmpty())
            topValue(entryAt(depth), e.text);
        else if (m_inRecord && depth > m_recordDepth && !e.text.isEmpty())
            recordValue(entryAt(depth), e.text);
        if (depth == m_recordDepth)
            m_inRecord = false;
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

    ImportPasses& m_passes;
    int m_recordDepth;
    bool m_preserve;
    PathColumns& m_columns;
    DelimitedTableWriter* m_writer;

    std::vector<OpenElement> m_open;
    QString m_piece;
    int m_records = 0;
    bool m_inRecord = false;
    bool m_recordColumnAdded = false;
    bool m_topRowNeeded = false;
    std::map<int, QString> m_topRow;
    std::vector<QString> m_row;
    bool m_rowOpen = false;
    bool m_writerOk = true;
    qint64 m_refusedLine = 0;
    qint64 m_refusedColumn = 0;
};

// TooLarge when the entities of a document type would add too much text, one of them holds a
// tag with too many attributes, or their tags would pass the scan's budget of comparisons where
// they are referenced (their text is read there, past the scan of the markup); else Written.
TableImportResult declarationsRefused(const QString& text, const QXmlStreamReader& reader, XmlMarkupScan& scan)
{
    EntityLengths entities(reader.entityDeclarations(), kEntityCountCap, scan.declaredAttributes());
    // What the entities add to the text when the reader expands them: each reference's full
    // expansion less the reference itself.
    const qint64 growth = sumOverReferences(text, reader.characterOffset(), entities, [&](QStringView name) {
        return std::max<qint64>(0, entities.length(name.toString()) - name.size() - 2);
    });
    if (growth > kXmlEntityGrowthLimit)
        return refused(QCoreApplication::translate("Conversion", "Its entities would add %L1 characters to the text; "
                                                                 "an import takes at most %L2 from entities.")
                           .arg(growth)
                           .arg(kXmlEntityGrowthLimit));
    for (const QXmlStreamEntityDeclaration& d : reader.entityDeclarations())
        if (XmlMarkupScan::tagChecks(d.value(), 0) < 0)
            return refused(QCoreApplication::translate("Conversion", "Its entity %1 holds an element with more than "
                                                                     "%L2 attributes; an import reads at most %L2 "
                                                                     "attributes of an element.")
                               .arg(d.name().toString())
                               .arg(kXmlAttributeLimit));
    // The attribute comparisons the entities' tags make where they are referenced.
    const qint64 checks = sumOverReferences(text, reader.characterOffset(), entities,
                                            [&](QStringView name) { return entities.checks(name.toString()); });
    if (!scan.addChecks(checks, qsizetype(reader.characterOffset())))
        return markupRefused(text, scan);
    return {};
}

// The first read: start tags per depth and the characters of the texts and attribute values;
// entities refused before they are expanded, elements nested past kImportNestingLimit when met;
// a tag, a document type or an entity's text with too many attributes before the reader reads
// it, the attributes that the document type's defaults add as they are added.
struct XmlShape
{
    std::map<int, int> counts;
    int greatest = -1;
    qint64 textSize = 0;
    TableImportResult result;

    void read(const QString& text, ImportPasses& passes)
    {
        XmlMarkupScan scan(text);
        PacedXmlReader paced(text, passes, &scan);
        QXmlStreamReader& reader = paced.reader();
        // The defaults of a document type are added to every element of their name: at most
        // one for each character of the text, so that they cost about what reading it costs.
        const qint64 defaultLimit = std::max<qint64>(kXmlDefaultAttributeLimit, text.size());
        qint64 defaults = 0;
        int depth = 0;
        while (paced.readNext()) {
            switch (paced.tokenType()) {
            case QXmlStreamReader::StartElement:
                if (depth > kImportNestingLimit) {
                    result = nestingRefused(reader.lineNumber(), reader.columnNumber());
                    return;
                }
                ++counts[depth];
                greatest = std::max(greatest, depth);
                ++depth;
                for (const QXmlStreamAttribute& a : reader.attributes()) {
                    textSize += a.value().size();
                    defaults += a.isDefault() ? 1 : 0;
                }
                if (defaults > defaultLimit) {
                    result = refused(QCoreApplication::translate("Conversion",
                                                                 "Its document type would add more than %L1 "
                                                                 "attributes to its elements by line %2, column %3; "
                                                                 "an import takes at most %L1 from its defaults.")
                                         .arg(defaultLimit)
                                         .arg(reader.lineNumber())
                                         .arg(reader.columnNumber()));
                    return;
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (!reader.isWhitespace())
                    textSize += reader.text().size();
                break;
            case QXmlStreamReader::DTD:
                result = declarationsRefused(text, reader, scan);
                if (result.status != TableImportStatus::Written)
                    return;
                break;
            default:
                break;
            }
        }
        if (passes.stopped()) {
            result.status = TableImportStatus::Canceled;
            return;
        }
        if (paced.refused()) {
            result = markupRefused(text, scan);
            return;
        }
        if (reader.hasError())
            result.problem = QCoreApplication::translate("Conversion", "The XML text is not well-formed at line %1, "
                                                                       "column %2 (%3); the table is empty.")
                                 .arg(reader.lineNumber())
                                 .arg(reader.columnNumber())
                                 .arg(reader.errorString());
    }

    // The smallest depth with more than one start tag, else the greatest depth.
    int recordDepth() const
    {
        for (const auto& [depth, count] : counts)
            if (count > 1)
                return depth;
        return greatest;
    }
};

} // namespace

TableImportResult writeXmlAsTable(const QString& text, bool preserveStructure, const TableOutput& output,
                                  const ImportProgress& progress)
{
    ImportPasses passes(progress, text.size(), 3);
    XmlShape shape;
    shape.read(text, passes);
    TableImportResult result = shape.result;
    // A text that is not well-formed, or has no element, gives the empty table.
    const bool empty = !result.problem.isEmpty() || shape.greatest < 0;
    if (result.status != TableImportStatus::Written || empty)
        return empty ? writeEmptyXmlTable(result, output) : result;
    const int recordDepth = shape.recordDepth();

    passes.beginPass(1);
    PathColumns columns;
    XmlWalker names(passes, recordDepth, preserveStructure, columns, nullptr);
    {
        PacedXmlReader reader(text, passes);
        if (!names.run(reader)) {
            if (passes.stopped())
                result.status = TableImportStatus::Canceled;
            else if (columns.overLimit())
                return namesRefused(names.refusedLine(), names.refusedColumn());
            return passes.stopped() ? result : writeEmptyXmlTable(result, output);
        }
    }
    if (columns.size() < 1)
        return writeEmptyXmlTable(result, output);

    std::vector<QStringView> header(columns.names().begin(), columns.names().end());
    qint64 headerSize = 0;
    for (const QString& name : columns.names())
        headerSize += name.size();
    const qint64 rows = names.recordCount() + 1 + (names.topRowNeeded() ? 1 : 0);
    const TableImportResult size = checkTableSize(rows, columns.size(), shape.textSize + headerSize);
    if (size.status != TableImportStatus::Written)
        return size;
    DelimitedTableWriter* writer = output();
    if (!writer || !writer->writeRecord(header))
        return failedXmlWrite(result);
    if (names.topRowNeeded()) {
        std::vector<QStringView> top(std::size_t(columns.size()));
        for (const auto& [column, value] : names.topRow())
            top[std::size_t(column)] = value;
        if (!writer->writeRecord(top))
            return failedXmlWrite(result);
    }
    passes.beginPass(2);
    XmlWalker cells(passes, recordDepth, preserveStructure, columns, writer);
    PacedXmlReader reader(text, passes);
    cells.run(reader); // the same text read without error twice already
    if (passes.stopped())
        result.status = TableImportStatus::Canceled;
    else if (!cells.writerOk())
        result.status = TableImportStatus::WriteFailed;
    return result;
}
