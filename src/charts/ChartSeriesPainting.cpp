// The painters of the scatter plot (per-pixel counts), trend lines and the line chart (curve or
// density picture). Per-pixel counts, density bins and the composed series pictures are kept
// between paints while the data, the shown ranges and the plot size stay the same.

#include "charts/Chart.h"

#include "charts/ChartPaintCache.h"
#include "charts/ChartRaster.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

QPen curvePen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

double slopeOf(double dx, double dy)
{
    if (dx == 0)
        return 0;
    const double s = dy / dx;
    return std::isfinite(s) ? s : 0;
}

} // namespace

std::pair<std::size_t, std::size_t> Chart::visibleWindow(double x0, double x1) const
{
    const auto lo = std::partition_point(xValues.begin(), xValues.end(), [&](float v) { return double(v) < x0; });
    const auto hi = std::partition_point(xValues.begin(), xValues.end(), [&](float v) { return double(v) <= x1; });
    const std::size_t a = std::size_t(lo - xValues.begin());
    const std::size_t b = std::size_t(hi - xValues.begin());
    return {a, std::max(a, b)};
}

void Chart::drawScatterPlot(QPainter& painter)
{
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    // A zero, inverted or infinite shown range maps nothing.
    if (!isUsableRange(xa.min, xa.max) || !isUsableRange(ya.min, ya.max))
        return;
    const auto [i0, i1] = visibleWindow(xa.min, xa.max);
    if (i0 >= i1)
        return;
    ensurePalette(seriesNames.size());
    for (int s = int(ySeries.size()) - 1; s >= 0; --s) {
        if (isHidden(s))
            continue;
        const QColor colour = seriesColour(s);
        drawScatterPoints(painter, s, i0, i1, colour);
        if (config.scatter_trend_line) {
            const std::vector<float> xs(xValues.begin() + std::ptrdiff_t(i0), xValues.begin() + std::ptrdiff_t(i1));
            const auto& series = ySeries[std::size_t(s)];
            const std::vector<float> ys(series.begin() + std::ptrdiff_t(i0), series.begin() + std::ptrdiff_t(i1));
            drawTrendLine(painter, xs, ys, colour);
        }
    }
}

