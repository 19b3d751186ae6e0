/*
 * Turns text typed into prompts into highlights, insertion lines and scroll positions on the
 * active table, and turns ranges back into the texts that prompts show. The active table is looked
 * up anew on each call, so a preview follows whichever table is active at that keystroke. Header
 * numbers go through raw indices to model indices, while column letters read as a visible position
 * go back to a header number through headerColOfModel. INT_MIN marks a header number that could
 * not be read, and a negative model index a row or column with no visible place.
 */
#include "mainwindow/prompts/PromptHighlights.h"

#include "commands/Command.h"
#include "commands/CommandNames.h"
#include "core/NumberUtils.h"
#include "core/References.h"
#include "core/TableLimits.h"
#include "document/TableDocument.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <algorithm>
#include <climits>

namespace {

// A base-10 int of the trimmed text, or INT_MIN.
int readHeaderNumber(const QString& text)
{
    // toInt gives 0 on failure, which could also be a typed number, so ok decides. Empty text,
    // "3.5" and a number too large for an int all end as INT_MIN.
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    return ok ? number : INT_MIN;
}

// What the previews need of the active table; invalid without one.
struct PreviewTable
{
    TableView* view = nullptr;
    const TableDocument* document = nullptr;
    // Filled in even without a table, from the window's setting, so that text can still be read
    // the right way.
    bool letters = false;

    // The methods below use view and document unchecked, so test this before calling them.
    explicit operator bool() const { return view && document; }
    int firstRow() const { return view->firstRowIndex(); }
    int firstCol() const { return view->firstColIndex(); }
    // Model row of a header row number; -1 when hidden, outside the table or not given.
    int modelRowOfHeader(int row) const
    {
        if (row == INT_MIN)
            return -1;
        const int model_row = document->modelRowFromRawRow(rawFromHeaderIndex(row, firstRow()), false);
        // Only the upper bound needs a check: a negative result passes the comparison and is
        // returned as it is, which is why callers test for less than 0.
        return model_row < document->rowCountModel() ? model_row : -1;
    }
    int modelColOfHeader(int col) const
    {
        if (col == INT_MIN)
            return -1;
        const int model_col = document->modelColFromRawCol(rawFromHeaderIndex(col, firstCol()), false);
        return model_col < document->columnCountModel() ? model_col : -1;
    }
    // Header number of the column at a visible position; INT_MIN when there is no such column.
    int headerColOfModel(int model_col) const
    {
        // Checked before the document is asked, since typed letters can name a position past the
        // last column: in a table of 5 columns, position 7 gives INT_MIN.
        if (model_col < 0 || model_col >= document->columnCountModel())
            return INT_MIN;
        return headerFromRawIndex(document->rawColFromModelCol(model_col), firstCol());
    }
};

// Letters follow what the table's headers show, else the window's setting.
PreviewTable previewTable(TableView* view, bool letters_setting)
{
    // A view without a document still sets letters but makes the result test false.
    PreviewTable table;
    table.view = view;
    table.document = view ? view->document() : nullptr;
    table.letters = view ? view->representColumnsAsLetters() : letters_setting;
    return table;
}

} // namespace

PromptHighlights::PromptHighlights(CommandHost& host, const Workspace& workspace, ViewShell& shell)
    : m_host(host),
      m_workspace(workspace),
      m_shell(shell)
{
}

QString PromptHighlights::cellDataToString(Range range) const
{
    const PreviewTable table = previewTable(m_workspace.activeTable(),
                                            m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters));
    // This relies on the order of the index type values: those from IndexRaw to IndexHeader can be
    // converted, others give an empty text.
    if (!table || range.index_type < IndexRaw || range.index_type > IndexHeader)
        return QString();
    const Range header = table.document->rangeToHeader(range);
    if (header.kind == RangeKind::Row)
        return QStringLiteral("Row %1").arg(header.row1);
    if (header.kind != RangeKind::Column)
        return QString();
    if (!table.letters)
        return QStringLiteral("Column %1").arg(header.col1);
    // Letters name the visible position; a hidden column has none.
    const int model_col = table.document->modelColFromRawCol(rawFromHeaderIndex(header.col1, table.firstCol()), false);
    // With the second of three columns hidden, the third sits at model position 1 and takes the
    // letter of the second visible column.
    if (model_col < 0)
        return QString();
    return QStringLiteral("Column %1").arg(columnNumberToLetters(model_col));
}

