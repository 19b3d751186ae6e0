#include "filetools/SplitRecordWriter.h"

#include "core/TableFileWriter.h"
#include "data/AbstractDataContainer.h"
#include "filetools/RowCellReader.h"
#include "filetools/SplitFileTypes.h"
#include "model/TableModel.h"

#include <QObject>

#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kSplitWriteBlock = std::size_t(1) << 20;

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
                              const ProgressCallback& progress, bool& canceled, QString& error) const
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
    TableFileWriter writer;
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
        return true;
    };
    if (m_format.hasByteOrderMark() && matchesByteOrderMark(m_format.byteOrderMark, m_format.encoding)) {
        std::memcpy(buffer.get(), m_format.byteOrderMark.data(), m_format.byteOrderMark.size());
        length = m_format.byteOrderMark.size();
    } else if (m_format.saveDelimiter != 0 && (m_format.parsingStandard == ParsingStandard::RFC_4180 ||
                                               m_format.parsingStandard == ParsingStandard::SPARSE_QUOTES)) {
        // Without a mark, a first cell that begins with the mark's bytes is quoted, so that it
        // does not read as one.
        writer.setFirstBytesFilter([units, encoding = m_format.encoding](CharVec& firstBytes) {
            quoteLeadingMarkCell(firstBytes, encoding, units);
        });
    }

    const RowCellReader reader(table, cols);
    const EncodingType sourceEncoding = table.format().encoding;
    QTextCodec* sourceCodec = table.textCodec();
    QTextCodec* codec = encodingCodec(m_format.encoding);
    const CellQuoter quoter(units, m_format.parsingStandard);
    const bool delimited = m_format.saveDelimiter != 0;
    const CharVec& delimiterUnits = units.saveDelimiter;
    CharVec recordEnd;
    appendRecordEnd(&recordEnd, m_format.lineEnding, units);
    std::vector<CharVec> cells;

    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        reader.read(rows[i], cells);
        std::size_t most = recordEnd.size();
        for (CharVec& cell : cells) {
            if (m_format.encoding != sourceEncoding && !cell.empty())
                cell = stringToBytes(bytesToString(cell, sourceEncoding, sourceCodec), m_format.encoding, codec);
            most += delimited ? quoter.maxWritten(cell.size()) + delimiterUnits.size() : cell.size();
        }
        if (length + most > capacity) {
            if (!flush())
                return fail();
            if (most > capacity) {
                capacity = most;
                buffer.reset(new char[capacity]);
            }
        }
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
        std::memcpy(p, recordEnd.data(), recordEnd.size());
        length = std::size_t(p - buffer.get()) + recordEnd.size();
        if (length >= kSplitWriteBlock && !flush())
            return fail();
        if ((i % 16 == 0 || i + 1 == n) && !reportProgress(progress, 0.95f * float(i + 1) / float(n))) {
            canceled = true;
            return false; // the writer's destructor removes the staged file
        }
    }
    if (!flush() || !writer.commit())
        return fail();
    if (!reportProgress(progress, 1.0f)) {
        canceled = true;
        return false;
    }
    return true;
}
