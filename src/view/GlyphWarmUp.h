#pragma once

#include <QFont>
#include <QList>

class TableView;

// Draws every printable ASCII character of some fonts off screen, so that their glyphs are
// shaped, rendered and cached before a grid needs them. A table's first frame after a long
// load otherwise renders each glyph it shows for the first time; while the load runs the window
// thread is idle and can do it then. What is drawn is thrown away: the caches are Qt's own,
// shared by every painter of the thread.
class GlyphWarmUp
{
public:
    // The fonts the view's grid and headers draw in: the cell font, its bold form where header
    // rows or columns are highlighted, and the headers' own fonts.
    static QList<QFont> gridFonts(const TableView& view);
    // Draws the characters in each font onto a scratch image.
    static void warm(const QList<QFont>& fonts);
};
