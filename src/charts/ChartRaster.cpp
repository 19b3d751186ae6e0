#include "charts/ChartRaster.h"

#include "charts/ChartParallel.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// Eight 16-bit lanes: four premultiplied pixels, blue and green in the low lane of each, red
// and alpha in the high one.
typedef std::uint16_t Lanes __attribute__((vector_size(16)));

// The rows [from, to) of a disc's square blended four pixels at a time, two channels in each
// 16-bit lane (no lane carries into the next): the same arithmetic as the pixel loop of
// DotStamp::blend.
// pixel becomes src over it, with inv the source's inverse alpha (vectors by reference: no
// wide registers in the calling convention).
template <class Vector>
__attribute__((always_inline)) inline void blendOver(Vector& pixel, const Vector& src, const Vector& inv)
{
    Vector rb = (pixel & 0xff) * inv;
    rb = (rb + (rb >> 8) + 0x80) >> 8;
    Vector ag = (pixel >> 8) * inv;
    ag = (ag + (ag >> 8) + 0x80) & 0xff00;
    pixel = src + (rb | ag);
}

template <class Vector, int Pixels>
__attribute__((always_inline)) inline void blendPixels(std::uint32_t* line, const std::uint32_t* source, const std::uint32_t* inverse)
{
    Vector pixel, src, inv;
    std::memcpy(&pixel, line, sizeof pixel);
    std::memcpy(&src, source, sizeof src);
    std::memcpy(&inv, inverse, sizeof inv);
    blendOver(pixel, src, inv);
    std::memcpy(line, &pixel, sizeof pixel);
    static_assert(sizeof(Vector) == 4 * Pixels);
}

void blendRows(std::uint32_t* bits, qsizetype stride, int x0, int y0, int from, int to, int groups,
               const std::uint32_t* rowSource, const std::uint32_t* rowInverse)
{
    for (int dy = from; dy < to; ++dy) {
        std::uint32_t* const line = bits + (y0 + dy) * stride + x0;
        const std::size_t row = std::size_t(dy) * std::size_t(groups) * 4;
        for (int g = 0; g < groups; ++g)
            blendPixels<Lanes, 4>(line + 4 * g, rowSource + row + 4 * g, rowInverse + row + 4 * g);
    }
}

// The same eight pixels at a time where the processor has the wider registers.
__attribute__((target("avx2"))) void blendRowsWide(std::uint32_t* bits, qsizetype stride, int x0, int y0, int from,
                                                   int to, int groups, const std::uint32_t* rowSource,
                                                   const std::uint32_t* rowInverse)
{
    typedef std::uint16_t WideLanes __attribute__((vector_size(32)));
    for (int dy = from; dy < to; ++dy) {
        std::uint32_t* const line = bits + (y0 + dy) * stride + x0;
        const std::size_t row = std::size_t(dy) * std::size_t(groups) * 4;
        int g = 0;
        for (; g + 2 <= groups; g += 2)
            blendPixels<WideLanes, 8>(line + 4 * g, rowSource + row + 4 * g, rowInverse + row + 4 * g);
        if (g < groups)
            blendPixels<Lanes, 4>(line + 4 * g, rowSource + row + 4 * g, rowInverse + row + 4 * g);
    }
}

const bool kWideBlend = __builtin_cpu_supports("avx2");

// The rows of one column's discs, for fusedColumn: disc k's square starts at row rows[k]
// (ascending) and blends with the rows of sources[k] and inverses[k].
struct ColumnDiscs
{
    const std::uint32_t* rows;
    const std::uint32_t* const* sources;
    const std::uint32_t* const* inverses;
    std::size_t count;
};

// The pixels of group g on line y with the rows of the discs [lo, hi) blended over them in
// order; Vector holds four pixels or eight.
template <class Vector>
__attribute__((always_inline)) inline void blendCoveringDiscs(std::uint32_t* pixels, int y, int g, int groups,
                                                              const ColumnDiscs& discs, std::size_t lo, std::size_t hi)
{
    Vector pixel;
    std::memcpy(&pixel, pixels, sizeof pixel);
    for (std::size_t k = lo; k < hi; ++k) {
        const std::size_t at = std::size_t(y - int(discs.rows[k])) * std::size_t(groups) * 4 + 4 * std::size_t(g);
        Vector src, inv;
        std::memcpy(&src, discs.sources[k] + at, sizeof src);
        std::memcpy(&inv, discs.inverses[k] + at, sizeof inv);
        blendOver(pixel, src, inv);
    }
    std::memcpy(pixels, &pixel, sizeof pixel);
}

