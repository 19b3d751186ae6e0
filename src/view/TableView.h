#pragma once

#include "core/FileParameters.h"
#include "core/QueryRecords.h"
#include "data/FindMatches.h"
#include "data/TableDataTypes.h"
#include "document/TableDocument.h"
#include "model/SortState.h"
#include "settings/Settings.h"
#include "view/AbstractTableView.h"
#include "view/AnalysisPage.h"
#include "view/ColumnFitMeasure.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class FrozenTableView;
class HeaderLinesModel;
class QLabel;
class QTimer;
class QUndoStack;
class QVariantAnimation;
class ScrollAreaBottomRightCornerWidget;
class TableDelegate;
class TableDocument;
class TableUndoCommand;
class TLCornerButton;
struct ExtensionData;

// The grid of one open file: the main view over the TableModel of its TableDocument, with
// three frozen bands over the header rows, the header columns and their corner. The document
// (the file, its undo stack and the edit operations) is the view's own (setModel) or a
// manager's (setDocument); the view shows it, hides
// while a large file loads, covers large undo steps with its waiting overlay and asks the
// document's questions. Set-up and the forwards to the document in TableView.cpp, the
// overlay in TableViewUndo.cpp, the frozen bands and header
// settings in TableViewFrozen.cpp, sizing in TableViewSizing.cpp, settings in
// TableViewSettings.cpp, editing in TableViewEditing.cpp, selection moves in
// TableViewNavigation.cpp and scrolling in TableViewScrolling.cpp.
class TableView : public AbstractTableView
{
    Q_OBJECT
    Q_PROPERTY(QColor mainCellColor READ mainCellColor WRITE setMainCellColor)
    Q_PROPERTY(QColor selectedCellColor READ selectedCellColor WRITE setSelectedCellColor)
    Q_PROPERTY(QColor highlightedCellColor READ highlightedCellColor WRITE setHighlightedCellColor)
    Q_PROPERTY(QColor highlightedCellShade1Color READ highlightedCellShade1Color WRITE setHighlightedCellShade1Color)
    Q_PROPERTY(QColor highlightedCellShade2Color READ highlightedCellShade2Color WRITE setHighlightedCellShade2Color)
    Q_PROPERTY(QColor headerCellColor READ headerCellColor WRITE setHeaderCellColor)
    Q_PROPERTY(QColor headerCellShade1Color READ headerCellShade1Color WRITE setHeaderCellShade1Color)
    Q_PROPERTY(QColor headerCellShade2Color READ headerCellShade2Color WRITE setHeaderCellShade2Color)
    Q_PROPERTY(QColor cellColor READ cellColor WRITE setCellColor)
    Q_PROPERTY(QColor cellShade1Color READ cellShade1Color WRITE setCellShade1Color)
    Q_PROPERTY(QColor cellShade2Color READ cellShade2Color WRITE setCellShade2Color)
    Q_PROPERTY(QColor mainCellEmanationColor READ mainCellEmanationColor WRITE setMainCellEmanationColor)
    Q_PROPERTY(float mainCellEmanationAlpha READ mainCellEmanationAlpha WRITE setMainCellEmanationAlpha)
    Q_PROPERTY(QColor highlightedCellTextColor READ highlightedCellTextColor WRITE setHighlightedCellTextColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor editorBackgroundColor READ editorBackgroundColor WRITE setEditorBackgroundColor)

public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    // ---- Core (TableView.cpp) ----
    // Shows the model in a document of its own, which the view owns (and with it the model).
    void setModel(TableModel* model);
    // Shows a document the view does not own (a DocumentManager's): the view lets go of it when
    // the document closes, and leaves it whole (its history too) when the view goes first. A
    // document still loading keeps the view hidden until its load ends.
    void setDocument(TableDocument* document);
    TableDocument* document() const { return m_document; }
    void setItemDelegate(TableDelegate* delegate);
    void connectDelegateSignals(TableDelegate* delegate);
    void connectModelSignals();
    TableDelegate* tableDelegate() const;
    void saveFile();
    void renameFile(QString new_filepath);
    void moveFile();
    void setContext(Context context) override;
    void refreshViewport() override;
    int resizePrecision() const { return m_resizePrecision; }
    // The header sampling precision after a load of that many model rows.
    static int resizePrecisionForRows(int model_rows);

    // The save-changes question of the document: returns 0 Save, 1 Don't Save, 2 Cancel.
    // Tests replace it.
    std::function<int(const QString& text)> askSaveChanges;
    // Shows "File failed to save."; tests replace it.
    std::function<void()> showSaveFailed;

    // Makes the table's analysis window once, with `make` when given (the analysis library's
    // window), else the plain page.
    void openFileAnalysisWindow(const AnalysisPageMaker& make = {});
    AnalysisPage* fileAnalysisWindow() const { return m_fileAnalysisWindow; }
    void statisticsSelectedColumns();
    void statisticsAllColumns();
    void statisticsSelectedCells();
    void statisticsSelectedCellsByColumn();
    void columnAnalysisAllColumns();
    void columnAnalysisSelectedColumns();
    void uniqueValuesSelectedColumn();
    void pivotTable();
    void chart();
    void updateFileAnalysisWindow();

    // ---- The waiting overlay over large undo steps (TableViewUndo.cpp) ----
    void showWaitingOverlay();
    void hideWaitingOverlay();

