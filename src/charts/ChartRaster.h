#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

class QPainter;

// Series pictures made of many small shapes are composed straight into an image, which is then
// drawn in one call. Only where the painter draws pixels one to one (a raster device without
// scaling); vector outputs and scaled exports draw the shapes themselves.
bool paintsPixelsDirectly(const QPainter& painter);

// The coverage (0 to 255) of an antialiased disc in a d x d square, as QPainter draws it.
class DotStamp
{
public:
    explicit DotStamp(int diameter);
    int diameter() const { return m_diameter; }
    // Makes the blends of every alpha of the colour ready, so that stamp only reads afterwards
    // (and may run on several threads at once).
    void prepareAll(QRgb colour) const;
    // Blends the disc whose square starts at (x, y) in the colour with the given alpha over
    // the premultiplied image (source over).
    void stamp(QImage& image, int x, int y, QRgb colour, int alpha) const;

private:
    struct Cell
    {
        int dx, dy;
        std::uint32_t coverage;
    };
    // One disc of one colour and alpha, ready to blend: the premultiplied source and its
    // remaining transparency per covered pixel.
    struct Prepared
    {
        std::vector<int> dx, dy;
        std::vector<std::uint32_t> source, inverse;
    };
    const Prepared& prepared(QRgb colour, int alpha) const;

    int m_diameter = 1;
    int m_size = 1;
    std::vector<Cell> m_cells;
    mutable QRgb m_preparedColour = 0;
    mutable std::vector<Prepared> m_prepared;
    mutable std::vector<bool> m_preparedValid;
};

// Blends a rectangle of one colour and alpha over the premultiplied image.
void blendSpan(QImage& image, int x, int y, int width, QRgb colour, int alpha);