// Each line of the strip the discs of one column cover, read once and written once, with the
// rows of every disc that covers the line blended in between, in the order of the discs: the
// same arithmetic in the same order per pixel as blending one disc after the other.
template <bool Wide>
__attribute__((always_inline)) inline void fusedColumnLines(std::uint32_t* bits, qsizetype stride, int x0, int height,
                                                            int size, int groups, const ColumnDiscs& discs)
{
    typedef std::uint16_t WideLanes __attribute__((vector_size(32)));
    if (discs.count == 0)
        return;
    const int first = int(discs.rows[0]);
    const int last = std::min(int(discs.rows[discs.count - 1]) + size, height);
    std::size_t lo = 0, hi = 0; // the discs covering line y: [lo, hi)
    for (int y = first; y < last; ++y) {
        while (hi < discs.count && int(discs.rows[hi]) <= y)
            ++hi;
        while (lo < hi && int(discs.rows[lo]) + size <= y)
            ++lo;
        if (lo == hi)
            continue;
        std::uint32_t* const line = bits + y * stride + x0;
        int g = 0;
        if (Wide)
            for (; g + 2 <= groups; g += 2)
                blendCoveringDiscs<WideLanes>(line + 4 * g, y, g, groups, discs, lo, hi);
        for (; g < groups; ++g)
            blendCoveringDiscs<Lanes>(line + 4 * g, y, g, groups, discs, lo, hi);
    }
}

void fusedColumn(std::uint32_t* bits, qsizetype stride, int x0, int height, int size, int groups,
                 const ColumnDiscs& discs)
{
    fusedColumnLines<false>(bits, stride, x0, height, size, groups, discs);
}

__attribute__((target("avx2"))) void fusedColumnWide(std::uint32_t* bits, qsizetype stride, int x0, int height,
                                                     int size, int groups, const ColumnDiscs& discs)
{
    fusedColumnLines<true>(bits, stride, x0, height, size, groups, discs);
}

// x / 255 rounded, for x up to 255 * 255.
inline std::uint32_t div255(std::uint32_t x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline std::uint32_t blendOver(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    // Premultiplied source over: dst' = src + dst * (255 - a) / 255.
    if (a == 255)
        return 0xff000000u | (r << 16) | (g << 8) | b;
    const std::uint32_t inv = 255 - a;
    const auto mix = [&](int shift, std::uint32_t src) {
        const std::uint32_t v = src + div255(((dst >> shift) & 0xff) * inv);
        return std::min<std::uint32_t>(v, 255) << shift;
    };
    return mix(24, a) | mix(16, r) | mix(8, g) | mix(0, b);
}

// The premultiplied pixel blendSpan leaves on a transparent one.
std::uint32_t premultipliedOnClear(QRgb colour, int alpha)
{
    if (alpha <= 0)
        return 0;
    const std::uint32_t a = std::uint32_t(std::min(alpha, 255));
    const std::uint32_t r = (qRed(colour) * a + 127) / 255, g = (qGreen(colour) * a + 127) / 255,
                        b = (qBlue(colour) * a + 127) / 255;
    return blendOver(0, r, g, b, a);
}

} // namespace

bool paintsPixelsDirectly(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !painter.device())
        return false;
    if (painter.device()->devicePixelRatioF() != 1.0)
        return false;
    return painter.worldTransform().type() <= QTransform::TxTranslate &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

DotStamp::DotStamp(int diameter)
    : m_diameter(std::max(diameter, 1))
    , m_size(m_diameter + 2)
{
    QImage mask(m_size, m_size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRect(0, 0, m_diameter, m_diameter));
    }
    for (int y = 0; y < m_size; ++y)
        for (int x = 0; x < m_size; ++x)
            if (const int coverage = qAlpha(mask.pixel(x, y)))
                m_cells.push_back({x, y, std::uint32_t(coverage)});
}

