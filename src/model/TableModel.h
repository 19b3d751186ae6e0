#pragma once

#include "core/CellBands.h"
#include "core/Context.h"
#include "core/DateTimeUtils.h"
#include "core/FileParameters.h"
#include "core/NumberUtils.h"
#include "core/QueryRecords.h"
#include "core/Range.h"
#include "core/Worker.h"
#include "data/TableData.h"
#include "model/CellPreviewOverlay.h"
#include "model/SortState.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TableModelWorker;

// The item model of one grid over its TableData. Rows and columns exist in three index
// spaces: raw (stored order, hidden lines counted), model (visible lines only, what views
// use) and header (raw index plus the first row or column number). The model also keeps the
// selection, the hidden lines and filters, the sort states and the progress state of long
// operations, which it reports through its progress signals (the view shows the dialog).
// Interface thread only; the worker runs the long requests.
class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableModel(QObject* parent = nullptr);
    ~TableModel() override;

    // The role of the text a grid paints and measures: the first kMaxPaintedChars characters of
    // DisplayRole's text. A huge cell's whole text is not built for it.
    static constexpr int PaintedTextRole = Qt::UserRole + 1;
    static constexpr int kMaxPaintedChars = 10000;
    // At most this many characters of a huge main cell travel with mainCellChangedSignal.
    static constexpr qsizetype kMainCellShownChars = qsizetype(1) << 16;

    // ---- Item model (TableModel.cpp) ----
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Cells by raw index; the item-model forms above take model indices.
    QVariant dataRaw(const QModelIndex& raw) const;
    bool setDataRaw(const QModelIndex& raw, const QVariant& value);
    // For bulk writers, which notify once at the end.
    bool setDataWithoutSignal(const QModelIndex& index, const QVariant& value);

    int rowCountModel() const { return table_data.numModelRows(); }
    int columnCountModel() const { return table_data.numModelCols(); }
    int rowCountRaw() const { return table_data.numRawRows(); }
    int columnCountRaw() const { return table_data.numRawCols(); }

    // ---- Index spaces (TableModelIndexes.cpp) ----
    //
    // The range conversions convert the first corner and the index type only; the far corner,
    // the values and the exclusions are carried over.
    std::vector<int> colsModelToRaw(std::vector<int> cols) const;
    std::vector<int> rowsModelToRaw(std::vector<int> rows) const;
    int colModelToHeader(int col) const;
    int rowModelToHeader(int row) const;
    std::vector<int> colsModelToHeader(std::vector<int> cols) const;
    std::vector<int> rowsModelToHeader(std::vector<int> rows) const;
    std::vector<int> colsRawToHeader(std::vector<int> cols) const;
    std::vector<int> rowsRawToHeader(std::vector<int> rows) const;
    std::vector<int> colsHeaderToModel(std::vector<int> cols) const;
    std::vector<int> rowsHeaderToModel(std::vector<int> rows) const;
    Range rangeRawToModel(Range range, bool nearest_if_hidden) const;
    Range rangeHeaderToRaw(Range range) const;
    Range rangeRawToHeader(Range range) const;
    Range rangeToModel(Range range) const;
    Range rangeToRaw(Range range) const;
    // Throws std::runtime_error "range needs an index type." for a type other than 0 to 2.
    Range rangeToHeader(Range range) const;

    // ---- Layout (TableModel.cpp) ----
    void refreshLayout();
    void refreshCells(int top, int left, int bottom, int right);
    void clearTable();

    QString getFileName() const;
    QString getFilePath() const { return table_data.getFilePath(); }
    // Gives the table another file path (empty: an untitled table); the cells stay.
    void setFilePath(const QString& path);
    std::vector<FilterData> getFilters() const { return filters; }
    const TableData& tableData() const { return table_data; }
    TableData& tableData() { return table_data; }

    // ---- Loading, saving and file parameters (TableModelFile.cpp) ----
    // The model's preview mode decides the request's limited read.
    void loadFile(LoadRequest request);
    bool cancelLoad(bool reset);
    // Loads the file again with the delimiter (for reading and saving), encoding and parsing
    // standard of format, when one of them differs; false when nothing was loaded.
    bool reload(const FileFormat& format);
    bool reloadWithDelimiter(QString delimiter);
    bool saveFile(bool via_backup, bool skip_hidden);
    bool saveFileAs(QString path, bool via_backup, bool skip_hidden);
    void autoSave();
    bool isLoading() const { return table_data.isLoading(); }
    int numLoadedRows() const { return num_loaded_rows; }
    int numLoadedCols() const { return num_loaded_cols; }

    bool setDelimiter(QString delimiter, QString save_delimiter);
    bool setEncoding(EncodingType encoding);
    bool setLineEnding(LineEndingType line_ending);
    bool setParsingStandard(ParsingStandard parsing_standard);
    bool setExtension(QString extension);
    bool setReadOnly(bool read_only);
    void setPreviewMode(bool preview_mode);
    bool requestDelimiter(QString delimiter);
    bool requestEncoding(EncodingType encoding);
    bool requestLineEnding(LineEndingType line_ending);
    bool requestParsingStandard(ParsingStandard parsing_standard);
    // The file parameters live in the data layer's format; these read it.
    QString getDelimiter() const { return delimiterString(table_data.format().delimiter); }
    QString getSaveDelimiter() const { return delimiterString(table_data.format().saveDelimiter); }
    EncodingType getEncoding() const { return table_data.format().encoding; }
    LineEndingType getLineEnding() const { return table_data.format().lineEnding; }
    ParsingStandard getParsingStandard() const { return table_data.format().parsingStandard; }
    QString getExtension() const { return table_data.getExtension(); }
    bool isReadOnly() const { return read_only; }
    bool isPreviewMode() const { return preview_mode; }

    void setFont(QFont font);
    void setTextSize(int pixels);
    void setMinNumRows(int value);
    void setMinNumCols(int value);
    void setNumBufferRows(int value);
    void setNumBufferCols(int value);
    void setSaveAfterEachEdit(bool value) { save_after_each_edit = value; }
    void setSaveWithTrailingDelimiters(bool value);

    // ---- Progress and cancellation (TableModelFile.cpp) ----
    // Opens the progress of a long operation (a dialog in the view that shows the model):
    // progressShownSignal, then progressValueSignal with each report and progressClosedSignal
    // at its end. A second show while one is open changes nothing.
    void showProgressDialog(QString label, std::vector<int> stages, bool cancel_disabled);
    void closeProgressDialog();
    bool hasProgressDialog() const { return m_progressOpen; }
    QString progressLabel() const { return m_progressOpen ? m_progressLabel : QString(); }
    // Whether the open progress still offers Cancel (not disabled, not cancelling).
    bool progressCancelEnabled() const { return m_progressOpen && !m_progressCancelDisabled && !m_progressCancelling; }
    void setCancelState(std::shared_ptr<bool> cancel_flag, std::shared_ptr<QMutex> cancel_mutex);
    void clearCancelFlag();
    bool isCancelled() const;

    // ---- Hidden lines (TableModelHidden.cpp) ----
    void setHiddenRows(std::vector<int> rows, bool apply);
    void setHiddenCols(std::vector<int> cols, bool apply);
    void setHiddenDisabledRows(std::vector<std::pair<int, int>> ranges, bool apply);
    void setHiddenDisabledCols(std::vector<std::pair<int, int>> ranges, bool apply);
    void removeHiddenCols(std::vector<int> cols);
    void applyHiddenRows(bool refresh);
    void applyHiddenCols(bool refresh);
    void clearFiltersAndHiddenRanges();
    std::vector<int> getHiddenRows() const { return hidden_rows; }
    std::vector<int> getHiddenCols() const { return hidden_cols; }
    std::vector<std::pair<int, int>> getHiddenDisabledRows() const { return hidden_disabled_rows; }
    std::vector<std::pair<int, int>> getHiddenDisabledCols() const { return hidden_disabled_cols; }
    std::vector<int> getRowsHiddenByFilters() const { return rows_hidden_by_filters; }
    std::vector<int> getColsHiddenByFilters() const { return cols_hidden_by_filters; }

    // ---- Filters and worker requests (TableModelFilters.cpp) ----
    void setFilters(std::vector<FilterData> filters, bool apply, bool threaded);
    void applyColumnFiltersBlocking(std::vector<FilterData> filters, std::vector<int> hidden_rows,
                                    std::vector<int> hidden_cols, bool threaded);
    RangeVector computeFilteredRows();
    bool textMatchesFilter(const FilterData& filter, const QString& text) const;
    bool compareNumberTerm(QString& text, FilterTerm& piece) const;
    static void normalizeNumberText(QString& text);
    // Appends to out the raw lines along the filter's axis (header lines excluded) whose cell
    // does not match; lines in skip_sorted or the exempt list are passed over. progress gets
    // (lines done, lines in all) before each line and stops the run by answering false.
    bool collectFilteredLines(const FilterData& filter, const std::vector<int>* skip_sorted, std::vector<int>& out,
                              const std::function<bool(int, int)>& progress) const;
    bool isColumnAllNumbers(int col);
    // Sorts the rows by the model columns on the worker and lists the first row of each block
    // of equal keys (header rows excluded), with the raw row count last when asked.
    std::vector<int> getEdgeIndexesOfSortedColumns(std::vector<int> cols, bool include_end_index);
    // True while a worker reads the table; edits, loads and hidden-line changes are refused.
    bool isBusy() const { return busy; }

    void enforceAutoFitRowHeights(std::vector<int> rows);
    void enforceAutoFitColWidths(std::vector<int> cols);
    void enforceAutoFit(std::vector<int> rows, std::vector<int> cols);
    void enforceAutoFitForRanges(RangeVector ranges);
    void enforceAutoFitAll();
    void enforceAutoFitRowHeightsAll();
    void enforceAutoFitColWidthsAll();
    void scrollToMainCell(bool only_if_outside_view, bool keep_cell_on_edge);
    void scrollToRow(int row, bool only_if_outside_view, bool keep_cell_on_edge);
    void scrollToCol(int col, bool only_if_outside_view, bool keep_cell_on_edge);

    // ---- Range values (TableModelValues.cpp) ----
    void fetchRangeValues(Range& range, bool fill_a, bool fill_b) const;
    void fetchRangesValues(RangeVector& ranges, bool fill_a, bool fill_b) const;
    void setRangesValues(RangeVector& ranges, bool use_b, Range skip, bool through_model);
    void setRangeValues(Range& range, bool use_b, Range skip, bool through_model);
    void fitTargetRanges(RangeVector& out, const RangeVector& ranges) const;
    void rangesFromBlocks(const std::vector<RangeVector>& groups, RangeVector& out) const;
    std::vector<std::pair<int, int>> getRawColBlocks(const RangeVector& ranges, int target) const;
    std::vector<std::pair<int, int>> getRawRowBlocks(const RangeVector& ranges, int target) const;
    std::vector<std::pair<int, int>> getRawColBlocksOfRange(const Range& range, int target) const;
    std::vector<std::pair<int, int>> getRawRowBlocksOfRange(const Range& range, int target) const;

    // ---- Clipboard formats (TableModelClipboard.cpp) ----
    //
    // The selection as "text/plain", plus "text/csv" and an HTML table (below 10000 cells) when
    // it spans several cells; one cell whose text holds a tab or a line break also gets
    // "text/csv", so that pasting it back keeps it whole. The caller owns the result.
    QMimeData* mimeDataForSelection(bool with_header) const;
    // The cells of clipboard data (item-model list, "text/csv", "Csv", plain text, in this
    // order of preference) at positions relative to the block's top-left cell; empty when no
    // supported format is present.
    void readMimeData(const QMimeData* data, RangeVector& out) const;

    // ---- Selection (TableModelSelection.cpp) ----
    RangeVector getSelection() const { return selection; }
    Range getMainCell() const { return main_cell; }
    void setSelection(RangeVector selection, bool reset_extension);
    void setSelectionWithMainCell(Range main_cell, RangeVector selection);
    void setMainCell(Range main_cell);
    // Throws std::runtime_error "Invalid main range_model." when no cell results.
    void setSelectionToCell(Range cell);
    void selectOnlyMainCell(Range cell);
    bool addToSelection(Range range);
    bool addRangesToSelection(RangeVector ranges);
    bool deselectCell(int row, int col);
    bool isInSelection(const Range& range) const { return rangesContainCell(selection, range); }
    // Throws std::runtime_error "Main cell not a single cell." when the main cell is unset.
    void normalizeSelection();
    bool setPendingSelectionCorner(Range corner, bool reset);
    void setPendingCorners(Range start_corner, Range pending_corner);
    bool hasPendingSelectionCorner() const { return start_corner.row1 != -1 || start_corner.col1 != -1; }
    Range getStartCorner() const { return start_corner; }
    Range getPendingSelectionCorner() const { return pending_selection_corner; }
    int numSelectedCells() const;
    void getSelectionSize(RangeSize& out);
    RangeVector rangesToModel(RangeVector ranges) const;
    RangeVector rangesToRaw(RangeVector ranges) const;
    // Emits mainCellChangedSignal with the main cell's current text as its value (at most its
    // first kMainCellShownChars characters) and the whole text's length in characters.
    void notifyMainCellChanged();
    // The main cell with that value, and its text's length.
    Range mainCellShown(qsizetype* length) const;

    // ---- Selection movement and inversion (TableModelSelectionMovement.cpp) ----
    //
    // Directions: 0 up, 1 down, 2 left, 3 right. Extension step codes add 4 for a step
    // by a data block (4 up ... 7 right).
    void moveMainCellBy(int rows, int cols);
    bool selectHorizontally(int direction, bool main_cell_in_first_column, bool by_block, bool* undone = nullptr);
    bool selectVertically(int direction, bool main_cell_in_first_row, bool by_block, bool* undone = nullptr);
    bool extendSelectionHorizontally(RangeVector anchor, std::vector<int> steps);
    bool extendSelectionVertically(RangeVector anchor, std::vector<int> steps);
    // Resets the keyboard extension of the selection.
    void resetSelectionExtension();
    // lo and hi are model columns for up and down, model rows for left and right.
    bool findDataEdge(Range from, Range* out, int direction, int lo, int hi) const;
    void invertSelectionByColumns();
    void invertSelectionByRows();
    void removeSelectionBeyondLastCol(bool* main_cell_moved);
    void removeSelectionBeyondLastRow(bool* main_cell_moved);
    RangeVector getExtensionAnchor() const { return m_extension_anchor; }
    int getLastExtensionDirection() const { return m_last_extension_direction; }
    std::vector<int> getExtensionSteps() const { return m_extension_steps; }

    // ---- Cell preview (TableModelPaint.cpp) ----
    //
    // Texts drawn over cells while a prompt or an in-cell edit shows what it would write. Only
    // PaintedTextRole (what the grid paints and measures) answers them: DisplayRole and EditRole,
    // and with them copying, finding, statistics, saving and undo, read the cells themselves.
    // A null rule ends the preview; emptying the table (a load) ends it too. No cell changes, so
    // no dataChanged: the view that shows the preview paints its grids again.
    void setCellPreview(RangeVector cells, CellPreviewOverlay::Rule rule);
    bool hasCellPreview() const { return m_cellPreview.isActive(); }

    // ---- Find, replace and highlights (TableModelFind.cpp) ----
    //
    // The searches block on the data layer's worker; none changes a cell. With the query's
    // only-in-selected-cells flag they keep to the selection, hidden lines inside it skipped.
    // While a worker request runs (isBusy) they find nothing and the setters refuse (false).
    // Whole-table results are raw cells.
    FindResultVector findAll(FindReplaceQuery query);
    // The same in compact form, the cells already turned into header numbers, found on several
    // threads (cellsPerTask as TableData::matchAllCells takes it).
    FindMatches findAllMatches(FindReplaceQuery query, int cellsPerTask = 0);
    FindResultVector replaceAll(FindReplaceQuery query);
    // The cells replaceAll would change, as raw cells with their stored bytes, found on several
    // threads; empty when cancelled, also by a cancel that came after the worker last looked.
    // cellsPerTask as TableData::matchAllCells takes it.
    MatchedCells matchAllCells(FindReplaceQuery query, int cellsPerTask = 0);
    // The next (previous) match from the main cell, in model indices; Range() for none.
    Range findNextMatch(FindReplaceQuery query, bool include_current_cell);
    Range findPrevMatch(FindReplaceQuery query, bool include_current_cell);
    // The same with the replaced text as value, in raw indices and anchored; Range() for none.
    Range replaceNextMatch(FindReplaceQuery query, bool include_current_cell);
    Range replacePrevMatch(FindReplaceQuery query, bool include_current_cell);
    bool doesCellMatchQuery(const FindReplaceQuery& query, int row, int col) const;
    bool doesCellMatchQueryWithIndices(const FindReplaceQuery& query, int row, int col,
                                       std::vector<int>* match_indices) const;
    // The cell with its replaced text as value and its old text as previous value. The text is
    // read when the cell brings none; without use_indices every match in it is replaced.
    Range getReplacedText(const FindReplaceQuery& query, Range cell, std::vector<int> match_indices,
                          bool use_indices) const;
    bool setFindReplaceQuery(const FindReplaceQuery& query);
    bool resetFindReplaceQuery();
    FindReplaceQuery getFindReplaceQuery() const { return find_replace_query; }
    // Highlights are kept in raw indices, so that they stay on their cells when lines are
    // hidden or shown.
    bool setHighlightedRanges(RangeVector ranges);
    bool setHighlightedRange(Range range);
    bool addHighlightedRange(Range range);
    bool clearHighlightedRanges();
    const RangeVector& getHighlightedRanges() const { return highlighted_ranges; }

