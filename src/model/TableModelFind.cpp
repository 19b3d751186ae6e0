// Find and replace requests of one table, and the highlighted ranges that painting shows.

#include "model/TableModel.h"

#include "core/TableLimits.h"

#include <algorithm>

namespace {

// Forwards the data layer's progress to the model's dialog for the life of one request.
class ProgressRelay
{
public:
    ProgressRelay(TableData& data, TableModel* model)
        : m_connection(QObject::connect(&data, &TableData::updateProgressSignal, model, &TableModel::updateProgress))
    {
    }
    ~ProgressRelay() { QObject::disconnect(m_connection); }
    // A copy would disconnect the shared connection when it is destroyed, while the original still
    // needs it.
    ProgressRelay(const ProgressRelay&) = delete;
    ProgressRelay& operator=(const ProgressRelay&) = delete;

private:
    QMetaObject::Connection m_connection;
};

// An open end is a marker and not a line, so it has to pass through unconverted. The caller
// computes raw in either case, and it is dropped here for an open end.
int rawEnd(int end, int raw)
{
    return end == RangeOpenEnd ? RangeOpenEnd : raw;
}

} // namespace

RangeVector TableModel::selectionForSearch() const
{
    // rangesToRaw converts the first corner only, which shortens a range over hidden lines;
    // here the far corner is converted too and the data layer skips the hidden lines inside.
    RangeVector out;
    for (const Range& r : selection.ranges) {
        // Kinds outside Cell to Block and ranges without a valid first corner have no area to
        // search.
        if (r.kind < RangeKind::Cell || r.kind > RangeKind::Block || r.row1 < 0 || r.col1 < 0)
            continue;
        // Built afresh, so that only the kind and the corners are taken over from the selected
        // range.
        Range raw(RangeKind(r.kind), IndexRaw);
        raw.row1 = table_data.rawRowFromModelRow(r.row1);
        raw.col1 = table_data.rawColFromModelCol(r.col1);
        raw.row2 = rawEnd(r.row2, table_data.rawRowFromModelRow(r.row2));
        raw.col2 = rawEnd(r.col2, table_data.rawColFromModelCol(r.col2));
        if (table_data.isTransposed()) {
            // The kind is saved before the transposition and then set explicitly: a row range
            // becomes a column range and the reverse, while cells and blocks keep theirs.
            const int kind = raw.kind;
            raw = transposeRange(raw);
            raw.kind = kind == RangeKind::Row ? RangeKind::Column : kind == RangeKind::Column ? RangeKind::Row : kind;
            raw.index_type = IndexRaw;
        }
        out.ranges.push_back(std::move(raw));
    }
    return out;
}

// While the model is busy the result is empty, which looks the same as a search without matches.
// The relay is declared after the busy scope, so progress is disconnected before the model stops
// being busy.
FindResultVector TableModel::findAll(FindReplaceQuery query)
{
    if (busy)
        return {};
    BusyScope scope(*this);
    ProgressRelay relay(table_data, this);
    if (!query.inSelection)
        return table_data.findAll(std::move(query));
    RangeVector raw = selectionForSearch();
    return table_data.findAllInSelection(std::move(query), &raw);
}

// Takes the same route as findAll, but rewrites the found positions from raw indices to the row
// and column numbers shown in the headers.
FindMatches TableModel::findAllMatches(FindReplaceQuery query, int cellsPerTask)
{
    FindMatches matches;
    if (busy)
        return matches;
    {
        BusyScope scope(*this);
        ProgressRelay relay(table_data, this);
        if (!query.inSelection) {
            matches = table_data.findAllMatches(std::move(query), cellsPerTask);
        } else {
            RangeVector raw = selectionForSearch();
            matches = table_data.findAllMatchesInSelection(std::move(query), &raw, cellsPerTask);
        }
    }
    // The callback receives references, so the numbers are changed in place and no second list is
    // built.
    matches.forEachCell([this](int& row, int& col) {
        row = headerFromRawIndex(row, first_row_index);
        col = headerFromRawIndex(col, first_col_index);
    });
    // Has to accompany the conversion above, because the index type tells readers how to interpret
    // the numbers.
    matches.setIndexType(IndexHeader);
    return matches;
}

// The selection is converted before the call, while the model is already marked busy; a busy model
// replaces nothing and returns an empty result.
FindResultVector TableModel::replaceAll(FindReplaceQuery query)
{
    if (busy)
        return {};
    BusyScope scope(*this);
    ProgressRelay relay(table_data, this);
    if (!query.inSelection)
        return table_data.replaceAll(std::move(query));
    RangeVector raw = selectionForSearch();
    return table_data.replaceAllInSelection(std::move(query), &raw);
}

