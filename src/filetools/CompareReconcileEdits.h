#pragma once

#include "core/Range.h"
#include "document/TableEditStep.h"
#include "filetools/CompareColumnsTypes.h"

#include <QStringList>

#include <vector>

class TableModel;

// The compare window's reconciling edits of the tables: each edit is one step for the caller
// to hand to the table's document (TableDocument::pushEditStep), empty when it would change
// nothing.
// Values are matched as the comparison matched them (trimmed and lower-cased as its options
// say); header rows are never matched; a key on several rows uses the last of them.
class CompareReconcileEdits
{
public:
    struct Side
    {
        TableModel* model = nullptr;
        int column = -1;
        int header_rows = 1;
    };
    struct Options
    {
        bool case_sensitive = false;
        bool trim_whitespace = true;
    };

    // A side of the request as the edits take it (the table the caller found for it).
    static Side side(TableModel* model, const CompareColumnsSource& source);
    static Options options(const CompareColumnsConfig& config);
    // Whether the side's column is one of its table's visible columns.
    static bool hasColumn(const Side& side);

    // Visible rows (model indices) from the header rows on whose compared cell matches a value.
    static std::vector<int> matchingRows(const Side& side, const QStringList& values, const Options& options);

    // Removes the matching rows.
    static TableEditStep removeRows(const Side& side, const QStringList& values, const Options& options);
    // The matching cells of the compared column, in row order, the first holding the main cell.
    static RangeVector matchingCells(const Side& side, const QStringList& values, const Options& options);
    // Appends one row per value to the target, the value in its compared column; with a source
    // table, columns of the same header name are filled from the source's row of that value
    // (merge_all_columns) and the source's other columns are appended and filled
    // (add_missing_columns).
    static TableEditStep addValues(const Side& target, const Side& source, const QStringList& values,
                                   bool merge_all_columns, bool add_missing_columns, const Options& options);
    // Copies the source's other columns into the target's rows that hold the same values:
    // into columns of the same header name, and into appended columns for the rest when
    // add_missing_columns is set.
    static TableEditStep mergeColumns(const Side& source, const Side& target, const QStringList& values,
                                      bool add_missing_columns, const Options& options);
};
