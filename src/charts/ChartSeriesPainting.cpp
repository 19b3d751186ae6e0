// The painters of the scatter plot (per-pixel counts), trend lines and the line chart (curve or
// density picture). Per-pixel counts, density bins and the composed series pictures are kept
// between paints while the data, the shown ranges and the plot size stay the same.

#include "charts/Chart.h"

#include "charts/ChartPaintCache.h"
#include "charts/ChartParallel.h"
#include "charts/ChartRaster.h"

#include <QLineF>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The square cap makes each stroke run half the pen width past its end points, and the bevel join
// cuts off the outer corner where segments meet, so sharp turns get no long spikes.
QPen curvePen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Steepness between two pixel positions for the curve tangents. A vertical step (dx of 0) or a
// result that is not finite counts as flat, so one bad pair cannot put NaN into the tangents of
// its neighbours.
double slopeOf(double dx, double dy)
{
    if (dx == 0)
        return 0;
    const double s = dy / dx;
    return std::isfinite(s) ? s : 0;
}

} // namespace

// Finds the half-open index window [first, second) of the X values inside x0..x1, both ends
// included, by two binary searches. This holds only while xValues ascends. With X values 1, 2, 2,
// 5 and the range 2..4 the result is {1, 3}. The max() turns an inverted range into an empty
// window, so callers can subtract the two indices without wrapping around.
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
    // The first picture of new data is counted from its points in row order (the counts do not
    // depend on the order); the order by X is made once the picture is up, or at once for what
    // needs it: a trend line over the window, or any later view.
    if (xOrderPending && (rowOrderShown || config.scatter_trend_line))
        orderByX();
    // Fetched after the possible orderByX() above, so that the points read below are in the order
    // that xOrderPending now tells of.
    const std::vector<float>& pointX = pointXs();
    // While the order is pending, i0 and i1 span all rows and the count of points in the range is
    // held apart in shown, which later decides the dot size and the way of counting.
    std::size_t i0 = 0, i1 = pointX.size(), shown = 0;
    if (xOrderPending) {
        // The points with an X in the shown range, as the window would hold them in X order.
        const int parts = chartWorkParts(i1);
        // One counter per part, added up after the run, so the threads share no total.
        // Neighbouring parts use the same border formula, so no row is missed or counted twice: 10
        // rows in 3 parts give 0-3, 3-6 and 6-10.
        std::vector<std::size_t> counted(std::size_t(parts), 0);
        runChartParts(parts, [&](int part) {
            std::size_t inside = 0;
            for (std::size_t i = i1 * std::size_t(part) / std::size_t(parts),
                             end = i1 * std::size_t(part + 1) / std::size_t(parts);
                 i < end; ++i)
                inside += double(pointX[i]) >= xa.min && double(pointX[i]) <= xa.max ? 1 : 0;
            counted[std::size_t(part)] = inside;
        });
        for (const std::size_t inside : counted)
            shown += inside;
        if (shown == 0)
            return;
        // The flag lets just one call be queued for the event loop, which runs it after this
        // paint. If another paint comes first, the flag makes it order the points at once.
        if (!rowOrderShown) {
            rowOrderShown = true;
            QTimer::singleShot(0, this, [this] { orderByX(); });
        }
    } else {
        // The binary search needs ascending X, so this branch is reached only when no ordering is
        // pending.
        std::tie(i0, i1) = visibleWindow(xa.min, xa.max);
        if (i0 >= i1)
            return;
        shown = i1 - i0;
    }
    ensurePalette(seriesNames.size());
    // Drawn from the last series to the first, so that series 0 ends up on top.
    for (int s = int(seriesCount()) - 1; s >= 0; --s) {
        if (isHidden(s))
            continue;
        const QColor colour = seriesColour(s);
        drawScatterPoints(painter, s, i0, i1, shown, colour);
        if (config.scatter_trend_line) {
            // Reading xValues and ySeries by window index is valid here because a wanted trend
            // line forces orderByX() above. The fit covers the points in the shown X range,
            // including those above or below the shown Y range, so it changes with horizontal
            // zooming.
            const std::vector<float> xs(xValues.begin() + std::ptrdiff_t(i0), xValues.begin() + std::ptrdiff_t(i1));
            const auto& series = ySeries[std::size_t(s)];
            const std::vector<float> ys(series.begin() + std::ptrdiff_t(i0), series.begin() + std::ptrdiff_t(i1));
            drawTrendLine(painter, xs, ys, colour);
        }
    }
}

