#pragma once

#include "core/ExtensionData.h"
#include "core/FileParameters.h"

#include <QString>

#include <optional>

// The file parameters a window gives a table from its list of extension rows and from the
// file's bytes. Free of widgets; the window passes its list and the path of its current
// table's file (nullopt while it has no current table), which "(auto)" detects on.

// The stored text of a delimiter that is found in the file itself, as the extension rows and
// the delimiter boxes spell it.
inline constexpr QLatin1String kAutoDelimiterText("(auto)");
// Whether the text is that one (in any case, spaces around it ignored).
bool isAutoDelimiterText(const QString& text);
// The delimiter found in the file for "(auto)" (in the short form detectDelimiter gives); any
// other text as it is.
QString resolveAutoDelimiter(const QString& text, const QString& filepath);

// The last suffix of the file name, lower-cased; for "x.csv.gz" the suffix before ".gz", or
// the lower-cased default when there is none. Empty for a name without a suffix.
QString getExtensionFromPath(const QString& filepath, const QString& default_extension);
bool isGzipFile(const QString& filepath);

// The first row of the list for the extension (compared lower-cased), else a record with an
// empty extension and delimiters, LF, UTF-8 and RFC 4180.
ExtensionData getExtensionData(const ExtensionDataVec& list, const QString& extension);

// "(auto)" or empty: detection on the current table's file, "," with no_detection. Without a
// current table a non-empty text stays as it is and an empty one gives ",".
QString resolveDelimiterText(const QString& text, bool no_detection, const std::optional<QString>& current_path);
QString getDelimiterForExtension(const ExtensionDataVec& list, const QString& extension, bool for_load,
                                 bool no_detection, const std::optional<QString>& current_path);
// The row's field, or the first enumerator (CR LF, UTF-8, RFC 4180) without a row.
LineEndingType getLineEndingForExtension(const ExtensionDataVec& list, const QString& extension);
EncodingType getEncodingForExtension(const ExtensionDataVec& list, const QString& extension);
ParsingStandard getParsingStandardForExtension(const ExtensionDataVec& list, const QString& extension);

// UTF-16 (1) or UTF-32 (6) of open byte order: the order guessed from the zero bytes of the
// first (at most) 1000 bytes; little-endian on ties. Unchanged when the file cannot be read.
EncodingType guessUtfByteOrder(EncodingType encoding, const QString& filepath);
EncodingType getEncodingWithByteOrder(EncodingType encoding, const QString& filepath);

// The parameters a file opens with: from its extension's row, with "(auto)" detected on the
// file itself (not for gzip, whose bytes are compressed). Delimiters in their text form. The
// line ending is the one the file's first record ends with, the row's for a file without one.
ExtensionData openingParameters(const ExtensionDataVec& list, const QString& filepath,
                                const std::optional<QString>& current_path);
// The same from parameters given by the caller (files written by the import window).
ExtensionData openingParameters(const ExtensionDataVec& list, const QString& filepath, ExtensionData params,
                                const std::optional<QString>& current_path);

// A delimiter text as the table takes it (one character, empty for none); an "(auto)" left
// unresolved, or a text that names no delimiter, becomes ",".
QString delimiterForTable(const QString& text);

// The file's size in whole mebibytes, as the large-file question compares and shows it.
qint64 wholeMebibytes(qint64 bytes);
// Whether opening a file of that size asks the large-file question (threshold in MiB).
bool asksLargeFileQuestion(qint64 bytes, int threshold_mebibytes);
// The bytes a load reads: the file's size, or for gzip the inflated size its trailer gives.
// DocumentManager::loadsOnThread compares it with its threshold.
qint64 loadSizeOf(const QString& filepath);

// The format of parameters resolved for a file (openingParameters): each delimiter text as the
// table takes it (delimiterForTable), the rest as it is.
FileFormat formatOf(const ExtensionData& params);
// The format a table without a file takes from the extension's row: "(auto)" detects nothing
// (there is no file to read) and gives ",".
FileFormat newTableFormat(const ExtensionDataVec& list, const QString& extension);