const DotStamp::Prepared& DotStamp::prepared(QRgb colour, int alpha) const
{
    if (m_prepared.empty() || colour != m_preparedColour) {
        m_prepared.assign(256, Prepared());
        m_preparedValid.assign(256, false);
        m_preparedColour = colour;
    }
    alpha = std::clamp(alpha, 0, 255);
    Prepared& p = m_prepared[std::size_t(alpha)];
    if (!m_preparedValid[std::size_t(alpha)]) {
        m_preparedValid[std::size_t(alpha)] = true;
        for (const Cell& cell : m_cells) {
            const std::uint32_t a = div255(std::uint32_t(alpha) * cell.coverage);
            if (a == 0)
                continue;
            p.dx.push_back(cell.dx);
            p.dy.push_back(cell.dy);
            p.source.push_back((a << 24) | (div255(qRed(colour) * a) << 16) | (div255(qGreen(colour) * a) << 8) |
                               div255(qBlue(colour) * a));
            p.inverse.push_back(255 - a);
        }
        const int groups = (m_size + 3) / 4;
        p.rowSource.assign(std::size_t(m_size) * std::size_t(groups) * 4, 0);
        p.rowInverse.assign(p.rowSource.size(), 0x00ff00ffu);
        for (std::size_t i = 0; i < p.source.size(); ++i) {
            const std::size_t at = std::size_t(p.dy[i]) * std::size_t(groups) * 4 + std::size_t(p.dx[i]);
            p.rowSource[at] = p.source[i];
            p.rowInverse[at] = p.inverse[i] | (p.inverse[i] << 16); // in both lanes of the pixel
        }
    }
    return p;
}

void DotStamp::prepareAll(QRgb colour) const
{
    for (int alpha = 0; alpha < 256; ++alpha)
        prepared(colour, alpha);
}

void DotStamp::stamp(QImage& image, int x0, int y0, QRgb colour, int alpha) const
{
    const Prepared& p = prepared(colour, alpha);
    blend(p, reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(), image.height(),
          x0, y0);
}

void DotStamp::stampPrepared(std::uint32_t* bits, qsizetype lineWords, int width, int height, int x, int y,
                             int alpha) const
{
    // Every alpha is ready since prepareAll: only read here, from any thread.
    blend(m_prepared[std::size_t(std::clamp(alpha, 0, 255))], bits, lineWords, width, height, x, y);
}

void DotStamp::stampColumn(std::uint32_t* bits, qsizetype lineWords, int width, int height, int x,
                           const std::uint32_t* rows, const int* alphas, std::size_t count) const
{
    const int groups = (m_size + 3) / 4;
    if (!(x >= 0 && x + groups * 4 <= width)) {
        for (std::size_t k = 0; k < count; ++k)
            stampPrepared(bits, lineWords, width, height, x, int(rows[k]), alphas[k]);
        return;
    }
    thread_local std::vector<const std::uint32_t*> sources, inverses;
    sources.resize(count);
    inverses.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const Prepared& p = m_prepared[std::size_t(std::clamp(alphas[k], 0, 255))];
        sources[k] = p.rowSource.data();
        inverses[k] = p.rowInverse.data();
    }
    const ColumnDiscs discs{rows, sources.data(), inverses.data(), count};
    (kWideBlend ? fusedColumnWide : fusedColumn)(bits, lineWords, x, height, m_size, groups, discs);
}

void DotStamp::blend(const Prepared& p, std::uint32_t* bits, qsizetype stride, int w, int h, int x0, int y0) const
{
    const int groups = (m_size + 3) / 4;
    if (x0 >= 0 && x0 + groups * 4 <= w) {
        const int from = std::max(0, -y0), to = std::min(m_size, h - y0);
        (kWideBlend ? blendRowsWide : blendRows)(bits, stride, x0, y0, from, to, groups, p.rowSource.data(),
                                                 p.rowInverse.data());
        return;
    }
    const bool inside = x0 >= 0 && y0 >= 0 && x0 + m_size <= w && y0 + m_size <= h;
    const std::size_t n = p.source.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int x = x0 + p.dx[i], y = y0 + p.dy[i];
        if (!inside && (x < 0 || x >= w || y < 0 || y >= h))
            continue;
        std::uint32_t& pixel = bits[y * stride + x];
        const std::uint32_t inv = p.inverse[i];
        if (inv == 0) {
            pixel = p.source[i];
            continue;
        }
        // Two channels per multiplication, each divided by 255 with rounding.
        std::uint32_t rb = (pixel & 0x00ff00ffu) * inv;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00800080u) >> 8) & 0x00ff00ffu;
        std::uint32_t ag = ((pixel >> 8) & 0x00ff00ffu) * inv;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu) + 0x00800080u) & 0xff00ff00u;
        pixel = p.source[i] + (rb | ag);
    }
}