private:
    // The highlights by their first cell in model indices, for painting without a search per
    // cell. Rebuilt when the highlights, the hidden lines or the table's size change.
    struct HighlightEntry
    {
        int row;
        int col;
        int index; // into highlighted_ranges
        bool operator<(const HighlightEntry& other) const
        {
            if (row != other.row)
                return row < other.row;
            return col != other.col ? col < other.col : index < other.index;
        }
    };
    struct HighlightCache
    {
        bool valid = false;
        int raw_rows = -1;
        int raw_cols = -1;
        int hidden_rows = -1;
        int hidden_cols = -1;
        bool transposed = false;
        std::vector<HighlightEntry> first_cells; // every range with a visible first cell
        std::vector<HighlightEntry> cells;       // cell ranges
        std::vector<HighlightEntry> row_ranges;
        std::vector<HighlightEntry> tall_ranges; // column ranges and blocks
    };
    mutable HighlightCache m_highlight_cache;
    const HighlightCache& highlightCache() const;
    void invalidateHighlightCache() { m_highlight_cache.valid = false; }
    bool highlightCovers(int row, int col) const;
    // The first highlighted range whose first cell is this cell, or null.
    const Range* highlightStartingAt(int row, int col) const;
    // The selection with both corners in raw indices, as the data layer's selection searches
    // take it (container coordinates while transposed).
    RangeVector selectionForSearch() const;
    Range searchOneMatch(const FindReplaceQuery& query, bool include_current_cell, bool forward, bool replace);

