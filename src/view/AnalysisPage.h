#pragma once

#include "core/QueryRecords.h"
#include "core/Range.h"
#include "settings/Settings.h"

#include <QWidget>

#include <functional>

class TableModel;

// The table view's side of its file analysis window: the tab and the options the view and the
// main window set, the requests of the view's launchers, and the filter signals the view
// connects. The analysis library derives the real window from it; this base, used where no
// window maker is given, only keeps the tab and the last request.
class AnalysisPage : public QWidget
{
    Q_OBJECT

public:
    enum Tab : int { Statistics = 0, ColumnAnalysis = 1, UniqueValues = 2, PivotTable = 3, Chart = 4 };

    AnalysisPage(TableModel* model, Settings settings, QWidget* parent = nullptr);

    // 0 to 4 select that tab; 5 leaves the current tab.
    virtual void setCurrentTab(int tab);
    virtual int currentTab() const { return m_tab; }
    virtual void applySettings(Settings settings) { m_settings = std::move(settings); }
    // The tab's refresh with a scope (statistics 0-3, column analysis 0-1, unique values 0-1),
    // the pivot of the selected columns (scope 0) or the chart of them (scope 0).
    virtual void refreshTab(int tab, int scope);
    int lastRefreshedTab() const { return m_lastTab; }
    int lastScope() const { return m_lastScope; }
    // The display options; a signal and a new computation only when asked.
    virtual void setUseThousandsSeparators(bool use, bool emit_signal, bool recompute);
    virtual void setHideColsWithNoData(bool hide, bool emit_signal, bool recompute);
    virtual void setExcludeEmptyCells(bool exclude, bool emit_signal, bool recompute);
    bool useThousandsSeparators() const { return m_useThousandsSeparators; }
    bool hideColsWithNoData() const { return m_hideColsWithNoData; }
    bool excludeEmptyCells() const { return m_excludeEmptyCells; }
    virtual void selectAll() {}
    virtual void copySelectedCells() {}

signals:
    void thousandsSeparatorsToggledSignal(bool use);
    void hideColsWithNoDataToggledSignal(bool hide);
    void excludeEmptyCellsToggledSignal(bool hide);
    void includeFilterInListSignal(FilterData filter);
    void removeFilterSignal(Range location);

protected:
    TableModel* m_model;
    Settings m_settings;
    int m_tab = 0;
    int m_lastTab = -1;
    int m_lastScope = -1;
    bool m_useThousandsSeparators = true;
    bool m_hideColsWithNoData = false;
    bool m_excludeEmptyCells = false;
};

// Makes a table's analysis window: the real one from the analysis library, given by the program.
using AnalysisPageMaker = std::function<AnalysisPage*(TableModel* model, Settings settings)>;
