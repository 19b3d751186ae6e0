#pragma once

#include "core/CharVec.h"
#include "io/JsonText.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class ExportCellReader;
class ExportHeaders;
class TableFileWriter;

// A table without a record column whose named columns have distinct plain names (no "/") that
// do not all read as integers comes out as the tree writer would build it from the paths: an
// array of one object per data row that has any text (also under an empty header), holding its
// non-empty named cells in column order. Written row by row, it needs no paths. Blocks of rows
// are laid out side by side where the store can be read so, and written in order.
class FlatJsonWriter
{
public:
    // The named columns with their names, or none when the table is not flat.
    static std::vector<std::pair<int, QString>> namedColumns(const ExportHeaders& headers, int columnCount);

    FlatJsonWriter(const ExportCellReader& cells, const std::vector<std::pair<int, QString>>& named, bool crlf);

    // The whole document; false once a write failed or progress (the share written, after each
    // block of rows) answered false.
    bool write(TableFileWriter& file, const std::function<bool(float)>& progress = {}) const;
    // The rows from first to end that have any text, a separator between them, into block
    // (emptied first, its room kept).
    void formatRows(int first, int end, QByteArray& block) const;

private:
    struct Member
    {
        int column;
        QByteArray prefix; // indent, escaped name and colon
    };
    struct Present
    {
        const Member* member;
        JsonValueForm form; // Shown: not written from the bytes at once
    };
    template <class Sink>
    void writeRow(Sink& sink, int row, const std::vector<CharVec>& cells, const std::vector<Present>& present,
                  bool first) const;

    const ExportCellReader& m_cells;
    bool m_crlf;
    std::vector<Member> m_members;
    // The layout's pieces around the members, made once by the layout itself.
    QByteArray m_rowOpen;
    QByteArray m_rowClose;
    QByteArray m_separator; // after an item that is not the last
    QByteArray m_lastBreak; // after the last one
};
