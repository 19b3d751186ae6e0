// XML to table in one read of the text and two walks of what it logged (XmlEventLog). The read
// counts the element tags per depth (to find the records) and the size of the values; the first
// walk makes the column names (and the top row above the records) and notes the column of each
// value; the second writes the header, the top row and a row per record. The depth of the
// records needs the whole text before any name is made (a repeated element at a shallower depth,
// however late, moves them) and the header row needs every record's names, so the read keeps
// what the walks need. The read is given the text a piece at a time (PacedXmlReader), each piece
// seen first by a scan of the markup (XmlMarkupScan), which refuses a tag or a document type whose
// attributes would take the reader too long before it is given them, and a text whose attributes
// would make the read more than about twice as slow as an ordinary one.
#include "io/TableImport.h"

#include "core/HugePages.h"
#include "core/KeyedHash.h"
#include "io/DelimitedTableWriter.h"
#include "io/PathColumns.h"
#include "io/XmlEventLog.h"
#include "io/XmlMarkupScan.h"
#include "io/XmlPacedReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <map>
#include <optional>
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

// The walks of the log: the first registers the column names and notes the column of each value,
// the second writes the records' rows. A name is looked up piece by piece in the columns (PathColumns): above the
// records the element names from the document element ("/" before all but the first), below them the record's name and
// then "/name/occurrence" for each element; an attribute adds "/name_".
class XmlWalker
{
public:
    XmlWalker(const XmlEventLog& log, int recordDepth, bool preserveStructure, PathColumns& columns)
        : m_log(log),
          m_recordDepth(recordDepth),
          m_preserve(preserveStructure),
          m_columns(columns)
    {
        m_valueColumns.reserve(std::size_t(log.valueCount()));
        adviseHugePagesOfBuffer(m_valueColumns.data(), m_valueColumns.capacity() * sizeof(int));
    }

    // False when the names passed their limit or keepGoing(position in the log) stopped.
    template <class KeepGoing>
    bool run(KeepGoing&& keepGoing)
    {
        const auto onStart = [this](int name, const std::vector<XmlEventLog::Attribute>& attributes) {
            ++m_tags;
            startElement(name, attributes);
            return !m_columns.overLimit();
        };
        const auto onEnd = [this](QStringView text) {
            ++m_tags;
            endElement(text);
            return !m_columns.overLimit();
        };
        return m_log.walk(onStart, onEnd, keepGoing);
    }

    // The start and end tags walked, the last the one at which the names passed their limit.
    qint64 tagsWalked() const { return m_tags; }
    int recordCount() const { return m_records; }
    bool topRowNeeded() const { return m_topRowNeeded; }
    // Column and value of each top-row cell.
    const std::map<int, QStringView>& topRow() const { return m_topRow; }

    // Writes a row for each record, walking the log again: each value goes to the column the
    // names walk noted for it. False when the writer failed or keepGoing(position in the log)
    // stopped.
    template <class KeepGoing>
    bool writeRecords(DelimitedTableWriter& writer, KeepGoing&& keepGoing) const
    {
        std::vector<QStringView> row(std::size_t(m_columns.size()));
        bool rowOpen = false;
        bool written = true;
        int depth = 0;
        std::size_t next = 0;
        const auto place = [&](QStringView value) {
            const int column = m_valueColumns[next++];
            if (column >= 0)
                row[std::size_t(column)] = value;
        };
        const auto flush = [&] {
            written = !rowOpen || writer.writeRecord(row);
            std::fill(row.begin(), row.end(), QStringView());
            return written;
        };
        const auto onStart = [&](int, const std::vector<XmlEventLog::Attribute>& attributes) {
            if (depth++ == m_recordDepth) {
                if (!flush())
                    return false;
                rowOpen = true;
            }
            for (const XmlEventLog::Attribute& a : attributes)
                place(a.value);
            return true;
        };
        const auto onEnd = [&](QStringView text) {
            --depth;
            if (!text.isEmpty())
                place(text);
            return true;
        };
        return m_log.walk(onStart, onEnd, keepGoing) && flush();
    }

private:
    static constexpr int kUnmade = -3;

