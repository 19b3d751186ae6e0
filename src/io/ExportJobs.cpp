/*
 * Turns a request into one outcome per job, in request order, on the calling thread. Each job gets
 * its own Conversion and a share of the progress by cell count. Once a cancel is set in the
 * result, the loop still visits the jobs left, but only to list them as cancelled.
 */
#include "io/ExportJobs.h"

#include "model/TableModel.h"

#include <QCoreApplication>
#include <QStringList>

qint64 exportCells(const ExportJob& job)
{
    // Widened before multiplying, so that a large table does not overflow int.
    return qint64(job.model->rowCountModel()) * qint64(job.model->columnCountModel());
}

ExportResult runExport(const ExportRequest& request, const ExportProgress& progress)
{
    // Each job weighs its cells, and one more so that an empty table still counts.
    double total = 0;
    for (const ExportJob& job : request.jobs)
        total += double(exportCells(job)) + 1;
    ExportResult result;
    QStringList used;
    double before = 0;
    for (const ExportJob& job : request.jobs) {
        const double weight = double(exportCells(job)) + 1;
        ExportOutcome outcome{job.table, job.target, false, QString(), false};
        // A cancel between two tables ends the run there.
        if (!result.canceled && progress && !progress(float(before / total)))
            result.canceled = true;
        if (result.canceled) {
            outcome.canceled = true;
        } else if (used.contains(job.target)) {
            outcome.error =
                QCoreApplication::translate("ExportRun", "Another table of this export is written to this file.");
        } else {
            // Jobs of 99 and 299 cells weigh 100 and 300, so halfway through the second reports
            // (100 + 150) / 400 = 0.625.
            const ExportProgress share = [&](float done) {
                return !progress || progress(float((before + weight * double(done)) / total));
            };
            Conversion conversion;
            outcome.written = conversion.exportTable(request.format, *job.model, job.lineEnding, job.target, share);
            outcome.canceled = conversion.wasCanceled();
            result.canceled = outcome.canceled;
            if (!outcome.written && !outcome.canceled)
                outcome.error = conversion.errorString();
            // Noted after a failed conversion too, so a later job with this target is refused
            // either way.
            used << job.target;
        }
        result.outcomes.push_back(outcome);
        before += weight;
    }
    return result;
}