void blendSpan(QImage& image, int x, int y, int width, QRgb colour, int alpha)
{
    if (y < 0 || y >= image.height() || alpha <= 0)
        return;
    const int from = std::max(x, 0), to = std::min(x + width, image.width());
    if (from >= to)
        return;
    const std::uint32_t a = std::uint32_t(std::min(alpha, 255));
    const std::uint32_t r = (qRed(colour) * a + 127) / 255, g = (qGreen(colour) * a + 127) / 255,
                        b = (qBlue(colour) * a + 127) / 255;
    auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int i = from; i < to; ++i)
        line[i] = blendOver(line[i], r, g, b, a);
}

void composeDensityLayer(QImage& image, const std::vector<std::vector<int>>& columns, int columnWidth, int largest,
                         QRgb colour, const int (&alphaOfLevel)[256], int parts)
{
    const int width = image.width(), height = image.height();
    if (width <= 0 || height <= 0)
        return;
    columnWidth = std::max(columnWidth, 1);
    std::uint32_t levelPixel[256];
    for (int level = 0; level < 256; ++level)
        levelPixel[level] = premultipliedOnClear(colour, alphaOfLevel[level]);
    const auto levelOf = [largest](int count) {
        return std::clamp(int(double(count) / largest * 255), 0, 255);
    };
    // The pixel of each count, looked up rather than worked out per pixel while the counts are
    // few enough for a table.
    std::vector<std::uint32_t> countPixel;
    if (largest > 0 && largest < (1 << 16)) {
        countPixel.resize(std::size_t(largest) + 1);
        countPixel[0] = 0;
        for (int count = 1; count <= largest; ++count)
            countPixel[std::size_t(count)] = levelPixel[levelOf(count)];
    }
    const std::size_t tableSize = countPixel.size();
    const auto pixelOf = [&](int count) -> std::uint32_t {
        if (std::size_t(count) < tableSize)
            return countPixel[std::size_t(count)];
        if (count <= 0 || largest <= 0)
            return 0;
        return levelPixel[levelOf(count)];
    };
    uchar* const bits = image.bits();
    const qsizetype lineBytes = image.bytesPerLine();
    const int shown = int(std::min<std::size_t>(columns.size(), std::size_t(width)));
    parts = std::clamp(parts, 1, std::max(width / 16, 1));
    runChartParts(parts, [&](int part) {
        const int left = width * part / parts, right = width * (part + 1) / parts;
        // Tiles of 16 pixel columns: each row of a tile is one run of the image's line, and the
        // counts of its columns are read in order.
        for (int tile = left; tile < right; tile += 16) {
            const int end = std::min(tile + 16, right);
            const int* counts[16];
            std::size_t sizes[16];
            for (int x = tile; x < end; ++x) {
                const int c = x / columnWidth;
                const bool drawn = c < shown && !columns[std::size_t(c)].empty();
                counts[x - tile] = drawn ? columns[std::size_t(c)].data() : nullptr;
                sizes[x - tile] = drawn ? columns[std::size_t(c)].size() : 0;
            }
            for (int y = 0; y < height; ++y) {
                auto* const line = reinterpret_cast<std::uint32_t*>(bits + qsizetype(y) * lineBytes) + tile;
                const std::size_t bin = std::size_t(height - 1 - y);
                for (int k = 0; k < end - tile; ++k)
                    line[k] = bin < sizes[k] ? pixelOf(counts[k][bin]) : 0;
            }
        }
    });
}
