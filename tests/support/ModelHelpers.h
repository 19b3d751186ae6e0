#pragma once

#include "core/FilterPattern.h"
#include "model/TableModel.h"
#include "support/Files.h"
#include "support/LoadRequests.h"

#include <QAbstractItemModelTester>
#include <QByteArrayList>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>

#include <climits>
#include <memory>

namespace modeltest {

using support::readFile;
using support::writeFile;

// A CSV of rows x cols cells, each holding row * 10 + column.
inline QByteArray filledTable(int rows, int cols)
{
    QByteArray bytes;
    for (int r = 0; r < rows; ++r) {
        QByteArrayList cells;
        for (int c = 0; c < cols; ++c)
            cells << QByteArray::number(r * 10 + c);
        bytes += cells.join(',') + "\n";
    }
    return bytes;
}

// Qt's model contract checker, failing the test at the first breach.
inline std::unique_ptr<QAbstractItemModelTester> attachTester(TableModel& model)
{
    return std::make_unique<QAbstractItemModelTester>(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

// Loads the file through the model and waits for the (first) end of the load.
inline bool loadAndWait(TableModel& model, const QString& path, bool threaded = false, bool readOnly = false,
                        const QString& delimiter = QStringLiteral(","))
{
    QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
    model.loadFile(support::loadRequest(path, threaded, readOnly, delimiterByte(delimiter)));
    if (finished.isEmpty() && !finished.wait(30000))
        return false;
    return finished.count() == 1;
}

// The visible cells of the first rows x cols of the grid through data(), rows joined by
// '|' and cells by ','.
inline QString gridText(const TableModel& model, int rows, int cols)
{
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << model.data(model.index(r, c)).toString();
        lines << cells.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char('|'));
}

// The whole table of the data layer (visible cells), as gridText.
inline QString tableText(const TableModel& model)
{
    return gridText(model, model.rowCountModel(), model.columnCountModel());
}

// Every stored cell, raw row by raw row in the orientation shown, hidden ones included.
inline QList<QByteArrayList> storedCells(const TableModel& model)
{
    QList<QByteArrayList> cells;
    CharVec bytes;
    for (int r = 0; r < model.rowCountRaw(); ++r) {
        QByteArrayList row;
        for (int c = 0; c < model.columnCountRaw(); ++c) {
            model.tableData().getCellBytesRaw(&bytes, r, c);
            row << QByteArray(bytes.data(), qsizetype(bytes.size()));
        }
        cells << row;
    }
    return cells;
}

// A small table written as one string: rows split at '|', each line ending in CR LF.
inline QByteArray gridCsv(const QString& grid)
{
    QByteArray bytes;
    for (const QString& line : grid.split(QLatin1Char('|')))
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// One column of every raw row, joined by spaces.
inline QString rawColumnText(const TableModel& model, int col)
{
    QStringList out;
    for (int r = 0; r < model.rowCountRaw(); ++r)
        out << model.dataRaw(model.index(r, col)).toString();
    return out.join(QLatin1Char(' '));
}

// A filter on the raw row or column line, compiled.
inline FilterData filterOn(RangeKind kind, int line, const QString& pattern, std::vector<int> exempt = {},
                           bool caseSensitive = false)
{
    FilterData f;
    f.location = Range(line, kind, IndexRaw);
    f.pattern = pattern;
    f.caseSensitive = caseSensitive;
    compileFilterPattern(f);
    f.exemptIndexes = std::move(exempt);
    return f;
}

inline FilterData columnFilter(int col, const QString& pattern, bool caseSensitive = false)
{
    return filterOn(RangeKind::Column, col, pattern, {}, caseSensitive);
}

// A whole row or column in model indexes.
inline Range rowRange(int row) { return Range(row, RangeKind::Row, IndexModel); }
inline Range colRange(int col) { return Range(col, RangeKind::Column, IndexModel); }

// A model cell carrying the text to write there.
inline Range cellWith(int row, int col, const QString& text)
{
    Range r(row, col, IndexModel);
    r.value = text;
    return r;
}

// A copied cell as the clipboard reader gives it: placed relative to the block's first cell.
inline Range copiedCell(int row, int col, const QString& text)
{
    Range r(row, col, IndexNone);
    r.value = text;
    return r;
}

// The rows the data layer holds as hidden.
inline std::vector<int> dataHiddenRows(const TableModel& model)
{
    std::vector<int> out;
    model.tableData().getHiddenRows(&out);
    return out;
}

} // namespace modeltest
