#pragma once

#include "filetools/ProgressCallback.h"
#include "filetools/SplitFileTypes.h"
#include "filetools/SplitPartCommitter.h"

#include <QHash>
#include <QSet>
#include <QString>

class TableModel;

// The engine of the split tool: divides the source table's data rows and data columns into
// groups, plans one output file for each pair of a row group and a column group with a unique
// name in the output folder, and writes the files with the source's header rows and header
// columns. Stateless; execute runs on the split worker's thread and only reads the source.
class SplitFileExecutor
{
public:
    // ---- Running (SplitFileExecutor.cpp) ----

    // Plans (creating the folder) and writes every planned file in plan order. A plan made
    // earlier by plan() for the same source and request can be handed in; it is then written
    // as it is (its names re-made when existingFileAction asks for free names).
    static SplitFileResult execute(TableModel* source_model, const SplitFileConfig& config,
                                   const ProgressCallback& progress, const SplitPlan* plan = nullptr);
    // The paths a split would write; creates no folder and writes nothing.
    static SplitFileResult planOutputFiles(TableModel* source_model, const SplitFileConfig& config);
    // The whole plan without creating the folder, reporting over [0, 1] (the divisions read the
    // group or separator column once); canceled when the progress function answered false.
    static SplitPlan plan(TableModel* source_model, const SplitFileConfig& config, const ProgressCallback& progress);
    // The plan's file names made again for the request (the groups stay).
    static void renamePlan(SplitPlan& plan, TableModel* source_model, const SplitFileConfig& config);

    static SplitPlan buildPlan(TableModel* source_model, const SplitFileConfig& config, bool create_folder,
                               const ProgressCallback& progress = {});
    // Writes one file; canceled is set when the progress function asked to stop. With a
    // committer the file is handed to it as part `part` (see SplitRecordWriter::write).
    static bool writeOutputFile(TableModel* source_model, const SplitGroup& rows, const SplitGroup& columns,
                                const SplitFileConfig& config, const QString& file_path,
                                const ProgressCallback& progress, bool& canceled, QString& error,
                                SplitPartCommitter* committer = nullptr, std::size_t part = 0);
    // Writes the plan's files after the planning (progress from 0.05 to 1), each made durable
    // by a committer with the given sync function (the writer's own unless given): the files
    // written and the first failure in plan order go into the result.
    static void writePlan(TableModel* source_model, const SplitFileConfig& config, const SplitPlan& plan,
                          const ProgressCallback& progress, SplitFileResult& result,
                          const SplitPartCommitter::SyncFunction& sync = {});
    // Splits that write at least this many rows in several files write them on several threads.
    static constexpr qint64 concurrentRows = 65536;
    static constexpr int maxWriterThreads = 8;
    static void writeConcurrently(TableModel* source_model, const SplitFileConfig& config, const SplitPlan& plan,
                                  const ProgressCallback& progress, SplitPartCommitter& committer,
                                  std::vector<int>& status, bool& user_canceled);

    // ---- Names (SplitFileNames.cpp) ----
    static QString buildFileName(const SplitFileConfig& config, TableModel* source, const SplitGroup& row_group,
                                 const SplitGroup& column_group, int r, int c, int row_count, int column_count);
    static QString addedText(const SplitFileConfig& config, TableModel* source, const SplitGroup& row_group,
                             const SplitGroup& column_group, int r, int c, int row_count, int column_count);
    // The first free path for the cleaned name in the folder; used holds the lower-cased absolute
    // paths taken so far, next_number the next number to try per lower-cased name.
    static QString uniqueOutputPath(const QString& folder, const QString& name, const QString& extension,
                                    QSet<QString>& used, QHash<QString, int>& next_number,
                                    int existing_file_action);
    // One file-name component: no separators, no control characters, within the name limit.
    static QString sanitizeFileName(const QString& name);
    // The extension of the written files: the request's suffix, the source's, or "csv".
    static QString outputExtension(const SplitFileConfig& config);
    // The folder proposed for the output of a source file: "<base name> split" beside it (a
    // number added while a file of that name is in the way); empty for an empty path.
    static QString defaultOutputFolder(const QString& source_file_path);

    // ---- Division (SplitFileDivision.cpp) ----
    static SplitPartition partitionRows(TableModel* source_model, const SplitFileConfig& config,
                                        const ProgressCallback& progress = {});
    static SplitPartition partitionColumns(TableModel* source_model, const SplitFileConfig& config);
    static SplitGroup wholeBlock(int count, int first);

    static SplitPartition blocksByFileCount(int count, int files);
    static SplitPartition blocksBySize(int count, int size);
    static SplitPartition blocksFromStarts(const std::vector<int>& starts, int count);
    static std::vector<int> normalizeStarts(std::vector<int> starts, int count);
    static SplitPartition partitionRowsEqually(TableModel* source_model, const SplitFileConfig& config);
    static SplitPartition groupRowsByValue(TableModel* source_model, const SplitFileConfig& config,
                                           const ProgressCallback& progress);
    static SplitPartition groupRowsByStartingLetter(TableModel* source_model, const SplitFileConfig& config,
                                                    const ProgressCallback& progress);
    static SplitPartition groupRowsByNumericValue(TableModel* source_model, const SplitFileConfig& config,
                                                  const ProgressCallback& progress);
    static SplitPartition splitRowsAtSeparators(TableModel* source_model, const SplitFileConfig& config,
                                                const ProgressCallback& progress);
    static QString letterRangeLabel(int from, int to);
    static QString groupValueLabel(const QString& value);
    static QStringList parseListText(const QString& text);
    // Letter indices 0 (A) to 25 (Z), ascending and distinct.
    static std::vector<int> lettersOfToken(const QString& token);

    // The source's header rows (header columns), within 0 and its model row (column) count.
    static int headerRows(const TableModel* source);
    static int headerCols(const TableModel* source);
    // The source size in MiB as the file-size division counts it.
    static double sourceSizeMiB(const QString& source_file_path, int data_rows);
};

Q_DECLARE_METATYPE(SplitPartition)
