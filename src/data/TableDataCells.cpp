/*
 * Reads, edits, hides and navigates the cells of a table that may be shown transposed, on top of a
 * container that stores the bytes. Calls come in with model or raw indices; when the table is
 * transposed they are swapped or handed to the twin method of the other axis, so the shared bodies
 * see container rows and columns. The row and column counts are copies of the container's, and
 * hidden lines are two sorted lists of raw indices, so an edit that adds or removes lines has to
 * keep lists, container and counts in step. Reads decode the bytes with the current encoding, and
 * one very large cell is cached behind a mutex.
 */
#include "data/TableData.h"

#include "core/HugePages.h"
#include "data/EditableDataContainer.h"

#include <QStringDecoder>
#include <QTextCodec>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>

// Every edit below works in the container's orientation once the transposition swap is made;
// the `rows` flag of the shared bodies picks the axis (true: container rows).

namespace {

// Sorted hidden indices: lowers each one by the number of removed indices (sorted, none of them
// hidden) below it.
void lowerPastRemoved(std::vector<int>& hidden, const std::vector<int>& removed)
{
    // k is kept from one hidden index to the next, which is why both lists must be sorted: the
    // whole job is a single walk over the two of them.
    std::size_t k = 0;
    for (int& h : hidden) {
        while (k < removed.size() && removed[k] < h)
            ++k;
        // With hidden {2, 5, 9} and removed {3, 4, 7}, the counts below are 0, 2 and 3, which
        // leaves {2, 3, 6}.
        h -= int(k);
    }
}

} // namespace

// Edits are refused without a container, on a read-only one and while loading. The editing methods
// test this before they touch the container, so they may use it afterwards without a null check.
bool TableData::isEditable() const { return dataContainer && !dataContainer->isReadOnly && !loading; }

