#pragma once

#include <QString>

// Guesses a file's delimiter from its first 10000 bytes: the most frequent of
// ",", TAB, "|", ";", "^" and U+001F, the earlier one on a tie. Bytes are
// counted raw, whatever the file's encoding. "," when the path is empty, the
// file cannot be read or holds none of them. Always one character.
QString detectDelimiter(QString path);

// The default delimiter of an extension (exact, case-sensitive, without "."):
// "csv" ",", "tsv" and "tab" TAB, "dsv" ";", "psv" "|", anything else ",".
QString delimiterForExtension(QString extension);