public:
    // ---- Order, sorting and transposition (TableModelOrder.cpp) ----
    void getSortIndexes(std::vector<int>* indexes, const SortState& state, int num_header_lines, bool use_worker);
    void resetSortState();
    void sortRows(SortState state, bool use_worker);
    void setRowOrder(std::vector<int> order, SortType type, int key_col, bool use_worker);
    void setColOrder(std::vector<int> order, SortType type, int key_row);
    void unsortRows(std::vector<int> order, bool a, bool b);
    void toggleTranspose();
    bool isSortCancelled() const { return sort_cancelled; }

    // ---- Extremes, index lists and column titles (TableModelIndexLists.cpp) ----
    // The four extremes sort the caller's vector (by first row, or by first column).
    int findTopRow(RangeVector& ranges) const;
    int findBottomRow(RangeVector& ranges, bool ignore_columns_and_blocks) const;
    int findLeftmostCol(RangeVector& ranges) const;
    int findRightmostCol(RangeVector& ranges, bool ignore_rows_and_blocks) const;
    int findTopRowOfSelection() const;
    int findLeftmostColOfSelection() const;
    void getColsInRanges(std::vector<int>& out, RangeVector ranges, int index_type) const;
    void getRowsInRanges(std::vector<int>& out, RangeVector ranges, int index_type) const;
    std::vector<int> colsInRanges(RangeVector ranges, int index_type) const;
    void getSelectedCols(std::vector<int>& out, int index_type, bool include_pending_block) const;
    std::vector<int> selectedCols(int index_type, bool include_pending_block) const;
    void getSelectedRows(std::vector<int>& out, int index_type) const;
    void convertColIndexes(std::vector<int>& out, std::vector<int> indexes, int to_type, int from_type) const;
    void convertRowIndexes(std::vector<int>& out, std::vector<int> indexes, int to_type, int from_type) const;
    QStringList getHeaderRowValues() const;
    QStringList getColumnLabels() const;
    QString getColumnTitle(int col) const;
    void fillColumnTitle(QString& out, int col) const;
    QStringList getColumnTitles(std::vector<int> cols) const;
    void fillColumnTitles(QStringList& out, std::vector<int> cols) const;

    // ---- Column subset (TableModelColumnSubset.cpp) ----
    // A new model without parent, owned by the caller, holding the visible rows of the given
    // model columns; filled on the worker, only partly when cancelled.
    TableModel* getModelWithColSubset(std::vector<int> cols);

    // ---- Cell-text gathering and content scans (TableModelCellText.cpp) ----
    //
    // Groups hold single-cell ranges in model indices, one group per row (horizontally) or per
    // column (vertically), each cell once. Row, column and block ranges end at the last data
    // row and column; cell ranges are taken over as they are. fill_a (fill_b) puts the display
    // text into value A (B).
    void getSelectedValuesHorizontally(std::vector<RangeVector>& out, RangeVector ranges, bool fill_a,
                                       bool fill_b) const;
    void getSelectedValuesVertically(std::vector<RangeVector>& out, RangeVector ranges, bool fill_a,
                                     bool fill_b) const;
    void getSelectionValuesHorizontally(std::vector<RangeVector>& out, bool fill_a, bool fill_b) const;
    void getSelectionValuesVertically(std::vector<RangeVector>& out, bool fill_a, bool fill_b) const;
    // One group per run of horizontally adjacent cells.
    void getJoinedValues(std::vector<RangeVector>& out, RangeVector ranges, bool fill_a, bool fill_b) const;
    void getSelectionJoinedValues(std::vector<RangeVector>& out, bool fill_a, bool fill_b) const;
    // The same cells as the groups above, as bands of rows (by_columns: of columns, with rows
    // and columns swapped in the bands), without one entry per cell.
    std::vector<CellBand> selectedCellBands(const RangeVector& ranges, bool by_columns) const;
    // The cells of a model column (row) as one byte string; modes 0 the given model rows
    // (columns), 1 all but them, 2 all, 3 all but the hidden ones. A negative raw index leaves
    // out untouched.
    void getColData(std::string& out, int col, LineSelection mode, std::vector<int> rows) const;
    void getRowData(std::string& out, int row, LineSelection mode, std::vector<int> cols) const;
    // Empty lines: model columns (rows) whose examined cells hold no byte; modes 0 the given
    // lines, 1 all but them, 2 all (also for an empty list). The InTable forms answer in raw
    // indices, hidden lines included.
    void findColsByContent(std::vector<int>& out, bool skip_header_rows, LineSelection mode,
                           std::vector<int> rows) const;
    void findColsByContentInTable(std::vector<int>& out, bool skip_header_rows) const;
    void findRowsByContent(std::vector<int>& out, bool skip_header_cols, LineSelection mode,
                           std::vector<int> cols) const;
    void findRowsByContentInTable(std::vector<int>& out, bool skip_header_cols, LineSelection mode,
                                  std::vector<int> cols) const;
    // Up to limit stored texts of the ranges, range by range.
    void sampleSelectionValues(std::vector<QVariant>& out, RangeVector ranges, int limit) const;
    // The date-time format of up to 300 selected texts; kind 7 when none is recognised.
    void detectDateTimeFormats(int& kind, QString& text, QString& second_text) const;
    // Flags of the column's texts below the header rows: 1 numbers, 2 dates, 4 other text.
    int detectColumnValueType(int col) const;

    // ---- Selection statistics, key maps and column lookup (TableModelStatistics.cpp) ----
    //
    // "Sum: %1      Mean: %2" of the selected numbers, read and written in the table's number
    // format.
    QString computeSelectionStats() const;
    // row: the first row (within max_rows and max_cols) holding at least required of the
    // titles (-1: all) as whole cells, or -1; cols: per title its column, or -1.
    void findHeaderRow(int& row, std::vector<int>& cols, const QStringList& titles, int required, int max_rows,
                       int max_cols) const;
    // Display texts of the rows after header_row; a repeated key keeps its last row.
    QHash<QString, QString> getKeyToValueHash(int key_col, int value_col, int header_row, bool skip_empty) const;
    std::map<QString, QString> getKeyToValueMap(int key_col, int value_col, int header_row, bool skip_empty) const;
    std::map<QString, std::vector<QString>> getKeyToValuesMap(int key_col, std::vector<int> value_cols,
                                                              int header_row) const;
    // The cells (row, target_col + i) holding text i of the entry of each data row's key.
    void computeColumnLookup(RangeVector& out, std::map<QString, std::vector<QString>> map, int key_col,
                             int target_col, int header_row) const;
    // Keeps the header rows and the first row of every combination of the columns' values
    // (all columns when empty), sorted by them.
    void keepFirstRowOfBlocks(std::vector<int> cols);
    // Removes the model rows (ascending), as removing them one by one from the last would.
    void removeRowsBottomUp(std::vector<int> rows);

    // ---- Structural edits of the undo commands (TableModelStructure.cpp) ----
    //
    // The raw-index lists of one axis that follow inserted, removed and moved lines: the user's
    // hidden lines, the lines hidden by filters, and the filter list (locations on the axis,
    // exempt lists of the filters across it).
    struct LineLists
    {
        std::vector<int> hidden;
        std::vector<int> hidden_by_filters;
        std::vector<FilterData> filters;
    };
    LineLists lineLists(Axis axis) const;
    // The lists with every raw index i along the axis replaced by map(i); an index mapped to -1
    // is dropped, and a filter located on such a line goes (dropped_filter then becomes true).
    LineLists remappedLineLists(Axis axis, const std::function<int(int)>& map, bool* dropped_filter) const;
    // Stores the lists without running the filters and rebuilds the data layer's hidden set.
    void setLineLists(Axis axis, const LineLists& lists);
    // All cells of a raw line, as stored bytes.
    void readLineCells(Axis axis, int raw_index, std::vector<CharVec>& out) const;
    bool insertRow(int raw_row, const std::vector<CharVec>& cells);
    bool insertCol(int raw_col, const std::vector<CharVec>& cells);
    bool insertRowsFromData(int raw_row, const std::vector<std::vector<CharVec>>& rows);
    bool insertColsFromData(int raw_col, const std::vector<std::vector<CharVec>>& cols);
    // Puts lines[k] back at raw index positions[k] (ascending) in one pass.
    bool insertLinesFromDataAt(Axis axis, const std::vector<int>& positions,
                               const std::vector<std::vector<CharVec>>& lines);
    // Puts removed lines back (see TableData::restoreLinesRawAt): their former stored lines
    // again where unchanged, the saved bytes otherwise.
    bool restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const std::vector<int>& stored_lines,
                           const std::vector<CellBytesBuffer>& lines);
    // The same with the lines' cells in one buffer, cells_per_line each.
    bool restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const std::vector<int>& stored_lines,
                           const CellBytesBuffer& cells, int cells_per_line);
    // The same from the lines' handles (TableData::storedLineHandles), without saved bytes.
    bool restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const StoredLineHandles& handles);
    void removeRowsRaw(int raw_row, int count);
    void removeColsRaw(int raw_col, int count);
    // Removes the listed raw lines (ascending) in one pass.
    void removeLinesRawAt(Axis axis, const std::vector<int>& raw_indexes);
    bool insertColsIntoData(int model_col, int count);
    bool removeColsFromData(int model_col, int count);
    bool insertColumnsWithoutData(int col, int count, const QModelIndex& parent = QModelIndex());
    // Tells the views that count lines left (came back) at the end of the grid; the data is
    // untouched.
    void notifyLinesRemovedAtEnd(Axis axis, int count);
    void notifyLinesInsertedAtEnd(Axis axis, int count);
    void notifyTableSizeChanged();
    int numEmptyRowsAtEnd() const { return table_data.numEmptyRowsAtEnd(); }
    int numEmptyColsAtEnd() const { return table_data.numEmptyColsAtEnd(); }
    // Moves the visible lines in one pass: the line at model position i goes to
    // new_position[i], a permutation of the model positions (lines past the table are
    // appended empty first). Hidden lines keep their raw places. Returns the raw permutation
    // (old raw index -> new one), empty when the store cannot be reordered.
    std::vector<int> reorderVisibleLines(Axis axis, const std::vector<int>& new_position);
    // Shift the ranges (and the main cell) by offset lines and make them the selection.
    void moveSelectionByRows(RangeVector ranges, int offset);
    void moveSelectionByCols(RangeVector ranges, int offset);

    // ---- Sort states ----
    SortState getRowSortState() const { return row_sort_state; }
    SortState getColSortState() const { return col_sort_state; }
    void setRowSortState(SortState state) { row_sort_state = state; }
    void setColSortState(SortState state) { col_sort_state = state; }

    // ---- Undo command support: sort, filters, split, file parameters (TableModelCommandSupport.cpp) ----
    // The order last applied to a read-only store along rows (columns); empty when none.
    std::vector<int> readOnlyOrder(Axis axis) const;
    // Moves the hidden lines and the lines hidden by filters of lineLists(axis) past lines
    // inserted at raw positions, without rebuilding the hidden set:
    // insertions holds (raw position before any of them, count), ascending.
    void shiftLineLists(Axis axis, const std::vector<std::pair<int, int>>& insertions);
    // The same move applied to a list the caller keeps (a filter's exempt list).
    static void shiftIndexes(std::vector<int>& list, const std::vector<std::pair<int, int>>& insertions);
    // Inserts empty lines at several raw positions (as shiftLineLists takes them) with one
    // reorder of the store instead of one shift per group, moves the stored lists and resets
    // the views once. The second form removes them again and writes back the lists given
    // (lineLists of the axis taken before the insertion).
    void insertLinesAtOnce(Axis axis, const std::vector<std::pair<int, int>>& insertions);
    void removeLinesInsertedAtOnce(Axis axis, const std::vector<std::pair<int, int>>& insertions,
                                   const LineLists& lists);
    // Writes back a cell's bytes as getCellBytesRaw read them, without re-encoding a text.
    bool setCellBytesRaw(int raw_row, int raw_col, const CharVec& bytes);
    // Set by the file-parameter commands: Save As keeps a parameter the user chose.
    bool delimiter_set_by_user = false;
    bool encoding_set_by_user = false;
    bool parsing_standard_set_by_user = false;

    // ---- Cell-content moves and duplicates, duplicated columns, load wait (TableModelDuplicate.cpp) ----
    // A cell's stored bytes by model position; empty outside the data.
    CharVec cellBytesModel(int row, int col) const;
    // Writes stored bytes at a model position, without re-encoding a text. Non-empty bytes
    // beyond the data grow the table first, as a write through setData would.
    bool setCellBytesModel(int row, int col, const CharVec& bytes);
    // Copies the row's cells onto the row offset model positions away; the views hear of it.
    bool duplicateRow(int row, int offset);
    // The texts of the model columns, one inner vector per entry; on the data layer's worker
    // (the progress dialog follows it) when use_worker is set. False when not completed.
    bool duplicateCols(std::vector<std::vector<CharVec>>* out, const std::vector<int>* source_cols,
                       bool use_worker);
    // Writes the columns of data into the raw target columns; false for lists of different
    // lengths (nothing touched) or a failed write.
    bool setDuplicateColsDataRaw(const std::vector<int>* target_cols_raw,
                                 const std::vector<std::vector<CharVec>>* data, bool use_worker, bool refresh);
    // Frees the storage of the stored columns of the in-memory store.
    bool deleteDataCols(const std::vector<int>* stored_cols, bool use_worker);
    // The raw columns join the data layer's hidden set (not the user's hidden list).
    void addHiddenCols(std::vector<int> raw_cols);
    // The mutex and wait condition of the load hand-shake with the data layer.
    QMutex* loadMutex() { return &load_mutex; }
    QWaitCondition* loadWaitCondition() { return &load_wait_condition; }

    // ---- View settings, written by the table view ----
    bool shade_every_other_row = false;
    bool shade_every_other_col = false;
    bool highlight_main_cell_row = false;
    bool highlight_main_cell_col = false;
    bool highlight_header_rows = true;
    bool highlight_header_cols = true;
    int num_header_rows = 0;
    int num_header_cols = 0;
    int first_row_index = 0;
    int first_col_index = 0;
    bool cols_as_letters = false;
    bool case_sensitive_sorting = true;
    NumberFormatType number_format = DOT_DECIMAL;
    DateOrderingType date_ordering = MONTH_DAY_YEAR;
    int max_row_height_auto_fit = 0;
    int max_col_width_auto_fit = 0;
    bool auto_fit_row_height = false;
    bool auto_fit_col_width = false;

    // Colours written by the view's style properties of the same names.
    QColor mainCellColor;
    QColor selectedCellColor;
    QColor highlightedCellColor;
    QColor highlightedCellShade1Color;
    QColor highlightedCellShade2Color;
    QColor headerCellColor;
    QColor headerCellShade1Color;
    QColor headerCellShade2Color;
    QColor cellColor;
    QColor cellShade1Color;
    QColor cellShade2Color;
    QColor mainCellEmanationColor;
    float mainCellEmanationAlpha = 0.0f;
    QColor highlightedCellTextColor;
    QColor textColor;

    // While set, the insert and remove overrides only notify views and move the grid counts.
    bool notification_only = false;
    // While set, insertRows and insertColumns emit no layout signals (bulk imports).
    bool suppress_layout_signals = false;

    // The progress tracker of the model's own long operations.
    WorkerProgress progress;