// Copies the container's size into the counts that the bounds checks here compare with. It needs a
// container, and has to run after each structural change, or later reads would be checked against
// the old size. The counts stay in container orientation, also when the table is transposed.
void TableData::syncCounts()
{
    rawRowCount = dataContainer->rowCount();
    rawColCount = dataContainer->colCount();
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {
// Cells of at least this many bytes are decoded once while they stay unchanged.
constexpr std::size_t kHugeCellBytes = std::size_t(1) << 20;

// bytesToString of a huge UTF-8 cell, decoded into a text whose pages are asked for in huge
// pages: the same text.
QString decodeHugeUtf8(std::string_view bytes)
{
    // A UTF-8 byte never becomes more than one UTF-16 unit.
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    // The request stands between allocation and decoding, so it is made before the decoder writes
    // the first character.
    adviseHugePages(text.data(), bytes.size() * sizeof(QChar));
    // Like QString::fromUtf8, the decoder drops a leading byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The buffer has one unit for each input byte, which the decoder cannot exceed, so
    // appendToBuffer needs no bounds of its own.
    const QChar* end = decoder.appendToBuffer(text.data(), QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // Characters of several bytes leave unused room at the end: a two-byte character fills one
    // unit, a four-byte one fills two. The uninitialised rest is cut off here.
    text.truncate(qsizetype(end - text.constData()));
    // The text of a cell ends at its first NUL; measureUtf8 stops at the same place, so that a
    // counted length and a decoded text agree.
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}
} // namespace

// Model indices are turned into raw ones in the view's orientation; the swap for a transposed
// table is left to getDataRaw and must not be made here as well.
QVariant TableData::getData(int modelRow, int modelCol) const
{
    return getDataRaw(rawRowFromModelRow(modelRow, false), rawColFromModelCol(modelCol, false));
}

QVariant TableData::getDataRaw(int rawRow, int rawCol) const
{
    // Without a container the result is an invalid QVariant, while a cell outside the table or a
    // table still loading gives a valid, empty string.
    if (!dataContainer)
        return QVariant();
    // The swap comes before the bounds check because the counts are those of the container.
    if (transposed)
        std::swap(rawRow, rawCol);
    if (loading || rawRow < 0 || rawCol < 0 || rawRow >= rawRowCount || rawCol >= rawColCount)
        return QString();
    // Only this kind of container hands out a view of its stored bytes; others go through getCell
    // below.
    if (auto* store = qobject_cast<EditableDataContainer*>(dataContainer)) {
        // The bytes are decoded where they are stored, without a copy.
        const std::string_view bytes = store->cellView(rawRow, rawCol);
        // From 1 MiB on, the decoded text comes from the one-cell cache, so repeated reads of the
        // same unchanged cell do not decode it again.
        if (bytes.size() >= kHugeCellBytes)
            return hugeCellText(*store, rawRow, rawCol, bytes);
        return bytesToString(bytes.data(), qsizetype(bytes.size()), m_format.encoding, codec);
    }
    return bytesToString(dataContainer->getCell(rawRow, rawCol, false), m_format.encoding, codec);
}

namespace {

// The first maxChars UTF-16 units of bytesToString(bytes), decoded from the bytes of its
// beginning only: no encoding spends more than four bytes on a unit, and a character cut at the
// end of those bytes is held back by the stateful decoder, not replaced. When the bytes are all
// there, a cut character at their end is replaced, as bytesToString does.
QString decodePrefix(std::string_view bytes, qsizetype maxChars, EncodingType encoding, QTextCodec* codec)
{
    // For maxChars = 100 at most 404 bytes are looked at, however large the cell is. The four
    // spare bytes make room for a leading byte-order mark, which uses up bytes but yields no text.
    const qsizetype size = std::min(qsizetype(bytes.size()), maxChars * 4 + 4);
    if (size == qsizetype(bytes.size()))
        return bytesToString(bytes.data(), size, encoding, codec).left(maxChars);
    QString text;
    // A missing codec means UTF-8 here, and likewise in decodedLength and hugeCellText; the three
    // must choose alike, or prefix, length and full text of a cell would differ.
    if (encoding == EncodingType::UTF8 || !codec) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        text = decoder.decode(QByteArrayView(bytes.data(), size));
    } else {
        // Passing a state makes the codec keep an incomplete character at the end in it instead of
        // writing a replacement for it.
        QTextCodec::ConverterState state;
        text = codec->toUnicode(bytes.data(), int(size), &state);
    }
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    // The bytes read may hold up to four times as many characters as asked for, as with ASCII. The
    // limit counts UTF-16 units, so a character of four UTF-8 bytes uses two of it.
    if (text.size() > maxChars)
        text.truncate(maxChars);
    return text;
}

// UTF-8 bytes up to their first NUL (which ends the text): how many, how many UTF-16 units
// they decode to if they are valid (a unit per character, two for one of four bytes), and
// whether all are ASCII (and so valid). One pass, 16 bytes a step where SSE2 is there.
struct Utf8Extent
{
    std::size_t bytes = 0;
    // Only meaningful for valid UTF-8: it is computed from byte classes alone, and broken
    // sequences would be counted wrongly. decodedLength checks validity before it relies on it.
    qsizetype units = 0;
    bool ascii = true;
};

#if defined(__SSE2__)
// The sum of the 16 byte counters.
std::size_t sumBytes(__m128i counters)
{
    // The instruction adds the bytes of each 8-byte half into its own 64-bit lane. A half sums to
    // at most 8 * 255 = 2040, so the low 32 bits of each lane are enough.
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    return std::size_t(_mm_cvtsi128_si32(sums)) + std::size_t(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
}
#endif

// Counts units as bytes minus continuation bytes plus four-byte leads, since each character has
// one byte that is no continuation and those of four bytes need a surrogate pair. One character
// each of one, two and four bytes make 7 bytes with 4 continuations and 1 such lead: 7 - 4 + 1 = 4
// units.
Utf8Extent measureUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t at = 0;
    std::size_t continuations = 0; // 0x80 to 0xBF
    std::size_t fourByteLeads = 0; // 0xF0 and above
    unsigned char seen = 0;
#if defined(__SSE2__)
    // Compared as signed bytes: continuation bytes lie below 0xC0, leads of four bytes between
    // 0xEF and zero.
    const __m128i zero = _mm_setzero_si128();
    // As signed values 0x80 to 0xBF are -128 to -65 and 0xC0 is -64, so one comparison finds the
    // continuation bytes. Likewise 0xEF is -17, which leaves -16 to -1 for 0xF0 and above.
    const __m128i lowestLead = _mm_set1_epi8(char(0xC0));
    const __m128i belowFourByteLeads = _mm_set1_epi8(char(0xEF));
    __m128i any = zero;
    bool nul = false;
    while (!nul && size - at >= 16) {
        // Byte counters, summed before 255 steps could overflow them.
        __m128i cont = zero;
        __m128i four = zero;
        // A counter grows by at most one per step, so 255 steps just fit into a byte; the outer
        // loop then sums the counters and starts new ones.
        const std::size_t steps = std::min<std::size_t>((size - at) / 16, 255);
        for (std::size_t step = 0; step < steps; ++step, at += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))) {
                // Leaving here skips the advance of at, so the byte loop below starts at the
                // beginning of this block and stops exactly at the NUL. The block is not added to
                // the counters either, so nothing is counted twice.
                nul = true; // the bytes before it are counted one by one
                break;
            }
            any = _mm_or_si128(any, v);
            // A comparison that holds gives 0xFF, which is -1, so subtracting it adds one to the
            // counter of that byte.
            cont = _mm_sub_epi8(cont, _mm_cmplt_epi8(v, lowestLead));
            four = _mm_sub_epi8(four, _mm_and_si128(_mm_cmpgt_epi8(v, belowFourByteLeads), _mm_cmplt_epi8(v, zero)));
        }
        // Reached after a NUL as well, so the full blocks before it in this round are still
        // counted.
        continuations += sumBytes(cont);
        fourByteLeads += sumBytes(four);
    }
    // The high bits of all blocks taken so far collapse into one flag, which the byte loop goes on
    // collecting in.
    seen = _mm_movemask_epi8(any) ? 0x80 : 0;
#endif
    // Handles the last bytes, fewer than 16, or the block with the NUL; without SSE2 it handles
    // the whole text.
    for (; at < size && bytes[at]; ++at) {
        seen |= bytes[at];
        continuations += (bytes[at] & 0xC0) == 0x80;
        fourByteLeads += bytes[at] >= 0xF0;
    }
    return {at, qsizetype(at - continuations + fourByteLeads), (seen & 0x80) == 0};
}

