#include "charts/ChartRaster.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace {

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
    const int w = image.width(), h = image.height();
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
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
