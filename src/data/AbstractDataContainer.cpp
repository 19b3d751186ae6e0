/*
 * Holds the format and path state of a table container, its default editing operations, and the
 * byte-level rules for reading and writing delimited text. A save goes through a TableFileWriter
 * that is committed or cancelled as a whole, and beginSave settles how the output starts. The free
 * functions express delimiters, quotes and record ends as code units of the chosen encoding, so
 * the quoting code works in steps of one unit for 8-bit, UTF-16 and UTF-32 text alike. CellQuoter
 * gives the same quoting decisions as cellNeedsQuoting, but from a prepared byte table where the
 * encoding allows it.
 */
#include "data/AbstractDataContainer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/TableFileWriter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

AbstractDataContainer::AbstractDataContainer(QObject* parent)
    : QObject(parent)
{
}

AbstractDataContainer::~AbstractDataContainer() = default;

// From here to setColOrder the bodies change nothing and report that through their result: an
// empty list, false, or -1, which stays distinct from a real count of 0. The getters leave the
// caller's vector as it was passed, without clearing it.
std::vector<int> AbstractDataContainer::findEmptyRows(int, LineSelection, const std::vector<int>*) { return {}; }
std::vector<int> AbstractDataContainer::findEmptyCols(int, LineSelection, const std::vector<int>*) { return {}; }
int AbstractDataContainer::countTrailingEmptyRows() { return -1; }
int AbstractDataContainer::countTrailingEmptyCols() { return -1; }
bool AbstractDataContainer::setCell(const int&, const int&, const CharVec&) { return false; }
bool AbstractDataContainer::setRowCount(int) { return false; }
bool AbstractDataContainer::setColCount(int) { return false; }
bool AbstractDataContainer::clear() { return false; }
void AbstractDataContainer::getRowData(std::vector<CharVec>*, int, bool, LineSelection, const std::vector<int>*) {}
void AbstractDataContainer::getColData(std::vector<CharVec>*, int, bool, LineSelection, const std::vector<int>*) {}
void AbstractDataContainer::setRowData(int, std::vector<CharVec>) {}
void AbstractDataContainer::setColData(int, std::vector<CharVec>) {}
void AbstractDataContainer::insertRow(int, const std::vector<CharVec>&) {}
void AbstractDataContainer::insertCol(int, const std::vector<CharVec>&) {}
void AbstractDataContainer::insertRowsFromData(int, const std::vector<std::vector<CharVec>>&) {}
void AbstractDataContainer::insertColsFromData(int, const std::vector<std::vector<CharVec>>&) {}
bool AbstractDataContainer::insertRows(int, int) { return false; }
bool AbstractDataContainer::insertCols(int, int) { return false; }
bool AbstractDataContainer::removeRows(int, int) { return false; }
bool AbstractDataContainer::removeCols(int, int) { return false; }
void AbstractDataContainer::copyRow(int, int) {}
void AbstractDataContainer::copyCol(int, int) {}
// Without a row or column map the physical index is the given one, which fits the map setters
// below having no effect.
int AbstractDataContainer::physicalRow(int row) { return row; }
int AbstractDataContainer::physicalCol(int col) { return col; }
void AbstractDataContainer::setRowMapEntry(int, int) {}
void AbstractDataContainer::setColMapEntry(int, int) {}
void AbstractDataContainer::moveRowMapEntry(int, int) {}
void AbstractDataContainer::moveColMapEntry(int, int) {}
void AbstractDataContainer::setRowOrder(const std::vector<int>&) {}
void AbstractDataContainer::setColOrder(const std::vector<int>&) {}

bool AbstractDataContainer::saveAs(QString filepath, bool via_backup, bool transposed,
                                   const std::vector<int>* skip_rows, const std::vector<int>* skip_cols)
{
    // save() takes no path, so filePath_ has to name the new file before the call. The old path is
    // put back on failure, so that a failed save does not leave the container pointing at a file
    // it did not write.
    const QString previous = filePath_;
    filePath_ = filepath;
    if (save(via_backup, transposed, skip_rows, skip_cols)) {
        // Saved under a name of the user's choice: the table is now that file's contents.
        m_unloadedPath.clear();
        return true;
    }
    filePath_ = previous;
    return false;
}

