// Planning and writing the split's output files.
#include "filetools/SplitFileExecutor.h"

#include "filetools/SplitRecordWriter.h"
#include "model/TableModel.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

QString splitCanceledText() { return QObject::tr("Split canceled."); }

// A progress function that maps [0, 1] into [lo, hi] of the overall one and remembers a stop.
ProgressCallback progressBand(const ProgressCallback& progress, float lo, float hi, bool* stopped)
{
    // The lambda copies its captures, so the returned function can outlive this call, but a
    // non-null stopped must stay alive as long as it does. The flag is only ever set, never
    // cleared. For the band 0 to 0.05, p = 0.5 is reported as 0.025, and a p outside [0, 1] is
    // clamped so it can't leave the band.
    return [=](float p) {
        const bool go = reportProgress(progress, lo + (hi - lo) * std::clamp(p, 0.0f, 1.0f));
        if (!go && stopped)
            *stopped = true;
        return go;
    };
}

// Whether the plan's files are written on several threads: several files and enough rows.
bool writesConcurrently(const SplitPlan& plan)
{
    if (plan.files.size() < 2 || QThread::idealThreadCount() < 2)
        return false;
    // Rows are counted once per file, not once per row group: a group of 1000 rows split over
    // three column groups adds 3000, since each file writes its rows again.
    qint64 rows = 0;
    for (const SplitPlannedFile& file : plan.files)
        rows += qint64(plan.rowGroups[std::size_t(file.rowGroup)].indices.size());
    return rows >= SplitFileExecutor::concurrentRows;
}

} // namespace

// Writes the plan's files on a few threads. The files are taken in plan order; progress is
// gathered here and reported from this thread only, and a stop (a cancel, or a file that
// failed to be written or committed) lets the files in progress end unwritten and starts no
// more. status[i] becomes 1 for a file written and handed to the committer, 2 for one that
// failed; user_canceled is set when the progress function asked to stop.
void SplitFileExecutor::writeConcurrently(TableModel* source_model, const SplitFileConfig& config,
                                          const SplitPlan& plan, const ProgressCallback& progress,
                                          SplitPartCommitter& committer, std::vector<int>& status,
                                          bool& user_canceled)
{
    const std::size_t n = plan.files.size();
    // Atomics can't be copied or moved, so the vector gets its final size here and must not grow.
    // Each worker writes only the slot of the file it holds, and the calling thread reads them
    // all.
    std::vector<std::atomic<float>> fractions(n);
    for (std::atomic<float>& fraction : fractions)
        fraction.store(0.0f);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::atomic<int> running{0};
    std::mutex doneMutex;
    std::condition_variable done;

    const auto work = [&] {
        for (;;) {
            // The atomic increment gives each index to one thread only. Going past n is harmless
            // because the check below ends the loop.
            const std::size_t i = next++;
            if (i >= n || stop.load() || committer.anyFailed())
                break;
            const SplitPlannedFile& file = plan.files[i];
            std::atomic<float>& fraction = fractions[i];
            bool fileCanceled = false;
            QString error;
            // A file that is complete stays listed: the stop only ends files in progress.
            const ProgressCallback fileProgress = [&fraction, &stop](float p) {
                fraction.store(p);
                return p >= 1.0f || !stop.load();
            };
            const bool ok = writeOutputFile(source_model, plan.rowGroups[std::size_t(file.rowGroup)],
                                            plan.columnGroups[std::size_t(file.columnGroup)], config, file.filePath,
                                            fileProgress, fileCanceled, error, &committer, i);
            const std::lock_guard<std::mutex> lock(doneMutex);
            // A canceled file gets 0, so it is neither listed nor reported as an error. The error
            // text stays local to the worker, and writePlan fills in a general message for a
            // status of 2 without one.
            status[i] = ok ? 1 : fileCanceled ? 0 : 2;
            if (!ok)
                stop = true;
            fraction.store(1.0f);
        }
        const std::lock_guard<std::mutex> lock(doneMutex);
        // The count drops under the mutex that the waiting loop holds when it tests running, so
        // the wake-up can't fall between that test and its wait.
        --running;
        done.notify_all();
    };

    // As few threads as take the files in the fewest rounds: 10 files on up to 8 threads are
    // two rounds of 5.
    const std::size_t most = std::size_t(std::max(1, std::min(QThread::idealThreadCount(), maxWriterThreads)));
    // Both divisions round up. With n = 9 and most = 4, rounds is (9 + 3) / 4 = 3 and threads is
    // (9 + 2) / 3 = 3, as a fourth thread would not save a round. This needs n of at least 1, or
    // rounds would be 0 and divide the next line; writesConcurrently only lets plans of two or
    // more files through.
    const std::size_t rounds = (n + most - 1) / most;
    const int threads = int(std::max<std::size_t>(1, (n + rounds - 1) / rounds));
    std::vector<std::thread> pool;
    // Set before any thread starts, so a worker that ends at once decrements the full count and
    // the loop below can't see zero while others still run.
    running = threads;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    {
        std::unique_lock<std::mutex> lock(doneMutex);
        while (running > 0) {
            // Workers notify only when they end, so the 20 ms timeout is what keeps progress
            // moving and lets a cancel be noticed while files are being written.
            done.wait_for(lock, std::chrono::milliseconds(20));
            float sum = 0;
            for (const std::atomic<float>& fraction : fractions)
                sum += fraction.load();
            // The lock is released while the progress function runs, so a slow one doesn't hold up
            // workers that need the mutex to record a status.
            lock.unlock();
            // The first 0.05 belongs to planning. With 4 files and two of them complete, sum is 2
            // and 0.525 is reported. Progress is still reported after a cancel; only the flags are
            // set once.
            if (!reportProgress(progress, 0.05f + 0.95f * sum / float(n)) && !user_canceled) {
                user_canceled = true;
                stop = true;
            }
            // Workers look at the committer only before taking a file. Raising stop here also ends
            // the files that are already in progress.
            if (committer.anyFailed())
                stop = true;
            lock.lock();
        }
    }
    // The workers use this function's locals by reference, and destroying a joinable std::thread
    // terminates the program, so all must be joined before returning.
    for (std::thread& thread : pool)
        thread.join();
}

