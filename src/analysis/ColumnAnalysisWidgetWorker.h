#pragma once

#include "core/Worker.h"

#include <QHash>
#include <QMetaType>
#include <QString>

#include <vector>

class TableData;

struct ColumnAnalysisParams
{
    TableData* tableData = nullptr;
    std::vector<QString> titles;
    std::vector<int> rawColumns;
    int headerRows = 0;
};

struct ColumnAnalysisResult
{
    int column = 0; // position in the run: the result grid's column
    QString title;
    int fieldCount = 0;
    int nonEmptyCount = 0;
    int emptyCount = 0;
    int minimumLength = 0;
    int maximumLength = 0;
    int valueTypes = 0; // 1 numeric, 2 date, 4 text
};

Q_DECLARE_METATYPE(ColumnAnalysisParams)
Q_DECLARE_METATYPE(ColumnAnalysisResult)
Q_DECLARE_METATYPE(std::vector<ColumnAnalysisResult>)

// The kind of value of texts (accumulateValueType's flag), with the answers for texts that
// need the date reader remembered, so that a column of repeated codes parses each code once.
class ValueTypeCache
{
public:
    // The flag of one non-empty text: 1, 2 or 4.
    int typeOf(const QString& text);

    static constexpr int kMaxEntries = 65536;

private:
    QHash<QString, int> m_dateAnswers;
};

// Counts the filled fields, field lengths and kinds of values of whole columns on the column
// analysis tab's thread.
class ColumnAnalysisWidgetWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

    ColumnAnalysisResult analyseColumn(int column, int raw_column, const QString& title, TableData* table_data,
                                       int header_rows);

public slots:
    void computeAnalysis(ColumnAnalysisParams params);

signals:
    void finishedSignal(bool completed, std::vector<ColumnAnalysisResult> results);
};
