#pragma once

#include "core/CellBytesBuffer.h"
#include "core/Context.h"
#include "core/DateTimeUtils.h"
#include "core/QueryRecords.h"
#include "core/Range.h"
#include "data/AbstractDataContainer.h"
#include "data/FindMatches.h"
#include "data/LoadRequest.h"
#include "data/TableDataTypes.h"

#include <QEventLoop>
#include <QMetaMethod>
#include <QMutex>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QThread>

#include <array>
#include <memory>
#include <string>
#include <vector>

class EditableDataContainer;
class QTextCodec;
class QWaitCondition;
class TableDataWorker;

// The data owner of one open table file: its store, its file parameters, loading (also from
// gzip files) on a thread of its own, and saving (also to gzip files).
class TableData : public QObject
{
    Q_OBJECT

public:
    explicit TableData(QObject* parent = nullptr);
    ~TableData() override;

    // Starts loading; every load ends with loadFinishedSignal (see lastLoadOutcome).
    void load(const LoadRequest& request);
    bool cancelLoad();
    bool save(bool viaBackup, bool excludeHidden);
    bool saveAs(QString filePath, bool viaBackup, bool excludeHidden);
    QString getFilePath() const;
    void clearData();

    // The file format, held here and handed to the store. The setters below change one part
    // each; the byte-order mark is the one the last load found.
    const FileFormat& format() const { return m_format; }
    void setDelimiters(QString delimiter, QString saveDelimiter);
    void setLineEnding(int lineEnding);
    void setEncoding(int encoding, bool reencode);
    void setParsingStandard(int parsingStandard);
    void setSaveWithTrailingDelimiters(bool value);
    void setExtension(QString extension);
    void setMutexAndWaitCondition(QMutex* mutex, QWaitCondition* waitCondition);

    // How the last load ended, and why it failed (a text for the user).
    LoadOutcome lastLoadOutcome() const { return m_lastLoadOutcome; }
    QString lastLoadError() const { return m_lastLoadError; }
    bool isLoading() const { return loading; }
    ReadOnlyMode getReadOnlyMode() const { return readOnlyMode; }

    // Read access for the layers that decode cells themselves.
    AbstractDataContainer* container() const { return dataContainer; }
    QTextCodec* textCodec() const { return codec; }
    QString getExtension() const { return extension; }

    // The last message of a failed gzip save (for diagnostics; saves report only a bool).
    QString lastSaveError() const { return m_lastSaveError; }

    // ---- Counts, hidden sets and index mapping (TableDataMapping.cpp) ----
    //
    // Raw indices count hidden rows and columns, model indices only the visible ones. While the
    // table is transposed, model rows are container columns; every function that takes
    // ignoreTranspose then works on the other axis unless the flag is set. hiddenRows and
    // hiddenCols always hold container rows and columns.
    int numRawRows(bool ignoreTranspose = false) const;
    int numRawCols(bool ignoreTranspose = false) const;
    int numModelRows(bool ignoreTranspose = false) const;
    int numModelCols(bool ignoreTranspose = false) const;
    int numHiddenRows(bool ignoreTranspose = false) const;
    int numHiddenCols(bool ignoreTranspose = false) const;
    void getHiddenRows(std::vector<int>* out, bool ignoreTranspose = false) const;
    void getHiddenCols(std::vector<int>* out, bool ignoreTranspose = false) const;
    bool isRowHidden(int rawRow, bool ignoreTranspose = false) const;
    bool isColHidden(int rawCol, bool ignoreTranspose = false) const;
    bool isTransposed() const { return transposed; }

    // -1 for a negative index. A model index past the last maps past the last raw index.
    int rawRowFromModelRow(int modelRow, bool ignoreTranspose = false) const;
    int rawColFromModelCol(int modelCol, bool ignoreTranspose = false) const;
    // -1 for a negative index, and for a hidden one unless nearestIfHidden, which gives the
    // nearest visible index before it (or the first visible one when none lies before it).
    int modelRowFromRawRow(int rawRow, bool nearestIfHidden, bool ignoreTranspose = false) const;
    int modelColFromRawCol(int rawCol, bool nearestIfHidden, bool ignoreTranspose = false) const;
    // The cell (raw, in the view's orientation) in model numbers.
    Range rawCellToModelCell(Range cell, bool nearestIfHidden) const;

