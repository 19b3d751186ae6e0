#pragma once

#include "core/FileParameters.h"
#include "io/Conversion.h"
#include "io/ImportSource.h"

#include <QMetaType>
#include <QString>

#include <vector>

class TableModel;

// One table of an export run and the file it is written to; table is its index among the
// tables of the run.
struct ExportJob
{
    const TableModel* model = nullptr;
    LineEndingType lineEnding = LineEndingType::LF;
    QString target;
    int table = 0;
};

// The conversions of an export run, in the order they are made.
struct ExportRequest
{
    ExchangeFormat format = ExchangeFormat::Json;
    std::vector<ExportJob> jobs;
};

// How one table's export ended: written, failed (error says why) or cancelled (not written, the
// old file kept).
struct ExportOutcome
{
    int table = 0;
    QString target;
    bool written = false;
    QString error;
    bool canceled = false;
};

// Every job of the request in order; after a cancel the job it stopped and those after it are
// listed as cancelled.
struct ExportResult
{
    std::vector<ExportOutcome> outcomes;
    bool canceled = false;
};

// Converts the jobs one after another with Conversion::exportTable. progress receives the share
// of all the jobs' cells done (about once per row block) and stops the run by answering false:
// the table at hand is not written and the ones after it are not tried. A job aimed at the
// target of an earlier one is not written either: it would replace that one's file.
ExportResult runExport(const ExportRequest& request, const ExportProgress& progress);

// The cells of the job's table, visible rows times visible columns.
qint64 exportCells(const ExportJob& job);

Q_DECLARE_METATYPE(ExportRequest)
Q_DECLARE_METATYPE(ExportResult)
