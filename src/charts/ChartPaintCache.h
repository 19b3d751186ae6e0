#pragma once

#include "charts/ChartRaster.h"
#include "charts/ChartStatistics.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// The shown ranges and plot size a cached result was made for.
struct ChartViewKey
{
    std::uint64_t version = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    QSize plot;
    bool operator==(const ChartViewKey&) const = default;
};

// Occupied pixels in column-major order with their counts.
struct PixelCounts
{
    std::vector<std::uint32_t> column;
    std::vector<std::uint32_t> row;
    std::vector<std::uint32_t> count;

    void clear()
    {
        column.clear();
        row.clear();
        count.clear();
    }
};

// The per-pixel counts of one scatter series: parts of ascending plot columns, each counted on
// a thread of its own; together they list the occupied pixels in column-major order.
struct ScatterPixels
{
    ChartViewKey key;
    std::vector<PixelCounts> parts;
    std::size_t occupied = 0;
    std::uint64_t sum = 0;
    std::uint32_t largest = 0;
    std::size_t points = 0; // points of the visible X window

    // Calls visit(column, row, count) for each occupied pixel in order.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const PixelCounts& part : parts)
            for (std::size_t k = 0; k < part.count.size(); ++k)
                visit(part.column[k], part.row[k], part.count[k]);
    }
};

// The density bins of one line series.
struct LineDensity
{
    ChartViewKey key;
    std::vector<std::vector<int>> columns;
    int largest = 0;
};

// A painted layer of one series, reused while nothing it depends on changed.
struct SeriesLayer
{
    ChartViewKey key;
    QRgb colour = 0;
    int dot = 0;
    qreal ratio = 1;
    QImage image;
    // The dot of the last picture with its blends, and the alpha of each count.
    std::shared_ptr<const DotStamp> stamp;
    std::vector<int> alphas;
};

struct ChartPaintCache
{
    std::uint64_t version = 1;
    std::map<int, ScatterPixels> scatter;
    std::map<int, LineDensity> density;
    std::map<int, SeriesLayer> layers;
    // Counts of one plot column (X sorted; one per thread) or of the whole plot, reused across
    // series and zooms.
    std::vector<std::vector<std::uint32_t>> gridBuffers;
    // Legend entries for a key of data version and the options that shape them.
    bool legendValid = false;
    std::uint64_t legendVersion = 0;
    QString legendKey;
    LegendEntries legend;

    void invalidate()
    {
        ++version;
        scatter.clear();
        density.clear();
        layers.clear();
        legendValid = false;
    }
};