bool AbstractDataContainer::saveTo(const QString& path, bool via_backup, bool transposed,
                                   const std::vector<int>* skip_rows, const std::vector<int>* skip_cols)
{
    // Checked before the writer is opened, so a refused path is not touched.
    if (path.isEmpty() || refusesSaveTo(path))
        return false;
    TableFileWriter writer;
    // mustStage can ask for the backup route even when the caller passed via_backup as false; it
    // cannot switch off a route the caller asked for.
    if (!writer.open(path, via_backup || mustStage(path)))
        return false;
    if (!writeTable(writer, transposed, skip_rows, skip_cols)) {
        writer.cancel();
        return false;
    }
    // The result is that of the commit, so a table written in full still counts as unsaved when
    // the commit fails. Unlike saveAs, this function does not assign filePath_.
    return writer.commit();
}

bool AbstractDataContainer::refusesSaveTo(const QString& path) const
{
    if (m_unloadedPath.isEmpty())
        return false;
    // Compared as files rather than as strings, so two spellings of one path can match. A target
    // that does not exist is not refused, and once saveAs succeeds the cleared m_unloadedPath
    // lifts the refusal.
    const QFileInfo target(path);
    return target.exists() && target == QFileInfo(m_unloadedPath);
}

void AbstractDataContainer::setFilePath(QString path) { filePath_ = std::move(path); }
QString AbstractDataContainer::filePath() { return filePath_; }
void AbstractDataContainer::setDelimiters(char d, char save_d)
{
    m_format.delimiter = d;
    m_format.saveDelimiter = save_d;
}
void AbstractDataContainer::setLineEnding(int line_ending)
{
    m_format.lineEnding = LineEndingType(line_ending);
}
void AbstractDataContainer::setEncoding(int enc)
{
    m_format.encoding = EncodingType(enc);
    // bytesPerCodeUnit is derived from the encoding and must be renewed wherever the encoding
    // changes, as setFormat does too. The stored byte order mark is not adjusted here; beginSave
    // checks whether it still fits.
    bytesPerCodeUnit = m_format.codeUnitWidth();
}
void AbstractDataContainer::setParsingStandard(int parsing_standard)
{
    m_format.parsingStandard = ParsingStandard(parsing_standard);
}
void AbstractDataContainer::setSaveWithTrailingDelimiters(bool value)
{
    m_format.saveWithTrailingDelimiters = value;
}
void AbstractDataContainer::setFormat(const FileFormat& format)
{
    m_format = format;
    bytesPerCodeUnit = m_format.codeUnitWidth();
}
void AbstractDataContainer::setAbortLoad(bool value) { abortLoad = value; }

std::unique_ptr<QIODevice> AbstractDataContainer::createInputDevice()
{
    // The device is returned unopened, and the caller owns it.
    return std::make_unique<QFile>(filePath_);
}

void AbstractDataContainer::setByteOrderMark(const CharVec& mark)
{
    m_format.byteOrderMark = mark;
}

// Returns how many leading bytes are a mark and remembers that mark in the format. The encoding
// itself stays as set: for plain UTF16 or UTF32 the byte order found shows only in the stored
// mark. Without a match the result is 0 and an earlier stored mark remains.
int AbstractDataContainer::detectByteOrderMark(const char* firstBytes, std::size_t length)
{
    auto pickLonger = [&](EncodingType big, EncodingType little) {
        const int b = bomLengthAt(firstBytes, length, big);
        const int l = bomLengthAt(firstBytes, length, little);
        // The two marks differ, so both cannot match; equal lengths mean that neither did. With
        // UTF16 and the bytes FF FE 41 00, b is 0 and l is 2, so the little-endian mark is stored
        // and 2 returned.
        if (b == l)
            return 0;
        const EncodingType winner = b > l ? big : little;
        setByteOrderMark(byteOrderMark(winner));
        return std::max(b, l);
    };
    const EncodingType encoding = m_format.encoding;
    if (encoding == EncodingType::UTF16)
        return pickLonger(EncodingType::UTF16BE, EncodingType::UTF16LE);
    if (encoding == EncodingType::UTF32)
        return pickLonger(EncodingType::UTF32BE, EncodingType::UTF32LE);
    const int n = bomLengthAt(firstBytes, length, encoding);
    if (n > 0)
        setByteOrderMark(byteOrderMark(encoding));
    return n;
}

