// Values that do not come from each cell's own text: the main cell's text, a copy of the
// selection placed elsewhere, a date-time stamp, random numbers and an ID column.

#include "document/TableDocument.h"

#include "model/TableModel.h"
#include "model/undo/InsertLinesCommand.h"
#include "model/undo/SetModelDataCommand.h"

#include <QRegularExpression>
#include <QUndoStack>

#include <charconv>
#include <random>

namespace {

// Gives every range the one text that the model writes into all cells it covers.
void setSingleValue(RangeVector& ranges, const QString& text)
{
    for (Range& range : ranges.ranges) {
        range.value = text;
        // Swapping with an empty temporary gives the list's memory back too, which clear() would
        // keep. After this the range carries its text in value alone.
        std::vector<QVariant>().swap(range.values);
        std::vector<std::vector<QVariant>>().swap(range.block_values);
    }
}

// The number with the given significant digits in the shorter of fixed and scientific notation,
// independent of the process's C locale.
QString significantDigits(double value, int digits)
{
    // The callers ask for at most 5 digits, so the longest text has the form -1.2346e+308, 12
    // characters, and the buffer always has room. 1234567 with 5 digits becomes 1.2346e+06.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    // to_chars writes no terminating zero, so the length has to come from the returned end
    // pointer.
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// A given seed function makes the whole sequence repeatable, and it is called once per generator.
// Without one, the seed comes from the system's random device.
std::mt19937 seededGenerator(const std::function<quint32()>& seed)
{
    // An empty std::function tests false here; calling it would throw.
    if (seed)
        return std::mt19937(seed());
    std::random_device device;
    return std::mt19937(device());
}

// Moves the ranges by the offset, a negative start clamped at 0, keeping each range's extent:
// the values travel with the range, so its cells must still cover all of them (undo restores
// the cells the range covers).
void moveKeepingExtent(RangeVector& ranges, int rows, int cols)
{
    for (Range& range : ranges.ranges) {
        // The extent is measured before the move, because clamping the start at 0 would otherwise
        // shorten the range. Rows 2 to 4 moved by -3 start at 0 and must end at 2 to hold their
        // three values.
        const int height = range.row2 - range.row1;
        const int width = range.col2 - range.col1;
        // An open end is a marker, not a line number. Rebuilding it as start plus extent would
        // give some other number as soon as the start moves, so such an end stays as translate
        // leaves it.
        const bool openRows = range.row2 == RangeOpenEnd;
        const bool openCols = range.col2 == RangeOpenEnd;
        range.translate(rows, cols, false);
        if (range.kind == RangeKind::Cell)
            continue;
        if (!openRows)
            range.row2 = range.row1 + height;
        if (!openCols)
            range.col2 = range.col1 + width;
    }
}

// The targets, or the current selection when there are none.
RangeVector targetsOrSelection(const TableModel& model, RangeVector targets)
{
    return targets.ranges.empty() ? model.getSelection() : std::move(targets);
}

} // namespace

void TableDocument::copyMainCellContentsToSelectedCells()
{
    if (!m_model)
        return;
    RangeVector ranges = m_model->getSelection();
    const Range main = m_model->getMainCell();
    // The text is read once, before any command is pushed, so every selected range gets the same
    // text even when the main cell is among them.
    setSingleValue(ranges, m_model->data(m_model->index(main.row1, main.col1)).toString());
    pushCommand(new SetModelDataCommand(m_model, std::move(ranges), false, true));
}

// A coordinate of -1 keeps the copy in place along that axis; with both at -1 there is nothing to
// move. The target names the new place of the main cell, not of the selection's top-left corner.
void TableDocument::duplicateCellContentsTo(int row, int col)
{
    if (!m_model || (row == -1 && col == -1))
        return;
    const Range main = m_model->getMainCell();
    // With the main cell at row 2, column 1, a call with (5, -1) gives offsets 3 and 0. The whole
    // selection then moves down three rows, wherever the main cell lies in it.
    const int rowOffset = (row == -1 ? main.row1 : row) - main.row1;
    const int colOffset = (col == -1 ? main.col1 : col) - main.col1;
    const RangeVector selection = m_model->getSelection();
    RangeVector copy = selection;
    // The values must be fetched before the ranges move: afterwards the same ranges name the
    // target cells and would read those instead.
    m_model->fetchRangesValues(copy, true, false);
    moveKeepingExtent(copy, rowOffset, colOffset);
    // The copied area, without its values, is the selection after redo and undo.
    RangeVector area = selection;
    // The same move as for the copy, clamping included, so the new selection covers exactly the
    // cells that are written.
    moveKeepingExtent(area, rowOffset, colOffset);
    auto* command = new SetModelDataCommand(m_model, std::move(copy), selection, false, false);
    command->set_selection = true;
    command->setSelection(area);
    pushCommand(command);
}

// The caller supplies the finished text; no clock is read here. All targets therefore carry the
// same stamp.
void TableDocument::placeCurrentDateTimeStamp(QString text, RangeVector targets)
{
    if (!m_model)
        return;
    RangeVector ranges = targetsOrSelection(*m_model, std::move(targets));
    setSingleValue(ranges, text);
    pushCommand(new SetModelDataCommand(m_model, std::move(ranges), false, true));
}

void TableDocument::placeRandomIntegers(std::vector<std::pair<int, int>> ranges, std::vector<int> values,
                                    RangeVector targets)
{
    if (!m_model)
        return;
    targets = targetsOrSelection(*m_model, std::move(targets));
    // The pool: every whole number of each range in order, then the values; repeats weigh more.
    std::int64_t inRanges = 0;
    // The sum is done in 64 bits because a range over all int values holds 4294967296 numbers,
    // more than an int can count. A pair with high below low would give a negative size and counts
    // as 0.
    for (const auto& [low, high] : ranges)
        inRanges += std::max<std::int64_t>(0, std::int64_t(high) - low + 1);
    const std::int64_t pool = inRanges + std::int64_t(values.size());
    // An empty pool has to stop here, since a distribution from 0 to -1 is undefined and there
    // would be no number to draw.
    if (pool <= 0)
        return;
    std::mt19937 generator = seededGenerator(randomSeed);
    std::uniform_int_distribution<std::int64_t> draw(0, pool - 1);
    RangeVector cells = m_model->getSelection();
    // This form of the fetch fills the previous_ fields, and placeGeneratedValues takes the shape
    // of the new values from them.
    m_model->fetchRangesValues(cells, false, true);
    const int count = countRangeValues(cells);
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        // r is a position in the pool. For ranges 1 to 3 and 10 to 11 and the value 7, the pool is
        // 6: r = 4 passes the first range (total 3) and gives 10 + (4 - 3) = 11, while r = 5 lies
        // past both ranges and gives values[0], which is 7.
        const std::int64_t r = draw(generator);
        std::int64_t total = 0;
        bool found = false;
        for (const auto& [low, high] : ranges) {
            // This must be the same formula as in the pool count above, or r - inRanges could
            // point outside the values.
            const std::int64_t size = std::max<std::int64_t>(0, std::int64_t(high) - low + 1);
            if (total + size > r) {
                texts << QString::number(low + (r - total));
                found = true;
                break;
            }
            total += size;
        }
        if (!found)
            texts << QString::number(values[std::size_t(r - inRanges)]);
    }
    placeGeneratedValues(std::move(cells), std::move(targets), std::move(texts));
}

