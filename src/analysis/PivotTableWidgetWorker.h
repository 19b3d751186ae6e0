#pragma once

#include "core/Worker.h"

#include <QMetaType>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class TableData;

// What a pivot summarises: the model columns grouped on the left and on top, the data columns,
// their positions in the order left, top, data, and the chosen measures.
struct PivotTableConfig
{
    std::vector<int> left_header_cols;
    std::vector<int> top_header_cols;
    std::vector<int> data_cols;
    std::vector<int> left_header_positions;
    std::vector<int> top_header_positions;
    std::vector<int> data_positions;
    bool sum_enabled = false;
    bool mean_enabled = false;
    bool median_enabled = false;
    bool count_enabled = false;
    bool variance_enabled = false;
    bool std_dev_enabled = false;

    void clear();
    // Fills the three position vectors with their consecutive numbers.
    void fillPositions();
    // Two configurations differ when one of the three column lists differs (order counts).
    bool sameColumns(const PivotTableConfig& other) const;
};

enum PivotTableDataType : int { Sum = 0, Mean = 1, Median = 2, Count = 3, Variance = 4, StdDev = 5, NoMeasure = 6 };
QString pivotDataTypeName(PivotTableDataType type);

// The six measures of one group in one data column.
struct StatParams
{
    double sum = 0;
    double mean = 0;
    double median = 0;
    int count = 0;
    double variance = 0;
    double std_dev = 0;
};

// Group key (left texts, then top texts) to one record per data column.
using headers_values_map = std::map<std::vector<QString>, std::vector<StatParams>>;

// A finished grouping: the measures of every group, and the distinct left and top value
// combinations in the order the tables show them, taken from the groups themselves.
struct PivotResult
{
    headers_values_map values;
    std::vector<std::vector<QString>> leftSets;
    std::vector<std::vector<QString>> topSets;
};
using PivotResultPtr = std::shared_ptr<const PivotResult>;

// One run: the table, the configuration, and the store's columns of its three lists.
struct PivotRequest
{
    TableData* tableData = nullptr;
    PivotTableConfig config;
    std::vector<int> rawLeft;
    std::vector<int> rawTop;
    std::vector<int> rawData;
    // Raw rows above the data (the table's header rows); hidden rows are never read.
    int headerRows = 0;
    // The table's number format: numbers read here as the statistics read them.
    char decimalSeparator = '.';
    char groupSeparator = ',';
    // The header sets' order follows the table's row sort, with or without case.
    bool caseSensitive = true;
    // The threads that read and measure; unset: as many as the processors and the rows call
    // for. One reads the rows in order on the worker's thread.
    std::optional<int> threads;
};

Q_DECLARE_METATYPE(PivotTableConfig)
Q_DECLARE_METATYPE(PivotResultPtr)
Q_DECLARE_METATYPE(PivotRequest)

// The texts through the hasher keyed by the process's random key: they are the file's.
std::size_t hashHeaderValues(const std::vector<QString>& values);

// Groups the visible data rows of a table by their left and top texts while reading the store
// once (PivotGrouping.h), then computes each group's measures: the mean and the variance over
// the numbers found, the count over the group's rows.
class PivotTableWidgetWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

    // The measures of one data column of one group; count is the group's number of rows. The
    // values are reordered.
    static StatParams measures(std::vector<double>& values, int count);

public slots:
    void computePivotTableData(PivotRequest request);

signals:
    // completed is false when cancelled; the result is then empty.
    void finishedSignal(bool completed, PivotResultPtr result, PivotTableConfig config);
};
