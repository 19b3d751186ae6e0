#pragma once

#include "core/Context.h"
#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "core/NumberUtils.h"
#include "core/QueryRecords.h"
#include "core/Range.h"
#include "data/LoadRequest.h"
#include "data/TableDataTypes.h"
#include "model/SortState.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QUndoStack;
class Settings;
class TableModel;
struct TableEditStep;
class TableUndoCommand;
class UndoPushProtocol;

// One open table file: its path and format (the data layer's one FileFormat), its model and
// undo stack, loading, reloading and saving, and the edit operations on its cells, each one
// undo step. No widgets: the view that shows the document answers its questions through the
// hooks below and follows its signals. File matters, undo and settings are in
// TableDocument.cpp and TableDocumentFormat.cpp; the edit operations in TableDocument<Topic>.cpp;
// what the commands above the view read of the table in TableDocumentQueries.cpp.
class TableDocument : public QObject
{
    Q_OBJECT

public:
    // Takes the model (a new one when none is given); the document deletes it.
    explicit TableDocument(TableModel* model = nullptr, QObject* parent = nullptr);
    ~TableDocument() override;

    TableModel* model() const { return m_model; }
    QUndoStack* undoStack() const { return m_undoStack; }

    // ---- The file (TableDocument.cpp) ----
    QString filePath() const;
    QString fileName() const;
    // The file the table now belongs to (after a rename, a move or a failed Save As).
    void setFilePath(const QString& path);
    const FileFormat& format() const;
    QString extension() const;
    bool isReadOnly() const { return m_readOnly; }
    // The request that loads path in this document's format and mode, on a thread when asked.
    LoadRequest loadRequest(const QString& path, bool threaded) const;
    void load(const LoadRequest& request);
    // Loads the file again with the delimiter (for reading and saving), encoding and parsing
    // standard of format, after asking about unsaved edits; nothing when none of them differs.
    void reload(const FileFormat& format);
    bool cancelLoad();
    // Set to read-only (after asking about unsaved edits) or back to editable; the undo
    // history ends either way. The preference files stay editable.
    void setReadOnly(bool read_only, bool emit_signal);
    // The same, then the file is loaded again into the store of that mode.
    void setReadOnlyAndLoad(bool read_only);
    // Writes the file (through a backup copy when asked). On success the undo stack is clean
    // and a save delimiter that differs becomes the read delimiter as well.
    bool save(bool via_backup);
    // Writes the table (only its visible cells when asked) to path; the window sets the
    // parameters of the new file first.
    bool saveAs(const QString& path, bool via_backup, bool visible_only);
    // Whether closing or reloading would drop edits that were never saved.
    bool hasUnsavedEdits() const;
    // Asks the save-changes question when unsaved edits would be dropped and saves on Save;
    // false when the operation is to end (Cancel, or a save that failed).
    bool confirmDropOfUnsavedEdits(const QString& text);
    // Loads the file again as it is on disk, on a thread when DocumentManager::loadsOnThread says so.
    void loadAgain();

    // The save-changes question: 0 Save, 1 Don't Save, 2 Cancel. Set by the view that shows
    // the document; without it the answer is Cancel.
    std::function<int(const QString& text)> askSaveChanges;
    // Tells the user that a save failed (set by the view).
    std::function<void()> showSaveFailed;

