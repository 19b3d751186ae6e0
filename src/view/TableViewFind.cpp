// Find and replace on the view's file, the find/replace panel's highlighted matches, and the
// highlight, outline, line and scroll-memory services that prompts use for their previews.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "view/CellRuns.h"
#include "view/FrozenTableView.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTimer>

namespace {

// Passes find and replace requests to the model, moves the selection to what comes back and draws
// the marks for it. Replacements reach the cells through the document, which makes them undoable.
// The panel's matches are recomputed for the visible cells only, by updateFindReplaceMatches,
// which a timer can run later. Highlights are kept by the model, while outlines and lines go to
// the view and its three frozen bands, so highlights and outlines are set and cleared as pairs. A
// match of kind All or with a negative row or column means nothing was found.
bool isFoundCell(const Range& cell)
{
    return cell.kind != RangeKind::All && cell.row1 >= 0 && cell.col1 >= 0;
}

} // namespace

FindResultVector TableView::findAll(FindReplaceQuery query)
{
    if (!m_model)
        return {};
    m_model->showProgressDialog(tr("Finding..."), {}, false);
    FindResultVector results = m_model->findAll(std::move(query));
    m_model->closeProgressDialog();
    // The callers get header numbers, not model indices.
    for (FindResult& result : results)
        result.cell = m_model->rangeToHeader(std::move(result.cell));
    return results;
}

// Converts nothing, unlike findAll: these matches already hold header numbers, and
// selectAllMatches relies on that when it maps them back.
FindMatches TableView::findAllMatches(FindReplaceQuery query)
{
    if (!m_model)
        return {};
    m_model->showProgressDialog(tr("Finding..."), {}, false);
    FindMatches matches = m_model->findAllMatches(std::move(query));
    m_model->closeProgressDialog();
    return matches;
}

void TableView::findOne(const FindReplaceQuery& query, bool new_search, bool forward)
{
    if (!m_model)
        return;
    m_model->showProgressDialog(tr("Finding..."), {}, false);
    const Range match = forward ? m_model->findNextMatch(query, new_search) : m_model->findPrevMatch(query, new_search);
    m_model->closeProgressDialog();
    if (match.kind == RangeKind::All || match.row1 < 0 || match.col1 < 0) {
        // Only a new search reports that nothing was found; a continued one that runs out stays
        // silent and leaves the selection as it is.
        if (new_search)
            emit noMatchSignal(query.findText);
        return;
    }
    // A search inside the selection must keep that selection. Selecting just the match would
    // shrink the area for the next step to one cell.
    if (query.inSelection)
        m_model->setMainCell(match);
    else
        m_model->setSelectionToCell(match);
    scrollToMainCell(true, false);
    refreshViewport();
}

bool TableView::addNextMatchToSelection(const FindReplaceQuery& query, bool restart_off_match)
{
    if (!m_model)
        return false;
    // Read before the search, since the test below is about the cell the user started from.
    const Range main = m_model->getMainCell();
    // The Selection menu's text, in the window's translation context.
    m_model->showProgressDialog(QCoreApplication::translate("MainWindow", "Finding..."), {}, false);
    const Range match = m_model->findNextMatch(query, false);
    m_model->closeProgressDialog();
    if (!isFoundCell(match))
        return false;
    // If the starting cell does not match the query, the caller can ask for a fresh start and the
    // match becomes the whole selection. Otherwise setMainCell leaves what was selected in place.
    if (restart_off_match && !m_model->doesCellMatchQuery(query, main.row1, main.col1))
        m_model->setSelectionToCell(match);
    else
        m_model->setMainCell(match);
    refreshViewport();
    scrollToMainCell(true, false);
    return true;
}

bool TableView::selectAllMatches(const FindReplaceQuery& query)
{
    if (!m_model)
        return false;
    const FindMatches results = findAllMatches(query);
    // The results are header numbers; the selection takes model indices. Runs down a column
    // become one block each, so a column of matches is not one range per cell.
    CellRuns cells;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const FindMatch result = results.at(i);
        const Range cell = m_model->rangeToModel(Range(result.row, result.col, IndexHeader));
        if (isFoundCell(cell))
            cells.add(cell.row1, cell.col1);
    }
    // Without a usable match the old selection stays.
    if (cells.isEmpty())
        return false;
    m_model->setSelection(cells.take(), true);
    refreshViewport();
    scrollToMainCell(true, false);
    return true;
}