    // ---- The document's file matters and edit operations under the view's names: each hands
    //      the call to the document (reload builds the format in TableView.cpp) ----
    QUndoStack* undoStack() const { return m_document->undoStack(); }
    bool pushCommand(TableUndoCommand* command) { return m_document->pushCommand(command); }
    void undo(bool silent) { m_document->undo(silent); }
    void redo(bool silent) { m_document->redo(silent); }
    void setUndoStackClean() { m_document->setUndoStackClean(); }
    void clearUndoStack() { m_document->clearUndoStack(); }
    void load(QString filepath, bool hide_while_loading)
    {
        m_document->load(m_document->loadRequest(filepath, hide_while_loading));
    }
    void reload(QString delimiter, EncodingType encoding, ParsingStandard parsing_standard);
    void reloadFile(QString delimiter, EncodingType encoding, ParsingStandard parsing_standard)
    {
        reload(delimiter, encoding, parsing_standard);
    }
    void reloadWithDelimiter(QString delimiter) { reload(delimiter, encoding(), parsingStandard()); }
    void reloadWithEncoding(EncodingType encoding) { reload(openDelimiter(), encoding, parsingStandard()); }
    void reloadWithParsingStandard(ParsingStandard parsing_standard)
    {
        reload(openDelimiter(), encoding(), parsing_standard);
    }
    void setReadOnly(bool read_only, bool emit_signal) { m_document->setReadOnly(read_only, emit_signal); }
    bool isReadOnly() const { return m_document->isReadOnly(); }
    void onSuccessfulSave() { m_document->onSuccessfulSave(); }
    void setExtension(QString extension) { m_document->setExtension(std::move(extension)); }
    void setExtensionData(ExtensionData ext_data) { m_document->setExtensionData(std::move(ext_data)); }
    QString openDelimiter() const { return delimiterString(m_document->format().delimiter); }
    QString saveDelimiter() const { return delimiterString(m_document->format().saveDelimiter); }
    EncodingType encoding() const { return m_document->format().encoding; }
    LineEndingType lineEnding() const { return m_document->format().lineEnding; }
    ParsingStandard parsingStandard() const { return m_document->format().parsingStandard; }
    QString extension() const { return m_document->extension(); }
    bool saveAfterEachEdit() const { return m_document->saveAfterEachEdit(); }
    void deleteCells() override { m_document->deleteCells(); }
    void lowerCase() { m_document->lowerCase(); }
    void upperCase() { m_document->upperCase(); }
    void titleCase() { m_document->titleCase(); }
    void lowerCamelCase() { m_document->lowerCamelCase(); }
    void upperCamelCase() { m_document->upperCamelCase(); }
    void lowerSnakeCase() { m_document->lowerSnakeCase(); }
    void upperSnakeCase() { m_document->upperSnakeCase(); }
    void convertToAcronym() { m_document->convertToAcronym(); }
    void trimSelectedCells() { m_document->trimSelectedCells(); }
    void removeLeadingZeros() { m_document->removeLeadingZeros(); }
    void keepOnlyLeftPart(int length) { m_document->keepOnlyLeftPart(length); }
    void keepOnlyMiddlePart(int index, int count) { m_document->keepOnlyMiddlePart(index, count); }
    void keepOnlyRightPart(int length) { m_document->keepOnlyRightPart(length); }
    void setNumDecimals(int decimals) { m_document->setNumDecimals(decimals); }
    void setNumDigits(int digits) { m_document->setNumDigits(digits); }
    // Formats: 0 "Dot Decimal", 1 "Comma Decimal".
    void convertNumberFormat(int from_format, int to_format)
    {
        m_document->convertNumberFormat(from_format, to_format);
    }
    void convertDateTimeFormat(int from_kind, int to_kind, QString from_format, QString to_format)
    {
        m_document->convertDateTimeFormat(from_kind, to_kind, std::move(from_format), std::move(to_format));
    }
    void appendCellContents(QString text) { m_document->appendCellContents(std::move(text)); }
    void prependCellContents(QString text) { m_document->prependCellContents(std::move(text)); }
    void fillSeries(QString pattern, bool prepend, bool append)
    {
        m_document->fillSeries(std::move(pattern), prepend, append);
    }
    void splitSelectedCellsHorizontallyByIndex(std::vector<int> positions)
    {
        m_document->splitSelectedCellsHorizontallyByIndex(std::move(positions));
    }
    void splitSelectedCellsHorizontallyByDelimiter(QString delimiter)
    {
        m_document->splitSelectedCellsHorizontallyByDelimiter(std::move(delimiter));
    }
    void splitSelectedCellsVerticallyByIndex(std::vector<int> positions)
    {
        m_document->splitSelectedCellsVerticallyByIndex(std::move(positions));
    }
    void splitSelectedCellsVerticallyByDelimiter(QString delimiter)
    {
        m_document->splitSelectedCellsVerticallyByDelimiter(std::move(delimiter));
    }
    void splitSelectedCellsHorizontallyByIndexMoveRestOfRow(std::vector<int> positions)
    {
        m_document->splitSelectedCellsHorizontallyByIndexMoveRestOfRow(std::move(positions));
    }
    void splitSelectedCellsHorizontallyByDelimiterMoveRestOfRow(QString delimiter)
    {
        m_document->splitSelectedCellsHorizontallyByDelimiterMoveRestOfRow(std::move(delimiter));
    }
    void joinSelectedCellsHorizontally(QString separator, bool select)
    {
        m_document->joinSelectedCellsHorizontally(std::move(separator), select);
    }
    void joinSelectedCellsHorizontallyMoveRestOfRow(QString separator)
    {
        m_document->joinSelectedCellsHorizontallyMoveRestOfRow(std::move(separator));
    }
    void joinSelectedCellsVertically(QString separator)
    {
        m_document->joinSelectedCellsVertically(std::move(separator));
    }
    void copyMainCellContentsToSelectedCells() { m_document->copyMainCellContentsToSelectedCells(); }
    // -1 stands for the main cell's row or column.
    void duplicateCellContentsTo(int row, int col) { m_document->duplicateCellContentsTo(row, col); }
    void placeCurrentDateTimeStamp(QString text, RangeVector targets)
    {
        m_document->placeCurrentDateTimeStamp(std::move(text), std::move(targets));
    }
    void placeRandomIntegers(std::vector<std::pair<int, int>> ranges, std::vector<int> values, RangeVector targets)
    {
        m_document->placeRandomIntegers(std::move(ranges), std::move(values), std::move(targets));
    }
    void placeRandomDecimalNumbers(std::vector<std::pair<double, double>> ranges, std::vector<double> values,
                                   RangeVector targets)
    {
        m_document->placeRandomDecimalNumbers(std::move(ranges), std::move(values), std::move(targets));
    }
    void placeGeneratedValues(RangeVector cells, RangeVector targets, QStringList texts)
    {
        m_document->placeGeneratedValues(std::move(cells), std::move(targets), std::move(texts));
    }
    void addIdColumn(int first_id) { m_document->addIdColumn(first_id); }
    void addOrUpdateIdColumn() { m_document->addOrUpdateIdColumn(); }