    // ---- Worker requests (TableDataRequests.cpp) ----
    //
    // Long operations run on the worker thread while the caller waits in a local event loop;
    // without the worker the same slot runs on this thread through directWorker.
    void resetSortState();
    // Shares the progress dialog's cancel flag with the worker (not with directWorker).
    void setCancelState(std::shared_ptr<bool> flag, std::shared_ptr<QMutex> mutex);

    // ---- Sorting and column requests (TableDataWorkRequests.cpp) ----
    //
    // The permutation that sorts by the raw column (Axis::Column) or raw row (Axis::Row) at
    // index, with the first numHeaderRowsOrCols lines kept in place, in the form that
    // setRowOrder (setColOrder) of the store in use takes. A cancelled sort leaves no usable
    // order in the vector: the caller tests the shared cancel flag before applying it.
    void getSortIndexes(std::vector<int>* indexes, int index, Axis axis, SortType sortType, int numHeaderRowsOrCols,
                        DateOrderingType dateOrdering, bool useWorker);
    // Whether sort keys keep their case (setting "Case Sensitive Sorting"); on by default.
    void setCaseSensitiveSort(bool value) { caseSensitiveSort = value; }
    bool isCaseSensitiveSort() const { return caseSensitiveSort; }
    // Copies the cells of the model columns into out, one inner vector per source column.
    // Without the worker the copy runs here and the answer is always true.
    bool duplicateCols(std::vector<std::vector<CharVec>>* out, const std::vector<int>* sourceColsModel,
                       bool useWorker);
    // Writes the columns of data into the raw target columns (as many targets as columns).
    // Without the worker the writing runs here and the answer is true once the counts agree.
    bool setDuplicateColsDataRaw(const std::vector<int>* targetColsRaw,
                                 const std::vector<std::vector<CharVec>>* data, bool useWorker);
    // Frees the storage of unmapped physical columns of the in-memory store; false for the
    // read-only store.
    bool deleteDataCols(const std::vector<int>* dataCols, bool useWorker);