void TableView::findNext(FindReplaceQuery query, bool new_search) { findOne(query, new_search, true); }
void TableView::findPrev(FindReplaceQuery query, bool new_search) { findOne(query, new_search, false); }

void TableView::replaceAll(FindReplaceQuery query)
{
    if (!m_model)
        return;
    const RangeVector before = m_model->getSelection();
    m_model->showProgressDialog(tr("Replacing..."), {}, false);
    // This only collects the matching cells; the document does the writing. With nothing found, no
    // command is made.
    MatchedCells found = m_model->matchAllCells(query);
    m_model->closeProgressDialog();
    if (found.empty())
        return;
    // Undo and redo both give back the selection the user had.
    m_document->replaceInCells(query, std::move(found), before);
    scrollToMainCell(true, false);
}

// The model returns the match with its new text already worked out, and the document then writes
// that cell. Like findOne, it reports a missing match only for a new search.
void TableView::replaceOne(const FindReplaceQuery& query, bool new_search, bool forward)
{
    if (!m_model)
        return;
    // Taken before the main cell moves, because undo has to return to this state.
    const RangeVector before = m_model->getSelection();
    m_model->showProgressDialog(tr("Finding..."), {}, false);
    const Range match =
        forward ? m_model->replaceNextMatch(query, new_search) : m_model->replacePrevMatch(query, new_search);
    m_model->closeProgressDialog();
    if (match.kind == RangeKind::All || match.row1 < 0 || match.col1 < 0) {
        if (new_search)
            emit noMatchSignal(query.findText);
        return;
    }
    if (query.inSelection) {
        // The selection stays; only the main cell moves to the replaced cell, and undo puts
        // it back where it was.
        m_model->setMainCell(match);
        m_document->setCells(RangeVector({match}), true, m_model->getSelection(), before);
    } else {
        m_document->setCells(RangeVector({match}), true);
    }
    scrollToMainCell(true, false);
}

void TableView::replaceNext(FindReplaceQuery query, bool new_search) { replaceOne(query, new_search, true); }
void TableView::replacePrev(FindReplaceQuery query, bool new_search) { replaceOne(query, new_search, false); }

// The query is kept even while the panel is closed; the update itself then returns early.
void TableView::onFindReplaceQueryChanged(FindReplaceQuery query)
{
    m_findReplaceQuery = std::move(query);
    updateFindReplaceMatches();
}

// Merges bursts of requests into one update. The timer has an interval of 0 and fires once control
// is back in the event loop, and starting it again while it waits adds no second run, so 20 calls
// in a row cost one pass over the cells.
void TableView::scheduleFindReplaceMatchesUpdate()
{
    if (!(int(m_context) & FindReplaceOpen))
        return;
    if (!m_findMatchTimer) {
        m_findMatchTimer = new QTimer(this);
        m_findMatchTimer->setSingleShot(true);
        m_findMatchTimer->setInterval(0);
        connect(m_findMatchTimer, &QTimer::timeout, this, &TableView::updateFindReplaceMatches);
    }
    m_findMatchTimer->start();
}