void TableDocument::placeRandomDecimalNumbers(std::vector<std::pair<double, double>> ranges, std::vector<double> values,
                                          RangeVector targets)
{
    if (!m_model || (ranges.empty() && values.empty()))
        return;
    targets = targetsOrSelection(*m_model, std::move(targets));
    std::mt19937 generator = seededGenerator(randomSeed);
    RangeVector cells = m_model->getSelection();
    m_model->fetchRangesValues(cells, false, true);
    const int count = countRangeValues(cells);
    QStringList texts;
    texts.reserve(count);
    if (!ranges.empty()) {
        // With ranges the typed values are not used.
        double length = 0;
        for (const auto& [low, high] : ranges)
            length += high - low;
        // The ranges are laid end to end on one line of this length, so a range is hit in
        // proportion to its width, not once per pair.
        std::uniform_real_distribution<double> draw(0.0, length);
        for (int i = 0; i < count; ++i) {
            const double x = draw(generator);
            double total = 0;
            // The fallback measures x from the start of the last range, for the case that rounding
            // leaves x past every range in the loop. For ranges 0 to 1 and 5 to 7 and x = 2.5 it
            // is 5 + (2.5 - (3 - 2)) = 6.5, the same as the loop finds.
            double value = ranges.back().first + (x - (length - (ranges.back().second - ranges.back().first)));
            for (const auto& [low, high] : ranges) {
                // The small allowance absorbs rounding in the running total, so an x that lies a
                // hair past a range's end still belongs to that range.
                if ((high - low) + 0.00001 >= x - total) {
                    value = low + (x - total);
                    break;
                }
                total += high - low;
            }
            texts << significantDigits(value, 5);
        }
    } else {
        // A value typed twice has two positions and so twice the chance. The list can't be empty
        // here, because the check at the top lets no call through with both lists empty.
        std::uniform_int_distribution<std::size_t> draw(0, values.size() - 1);
        for (int i = 0; i < count; ++i)
            texts << significantDigits(values[draw(generator)], 4);
    }
    placeGeneratedValues(std::move(cells), std::move(targets), std::move(texts));
}

