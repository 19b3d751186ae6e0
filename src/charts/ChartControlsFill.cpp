// Showing a configuration in the chart's side panel: the lists, the range fields and the kind's
// options.

#include "charts/ChartControlsWidget.h"

#include "charts/ChartPixelMath.h"
#include "charts/ColumnListWidgets.h"
#include "model/TableModel.h"
#include "widgets/ToggleButton.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

namespace {

const char* const kDefaultDateFormat = "yyyy-MM-dd HH:mm:ss";
constexpr double kFieldLimit = 1e18;

// Scales the axis value to milliseconds and adds the offset: value 90 with unit 1000 and offset 0
// is 90000 ms, a minute and a half after the epoch. Values that are not finite or would not fit a
// qint64 give an invalid date, which callers must check for.
QDateTime dateOfValue(double value, const ChartConfiguration& config)
{
    const double ms = value * effectiveDateUnit(config.datetime_unit_ms) + double(config.datetime_offset_ms);
    if (!std::isfinite(ms) || ms < -9.2e18 || ms > 9.2e18)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(ms)));
}

} // namespace

// Rebuilds the column lists from m_config, so the configuration must be stored first. The hidden
// lists hold positions, not column numbers: with y_columns {4, 7} and hidden_y {1}, column 7 is
// the hidden one.
void ChartControlsWidget::fillLists()
{
    clearDatasetLists();
    m_yZoomed = m_config.currentYAxis().zoomed;
    // Without a model the rows are still added, with empty titles.
    const auto title = [&](int column) { return m_model ? m_model->getColumnTitle(column) : QString(); };
    if (m_config.x_column >= 0)
        addColumnRow(m_xList, title(m_config.x_column), m_config.x_column, true, 0);
    for (std::size_t i = 0; i < m_config.y_columns.size(); ++i)
        addColumnRow(m_yList, title(m_config.y_columns[i]), m_config.y_columns[i], !chartmath::contains(m_config.hidden_y, int(i)),
                     -1);
    m_dataList->setRowCount(0);
    for (std::size_t i = 0; i < m_config.histogram_columns.size(); ++i)
        addColumnRow(m_dataList, title(m_config.histogram_columns[i]), m_config.histogram_columns[i],
                     !chartmath::contains(m_config.hidden_histogram, int(i)), -1);
    const bool histogram = m_config.chart_type == HistogramChart;
    m_xGroup->setVisible(!histogram);
    m_yGroup->setVisible(!histogram);
    m_yGroup->setTitle(QStringLiteral("Vertical (Y) Axis"));
    m_dataGroup->setVisible(histogram);
}

// Decimals follow the fitted range, so they stay put while the user zooms; the step follows the
// shown range, so it becomes finer with the zoom. The shown range stands in for decimals only when
// the fitted one is not finite.
void ChartControlsWidget::rangeDecimals(double min, double max, double defaultMin, double defaultMax, int& decimals,
                                        double& step)
{
    double lo = defaultMin, hi = defaultMax;
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = min;
        hi = max;
    }
    const double m = std::max(std::abs(lo), std::abs(hi));
    // Larger values get fewer decimals: 250 has a logarithm of about 2.4, giving 4 - 2 = 2
    // decimals, while 1000000 is clamped to 0 and 0.03 to 5. Near 0 the logarithm is of no use, so
    // 5 is taken directly.
    if (!std::isfinite(m) || m < 1e-9)
        decimals = 5;
    else
        decimals = std::clamp(4 - int(std::floor(std::log10(m))), 0, 5);
    // The step is a hundredth of the width rounded up to a power of ten: a width of 250 gives 2.5
    // and so a step of 10. Width 0 is replaced by 1 because its logarithm would be minus infinity.
    double width = std::abs(max - min);
    if (width == 0)
        width = 1;
    step = std::pow(10.0, std::ceil(std::log10(0.01 * width)));
    // Catches a width that is infinite or NaN, for which no power of ten comes out.
    if (!std::isfinite(step) || step <= 0)
        step = 1;
}