    // ---- Find and replace requests, always on the worker (TableDataWorkRequests.cpp) ----
    //
    // Reference cells and results are raw cells in the orientation shown. A search without a
    // match answers the default (All) range. The selection holds raw ranges (container
    // coordinates while transposed). The replace forms compute texts only; they change no cell.
    FindResultVector findAll(FindReplaceQuery query);
    FindResultVector findAllInSelection(FindReplaceQuery query, RangeVector* selectionRaw);
    // The same in compact form (what the find results list keeps): no QString or Range per match.
    // Found on as many threads as the processors allow, in shares of about cellsPerTask cells
    // (as matchAllCells).
    FindMatches findAllMatches(FindReplaceQuery query, int cellsPerTask = 0);
    FindMatches findAllMatchesInSelection(FindReplaceQuery query, RangeVector* selectionRaw, int cellsPerTask = 0);
    Range findNextMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell);
    Range findPrevMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell);
    Range findNextMatchInSelection(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                   RangeVector* selectionRaw);
    Range findPrevMatchInSelection(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                   RangeVector* selectionRaw);
    // The same, with the match positions of the found cell in matchIndices.
    Range requestFindNextMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                               std::vector<int>* matchIndices);
    Range requestFindPrevMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                               std::vector<int>* matchIndices);
    Range requestFindNextMatchInSelection(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                          RangeVector* selectionRaw, std::vector<int>* matchIndices);
    Range requestFindPrevMatchInSelection(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                          RangeVector* selectionRaw, std::vector<int>* matchIndices);
    // Every replacement: value the new text, previous_value the old one.
    FindResultVector replaceAll(FindReplaceQuery query);
    FindResultVector replaceAllInSelection(FindReplaceQuery query, RangeVector* selectionRaw);
    // The cells a replace all changes, as a list of cells with their stored and new bytes:
    // those of the table (or of the selection, when given) that match, in the order of
    // replaceAll's results, found on as many threads as the processors allow; empty when
    // cancelled. cellsPerTask:
    // about how many cells each share of the work covers (0: a size that keeps the threads busy
    // and the progress moving).
    MatchedCells matchAllCells(FindReplaceQuery query, RangeVector* selectionRaw = nullptr, int cellsPerTask = 0);
    // The next (previous) matching cell with its text before (previous_value) and after (value)
    // replacing its first match, or every match for a regular expression.
    Range replaceNextMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell);
    Range replacePrevMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell);
    Range replaceNextMatchInSelection(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                      RangeVector* selectionRaw);
    Range replacePrevMatchInSelection(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                      RangeVector* selectionRaw);

    // The same requests for callers that pass the result object.
    void findAll(FindResultVector* out, FindReplaceQuery query) { *out = findAll(std::move(query)); }
    void findAll(FindResultVector* out, FindReplaceQuery query, RangeVector* selectionRaw)
    {
        *out = findAllInSelection(std::move(query), selectionRaw);
    }
    void replaceAll(FindResultVector* out, FindReplaceQuery query) { *out = replaceAll(std::move(query)); }
    void replaceAll(FindResultVector* out, FindReplaceQuery query, RangeVector* selectionRaw)
    {
        *out = replaceAllInSelection(std::move(query), selectionRaw);
    }
    void findNextMatch(Range* result, FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell)
    {
        *result = findNextMatch(std::move(query), std::move(referenceCellRaw), includeCurrentCell);
    }
    void findNextMatch(Range* result, FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                       RangeVector* selectionRaw)
    {
        *result = findNextMatchInSelection(std::move(query), std::move(referenceCellRaw), includeCurrentCell,
                                           selectionRaw);
    }
    void findPrevMatch(Range* result, FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell)
    {
        *result = findPrevMatch(std::move(query), std::move(referenceCellRaw), includeCurrentCell);
    }
    void findPrevMatch(Range* result, FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                       RangeVector* selectionRaw)
    {
        *result = findPrevMatchInSelection(std::move(query), std::move(referenceCellRaw), includeCurrentCell,
                                           selectionRaw);
    }
    void replaceNextMatch(Range* result, FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell)
    {
        *result = replaceNextMatch(std::move(query), std::move(referenceCellRaw), includeCurrentCell);
    }
    void replaceNextMatch(Range* result, FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                          RangeVector* selectionRaw)
    {
        *result = replaceNextMatchInSelection(std::move(query), std::move(referenceCellRaw), includeCurrentCell,
                                              selectionRaw);
    }
    void replacePrevMatch(Range* result, FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell)
    {
        *result = replacePrevMatch(std::move(query), std::move(referenceCellRaw), includeCurrentCell);
    }
    void replacePrevMatch(Range* result, FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                          RangeVector* selectionRaw)
    {
        *result = replacePrevMatchInSelection(std::move(query), std::move(referenceCellRaw), includeCurrentCell,
                                              selectionRaw);
    }

    // ---- Text matching for find and replace (TableDataFind.cpp) ----
    //
    // Safe to call from the worker and this thread at once: the cached expression is guarded.
    //
    // Whether the text matches the query; with a vector, every match position (UTF-16 offsets)
    // in it. An empty find text matches only an empty text.
    bool doesTextMatch(const FindReplaceQuery& query, const QString& text, std::vector<int>* matchIndices) const;
    bool doesCellMatch(FindReplaceQuery query, int modelRow, int modelCol) const;
    bool doesCellMatchWithIndices(FindReplaceQuery query, int modelRow, int modelCol,
                                  std::vector<int>* matchIndices) const;
    // The compiled expression of the query (anchored for whole cell or whole word), from the
    // cache while the query stays the same. Returned as a copy, which shares the compiled
    // pattern, so that another thread rebuilding the cache cannot change it under the caller.
    QRegularExpression findRegex(const FindReplaceQuery& query, bool* valid) const;
    // The cell (whose value holds its text) with value replaced as the query says and
    // previous_value the text before; the default range for the default range or an invalid
    // expression.
    Range replaceInText(const FindReplaceQuery& query, Range cell, std::vector<int> matchIndices,
                        bool replaceAllInCell) const;
    // The distinct cells of the selection in the view's reading order, one RangeVector of
    // single-cell raw ranges per row shown. Hidden rows and columns inside row, column and
    // block ranges are left out; cell ranges are kept as they are.
    void getSelectionCells(std::vector<RangeVector>* out, RangeVector* selectionRaw) const;
    // Whether the character separates words for a whole-word find.
    bool isWordSeparator(QChar c) const
    {
        const char16_t u = c.unicode();
        return u < 256 ? specialCharacterTable[u] : specialCharacters.contains(c);
    }

    // ---- Cells and structure (TableDataCells.cpp) ----
    //
    // Raw indices here are in the view's orientation; the container's indices are the same
    // numbers with rows and columns swapped while the table is transposed.
    QVariant getData(int modelRow, int modelCol) const;
    // The cell's text; an empty text outside the table, an invalid QVariant without container.
    QVariant getDataRaw(int rawRow, int rawCol) const;
    // The first maxChars characters of the cell's text (all of it when shorter) and, when length
    // is given, the whole text's length in characters (UTF-16 units, as getData's text counts
    // them). A huge cell's text is not built for either: its first bytes are decoded, and its
    // length is counted from its bytes once while it stays unchanged.
    QString getDataPrefix(int modelRow, int modelCol, qsizetype maxChars, qsizetype* length = nullptr) const;
    QString getDataPrefixRaw(int rawRow, int rawCol, qsizetype maxChars, qsizetype* length = nullptr) const;
    void getCellBytesRaw(CharVec* out, int rawRow, int rawCol, bool ignoreOrder = false) const;
    // The row's (column's) non-empty cells concatenated. Modes as the container's, plus 3: every
    // cell except those of hidden columns (rows).
    void getRowData(std::string* out, int rawRow, LineSelection mode, const std::vector<int>* indexes,
                    bool ignoreTranspose = false) const;
    void getColData(std::string* out, int rawCol, LineSelection mode, const std::vector<int>* indexes,
                    bool ignoreTranspose = false) const;
    void getRowData(std::string* out, int rawRow, LineSelection mode, std::vector<int> indexes,
                    bool ignoreTranspose) const
    {
        getRowData(out, rawRow, mode, &indexes, ignoreTranspose);
    }
    void getColData(std::string* out, int rawCol, LineSelection mode, std::vector<int> indexes,
                    bool ignoreTranspose) const
    {
        getColData(out, rawCol, mode, &indexes, ignoreTranspose);
    }
    // The container's count of trailing empty rows (columns); -1 where it does not count.
    int lastNonEmptyRow(bool ignoreTranspose = false) const;
    int lastNonEmptyCol(bool ignoreTranspose = false) const;
    int numEmptyRowsAtEnd(bool ignoreTranspose = false) const { return lastNonEmptyRow(ignoreTranspose); }
    int numEmptyColsAtEnd(bool ignoreTranspose = false) const { return lastNonEmptyCol(ignoreTranspose); }

    bool setData(int modelRow, int modelCol, QString text);
    // Whether the cell's bytes changed. A non-empty text outside the table grows it.
    bool setDataRaw(int rawRow, int rawCol, QString text, bool ignoreTranspose = false);

    // Structural edits touch nothing when their index lies outside the table. Only the model
    // forms, the empty inserts and the hiding report the new size.
    bool insertRow(int rawRow, const std::vector<CharVec>& cells, bool ignoreTranspose = false);
    bool insertCol(int rawCol, const std::vector<CharVec>& cells, bool ignoreTranspose = false);
    bool insertRowsFromData(int rawRow, const std::vector<std::vector<CharVec>>& rows,
                            bool ignoreTranspose = false);
    // Appends rows given as one run of cells (width per row) to an editable table that is not
    // transposed, moving the cells; false, with nothing changed, otherwise.
    bool appendRowsMoved(std::vector<CharVec>& cells, int width);
    // The same for rows given as views of cells (rows * width of them), which are copied.
    bool appendRowViews(const std::string_view* cells, int rows, int width);
    bool insertColsFromData(int rawCol, const std::vector<std::vector<CharVec>>& cols,
                            bool ignoreTranspose = false);
    // Puts rows[k] back at raw row rawRows[k] (ascending final positions) in one pass, as the
    // same inserts made one by one in ascending order would. False (nothing changes) when the
    // lists differ in length or the positions are not ascending within the grown table.
    bool insertRowsFromDataAt(const std::vector<int>& rawRows, const std::vector<std::vector<CharVec>>& rows,
                              bool ignoreTranspose = false);
    bool insertColsFromDataAt(const std::vector<int>& rawCols, const std::vector<std::vector<CharVec>>& cols,
                              bool ignoreTranspose = false);
    // ---- Undo support: byte-exact cell writes and one-pass removal (TableDataUndoSupport.cpp) ----
    // Writes the stored bytes of a cell inside the table; false (nothing written) outside it or
    // on a store that cannot be edited. The table never grows here.
    bool setCellBytesRaw(int rawRow, int rawCol, const CharVec& bytes, bool ignoreTranspose = false);
    // Removes the listed raw rows (columns), ascending and distinct, in one pass over the map;
    // hidden indices of removed lines leave the hidden set, the rest move down.
    bool removeRowsRawAt(const std::vector<int>& rawRows, bool ignoreTranspose = false);
    bool removeColsRawAt(const std::vector<int>& rawCols, bool ignoreTranspose = false);
    // The body of both in the container's orientation.
    bool removeLinesRawAt(Axis axis, const std::vector<int>& indexes);
    // The store's line behind a raw row (column), -1 outside the table or for the read-only
    // store. A removed line's cells stay behind that index until the store is cleared.
    int storedLineOf(Axis axis, int rawIndex) const;
    // Puts removed lines back at raw positions (ascending, as insertRowsFromDataAt takes them)
    // in one pass: each line points at its former stored line again (storedLines[k], when not
    // -1), and every cell that differs from lines[k] is written from it, so the result equals
    // inserting lines[k] whatever happened to the stored line meanwhile. A stored line is never
    // shown twice: a removed one is out of every map until its undo points at it.
    bool restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const std::vector<int>& storedLines,
                           const std::vector<CellBytesBuffer>& lines);
    // The same with the lines' cells one after another in one buffer, cellsPerLine each (as
    // appendLineCells wrote them).
    bool restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const std::vector<int>& storedLines,
                           const CellBytesBuffer& cells, int cellsPerLine);
    // Handles for the listed raw lines, in place of a copy of their cells: true for the lines of
    // the in-memory store, whose stored lines nothing writes to once removed (a column's list of
    // stored rows is shared with other handles while the rows stay); false (out empty) where the
    // cells must be copied (appendLineCells).
    bool storedLineHandles(Axis axis, const std::vector<int>& rawIndexes, StoredLineHandles& out) const;
    // Puts removed lines back at raw positions (ascending) from their handles, as inserting their
    // cells at removal would: the lines point at their stored lines again; where the lines across
    // are no longer the stored ones they were, each cell is written from its former place.
    bool restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const StoredLineHandles& handles);
    // Empties raw column (row) rawIndex at once where it is a column of the in-memory store, by
    // pointing it at a new stored column without cells: its former stored column keeps the
    // bytes, as a removed line's do, and goes to out with the stored rows of that moment, for
    // restoreEmptiedLine. False (nothing changed) elsewhere: a stored row, another store, a
    // line outside the table; its cells are then written one by one.
    bool emptyLineKeepingCells(Axis axis, int rawIndex, EmptiedLine& out);
    // Points the line back at the stored line that holds its cells, which reads as it did when it
    // was emptied. Undo runs in order, so the rows are normally the stored rows they were; where
    // they are not, each cell is written from where it was stored.
    bool restoreEmptiedLine(Axis axis, int rawIndex, const EmptiedLine& line);
    // Appends the cells of the listed raw rows (columns) to out, line after line, as many for
    // each as the table has lines across (the count returned); read where they are stored.
    int appendLineCells(Axis axis, const std::vector<int>& rawIndexes, CellBytesBuffer& out) const;
    bool insertRows(int modelRow, int count, bool ignoreTranspose = false);
    bool insertCols(int modelCol, int count, bool ignoreTranspose = false);
    bool insertRowsRaw(int rawRow, int count, bool ignoreTranspose = false);
    bool insertColsRaw(int rawCol, int count, bool ignoreTranspose = false);
    // Removes the visible rows (columns) of the model span; hidden ones inside it stay.
    bool removeRows(int modelRow, int count, bool ignoreTranspose = false);
    bool removeCols(int modelCol, int count, bool ignoreTranspose = false);
    bool removeRowsRaw(int rawRow, int count, bool ignoreTranspose = false);
    bool removeColsRaw(int rawCol, int count, bool ignoreTranspose = false);
    // Moves by offset visible positions; hidden rows (columns) in between keep their places.
    bool moveRow(int modelRow, int offset, bool ignoreTranspose = false);
    bool moveCol(int modelCol, int offset, bool ignoreTranspose = false);
    // Copies the row's cells onto the row offset visible positions away.
    bool duplicateRow(int modelRow, int offset, bool ignoreTranspose = false);
    void addHiddenRows(std::vector<int> rawRows, bool ignoreTranspose = false);
    void addHiddenCols(std::vector<int> rawCols, bool ignoreTranspose = false);

    // The empty rows (columns) that the container finds; outputSpace IndexModel gives model
    // indices (hidden ones left out), any other space raw indices.
    void scanRow(std::vector<int>* out, int index, IndexType outputSpace, LineSelection mode,
                 const std::vector<int>* indexes, bool ignoreTranspose = false) const;
    void scanCol(std::vector<int>* out, int index, IndexType outputSpace, LineSelection mode,
                 const std::vector<int>* indexes, bool ignoreTranspose = false) const;
    // The cell moved to the edge of the data block in the direction, looking at the cells
    // spanStart..spanEnd across each line.
    Range findDataEdge(Range cell, EdgeDirection direction, int spanStart, int spanEnd) const;

    // ---- Hidden sets, order and transposition (TableDataOrder.cpp) ----
    void showAllRows(bool ignoreTranspose = false);
    void showAllCols(bool ignoreTranspose = false);
    void unhideRows(std::vector<int> rawRows, bool ignoreTranspose = false);
    void unhideCols(std::vector<int> rawCols, bool ignoreTranspose = false);
    // Other names of unhideRows and unhideCols.
    void setHiddenRows(std::vector<int> rawRows, bool ignoreTranspose = false)
    {
        unhideRows(std::move(rawRows), ignoreTranspose);
    }
    void setHiddenCols(std::vector<int> rawCols, bool ignoreTranspose = false)
    {
        unhideCols(std::move(rawCols), ignoreTranspose);
    }
    void removeHiddenRows(std::vector<int> rawRows, bool ignoreTranspose = false)
    {
        unhideRows(std::move(rawRows), ignoreTranspose);
    }
    void removeHiddenCols(std::vector<int> rawCols, bool ignoreTranspose = false)
    {
        unhideCols(std::move(rawCols), ignoreTranspose);
    }
    // order as getSortIndexes produces it for the container in use: for the in-memory store
    // order[i] is the new position of the row now at i; the read-only store takes order[p] as
    // the stored row shown at p (and the vector is moved out).
    void setRowOrder(std::vector<int>* order, bool ignoreTranspose = false);
    void setColOrder(std::vector<int>* order, bool ignoreTranspose = false);
    // Undoes setRowOrder (setColOrder) with the same order; the read-only store shows its
    // stored order again.
    void unsortRows(std::vector<int>* order, bool ignoreTranspose = false);
    void unsortCols(std::vector<int>* order, bool ignoreTranspose = false);
    // The same operations for callers that hand the order over by value. A reorder rewrites
    // maps at once on this thread, so useWorker changes nothing and it is never interrupted.
    void setRowOrder(std::vector<int> order, bool ignoreTranspose, bool useWorker);
    void setColOrder(std::vector<int> order, bool ignoreTranspose, bool useWorker);
    void unsortRows(std::vector<int> order, bool ignoreTranspose, bool useWorker, bool flag);
    bool rowReorderInterrupted() const { return false; }
    void transpose();