    void insertCells(bool vertical) { m_document->insertCells(vertical); }
    void insertCellsAt(RangeVector cells, bool vertical) { m_document->insertCellsAt(std::move(cells), vertical); }
    void insertCols(int count, bool before) { m_document->insertCols(count, before); }
    void insertRows(int count, bool before) { m_document->insertRows(count, before); }
    // An empty cells list stands for the selection.
    void removeSelectedCells(bool vertical, bool select_ranges, RangeVector cells = RangeVector())
    {
        m_document->removeSelectedCells(vertical, select_ranges, std::move(cells));
    }
    void removeSelectedCellsAndRestOfLines(bool vertical) { m_document->removeSelectedCellsAndRestOfLines(vertical); }
    void removeCols() { m_document->removeCols(); }
    void removeRows() { m_document->removeRows(); }
    void removeDuplicateCols(bool based_on_selected_rows) { m_document->removeDuplicateCols(based_on_selected_rows); }
    void removeDuplicateRows(bool based_on_selected_cols) { m_document->removeDuplicateRows(based_on_selected_cols); }
    void removeEmptyCols(bool based_on_selected_rows) { m_document->removeEmptyCols(based_on_selected_rows); }
    void removeEmptyRows(bool based_on_selected_cols) { m_document->removeEmptyRows(based_on_selected_cols); }
    void removeExtraneousRowsAndCols() { m_document->removeExtraneousRowsAndCols(); }
    void removeAllFilteredOutAndHiddenData() { m_document->removeAllFilteredOutAndHiddenData(); }
    // One step up, down, left or right; both offsets non-zero is refused.
    void moveCellContentsRelative(int rows, int cols) { m_document->moveCellContentsRelative(rows, cols); }
    void moveCellContentsTo(int row, int col) { m_document->moveCellContentsTo(row, col); }
    void moveCellContents(RangeVector cells, Range main_cell, int row, int col)
    {
        m_document->moveCellContents(std::move(cells), main_cell, row, col);
    }
    void moveCols(int offset) { m_document->moveCols(offset); }
    void moveRows(int offset) { m_document->moveRows(offset); }
    void moveColContentsTo(int col) { m_document->moveColContentsTo(col); }
    void moveRowContentsTo(int row) { m_document->moveRowContentsTo(row); }
    void duplicateSelectedCellContents(Direction direction)
    {
        m_document->duplicateSelectedCellContents(EdgeDirection(direction));
    }
    void duplicateCols(bool flag, int times) { m_document->duplicateCols(flag, times); }
    void duplicateRows(bool flag, int times) { m_document->duplicateRows(flag, times); }
    void sort(SortState state) { m_document->sort(std::move(state)); }
    void sortSelected(Axis axis, bool descending) { m_document->sortSelected(axis, descending); }
    void sortSelectedCells(Axis axis, bool descending) { m_document->sortSelectedCells(axis, descending); }
    void transposeTable() { m_document->transposeTable(); }
    void transposeSelectedCells() { m_document->transposeSelectedCells(); }
    void reshapeSelectedCellsColWise(int rows) { m_document->reshapeSelectedCellsColWise(rows); }
    void reshapeSelectedCellsRowWise(int cols) { m_document->reshapeSelectedCellsRowWise(cols); }
    void hideSelectedCols() { m_document->hideSelectedCols(); }
    void hideSelectedRows() { m_document->hideSelectedRows(); }
    void hideAllButSelectedCols() { m_document->hideAllButSelectedCols(); }
    void hideAllButSelectedRows() { m_document->hideAllButSelectedRows(); }
    void hideEmptyCols() { m_document->hideEmptyCols(); }
    void hideEmptyRows() { m_document->hideEmptyRows(); }
    void showHiddenCols() { m_document->showHiddenCols(); }
    void showHiddenRows() { m_document->showHiddenRows(); }
    void showAllHidden() { m_document->showAllHidden(); }
    void showEmptyCols() { m_document->showEmptyCols(); }
    void showEmptyRows() { m_document->showEmptyRows(); }
    void setHiddenColsEnabled(std::vector<std::pair<int, int>> disabled)
    {
        m_document->setHiddenColsEnabled(std::move(disabled));
    }
    void setHiddenRowsEnabled(std::vector<std::pair<int, int>> disabled)
    {
        m_document->setHiddenRowsEnabled(std::move(disabled));
    }
    void removeOrChangeHiddenRange(Range range) { m_document->removeOrChangeHiddenRange(range); }
    void filterSelectedColsWithSelectedCellContents() { m_document->filterSelectedColsWithSelectedCellContents(); }
    void filterSelectedRowsWithSelectedCellContents() { m_document->filterSelectedRowsWithSelectedCellContents(); }
    void includeFilterInList(FilterData filter) { m_document->includeFilterInList(std::move(filter)); }
    void includeFiltersInList(std::vector<FilterData> filters) { m_document->includeFiltersInList(std::move(filters)); }
    void changeFilterLocation(Range from, Range to) { m_document->changeFilterLocation(from, to); }
    void duplicateFilter(Range from, Range to) { m_document->duplicateFilter(from, to); }
    void removeFilter(Range location) { m_document->removeFilter(location); }
    void clearFilters() { m_document->clearFilters(); }
    void refreshFilters() { m_document->refreshFilters(); }
    FilterData getFilterAtLocation(Range location) const { return m_document->getFilterAtLocation(location); }
    Range filterLocationToRaw(const Range& location) const { return m_document->filterLocationToRaw(location); }
public slots:
    void setReadOnlyAndLoad(bool read_only) { m_document->setReadOnlyAndLoad(read_only); }
    void includeFilterInListSlot(FilterData filter) { m_document->includeFilterInList(std::move(filter)); }
    void removeFilterSlot(Range range) { m_document->removeFilter(range); }
    void setDelimiter(QString delimiter_open, QString delimiter_save = QString(), bool emit_signal = true)
    {
        m_document->setDelimiter(std::move(delimiter_open), std::move(delimiter_save), emit_signal);
    }
    void setLineEnding(LineEndingType line_ending, bool emit_signal = true)
    {
        m_document->setLineEnding(line_ending, emit_signal);
    }
    void setEncoding(EncodingType encoding, bool emit_signal = true) { m_document->setEncoding(encoding, emit_signal); }
    void setParsingStandard(ParsingStandard parsing_standard, bool emit_signal = true)
    {
        m_document->setParsingStandard(parsing_standard, emit_signal);
    }
    // Save-side file parameters as undo steps: the ...ForSave forms serve the main window's
    // prompts, the ...ForSaveSlot forms the file properties panel.
    void setDelimiterForSave(QString delimiter) { m_document->setDelimiterForSave(std::move(delimiter)); }
    void setDelimiterForSaveSlot(QString delimiter) { m_document->setDelimiterForSaveSlot(std::move(delimiter)); }
    void setEncodingForSave(EncodingType encoding) { m_document->setEncodingForSave(encoding); }
    void setEncodingForSaveSlot(EncodingType encoding) { m_document->setEncodingForSave(encoding); }
    void setLineEndingForSave(LineEndingType line_ending) { m_document->setLineEndingForSave(line_ending); }
    void setLineEndingForSaveSlot(LineEndingType line_ending) { m_document->setLineEndingForSave(line_ending); }
    void setParsingStandardForSave(ParsingStandard parsing_standard)
    {
        m_document->setParsingStandardForSave(parsing_standard);
    }
    void setParsingStandardForSaveSlot(ParsingStandard parsing_standard)
    {
        m_document->setParsingStandardForSave(parsing_standard);
    }

public:
    // ---- Frozen bands and header settings (TableViewFrozen.cpp) ----
    void setupFrozenTableViews();
    FrozenTableView* horizontalFrozenView() const { return m_horizontalFrozen; }
    FrozenTableView* verticalFrozenView() const { return m_verticalFrozen; }
    FrozenTableView* cornerFrozenView() const { return m_cornerFrozen; }
    void setFrozenColWidths(bool include_hor_table);
    void setFrozenRowHeights(bool include_ver_table);
    void setHorizontalFrozenRowHidden(int row, bool hide);
    void setCornerFrozenRowHidden(int row, bool hide);
    void setVerticalFrozenColHidden(int col, bool hide);
    void setCornerFrozenColHidden(int col, bool hide);
    void setNumberOfHeaderRows(int count, bool emit_signal);
    void setNumberOfHeaderCols(int count, bool emit_signal);
    void setFreezeHeaderRows(bool freeze, bool emit_signal);
    void setFreezeHeaderCols(bool freeze, bool emit_signal);
    void setHighlightHeaderRows(bool highlight, bool emit_signal);
    void setHighlightHeaderCols(bool highlight, bool emit_signal);
    void setFirstRowIndex(int number, bool emit_signal);
    void setFirstColIndex(int number, bool emit_signal);
    int numberOfHeaderRows() const { return m_numHeaderRows; }
    int numberOfHeaderCols() const { return m_numHeaderCols; }
    bool freezeHeaderRows() const { return m_freezeHeaderRows; }
    bool freezeHeaderCols() const { return m_freezeHeaderCols; }
    bool highlightHeaderRows() const { return m_highlightHeaderRows; }
    bool highlightHeaderCols() const { return m_highlightHeaderCols; }
    int firstRowIndex() const { return m_firstRowIndex; }
    int firstColIndex() const { return m_firstColIndexShown; }