// Fills the range fields and sizes them. Widths are measured on the fitted range rather than the
// shown one, so zooming and panning do not make the fields jump.
void ChartControlsWidget::fillRanges()
{
    const ChartAxisConfig& x = m_config.currentXAxis();
    const ChartAxisConfig& y = m_config.currentYAxis();
    const auto widthFor = [](const QStringList& texts, const QFontMetrics& fm) {
        int w = 0;
        for (const QString& t : texts)
            w = std::max(w, fm.horizontalAdvance(t));
        return std::max(w + 46, 90);
    };
    const auto defaults = [](const ChartAxisConfig& axis, double& lo, double& hi) {
        lo = axis.default_min;
        hi = axis.default_max;
        if (!std::isfinite(lo) || !std::isfinite(hi)) {
            lo = axis.min;
            hi = axis.max;
        }
        if (lo > hi)
            std::swap(lo, hi);
    };
    double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
    defaults(x, xlo, xhi);
    defaults(y, ylo, yhi);
    int decimals = 0;
    double step = 1;
    rangeDecimals(x.min, x.max, x.default_min, x.default_max, decimals, step);
    for (SignificantFigureSpinBox* spin : {m_xMinSpin, m_xMaxSpin}) {
        // Decimals are set before the values and before any text is measured, since both the
        // stored value and its text depend on them.
        spin->setDecimals(decimals);
        spin->setSingleStep(step);
    }
    m_xMinSpin->setValue(x.min);
    m_xMaxSpin->setValue(x.max);
    int xWidth = widthFor({m_xMinSpin->textFromValue(xlo), m_xMinSpin->textFromValue(xhi)}, m_xMinSpin->fontMetrics());
    const bool dates = (m_config.chart_type == ScatterChart || m_config.chart_type == LineChart) && m_config.x_is_datetime;
    if (dates) {
        const QString format = m_config.datetime_format.trimmed().isEmpty() ? QLatin1String(kDefaultDateFormat)
                                                                             : m_config.datetime_format.trimmed();
        // An end that has no valid date falls back: the minimum to the current time, the maximum
        // to the minimum. A maximum before the minimum is raised to it as well.
        QDateTime minimum = dateOfValue(x.min, m_config);
        if (!minimum.isValid())
            minimum = QDateTime::currentDateTime();
        QDateTime maximum = dateOfValue(x.max, m_config);
        if (!maximum.isValid() || maximum < minimum)
            maximum = minimum;
        for (QDateTimeEdit* edit : {m_xMinDate, m_xMaxDate})
            edit->setDisplayFormat(format);
        m_xMinDate->setDateTime(minimum);
        m_xMaxDate->setDateTime(maximum);
        QStringList texts;
        for (double v : {xlo, xhi}) {
            const QDateTime d = dateOfValue(v, m_config);
            texts << (d.isValid() ? d.toString(format) : QString());
        }
        xWidth = widthFor(texts, m_xMinDate->fontMetrics());
    }
    // Page 1 of each stack holds the date field and page 0 the number field; both pages get the
    // same width below.
    for (QStackedWidget* holder : {m_xMinStack, m_xMaxStack})
        holder->setCurrentIndex(dates ? 1 : 0);
    for (QWidget* w : {static_cast<QWidget*>(m_xMinStack), static_cast<QWidget*>(m_xMaxStack),
                       static_cast<QWidget*>(m_xMinSpin), static_cast<QWidget*>(m_xMaxSpin),
                       static_cast<QWidget*>(m_xMinDate), static_cast<QWidget*>(m_xMaxDate)})
        w->setFixedWidth(xWidth);

    if (m_config.chart_type == HistogramChart) {
        for (SignificantFigureSpinBox* spin : {m_yMinSpin, m_yMaxSpin}) {
            spin->setDecimals(0);
            spin->setSingleStep(1);
        }
        // Counts are never negative, so the histogram's field stops at 0. The same spin box serves
        // the other kinds, which is why the other branch has to lift this limit again.
        m_yMinSpin->setMinimum(0);
    } else {
        rangeDecimals(y.min, y.max, y.default_min, y.default_max, decimals, step);
        for (SignificantFigureSpinBox* spin : {m_yMinSpin, m_yMaxSpin}) {
            spin->setDecimals(decimals);
            spin->setSingleStep(step);
        }
        // Must come before setValue: with the histogram's limit still in force, a minimum of -50
        // would be held at 0.
        m_yMinSpin->setMinimum(-kFieldLimit);
        m_yMaxSpin->setMaximum(kFieldLimit);
    }
    m_yMinSpin->setValue(y.min);
    m_yMaxSpin->setValue(y.max);
    const int yWidth =
        widthFor({m_yMinSpin->textFromValue(ylo), m_yMinSpin->textFromValue(yhi)}, m_yMinSpin->fontMetrics());
    m_yMinSpin->setFixedWidth(yWidth);
    m_yMaxSpin->setFixedWidth(yWidth);
    // The group grows by whatever the fields need beyond their least width of 90: xWidth 120 and
    // yWidth 90 give 520.
    m_generalGroup->setFixedWidth(490 + std::max(0, xWidth - 90) + std::max(0, yWidth - 90));
}

