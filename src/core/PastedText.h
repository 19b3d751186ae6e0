#pragma once

#include "core/Range.h"

#include <QByteArray>

#include <vector>

// Pasted text to one Cell range (raw indices) per field, with the field's UTF-8 text as
// its value. Records end at LF, CR LF or CR; with quoted, fields may be quoted with
// doubled quotes inside. A zero byte ends the text.
void textToCellRanges(const QByteArray& text, std::vector<Range>& out, char delimiter, bool quoted);
