#pragma once

#include "model/TableModel.h"
#include "support/NamedCells.h"

#include <QStringList>

namespace viewtest {

using support::namedCells;

// The selection as text: "kind:r1,c1-r2,c2" per range ("*" for an open end), and the main
// cell after "@".
inline QString selectionText(const TableModel& model)
{
    QStringList parts;
    // An end at or past the grid's last line reads "*".
    const auto rowEnd = [&](int v) { return v >= model.rowCount() - 1 ? QStringLiteral("*") : QString::number(v); };
    const auto colEnd = [&](int v) { return v >= model.columnCount() - 1 ? QStringLiteral("*") : QString::number(v); };
    for (const Range& r : model.getSelection().ranges) {
        static const char* const kinds[] = {"cell", "row", "col", "block", "all"};
        if (r.kind == RangeKind::Cell) {
            parts << QStringLiteral("cell:%1,%2").arg(r.row1).arg(r.col1);
            continue;
        }
        parts << QStringLiteral("%1:%2,%3-%4,%5")
                     .arg(QLatin1String(kinds[r.kind]))
                     .arg(r.row1)
                     .arg(r.col1)
                     .arg(rowEnd(r.row2), colEnd(r.col2));
    }
    const Range main = model.getMainCell();
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" @%1,%2").arg(main.row1).arg(main.col1);
}

} // namespace viewtest
