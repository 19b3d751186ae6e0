#include "filetools/SplitRecordWriter.h"

#include "core/TableFileWriter.h"
#include "data/AbstractDataContainer.h"
#include "data/EditableDataContainer.h"
#include "filetools/RowCellReader.h"
#include "filetools/SplitFileTypes.h"
#include "filetools/SplitPartCommitter.h"
#include "model/TableModel.h"

#include <QObject>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kSplitWriteBlock = std::size_t(1) << 20;

// Tells whether a run of bytes holds any byte of a set of at most five (the bytes that force a
// cell into quotes); sixteen bytes a step where SSE2 is there, a table for the rest.
class ByteSetScan
{
public:
    static constexpr int most = 5;
    void add(unsigned char byte)
    {
        m_table[byte] = 1;
        if (m_count < most)
            m_bytes[m_count++] = byte;
    }
    bool any(const char* begin, std::size_t n) const
    {
        const auto* s = reinterpret_cast<const unsigned char*>(begin);
        std::size_t i = 0;
#if defined(__SSE2__)
        if (n >= 16) {
            // Unused places repeat the first byte.
            __m128i set[most];
            for (int j = 0; j < most; ++j)
                set[j] = _mm_set1_epi8(char(m_bytes[j < m_count ? j : 0]));
            for (; i + 16 <= n; i += 16) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
                __m128i hit = _mm_cmpeq_epi8(x, set[0]);
                for (int j = 1; j < most; ++j)
                    hit = _mm_or_si128(hit, _mm_cmpeq_epi8(x, set[j]));
                if (_mm_movemask_epi8(hit) != 0)
                    return true;
            }
        }
#endif
        unsigned char hit = 0;
        for (; i < n; ++i)
            hit |= m_table[s[i]];
        return hit != 0;
    }

private:
    std::array<unsigned char, 256> m_table{};
    std::array<unsigned char, most> m_bytes{};
    int m_count = 0;
};

// Whether the cells lie one right after the other (a packed row read in its own order).
bool adjacent(const std::vector<std::string_view>& cells)
{
    for (std::size_t k = 1; k < cells.size(); ++k)
        if (cells[k].data() != cells[k - 1].data() + cells[k - 1].size())
            return false;
    return !cells.empty() && cells[0].data() != nullptr;
}

} // namespace

SplitRecordWriter::SplitRecordWriter(TableModel* source, const SplitFileConfig& config)
    : m_source(source)
{
    const SplitFileParams& params = config.fileParams;
    QString delimiter;
    if (params.inheritFromSource) {
        delimiter = source->getSaveDelimiter();
        if (delimiter.isEmpty())
            delimiter = source->getDelimiter();
        m_format.encoding = source->getEncoding();
        m_format.lineEnding = source->getLineEnding();
        m_format.parsingStandard = source->getParsingStandard();
    } else {
        delimiter = params.delimiter;
        if (delimiter.isEmpty())
            delimiter = source->getDelimiter();
        m_format.encoding = params.encoding;
        m_format.lineEnding = params.lineEnding;
        m_format.parsingStandard = params.parsingStandard;
    }
    if (delimiter.isEmpty())
        delimiter = QStringLiteral(",");
    m_format.delimiter = m_format.saveDelimiter = delimiterByte(delimiter);
    // Inherited parameters keep the source's byte-order mark, as a save of the source writes it;
    // chosen ones write none, as a new table does.
    const FileFormat& own = source->tableData().format();
    if (params.inheritFromSource && m_format.encoding == own.encoding)
        m_format.byteOrderMark = own.byteOrderMark;
}

