#include "data/TableDataWorker.h"

#include "core/DateTimeUtils.h"
#include "core/ValueCompare.h"
#include "data/EditableDataContainer.h"
#include "data/ReadOnlyDataContainer.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr qint64 kNoStamp = std::numeric_limits<qint64>::max();
constexpr std::size_t kInsertionSortMax = 32;
constexpr std::size_t kLocalBufferSize = 1024;

// A stable merge sort of ints. compareCellValues is not a strict weak order, so the sort must
// neither rely on transitivity nor ever step outside its range: insertion sort for short runs,
// and merges that only compare the heads of two runs.
template <class Less>
void insertionSort(int* first, std::size_t n, Less& less)
{
    for (std::size_t i = 1; i < n; ++i) {
        const int value = first[i];
        std::size_t j = i;
        while (j > 0 && less(value, first[j - 1])) {
            first[j] = first[j - 1];
            --j;
        }
        first[j] = value;
    }
}

// buffer holds at least n - n / 2 ints.
template <class Less>
void mergeSort(int* first, std::size_t n, int* buffer, Less& less)
{
    if (n <= kInsertionSortMax) {
        insertionSort(first, n, less);
        return;
    }
    const std::size_t left = n - n / 2;
    mergeSort(first, left, buffer, less);
    mergeSort(first + left, n - left, buffer, less);
    // Runs already in order (a sorted column sorted again) need no merge.
    if (!less(first[left], first[left - 1]))
        return;
    std::copy(first, first + left, buffer);
    const int* a = buffer;
    const int* const aEnd = buffer + left;
    int* b = first + left;
    int* const bEnd = first + n;
    int* out = first;
    while (a != aEnd && b != bEnd) {
        // Equal heads take the left one first: that keeps the sort stable.
        if (less(*b, *a))
            *out++ = *b++;
        else
            *out++ = *a++;
    }
    std::copy(a, aEnd, out); // whatever is left of the right run is already in place
}

// The goes-before test of one sort: counts comparisons, reports progress every 65,536 of them
// (when 100 ms have passed) and throws SortCanceledException once the report is refused.
class SortLess
{
public:
    SortLess(Worker& worker, std::uint64_t estimate, bool descending)
        : m_worker(worker)
        , m_estimate(estimate)
        , m_descending(descending)
    {
    }

    const std::vector<CellSortKey>* keys = nullptr;
    // Date columns: the stamps, and the cells that were empty.
    const std::vector<qint64>* stamps = nullptr;
    const std::vector<bool>* empty = nullptr;

    bool operator()(int a, int b)
    {
        if ((++m_count & 0xFFFF) == 0 && m_worker.progressTimerElapsed()) {
            const double done = m_estimate ? double(m_count) / double(m_estimate) : 1.0;
            if (!m_worker.updateProgress(float(std::min(done, 1.0))))
                throw SortCanceledException();
        }
        if (!stamps)
            return compareCellSortKeys((*keys)[std::size_t(a)], (*keys)[std::size_t(b)], m_descending);
        // Empty date cells stay last in both directions.
        if ((*empty)[std::size_t(a)])
            return false;
        if ((*empty)[std::size_t(b)])
            return true;
        const qint64 sa = (*stamps)[std::size_t(a)];
        const qint64 sb = (*stamps)[std::size_t(b)];
        return m_descending ? sa > sb : sa < sb;
    }

private:
    Worker& m_worker;
    std::uint64_t m_count = 0;
    std::uint64_t m_estimate;
    bool m_descending;
};

// What is known of one distinct key text of a date column.
struct DateKey {
    QString format;     // as guessDateTime gives it
    qint64 stamp = 0;   // milliseconds since the epoch, kNoStamp when unparsed
    bool parsed = false;
};

// Whether the keys from first on form a date column; remembers the format of every distinct
// text it recognised, so that each text is guessed and parsed once.
bool isDateColumn(const std::vector<QString>& texts, std::size_t first, DateOrderingType order,
                  QHash<QString, DateKey>* known)
{
    QString firstFormat;
    bool anyDate = false;
    for (std::size_t i = first; i < texts.size(); ++i) {
        const QString& text = texts[i];
        if (text.trimmed().isEmpty())
            continue;
        auto it = known->constFind(text);
        if (it == known->constEnd()) {
            QString format = guessDateTime(text, order);
            if (format.isEmpty())
                return false;
            it = known->insert(text, DateKey{std::move(format), 0, false});
        }
        if (!anyDate) {
            anyDate = true;
            firstFormat = it->format;
        }
    }
    // Texts of a format that sorts as text (ISO dates) are left to the text comparison.
    return anyDate && !isTextSortableDateFormat(firstFormat);
}

