#pragma once

#include "core/CharVec.h"
#include "core/FileParameters.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class QTextCodec;
class TableFileWriter;
struct ExtensionData;

// Writes a table file record by record, in the bytes a fresh table model holding the same
// texts would save (delimiter, quoting rule, encoding and line ending of the format; every
// record with all its cells; no byte-order mark), without holding the table in memory. The
// file is written through a staging file and replaces the target only on commit; a ".gz"
// target is compressed.
class DelimitedTableWriter
{
public:
    explicit DelimitedTableWriter(const FileFormat& format);
    ~DelimitedTableWriter();
    DelimitedTableWriter(const DelimitedTableWriter&) = delete;
    DelimitedTableWriter& operator=(const DelimitedTableWriter&) = delete;

    // The format a table model takes from these file parameters (its two delimiters, line
    // ending, encoding and parsing standard).
    static FileFormat formatFor(const ExtensionData& parameters);

    bool open(const QString& path);
    // One record; a null view is an empty cell.
    bool writeRecord(const std::vector<QStringView>& cells);
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }

private:
    void appendCell(QStringView text);
    bool flushBlock(bool force);

    FileFormat m_format;
    QTextCodec* m_codec = nullptr;
    struct Rule;
    std::unique_ptr<Rule> m_rule;
    std::unique_ptr<TableFileWriter> m_file;
    QString m_target;
    QString m_plainPath; // the uncompressed staging file of a ".gz" target
    CharVec m_block;
    CharVec m_cellBytes;
    QString m_error;
    bool m_failed = false;
};
