// The merge engine's output: the result's columns, its rows, and the in-memory result table.

#include "filetools/MergeRun.h"

#include "data/AbstractDataContainer.h"
#include "model/TableModel.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

CharVec toCharVec(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return CharVec(utf8.constData(), std::size_t(utf8.size()));
}

// Rows handed to the result table at once: few enough to stay small beside the table, many
// enough that the table's row list grows a few times only.
constexpr std::size_t kRowBatch = 16384;

} // namespace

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
            QString name = j < file.headers.size() ? file.headers[j] : QString();
            const bool blank = name.trimmed().isEmpty();
            if (blank)
                name = QStringLiteral("Column %1").arg(j + 1);
            // Blank-header columns of different files never merge with each other.
            const QString identity = includeAll || !blank ? fold(name)
                                                          : fold(QStringLiteral("%1_%2").arg(name).arg(loaded));
            if (m_foldedKeyNames.contains(identity))
                continue;
            if (includeAll) {
                MergeOutputColumn column;
                column.name = MergeFilesExecutor::uniqueColumnName(
                    MergeFilesExecutor::decorateColumnName(name, file.source.filepath, loaded, m_config.column_naming,
                                                           m_config.naming_separator)
                        .trimmed(),
                    names);
                column.origins.emplace_back(loaded, j);
                m_columns.push_back(std::move(column));
                continue;
            }
            const auto found = columnOfIdentity.constFind(identity);
            if (found != columnOfIdentity.constEnd()) {
                m_columns[std::size_t(*found)].origins.emplace_back(loaded, j);
                continue;
            }
            MergeOutputColumn column;
            column.name = MergeFilesExecutor::uniqueColumnName(name.trimmed(), names);
            column.resolved = true;
            column.origins.emplace_back(loaded, j);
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

void MergeRun::findPreferredSource()
{
    m_preferredSource = -1;
    if (m_config.pick_mode != MergePickMode::PreferredFile || m_config.preferred_file.isEmpty())
        return;
    const auto canonical = [](const QString& path) {
        const QFileInfo info(path);
        const QString form = info.canonicalFilePath();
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

void MergeRun::cellForKey(const MergeLoadedSource& file, int key, int column, CharVec& out)
{
    const int row = file.rowFor(key);
    if (row < 0 || row >= file.rows || column < 0 || column >= file.cols) {
        out.clear();
        return;
    }
    displayCell(cellBytes(file, row, column, m_scratch), file.encoding, file.codec, out);
}

QString MergeRun::cellTextForKey(const MergeLoadedSource& file, int key, int column) const
{
    const int row = file.rowFor(key);
    if (row < 0 || row >= file.rows || column < 0 || column >= file.cols)
        return {};
    CharVec scratch;
    return cellText(file, row, column, scratch);
}

void MergeRun::assembleRow(int key, CharVec* out)
{
    const int keyColumns = int(m_config.key_columns.size());
    const bool simple = m_keys.hasSimpleParts(key);
    QStringList parts;
    if (!simple && keyColumns > 0)
        parts = m_keys.parts(key);
    for (int c = 0; c < int(m_columns.size()); ++c) {
        CharVec& cell = out[c];
        if (c < keyColumns) {
            if (simple) {
                const std::string_view part = m_keys.simplePart(key, c);
                cell = CharVec(part.data(), part.size());
            } else {
                cell = c < parts.size() ? toCharVec(parts[c]) : CharVec();
            }
            continue;
        }
        const MergeOutputColumn& column = m_columns[std::size_t(c)];
        if (!column.resolved) {
            const auto [loaded, j] = column.origins.front();
            cellForKey(m_files[std::size_t(loaded)], key, j, cell);
            continue;
        }
        m_candidates.clear();
        for (const auto& [loaded, j] : column.origins)
            m_candidates.push_back({loaded, cellTextForKey(m_files[std::size_t(loaded)], key, j)});
        cell = toCharVec(MergeFilesExecutor::resolveConflict(m_candidates, m_config, m_preferredSource));
    }
}

bool MergeRun::writeModel()
{
    auto model = std::make_unique<TableModel>();
    model->num_header_rows = 1;
    model->highlight_header_rows = true;
    model->setDelimiter(QStringLiteral(","), QStringLiteral(","));
    // The rows go into the table in batches of cells, without a notice per row or cell; the
    // layout is announced once at the end.
    const int width = int(m_columns.size());
    std::vector<CharVec> batch;
    batch.reserve(kRowBatch * std::size_t(width));
    for (const MergeOutputColumn& column : m_columns)
        batch.push_back(toCharVec(column.name));
    const auto flush = [&] {
        model->tableData().appendRowsMoved(batch, width);
        batch.reserve(kRowBatch * std::size_t(width));
    };
    const std::size_t keyCount = m_selected.size();
    for (std::size_t k = 0; k < keyCount; ++k) {
        if ((k & 127) == 0 && !report(0.72f + 0.28f * float(k) / float(std::max<std::size_t>(keyCount, 1)))) {
            cancel();
            return false;
        }
        const std::size_t at = batch.size();
        batch.resize(at + std::size_t(width));
        assembleRow(m_selected[k], batch.data() + at);
        if (batch.size() >= kRowBatch * std::size_t(width))
            flush();
    }
    if (!batch.empty())
        flush();
    model->refreshLayout();

    m_result = MergeFilesResult();
    m_result.model = model.release();
    m_result.truncated = m_truncated;
    report(1.0f);
    return true;
}