    // ---- Sizing (TableViewSizing.cpp) ----
    // all_empty, when given, tells whether every sampled text was empty.
    int estimateColWidth(int col, int num_eval_rows, int empty_width, int max_width, bool* all_empty = nullptr);
    // The same for several columns from one pass over the sampled rows.
    std::vector<int> estimateColWidths(const std::vector<int>& cols, int num_eval_rows, int empty_width, int max_width);
    void enforceEmptyRowHeight(int row);
    void enforceEmptyRowHeights();
    void resizeColumnToContents(int col, int num_eval_rows = 50);
    void resizeColumnsToContents();
    void setColWidths(std::vector<int> cols, int target_width);
    void setRowHeights(std::vector<int> rows, int target_height);
    void setSelectedColWidths(int width);
    void setSelectedRowHeights(int height);
    void setAutoFitColWidth(bool on, bool emit_signal);
    void setAutoFitRowHeight(bool on, bool emit_signal);
    void setMaxColWidth(int width, bool emit_signal);
    void setMaxRowHeight(int height, bool emit_signal);
    void setFont(const QFont& font);
    // Column auto-fit passes still allowed: -1 unlimited, 0 none, n > 0 that many.
    void setColumnAutoFitPasses(int passes) { m_autoFitPasses = passes; }
    int defaultRowHeight() const { return m_defaultRowHeight; }
    int defaultColWidth() const { return m_defaultColWidth; }
    int maxColWidth() const { return m_maxColWidth; }
    int maxRowHeight() const { return m_maxRowHeight; }
    bool autoFitColWidth() const { return m_autoFitColWidth; }
    bool autoFitRowHeight() const { return m_autoFitRowHeight; }
    int characterWidth() const { return m_characterWidth; }
    QFont cellFont() const { return m_cellFont; }