// The length of bytesToString(bytes). Valid UTF-8 is counted without decoding, without a
// leading byte-order mark; other bytes are decoded.
qsizetype decodedLength(std::string_view bytes, EncodingType encoding, QTextCodec* codec)
{
    if (encoding == EncodingType::UTF8 || !codec) {
        const Utf8Extent extent = measureUtf8(bytes);
        // Whatever stands behind the first NUL is no part of the text, so it must not take part in
        // the validity check either.
        std::string_view text = bytes.substr(0, extent.bytes);
        qsizetype units = extent.units;
        // The decoder drops the mark, but measureUtf8 counted it as one unit. A mark followed by
        // two ASCII letters is 5 bytes with 2 continuations, so 3 units, less one gives 2.
        if (text.substr(0, 3) == std::string_view("\xEF\xBB\xBF")) {
            text.remove_prefix(3);
            --units; // the mark is one character
        }
        // ASCII needs no further check. Invalid bytes turn into replacement characters whose
        // number the byte count does not give, so they fall through to a real decoding.
        if (extent.ascii || QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8())
            return units;
    }
    return bytesToString(bytes.data(), qsizetype(bytes.size()), encoding, codec).size();
}

} // namespace

QString TableData::getDataPrefix(int modelRow, int modelCol, qsizetype maxChars, qsizetype* length) const
{
    return getDataPrefixRaw(rawRowFromModelRow(modelRow, false), rawColFromModelCol(modelCol, false), maxChars,
                            length);
}

// Returns the first maxChars units and, if length is given, the length of the complete text. For a
// huge cell neither needs the decoded text: the prefix comes from the first bytes and the length
// from the cache or a count.
QString TableData::getDataPrefixRaw(int rawRow, int rawCol, qsizetype maxChars, qsizetype* length) const
{
    // The swap is made on copies, because the fallback at the end passes the given indices to
    // getDataRaw, which swaps them itself.
    int row = rawRow;
    int col = rawCol;
    if (transposed)
        std::swap(row, col);
    // The cast gives null for a null container too, so the condition below also covers a table
    // without one.
    auto* store = qobject_cast<EditableDataContainer*>(dataContainer);
    if (store && !loading && row >= 0 && col >= 0 && row < rawRowCount && col < rawColCount) {
        const std::string_view bytes = store->cellView(row, col);
        if (bytes.size() >= kHugeCellBytes) {
            if (length)
                *length = hugeCellLength(*store, row, col, bytes);
            return decodePrefix(bytes, maxChars, m_format.encoding, codec);
        }
        // As getDataRaw decodes a stored cell, without looking it up again.
        QString text = bytesToString(bytes.data(), qsizetype(bytes.size()), m_format.encoding, codec);
        // The length is taken before the cut, so a caller can tell from it that the prefix is not
        // the whole text.
        if (length)
            *length = text.size();
        if (text.size() > maxChars)
            text.truncate(maxChars);
        return text;
    }
    // The remaining cases, such as an index outside the table, loading or another kind of
    // container, follow the rules of getDataRaw; its invalid result turns into an empty string
    // with length 0.
    QString text = getDataRaw(rawRow, rawCol).toString();
    if (length)
        *length = text.size();
    if (text.size() > maxChars)
        text.truncate(maxChars);
    return text;
}

namespace {

// The key of the cache is the physical place of the cell, so it does not depend on where the row
// and column maps currently show it. The version tells changed contents, and encoding and codec
// are compared because the same bytes give another text under others.
bool sameHugeCell(const auto& cached, int physicalRow, int physicalCol, quint64 version, EncodingType encoding,
                  QTextCodec* codec)
{
    return cached.physicalRow == physicalRow && cached.physicalCol == physicalCol && cached.cellsVersion == version
           && cached.encoding == encoding && cached.codec == codec;
}

} // namespace

// Returns the text of a huge cell from a cache that holds a single cell, so reading two huge cells
// in turn decodes each time. The indices must be in container orientation and within the table, as
// its caller has made sure.
QString TableData::hugeCellText(EditableDataContainer& store, int rawRow, int rawCol, std::string_view bytes) const
{
    const int physicalRow = store.physicalRow(rawRow);
    const int physicalCol = store.physicalCol(rawCol);
    // The lock is held through check, decoding and return, so a second reader of the same cell
    // waits and then finds the finished text.
    QMutexLocker lock(&hugeCellMutex);
    HugeCellText& cached = hugeCell;
    // A matching key is not enough: hugeCellLength may have stored the entry with a length but
    // without a text.
    if (!sameHugeCell(cached, physicalRow, physicalCol, store.cellsVersion(), m_format.encoding, codec)
        || cached.text.isNull()) {
        cached = HugeCellText(); // the old text goes before the new one is made
        cached.text = m_format.encoding == EncodingType::UTF8 || !codec
                          ? decodeHugeUtf8(bytes)
                          : bytesToString(bytes.data(), qsizetype(bytes.size()), m_format.encoding, codec);
        cached.physicalRow = physicalRow;
        cached.physicalCol = physicalCol;
        cached.cellsVersion = store.cellsVersion();
        cached.encoding = m_format.encoding;
        cached.codec = codec;
        // The length is a by-product here, so a later hugeCellLength for the same cell needs no
        // count.
        cached.length = cached.text.size();
    }
    // QString shares its data, so the copy returned under the lock does not duplicate the
    // characters and stays valid when the cache is replaced.
    return cached.text;
}

