#pragma once

#include "core/FileParameters.h"
#include "filetools/ProgressCallback.h"

#include <QString>

#include <vector>

class SplitPartCommitter;
class TableModel;
struct SplitFileConfig;

// Writes the split's output files straight from the source's store through the data layer's
// file writer: records in the output format, byte-order mark and quoting as a save of a table
// in that format writes them, each file staged and renamed into place only when complete.
// Reads the store without changing it, so several writers may share one source.
class SplitRecordWriter
{
public:
    SplitRecordWriter(TableModel* source, const SplitFileConfig& config);

    // The output files' format: inherited from the source or chosen in the request.
    const FileFormat& format() const { return m_format; }

    // Writes the listed displayed rows and columns (in order, rows as often as listed) into
    // the file; canceled is set when the progress function answered false, error otherwise.
    // With a committer the written file is handed to it as part `part` to be synced and renamed
    // into place there (true then means written, not yet committed), and its bytes start
    // towards the disk while it is written; without one it is committed here.
    bool write(const QString& path, const std::vector<int>& rows, const std::vector<int>& cols,
               const ProgressCallback& progress, bool& canceled, QString& error,
               SplitPartCommitter* committer = nullptr, std::size_t part = 0) const;

private:
    TableModel* m_source;
    FileFormat m_format;
};
