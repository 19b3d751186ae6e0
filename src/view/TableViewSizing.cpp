// Column widths and row heights: auto-fit, caps, animated resizes and the cell font.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "view/FrozenTableView.h"
#include "view/TableDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QVariantAnimation>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The five longest texts met in a column, longest first.
struct LongestTexts
{
    // The first count entries are filled and sorted; the others stay null strings. Several
    // candidates are kept because the text with the most characters need not be the widest in a
    // proportional font.
    QString texts[5];
    int count = 0;
    // Stays true until a text with at least one character is offered, and so is also true for a
    // column with no rows read.
    bool allEmpty = true;
    // Set when a text is judged too wide for the limit; the column is then neither read further
    // nor measured.
    bool capped = false;

    // Inserts by length from the back. With lengths 9, 7, 5, 3, 2 a text of 6 replaces the 2 and
    // moves up twice, giving 9, 7, 6, 5, 3.
    void offer(const QString& text)
    {
        if (!text.isEmpty())
            allEmpty = false;
        // A text no longer than the shortest one kept is turned away, so ties keep the earlier
        // text.
        if (count == 5 && text.size() <= texts[4].size())
            return;
        int at = std::min(count, 4);
        if (count < 5)
            ++count;
        texts[at] = text;
        while (at > 0 && texts[at].size() > texts[at - 1].size()) {
            std::swap(texts[at], texts[at - 1]);
            --at;
        }
    }
};

} // namespace

// Works in two phases: one pass over the rows gathers the longest texts of each requested column,
// then only those few are measured with the font. Header rows are left out, and callers that need
// them add their widths. A negative max_width means no limit, and a negative empty_width means
// that empty columns are measured as well.
std::vector<int> TableView::estimateColWidths(const std::vector<int>& cols, int num_eval_rows, int empty_width,
                                              int max_width)
{
    std::vector<LongestTexts> longest(cols.size());
    const int rows = m_model ? m_model->rowCount() : 0;
    // With 10000 rows and 50 to evaluate, rows from 100 on are read 200 apart. The inner max
    // avoids a division by zero, the outer one a step of 0 that would never end the loop.
    const int step = std::max(rows / std::max(num_eval_rows, 1), 1);
    // Every row up to row 100 is read, the rest sampled: the same rows serve all columns. A cell
    // is measured by the text the grid paints, so a huge cell's whole text is not built.
    for (int row = m_numHeaderRows; row < rows; row += row < 100 ? 1 : step) {
        for (std::size_t i = 0; i < cols.size(); ++i) {
            LongestTexts& column = longest[i];
            if (column.capped)
                continue;
            const QString text = m_model->data(m_model->index(row, cols[i]), TableModel::PaintedTextRole).toString();
            // A cheap estimate that avoids measuring long texts. At a character width of 8 and a
            // limit of 400, 51 characters give 408 and cap the column, while 50 do not. The 64-bit
            // product keeps a huge text from overflowing.
            if (max_width >= 0 && qint64(text.size()) * m_characterWidth > max_width) {
                column.capped = true;
                continue;
            }
            column.offer(text);
        }
    }
    std::vector<int> widths(cols.size());
    // Negative means not yet asked for. The hint is fetched when the first column needs it and
    // then reused for the rest.
    int headerHint = -1;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const LongestTexts& column = longest[i];
        if (column.capped) {
            widths[i] = max_width;
            continue;
        }
        int w = empty_width;
        // An empty column takes the width for empty ones, when there is one, unmeasured.
        if (empty_width < 0 || !column.allEmpty) {
            // Highlighted header columns are painted bold: they are measured so. The texts
            // short of five stand for empty rows, as in a five-row table.
            QFont font = m_cellFont;
            font.setBold(m_highlightHeaderCols && cols[i] < m_numHeaderCols);
            if (headerHint < 0)
                headerHint = m_columnMeasure.headerHint();
            // The header hint is a lower bound, so short cell texts do not make a measured column
            // narrower than it.
            w = std::max(m_columnMeasure.contentWidth(column.texts, font), headerHint);
        }
        if (max_width >= 0)
            w = std::min(w, max_width);
        widths[i] = w;
    }
    return widths;
}