void SplitFileExecutor::writePlan(TableModel* source_model, const SplitFileConfig& config, const SplitPlan& plan,
                                  const ProgressCallback& progress, SplitFileResult& result,
                                  const SplitPartCommitter::SyncFunction& sync)
{
    const std::size_t n = plan.files.size();
    // 0 not written, 1 written and handed to the committer, 2 failed to be written.
    std::vector<int> status(n, 0);
    // Filled directly by the one-thread branch only; the concurrent branch leaves its entries
    // empty.
    std::vector<QString> errors(n);
    bool userCanceled = false;
    {
        SplitPartCommitter committer(n, sync);
        if (writesConcurrently(plan)) {
            writeConcurrently(source_model, config, plan, progress, committer, status, userCanceled);
        } else {
            const float d = float(std::max<std::size_t>(1, n));
            for (std::size_t i = 0; i < n && !committer.anyFailed(); ++i) {
                const SplitPlannedFile& file = plan.files[i];
                const SplitGroup& rows = plan.rowGroups[std::size_t(file.rowGroup)];
                const SplitGroup& cols = plan.columnGroups[std::size_t(file.columnGroup)];
                // Each file gets an equal share of the range after planning, whatever its size:
                // with 4 files, the second runs from 0.2875 to 0.525.
                const float lo = 0.05f + 0.95f * float(i) / d;
                const float hi = 0.05f + 0.95f * float(i + 1) / d;
                bool fileCanceled = false;
                if (writeOutputFile(source_model, rows, cols, config, file.filePath,
                                    progressBand(progress, lo, hi, nullptr), fileCanceled, errors[i], &committer, i)) {
                    status[i] = 1;
                    continue;
                }
                // On this path nothing but the progress function can stop a file through its band,
                // so a canceled file counts as a cancel by the user. In the concurrent branch it
                // may also be the result of another file's failure.
                userCanceled = fileCanceled;
                status[i] = fileCanceled ? 0 : 2;
                break;
            }
        }
        // Every file handed in is synced and in place, or has failed, before anything is listed.
        committer.finish();
        for (std::size_t i = 0; i < n; ++i) {
            // A file that was written can still fail when it is committed. This is known only
            // after finish(), so the check can't move above it.
            if (status[i] == 1 && committer.failed(i))
                status[i] = 2;
            if (status[i] == 2 && errors[i].isEmpty())
                errors[i] = QObject::tr("Failed to write split file: %1").arg(plan.files[i].filePath);
        }
    }
    // Files are listed in plan order, whatever order the threads finished in, and only the first
    // failure's message is kept.
    for (std::size_t i = 0; i < n; ++i) {
        if (status[i] == 1)
            result.outputFiles << plan.files[i].filePath;
        else if (status[i] == 2 && result.errorMessage.isEmpty())
            result.errorMessage = errors[i];
    }
    // A cancel replaces any error message found above, but the files already in place stay in
    // outputFiles.
    if (userCanceled) {
        result.canceled = true;
        result.errorMessage = splitCanceledText();
    }
}

