/*
 * Settles the delimiter, line ending, encoding and parsing standard a table is loaded and saved
 * with, from a list of extension rows, the file's name and the file itself. Both
 * openingParameters() overloads work in a fixed order, extension, load delimiter, save delimiter,
 * then byte order, since later steps lean on earlier results. formatOf() turns the finished record
 * into the format a table takes, and newTableFormat() reaches it from a row alone. Nothing is kept
 * between calls; what is detected is read from disk again each time.
 */
#include "document/FileParameterLookup.h"

#include "core/DelimiterDetection.h"
#include "core/GzipUtils.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The result points into the caller's list and is good only while that list lives unchanged; null
// means no row.
const ExtensionData* findExtensionRow(const ExtensionDataVec& list, const QString& extension)
{
    const QString lower = extension.toLower();
    for (const ExtensionData& row : list) {
        if (row.extension.toLower() == lower)
            return &row;
    }
    return nullptr;
}

QString validOr(const QString& text, const QString& fallback)
{
    return isValidDelimiterText(text) ? text : fallback;
}

} // namespace

bool isAutoDelimiterText(const QString& text)
{
    return text.trimmed().compare(kAutoDelimiterText, Qt::CaseInsensitive) == 0;
}

QString resolveAutoDelimiter(const QString& text, const QString& filepath)
{
    return isAutoDelimiterText(text) ? detectDelimiter(filepath) : text;
}

QString getExtensionFromPath(const QString& filepath, const QString& default_extension)
{
    const QFileInfo info(filepath);
    const QString suffix = info.suffix();
    if (suffix.compare(QLatin1String("gz"), Qt::CaseInsensitive) != 0)
        return suffix.toLower();
    // For "x.csv.gz" the base is "x.csv", its last dot is at 1 and mid(2) gives "csv". "x.gz"
    // leaves no dot and "x..gz" only a final one, so both take the default.
    const QString base = info.completeBaseName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == base.size() - 1)
        return default_extension.toLower();
    return base.mid(dot + 1).toLower();
}

bool isGzipFile(const QString& filepath) { return isGzipPath(filepath); }

ExtensionData getExtensionData(const ExtensionDataVec& list, const QString& extension)
{
    if (const ExtensionData* row = findExtensionRow(list, extension))
        return *row;
    // openingParameters() reads the empty extension as "no row". The line ending is LF here,
    // whereas getLineEndingForExtension() gives CR LF without a row, so the two lookups are not
    // interchangeable.
    return ExtensionData(QString(), QString(), QString(), LineEndingType::LF, EncodingType::UTF8,
                         ParsingStandard::RFC_4180);
}

QString resolveDelimiterText(const QString& text, bool no_detection, const std::optional<QString>& current_path)
{
    if (!current_path)
        return text.isEmpty() ? QStringLiteral(",") : text;
    if (text.isEmpty() || isAutoDelimiterText(text))
        return no_detection ? QStringLiteral(",") : detectDelimiter(*current_path);
    return text;
}

QString getDelimiterForExtension(const ExtensionDataVec& list, const QString& extension, bool for_load,
                                 bool no_detection, const std::optional<QString>& current_path)
{
    const ExtensionData* row = findExtensionRow(list, extension);
    if (!row) {
        if (no_detection || !current_path)
            return QStringLiteral(",");
        return detectDelimiter(*current_path);
    }
    // A save text that is empty or "(auto)" falls through to the load delimiter: a row that loads
    // with ";" and names nothing for saving also saves with ";".
    if (!for_load) {
        const QString save = row->saveDelimiter.trimmed().toLower();
        if (!save.isEmpty() && save != kAutoDelimiterText)
            return row->saveDelimiter;
    }
    return resolveDelimiterText(row->delimiter, no_detection, current_path);
}

LineEndingType getLineEndingForExtension(const ExtensionDataVec& list, const QString& extension)
{
    const ExtensionData* row = findExtensionRow(list, extension);
    return row ? LineEndingType(row->lineEnding) : LineEndingType::CRLF;
}

EncodingType getEncodingForExtension(const ExtensionDataVec& list, const QString& extension)
{
    const ExtensionData* row = findExtensionRow(list, extension);
    return row ? EncodingType(row->encoding) : EncodingType::UTF8;
}

