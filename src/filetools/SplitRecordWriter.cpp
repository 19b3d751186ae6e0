#include "filetools/SplitRecordWriter.h"

#include "core/TableFileWriter.h"
#include "data/AbstractDataContainer.h"
#include "filetools/RowCellReader.h"
#include "filetools/SplitFileTypes.h"
#include "model/TableModel.h"

#include <QObject>

namespace {

constexpr std::size_t kBlockBytes = std::size_t(1) << 20;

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
    const AbstractDataContainer* store = source->tableData().container();
    if (store) {
        const FileFormat& stored = store->format();
        m_storeWrites = stored.saveDelimiter == m_format.saveDelimiter && stored.encoding == m_format.encoding &&
                        stored.parsingStandard == m_format.parsingStandard &&
                        stored.lineEnding == m_format.lineEnding;
    }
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
    AbstractDataContainer* store = table.container();
    const SpecialUnits units = makeSpecialUnits(m_format.encoding, m_format.delimiter, m_format.saveDelimiter);
    TableFileWriter writer;
    if (!writer.open(path, true))
        return fail();

    CharVec block;
    block.reserve(kBlockBytes + (kBlockBytes >> 2));
    if (m_format.hasByteOrderMark() && matchesByteOrderMark(m_format.byteOrderMark, m_format.encoding)) {
        block.append(m_format.byteOrderMark);
    } else if (m_format.saveDelimiter != 0 && (m_format.parsingStandard == ParsingStandard::RFC_4180 ||
                                               m_format.parsingStandard == ParsingStandard::SPARSE_QUOTES)) {
        // Without a mark, a first cell that begins with the mark's bytes is quoted, so that it
        // does not read as one.
        writer.setFirstBytesFilter([units, encoding = m_format.encoding](CharVec& firstBytes) {
            quoteLeadingMarkCell(firstBytes, encoding, units);
        });
    }

    const bool transposed = table.isTransposed();
    const bool storeWrites = m_storeWrites && store;
    std::vector<int> rawCols;
    rawCols.reserve(cols.size());
    for (const int col : cols)
        rawCols.push_back(table.rawColFromModelCol(col));
    const RowCellReader reader(table, cols);
    const EncodingType sourceEncoding = table.format().encoding;
    QTextCodec* sourceCodec = table.textCodec();
    QTextCodec* codec = encodingCodec(m_format.encoding);
    const CellQuoter quoter(units, m_format.parsingStandard);
    std::vector<CharVec> cells;

    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int row = rows[i];
        if (storeWrites) {
            const int raw = table.rawRowFromModelRow(row);
            if (transposed)
                store->colToBytes(&block, raw, LineSelection::Listed, &rawCols);
            else
                store->rowToBytes(&block, raw, LineSelection::Listed, &rawCols);
        } else {
            reader.read(row, cells);
            for (std::size_t k = 0; k < cells.size(); ++k) {
                CharVec& cell = cells[k];
                if (m_format.encoding != sourceEncoding && !cell.empty())
                    cell = stringToBytes(bytesToString(cell, sourceEncoding, sourceCodec), m_format.encoding, codec);
                if (m_format.saveDelimiter == 0) {
                    block.append(cell);
                    continue;
                }
                if (k > 0)
                    block.append(units.saveDelimiter);
                quoter.append(&block, cell.data(), cell.size());
            }
            appendRecordEnd(&block, m_format.lineEnding, units);
        }
        if (block.size() >= kBlockBytes) {
            if (!writer.write(block.data(), qint64(block.size())))
                return fail();
            block.clear();
        }
        if ((i % 16 == 0 || i + 1 == n) && !reportProgress(progress, 0.95f * float(i + 1) / float(n))) {
            canceled = true;
            return false; // the writer's destructor removes the staged file
        }
    }
    if (!block.empty() && !writer.write(block.data(), qint64(block.size())))
        return fail();
    if (!writer.commit())
        return fail();
    if (!reportProgress(progress, 1.0f)) {
        canceled = true;
        return false;
    }
    return true;
}
