// Filters: running them (inline or on the worker), matching one text, and number terms.

#include "model/TableModel.h"

#include "core/DecimalNumber.h"
#include "core/ValueCompare.h"
#include "model/TableModelWorker.h"

#include <QEventLoop>

#include <algorithm>
#include <optional>

namespace {

// Runs the table's row and column filters, decides whether one text passes a filter, and compares
// the numbers in filter terms. A run stores the new list, gathers the lines that fail into two
// hidden lists (inline, or for column filters on the worker while a nested event loop waits), then
// has them applied as hidden lines and refreshes the layout. Matching descends from a filter to
// its groups, from a group to its terms and from a term to its pieces. The rest brings number
// texts into one normal form, waits for worker answers and turns auto-fit and scroll requests into
// signals.
constexpr Context FiltersContext = Context(0x4000);

// Depends on the enum order: the number operators must stay together from Less to Between, because
// an operator placed inside that span would be compared as a number.
bool isNumberPiece(const FilterTerm& piece) { return piece.op >= FilterTerm::Less && piece.op <= FilterTerm::Between; }

} // namespace

void TableModel::setFilters(std::vector<FilterData> new_filters, bool apply, bool threaded)
{
    // Without apply the list is only stored, and the lines hidden by the last run stay hidden.
    if (apply) {
        applyColumnFiltersBlocking(std::move(new_filters), hidden_rows, hidden_cols, threaded);
        return;
    }
    filters = std::move(new_filters);
    emit updateStatusBarSignal();
}

void TableModel::applyColumnFiltersBlocking(std::vector<FilterData> new_filters, std::vector<int> hidden_rows_,
                                            std::vector<int> hidden_cols_, bool threaded)
{
    // Kept so that a cancelled run can leave the model as it was.
    std::vector<FilterData> previousFilters = filters;
    std::vector<int> previousRows = rows_hidden_by_filters;
    std::vector<int> previousCols = cols_hidden_by_filters;

    filters = std::move(new_filters);
    emit updateStatusBarSignal();
    // The context follows the list and not its effect: a list that holds only switched-off filters
    // still counts as filtered.
    if (filters.empty())
        emit removeContextSignal(FiltersContext);
    else
        emit addContextSignal(FiltersContext);
    // collectFilteredLines appends to its output, so results of the last run have to go first.
    rows_hidden_by_filters.clear();
    cols_hidden_by_filters.clear();

    // A row filter reads one row and hides columns. It runs inline even when threaded is set, and
    // with no progress callback it cannot be stopped midway, so the return value is not needed.
    for (const FilterData& filter : filters)
        if (filter.location.kind == RangeKind::Row)
            collectFilteredLines(filter, nullptr, cols_hidden_by_filters, {});

    const bool anyColumnFilter = std::any_of(filters.begin(), filters.end(),
                                             [](const FilterData& f) { return f.location.kind == RangeKind::Column; });
    if (anyColumnFilter && !threaded) {
        // The filters share one output list and do not see what an earlier one hid, so a row that
        // fails two filters is appended twice.
        for (const FilterData& filter : filters)
            if (filter.location.kind == RangeKind::Column)
                collectFilteredLines(filter, nullptr, rows_hidden_by_filters, {});
    } else if (anyColumnFilter) {
        setCancelState(cancel_flag, cancel_mutex);
        std::vector<int> result;
        {
            // The inner block ends the busy scope before applyHiddenCols and applyHiddenRows run
            // below; both return without doing anything while the model is busy.
            BusyScope guard(*this);
            QEventLoop loop;
            // Connected before the request goes out, so that the end signal has a receiver
            // whenever it comes.
            connect(this, &TableModel::endApplyColumnFiltersLoopSignal, &loop, &QEventLoop::quit);
            // The receiver gets pointers to locals and to the filters member. They stay valid
            // because this function does not return before the loop ends, and the filter list must
            // not be replaced during that time.
            emit applyColumnFiltersSignal(&result, &filters, this, &hidden_rows_, &hidden_cols_);
            loop.exec();
        }
        // The hidden sets of the data layer have not been touched yet, so putting the three lists
        // back is enough. The context was already announced for the new list and has to be
        // announced again for the old one.
        if (isCancelled()) {
            filters = std::move(previousFilters);
            rows_hidden_by_filters = std::move(previousRows);
            cols_hidden_by_filters = std::move(previousCols);
            if (filters.empty())
                emit removeContextSignal(FiltersContext);
            else
                emit addContextSignal(FiltersContext);
            emit updateStatusBarSignal();
            return;
        }
        rows_hidden_by_filters = std::move(result);
    }

    // Both axes are applied without a refresh of their own, so one refreshLayout call serves the
    // two.
    applyHiddenCols(false);
    applyHiddenRows(false);
    refreshLayout();
    emit concealedChangedSignal();
    emit updateStatusBarSignal();
}