    // ---- Format and settings (TableDocumentFormat.cpp) ----
    // Each setter changes one part of the format and reports it.
    void setDelimiter(QString delimiter_open, QString delimiter_save = QString(), bool emit_signal = true);
    void setLineEnding(LineEndingType line_ending, bool emit_signal = true);
    void setEncoding(EncodingType encoding, bool emit_signal = true);
    void setParsingStandard(ParsingStandard parsing_standard, bool emit_signal = true);
    void setExtension(QString extension);
    // The parameters of a file extension's row: the format and the extension at once.
    void setExtensionData(ExtensionData ext_data);
    // The whole format a file opens with and the extension whose row gave it, in one call.
    void setFormat(const QString& extension, const FileFormat& format);
    void onSuccessfulSave();
    // Save-side parameters as undo steps; the ...Slot forms serve the file properties panel
    // ("(auto)" detects the delimiter of the file).
    void setDelimiterForSave(QString delimiter);
    void setDelimiterForSaveSlot(QString delimiter);
    void setEncodingForSave(EncodingType encoding);
    void setLineEndingForSave(LineEndingType line_ending);
    void setParsingStandardForSave(ParsingStandard parsing_standard);
    // The settings that shape the table and its file: least size, buffer lines, sorting case,
    // saving after each edit and trailing delimiters. Each reaches the model when it changed.
    void applySettings(const Settings& settings);
    bool saveAfterEachEdit() const { return m_saveAfterEachEdit; }
    // Whether the user chose the delimiter, encoding or parsing standard of this table: Save As
    // then keeps it instead of taking the new extension's.
    bool delimiterSetByUser() const;
    bool encodingSetByUser() const;
    bool parsingStandardSetByUser() const;

    // ---- Undo stack (TableDocument.cpp) ----
    bool pushCommand(TableUndoCommand* command);
    void undo(bool silent);
    void redo(bool silent);
    void setUndoStackClean();
    void clearUndoStack();
    // Commands covering more cells than this are large steps (the view covers them).
    static constexpr long long kLargeStepCells = 10000;
    // A command over a list of cells writes their bytes in place on several threads, some tens
    // of nanoseconds a cell: its step is large past this many cells, where it lasts about a
    // tenth of a second. Below, covering it would cost more than the step.
    static constexpr long long kLargeListedCells = 4000000;

    // ---- Text transformations, split and join, generated values (TableDocumentTransform.cpp,
    //      TableDocumentSplitJoin.cpp, TableDocumentGenerate.cpp) ----
    void lowerCase();
    void upperCase();
    void titleCase();
    void lowerCamelCase();
    void upperCamelCase();
    void lowerSnakeCase();
    void upperSnakeCase();
    void convertToAcronym();
    void trimSelectedCells();
    void removeLeadingZeros();
    void keepOnlyLeftPart(int length);
    void keepOnlyMiddlePart(int index, int count);
    void keepOnlyRightPart(int length);
    void setNumDecimals(int decimals);
    void setNumDigits(int digits);
    // Formats: 0 "Dot Decimal", 1 "Comma Decimal".
    void convertNumberFormat(int from_format, int to_format);
    void convertDateTimeFormat(int from_kind, int to_kind, QString from_format, QString to_format);
    void appendCellContents(QString text);
    void prependCellContents(QString text);
    void fillSeries(QString pattern, bool prepend, bool append);
    void splitSelectedCellsHorizontallyByIndex(std::vector<int> positions);
    void splitSelectedCellsHorizontallyByDelimiter(QString delimiter);
    void splitSelectedCellsVerticallyByIndex(std::vector<int> positions);
    void splitSelectedCellsVerticallyByDelimiter(QString delimiter);
    void splitSelectedCellsHorizontallyByIndexMoveRestOfRow(std::vector<int> positions);
    void splitSelectedCellsHorizontallyByDelimiterMoveRestOfRow(QString delimiter);
    void joinSelectedCellsHorizontally(QString separator, bool select);
    void joinSelectedCellsHorizontallyMoveRestOfRow(QString separator);
    void joinSelectedCellsVertically(QString separator);
    // Whether a join along the axis has cells to join: a row of the selection holding two cells
    // (Axis::Column: a column holding two). Decided from the selection's bands, not its cells.
    bool selectionHasJoinGroup(Axis axis) const;
    void copyMainCellContentsToSelectedCells();
    // -1 stands for the main cell's row or column.
    void duplicateCellContentsTo(int row, int col);
    void placeCurrentDateTimeStamp(QString text, RangeVector targets);
    void placeRandomIntegers(std::vector<std::pair<int, int>> ranges, std::vector<int> values, RangeVector targets);
    void placeRandomDecimalNumbers(std::vector<std::pair<double, double>> ranges, std::vector<double> values,
                                   RangeVector targets);
    void placeGeneratedValues(RangeVector cells, RangeVector targets, QStringList texts);
    void addIdColumn(int first_id);
    // Whether a header row cell is titled "ID" (in any case): the column addOrUpdateIdColumn numbers.
    bool hasIdColumn() const;
    void addOrUpdateIdColumn();
    // Seeds the random fills' generator; empty: one value of the system's random source.
    // Tests set a fixed seed.
    std::function<quint32()> randomSeed;