public slots:
    void onLoadFinished();
    // The worker's answers: each stores its flag where the request has one and ends the
    // request's local event loop.
    void onGetSortIndexesFinished(bool completed);
    void onDuplicateColsFinished(bool completed);
    void onDeleteDataColsFinished(bool completed);
    void onFindNextMatchFinished(bool completed);
    void onFindPrevMatchFinished(bool completed);
    void onFindAllFinished(bool completed);
    void onReplaceAllFinished(bool completed);

signals:
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int curr_num_reports, int num_total_reports, int filesize_mb);
    void loadFinishedSignal();
    void saveStartedSignal(QString filepath);
    void saveFinishedSignal(QString filepath);
    void tableSizeChangedSignal(int num_raw_rows, int num_raw_cols, int num_model_rows, int num_model_cols);
    void updateProgressSignal(float proportion);

    // Requests to the worker (queued to the worker's slot of the same name).
    void getSortIndexesSignal(std::vector<int>* indexes, int index, Axis sort_axis, SortType sort_type,
                              int num_header_rows_or_cols, DateOrderingType date_ordering, const TableData* data);
    void duplicateColsEditableSignal(std::vector<std::vector<CharVec>>* duplicated_cols_data,
                                     const std::vector<int>* source_cols_model, const TableData* data);
    void setDuplicateColsDataEditableRawSignal(const std::vector<std::vector<CharVec>>* duplicated_cols_data,
                                               const std::vector<int>* target_cols_raw, TableData* data);
    void deleteDataColsEditableSignal(const std::vector<int>* data_cols, EditableDataContainer* data_container);
    void findNextMatchSignal(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                             bool include_current_cell, std::vector<int>* match_indices, const TableData* data);
    void findNextMatchInSelectionSignal(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                                        bool include_current_cell, RangeVector* selection_raw,
                                        std::vector<int>* match_indices, const TableData* data);
    void findPrevMatchSignal(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                             bool include_current_cell, std::vector<int>* match_indices, const TableData* data);
    void findPrevMatchInSelectionSignal(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                                        bool include_current_cell, RangeVector* selection_raw,
                                        std::vector<int>* match_indices, const TableData* data);
    void findAllSignal(FindResultVector* result, FindReplaceQuery query, const TableData* data);
    void findAllInSelectionSignal(FindResultVector* result, FindReplaceQuery query, RangeVector* selection_raw,
                                  const TableData* data);
    void findAllMatchesSignal(FindMatches* result, FindReplaceQuery query, int cells_per_task,
                              const TableData* data);
    void findAllMatchesInSelectionSignal(FindMatches* result, FindReplaceQuery query, RangeVector* selection_raw,
                                         int cells_per_task, const TableData* data);
    void replaceAllSignal(FindResultVector* result, FindReplaceQuery query, const TableData* data);
    void replaceAllInSelectionSignal(FindResultVector* result, FindReplaceQuery query, RangeVector* selection_raw,
                                     const TableData* data);
    void matchAllCellsSignal(MatchedCells* result, FindReplaceQuery query, RangeVector* selection_raw,
                             int cells_per_task, const TableData* data);

    // Ends the local event loop of a request.
    void endGetSortIndexesLoopSignal();
    void endDuplicateColsLoopSignal();
    void endDeleteDataColsLoopSignal();
    void endFindNextMatchLoopSignal();
    void endFindPrevMatchLoopSignal();
    void endFindAllLoopSignal();
    void endReplaceAllLoopSignal();