SpecialUnits AbstractDataContainer::specialUnits() const
{
    return makeSpecialUnits(m_format.encoding, m_format.delimiter, m_format.saveDelimiter);
}

CharVec byteOrderMark(int encoding)
{
    switch (encoding) {
    case EncodingType::UTF8:
        return CharVec{'\xEF', '\xBB', '\xBF'};
    case EncodingType::UTF16BE:
    case EncodingType::UTF16_BE_DETECTED:
        return CharVec{'\xFE', '\xFF'};
    case EncodingType::UTF16LE:
    case EncodingType::UTF16_LE_DETECTED:
        return CharVec{'\xFF', '\xFE'};
    case EncodingType::UTF32BE:
    case EncodingType::UTF32_BE_DETECTED:
        return CharVec{'\0', '\0', '\xFE', '\xFF'};
    case EncodingType::UTF32LE:
    case EncodingType::UTF32_LE_DETECTED:
        return CharVec{'\xFF', '\xFE', '\0', '\0'};
    // Plain UTF16 and UTF32 end up here too: with no byte order named there is no single mark, so
    // callers try both orders themselves.
    default:
        return CharVec();
    }
}

int bomLengthAt(const char* bytes, std::size_t length, int encoding)
{
    const CharVec mark = byteOrderMark(encoding);
    // The length test must come before the memcmp, which reads as many bytes as the mark has.
    if (mark.empty() || length < mark.size())
        return 0;
    return std::memcmp(bytes, mark.data(), mark.size()) == 0 ? int(mark.size()) : 0;
}

// Like detectByteOrderMark in what it accepts, but without storing anything, so it can also be
// asked about output. The larger of the two lengths is that of the order that matched, or 0.
int leadingMarkLength(const char* bytes, std::size_t length, int encoding)
{
    if (encoding == EncodingType::UTF16)
        return std::max(bomLengthAt(bytes, length, EncodingType::UTF16BE),
                        bomLengthAt(bytes, length, EncodingType::UTF16LE));
    if (encoding == EncodingType::UTF32)
        return std::max(bomLengthAt(bytes, length, EncodingType::UTF32BE),
                        bomLengthAt(bytes, length, EncodingType::UTF32LE));
    return bomLengthAt(bytes, length, encoding);
}

bool matchesByteOrderMark(const CharVec& bytes, int encoding)
{
    if (encoding == EncodingType::UTF16)
        return bytes == byteOrderMark(EncodingType::UTF16BE) || bytes == byteOrderMark(EncodingType::UTF16LE);
    if (encoding == EncodingType::UTF32)
        return bytes == byteOrderMark(EncodingType::UTF32BE) || bytes == byteOrderMark(EncodingType::UTF32LE);
    // For an encoding without a mark, only empty bytes match here.
    return bytes == byteOrderMark(encoding);
}

// Widens one character to a UTF-16 or UTF-32 code unit by adding zero bytes: a comma becomes 00 2C
// in UTF16BE and 2C 00 in UTF16LE. Where no byte order is named, little-endian is used. Other
// encodings give an empty result, so makeSpecialUnits builds one-byte units itself.
CharVec encodeSpecialBytes(char c, int encoding)
{
    switch (encoding) {
    case EncodingType::UTF16BE:
    case EncodingType::UTF16_BE_DETECTED:
        return CharVec{'\0', c};
    case EncodingType::UTF16:
    case EncodingType::UTF16LE:
    case EncodingType::UTF16_LE_DETECTED:
        return CharVec{c, '\0'};
    case EncodingType::UTF32BE:
    case EncodingType::UTF32_BE_DETECTED:
        return CharVec{'\0', '\0', '\0', c};
    case EncodingType::UTF32:
    case EncodingType::UTF32LE:
    case EncodingType::UTF32_LE_DETECTED:
        return CharVec{c, '\0', '\0', '\0'};
    default:
        return CharVec();
    }
}

