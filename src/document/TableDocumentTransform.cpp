// Text transformations of the selected cells: case forms, trimming, parts of texts, numbers,
// date-times, appending, prepending and series. Each is one value command on the undo stack.

#include "document/TableDocument.h"

#include "core/AsciiBytes.h"
#include "core/DateTimeUtils.h"
#include "core/NumberUtils.h"
#include "core/FileParameters.h"
#include "core/TextUtils.h"
#include "document/CellLineRanges.h"
#include "model/TableModel.h"
#include "model/undo/CellBytesEditCommand.h"
#include "model/undo/SetModelDataCommand.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace {

using TextFunction = std::function<QString(QString)>;
// Rewrites a text in place; true when it changed.
using TextEdit = std::function<bool(QString&)>;

// A text function as an edit. Every text function keeps an empty text empty, so empty cells
// are passed over.
TextEdit asEdit(TextFunction fn)
{
    return [fn = std::move(fn)](QString& text) {
        if (text.isEmpty())
            return false;
        const QString before = text; // shared, not copied
        text = fn(std::move(text));
        // A function that changes nothing mostly hands back the same shared text.
        return !text.isSharedWith(before) && text != before;
    };
}

// The value command of a rewrite: the old texts are read by the command, and the selection
// after redo and undo is the given one (set here, so that the command's value lists are not
// copied into it).
void pushValueCommand(TableDocument& document, TableModel* model, RangeVector ranges, const RangeVector& selection,
                      bool changed)
{
    auto* command = new SetModelDataCommand(model, std::move(ranges), false, true);
    command->set_selection = true;
    command->setSelection(selection);
    command->has_effect = changed;
    document.pushCommand(command);
}

// Whether every byte below 0x80 is the ASCII character of that code in the encoding, whatever
// bytes stand beside it: then an ASCII cell's text is its bytes.
bool asciiBytesAreAscii(EncodingType encoding)
{
    return encoding == EncodingType::UTF8 || (encoding >= EncodingType::ISO_8859_1 && encoding <= EncodingType::WINDOWS_1258)
        || encoding == EncodingType::KOI8_U || encoding == EncodingType::KOI8_R;
}

// The bytes form of an edit: sets *out to the cell's new bytes and returns whether they differ
// (with out null, only whether they would). A cell's text ends at its first NUL (the grid
// shows that part, and the text form edits it): the case shifts change the bytes before it and
// keep those after it.
using AsciiEdit = bool (*)(std::string_view old, CharVec* out);

template <char From, char To>
bool shiftAsciiCase(std::string_view old, CharVec* out)
{
    const std::size_t shown = std::min(old.find('\0'), old.size());
    const auto first = std::find_if(old.begin(), old.begin() + shown, [](char c) { return c >= From && c <= To; });
    if (first == old.begin() + shown)
        return false;
    if (!out)
        return true;
    // The bytes out already has room for are used again: the command's redo passes the same
    // out for cell after cell.
    out->resize(old.size());
    std::memcpy(out->data(), old.data(), old.size());
    char* bytes = out->data();
    std::size_t i = std::size_t(first - old.begin());
    // Eight bytes at a time, as a redo shifts every cell of a column again. A byte's low seven
    // bits plus a constant set its top bit when they reach From (or pass To) without carrying
    // into the next byte; a byte past ASCII is no letter.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kTops = 0x8080808080808080ull;
    for (; i + 8 <= shown; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        const std::uint64_t low = word & ~kTops;
        const std::uint64_t fromOn = low + kOnes * std::uint64_t(0x80 - From);
        const std::uint64_t pastTo = low + kOnes * std::uint64_t(0x80 - To - 1);
        word ^= (fromOn & ~pastTo & ~word & kTops) >> 2;
        std::memcpy(bytes + i, &word, 8);
    }
    for (; i < shown; ++i)
        if (bytes[i] >= From && bytes[i] <= To)
            bytes[i] = char(bytes[i] ^ 0x20);
    return true;
}