ParsingStandard getParsingStandardForExtension(const ExtensionDataVec& list, const QString& extension)
{
    const ExtensionData* row = findExtensionRow(list, extension);
    return row ? ParsingStandard(row->parsingStandard) : ParsingStandard::RFC_4180;
}

EncodingType guessUtfByteOrder(EncodingType encoding, const QString& filepath)
{
    QFile file(filepath);
    if (!file.open(QIODevice::ReadOnly))
        return encoding;
    // Cutting to a multiple of 4 keeps whole code units for both encodings: a file of 10 bytes
    // gives 2 units, so 8 bytes are read. A file under 4 bytes gives none, and the tie below makes
    // it little-endian.
    const qint64 units = qMin<qint64>(file.size(), 1000) / 4;
    const QByteArray bytes = file.read(units * 4);
    const auto zero = [&bytes](qsizetype i) { return i < bytes.size() && bytes.at(i) == 0; };
    if (encoding == EncodingType::UTF16) {
        int even = 0;
        int odd = 0;
        // Latin text has one zero byte per UTF-16 unit. "A," is 00 41 00 2C in big-endian order,
        // which counts even 2 and odd 0; little-endian puts the zeros at the odd places.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            even += zero(i);
            odd += zero(i + 1);
        }
        return even > odd ? EncodingType::UTF16_BE_DETECTED : EncodingType::UTF16_LE_DETECTED;
    }
    if (encoding == EncodingType::UTF32) {
        int high = 0;
        int low = 0;
        // Characters up to U+FFFF leave two zero bytes at one end of a UTF-32 unit: "A" is 00 00
        // 00 41 big-endian, counted in high, and 41 00 00 00 little-endian, counted in low.
        for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
            high += zero(i) && zero(i + 1);
            low += zero(i + 2) && zero(i + 3);
        }
        return high > low ? EncodingType::UTF32_BE_DETECTED : EncodingType::UTF32_LE_DETECTED;
    }
    return encoding;
}

EncodingType getEncodingWithByteOrder(EncodingType encoding, const QString& filepath)
{
    return guessUtfByteOrder(encoding, filepath);
}

ExtensionData openingParameters(const ExtensionDataVec& list, const QString& filepath,
                                const std::optional<QString>& current_path)
{
    const bool gz = isGzipFile(filepath);
    QString ext = getExtensionFromPath(filepath, QStringLiteral("csv"));
    if (ext.isEmpty())
        ext = QStringLiteral("(none)");
    const ExtensionData data = getExtensionData(list, ext);
    const bool noRow = data.extension.isEmpty();

    QString load = data.delimiter;
    // Without a row, or with "(auto)", the file decides. For gzip the lookup runs with
    // no_detection, and an "(auto)" it leaves standing ends as "," in delimiterForTable() at the
    // latest.
    if (noRow || isAutoDelimiterText(load))
        load = gz ? getDelimiterForExtension(list, ext, true, true, current_path) : detectDelimiter(filepath);
    load = validOr(load, QStringLiteral(","));

    // A delimiter found in the file is also the one it is saved with: a row that detects on opening
    // must not rewrite every record of a file separated otherwise. "Set Delimiter for File Save" still
    // changes it.
    QString save = data.saveDelimiter;
    if (!gz && (noRow || isAutoDelimiterText(data.delimiter)))
        save = load;
    else if (noRow || isAutoDelimiterText(save))
        save = gz ? getDelimiterForExtension(list, ext, false, true, current_path) : detectDelimiter(filepath);
    save = validOr(save, load);

    EncodingType encoding = EncodingType(data.encoding);
    // The byte order has to be settled before the line ending is searched, because
    // detectLineEnding() is given this encoding.
    if (!gz && (encoding == EncodingType::UTF16 || encoding == EncodingType::UTF32))
        encoding = getEncodingWithByteOrder(encoding, filepath);
    // The file keeps its own line ending; the row's is for a file that has none yet.
    const QString delimiter = delimiterForTable(load);
    const std::optional<LineEndingType> found =
        detectLineEnding(filepath, encoding, delimiter.isEmpty() ? '\0' : delimiter.at(0).toLatin1(),
                         ParsingStandard(data.parsingStandard));
    const int line_ending = found ? int(*found) : data.lineEnding;
    return ExtensionData(ext, load, save, line_ending, encoding, data.parsingStandard);
}