MatchedCells TableModel::matchAllCells(FindReplaceQuery query, int cellsPerTask)
{
    MatchedCells found;
    if (busy)
        return found;
    {
        BusyScope scope(*this);
        ProgressRelay relay(table_data, this);
        RangeVector raw;
        // Read before the query is moved from: the order in which the arguments below are
        // evaluated is not fixed, so the flag could otherwise be read too late.
        const bool inSelection = query.inSelection;
        if (inSelection)
            raw = selectionForSearch();
        found = table_data.matchAllCells(std::move(query), inSelection ? &raw : nullptr, cellsPerTask);
    }
    // A cancel clicked after the worker last looked still counts: nothing is replaced.
    if (isCancelled())
        found = MatchedCells();
    return found;
}

// Shared by the four single-match methods. The search starts from the main cell in raw indices,
// and the range comes back as the data layer gives it; the find methods convert it to model
// indices, the replace methods do not. A busy model yields a default Range, the same value the
// replace methods treat as nothing found.
Range TableModel::searchOneMatch(const FindReplaceQuery& query, bool include_current_cell, bool forward, bool replace)
{
    if (busy)
        return Range();
    BusyScope scope(*this);
    ProgressRelay relay(table_data, this);
    const Range reference = rangeToRaw(main_cell);
    if (!query.inSelection) {
        if (replace)
            return forward ? table_data.replaceNextMatch(query, reference, include_current_cell)
                           : table_data.replacePrevMatch(query, reference, include_current_cell);
        return forward ? table_data.findNextMatch(query, reference, include_current_cell)
                       : table_data.findPrevMatch(query, reference, include_current_cell);
    }
    RangeVector raw = selectionForSearch();
    if (replace)
        return forward ? table_data.replaceNextMatchInSelection(query, reference, include_current_cell, &raw)
                       : table_data.replacePrevMatchInSelection(query, reference, include_current_cell, &raw);
    return forward ? table_data.findNextMatchInSelection(query, reference, include_current_cell, &raw)
                   : table_data.findPrevMatchInSelection(query, reference, include_current_cell, &raw);
}

Range TableModel::findNextMatch(FindReplaceQuery query, bool include_current_cell)
{
    return rangeToModel(searchOneMatch(query, include_current_cell, true, false));
}

Range TableModel::findPrevMatch(FindReplaceQuery query, bool include_current_cell)
{
    return rangeToModel(searchOneMatch(query, include_current_cell, false, false));
}

// The result is passed on without conversion to model indices, unlike in findNextMatch.
Range TableModel::replaceNextMatch(FindReplaceQuery query, bool include_current_cell)
{
    Range found = searchOneMatch(query, include_current_cell, true, true);
    // The anchor makes the replaced cell the main cell when the edit sets the selection.
    if (found != Range())
        found.is_relative = true;
    return found;
}

Range TableModel::replacePrevMatch(FindReplaceQuery query, bool include_current_cell)
{
    Range found = searchOneMatch(query, include_current_cell, false, true);
    if (found != Range())
        found.is_relative = true;
    return found;
}

// row and col go to the data layer as they are, so the caller must supply them in the indexing
// used there.
bool TableModel::doesCellMatchQuery(const FindReplaceQuery& query, int row, int col) const
{
    return table_data.doesCellMatch(query, row, col);
}

bool TableModel::doesCellMatchQueryWithIndices(const FindReplaceQuery& query, int row, int col,
                                               std::vector<int>* match_indices) const
{
    return table_data.doesCellMatchWithIndices(query, row, col, match_indices);
}

// Works out the replacement for one cell. A default Range comes back unchanged, and the value is
// fetched only if the caller did not bring one.
Range TableModel::getReplacedText(const FindReplaceQuery& query, Range cell, std::vector<int> match_indices,
                                  bool use_indices) const
{
    if (cell == Range())
        return Range();
    if (!cell.value.isValid())
        fetchRangeValues(cell, true, false);
    // For a plain-text query the given positions are dropped and found again in the present text,
    // unless the caller vouches for them with use_indices. A regular-expression query keeps what
    // was passed.
    if (!use_indices && !query.regex) {
        match_indices.clear();
        table_data.doesTextMatch(query, cell.value.toString(), &match_indices);
    }
    return table_data.replaceInText(query, std::move(cell), std::move(match_indices), true);
}