public slots:
    void onLoadFinished();
    void onSaveStarted(QString filepath);
    void onSaveFinished(QString filepath);
    void updateProgress(float proportion);
    // The user's cancel of the open progress.
    void onProgressUpdateCanceled();
    void onGetModelWithColSubsetFinished(bool complete);
    void onGetEdgeIndexesOfSortedColumnsFinished(bool completed);
    void onIsColumnAllNumbersFinished(bool completed);
    void onApplyColumnFiltersFinished(bool completed);
    // Selection statistics: emits updateStatsLabelSignal unless the table is read-only.
    void updateStatusBarStats();

signals:
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int curr_num_reports, int num_total_reports, int filesize_mb);
    void tableSizeChangedSignal(int num_raw_rows, int num_raw_cols, int num_model_rows, int num_model_cols);
    // A load or reload is about to replace the cells; readers on other threads stop first.
    void loadStartingSignal();
    void loadFinishedSignal();
    void loadCanceledSignal();
    // A load that failed to read its file; the grid is empty and loadFinishedSignal follows.
    void loadFailedSignal(QString message);
    void saveStartedSignal(QString filepath);
    void saveFinishedSignal(QString filepath);
    void undoStackCleanChangedSignal(bool is_saved);
    void updateProgressSignal(float proportion);
    // The progress of a long operation, for its dialog: shown, its value (0-100), the cancel
    // taken (Cancel turns to "Cancelling..." and off), and closed.
    void progressShownSignal(QString label, bool cancel_disabled);
    void progressValueSignal(int value);
    void progressCancellingSignal();
    void progressClosedSignal();
    void closeLauncherAggresivelySignal();
    void setDelimiterSignal(QString delimiter);
    void setLineEndingSignal(LineEndingType line_ending);
    void setEncodingSignal(EncodingType encoding);
    void setParsingStandardSignal(ParsingStandard parsing_standard);
    void selectionChangedSignal();
    void mainCellChangedSignal(Range main_cell, qsizetype text_length);
    void selectionSizeChangedSignal(RangeSize selection_size);
    void newPendingSelectionCornerSignal(Range corner);
    void addContextSignal(Context context);
    void removeContextSignal(Context context);
    void updateFindReplaceMatchesSignal();
    void updateStatusBarSignal();
    void updateStatsLabelSignal(QString stats_str);
    void concealedChangedSignal();
    void refreshHeadersSignal(Axis axis);
    void toggleTransposeSignal();
    void enforceAutoFitRowHeightsAllSignal();
    void enforceAutoFitColWidthsAllSignal();
    void enforceAutoFitRowHeightsSignal(std::vector<int> rows);
    void enforceAutoFitColWidthsSignal(std::vector<int> cols);
    void scrollToMainCellSignal(bool only_if_outside_view, bool keep_cell_on_edge);
    void scrollToRowSignal(int row, bool only_if_outside_view, bool keep_cell_on_edge);
    void scrollToColSignal(int col, bool only_if_outside_view, bool keep_cell_on_edge);
    // Structural edits followed by the views: animated opening and closing of lines, their
    // sizes and the table's extent. Declared for the table view's slots; no command emits them.
    void insertRowsGuiSignal(std::vector<int>& rows);
    void insertRowsGuiSignal(int row, int count);
    void insertColsGuiSignal(std::vector<int>& cols);
    void insertColsGuiSignal(int col, int count);
    void removeRowsGuiSignal(std::vector<int>& rows);
    void removeRowsGuiSignal(int row, int count);
    void removeColsGuiSignal(std::vector<int>& cols);
    void removeColsGuiSignal(int col, int count);
    void resizeRowSignal(int row, int size);
    void resizeRowsSignal(std::vector<int> rows, std::vector<int> sizes);
    void resizeColSignal(int col, int size);
    void resizeColsSignal(std::vector<int> cols, std::vector<int> sizes);
    void resizeRowsBeforeInsertSignal(std::vector<int> rows);
    void resizeColsBeforeInsertSignal(std::vector<int> cols);
    void enforceTableSizeSignal();

    // Requests to the worker and the signals that end their local event loops.
    void getModelWithColModelSubsetSignal(TableModel* new_model, TableData* table_data,
                                          std::vector<int>* col_model_list, int num_rows, int num_cols);
    void getEdgeIndexesOfSortedColumnsSignal(std::vector<int> col_model_list, bool include_end_index,
                                             TableModel* model);
    void isColumnAllNumbersSignal(int col_model, TableModel* model);
    void applyColumnFiltersSignal(std::vector<int>* cols_to_hide, const std::vector<FilterData>* filter_list,
                                  TableModel* model, const std::vector<int>* hidden_rows,
                                  const std::vector<int>* hidden_cols);
    void endGetModelWithColModelSubsetLoopSignal();
    void endGetEdgeIndexesOfSortedColumnsLoopSignal();
    void endIsColumnAllNumbersSignal();
    void endApplyColumnFiltersLoopSignal();

