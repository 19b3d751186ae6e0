#include "mainwindow/MainWindow.h"

#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/OptionData.h"
#include "view/TableView.h"

#include <algorithm>
#include <climits>

// The filter lists: one option per filter of the current table, by location, to edit (with one
// more that adds a filter) or to clear. Options answer with the filter's location text and
// pattern ("Row 3|a|b"), so an answer names its filter by the location shown; moving through
// the list highlights it.

namespace filterlistprompts {

constexpr const char* kAddNewFilter = QT_TRANSLATE_NOOP("MainWindow", "Add new filter");

// "<", ">" and both quotes become entities, so a pattern shows as typed; "&" stays, so a
// pattern holding "&lt;" shows a less-than sign.
QString escapePattern(QString pattern)
{
    pattern.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    pattern.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    pattern.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    pattern.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return pattern;
}

// Whether a location read from an answer names a row or a column (typed text that matched no
// option names neither).
bool namesLine(const Range& location)
{
    return (location.kind == RangeKind::Row && location.row1 != INT_MIN)
           || (location.kind == RangeKind::Column && location.col1 != INT_MIN);
}

// The table's filters as one list step, then the options of extra: moving through the list
// lights up the highlighted filter's line (an extra option clears it).
bool askFilterList(MainWindow& window, TableView* table, const QString& prompt, const std::vector<OptionData>& extra,
                   PromptChain::TableAnswer on_answer)
{
    if (!table || !table->tableModel())
        return false;
    PromptChain::Step step;
    step.prompt = prompt;
    step.options = window.populateFilterOptionsList(table->tableModel()->getFilters());
    step.options.insert(step.options.end(), extra.begin(), extra.end());
    return PromptChain::ask(window, table, step, std::move(on_answer), {},
                            [&window](const QString& option) { window.highlightRangeFromFilterString(option); });
}

} // namespace filterlistprompts

std::vector<OptionData> MainWindow::populateFilterOptionsList(std::vector<FilterData> filter_list)
{
    // Column filters (first row 0) come first by column, then row filters by row.
    const auto key = [](const FilterData& f) {
        const bool row = f.location.kind == RangeKind::Row;
        return std::make_pair(row ? f.location.row1 : 0, row ? 0 : f.location.col1);
    };
    std::stable_sort(filter_list.begin(), filter_list.end(),
                     [&](const FilterData& a, const FilterData& b) { return key(a) < key(b); });
    std::vector<OptionData> options;
    options.reserve(filter_list.size());
    for (const FilterData& filter : filter_list) {
        const Range header = m_activeModel ? m_activeModel->rangeRawToHeader(filter.location) : filter.location;
        const QString text = QStringLiteral("%1: %2").arg(cellDataToString(header),
                                                           filterlistprompts::escapePattern(filter.pattern));
        options.emplace_back(text, QString(), getFilterResponseString(filter));
    }
    return options;
}

bool MainWindow::onViewEditFiltersPrompt(TableView* table)
{
    const OptionData add(tr(filterlistprompts::kAddNewFilter), QString(),
                         QString::fromLatin1(filterlistprompts::kAddNewFilter));
    return filterlistprompts::askFilterList(
        *this, promptTable(table), tr("Edit Filter:"), {add},
        [this](TableView&, const QString& answer) { onViewEditFiltersPromptReceived(answer); });
}

bool MainWindow::onViewEditFiltersPromptReceived(QString response_str)
{
    if (response_str == QLatin1String(filterlistprompts::kAddNewFilter)) {
        if (m_activeTable)
            m_activeTable->clearHighlights();
        return onAddFilterPrompt();
    }
    // Only the first "|" separates: the pattern may hold more.
    const QString location_text = response_str.section(QLatin1Char('|'), 0, 0);
    const QString pattern = response_str.section(QLatin1Char('|'), 1);
    const Range location = stringToCellData(location_text);
    // Typed text that names no filter line (the list filtered to nothing) changes nothing.
    if (!filterlistprompts::namesLine(location))
        return false;
    // The list stays above the pattern step as a breadcrumb that opens it again.
    addBreadcrumb(m_launcher.data(), tr(qPrintable(response_str)), [this] { onViewEditFiltersPrompt(); });
    return onEditSpecificFilterPrompt(location, pattern);
}

bool MainWindow::onRemoveIndividualFiltersPrompt(TableView* table)
{
    return filterlistprompts::askFilterList(
        *this, promptTable(table), tr("Clear Filter:"), {}, [this](TableView& target, const QString& answer) {
            const Range location = stringToCellData(answer.section(QLatin1Char('|'), 0, 0));
            if (filterlistprompts::namesLine(location))
                target.removeFilter(location);
            // The list opens again while filters remain, so that several are cleared in a row.
            if (!target.tableModel()->getFilters().empty())
                onRemoveIndividualFiltersPrompt(&target);
            else
                target.clearHighlights();
        });
}
