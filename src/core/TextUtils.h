#pragma once

#include <QString>
#include <QStringList>

// Words of a text: split at ' ', '-', ',', '/', '_' and at every lower-to-upper-case
// boundary; empty words are kept. Each word is capitalised, except the small words
// ("a", "and", "of", "the" ...) that stand neither first nor last, which stay lower-case.
QStringList splitWords(QString text);

QString toAcronym(QString text);
QString toCamelCase(QString text);
QString toPascalCase(QString text);
QString toSnakeCase(QString text);
QString toUpperSnakeCase(QString text);
// Title case that keeps the text's '-', '/' and ',' in place.
QString toTitleCase(QString text);

// Parts of a text by character count; a negative count leaves that many out at the
// other end.
QString keepLeftPart(QString text, int n);
QString keepRightPart(QString text, int n);
// length characters from start; a negative start counts from the end, a negative length
// takes the characters before start.
QString keepMiddlePart(QString text, int start, int length);

// CSV field for the "text/csv" clipboard form: quoted when it holds a comma, a line feed
// or a double quote (a carriage return alone does not cause quoting).
void quoteCsvField(QString& field);
// CSV field for result-table copies: double quotes doubled, then quoted when it holds a
// comma or a double quote (line breaks alone do not cause quoting).
QString quotedCsvField(QString field);
void quoteCsvFieldInPlace(QString& field);

// Cuts the text into alternating runs of non-digits and ASCII digits. startsWithDigit
// tells which kind the first run is.
void splitDigitRuns(const QString& text, QStringList& runs, bool& startsWithDigit);

// Matches the pattern once and reads the named group as a base-10 int (0 when it does not
// read). False, with out set to the smallest int, when the group did not take part.
bool captureInt(int& out, const QString& pattern, const QString& text, const QString& groupName);