// Copies a whole configuration into the widgets. m_config is replaced first because fillLists and
// fillRanges read from it.
void ChartControlsWidget::setConfiguration(ChartConfiguration config)
{
    const QSignalBlocker blocker(this);
    // The blocker silences only the panel's own signals. The child widgets still emit theirs, so
    // the flag marks the whole fill and is cleared as the last step.
    m_updating = true;
    m_config = std::move(config);
    QLineEdit* focused = nullptr;
    for (QLineEdit* edit : {m_titleEdit, m_xTitleEdit, m_yTitleEdit})
        if (edit->hasFocus())
            focused = edit;
    // setText moves the cursor to the end, so its place is noted here and put back after the fill;
    // otherwise typing in the middle of a title would be disturbed.
    const int cursor = focused ? focused->cursorPosition() : 0;

    fillLists();
    const ChartAxisConfig& x = m_config.currentXAxis();
    const ChartAxisConfig& y = m_config.currentYAxis();
    m_titleEdit->setText(m_config.title);
    m_xTitleEdit->setText(x.title);
    m_yTitleEdit->setText(y.title);
    m_legendToggle->setChecked(m_config.show_legend);
    fillRanges();
    m_xTick->setChecked(x.show_ticks);
    m_xGrid->setChecked(x.show_grid);
    m_yTick->setChecked(y.show_ticks);
    m_yGrid->setChecked(y.show_grid);

    const int kind = m_config.chart_type;
    const bool xRanges = kind == ScatterChart || kind == LineChart || kind == HistogramChart;
    for (QWidget* w : {static_cast<QWidget*>(m_xMinStack), static_cast<QWidget*>(m_xMaxStack),
                       static_cast<QWidget*>(m_xReset)})
        w->setEnabled(xRanges);
    const bool noXTicks = kind == HistogramChart || kind == BarChart || kind == PieChart;
    m_xTick->setEnabled(!noXTicks);
    // The box is shown unchecked even if the axis has show_ticks set, and this must follow the
    // setChecked from the configuration above.
    if (noXTicks)
        m_xTick->setChecked(false);
    m_xGrid->setEnabled(kind != BarChart && kind != PieChart);
    if (kind == BarChart)
        m_xGrid->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(m_yMinSpin), static_cast<QWidget*>(m_yMaxSpin),
                       static_cast<QWidget*>(m_yReset), static_cast<QWidget*>(m_yTick), static_cast<QWidget*>(m_yGrid),
                       static_cast<QWidget*>(m_xTitleEdit), static_cast<QWidget*>(m_yTitleEdit)})
        w->setEnabled(kind != PieChart);

    {
        // Blocks the group as well, so selecting the kind here does not look like a click on
        // another kind to its listeners. A kind without a button leaves the selection as it was.
        const QSignalBlocker groupBlocker(m_typeGroup);
        if (QAbstractButton* radio = m_typeGroup->button(kind))
            radio->setChecked(true);
    }
    // chart_type is a plain int, so it is forced into the range of existing kinds before it
    // selects a page.
    m_kindPages->setCurrentIndex(std::clamp(kind, 0, kChartTypeCount - 1));
    m_scatterLine->setChecked(m_config.scatter_trend_line);
    m_scatterEquation->setChecked(m_config.scatter_equation);
    m_scatterR->setChecked(m_config.scatter_r);
    m_lineLine->setChecked(m_config.line_trend_line);
    m_lineEquation->setChecked(m_config.line_equation);
    m_lineR->setChecked(m_config.line_r);
    m_lineShowPoints->setEnabled(m_config.points_allowed);
    if (m_config.points_allowed) {
        m_lineShowPoints->setChecked(m_config.line_show_points);
        m_lineShowPoints->setToolTip(QString());
    } else {
        // Shows the option as off and explains why, without writing to line_show_points here.
        m_lineShowPoints->setChecked(false);
        m_lineShowPoints->setToolTip(QStringLiteral("Too many data points to display efficiently."));
    }
    m_binCount->setEnabled(true);
    m_binWidth->setEnabled(true);
    m_binCount->setValue(m_config.bin_count);
    m_binWidth->setValue(m_config.bin_width);
    m_cumulative->setChecked(m_config.cumulative);
    // Both bin fields are filled and enabled whichever one leads; this flag records that the width
    // does when use_bin_count is off.
    m_binsByWidth = !m_config.use_bin_count;
    m_stacked->setChecked(m_config.bar_stacked);
    m_pieLabels->setChecked(m_config.pie_show_labels);
    m_pieValue->setChecked(m_config.pie_show_value);
    m_piePercentage->setChecked(m_config.pie_show_percentage);
    m_pieSort->setChecked(m_config.pie_sort_by_size);
    if (focused) {
        focused->setFocus();
        focused->setCursorPosition(cursor);
    }
    m_updating = false;
}