    // ---- Structural edits, sorting, transposition and reshaping (TableDocumentStructure.cpp,
    //      TableDocumentSortReshape.cpp) ----
    void deleteCells();
    void insertCells(bool vertical);
    void insertCellsAt(RangeVector cells, bool vertical);
    void insertCols(int count, bool before);
    void insertRows(int count, bool before);
    // An empty cells list stands for the selection.
    void removeSelectedCells(bool vertical, bool select_ranges, RangeVector cells = RangeVector());
    void removeSelectedCellsAndRestOfLines(bool vertical);
    void removeCols();
    void removeRows();
    // The model lines that repeat an earlier line (rows: Axis::Row), comparing all their cells
    // or only those of the selected lines across them; searched on a worker under the table's
    // progress, nothing when cancelled there.
    std::optional<std::vector<int>> duplicateLines(Axis axis, bool based_on_selected) const;
    void removeDuplicateCols(bool based_on_selected_rows);
    void removeDuplicateRows(bool based_on_selected_cols);
    void removeEmptyCols(bool based_on_selected_rows);
    void removeEmptyRows(bool based_on_selected_cols);
    // Drops the selected cells and lines past the grid's last row and column (the grid the view
    // lays out; without one the selection stays); true when the main cell moved.
    bool keepSelectionWithinTable();
    void removeExtraneousRowsAndCols();
    void removeAllFilteredOutAndHiddenData();
    // One step up, down, left or right; both offsets non-zero is refused.
    void moveCellContentsRelative(int rows, int cols);
    void moveCellContentsTo(int row, int col);
    void moveCellContents(RangeVector cells, Range main_cell, int row, int col);
    void moveCols(int offset);
    void moveRows(int offset);
    void moveColContentsTo(int col);
    void moveRowContentsTo(int row);
    void duplicateSelectedCellContents(EdgeDirection direction);
    void duplicateCols(bool flag, int times);
    void duplicateRows(bool flag, int times);
    void sort(SortState state);
    // Sorts as the table was sorted before a reload, outside the undo history (the reload ended
    // it); the state's checks are those of sort.
    void reapplySort(const SortState& state);
    // The sorts and filters a table shows, kept over a reload of its file.
    struct RetainedView
    {
        SortState rowSort;
        SortState colSort;
        std::vector<FilterData> filters;
    };
    RetainedView retainedView() const;
    // Filters and sorts as retained, outside the undo history (the reload ended it); no
    // filters retained leaves those of the table, an unsorted state sorts nothing.
    void reapplyView(const RetainedView& view);
    void sortSelected(Axis axis, bool descending);
    void sortSelectedCells(Axis axis, bool descending);
    void transposeTable();
    void transposeSelectedCells();
    void reshapeSelectedCellsColWise(int rows);
    void reshapeSelectedCellsRowWise(int cols);