// Shares the cache entry with hugeCellText but fills in only the length, so asking for the size of
// a huge cell does not keep its whole text in memory.
qsizetype TableData::hugeCellLength(EditableDataContainer& store, int rawRow, int rawCol, std::string_view bytes) const
{
    const int physicalRow = store.physicalRow(rawRow);
    const int physicalCol = store.physicalCol(rawCol);
    QMutexLocker lock(&hugeCellMutex);
    HugeCellText& cached = hugeCell;
    if (!sameHugeCell(cached, physicalRow, physicalCol, store.cellsVersion(), m_format.encoding, codec)
        || cached.length < 0) {
        // A text of another cell must go before the key is rewritten below, or hugeCellText would
        // return it for this one. With a matching key only the length is missing and the entry
        // stays.
        if (!sameHugeCell(cached, physicalRow, physicalCol, store.cellsVersion(), m_format.encoding, codec))
            cached = HugeCellText();
        cached.length = decodedLength(bytes, m_format.encoding, codec);
        cached.physicalRow = physicalRow;
        cached.physicalCol = physicalCol;
        cached.cellsVersion = store.cellsVersion();
        cached.encoding = m_format.encoding;
        cached.codec = codec;
    }
    return cached.length;
}

// Drops the cached text and gives up its memory. The lock is needed because a reader may be
// filling the entry at the same time.
void TableData::forgetHugeCellText()
{
    QMutexLocker lock(&hugeCellMutex);
    hugeCell = HugeCellText();
}

// Gives the stored bytes without decoding. The output is emptied first, so an index outside the
// table and an empty cell both leave it empty.
void TableData::getCellBytesRaw(CharVec* out, int rawRow, int rawCol, bool ignoreOrder) const
{
    if (!out)
        return;
    out->clear();
    if (transposed)
        std::swap(rawRow, rawCol);
    if (!dataContainer || loading || rawRow < 0 || rawCol < 0 || rawRow >= rawRowCount || rawCol >= rawColCount)
        return;
    *out = dataContainer->getCell(rawRow, rawCol, ignoreOrder);
}

namespace {

// Joins the cells without a separator, so the borders between them cannot be found again in the
// result. Earlier contents of out are dropped.
void appendCells(std::string* out, const std::vector<CharVec>& cells)
{
    out->clear();
    for (const CharVec& cell : cells)
        if (!cell.empty())
            out->append(cell.data(), cell.size());
}

} // namespace

void TableData::getRowData(std::string* out, int rawRow, LineSelection mode, const std::vector<int>* indexes,
                           bool ignoreTranspose) const
{
    // Passing true keeps the twin from swapping back, which would end in endless recursion; the
    // paired row and column methods below use the same pattern.
    if (transposed && !ignoreTranspose)
        return getColData(out, rawRow, mode, indexes, true);
    if (!out)
        return;
    out->clear();
    if (!dataContainer || loading)
        return;
    std::vector<CharVec> cells;
    // Cells along a row are told apart by their column, so the hidden columns are left out here,
    // and indexes is not used in this mode. The list is picked after the swap, since hidden
    // indices are kept in container orientation.
    if (mode == LineSelection::AllButHidden)
        dataContainer->getRowData(&cells, rawRow, false, LineSelection::AllButListed, &hiddenCols);
    else
        dataContainer->getRowData(&cells, rawRow, false, mode, indexes);
    appendCells(out, cells);
}

void TableData::getColData(std::string* out, int rawCol, LineSelection mode, const std::vector<int>* indexes,
                           bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return getRowData(out, rawCol, mode, indexes, true);
    if (!out)
        return;
    out->clear();
    if (!dataContainer || loading)
        return;
    std::vector<CharVec> cells;
    // The counterpart of getRowData: along a column the hidden rows are left out.
    if (mode == LineSelection::AllButHidden)
        dataContainer->getColData(&cells, rawCol, false, LineSelection::AllButListed, &hiddenRows);
    else
        dataContainer->getColData(&cells, rawCol, false, mode, indexes);
    appendCells(out, cells);
}

int TableData::lastNonEmptyRow(bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return lastNonEmptyCol(true);
    // -1 stands for no container or a table still loading.
    return dataContainer && !loading ? dataContainer->countTrailingEmptyRows() : -1;
}

int TableData::lastNonEmptyCol(bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return lastNonEmptyRow(true);
    return dataContainer && !loading ? dataContainer->countTrailingEmptyCols() : -1;
}

// ---------------------------------------------------------------------------------------------
// Writing

bool TableData::setData(int modelRow, int modelCol, QString text)
{
    // The indices are mapped in the view's orientation and then swapped, so setDataRaw is told to
    // ignore the transposition.
    int row = rawRowFromModelRow(modelRow, false);
    int col = rawColFromModelCol(modelCol, false);
    if (transposed)
        std::swap(row, col);
    return setDataRaw(row, col, std::move(text), true);
}