protected:
    // The load thread reports under this lock: declared before the data, it is destroyed only
    // after the data's destructor has stopped the thread.
    QMutex load_mutex;
    QWaitCondition load_wait_condition;
    TableData table_data;
    int num_grid_rows = 0;
    int num_grid_cols = 0;

    int num_loaded_rows = 0;
    int num_loaded_cols = 0;
    bool load_cancelled = false;

    bool read_only = false;
    bool preview_mode = false;
    bool save_after_each_edit = false;

    QFont cell_font;
    QFont header_font;
    int text_size = 0;
    int header_font_point_size = 10;
    int min_num_rows = 0;
    int min_num_cols = 0;
    int num_buffer_rows = 0;
    int num_buffer_cols = 0;

    QRegularExpression number_regex;
    QRegularExpressionMatch number_match;
    int max_double_compare_length = 16;

    RangeVector selection;
    Range main_cell;
    Range start_corner = Range(-1, -1, IndexModel);
    Range pending_selection_corner = Range(-1, -1, IndexModel);
    RangeVector highlighted_ranges;
    FindReplaceQuery find_replace_query;
    // The drawn preview; it never reaches table_data.
    CellPreviewOverlay m_cellPreview;

    SortState row_sort_state;
    SortState col_sort_state;
    std::vector<FilterData> filters;
    std::vector<int> rows_hidden_by_filters;
    std::vector<int> cols_hidden_by_filters;
    std::vector<int> hidden_rows;
    std::vector<int> hidden_cols;
    std::vector<std::pair<int, int>> hidden_disabled_rows;
    std::vector<std::pair<int, int>> hidden_disabled_cols;

    QThread worker_thread;
    TableModelWorker* worker = nullptr;
    std::shared_ptr<bool> cancel_flag;
    std::shared_ptr<QMutex> cancel_mutex;
    bool m_progressOpen = false;
    QString m_progressLabel;
    bool m_progressCancelDisabled = false;
    bool m_progressCancelling = false;
    bool sub_model_complete = false;
    bool sort_cancelled = false;

    // Keyboard extension of the selection: its anchor, last direction and steps.
    RangeVector m_extension_anchor;
    int m_last_extension_direction = 4;
    std::vector<int> m_extension_steps;