// The rewrite frame: every cell the selection covers, open ends reaching the grid's end, as
// one undo step that keeps the changed cells only. A cell is decoded, edited and encoded
// again; with an ASCII form, an ASCII cell of an encoding that keeps ASCII as it is is
// rewritten as bytes instead, to the same result. A cell whose bytes its text does not give
// back (bytes invalid in the encoding, or bytes after a NUL) would lose them that way: it gets
// the ASCII form, which changes ASCII letters only, or stays as it is.
//
// The cells are edited by several threads at once. The text edits keep nothing between calls
// and share only constants (their captures, function-local constant tables, patterns and
// locales); UTF-8 is decoded and encoded by QString itself. A codec is one object shared by
// every cell, and Qt promises its conversions only to be reentrant: a file in another
// encoding keeps its edits on one thread.
void rewriteSelection(TableDocument& document, TableModel* model, const TextEdit& edit, AsciiEdit ascii = nullptr)
{
    if (!model)
        return;
    const RangeVector selection = model->getSelection();
    const TableData& data = model->tableData();
    const EncodingType encoding = data.format().encoding;
    QTextCodec* codec = data.textCodec();
    if (!asciiBytesAreAscii(encoding))
        ascii = nullptr;
    // The command keeps the edit to make the new bytes again at each redo.
    auto cellEdit = [ascii, encoding, codec, edit](std::string_view old, CharVec* out) {
        if (ascii && isAsciiBytes(old))
            return ascii(old, out);
        QString text = bytesToString(old.data(), qsizetype(old.size()), encoding, codec);
        if (stringToBytes(text, encoding, codec).view() != old)
            return ascii ? ascii(old, out) : false;
        if (!edit(text))
            return false;
        if (out)
            *out = stringToBytes(text, encoding, codec);
        return true;
    };
    const auto threads = encoding == EncodingType::UTF8 || !codec ? CellBytesEditCommand::EditThreads::Many
                                                                  : CellBytesEditCommand::EditThreads::One;
    document.pushCommand(new CellBytesEditCommand(model, selection, selection, std::move(cellEdit), threads));
}

// The selected cells inside the data (open ends stop at the last data row and column), the
// first limit of them in reading order, each set to fn(its text, its reading index).
void rewriteSelectedLines(TableDocument& document, TableModel* model, bool with_texts, std::int64_t limit,
                          const std::function<QString(const QString&, std::int64_t)>& fn)
{
    if (!model || limit <= 0)
        return;
    const RangeVector selection = model->getSelection();
    std::vector<ReadingOrder> order;
    RangeVector ranges = cellLineRanges(model->selectedCellBands(selection, false), limit, order);
    if (ranges.ranges.empty())
        return;
    if (with_texts)
        model->fetchRangesValues(ranges, true, false);
    bool changed = false;
    for (std::size_t i = 0; i < ranges.ranges.size(); ++i) {
        Range& range = ranges.ranges[i];
        if (!with_texts)
            sizeLineValues(range);
        forEachLineValue(range, order[i], [&](QVariant& value, std::int64_t index) {
            QString& text = valueText(value);
            QString next = fn(text, index);
            changed = changed || next != text;
            text = std::move(next);
        });
    }
    pushValueCommand(document, model, std::move(ranges), selection, changed);
}

} // namespace

// The case mappings and trimming test for a change first and then convert the decoded text,
// which nothing else shares, in place: no second text per cell. An ASCII cell's case is
// shifted in its bytes.
void TableDocument::lowerCase()
{
    rewriteSelection(
        *this, m_model,
        [](QString& text) {
            if (text.isLower())
                return false;
            text = std::move(text).toLower();
            return true;
        },
        shiftAsciiCase<'A', 'Z'>);
}

void TableDocument::upperCase()
{
    rewriteSelection(
        *this, m_model,
        [](QString& text) {
            if (text.isUpper())
                return false;
            text = std::move(text).toUpper();
            return true;
        },
        shiftAsciiCase<'a', 'z'>);
}

