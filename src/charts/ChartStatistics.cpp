/*
 * Computes line fits, R squared and correlation over paired samples, and works out the size of a
 * chart legend. The statistics take two parallel float vectors and skip a pair if either value is
 * NaN or infinite. leastSquares and pearsonCorrelation share the sums from pairSums, while
 * rSquared makes its own passes because its choice of pairs also depends on the line. Vectors of
 * unequal length give zero results, not an error. layoutLegend takes its spacing from
 * legendMetrics and merges text lines through balanceLines.
 */
#include "charts/ChartStatistics.h"

#include "charts/ChartText.h"

#include <algorithm>
#include <cmath>

namespace {

bool usable(float x, float y)
{
    return std::isfinite(x) && std::isfinite(y);
}

struct PairSums
{
    int n = 0;
    double meanX = 0;
    double meanY = 0;
    double sxx = 0;
    double sxy = 0;
    double syy = 0;
};

// Both vectors must have the same length, which the callers check first, since ys is indexed by
// the positions of xs. The second pass sums deviations from the finished means, which loses less
// precision than subtracting large raw sums.
PairSums pairSums(const std::vector<float>& xs, const std::vector<float>& ys)
{
    PairSums s;
    double sumX = 0, sumY = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!usable(xs[i], ys[i]))
            continue;
        ++s.n;
        sumX += xs[i];
        sumY += ys[i];
    }
    if (s.n == 0)
        return s;
    s.meanX = sumX / s.n;
    s.meanY = sumY / s.n;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!usable(xs[i], ys[i]))
            continue;
        const double dx = xs[i] - s.meanX, dy = ys[i] - s.meanY;
        s.sxx += dx * dx;
        s.sxy += dx * dy;
        s.syy += dy * dy;
    }
    return s;
}

} // namespace

int finitePairCount(const std::vector<float>& xs, const std::vector<float>& ys)
{
    if (xs.size() != ys.size())
        return 0;
    int n = 0;
    for (std::size_t i = 0; i < xs.size(); ++i)
        n += usable(xs[i], ys[i]) ? 1 : 0;
    return n;
}

std::pair<double, double> leastSquares(const std::vector<float>& xs, const std::vector<float>& ys)
{
    if (xs.size() != ys.size() || xs.empty())
        return {0, 0};
    const PairSums s = pairSums(xs, ys);
    if (s.n == 0)
        return {0, 0};
    // One pair or nearly equal x values fix no slope, so the line is flat at the mean y and sxx is
    // not divided by.
    if (s.n == 1 || s.sxx < 1e-12)
        return {0, s.meanY};
    // For x 1, 2, 3 and y 2, 4, 6 the means are 2 and 4, sxx is 2 and sxy is 4: slope 2, intercept
    // 0.
    const double slope = s.sxy / s.sxx;
    return {slope, s.meanY - slope * s.meanX};
}

double rSquared(const std::vector<float>& xs, const std::vector<float>& ys, double slope, double intercept)
{
    if (xs.size() != ys.size() || xs.empty() || !std::isfinite(slope) || !std::isfinite(intercept))
        return 0;
    // The mean over the same pairs as the sums, so a pair with an infinite x cannot shift it.
    double sum = 0;
    int n = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double prediction = slope * xs[i] + intercept;
        // A huge slope can overflow the prediction. The second loop must skip the same pairs, or
        // the mean would not belong to its sums.
        if (usable(xs[i], ys[i]) && std::isfinite(prediction)) {
            sum += ys[i];
            ++n;
        }
    }
    if (n < 2)
        return 0;
    const double mean = sum / n;
    double ssTot = 0, ssRes = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double prediction = slope * xs[i] + intercept;
        if (!usable(xs[i], ys[i]) || !std::isfinite(prediction))
            continue;
        ssTot += (ys[i] - mean) * (ys[i] - mean);
        ssRes += (ys[i] - prediction) * (ys[i] - prediction);
    }
    if (std::abs(ssTot) < 1e-12)
        return 0;
    // Negative when the line predicts worse than the mean: ssTot 2 and ssRes 3 give -0.5.
    return 1 - ssRes / ssTot;
}

double pearsonCorrelation(const std::vector<float>& xs, const std::vector<float>& ys)
{
    if (xs.size() != ys.size() || xs.empty())
        return 0;
    const PairSums s = pairSums(xs, ys);
    if (s.n < 2)
        return 0;
    const double root = std::sqrt(s.sxx * s.syy);
    // Without spread in x or in y the root is near zero, and 0 stands for no correlation.
    if (root < 1e-12)
        return 0;
    return s.sxy / root;
}

// An export scales with the line height: h 96 gives margin 8, gap 12, spacing 16 and bar 92. On
// screen the margin and bar width are fixed.
LegendMetrics legendMetrics(int h, bool exportLook)
{
    LegendMetrics m;
    if (exportLook) {
        m.margin = std::max(h / 12, 6);
        m.gap = std::max(h / 8, 6);
        m.spacing = std::max(h / 6, 6);
        m.barWidth = std::max(h - 4, 16);
    } else {
        m.margin = 10;
        m.gap = std::max(h / 8, 4);
        m.spacing = std::max(h / 8, 4);
        m.barWidth = 16;
    }
    return m;
}

LegendLayout layoutLegend(const LegendEntries& entries, const QFontMetrics& metrics, int availableHeight,
                          bool exportLook)
{
    const int h = metrics.height();
    const LegendMetrics m = legendMetrics(h, exportLook);
    LegendLayout layout;
    layout.margin = m.margin;
    layout.spacing = m.spacing;
    const std::size_t count = entries.lines.size();
    if (count == 0) {
        layout.height = 2 * m.margin;
        return layout;
    }
    // Starting from the largest count of non-blank lines means the first pass merges nothing.
    int maxLines = 1;
    for (const QStringList& lines : entries.lines) {
        int nonBlank = 0;
        for (const QString& line : lines)
            nonBlank += line.trimmed().isEmpty() ? 0 : 1;
        maxLines = std::max(maxLines, nonBlank);
    }
    const auto pass = [&](int limit) {
        LegendLayout result = layout;
        int height = 0, widest = 0;
        for (const QStringList& lines : entries.lines) {
            QStringList fitted = balanceLines(lines, limit);
            // An entry with only blank lines still takes one row, so result.lines stays parallel
            // to entries.lines.
            if (fitted.isEmpty())
                fitted << QString();
            height += std::max(h * int(fitted.size()), h);
            for (const QString& line : fitted)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            result.lines.push_back(fitted);
        }
        // On screen with h 16, three entries of two lines need 96 + 2 * 4 + 20 = 124.
        result.height = height + int(count - 1) * m.spacing + 2 * m.margin;
        result.width = m.barWidth + m.gap + 2 * m.margin + widest;
        return result;
    };
    LegendLayout result = pass(maxLines);
    // Stops at one line per entry, so the result can still be taller than availableHeight.
    while (result.height > std::max(availableHeight, 1) && maxLines >= 2) {
        --maxLines;
        result = pass(maxLines);
    }
    return result;
}
