#pragma once

#include "core/QueryRecords.h"
#include "core/Range.h"
#include "settings/Settings.h"

#include <QWidget>

class TableModel;

// Stand-in for the file analysis window until the analysis tools land: it keeps the tab and
// the last request the table view made, so that the view's launchers can be wired and tested.
class FileAnalysisWindow : public QWidget
{
    Q_OBJECT

public:
    enum Tab : int { Statistics = 0, ColumnAnalysis = 1, UniqueValues = 2, PivotTable = 3, Chart = 4 };

    FileAnalysisWindow(TableModel* model, Settings settings, QWidget* parent = nullptr);

    void setCurrentTab(int tab);
    int currentTab() const { return m_tab; }
    void applySettings(Settings settings) { m_settings = settings; }
    // The tab's refresh with a scope (statistics 0-3, column analysis 0-1, unique values 0-1),
    // the pivot of the selected columns (scope 0) or the chart of them (scope 0).
    void refreshTab(int tab, int scope);
    int lastRefreshedTab() const { return m_lastTab; }
    int lastScope() const { return m_lastScope; }
    // The display options; a signal and a new computation only when asked.
    void setUseThousandsSeparators(bool use, bool emit_signal, bool recompute);
    void setHideColsWithNoData(bool hide, bool emit_signal, bool recompute);
    void setExcludeEmptyCells(bool exclude, bool emit_signal, bool recompute);
    bool useThousandsSeparators() const { return m_useThousandsSeparators; }
    bool hideColsWithNoData() const { return m_hideColsWithNoData; }
    bool excludeEmptyCells() const { return m_excludeEmptyCells; }
    void selectAll() {}
    void copySelectedCells() {}

signals:
    void thousandsSeparatorsToggledSignal(bool use);
    void hideColsWithNoDataToggledSignal(bool hide);
    void excludeEmptyCellsToggledSignal(bool hide);
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range location);

private:
    TableModel* m_model;
    Settings m_settings;
    int m_tab = 0;
    int m_lastTab = -1;
    int m_lastScope = -1;
    bool m_useThousandsSeparators = true;
    bool m_hideColsWithNoData = false;
    bool m_excludeEmptyCells = false;
};
