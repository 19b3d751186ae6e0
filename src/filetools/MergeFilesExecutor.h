#pragma once

#include "filetools/MergeFilesConfig.h"
#include "filetools/ProgressCallback.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class MergeSourceCache;
class QIODevice;

// One value offered for a merged cell: the loaded index of the file that gave it and the
// cell's text (untrimmed; empty when that file has no row for the key).
struct MergeCandidate
{
    int sourceIndex = -1;
    QString value;
};

// The names given to the result's columns so far, and for each name the next number to try
// after it, so that many equal names do not probe " (2)", " (3)" ... again each time.
struct MergeColumnNames
{
    QSet<QString> used;
    QHash<QString, int> nextNumber;
};

// The merge engine: one request in, one table out (a new in-memory model, or a temporary CSV
// file when the result would be large), without state between calls. The window's output
// preview calls it on the interface thread with preview set; the worker on its own thread.
class MergeFilesExecutor
{
    Q_DECLARE_TR_FUNCTIONS(MergeFilesExecutor)

public:
    // progress gets proportions from 0 to 1 and stops the merge by answering false (an empty
    // function always goes on). cache, for the preview, keeps the loaded files between calls.
    static MergeFilesResult execute(const MergeFilesConfig& config, bool preview,
                                    const ProgressCallback& progress, MergeSourceCache* cache = nullptr);

    // The text of one merged cell ("Combine", "Pick One"; numbers summarised where two or more
    // non-empty values meet, a single value kept as written).
    static QString resolveConflict(const std::vector<MergeCandidate>& candidates, const MergeFilesConfig& config,
                                   int preferredSource);
    // The numbers' summary, each number written with QString::number(x, 'g', 15); empty for
    // no numbers or an unknown mode.
    static QString summarizeNumbers(const std::vector<double>& numbers, MergeNumberMode mode);

    // Whether a real merge of inputs of that total size writes its result to a file: eight
    // times the size against "QUILLGRID_MERGE_SPILL_THRESHOLD_MB" (MiB, 1536 by default).
    static bool shouldSpill(bool preview, qint64 totalInputBytes);
    // One CSV record (UTF-8, comma, LF) in a single write; on a short write sets *message.
    static bool writeCsvRow(QIODevice* device, const QStringList& fields, QString* message);

    // The name of a column under "Include All Columns": the file's base name (or its number)
    // before or after the name.
    static QString decorateColumnName(const QString& name, const QString& filePath, int loadedIndex,
                                      MergeColumnNaming naming, const QString& separator);
    // name, or "name (2)", "name (3)" ... whichever is free first; recorded as used.
    static QString uniqueColumnName(const QString& name, MergeColumnNames& names);
    static qint64 saturatingAdd(qint64 a, qint64 b);

    // The spill file's name pattern in the temporary folder.
    static QString spillFileTemplate();
};
