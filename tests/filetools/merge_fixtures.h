#pragma once

// Fixture files and result rendering for the merge tests.

#include "filetools/MergeFilesConfig.h"
#include "model/TableModel.h"
#include "support/Files.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace mergetest {

// Writes text (LF lines) as dir/name and returns its path (folders are created as needed).
inline QString writeFixture(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    support::writeFile(path, text);
    return path;
}

inline MergeFilesSource sourceFor(const QString& path, int headerRows = 1)
{
    MergeFilesSource source;
    source.filepath = path;
    source.extension = QStringLiteral("csv");
    source.delimiter = QStringLiteral(",");
    source.header_rows = headerRows;
    return source;
}

// The rows of the model's data, cells joined by ';'.
inline QStringList rowsOf(const TableModel& model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCountModel(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCountModel(); ++c)
            cells << model.tableData().getData(r, c).toString();
        rows << cells.join(QLatin1Char(';'));
    }
    return rows;
}

// The files of the temporary folder that a spill could have left.
inline QStringList spillFiles()
{
    return QDir::temp().entryList({QStringLiteral("Quillgrid_Merge_*.csv")}, QDir::Files);
}

} // namespace mergetest