    // ---- Hidden lines and filters (TableDocumentHidden.cpp) ----
    void hideSelectedCols();
    void hideSelectedRows();
    void hideAllButSelectedCols();
    void hideAllButSelectedRows();
    void hideEmptyCols();
    void hideEmptyRows();
    void showHiddenCols();
    void showHiddenRows();
    void showAllHidden();
    void showEmptyCols();
    void showEmptyRows();
    void setHiddenColsEnabled(std::vector<std::pair<int, int>> disabled);
    void setHiddenRowsEnabled(std::vector<std::pair<int, int>> disabled);
    void removeOrChangeHiddenRange(Range range);
    // Hides the raw lines added beside those hidden already, as one undo step whose redo and
    // undo select selection; nothing when none is added.
    void hideMoreLines(Axis axis, const std::vector<int>& added, const RangeVector& selection);
    void filterSelectedColsWithSelectedCellContents();
    void filterSelectedRowsWithSelectedCellContents();
    void includeFilterInList(FilterData filter);
    void includeFiltersInList(std::vector<FilterData> filters);
    void changeFilterLocation(Range from, Range to);
    void duplicateFilter(Range from, Range to);
    void removeFilter(Range location);
    void clearFilters();
    void refreshFilters();
    // Drops the filters outside the undo history: a reload shows the file as it is.
    void dropFiltersAfterReload();
    FilterData getFilterAtLocation(Range location) const;
    // A filter location given in any index space as the whole raw row or column it names.
    Range filterLocationToRaw(const Range& location) const;

    // ---- Edits that arrive built: the view's cell writes, clipboard, header drags and column
    //      lookups, and the steps of feature windows (TableDocumentEdits.cpp). Each is one undo
    //      step; false when nothing was pushed ----
    // Writes the values the cells carry. read_old: the old cells are read from the table;
    // otherwise the cells carry them as their previous values. Redo and undo select the cells,
    // or set the selections given.
    bool setCells(RangeVector cells, bool read_old);
    bool setCells(RangeVector cells, bool read_old, RangeVector redo_selection, RangeVector undo_selection);
    // Replaces the matches of the query in the cells TableModel::matchAllCells found (with the
    // bytes they hold), on several threads; redo and undo set the selection given.
    bool replaceInCells(const FindReplaceQuery& query, MatchedCells found, const RangeVector& selection);
    // Whether values pasted at the selection keep the table within its limits.
    bool pasteFits(const RangeVector& values) const;
    // Pastes the values read from the clipboard at the selection.
    bool paste(RangeVector values);
    // The cells of a column lookup, after inserting empty columns in front of the destination
    // when asked; the selection stays.
    bool writeColumnLookup(RangeVector values, bool insert_columns);
    // Moves the rows (columns) of the ranges by the offset as given: the caller limits it.
    bool moveLinesRelative(Axis axis, RangeVector lines, int offset);
    // Nothing for an empty step; the command of a step of one edit; else one parent command
    // with the edits as its children.
    bool pushEditStep(TableEditStep step);