// Stores the text in the table's encoding and returns whether the stored bytes changed. A refused
// write gives false as well, so false does not prove that the cell already held the text.
bool TableData::setDataRaw(int rawRow, int rawCol, QString text, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return setDataRaw(rawCol, rawRow, std::move(text), true);
    if (rawRow < 0 || rawCol < 0 || !isEditable())
        return false;
    if (rawRow >= rawRowCount || rawCol >= rawColCount) {
        // An empty text never grows the table.
        if (text.isEmpty())
            return false;
        // Each count grows only as far as the cell needs: writing to row 5, column 1 of a 3 by 3
        // table makes it 6 by 3.
        rawRowCount = std::max(rawRowCount, rawRow + 1);
        rawColCount = std::max(rawColCount, rawCol + 1);
        emitTableSize();
    }
    const CharVec bytes = stringToBytes(text, m_format.encoding, codec);
    // The old bytes are fetched before they are overwritten; comparing bytes rather than texts
    // makes the result match what is stored.
    const CharVec old = dataContainer->getCell(rawRow, rawCol, false);
    dataContainer->setCell(rawRow, rawCol, bytes);
    return !bytesEqual(old, bytes);
}

// ---------------------------------------------------------------------------------------------
// Inserting

// Checks an insertion of count lines in front of index (the end itself appends) and moves the
// hidden indices at or after it out of the way.
bool TableData::beginInsert(Axis axis, int index, int count)
{
    // The hidden list is changed here, ahead of the container, so a caller that gets true must go
    // on to insert exactly these lines and call syncCounts. On false nothing has been changed.
    const bool rows = axis == Axis::Row;
    const int total = rows ? rawRowCount : rawColCount;
    if (count < 1 || index < 0 || index > total || !isEditable())
        return false;
    std::vector<int>& hidden = rows ? hiddenRows : hiddenCols;
    // With hidden {2, 5}, inserting 3 lines at 4 gives {2, 8}. An index equal to the insertion
    // point moves too, because its line ends up behind the new ones. The list stays sorted, since
    // everything from the bound on moves by the same amount.
    for (auto it = std::lower_bound(hidden.begin(), hidden.end(), index); it != hidden.end(); ++it)
        *it += count;
    return true;
}

bool TableData::insertRow(int rawRow, const std::vector<CharVec>& cells, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertCol(rawRow, cells, true);
    // The new size is taken over but not announced with emitTableSize, unlike in insertRowsRaw;
    // the other inserts that bring cell data work the same way.
    if (beginInsert(Axis::Row, rawRow, 1)) {
        dataContainer->insertRow(rawRow, cells);
        syncCounts();
    }
    return true;
}

bool TableData::insertCol(int rawCol, const std::vector<CharVec>& cells, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertRow(rawCol, cells, true);
    if (beginInsert(Axis::Column, rawCol, 1)) {
        dataContainer->insertCol(rawCol, cells);
        syncCounts();
    }
    return true;
}

bool TableData::insertRowsFromData(int rawRow, const std::vector<std::vector<CharVec>>& rows, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertColsFromData(rawRow, rows, true);
    // An empty list of rows has count 0, which beginInsert refuses, so the container is not called
    // for it.
    if (beginInsert(Axis::Row, rawRow, int(rows.size()))) {
        dataContainer->insertRowsFromData(rawRow, rows);
        syncCounts();
    }
    return true;
}

bool TableData::appendRowsMoved(std::vector<CharVec>& cells, int width)
{
    auto* editable = dynamic_cast<EditableDataContainer*>(dataContainer);
    // On a transposed table a new row would be a container column, which this path cannot append,
    // so it gives false and leaves table and cells untouched. beginInsert stands last because it
    // may change the hidden list and must run only when the other conditions hold.
    if (!editable || transposed || width < 1 || !beginInsert(Axis::Row, rawRowCount, 1))
        return false;
    editable->appendRowsMoved(cells, std::size_t(width));
    syncCounts();
    return true;
}

bool TableData::appendRowViews(const std::string_view* cells, int rows, int width)
{
    auto* editable = dynamic_cast<EditableDataContainer*>(dataContainer);
    if (!editable || transposed || width < 1 || rows < 1 || !beginInsert(Axis::Row, rawRowCount, 1))
        return false;
    editable->appendRowViews(cells, std::size_t(rows), std::size_t(width));
    syncCounts();
    return true;
}

bool TableData::insertColsFromData(int rawCol, const std::vector<std::vector<CharVec>>& cols, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertRowsFromData(rawCol, cols, true);
    if (beginInsert(Axis::Column, rawCol, int(cols.size()))) {
        dataContainer->insertColsFromData(rawCol, cols);
        syncCounts();
    }
    return true;
}

// The positions are those the new rows will have in the finished table, not the ones before the
// insertion.
bool TableData::insertRowsFromDataAt(const std::vector<int>& rawRows, const std::vector<std::vector<CharVec>>& rows,
                                     bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertColsFromDataAt(rawRows, rows, true);
    return insertLinesFromDataAt(Axis::Row, rawRows, rows);
}

bool TableData::insertColsFromDataAt(const std::vector<int>& rawCols, const std::vector<std::vector<CharVec>>& cols,
                                     bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertRowsFromDataAt(rawCols, cols, true);
    return insertLinesFromDataAt(Axis::Column, rawCols, cols);
}