// Appends the raw index of each line after the headers whose text fails the filter. A column
// filter reads one column and yields rows; a row filter reads one row and yields columns. The
// result is false only when progress asks to stop, and out then keeps what was found so far.
bool TableModel::collectFilteredLines(const FilterData& filter, const std::vector<int>* skip_sorted,
                                      std::vector<int>& out, const std::function<bool(int, int)>& progress) const
{
    // A filter switched off in the filter manager stays in the list and hides nothing.
    if (!filter.option5)
        return true;
    const bool columnFilter = filter.location.kind == RangeKind::Column;
    // One copy per run: number pieces rewrite their bounds, and the exempt list is bisected.
    FilterData own = filter;
    std::sort(own.exemptIndexes.begin(), own.exemptIndexes.end());
    // The pattern is about to be matched against many lines, so it is compiled up front.
    if (own.isRegex)
        own.regex.optimize();
    const auto listed = [](const std::vector<int>& sorted, int v) {
        return std::binary_search(sorted.begin(), sorted.end(), v);
    };
    // Starting behind the header lines keeps a filter from hiding them: with one header row, the
    // first row tested is raw row 1.
    const int first = columnFilter ? num_header_rows : num_header_cols;
    const int end = columnFilter ? table_data.numRawRows() : table_data.numRawCols();
    for (int i = std::max(first, 0); i < end; ++i) {
        if (progress && !progress(i - first, end - first))
            return false;
        // Such a line is neither tested nor added, so an exempt line stays visible even if its
        // text fails. skip_sorted must be in ascending order because it is bisected.
        if ((skip_sorted && listed(*skip_sorted, i)) || listed(own.exemptIndexes, i))
            continue;
        const QString text = (columnFilter ? table_data.getDataRaw(i, own.location.col1)
                                           : table_data.getDataRaw(own.location.row1, i))
                                 .toString();
        if (!textMatchesFilter(own, text))
            out.push_back(i);
    }
    return true;
}

// The outcome goes into exemptIndexes, not into the returned list, which is empty. Each line of
// the model that fails a filter now becomes exempt from it, so a later run will not hide that
// line.
RangeVector TableModel::computeFilteredRows()
{
    for (FilterData& filter : filters) {
        const bool columnFilter = filter.location.kind == RangeKind::Column;
        if (!columnFilter && filter.location.kind != RangeKind::Row)
            continue;
        const int count = columnFilter ? table_data.numModelRows() : table_data.numModelCols();
        for (int m = 0; m < count; ++m) {
            // Exempt lines are kept as raw indices because collectFilteredLines compares them with
            // raw lines; model positions shift when lines are hidden.
            const int raw = columnFilter ? table_data.rawRowFromModelRow(m) : table_data.rawColFromModelCol(m);
            const QString text = (columnFilter ? table_data.getDataRaw(raw, filter.location.col1)
                                               : table_data.getDataRaw(filter.location.row1, raw))
                                     .toString();
            if (!textMatchesFilter(filter, text))
                filter.exemptIndexes.push_back(raw);
        }
    }
    return RangeVector();
}

// Groups are alternatives, and the terms inside a group must all hold: {A, B} and {C} pass a text
// when A and B hold, or when C does. A filter without groups passes nothing, while an empty group
// passes everything.
bool TableModel::textMatchesFilter(const FilterData& filter, const QString& text) const
{
    // A match anywhere in the text is enough unless the pattern has anchors. caseSensitive is not
    // read on this path, so case handling depends on the options of the expression itself.
    if (filter.isRegex)
        return filter.regex.match(text).hasMatch();
    const Qt::CaseSensitivity cs = filter.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const auto& group : filter.terms) {
        bool all = true;
        for (const auto& term : group) {
            if (!termHolds(term, text, cs)) {
                all = false;
                break;
            }
        }
        if (all)
            return true;
    }
    return false;
}

