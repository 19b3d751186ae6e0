#pragma once

#include <QColor>
#include <QString>

// Colour of a colour text: the first colour word found in the trimmed, lower-cased
// text ("black", "white", "gray", "red", "blue", "green", "orange", "yellow",
// "purple", "violet", "magenta", "cyan", tested in that order), else the colour
// Qt reads from the text (invalid when unreadable). Each "light" in the text then
// lightens it by factor 150, each "dark" darkens it by factor 150.
QColor colorFromName(QString text);