SpecialUnits makeSpecialUnits(int encoding, char delimiter, char saveDelimiter)
{
    SpecialUnits u;
    u.width = encodingCodeUnitWidth(EncodingType(encoding));
    auto unit = [&](char c) { return u.width == 1 ? CharVec(&c, 1) : encodeSpecialBytes(c, encoding); };
    u.delimiter = unit(delimiter);
    u.saveDelimiter = unit(saveDelimiter);
    u.cr = unit('\r');
    u.lf = unit('\n');
    u.rs = unit('\x1E');
    u.quote = unit('"');
    u.doubledQuote = u.quote;
    u.doubledQuote.append(u.quote);
    return u;
}

// Positions count bytes, not code units. An empty needle gives -1 instead of matching everywhere.
long long findBytes(const CharVec& haystack, const CharVec& needle, long long start)
{
    const long long n = (long long)haystack.size();
    const long long m = (long long)needle.size();
    // The sizes are signed so that n - m can go below zero: a needle longer than the haystack then
    // fails this test for every start from 0 up.
    if (m == 0 || start < 0 || start > n - m)
        return -1;
    const std::string_view hay = haystack.view();
    const std::size_t pos = hay.find(needle.view(), std::size_t(start));
    return pos == std::string_view::npos ? -1 : (long long)pos;
}

void replaceAll(CharVec& bytes, const CharVec& pattern, const CharVec& replacement)
{
    if (pattern.empty())
        return;
    // The first search runs before anything is allocated, so bytes without a match are left as
    // they are.
    long long pos = findBytes(bytes, pattern, 0);
    if (pos < 0)
        return;
    CharVec out;
    out.reserve(bytes.size());
    long long from = 0;
    while (pos >= 0) {
        out.append(bytes.data() + from, std::size_t(pos - from));
        out.append(replacement);
        // The search resumes behind the match in the source, so matches do not overlap and
        // replaced text is not searched again: "aaa" with "aa" replaced by "b" becomes "ba".
        from = pos + (long long)pattern.size();
        pos = findBytes(bytes, pattern, from);
    }
    out.append(bytes.data() + from, bytes.size() - std::size_t(from));
    bytes.swap(out);
}

void replaceAll(CharVec& bytes, char pattern, const CharVec& replacement)
{
    replaceAll(bytes, CharVec(&pattern, 1), replacement);
}

void replaceAll(CharVec& bytes, const CharVec& pattern, char replacement)
{
    replaceAll(bytes, pattern, CharVec(&replacement, 1));
}

bool bytesEqual(const CharVec& a, const CharVec& b) { return a == b; }

CharVec toBytes(const std::string& text) { return CharVec(text.data(), text.size()); }

namespace {
// The caller guarantees that a whole unit fits at pos; nothing is checked here.
bool unitAt(const char* cell, std::size_t pos, const CharVec& unit)
{
    // A unit of one byte (every 8-bit encoding) is compared without a call.
    if (unit.size() == 1)
        return cell[pos] == unit.data()[0];
    return std::memcmp(cell + pos, unit.data(), unit.size()) == 0;
}

// Rule Quoting for RFC 4180 and Sparse Quotes, apart from Sparse Quotes' leading-quote test.
bool unitForcesQuoting(const char* cell, std::size_t size, const SpecialUnits& u, int parsingStandard)
{
    const std::size_t w = std::size_t(u.width);
    // Stepping by whole units avoids matches across a border. In UTF-16LE the bytes 41 2C 00 41
    // contain 2C 00 at offset 1, but neither of the two units is a comma. An incomplete unit at
    // the end is not tested.
    for (std::size_t pos = 0; pos + w <= size; pos += w) {
        if (unitAt(cell, pos, u.saveDelimiter) || unitAt(cell, pos, u.cr) || unitAt(cell, pos, u.lf)
            || unitAt(cell, pos, u.rs))
            return true;
        // Only RFC 4180 quotes a cell for a quote anywhere inside it; under Sparse Quotes a"b
        // stays bare.
        if (parsingStandard == ParsingStandard::RFC_4180 && unitAt(cell, pos, u.quote))
            return true;
    }
    return false;
}

// Writes the cell between quotes and doubles each quote within it: a"b becomes "a""b".
void appendQuoted(CharVec* out, const char* cell, std::size_t size, const SpecialUnits& u)
{
    const std::size_t w = std::size_t(u.width);
    out->append(u.quote);
    std::size_t from = 0;
    for (std::size_t pos = 0; pos + w <= size; pos += w) {
        if (unitAt(cell, pos, u.quote)) {
            // The run copied includes the quote just found, and the append after it adds the
            // second one. Cells without quotes are thus copied in a single run.
            out->append(cell + from, pos + w - from);
            out->append(u.quote);
            from = pos + w;
        }
    }
    out->append(cell + from, size - from);
    out->append(u.quote);
}
} // namespace

