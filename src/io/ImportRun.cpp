/*
 * Converts the jobs one after another with a single Conversion and scales the progress of each
 * into its share of the whole run. A failed source is recorded and the next one still runs; a
 * cancel ends the loop, and jobs not reached get no outcome.
 */
#include "io/ImportRun.h"

#include "io/Conversion.h"

QStringList ImportResult::writtenPaths() const
{
    QStringList paths;
    for (const ImportJobOutcome& outcome : outcomes)
        if (outcome.status == TableImportStatus::Written)
            paths << outcome.outputPath;
    return paths;
}

ImportResult runImport(const ImportRequest& request, const ImportProgress& progress)
{
    double total = 0;
    // The extra 1 lets an empty text count and keeps the total above zero.
    for (const ImportJob& job : request.jobs)
        total += double(job.source.text.size()) + 1;
    ImportResult result;
    Conversion conversion;
    double before = 0;
    for (const ImportJob& job : request.jobs) {
        // A cancel between two sources ends the run there.
        if (!result.outcomes.empty() && progress && !progress(float(before / total))) {
            result.canceled = true;
            break;
        }
        const double weight = double(job.source.text.size()) + 1;
        // Texts of 99 and 299 characters weigh 100 and 300: halfway through the second, (100 +
        // 150) / 400 reports 0.625.
        const ImportProgress share = [&](float done) {
            return !progress || progress(float((before + weight * double(done)) / total));
        };
        conversion.importSource(job.source, job.outputPath, request.parameters, request.preserveStructure, share);
        const TableImportStatus status = conversion.importStatus();
        result.outcomes.push_back(ImportJobOutcome{job.outputPath, job.origin, status,
                                                   status == TableImportStatus::Written ? conversion.warningString()
                                                                                        : conversion.errorString()});
        if (status == TableImportStatus::Canceled) {
            result.canceled = true;
            break;
        }
        before += weight;
    }
    return result;
}