    // ---- Settings (TableViewSettings.cpp) ----
    void processSettings(Settings settings);
    Settings getFileSettings() const;
    void setNumberFormat(int format, bool emit_signal);
    void setDateOrdering(int ordering, bool emit_signal);
    bool snapToRow() const { return m_snapToRow; }
    bool snapToCol() const { return m_snapToCol; }
    bool representColumnsAsLetters() const { return m_colsAsLetters; }
    int readOnlyQuerySize() const { return m_readOnlyQuerySize; }

    // ---- Editing (TableViewEditing.cpp) ----
    void setLetEditorPaneConsumeNavigationKeystrokes(bool consume) override;
    TableDelegate* getDelegateAtMainCell() const;
    AbstractTableView* getViewAtMainCell() const;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QWidget* currentEditor() const { return m_editor; }

    // ---- Clipboard (TableViewClipboard.cpp) ----
    void copyCells(bool with_header);
    void cutCells();
    void pasteCells();
    // ---- Lines following inserts and removals (TableViewStructureSlots.cpp) ----
public slots:
    void onMoveCellContentsAbsolute(RangeVector selection, Range main_cell, int row_model, int col_model);
    void insertColsSlot(std::vector<int>& cols);
    void insertColsSlot(int col, int count);
    void insertRowsSlot(std::vector<int>& rows);
    void insertRowsSlot(int row, int count);
    void removeColsSlot(std::vector<int>& cols);
    void removeColsSlot(int col, int count);
    void removeRowsSlot(std::vector<int>& rows);
    void removeRowsSlot(int row, int count);
    void performRemoveCols();
    void performRemoveRows();
    void enforceTableSize();
    void toggleTranspose();

private:
    void connectStructureSignals();
    void insertLinesAnimated(Axis axis, std::vector<int> lines);
    void removeLinesAnimated(Axis axis, std::vector<int> lines);
    void performRemoveLines(Axis axis);
    void resetScrollRanges();
    QMetaObject::Connection m_removeColsConnection;
    QMetaObject::Connection m_removeRowsConnection;

public:
    // ---- Selection and navigation (TableViewNavigation.cpp, TableViewScrolling.cpp) ----
    Range getMainCell() const;
    void setMainCell(Range cell);
    void selectRange(Range range);
    // Selects the ranges (model indices), the first cell of the first one as the main cell.
    void selectRanges(RangeVector ranges);
    // The selection of the rows (Axis::Row) or columns turned inside out, header excluded.
    void invertSelection(Axis axis);
    void goToTop();
    void goToBottom();
    void goToFarLeft();
    void goToFarRight();
    void moveSelectionRelative(int vertical, int horizontal) override;
    void moveSelection(int row, int col) override;
    void moveSelectionOneScreen(Direction direction);
    void moveSelectionByBlock(Direction direction);
    void moveSelectionToEdge(Direction direction);
    // Extends the selection one line in the direction (or draws it back when the main cell is
    // at the far edge) and scrolls to the edge that moved. Up, right and down refuse (false) at
    // the edge of the table; left always steps.
    bool selectStep(Direction direction);
    // Extends the selection to the end of the block of cells in the direction and scrolls to it.
    void selectByBlock(Direction direction);
    void selectEntireRows();
    void selectEntireCols();
    void selectEntireRowsHeaderExcluded();
    void selectEntireColsHeaderExcluded();
    void selectUpToTopOfCol();
    void selectDownToBottomOfCol();
    void selectLeftToStartOfRow();
    void selectRightToEndOfRow();
    void selectFromMainCellTo(int row, int col);
    void scrollToCell(int row, int col, bool only_if_outside_view, bool keep_cell_on_edge, int axes);
    void scrollToTopLeft();
    // Scrolls to the first or last row (up, down) or column of the model; the selection stays.
    void scrollToEdge(Direction direction);
    void snapToRowOrColumn(int axes);
    // Height of the horizontal band while header rows are frozen, else 0; the width likewise.
    int frozenBandHeight() const;
    int frozenBandWidth() const;
    // The ranges with the grid's last row and column as limits, so that their open ends reach
    // the end of the table instead of 1000 lines past their start.
    RangeVector boundedToGrid(std::vector<Range> ranges) const;

