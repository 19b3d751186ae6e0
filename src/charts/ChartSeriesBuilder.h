#pragma once

#include "core/DateTimeUtils.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <utility>
#include <vector>

class TableModel;

// What the cells of one column hold: numbers (with their range) and other non-empty texts.
struct ColumnNumericSummary
{
    bool hasNumbers = false;
    bool hasText = false;
    double min = std::numeric_limits<double>::max();
    double max = -std::numeric_limits<double>::max();
};

// The data rows of a table: model rows from the header rows on.
int firstDataRow(const TableModel* model);
int dataRowCount(const TableModel* model);

ColumnNumericSummary classifyColumn(const TableModel* model, int column);
// The date format of the first cell of the column that reads as a date; empty when none does.
QString detectDateFormat(const TableModel* model, int column);
bool parseDateCell(const QString& text, DateOrderingType order, const QString& format, qint64& msecs);
// Milliseconds per X unit for values in the format: seconds with a time of day, else days.
double dateUnitForFormat(const QString& format);
// Every series reduced to the values at the offsets, in their order.
void keepRows(std::vector<std::vector<float>>& series, const std::vector<int>& rowOffsets);
// The X values of the rows (all rows when rows is null) of an X column with the values of the
// same rows of each Y column, ordered by X ascending; equal Xs keep their order. When yBounds is
// given, it receives each series' least and greatest finite value (max() and -max() when none).
void gatherSortedByX(const std::vector<float>& xColumn, const std::vector<int>* rows,
                     const std::vector<const std::vector<float>*>& yColumns, std::vector<float>& xs,
                     std::vector<std::vector<float>>& series,
                     std::vector<std::pair<double, double>>* yBounds = nullptr);
// The same points in the order of the rows.
void gatherInRowOrder(const std::vector<float>& xColumn, const std::vector<int>* rows,
                      const std::vector<const std::vector<float>*>& yColumns, std::vector<float>& xs,
                      std::vector<std::vector<float>>& series,
                      std::vector<std::pair<double, double>>* yBounds = nullptr);
// Sorts the X values ascending and the series with them (nothing moves when already sorted).
void sortByX(std::vector<float>& xs, std::vector<std::vector<float>>& series);

// The texts of the data rows of a column, in one pass over the data layer.
QStringList readColumnTexts(const TableModel* model, int column);
// The numbers of the data rows of a column (NaN for a cell that is not one), read with the
// table's decimal and grouping characters and currency signs allowed.
std::vector<float> readColumnValues(const TableModel* model, int column);
// Both in one pass over the column: the values of readColumnValues and the summary of
// classifyColumn.
ColumnNumericSummary readColumn(const TableModel* model, int column, std::vector<float>& values);
// The same for several columns in one pass over the rows: the summary of each, and its values
// into values[k] where that is not null (values holds one entry per column).
std::vector<ColumnNumericSummary> readColumns(const TableModel* model, const std::vector<int>& columns,
                                              const std::vector<std::vector<float>*>& values);
// The same conversion of one text.
float convertCellText(const QString& text, const TableModel* model);
