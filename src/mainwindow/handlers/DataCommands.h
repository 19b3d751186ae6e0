#pragma once

#include "document/TableDocument.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/ContentPrompts.h"
#include "mainwindow/prompts/DateNumberPrompts.h"
#include "mainwindow/prompts/SharedPrompts.h"
#include "settings/SettingIds.h"

#include <QCoreApplication>
#include <QDateTime>

// What a sort command rearranges: whole lines by the selected ones, or the cells within them.
enum class SortScope { Lines, CellsWithin };
// Where new lines go: before the selected ones or after them.
enum class LineSide { Before, After };
// Which cells of each line decide whether it is empty or a duplicate: all of them, or only those
// in the selected lines across.
enum class LineBasis { WholeLine, SelectedLinesOnly };
// The lines a hide command hides, and those a show command shows.
enum class HiddenLines { Selected, AllButSelected, Empty };
enum class ShownLines { Hidden, Empty };
// The form a case command gives the selected texts.
enum class TextCase { Upper, Lower, Title, UpperCamel, LowerCamel, UpperSnake, LowerSnake, Acronym };
enum class RandomNumbers { Integers, Decimals };
// How a join or split lays out its cells: along the row, along the row with the rest of the row
// moved (left for a join, right for a split), or down the column.
enum class JoinSplitForm { Horizontal, HorizontalMovingRestOfRow, Vertical };
// The part of each selected text a keep command keeps.
enum class CellPart { Left, Middle, Right };
// Whether a filter command starts its pattern as plain text or as a regular expression.
enum class FilterPattern { Text, RegularExpression };
// Who reads a toggled setting again: the pane's tables, or every part of the window.
enum class SettingReach { Pane, Window };
// What a transpose command turns: the whole table, or the selected cells in place.
enum class TransposeScope { Table, SelectedCells };
// What a copy command puts on the clipboard: the selected cells, or them under their header.
enum class CellCopy { CellsOnly, WithHeader };

class CommandHost;
class Settings;
class TableView;
class ViewShell;
class Workspace;

