#pragma once

#include "charts/ChartBuffers.h"
#include "charts/ChartRaster.h"
#include "charts/ChartStatistics.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <limits>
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

// The per-pixel counts of one scatter series, in one of two forms: where the plot has no more
// pixels than a few times the points, a grid of counts over the whole plot (column by column,
// reused from one zoom step to the next); else lists of the occupied pixels, in parts of
// ascending plot columns, each counted on a thread of its own. Both are read in column-major
// order.
struct ScatterPixels
{
    ChartViewKey key;
    std::vector<PixelCounts> parts;
    // The grid form: gridHeight counts per plot column; empty in the list form.
    std::vector<std::uint32_t> grid;
    int gridWidth = 0, gridHeight = 0;
    bool gridUsed = false;
    std::size_t occupied = 0;
    std::uint64_t sum = 0;
    std::uint32_t largest = 0;
    std::size_t points = 0; // points of the visible X window

    // Calls visit(column, row, count) for each occupied pixel of the columns [first, last) in
    // order.
    template <class Visit>
    void forColumns(std::uint32_t first, std::uint32_t last, Visit visit) const
    {
        if (gridUsed) {
            const std::uint32_t end = std::min<std::uint32_t>(last, std::uint32_t(gridWidth));
            const std::size_t h = std::size_t(gridHeight);
            for (std::uint32_t c = first; c < end; ++c) {
                const std::uint32_t* const counts = grid.data() + std::size_t(c) * h;
                for (std::size_t r = 0; r < h; ++r)
                    if (counts[r] != 0)
                        visit(c, std::uint32_t(r), counts[r]);
            }
            return;
        }
        for (const PixelCounts& part : parts) {
            const auto from = std::lower_bound(part.column.begin(), part.column.end(), first);
            const auto to = std::lower_bound(from, part.column.end(), last);
            for (auto k = std::size_t(from - part.column.begin()); k < std::size_t(to - part.column.begin()); ++k)
                visit(part.column[k], part.row[k], part.count[k]);
        }
    }

    // Calls visit(column, row, count) for each occupied pixel in order.
    template <class Visit>
    void forEach(Visit visit) const
    {
        forColumns(0, std::numeric_limits<std::uint32_t>::max(), visit);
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
    // The pixels of image when it is drawn over memory of its own (the scatter layer).
    std::vector<std::uint32_t> storage;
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
    // Count grids of series whose data went: the next data takes their memory, which is
    // already mapped in, rather than fresh pages.
    std::vector<std::vector<std::uint32_t>> spareGrids;
    std::vector<std::vector<std::uint32_t>> spareLayers;
    // Whether the X values of the current data have no NaN and ascend (parts of them then
    // count into disjoint columns of one grid); worked out once per data version.
    std::uint64_t xOrderVersion = 0;
    bool xAscending = false;
    // Legend entries for a key of data version and the options that shape them.
    bool legendValid = false;
    std::uint64_t legendVersion = 0;
    QString legendKey;
    LegendEntries legend;

    // A buffer of room for at least n values: a spare one when one is large enough, else a new
    // one from reserveLarge. Its contents are left as they are.
    static std::vector<std::uint32_t> takeSpare(std::vector<std::vector<std::uint32_t>>& spares, std::size_t n)
    {
        for (auto it = spares.begin(); it != spares.end(); ++it)
            if (it->capacity() >= n) {
                std::vector<std::uint32_t> buffer = std::move(*it);
                spares.erase(it);
                return buffer;
            }
        std::vector<std::uint32_t> buffer;
        reserveLarge(buffer, n);
        return buffer;
    }

    void invalidate()
    {
        ++version;
        for (auto& entry : scatter)
            if (entry.second.grid.capacity() != 0)
                spareGrids.push_back(std::move(entry.second.grid));
        scatter.clear();
        density.clear();
        for (auto& entry : layers)
            if (entry.second.storage.capacity() != 0) {
                entry.second.image = QImage();
                spareLayers.push_back(std::move(entry.second.storage));
            }
        layers.clear();
        // A few are enough for the series of the next data.
        for (auto* spares : {&spareGrids, &spareLayers})
            if (spares->size() > 4)
                spares->erase(spares->begin(), spares->end() - 4);
        legendValid = false;
    }
};
