/*
 * Reads table cells for export as shown text or as bytes, writes them as JSON values, and sorts
 * the header columns into roles. Bytes are the short way for UTF-8 tables, with the shown text as
 * the fallback.
 */
#include "io/ExportCells.h"

#include "data/EditableDataContainer.h"
#include "io/JsonText.h"
#include "model/TableModel.h"

// m_parallel is computed from m_utf8Bytes, so the class must declare m_utf8Bytes first.
ExportCellReader::ExportCellReader(const TableModel& model)
    : m_model(model),
      m_utf8Bytes(model.getEncoding() == EncodingType::UTF8),
      // The in-memory store answers reads from its rows as they lie; the on-disk store reads
      // through one file position.
      m_parallel(m_utf8Bytes && qobject_cast<const EditableDataContainer*>(model.tableData().container()))
{
}

QString ExportCellReader::at(int row, int column) const
{
    return m_model.data(m_model.index(row, column), Qt::DisplayRole).toString();
}

CharVec ExportCellReader::bytes(int row, int column) const
{
    return m_model.cellBytesModel(row, column);
}

// The bytes must come from the same cell. A nonzero first byte settles the answer without building
// a string; a leading zero byte leaves it to the shown text.
bool ExportCellReader::isEmpty(int row, int column, const CharVec& bytes) const
{
    if (bytes.empty())
        return true;
    if (bytes.data()[0] != 0)
        return false;
    return at(row, column).isEmpty();
}

int ExportCellReader::rows() const
{
    return m_model.rowCountModel();
}

int ExportCellReader::columns() const
{
    return m_model.columnCountModel();
}

void ExportCellReader::writeJson(JsonOutput& out, int row, int column, const CharVec& bytes) const
{
    // The fallback writes the whole value, so valueBytes must leave the output untouched when it
    // returns false.
    if (m_utf8Bytes && out.valueBytes(bytes.data(), qsizetype(bytes.size())))
        return;
    writeShownJson(out, row, column);
}

void ExportCellReader::writeShownJson(JsonOutput& out, int row, int column) const
{
    const QString value = at(row, column);
    // The match is exact: true goes out bare, while True becomes a quoted string.
    if (isJsonNumberText(value) || value == QLatin1String("true") || value == QLatin1String("false") ||
        value == QLatin1String("null"))
        out.raw(value);
    else
        out.quotedEscaped(value);
}

namespace {

bool endsWith(const QString& text, char c)
{
    return text.endsWith(QLatin1Char(c));
}

} // namespace

ExportHeaders::ExportHeaders(const ExportCellReader& cells)
    : m_cells(cells)
{
    // Headers "id_", "item/", "name", "x_" give record column 1, attribute columns 0 and 3, and
    // value column 2. The record column must come before the first plain header, so a later "b/"
    // is a value column.
    bool leading = true;
    for (int c = 0; c < cells.columns(); ++c) {
        const QString h = at(c);
        if (h.isEmpty())
            continue;
        if (leading) {
            if (!endsWith(h, '_') && !endsWith(h, '/')) {
                // A header that is just "/" names no record: it becomes a value column and the
                // search goes on.
                leading = false;
            } else if (endsWith(h, '/') && h.size() > 1) {
                recordColumn = c;
                leading = false;
                continue;
            }
        }
        if (endsWith(h, '_'))
            attributeColumns.push_back(c);
        else
            valueColumns.push_back(c);
    }
}