    struct OpenElement
    {
        int name;
        int occurrence;
        bool ancestor; // an ancestor of the first record
        int entry;     // of its path (kUnmade until a name needs it)
        qint64 serial; // of its start among all elements
    };

    // The children of one name that the element open at one depth has had so far; counted
    // under its serial, so a count left by an earlier element at that depth is taken as none.
    struct ChildCount
    {
        qint64 parent = -1;
        int count = 0;
    };

    // What an element or attribute adds to its parent's path, beside the name: an element's
    // occurrence below the records, or one of these.
    enum Form : int { Plain = -1, Slashed = -2, Attribute = -3 };

    // The entry of a piece under parent, looked up by numbers once it was made.
    struct PieceKey
    {
        int parent;
        int name;
        int form;

        bool operator==(const PieceKey& other) const
        {
            return parent == other.parent && name == other.name && form == other.form;
        }
        friend std::size_t qHash(const PieceKey& key, std::size_t) noexcept
        {
            KeyedHasher hasher;
            hasher.addWord((std::uint64_t(std::uint32_t(key.parent)) << 32) | std::uint32_t(key.name));
            hasher.addWord(std::uint64_t(std::uint32_t(key.form)));
            return std::size_t(hasher.finish());
        }
    };

    // The entry of the piece under parent, made when new: the name alone (Plain), after "/"
    // (Slashed), after "/" and followed by "/" and the occurrence (form 0 and up), or after "/"
    // and followed by "_" (Attribute).
    int pieceEntry(int parent, int name, int form)
    {
        const PieceKey key{parent, name, form};
        // Records mostly repeat one another's pieces in order: the piece that followed the last
        // one is tried before the table.
        const int last = m_lastEntry;
        if (last >= 0) {
            const Guess& guess = m_nextPiece[std::size_t(last)];
            if (guess.entry >= 0 && guess.key == key) {
                m_lastEntry = guess.entry;
                return guess.entry;
            }
        }
        if (const auto known = m_pieceEntries.constFind(key); known != m_pieceEntries.cend())
            return noteNext(last, key, *known);
        m_piece.clear();
        if (form != Plain)
            m_piece.append(QLatin1Char('/'));
        m_piece.append(m_log.name(name));
        if (form == Attribute) {
            m_piece.append(QLatin1Char('_'));
        } else if (form >= 0) {
            m_piece.append(QLatin1Char('/'));
            m_piece.append(QString::number(form));
        }
        const int entry = m_columns.enter(parent, m_piece);
        if (entry < 0)
            return entry;
        m_pieceEntries.insert(key, entry);
        if (m_nextPiece.size() <= std::size_t(entry))
            m_nextPiece.resize(std::size_t(entry) + 1);
        return noteNext(last, key, entry);
    }

    struct Guess
    {
        PieceKey key{0, 0, 0};
        int entry = -1;
    };

    // Notes entry as the piece that followed last's, and as the last.
    int noteNext(int last, const PieceKey& key, int entry)
    {
        if (last >= 0)
            m_nextPiece[std::size_t(last)] = Guess{key, entry};
        m_lastEntry = entry;
        return entry;
    }

    // The entry of the open element at depth: its path from the document element above the
    // records, from the record below them, made with the entries above it when new.
    int entryAt(int depth)
    {
        const int first = depth < m_recordDepth ? 0 : m_recordDepth;
        int known = depth;
        while (known >= first && m_open[std::size_t(known)].entry == kUnmade)
            --known;
        for (int d = known + 1; d <= depth; ++d) {
            const int parent = d == first ? PathColumns::kTop : m_open[std::size_t(d - 1)].entry;
            const OpenElement& e = m_open[std::size_t(d)];
            const int form = d == 0 || d == m_recordDepth ? Plain : d < m_recordDepth ? Slashed : e.occurrence;
            m_open[std::size_t(d)].entry = pieceEntry(parent, e.name, form);
        }
        return m_open[std::size_t(depth)].entry;
    }