// Keeps a first cell that happens to begin with the bytes of a byte order mark from being taken
// for one: in quotes, the output begins with the quote unit instead. In UTF-8, EF BB BF 41 2C
// becomes 22 EF BB BF 41 22 2C. Returns false, with quoted untouched, when there is no such start.
bool quoteLeadingMarkCell(std::string_view firstBytes, CharVec& quoted, int encoding, const SpecialUnits& u)
{
    if (leadingMarkLength(firstBytes.data(), firstBytes.size(), encoding) == 0)
        return false;
    // The cell is bare (a quoted one begins with the quote), so the first delimiter or record
    // end unit closes it.
    const std::size_t w = std::size_t(u.width);
    // If no delimiter or record end turns up, all whole units given count as the cell, so
    // firstBytes has to reach the end of the first cell for the closing quote to land correctly.
    std::size_t end = 0;
    const char* bytes = firstBytes.data();
    while (end + w <= firstBytes.size() && !unitAt(bytes, end, u.saveDelimiter) && !unitAt(bytes, end, u.cr)
           && !unitAt(bytes, end, u.lf) && !unitAt(bytes, end, u.rs))
        end += w;
    quoted.reserve(firstBytes.size() + 4 * w);
    appendQuoted(&quoted, bytes, end, u);
    quoted.append(bytes + end, firstBytes.size() - end);
    return true;
}

void AbstractDataContainer::beginSave(TableFileWriter& writer, CharVec& buffer) const
{
    const FileFormat& f = m_format;
    // A mark left over from a different encoding fails the match and is not written. With a real
    // mark in front, the first cell no longer stands at the start of the output, so the filter is
    // not needed.
    if (f.hasByteOrderMark() && matchesByteOrderMark(f.byteOrderMark, f.encoding)) {
        buffer.append(f.byteOrderMark);
        return;
    }
    quoteLeadingMarkCellOf(writer, f, specialUnits());
}

void quoteLeadingMarkCellOf(TableFileWriter& writer, const FileFormat& format, const SpecialUnits& units)
{
    // Without a save delimiter, or under a standard other than these two, no filter is set;
    // ALL_QUOTES already puts the first cell in quotes.
    if (format.saveDelimiter == 0 || (format.parsingStandard != ParsingStandard::RFC_4180 &&
                                      format.parsingStandard != ParsingStandard::SPARSE_QUOTES))
        return;
    // The units and the encoding are captured by value because the filter may run after this
    // function has returned.
    writer.setFirstBytesFilter([units, enc = format.encoding](std::string_view first, CharVec& replaced) {
        return quoteLeadingMarkCell(first, replaced, enc, units);
    });
}

// The rule for whether a cell is written in quotes. ALL_QUOTES quotes even empty cells, while an
// unlisted standard quotes none, whatever the cell contains.
bool cellNeedsQuoting(const char* cell, std::size_t size, const SpecialUnits& u, int parsingStandard)
{
    switch (parsingStandard) {
    case ParsingStandard::ALL_QUOTES:
        return true;
    case ParsingStandard::RFC_4180:
    case ParsingStandard::SPARSE_QUOTES:
        // Under Sparse Quotes a quote counts only as the first unit, where it would read as an
        // opening quote. The size test comes first, so that an empty cell is not read.
        if (parsingStandard == ParsingStandard::SPARSE_QUOTES && size >= std::size_t(u.width) &&
            unitAt(cell, 0, u.quote))
            return true;
        return unitForcesQuoting(cell, size, u, parsingStandard);
    default:
        return false;
    }
}