// All lines are appended in one call, then the map from the first target on is rewritten once,
// instead of shifting the map once per line.
bool TableData::insertLinesFromDataAt(Axis axis, const std::vector<int>& positions,
                                      const std::vector<std::vector<CharVec>>& lines)
{
    const bool rows = axis == Axis::Row;
    if (positions.size() != lines.size() || !isEditable())
        return false;
    if (positions.empty())
        return true;
    const int oldTotal = rows ? rawRowCount : rawColCount;
    const int added = int(positions.size());
    // Positions must rise strictly and stay within the final size. Together this keeps the first
    // one at or below oldTotal, so the lines fill the table without a gap.
    if (positions.front() < 0 || positions.back() >= oldTotal + added
        || std::adjacent_find(positions.begin(), positions.end(), std::greater_equal<int>()) != positions.end())
        return false;

    AbstractDataContainer* c = dataContainer;
    if (rows)
        c->insertRowsFromData(oldTotal, lines);
    else
        c->insertColsFromData(oldTotal, lines);
    auto physical = [c, rows](int i) { return rows ? c->physicalRow(i) : c->physicalCol(i); };

    const int first = positions.front();
    // Both lists of physical lines are read before the first map entry is written, since the loop
    // below overwrites the entries they come from.
    std::vector<int> inserted(std::size_t(added), 0);
    for (int j = 0; j < added; ++j)
        inserted[std::size_t(j)] = physical(oldTotal + j);
    std::vector<int> shifted;
    shifted.reserve(std::size_t(oldTotal - std::min(first, oldTotal)));
    for (int i = first; i < oldTotal; ++i)
        shifted.push_back(physical(i));

    std::size_t j = 0;
    std::size_t o = 0;
    // With 4 old lines and positions {1, 3}, the places 1 to 5 receive new 0, old 1, new 1, old 2
    // and old 3. The number of places equals the entries of both lists together, so neither index
    // runs past its end.
    for (int p = first; p < oldTotal + added; ++p) {
        const int entry = j < positions.size() && positions[j] == p ? inserted[j++] : shifted[o++];
        if (rows)
            c->setRowMapEntry(p, entry);
        else
            c->setColMapEntry(p, entry);
    }

    // A line that was at old index i now stands after every inserted line placed before it.
    std::size_t k = 0;
    for (int& h : rows ? hiddenRows : hiddenCols) {
        while (k < positions.size() && positions[k] <= h + int(k))
            ++k;
        h += int(k);
    }
    syncCounts();
    return true;
}

bool TableData::insertRows(int modelRow, int count, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertCols(modelRow, count, true);
    // After the mapping the index is raw and already on the right axis, hence the true for
    // insertRowsRaw.
    return insertRowsRaw(rawRowFromModelRow(modelRow, true), count, true);
}

bool TableData::insertCols(int modelCol, int count, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertRows(modelCol, count, true);
    return insertColsRaw(rawColFromModelCol(modelCol, true), count, true);
}

bool TableData::insertRowsRaw(int rawRow, int count, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertColsRaw(rawRow, count, true);
    if (beginInsert(Axis::Row, rawRow, count)) {
        dataContainer->insertRows(rawRow, count);
        syncCounts();
        emitTableSize();
    }
    return true;
}

