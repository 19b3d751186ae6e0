/*
 * Imports a JSON or XML text into a delimited table file. The file type picks the parser, and both
 * kinds run through convertToFile, which lends the parser a writer, commits or discards the
 * output, and turns the result into a return value, an error or a warning. The two path helpers at
 * the end work only from their arguments.
 */
#include "io/Conversion.h"

#include "io/DelimitedTableWriter.h"
#include "io/TableImport.h"

Conversion::Conversion(QObject* parent)
    : QObject(parent)
{
}

// Returns false in every case, so a caller can store the message and leave in one statement. The
// import status is left to the caller.
bool Conversion::fail(const QString& message)
{
    m_error = message;
    return false;
}

bool Conversion::importSource(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                              bool preserveStructure, const ImportProgress& progress)
{
    switch (source.fileType) {
    case ExchangeFormat::Json:
        return importJson(source, outputPath, parameters, preserveStructure, progress);
    case ExchangeFormat::Xml:
        return importXml(source, outputPath, parameters, preserveStructure, progress);
    default:
        // Set here because this branch never reaches convertToFile, which records the status for
        // the other two.
        m_importStatus = TableImportStatus::NoTable;
        return fail(tr("The source is not JSON or XML."));
    }
}

bool Conversion::convertToFile(const QString& outputPath, const ExtensionData& parameters,
                               const std::function<TableImportResult(const TableOutput&)>& convert)
{
    m_error.clear();
    m_warning.clear();
    // The output is opened only once the table is known to fit; the staged file replaces the
    // old one only when the whole table was written.
    DelimitedTableWriter writer(DelimitedTableWriter::formatFor(parameters));
    // The callback yields null when the output cannot be opened. The pointer refers to a local
    // writer, so convert must not keep it after it returns.
    TableImportResult result =
        convert([&]() -> DelimitedTableWriter* { return writer.open(outputPath) ? &writer : nullptr; });
    // A failed commit turns Written into WriteFailed, so the switch below reports failure although
    // the parser finished.
    if (result.status == TableImportStatus::Written && !writer.commit())
        result.status = TableImportStatus::WriteFailed;
    writer.cancel();
    m_importStatus = result.status;
    switch (result.status) {
    case TableImportStatus::Written:
        // A table can be written and still have a problem, which becomes a warning and not an
        // error.
        m_warning = result.problem;
        return true;
    case TableImportStatus::NoTable:
    case TableImportStatus::TooLarge:
        return fail(result.reason);
    case TableImportStatus::Canceled:
        return fail(tr("The import was canceled."));
    case TableImportStatus::WriteFailed:
        break;
    }
    return fail(writer.errorString().isEmpty() ? tr("Cannot write '%1'.").arg(outputPath) : writer.errorString());
}

bool Conversion::importJson(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                            bool preserveStructure, const ImportProgress& progress)
{
    return convertToFile(outputPath, parameters, [&](const TableOutput& output) {
        return writeJsonAsTable(source.text, preserveStructure, output, progress);
    });
}

bool Conversion::importXml(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                           bool preserveStructure, const ImportProgress& progress)
{
    return convertToFile(outputPath, parameters, [&](const TableOutput& output) {
        return writeXmlAsTable(source.text, preserveStructure, output, progress);
    });
}

QString Conversion::elementPath(const QStringList& names, int depth)
{
    // Needed for depths below -1: at -2 the length passed to mid would be -1, which means
    // everything to the end.
    if (depth < 0)
        return QString();
    return names.mid(0, depth + 1).join(QLatin1Char('/'));
}

QString Conversion::relativeElementPath(const QStringList& names, const QList<int>& occurrences, int from, int to)
{
    QStringList pieces;
    // Names a, b, c with occurrences 0, 2, 1 from 1 to 2 give "b/2/c/1". A missing occurrence
    // counts as 0, and a range past the last name is cut short.
    for (int d = from; d <= to && d < names.size(); ++d)
        pieces << names.at(d) + QLatin1Char('/') + QString::number(occurrences.value(d));
    return pieces.join(QLatin1Char('/'));
}