// The commands of the Data menu (rows and columns, hide and show, cell contents, sort and
// filter) and of the Edit menu, each on the table (or its document) the window's slot names.
// Each runs one operation of its target, which pushes one undo step, or opens the prompt that
// asks for the operation's input; the prompts other handlers open too are the shared ones
// (prompts/SharedPrompts.h).
class DataCommands
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    DataCommands(CommandHost& host, Workspace& workspace, Settings& settings, SharedPrompts& prompts, ViewShell& shell);

    ContentPrompts& contentPrompts() { return m_contentPrompts; }
    // The moment the last date command started: its examples and stamps are formatted from it.
    QDateTime referenceTime() const;
    // Whether the add-filter chain starts its pattern as a regular expression.
    bool filterWithRegularExpressions() const { return m_filterWithRegularExpressions; }
    // The date prompts and the add-filter chain on the table (the pane's current one without it),
    // from the reference time and the pattern form of the last such command.
    bool askDateConversion(TableView* table = nullptr);
    bool askStamp(DateNumberPrompts::StampFormat format, TableView* table = nullptr);
    bool askAddFilter(TableView* table = nullptr);

    // ---- Data/Insert, Data/Delete, Data/Duplicate, Data/Move (DataCommands.cpp); "Clear Cell
    //      Contents" is an Edit command. Each command of a family passes its values from the
    //      command table: the axis of its lines, or the direction the rest of the cells moves ----
    void insertLines(TableDocument& document, Axis axis, LineSide side);
    void insertCells(TableDocument& document, EdgeDirection rest_moves);
    // The count prompts ("... Multiple Times") open on the pane's current table, whatever table
    // the command named.
    void askCount(TableDocument& document, RowColPrompts::Count count);
    void removeLines(TableDocument& document, Axis axis);
    void removeDuplicateLines(TableDocument& document, Axis axis, LineBasis basis);
    void removeEmptyLines(TableDocument& document, Axis axis, LineBasis basis);
    void removeSelectedCells(TableDocument& document, EdgeDirection rest_moves);
    void removeSelectedCellsAndRestOfLines(TableDocument& document, Axis axis);
    void removeAllFilteredOutAndHiddenData(TableDocument& document);
    void duplicateLines(TableDocument& document, Axis axis);
    void duplicateSelectedCellContents(TableDocument& document, EdgeDirection direction);
    void duplicateCellContentsTo(TableDocument& document);
    // One step: the cells' contents, or whole rows (up, down) or columns (left, right).
    void moveCellContents(TableDocument& document, EdgeDirection direction);
    void moveLines(TableDocument& document, EdgeDirection direction);
    // The move-to prompts are rows of the shared position prompts, with Select to Cell; they
    // open on the workspace's active table.
    void askMoveTo(TableDocument& document, PositionPrompts::Id prompt);

    // ---- Data/Multi-cell, Data/Transpose ----
    void copyMainCellContentsToAllSelectedCells(TableDocument& document);
    void fillSelectedCellsWithSeries(TableDocument& document);
    // Row-wise (Axis::Row) or column-wise; the prompt opens on the pane's current table.
    void reshapeSelectedCells(TableDocument& document, Axis axis);
    void transpose(TableDocument& document, TransposeScope scope);

    // ---- Data/Hide/Show: the "in Selection" forms show every hidden line, as the "Show All"
    //      forms do ----
    void hideLines(TableDocument& document, Axis axis, HiddenLines lines);
    void showLines(TableDocument& document, Axis axis, ShownLines lines);
    void showAllHidden(TableDocument& document);

    // ---- Data/Case (DataCommandsContent.cpp) ----
    void changeCase(TableDocument& document, TextCase text_case);

    // ---- Data/Numbers, Data/Date and Time: the prompts' answers ----
    // The shared prompt rows (zero-fill, decimals, number format, date ordering) on the table.
    bool askNumber(TableView& table, NumberPrompts::Id prompt);
    bool askChoice(TableView& table, ChoicePrompts::Id prompt);
    bool convertNumberFormat(TableView& table);
    void removeLeadingZeros(TableDocument& document);
    bool placeRandomNumbers(TableView& table, RandomNumbers numbers);
    bool convertDateTimeFormat(TableView& table);
    bool placeCurrentDateTimeStampNowInSelectedCells(TableView& table);

    // ---- Data/String Manipulation: a join needs a row (vertically: a column) of the selection
    //      holding two cells ----
    bool join(TableView& table, JoinSplitForm form);
    bool split(TableView& table, JoinSplitForm form);
    bool keepOnlyPart(TableView& table, CellPart part);

    // ---- Data ----
    // Prepends or appends (CellTextChain::Mode::Prepend, Append) one text or a series.
    bool addCellContents(TableView& table, CellTextChain::Mode mode);
    void trimSelectedCells(TableDocument& document);
    void removeExtraneousRowsAndColumns(TableView& table);
    // Numbers the column titled "ID", or asks the first number of a new one.
    bool addOrUpdateIdColumn(TableView& table);

    // ---- Data/Sort, Data/Filter (DataCommandsSortFilter.cpp) ----
    // The eight sort commands: the selected columns' or rows' lines (SortScope::Lines, along the
    // axis of the selected lines), or the texts within each selected line or block
    // (SortScope::CellsWithin, along the axis).
    void sort(TableDocument& document, Axis axis, SortType order, SortScope scope);
    // Every toggle of a setting the window keeps and applies as a whole (the Edit, File, View and
    // Data/Sort toggles, and those in no menu); no table needed. The shared setting changes here,
    // other windows follow at their next propagation.
    void toggleSetting(SettingId id, SettingReach reach);
    bool addFilter(TableView& table, FilterPattern pattern);
    // The filter of the main cell's column or row, whatever else is selected.
    bool filterSelectedLine(TableView& table, Axis axis, FilterPattern pattern);
    void filterWithSelectedCellContents(TableDocument& document, Axis axis);
    // The table's filter lists, to edit one filter or to clear filters one by one.
    bool editFilters(TableView& table);
    bool removeIndividualFilters(TableView& table);
    // The window's analysis of the unique values of the selected column.
    void selectValuesInSelectedColumnToFilter(TableDocument& document);
    void removeAllFilters(TableDocument& document);
    void refreshFilters(TableDocument& document);

    // ---- Edit (DataCommandsEdit.cpp) ----
    void undo(TableDocument& document);
    void redo(TableDocument& document);
    void cutCells(TableView& table);
    void copyCells(TableView& table, CellCopy copy);
    void pasteCells(TableView& table);
    void editSelectedCell(TableView& table);
    void stopEditing(TableView& table);
    // False for a table without a file on disk: switching the mode reloads the file, and a
    // table without one would lose its contents.
    bool toggleReadOnly(TableView& table);
    bool setMinFileSizeReadOnlyModeQueryMb();
    void clearCellContentsNavigate(TableDocument& document);

private:
    CommandHost& m_host;
    Workspace& m_workspace;
    Settings& m_settings;
    SharedPrompts& m_prompts;
    ViewShell& m_shell;
    ContentPrompts m_contentPrompts;
    // The reference time of the date prompts, in milliseconds since the epoch.
    qint64 m_referenceTimeMs = 0;
    bool m_filterWithRegularExpressions = false;
};