QString PromptHighlights::getFilterResponseString(const FilterData& filter) const
{
    Range location = filter.location;
    const TableView* active = m_workspace.activeTable();
    // A raw location is changed to header numbers first; other index types go on as they are.
    if (active && active->document() && location.index_type == IndexRaw)
        location = active->document()->rangeRawToHeader(location);
    // Both texts are filled in by one arg call, so a "%1" inside the pattern is not taken for a
    // placeholder. A location that is neither row nor column leaves the part before the bar empty.
    return QStringLiteral("%1|%2").arg(cellDataToString(location), filter.pattern);
}

// Reads back what cellDataToString writes; the text is taken by value because the prefix is cut
// off in place.
Range PromptHighlights::stringToCellData(QString range_str) const
{
    static const QString row_prefix = QStringLiteral("Row ");
    static const QString col_prefix = QStringLiteral("Column ");
    if (range_str.startsWith(row_prefix)) {
        const int row = range_str.remove(row_prefix).toInt(nullptr, 10);
        return Range(row, RangeKind::Row, IndexHeader);
    }
    if (!range_str.startsWith(col_prefix))
        return Range(RangeKind::All);
    range_str.remove(col_prefix);
    const PreviewTable table = previewTable(m_workspace.activeTable(),
                                            m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters));
    int col = 0;
    // With headers 1, 2, 3 and column 2 hidden, "Column B" is the second visible column and gives
    // header number 3. Without a table there is nothing to map with, so the position itself is
    // kept; unreadable letters stay INT_MIN.
    if (table.letters) {
        const int position = columnLettersToNumber(range_str);
        col = position == INT_MIN ? INT_MIN : (table ? table.headerColOfModel(position) : position);
    } else {
        col = range_str.toInt(nullptr, 10);
    }
    return Range(col, RangeKind::Column, IndexHeader);
}

QString PromptHighlights::getCellInputInstructions() const
{
    const TableView* active = m_workspace.activeTable();
    // The same choice as in previewTable: the table's own headers decide, the setting only when no
    // table is active.
    const bool letters = active ? active->representColumnsAsLetters()
                                : m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters);
    QString text = tr("Examples:");
    // With letters shown, typed letters name a column; otherwise they only tell rows from columns.
    // A bare number is a row in both.
    if (letters) {
        text += tr("<br>• <b>25</b> -> Row 25, Current Column");
        text += tr("<br>• <b>A8</b> or <b>8a</b> -> Row 8, Column A");
        text += tr("<br>• <b>25 AB</b> or <b>ab25</b> or <b>ab, 25</b> -> Row 25, Column AB");
    } else {
        text += tr("<br>• <b>25</b> or <b>r25</b> or <b>row25</b> -> Row 25, Current Column");
        text += tr("<br>• <b>c8</b> or <b>col8</b> -> Column 8, Current Row");
        text += tr("<br>• <b>25 8</b> or <b>r25, c8</b> or <b>c8 25</b> -> Row 25, Column 8");
    }
    return text;
}

int PromptHighlights::getColUserFromGoToColResponseStr(QString str) const
{
    str = str.trimmed();
    // The cut is at the first ": ", so a column name may contain one itself: "3: Total: net"
    // leaves "3".
    const qsizetype label_end = str.indexOf(QStringLiteral(": "));
    if (label_end >= 0)
        str.truncate(label_end);
    const PreviewTable table = previewTable(m_workspace.activeTable(),
                                            m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters));
    if (table.letters) {
        const int position = columnLettersToNumber(str);
        // Unlike stringToCellData, this gives up without a table, since a bare position is not a
        // header number.
        if (position == INT_MIN || !table)
            return INT_MIN;
        return table.headerColOfModel(position);
    }
    // Takes out the thousands separator, which is whichever of the two characters is not the
    // decimal one: "1,234" reads as 1234, and so does "1.234" when the comma is the decimal
    // character. What is left must be a whole number.
    str.remove(m_host.hostSettings().getNumberFormat() == COMMA_DECIMAL ? QLatin1Char('.') : QLatin1Char(','));
    bool ok = false;
    const int col = str.toInt(&ok, 10);
    return ok ? col : INT_MIN;
}

