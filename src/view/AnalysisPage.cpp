/*
 * Records the tab, the last refresh request and three display options for an analysis window. Each
 * option setter stores its value, may emit a signal, and may then repeat the recorded request
 * through the virtual refreshTab, so a derived page's own refresh runs.
 */
#include "view/AnalysisPage.h"

AnalysisPage::AnalysisPage(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent),
      m_model(model),
      m_settings(std::move(settings))
{
    setWindowTitle(tr("File Analysis"));
}

void AnalysisPage::setCurrentTab(int tab)
{
    if (tab >= Statistics && tab <= Chart)
        m_tab = tab;
}

void AnalysisPage::refreshTab(int tab, int scope)
{
    m_lastTab = tab;
    m_lastScope = scope;
    update();
}

void AnalysisPage::setUseThousandsSeparators(bool use, bool emit_signal, bool recompute)
{
    m_useThousandsSeparators = use;
    if (emit_signal)
        emit thousandsSeparatorsToggledSignal(use);
    // m_lastTab stays -1 until the first refreshTab, so an option set earlier is stored without a
    // refresh. The signal goes out before this, with the field already set.
    if (recompute && m_lastTab >= 0)
        refreshTab(m_lastTab, m_lastScope);
}

void AnalysisPage::setHideColsWithNoData(bool hide, bool emit_signal, bool recompute)
{
    m_hideColsWithNoData = hide;
    if (emit_signal)
        emit hideColsWithNoDataToggledSignal(hide);
    if (recompute && m_lastTab >= 0)
        refreshTab(m_lastTab, m_lastScope);
}

void AnalysisPage::setExcludeEmptyCells(bool exclude, bool emit_signal, bool recompute)
{
    m_excludeEmptyCells = exclude;
    if (emit_signal)
        emit excludeEmptyCellsToggledSignal(exclude);
    if (recompute && m_lastTab >= 0)
        refreshTab(m_lastTab, m_lastScope);
}