    int attributeEntry(int depth, int attribute) { return pieceEntry(entryAt(depth), attribute, Attribute); }

    // Above the records: a column of the top row, with its cell.
    void topValue(int entry, QStringView value)
    {
        m_topRowNeeded = true;
        const int column = m_columns.addColumn(entry);
        if (column >= 0)
            m_topRow[column] = value;
    }

    void startElement(int name, const std::vector<XmlEventLog::Attribute>& attributes)
    {
        const int depth = int(m_open.size());
        // Only an element below the records is named by its occurrence.
        int occurrence = 0;
        if (depth > m_recordDepth) {
            ChildCount& children = m_childCounts[(quint64(quint32(depth)) << 32) | quint32(name)];
            if (children.parent != m_open.back().serial)
                children = ChildCount{m_open.back().serial, 0};
            occurrence = children.count++;
        }
        m_open.push_back(OpenElement{name, occurrence, false, kUnmade, m_started++});
        if (depth == m_recordDepth) {
            ++m_records;
            m_inRecord = true;
            if (m_records == 1) {
                for (int d = 0; d < m_recordDepth; ++d)
                    m_open[std::size_t(d)].ancestor = true;
            }
            // The record column: the records' parent path and "/".
            if (m_preserve && !m_recordColumnAdded) {
                m_columns.addColumn(m_columns.enter(depth > 0 ? entryAt(depth - 1) : PathColumns::kTop, u"/"));
                m_recordColumnAdded = true;
            }
        }
        // One column (or none, -1) noted for every value of the log, in its order.
        for (const XmlEventLog::Attribute& a : attributes) {
            int column = -1;
            if (m_preserve && m_records == 0 && depth < m_recordDepth)
                topValue(attributeEntry(depth, a.name), a.value);
            else if (m_inRecord && depth > m_recordDepth)
                column = m_columns.addColumn(attributeEntry(depth, a.name));
            m_valueColumns.push_back(column);
        }
    }

    void endElement(QStringView text)
    {
        if (m_open.empty())
            return;
        const int depth = int(m_open.size()) - 1;
        const OpenElement& e = m_open.back();
        if (!text.isEmpty()) {
            int column = -1;
            if (m_preserve && depth < m_recordDepth && (m_records == 0 || e.ancestor))
                topValue(entryAt(depth), text);
            else if (m_inRecord && depth > m_recordDepth)
                column = m_columns.addColumn(entryAt(depth));
            m_valueColumns.push_back(column);
        }
        if (depth == m_recordDepth)
            m_inRecord = false;
        m_open.pop_back();
    }

    const XmlEventLog& m_log;
    int m_recordDepth;
    bool m_preserve;
    PathColumns& m_columns;

    std::vector<OpenElement> m_open;
    QHash<quint64, ChildCount> m_childCounts;
    qint64 m_started = 0;
    QHash<PieceKey, int> m_pieceEntries;
    // The piece that came after each entry's the last time, and the last entry.
    std::vector<Guess> m_nextPiece;
    int m_lastEntry = -1;
    QString m_piece;
    qint64 m_tags = 0;
    bool m_inRecord = false;
    bool m_recordColumnAdded = false;
    bool m_topRowNeeded = false;
    std::map<int, QStringView> m_topRow;
    int m_records = 0;
    // The column of each value of the log, in its order; -1 for a value of no record's cell.
    std::vector<int> m_valueColumns;
};

// Where the start or end tag that is the text's tag-th (from 1) stands, read again: the line and
// column the reader gives after it; nothing once the passes were stopped.
std::optional<std::pair<qint64, qint64>> tagPosition(const QString& text, qint64 tag, ImportPasses& passes)
{
    PacedXmlReader paced(text, passes);
    qint64 seen = 0;
    while (seen < tag && paced.readNext())
        if (paced.tokenType() == QXmlStreamReader::StartElement || paced.tokenType() == QXmlStreamReader::EndElement)
            ++seen;
    if (passes.stopped())
        return std::nullopt;
    return std::pair{paced.reader().lineNumber(), paced.reader().columnNumber()};
}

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

