#pragma once

#include "model/TableModel.h"

#include <QByteArrayList>
#include <QStringList>

#include <functional>

namespace viewtest {

// A CSV of rows x cols cells named "r<row>c<col>"; adjust, when given, turns a cell's name into
// the text it holds instead (an empty text for an empty cell).
inline QByteArray namedCells(int rows, int cols,
                             const std::function<QByteArray(int row, int col, const QByteArray& name)>& adjust = {})
{
    QByteArray bytes;
    for (int r = 0; r < rows; ++r) {
        QByteArrayList cells;
        for (int c = 0; c < cols; ++c) {
            const QByteArray name = "r" + QByteArray::number(r) + "c" + QByteArray::number(c);
            cells << (adjust ? adjust(r, c, name) : name);
        }
        bytes += cells.join(',') + "\n";
    }
    return bytes;
}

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