void appendCellForSave(CharVec* out, const char* cell, std::size_t size, const SpecialUnits& u,
                       int parsingStandard)
{
    if (cellNeedsQuoting(cell, size, u, parsingStandard))
        appendQuoted(out, cell, size, u);
    else
        out->append(cell, size);
}

CellQuoter::CellQuoter(const SpecialUnits& units, int parsingStandard)
    : m_units(units),
      m_parsingStandard(parsingStandard),
      m_byteTable(units.width == 1 &&
                  (parsingStandard == ParsingStandard::RFC_4180 || parsingStandard == ParsingStandard::SPARSE_QUOTES))
{
    // Wider units cannot be judged byte by byte, and the remaining standards do not depend on the
    // cell's contents, so neither uses the table.
    if (!m_byteTable)
        return;
    // The cast matters where char is signed: a delimiter above 0x7F would otherwise give a
    // negative index.
    for (const CharVec* unit : {&m_units.saveDelimiter, &m_units.cr, &m_units.lf, &m_units.rs})
        m_forcesQuoting[static_cast<unsigned char>((*unit)[0])] = 1;
    if (parsingStandard == ParsingStandard::RFC_4180)
        m_forcesQuoting[static_cast<unsigned char>(m_units.quote[0])] = 1;
}

bool CellQuoter::needsQuoting(const char* cell, std::size_t size) const
{
    if (!m_byteTable)
        return cellNeedsQuoting(cell, size, m_units, m_parsingStandard);
    // The table does not mark the quote under Sparse Quotes, since that would quote cells with a
    // quote further in, so the first byte is tested separately.
    if (m_parsingStandard == ParsingStandard::SPARSE_QUOTES && size > 0 && cell[0] == m_units.quote[0])
        return true;
    // Most cells need no quoting, so every byte is looked at without branching.
    const auto* bytes = reinterpret_cast<const unsigned char*>(cell);
    unsigned char hit = 0;
    for (std::size_t pos = 0; pos < size; ++pos)
        hit |= m_forcesQuoting[bytes[pos]];
    return hit != 0;
}

// Writes the cell, quoted if necessary, and returns the position behind the last byte written; no
// terminator is added. dst needs room for 2 * size bytes plus two units, reached when every unit
// is a quote: three quotes in an 8-bit encoding take 8 bytes. dst and cell must not overlap,
// because a cell that needs quoting is read again after dst has been written.
char* CellQuoter::write(char* dst, const char* cell, std::size_t size) const
{
    const std::size_t w = std::size_t(m_units.width);
    bool quote = false;
    if (m_byteTable) {
        // Copy and test in one pass; a cell that turns out to need quoting is written again.
        const auto* bytes = reinterpret_cast<const unsigned char*>(cell);
        unsigned char hit = 0;
        for (std::size_t pos = 0; pos < size; ++pos) {
            dst[pos] = char(bytes[pos]);
            hit |= m_forcesQuoting[bytes[pos]];
        }
        quote = hit != 0 ||
                (m_parsingStandard == ParsingStandard::SPARSE_QUOTES && size > 0 && cell[0] == m_units.quote[0]);
        if (!quote)
            return dst + size;
    } else {
        quote = cellNeedsQuoting(cell, size, m_units, m_parsingStandard);
        if (!quote) {
            // An empty cell may come with a null pointer, which memcpy does not permit even for
            // zero bytes.
            if (size)
                std::memcpy(dst, cell, size);
            return dst + size;
        }
    }
    char* p = dst;
    std::memcpy(p, m_units.quote.data(), w);
    p += w;
    // Each unit is copied first and, if it is a quote, followed by another, the same result as
    // appendQuoted gives.
    for (std::size_t pos = 0; pos + w <= size; pos += w) {
        std::memcpy(p, cell + pos, w);
        p += w;
        if (unitAt(cell, pos, m_units.quote)) {
            std::memcpy(p, m_units.quote.data(), w);
            p += w;
        }
    }
    const std::size_t rest = size % w; // a trailing part of a unit is copied as it is
    if (rest) {
        std::memcpy(p, cell + size - rest, rest);
        p += rest;
    }
    std::memcpy(p, m_units.quote.data(), w);
    return p + w;
}