bool PromptHighlights::highlightRangeFromUserResponse(const QString& response_str, Launcher* feedback_to)
{
    const PreviewTable table = previewTable(m_workspace.activeTable(),
                                            m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters));
    if (!table)
        return true;
    const Range main = table.document->mainCell();
    // A copy that is moved as a block by the distance from the main cell to the typed cell. With
    // the main cell at model row 4, rows 4 to 6 selected and the typed cell at row 10, the shift
    // is 6 and rows 10 to 12 are highlighted.
    RangeVector selection = table.document->selection();
    int row = UnsetReference;
    int col = UnsetReference;
    parseCellReference(&row, &col, response_str.trimmed(), table.letters, true);
    // The feedback goes to the prompt that asked, also while it is still being built.
    Launcher* launcher = feedback_to ? feedback_to : m_shell.launcher();
    if (launcher)
        launcher->setFeedbackText(cellReferenceText(row, col, table.letters));

    int model_row = table.modelRowOfHeader(row);
    int model_col = -1;
    if (col != UnsetReference)
        model_col = table.letters ? col : table.modelColOfHeader(col);
    // Nothing typed so far names a visible row or column, so an earlier highlight must not stay.
    if (model_row < 0 && model_col < 0) {
        table.view->clearHighlights();
        return true;
    }
    // A missing or hidden coordinate takes the main cell's, so typing a row alone moves the block
    // straight up or down.
    if (model_row < 0)
        model_row = main.row1;
    if (model_col < 0)
        model_col = main.col1;
    table.view->scrollToCell(model_row, model_col, true, false, 2);
    // Where the selected cells would land with the main cell on the typed cell.
    translateRanges(selection.ranges, model_row - main.row1, model_col - main.col1, false);
    table.view->setHighlightedRanges(std::move(selection));
    return true;
}

// Previews the block that the select-to prompt will select, so a number left out has to mean the
// same here as in its answer.
bool PromptHighlights::highlightFromMainCellToUserResponse(const QString& response_str)
{
    const PreviewTable table = previewTable(m_workspace.activeTable(),
                                            m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters));
    if (!table)
        return true;
    int row = UnsetReference;
    int col = UnsetReference;
    parseCellReference(&row, &col, response_str.trimmed(), false, true);
    // A number left out counts as the first raw row or column.
    int model_row = table.document->modelRowFromRawRow(
        row == UnsetReference ? 0 : rawFromHeaderIndex(row, table.firstRow()), false);
    int model_col = table.document->modelColFromRawCol(
        col == UnsetReference ? 0 : rawFromHeaderIndex(col, table.firstCol()), false);
    // The main cell is one corner and the typed cell the other, in any direction, hence the min
    // and max: a main cell at model row 5, column 3 and a typed cell at row 2, column 7 give rows
    // 2 to 5 and columns 3 to 7. A hidden typed row or column falls back to the main cell's.
    const Range main = table.document->mainCell();
    if (model_row < 0)
        model_row = main.row1;
    if (model_col < 0)
        model_col = main.col1;
    // One block range covers the same cells as one range per cell would.
    const Range block(std::min(main.row1, model_row), std::min(main.col1, model_col), std::max(main.row1, model_row),
                      std::max(main.col1, model_col), IndexModel);
    table.view->setHighlightedRanges(RangeVector({block}));
    return true;
}

