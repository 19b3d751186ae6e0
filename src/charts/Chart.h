#pragma once

#include "charts/ChartConfiguration.h"
#include "charts/ChartScales.h"
#include "charts/ChartStatistics.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPaintDevice;
class QPainter;
class QRubberBand;
struct ChartPaintCache;
struct ChartViewKey;
struct ScatterPixels;

// One line of a hover read-out; an invalid colour for a line of no series.
struct ReadoutEntry
{
    QColor colour;
    QString text;
};

// What the hover box shows for the data under the mouse.
struct Readout
{
    QString title;
    std::vector<ReadoutEntry> entries;
};

// One labelled pie slice while its pie is painted.
struct PieSliceLabel
{
    int category = 0;
    double midAngle = 0;
    int side = 1;
    QStringList lines;
    int widest = 0;
    int blockHeight = 0;
    int leaderOffset = 0;
    double desiredTop = 0;
    double placedTop = 0;
    int textX = 0;
    int anchorX = 0;
    int anchorY = 0;
};

// The cells of the pie grid: columns, rows, cell size and the common radius.
struct PieGrid
{
    int cols = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int radius = 0;
    int margin = 0;
    int gap = 0;
    int titleBand = 0;
    int nameBand = 0;
    int inset = 0;
    int labelWidth = 0;
    int labelHeight = 0;
    std::vector<int> shown;
};

// A chart drawn entirely with QPainter: scatter, line, histogram, bar and pie. It shows a copy
// of the configuration and the data of the current kind, which the chart tab hands to it. It
// never applies a change itself: zooming, panning and the context menu emit a changed copy in
// configurationChanged, and the tab passes it back through setConfiguration.
class Chart : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor initialPlotColor MEMBER initialPlotColor WRITE setInitialPlotColor NOTIFY initialPlotColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)

public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    void setConfiguration(ChartConfiguration config);
    void setXYData(const QStringList& yTitles, const std::vector<float>& xValues,
                   const std::vector<std::vector<float>>& yData);
    // The same, taking over the buffers.
    void setXYData(const QStringList& yTitles, std::vector<float>&& xValues, std::vector<std::vector<float>>&& yData);
    // Points in row order, shared with the caller (which keeps them unchanged): they are
    // gathered in X order (a stable sort) into buffers of the chart's own when something first
    // needs that order; a scatter plot's first picture is counted from them as they are.
    using SharedValues = std::shared_ptr<const std::vector<float>>;
    void setXYDataInRowOrder(const QStringList& yTitles, SharedValues xValues, std::vector<SharedValues> yData);
    void setCategoryData(const QStringList& yTitles, const QStringList& xLabels,
                         const std::vector<std::vector<float>>& yData);
    void setHistogramData(const QStringList& yTitles, const std::vector<float>& bins,
                          const std::vector<std::vector<int>>& frequencies);
    void clear();
    void setInitialPlotColor(QColor c);
    void setTextColor(QColor c);
    QColor textColor() const { return m_textColor; }
    void setDecimalComma(bool comma);
    void setExportPlotColors(const std::vector<QColor>& colours);
    void clearExportPlotColors();
    void updateLayout();
    // Draws the chart onto an active painter at the widget's size (render) or at the given
    // size, laid out for that size; the background fills the target when its alpha is above 0.
    void render(QPainter* painter, const QColor& background, const QColor& foreground);
    void renderTo(QPainter* painter, const QColor& background, const QColor& foreground, QSize size);

    // State, read by the tab, the export dialog and tests.
    const ChartConfiguration& configuration() const { return config; }
    QRect plotArea() const { return plotRect; }
    const std::vector<QColor>& palette() const { return plotColors; }
    const QStringList& categoryList() const { return categories; }
    const std::vector<std::vector<float>>& categorySumList() const { return categorySums; }
    const QStringList& seriesNameList() const { return seriesNames; }
    const std::vector<float>& xValueList() const
    {
        orderByX();
        return xValues;
    }
    const std::vector<std::vector<float>>& ySeriesList() const
    {
        orderByX();
        return ySeries;
    }
    const std::vector<std::vector<int>>& histogramCountList() const { return histogramCounts; }
    const std::vector<float>& histogramBinList() const { return histogramBins; }
    bool isHoverActive() const { return hoverActive; }
    bool pointsInXOrder() const { return !xOrderPending; }
    const std::map<QString, QColor>& pieColors() const { return pieCategoryColors; }

    // Axes and scales.
    void computeDataBounds(double& xMin, double& xMax, double& yMin, double& yMax) const;
    QPointF pixelToData(QPoint p) const;
    QPoint dataToPixel(double x, double y) const;
    void zoomAt(double factor, QPoint position, bool zoomX, bool zoomY);
    bool xAxisIncludesZero(double lo, double hi) const;
    bool yAxisIncludesZero(double lo, double hi) const;
    // Value texts.
    QString formatChartNumber(double v) const;
    // A histogram bin edge as its label and read-out show it (formatBinEdge over the bins' width).
    QString formatBinEdge(double edge) const;
    QString formatXValue(double v) const;
    // Legend.
    LegendEntries buildLegendEntries() const;
    int legendWidth() const;
    bool legendShown() const;
    // Read-outs of the hover box: the one of the current kind at a widget position.
    Readout readoutAt(QPoint pos) const;
    Readout scatterReadout(QPoint pos) const;
    Readout lineReadout(QPoint pos) const;
    Readout histogramReadout(QPoint pos) const;
    Readout barReadout(QPoint pos) const;
    Readout pieReadout(QPoint pos) const;
    // The context menu (owned by the caller) and the handling of its chosen action.
    QMenu* buildContextMenu(QWidget* parent);
    void applyContextMenuChoice(QAction* chosen);
    PieGrid pieGrid(const QFontMetrics& labelMetrics, const QFontMetrics& nameMetrics) const;