// Fills pixels with the number of points on each plot pixel for one series, together with the
// occupied pixels, the sum and the largest count. Many points go into a grid over the whole plot;
// fewer go into lists built column by column, with a full recount when X turns out not to ascend.
// The grid and the lists both run down one column after another, so a pixel's grid index is column
// * H + row. The caller has already ruled out an empty plot.
void Chart::countScatterPixels(ScatterPixels& pixels, int series, std::size_t i0, std::size_t i1, std::size_t shown,
                               const ChartViewKey& key)
{
    const int W = plotRect.width(), H = plotRect.height();
    // Cleared in place: the buffers keep their room for the next zoom step.
    for (PixelCounts& part : pixels.parts)
        part.clear();
    pixels.occupied = 0;
    pixels.sum = 0;
    pixels.largest = 0;
    // The key and the point count are what drawScatterPoints compares to decide whether these
    // counts still fit the view.
    pixels.key = key;
    pixels.points = shown;
    // There can be no more occupied pixels than points, nor more than the plot has, which bounds
    // the room reserved for the lists.
    const std::size_t most = std::min<std::size_t>(shown, std::size_t(W) * std::size_t(H));
    const std::vector<float>& xs = pointXs();
    const std::vector<float>& ys = pointYs(std::size_t(series));
    const double xmin = key.x0, xmax = key.x1, ymin = key.y0, ymax = key.y1;
    const double xspan = xmax - xmin, yspan = ymax - ymin;
    // Maps a point to its pixel, or returns false when it lies outside the shown range. The
    // range's far end falls on the last pixel, and rows count from the top: with W and H of 101
    // and both ranges 0..10, the point (2.5, 2.5) lands on column 25, row 75. The negated test
    // also turns NaN away before it is converted to int.
    const auto pixelOf = [&](std::size_t i, int& column, int& row) {
        const double x = xs[i], y = ys[i];
        if (!(x >= xmin && x <= xmax && y >= ymin && y <= ymax))
            return false;
        const double fx = (x - xmin) / xspan, fy = (y - ymin) / yspan;
        column = int((W - 1) * fx);
        row = int((H - 1) * (1 - fy));
        return column >= 0 && column < W && row >= 0 && row < H;
    };
    // The plot column of an X, as pixelOf places it: -1 left of the range, W right of it.
    const auto columnOfX = [&](std::size_t i) {
        const double x = xs[i];
        // Written as a negation so that NaN counts as left of the range. The formula at the end
        // must stay the same as in pixelOf, or the part borders would no longer match the columns
        // the points are counted in.
        if (!(x >= xmin))
            return -1;
        if (!(x <= xmax))
            return W;
        return int((W - 1) * ((x - xmin) / xspan));
    };

    const std::size_t n = i1 - i0;
    const int parts = chartWorkParts(n);
    // Parts of the points that start on a new column: with X ascending each part holds columns
    // of its own, right of those of the part before.
    const auto partBounds = [&] {
        std::vector<std::size_t> bounds(std::size_t(parts) + 1, i1);
        bounds[0] = i0;
        for (int part = 1; part < parts; ++part) {
            // The even split is pushed right until the column changes. If 10 points are cut in two
            // at index 5 but points 3 to 6 share a column, the second part starts at 7. Taking at
            // least the previous bound keeps the bounds from going back when one column swallows a
            // whole part, which then is empty.
            std::size_t b = std::max(i0 + n * std::size_t(part) / std::size_t(parts), bounds[std::size_t(part) - 1]);
            while (b < i1 && b > i0 && columnOfX(b) == columnOfX(b - 1))
                ++b;
            bounds[std::size_t(part)] = b;
        }
        return bounds;
    };

    // A plot of 800 by 600 has 480000 pixels, so the grid is used from 120000 shown points on.
    pixels.gridUsed = std::size_t(W) * std::size_t(H) <= 4 * shown;
    if (pixels.gridUsed) {
        // Dense enough for a grid over the whole plot: no lists to write, and the grid keeps its
        // memory from one zoom step to the next.
        const std::size_t area = std::size_t(W) * std::size_t(H);
        // A grid too small for the plot is put among the spares rather than freed, and one for
        // this area is asked for. Within its capacity the assign below clears the grid without a
        // new allocation.
        if (pixels.grid.capacity() < area) {
            if (pixels.grid.capacity() != 0)
                cache->spareGrids.push_back(std::move(pixels.grid));
            pixels.grid = ChartPaintCache::takeSpare(cache->spareGrids, area);
        }
        pixels.grid.assign(area, 0);
        pixels.gridWidth = W;
        pixels.gridHeight = H;
        // The check runs over all X values, not just the window, and its result is stored with the
        // data version, so zooming in the same data does not repeat it.
        if (cache->xOrderVersion != cache->version) {
            // No NaN and never descending, checked in blocks so that the loop needs no early exit.
            bool ascending = true;
            const std::size_t count = xs.size();
            for (std::size_t from = 0; from < count && ascending; from += 4096) {
                const std::size_t to = std::min(count, from + 4096);
                bool bad = false;
                // Looking back at i - 1 also compares the first value of a block with the last of
                // the block before, so a descent at a block border is seen.
                for (std::size_t i = from; i < to; ++i)
                    bad |= std::isnan(xs[i]) || (i > 0 && xs[i] < xs[i - 1]);
                ascending = !bad;
            }
            cache->xOrderVersion = cache->version;
            cache->xAscending = ascending;
        }
        // Each part keeps its own totals, and they are joined after the run, so the threads need
        // no locks.
        struct Tally
        {
            std::size_t occupied = 0;
            std::uint64_t sum = 0;
            std::uint32_t largest = 0;
        };
        // Without ascending X, points of one column may lie anywhere in the rows, and two parts
        // could raise the same grid cell at once. One part then does all the counting.
        const int used = cache->xAscending ? parts : 1;
        const std::vector<std::size_t> bounds = used > 1 ? partBounds() : std::vector<std::size_t>{i0, i1};
        std::vector<Tally> tallies(static_cast<std::size_t>(used));
        std::uint32_t* const counts = pixels.grid.data();
        runChartParts(used, [&](int part) {
            Tally& tally = tallies[std::size_t(part)];
            const std::size_t begin = bounds[std::size_t(part)], end = bounds[std::size_t(part) + 1];
            if (!cache->xAscending) {
                for (std::size_t i = begin; i < end; ++i) {
                    int column = 0, row = 0;
                    if (!pixelOf(i, column, row))
                        continue;
                    const std::uint32_t count = ++counts[std::size_t(column) * std::size_t(H) + std::size_t(row)];
                    // A pixel becomes occupied at the moment its count reaches 1, so this branch
                    // needs no scan of the grid afterwards.
                    tally.occupied += count == 1 ? 1 : 0;
                    tally.largest = std::max(tally.largest, count);
                    ++tally.sum;
                }
                return;
            }
            // X ascends: the points of one plot column follow one another, found by a binary
            // search for where the column changes; within them only Y is mapped, without
            // branches (a point outside the Y range counts into a sink).
            std::uint32_t sink = 0;
            // These starting values make the scan at the end run over no columns when the part has
            // no point in the X range.
            int firstColumn = W, lastColumn = -1;
            for (std::size_t i = begin; i < end;) {
                const int column = columnOfX(i);
                // Finds the first index after i whose column differs, or end. Everything below low
                // is known to share the column, which relies on columnOfX never going down in this
                // branch. A run of 1000 points takes about ten steps instead of a thousand
                // mappings.
                std::size_t low = i + 1, high = end;
                while (low < high) {
                    const std::size_t middle = low + (high - low) / 2;
                    if (columnOfX(middle) == column)
                        low = middle + 1;
                    else
                        high = middle;
                }
                // Runs left of the range (-1) or right of it (W) are passed over whole, without
                // looking at their Y values.
                if (column >= 0 && column < W) {
                    firstColumn = std::min(firstColumn, column);
                    lastColumn = column;
                    std::uint32_t* const columnCounts = counts + std::size_t(column) * std::size_t(H);
                    std::uint64_t counted = 0;
                    for (std::size_t k = i; k < low; ++k) {
                        const double y = ys[k];
                        const bool inside = y >= ymin && y <= ymax;
                        // A Y outside the range, or NaN, is replaced by ymin, so the conversion to
                        // int below stays in range. The point is still left out, because inside is
                        // false and its count goes to the sink.
                        const double fy = ((inside ? y : ymin) - ymin) / yspan;
                        const int row = int((H - 1) * (1 - fy));
                        // The unsigned comparison tests both limits at once, since a negative row
                        // becomes a very large number.
                        const bool kept = inside && unsigned(row) < unsigned(H);
                        ++*(kept ? columnCounts + row : &sink);
                        counted += kept ? 1 : 0;
                    }
                    tally.sum += counted;
                }
                i = low;
            }
            // The occupied pixels and the largest count, from the columns this part wrote.
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const std::uint32_t* const columnCounts = counts + std::size_t(column) * std::size_t(H);
                std::size_t occupied = 0;
                std::uint32_t largest = 0;
                for (int row = 0; row < H; ++row) {
                    occupied += columnCounts[row] != 0 ? 1 : 0;
                    largest = std::max(largest, columnCounts[row]);
                }
                tally.occupied += occupied;
                tally.largest = std::max(tally.largest, largest);
            }
        });
        for (const Tally& tally : tallies) {
            pixels.occupied += tally.occupied;
            pixels.sum += tally.sum;
            pixels.largest = std::max(pixels.largest, tally.largest);
        }
        return;
    }
    // The lists take over from here. The grid's memory is handed to the spares, and the fresh
    // vector has no capacity, so the next call does not hand it over again.
    if (pixels.grid.capacity() != 0) {
        cache->spareGrids.push_back(std::move(pixels.grid));
        pixels.grid = std::vector<std::uint32_t>();
    }

    // With X ascending the points arrive column by column: one column of counts is enough, and
    // each column is listed (rows ascending) once its points are counted. Parts of the points
    // that start on a new column are counted on threads of their own.
    const std::vector<std::size_t> bounds = partBounds();
    // The lists and buffers only grow in number. Lists beyond the parts used now were emptied at
    // the start, so they add nothing to the totals.
    if (pixels.parts.size() < std::size_t(parts))
        pixels.parts.resize(std::size_t(parts));
    std::vector<std::vector<std::uint32_t>>& grids = cache->gridBuffers;
    grids.resize(std::max<std::size_t>(grids.size(), std::size_t(parts)));
    // Made of char rather than bool, because vector<bool> packs neighbouring entries into one
    // word, which threads writing different parts would then share.
    std::vector<char> ascending(std::size_t(parts), 1);
    std::vector<int> firstColumn(std::size_t(parts), -1), lastColumn(std::size_t(parts), -1);
    const auto countPart = [&](int part) {
        PixelCounts& out = pixels.parts[std::size_t(part)];
        const std::size_t room = std::min<std::size_t>(bounds[std::size_t(part) + 1] - bounds[std::size_t(part)], most);
        out.column.reserve(room);
        out.row.reserve(room);
        out.count.reserve(room);
        std::vector<std::uint32_t>& counts = grids[std::size_t(part)];
        counts.assign(std::size_t(H), 0);
        int current = -1;
        // Lists the counted pixels of the current column from top to bottom and sets their counts
        // back to zero, so the same H counters serve the next column. Before the first point
        // current is -1 and there is nothing to list.
        const auto flush = [&] {
            if (current < 0)
                return;
            for (int row = 0; row < H; ++row)
                if (const std::uint32_t c = counts[std::size_t(row)]) {
                    out.column.push_back(std::uint32_t(current));
                    out.row.push_back(std::uint32_t(row));
                    out.count.push_back(c);
                    counts[std::size_t(row)] = 0;
                }
        };
        for (std::size_t i = bounds[std::size_t(part)]; i < bounds[std::size_t(part) + 1]; ++i) {
            int column = 0, row = 0;
            if (!pixelOf(i, column, row))
                continue;
            if (column != current) {
                // A step back to the left would list a column twice. The part gives up at once,
                // and the flag makes the code below drop all lists and count again.
                if (column < current) {
                    ascending[std::size_t(part)] = 0;
                    return;
                }
                flush();
                current = column;
                if (firstColumn[std::size_t(part)] < 0)
                    firstColumn[std::size_t(part)] = column;
            }
            ++counts[std::size_t(row)];
        }
        // The last column has no following one to trigger its listing.
        flush();
        lastColumn[std::size_t(part)] = current;
    };
    runChartParts(parts, countPart);
    // The parts join in order when each ascends and each starts right of where the last ended.
    bool inOrder = true;
    int previous = -1;
    for (int part = 0; part < parts && inOrder; ++part) {
        // Columns 0-4 followed by 5-9 can be joined; if the second part began at column 4 too, its
        // pixels could be listed twice. A part without points in the range keeps -1 and is passed
        // over.
        inOrder = ascending[std::size_t(part)] != 0;
        if (firstColumn[std::size_t(part)] >= 0) {
            inOrder = inOrder && firstColumn[std::size_t(part)] > previous;
            previous = lastColumn[std::size_t(part)];
        }
    }
    if (!inOrder) {
        // X out of order: count over the whole plot, then list in column-major order.
        for (PixelCounts& part : pixels.parts)
            part.clear();
        PixelCounts& out = pixels.parts[0];
        std::vector<std::uint32_t>& counts = grids[0];
        counts.assign(std::size_t(W) * std::size_t(H), 0);
        for (std::size_t i = i0; i < i1; ++i) {
            int column = 0, row = 0;
            if (pixelOf(i, column, row))
                ++counts[std::size_t(column) * std::size_t(H) + std::size_t(row)];
        }
        // The index gives the pixel back by division: with H of 600, index 1205 is column 2, row
        // 5. Walking the indices upwards yields the same order as the lists of the parts.
        for (std::size_t p = 0; p < counts.size(); ++p)
            if (counts[p] != 0) {
                out.column.push_back(std::uint32_t(p / std::size_t(H)));
                out.row.push_back(std::uint32_t(p % std::size_t(H)));
                out.count.push_back(counts[p]);
            }
    }
    // The lists carry no running totals, so they are summed here, whichever way they were filled.
    // The grid has returned earlier with its own.
    for (const PixelCounts& part : pixels.parts) {
        pixels.occupied += part.count.size();
        for (const std::uint32_t count : part.count) {
            pixels.sum += count;
            pixels.largest = std::max(pixels.largest, count);
        }
    }
}