// Walks the pieces from left to right, with pos marking where the previous one ended. The first
// piece must start the text and the last must end it; an empty text piece at either end lifts that
// demand. The pieces "", "red", "" on "dark red wine" skip the first, find "red" at 5, move pos to
// 8 and skip the last, so the term holds.
bool TableModel::termHolds(const std::vector<FilterTerm>& term, const QString& text, Qt::CaseSensitivity cs) const
{
    // An empty term fails before negation is looked at, and with it fails its whole group.
    if (term.empty())
        return false;
    // Only the first piece is asked for the negation, and it applies to the term as a whole.
    const bool neg = term.front().negated;
    const int n = int(term.size());
    // A lone number piece compares the whole text. Text that is no number compares false, so the
    // negated form lets it through.
    if (n == 1 && isNumberPiece(term.front())) {
        QString copy = text;
        FilterTerm piece = term.front();
        return compareNumberTerm(copy, piece) != neg;
    }
    int pos = 0;
    bool passed = true;
    for (int i = 0; i < n && passed; ++i) {
        const FilterTerm& piece = term[std::size_t(i)];
        // Skipped only among several pieces. As the sole piece, an empty text is found at 0 and
        // must also end the text, so it matches empty cells alone.
        if (n > 1 && piece.op == FilterTerm::Text && piece.value.isEmpty())
            continue;
        int found;
        if (piece.op == FilterTerm::Text) {
            found = text.indexOf(piece.value, pos, cs);
            if (found != -1)
                pos = found + int(piece.value.size());
        } else {
            // The first match at or after pos, which may be empty: the number that begins
            // exactly where the previous piece ended.
            const QRegularExpressionMatch match = number_regex.match(text, pos);
            found = match.hasMatch() ? int(match.capturedStart()) : -1;
            if (found != -1) {
                QString number = match.captured(QStringLiteral("num"));
                FilterTerm bound = piece;
                const bool ok = match.hasCaptured(QStringLiteral("num")) && compareNumberTerm(number, bound);
                // A negated term goes on as though a failing number piece had matched.
                if (!ok && !neg)
                    return false;
                pos += int(match.capturedLength(QStringLiteral("num")));
            }
        }
        if (found == -1 || (i == 0 && found != 0) || (i == n - 1 && pos != int(text.size())))
            passed = false;
    }
    return passed != neg;
}

// Reads the text once and compares it with one or two bounds. Text that cannot be read as a number
// fails each number operator, while a Text piece asks for exact equality, case included.
bool TableModel::compareNumberTerm(QString& text, FilterTerm& piece) const
{
    if (piece.op == FilterTerm::Text)
        return text == piece.value;
    const int limit = max_double_compare_length;
    // One long operand moves the whole comparison to decimals, so the text and its bounds are read
    // the same way.
    const bool asDoubles = text.size() <= limit && piece.value.size() <= limit &&
                           (piece.op != FilterTerm::Between || piece.value2.size() <= limit);
    // Longer texts hold more digits than a double keeps: they compare exactly as decimals.
    // An unreadable bound counts as 0 on both roads.
    double value = 0.0;
    std::optional<DecimalNumber> exact;
    if (asDoubles) {
        bool ok = false;
        value = text.toDouble(&ok);
        if (!ok)
            return false;
    } else {
        exact = DecimalNumber::read(text);
        if (!exact)
            return false;
    }
    const auto compare = [&](const QString& bound) {
        if (asDoubles)
            return compareDoubles(value, bound.toDouble());
        return exact->compare(DecimalNumber::read(bound).value_or(DecimalNumber()));
    };
    // The result is 0 for equal, 1 when the text's number is below the bound and 2 when it is
    // above: 5 against 8 gives 1, so Less holds.
    const int cmp = compare(piece.value);
    switch (piece.op) {
    case FilterTerm::Less:
        return cmp == 1;
    case FilterTerm::AtMost:
        return cmp == 1 || cmp == 0;
    case FilterTerm::Greater:
        return cmp == 2;
    case FilterTerm::AtLeast:
        return cmp == 2 || cmp == 0;
    case FilterTerm::Between: {
        // With bounds 10 and 3, the number 5 gives 1 and then 2, which the second half accepts;
        // bounds 3 and 10 give 2 and then 1 and pass by the first.
        const int cmp2 = compare(piece.value2);
        // Between the two bounds, both included, whichever is the larger.
        return (cmp != 1 && cmp2 != 2) || (cmp != 2 && cmp2 != 1);
    }
    default:
        return false;
    }
}

