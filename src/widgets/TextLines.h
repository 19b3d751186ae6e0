#pragma once

#include <QString>

class QFont;
class QTextLayout;

// Line heights that hold what a text needs: a character the font lacks is drawn in a fallback
// font (a Chinese, Japanese or Korean one, say), whose lines may be taller than the font's own.

// The height of one line of `text` in `font`, the fallback fonts of its characters included;
// never less than the font's own line.
int textLineHeight(const QFont& font, const QString& text);

// One character of each script of `text` beyond ASCII, appended to `sample` unless the sample
// has that script already: a short text whose line is as tall as the tallest line of the texts
// it was taken from, since the fonts that draw a text are chosen by script.
void addScriptSamples(const QString& text, QString& sample);

// Lays the layout's text out in lines of the width, one under the other; their height.
qreal layOutLines(QTextLayout& layout, qreal width);
