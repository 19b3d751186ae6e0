#pragma once

#include "core/Range.h"

#include <QStringList>

#include <vector>

// Groups of single cells as "r,c r,c|r,c": groups separated by '|', cells by row and column.
inline QString cellGroupsText(const std::vector<RangeVector>& groups)
{
    QStringList out;
    for (const RangeVector& group : groups) {
        QStringList cells;
        for (const Range& cell : group.ranges)
            cells << QStringLiteral("%1,%2").arg(cell.row1).arg(cell.col1);
        out << cells.join(QLatin1Char(' '));
    }
    return out.join(QLatin1Char('|'));
}
