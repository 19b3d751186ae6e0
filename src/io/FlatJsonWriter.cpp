#include "io/FlatJsonWriter.h"

#include "core/OrderedWork.h"
#include "core/TableFileWriter.h"
#include "core/WorkThreads.h"
#include "io/ExportCells.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Rows are laid out in blocks of about this many cells (a megabyte or two of output): enough to
// keep a thread busy, few enough to keep the blocks in flight small.
constexpr int kBlockCells = 1 << 16;
// Threads are worth starting for this many cells each.
constexpr std::size_t kLeastCellsPerThread = 1 << 17;
// Bytes written between hints to the file system to start writing them to the disk, so that the
// final sync finds little left to do.
constexpr qsizetype kWriteBackBytes = 32 << 20;
// A larger cell is appended piece by piece, not given its room in the row at once.
constexpr std::size_t kDirectCellBytes = 1 << 16;

// Writes a row through a pointer into the room made for it.
struct PointerSink
{
    char* at;
    void put(const QByteArray& piece)
    {
        std::memcpy(at, piece.constData(), std::size_t(piece.size()));
        at += piece.size();
    }
    void value(int, int, const CharVec& bytes, JsonValueForm form)
    {
        at = writeJsonValue(at, bytes.data(), qsizetype(bytes.size()), form);
    }
};

// Appends a row that holds a cell written otherwise than from its bytes as they are.
struct AppendSink
{
    JsonOutput& out;
    const ExportCellReader& cells;
    void put(const QByteArray& piece) { out.rawBytes(piece.constData(), piece.size()); }
    void value(int row, int column, const CharVec& bytes, JsonValueForm) { cells.writeJson(out, row, column, bytes); }
};

} // namespace