// False means that the model was busy and the old query is still in place.
bool TableModel::setFindReplaceQuery(const FindReplaceQuery& query)
{
    if (busy)
        return false;
    find_replace_query = query;
    return true;
}

bool TableModel::resetFindReplaceQuery()
{
    return setFindReplaceQuery(FindReplaceQuery());
}

bool TableModel::setHighlightedRanges(RangeVector ranges)
{
    if (busy)
        return false;
    // Stored with a raw first corner, so that a highlight stays with its line when hiding other
    // lines shifts the model positions.
    highlighted_ranges = rangesToRaw(std::move(ranges));
    invalidateHighlightCache();
    return true;
}

bool TableModel::setHighlightedRange(Range range)
{
    if (busy)
        return false;
    highlighted_ranges = RangeVector({rangeToRaw(std::move(range))});
    // highlightCache compares only table sizes, hidden counts and orientation, so it cannot notice
    // a changed list by itself.
    invalidateHighlightCache();
    return true;
}

bool TableModel::addHighlightedRange(Range range)
{
    if (busy)
        return false;
    highlighted_ranges.ranges.push_back(rangeToRaw(std::move(range)));
    invalidateHighlightCache();
    return true;
}

bool TableModel::clearHighlightedRanges()
{
    if (busy)
        return false;
    highlighted_ranges = RangeVector();
    invalidateHighlightCache();
    return true;
}

// ---- Painting's view of the highlights ----

const TableModel::HighlightCache& TableModel::highlightCache() const
{
    // Rebuilt on demand inside a const method. The stored sizes are compared on each call, so a
    // change in them is noticed without an explicit invalidation.
    HighlightCache& cache = m_highlight_cache;
    const int raw_rows = table_data.numRawRows();
    const int raw_cols = table_data.numRawCols();
    const int hidden_rows = table_data.numHiddenRows();
    const int hidden_cols = table_data.numHiddenCols();
    const bool transposed = table_data.isTransposed();
    if (cache.valid && cache.raw_rows == raw_rows && cache.raw_cols == raw_cols && cache.hidden_rows == hidden_rows &&
        cache.hidden_cols == hidden_cols && cache.transposed == transposed)
        return cache;

    // Assigning a fresh object also empties the old lists, which are appended to below.
    cache = HighlightCache();
    cache.valid = true;
    cache.raw_rows = raw_rows;
    cache.raw_cols = raw_cols;
    cache.hidden_rows = hidden_rows;
    cache.hidden_cols = hidden_cols;
    cache.transposed = transposed;
    const auto& ranges = highlighted_ranges.ranges;
    for (int i = 0; i < int(ranges.size()); ++i) {
        const Range& range = ranges[std::size_t(i)];
        // Only the first corner is stored in raw indices; the far corner is used as it is.
        const HighlightEntry entry{table_data.modelRowFromRawRow(range.row1, false),
                                   table_data.modelColFromRawCol(range.col1, false), i};
        // A first cell counts only when both its row and its column are visible; a negative model
        // index means it is not.
        if (entry.row >= 0 && entry.col >= 0)
            cache.first_cells.push_back(entry);
        switch (range.kind) {
        case RangeKind::Cell:
            if (entry.row >= 0 && entry.col >= 0)
                cache.cells.push_back(entry);
            break;
        case RangeKind::Row:
            // Only the row has to be visible here, because the range goes on across the columns
            // even when its first one is hidden.
            if (entry.row >= 0)
                cache.row_ranges.push_back(entry);
            break;
        case RangeKind::Column:
        case RangeKind::Block:
            // Kept even when the first corner is hidden, since the range may still reach visible
            // lines further on. These entries stay in list order.
            cache.tall_ranges.push_back(entry);
            break;
        default:
            break;
        }
    }
    // highlightStartingAt bisects first_cells, so the list must be sorted before it is handed out.
    std::sort(cache.first_cells.begin(), cache.first_cells.end());
    std::sort(cache.cells.begin(), cache.cells.end());
    std::sort(cache.row_ranges.begin(), cache.row_ranges.end());
    return cache;
}

const Range* TableModel::highlightStartingAt(int row, int col) const
{
    const auto& firsts = highlightCache().first_cells;
    // Index -1 lies below any stored index, so the search lands on the first entry for the cell
    // even when several highlights start there.
    const auto it = std::lower_bound(firsts.begin(), firsts.end(), HighlightEntry{row, col, -1});
    if (it == firsts.end() || it->row != row || it->col != col)
        return nullptr;
    // Points into highlighted_ranges, so it must not be kept beyond a change to that list.
    return &highlighted_ranges.ranges[std::size_t(it->index)];
}