// Paints the dots of one series. The pixel counts are renewed only when the view or the number of
// shown points changed; then either a cached picture of all dots is drawn or each occupied pixel
// gets an ellipse, and the points near the mouse may be enlarged on top.
void Chart::drawScatterPoints(QPainter& painter, int series, std::size_t i0, std::size_t i1, std::size_t shown,
                              QColor colour)
{
    const int W = plotRect.width(), H = plotRect.height();
    if (W <= 0 || H <= 0 || i0 >= i1)
        return;
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const double xmin = xa.min, xmax = xa.max, ymin = ya.min, ymax = ya.max;
    const ChartViewKey key{cache->version, xmin, xmax, ymin, ymax, plotRect.size()};

    ScatterPixels& pixels = cache->scatter[series];
    if (!(pixels.key == key) || pixels.points != shown)
        countScatterPixels(pixels, series, i0, i1, shown, key);
    const std::size_t occupied = pixels.occupied;
    if (occupied == 0)
        return;
    // More than 1.1 points per occupied pixel on average switches to alpha by count; 1200 points
    // on 1000 pixels (1.2) do so. Below that every dot is opaque and the highlighting at the mouse
    // is available.
    const bool dense = double(pixels.sum) / double(occupied) > 1.1;

    double scale = 1.0;
    // Half the ratio of the render height to the widget height: rendering at 1200 for a widget of
    // 400 gives 1.5. Without a valid render size the scale stays 1.
    if (renderSize.isValid() && height() > 0)
        scale = double(renderSize.height()) / height() * 0.5;
    // Dots shrink as points increase: 5000 shown points give 10 - 3.7, cut to 6. Both the base and
    // the scaled diameter are kept at 1 or more, and e is the shift that centres a dot on its
    // pixel.
    const int base = std::max(int(10 - std::log10(double(shown))), 1);
    const int d = std::max(int(base * scale), 1);
    const int e = std::max(d / 2, 1);
    const auto alphaOf = [&](std::uint32_t c) {
        // The fullest pixel becomes opaque and the others follow in proportion: with a largest
        // count of 10, a single point gets 25.5, rounded to 26.
        return dense ? std::clamp(int(std::round(double(c) * 255 / pixels.largest)), 0, 255) : 255;
    };

    painter.save();
    painter.setPen(Qt::NoPen);
    if (paintsPixelsDirectly(painter)) {
        SeriesLayer& layer = cache->layers[series];
        const QRgb rgb = colour.rgb();
        // Moving the mouse changes none of these values, so a repaint for hovering reuses the
        // finished picture.
        if (!(layer.key == key) || layer.colour != rgb || layer.dot != d || layer.image.isNull()) {
            layer.key = key;
            layer.colour = rgb;
            layer.dot = d;
            // Wider than the picture by the stamp's slack; only the picture is drawn.
            // Over memory of the layer's own, taken from a picture of earlier data where there is
            // one: a new picture of a million points is otherwise mostly fresh pages.
            const QSize size(W + d + 2 + kStampSlack, H + d + 2);
            if (layer.image.size() != size) {
                // The picture only borrows the memory in storage, so it is dropped before that
                // memory is moved away or replaced.
                layer.image = QImage();
                const std::size_t words = std::size_t(size.width()) * std::size_t(size.height());
                if (layer.storage.capacity() < words) {
                    if (layer.storage.capacity() != 0)
                        cache->spareLayers.push_back(std::move(layer.storage));
                    layer.storage = ChartPaintCache::takeSpare(cache->spareLayers, words);
                }
                layer.storage.assign(words, 0); // transparent
                // This constructor copies nothing: the image reads and writes storage directly,
                // which must stay unmoved and alive as long as the image is used. A line is
                // exactly width * 4 bytes, so the rows follow one another without gaps.
                layer.image = QImage(reinterpret_cast<uchar*>(layer.storage.data()), size.width(), size.height(),
                                     qsizetype(size.width()) * 4, QImage::Format_ARGB32_Premultiplied);
            } else {
                layer.image.fill(Qt::transparent);
            }
            // Bands of columns are composed on their own threads, each walking the dots that reach
            // it in the order of the single-threaded walk, so every pixel blends its dots in that
            // order. A band writes only its own columns.
            if (!layer.stamp || layer.stamp->diameter() != d)
                layer.stamp = std::make_shared<const DotStamp>(d);
            const DotStamp& stamp = *layer.stamp;
            // Done once before the bands start, since they all share this one stamp.
            stamp.prepareAll(rgb);
            // The alpha of every count, looked up once per count rather than once per dot.
            std::vector<int>& alphas = layer.alphas;
            // One more than the largest count, because the counts themselves are the indices.
            alphas.resize(std::size_t(pixels.largest) + 1);
            for (std::uint32_t c = 0; c <= pixels.largest; ++c)
                alphas[c] = alphaOf(c);
            const int width = layer.image.width(), height = layer.image.height();
            uchar* const bits = layer.image.bits();
            const qsizetype lineBytes = layer.image.bytesPerLine();
            const int reach = d + 2; // columns a dot covers
            const int bands = chartWorkParts(occupied, 20001);
            const auto composeBand = [&](int band) {
                // Bands meet without gap or overlap: W of 100 in 3 bands starts at 0, 33 and 66.
                // The last one also takes the margin right of the plot, where dots of the final
                // columns spill over.
                const int left = W * band / bands;
                const int right = band + 1 == bands ? width : W * (band + 1) / bands;
                // The view starts at the band's first column, so the column handed to the stamp is
                // relative to it and is negative for a dot that begins in the band before.
                auto* const view = reinterpret_cast<std::uint32_t*>(bits + qsizetype(left) * 4);
                // The dots of one column at a time, in their order.
                std::vector<std::uint32_t> rows;
                std::vector<int> rowAlphas;
                std::uint32_t current = 0;
                const auto flush = [&] {
                    stamp.stampColumn(view, lineBytes / 4, right - left, height, int(current) - left, rows.data(),
                                      rowAlphas.data(), rows.size());
                    rows.clear();
                    rowAlphas.clear();
                };
                // The walk starts reach - 1 columns before the band, because dots from there still
                // cover its first column. With d of 6 the reach is 8, and a band starting at 33
                // walks from column 26.
                pixels.forColumns(std::uint32_t(std::max(left - reach + 1, 0)), std::uint32_t(right),
                                  [&](std::uint32_t column, std::uint32_t row, std::uint32_t count) {
                                      // Rows are collected until the column changes and then
                                      // stamped together; the last column is stamped after the
                                      // walk.
                                      if (column != current && !rows.empty())
                                          flush();
                                      current = column;
                                      rows.push_back(row);
                                      rowAlphas.push_back(alphas[count]);
                                  });
                if (!rows.empty())
                    flush();
            };
            runChartParts(bands, composeBand);
        }
        // In the picture a dot starts at its pixel's own column and row, so the whole picture is
        // shifted left and up by e to centre the dots, as the ellipses below are.
        painter.drawImage(QPoint(plotRect.left() - e, plotRect.top() - e), layer.image,
                          QRect(0, 0, W + d + 2, H + d + 2));
    } else {
        pixels.forEach([&](std::uint32_t column, std::uint32_t row, std::uint32_t count) {
            QColor c = colour;
            c.setAlpha(alphaOf(count));
            painter.setBrush(c);
            painter.drawEllipse(QRect(plotRect.left() + int(column) - e, plotRect.top() + int(row) - e, d, d));
        });
    }

    // Collects the points within 15 pixels of the mouse in both directions. A pixel holding
    // several points enters once for each, so a pixel with three points can use up all three
    // highlights.
    if (hoverActive && !dense) {
        struct Candidate
        {
            int distance, x, y;
        };
        std::vector<Candidate> candidates;
        pixels.forEach([&](std::uint32_t column, std::uint32_t row, std::uint32_t count) {
            const int x = plotRect.left() + int(column);
            const int y = plotRect.top() + int(row);
            const int dx = std::abs(x - hoverPos.x()), dy = std::abs(y - hoverPos.y());
            if (dx <= 15 && dy <= 15)
                for (std::uint32_t c = 0; c < count; ++c)
                    candidates.push_back({dx + dy, x, y});
        });
        // Nearness is the sum of both offsets, not the straight distance. The stable sort keeps
        // points at equal distance in the order they were listed.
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

// Fits y = a * x + b to the points and draws it from one edge of the shown X range to the other,
// even where the points cover less of it. Nothing is drawn for fewer than two finite pairs, or
// when the fit or its end values are not finite.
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
    // The pen grows with the rendering: 1200 against a widget height of 400 gives a width of 6,
    // and it never falls below 1.
    if (renderSize.isValid() && height() > 0)
        width = std::max(2.0 * renderSize.height() / height(), 1.0);
    painter.setPen(curvePen(colour, width));
    // The ends lie on the X edges but may be far above or below the plot, so the clip cuts the
    // line to it.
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
    // Widened before the multiplication, so a large plot cannot overflow int.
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
        // The density picture takes over when more than a tenth of the plot's pixels would have
        // points: above 48000 visible points for 800 by 600.
        const bool density = (long long)visible > area / 10 && visible >= 2;
        // For a density picture the clipped points are not drawn, just tested for being at least
        // two, so 2 is passed as the last argument instead of the largest size_t value.
        clipSeriesToXRange(xValues.data(), ys.data(), n, begin, end, xa.min, xa.max, cx, cy, &flags,
                           density ? 2 : std::size_t(-1));
        if (cx.size() < 2)
            continue;
        if (density)
            drawLineDensity(painter, i, lo, hi, colour);
        else
            drawLineSeries(painter, cx, cy, colour, flags);
        if (config.line_trend_line && visible >= 2) {
            // The fit uses the data points of the window itself, not the clipped polyline in cx
            // and cy.
            const std::vector<float> xs(xValues.begin() + std::ptrdiff_t(lo), xValues.begin() + std::ptrdiff_t(hi));
            const std::vector<float> vs(ys.begin() + std::ptrdiff_t(lo), ys.begin() + std::ptrdiff_t(hi));
            drawTrendLine(painter, xs, vs, colour);
        }
    }
}

