#pragma once

// Small shared steps of the prompt-answer parsers. Internal to core.

#include <QRegularExpression>
#include <QString>
#include <QStringView>

namespace PromptParsing {

// Reads a named group of a match as a base-10 int. A group that did not take part
// writes INT_MIN and gives false; digits that do not fit an int read as 0.
bool readInt(int* out, const QRegularExpressionMatch& match, QStringView name);

// Matches the pattern once against the text and reads the named group as readInt does.
bool captureInt(int* out, const QRegularExpression& pattern, const QString& text, QStringView name);

// Removes the spaces around hyphens (' - ', ' -', '- ') so that ranges stay one piece.
QString joinHyphens(QString text);

} // namespace PromptParsing
