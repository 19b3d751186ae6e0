#pragma once

#include "analysis/TableRowCursor.h"
#include "core/Worker.h"

#include <QMetaType>
#include <QString>

#include <exception>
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

struct ColumnStatistics
{
    int column = 0; // position in the run: the result grid's column
    QString title;
    bool hasData = false;
    int count = 0;
    double sum = 0;
    double mean = 0;
    double variance = 0; // population variance (divisor n)
    double standardDeviation = 0;
    double median = 0;
    double minimum = 0;
    double maximum = 0;
    double percentile20 = 0;
    double percentile40 = 0;
    double percentile60 = 0;
    double percentile80 = 0;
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

    ColumnStatistics computeColumnStatistics(int column, int raw_column, const QString& title, TableData* table_data,
                                             int header_rows, char decimal, char thousands);
    ColumnStatistics computeCellGroupStatistics(int column, const QString& title, TableData* table_data,
                                                const CellGroup& group, char decimal, char thousands);
    // The statistics of the values, which it sorts; on a cancel during the sort the order
    // statistics stay 0.
    ColumnStatistics computeStatisticsFromValues(int column, const QString& title, std::vector<double>& values);

public slots:
    void computeStatistics(StatisticsParams params);

signals:
    void finishedSignal(bool completed, std::vector<ColumnStatistics> results);

private:
    // Sets the sub-range to [stage start + span * from / 100, stage start + span * to / 100].
    void setStageShare(int from, int to);
};

// The counting comparison of the statistics sort: every 65,536 comparisons it reports the
// share of the expected count and throws when the run was cancelled.
struct CountingLess
{
    Worker* worker = nullptr;
    quint64* counter = nullptr;
    quint64 expected = 1;
    bool operator()(double a, double b) const;
};
