#pragma once

#include "charts/ChartStatistics.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <map>
#include <vector>

// The shown ranges and plot size a cached result was made for.
struct ChartViewKey
{
    std::uint64_t version = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    QSize plot;
    bool operator==(const ChartViewKey&) const = default;
};

// The per-pixel counts of one scatter series: occupied pixels in column-major order.
struct ScatterPixels
{
    ChartViewKey key;
    std::vector<std::uint32_t> pixel; // column * height + row
    std::vector<std::uint32_t> count;
    std::uint64_t sum = 0;
    std::uint32_t largest = 0;
    std::size_t points = 0; // points of the visible X window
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
};

struct ChartPaintCache
{
    std::uint64_t version = 1;
    std::map<int, ScatterPixels> scatter;
    std::map<int, LineDensity> density;
    std::map<int, SeriesLayer> layers;
    std::vector<int> gridBuffer;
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