// Draws a crowded series as shaded cells: the visible values are binned by plot column and height,
// and a fuller bin gets a higher index into the alpha table. Bins are kept per series until the
// view key changes; the picture also depends on the colour.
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
        // The integer division sets how many values share a column. 100500 values over 800 pixels
        // give 125 each and so 804 columns, which is why the drawing below is clipped.
        bins.columns = binColumnDensity(ySeries[std::size_t(series)].data() + lo, m, m / W, H, ya.min, ya.max,
                                        bins.largest);
    }
    if (bins.columns.empty() || bins.largest <= 0)
        return;
    const int columns = int(bins.columns.size());
    const int w = std::max(1, W / columns);
    const int r = H / std::max(H, 1);
    const auto alphaOf = [&](int count) {
        // The share of the largest count picks one of the indices 0 to 255: 50 of 200 gives 63.
        // The clamp keeps the index inside that range.
        return sqrtAlpha[std::clamp(int(double(count) / bins.largest * 255), 0, 255)];
    };
    painter.save();
    // Columns can run past the plot's right edge when the chunks outnumber its pixels.
    painter.setClipRect(plotRect);
    painter.setPen(Qt::NoPen);
    if (paintsPixelsDirectly(painter)) {
        // The offset keeps this picture apart from the scatter picture of the same series, which
        // sits in the same cache under the plain series number.
        SeriesLayer& layer = cache->layers[1000 + series];
        const QRgb rgb = colour.rgb();
        if (!(layer.key == key) || layer.colour != rgb || layer.image.isNull()) {
            layer.key = key;
            layer.colour = rgb;
            if (layer.image.size() != QSize(W, H))
                layer.image = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
            // Every pixel is written: no clearing first.
            composeDensityLayer(layer.image, bins.columns, w, bins.largest, rgb, sqrtAlpha,
                                chartWorkParts(std::size_t(W) * std::size_t(H), 100000));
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
                // Bin 0 is the lowest: its cell ends at the bottom of the plot, and higher bins
                // stack upwards.
                painter.fillRect(QRect(plotRect.left() + c * w, plotRect.top() + H - r * (j + 1), w, r), cell);
            }
        }
    }
    painter.restore();
}

