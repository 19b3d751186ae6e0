/*
 * Turns small preference tables into plain rows of cells and back, leaving parsing and saving to a
 * TableModel. Reading loads the file into a temporary model and copies out its cells, in which a
 * header search then finds the columns by name. Writing goes the other way: rows fill an empty
 * model, which is saved and then restricted to its owner. The functions share no state, so a
 * caller that wants to keep an unreadable file must copy it before writing over the same path.
 */
#include "app/PreferenceTable.h"

#include "core/TableFileWriter.h"
#include "model/TableModel.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

void reportPreferenceProblem(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

QString HeaderMatch::cell(const QStringList& cells, int name) const
{
    // The name is a position in the list given to the search, not a column number, and must lie
    // within that list.
    const int column = columns[std::size_t(name)];
    return column >= 0 && column < cells.size() ? cells[column] : QString();
}

namespace {

using HeaderTest = std::function<bool(const std::vector<int>&)>;

// Both public searches run through this scan and differ only in the accept test. Columns are
// collected afresh for each row, so names spread over two rows never add up to one header.
HeaderMatch searchHeaderRow(const TableRows& rows, const QStringList& names, const HeaderTest& accept, int maxRows,
                            int maxCols)
{
    const int lastRow = std::min(int(rows.size()), maxRows);
    for (int r = 0; r < lastRow; ++r) {
        const QStringList& cells = rows[std::size_t(r)];
        const int width = std::min(int(cells.size()), maxCols);
        std::vector<int> columns(std::size_t(names.size()), -1);
        for (qsizetype n = 0; n < names.size(); ++n) {
            // Going from right to left makes the first hit the last column: in "A,B,A" the name
            // "A" gets 2.
            for (int c = width - 1; c >= 0; --c) {
                if (cells[c] == names[n]) {
                    columns[std::size_t(n)] = c;
                    break;
                }
            }
        }
        if (accept(columns))
            return HeaderMatch{r, std::move(columns)};
    }
    // The columns keep their full length even without a match, so has() and cell() can still index
    // them.
    return HeaderMatch{-1, std::vector<int>(std::size_t(names.size()), -1)};
}

} // namespace

HeaderMatch findHeaderRow(const TableRows& rows, const QStringList& names, int minMatches, int maxRows,
                          int maxCols)
{
    // With six names, -1 needs 6 matches. A minimum of 0 is raised to 1, otherwise a row holding
    // none of the names would pass.
    const int needed = std::max(minMatches < 0 ? int(names.size()) : minMatches, 1);
    return searchHeaderRow(
        rows, names,
        [needed](const std::vector<int>& columns) {
            return std::count_if(columns.begin(), columns.end(), [](int c) { return c >= 0; }) >= needed;
        },
        maxRows, maxCols);
}

HeaderMatch findHeaderRowWith(const TableRows& rows, const QStringList& names, const std::vector<int>& positions,
                              int maxRows, int maxCols)
{
    return searchHeaderRow(
        rows, names,
        [&positions](const std::vector<int>& columns) {
            // An empty list of positions accepts the first row looked at, whatever it holds.
            return std::all_of(positions.begin(), positions.end(),
                               [&columns](int p) { return columns[std::size_t(p)] >= 0; });
        },
        maxRows, maxCols);
}

TableRows tableRows(const TableModel& model)
{
    const int rowCount = model.rowCountRaw();
    const int columnCount = model.columnCountRaw();
    // A negative count would become a huge size when converted to unsigned.
    TableRows rows(std::size_t(std::max(rowCount, 0)));
    for (int r = 0; r < rowCount; ++r) {
        QStringList& cells = rows[std::size_t(r)];
        cells.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c)
            cells.append(model.data(model.index(r, c), Qt::DisplayRole).toString());
    }
    return rows;
}

void fillTable(TableModel& model, const TableRows& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // Skipped cells never reach the model, so trailing empty cells do not widen the table
            // by themselves.
            if (!cells[c].isEmpty())
                model.setData(model.index(int(r), int(c)), cells[c], Qt::EditRole);
        }
    }
}

void loadPreferenceTable(TableModel& model, const QString& path)
{
    LoadRequest request;
    request.filePath = path;
    model.loadFile(request);
}

TableRows readPreferenceTable(const QString& path)
{
    TableModel model;
    loadPreferenceTable(model, path);
    return tableRows(model);
}

bool writePreferenceTable(TableModel& model, const QString& path)
{
    if (!model.saveFileAs(path, true, false)) {
        reportPreferenceProblem(QStringLiteral("Quillgrid: could not write \"%1\"; the file on disk was left as it was.").arg(path));
        return false;
    }
    QFile::setPermissions(path, kOwnerOnly);
    return true;
}

bool writePreferenceTable(const TableRows& rows, const QString& path)
{
    TableModel model;
    fillTable(model, rows);
    return writePreferenceTable(model, path);
}

bool hasContent(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

QString unreadableCopyPath(const QString& path)
{
    const QFileInfo info(path);
    // Only the last suffix is split off: "my.settings.csv" becomes "my.settings.unreadable.csv",
    // in the same folder.
    return info.dir().filePath(info.completeBaseName() + QLatin1String(".unreadable.") + info.suffix());
}

bool keepUnreadableCopy(const QString& path)
{
    const QString copy = unreadableCopyPath(path);
    TableFileWriter writer;
    // The chain stops at the first failure, so the commit runs only after the whole copy
    // succeeded.
    if (!writer.open(copy, true) || !writer.copyFrom(path) || !writer.commit()) {
        reportPreferenceProblem(QStringLiteral("Quillgrid: could not keep a copy of \"%1\".").arg(path));
        return false;
    }
    QFile::setPermissions(copy, kOwnerOnly);
    return true;
}
