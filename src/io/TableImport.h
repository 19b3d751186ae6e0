#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class DelimitedTableWriter;

// JSON and XML sources as tables, written record by record to a table writer. The first row
// holds the column names: each is the path from a record to a value (member keys, array
// indices, element names with their occurrence numbers). With preserveStructure a leading
// record column holds each record's key (its header: the records' parent path and "/"), and
// for XML a top row holds the values above the records.
//
// JSON records are the nodes of the first depth that holds more than one node (else the
// deepest); a value is never a record: where that depth holds one, the one container above it
// is the record and the values are its columns. A JSON text whose top is not an object or an
// array holds no table. XML records are the elements of the first depth with more than one.
//
// Neither holds the document in memory: each is read three times (the shape, the columns and
// the table's size, then the cells). The first read refuses nesting past kImportNestingLimit;
// the second keeps the column names as path pieces (PathColumns) and refuses them past
// kImportNameBytesLimit; the table is counted before anything is written and refused past
// kImportTableLimit; XML entities are counted from their declarations before the reader
// expands any, and refused past kXmlEntityGrowthLimit; a tag or a document type with attributes
// past kXmlAttributeLimit or kXmlDeclaredAttributeLimit, or a text whose attributes would take
// the reader more comparisons than its length allows, is refused before the reader is given them.
// A source the reader gives up on is converted as far as it was read (JSON) or becomes the empty
// table (XML); the result's problem then says what and where.

// The deepest an import reads: a value or element inside more than this many containers or
// elements is refused. Documents nest as deep as the structure of their data, a few tens of
// levels; a text nested past this only multiplies its paths (every level lengthens the name of
// every value below it), and the first read refuses it before any name is made.
inline constexpr int kImportNestingLimit = 256;
// The most memory the column names of an import may take, counted as they are made: each name
// and each path piece two bytes a character and kImportNameOverhead for its bookkeeping. That
// is room for some 100,000 columns named by paths of 100 characters, far past any real table; a
// text past it multiplies long keys or element names (many keys under a long one, long names
// along a chain) and is refused before the name that passes it is built.
inline constexpr qint64 kImportNameBytesLimit = qint64(64) << 20;
inline constexpr qint64 kImportNameOverhead = 112;

// The largest table an import writes, as counted before writing: a byte for every cell of the
// header and the records (its separator) and the characters of every value.
inline constexpr qint64 kImportTableLimit = qint64(1) << 30;
// The most characters that the internal entities of an XML text may add to it (an entity's
// expansion less its reference, over all references).
inline constexpr qint64 kXmlEntityGrowthLimit = qint64(16) << 20;
// The most attributes one XML element may have written in its tag, and the most attribute
// definitions its document type declaration may hold. The reader checks each attribute of a
// tag against those before it, and every start tag against all the definitions, so a tag's time
// grows with the square of the first and with the second: at these bounds a single tag takes
// some milliseconds, where far past them it takes minutes. Both are counted from the text before
// the reader is given the tag or the declaration.
inline constexpr qint64 kXmlAttributeLimit = 1000;
inline constexpr qint64 kXmlDeclaredAttributeLimit = 256;
// The comparisons those checks make over the whole text (for a tag of n attributes n(n-1)/2,
// plus one for each definition; the tags of entities as often as they are referenced), at most
// this many for each character of the text, or kXmlAttributeCheckAllowance for a shorter one.
// A comparison costs the reader about half what a character costs it, so at the bound a text
// reads at least half as fast as an ordinary one (bench/run.sh --ops
// xml-import). That leaves records holding a tag of some 25 of the shortest attributes
// (a12="3") or some 50 with names and values of six characters, and a document type 1.5
// definitions for each character between two start tags. The allowance lets any text hold a tag
// at kXmlAttributeLimit, some milliseconds of comparisons.
inline constexpr double kXmlAttributeChecksPerCharacter = 1.5;
inline constexpr qint64 kXmlAttributeCheckAllowance = qint64(1) << 20;
// The most attributes the defaults of the document type may add to the elements over the whole
// text (every element of a declared name gets all of that name's defaults), or one for each
// character of a longer text.
inline constexpr qint64 kXmlDefaultAttributeLimit = qint64(1) << 20;

enum class TableImportStatus {
    Written,
    NoTable,  // the source holds no table
    TooLarge, // past one of the limits
    Canceled,
    WriteFailed,
};

struct TableImportResult
{
    TableImportStatus status = TableImportStatus::Written;
    // Why nothing was written: the source holds no table, or what is too large.
    QString reason;
    // For a written table: what of the source could not be read, if anything.
    QString problem;
};

// Receives the proportion of the conversion done (0 to 1) and answers false to stop it; may
// be empty.
using ImportProgress = std::function<bool(float)>;
// Opens the output once the table is known to fit; nullptr when it cannot be opened.
using TableOutput = std::function<DelimitedTableWriter*()>;

TableImportResult writeJsonAsTable(QStringView text, bool preserveStructure, const TableOutput& output,
                                   const ImportProgress& progress);
TableImportResult writeXmlAsTable(const QString& text, bool preserveStructure, const TableOutput& output,
                                  const ImportProgress& progress);

// TooLarge, with the counts and the limit in its reason, when a table of that many rows and
// columns holding textSize characters passes kImportTableLimit.
TableImportResult checkTableSize(qint64 rows, qint64 columns, qint64 textSize);
// TooLarge, saying where the text passed kImportNestingLimit or kImportNameBytesLimit (lines and
// columns from 1).
TableImportResult nestingRefused(qint64 line, qint64 column);
TableImportResult namesRefused(qint64 line, qint64 column);

// The reading passes of one conversion as one proportion for the progress function: each pass
// an equal share (or the share given), within a pass the position in the text. The function is
// asked at most once per 64 Ki characters of text.
class ImportPasses
{
public:
    ImportPasses(const ImportProgress& progress, qsizetype textSize, int passCount);
    // Passes whose shares of the work are in proportion to these weights.
    ImportPasses(const ImportProgress& progress, qsizetype textSize, std::vector<double> weights);

    void beginPass(int pass);
    // False once the progress function asked to stop.
    bool advance(qsizetype position)
    {
        if (position >= m_next && !m_stopped)
            report(position);
        return !m_stopped;
    }
    bool stopped() const { return m_stopped; }

private:
    void report(qsizetype position);

    const ImportProgress& m_progress;
    const qsizetype m_textSize;
    // Where each pass begins, as a proportion of the whole; the whole last.
    std::vector<double> m_starts;
    int m_pass = 0;
    qsizetype m_next = 0;
    bool m_stopped = false;
};