// Tests a whole stretch of bytes at once for the delimiter, CR, LF, RS or quote. With the byte
// table in use, false means that no cell within the stretch needs quoting. True is only a hint
// under Sparse Quotes, where a quote inside a cell is harmless. It relies on one-byte units: only
// the first byte of each is compared.
bool CellQuoter::anyMarkedByte(const char* bytes, std::size_t size) const
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    const auto quote = static_cast<unsigned char>(m_units.quote[0]);
    std::size_t pos = 0;
#if defined(__SSE2__)
    const __m128i delimiter = _mm_set1_epi8(m_units.saveDelimiter[0]);
    const __m128i cr = _mm_set1_epi8(m_units.cr[0]);
    const __m128i lf = _mm_set1_epi8(m_units.lf[0]);
    const __m128i rs = _mm_set1_epi8(m_units.rs[0]);
    const __m128i q = _mm_set1_epi8(char(quote));
    // Reads 16 bytes from at, with no alignment needed, so at + 16 must not exceed size.
    const auto marked = [&](std::size_t at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, delimiter), _mm_cmpeq_epi8(x, cr)),
                                         _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, lf), _mm_cmpeq_epi8(x, rs)),
                                                      _mm_cmpeq_epi8(x, q)));
        return _mm_movemask_epi8(hit) != 0;
    };
    // For 20 bytes the loop looks at 0-15 and the final look at 4-19. Shorter input goes to the
    // byte loop, as a 16-byte load would run past its end.
    if (size >= 16) {
        for (; pos + 16 <= size; pos += 16)
            if (marked(pos))
                return true;
        // The last bytes in one more look, over some looked at already.
        return pos < size && marked(size - 16);
    }
#endif
    for (; pos < size; ++pos) {
        // The quote is compared separately because the table marks it only for RFC 4180; this
        // keeps the answer equal to that of the 16-byte path.
        if (m_forcesQuoting[b[pos]] || b[pos] == quote)
            return true;
    }
    return false;
}

void CellQuoter::append(CharVec* out, const char* cell, std::size_t size) const
{
    if (needsQuoting(cell, size))
        appendQuoted(out, cell, size, m_units);
    else
        out->append(cell, size);
}

void appendRecordEnd(CharVec* out, int lineEnding, const SpecialUnits& u)
{
    if (lineEnding == LineEndingType::CRLF) {
        out->append(u.cr);
        // RECORD_SEPARATOR takes effect for one-byte units only. With wider units it ends records
        // with LF, as do the values not named here.
        out->append(u.lf);
    } else if (lineEnding == LineEndingType::RECORD_SEPARATOR && u.width == 1) {
        out->append(u.rs);
    } else {
        out->append(u.lf);
    }
}

// Undoes appendQuoted: the outer units go and each doubled quote becomes one, so "a""b" turns into
// a"b. The first and last units are dropped without a test, so the caller must know that the cell
// is quoted. A cell too short for two quotes becomes empty.
void stripQuotes(CharVec& cell, const SpecialUnits& u)
{
    const std::size_t w = std::size_t(u.width);
    if (cell.size() < 2 * w) {
        cell.clear();
        return;
    }
    CharVec out;
    out.reserve(cell.size() - 2 * w);
    const char* p = cell.data();
    const std::size_t end = cell.size() - w;
    std::size_t pos = w;
    std::size_t from = w;
    while (pos + w <= end) {
        // The second quote of a pair must lie before end, so a quote just ahead of the closing one
        // is not paired with it: "a"" gives a". A lone quote is kept.
        if (pos + 2 * w <= end && unitAt(p, pos, u.quote) && unitAt(p, pos + w, u.quote)) {
            // Copies up to and including the first quote of the pair, then moves past the second,
            // so three quotes in a row inside the cell leave two.
            out.append(p + from, pos + w - from);
            pos += 2 * w;
            from = pos;
        } else {
            pos += w;
        }
    }
    out.append(p + from, end - from);
    cell.swap(out);
}
