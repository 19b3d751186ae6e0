// Table to JSON and XML: the header row read as slash-separated paths, the data rows as the
// values at those paths, the document rebuilt level by level from runs of equal segments and
// written as it is built.
#include "io/Conversion.h"

#include "core/TableFileWriter.h"
#include "io/ExportCells.h"
#include "io/ExportPaths.h"
#include "io/FlatJsonWriter.h"
#include "io/JsonText.h"
#include "model/TableModel.h"
#include "view/TableView.h"

#include <QXmlStreamAttribute>

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// Bytes gathered before XmlOutput hands them to the device (1,048,576).
constexpr qsizetype kFlushBlock = 1 << 20;
// Rows (or values written) between two looks at the progress: a cancel takes effect within one
// such block.
constexpr int kPaceRows = 4096;
// The share of an export's progress that reading the rows into paths stands for; writing the
// document is the rest.
constexpr float kPathsShare = 0.25f;

// The progress of one export and whether it was stopped.
class ExportPace
{
public:
    explicit ExportPace(const ExportProgress& progress)
        : m_progress(progress)
    {
    }
    // Reports the share done; false once stopped.
    bool report(float share)
    {
        // Once stopped, the callback is not asked again, so a later true cannot revive the export.
        if (!m_stopped && m_progress && !m_progress(std::clamp(share, 0.0f, 1.0f)))
            m_stopped = true;
        return !m_stopped;
    }
    // Table row row of rows read into paths: looks at the progress once per block of rows.
    bool reading(int row, int rows)
    {
        if (row % kPaceRows != 0 || !m_progress)
            return !m_stopped;
        // Row 4096 of 8192 reports 0.25 * 0.5 = 0.125. The max() keeps a zero row count from
        // dividing by zero.
        return report(kPathsShare * float(double(row) / double(std::max(rows, 1))));
    }
    // A value written from path row of rows: looks at the progress once per block of values.
    bool written(int row, int rows)
    {
        // Counts values, not rows, so it has to be called once for each value written. The share
        // still comes from the path row: row 500 of 1000 gives 0.25 + 0.75 * 0.5 = 0.625.
        if (++m_written % kPaceRows != 0 || !m_progress)
            return !m_stopped;
        return report(kPathsShare + (1.0f - kPathsShare) * float(double(row) / double(std::max(rows, 1))));
    }
    bool stopped() const { return m_stopped; }

private:
    // Held by reference: the callback must outlive this object. An empty callback means the export
    // cannot be stopped.
    const ExportProgress& m_progress;
    bool m_stopped = false;
    qint64 m_written = 0;
};