// Joins the points with a smooth cubic curve computed in pixel positions, then adds circles on the
// data points if the settings ask for them. xs and ys must be equally long, and xs is expected in
// drawing order. The tangents are chosen so that the curve does not swing beyond the points it
// joins.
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
    // The positions keep their fractions and are not limited to the plot, so points outside it
    // still give the curve its right direction at the edge.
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
                // At a peak, a valley or a flat stretch the tangent is level, which keeps the
                // curve from overshooting. Leaving here also avoids the divisions by s0 and s1
                // below when one of them is 0.
                if (s0 * s1 <= 0 || h0 == 0 || h1 == 0) {
                    m[i] = 0;
                    continue;
                }
                // A weighted harmonic mean of the two slopes, which leans to the flatter one: with
                // equal widths of 10 and slopes 1 and 3 it gives 60 / 40 = 1.5, where the plain
                // mean would be 2.
                const double t = 3 * (h0 + h1) / ((2 * h0 + h1) / s1 + (h0 + 2 * h1) / s0);
                m[i] = std::isfinite(t) ? t : 0;
            }
        }
        QVector<QLineF> lines;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double dx = p[i + 1].x() - p[i].x();
            // About one straight piece for every two pixels of width, and at least 10, so a narrow
            // but steep step still looks round: 100 pixels give 50 pieces.
            const int steps = std::max(10, int(std::abs(dx) * 0.5));
            QPointF previous = p[i];
            for (int k = 1; k <= steps; ++k) {
                const double t = double(k) / steps, t2 = t * t, t3 = t2 * t;
                // Weights of the two end points (h00, h01) and of their tangents (h10, h11). For X
                // they add up to an even advance from one point to the next; for Y the slopes bend
                // the path. At t = 1 only h01 is left, so the piece ends exactly on the next
                // point.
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
    // Flags that do not match the points in number are ignored, and then no circle is drawn at
    // all.
    const bool flagged = dataPoint.size() == n;
    const auto visible = [&](std::size_t i) {
        return flagged && dataPoint[i] && xs[i] >= x0 && xs[i] <= x1 && ys[i] >= y0 && ys[i] <= y1;
    };
    std::ptrdiff_t highlighted = -1;
    if (hoverActive) {
        // The highlighted point is the nearest one by X alone; the height of the mouse plays no
        // part. Left of the first or right of the last visible point nothing is highlighted.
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
    // No clip is set for the circles, so one on the edge of the range is not cut at the plot
    // border by this method.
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