qint64 dateStamp(const QString& text, DateOrderingType order, QHash<QString, DateKey>* known)
{
    auto it = known->find(text);
    if (it == known->end())
        it = known->insert(text, DateKey{guessDateTime(text, order), 0, false}); // header cells
    if (!it->parsed) {
        const QDateTime dateTime = parseDateTimeWithFormat(text, it->format);
        it->stamp = dateTime.isValid() ? dateTime.toMSecsSinceEpoch() : kNoStamp;
        it->parsed = true;
    }
    return it->stamp;
}

} // namespace

void TableDataWorker::getSortIndexes(std::vector<int>* indexes, int index, Axis sort_axis, SortType sort_type,
                                     int num_header_rows_or_cols, DateOrderingType date_ordering,
                                     const TableData* data)
{
    startProgressTimer();
    AbstractDataContainer* container = data ? data->container() : nullptr;
    if (!indexes || !container) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }
    // A sort by a column reads a container column, unless the table is shown transposed.
    const bool readColumn = (sort_axis == Axis::Column) != data->isTransposed();
    auto* readOnly = qobject_cast<ReadOnlyDataContainer*>(container);
    if (readOnly) {
        // Keys are read in stored order, so the line itself is looked up through the order
        // shown along its own axis.
        const std::vector<int>& order = readColumn ? readOnly->colOrder : readOnly->rowOrder;
        const bool active = readColumn ? readOnly->colOrderActive : readOnly->rowOrderActive;
        if (active && index >= 0 && std::size_t(index) < order.size())
            index = order[std::size_t(index)];
    }
    const int lineCount = readColumn ? container->colCount() : container->rowCount();
    std::vector<CharVec> cells;
    if (index >= 0 && index < lineCount) {
        if (readColumn)
            container->getColData(&cells, index, true, 2, nullptr);
        else
            container->getRowData(&cells, index, true, 2, nullptr);
    }
    indexes->clear();
    if (cells.empty()) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }

    // Keys are decoded once per sort, never per comparison.
    const std::size_t n = cells.size();
    const EncodingType encoding = EncodingType(data->encodingId());
    QTextCodec* codec = data->textCodec();
    const bool caseSensitive = data->isCaseSensitiveSort();
    std::vector<QString> texts;
    texts.reserve(n);
    for (CharVec& cell : cells) {
        QString text = bytesToString(cell, encoding, codec);
        texts.push_back(caseSensitive ? std::move(text) : text.toLower());
        cell = CharVec();
    }
    std::vector<CharVec>().swap(cells);

    const std::size_t headers = std::min(n, std::size_t(std::max(num_header_rows_or_cols, 0)));
    const bool descending = sort_type == SortType::Descending;
    QHash<QString, DateKey> known;
    const bool dates = isDateColumn(texts, headers, date_ordering, &known);

    std::vector<CellSortKey> keys;
    std::vector<qint64> stamps;
    std::vector<bool> empty;
    if (dates) {
        stamps.resize(n);
        empty.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (texts[i].trimmed().isEmpty()) {
                empty[i] = true;
                stamps[i] = kNoStamp;
            } else {
                stamps[i] = dateStamp(texts[i], date_ordering, &known);
            }
        }
    } else {
        keys.reserve(n);
        for (QString& text : texts)
            keys.emplace_back(std::move(text));
    }
    std::vector<QString>().swap(texts);
    known.clear();

    const std::size_t count = n - headers;
    std::vector<int> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = int(headers + i);
    const double estimate = count > 1 ? 1.4 * double(count) * std::log2(double(count)) : 0.0;
    SortLess less(*this, std::uint64_t(estimate), descending);
    if (dates) {
        less.stamps = &stamps;
        less.empty = &empty;
    } else {
        less.keys = &keys;
    }
    try {
        const std::size_t bufferSize = count - count / 2;
        if (bufferSize <= kLocalBufferSize) {
            int buffer[kLocalBufferSize];
            mergeSort(order.data(), count, buffer, less);
        } else {
            std::vector<int> buffer(bufferSize);
            mergeSort(order.data(), count, buffer.data(), less);
        }
    } catch (const SortCanceledException&) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }
    if (isCancelled()) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }

    indexes->resize(n);
    for (std::size_t i = 0; i < headers; ++i)
        (*indexes)[i] = int(i);
    std::copy(order.begin(), order.end(), indexes->begin() + std::ptrdiff_t(headers));
    if (readOnly) {
        // The read-only store takes the order as it is: entry p is the stored line shown at p.
        // Its answer is false; TableData does not read it.
        emit getSortIndexesFinishedSignal(false);
        return;
    }
    // The in-memory store takes the new position of each line.
    std::vector<int> positions(n);
    for (std::size_t p = 0; p < n; ++p)
        positions[std::size_t((*indexes)[p])] = int(p);
    indexes->swap(positions);
    emit getSortIndexesFinishedSignal(true);
}