// Gives the width of one column and, when all_empty is not null, tells whether the rows read were
// all empty. That test stops at the first text found, and yields true when there is no model or no
// row to read.
int TableView::estimateColWidth(int col, int num_eval_rows, int empty_width, int max_width, bool* all_empty)
{
    if (all_empty) {
        // Only the empty test needs its own pass; widths come from the shared one.
        *all_empty = true;
        const int rows = m_model ? m_model->rowCount() : 0;
        // The same step as in estimateColWidths, so the empty test looks at the rows the width is
        // based on.
        const int step = std::max(rows / std::max(num_eval_rows, 1), 1);
        for (int row = m_numHeaderRows; row < rows && *all_empty; row += row < 100 ? 1 : step)
            *all_empty = m_model->data(m_model->index(row, col), TableModel::PaintedTextRole).toString().isEmpty();
    }
    return estimateColWidths({col}, num_eval_rows, empty_width, max_width).front();
}

void TableView::runDeferredFits()
{
    // Must be lowered first; otherwise the two calls below would only mark themselves as pending
    // again.
    m_fitsDeferred = false;
    const bool scroll = std::exchange(m_fitScrollPending, false);
    // Columns first: a fitted row's height depends on its columns' widths.
    if (std::exchange(m_colFitPending, false))
        enforceAutoFitColWidth(false);
    if (std::exchange(m_rowFitPending, false))
        enforceAutoFitRowHeight(false);
    // Scrolling waits until both fits are done, because the main cell's position depends on the
    // sizes before it. Both fits are told not to scroll, so it happens once.
    if (scroll)
        scrollToMainCell(true, false);
}

void TableView::enforceAutoFitColWidth(bool scroll)
{
    // A deferred request does not use up a pass. Once any request wanted to scroll, the pending
    // scroll stays set.
    if (m_fitsDeferred) {
        m_colFitPending = true;
        m_fitScrollPending = m_fitScrollPending || scroll;
        return;
    }
    // Zero means that no fits are left, a positive number counts down with each call, and a
    // negative one sets no limit. From 2, two calls go through and the third returns here, without
    // scrolling either.
    if (m_autoFitPasses == 0)
        return;
    if (m_autoFitPasses > 0)
        --m_autoFitPasses;
    if (m_autoFitColWidth && m_model) {
        // Measuring costs about as much per column as per painted cell: a table of millions of
        // columns (one huge line) fits its first columns and keeps the default width beyond.
        constexpr int kMaxFittedCols = 10000;
        std::vector<int> cols(std::size_t(std::clamp(m_model->columnCount(), 0, kMaxFittedCols)));
        for (std::size_t c = 0; c < cols.size(); ++c)
            cols[c] = int(c);
        enforceAutoFitColWidths(cols);
    }
    if (scroll)
        scrollToMainCell(true, false);
}

// Takes a column index, while the bool overload fits the whole table, so a literal 0 means column
// 0 and not false. This one ignores the deferral and the count of passes.
void TableView::enforceAutoFitColWidth(int col) { enforceAutoFitColWidths({col}); }

// Fits just the given columns, at once, and without scrolling.
void TableView::enforceAutoFitColWidths(std::vector<int> cols)
{
    if (!m_autoFitColWidth || !m_model || cols.empty())
        return;
    const int precision = 50;
    // The default width is passed for empty columns, so they return to it and do not shrink to
    // nothing.
    const std::vector<int> widths = estimateColWidths(cols, precision, m_defaultColWidth, m_maxColWidth);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        int w = widths[i];
        // The estimate skips the header rows; their cells are measured as the band shows them.
        for (int r = 0; r < m_numHeaderRows && r < m_model->rowCount(); ++r)
            w = std::max(w, m_horizontalFrozen->sizeHintForIndex(m_horizontalFrozen->viewIndex(r, cols[i])).width());
        // Capped again here, because the header cells measured above may be wider than the limit
        // already applied to the estimate.
        horizontalHeader()->resizeSection(cols[i], std::min(w, m_maxColWidth));
    }
}

// Does for one column what the auto-fit does, but on request, so it works with m_autoFitColWidth
// off.
void TableView::resizeColumnToContents(int col, int num_eval_rows)
{
    if (!m_model)
        return;
    int w = estimateColWidths({col}, num_eval_rows, m_defaultColWidth, m_maxColWidth).front();
    for (int r = 0; r < m_numHeaderRows && r < m_model->rowCount(); ++r)
        w = std::max(w, m_horizontalFrozen->sizeHintForIndex(m_horizontalFrozen->viewIndex(r, col)).width());
    horizontalHeader()->resizeSection(col, std::min(w, m_maxColWidth));
}

