// The pie chart: one pie per shown series in a grid of up to three columns, with labelled slices.

#include "charts/Chart.h"

#include "charts/ChartPixelMath.h"
#include "charts/ChartText.h"
#include "core/NumberUtils.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>


// Pairs each positive sum with its category index, so that names and colours can still be looked
// up after sorting. Zero, negative and NaN sums fail the test and are left out: {2, 0, 5} gives
// (0, 2), (2, 5), and sorting by size turns that into (2, 5), (0, 2). The sort is stable, so equal
// sums keep category order.
std::vector<std::pair<int, float>> Chart::pieSlices(const std::vector<float>& sums) const
{
    std::vector<std::pair<int, float>> slices;
    for (std::size_t j = 0; j < sums.size(); ++j)
        if (sums[j] > 0)
            slices.emplace_back(int(j), sums[j]);
    if (config.pie_sort_by_size)
        std::stable_sort(slices.begin(), slices.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return slices;
}

// Finds the cell layout by trying three columns, then fewer, until a pie of radius Rmin fits
// beside its labels in both directions. drawPieChart places everything from the result, so both
// must scale lengths the same way. With no shown series the divisors are kept at 1 or more and the
// grid comes back with an empty shown list.
PieGrid Chart::pieGrid(const QFontMetrics& labelMetrics, const QFontMetrics& nameMetrics) const
{
    PieGrid grid;
    for (int i = 0; i < int(categorySums.size()); ++i)
        if (!isHidden(i))
            grid.shown.push_back(i);
    const int n = int(grid.shown.size());
    const double s = renderScale(Qt::Vertical);
    // Lengths scale only with a valid renderSize, and then never fall below one pixel.
    const auto px = [&](int k) { return renderSize.isValid() ? std::max(chartmath::rnd(k * s), 1) : k; };
    int W = targetWidth(), H = targetHeight();
    if (config.show_legend)
        W -= legendWidth();
    grid.titleBand = config.title.isEmpty() ? 0 : (renderSize.isValid() ? chartmath::rnd(30 * s) : 30);
    const int M = px(20), G = px(10), P = px(10), A = px(25), Rmin = px(30), Q = px(40);
    grid.margin = M;
    grid.gap = G;
    grid.inset = P;
    const bool names = config.pie_show_labels, values = config.pie_show_value, percents = config.pie_show_percentage;
    const bool anyLabel = names || values || percents;
    int LW = 0, LH = 0;
    if (anyLabel) {
        int widest = 0, tallest = 0;
        // The width comes from a sample text rather than the sums, so the layout does not shift
        // with the values.
        const int valueWidth = values ? labelMetrics.horizontalAdvance(percents ? QStringLiteral("9999.9 (100%)")
                                                                                : QStringLiteral("9999.9"))
                                      : 0;
        for (const QString& category : categories) {
            int w = names ? labelMetrics.horizontalAdvance(category) : 0;
            // Value and percentage share one line, so a label has two lines only when a name
            // stands above them.
            const int h = names && (values || percents) ? 2 * labelMetrics.height() : labelMetrics.height();
            w = std::max(w, valueWidth);
            widest = std::max(widest, w);
            tallest = std::max(tallest, h);
        }
        LW = widest + A;
        LH = tallest + A;
    }
    grid.labelWidth = LW;
    grid.labelHeight = LH;
    const int N = nameMetrics.height() + px(12);
    grid.nameBand = N;
    const int T = grid.titleBand;
    int cols = std::min(n, 3);
    int rows = 1, CW = 0, CH = 0, rX = 0, rY = 0;
    const auto measure = [&] {
        // Rounds up: 5 pies in 3 columns give (5 + 2) / 3 = 2 rows.
        rows = (n + cols - 1) / std::max(cols, 1);
        CW = (W - 2 * M - (cols - 1) * G) / std::max(cols, 1);
        CH = (H - 2 * M - (rows - 1) * G - T) / std::max(rows, 1);
        // The radius left in half a cell once the insets and one label's room are taken off.
        // Unscaled with W = 800 and three columns, CW is 740 / 3 = 246 and rX is 113 - LW. An LW
        // of 85 leaves 28, under Rmin, so two columns are tried: CW 375 and rX 92.
        rX = (CW - 2 * P) / 2 - LW;
        rY = (CH - N - P) / 2 - LH;
    };
    while (cols > 1) {
        measure();
        if (rX >= Rmin && rY >= Rmin)
            break;
        --cols;
    }
    cols = std::max(cols, 1);
    // The loop leaves without measuring when it drops to one column, so the sizes must be worked
    // out again for the final count.
    measure();
    int r = std::min(rX, rY);
    // A small pie gets space back from its labels: their room is capped and the inset is reduced
    // before the radius is taken again.
    if (r < Q && anyLabel) {
        const int lw = std::min(LW, px(40)), lh = std::min(LH, px(30)), p = px(5);
        r = std::min((CW - 2 * p) / 2 - lw, (CH - p - N) / 2 - lh);
    }
    // Rmin holds even where the cell is too small for it; the clip in drawPieChart then cuts off
    // what sticks out.
    grid.radius = std::max(r, Rmin);
    grid.cols = cols;
    grid.rows = rows;
    grid.cellWidth = CW;
    grid.cellHeight = CH;
    return grid;
}

// Draws one cell per shown series: the name, then the slices while their labels are collected,
// then the labels once spreadPieLabels has placed them. Labels have to wait because each position
// depends on its neighbours on the same side.
void Chart::drawPieChart(QPainter& painter)
{
    if (categories.isEmpty() || categorySums.empty())
        return;
    QFont labelFont = painter.font();
    labelFont.setPointSize(9);
    QFont nameFont = painter.font();
    nameFont.setPointSize(10);
    nameFont.setWeight(QFont::Bold);
    const PieGrid grid = pieGrid(metricsFor(labelFont), metricsFor(nameFont));
    if (grid.shown.empty())
        return;
    // A palette that is too short is replaced as a whole; one with colours to spare is kept.
    if (plotColors.size() < std::size_t(categories.size()))
        plotColors = generatePalette(initialPlotColor, int(categories.size()));
    // Rebuilt on each draw and keyed by name, so of two categories with the same name the later
    // one's colour stays. The slices themselves take their colour by index.
    pieCategoryColors.clear();
    for (int i = 0; i < int(categories.size()); ++i)
        pieCategoryColors[categories[i]] = plotColors[std::size_t(i) % plotColors.size()];

    const double s = renderScale(Qt::Vertical);
    const auto px = [&](int k) { return renderSize.isValid() ? std::max(chartmath::rnd(k * s), 1) : k; };
    const int C = px(5), L = px(15), lineGap = px(3);
    const int r = grid.radius;
    const bool names = config.pie_show_labels, values = config.pie_show_value, percents = config.pie_show_percentage;
    const bool anyLabel = names || values || percents;

    for (std::size_t k = 0; k < grid.shown.size(); ++k) {
        const int idx = grid.shown[k];
        const int col = int(k) % grid.cols, row = int(k) / grid.cols;
        const int X0 = grid.margin + col * (grid.cellWidth + grid.gap);
        const int Y0 = grid.margin + grid.titleBand + row * (grid.cellHeight + grid.gap);
        const int cx = X0 + grid.cellWidth / 2;
        const int cy = Y0 + grid.nameBand + (grid.cellHeight - grid.nameBand) / 2;
        painter.save();
        painter.setClipRect(QRect(X0 - C, Y0 - C, grid.cellWidth + 2 * C, grid.cellHeight + 2 * C));
        const auto& sums = categorySums[std::size_t(idx)];
        // Adds up the same positive sums that pieSlices keeps, so the shares make up the full
        // circle.
        float total = 0;
        for (float v : sums)
            if (v > 0)
                total += v;
        if (sums.empty() || !(total > 0)) {
            // This early exit needs its own restore to balance the save above.
            painter.restore();
            continue;
        }
        painter.setFont(nameFont);
        painter.setPen(m_textColor);
        const QFontMetrics nameMetrics = painter.fontMetrics();
        const QString name = idx < int(seriesNames.size()) ? seriesNames[idx] : QString();
        painter.drawText(cx - nameMetrics.horizontalAdvance(name) / 2, Y0 + px(4) + nameMetrics.ascent(), name);
        painter.setRenderHint(QPainter::Antialiasing, true);

        const std::vector<std::pair<int, float>> slices = pieSlices(sums);

        QFont sliceFont = painter.font();
        sliceFont.setPointSize(9);
        const QFontMetrics labelMetrics = metricsFor(sliceFont);
        const int top = Y0 + grid.nameBand, bottom = Y0 + grid.cellHeight - grid.inset;
        const int left = X0 + grid.inset, right = X0 + grid.cellWidth - grid.inset;
        const int lineHeight = labelMetrics.height();
        std::vector<PieSliceLabel> labels;
        float start = 0;
        for (const auto& [j, v] : slices) {
            const float f = v / total;
            const float sweep = f * 360;
            // Written as a negation so that NaN is skipped too, as when an infinite sum is divided
            // by an infinite total; it would otherwise spoil start for the slices after it.
            if (!(sweep > 0))
                continue;
            painter.setBrush(plotColors[std::size_t(j) % plotColors.size()]);
            painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            // drawPie counts in sixteenths of a degree, anticlockwise from three o'clock: a share
            // of 0.25 sweeps 90 degrees, passed as 1440.
            painter.drawPie(QRectF(cx - r, cy - r, 2 * r, 2 * r), int(start * 16), int(sweep * 16));
            if (anyLabel) {
                PieSliceLabel label;
                label.category = j;
                label.midAngle = (start + sweep / 2) * std::numbers::pi / 180;
                const double c = std::cos(label.midAngle), sn = std::sin(label.midAngle);
                label.side = c >= 0 ? 1 : -1;
                if (names)
                    label.lines << categories[j];
                // The fraction is dropped, so a share of 0.667 shows as 66 and the percentages may
                // add up to less than 100.
                const QString percent = QString::number(int(f * 100));
                if (values)
                    label.lines << formatNumber(floatValue(v), true, decimalPoint, groupSeparator) +
                                       (percents ? QStringLiteral(" (%1%)").arg(percent) : QString());
                else if (percents)
                    label.lines << QStringLiteral("%1%").arg(percent);
                label.blockHeight = int(label.lines.size()) * lineHeight;
                for (const QString& line : label.lines)
                    label.widest = std::max(label.widest, labelMetrics.horizontalAdvance(line));
                label.leaderOffset = std::max(L, lineHeight / 2);
                const double D = r + label.leaderOffset;
                // This is the baseline of the first line, level with the leader's outer point;
                // spreadPieLabels takes off the ascent to get a top. Screen y grows downwards,
                // hence the minus before the sine.
                label.desiredTop = cy - sn * D;
                // In the lower half the block moves up by all but one line, so its last line is
                // the one level with that point.
                if (sn < 0)
                    label.desiredTop -= label.blockHeight - lineHeight;
                label.anchorX = cx + int(r * c);
                label.anchorY = cy - int(r * sn);
                const double x0 = cx + c * D;
                // x0 never lies further out than r + leaderOffset, so the labels of a side line up
                // on one edge: with cx 200, r 80 and an offset of 15, right-hand text starts at
                // 295. The outer limit then pulls wide labels back inside the cell, over the pie
                // if need be.
                if (label.side > 0)
                    label.textX = std::min(chartmath::rnd(std::max(double(cx + r + label.leaderOffset), x0)), right - label.widest);
                else
                    label.textX = std::max(chartmath::rnd(std::min(double(cx - r - label.leaderOffset - label.widest), x0 - label.widest)),
                                           left);
                labels.push_back(label);
            }
            start += sweep;
        }
        spreadPieLabels(labels, labelMetrics, top, bottom, lineGap, 1);
        spreadPieLabels(labels, labelMetrics, top, bottom, lineGap, -1);
        const qreal leaderWidth = renderSize.isValid() ? std::max(0.25 * s, 1.0) : 1.0;
        painter.setFont(sliceFont);
        for (const PieSliceLabel& label : labels) {
            if (label.lines.isEmpty())
                continue;
            painter.setPen(QPen(m_textColor, leaderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            // The leader runs to the middle of the block's height and stops lineGap short of the
            // edge facing the pie.
            const int y = chartmath::rnd(label.placedTop + label.blockHeight / 2.0);
            const int x = label.side > 0 ? label.textX - lineGap : label.textX + label.widest + lineGap;
            painter.drawLine(label.anchorX, label.anchorY, x, y);
            painter.setPen(m_textColor);
            for (int i = 0; i < int(label.lines.size()); ++i)
                painter.drawText(label.textX, chartmath::rnd(labelMetrics.ascent() + label.placedTop) + i * lineHeight,
                                 label.lines[i]);
        }
        painter.restore();
    }
}

// Sets placedTop for the labels of one side, working through pointers so that the caller's list
// keeps its order. Labels of the other side are not touched, so it is called once per side.
void Chart::spreadPieLabels(std::vector<PieSliceLabel>& labels, const QFontMetrics& labelMetrics, int top,
                            int bottom, int lineGap, int side) const
{
    std::vector<PieSliceLabel*> sideLabels;
    for (PieSliceLabel& label : labels)
        if (label.side == side)
            sideLabels.push_back(&label);
    std::stable_sort(sideLabels.begin(), sideLabels.end(),
                     [](const PieSliceLabel* a, const PieSliceLabel* b) { return a->desiredTop < b->desiredTop; });
    // The upper bound is kept at top or below it on screen, because std::clamp needs ordered
    // bounds; a block taller than the band thus starts at top.
    for (PieSliceLabel* label : sideLabels)
        label->placedTop = std::clamp(label->desiredTop - labelMetrics.ascent(), double(top),
                                      double(std::max(top, bottom - label->blockHeight)));
    // Going down, each label starts at least lineGap below the block before it: tops 10 and 20
    // with blocks of 28 and a gap of 3 become 10 and 41.
    for (std::size_t i = 1; i < sideLabels.size(); ++i) {
        PieSliceLabel* previous = sideLabels[i - 1];
        PieSliceLabel* label = sideLabels[i];
        const double lo = previous->placedTop + previous->blockHeight + lineGap;
        const double hi = std::max(top, bottom - label->blockHeight);
        label->placedTop = label->placedTop > hi ? hi : std::max(label->placedTop, lo);
    }
    for (int i = int(sideLabels.size()) - 2; i >= 0; --i) {
        PieSliceLabel* label = sideLabels[std::size_t(i)];
        const PieSliceLabel* next = sideLabels[std::size_t(i) + 1];
        const double hi = std::max(double(top), next->placedTop - lineGap - label->blockHeight);
        label->placedTop = label->placedTop > hi ? hi : std::max(label->placedTop, double(top));
    }
}
