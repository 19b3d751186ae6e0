#pragma once

#include <QString>

class QFontMetrics;

// The text with its words wider than `width` free to break anywhere: a zero-width space goes
// between their characters, so that a label wrapping at word boundaries breaks a long path or
// address where its line ends instead of cutting it off. Other words stay whole. A rich text
// keeps its tags and entities; its words are measured as they read.
QString withLongWordBreaks(const QString& text, bool rich, const QFontMetrics& metrics, int width);