    // ---- Find and replace, header clicks and drag reordering (TableViewFind.cpp,
    // TableViewHeaderDrag.cpp) ----
    FindResultVector findAll(FindReplaceQuery query);
    // Find All in compact form (header numbers), as the find results list keeps it.
    FindMatches findAllMatches(FindReplaceQuery query);
    // Adds the next match of the query to the selection as its main cell; with
    // restart_off_match, a main cell that does not match gives way to a selection of the match
    // alone. False without a match.
    bool addNextMatchToSelection(const FindReplaceQuery& query, bool restart_off_match);
    // Selects every match of the query (runs down a column as one block each); false without one.
    bool selectAllMatches(const FindReplaceQuery& query);
    void findNext(FindReplaceQuery query, bool new_search);
    void findPrev(FindReplaceQuery query, bool new_search);
    void replaceAll(FindReplaceQuery query);
    void replaceNext(FindReplaceQuery query, bool new_search);
    void replacePrev(FindReplaceQuery query, bool new_search);
    void onFindReplaceQueryChanged(FindReplaceQuery query);
    FindReplaceQuery findReplaceQuery() const { return m_findReplaceQuery; }
    void setHighlightedRange(Range range);
    void setHighlightedRanges(RangeVector ranges);
    void clearHighlights();
    void saveScrollPosition();
    void restoreScrollPosition();
    // Drops the saved position without scrolling (the prompt that saved it was answered).
    void forgetScrollPosition() { m_savedVerticalScroll = m_savedHorizontalScroll = -1; }
    // Applied to the view and its three frozen bands; the line forms take header numbers.
    void setOutlinedRange(Range range) override;
    void setOutlinedRanges(RangeVector ranges) override;
    void clearOutlinedRanges() override;
    void setRowLines(std::vector<int> rows) override;
    void setColLines(std::vector<int> cols) override;
    void clearRowLines() override;
    void clearColLines() override;

    void shareContextMenuCommands(std::shared_ptr<const Commands> commands) override;
    TLCornerButton* cornerButton() const { return m_cornerButton; }
    int arrayDragAxis() const { return m_arrayDragAxis; }
    const std::vector<int>& draggedIndices() const { return m_draggedIndices; }
    // Where the runs of the dragged lines (ascending model indices) land when moved by delta:
    // the line drawn above each landing run (delta < 0) or below it (delta > 0).
    static std::vector<int> arrayDragTargets(const std::vector<int>& dragged, int delta);

public slots:
    void updateFindReplaceMatches();

    void onHorizontalSectionClicked(int index_model);
    void onVerticalSectionClicked(int index_model);
    void onHorizontalSectionCtrlClicked(int index_model);
    void onVerticalSectionCtrlClicked(int index_model);
    void onHorizontalSectionShiftClicked(int index_model);
    void onVerticalSectionShiftClicked(int index_model);
    void onHorizontalSectionRightClicked(int index_model);
    void onVerticalSectionRightClicked(int index_model);
    void onHorizontalSectionDoubleClicked(int index_model);
    void onVerticalSectionDoubleClicked(int index_model);
    void onHorizontalSectionEntered(int index_model);
    void onVerticalSectionEntered(int index_model);
    void onHorizontalMouseReleased();
    void onVerticalMouseReleased();
    void onHorizontalGeometryChanged();
    void onVerticalGeometryChanged();
    void onArrayDragStart(Axis axis, int index);
    void onArrayDragIndexChanged(Axis axis, int index);
    void onArrayDragStop(Axis axis, int index);
    void showArrayDragTarget();
    void onTopLeftCornerButtonClicked();
    void onTopLeftCornerButtonCtrlClicked();

private:
    void addBoundedToSelection(Range range);
    void findOne(const FindReplaceQuery& query, bool new_search, bool forward);
    void replaceOne(const FindReplaceQuery& query, bool new_search, bool forward);
    // One recompute of the find highlights per event-loop turn, however often it is asked for.
    void scheduleFindReplaceMatchesUpdate();
    // Header clicks told once for both axes (Axis::Row: the vertical headers).
    void connectHeaderSignals();
    void onSectionClicked(Axis axis, int index);
    void onSectionCtrlClicked(Axis axis, int index);
    void onSectionShiftClicked(Axis axis, int index);
    void onSectionRightClicked(Axis axis, int index);
    void onSectionDoubleClicked(Axis axis, int index);
    void onSectionEntered(Axis axis, int index);
    bool selectionHasWholeLine(Axis axis, int index) const;
    void setArrayDragFlags(Axis axis, bool on);
    void resetArrayDrag();
    // The corner button and the wheel over the frozen bands (part of eventFilter).
    bool headerEventFilter(QObject* object, QEvent* event);

    QTimer* m_findMatchTimer = nullptr;
    int m_savedVerticalScroll = -1;
    int m_savedHorizontalScroll = -1;
    int m_colAnchor = -1;
    int m_rowAnchor = -1;
    RangeVector m_dragBase;
    int m_arrayDragAxis = ViewAxisNone;
    std::vector<int> m_draggedIndices;
    int m_dragStartIndex = -1;
    int m_dragCurrentIndex = -1;
    TLCornerButton* m_cornerButton = nullptr;

public:
    // ---- Actions on cell contents and column lookup (TableViewCellActions.cpp) ----
    void webSearchSelectedTerms();
    void webSearchSelectedPlacesInMap();
    void emailSelectedAddresses();
    void followSelectedHyperlinks();
    // Writes the values of the source table's value columns, found by key, into this table.
    void columnLookup(const TableView& source, int source_key_col, std::vector<int> source_value_cols, int dest_key_col,
                      int dest_value_col, bool insert_new_cols, QString mismatch_text);
    // The question before outside addresses open (many at once, or a local file): true
    // opens them. Tests replace it.
    std::function<bool(const QString& text)> askToOpenUrls;
    // Shows a message of these actions ("No valid email addresses found."). Tests replace it.
    std::function<void(const QString& text)> showCellActionMessage;

