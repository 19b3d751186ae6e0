#pragma once

#include <QFont>
#include <QList>

// Draws every printable ASCII character of some fonts off screen, so that their glyphs are
// shaped, rendered and cached before a grid needs them. A table's first frame after a long
// load otherwise renders each glyph it shows for the first time; while the load runs the window
// thread is idle and can do it then. What is drawn is thrown away: the caches are Qt's own,
// shared by every painter of the thread.
class GlyphWarmUp
{
public:
    // The characters drawn: printable ASCII, the bulk of most tables.
    static QString characters();
    // Draws the characters in each font onto a scratch image.
    static void warm(const QList<QFont>& fonts);
};