signals:
    void initialPlotColorChanged();
    void textColorChanged();
    void configurationChanged(ChartConfiguration config);
    void requestSaveAsFile();
    void requestCopyToClipboard();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void paintChart(QPainter& painter, bool onScreen);
    bool exporting() const;
    double heightScale() const;
    // The export's size over the widget's along the given side (the other side when the widget
    // has none along it); 1 on screen.
    double renderScale(Qt::Orientation side) const;
    // A pie's slices (category, sum) of the positive sums, largest first when so configured.
    std::vector<std::pair<int, float>> pieSlices(const std::vector<float>& sums) const;
    int targetWidth() const;
    int targetHeight() const;
    QFontMetrics metricsFor(const QFont& font) const;
    void dataChanged();

    void drawTitle(QPainter& painter);
    void drawAxes(QPainter& painter);
    void drawGrid(QPainter& painter);
    void drawTicks(QPainter& painter);
    void drawLegend(QPainter& painter);
    void drawHoverBox(QPainter& painter);
    void drawScatterPlot(QPainter& painter);
    // One series over the points [i0, i1) (`shown` of them in the shown X range), from the
    // cached pixel counts.
    void drawScatterPoints(QPainter& painter, int series, std::size_t i0, std::size_t i1, std::size_t shown,
                           QColor colour);
    // The occupied pixels of one series for the shown ranges and plot size, from the points in
    // [i0, i1), of which `shown` have an X in the shown range (all of them in X order).
    void countScatterPixels(ScatterPixels& pixels, int series, std::size_t i0, std::size_t i1, std::size_t shown,
                            const ChartViewKey& key);
    void drawTrendLine(QPainter& painter, const std::vector<float>& xs, const std::vector<float>& ys, QColor colour);
    void drawLineChart(QPainter& painter);
    // The density picture of one series over the visible window [lo, hi), from cached bins.
    void drawLineDensity(QPainter& painter, int series, std::size_t lo, std::size_t hi, QColor colour);
    void drawLineSeries(QPainter& painter, const std::vector<float>& xs, const std::vector<float>& ys,
                        QColor colour, const std::vector<bool>& dataPoint);
    void drawHistogram(QPainter& painter);
    void drawBarChart(QPainter& painter);
    void drawPieChart(QPainter& painter);
    void spreadPieLabels(std::vector<PieSliceLabel>& labels, const QFontMetrics& labelMetrics, int top, int bottom,
                         int lineGap, int side) const;
    void pan(QPoint to);
    void zoomToRubberBand();
    std::pair<std::size_t, std::size_t> visibleWindow(double x0, double x1) const;
    // Puts points given in row order into X order (no change to what is drawn).
    void orderByX() const;
    // The points in their present order (row order while xOrderPending), for what does not
    // depend on the order.
    const std::vector<float>& pointXs() const { return xOrderPending ? *pendingX : xValues; }
    const std::vector<float>& pointYs(std::size_t series) const
    {
        return xOrderPending ? *pendingY[series] : ySeries[series];
    }
    std::size_t seriesCount() const { return xOrderPending ? pendingY.size() : ySeries.size(); }
    QColor seriesColour(int index) const;
    void ensurePalette(std::size_t count);
    std::uint64_t dataVersion() const;
    bool isHidden(int index) const;

    QRect plotRect;
    QPaintDevice* renderDevice = nullptr;
    ChartConfiguration config;
    // The points in X order; while xOrderPending they are the shared ones in row order, and
    // these are empty until orderByX.
    mutable std::vector<float> xValues;
    mutable bool xOrderPending = false;
    mutable SharedValues pendingX;
    mutable std::vector<SharedValues> pendingY;
    bool rowOrderShown = false;
    QStringList xLabels;
    QStringList categories;
    std::vector<float> histogramBins;
    char decimalPoint = '.';
    char groupSeparator = ',';
    mutable std::vector<std::vector<float>> ySeries;
    std::vector<std::vector<float>> categorySums;
    std::vector<std::vector<int>> histogramCounts;
    QStringList seriesNames;
    int sqrtAlpha[256] = {};
    QColor m_textColor{220, 220, 220};
    QColor gridColor{60, 60, 60};
    QColor tickColor{180, 180, 180};
    QColor axisColor{200, 200, 200};
    std::vector<QColor> plotColors;
    QColor initialPlotColor{Qt::blue};
    std::vector<QColor> exportPlotColors;
    std::map<QString, QColor> pieCategoryColors;
    QRubberBand* rubberBand = nullptr;
    QPoint pressPos;
    QPoint dragPos;
    bool dragging = false;
    bool zoomDrag = false;
    Qt::KeyboardModifiers pressModifiers;
    bool hoverActive = false;
    QPoint hoverPos;
    int xLabelBand = 0;
    int yLabelWidth = 0;
    bool showYTicks = false;
    int binLabelBand = 0;
    TickCache xTickCache;
    TickCache yTickCache;
    QSize renderSize;

    // Results kept between paints while data, ranges and plot size stay (scatter pixel counts,
    // line density bins, legend statistics, histogram running totals).
    std::unique_ptr<ChartPaintCache> cache;
    std::vector<std::vector<int>> histogramRunningTotals;
};