    // Colour properties: stored in the model (and the delegate for the last two).
    QColor mainCellColor() const;
    void setMainCellColor(const QColor& color);
    QColor selectedCellColor() const;
    void setSelectedCellColor(const QColor& color);
    QColor highlightedCellColor() const;
    void setHighlightedCellColor(const QColor& color);
    QColor highlightedCellShade1Color() const;
    void setHighlightedCellShade1Color(const QColor& color);
    QColor highlightedCellShade2Color() const;
    void setHighlightedCellShade2Color(const QColor& color);
    QColor headerCellColor() const;
    void setHeaderCellColor(const QColor& color);
    QColor headerCellShade1Color() const;
    void setHeaderCellShade1Color(const QColor& color);
    QColor headerCellShade2Color() const;
    void setHeaderCellShade2Color(const QColor& color);
    QColor cellColor() const;
    void setCellColor(const QColor& color);
    QColor cellShade1Color() const;
    void setCellShade1Color(const QColor& color);
    QColor cellShade2Color() const;
    void setCellShade2Color(const QColor& color);
    QColor mainCellEmanationColor() const;
    void setMainCellEmanationColor(const QColor& color);
    float mainCellEmanationAlpha() const;
    void setMainCellEmanationAlpha(float alpha);
    QColor highlightedCellTextColor() const;
    void setHighlightedCellTextColor(const QColor& color);
    QColor textColor() const;
    void setTextColor(const QColor& color);
    QColor editorBackgroundColor() const;
    void setEditorBackgroundColor(const QColor& color);

public slots:
    void onStartProgressUpdate();
    void onLoadProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb);
    void onLoadFinished();
    void onNewPendingSelectionCorner(Range range);
    void onSelectionChanged();
    void refreshHeaders(Axis axis);

    void setFrozenPos();
    void setHorizontalFrozenHeight();
    void setHorizontalFrozenWidth();
    void setVerticalFrozenWidth();
    void setVerticalFrozenHeight();
    void setCornerFrozenWidth();
    void setCornerFrozenHeight();
    void columnResized(int column, int oldWidth, int newWidth);
    void rowResized(int row, int oldHeight, int newHeight);
    void frozenColResized(int col, int oldWidth, int newWidth);
    void frozenRowResized(int row, int oldHeight, int newHeight);
    void setNumHeaderRowsSlot(int count);
    void setNumHeaderColsSlot(int count);
    void setFreezeHeaderRowsSlot(bool freeze);
    void setFreezeHeaderColsSlot(bool freeze);
    void setHighlightHeaderRowsSlot(bool highlight);
    void setHighlightHeaderColsSlot(bool highlight);

    void enforceAutoFitColWidth(bool scroll = true);
    void enforceAutoFitColWidth(int col);
    void enforceAutoFitColWidths(std::vector<int> cols);
    void enforceAutoFitRowHeight(bool scroll = true);
    void enforceAutoFitRowHeight(int row);
    void enforceAutoFitRowHeights(std::vector<int> rows);
    void resizeCol(int col, int size);
    void resizeCols(std::vector<int> cols, std::vector<int> sizes);
    void resizeRow(int row, int size);
    void resizeRows(std::vector<int> rows, std::vector<int> sizes);
    void resizeColsBeforeInsert(std::vector<int> cols);
    void resizeColsAfterInsert(std::vector<int> cols);
    void resizeRowsBeforeInsert(std::vector<int> rows);
    void setColWidthsSlot(const QVariant& normalized_col_width);
    void setRowHeightsSlot(const QVariant& normalized_row_height);
    void onScrollBarReleased();
    void onScrollBarValueChanged();

    void startEditing(bool blank, bool move_cursor_to_end);
    void startEditing(bool blank);
    void startEditing(bool blank, QKeyEvent* ke);
    void stopEditing(bool make_undo_command);
    void stopEditing();
    void onCellEditorCreated(QWidget* editor);
    void onCellTextEdited(QString text);
    void onCellEditingFinished();
    void onDataChanged(RangeVector cells);
    void edit(const QModelIndex& index);

    void moveSelectionRelativeSlot(int vertical, int horizontal);
    void selectRow(int row);
    void selectCol(int col);
    void scroll(Direction direction, bool full_screen, int num_ver_pixels = 75, int num_hor_pixels = 250);
    void scrollToRow(int row, bool only_if_outside_view = true, bool keep_cell_on_edge = false);
    void scrollToCol(int col, bool only_if_outside_view = true, bool keep_cell_on_edge = false);
    void scrollToMainCell(bool only_if_outside_view = true, bool keep_cell_on_edge = false);
    void wheelScroll(Axis axis, int num_pixels);
    void onWheelSnapTimerStopped();