bool TableData::insertColsRaw(int rawCol, int count, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return insertRowsRaw(rawCol, count, true);
    if (beginInsert(Axis::Column, rawCol, count)) {
        dataContainer->insertCols(rawCol, count);
        syncCounts();
        emitTableSize();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Removing

bool TableData::removeRows(int modelRow, int count, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return removeCols(modelRow, count, true);
    return removeLines(Axis::Row, modelRow, count);
}

bool TableData::removeCols(int modelCol, int count, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return removeRows(modelCol, count, true);
    return removeLines(Axis::Column, modelCol, count);
}

// Removes count visible lines from modelIndex on and spares the hidden ones between them. An
// empty, unknown or forbidden range is no error: it gives true and changes nothing.
bool TableData::removeLines(Axis axis, int modelIndex, int count)
{
    const bool rows = axis == Axis::Row;
    if (count < 1 || modelIndex < 0 || !isEditable())
        return true;
    const int total = rows ? rawRowCount : rawColCount;
    std::vector<int>& hidden = rows ? hiddenRows : hiddenCols;
    const int first = rows ? rawRowFromModelRow(modelIndex, true) : rawColFromModelCol(modelIndex, true);
    if (first >= total)
        return true;

    // The visible lines of the model span, within the table.
    std::vector<int> removed;
    // Reserving no more than the lines left keeps a very large count from asking for needless
    // memory.
    removed.reserve(std::size_t(std::min(count, total - first)));
    auto h = std::lower_bound(hidden.begin(), hidden.end(), first);
    for (int i = first; i < total && int(removed.size()) < count; ++i) {
        if (h != hidden.end() && *h == i) {
            ++h;
            continue;
        }
        removed.push_back(i);
    }

    if (removed.empty())
        return true;
    // Several runs, separated by hidden lines, go in one pass over the map.
    const int n = int(removed.size());
    // The list is one run exactly when its span equals its size: {2, 4, 5} spans 4 lines but holds
    // 3, so it takes the other path.
    if (removed.back() - removed.front() + 1 != n)
        return removeLinesRawAt(axis, removed);
    rows ? dataContainer->removeRows(first, n) : dataContainer->removeCols(first, n);
    // The hidden lines survive and only move up; the list of removed lines holds none of them, as
    // lowerPastRemoved requires.
    lowerPastRemoved(hidden, removed);
    syncCounts();
    emitTableSize();
    return true;
}

bool TableData::removeRowsRaw(int rawRow, int count, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return removeColsRaw(rawRow, count, true);
    return removeLinesRaw(Axis::Row, rawRow, count);
}

bool TableData::removeColsRaw(int rawCol, int count, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return removeRowsRaw(rawCol, count, true);
    return removeLinesRaw(Axis::Column, rawCol, count);
}

// Works on raw lines, so unlike removeLines it takes hidden ones inside the range along. It also
// leaves out emitTableSize.
bool TableData::removeLinesRaw(Axis axis, int index, int count)
{
    const bool rows = axis == Axis::Row;
    const int total = rows ? rawRowCount : rawColCount;
    if (count < 1 || index < 0 || index >= total || !isEditable())
        return true;
    // A range reaching past the end is shortened to the lines there are.
    const int n = std::min(count, total - index);
    rows ? dataContainer->removeRows(index, n) : dataContainer->removeCols(index, n);
    // Callers remove only visible lines; a hidden index inside the range would have no line
    // left, so it leaves the set rather than collide with its neighbours.
    std::vector<int>& hidden = rows ? hiddenRows : hiddenCols;
    const auto begin = std::lower_bound(hidden.begin(), hidden.end(), index);
    const auto end = std::lower_bound(begin, hidden.end(), index + n);
    for (auto it = end; it != hidden.end(); ++it)
        *it -= n;
    hidden.erase(begin, end);
    syncCounts();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Moving and duplicating

bool TableData::moveRow(int modelRow, int offset, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return moveCol(modelRow, offset, true);
    return moveLine(Axis::Row, modelRow, offset);
}

bool TableData::moveCol(int modelCol, int offset, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return moveRow(modelCol, offset, true);
    return moveLine(Axis::Column, modelCol, offset);
}

// Moves a line by changing the map from raw to physical lines, so no cell contents are copied. The
// offset counts visible lines; a target behind the end makes the table larger first.
bool TableData::moveLine(Axis axis, int modelIndex, int offset)
{
    const bool rows = axis == Axis::Row;
    if (modelIndex < 0 || !isEditable())
        return true;
    AbstractDataContainer* c = dataContainer;
    auto rawOf = [this, rows](int m) { return rows ? rawRowFromModelRow(m, true) : rawColFromModelCol(m, true); };
    const int src = rawOf(modelIndex);
    const int dst = rawOf(modelIndex + offset);
    if (src >= (rows ? rawRowCount : rawColCount) || dst < 0)
        return true;
    if (dst >= (rows ? rawRowCount : rawColCount)) {
        rows ? c->setRowCount(dst + 1) : c->setColCount(dst + 1);
        syncCounts();
        emitTableSize();
    }

    // Without hidden lines between, a forward move covers exactly offset raw lines. A negative
    // offset is below any distance, so backward moves take this branch too.
    if (std::abs(dst - src) > offset) {
        // Hidden lines lie between (or the move goes backwards): the visible lines between take
        // one step towards src and dst receives src's physical line; hidden lines stay put.
        const std::vector<int>& hidden = rows ? hiddenRows : hiddenCols;
        const int low = std::min(src, dst);
        const int high = std::max(src, dst);
        std::vector<int> visible;
        auto h = std::lower_bound(hidden.begin(), hidden.end(), low);
        for (int i = low; i <= high; ++i) {
            if (h != hidden.end() && *h == i) {
                ++h;
                continue;
            }
            visible.push_back(i);
        }
        // The physical lines are collected first, because the loop below overwrites map entries
        // that later steps would still have to read.
        std::vector<int> physical(visible.size());
        for (std::size_t i = 0; i < visible.size(); ++i)
            physical[i] = rows ? c->physicalRow(visible[i]) : c->physicalCol(visible[i]);
        const std::size_t last = visible.size() - 1;
        for (std::size_t i = 0; i < visible.size(); ++i) {
            std::size_t from;
            if (src < dst)
                from = i == last ? 0 : i + 1;
            else
                from = i == 0 ? last : i - 1;
            if (rows)
                c->setRowMapEntry(visible[i], physical[from]);
            else
                c->setColMapEntry(visible[i], physical[from]);
        }
    } else {
        rows ? c->moveRowMapEntry(src, dst) : c->moveColMapEntry(src, dst);
    }
    return true;
}

bool TableData::duplicateRow(int modelRow, int offset, bool ignoreTranspose)
{
    // The twin on the other axis copies a container column.
    const bool rows = !(transposed && !ignoreTranspose);
    if (modelRow < 0 || !isEditable())
        return true;
    AbstractDataContainer* c = dataContainer;
    auto rawOf = [this, rows](int m) { return rows ? rawRowFromModelRow(m, true) : rawColFromModelCol(m, true); };
    const int src = rawOf(modelRow);
    // The lower bound keeps the target from lying before the first visible line, even when
    // modelRow + offset is negative.
    const int target = std::max(rawOf(modelRow + offset), rawOf(0));
    const int needed = std::max(src, target) + 1;
    if ((rows ? c->rowCount() : c->colCount()) < needed)
        rows ? c->setRowCount(needed) : c->setColCount(needed);
    // The caller makes room (and reports the size) before it duplicates.
    rows ? c->copyRow(src, target) : c->copyCol(src, target);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Hiding, scanning and navigation

void TableData::addHiddenRows(std::vector<int> rawRows, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return addHiddenCols(std::move(rawRows), true);
    addHidden(Axis::Row, std::move(rawRows));
}

void TableData::addHiddenCols(std::vector<int> rawCols, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return addHiddenRows(std::move(rawCols), true);
    addHidden(Axis::Column, std::move(rawCols));
}

// Accepts indices in any order and with repeats: hidden {2, 5} with {5, 1, 5} becomes {1, 2, 5}.
// The list must stay sorted and free of repeats, because the binary searches and single-pass walks
// of the edits rely on it.
void TableData::addHidden(Axis axis, std::vector<int> indexes)
{
    const bool rows = axis == Axis::Row;
    std::vector<int>& hidden = rows ? hiddenRows : hiddenCols;
    std::sort(indexes.begin(), indexes.end());
    std::vector<int> merged;
    merged.reserve(hidden.size() + indexes.size());
    std::merge(hidden.begin(), hidden.end(), indexes.begin(), indexes.end(), std::back_inserter(merged));
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    hidden.swap(merged);
    // Hiding changes no raw count, but listeners need to hear of it because fewer lines are
    // visible.
    emitTableSize();
}

void TableData::scanRow(std::vector<int>* out, int index, IndexType outputSpace, LineSelection mode,
                        const std::vector<int>* indexes, bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return scanCol(out, index, outputSpace, mode, indexes, true);
    if (!out)
        return;
    out->clear();
    if (!dataContainer || loading)
        return;
    for (int row : dataContainer->findEmptyRows(index, mode, indexes)) {
        // In model space a row may have no index of its own, which shows as a negative value; such
        // rows are left out rather than reported.
        const int value = outputSpace == IndexModel ? modelRowFromRawRow(row, false, true) : row;
        if (value >= 0)
            out->push_back(value);
    }
}

void TableData::scanCol(std::vector<int>* out, int index, IndexType outputSpace, LineSelection mode,
                        const std::vector<int>* indexes, bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return scanRow(out, index, outputSpace, mode, indexes, true);
    if (!out)
        return;
    out->clear();
    if (!dataContainer || loading)
        return;
    for (int col : dataContainer->findEmptyCols(index, mode, indexes)) {
        const int value = outputSpace == IndexModel ? modelColFromRawCol(col, false, true) : col;
        if (value >= 0)
            out->push_back(value);
    }
}

// Finds where a jump over filled or empty stretches ends, as the usual Ctrl+arrow movement does.
// The cell must carry raw indices, since they are compared with the raw counts, and the span names
// the lines across the direction that have to be filled together.
Range TableData::findDataEdge(Range cell, EdgeDirection direction, int spanStart, int spanEnd) const
{
    if (!dataContainer || loading)
        return cell;
    // The cell and direction arrive in the view's orientation; the walk runs on the container.
    int row = cell.row1;
    int col = cell.col1;
    bool vertical = direction == EdgeDirection::Up || direction == EdgeDirection::Down;
    if (transposed) {
        std::swap(row, col);
        // Transposing turns up and down into left and right but keeps the sign of the step, so
        // only the axis flips.
        vertical = !vertical;
    }
    const int step = direction == EdgeDirection::Up || direction == EdgeDirection::Left ? -1 : 1;
    const int max = (vertical ? rawRowCount : rawColCount) - 1;
    const int across = vertical ? rawColCount : rawRowCount;
    const int cur = vertical ? row : col;
    const int next = cur + step;
    // At the edge of the table there is nowhere to go, and the cell comes back unchanged,
    // including its index type.
    if (max < 0 || next < 0 || next > max)
        return cell;

    AbstractDataContainer* c = dataContainer;
    // A line is full when every cell of the span has content; an empty span counts as full, and
    // a span reaching outside the table never is.
    auto full = [&](int line) {
        if (spanStart > spanEnd)
            return true;
        if (spanStart < 0 || spanEnd >= across)
            return false;
        for (int k = spanStart; k <= spanEnd; ++k)
            if (!(vertical ? c->hasContent(line, k, false) : c->hasContent(k, line, false)))
                return false;
        return true;
    };

    const bool curFull = full(cur);
    const bool nextFull = full(next);
    int result;
    if (!curFull && nextFull) {
        result = next;
    } else if (curFull && !nextFull) {
        result = step < 0 ? 0 : max;
        // The search starts two steps away, because the direct neighbour has already been tested.
        for (int line = cur + 2 * step; line >= 0 && line <= max; line += step) {
            if (full(line)) {
                result = line;
                break;
            }
        }
    } else {
        result = step < 0 ? 0 : max;
        for (int line = cur + 2 * step; line >= 0 && line <= max; line += step) {
            if (full(line) != curFull) {
                // Leaving a full stretch stops on its last full line, one step back; leaving an
                // empty one stops on the full line just found.
                result = curFull ? line - step : line;
                break;
            }
        }
    }

    // Back to the view's orientation: the first row (column) moves, a single cell entirely.
    if (vertical != transposed) {
        cell.row1 = result;
        // For any other kind of range the second row stays, so only its first edge moves.
        if (cell.kind == RangeKind::Cell)
            cell.row2 = result;
    } else {
        cell.col1 = result;
        if (cell.kind == RangeKind::Cell)
            cell.col2 = result;
    }
    cell.index_type = IndexRaw;
    return cell;
}