void Chart::drawScatterPoints(QPainter& painter, int series, std::size_t i0, std::size_t i1, QColor colour)
{
    const int W = plotRect.width(), H = plotRect.height();
    if (W <= 0 || H <= 0 || i0 >= i1)
        return;
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const double xmin = xa.min, xmax = xa.max, ymin = ya.min, ymax = ya.max;
    const ChartViewKey key{cache->version, xmin, xmax, ymin, ymax, plotRect.size()};

    ScatterPixels& pixels = cache->scatter[series];
    if (!(pixels.key == key) || pixels.points != i1 - i0) {
        // Cleared in place: the buffers keep their room for the next zoom step.
        pixels.pixel.clear();
        pixels.count.clear();
        pixels.sum = 0;
        pixels.largest = 0;
        pixels.key = key;
        pixels.points = i1 - i0;
        std::vector<int>& grid = cache->gridBuffer;
        grid.assign(std::size_t(W) * std::size_t(H), 0);
        const auto& ys = ySeries[std::size_t(series)];
        const double xspan = xmax - xmin, yspan = ymax - ymin;
        for (std::size_t i = i0; i < i1; ++i) {
            const double x = xValues[i], y = ys[i];
            if (!(x >= xmin && x <= xmax && y >= ymin && y <= ymax))
                continue;
            const double fx = (x - xmin) / xspan, fy = (y - ymin) / yspan;
            const int column = int((W - 1) * fx);
            const int row = int((H - 1) * (1 - fy));
            if (column < 0 || column >= W || row < 0 || row >= H)
                continue;
            ++grid[std::size_t(column) * std::size_t(H) + std::size_t(row)];
        }
        for (std::size_t p = 0; p < grid.size(); ++p) {
            if (grid[p] == 0)
                continue;
            pixels.pixel.push_back(std::uint32_t(p));
            pixels.count.push_back(std::uint32_t(grid[p]));
            pixels.sum += std::uint32_t(grid[p]);
            pixels.largest = std::max(pixels.largest, std::uint32_t(grid[p]));
        }
    }
    const std::size_t occupied = pixels.pixel.size();
    if (occupied == 0)
        return;
    const bool dense = double(pixels.sum) / double(occupied) > 1.1;

    double scale = 1.0;
    if (renderSize.isValid() && height() > 0)
        scale = double(renderSize.height()) / height() * 0.5;
    const int base = std::max(int(10 - std::log10(double(i1 - i0))), 1);
    const int d = std::max(int(base * scale), 1);
    const int e = std::max(d / 2, 1);
    const auto alphaOf = [&](std::uint32_t c) {
        return dense ? std::clamp(int(std::round(double(c) * 255 / pixels.largest)), 0, 255) : 255;
    };

    painter.save();
    painter.setPen(Qt::NoPen);
    if (paintsPixelsDirectly(painter)) {
        SeriesLayer& layer = cache->layers[series];
        const QRgb rgb = colour.rgb();
        if (!(layer.key == key) || layer.colour != rgb || layer.dot != d || layer.image.isNull()) {
            layer.key = key;
            layer.colour = rgb;
            layer.dot = d;
            const QSize size(W + d + 2, H + d + 2);
            if (layer.image.size() != size)
                layer.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            layer.image.fill(Qt::transparent);
            // Bands of rows are composed on their own threads; each walks the dots in the same
            // order, so every pixel blends its dots in the order of the single-threaded walk.
            const DotStamp stamp(d);
            stamp.prepareAll(rgb);
            const int height = layer.image.height();
            uchar* const base = layer.image.bits();
            const qsizetype lineBytes = layer.image.bytesPerLine();
            const int bands = occupied > 20000 ? std::clamp(int(std::thread::hardware_concurrency()), 1, 4) : 1;
            const auto composeBand = [&](int band) {
                const int top = height * band / bands, bottom = height * (band + 1) / bands;
                QImage view(base + top * lineBytes, layer.image.width(), bottom - top, lineBytes,
                            QImage::Format_ARGB32_Premultiplied);
                for (std::size_t k = 0; k < occupied; ++k) {
                    const int row = int(pixels.pixel[k] % std::uint32_t(H));
                    if (row + d + 2 <= top || row >= bottom)
                        continue;
                    const int column = int(pixels.pixel[k] / std::uint32_t(H));
                    stamp.stamp(view, column, row - top, rgb, alphaOf(pixels.count[k]));
                }
            };
            std::vector<std::thread> workers;
            for (int band = 1; band < bands; ++band)
                workers.emplace_back(composeBand, band);
            composeBand(0);
            for (std::thread& worker : workers)
                worker.join();
        }
        painter.drawImage(QPoint(plotRect.left() - e, plotRect.top() - e), layer.image);
    } else {
        for (std::size_t k = 0; k < occupied; ++k) {
            const int column = int(pixels.pixel[k] / std::uint32_t(H));
            const int row = int(pixels.pixel[k] % std::uint32_t(H));
            QColor c = colour;
            c.setAlpha(alphaOf(pixels.count[k]));
            painter.setBrush(c);
            painter.drawEllipse(QRect(plotRect.left() + column - e, plotRect.top() + row - e, d, d));
        }
    }

    if (hoverActive && !dense) {
        struct Candidate
        {
            int distance, x, y;
        };
        std::vector<Candidate> candidates;
        for (std::size_t k = 0; k < occupied; ++k) {
            const int x = plotRect.left() + int(pixels.pixel[k] / std::uint32_t(H));
            const int y = plotRect.top() + int(pixels.pixel[k] % std::uint32_t(H));
            const int dx = std::abs(x - hoverPos.x()), dy = std::abs(y - hoverPos.y());
            if (dx <= 15 && dy <= 15)
                for (std::uint32_t c = 0; c < pixels.count[k]; ++c)
                    candidates.push_back({dx + dy, x, y});
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
        QColor opaque = colour;
        opaque.setAlpha(255);
        painter.setBrush(opaque);
        for (std::size_t k = 0; k < std::min<std::size_t>(candidates.size(), 3); ++k)
            painter.drawEllipse(QRect(candidates[k].x - d, candidates[k].y - d, 2 * d, 2 * d));
    }
    painter.restore();
}

void Chart::drawTrendLine(QPainter& painter, const std::vector<float>& xs, const std::vector<float>& ys, QColor colour)
{
    const ChartAxisConfig& xa = config.currentXAxis();
    if (!isUsableRange(xa.min, xa.max) || !isUsableRange(config.currentYAxis().min, config.currentYAxis().max))
        return;
    if (finitePairCount(xs, ys) < 2)
        return;
    const auto [a, b] = leastSquares(xs, ys);
    if (!std::isfinite(a) || !std::isfinite(b))
        return;
    const double x0 = xa.min, x1 = xa.max;
    const double y0 = a * x0 + b, y1 = a * x1 + b;
    if (!std::isfinite(y0) || !std::isfinite(y1))
        return;
    const QPoint p0 = dataToPixel(x0, y0), p1 = dataToPixel(x1, y1);
    painter.save();
    qreal width = 2.0;
    if (renderSize.isValid() && height() > 0)
        width = std::max(2.0 * renderSize.height() / height(), 1.0);
    painter.setPen(curvePen(colour, width));
    painter.setClipRect(plotRect);
    painter.drawLine(p0, p1);
    painter.restore();
}

void Chart::drawLineChart(QPainter& painter)
{
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    if (!isUsableRange(xa.min, xa.max) || !isUsableRange(ya.min, ya.max))
        return;
    const auto [lo, hi] = visibleWindow(xa.min, xa.max);
    const std::size_t visible = hi - lo;
    const long long area = (long long)plotRect.width() * plotRect.height();
    const int n = int(xValues.size());
    ensurePalette(seriesNames.size());
    std::vector<float> cx, cy;
    std::vector<bool> flags;
    for (int i = int(ySeries.size()) - 1; i >= 0; --i) {
        if (isHidden(i))
            continue;
        const auto& ys = ySeries[std::size_t(i)];
        const QColor colour = seriesColour(i);
        // The clip of the visible indices widened by one on each side gives the same polyline
        // as the whole series.
        const int begin = std::max(int(lo) - 1, 0), end = std::min(int(hi) + 1, n);
        const bool density = (long long)visible > area / 10 && visible >= 2;
        clipSeriesToXRange(xValues.data(), ys.data(), n, begin, end, xa.min, xa.max, cx, cy, &flags,
                           density ? 2 : std::size_t(-1));
        if (cx.size() < 2)
            continue;
        if (density)
            drawLineDensity(painter, i, lo, hi, colour);
        else
            drawLineSeries(painter, cx, cy, colour, flags);
        if (config.line_trend_line && visible >= 2) {
            const std::vector<float> xs(xValues.begin() + std::ptrdiff_t(lo), xValues.begin() + std::ptrdiff_t(hi));
            const std::vector<float> vs(ys.begin() + std::ptrdiff_t(lo), ys.begin() + std::ptrdiff_t(hi));
            drawTrendLine(painter, xs, vs, colour);
        }
    }
}

void Chart::drawLineDensity(QPainter& painter, int series, std::size_t lo, std::size_t hi, QColor colour)
{
    const int W = plotRect.width(), H = plotRect.height();
    if (W <= 0 || hi <= lo)
        return;
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const ChartViewKey key{cache->version, xa.min, xa.max, ya.min, ya.max, plotRect.size()};
    LineDensity& bins = cache->density[series];
    if (!(bins.key == key)) {
        bins = LineDensity();
        bins.key = key;
        const int m = int(hi - lo);
        bins.columns = binColumnDensity(ySeries[std::size_t(series)].data() + lo, m, m / W, H, ya.min, ya.max,
                                        bins.largest);
    }
    if (bins.columns.empty() || bins.largest <= 0)
        return;
    const int columns = int(bins.columns.size());
    const int w = std::max(1, W / columns);
    const int r = H / std::max(H, 1);
    const auto alphaOf = [&](int count) {
        return sqrtAlpha[std::clamp(int(double(count) / bins.largest * 255), 0, 255)];
    };
    painter.save();
    // Columns can run past the plot's right edge when the chunks outnumber its pixels.
    painter.setClipRect(plotRect);
    painter.setPen(Qt::NoPen);
    if (paintsPixelsDirectly(painter)) {
        SeriesLayer& layer = cache->layers[1000 + series];
        const QRgb rgb = colour.rgb();
        if (!(layer.key == key) || layer.colour != rgb || layer.image.isNull()) {
            layer.key = key;
            layer.colour = rgb;
            if (layer.image.size() != QSize(W, H))
                layer.image = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
            layer.image.fill(Qt::transparent);
            for (int c = 0; c < columns && c * w < W; ++c) {
                const auto& counts = bins.columns[std::size_t(c)];
                for (int j = 0; j < int(counts.size()); ++j)
                    if (counts[std::size_t(j)] != 0)
                        blendSpan(layer.image, c * w, H - r * (j + 1), w, rgb, alphaOf(counts[std::size_t(j)]));
            }
        }
        painter.drawImage(plotRect.topLeft(), layer.image);
    } else {
        for (int c = 0; c < columns; ++c) {
            const auto& counts = bins.columns[std::size_t(c)];
            for (int j = 0; j < int(counts.size()); ++j) {
                if (counts[std::size_t(j)] == 0)
                    continue;
                QColor cell = colour;
                cell.setAlpha(alphaOf(counts[std::size_t(j)]));
                painter.fillRect(QRect(plotRect.left() + c * w, plotRect.top() + H - r * (j + 1), w, r), cell);
            }
        }
    }
    painter.restore();
}

void Chart::drawLineSeries(QPainter& painter, const std::vector<float>& xs, const std::vector<float>& ys,
                           QColor colour, const std::vector<bool>& dataPoint)
{
    if (xs.empty() || ys.empty() || xs.size() != ys.size())
        return;
    const std::size_t n = xs.size();
    const bool dots = config.line_show_points && config.points_allowed;
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const double x0 = xa.min, x1 = xa.max, y0 = ya.min, y1 = ya.max;
    std::vector<QPointF> p(n);
    for (std::size_t i = 0; i < n; ++i)
        p[i] = QPointF(plotRect.left() + plotRect.width() * (xs[i] - x0) / (x1 - x0),
                       plotRect.bottom() - plotRect.height() * (ys[i] - y0) / (y1 - y0));
    if (n >= 2) {
        std::vector<double> m(n, 0.0);
        if (n == 2) {
            m[0] = m[1] = slopeOf(p[1].x() - p[0].x(), p[1].y() - p[0].y());
        } else {
            m[0] = slopeOf(p[1].x() - p[0].x(), p[1].y() - p[0].y());
            m[n - 1] = slopeOf(p[n - 1].x() - p[n - 2].x(), p[n - 1].y() - p[n - 2].y());
            for (std::size_t i = 1; i + 1 < n; ++i) {
                const double h0 = p[i].x() - p[i - 1].x(), h1 = p[i + 1].x() - p[i].x();
                const double s0 = slopeOf(h0, p[i].y() - p[i - 1].y()), s1 = slopeOf(h1, p[i + 1].y() - p[i].y());
                if (s0 * s1 <= 0 || h0 == 0 || h1 == 0) {
                    m[i] = 0;
                    continue;
                }
                const double t = 3 * (h0 + h1) / ((2 * h0 + h1) / s1 + (h0 + 2 * h1) / s0);
                m[i] = std::isfinite(t) ? t : 0;
            }
        }
        QVector<QLineF> lines;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double dx = p[i + 1].x() - p[i].x();
            const int steps = std::max(10, int(std::abs(dx) * 0.5));
            QPointF previous = p[i];
            for (int k = 1; k <= steps; ++k) {
                const double t = double(k) / steps, t2 = t * t, t3 = t2 * t;
                const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = 3 * t2 - 2 * t3, h11 = t3 - t2;
                const QPointF next(p[i].x() * h00 + dx * h10 + p[i + 1].x() * h01 + dx * h11,
                                   p[i].y() * h00 + dx * h10 * m[i] + p[i + 1].y() * h01 + dx * h11 * m[i + 1]);
                lines.append(QLineF(previous, next));
                previous = next;
            }
        }
        painter.save();
        painter.setPen(curvePen(colour, 2.0));
        painter.setClipRect(plotRect);
        painter.drawLines(lines);
        painter.setClipping(false);
        painter.restore();
    }
    if (!dots)
        return;
    const bool flagged = dataPoint.size() == n;
    const auto visible = [&](std::size_t i) {
        return flagged && dataPoint[i] && xs[i] >= x0 && xs[i] <= x1 && ys[i] >= y0 && ys[i] <= y1;
    };
    std::ptrdiff_t highlighted = -1;
    if (hoverActive) {
        const double mouseX = pixelToData(hoverPos).x();
        double lowest = 0, highest = 0;
        bool any = false;
        for (std::size_t i = 0; i < n; ++i)
            if (visible(i)) {
                lowest = any ? std::min(lowest, double(xs[i])) : xs[i];
                highest = any ? std::max(highest, double(xs[i])) : xs[i];
                any = true;
            }
        if (any && mouseX >= lowest && mouseX <= highest) {
            double best = 0;
            for (std::size_t i = 0; i < n; ++i)
                if (visible(i) && (highlighted < 0 || std::abs(xs[i] - mouseX) < best)) {
                    highlighted = std::ptrdiff_t(i);
                    best = std::abs(xs[i] - mouseX);
                }
        }
    }
    painter.save();
    painter.setPen(curvePen(colour, 1.0));
    painter.setBrush(colour);
    for (std::size_t i = 0; i < n; ++i) {
        if (!visible(i))
            continue;
        const double radius = std::ptrdiff_t(i) == highlighted ? 6 : 3;
        painter.drawEllipse(p[i], radius, radius);
    }
    painter.restore();
}
