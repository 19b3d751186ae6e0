#pragma once

#include "analysis/TableRowCursor.h"
#include "core/Worker.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <string>
#include <vector>

class TableData;

struct UniqueValuesParams
{
    TableData* tableData = nullptr;
    std::vector<QString> columnTitles;
    std::vector<int> rawColumns;
    int headerRows = 0;
    bool excludeEmptyCells = false;
};

// One distinct value (one text per analysed column) with its count and share of the counted rows.
struct UniqueValueResult
{
    std::vector<QString> values;
    int count = 0;
    double percent = 0;
};

// The distinct values of one run, in result order. The cells are kept as the bytes they have
// in the file and decoded when asked for, so a column of a million different values costs a
// few bytes per value beside its text.
class UniqueValues
{
public:
    int size() const { return int(m_order.size()); }
    int columnCount() const { return m_columns; }
    int count(int result) const { return m_counts[std::size_t(m_order[std::size_t(result)])]; }
    double percent(int result) const;
    int maxCount() const { return m_maxCount; }
    // Rows that were counted: the denominator of the percentages.
    std::int64_t countedRows() const { return m_counted; }
    QString text(int result, int column) const;
    UniqueValueResult record(int result) const;
    std::vector<UniqueValueResult> records() const;

private:
    friend class UniqueValuesCounter;
    friend class UniqueValuesWidgetWorker;

    // The bytes of cell `column` of entry `entry`.
    std::string_view cellBytes(int entry, int column) const;

    CellDecoder m_decoder;
    int m_columns = 0;
    // Keys: per entry the cells' bytes, each led by its length (4 bytes).
    std::string m_keys;
    std::vector<std::uint64_t> m_keyStarts; // one per entry, plus the end
    std::vector<int> m_counts;              // per entry
    std::vector<int> m_order;               // result -> entry
    std::int64_t m_counted = 0;
    int m_maxCount = 0;
};
using UniqueValuesPtr = std::shared_ptr<const UniqueValues>;

Q_DECLARE_METATYPE(UniqueValuesParams)
Q_DECLARE_METATYPE(UniqueValueResult)
Q_DECLARE_METATYPE(std::vector<UniqueValueResult>)
Q_DECLARE_METATYPE(UniqueValuesPtr)

class UniqueValuesSortCanceledException : public std::exception
{
public:
    const char* what() const noexcept override { return "Unique values sort operation cancelled by user"; }
};

// Counts the distinct values of chosen columns on the unique values tab's thread: each visible
// data row's tuple is counted into a hash while the store is read (time linear in the rows,
// memory in the distinct values); the distinct values are then put in descending plain text
// order of their first column (ties by the next columns).
class UniqueValuesWidgetWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

public slots:
    void computeUniqueValues(UniqueValuesParams params);

signals:
    // completed is false when cancelled or without a table; results are then empty.
    void finishedSignal(bool completed, UniqueValuesPtr results, int max_count);
};
