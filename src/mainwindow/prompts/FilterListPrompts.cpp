#include "mainwindow/prompts/FilterListPrompts.h"

#include "document/TableDocument.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/workspace/Workspace.h"
#include "mainwindow/prompts/FilterPrompts.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/PromptHighlights.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <algorithm>
#include <climits>

namespace {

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
    return (location.kind == RangeKind::Row && location.row1 != INT_MIN) ||
           (location.kind == RangeKind::Column && location.col1 != INT_MIN);
}

} // namespace

FilterListPrompts::FilterListPrompts(PromptHost& host, const Workspace& workspace, ViewShell& shell,
                                     PromptHighlights& highlights, std::function<bool()> add_filter)
    : m_host(host),
      m_workspace(workspace),
      m_shell(shell),
      m_highlights(highlights),
      m_addFilter(std::move(add_filter))
{
}

std::vector<OptionData> FilterListPrompts::options(std::vector<FilterData> filter_list) const
{
    const auto key = [](const FilterData& f) {
        const bool row = f.location.kind == RangeKind::Row;
        return std::make_pair(row ? f.location.row1 : 0, row ? 0 : f.location.col1);
    };
    std::stable_sort(filter_list.begin(), filter_list.end(),
                     [&](const FilterData& a, const FilterData& b) { return key(a) < key(b); });
    // Locations are shown in the header numbers of the active table.
    TableView* active = m_workspace.activeTable();
    const TableDocument* document = active ? active->document() : nullptr;
    std::vector<OptionData> options;
    options.reserve(filter_list.size());
    for (const FilterData& filter : filter_list) {
        const Range header = document ? document->rangeRawToHeader(filter.location) : filter.location;
        const QString text =
            QStringLiteral("%1: %2").arg(m_highlights.cellDataToString(header), escapePattern(filter.pattern));
        options.emplace_back(text, QString(), m_highlights.getFilterResponseString(filter));
    }
    return options;
}

bool FilterListPrompts::askList(TableView* table, const QString& prompt, const std::vector<OptionData>& extra,
                                std::function<void(TableView&, const QString&)> on_answer, std::function<void()> again)
{
    if (!table)
        table = m_host.currentPromptTable();
    if (!table || !table->document())
        return false;
    PromptChain::Step step;
    step.prompt = prompt;
    step.again = std::move(again);
    step.options = options(table->document()->filters());
    step.options.insert(step.options.end(), extra.begin(), extra.end());
    // Moving through the list lights up the highlighted filter's line (an extra option clears it).
    return PromptChain::ask(m_host, table, step, std::move(on_answer), {},
                            [this](const QString& option) { m_highlights.highlightRangeFromFilterString(option); });
}

bool FilterListPrompts::askEdit(TableView* table)
{
    const OptionData add(tr(kAddNewFilter), QString(), QString::fromLatin1(kAddNewFilter));
    return askList(
        table, tr("Edit Filter:"), {add}, [this](TableView&, const QString& answer) { onEditAnswer(answer); },
        [this, kept = QPointer<TableView>(table)] { askEdit(kept); });
}

bool FilterListPrompts::onEditAnswer(const QString& answer)
{
    if (answer == QLatin1String(kAddNewFilter)) {
        if (TableView* active = m_workspace.activeTable())
            active->clearHighlights();
        return m_addFilter();
    }
    // Only the first "|" separates: the pattern may hold more.
    const QString location_text = answer.section(QLatin1Char('|'), 0, 0);
    const QString pattern = answer.section(QLatin1Char('|'), 1);
    const Range location = m_highlights.stringToCellData(location_text);
    // Typed text that names no filter line (the list filtered to nothing) changes nothing.
    if (!namesLine(location))
        return false;
    // The list stays above the pattern step as a breadcrumb that opens it again.
    m_host.addBreadcrumb(m_shell.launcher(), tr(qPrintable(answer)), [this] { askEdit(nullptr); });
    return FilterPrompts::askPattern(m_host, location, pattern);
}

bool FilterListPrompts::askRemove(TableView* table)
{
    return askList(
        table, tr("Clear Filter:"), {},
        [this](TableView& target, const QString& answer) { onRemoveAnswer(target, answer); },
        [this, kept = QPointer<TableView>(table)] { askRemove(kept); });
}

void FilterListPrompts::onRemoveAnswer(TableView& table, const QString& answer)
{
    const Range location = m_highlights.stringToCellData(answer.section(QLatin1Char('|'), 0, 0));
    if (namesLine(location))
        table.removeFilter(location);
    // The list opens again while filters remain, so that several are cleared in a row.
    if (!table.document()->filters().empty())
        askRemove(&table);
    else
        table.clearHighlights();
}
