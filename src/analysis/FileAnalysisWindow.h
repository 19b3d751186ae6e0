#pragma once

#include "view/AnalysisPage.h"

class ChartWidget;
class ColumnAnalysisWidget;
class PivotTableWidget;
class StaticTabWidget;
class StatisticsWidget;
class UniqueValuesWidget;

// The analysis tools of one open table in five tabs: statistics, column analysis, unique
// values, pivot table and chart. It holds no results: it passes settings to the tabs, switches
// them, forwards copy and select-all to the current result grid, and keeps the three display
// options alike in every tab and with the main window.
class FileAnalysisWindow : public AnalysisPage
{
    Q_OBJECT

public:
    FileAnalysisWindow(TableModel* model, Settings settings, QWidget* parent = nullptr);
    ~FileAnalysisWindow() override;

    void setCurrentTab(int tab) override;
    int currentTab() const override;
    void applySettings(Settings settings) override;
    void refreshTab(int tab, int scope) override;
    void setUseThousandsSeparators(bool use, bool emit_signal, bool refresh) override;
    void setHideColsWithNoData(bool hide, bool emit_signal, bool refresh) override;
    void setExcludeEmptyCells(bool exclude, bool emit_signal, bool refresh) override;
    void selectAll() override;
    void copySelectedCells() override;

    StaticTabWidget* tabWidget() const { return m_tabs; }
    StatisticsWidget* statisticsWidget() const { return m_statistics; }
    ColumnAnalysisWidget* columnAnalysisWidget() const { return m_columnAnalysis; }
    UniqueValuesWidget* uniqueValuesWidget() const { return m_uniqueValues; }
    PivotTableWidget* pivotTableWidget() const { return m_pivot; }
    ChartWidget* chartWidget() const { return m_chart; }

public slots:
    void onUseThousandsSeparatedToggled(bool use);
    void onHideColsWithNoDataToggled(bool hide);
    void onExcludeEmptyCellsToggled(bool hide);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Calls call with the current tab when it is a result grid's (statistics, column analysis or
    // unique values); does nothing on the others.
    template <typename Call>
    void forCurrentGridTab(Call call);

    StaticTabWidget* m_tabs = nullptr;
    StatisticsWidget* m_statistics = nullptr;
    ColumnAnalysisWidget* m_columnAnalysis = nullptr;
    UniqueValuesWidget* m_uniqueValues = nullptr;
    PivotTableWidget* m_pivot = nullptr;
    ChartWidget* m_chart = nullptr;
};

// The maker the program gives the main window for its tables' analysis windows.
AnalysisPage* makeFileAnalysisWindow(TableModel* model, Settings settings);
