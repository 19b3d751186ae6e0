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
    // Blends the disc whose square starts at (x, y) in the colour with the given alpha over
    // the premultiplied image (source over).
    void stamp(QImage& image, int x, int y, QRgb colour, int alpha) const;

private:
    int m_diameter = 1;
    int m_size = 1;
    std::vector<std::uint8_t> m_coverage;
};

// Blends a rectangle of one colour and alpha over the premultiplied image.
void blendSpan(QImage& image, int x, int y, int width, QRgb colour, int alpha);