std::vector<std::pair<int, QString>> FlatJsonWriter::namedColumns(const ExportHeaders& headers, int columnCount)
{
    std::vector<std::pair<int, QString>> named;
    bool allIntegers = true;
    std::vector<QString> sorted;
    for (int c = 0; c < columnCount; ++c) {
        QString name = headers.at(c);
        if (name.isEmpty())
            continue;
        if (name.contains(QLatin1Char('/')))
            return {};
        bool integer = false;
        name.toInt(&integer, 10);
        allIntegers = allIntegers && integer;
        sorted.push_back(name);
        named.emplace_back(c, std::move(name));
    }
    std::sort(sorted.begin(), sorted.end());
    if (named.empty() || allIntegers || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return {};
    return named;
}

FlatJsonWriter::FlatJsonWriter(const ExportCellReader& cells, const std::vector<std::pair<int, QString>>& named,
                               bool crlf)
    : m_cells(cells),
      m_crlf(crlf)
{
    for (const auto& [column, name] : named) {
        QByteArray prefix;
        JsonOutput(prefix, true, crlf).beginEscapedMember(2, name);
        m_members.push_back(Member{column, prefix});
    }
    JsonOutput open(m_rowOpen, true, crlf);
    open.beginMember(1, nullptr);
    open.openContainer(true);
    JsonOutput(m_rowClose, true, crlf).closeContainer(true, 1);
    JsonOutput(m_separator, true, crlf).separator(false);
    JsonOutput(m_lastBreak, true, crlf).separator(true);
}

template <class Sink>
void FlatJsonWriter::writeRow(Sink& sink, int row, const std::vector<CharVec>& cells,
                              const std::vector<Present>& present, bool first) const
{
    // A row's separator waits until the next row is known to be written.
    if (!first)
        sink.put(m_separator);
    sink.put(m_rowOpen);
    for (std::size_t k = 0; k < present.size(); ++k) {
        const Member& member = *present[k].member;
        sink.put(member.prefix);
        sink.value(row, member.column, cells[std::size_t(member.column)], present[k].form);
        sink.put(k + 1 == present.size() ? m_lastBreak : m_separator);
    }
    sink.put(m_rowClose);
}

void FlatJsonWriter::formatRows(int first, int end, QByteArray& block) const
{
    block.resize(0);
    const int columnCount = m_cells.columns();
    std::vector<CharVec> row(static_cast<std::size_t>(columnCount));
    std::vector<Present> present;
    present.reserve(m_members.size());
    JsonOutput out(block, true, m_crlf);
    for (int r = first; r < end; ++r) {
        bool any = false;
        for (int c = 0; c < columnCount; ++c) {
            row[std::size_t(c)] = m_cells.bytes(r, c);
            any = any || !m_cells.isEmpty(r, c, row[std::size_t(c)]);
        }
        if (!any)
            continue;
        present.clear();
        // The room of the row when every value goes out from its bytes as they are.
        qsizetype room = m_separator.size() + m_rowOpen.size() + m_rowClose.size();
        bool direct = true;
        for (const Member& member : m_members) {
            const CharVec& bytes = row[std::size_t(member.column)];
            if (m_cells.isEmpty(r, member.column, bytes))
                continue;
            JsonValueForm form = JsonValueForm::Shown;
            if (m_cells.bytesAreUtf8() && bytes.size() <= kDirectCellBytes)
                form = jsonValueForm(bytes.data(), qsizetype(bytes.size()));
            direct = direct && form != JsonValueForm::Shown;
            present.push_back(Present{&member, form});
            room += member.prefix.size() + jsonValueRoom(form, qsizetype(bytes.size())) + m_separator.size();
        }
        const bool firstInBlock = block.isEmpty();
        if (direct) {
            const qsizetype at = block.size();
            block.resize(at + room);
            PointerSink sink{block.data() + at};
            writeRow(sink, r, row, present, firstInBlock);
            block.resize(sink.at - block.constData());
        } else {
            AppendSink sink{out, m_cells};
            writeRow(sink, r, row, present, firstInBlock);
        }
    }
}

bool FlatJsonWriter::write(TableFileWriter& file, const std::function<bool(float)>& progress) const
{
    JsonOutput out(file.device(), true, m_crlf);
    out.beginMember(0, nullptr);
    out.openContainer(false);
    const int rows = m_cells.rows();
    const int columns = std::max(m_cells.columns(), 1);
    const int blockRows = std::max(kBlockCells / columns, 1);
    const int blocks = rows > 1 ? (rows - 2) / blockRows + 1 : 0;
    const int threads =
        m_cells.readsInParallel() ? workThreadCount(std::size_t(rows) * std::size_t(columns), kLeastCellsPerThread) : 1;
    // Written blocks give their room back for the blocks still to come.
    SpareBuffers<QByteArray> spare;
    const auto format = [&](int k) {
        QByteArray block = spare.take();
        const int from = 1 + k * blockRows;
        formatRows(from, std::min(rows, from + blockRows), block);
        return block;
    };
    bool any = false;
    bool stopped = false;
    qsizetype unsynced = 0;
    const auto take = [&](int k, std::optional<QByteArray>& block, std::exception_ptr failure) {
        if (failure)
            std::rethrow_exception(failure);
        if (!block)
            block.emplace(format(k));
        if (!block->isEmpty()) {
            if (any)
                out.rawBytes(m_separator.constData(), m_separator.size());
            any = true;
            out.block(*block);
            unsynced += block->size();
            if (unsynced >= kWriteBackBytes && !out.failed()) {
                file.startWriteBack();
                unsynced = 0;
            }
        }
        spare.give(std::move(*block));
        if (progress && !out.failed() && !progress(float(k + 1) / float(blocks)))
            stopped = true;
        return !out.failed() && !stopped;
    };
    try {
        runOrdered<QByteArray>(blocks, threads > 1 ? threads : 0, 2 * threads, format, take, [] { return true; });
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (stopped)
        return false;
    if (any)
        out.separator(true);
    out.closeContainer(false, 0);
    return out.flush();
}
