#include "charts/ChartRaster.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace {

inline std::uint32_t blendOver(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    // Premultiplied source over: dst' = src + dst * (255 - a) / 255.
    const std::uint32_t inv = 255 - a;
    const auto mix = [&](int shift, std::uint32_t src) {
        const std::uint32_t d = (dst >> shift) & 0xff;
        std::uint32_t v = src + (d * inv + 127) / 255;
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
    m_coverage.resize(std::size_t(m_size * m_size));
    for (int y = 0; y < m_size; ++y)
        for (int x = 0; x < m_size; ++x)
            m_coverage[std::size_t(y * m_size + x)] = std::uint8_t(qAlpha(mask.pixel(x, y)));
}

void DotStamp::stamp(QImage& image, int x0, int y0, QRgb colour, int alpha) const
{
    const int w = image.width(), h = image.height();
    const std::uint32_t cr = qRed(colour), cg = qGreen(colour), cb = qBlue(colour);
    for (int dy = 0; dy < m_size; ++dy) {
        const int y = y0 + dy;
        if (y < 0 || y >= h)
            continue;
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int dx = 0; dx < m_size; ++dx) {
            const std::uint32_t m = m_coverage[std::size_t(dy * m_size + dx)];
            const int x = x0 + dx;
            if (m == 0 || x < 0 || x >= w)
                continue;
            const std::uint32_t a = (std::uint32_t(alpha) * m + 127) / 255;
            if (a == 0)
                continue;
            line[x] = blendOver(line[x], (cr * a + 127) / 255, (cg * a + 127) / 255, (cb * a + 127) / 255, a);
        }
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
