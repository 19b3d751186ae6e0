#pragma once

#include "core/FileParameters.h"

#include <QString>

#include <optional>

// Guesses a file's delimiter from its first 10000 bytes: the most frequent of
// ",", TAB, "|", ";", "^" and U+001F, the earlier one on a tie. Bytes are
// counted raw, whatever the file's encoding. "," when the path is empty, the
// file cannot be read or holds none of them. Always one character.
QString detectDelimiter(QString path);

// The default delimiter of an extension (exact, case-sensitive, without "."):
// "csv" ",", "tsv" and "tab" TAB, "dsv" ";", "psv" "|", anything else ",".
QString delimiterForExtension(QString extension);

// The record end of a file's first record, as its reader finds it: CR LF, LF or the record
// separator U+001E after the first record, outside quoted fields (a quote opens one only at a
// field's start, and never under "Delimiter Only" or without a delimiter). Reads the first MiB
// at most, through gzip for a ".gz" path, in code units of the encoding's width and byte
// order. nullopt when that part holds no record end, when the first one is a lone CR (no line
// ending writes it), or when the file cannot be read.
std::optional<LineEndingType> detectLineEnding(const QString& path, EncodingType encoding, char delimiter,
                                               ParsingStandard parsing_standard);