ExtensionData openingParameters(const ExtensionDataVec& list, const QString& filepath, ExtensionData params,
                                const std::optional<QString>& current_path)
{
    const bool gz = isGzipFile(filepath);
    // "(none)" from the caller counts as not given: with "x.csv" the path then supplies "csv". An
    // extension the caller did name is kept, and it only picks the row for a gzip file.
    QString ext = params.extension == QLatin1String("(none)") ? QString() : params.extension;
    if (ext.isEmpty())
        ext = getExtensionFromPath(filepath, QStringLiteral("csv"));
    if (ext.isEmpty())
        ext = QStringLiteral("(none)");
    if (params.extension.isEmpty() || params.extension == QLatin1String("(none)"))
        params.extension = ext;

    if (isAutoDelimiterText(params.delimiter))
        params.delimiter = gz ? getDelimiterForExtension(list, ext, true, true, current_path)
                              : detectDelimiter(filepath);
    params.delimiter = validOr(params.delimiter, QStringLiteral(","));
    if (isAutoDelimiterText(params.saveDelimiter))
        params.saveDelimiter = gz ? getDelimiterForExtension(list, ext, false, true, current_path)
                                  : detectDelimiter(filepath);
    params.saveDelimiter = validOr(params.saveDelimiter, params.delimiter);

    const EncodingType encoding = EncodingType(params.encoding);
    if (!gz && (encoding == EncodingType::UTF16 || encoding == EncodingType::UTF32)) {
        EncodingType guessed = getEncodingWithByteOrder(encoding, filepath);
        // A readable file comes back with a detected order, so the open value here means it could
        // not be opened. Little-endian is then fixed, and the byte order does not stay open.
        if (guessed == EncodingType::UTF16)
            guessed = EncodingType::UTF16LE;
        else if (guessed == EncodingType::UTF32)
            guessed = EncodingType::UTF32LE;
        params.encoding = guessed;
    }
    return params;
}

QString delimiterForTable(const QString& text)
{
    QString delimiter;
    if (isAutoDelimiterText(text) || !parseDelimiterText(text, &delimiter))
        return QStringLiteral(",");
    return delimiter;
}

qint64 wholeMebibytes(qint64 bytes) { return bytes / 1048576; }

qint64 loadSizeOf(const QString& filepath)
{
    QFile file(filepath);
    const qint64 size = file.size();
    // A gzip header takes 10 bytes and the trailer 8, so a shorter file has no trailer to read. A
    // failed open or seek also falls back on the size on disk.
    if (!isGzipFile(filepath) || size < 18 || !file.open(QIODevice::ReadOnly) || !file.seek(size - 4))
        return size;
    // The gzip trailer's ISIZE: the inflated size modulo 2^32 (of the last member).
    const QByteArray trailer = file.read(4);
    if (trailer.size() != 4)
        return size;
    // The field is little-endian, and the cast through quint8 keeps a byte above 127 from turning
    // negative. The bytes 00 00 00 02 give 33554432, more than kThreadedLoadBytes, so that file
    // loads on a thread.
    const auto byte = [&trailer](int i) { return quint32(quint8(trailer.at(i))); };
    const qint64 inflated = qint64(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    return qMax(size, inflated);
}

FileFormat formatOf(const ExtensionData& params)
{
    FileFormat format;
    format.delimiter = delimiterByte(delimiterForTable(params.delimiter));
    format.saveDelimiter = delimiterByte(delimiterForTable(params.saveDelimiter));
    format.lineEnding = LineEndingType(params.lineEnding);
    format.encoding = EncodingType(params.encoding);
    format.parsingStandard = ParsingStandard(params.parsingStandard);
    return format;
}

FileFormat newTableFormat(const ExtensionDataVec& list, const QString& extension)
{
    ExtensionData params;
    params.delimiter = getDelimiterForExtension(list, extension, true, true, std::nullopt);
    params.saveDelimiter = getDelimiterForExtension(list, extension, false, true, std::nullopt);
    params.lineEnding = int(getLineEndingForExtension(list, extension));
    params.encoding = int(getEncodingForExtension(list, extension));
    params.parsingStandard = int(getParsingStandardForExtension(list, extension));
    return formatOf(params);
}

bool asksLargeFileQuestion(qint64 bytes, int threshold_mebibytes)
{
    // The division drops the remainder: with a threshold of 10, 10485760 bytes ask and 10485759,
    // counted as 9, do not.
    return wholeMebibytes(bytes) >= threshold_mebibytes;
}
