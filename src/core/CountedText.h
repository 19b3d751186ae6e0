#pragma once

#include <QString>

// A count with its noun, from a plural message of the catalogues ("%n row(s)", "%Ln row(s)",
// marked with QT_TRANSLATE_N_NOOP): the translation the interface language gives for that
// number, with its own plural forms ("25 de rânduri", "22 wiersze"). A language without a
// catalogue for the message (English, Portuguese) reads the source as English: "(s)" is left
// out for one and written "s" for any other number ("1 row", "25 rows").
QString countedText(const char* context, const char* source, int count);
