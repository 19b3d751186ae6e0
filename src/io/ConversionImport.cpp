#include "io/Conversion.h"

#include "io/DelimitedTableWriter.h"
#include "io/TableImport.h"

Conversion::Conversion(QObject* parent)
    : QObject(parent)
{
}

bool Conversion::fail(const QString& message)
{
    m_error = message;
    return false;
}

bool Conversion::importSource(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                              bool preserveStructure)
{
    switch (source.fileType) {
    case ExchangeFormat::Json:
        return importJson(source, outputPath, parameters, preserveStructure);
    case ExchangeFormat::Xml:
        return importXml(source, outputPath, parameters, preserveStructure);
    default:
        return fail(tr("The source is not JSON or XML."));
    }
}

namespace {

template <class Write>
bool writeTable(const QString& outputPath, const ExtensionData& parameters, Write write, QString& error)
{
    DelimitedTableWriter writer(DelimitedTableWriter::formatFor(parameters));
    if (!writer.open(outputPath) || !write(writer) || !writer.commit()) {
        error = writer.errorString();
        writer.cancel();
        return false;
    }
    return true;
}

} // namespace

bool Conversion::importJson(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                            bool preserveStructure)
{
    m_error.clear();
    m_warning.clear();
    const bool ok = writeTable(
        outputPath, parameters,
        [&](DelimitedTableWriter& writer) {
            return writeJsonAsTable(source.text, preserveStructure, writer, &m_warning);
        },
        m_error);
    return ok || fail(m_error.isEmpty() ? tr("Cannot write '%1'.").arg(outputPath) : m_error);
}

bool Conversion::importXml(const ImportSource& source, const QString& outputPath, const ExtensionData& parameters,
                           bool preserveStructure)
{
    m_error.clear();
    m_warning.clear();
    const bool ok = writeTable(
        outputPath, parameters,
        [&](DelimitedTableWriter& writer) {
            return writeXmlAsTable(source.text, preserveStructure, writer, &m_warning);
        },
        m_error);
    return ok || fail(m_error.isEmpty() ? tr("Cannot write '%1'.").arg(outputPath) : m_error);
}

QString Conversion::elementPath(const QStringList& names, int depth)
{
    if (depth < 0)
        return QString();
    return names.mid(0, depth + 1).join(QLatin1Char('/'));
}

QString Conversion::relativeElementPath(const QStringList& names, const QList<int>& occurrences, int from, int to)
{
    QStringList pieces;
    for (int d = from; d <= to && d < names.size(); ++d)
        pieces << names.at(d) + QLatin1Char('/') + QString::number(occurrences.value(d));
    return pieces.join(QLatin1Char('/'));
}