// Rewrites a number as sign, one digit, point, further digits and signed exponent, so that equal
// values written differently get the same text. "1234.50" becomes "+1.2345E+3" and "0.0045"
// becomes "+4.5E-3".
void TableModel::normalizeNumberText(QString& text)
{
    static const QRegularExpression normalised(QStringLiteral("^(\\+|-)(\\d\\.\\d+)E(\\+|-)\\d+$"));
    if (normalised.match(text).hasMatch())
        return;
    text = text.toUpper();
    bool strip = true;
    bool pointFirst = false;
    bool pointLater = false;
    bool digitFound = false;
    // Starts at -1 so that the first digit before the point brings it to 0; "123" ends at 2.
    int exponent = -1;
    qsizetype ePos = -1;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar ch = text.at(i);
        if (i == 0) {
            if (ch != QLatin1Char('-') && ch != QLatin1Char('+'))
                text.insert(0, QLatin1Char('+'));
            i = 1;
            continue;
        }
        if (strip && ch == QLatin1Char('0')) {
            text.remove(i, 1);
            continue;
        }
        if (ch.isDigit() && !pointLater && !digitFound) {
            strip = false;
            if (!pointFirst) {
                ++exponent;
            } else if (ch == QLatin1Char('0')) {
                // Zeros between a leading point and the first significant digit only shift
                // the exponent; keeping them would make equal numbers compare unequal.
                --exponent;
                text.remove(i, 1);
                continue;
            } else {
                digitFound = true;
            }
        } else if (ch == QLatin1Char('.')) {
            text.remove(i, 1);
            // Leading zeros are gone by now, so a point right after the sign means that no
            // significant digit stood before it.
            if (i == 1)
                pointFirst = true;
            else
                pointLater = true;
            strip = false;
            continue;
        } else if (ch == QLatin1Char('E')) {
            bool ok = false;
            const int more = text.mid(i + 1).toInt(&ok);
            // An exponent in the input is added to the one counted from the digits: "12E3" has 1
            // from its digits and becomes "+1.2E+4".
            exponent += ok ? more : 0;
            text.truncate(i + 1);
            ePos = i;
            break;
        } else {
            strip = false;
        }
        ++i;
    }
    // Only the sign is left when all digits were leading zeros, so zero gets a fixed form.
    if (text.size() == 1) {
        text = QStringLiteral("+0.0E+0");
        return;
    }
    if (ePos < 0) {
        text.append(QLatin1Char('E'));
        ePos = text.size() - 1;
    }
    if (exponent >= 0)
        text.append(QLatin1Char('+'));
    text.append(QString::number(exponent));
    text.insert(2, QLatin1Char('.'));
    ++ePos;
    // A single digit has nothing after the inserted point, so a zero is added: "5" gives
    // "+5.0E+0". Otherwise trailing zeros are dropped down to the first decimal, which stays.
    if (ePos == 3) {
        text.insert(3, QLatin1Char('0'));
    } else {
        qsizetype k = ePos - 1;
        while (k > 3 && text.at(k) == QLatin1Char('0')) {
            text.remove(k, 1);
            --k;
        }
    }
}

// Holds the caller but keeps events running: the request leaves as a signal, a local loop waits
// for the end signal, and the answer is read from the worker object.
std::vector<int> TableModel::getEdgeIndexesOfSortedColumns(std::vector<int> cols, bool include_end_index)
{
    QEventLoop loop;
    connect(this, &TableModel::endGetEdgeIndexesOfSortedColumnsLoopSignal, &loop, &QEventLoop::quit);
    emit getEdgeIndexesOfSortedColumnsSignal(std::move(cols), include_end_index, this);
    loop.exec();
    return worker->edge_indexes;
}

bool TableModel::isColumnAllNumbers(int col)
{
    // Other events are handled while the loop waits; the busy scope makes requests that check busy
    // turn back meanwhile.
    BusyScope guard(*this);
    QEventLoop loop;
    connect(this, &TableModel::endIsColumnAllNumbersSignal, &loop, &QEventLoop::quit);
    emit isColumnAllNumbersSignal(col, this);
    loop.exec();
    return worker->all_numbers;
}

