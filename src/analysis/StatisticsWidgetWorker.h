#pragma once

#include "analysis/ColumnStatisticsEngine.h"
#include "analysis/TableRowCursor.h"
#include "core/Worker.h"

#include <QMetaType>
#include <QString>

#include <exception>
#include <span>
#include <vector>

class TableData;

// One statistics request: whole raw columns below the header rows (hidden rows passed over),
// or, when cellGroups is not empty, explicit groups of cells, one result per group.
struct StatisticsParams
{
    TableData* tableData = nullptr;
    std::vector<QString> titles;
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
    std::vector<int> rawColumns;
    int headerRows = 0;
    std::vector<CellGroup> cellGroups;
};

Q_DECLARE_METATYPE(StatisticsParams)
Q_DECLARE_METATYPE(ColumnStatistics)
Q_DECLARE_METATYPE(std::vector<ColumnStatistics>)

class StatsSortCanceledException : public std::exception
{
public:
    const char* what() const noexcept override { return "Stats sort operation cancelled by user"; }
};

// Computes the statistics of numeric cells on the statistics tab's thread. Every request
// ends in one finishedSignal; a cancelled one with completed false.
class StatisticsWidgetWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

    // One whole column, its rows read in slices side by side.
    ColumnStatistics computeColumnStatistics(int column, int raw_column, const QString& title, TableData* table_data,
                                             int header_rows, char decimal, char thousands);
    ColumnStatistics computeCellGroupStatistics(int column, const QString& title, TableData* table_data,
                                                const CellGroup& group, char decimal, char thousands);
    // The statistics of the values, which it reorders (the ranks the percentiles read in their
    // sorted places); on a cancel during the selection the order statistics stay 0.
    ColumnStatistics computeStatisticsFromValues(int column, const QString& title, std::vector<double>& values);

public slots:
    void computeStatistics(StatisticsParams params);

signals:
    void finishedSignal(bool completed, std::vector<ColumnStatistics> results);

private:
    // Several whole columns: their numbers read in one pass over the rows (each row's cells once
    // for all of them, slices of rows side by side), then the columns' statistics side by side.
    void computeWholeColumns(const StatisticsParams& params);
    // computeStatisticsFromValues on any list of values.
    ColumnStatistics statisticsOfValues(int column, const QString& title, std::span<double> values);
    // Sets the sub-range to [stage start + span * from / 100, stage start + span * to / 100].
    void setStageShare(int from, int to);
    // Passes on the share of work done (a report when one is due); false once cancelled.
    bool reportShare(float share);
};

// The counting comparison of the statistics' rank selection: every 65,536 comparisons it reports the
// share of the expected count and throws when the run was cancelled.
struct CountingLess
{
    Worker* worker = nullptr;
    quint64* counter = nullptr;
    quint64 expected = 1;
    bool operator()(double a, double b) const;
};