QString SplitFileExecutor::defaultOutputFolder(const QString& source_file_path)
{
    if (source_file_path.isEmpty())
        return QString();
    const QFileInfo info(source_file_path);
    // Only the last suffix is dropped: "sales.2024.csv" gives the folder "sales.2024 split" beside
    // the source. A name with nothing before its suffix, such as ".csv", gives "split".
    const QString base = info.completeBaseName().trimmed();
    const QDir dir = info.absoluteDir();
    const QString name = base.isEmpty() ? QStringLiteral("split") : QStringLiteral("%1 split").arg(base);
    QString folder = dir.filePath(name);
    // An existing folder of that name is reused. A number is added only while something that isn't
    // a folder has the name, giving "sales split 1", then "sales split 2".
    for (int n = 1; QFileInfo(folder).exists() && !QFileInfo(folder).isDir(); ++n)
        folder = dir.filePath(QStringLiteral("%1 %2").arg(name).arg(n));
    return folder;
}

// Replaces the path of every planned file using only the groups and folder already in the plan, so
// names can be worked out again without partitioning the table again. The folder and both group
// lists must be set first.
void SplitFileExecutor::renamePlan(SplitPlan& plan, TableModel* source_model, const SplitFileConfig& config)
{
    const QString extension = outputExtension(config);
    const int rowCount = int(plan.rowGroups.size());
    const int columnCount = int(plan.columnGroups.size());
    // Shared by all files of the plan, so that each name is chosen with the earlier ones in view.
    QSet<QString> used;
    QHash<QString, int> nextNumber;
    for (SplitPlannedFile& file : plan.files) {
        const SplitGroup& rows = plan.rowGroups[std::size_t(file.rowGroup)];
        const SplitGroup& cols = plan.columnGroups[std::size_t(file.columnGroup)];
        const QString name =
            buildFileName(config, source_model, rows, cols, file.rowGroup, file.columnGroup, rowCount, columnCount);
        file.filePath =
            uniqueOutputPath(plan.outputFolder, name, extension, used, nextNumber, config.existingFileAction);
    }
}

SplitPlan SplitFileExecutor::buildPlan(TableModel* source_model, const SplitFileConfig& config, bool create_folder,
                                       const ProgressCallback& progress)
{
    SplitPlan plan;
    if (!source_model) {
        plan.errorMessage = QObject::tr("No source table to split.");
        return plan;
    }
    QString folder = config.outputFolder.trimmed();
    if (folder.isEmpty())
        folder = defaultOutputFolder(config.sourceFilePath);
    // Still empty when neither an output folder nor a source file path is configured.
    if (folder.isEmpty()) {
        plan.errorMessage = QObject::tr("No output folder was provided.");
        return plan;
    }
    // Without create_folder the disk is left alone, which lets a plan be shown before anything is
    // written.
    if (create_folder && !QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        plan.errorMessage = QObject::tr("Unable to create output folder: %1").arg(folder);
        return plan;
    }
    plan.outputFolder = folder;

    bool stopped = false;
    SplitPartition rows = partitionRows(source_model, config, progressBand(progress, 0.0f, 1.0f, &stopped));
    // Tested before the partition is used, since a stopped run may have covered only part of the
    // rows.
    if (stopped) {
        plan.canceled = true;
        plan.errorMessage = splitCanceledText();
        return plan;
    }
    SplitPartition cols = partitionColumns(source_model, config);
    // Falls back to one block holding all rows after the header. rowsNotDivided is set only for an
    // invalid partition, not for a valid one without groups. The count is clamped to 0 for a table
    // with fewer rows than its header.
    if (!rows.valid || rows.groups.empty()) {
        plan.rowsNotDivided = !rows.valid;
        const int h = headerRows(source_model);
        rows.groups.assign(1, wholeBlock(std::max(source_model->rowCountModel() - h, 0), h));
    }
    if (!cols.valid || cols.groups.empty()) {
        plan.columnsNotDivided = !cols.valid;
        const int hc = headerCols(source_model);
        cols.groups.assign(1, wholeBlock(std::max(source_model->columnCountModel() - hc, 0), hc));
    }
    plan.rowGroups = std::move(rows.groups);
    plan.columnGroups = std::move(cols.groups);
    // One file per pair of row group and column group, with columns varying fastest: 3 row groups
    // and 2 column groups give 6 files, in the order (0,0), (0,1), (1,0) and so on.
    plan.files.reserve(plan.rowGroups.size() * plan.columnGroups.size());
    for (int r = 0; r < int(plan.rowGroups.size()); ++r)
        for (int c = 0; c < int(plan.columnGroups.size()); ++c)
            plan.files.push_back(SplitPlannedFile{r, c, QString()});
    renamePlan(plan, source_model, config);
    if (plan.files.empty())
        plan.errorMessage = QObject::tr("Split produced no output files.");
    return plan;
}

