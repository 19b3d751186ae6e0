// The merge engine's output: the result's columns, its rows, and the in-memory result table.

#include "filetools/MergeRun.h"

#include "data/AbstractDataContainer.h"
#include "data/EditableDataContainer.h"
#include "model/TableModel.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

// Rows handed to the result table at once: their cell views stay small beside the table, and
// the table's row list grows a few times only.
constexpr std::size_t kRowBatch = 4096;
// How far ahead of the row being assembled its sources' rows are asked for: the row map's
// entry, then the row, then its cells, one step each.
constexpr std::size_t kPrefetchDistance = 8;
// Bytes per chunk of the arena; a longer cell gets a chunk of its own.
constexpr std::size_t kArenaChunk = std::size_t(1) << 16;

} // namespace

// Copies the bytes into the current chunk and returns a view of the copy. With 65530 of 65536
// bytes used, a cell of 10 bytes starts a new chunk and the last 6 bytes stay unused; a cell of
// 100000 bytes gets a chunk of just that size. Older chunks stay where they are, so earlier views
// still hold.
std::string_view MergeCellArena::keep(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    if (m_used + bytes.size() > m_size) {
        // The first chunk is kept by clear(): an arena that is cleared after every row
        // allocates nothing for short cells.
        const std::size_t size = std::max(kArenaChunk, bytes.size());
        if (m_chunks.empty() || m_used > 0 || m_size < size) {
            m_chunks.push_back(std::make_unique<char[]>(size));
            m_size = size;
        }
        m_used = 0;
    }
    char* at = m_chunks.back().get() + m_used;
    std::memcpy(at, bytes.data(), bytes.size());
    m_used += bytes.size();
    return {at, bytes.size()};
}

void MergeCellArena::clear()
{
    if (m_chunks.size() > 1) {
        // The first chunk is moved out before the list is cleared, so that only the later ones are
        // freed.
        std::unique_ptr<char[]> first = std::move(m_chunks.front());
        m_chunks.clear();
        m_chunks.push_back(std::move(first));
        // The size noted until now was that of the last chunk. The first has at least this many
        // bytes, even if it was made larger for a long cell.
        m_size = kArenaChunk;
    }
    m_used = 0;
}

