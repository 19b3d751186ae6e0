#pragma once

// Small tables for the TableData tests: loading a CSV text and printing what the model and the
// container hold.

#include "support/TableDataHelpers.h"

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace grid {

inline std::vector<int> vec(const QList<int>& list)
{
    return std::vector<int>(list.begin(), list.end());
}
inline QList<int> qlist(const std::vector<int>& v)
{
    return QList<int>(v.begin(), v.end());
}

// Loads LF-separated CSV text into the table, directly, in memory (0) or read-only (1).
// The inverse of a permutation: out[order[i]] = i.
inline std::vector<int> inverted(const std::vector<int>& order)
{
    std::vector<int> out(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        out[std::size_t(order[i])] = int(i);
    return out;
}

inline bool loadText(TableData& table, const QTemporaryDir& dir, const QByteArray& csv, int readOnlyMode = 0)
{
    static int counter = 0;
    const QString path = dir.filePath(QStringLiteral("grid%1.csv").arg(++counter));
    if (!testing::writeAll(path, csv))
        return false;
    table.setLineEnding(1);
    return testing::loadAndWait(table, path, false, readOnlyMode);
}

// r rows of c cells, each named by its column letter and row number ("a0,b0|a1,b1").
inline QByteArray numbered(int rows, int cols)
{
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c)
                csv += ',';
            csv += char('a' + c) + QByteArray::number(r);
        }
        csv += '\n';
    }
    return csv;
}

// The table as the model shows it: rows joined by '|', cells by ','.
inline QString modelText(const TableData& table)
{
    QStringList rows;
    for (int r = 0; r < table.numModelRows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.numModelCols(); ++c)
            cells << table.getData(r, c).toString();
        rows << cells.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|'));
}

// The container's cells in its own orientation, hidden ones included.
inline QString containerText(const TableData& table)
{
    QStringList rows;
    for (int r = 0; r < table.numRawRows(true); ++r) {
        QStringList cells;
        for (int c = 0; c < table.numRawCols(true); ++c)
            cells << bytesToString(table.container()->getCell(r, c, false), table.format().encoding, table.textCodec());
        rows << cells.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|'));
}

} // namespace grid
