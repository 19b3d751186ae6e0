#pragma once

// Tables for the chart tests: a CSV written to a temporary folder and loaded through the model,
// its first row the header.

#include "support/ModelHelpers.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace charttest {

struct LoadedTable
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TableModel> model;
};

// rows split at '|', cells at ','.
inline LoadedTable loadTable(const QString& grid, NumberFormatType format = DOT_DECIMAL,
                             const QString& delimiter = QStringLiteral(","),
                             const QString& fileName = QStringLiteral("table.csv"))
{
    LoadedTable table;
    table.dir = std::make_unique<QTemporaryDir>();
    const QString path = table.dir->filePath(fileName);
    QByteArray bytes;
    for (const QString& line : grid.split(QLatin1Char('|')))
        bytes += line.toUtf8() + "\n";
    support::writeFile(path, bytes);
    table.model = std::make_unique<TableModel>();
    table.model->number_format = format;
    modeltest::loadAndWait(*table.model, path, false, false, delimiter);
    table.model->num_header_rows = 1;
    return table;
}

// X = 1..10, Y = 2X, Z = X^2 and a text column.
inline QString xyzGrid()
{
    QStringList lines{QStringLiteral("X,Y,Z,Label")};
    for (int x = 1; x <= 10; ++x)
        lines << QStringLiteral("%1,%2,%3,%4").arg(x).arg(2 * x).arg(x * x).arg(QChar('a' + (x - 1) % 3));
    return lines.join(QLatin1Char('|'));
}

inline void selectColumns(TableModel& model, std::initializer_list<int> columns)
{
    std::vector<Range> ranges;
    for (int c : columns)
        ranges.push_back(modeltest::colRange(c));
    // The current cell in the first column's first row, as a click on its header leaves it.
    const int first = columns.size() ? *columns.begin() : 0;
    model.setSelectionWithMainCell(Range(0, first, IndexModel), RangeVector(ranges));
}

// How many pixels of the image are within a small distance of the colour.
inline int pixelsNear(const QImage& image, const QColor& colour, int tolerance = 8)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

} // namespace charttest