void TableView::resizeColumnsToContents()
{
    if (!m_model)
        return;
    for (int c = 0; c < m_model->columnCount(); ++c)
        resizeColumnToContents(c, 50);
}

// Keeps rows without text from collapsing when they are fitted to their contents. Intended to be
// called after resizeRowToContents, whose result it judges.
void TableView::enforceEmptyRowHeight(int row)
{
    if (!m_model)
        return;
    // Rows past the model's own have no contents to fit, so they take the default height without a
    // look at their cells.
    if (row >= m_model->rowCountModel()) {
        setRowHeight(row, m_defaultRowHeight);
        return;
    }
    // A height above the minimum shows that something gave the row its size. This spares reading
    // all the cells of such rows.
    if (rowHeight(row) > verticalHeader()->minimumSectionSize())
        return;
    for (int c = 0; c < m_model->columnCountModel(); ++c) {
        if (!m_model->data(m_model->index(row, c), TableModel::PaintedTextRole).toString().isEmpty())
            return;
    }
    setRowHeight(row, m_defaultRowHeight);
}

void TableView::enforceEmptyRowHeights()
{
    if (!m_model)
        return;
    // With no model rows each row shown takes the default height, the same result as calling
    // enforceEmptyRowHeight on each.
    if (m_model->rowCountModel() == 0) {
        for (int r = 0; r < m_model->rowCount(); ++r)
            setRowHeight(r, m_defaultRowHeight);
        return;
    }
    for (int r = 0; r < m_model->rowCount(); ++r)
        enforceEmptyRowHeight(r);
}

// Fits only rows that can be seen, with one flag per row so that each is measured once. It runs
// again on each scroll through onScrollBarValueChanged, and enforceAutoFitRowHeight clears the
// flags to start over.
void TableView::fitRowsInView()
{
    if (!m_autoFitRowHeight || !m_model)
        return;
    const int rows = m_model->rowCount();
    // A different row count makes the flags meaningless, since they go by index, so all rows count
    // as unfitted again.
    if (int(m_fittedRows.size()) != rows)
        m_fittedRows.assign(std::size_t(rows), false);
    const auto fit = [this](int r) {
        if (r < 0 || r >= int(m_fittedRows.size()) || m_fittedRows[r])
            return;
        // Marked before the resize: if the new height moves the scroll bar and so calls
        // fitRowsInView again, this row is not taken a second time.
        m_fittedRows[r] = true;
        resizeRowToContents(r);
        enforceEmptyRowHeight(r);
        if (rowHeight(r) > m_maxRowHeight)
            setRowHeight(r, m_maxRowHeight);
    };
    // Header rows can stay in sight in the frozen band while the view is scrolled far down, so
    // they are fitted wherever the view stands.
    for (int r = 0; r < m_numHeaderRows; ++r)
        fit(r);
    // Rows are fitted as they come into view; the heights change what is in view, so the
    // band is read again until it is stable.
    for (int pass = 0; pass < 3; ++pass) {
        const int top = std::max(rowAt(0), 0);
        // No row is found when the table ends above the viewport's lower edge, and then the last
        // row is the bottom. With rows of 60 in a height of 600 the first pass fits rows 0 to 10;
        // if they shrink to 30, the second pass reaches row 15.
        int bottom = rowAt(viewport()->height());
        bottom = bottom < 0 ? rows - 1 : bottom;
        for (int r = top; r <= bottom; ++r)
            fit(r);
    }
}

void TableView::enforceAutoFitRowHeight(bool scroll)
{
    if (m_fitsDeferred) {
        m_rowFitPending = true;
        m_fitScrollPending = m_fitScrollPending || scroll;
        return;
    }
    if (!m_autoFitRowHeight)
        return;
    // Emptying the flags makes every row due again, but only those in view are measured now. The
    // others wait until they are scrolled in, so the cost does not grow with the table's length.
    m_fittedRows.clear();
    fitRowsInView();
    if (scroll)
        scrollToMainCell(true, false);
}

