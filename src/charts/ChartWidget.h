#pragma once

#include "charts/ChartConfiguration.h"
#include "charts/ChartSeriesBuilder.h"
#include "settings/Settings.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class Chart;
class ChartControlsWidget;
class ChartExportWindow;
class QLabel;
class QVBoxLayout;
class TableModel;

// The "Chart" tab: the controls panel above the painted chart, for one table. It keeps the
// master configuration, rebuilds the series from the table when needed, and keeps the panel
// and the chart in step with the configuration.
class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    ChartWidget(TableModel* model, Settings settings, QWidget* parent = nullptr);
    ~ChartWidget() override;

    void applySettings(Settings settings);
    // The table's chart command: picks the kind and the columns from the selection, then builds.
    void chartSelectedColumns();
    void updateChart();

    Chart* chart() const { return m_chart; }
    ChartControlsWidget* controls() const { return m_controls; }
    const ChartConfiguration& configuration() const { return m_config; }
    // The shown message, empty while the chart is shown.
    QString message() const;
    // How the export dialogs run; by default modally. Tests replace it to look at the dialog.
    void setExportDialogRunner(std::function<void(ChartExportWindow&)> runner);
    // The file name the save dialog suggests.
    QString defaultExportName() const;

public slots:
    void onAddSelectedColumnButtonClicked();
    void onRefreshDataButtonClicked();
    void onClearChartsButtonClicked();
    void onSaveAsFileButtonClicked();
    void onCopyToClipboardButtonClicked();
    void onControlsChanged(ChartConfiguration config, bool recompute);
    void onChartConfigurationChanged(ChartConfiguration config);

private:
    void buildLayout();
    void showMessage(const QString& text);
    void hideMessage();
    void registerColumns(const std::vector<int>& columns);
    void rebuildSeries();
    void buildHistogram();
    using ColumnValueList = std::vector<std::shared_ptr<const std::vector<float>>>;
    void buildXY(const QString& xTitle, const QStringList& yTitles, const ColumnValueList& columns, bool xHasNumbers);
    void buildCategories(const QString& xTitle, const QStringList& yTitles, std::vector<std::vector<float>> series);
    void buildTotal(const QStringList& yTitles, std::vector<std::vector<float>> series);
    void computeXYBounds(const std::vector<float>& xs, const std::vector<const std::vector<float>*>& series,
                         double& xMin, double& xMax, double& yMin, double& yMax) const;
    void setAxisRanges(double xMin, double xMax, double yMin, double yMax, bool alsoDefaults);
    void setAxisTitles(const QString& xTitle, const QStringList& yTitles);
    void updateDataPointVisibility();
    std::vector<int> selectedColumns() const;
    // Column values of the build, cached until the table changes.
    std::shared_ptr<const std::vector<float>> columnValues(int column);
    // The classification of a column, cached in the same way.
    ColumnNumericSummary columnSummary(int column);
    std::array<int, 4> cacheKey(int column) const;
    void forgetColumnValues();

    ChartControlsWidget* m_controls = nullptr;
    Chart* m_chart = nullptr;
    QLabel* messageLabel = nullptr;
    QPointer<TableModel> m_model;
    ChartConfiguration m_config;
    std::vector<int> numericColumns;
    std::vector<int> textColumns;
    QHash<int, std::pair<double, double>> columnRanges;
    Settings m_settings;
    bool ignoreControlChanges = true;
    bool binSettingsChanged = false;
    bool resetAxisTitles = true;

    QVBoxLayout* m_layout = nullptr;
    std::function<void(ChartExportWindow&)> m_runExportDialog;
    // Keyed by column, first data row, row count and number format.
    std::map<std::array<int, 4>, std::shared_ptr<const std::vector<float>>> m_valueCache;
    std::map<std::array<int, 4>, ColumnNumericSummary> m_summaryCache;
    // The X values of the last line build in double precision, ascending, for counting the
    // points in view without reading the table again.
    std::vector<double> m_pointXs;
    bool m_pointsByIndex = false;
    // The numeric X values are the chart's own (in single precision, as the table reads them).
    bool m_pointsFromChart = false;
};
