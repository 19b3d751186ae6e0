#pragma once

#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "io/ImportSource.h"
#include "io/TableImport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class TableFileWriter;
class TableModel;
class TableView;

// The share of a table's export done, 0 to 1, reported about once per row block; answering
// false stops the export.
using ExportProgress = std::function<bool(float)>;

// JSON and XML to table files and back, one run per object: an import writes one source as a
// delimited table file with path-named columns (a column header is the path from a record to
// the value); an export rebuilds a document from a table's header paths. Every call reports
// whether the file was written; errorString() says why not.
class Conversion : public QObject
{
    Q_OBJECT

public:
    explicit Conversion(QObject* parent = nullptr);

    // ---- Import (ConversionImport.cpp) ----
    // False, with the file untouched, also when the source holds no table, its table would be
    // too large or progress stopped the run; importStatus() says which.
    bool importSource(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                      bool preserveStructure, const ImportProgress& progress = {});
    bool importJson(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                    bool preserveStructure, const ImportProgress& progress = {});
    bool importXml(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                   bool preserveStructure, const ImportProgress& progress = {});
    TableImportStatus importStatus() const { return m_importStatus; }
    // The names of the open elements from depth 0 to depth joined by "/"; empty for a
    // negative depth.
    static QString elementPath(const QStringList& names, int depth);
    // name/occurrence pieces for the depths from to to, joined by "/".
    static QString relativeElementPath(const QStringList& names, const QList<int>& occurrences, int from, int to);

    // ---- Export (ConversionExport.cpp) ----
    // The table's visible cells, first visible row as the header row; the line ending of the
    // table's file breaks the lines. Stopped by progress, an export writes nothing and keeps
    // the old file (wasCanceled()).
    bool exportTable(ExchangeFormat fileType, TableView* view, const QString& path);
    bool exportTable(ExchangeFormat fileType, const TableModel& model, LineEndingType lineEnding, const QString& path,
                     const ExportProgress& progress = {});
    bool exportJson(const TableModel& model, LineEndingType lineEnding, const QString& path,
                    const ExportProgress& progress = {});
    bool exportXml(const TableModel& model, LineEndingType lineEnding, const QString& path,
                   const ExportProgress& progress = {});
    bool wasCanceled() const { return m_canceled; }
    // Every "/" with a character (not a line break) before it and a digit after it becomes
    // "&", so that a name and its occurrence number travel as one segment.
    static QString foldIndices(const QString& text);
    static void escapeAttribute(QString& text);
    static void escapeText(QString& text);
    static void sanitizeElementPath(QString& path);

    QString errorString() const { return m_error; }
    // After an import that wrote its file: what of the source could not be read, if anything.
    QString warningString() const { return m_warning; }

private:
    bool fail(const QString& message);
    bool cancel();
    // Runs convert with an output that is opened on demand and commits what it wrote.
    bool convertToFile(const QString& outputPath, const ExtensionData& parameters,
                       const std::function<TableImportResult(const TableOutput&)>& convert);
    // Writes the file through write (false: a write failed) and replaces the old one only
    // when all of it was written.
    bool writeExport(const QString& path, const std::function<bool(TableFileWriter&)>& write);

    QString m_error;
    QString m_warning;
    bool m_canceled = false;
    TableImportStatus m_importStatus = TableImportStatus::Written;
};