protected:
    // The text of the last huge cell of the in-memory store that was read, while that cell is
    // unchanged: the grid, the status bar and the editor pane read it on every paint or move,
    // and decoding it each time would hold the interface for seconds.
    struct HugeCellText {
        int physicalRow = -1;
        int physicalCol = -1;
        quint64 cellsVersion = 0;
        EncodingType encoding = EncodingType::UTF8;
        QTextCodec* codec = nullptr;
        QString text;
        qsizetype length = -1; // the text's length, known without the text; -1: not counted
    };
    QString hugeCellText(EditableDataContainer& store, int rawRow, int rawCol, std::string_view bytes) const;
    qsizetype hugeCellLength(EditableDataContainer& store, int rawRow, int rawCol, std::string_view bytes) const;
    void forgetHugeCellText();
    mutable QMutex hugeCellMutex;
    mutable HugeCellText hugeCell;

    AbstractDataContainer* dataContainer = nullptr;
    ReadOnlyMode readOnlyMode = ReadOnlyMode::NotLoaded;
    int rawRowCount = 0;
    int rawColCount = 0;
    bool transposed = false;
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    QMutex* loadMutex = nullptr;
    QWaitCondition* loadWaitCondition = nullptr;
    bool caseSensitiveSort = true;
    QString extension = QStringLiteral("csv");
    FileFormat m_format;
    QByteArray codecName = "UTF-8";
    QTextCodec* codec = nullptr;
    QString keptPath;
    QString tempPath;
    QThread* loadThread = nullptr;
    bool loading = false;
    QThread workerThread;
    TableDataWorker* worker = nullptr;
    TableDataWorker* directWorker = nullptr;
    std::shared_ptr<QMutex> cancelMutex;
    std::shared_ptr<bool> cancelFlag;
    bool duplicateColsCompleted = false;
    bool deleteDataColsCompleted = false;

    // Word separators of a whole-word find, and the same set as a table for codes below 256.
    QString specialCharacters = QStringLiteral("`~!@#$%^&*()+=\t[]{}\\|;:'\",\n./?<> ");
    std::array<bool, 256> specialCharacterTable = separatorTable(specialCharacters);
    // The compiled expression of the last regular-expression query. The worker and this thread
    // both match, so every use of these goes through findRegex under findCacheMutex.
    mutable QMutex findCacheMutex;
    mutable FindReplaceQuery findQueryCache;
    mutable QString findRegexPattern;
    mutable QRegularExpression cachedFindRegex;
    mutable bool findRegexCached = false;
    mutable bool findRegexValid = false;

    static std::array<bool, 256> separatorTable(const QString& characters)
    {
        std::array<bool, 256> table{};
        for (QChar c : characters)
            if (c.unicode() < 256)
                table[c.unicode()] = true;
        return table;
    }

    // Runs one request on the worker: emits it through emitRequest and waits in a local event
    // loop, which keeps this thread's events flowing, until endLoopSignal. The worker's
    // finished signal reaches the matching on...Finished slot, which emits endLoopSignal.
    // False, without waiting, when nothing serves requestSignal.
    template <typename RequestSignal, typename EmitRequest>
    bool runWorkerRequest(RequestSignal requestSignal, void (TableData::*endLoopSignal)(), EmitRequest&& emitRequest)
    {
        if (!isSignalConnected(QMetaMethod::fromSignal(requestSignal)))
            return false;
        QEventLoop loop;
        connect(this, endLoopSignal, &loop, &QEventLoop::quit);
        emitRequest();
        loop.exec();
        return true;
    }

    // The size report: raw and model counts as shown (swapped while transposed).
    void emitTableSize();