void TableView::enforceAutoFitRowHeight(int row) { enforceAutoFitRowHeights({row}); }

// Fits the given rows at once, in view or not, and neither reads nor sets the flags in
// m_fittedRows.
void TableView::enforceAutoFitRowHeights(std::vector<int> rows)
{
    if (!m_autoFitRowHeight)
        return;
    for (int r : rows) {
        resizeRowToContents(r);
        enforceEmptyRowHeight(r);
        if (rowHeight(r) > m_maxRowHeight)
            setRowHeight(r, m_maxRowHeight);
    }
}

// The auto-fit limit also caps sizes given through here. There is no lower bound in this call.
void TableView::resizeCol(int col, int size) { setColumnWidth(col, std::min(size, m_maxColWidth)); }
void TableView::resizeRow(int row, int size) { setRowHeight(row, std::min(size, m_maxRowHeight)); }

void TableView::resizeCols(std::vector<int> cols, std::vector<int> sizes)
{
    // The lists are read in pairs, and extra entries in the longer one are ignored.
    for (std::size_t i = 0; i < cols.size() && i < sizes.size(); ++i)
        resizeCol(cols[i], sizes[i]);
}

void TableView::resizeRows(std::vector<int> rows, std::vector<int> sizes)
{
    for (std::size_t i = 0; i < rows.size() && i < sizes.size(); ++i)
        resizeRow(rows[i], sizes[i]);
}

namespace {

// Each existing section keeps its size when it moves on by the sections inserted before it.
// Only sizes that differ from the default are moved.
void shiftSizesForInsert(QHeaderView* header, std::vector<int> positions)
{
    if (positions.empty())
        return;
    std::sort(positions.begin(), positions.end());
    const int count = header->count();
    const int fallback = header->defaultSectionSize();
    std::vector<int> p;
    // Each position counts sections before the insert, so later ones move on by the number
    // inserted ahead of them: 2 and 5 become 2 and 6. The section count is added as an end mark.
    for (std::size_t i = 0; i < positions.size(); ++i)
        p.push_back(positions[i] + int(i));
    p.push_back(count);
    bool anyCustom = false;
    // Sections before the first insert do not move, so only those from there on decide whether
    // there is work to do.
    for (int x = p.front(); x < count && !anyCustom; ++x)
        anyCustom = header->sectionSize(x) != fallback;
    if (!anyCustom)
        return;
    // Goes from the end to the front, so that a size is read before its section is overwritten.
    // With 2, 6 and a count of 10, sections 9 to 7 take the sizes of 7 to 5, then 5 to 3 take
    // those of 4 to 2.
    for (int k = int(p.size()) - 1; k >= 1; --k) {
        for (int x = p[k] - 1; x > p[k - 1]; --x) {
            if (x - k >= 0 && x < count)
                header->resizeSection(x, header->sectionSize(x - k));
        }
    }
}

} // namespace

void TableView::resizeColsBeforeInsert(std::vector<int> cols) { shiftSizesForInsert(horizontalHeader(), cols); }
void TableView::resizeColsAfterInsert(std::vector<int> cols) { shiftSizesForInsert(horizontalHeader(), cols); }
void TableView::resizeRowsBeforeInsert(std::vector<int> rows) { shiftSizesForInsert(verticalHeader(), rows); }

// Starts an animated change of several columns to one width. m_startColWidths runs parallel to
// m_animatedCols and must be filled from the same list, since setColWidthsSlot reads both by one
// index.
void TableView::setColWidths(std::vector<int> cols, int target_width)
{
    m_animatedCols = std::move(cols);
    m_targetColWidth = target_width;
    m_startColWidths.clear();
    for (int c : m_animatedCols)
        m_startColWidths.push_back(columnWidth(c));
    // Stopping first makes a running animation begin anew. The widths recorded above are then
    // those reached so far, so the columns do not jump.
    m_colAnimation->stop();
    m_colAnimation->start();
}

void TableView::setRowHeights(std::vector<int> rows, int target_height)
{
    m_animatedRows = std::move(rows);
    m_targetRowHeight = target_height;
    // Cleared so that the start heights match the new row list entry by entry.
    m_startRowHeights.clear();
    for (int r : m_animatedRows)
        m_startRowHeights.push_back(rowHeight(r));
    m_rowAnimation->stop();
    m_rowAnimation->start();
}