void TableDataWorker::sortRowsEditable(std::vector<int>* indexes, EditableDataContainer* data_container)
{
    sortCancelIndex = INT_MAX;
    savedRows.clear();
    startProgressTimer();
    if (!indexes || !data_container) {
        emit sortRowsFinishedSignal(false);
        return;
    }
    // Row i moves to indexes[i], in ascending i. A target further down still holds a row that
    // has yet to move, so that row is put aside first; a row that was put aside is written
    // from there instead of from its (overwritten) place.
    QHash<int, std::vector<CharVec>> aside;
    const std::size_t n = indexes->size();
    for (std::size_t i = 0; i < n; ++i) {
        if (progressTimerElapsed() && !updateProgress(float(double(i) / double(n)))) {
            sortCancelIndex = int(i);
            savedRows = std::move(aside);
            emit sortRowsFinishedSignal(false);
            return;
        }
        const int row = int(i);
        const int target = (*indexes)[i];
        if (target == row)
            continue;
        if (target > row) {
            std::vector<CharVec> cells;
            data_container->getRowData(&cells, target, false, 2, nullptr);
            aside.insert(target, std::move(cells));
        }
        auto it = aside.find(row);
        if (it != aside.end()) {
            data_container->setRowData(target, std::move(*it));
            aside.erase(it);
        } else {
            data_container->copyRow(row, target);
        }
    }
    emit sortRowsFinishedSignal(true);
}

void TableDataWorker::unsortRowsEditable(std::vector<int>* indexes, EditableDataContainer* data_container)
{
    startProgressTimer();
    if (!indexes || !data_container) {
        resetSortState();
        emit sortRowsFinishedSignal(true);
        return;
    }
    const std::vector<int>& to = *indexes;
    const std::size_t n = to.size();
    const std::size_t steps = std::min(std::size_t(std::max(sortCancelIndex, 0)), n);
    // from[p]: the row whose step writes position p.
    std::vector<int> from(n, -1);
    for (std::size_t i = 0; i < n; ++i)
        if (to[i] >= 0 && std::size_t(to[i]) < n)
            from[std::size_t(to[i])] = int(i);

    // The steps are undone last to first. Before step i ran, position t = to[i] held its own
    // row: either still put aside (t > i) or, since step t already copied it on, at to[t].
    // Row i itself is in place at t now; if step i had taken it from the rows put aside, it
    // goes back there for the step that put it aside.
    for (std::size_t done = 0; done < steps; ++done) {
        const std::size_t i = steps - 1 - done;
        if (progressTimerElapsed())
            updateProgress(float(1.0 - double(done) / double(steps)));
        const int row = int(i);
        const int target = to[i];
        if (target == row || target < 0 || std::size_t(target) >= n)
            continue;
        if (from[i] >= 0 && from[i] < row) {
            std::vector<CharVec> cells;
            data_container->getRowData(&cells, target, false, 2, nullptr);
            savedRows.insert(row, std::move(cells));
        }
        if (target > row) {
            auto it = savedRows.find(target);
            if (it != savedRows.end()) {
                data_container->setRowData(target, std::move(*it));
                savedRows.erase(it);
            }
        } else {
            data_container->copyRow(to[std::size_t(target)], target);
        }
    }
    for (auto it = savedRows.begin(); it != savedRows.end(); ++it)
        data_container->setRowData(it.key(), std::move(it.value()));
    resetSortState();
    emit sortRowsFinishedSignal(true);
}
