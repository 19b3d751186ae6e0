// The merge engine's spill branch: the result rows streamed into a temporary CSV file.

#include "filetools/MergeRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace {

// Bytes gathered before one write to the file: records are written whole, in order.
constexpr std::size_t kWriteChunk = std::size_t(1) << 20;

// A field is put in quotes only when it holds a comma, a quote or a line break; each quote inside
// is then doubled, so a"b is written as "a""b" and a,b as "a,b". The bytes are added after
// whatever out already holds.
void appendField(std::string& out, const char* bytes, std::size_t size)
{
    const bool quote = std::any_of(bytes, bytes + size, [](char c) {
        return c == ',' || c == '"' || c == '\n' || c == '\r';
    });
    if (!quote) {
        out.append(bytes, size);
        return;
    }
    out.push_back('"');
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] == '"')
            out.push_back('"');
        out.push_back(bytes[i]);
    }
    out.push_back('"');
}

void appendRecord(std::string& out, const std::vector<std::string_view>& cells)
{
    // The comma goes before each cell but the first, so an empty cell still keeps its place: x,
    // nothing, y gives x,,y.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        appendField(out, cells[i].data(), cells[i].size());
    }
    out.push_back('\n');
}

// Removes the file unless the result keeps it, whatever way the spill ends.
class SpillGuard
{
public:
    explicit SpillGuard(QFile& file) : m_file(file) {}
    ~SpillGuard()
    {
        if (m_keep)
            return;
        // Closed before the removal, because some platforms refuse to delete an open file.
        m_file.close();
        QFile::remove(m_file.fileName());
    }
    void keep() { m_keep = true; }

private:
    QFile& m_file;
    bool m_keep = false;
};

} // namespace

bool MergeRun::writeSpill()
{
    // Without a temporary folder the pattern would name a file in the working folder.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        fail(tr("Failed to create merge output file: %1").arg(tr("the temporary folder does not exist")));
        return false;
    }
    QTemporaryFile file(MergeFilesExecutor::spillFileTemplate());
    // The path is handed to the result, so the file must outlive this object; until then
    // SpillGuard does the removal.
    file.setAutoRemove(false);
    if (!file.open()) {
        fail(tr("Failed to create merge output file: %1").arg(file.errorString()));
        return false;
    }
    SpillGuard guard(file);

    std::string buffer;
    // The size is tested only after a whole record, so the buffer may pass the chunk by part of
    // one; the extra room saves a reallocation for that.
    buffer.reserve(kWriteChunk + 4096);
    const auto writeOut = [&] {
        if (buffer.empty())
            return true;
        // A short write counts as a failure too, as the file would then end inside a record.
        if (file.write(buffer.data(), qint64(buffer.size())) != qint64(buffer.size())) {
            fail(tr("Failed to write merge output: %1").arg(file.errorString()));
            return false;
        }
        buffer.clear();
        return true;
    };

    planAssembly();
    std::vector<std::string_view> cells;
    for (const MergeOutputColumn& column : m_columns)
        cells.push_back(keepText(column.name));
    // The header is copied into the buffer before the loop first clears m_arena, so no cell view
    // has to outlive its own record.
    appendRecord(buffer, cells);
    const std::size_t keyCount = m_selected.size();
    for (std::size_t k = 0; k < keyCount; ++k) {
        // Asked every 128 rows, from the first on. The fraction runs on from 0.72: halfway through
        // the rows it is 0.86.
        if ((k & 127) == 0 && !report(0.72f + 0.28f * float(k) / float(std::max<std::size_t>(keyCount, 1)))) {
            cancel();
            return false;
        }
        m_arena.clear();
        prefetchRows(k);
        assembleRow(m_selected[k], cells.data());
        appendRecord(buffer, cells);
        noteRowsRead(m_selected[k]);
        if ((k & 4095) == 4095)
            dropRowsRead();
        if (buffer.size() >= kWriteChunk && !writeOut())
            return false;
    }
    if (!writeOut())
        return false;
    // Writes may still sit in the file's buffer, so an error such as a full disk may show only
    // after the flush.
    file.flush();
    if (file.error() != QFileDevice::NoError) {
        fail(tr("Failed to finalize merge output file: %1").arg(file.errorString()));
        return false;
    }
    m_result = MergeFilesResult();
    m_result.spill_filepath = file.fileName();
    file.close();
    // From here on the file belongs to the result; every earlier return lets the guard delete it.
    guard.keep();
    m_result.truncated = m_truncated;
    report(1.0f);
    return true;
}
