#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TableModel;

// The cells of a small table, row by row; rows may be shorter than others.
using TableRows = std::vector<QStringList>;

// Where a header row was found: its index (-1 when none) and, for each name
// asked for, its column in that row (-1 where it does not stand).
struct HeaderMatch
{
    int row = -1;
    std::vector<int> columns;

    bool found() const { return row >= 0; }
    bool has(int name) const { return columns[std::size_t(name)] >= 0; }
    // The cell of that name in a row; empty when the row is short or the name absent.
    QString cell(const QStringList& cells, int name) const;
};

// The first of the first maxRows rows in which at least minMatches of the names
// (all of them for -1) stand as whole cell texts, looking at the first maxCols
// cells only. A name standing twice takes its last column.
HeaderMatch findHeaderRow(const TableRows& rows, const QStringList& names, int minMatches, int maxRows = 100,
                          int maxCols = 100);
// The same search for the first row where all the names at the required
// positions stand; the others are looked up in that row.
HeaderMatch findHeaderRowWith(const TableRows& rows, const QStringList& names, const std::vector<int>& required,
                              int maxRows = 100, int maxCols = 100);

// Every cell of a model's data, read through its item interface.
TableRows tableRows(const TableModel& model);
// Writes the non-empty cells into an empty model; it grows to hold them.
void fillTable(TableModel& model, const TableRows& rows);

// Loads a preference file the way every reader does: comma, UTF-8, RFC 4180,
// editable, no row limit, on this thread. A missing file gives an empty table.
void loadPreferenceTable(TableModel& model, const QString& path);
TableRows readPreferenceTable(const QString& path);
// Saves through a staging file, so a failed write leaves the old file; the
// written file is the owner's only. A failure is told on stderr.
bool writePreferenceTable(TableModel& model, const QString& path);
bool writePreferenceTable(const TableRows& rows, const QString& path);

// True when the file exists and holds at least one byte.
bool hasContent(const QString& path);
// Keeps a preference file that could not be read beside it as
// "<name>.unreadable.csv" before it is replaced. False when the copy failed.
bool keepUnreadableCopy(const QString& path);
QString unreadableCopyPath(const QString& path);
