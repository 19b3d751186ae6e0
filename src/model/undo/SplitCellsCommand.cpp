/*
 * Splits the text of the selected cells and writes the parts along one axis as a single undo step.
 * build() does the planning once: it collects the targets and their texts, works out how many
 * lines follow each target line, and saves cells, line lists and filters for undo. redo() makes
 * room first and then writes each part at the place positionAfter() gives, so both must count the
 * same insertions. undo() takes the lines out before it writes the saved cells back, because those
 * are recorded by their indexes before the split.
 */
#include "model/undo/SplitCellsCommand.h"

#include <algorithm>

SplitCellsCommand::SplitCellsCommand(TableModel* model, RangeVector selection, bool vertical, bool insert_lines,
                                     bool set_selection, QUndoCommand* parent)
    : TableUndoCommand(model, std::move(selection), set_selection, parent),
      insertColumns(insert_lines),
      m_vertical(vertical)
{
}

// Needs delimiter or positions to be set already, as the counts taken here fix how many lines redo
// inserts.
void SplitCellsCommand::build()
{
    gatherTargets();
    // Targets are sorted by line, so those of one line are neighbours and comparing with the last
    // entry is enough. Targets in columns 2, 2 and 5 that need 1, 3 and 0 cells give (2,3) and
    // (5,0); the zero entry stays.
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const int line = lineOf(m_targets[i]);
        const int count = countNewCells(targetText(i));
        if (!insertions.empty() && insertions.back().first == line)
            insertions.back().second = std::max(insertions.back().second, count);
        else
            insertions.emplace_back(line, count);
        if (!insertColumns) {
            // The parts overwrite the cells after the target; undo needs them back.
            const int lines = m_vertical ? model->rowCountModel() : model->columnCountModel();
            // Stops at the table's edge: cells past it do not exist yet, and undo removes the
            // lines that redo appends there.
            for (int k = 1; k <= count && line + k < lines; ++k)
                m_saved_cells.add(*model, m_vertical ? line + k : m_targets[i].row,
                                  m_vertical ? m_targets[i].col : line + k);
        }
    }
    int sum = 0;
    const TableData& data = model->tableData();
    for (const auto& [line, count] : insertions) {
        newPosition[line] = insertColumns ? line + sum : line;
        sum += count;
        if (count > 0)
            m_raw_insertions.emplace_back(
                m_vertical ? data.rawRowFromModelRow(line + 1) : data.rawColFromModelCol(line + 1), count);
    }
    m_inserted = insertColumns ? sum : 0;
    // For (2,3) and (5,1) this becomes 0, 3, 4. The extra last entry serves lines behind the last
    // target line.
    m_inserted_before.assign(1, 0);
    for (const auto& insertion : insertions)
        m_inserted_before.push_back(m_inserted_before.back() + insertion.second);
    m_last_line = (m_vertical ? model->rowCountModel() : model->columnCountModel()) - 1;
    m_lists_before = model->lineLists(lineAxis());
    snapshotFilters();
}

void SplitCellsCommand::gatherTargets()
{
    // Cells inside the data only: a cell beyond it has no text to split.
    const int rows = model->rowCountModel();
    const int cols = model->columnCountModel();
    // Gives a half-open span clamped to the table: 2 to 4 of 10 lines becomes (2,5), and an open
    // end runs to count.
    const auto span = [](int first, int last, int count) {
        return std::pair<int, int>(std::max(first, 0), last == RangeOpenEnd ? count : std::min(last + 1, count));
    };
    for (const Range& range : ranges.ranges) {
        if (range.kind == RangeKind::All || range.index_type != IndexModel)
            continue;
        // A cell or row range is read from row1 alone, and below a cell or column range from col1
        // alone; row2 and col2 are not consulted for them.
        const auto [r0, r1] = range.kind == RangeKind::Cell || range.kind == RangeKind::Row ? span(range.row1, range.row1, rows)
                                                                      : span(range.row1, range.row2, rows);
        const auto [c0, c1] = range.kind == RangeKind::Cell || range.kind == RangeKind::Column ? span(range.col1, range.col1, cols)
                                                                         : span(range.col1, range.col2, cols);
        for (int r = r0; r < r1; ++r)
            for (int c = c0; c < c1; ++c)
                m_targets.push_back({r, c});
    }
    // Along the split axis, then across it; a cell selected twice is split once.
    std::sort(m_targets.begin(), m_targets.end(), [this](const Target& a, const Target& b) {
        return m_vertical ? std::pair(a.row, a.col) < std::pair(b.row, b.col)
                          : std::pair(a.col, a.row) < std::pair(b.col, b.row);
    });
    m_targets.erase(std::unique(m_targets.begin(), m_targets.end(),
                                [](const Target& a, const Target& b) { return a.row == b.row && a.col == b.col; }),
                    m_targets.end());
    // Texts are captured once, so every redo splits the same input. Without insertion this matters
    // within one redo too: the parts of one cell may overwrite the next target before its turn.
    // The ends of "ab", "" and "cde" are 2, 2 and 5.
    m_text_ends.reserve(m_targets.size());
    for (const Target& t : m_targets) {
        m_texts += model->tableData().getData(t.row, t.col).toString();
        m_text_ends.push_back(int(m_texts.size()));
        m_saved_cells.add(*model, t.row, t.col);
    }
}

