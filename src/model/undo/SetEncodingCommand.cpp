#include "model/undo/SetEncodingCommand.h"

#include <QTextCodec>

namespace {

// Plain ASCII without escapes reads and writes alike in every encoding of one-byte units.
bool plainAscii(const CharVec& bytes)
{
    for (char ch : bytes)
        if ((unsigned char)ch >= 0x80 || ch == '\x1b')
            return false;
    return true;
}

} // namespace

SetEncodingCommand::SetEncodingCommand(TableModel* model, RangeVector selection, EncodingType value, bool set_selection,
                                       QUndoCommand* parent)
    : FileParameterCommand(model, std::move(selection), std::move(value), model->getEncoding(), set_selection, parent)
{
    previousSetByUser = model->encoding_set_by_user;
}

void SetEncodingCommand::request(const EncodingType& value)
{
    model->requestEncoding(value);
}

// The cells that would not come back from a change there and back: the bytes, read in the
// old encoding, written in the new one, read again and written in the old one, differ.
void SetEncodingCommand::keepLossyCells(EncodingType from, EncodingType to)
{
    m_kept_rows.clear();
    m_kept_cols.clear();
    m_kept_bytes = CellBytesBuffer();
    QTextCodec* fromCodec = encodingCodec(from);
    QTextCodec* toCodec = encodingCodec(to);
    const bool narrow = encodingCodeUnitWidth(from) == 1 && encodingCodeUnitWidth(to) == 1;
    std::vector<CharVec> cells;
    for (int r = 0; r < model->rowCountRaw(); ++r) {
        model->readLineCells(Axis::Row, r, cells);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const CharVec& bytes = cells[c];
            if (bytes.empty() || (narrow && plainAscii(bytes)))
                continue;
            const CharVec there = stringToBytes(bytesToString(bytes, from, fromCodec), to, toCodec);
            const CharVec back = stringToBytes(bytesToString(there, to, toCodec), from, fromCodec);
            if (back == bytes)
                continue;
            m_kept_rows.push_back(r);
            m_kept_cols.push_back(int(c));
            m_kept_bytes.append(bytes);
        }
    }
    m_kept_bytes.shrink();
}

void SetEncodingCommand::redo()
{
    const EncodingType before = model->getEncoding();
    if (before != newValue)
        keepLossyCells(before, newValue);
    FileParameterCommand::redo();
    // Nothing to give back when the request was not carried out.
    if (before == newValue || model->getEncoding() != newValue) {
        m_kept_rows.clear();
        m_kept_cols.clear();
        m_kept_bytes = CellBytesBuffer();
    }
}

void SetEncodingCommand::undo()
{
    FileParameterCommand::undo();
    if (m_kept_rows.empty() || model->getEncoding() != previousValue)
        return;
    CellBytesBuffer::Reader cells = m_kept_bytes.reader();
    for (std::size_t i = 0; i < m_kept_rows.size(); ++i)
        model->setCellBytesRaw(m_kept_rows[i], m_kept_cols[i], cells.nextCell());
    model->refreshLayout();
}