// Deals the texts out in order: range by range, and within a block row by row. The cells must come
// with their previous_ fields fetched, since the number of new values per range is taken from
// those.
void TableDocument::placeGeneratedValues(RangeVector cells, RangeVector targets, QStringList texts)
{
    if (!m_model)
        return;
    qsizetype next = 0;
    // When the texts run out, the remaining cells get an empty QVariant rather than a read past
    // the end. Each text is moved out, so it can be taken just once.
    const auto take = [&]() -> QVariant { return next < texts.size() ? QVariant(std::move(texts[next++])) : QVariant(); };
    for (Range& range : cells.ranges) {
        switch (range.kind) {
        case RangeKind::Cell:
            range.value = take();
            break;
        case RangeKind::Row:
        case RangeKind::Column:
            range.values.resize(range.previous_values.size());
            for (QVariant& value : range.values)
                value = take();
            break;
        case RangeKind::Block: {
            // The first row sets the width for all rows of the block. A block without rows must
            // not reach front(), which is undefined on an empty vector.
            const std::size_t width = range.previous_block_values.empty() ? 0 : range.previous_block_values.front().size();
            range.block_values.assign(range.previous_block_values.size(), std::vector<QVariant>(width));
            for (auto& line : range.block_values)
                for (QVariant& value : line)
                    value = take();
            break;
        }
        default:
            break;
        }
    }
    auto* command = new SetModelDataCommand(m_model, std::move(cells), false, false);
    command->set_selection = true;
    command->setSelection(targets);
    pushCommand(command);
}

void TableDocument::addIdColumn(int first_id)
{
    if (!m_model)
        return;
    const RangeVector selection = m_model->getSelection();
    // The inserted column, the inserted rows if needed and the written ids form one step to undo.
    // Every path from here on has to reach endMacro.
    m_undoStack->beginMacro(QStringLiteral("Add ID Column"));
    auto* insertCol = new InsertColsCommand(m_model, RangeVector({Range(0, RangeKind::Column, IndexModel)}), 1, true, true);
    insertCol->setSelection(selection);
    pushCommand(insertCol);
    // Even a table without header rows gets one row for the title, so the ids start at row 1 at
    // the earliest.
    const int headerRows = std::max(1, m_model->num_header_rows);
    if (m_model->rowCount() < headerRows) {
        auto* insertRows = new InsertRowsCommand(m_model, RangeVector({Range(0, 0, IndexModel)}),
                                                 headerRows - m_model->rowCount(), true, true);
        insertRows->setSelection(selection);
        pushCommand(insertRows);
    }
    Range column(0, RangeKind::Column, IndexModel);
    // The range starts at the last header row so that its first value, the title, lands there and
    // the ids begin in the first data row. With 2 header rows and 5 model rows the values are the
    // title for row 1 and three ids for rows 2 to 4.
    column.row1 = headerRows - 1;
    // Counted after the inserts above, which may have added rows.
    const int ids = std::max(0, m_model->rowCountModel() - headerRows);
    column.values.reserve(std::size_t(ids) + 1);
    column.values.emplace_back(QStringLiteral("ID"));
    // Adding in 64 bits keeps a first_id near the top of the int range from overflowing.
    for (int i = 0; i < ids; ++i)
        column.values.emplace_back(QString::number(std::int64_t(first_id) + i));
    pushCommand(new SetModelDataCommand(m_model, RangeVector({column}), false, true));
    m_undoStack->endMacro();
}

namespace {

// The column of the header row titled "ID" in any case; -1 without one.
qsizetype idColumnOf(const QStringList& titles)
{
    // Built once and reused by later calls. The whole title must match: "Id" is found, "ID no" is
    // not. With several matches the first column counts.
    static const QRegularExpression idTitle(QStringLiteral("^id$"), QRegularExpression::CaseInsensitiveOption);
    return titles.indexOf(idTitle);
}

} // namespace

bool TableDocument::hasIdColumn() const
{
    return m_model && idColumnOf(m_model->getHeaderRowValues()) >= 0;
}

// Existing ids stay as they are and only empty cells get new ones, counting on from the largest. A
// column with 3, empty, x, 7, empty becomes 3, 8, x, 7, 9.
void TableDocument::addOrUpdateIdColumn()
{
    if (!m_model)
        return;
    const qsizetype col = idColumnOf(m_model->getHeaderRowValues());
    const int lastRow = m_model->rowCountModel() - 1;
    const int firstRow = std::max(1, m_model->num_header_rows);
    if (col < 0 || lastRow < firstRow)
        return;
    Range range(firstRow, int(col), lastRow, int(col), IndexModel);
    // As a column the range delivers its cells as the flat list in values, which both loops below
    // walk.
    range.kind = RangeKind::Column;
    m_model->fetchRangeValues(range, true, false);
    // Starting at -1 makes the first new id 0 when the column holds no usable number.
    long long max = -1;
    for (const QVariant& value : range.values) {
        bool ok = false;
        const long long id = value.toString().toLongLong(&ok, 10);
        // Texts that are not whole numbers, and negative numbers, do not take part in the maximum.
        if (ok && id >= 0)
            max = std::max(max, id);
    }
    bool changed = false;
    for (QVariant& value : range.values) {
        // Only a truly empty text is filled; a cell holding a space keeps it.
        if (!value.toString().isEmpty())
            continue;
        value = QString::number(++max);
        changed = true;
    }
    auto* command = new SetModelDataCommand(m_model, RangeVector({range}), false, true);
    // The command is pushed even when no cell was empty; the flag then tells it that nothing
    // changed.
    command->has_effect = changed;
    pushCommand(command);
}