// Sets the widths for one animation step. The value is the percentage of the distance still to go:
// 100 gives the start width and 0 the target. From 200 to 100, a value of 50 gives 100 + 100 * 50
// / 100, which is 150.
void TableView::setColWidthsSlot(const QVariant& normalized_col_width)
{
    const int value = normalized_col_width.toInt();
    for (std::size_t i = 0; i < m_animatedCols.size(); ++i)
        setColumnWidth(m_animatedCols[i], m_targetColWidth + (m_startColWidths[i] - m_targetColWidth) * value / 100);
}

void TableView::setRowHeightsSlot(const QVariant& normalized_row_height)
{
    const int value = normalized_row_height.toInt();
    for (std::size_t i = 0; i < m_animatedRows.size(); ++i)
        setRowHeight(m_animatedRows[i], m_targetRowHeight + (m_startRowHeights[i] - m_targetRowHeight) * value / 100);
}

void TableView::setSelectedColWidths(int width)
{
    if (!m_model)
        return;
    // The width is set as given, without the m_maxColWidth cap that resizeCol applies.
    for (int c : m_model->selectedCols(IndexModel, false))
        setColumnWidth(c, width);
}

void TableView::setSelectedRowHeights(int height)
{
    if (!m_model)
        return;
    std::vector<int> rows;
    m_model->getSelectedRows(rows, IndexModel);
    for (int r : rows)
        setRowHeight(r, height);
}

// Turning it off leaves the widths as they are, since the fit is then skipped, though the main
// cell may still be scrolled into view.
void TableView::setAutoFitColWidth(bool on, bool emit_signal)
{
    m_autoFitColWidth = on;
    if (m_model)
        m_model->auto_fit_col_width = on;
    enforceAutoFitColWidth(true);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

// When off, an undeferred enforceAutoFitRowHeight returns before it fits or scrolls, so the
// current heights stay.
void TableView::setAutoFitRowHeight(bool on, bool emit_signal)
{
    m_autoFitRowHeight = on;
    if (m_model)
        m_model->auto_fit_row_height = on;
    enforceAutoFitRowHeight(true);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

// The new limit reaches existing columns only through the fit, so with auto-fit off their widths
// do not change here.
void TableView::setMaxColWidth(int width, bool emit_signal)
{
    m_maxColWidth = width;
    if (m_model)
        m_model->max_col_width_auto_fit = width;
    enforceAutoFitColWidth(true);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setMaxRowHeight(int height, bool emit_signal)
{
    m_maxRowHeight = height;
    if (m_model)
        m_model->max_row_height_auto_fit = height;
    // Clears the fitted flags, so rows out of view meet the new limit when they are next scrolled
    // in.
    enforceAutoFitRowHeight(true);
    if (emit_signal)
        emit filePropertiesChangedSignal();
}

void TableView::setFont(const QFont& font)
{
    m_cellFont = font;
    // The size inside the given font is replaced, so callers choose the family and style while the
    // size remains the TextSize setting.
    m_cellFont.setPixelSize(m_textSize);
    if (m_model)
        m_model->setFont(m_cellFont);
    for (TableDelegate* delegate : allDelegates()) {
        if (delegate)
            delegate->setFont(m_cellFont);
    }
    // The average width plus a tenth, cut to whole pixels: 7 stays 7 and 10 becomes 11.
    // estimateColWidths multiplies by it, so it is set before the refit.
    m_characterWidth = int(QFontMetrics(m_cellFont).averageCharWidth() * 1.1);
    refitForCellFont();
}

// During processSettings the two fit calls only leave their requests for runDeferredFits.
void TableView::refitForCellFont()
{
    refreshViewport();
    enforceAutoFitRowHeight(true);
    enforceAutoFitColWidth(true);
}

void TableView::onScrollBarReleased()
{
    // Only the axis whose bar was released is snapped. sender() is null outside a signal's
    // delivery, and a direct call would therefore snap the rows.
    snapToRowOrColumn(sender() == horizontalScrollBar() ? 1 : 0);
}

void TableView::onScrollBarValueChanged()
{
    // This is what fits rows lazily: those that have just come into view get their heights here.
    fitRowsInView();
    scheduleFindReplaceMatchesUpdate();
}
