/*
 * Builds the five tool tabs and routes calls between them and the owner of the window. Calls from
 * outside go down: settings reach all five tabs, a refresh reaches the tab named by its index, and
 * copy or select-all reaches the current one. Changes of a display option come up from a tab's
 * signal into an on...Toggled slot, which runs the matching setter; the setter stores the flag,
 * hands it to the tabs that have the option, and announces it outside. The tab index is the shared
 * key: the same numbers choose the page, the refresh and the target of a copy.
 */
#include "analysis/FileAnalysisWindow.h"

#include "analysis/ColumnAnalysisWidget.h"
#include "analysis/PivotTableWidget.h"
#include "analysis/StatisticsWidget.h"
#include "analysis/UniqueValuesWidget.h"
#include "charts/ChartWidget.h"
#include "widgets/StaticTabWidget.h"
#include "widgets/StyledBackground.h"

#include <QVBoxLayout>

FileAnalysisWindow::FileAnalysisWindow(TableModel* model, Settings settings, QWidget* parent)
    : AnalysisPage(model, settings, parent)
{
    m_statistics = new StatisticsWidget(model, settings, nullptr);
    m_columnAnalysis = new ColumnAnalysisWidget(model, settings, nullptr);
    m_uniqueValues = new UniqueValuesWidget(model, settings, nullptr);
    m_pivot = new PivotTableWidget(model, settings, nullptr);
    m_chart = new ChartWidget(model, settings, nullptr);

    // The pages must be added in the order of the tab constants: setCurrentTab passes a constant
    // straight on as the index, and currentTab's index is compared with the constants again. A
    // page added out of order would send refreshes and copies to the wrong tool.
    m_tabs = new StaticTabWidget(this);
    // The tab names are plain texts, the same in every language.
    m_tabs->addTab(m_statistics, QStringLiteral("Statistics"));
    m_tabs->addTab(m_columnAnalysis, QStringLiteral("Column Analysis"));
    m_tabs->addTab(m_uniqueValues, QStringLiteral("Unique Values"));
    m_tabs->addTab(m_pivot, QStringLiteral("Pivot Table"));
    m_tabs->addTab(m_chart, QStringLiteral("Chart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);

    // Runs after the five tabs exist, because it calls into each of them. The settings are moved
    // only here, at their last use; the base class and the tabs were given them before.
    applySettings(std::move(settings));
    setMinimumSize(40, 40);

    // Four tabs report this option to one slot, so a toggle in any of them reaches the other
    // three. The chart takes no part in it.
    connect(m_statistics, &StatisticsWidget::thousandsSeparatorsToggledSignal, this,
            &FileAnalysisWindow::onUseThousandsSeparatedToggled);
    connect(m_columnAnalysis, &ColumnAnalysisWidget::thousandsSeparatorsToggledSignal, this,
            &FileAnalysisWindow::onUseThousandsSeparatedToggled);
    connect(m_uniqueValues, &UniqueValuesWidget::thousandsSeparatorsToggledSignal, this,
            &FileAnalysisWindow::onUseThousandsSeparatedToggled);
    connect(m_pivot, &PivotTableWidget::thousandsSeparatorsToggledSignal, this,
            &FileAnalysisWindow::onUseThousandsSeparatedToggled);
    connect(m_statistics, &StatisticsWidget::hideColsWithNoDataToggledSignal, this,
            &FileAnalysisWindow::onHideColsWithNoDataToggled);
    connect(m_uniqueValues, &UniqueValuesWidget::excludeEmptyCellsToggledSignal, this,
            &FileAnalysisWindow::onExcludeEmptyCellsToggled);
    // The table view connects the window's filter signals to its own filter slots.
    connect(m_uniqueValues, &UniqueValuesWidget::includeFilterInListSignal, this,
            &AnalysisPage::includeFilterInListSignal);
    connect(m_uniqueValues, &UniqueValuesWidget::removeFilterSignal, this, &AnalysisPage::removeFilterSignal);
}

FileAnalysisWindow::~FileAnalysisWindow() = default;

void FileAnalysisWindow::setCurrentTab(int tab)
{
    // An index outside the known tabs is ignored and the current tab stays.
    if (tab >= Statistics && tab <= Chart)
        m_tabs->setCurrentIndex(tab);
}

int FileAnalysisWindow::currentTab() const { return m_tabs->currentIndex(); }

void FileAnalysisWindow::applySettings(Settings settings)
{
    m_settings = settings;
    m_statistics->applySettings(settings);
    m_columnAnalysis->applySettings(settings);
    m_uniqueValues->applySettings(settings);
    m_pivot->applySettings(settings);
    m_chart->applySettings(settings);
}

void FileAnalysisWindow::refreshTab(int tab, int scope)
{
    AnalysisPage::refreshTab(tab, scope);
    switch (tab) {
    case Statistics:
        m_statistics->refreshData(scope);
        break;
    case ColumnAnalysis:
        m_columnAnalysis->refreshData(scope);
        break;
    case UniqueValues:
        m_uniqueValues->refreshData(scope);
        break;
    // The pivot table and the chart take no scope: they work from the selected columns, whatever
    // scope was asked.
    case PivotTable:
        m_pivot->pivotSelectedColumns();
        break;
    case Chart:
        m_chart->chartSelectedColumns();
        m_chart->updateChart();
        break;
    default:
        break;
    }
}

// With emit_signal false the tabs change without an announcement, for a caller that already knows
// the new value.
void FileAnalysisWindow::setUseThousandsSeparators(bool use, bool emit_signal, bool refresh)
{
    m_useThousandsSeparators = use;
    m_statistics->setUseThousandsSeparators(use, refresh);
    m_columnAnalysis->setUseThousandsSeparators(use, refresh);
    m_uniqueValues->setUseThousandsSeparators(use, refresh);
    m_pivot->setUseThousandsSeparators(use, refresh);
    if (emit_signal)
        emit thousandsSeparatorsToggledSignal(use);
}

// The refresh argument is unnamed because it has no effect here: the statistics tab is told the
// flag alone.
void FileAnalysisWindow::setHideColsWithNoData(bool hide, bool emit_signal, bool)
{
    m_hideColsWithNoData = hide;
    m_statistics->setHideColsWithNoData(hide);
    if (emit_signal)
        emit hideColsWithNoDataToggledSignal(hide);
}

void FileAnalysisWindow::setExcludeEmptyCells(bool exclude, bool emit_signal, bool refresh)
{
    m_excludeEmptyCells = exclude;
    m_uniqueValues->setExcludeEmptyCells(exclude, refresh);
    if (emit_signal)
        emit excludeEmptyCellsToggledSignal(exclude);
}

// A template because the three grid widgets are separate types: call is compiled once for each, so
// whatever it uses must exist in all three.
template <typename Call>
void FileAnalysisWindow::forCurrentGridTab(Call call)
{
    switch (currentTab()) {
    case Statistics:
        call(m_statistics);
        break;
    case ColumnAnalysis:
        call(m_columnAnalysis);
        break;
    case UniqueValues:
        call(m_uniqueValues);
        break;
    default:
        break;
    }
}

void FileAnalysisWindow::selectAll()
{
    forCurrentGridTab([](auto* tab) { tab->selectAll(); });
}

void FileAnalysisWindow::copySelectedCells()
{
    forCurrentGridTab([](auto* tab) { tab->copySelectedCells(); });
}

// A toggle made by the user in a tab is both announced outside and followed by a refresh, hence
// the two true arguments.
void FileAnalysisWindow::onUseThousandsSeparatedToggled(bool use) { setUseThousandsSeparators(use, true, true); }

void FileAnalysisWindow::onHideColsWithNoDataToggled(bool hide) { setHideColsWithNoData(hide, true, true); }

void FileAnalysisWindow::onExcludeEmptyCellsToggled(bool hide) { setExcludeEmptyCells(hide, true, true); }

void FileAnalysisWindow::paintEvent(QPaintEvent*) { paintStyledBackground(this); }

// The window is made without a parent, so the caller must give it one or delete it.
AnalysisPage* makeFileAnalysisWindow(TableModel* model, Settings settings)
{
    return new FileAnalysisWindow(model, std::move(settings), nullptr);
}