QString SplitCellsCommand::targetText(std::size_t i) const
{
    const int begin = i == 0 ? 0 : m_text_ends[i - 1];
    return m_texts.mid(begin, m_text_ends[i] - begin);
}

int SplitCellsCommand::countNewCells(const QString& text) const
{
    return newCellCount(text, positions, delimiter, byDelimiter);
}

int SplitCellsCommand::newCellCount(const QString& text, const std::vector<int>& positions, const QString& delimiter,
                                    bool by_delimiter)
{
    const int len = int(text.size());
    if (!by_delimiter) {
        std::vector<int> cuts;
        // Positions outside the text are dropped and negative ones turned round before duplicates
        // go: for "abcde", the positions 2, -3 and 7 leave the single cut 2.
        for (int p : positions)
            if (p < len && p > -len)
                cuts.push_back(p < 0 ? len + p : p);
        std::sort(cuts.begin(), cuts.end());
        return int(std::unique(cuts.begin(), cuts.end()) - cuts.begin());
    }
    // "abc" needs 2 more cells; the lower bound keeps an empty text at 0 instead of -1.
    if (delimiter.isEmpty())
        return std::max(len - 1, 0);
    int count = 0;
    // The search resumes behind each match, so matches do not overlap: "aaaa" holds "aa" twice.
    for (qsizetype at = text.indexOf(delimiter, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(delimiter, at + delimiter.size(), Qt::CaseInsensitive))
        ++count;
    return count;
}

QStringList SplitCellsCommand::parts(const QString& text) const
{
    const int len = int(text.size());
    QStringList out;
    // An empty text yields no parts here, and redo then leaves its cell alone.
    if (byDelimiter && delimiter.isEmpty()) {
        for (QChar ch : text)
            out << QString(ch);
        return out;
    }
    // Empty pieces are kept so that the parts number one more than the delimiters counted by
    // newCellCount(): "a,,b" gives three.
    if (byDelimiter)
        return text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    // The text's two ends join the cuts as boundaries: "abcdef" with 2 and -1 gives 0, 2, 5, 6 and
    // so "ab", "cde", "f". In an empty text both ends coincide and no part results.
    std::vector<int> points{0};
    for (int p : positions)
        if (p < len && p > -len)
            points.push_back(p < 0 ? len + p : p);
    points.push_back(len);
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        out << text.mid(points[i], points[i + 1] - points[i]);
    return out;
}

void SplitCellsCommand::snapshotFilters()
{
    const RangeKind moving = m_vertical ? RangeKind::Row : RangeKind::Column;
    // Redo leaves the list ordered by location; undo gives back the order it found.
    filtersBefore = model->getFilters();
    filtersAfter = filtersBefore;
    std::stable_sort(filtersAfter.begin(), filtersAfter.end(), [this](const FilterData& a, const FilterData& b) {
        return m_vertical ? a.location.row1 < b.location.row1 : a.location.col1 < b.location.col1;
    });
    // Filter locations move by the counts even when nothing is inserted; exempt lists and
    // the stored lists move only when lines are inserted.
    for (FilterData& filter : filtersAfter) {
        if (filter.location.kind == moving) {
            // shiftIndexes() works on a list, so the single location passes through a list of one.
            std::vector<int> line{m_vertical ? filter.location.row1 : filter.location.col1};
            TableModel::shiftIndexes(line, m_raw_insertions);
            (m_vertical ? filter.location.row1 : filter.location.col1) = line.front();
        } else if (insertColumns && filter.location.kind != RangeKind::All) {
            TableModel::shiftIndexes(filter.exemptIndexes, m_raw_insertions);
        }
    }
}

int SplitCellsCommand::positionAfter(int line) const
{
    if (const auto it = newPosition.find(line); it != newPosition.end())
        return it->second;
    if (!insertColumns)
        return line;
    // A line without targets moves by the lines inserted after the lines before it.
    const auto next = std::lower_bound(insertions.begin(), insertions.end(), line,
                                       [](const std::pair<int, int>& p, int v) { return p.first < v; });
    return line + m_inserted_before[std::size_t(next - insertions.begin())];
}

RangeVector SplitCellsCommand::selectionAfter() const
{
    RangeVector out;
    out.maxRow = ranges.maxRow;
    out.maxCol = ranges.maxCol;
    for (const Range& range : ranges.ranges) {
        if (range.kind != RangeKind::Block) {
            out.ranges.push_back(range);
            continue;
        }
        // A block becomes one open line per line of the data from its first line on.
        const int first = m_vertical ? range.row1 : range.col1;
        // m_last_line dates from before the insertions, so the lines made here are old indexes,
        // which the loop at the end then moves.
        for (int line = first; line <= m_last_line; ++line) {
            Range part = m_vertical ? Range(line, range.col1, line, RangeOpenEnd, IndexModel)
                                    : Range(range.row1, line, RangeOpenEnd, line, IndexModel);
            const int anchor = m_vertical ? range.relative_row_offset : range.relative_col_offset;
            // Only the line at the block's relative offset stays relative, keeping the offset
            // across the split axis. In a block from column 2 with column offset 1, that is column
            // 3.
            if (range.is_relative && line - first == anchor) {
                part.is_relative = true;
                part.relative_offset = m_vertical ? range.relative_col_offset : range.relative_row_offset;
            }
            out.ranges.push_back(std::move(part));
        }
    }
    for (Range& range : out.ranges) {
        int& first = m_vertical ? range.row1 : range.col1;
        int& last = m_vertical ? range.row2 : range.col2;
        const int moved = positionAfter(first);
        // The end moves as far as the start, so the range keeps its extent. The distance must be
        // taken before first, a reference into the range, is overwritten.
        if (last != RangeOpenEnd)
            last += moved - first;
        first = moved;
    }
    return out;
}

void SplitCellsCommand::insertLines()
{
    // Going from the last line to the first keeps the indexes of the insertions still to come
    // valid.
    for (auto it = insertions.rbegin(); it != insertions.rend(); ++it)
        m_vertical ? model->insertRows(it->first + 1, it->second) : model->insertColumns(it->first + 1, it->second);
}

void SplitCellsCommand::removeInsertedLines()
{
    // From the left, with the indexes from before the insertions: each group of inserted
    // lines stands where the previous removals left it.
    for (const auto& [index, count] : insertions)
        m_vertical ? model->removeRows(index + 1, count) : model->removeColumns(index + 1, count);
}

std::vector<int> SplitCellsCommand::changedLines(bool with_parts) const
{
    std::vector<int> lines;
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const int line = lineOf(m_targets[i]);
        if (!with_parts) {
            lines.push_back(line);
            continue;
        }
        const int n = int(parts(targetText(i)).size());
        for (int k = 0; k < n; ++k)
            lines.push_back(positionAfter(line) + k);
    }
    std::vector<int> out;
    sortedUniqueIndexes(out, std::move(lines));
    return out;
}

