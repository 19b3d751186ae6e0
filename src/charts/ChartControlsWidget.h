/*
 * Declares the side panel that edits one ChartConfiguration, together with the number field its
 * ranges use. A configuration comes in by value through setConfiguration or
 * adoptChartConfiguration and goes back out by value through configChangedSignal, so the panel and
 * its owner exchange copies and share no configuration object. List edits, the refresh, clear,
 * save and copy requests leave as separate signals, which keeps that work outside this class. The
 * panel's own copies of the configuration and the settings sit beside raw pointers to its
 * controls, which start out null.
 */
#pragma once

#include "charts/ChartConfiguration.h"
#include "settings/Settings.h"

#include <QDoubleSpinBox>
#include <QPoint>
#include <QWidget>

#include <vector>

// Forward declarations are enough because these types appear below as pointers alone. Code that
// calls into one of the controls has to include that control's own header.
class ColumnListTableWidget;
class FramelessGroupBox;
class OverlayWidget;
class QButtonGroup;
class QDateTimeEdit;
class QDropEvent;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TableModel;
class ToggleButton;

// The range fields' spin box: values snapped to the step, five significant figures.
class SignificantFigureSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;
    // Qt calls this to build the text the box displays. Overriding it changes how a number is
    // written, not the value the box stores.
    QString textFromValue(double value) const override;
};

// The chart's side panel: the dataset lists, the kind, the general options and one page of
// options per kind. It shows the configuration the tab gives it and emits each user change as
// a new configuration, with whether the series must be rebuilt.
class ChartControlsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChartControlsWidget(QWidget* parent = nullptr);
    // The model is held as a plain pointer in m_model, which is null until it is set, so code
    // reading it has to allow for the constructor that takes no model.
    ChartControlsWidget(TableModel* model, QWidget* parent);

    void applySettings(Settings settings);
    void adoptChartConfiguration(ChartConfiguration config);
    void clearDatasetLists();
    ChartConfiguration configurationFromControls(bool withRanges) const;

    // The controls, for the tab's tests and the screenshots.
    ColumnListTableWidget* xList() const { return m_xList; }
    ColumnListTableWidget* yList() const { return m_yList; }
    ColumnListTableWidget* dataList() const { return m_dataList; }
    // Hands back a plain QWidget, so a caller that needs the concrete control has to cast it.
    QWidget* control(const QString& name) const;
    void addColumnRow(ColumnListTableWidget* list, const QString& text, int column, bool enabled, int position);
    void moveColumnRow(ColumnListTableWidget* from, int fromRow, ColumnListTableWidget* to, int toRow);

signals:
    void addSelectedColumnSignal();
    void refreshDataSignal();
    void clearChartsSignal();
    void saveAsFileSignal();
    void copyToClipboardSignal();
    void itemEnabledChangedSignal(int row);
    void itemDeletedSignal(int row);
    void colsChangedSignal();
    // The configuration travels by value: a receiver can keep or alter its copy without touching
    // m_config.
    void configChangedSignal(ChartConfiguration config, bool recompute);

public slots:
    void setConfiguration(ChartConfiguration config);
    void onConfigChanged();
    void onDragStarted(QString drag_str);
    void onDragMoved(QPoint pos, QPoint line_start_pos, int line_width, bool draw_line);
    void onItemDropped(QDropEvent* event);

private:
    void buildLayout();
    QWidget* buildButtons();
    QWidget* buildLists();
    QWidget* buildTypeGroup();
    QWidget* buildGeneralOptions();
    QWidget* buildKindPages();
    void connectControls();
    void fillLists();
    void fillRanges();
    void emitListChange();
    // Static, so it works from its arguments alone and cannot read the fields or the
    // configuration. The results come back through decimals and step.
    static void rangeDecimals(double min, double max, double defaultMin, double defaultMax, int& decimals,
                              double& step);

    TableModel* m_model = nullptr;
    ChartConfiguration m_config;
    Settings m_settings;
    bool m_updating = false;
    bool m_binsByWidth = false;
    bool m_yZoomed = false;

    ColumnListTableWidget* m_xList = nullptr;
    ColumnListTableWidget* m_yList = nullptr;
    ColumnListTableWidget* m_dataList = nullptr;
    FramelessGroupBox* m_xGroup = nullptr;
    FramelessGroupBox* m_yGroup = nullptr;
    FramelessGroupBox* m_dataGroup = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    QGroupBox* m_generalGroup = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    ToggleButton* m_legendToggle = nullptr;
    QLineEdit* m_xTitleEdit = nullptr;
    QLineEdit* m_yTitleEdit = nullptr;
    // Each end of the x range has a stack, a number field and a date field, while the y range
    // below has number fields alone.
    QStackedWidget* m_xMinStack = nullptr;
    QStackedWidget* m_xMaxStack = nullptr;
    SignificantFigureSpinBox* m_xMinSpin = nullptr;
    SignificantFigureSpinBox* m_xMaxSpin = nullptr;
    QDateTimeEdit* m_xMinDate = nullptr;
    QDateTimeEdit* m_xMaxDate = nullptr;
    SignificantFigureSpinBox* m_yMinSpin = nullptr;
    SignificantFigureSpinBox* m_yMaxSpin = nullptr;
    ToggleButton* m_xTick = nullptr;
    ToggleButton* m_xGrid = nullptr;
    ToggleButton* m_yTick = nullptr;
    ToggleButton* m_yGrid = nullptr;
    QPushButton* m_xReset = nullptr;
    QPushButton* m_yReset = nullptr;
    QStackedWidget* m_kindPages = nullptr;
    ToggleButton* m_scatterLine = nullptr;
    ToggleButton* m_scatterEquation = nullptr;
    ToggleButton* m_scatterR = nullptr;
    ToggleButton* m_lineShowPoints = nullptr;
    ToggleButton* m_lineLine = nullptr;
    ToggleButton* m_lineEquation = nullptr;
    ToggleButton* m_lineR = nullptr;
    QDoubleSpinBox* m_binWidth = nullptr;
    QSpinBox* m_binCount = nullptr;
    QPushButton* m_binDefault = nullptr;
    ToggleButton* m_cumulative = nullptr;
    ToggleButton* m_stacked = nullptr;
    ToggleButton* m_pieLabels = nullptr;
    ToggleButton* m_pieValue = nullptr;
    ToggleButton* m_piePercentage = nullptr;
    ToggleButton* m_pieSort = nullptr;
    OverlayWidget* m_overlay = nullptr;
};
