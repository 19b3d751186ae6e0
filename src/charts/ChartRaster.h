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
    // The same over width x height pixels at bits, lineWords pixels from one line to the next,
    // in the colour of the last prepareAll.
    void stampPrepared(std::uint32_t* bits, qsizetype lineWords, int width, int height, int x, int y,
                       int alpha) const;

    // stampPrepared of the discs of one column: at x, the rows (ascending) with their alphas, in
    // that order; each line they cover is read and written once.
    void stampColumn(std::uint32_t* bits, qsizetype lineWords, int width, int height, int x,
                     const std::uint32_t* rows, const int* alphas, std::size_t count) const;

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
        // The same as whole rows of the square in groups of four pixels: a pixel outside the
        // disc has source 0 and transparency 255, which leaves the pixel below unchanged.
        std::vector<std::uint32_t> rowSource, rowInverse;
    };
    const Prepared& prepared(QRgb colour, int alpha) const;
    void blend(const Prepared& p, std::uint32_t* bits, qsizetype stride, int w, int h, int x0, int y0) const;

    int m_diameter = 1;
    int m_size = 1;
    std::vector<Cell> m_cells;
    mutable QRgb m_preparedColour = 0;
    mutable std::vector<Prepared> m_prepared;
    mutable std::vector<bool> m_preparedValid;
};

// The room stamp may write beyond the square on the right of each row (pixels it leaves as
// they are): an image that many pixels wider than the squares need lets it take whole groups.
constexpr int kStampSlack = 4;

// Blends a rectangle of one colour and alpha over the premultiplied image.
void blendSpan(QImage& image, int x, int y, int width, QRgb colour, int alpha);

// Writes every pixel of the premultiplied image with the line chart's density picture: the
// counts of column c fill the pixel columns [c * columnWidth, (c + 1) * columnWidth), count j
// of a column the pixel row height - 1 - j, in the colour with the alpha
// alphaOfLevel[count * 255 / largest]; pixels without a count are transparent. The same picture
// as blendSpan of each count over a transparent image. Bands of columns are written on `parts`
// threads.
void composeDensityLayer(QImage& image, const std::vector<std::vector<int>>& columns, int columnWidth, int largest,
                         QRgb colour, const int (&alphaOfLevel)[256], int parts);