private:
    void connectWorkerRequests();
    bool isEditable() const;
    // Re-reads the counts from the container after an edit, so they never drift apart.
    void syncCounts();
    // The map part of restoreLinesRawAt, in the container's orientation: the lines are back at
    // their positions, pointing at their former stored lines where those are given.
    bool reinsertStoredLines(Axis stored, const std::vector<int>& positions, const std::vector<int>& storedLines);
    // Container-orientation bodies of the twin operations (rows: Axis::Row, columns: Axis::Column).
    bool beginInsert(Axis axis, int index, int count);
    bool insertLinesFromDataAt(Axis axis, const std::vector<int>& positions,
                               const std::vector<std::vector<CharVec>>& lines);
    bool removeLines(Axis axis, int modelIndex, int count);
    bool removeLinesRaw(Axis axis, int index, int count);
    bool moveLine(Axis axis, int modelIndex, int offset);
    void addHidden(Axis axis, std::vector<int> indexes);
    void unhide(Axis axis, std::vector<int> indexes);
    void applyOrder(Axis axis, std::vector<int>* order);
    void undoOrder(Axis axis, std::vector<int>* order);

    void finishLoad(LoadOutcome outcome, const QString& error);
    void stopLoadThread();
    void removeTempFile();
    void replaceContainer(AbstractDataContainer* container);
    bool saveTo(const QString* newPath, bool viaBackup, bool excludeHidden);
    bool saveGzip(QString target, bool viaBackup, bool excludeHidden, bool isSaveAs);
    bool replaceFileFromStaged(const QString& staged, const QString& target, bool viaBackup, QString* error);
    QString createTempFilePath(const QString& fileTemplate, QString* error);

    // Each load has a number; the end notice of a load that a later load replaced is ignored.
    quint64 m_loadGeneration = 0;
    LoadOutcome m_lastLoadOutcome = LoadOutcome::Ok;
    QString m_lastLoadError;
    QString m_lastSaveError;
};
