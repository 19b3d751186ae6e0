/*
 * Declares a Qt widget that shows the distinct values of table columns and the controls around
 * them, with a worker object and a thread for the counting. A run's parameters go out by a compute
 * signal, and its outcome comes back to a slot whose arguments match the worker's finished signal:
 * a completed flag, a shared read-only result and the largest count. Filters and the two switches
 * are announced as signals too, so the widget needs no knowledge of who acts on them.
 */
#pragma once

#include "analysis/UniqueValuesWidgetWorker.h"
#include "core/FilterPattern.h"
#include "core/Range.h"
#include "settings/Settings.h"
#include "widgets/TranslatedTexts.h"

#include <QColor>
#include <QThread>
#include <QWidget>

#include <vector>

// Only pointers to these classes appear below, so their names are enough here. Settings,
// TranslatedTexts and QThread are held by value and need their full headers.
class AnalysisRunState;
class AnalysisTableView;
class QPushButton;
class TableModel;
class ToggleButton;
class UniqueValuesTableModel;

// The "Unique Values" tab: each distinct value (or combination of values) of the chosen
// columns with its count, its share and a bar; re-sorted by a header double-click, copied,
// and turned into filters of the analysed table.
class UniqueValuesWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor percentChunkColor READ percentChunkColor WRITE setPercentChunkColor)
    Q_PROPERTY(QColor percentBackgroundColor READ percentBackgroundColor WRITE setPercentBackgroundColor)

public:
    UniqueValuesWidget(TableModel* model, Settings settings, QWidget* parent = nullptr);
    ~UniqueValuesWidget() override;

    // 0 the selected columns (the main cell's column when none), 1 the main cell's column.
    void refreshData(int scope);
    void computeColumns(std::vector<int> model_cols);
    void applySettings(Settings settings);
    void setExcludeEmptyCells(bool exclude, bool recompute);
    void setUseThousandsSeparators(bool use, bool refresh);
    void formatResults();
    void copySelectedCells();
    void selectAll();

    // As Q_PROPERTYs the two colours can also be set from a style sheet, with the qproperty-
    // prefix.
    QColor percentChunkColor() const { return m_percentChunkColor; }
    QColor percentBackgroundColor() const { return m_percentBackgroundColor; }
    void setPercentChunkColor(QColor color);
    void setPercentBackgroundColor(QColor color);

    AnalysisTableView* resultView() const { return m_view; }
    UniqueValuesTableModel* resultModel() const { return m_model; }
    ToggleButton* excludeToggle() const { return m_excludeToggle; }
    ToggleButton* thousandsToggle() const { return m_thousandsToggle; }
    AnalysisRunState* runState() const { return m_run; }
    // Returns a copy, so a caller that changes it does not change what the widget counts.
    std::vector<int> analysedColumns() const { return m_columns; }
    int sortColumn() const { return m_sortColumn; }
    int sortOrder() const { return m_sortOrder; }

signals:
    void destroyedSignal();
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range range);
    void thousandsSeparatorsToggledSignal(bool use);
    void excludeEmptyCellsToggledSignal(bool hide);
    void computeUniqueValuesSignal(UniqueValuesParams params);
    void endComputeValuesLoopSignal();

public slots:
    void updateProgress(float proportion);
    void onProgressUpdateCanceled();
    void onCopyAllButtonClicked();
    void onCopySelectedButtonClicked();
    void onRefreshSameColsButtonClicked();
    void onRefreshSelColsButtonClicked();
    void onFilterInSelValsButtonClicked();
    void onFilterOutSelValsButtonClicked();
    void onRemoveFilterButtonClicked();
    // Test completed before using the rest: a cancelled sort sends false with an empty result but
    // a max_count above 0. A completed run can be empty too, for a table without data rows or when
    // all its rows were excluded.
    void onComputeValuesFinished(bool completed, UniqueValuesPtr results, int max_count);
    void onProgressUpdateComplete();
    void onHorizontalSectionDoubleClicked(int col);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupUi();
    void createButtons();
    QStringList headerLabels() const;
    // The headings of a result shown, in the language in effect.
    void retranslateHeadings();
    void filterSelectedValues(bool out);
    void fitTableToContents();

    AnalysisTableView* m_view = nullptr;
    UniqueValuesTableModel* m_model = nullptr;
    // The buttons, groups, switches and headings, in the language in effect.
    TranslatedTexts m_texts;
    TableModel* m_tableModel = nullptr;
    QPushButton* m_copyAllButton = nullptr;
    QPushButton* m_copySelectedButton = nullptr;
    QPushButton* m_sameColButton = nullptr;
    QPushButton* m_selColButton = nullptr;
    QPushButton* m_filterInButton = nullptr;
    QPushButton* m_filterOutButton = nullptr;
    QPushButton* m_removeFilterButton = nullptr;
    ToggleButton* m_excludeToggle = nullptr;
    ToggleButton* m_thousandsToggle = nullptr;
    std::vector<int> m_columns;
    std::vector<QString> m_titles;
    int m_n = 1;
    // -1 is no column; it goes with order 2 below until a sort is chosen.
    int m_sortColumn = -1;
    int m_sortOrder = 2; // 0 ascending, 1 descending, 2 none yet
    QColor m_percentChunkColor;
    QColor m_percentBackgroundColor;
    int m_maxCount = 0;
    Settings m_settings;
    // Held by value, so it is destroyed with the widget. Qt aborts the program when a QThread is
    // destroyed while it runs, so it must have been stopped and waited for before the members go.
    QThread m_thread;
    UniqueValuesWidgetWorker* m_worker = nullptr;
    AnalysisRunState* m_run = nullptr;
};