// The one read: start tags per depth and the characters of the texts and attribute values,
// every element logged for the walks after it; entities refused before they are expanded,
// elements nested past kImportNestingLimit when met; a tag, a document type or an entity's text
// with too many attributes before the reader reads it, the attributes that the document type's
// defaults add as they are added.
struct XmlShape
{
    std::map<int, int> counts;
    int greatest = -1;
    qint64 textSize = 0;
    TableImportResult result;

    void read(const QString& text, ImportPasses& passes, XmlEventLog& log)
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
            case QXmlStreamReader::StartElement: {
                if (depth > kImportNestingLimit) {
                    result = nestingRefused(reader.lineNumber(), reader.columnNumber());
                    return;
                }
                ++counts[depth];
                greatest = std::max(greatest, depth);
                ++depth;
                // Read through a const list: a loop over the returned one would copy it.
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute& a : attributes) {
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
                log.startElement(reader.name(), reader.qualifiedName(), attributes);
                break;
            }
            case QXmlStreamReader::EndElement:
                --depth;
                log.endElement();
                break;
            case QXmlStreamReader::Characters:
                if (!reader.isWhitespace()) {
                    textSize += reader.text().size();
                    log.text(reader.text());
                }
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
    // The read takes most of the time, each walk of the log about a tenth of it.
    ImportPasses passes(progress, text.size(), {8.0, 1.0, 1.0});
    XmlEventLog log(text.size());
    XmlShape shape;
    shape.read(text, passes, log);
    TableImportResult result = shape.result;
    // A text that is not well-formed, or has no element, gives the empty table.
    const bool empty = !result.problem.isEmpty() || shape.greatest < 0;
    if (result.status != TableImportStatus::Written || empty)
        return empty ? writeEmptyXmlTable(result, output) : result;

    // A position in the log, as far through the text.
    const auto at = [&](qsizetype position) {
        return log.size() > 0 ? qsizetype(double(position) / double(log.size()) * double(text.size())) : text.size();
    };
    passes.beginPass(1);
    PathColumns columns;
    XmlWalker walker(log, shape.recordDepth(), preserveStructure, columns);
    if (!walker.run([&](qsizetype position) { return passes.advance(at(position)); })) {
        if (passes.stopped()) {
            result.status = TableImportStatus::Canceled;
            return result;
        }
        // The text read again as far as the tag, as the third pass.
        passes.beginPass(2);
        const auto position = tagPosition(text, walker.tagsWalked(), passes);
        if (!position) {
            result.status = TableImportStatus::Canceled;
            return result;
        }
        return namesRefused(position->first, position->second);
    }
    if (columns.size() < 1)
        return writeEmptyXmlTable(result, output);

    std::vector<QStringView> header(columns.names().begin(), columns.names().end());
    qint64 headerSize = 0;
    for (const QString& name : columns.names())
        headerSize += name.size();
    const qint64 rows = walker.recordCount() + 1 + (walker.topRowNeeded() ? 1 : 0);
    const TableImportResult size = checkTableSize(rows, columns.size(), shape.textSize + headerSize);
    if (size.status != TableImportStatus::Written)
        return size;
    DelimitedTableWriter* writer = output();
    if (!writer || !writer->writeRecord(header))
        return failedXmlWrite(result);
    if (walker.topRowNeeded()) {
        std::vector<QStringView> top(std::size_t(columns.size()));
        for (const auto& [column, value] : walker.topRow())
            top[std::size_t(column)] = value;
        if (!writer->writeRecord(top))
            return failedXmlWrite(result);
    }
    passes.beginPass(2);
    const bool written = walker.writeRecords(*writer, [&](qsizetype position) { return passes.advance(at(position)); });
    if (passes.stopped())
        result.status = TableImportStatus::Canceled;
    else if (!written)
        result.status = TableImportStatus::WriteFailed;
    return result;
}
