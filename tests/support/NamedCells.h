#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <functional>

namespace support {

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

} // namespace support