bool SplitRecordWriter::write(const QString& path, const std::vector<int>& rows, const std::vector<int>& cols,
                              const ProgressCallback& progress, bool& canceled, QString& error,
                              SplitPartCommitter* committer, std::size_t part) const
{
    canceled = false;
    const auto fail = [&] {
        error = QObject::tr("Failed to write split file: %1").arg(path);
        return false;
    };
    if (!reportProgress(progress, 0.0f)) {
        canceled = true;
        return false;
    }
    const TableData& table = m_source->tableData();
    const SpecialUnits units = makeSpecialUnits(m_format.encoding, m_format.delimiter, m_format.saveDelimiter);
    auto file = std::make_unique<TableFileWriter>();
    TableFileWriter& writer = *file;
    if (!writer.open(path, true))
        return fail();

    // Records are built in one buffer and handed to the file in blocks.
    std::size_t capacity = kSplitWriteBlock + (kSplitWriteBlock >> 2);
    std::unique_ptr<char[]> buffer(new char[capacity]);
    std::size_t length = 0;
    const auto flush = [&] {
        if (length && !writer.write(buffer.get(), qint64(length)))
            return false;
        length = 0;
        return !committer || writer.startWriteBack();
    };
    if (m_format.hasByteOrderMark() && matchesByteOrderMark(m_format.byteOrderMark, m_format.encoding)) {
        std::memcpy(buffer.get(), m_format.byteOrderMark.data(), m_format.byteOrderMark.size());
        length = m_format.byteOrderMark.size();
    } else {
        quoteLeadingMarkCellOf(writer, m_format, units);
    }

    const EncodingType sourceEncoding = table.format().encoding;
    QTextCodec* sourceCodec = table.textCodec();
    QTextCodec* codec = encodingCodec(m_format.encoding);
    const CellQuoter quoter(units, m_format.parsingStandard);
    const bool delimited = m_format.saveDelimiter != 0;
    const CharVec& delimiterUnits = units.saveDelimiter;
    CharVec recordEnd;
    appendRecordEnd(&recordEnd, m_format.lineEnding, units);

    // Makes room for a record of at most most bytes; false when a flush failed.
    const auto reserve = [&](std::size_t most) {
        if (length + most <= capacity)
            return true;
        if (!flush())
            return false;
        if (most > capacity) {
            capacity = most;
            buffer.reset(new char[capacity]);
        }
        return true;
    };
    // Ends a record; false when the file failed or the run was canceled.
    const auto endRecord = [&](char* p, std::size_t i, std::size_t n) {
        std::memcpy(p, recordEnd.data(), recordEnd.size());
        length = std::size_t(p - buffer.get()) + recordEnd.size();
        if (length >= kSplitWriteBlock && !flush())
            return fail();
        if ((i % 16 == 0 || i + 1 == n) && !reportProgress(progress, 0.95f * float(i + 1) / float(n))) {
            canceled = true;
            return false; // the writer's destructor removes the staged file
        }
        return true;
    };

    const std::size_t n = rows.size();
    // A loaded table in the output's encoding: the cells are quoted straight from where the
    // store keeps them, without a copy per cell.
    const auto* store = dynamic_cast<const EditableDataContainer*>(table.container());
    if (store && !table.isTransposed() && !table.isLoading() && m_format.encoding == sourceEncoding) {
        std::vector<int> rawCols;
        rawCols.reserve(cols.size());
        const int modelCols = table.numModelCols();
        const int storedCols = table.numRawCols();
        for (const int col : cols) {
            const int raw = col >= 0 && col < modelCols ? table.rawColFromModelCol(col) : -1;
            rawCols.push_back(raw >= 0 && raw < storedCols ? raw : -1);
        }
        const int modelRows = table.numModelRows();
        const int storedRows = table.numRawRows();
        // Single-byte files quoted by RFC 4180 or sparse quotes: the bytes that force quotes
        // are found through a table, as the quoter finds them.
        const bool sparse = m_format.parsingStandard == ParsingStandard::SPARSE_QUOTES;
        const bool byteRule = delimited && units.width == 1 && delimiterUnits.size() == 1 &&
                              (sparse || m_format.parsingStandard == ParsingStandard::RFC_4180);
        std::array<unsigned char, 256> forcesQuoting{};
        ByteSetScan quotingScan;
        char delimiterByte = 0;
        unsigned char quoteByte = 0;
        if (byteRule) {
            for (const CharVec* unit : {&units.saveDelimiter, &units.cr, &units.lf, &units.rs}) {
                forcesQuoting[static_cast<unsigned char>((*unit)[0])] = 1;
                quotingScan.add(static_cast<unsigned char>((*unit)[0]));
            }
            quoteByte = static_cast<unsigned char>(units.quote[0]);
            if (!sparse) {
                forcesQuoting[quoteByte] = 1;
                quotingScan.add(quoteByte);
            }
            delimiterByte = delimiterUnits[0];
        }
        // A row whose cells lie one after the other and need no quotes is tested in one scan
        // and copied cell by cell without a test per byte.
        const auto putPlainRow = [&](char* p, const std::vector<std::string_view>& row) -> char* {
            if (!byteRule || !adjacent(row))
                return nullptr;
            const std::string_view last = row.back();
            if (quotingScan.any(row[0].data(), std::size_t(last.data() + last.size() - row[0].data())))
                return nullptr;
            if (sparse)
                for (const std::string_view cell : row)
                    if (!cell.empty() && static_cast<unsigned char>(cell[0]) == quoteByte)
                        return nullptr;
            for (std::size_t k = 0; k < row.size(); ++k) {
                if (k > 0)
                    *p++ = delimiterByte;
                std::memcpy(p, row[k].data(), row[k].size());
                p += row[k].size();
            }
            return p;
        };
        const std::size_t columns = rawCols.size();
        const std::size_t mostPerCell = delimited ? quoter.maxWritten(0) + delimiterUnits.size() : 0;
        // One cell into p, which has room for it.
        const auto put = [&](char* p, std::size_t k, std::string_view cell) {
            if (byteRule) {
                // Copied and tested in one pass; a cell that needs quotes is written again.
                if (k > 0)
                    *p++ = delimiterByte;
                const auto* bytes = reinterpret_cast<const unsigned char*>(cell.data());
                unsigned char hit = 0;
                for (std::size_t j = 0; j < cell.size(); ++j) {
                    p[j] = char(bytes[j]);
                    hit |= forcesQuoting[bytes[j]];
                }
                if (hit || (sparse && !cell.empty() && bytes[0] == quoteByte))
                    return quoter.write(p, cell.data(), cell.size());
                return p + cell.size();
            }
            if (!delimited) {
                std::memcpy(p, cell.data(), cell.size());
                return p + cell.size();
            }
            if (k > 0) {
                std::memcpy(p, delimiterUnits.data(), delimiterUnits.size());
                p += delimiterUnits.size();
            }
            return quoter.write(p, cell.data(), cell.size());
        };
        std::vector<std::string_view> cells(columns);
        for (std::size_t i = 0; i < n; ++i) {
            const int raw = rows[i] >= 0 && rows[i] < modelRows ? table.rawRowFromModelRow(rows[i]) : -1;
            if (raw >= 0 && raw < storedRows)
                store->rowCellViews(raw, rawCols.data(), columns, cells.data());
            else
                std::fill(cells.begin(), cells.end(), std::string_view());
            std::size_t bytes = 0;
            for (const std::string_view cell : cells)
                bytes += cell.size();
            const std::size_t most =
                (delimited ? quoter.maxWritten(bytes) : bytes) + columns * mostPerCell + recordEnd.size();
            char* p = nullptr;
            if (most <= kSplitWriteBlock) {
                // Room for the whole record at once.
                if (!reserve(most))
                    return fail();
                p = buffer.get() + length;
                if (char* end = putPlainRow(p, cells))
                    p = end;
                else
                    for (std::size_t k = 0; k < columns; ++k)
                        p = put(p, k, cells[k]);
            } else {
                // A long record makes room cell by cell, so it may span a flush.
                p = buffer.get() + length;
                for (std::size_t k = 0; k < columns; ++k) {
                    const std::size_t cellMost =
                        (delimited ? quoter.maxWritten(cells[k].size()) : cells[k].size()) + mostPerCell +
                        recordEnd.size();
                    length = std::size_t(p - buffer.get());
                    if (!reserve(cellMost))
                        return fail();
                    p = put(buffer.get() + length, k, cells[k]);
                }
                length = std::size_t(p - buffer.get());
                if (!reserve(recordEnd.size()))
                    return fail();
                p = buffer.get() + length;
            }
            if (!endRecord(p, i, n))
                return false;
        }
    } else {
        const RowCellReader reader(table, cols);
        std::vector<CharVec> cells;
        for (std::size_t i = 0; i < n; ++i) {
            reader.read(rows[i], cells);
            std::size_t most = recordEnd.size();
            for (CharVec& cell : cells) {
                if (m_format.encoding != sourceEncoding && !cell.empty())
                    cell = stringToBytes(bytesToString(cell, sourceEncoding, sourceCodec), m_format.encoding, codec);
                most += delimited ? quoter.maxWritten(cell.size()) + delimiterUnits.size() : cell.size();
            }
            if (!reserve(most))
                return fail();
            char* p = buffer.get() + length;
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const CharVec& cell = cells[k];
                if (!delimited) {
                    std::memcpy(p, cell.data(), cell.size());
                    p += cell.size();
                    continue;
                }
                if (k > 0) {
                    std::memcpy(p, delimiterUnits.data(), delimiterUnits.size());
                    p += delimiterUnits.size();
                }
                p = quoter.write(p, cell.data(), cell.size());
            }
            if (!endRecord(p, i, n))
                return false;
        }
    }
    if (!flush())
        return fail();
    if (committer)
        committer->submit(part, std::move(file));
    else if (!writer.commit())
        return fail();
    // The part is whole and handed over (or in place): a stop asked now ends only the parts
    // after it, which ask again before they begin.
    reportProgress(progress, 1.0f);
    return true;
}