signals:
    void undoStackCleanChangedSignal(bool is_saved);
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int curr_num_reports, int num_total_reports, int filesize_mb);
    void loadFinishedSignal();
    void saveStartedSignal(QString filepath);
    void saveFinishedSignal(QString filepath);
    void selectionChangedSignal(TableView* table_view);
    // The main cell with (the beginning of) its text as value, and the text's length.
    void mainCellChangedSignal(Range main_cell, qsizetype text_length);
    void tableSizeChangedSignal(int num_raw_rows, int num_raw_cols, int num_model_rows, int num_model_cols);
    void selectionSizeChangedSignal(RangeSize selection_size);
    void concealedChangedSignal();
    void closeLauncherAggresivelySignal();
    void mainCellLengthChangedSignal(int cell_length);
    void startOffCellEditSignal(bool blank, bool move_cursor_to_end);
    void startOffCellEditSignal(bool blank, QKeyEvent* ke);
    void updateStatusBarSignal();
    void noMatchSignal(QString find_str);
    void renameFileSignal(QString filepath_old, QString filepath_new);
    void moveFileSignal(QString filepath);
    void saveFileSignal(TableView* table_view);
    void tableViewDestroyedSignal();
    void filePropertiesChangedSignal();
    void thousandsSeparatorsToggledSignal(bool use);
    void hideColsWithNoDataToggledSignal(bool hide);
    void excludeEmptyCellsToggledSignal(bool hide);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setHeadersResizePrecision(int precision);
    void connectDocumentSignals();
    void showDocument(TableDocument* document, bool owned);
    // Cuts every tie of the shown document and its model to this view.
    void releaseDocument();
    // The document's load: the view hides while a large file loads, and fits a small one.
    void onLoadStarting(bool hidden);
    void onLoadStarted(bool hidden);
    void onReadOnlyChanged(bool read_only);
    // A step of the undo protocol wrapped in the overlay when the command is large.
    void onUndoStepStarting(bool large);
    void onUndoStepFinished();
    // Draws the typed text over the edit's other selected cells (the model's cell preview).
    void previewEditText(const QString& text);
    void widenColumnsForText(const QString& text);
    void fitAfterCommit();
    void keepGrowingCellVisible(const QString& text);
    void fitRowsInView();
    int rowWalkTarget(bool up, int page) const;
    int colWalkTarget(bool left, int page) const;
    void setVerticalPosition(int pos);
    void setHorizontalPosition(int pos);
    void applyTableSettings(const Settings& settings);
    // The view's own delegate and the three frozen views' (null entries left out by callers).
    std::array<TableDelegate*, 4> allDelegates() const;
    // A repaint and the fits, after a change of the cell font.
    void refitForCellFont();
    // 0 the main grid, else the frozen band (FrozenHorizontal, FrozenVertical, FrozenCorner)
    // that shows the editing main cell.
    int mainCellRegion() const;
    void relaySelectionSignals(TableModel* model);
    // Each frozen band gets its model only once it is shown or measured.
    void attachFrozenModels();

    TableDocument* m_document = nullptr;
    // The document of setModel is the view's to delete; one of setDocument is its owner's.
    bool m_ownsDocument = false;
    FrozenTableView* m_horizontalFrozen = nullptr;
    FrozenTableView* m_verticalFrozen = nullptr;
    FrozenTableView* m_cornerFrozen = nullptr;
    // The header rows alone, shown by the horizontal band and the corner.
    HeaderLinesModel* m_headerRowsModel = nullptr;
    QLabel* m_overlayLabels[4] = {nullptr, nullptr, nullptr, nullptr};
    TableDelegate* m_frozenDelegates[3] = {nullptr, nullptr, nullptr};
    QVariantAnimation* m_rowAnimation = nullptr;
    QVariantAnimation* m_colAnimation = nullptr;
    // Measures texts as the grid fits them; its hidden table is made at the first measure.
    ColumnFitMeasure m_columnMeasure{this};
    int m_characterWidth = 0;
    ScrollAreaBottomRightCornerWidget* m_cornerWidget = nullptr;
    bool m_firstSettings = true;
    bool m_perFileSettings = true;
    int m_resizePrecision = 500;
    FindReplaceQuery m_findReplaceQuery;
    QPointer<AnalysisPage> m_fileAnalysisWindow;
    int m_autoFitPasses = -1;
    // While settings are applied the column and row fits are only noted, then run once at the
    // end: each setting that asks for one would otherwise measure the table again.
    bool m_fitsDeferred = false;
    bool m_colFitPending = false;
    bool m_rowFitPending = false;
    bool m_fitScrollPending = false;
    void runDeferredFits();
    QTimer* m_wheelSnapTimer = nullptr;

    int m_defaultRowHeight = 24;
    int m_defaultColWidth = 80;
    int m_maxRowHeight = 400;
    int m_maxColWidth = 800;
    bool m_shadeEveryOtherRow = false;
    bool m_shadeEveryOtherCol = false;
    bool m_highlightMainCellRow = false;
    bool m_highlightMainCellCol = false;
    bool m_showRowLabels = true;
    bool m_showColLabels = true;
    bool m_colsAsLetters = false;
    bool m_snapToRow = true;
    bool m_snapToCol = true;
    bool m_autoFitRowHeight = false;
    bool m_autoFitColWidth = false;
    bool m_freezeHeaderRows = false;
    bool m_freezeHeaderCols = false;
    int m_numHeaderRows = 1;
    int m_numHeaderCols = 1;
    bool m_highlightHeaderRows = false;
    bool m_highlightHeaderCols = false;
    int m_firstRowIndex = 0;
    int m_firstColIndexShown = 0;
    int m_firstColIndexSet = 0;
    QFont m_cellFont;
    int m_textSize = 12;
    int m_readOnlyQuerySize = 100;
    QString m_onlineMap;
    QString m_searchEngine;
    QString m_textEditor;
    int m_numberFormat = 0;
    int m_dateOrdering = 0;

    // Animated resizes.
    std::vector<int> m_animatedCols;
    int m_targetColWidth = 0;
    std::vector<int> m_startColWidths;
    std::vector<int> m_animatedRows;
    int m_targetRowHeight = 0;
    std::vector<int> m_startRowHeights;

    // Rows whose height row auto-fit has already set (only those that came into view).
    std::vector<bool> m_fittedRows;
    // Set while the table settings are applied: the band over the header columns is given the
    // model once, after the freeze flag and the number of header columns are both known.
    bool m_applyingTableSettings = false;
};