void TableModel::onGetModelWithColSubsetFinished(bool complete)
{
    Q_UNUSED(complete);
    // Set before the signal, so that code waiting on the loop finds the flag set when it wakes.
    sub_model_complete = true;
    emit endGetModelWithColModelSubsetLoopSignal();
}

void TableModel::onGetEdgeIndexesOfSortedColumnsFinished(bool completed)
{
    Q_UNUSED(completed);
    emit endGetEdgeIndexesOfSortedColumnsLoopSignal();
}

void TableModel::onIsColumnAllNumbersFinished(bool completed)
{
    Q_UNUSED(completed);
    emit endIsColumnAllNumbersSignal();
}

// A cancelled run ends the loop in the same way as a finished one; applyColumnFiltersBlocking
// tells them apart through isCancelled().
void TableModel::onApplyColumnFiltersFinished(bool completed)
{
    Q_UNUSED(completed);
    emit endApplyColumnFiltersLoopSignal();
}

void TableModel::enforceAutoFitAll()
{
    emit enforceAutoFitRowHeightsAllSignal();
    emit enforceAutoFitColWidthsAllSignal();
}

void TableModel::enforceAutoFitRowHeightsAll() { emit enforceAutoFitRowHeightsAllSignal(); }

void TableModel::enforceAutoFitColWidthsAll() { emit enforceAutoFitColWidthsAllSignal(); }

void TableModel::scrollToMainCell(bool only_if_outside_view, bool keep_cell_on_edge)
{
    emit scrollToMainCellSignal(only_if_outside_view, keep_cell_on_edge);
}

void TableModel::scrollToRow(int row, bool only_if_outside_view, bool keep_cell_on_edge)
{
    emit scrollToRowSignal(row, only_if_outside_view, keep_cell_on_edge);
}

void TableModel::scrollToCol(int col, bool only_if_outside_view, bool keep_cell_on_edge)
{
    emit scrollToColSignal(col, only_if_outside_view, keep_cell_on_edge);
}

void TableModel::enforceAutoFitRowHeights(std::vector<int> rows) { emit enforceAutoFitRowHeightsSignal(rows); }

void TableModel::enforceAutoFitColWidths(std::vector<int> cols) { emit enforceAutoFitColWidthsSignal(cols); }

// An empty list sends no signal for its axis.
void TableModel::enforceAutoFit(std::vector<int> rows, std::vector<int> cols)
{
    if (!rows.empty())
        emit enforceAutoFitRowHeightsSignal(rows);
    if (!cols.empty())
        emit enforceAutoFitColWidthsSignal(cols);
}

void TableModel::enforceAutoFitForRanges(RangeVector ranges)
{
    const RangeVector model = rangesToModel(std::move(ranges));
    const bool block = rangesHaveBlock(model);
    const bool row = rangesHaveRow(model);
    const bool column = rangesHaveColumn(model);
    // Rows of the cells and row ranges, columns of the cells and column ranges: the only
    // kinds present where per-line requests are made.
    std::vector<int> rows;
    std::vector<int> cols;
    for (const Range& r : model.ranges) {
        if (r.kind == RangeKind::Cell || r.kind == RangeKind::Row)
            rows.push_back(r.row1);
        if (r.kind == RangeKind::Cell || r.kind == RangeKind::Column)
            cols.push_back(r.col1);
    }
    std::vector<int> uniqueRows;
    std::vector<int> uniqueCols;
    sortedUniqueIndexes(uniqueRows, rows);
    sortedUniqueIndexes(uniqueCols, cols);
    // A block, or row and column ranges together, touches both axes at large, so both are fitted
    // whole. Row ranges alone cross all columns: a cell in row 2 and a range for row 5 ask for
    // rows 2 and 5 and for all columns.
    if (block || (row && column)) {
        emit enforceAutoFitRowHeightsAllSignal();
        emit enforceAutoFitColWidthsAllSignal();
    } else if (row) {
        emit enforceAutoFitRowHeightsSignal(uniqueRows);
        emit enforceAutoFitColWidthsAllSignal();
    } else if (column) {
        emit enforceAutoFitRowHeightsAllSignal();
        emit enforceAutoFitColWidthsSignal(uniqueCols);
    } else {
        emit enforceAutoFitRowHeightsSignal(uniqueRows);
        emit enforceAutoFitColWidthsSignal(uniqueCols);
    }
}
