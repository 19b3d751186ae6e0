#pragma once

#include "core/FileParameters.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

class TableData;
class TableModel;

// One side (A or B) of a column comparison. The file parameters describe the file the side's
// table was read from and travel unchanged; the comparison reads only the header rows, the
// column and the table. The two table pointers are borrowed: the table must stay alive and
// unchanged until the worker has answered the request that holds them.
struct CompareColumnsSource
{
    QString filepath;
    QString delimiter;
    EncodingType encoding = EncodingType::UTF8;
    ParsingStandard parsing_standard = ParsingStandard::RFC_4180;
    // Rows at the top that take no part; below 0 counts as 0.
    int header_rows = 1;
    // Model column index; -1: none chosen.
    int column = -1;
    TableModel* model = nullptr;
    TableData* data = nullptr;

    // A side is ready with a table and a column.
    bool isReady() const { return (data || model) && column >= 0; }
    // data, else the TableData of model; null without a table.
    TableData* table() const;
};

// One comparison request.
struct CompareColumnsConfig
{
    CompareColumnsSource source_a;
    CompareColumnsSource source_b;
    bool case_sensitive = false;
    bool trim_whitespace = true;
};

// The answer: the distinct values found only in A, in both and only in B. The lists mean
// nothing when error_message is set or canceled is true.
struct CompareColumnsResult
{
    QStringList a_only;
    QStringList in_both;
    QStringList b_only;
    QString error_message;
    bool canceled = false;
};

Q_DECLARE_METATYPE(CompareColumnsConfig)
Q_DECLARE_METATYPE(CompareColumnsResult)

// Registers "CompareColumnsConfig", "CompareColumnsResult" and "TableModel*" for queued signals.
void registerCompareColumnsMetaTypes();