    // ---- The table as the commands above the view read it: line counts, index spaces, the
    //      selection, filters, labels and how far the table may grow (TableDocumentQueries.cpp).
    //      Raw indices count the lines of the file, model indices the lines shown; a header
    //      number is a raw index plus the first index ----
    int rowCountRaw() const;
    int columnCountRaw() const;
    int rowCountModel() const;
    int columnCountModel() const;
    // The header numbers of raw row and column 0 (the columns' is 0 while they show as letters).
    int firstRowIndex() const;
    int firstColIndex() const;
    int rawColFromModelCol(int model_col) const;
    // -1 for a hidden line, unless the nearest shown line is asked for.
    int modelRowFromRawRow(int raw_row, bool nearest_if_hidden) const;
    int modelColFromRawCol(int raw_col, bool nearest_if_hidden) const;
    std::vector<int> colsHeaderToModel(std::vector<int> cols) const;
    Range rangeHeaderToRaw(Range range) const;
    Range rangeRawToHeader(Range range) const;
    // A range of any index type in header numbers.
    Range rangeToHeader(Range range) const;
    RangeVector selection() const;
    // Its row and column only: the cell's text is not read.
    Range mainCell() const;
    int selectedCellCount() const;
    std::vector<int> selectedModelRows() const;
    // include_pending_block: the block being dragged out counts as well.
    std::vector<int> selectedModelCols(bool include_pending_block) const;
    std::vector<FilterData> filters() const;
    // Whether a worker request reads the store now: a reload or close waits until it answered.
    bool isBusy() const;
    // The columns' labels as their headers show them, and the texts of the first header row.
    QStringList columnLabels() const;
    QStringList headerRowValues() const;
    NumberFormatType numberFormat() const;
    // The date-time format of up to 300 selected texts (kind 7 when none is recognised), with
    // one of them as an example.
    void detectDateTimeFormats(int& kind, QString& example, QString& format) const;
    // Whether that many added raw rows and columns keep the table within its limits.
    bool growthFits(qint64 added_rows, qint64 added_cols) const;
    // The same for a block of cells reaching down to the model row bottom and right to the
    // model column right (a block past the last line grows the table).
    bool blockFits(qint64 bottom, qint64 right) const;
    // The same for the selection moved so that the main cell lands on (row, col); -1 keeps the
    // main cell's own line.
    bool selectionFitsAt(int row, int col) const;
    // The same for a block of height x width cells from the selection's top left cell.
    bool blockFitsAtSelection(qint64 height, qint64 width) const;
    // Texts drawn over the cells (model indices) instead of their own; an invalid value leaves
    // a cell's own text. The store never sees them. No cells: nothing drawn.
    void setCellPreview(RangeVector cells, std::function<QVariant(int row, int col)> text_at);

signals:
    // Around each undo step; large: the command's ranges cover more than kLargeStepCells cells,
    // or it lists more than kLargeListedCells.
    void undoStepStartingSignal(bool large);
    void undoStepFinishedSignal();
    // Around the start of a load or reload; hidden: the file is large and loads on a thread.
    void loadStartingSignal(bool hidden);
    void loadStartedSignal(bool hidden);
    void readOnlyChangedSignal(bool read_only);
    void undoStackCleanChangedSignal(bool is_saved);
    void saveStartedSignal(QString filepath);
    void saveFinishedSignal(QString filepath);
    void updateStatusBarSignal();
    void filePropertiesChangedSignal();
    void removeContextSignal(Context context);
    // First in the destructor, while the model is whole: the views showing it let go.
    void closingSignal();

private:
    // A table to sort (not a preview) and a state that names a sort.
    bool canSortBy(const SortState& state) const;
    void onUndoStackCleanChanged(bool is_clean);
    // Whether the command's step is large (see undoStepStartingSignal).
    bool isLargeStep(const TableUndoCommand* command) const;
    long long rangeCellCount(const TableUndoCommand* command) const;
    std::vector<int> selectedRawLines(Axis axis) const;
    // Searches on a worker with the table's progress, then pushes the removal unless cancelled.
    void removeDuplicateLines(Axis axis, bool based_on_selected);
    void hideSelected(Axis axis);
    void hideAllButSelected(Axis axis);
    void hideEmpty(Axis axis);
    void showEmpty(Axis axis);
    void filterWithSelectedCellContents(Axis axis);
    void pushHiddenList(Axis axis, std::vector<int> list);
    void pushHiddenList(Axis axis, std::vector<int> list, const RangeVector& selection);
    void pushFilters(std::vector<FilterData> filters);
    void pushFilters(std::vector<FilterData> filters, std::vector<FilterData> previous);
    void reshapeSelectedCells(bool col_wise, int size);

    TableModel* m_model = nullptr;
    QUndoStack* m_undoStack = nullptr;
    std::unique_ptr<UndoPushProtocol> m_undoProtocol;
    bool m_largeStep = false;
    bool m_readOnly = false;

    // The settings last applied (applySettings); the first call applies all of them.
    bool m_settingsApplied = false;
    bool m_caseSensitiveSorting = true;
    bool m_saveAfterEachEdit = false;
    bool m_saveWithTrailingDelimiters = true;
    int m_minRows = 1;
    int m_minCols = 1;
    int m_bufferRows = 1;
    int m_bufferCols = 1;
};
