#pragma once

#include <QString>

// A delimiter as a delimiter box holds it: the stored value of the box's item (",", "tab",
// "(none)"), and back from a value, an option's label or a typed text. A text that names no
// single character (an unknown label) comes back as typed.
QString delimiterBoxValue(const QString& delimiter);
QString delimiterFromBoxText(const QString& text);
