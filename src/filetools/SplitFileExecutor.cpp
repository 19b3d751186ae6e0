// Planning and writing the split's output files.
#include "filetools/SplitFileExecutor.h"

#include "filetools/SplitRecordWriter.h"
#include "model/TableModel.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <algorithm>

namespace {

QString canceledText() { return QObject::tr("Split canceled."); }

// A progress function that maps [0, 1] into [lo, hi] of the overall one and remembers a stop.
ProgressCallback band(const ProgressCallback& progress, float lo, float hi, bool* stopped)
{
    return [=](float p) {
        const bool go = reportProgress(progress, lo + (hi - lo) * std::clamp(p, 0.0f, 1.0f));
        if (!go && stopped)
            *stopped = true;
        return go;
    };
}

} // namespace

QString SplitFileExecutor::defaultOutputFolder(const QString& source_file_path)
{
    if (source_file_path.isEmpty())
        return QString();
    const QFileInfo info(source_file_path);
    const QString base = info.completeBaseName().trimmed();
    const QDir dir = info.absoluteDir();
    const QString name = base.isEmpty() ? QStringLiteral("split") : QStringLiteral("%1 split").arg(base);
    QString folder = dir.filePath(name);
    for (int n = 1; QFileInfo(folder).exists() && !QFileInfo(folder).isDir(); ++n)
        folder = dir.filePath(QStringLiteral("%1 %2").arg(name).arg(n));
    return folder;
}

void SplitFileExecutor::renamePlan(SplitPlan& plan, TableModel* source_model, const SplitFileConfig& config)
{
    const QString extension = outputExtension(config);
    const int rowCount = int(plan.rowGroups.size());
    const int columnCount = int(plan.columnGroups.size());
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
    if (folder.isEmpty()) {
        plan.errorMessage = QObject::tr("No output folder was provided.");
        return plan;
    }
    if (create_folder && !QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        plan.errorMessage = QObject::tr("Unable to create output folder: %1").arg(folder);
        return plan;
    }
    plan.outputFolder = folder;

    bool stopped = false;
    SplitPartition rows = partitionRows(source_model, config, band(progress, 0.0f, 1.0f, &stopped));
    if (stopped) {
        plan.canceled = true;
        plan.errorMessage = canceledText();
        return plan;
    }
    SplitPartition cols = partitionColumns(source_model, config);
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
        canceled.errorMessage = canceledText();
        return canceled;
    }
    SplitPlan result = buildPlan(source_model, config, false, progress);
    if (!result.canceled)
        reportProgress(progress, 1.0f);
    return result;
}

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
                                        const ProgressCallback& progress, bool& canceled, QString& error)
{
    const int h = headerRows(source_model);
    const int hc = headerCols(source_model);
    const int modelRows = source_model->rowCountModel();
    const int modelCols = source_model->columnCountModel();
    std::vector<int> rowList;
    rowList.reserve(std::size_t(h) + rows.indices.size());
    for (int r = 0; r < h; ++r)
        rowList.push_back(r);
    for (const int r : rows.indices)
        if (r >= h && r < modelRows)
            rowList.push_back(r);
    std::vector<int> colList;
    for (int c = 0; c < hc; ++c)
        colList.push_back(c);
    std::vector<bool> taken(std::size_t(std::max(modelCols, 0)), false);
    for (const int c : columns.indices) {
        if (c >= hc && c < modelCols && !taken[std::size_t(c)]) {
            taken[std::size_t(c)] = true;
            colList.push_back(c);
        }
    }
    const SplitRecordWriter writer(source_model, config);
    return writer.write(file_path, rowList, colList, progress, canceled, error);
}

SplitFileResult SplitFileExecutor::execute(TableModel* source_model, const SplitFileConfig& config,
                                           const ProgressCallback& progress, const SplitPlan* given_plan)
{
    SplitFileResult result;
    const auto canceled = [&result] {
        result.errorMessage = canceledText();
        result.canceled = true;
        return result;
    };
    if (progress && !progress(0.0f))
        return canceled();

    SplitPlan plan;
    if (given_plan) {
        plan = *given_plan;
        if (plan.errorMessage.isEmpty() && !QFileInfo(plan.outputFolder).isDir() && !QDir().mkpath(plan.outputFolder))
            plan.errorMessage = QObject::tr("Unable to create output folder: %1").arg(plan.outputFolder);
    } else {
        plan = buildPlan(source_model, config, true, band(progress, 0.0f, 0.05f, nullptr));
    }
    if (plan.canceled)
        return canceled();
    result.errorMessage = plan.errorMessage;
    result.rowsNotDivided = plan.rowsNotDivided;
    result.columnsNotDivided = plan.columnsNotDivided;
    if (!result.errorMessage.isEmpty())
        return result;
    if (!reportProgress(progress, 0.05f))
        return canceled();
    if (!source_model) {
        result.errorMessage = QObject::tr("No source table to split.");
        return result;
    }

    const float d = float(std::max<std::size_t>(1, plan.files.size()));
    for (std::size_t i = 0; i < plan.files.size(); ++i) {
        const SplitPlannedFile& file = plan.files[i];
        const SplitGroup& rows = plan.rowGroups[std::size_t(file.rowGroup)];
        const SplitGroup& cols = plan.columnGroups[std::size_t(file.columnGroup)];
        const float lo = 0.05f + 0.95f * float(i) / d;
        const float hi = 0.05f + 0.95f * float(i + 1) / d;
        bool fileCanceled = false;
        QString error;
        if (!writeOutputFile(source_model, rows, cols, config, file.filePath, band(progress, lo, hi, nullptr),
                             fileCanceled, error)) {
            if (fileCanceled)
                return canceled();
            result.errorMessage = error;
            return result;
        }
        result.outputFiles << file.filePath;
    }
    if (result.outputFiles.isEmpty())
        result.errorMessage = QObject::tr("Split produced no output files.");
    else
        reportProgress(progress, 1.0f);
    return result;
}