public:
    // Raises the busy flag for the life of a blocking worker request, or of an analysis whose
    // worker reads the table's store: the table refuses edits and loads meanwhile, and the
    // window puts off reloading or closing it. Scopes nest.
    struct BusyScope
    {
        explicit BusyScope(TableModel& model)
            : m_model(model),
              m_before(model.busy)
        {
            model.busy = true;
        }
        ~BusyScope() { m_model.busy = m_before; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        TableModel& m_model;
        bool m_before;
    };

private:
    bool busy = false;

    void getLinesInRanges(Axis axis, std::vector<int>& out, const RangeVector& ranges, int index_type) const;
    void convertIndexes(Axis axis, std::vector<int>& out, std::vector<int> indexes, int to_type, int from_type) const;
    // Where a line shown at position p before a reorder is shown afterwards.
    std::vector<int> reorderMapping(Axis axis, const std::vector<int>& order);
    void remapRows(const std::vector<int>& map);
    void remapCols(const std::vector<int>& map);
    // The last order applied to a read-only store per axis (it replaces, not composes).
    std::vector<int> m_row_order_read_only;
    std::vector<int> m_col_order_read_only;

    bool termHolds(const std::vector<FilterTerm>& term, const QString& text, Qt::CaseSensitivity cs) const;
    // Item-model helpers (TableModelPaint.cpp).
    QVariant backgroundAt(int row, int col) const;
    bool previewReplacementAt(int row, int col, QVariant* value) const;
    bool selectionCovers(int row, int col) const;
    // The end of a load once the data layer has finished (TableModelFile.cpp).
    void endCancelledLoad();
    // The data layer's hidden set along one axis, rebuilt from the model's lists.
    void applyHidden(Axis axis, bool refresh);
    // Shared bodies of the row and column twins.
    bool insertLines(Axis axis, int index, int count, const QModelIndex& parent);
    bool removeLines(Axis axis, int index, int count, const QModelIndex& parent);
    std::vector<std::pair<int, int>> lineBlocksOfRange(Axis axis, const Range& range, int target) const;
    // The cells of a selection range inside the grid, exclusions not subtracted.
    long long cellsInGrid(const Range& range) const;
    void emitSelectionSignals(bool withContext);
    void emitContextForSelection();
    // The main cell inside a range from its anchor offsets (the range itself for a cell).
    Range anchoredCell(const Range& range) const;
    // Shared bodies of the row and column twins (TableModelSelectionMovement.cpp).
    bool selectAlong(bool vertical, int direction, bool main_cell_at_start, bool by_block, bool* undone);
    bool extendSelectionAlong(bool vertical, const RangeVector& anchor, const std::vector<int>& steps);
    void invertSelectionAlong(Axis axis);
    void removeSelectionBeyondLast(Axis axis, bool* main_cell_moved);
    // Cell-text gathering (TableModelCellText.cpp).
    void gatherCells(std::vector<RangeVector>& out, const RangeVector& ranges, bool fill_a, bool fill_b,
                     bool by_columns) const;
};
