#pragma once

// Tables of named cells with hidden lines and filters, shared by the tests of the document's
// hidden lines and filters and those of the view that reach them.

#include "core/FilterPattern.h"
#include "model/TableModel.h"
#include "support/NamedCells.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace support {

inline QList<int> qlist(const std::vector<int>& v)
{
    return QList<int>(v.begin(), v.end());
}

// rows x cols cells "r<row>c<col>", the listed raw columns empty below row 0.
inline QByteArray hiddenTable(int rows, int cols, const QList<int>& emptyCols = {})
{
    return namedCells(rows, cols, [&](int r, int c, const QByteArray& name) {
        return r > 0 && emptyCols.contains(c) ? QByteArray() : name;
    });
}

// A filter on the raw column with the pattern, compiled.
inline FilterData rawColumnFilter(int rawCol, const QString& pattern)
{
    FilterData filter;
    filter.location = Range(rawCol, RangeKind::Column, IndexRaw);
    filter.pattern = pattern;
    compileFilterPattern(filter);
    return filter;
}

// The filters as "column:pattern".
inline QStringList patterns(const TableModel& model)
{
    QStringList out;
    for (const FilterData& filter : model.getFilters())
        out << QStringLiteral("%1:%2").arg(filter.location.col1).arg(filter.pattern);
    return out;
}

// Column 0 of every visible row.
inline QStringList firstColumn(const TableModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCountModel(); ++r)
        out << model.data(model.index(r, 0)).toString();
    return out;
}

} // namespace support