bool PromptHighlights::highlightColFromUserResponse(const QString& response_str)
{
    const PreviewTable table = previewTable(m_workspace.activeTable(),
                                            m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters));
    if (!table)
        return true;
    // There is no return here: empty text clears the highlight and then goes on to the scroll
    // below.
    if (response_str.isEmpty())
        table.view->clearHighlights();
    const int col = getColUserFromGoToColResponseStr(response_str);
    // Text that names no column brings the first raw column back into view.
    if (col == INT_MIN) {
        table.view->scrollToCol(table.document->modelColFromRawCol(0, false), true, false);
        return true;
    }
    // The highlight takes a raw index but the scroll a visible position; the two differ once a
    // column before it is hidden.
    table.view->setHighlightedRanges(
        RangeVector({Range(rawFromHeaderIndex(col, table.firstCol()), RangeKind::Column, IndexRaw)}));
    table.view->scrollToCol(table.modelColOfHeader(col), true, false);
    return true;
}

bool PromptHighlights::highlightColLineFromUserResponse(const QString& response_str)
{
    const PreviewTable table = previewTable(m_workspace.activeTable(),
                                            m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters));
    if (!table)
        return true;
    const QString text = response_str.trimmed();
    // Both readers report unreadable text as INT_MIN, so one test serves letters and numbers.
    const int col = table.letters ? columnLettersToNumber(text) : readHeaderNumber(text);
    if (col == INT_MIN) {
        table.view->clearColLines();
        return true;
    }
    if (Launcher* launcher = m_shell.launcher())
        launcher->setFeedbackText(columnReferenceText(col, table.letters));
    // The scroll needs the visible position and the line the header number. Letters give the first
    // and numbers the second, so in each case the other one is derived.
    const int model_col = table.letters ? col : table.modelColOfHeader(col);
    const int header_col = table.letters ? table.headerColOfModel(col) : col;
    table.view->scrollToCol(model_col, true, false);
    // Only letters past the last column get here with INT_MIN; a typed number is passed to the
    // line as it is.
    if (header_col == INT_MIN)
        table.view->clearColLines();
    else
        table.view->setColLines({header_col});
    return true;
}

bool PromptHighlights::highlightRowLineFromUserResponse(const QString& response_str)
{
    const PreviewTable table = previewTable(m_workspace.activeTable(),
                                            m_host.hostSettings().getBool(SettingId::RepresentColumnsAsLetters));
    if (!table)
        return true;
    // Rows are numbered whatever the column setting, so there is no letters case here.
    const int row = readHeaderNumber(response_str);
    if (row == INT_MIN) {
        table.view->clearRowLines();
        return true;
    }
    if (Launcher* launcher = m_shell.launcher())
        launcher->setFeedbackText(rowReferenceText(row));
    // The scroll takes the model row, while the line below takes the header number just as typed.
    table.view->scrollToRow(table.modelRowOfHeader(row), true, false);
    table.view->setRowLines({row});
    return true;
}

void PromptHighlights::highlightRangeFromFilterString(const QString& response_str)
{
    TableView* active = m_workspace.activeTable();
    const TableDocument* document = active ? active->document() : nullptr;
    if (!document)
        return;
    // Reads the text that getFilterResponseString makes. Only the part before the first bar is the
    // location, so the pattern may contain bars too.
    const Range location = stringToCellData(response_str.section(QLatin1Char('|'), 0, 0));
    // Text with neither prefix comes back as All and fails both tests. The INT_MIN mark is caught
    // here so that it is never converted as if it were a column number.
    const bool readable = (location.kind == RangeKind::Row && location.row1 != INT_MIN) ||
                          (location.kind == RangeKind::Column && location.col1 != INT_MIN);
    const Range raw = readable ? document->rangeHeaderToRaw(location) : Range(RangeKind::All);
    if (raw.isValid())
        active->setHighlightedRanges(RangeVector({raw}));
    else
        active->clearHighlights();
}

QString PromptHighlights::makeCommandLauncherName(const Command& command)
{
    const QString name = commandNameTr(command.name);
    // The category is compared before translation; "-" stands for none. A category "Data" with the
    // name "Sort" gives "Data: Sort", each part translated on its own.
    if (command.category == QLatin1String("-"))
        return name;
    return QStringLiteral("%1: %2").arg(commandNameTr(command.category), name);
}
