#pragma once

#include <QFontMetrics>
#include <QStringList>

#include <utility>
#include <vector>

// Least-squares fit and correlation over the pairs whose two values are finite.
int finitePairCount(const std::vector<float>& xs, const std::vector<float>& ys);
// (slope, intercept); (0, mean y) for a vertical cloud, (0, 0) without pairs.
std::pair<double, double> leastSquares(const std::vector<float>& xs, const std::vector<float>& ys);
// The coefficient of determination of the line over the usable pairs (their own mean).
double rSquared(const std::vector<float>& xs, const std::vector<float>& ys, double slope, double intercept);
double pearsonCorrelation(const std::vector<float>& xs, const std::vector<float>& ys);

// What a legend shows: one entry per shown series (per category for pies).
struct LegendEntries
{
    QStringList names;
    std::vector<int> series;
    std::vector<QStringList> lines;
    bool hasStats = false;
};

struct LegendLayout
{
    std::vector<QStringList> lines;
    int width = 0;
    int height = 0;
    int margin = 0;
    int spacing = 0;
};

// The sizes of the legend box for the screen or for an export paint.
struct LegendMetrics
{
    int margin = 10;
    int gap = 4;
    int spacing = 4;
    int barWidth = 16;
};
LegendMetrics legendMetrics(int lineHeight, bool exportLook);

// Fits the entries into availableHeight by merging their lines, fewer lines per entry each pass.
LegendLayout layoutLegend(const LegendEntries& entries, const QFontMetrics& metrics, int availableHeight,
                          bool exportLook);