void TableDocument::titleCase() { rewriteSelection(*this, m_model, asEdit(toTitleCase)); }
void TableDocument::lowerCamelCase() { rewriteSelection(*this, m_model, asEdit(toCamelCase)); }
void TableDocument::upperCamelCase() { rewriteSelection(*this, m_model, asEdit(toPascalCase)); }
void TableDocument::lowerSnakeCase() { rewriteSelection(*this, m_model, asEdit(toSnakeCase)); }
void TableDocument::upperSnakeCase() { rewriteSelection(*this, m_model, asEdit(toUpperSnakeCase)); }
void TableDocument::convertToAcronym() { rewriteSelection(*this, m_model, asEdit(toAcronym)); }

void TableDocument::trimSelectedCells()
{
    rewriteSelection(*this, m_model, [](QString& text) {
        const qsizetype size = text.size();
        text = std::move(text).trimmed();
        return text.size() != size;
    });
}

void TableDocument::removeLeadingZeros() { rewriteSelection(*this, m_model, asEdit(::removeLeadingZeros)); }

void TableDocument::keepOnlyLeftPart(int length)
{
    rewriteSelection(*this, m_model, asEdit([length](QString text) { return keepLeftPart(std::move(text), length); }));
}

void TableDocument::keepOnlyMiddlePart(int index, int count)
{
    rewriteSelection(*this, m_model,
                     asEdit([index, count](QString text) { return keepMiddlePart(std::move(text), index, count); }));
}

void TableDocument::keepOnlyRightPart(int length)
{
    rewriteSelection(*this, m_model, asEdit([length](QString text) { return keepRightPart(std::move(text), length); }));
}

void TableDocument::setNumDecimals(int decimals)
{
    rewriteSelection(*this, m_model,
                     asEdit([decimals](QString text) { return setDecimalPlaces(std::move(text), decimals); }));
}

void TableDocument::setNumDigits(int digits)
{
    rewriteSelection(*this, m_model, asEdit([digits](QString text) { return padLeadingZeros(std::move(text), digits); }));
}

void TableDocument::convertNumberFormat(int from_format, int to_format)
{
    // An empty result means the text is no number to convert: the cell keeps it.
    rewriteSelection(*this, m_model, asEdit([from_format, to_format](QString text) {
        QString converted = convertDecimalSeparator(text, from_format, to_format);
        return converted.isEmpty() ? text : converted;
    }));
}

void TableDocument::convertDateTimeFormat(int from_kind, int to_kind, QString from_format, QString to_format)
{
    rewriteSelection(*this, m_model, asEdit([=](QString text) {
        QString converted = convertDateTimeCell(text, from_kind, to_kind, from_format, to_format);
        return converted.isEmpty() ? text : converted;
    }));
}

void TableDocument::appendCellContents(QString text)
{
    rewriteSelectedLines(*this, m_model, true, INT64_MAX,
                         [&text](const QString& cell, std::int64_t) { return cell + text; });
}

void TableDocument::prependCellContents(QString text)
{
    rewriteSelectedLines(*this, m_model, true, INT64_MAX,
                         [&text](const QString& cell, std::int64_t) { return text + cell; });
}

void TableDocument::fillSeries(QString pattern, bool prepend, bool append)
{
    if (!m_model)
        return;
    const QStringList items = generateSeries(pattern, m_model->numSelectedCells());
    // No items (an empty or blank pattern): nothing to write, and no undo step.
    if (items.isEmpty())
        return;
    const auto item = [&items](std::int64_t index) -> const QString& { return items.at(qsizetype(index)); };
    if (prepend)
        rewriteSelectedLines(*this, m_model, true, items.size(),
                             [&](const QString& cell, std::int64_t k) { return item(k) + cell; });
    else if (append)
        rewriteSelectedLines(*this, m_model, true, items.size(),
                             [&](const QString& cell, std::int64_t k) { return cell + item(k); });
    else
        rewriteSelectedLines(*this, m_model, false, items.size(),
                             [&](const QString&, std::int64_t k) { return item(k); });
}
