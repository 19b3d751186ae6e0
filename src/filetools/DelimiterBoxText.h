#pragma once

#include <QString>

// A delimiter as a delimiter box shows it (the option's label, "Tab" for a tab) and back. A
// box text that names no single character (an unknown label) comes back as typed.
QString delimiterBoxText(const QString& delimiter);
QString delimiterFromBoxText(const QString& text);
