#pragma once

#include "core/CharVec.h"

#include <QString>

#include <vector>

class JsonOutput;
class TableModel;

// A table's visible cells as the exports read them, by model position: the stored bytes where
// they are the text the table shows, the shown text otherwise (a drawn preview is not a cell's
// text).
class ExportCellReader
{
public:
    explicit ExportCellReader(const TableModel& model);

    QString at(int row, int column) const;
    CharVec bytes(int row, int column) const;
    // Whether the cell shows no text, from its stored bytes where they tell (no text decoded).
    bool isEmpty(int row, int column) const { return isEmpty(row, column, bytes(row, column)); }
    bool isEmpty(int row, int column, const CharVec& bytes) const;
    int rows() const;
    int columns() const;
    // Whether stored bytes are UTF-8, so that a cell can go out as its bytes.
    bool bytesAreUtf8() const { return m_utf8Bytes; }
    // Whether cells may be read from several threads at once: the loaded store is read in place
    // and text is decoded without a codec of the table's.
    bool readsInParallel() const { return m_parallel; }

    // The cell as a JSON value: a JSON number and exactly true, false or null bare, any other
    // text as an escaped string.
    void writeJson(JsonOutput& out, int row, int column) const { writeJson(out, row, column, bytes(row, column)); }
    // The same from the cell's stored bytes, already read.
    void writeJson(JsonOutput& out, int row, int column, const CharVec& bytes) const;
    // The same from the cell's shown text.
    void writeShownJson(JsonOutput& out, int row, int column) const;

private:
    const TableModel& m_model;
    bool m_utf8Bytes;
    bool m_parallel;
};

// The header row as both exports read it: a leading run of attribute headers ("_") and lone
// "/" may come before the record column (a header ending in "/"); empty headers are passed over.
class ExportHeaders
{
public:
    explicit ExportHeaders(const ExportCellReader& cells);
    QString at(int column) const { return m_cells.rows() > 0 ? m_cells.at(0, column) : QString(); }

    int recordColumn = -1;
    // Every attribute header's column, and every other non-empty one but the record column.
    std::vector<int> attributeColumns;
    std::vector<int> valueColumns;

private:
    const ExportCellReader& m_cells;
};