// "a//b" gives three parts here and two in splitSkip(). An empty text still gives one empty part,
// so callers may take first() or last() of the result.
QStringList splitKeep(const QString& text)
{
    return text.split(QLatin1Char('/'), Qt::KeepEmptyParts);
}
QStringList splitSkip(const QString& text)
{
    return text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The record keys of the rows from first: an empty cell takes the running counter, an integer
// key moves the counter past it.
struct RecordKey
{
    QString text;
    bool numeric; // made from the counter or reads as an integer
    bool counted; // made from the counter (number holds it)
    // -1 unless counted.
    qint64 number;
};

class RecordKeys
{
public:
    // The cells "", "", "7", "", "x", "" give the keys 0, 1, 7, 8, x, 9. The counter follows the
    // last integer key even backwards: after 9 and then 2, an empty cell gets 3. Text that does
    // not fit an int counts as a plain name and leaves the counter alone.
    RecordKey next(const QString& cell)
    {
        if (cell.isEmpty()) {
            const qint64 number = m_counter;
            ++m_counter;
            return {QString::number(number), true, true, number};
        }
        bool ok = false;
        const int n = cell.toInt(&ok, 10);
        // Widened before adding, so the largest int does not overflow.
        if (ok)
            m_counter = qint64(n) + 1;
        return {cell, ok, false, -1};
    }

private:
    qint64 m_counter = 0;
};

// ---- JSON ----

// Writes the document level by level; the group lists of each level are kept between calls.
class JsonWriter
{
public:
    JsonWriter(const ExportPaths& paths, const ExportCellReader& cells, JsonOutput& out, ExportPace& pace)
        : m_paths(paths),
          m_cells(cells),
          m_out(out),
          m_pace(pace)
    {
    }

    // Writes the container for the path rows first to end, which share their segments above level.
    // The key is null for the root and for array elements. Each group of equal segments at this
    // level becomes either a value or, through recursion, a nested container.
    void write(int level, int first, int end, int depth, const QString* key)
    {
        if (m_scratch.size() <= std::size_t(level))
            m_scratch.resize(std::size_t(level) + 1);
        // Taken after the resize above, which may move the lists.
        std::vector<ExportPaths::Group>& groups = m_scratch[std::size_t(level)];
        groups.clear();
        m_paths.groups(level, first, end, groups);
        // Decided from all groups, before the empty ones are dropped, so missing values do not
        // change the kind of container. Array elements carry no key, so those after a dropped one
        // move up.
        const bool array = m_paths.isArray(groups, level);
        if (key)
            m_out.beginEscapedMember(depth, *key);
        else
            m_out.beginMember(depth, nullptr);
        m_out.openContainer(!array);
        // Groups whose values are all empty are left out.
        groups.erase(
            std::remove_if(groups.begin(), groups.end(),
                           [this](const ExportPaths::Group& g) { return !m_paths.anyNonEmpty(g.first, g.end); }),
            groups.end());
        // The count is taken now because a deeper call may resize m_scratch and leave the groups
        // reference dangling. For the same reason the loop indexes m_scratch again and copies the
        // entry.
        const std::size_t count = groups.size();
        for (std::size_t k = 0; k < count; ++k) {
            // The recursion below reuses deeper lists only, so this level's entries stay put.
            const ExportPaths::Group g = m_scratch[std::size_t(level)][k];
            const QString childKey = array ? QString() : m_paths.segment(g.first, level);
            // The path ends at this level: with three segments, level 2 is the leaf. The value
            // comes from the first row of the group.
            if (level == m_paths.segmentCount(g.first) - 1) {
                if (array)
                    m_out.beginMember(depth + 1, nullptr);
                else
                    m_out.beginEscapedMember(depth + 1, childKey);
                m_cells.writeJson(m_out, m_paths.dataRow(g.first), m_paths.sourceColumn(g.first));
                m_pace.written(g.first, m_paths.rowCount());
            } else {
                write(level + 1, g.first, g.end, depth + 1, array ? nullptr : &childKey);
            }
            // Tested after a value as well as after a nested container, so a stop unwinds through
            // all the levels.
            if (m_pace.stopped())
                return; // the file is not kept
            m_out.separator(k + 1 == count);
        }
        m_out.closeContainer(!array, depth);
    }

private:
    const ExportPaths& m_paths;
    const ExportCellReader& m_cells;
    JsonOutput& m_out;
    ExportPace& m_pace;
    std::vector<std::vector<ExportPaths::Group>> m_scratch;
};

// ---- XML ----

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Leaves out the characters XML 1.0 does not allow (control characters, U+FFFE, U+FFFF,
// unpaired surrogates).
QString xmlAllowedText(const QString& text)
{
    // A first pass finds text that needs no change and returns it without building a new string.
    // Any surrogate, even one of a valid pair, leads to the slower pass below.
    bool clean = true;
    for (qsizetype i = 0; i < text.size() && clean; ++i) {
        const QChar c = text.at(i);
        if (c.isSurrogate() || !isXmlChar(c.unicode()))
            clean = false;
    }
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is copied without isXmlChar(), since pairs encode U+10000 to U+10FFFF, all
        // of which are allowed. The extra increment consumes the second half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

// An element or attribute name must begin with a letter or "_".
QString xmlNameStart(const QString& name)
{
    // "1a" becomes "_1a" and an empty name becomes "_", so the result is never empty.
    if (!name.isEmpty() && (name.front().isLetter() || name.front() == QLatin1Char('_')))
        return name;
    return QLatin1Char('_') + name;
}

// One part of an element path as a name: only letters, digits, "-", "_" and "." (every other
// character "-"), and a leading "-" made "_".
QString sanitizePart(const QString& part)
{
    // "a b:c" becomes "a-b-c" and "-x" becomes "_x". A leading digit is kept, because
    // foldIndices() needs it to recognise an occurrence number; xmlNameStart() deals with it when
    // the name is written. "&" is replaced too, which reserves it as the mark that foldIndices()
    // adds later.
    QString out = part;
    for (QChar& c : out)
        if (!c.isLetter() && !c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('_') && c != QLatin1Char('.'))
            c = QLatin1Char('-');
    if (out.startsWith(QLatin1Char('-')))
        out[0] = QLatin1Char('_');
    return out;
}

QString attributeName(const QString& header)
{
    // The last part of the header without its final character: "item/my idX" gives "my-id". A
    // blank name ends up as "_".
    QString name = splitKeep(header).last();
    name.chop(1);
    name = name.trimmed();
    if (!name.isEmpty()) {
        for (QChar& c : name)
            if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_') && c != QLatin1Char('.'))
                c = QLatin1Char('-'); // ":" too: an undeclared prefix would make the file ill-formed
        if (name.startsWith(QLatin1Char('-')))
            name[0] = QLatin1Char('_');
    }
    return xmlNameStart(name);
}

// Attributes by element key, in the order stored (a multimap inserts after equal keys).
using AttributeStore = std::multimap<QString, QXmlStreamAttribute>;

class XmlOutput
{
public:
    XmlOutput(QIODevice* device, bool crlf)
        : m_device(device),
          m_break(crlf ? "\r\n" : "\n")
    {
        // The size is looked at only at line breaks, so the text can run past kFlushBlock; the
        // extra quarter is room for that.
        m_out.reserve(kFlushBlock + kFlushBlock / 4);
    }
    void indent(int depth)
    {
        if (depth > 0)
            m_out.append(qsizetype(depth) * 4, ' ');
    }
    void text(const QString& text) { m_out.append(text.toUtf8()); }
    // Appends the bytes unconverted, so the text must be ASCII to be valid in a UTF-8 file.
    void latin1(const char* text) { m_out.append(text); }
    void lineBreak()
    {
        m_out.append(m_break);
        if (m_out.size() >= kFlushBlock)
            flush();
    }
    bool flush()
    {
        // A short write counts as a failure. The failure is remembered: later blocks are dropped
        // and each later flush() returns false, so lineBreak() can ignore the result and the last
        // flush() still reports it.
        if (!m_failed && !m_out.isEmpty() && m_device->write(m_out) != m_out.size())
            m_failed = true;
        m_out.clear();
        return !m_failed;
    }

private:
    // Not owned.
    QIODevice* m_device;
    const char* m_break;
    QByteArray m_out;
    bool m_failed = false;
};

struct XmlGroup
{
    ExportPaths::Group group;
    QString segment;
    bool leaf;
};

// elements() picks the groups that have something to write and write() emits them, asking
// elements() for the children of each one before it chooses the layout of the element.
class XmlWriter
{
public:
    XmlWriter(const ExportPaths& paths, const ExportCellReader& cells, const AttributeStore& attributes, XmlOutput& out,
              ExportPace& pace)
        : m_paths(paths),
          m_cells(cells),
          m_attributes(attributes),
          m_out(out),
          m_pace(pace)
    {
    }

    // The groups at a level that become elements.
    std::vector<XmlGroup> elements(int level, int first, int end) const
    {
        std::vector<XmlGroup> out;
        std::vector<ExportPaths::Group> groups;
        m_paths.groups(level, first, end, groups);
        for (const ExportPaths::Group& g : groups) {
            if (!m_paths.anyNonEmpty(g.first, g.end))
                continue;
            const bool leaf = level == m_paths.segmentCount(g.first) - 1;
            // A leaf takes its value from its first row alone, so an empty first row rules it out
            // even when another row of the group has a value.
            if (leaf && !m_paths.nonEmpty(g.first))
                continue;
            out.push_back(XmlGroup{g, m_paths.segment(g.first, level), leaf});
        }
        return out;
    }

    // Expects groups chosen by elements() for the same level. Indents and ends the line of each
    // element itself, so the caller only breaks the line before its first child.
    void write(const std::vector<XmlGroup>& groups, int level, int depth)
    {
        for (const XmlGroup& e : groups) {
            const ExportPaths::Group& g = e.group;
            // The number after "&" keeps repeated elements apart as groups but is not written:
            // "item&0" and "item&1" become two item elements.
            const qsizetype amp = e.segment.indexOf(QLatin1Char('&'));
            const QString name = xmlNameStart(amp < 0 ? e.segment : e.segment.left(amp));
            QString tag = QLatin1Char('<') + name;
            if (!m_attributes.empty()) {
                // The lookup succeeds only if exportXml() stored the attribute under exactly the
                // same text, with the same replaced characters and folded numbers.
                const auto [from, to] = m_attributes.equal_range(m_paths.joinedSegments(g.first, level));
                // The values were escaped when stored and go in unchanged. Both arguments are
                // passed in one arg() call, so a "%2" inside a name or value is not taken for a
                // placeholder.
                for (auto it = from; it != to; ++it)
                    tag +=
                        QStringLiteral(" %1=\"%2\"").arg(it->second.name().toString(), it->second.value().toString());
            }
            tag += QLatin1Char('>');
            m_out.indent(depth);
            m_out.text(tag);
            std::vector<XmlGroup> children;
            if (!e.leaf)
                children = elements(level + 1, g.first, g.end);
            // A leaf value stays on the line of its tags, because a line break or indentation
            // there would become part of the value.
            if (children.empty()) {
                if (e.leaf) {
                    QString value = m_cells.at(m_paths.dataRow(g.first), m_paths.sourceColumn(g.first));
                    Conversion::escapeText(value);
                    m_out.text(value);
                    m_pace.written(g.first, m_paths.rowCount());
                }
            } else {
                m_out.lineBreak();
                write(children, level + 1, depth + 1);
                m_out.indent(depth);
            }
            if (m_pace.stopped())
                return; // the file is not kept
            m_out.text(QStringLiteral("</%1>").arg(name));
            m_out.lineBreak();
        }
    }

private:
    const ExportPaths& m_paths;
    const ExportCellReader& m_cells;
    const AttributeStore& m_attributes;
    XmlOutput& m_out;
    ExportPace& m_pace;
};

} // namespace

bool Conversion::exportTable(ExchangeFormat fileType, TableView* view, const QString& path)
{
    // Covers both a missing view and a view without a model. This form passes no progress, so its
    // export cannot be cancelled.
    if (!view || !view->tableModel())
        return fail(tr("There is no table to export."));
    return exportTable(fileType, *view->tableModel(), view->lineEnding(), path);
}

bool Conversion::exportTable(ExchangeFormat fileType, const TableModel& model, LineEndingType lineEnding,
                             const QString& path, const ExportProgress& progress)
{
    // The outcome of an earlier run is cleared here and not in exportJson() or exportXml(), so a
    // caller that reads wasCanceled() should come in this way.
    m_error.clear();
    m_canceled = false;
    if (fileType == ExchangeFormat::Json)
        return exportJson(model, lineEnding, path, progress);
    return exportXml(model, lineEnding, path, progress);
}

// Without a record column, a table with data rows and usable named columns goes straight to
// FlatJsonWriter. Otherwise the cells are first registered as paths: prefix, record key and column
// header with a record column, or row number and column header without one. JsonWriter then turns
// the paths into a document.
bool Conversion::exportJson(const TableModel& model, LineEndingType lineEnding, const QString& path,
                            const ExportProgress& progress)
{
    ExportPace pace(progress);
    const ExportCellReader cells(model);
    const int rowCount = cells.rows();
    const int columnCount = cells.columns();
    const ExportHeaders headers(cells);
    auto header = [&headers](int c) { return headers.at(c); };
    const int recordColumn = headers.recordColumn;
    const QString recordPrefix = recordColumn >= 0 ? header(recordColumn) : QString();
    // The attributes of a document with records are the headers before the record column.
    std::vector<int> attributeColumns;
    // Without a record column the index is -1, so nothing passes the test and the list stays
    // empty.
    std::copy_if(headers.attributeColumns.begin(), headers.attributeColumns.end(), std::back_inserter(attributeColumns),
                 [recordColumn](int c) { return c < recordColumn; });

    if (recordColumn < 0 && rowCount > 1) {
        const auto named = FlatJsonWriter::namedColumns(headers, columnCount);
        if (!named.empty()) {
            const bool crlf = lineEnding == LineEndingType::CRLF;
            const FlatJsonWriter writer(cells, named, crlf);
            const bool written = writeExport(path, [&](TableFileWriter& file) {
                return writer.write(file, [&pace](float share) { return pace.report(share); });
            });
            return pace.stopped() ? cancel() : written;
        }
    }

    ExportPaths paths(false);
    paths.setEmptinessTest([&cells](int row, int column) { return cells.isEmpty(row, column); });
    paths.reserve(std::size_t(columnCount), std::size_t(std::max(rowCount, 0)));
    if (recordColumn >= 0) {
        // Attributes take up row 1, which moves the first record to row 2.
        int firstRecord = 1;
        if (!attributeColumns.empty()) {
            // The empty key adds no segment, so attribute paths consist of the header alone and
            // land at the top level of the document.
            const int key = paths.addKey(QStringList(), 1);
            for (int c : attributeColumns) {
                QString h = header(c);
                h.chop(1);
                const int column = paths.addColumn(splitKeep(h), QStringList(), c);
                // A table with only a header row has no row 1 to read, so the value is marked
                // empty outright.
                paths.addRow(key, column, rowCount > 1 ? ExportPaths::Value::Unknown : ExportPaths::Value::Empty);
            }
            firstRecord = 2;
        }
        const QStringList head = splitSkip(recordPrefix);
        std::vector<int> columns;
        // Takes each column after the record column as a value, whatever its header. With the
        // prefix "people", key 0 and the header "name/first", the path is people/0/name/first.
        for (int c = recordColumn + 1; c < columnCount; ++c)
            columns.push_back(paths.addColumn(head, splitSkip(header(c)), c));
        RecordKeys keys;
        int firstKey = -1;
        for (int r = firstRecord; r < rowCount; ++r) {
            if (!pace.reading(r, rowCount))
                return cancel();
            const RecordKey k = keys.next(cells.at(r, recordColumn));
            // A key from a cell may hold slashes and then spans several levels: "a/b" adds two
            // segments. exportXml() makes one segment of it instead.
            const int key = k.counted ? paths.addNumberKey(k.number, r) : paths.addKey(splitSkip(k.text), r);
            if (firstKey < 0)
                firstKey = key;
        }
        // Only the first key and a count are passed, so the loop above must add one key per row,
        // in row order, with no other key between. Without records the key is -1 and the count is
        // zero or less.
        paths.addRows(firstKey, rowCount - firstRecord, columns);
    } else {
        std::vector<int> columns;
        for (int c = 0; c < columnCount; ++c)
            columns.push_back(paths.addColumn(QStringList(), splitKeep(header(c)), c));
        int firstKey = -1;
        for (int r = 1; r < rowCount; ++r) {
            // Keys count from 0 while data rows start at 1, below the header row.
            const int key = paths.addNumberKey(r - 1, r);
            if (firstKey < 0)
                firstKey = key;
        }
        paths.addRows(firstKey, rowCount - 1, columns);
    }

    const bool written = writeExport(path, [&](TableFileWriter& file) {
        JsonOutput out(file.device(), true, lineEnding == LineEndingType::CRLF);
        JsonWriter(paths, cells, out, pace).write(0, 0, paths.rowCount(), 0, nullptr);
        // The stop can come with the very last value, so it is tested here too; false keeps
        // writeExport() from committing.
        return !pace.stopped() && out.flush();
    });
    // A stopped run has already set a write error in writeExport(); cancel() replaces it with the
    // message for a cancelled export.
    return pace.stopped() ? cancel() : written;
}

// Collects attributes by element path and values by ExportPaths before anything is written, then
// lets XmlWriter join the two. Both sides must build their paths with the same character
// replacement and folding, or an attribute will not find its element. Empty cells add neither a
// path row nor an attribute.
bool Conversion::exportXml(const TableModel& model, LineEndingType lineEnding, const QString& path,
                           const ExportProgress& progress)
{
    ExportPace pace(progress);
    const ExportCellReader cells(model);
    const int rowCount = cells.rows();
    const ExportHeaders headers(cells);
    auto header = [&headers](int c) { return headers.at(c); };

    const int recordColumn = headers.recordColumn;
    QString recordPrefix;
    if (recordColumn >= 0) {
        recordPrefix = header(recordColumn);
        sanitizeElementPath(recordPrefix);
        // The slash lets parts be appended directly; prefixText below takes it off again.
        recordPrefix += QLatin1Char('/');
    }
    struct AttributeColumn
    {
        int column;
        QString name;
    };
    std::vector<AttributeColumn> attributeColumns;
    for (int c : headers.attributeColumns)
        attributeColumns.push_back(AttributeColumn{c, attributeName(header(c))});
    const std::vector<int>& valueColumns = headers.valueColumns;
    auto sanitized = [&](int c) {
        QString h = header(c);
        sanitizeElementPath(h);
        return h;
    };
    // Takes the value as a copy, since escaping changes it in place.
    auto store = [](AttributeStore& attributes, const QString& elementKey, const QString& name, QString value) {
        escapeAttribute(value);
        attributes.emplace(elementKey, QXmlStreamAttribute(name, value));
    };

    AttributeStore attributes;
    ExportPaths paths(true);
    if (recordColumn < 0) {
        std::vector<int> columns;
        for (int c : valueColumns)
            columns.push_back(paths.addColumn(QStringList{QStringLiteral("root"), QStringLiteral("record")},
                                              splitKeep(foldIndices(sanitized(c))), c));
        for (int r = 1; r < rowCount; ++r) {
            if (!pace.reading(r, rowCount))
                return cancel();
            for (const AttributeColumn& a : attributeColumns) {
                QString value = cells.at(r, a.column);
                if (value.isEmpty())
                    continue;
                QStringList parts = splitKeep(sanitized(a.column));
                parts.removeLast();
                // For row 1 and the parent part "item", "root/record/0/item" folds to
                // "root/record&0/item".
                const QString elementKey = foldIndices(
                    QStringLiteral("root/record/%1/%2").arg(QString::number(r - 1), parts.join(QLatin1Char('/'))));
                store(attributes, elementKey, a.name, value);
            }
            const int key = paths.addNumberKey(r - 1, r);
            for (std::size_t k = 0; k < valueColumns.size(); ++k)
                if (!cells.isEmpty(r, valueColumns[k]))
                    paths.addRow(key, columns[k], ExportPaths::Value::NonEmpty);
        }
    } else {
        int firstRecord = 1;
        // With columns before the record column, row 1 carries the attributes of the document and
        // records start at row 2.
        if (recordColumn != 0) {
            for (const AttributeColumn& a : attributeColumns) {
                // Leaving the loop here relies on attributeColumns being in column order.
                if (a.column > recordColumn)
                    break;
                const QString value = rowCount > 1 ? cells.at(1, a.column) : QString();
                if (value.isEmpty())
                    continue;
                QStringList parts = splitKeep(sanitized(a.column));
                parts.removeLast();
                store(attributes, parts.join(QLatin1Char('/')), a.name, value);
            }
            firstRecord = 2;
        }
        // Each value column as head and tail around a numeric key (after the first part) and
        // around any other key (before all parts).
        const QString prefixText = recordPrefix.chopped(1);
        std::vector<std::pair<int, int>> columns;
        for (int c : valueColumns) {
            const QStringList parts = splitKeep(sanitized(c));
            const QStringList rest = parts.mid(1);
            // For the prefix "people/", the header "person/name" and key 0, the key follows the
            // first part: people, person, 0, name. A header of one part needs an empty list as its
            // tail, because splitting an empty text would add an empty segment.
            const int numeric = paths.addColumn(
                splitKeep(foldIndices(recordPrefix + parts.first())),
                rest.isEmpty() ? QStringList() : splitKeep(foldIndices(rest.join(QLatin1Char('/')))), c);
            // For the same column and the key "bob" the order is people, bob, person, name. Each
            // row later uses one of the two columns, depending on its key.
            const int other = paths.addColumn(splitKeep(foldIndices(prefixText)),
                                              splitKeep(foldIndices(parts.join(QLatin1Char('/')))), c);
            columns.emplace_back(numeric, other);
        }
        RecordKeys keys;
        for (int r = firstRecord; r < rowCount; ++r) {
            if (!pace.reading(r, rowCount))
                return cancel();
            const RecordKey k = keys.next(cells.at(r, recordColumn));
            // The key becomes an element name or part of one: one segment of name characters.
            QString keyName = k.text;
            keyName.replace(QLatin1Char('/'), QLatin1Char('-'));
            keyName = sanitizePart(keyName);
            for (const AttributeColumn& a : attributeColumns) {
                // Attributes before the record column were stored once, from row 1.
                if (a.column < recordColumn)
                    continue;
                const QString value = cells.at(r, a.column);
                if (value.isEmpty())
                    continue;
                QStringList parts = splitKeep(sanitized(a.column));
                parts.removeLast();
                // Must place the key as the two column layouts above do: "person/name" becomes
                // person/0/name for a numeric key and bob/person/name for "bob".
                parts.insert(k.numeric && !parts.isEmpty() ? 1 : 0, keyName);
                store(attributes, foldIndices(recordPrefix + parts.join(QLatin1Char('/'))), a.name, value);
            }
            const int key = k.counted ? paths.addNumberKey(k.number, r) : paths.addKey(QStringList{keyName}, r);
            for (std::size_t v = 0; v < valueColumns.size(); ++v) {
                if (!cells.isEmpty(r, valueColumns[v]))
                    paths.addRow(key, k.numeric ? columns[v].first : columns[v].second, ExportPaths::Value::NonEmpty);
            }
        }
    }

    const bool written = writeExport(path, [&](TableFileWriter& file) {
        XmlOutput out(file.device(), lineEnding == LineEndingType::CRLF);
        out.latin1("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        out.lineBreak();
        XmlWriter writer(paths, cells, attributes, out, pace);
        // The top-level elements are chosen from the whole range of path rows; write() finds the
        // deeper ones itself.
        writer.write(writer.elements(0, 0, paths.rowCount()), 0, 0);
        return !pace.stopped() && out.flush();
    });
    return pace.stopped() ? cancel() : written;
}

// Returns false so that an export can end with this call as its result.
bool Conversion::cancel()
{
    m_canceled = true;
    m_error = tr("The export was cancelled.");
    return false;
}

bool Conversion::writeExport(const QString& path, const std::function<bool(TableFileWriter&)>& write)
{
    TableFileWriter writer;
    // The order matters: commit() is reached only when write returned true, and without it the old
    // file stays.
    if (writer.open(path, true) && write(writer) && writer.commit())
        return true;
    const QString error = writer.errorString();
    // The callback can return false without a writer error, as after a stop, so a general message
    // stands in for an empty one.
    return fail(tr("Cannot write '%1': %2")
                    .arg(path, error.isEmpty() ? QStringLiteral("Failed to write '%1'.").arg(path) : error));
}

QString Conversion::foldIndices(const QString& text)
{
    // "items/0/name/12" becomes "items&0/name&12". Only the first character after the slash is
    // looked at, so "a/2nd" becomes "a&2nd". A slash at the very start or end is kept. The
    // replacement has the same length, so the positions stay valid during the loop.
    QString out = text;
    for (qsizetype i = 1; i + 1 < out.size(); ++i) {
        if (out.at(i) == QLatin1Char('/') && out.at(i - 1) != QLatin1Char('\n') && out.at(i + 1).isDigit())
            out[i] = QLatin1Char('&');
    }
    return out;
}

void Conversion::escapeText(QString& text)
{
    text = xmlAllowedText(text);
    // "&" has to go first: after the other replacements it would turn "&lt;" into "&amp;lt;".
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    // A parser turns a carriage return in text into a line feed unless it is a reference.
    text.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
}

void Conversion::escapeAttribute(QString& text)
{
    text = xmlAllowedText(text);
    // First for the same reason as in escapeText(). Both kinds of quote are replaced, so the value
    // does not depend on which one encloses it.
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    text.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    // Attribute values normalise white space unless it is written as references.
    text.replace(QLatin1Char('\t'), QLatin1String("&#9;"));
    text.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    text.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
}

void Conversion::sanitizeElementPath(QString& path)
{
    if (path.isEmpty())
        return;
    QString text = path;
    if (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    // Empty parts vanish and the others are cleaned one by one: "/a b//c" becomes "a-b/c". A path
    // of slashes alone becomes empty.
    QStringList parts = splitSkip(text.trimmed());
    for (QString& part : parts)
        part = sanitizePart(part);
    path = parts.join(QLatin1Char('/'));
}