// The converted bytes die with this call, so the view returned must be of the arena's copy.
std::string_view MergeRun::keepText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return m_arena.keep(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// Puts the key columns first, one for each configured key in the same order; planAssembly and
// assembleRow rely on column c below that count being key part c. These columns have no origins.
bool MergeRun::buildColumns()
{
    m_columns.clear();
    MergeColumnNames names;
    for (const QString& key : std::as_const(m_config.key_columns)) {
        const QString trimmed = key.trimmed();
        MergeOutputColumn column;
        column.name = MergeFilesExecutor::uniqueColumnName(trimmed.isEmpty() ? tr("Key") : trimmed, names);
        m_columns.push_back(std::move(column));
    }

    int totalColumns = 0;
    for (const MergeLoadedSource& file : m_files)
        totalColumns += file.cols;
    const bool includeAll = m_config.conflict_mode == MergeConflictMode::IncludeAll;
    QHash<QString, int> columnOfIdentity;
    int examined = 0;
    for (int loaded = 0; loaded < int(m_files.size()); ++loaded) {
        const MergeLoadedSource& file = m_files[std::size_t(loaded)];
        for (int j = 0; j < file.cols; ++j, ++examined) {
            if ((examined & 63) == 0
                && !report(0.6f + 0.12f * float(examined) / float(std::max(totalColumns, 1)))) {
                cancel();
                return false;
            }
            // A file may have more columns than header texts; those beyond count as blank and are
            // named by position, such as "Column 3" for the third.
            QString name = j < file.headers.size() ? file.headers[j] : QString();
            const bool blank = name.trimmed().isEmpty();
            if (blank)
                name = QStringLiteral("Column %1").arg(j + 1);
            // Blank-header columns of different files never merge with each other.
            const QString identity = includeAll || !blank ? fold(name)
                                                          : fold(QStringLiteral("%1_%2").arg(name).arg(loaded));
            // The key parts already supply this column's values.
            if (m_foldedKeyNames.contains(identity))
                continue;
            if (includeAll) {
                MergeOutputColumn column;
                column.name = MergeFilesExecutor::uniqueColumnName(
                    MergeFilesExecutor::decorateColumnName(name, file.source.filepath, loaded, m_config.column_naming,
                                                           m_config.naming_separator)
                        .trimmed(),
                    names);
                // With a single origin and resolved left false, the column's cells are taken from
                // the file as they are.
                column.origins.emplace_back(loaded, j);
                m_columns.push_back(std::move(column));
                continue;
            }
            const auto found = columnOfIdentity.constFind(identity);
            if (found != columnOfIdentity.constEnd()) {
                // For the key "id", a file with "id, Name" and one with "ID, name" give the
                // columns "id" and "Name", the latter with the origins (0, 1) and (1, 1). The
                // first file's spelling is the one shown.
                m_columns[std::size_t(*found)].origins.emplace_back(loaded, j);
                continue;
            }
            MergeOutputColumn column;
            column.name = MergeFilesExecutor::uniqueColumnName(name.trimmed(), names);
            // This holds even while only one file has the column, so its values also go through
            // resolveConflict.
            column.resolved = true;
            column.origins.emplace_back(loaded, j);
            // The position is stored rather than a pointer, since m_columns may move its elements
            // as it grows.
            columnOfIdentity.insert(identity, int(m_columns.size()));
            m_columns.push_back(std::move(column));
        }
    }
    if (!report(0.72f)) {
        cancel();
        return false;
    }
    return true;
}

// Leaves -1 when no file is preferred or the preferred one was not loaded. If the same file is
// listed twice, the first entry is taken.
void MergeRun::findPreferredSource()
{
    m_preferredSource = -1;
    if (m_config.pick_mode != MergePickMode::PreferredFile || m_config.preferred_file.isEmpty())
        return;
    const auto canonical = [](const QString& path) {
        const QFileInfo info(path);
        const QString form = info.canonicalFilePath();
        // The canonical form resolves links and relative parts, but it is empty for a path that
        // does not exist, where the absolute path stands in.
        return form.isEmpty() ? info.absoluteFilePath() : form;
    };
    const QString wanted = canonical(m_config.preferred_file);
    for (int loaded = 0; loaded < int(m_files.size()); ++loaded) {
        if (canonical(m_files[std::size_t(loaded)].source.filepath).compare(wanted, Qt::CaseInsensitive) == 0) {
            m_preferredSource = loaded;
            return;
        }
    }
}

QString MergeRun::cellTextForKey(const MergeLoadedSource& file, int key, int column) const
{
    // rowFor answers -1 for a file without the key, and the text is then empty.
    const int row = file.rowFor(key);
    if (row < 0 || row >= file.rows || column < 0 || column >= file.cols)
        return {};
    CharVec scratch;
    return cellText(file, row, column, scratch);
}

void MergeRun::planAssembly()
{
    m_fileColumns.assign(m_files.size(), FileColumns());
    m_resolvedColumns.clear();
    const int keyColumns = int(m_config.key_columns.size());
    // Starting after the key columns is required, as they have no origins and front() below needs
    // one.
    for (int c = keyColumns; c < int(m_columns.size()); ++c) {
        const MergeOutputColumn& column = m_columns[std::size_t(c)];
        if (column.resolved) {
            m_resolvedColumns.push_back(c);
            continue;
        }
        const auto [loaded, j] = column.origins.front();
        FileColumns& columns = m_fileColumns[std::size_t(loaded)];
        columns.source.push_back(j);
        columns.output.push_back(c);
    }
    std::size_t widest = 0;
    for (const FileColumns& columns : m_fileColumns)
        widest = std::max(widest, columns.source.size());
    // Sized for the file that gives the most columns, so assembleRow can write any file's cells
    // here without checking.
    m_views.resize(widest);
}

void MergeRun::noteRowsRead(int key)
{
    if (m_preview)
        return;
    m_rowsRead.resize(m_files.size());
    for (std::size_t f = 0; f < m_files.size(); ++f) {
        const MergeLoadedSource& file = m_files[f];
        const int row = file.rowFor(key);
        // Tables held by the cache or stored in another container are left whole. The rows are
        // only noted here, because the batch still has views into them.
        if (file.owned && file.editable && row >= 0)
            m_rowsRead[f].push_back(row);
    }
}

void MergeRun::dropRowsRead()
{
    for (std::size_t f = 0; f < m_rowsRead.size(); ++f) {
        if (!m_rowsRead[f].empty())
            m_files[f].editable->emptyRows(m_rowsRead[f]);
        m_rowsRead[f].clear();
    }
}

void MergeRun::prefetchRows(std::size_t k) const
{
    const std::size_t count = m_selected.size();
    for (std::size_t step = 0; step < 3; ++step) {
        // The three steps look 24, 16 and 8 rows ahead. At row 100 they ask for the first stage of
        // row 124, the second of 116 and the third of 108, so a row has been through all three by
        // the time it is assembled.
        const std::size_t ahead = k + (3 - step) * kPrefetchDistance;
        if (ahead >= count)
            continue;
        const int key = m_selected[ahead];
        for (std::size_t f = 0; f < m_files.size(); ++f) {
            const MergeLoadedSource& file = m_files[f];
            // A file that gives only resolved columns is passed over, as assembleRow reads no row
            // of it in place.
            if (file.editable && !m_fileColumns[f].source.empty())
                file.editable->prefetchRow(file.rowFor(key), int(step));
        }
    }
}

// Fills one view per result column. The views stay good only until the arena is cleared or the
// source rows are dropped, so the caller must hand them on before either. planAssembly must have
// run first.
void MergeRun::assembleRow(int key, std::string_view* out)
{
    const int keyColumns = int(m_config.key_columns.size());
    if (keyColumns > 0) {
        if (m_keys.hasSimpleParts(key)) {
            for (int c = 0; c < keyColumns; ++c)
                out[c] = m_keys.simplePart(key, c);
        } else {
            const QStringList parts = m_keys.parts(key);
            // A key can have fewer parts than there are key columns; the remaining cells are left
            // empty.
            for (int c = 0; c < keyColumns; ++c)
                out[c] = c < parts.size() ? keepText(parts[c]) : std::string_view();
        }
    }
    // Each file's row is read once for all the columns it gives; a cell that does not read as
    // itself in UTF-8 is converted as the table shows it.
    for (std::size_t f = 0; f < m_files.size(); ++f) {
        const FileColumns& columns = m_fileColumns[f];
        const std::size_t n = columns.source.size();
        if (n == 0)
            continue;
        const MergeLoadedSource& file = m_files[f];
        const int row = file.rowFor(key);
        if (row < 0 || row >= file.rows) {
            for (std::size_t i = 0; i < n; ++i)
                out[columns.output[i]] = {};
            continue;
        }
        if (file.editable) {
            file.editable->rowCellViews(row, columns.source.data(), n, m_views.data());
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                m_scratch = file.cells->getCell(row, columns.source[i], false);
                // The next column overwrites m_scratch, so the bytes are copied to the arena
                // before a view of them is kept.
                m_views[i] = m_arena.keep(m_scratch.view());
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::string_view cell = m_views[i];
            out[columns.output[i]] =
                readsAsUtf8(cell, file.encoding)
                    ? cell
                    : keepText(bytesToString(cell.data(), qsizetype(cell.size()), file.encoding, file.codec));
        }
    }
    for (const int c : m_resolvedColumns) {
        m_candidates.clear();
        // Each origin adds a candidate, with empty text where its file has no row for this key, so
        // resolveConflict gets them in the order of the loaded files.
        for (const auto& [loaded, j] : m_columns[std::size_t(c)].origins)
            m_candidates.push_back({loaded, cellTextForKey(m_files[std::size_t(loaded)], key, j)});
        out[c] = keepText(MergeFilesExecutor::resolveConflict(m_candidates, m_config, m_preferredSource));
    }
}

// Collects rows as views in one flat list, width views to a row, and hands them to the table a
// batch at a time. Memory for copies and source rows is released after each batch rather than at
// the end.
bool MergeRun::writeModel()
{
    auto model = std::make_unique<TableModel>();
    model->num_header_rows = 1;
    model->highlight_header_rows = true;
    model->setDelimiter(QStringLiteral(","), QStringLiteral(","));
    // The rows go into the table in batches, packed as a load packs them, without a notice per
    // row or cell; the layout is announced once at the end.
    planAssembly();
    const std::size_t width = m_columns.size();
    std::vector<std::string_view> batch;
    batch.reserve(kRowBatch * width);
    // The column names form the first row of the first batch, which therefore holds 4095 result
    // rows beside them.
    for (const MergeOutputColumn& column : m_columns)
        batch.push_back(keepText(column.name));
    const auto flush = [&] {
        // This must come before the clean-up that follows, as the views point into the arena and
        // the files' own rows until the table has taken their bytes in.
        model->tableData().appendRowViews(batch.data(), int(batch.size() / width), int(width));
        batch.clear();
        m_arena.clear();
        dropRowsRead();
    };
    const std::size_t keyCount = m_selected.size();
    for (std::size_t k = 0; k < keyCount; ++k) {
        if ((k & 127) == 0 && !report(0.72f + 0.28f * float(k) / float(std::max<std::size_t>(keyCount, 1)))) {
            // The unfinished table is still held by the unique_ptr and is destroyed on return.
            cancel();
            return false;
        }
        prefetchRows(k);
        const std::size_t at = batch.size();
        // The list grows before its address is taken, since growing could move it.
        batch.resize(at + width);
        assembleRow(m_selected[k], batch.data() + at);
        noteRowsRead(m_selected[k]);
        if (batch.size() >= kRowBatch * width)
            flush();
    }
    // The last batch is rarely full and would otherwise be lost.
    if (!batch.empty())
        flush();
    model->refreshLayout();

    m_result = MergeFilesResult();
    m_result.model = model.release();
    m_result.truncated = m_truncated;
    // The answer is not used: the result is complete, so a cancel at this point comes too late to
    // matter.
    report(1.0f);
    return true;
}