void SplitCellsCommand::redo()
{
    // Taken before any insertion, because the growth is found below as a difference.
    const int rows0 = model->rowCountRaw();
    const int cols0 = model->columnCountRaw();
    // Several groups go in by one call; a single group is inserted plainly and needs its line
    // lists shifted separately. undo() tests the same conditions, so each way is paired with its
    // own removal.
    if (insertColumns && m_raw_insertions.size() > 1) {
        model->insertLinesAtOnce(lineAxis(), m_raw_insertions);
    } else if (insertColumns && m_inserted > 0) {
        insertLines();
        model->shiftLineLists(lineAxis(), m_raw_insertions);
    }
    const Range none(RangeKind::All);
    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        const QStringList list = parts(targetText(i));
        if (list.isEmpty())
            continue;
        const Target& t = m_targets[i];
        const int first = positionAfter(lineOf(t));
        const int last = first + int(list.size()) - 1;
        Range cells =
            m_vertical ? Range(first, t.col, last, t.col, IndexModel) : Range(t.row, first, t.row, last, IndexModel);
        if (list.size() == 1)
            cells.value = list.front();
        else
            cells.values.assign(list.begin(), list.end());
        model->setRangeValues(cells, false, none, false);
    }
    // Parts written past the last line grew the table; undo removes those lines.
    rows_added = model->rowCountRaw() - rows0 - (m_vertical ? m_inserted : 0);
    // Planned insertions are subtracted, leaving just the growth. Three parts written from column
    // 2 of a three-column table, without insertion, reach column 4 and give 2.
    cols_added = model->columnCountRaw() - cols0 - (m_vertical ? 0 : m_inserted);
    model->setFilters(filtersAfter, false, false);
    model->setSelection(selectionAfter(), true);
    if (m_vertical) {
        model->enforceAutoFitRowHeights(changedLines(true));
        model->refreshLayout();
        // Only the sort state cleared in this branch is restored by the matching branch of undo().
        model->setColSortState(SortState());
    } else {
        model->enforceAutoFitColWidths(changedLines(true));
        model->refreshLayout();
        model->setRowSortState(SortState());
    }
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}

void SplitCellsCommand::undo()
{
    removeAddedLines();
    if (insertColumns && m_raw_insertions.size() > 1) {
        model->removeLinesInsertedAtOnce(lineAxis(), m_raw_insertions, m_lists_before);
    } else if (insertColumns && m_inserted > 0) {
        removeInsertedLines();
        // The lists are put back whole from the copy made in build(), not shifted back.
        model->setLineLists(lineAxis(), m_lists_before);
    }
    // Has to follow the removals, since the saved cells carry row and column numbers from before
    // the split.
    m_saved_cells.restore(*model);
    model->setFilters(filtersBefore, false, false);
    model->setSelection(ranges, true);
    if (m_vertical) {
        model->enforceAutoFitRowHeights(changedLines(false));
        model->refreshLayout();
        restoreColSortState();
    } else {
        model->enforceAutoFitColWidths(changedLines(false));
        model->refreshLayout();
        restoreRowSortState();
    }
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}