SplitPlan SplitFileExecutor::plan(TableModel* source_model, const SplitFileConfig& config,
                                  const ProgressCallback& progress)
{
    if (progress && !progress(0.0f)) {
        SplitPlan canceled;
        canceled.canceled = true;
        canceled.errorMessage = splitCanceledText();
        return canceled;
    }
    // Passes false, so planning creates no folder; execute creates it later when it is given this
    // plan.
    SplitPlan result = buildPlan(source_model, config, false, progress);
    if (!result.canceled)
        reportProgress(progress, 1.0f);
    return result;
}

// Lists the paths a split would use without writing them, so outputFiles here doesn't mean the
// files exist.
SplitFileResult SplitFileExecutor::planOutputFiles(TableModel* source_model, const SplitFileConfig& config)
{
    const SplitPlan plan = buildPlan(source_model, config, false);
    SplitFileResult result;
    result.errorMessage = plan.errorMessage;
    result.rowsNotDivided = plan.rowsNotDivided;
    result.columnsNotDivided = plan.columnsNotDivided;
    for (const SplitPlannedFile& file : plan.files)
        result.outputFiles << file.filePath;
    return result;
}

bool SplitFileExecutor::writeOutputFile(TableModel* source_model, const SplitGroup& rows, const SplitGroup& columns,
                                        const SplitFileConfig& config, const QString& file_path,
                                        const ProgressCallback& progress, bool& canceled, QString& error,
                                        SplitPartCommitter* committer, std::size_t part)
{
    const int h = headerRows(source_model);
    const int hc = headerCols(source_model);
    const int modelRows = source_model->rowCountModel();
    const int modelCols = source_model->columnCountModel();
    // Sized for the most rows possible, then cut to the number kept. Header rows come first in
    // every file. With h = 1, 5 model rows and indices 0, 2, 4, 7, the list is 0, 2, 4: index 0 is
    // already there as header and 7 is out of range.
    std::vector<int> rowList(std::size_t(h) + rows.indices.size());
    std::size_t listed = 0;
    for (int r = 0; r < h; ++r)
        rowList[listed++] = r;
    for (const int r : rows.indices)
        if (r >= h && r < modelRows)
            rowList[listed++] = r;
    rowList.resize(listed);
    std::vector<int> colList;
    for (int c = 0; c < hc; ++c)
        colList.push_back(c);
    std::vector<bool> taken(std::size_t(std::max(modelCols, 0)), false);
    for (const int c : columns.indices) {
        // The range tests must come before the lookup in taken, which has one entry per model
        // column. A repeated column is written once, at its first place; repeated rows are kept.
        if (c >= hc && c < modelCols && !taken[std::size_t(c)]) {
            taken[std::size_t(c)] = true;
            colList.push_back(c);
        }
    }
    const SplitRecordWriter writer(source_model, config);
    return writer.write(file_path, rowList, colList, progress, canceled, error, committer, part);
}

SplitFileResult SplitFileExecutor::execute(TableModel* source_model, const SplitFileConfig& config,
                                           const ProgressCallback& progress, const SplitPlan* given_plan)
{
    SplitFileResult result;
    const auto canceled = [&result] {
        result.errorMessage = splitCanceledText();
        result.canceled = true;
        return result;
    };
    if (progress && !progress(0.0f))
        return canceled();

    SplitPlan built;
    // Planning takes the first 0.05 of the progress, and writePlan continues from there.
    if (!given_plan)
        built = buildPlan(source_model, config, true, progressBand(progress, 0.0f, 0.05f, nullptr));
    const SplitPlan& plan = given_plan ? *given_plan : built;
    if (plan.canceled)
        return canceled();
    result.errorMessage = plan.errorMessage;
    // A plan made by plan() has not created its folder, so that happens here. A plan built above
    // already did it in buildPlan.
    if (given_plan && result.errorMessage.isEmpty() && !QFileInfo(plan.outputFolder).isDir() &&
        !QDir().mkpath(plan.outputFolder))
        result.errorMessage = QObject::tr("Unable to create output folder: %1").arg(plan.outputFolder);
    result.rowsNotDivided = plan.rowsNotDivided;
    result.columnsNotDivided = plan.columnsNotDivided;
    if (!result.errorMessage.isEmpty())
        return result;
    // The last point where a cancel leaves no output file written, though the folder may already
    // exist.
    if (!reportProgress(progress, 0.05f))
        return canceled();
    // Reached with a null model only for a given plan, because buildPlan reports that error
    // itself. The writing below dereferences the model.
    if (!source_model) {
        result.errorMessage = QObject::tr("No source table to split.");
        return result;
    }

    writePlan(source_model, config, plan, progress, result);
    // The result may still list files that were completed before the cancel or failure.
    if (result.canceled || !result.errorMessage.isEmpty())
        return result;
    if (result.outputFiles.isEmpty())
        result.errorMessage = QObject::tr("Split produced no output files.");
    else
        reportProgress(progress, 1.0f);
    return result;
}