void TableView::updateFindReplaceMatches()
{
    // During an edit the existing marks stay untouched until a later update.
    if (!m_model || !(int(m_context) & FindReplaceOpen) || (int(m_context) & Editing))
        return;
    const FindReplaceQuery& query = m_findReplaceQuery;
    if (!query.highlightMatches && !query.previewReplace) {
        clearHighlights();
        return;
    }
    // The visible cells plus one line past the bottom and right edges; the whole table when
    // it ends inside the viewport. Only cells with data can match.
    const int rows = m_model->rowCountModel();
    const int cols = m_model->columnCountModel();
    const int r0 = rowAt(0);
    const int c0 = columnAt(0);
    int r1 = rowAt(viewport()->height());
    int c1 = columnAt(viewport()->width());
    // rowAt and columnAt give -1 past the last line. With 100 rows, a bottom row of 29 makes the
    // end 30; a -1 makes it 100, which is then cut to 99.
    r1 = r1 < 0 ? rows : r1 + 1;
    c1 = c1 < 0 ? cols : c1 + 1;
    r1 = std::min(r1, rows - 1);
    c1 = std::min(c1, cols - 1);
    RangeVector matches;
    std::vector<int> positions;
    // A first row or column of -1 means that nothing is visible; the r0 and c0 tests then end the
    // loops before any cell is read.
    for (int r = std::max(r0, 0); r0 >= 0 && r <= r1; ++r) {
        for (int c = std::max(c0, 0); c0 >= 0 && c <= c1; ++c) {
            if (!m_model->doesCellMatchQueryWithIndices(query, r, c, &positions))
                continue;
            Range cell(r, c, IndexModel);
            // The preview puts the replaced text into the range, using the match positions just
            // found; plain highlighting takes the cell's present text.
            if (query.previewReplace)
                cell = m_model->getReplacedText(query, std::move(cell), positions, true);
            else
                m_model->fetchRangeValues(cell, true, false);
            matches.ranges.push_back(std::move(cell));
        }
    }
    // The model is given the ranges first, because the next call moves them away.
    m_model->setHighlightedRanges(matches);
    setOutlinedRanges(std::move(matches));
    refreshViewport();
    m_model->setFindReplaceQuery(query);
}

// The highlight is added to those already there, while the outline replaces all earlier outlines.
void TableView::setHighlightedRange(Range range)
{
    if (!m_model)
        return;
    m_model->addHighlightedRange(range);
    setOutlinedRange(std::move(range));
    refreshViewport();
}

void TableView::setHighlightedRanges(RangeVector ranges)
{
    if (!m_model)
        return;
    m_model->setHighlightedRanges(ranges);
    setOutlinedRanges(std::move(ranges));
    refreshViewport();
}

void TableView::clearHighlights()
{
    if (!m_model)
        return;
    m_model->clearHighlightedRanges();
    clearOutlinedRanges();
    refreshViewport();
}

// There is one saved position; a second save overwrites the first.
void TableView::saveScrollPosition()
{
    m_savedVerticalScroll = verticalScrollBar()->value();
    m_savedHorizontalScroll = horizontalScrollBar()->value();
}

void TableView::restoreScrollPosition()
{
    // A negative value means nothing was saved. Both values are reset below, so one save serves
    // one restore and a second call does nothing.
    if (m_savedVerticalScroll >= 0)
        verticalScrollBar()->setValue(m_savedVerticalScroll);
    if (m_savedHorizontalScroll >= 0)
        horizontalScrollBar()->setValue(m_savedHorizontalScroll);
    m_savedVerticalScroll = -1;
    m_savedHorizontalScroll = -1;
}

// ---- Outlines and lines, drawn by the view and its three frozen bands ----

void TableView::setOutlinedRanges(RangeVector ranges)
{
    // The bands are served first, each with the full list; the base call afterwards moves it away.
    // The base class is named there because a plain call would come back to this method.
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->setOutlinedRanges(ranges);
    AbstractTableView::setOutlinedRanges(std::move(ranges));
}

void TableView::setOutlinedRange(Range range) { setOutlinedRanges(RangeVector({std::move(range)})); }
void TableView::clearOutlinedRanges() { setOutlinedRanges(RangeVector()); }

// Takes header numbers and translates them once to model rows for all four views; without a model
// the numbers pass unchanged.
void TableView::setRowLines(std::vector<int> rows)
{
    if (m_model)
        rows = m_model->rowsHeaderToModel(std::move(rows));
    // Naming the base class skips any override in the band, so the translated rows are stored
    // directly.
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->AbstractTableView::setRowLines(rows);
    AbstractTableView::setRowLines(std::move(rows));
}

// Works like setRowLines, with header columns translated to model columns.
void TableView::setColLines(std::vector<int> cols)
{
    if (m_model)
        cols = m_model->colsHeaderToModel(std::move(cols));
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->AbstractTableView::setColLines(cols);
    AbstractTableView::setColLines(std::move(cols));
}

// Goes straight to the base class in all four views, as an empty list needs no translation.
void TableView::clearRowLines()
{
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->AbstractTableView::setRowLines({});
    AbstractTableView::setRowLines({});
}

void TableView::clearColLines()
{
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->AbstractTableView::setColLines({});
    AbstractTableView::setColLines({});
}
