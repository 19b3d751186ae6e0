#pragma once

#include <QString>
#include <QStringList>

namespace support {

// Rows 0..rows-1 of one column of a fixture's table, joined by ','.
template <typename Fixture>
QString columnText(const Fixture& f, int col, int rows)
{
    QStringList cells;
    for (int r = 0; r < rows; ++r)
        cells << f.cell(r, col);
    return cells.join(QLatin1Char(','));
}

// Columns 0..cols-1 of one row, joined by ','.
template <typename Fixture>
QString rowText(const Fixture& f, int row, int cols)
{
    QStringList cells;
    for (int c = 0; c < cols; ++c)
        cells << f.cell(row, c);
    return cells.join(QLatin1Char(','));
}

} // namespace support
