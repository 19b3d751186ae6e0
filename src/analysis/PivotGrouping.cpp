#include "analysis/PivotGrouping.h"

#include "analysis/TableRowCursor.h"
#include "core/KeyedHash.h"
#include "core/OrderedWork.h"
#include "core/WorkThreads.h"
#include "data/TableData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

struct TextKeyHash
{
    std::size_t operator()(const std::vector<QString>& key) const { return hashHeaderValues(key); }
};

// Looks byte keys up by view, so that a row's key is built in one reused buffer. The bytes are
// the file's: keyed by the process's random key.
struct BytesHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const { return std::size_t(keyedHash(bytes)); }
};
using BytesIndex = std::unordered_map<std::string, std::size_t, BytesHash, std::equal_to<>>;

// The slices the rows are cut into per thread: enough that a slow thread holds up little, few
// enough that each is worth a task.
constexpr int kChunksPerThread = 8;
// The parts the groups are measured in: the progress moves and a cancel is seen after each.
constexpr std::size_t kMeasureParts = 256;

// The columns read, left, top and data, in this order.
std::vector<int> readColumns(const PivotRequest& request)
{
    std::vector<int> columns = request.rawLeft;
    columns.insert(columns.end(), request.rawTop.begin(), request.rawTop.end());
    columns.insert(columns.end(), request.rawData.begin(), request.rawData.end());
    return columns;
}

// Today's reading: row after row on this thread, grouped by the texts of the header cells.
std::optional<PivotGroups> readInRowOrder(const PivotRequest& request, const PivotProgress& progress)
{
    struct Group
    {
        int rows = 0;
        std::vector<std::vector<double>> numbers; // per data column
    };
    const TableData& data = *request.tableData;
    const std::size_t nH = request.rawLeft.size() + request.rawTop.size();
    const std::size_t nD = request.rawData.size();
    const CellDecoder decoder(data);
    std::unordered_map<std::vector<QString>, Group, TextKeyHash> groups;
    groups.max_load_factor(1.0f);
    std::vector<QString> key(nH);
    TableRowCursor cursor(data, readColumns(request), request.headerRows);
    std::uint32_t rowsRead = 0;
    const float span = float(std::max<std::int64_t>(cursor.spanCount(), 1));
    while (cursor.next()) {
        if ((++rowsRead & kRowsPerTimerLook) == 0 && !progress(float(cursor.spanPosition()) / span))
            return std::nullopt;
        for (std::size_t c = 0; c < nH; ++c)
            key[c] = decoder.text(cursor.cell(c));
        auto found = groups.find(key);
        if (found == groups.end()) {
            found = groups.emplace(key, Group()).first;
            found->second.numbers.resize(nD);
        }
        Group& group = found->second;
        ++group.rows;
        for (std::size_t d = 0; d < nD; ++d) {
            const double value = decoder.number(cursor.cell(nH + d), request.decimalSeparator, request.groupSeparator);
            if (!std::isnan(value))
                group.numbers[d].push_back(value);
        }
    }
    PivotGroups out;
    out.groups.reserve(groups.size());
    while (!groups.empty()) {
        auto node = groups.extract(groups.begin());
        PivotGroup& group = out.groups.emplace_back();
        group.key = std::move(node.key());
        group.rows = node.mapped().rows;
        group.numbers.resize(nD);
        for (std::size_t d = 0; d < nD; ++d)
            out.addRun(group, d, std::move(node.mapped().numbers[d]));
    }
    return out;
}

// The groups of one slice of rows, keyed by the bytes of their header cells: each cell as its
// 4-byte length and its bytes, so that cells whose bytes run together the same stay apart.
struct SliceGroups
{
    std::vector<std::string> keys;
    std::vector<int> rows;
    std::vector<std::vector<double>> numbers; // group * nD + data column
};

void appendKeyCell(std::string& key, std::string_view cell)
{
    const auto size = std::uint32_t(cell.size());
    char length[sizeof size];
    std::memcpy(length, &size, sizeof size);
    key.append(length, sizeof size);
    key.append(cell);
}

SliceGroups readSlice(const PivotRequest& request, const std::vector<int>& columns, const std::vector<int>& hidden,
                      int firstRow, int endRow)
{
    const TableData& data = *request.tableData;
    const std::size_t nH = request.rawLeft.size() + request.rawTop.size();
    const std::size_t nD = request.rawData.size();
    const CellDecoder decoder(data);
    SliceGroups out;
    BytesIndex index;
    std::string key;
    TableRowCursor cursor(data, columns, firstRow, endRow, hidden);
    while (cursor.next()) {
        key.clear();
        for (std::size_t c = 0; c < nH; ++c)
            appendKeyCell(key, cursor.cell(c));
        auto found = index.find(std::string_view(key));
        if (found == index.end()) {
            found = index.emplace(key, out.rows.size()).first;
            out.rows.push_back(0);
            out.numbers.resize(out.numbers.size() + nD);
        }
        const std::size_t g = found->second;
        ++out.rows[g];
        for (std::size_t d = 0; d < nD; ++d) {
            const double value = decoder.number(cursor.cell(nH + d), request.decimalSeparator, request.groupSeparator);
            if (!std::isnan(value))
                out.numbers[g * nD + d].push_back(value);
        }
    }
    out.keys.resize(out.rows.size());
    while (!index.empty()) {
        auto node = index.extract(index.begin());
        out.keys[node.mapped()] = std::move(node.key());
    }
    return out;
}

// The texts of a byte key.
std::vector<QString> keyTexts(const CellDecoder& decoder, std::string_view key, std::size_t cells)
{
    std::vector<QString> texts;
    texts.reserve(cells);
    for (std::size_t c = 0; c < cells; ++c) {
        std::uint32_t size = 0;
        std::memcpy(&size, key.data(), sizeof size);
        texts.push_back(decoder.text(key.substr(sizeof size, size)));
        key.remove_prefix(sizeof size + size);
    }
    return texts;
}

// Slices read side by side, joined in row order; empty when stopped. Sets textsCollide (and
// gives no groups) when two byte keys decode to the same texts.
std::optional<PivotGroups> readSideBySide(const PivotRequest& request, int threads, const PivotProgress& progress,
                                          bool& textsCollide)
{
    const TableData& data = *request.tableData;
    const std::size_t nH = request.rawLeft.size() + request.rawTop.size();
    const std::size_t nD = request.rawData.size();
    const std::vector<int> columns = readColumns(request);
    const std::vector<int> hidden = hiddenRawRows(data);
    const int first = std::max(request.headerRows, 0);
    const auto span = std::size_t(data.numRawRows(false) - first);
    const int chunks = int(std::min<std::size_t>(span, std::size_t(threads) * kChunksPerThread));

    // A slice's numbers stay where it put them: the groups get runs of them, not copies.
    BytesIndex index;
    PivotGroups out;
    const auto produce = [&](int k) {
        const Slice slice = sliceOf(span, chunks, k);
        return readSlice(request, columns, hidden, first + int(slice.begin), first + int(slice.end));
    };
    int joined = 0;
    bool stopped = false;
    const auto consume = [&](int k, std::optional<SliceGroups>& value, std::exception_ptr failure) {
        if (failure)
            std::rethrow_exception(failure);
        SliceGroups slice = value ? std::move(*value) : produce(k);
        for (std::size_t g = 0; g < slice.rows.size(); ++g) {
            auto found = index.find(std::string_view(slice.keys[g]));
            if (found == index.end()) {
                found = index.emplace(std::move(slice.keys[g]), out.groups.size()).first;
                out.groups.emplace_back().numbers.resize(nD);
            }
            PivotGroup& group = out.groups[found->second];
            group.rows += slice.rows[g];
            for (std::size_t d = 0; d < nD; ++d)
                out.addRun(group, d, std::move(slice.numbers[g * nD + d]));
        }
        stopped = !progress(float(++joined) / float(chunks));
        return !stopped;
    };
    const auto poll = [&] {
        stopped = !progress(float(joined) / float(chunks));
        return !stopped;
    };
    runOrdered<SliceGroups>(chunks, threads, 2 * threads, produce, consume, poll);
    if (stopped)
        return std::nullopt;

    // The texts of every group; two groups whose bytes differ but texts agree are one group
    // of today's reading, with its numbers in row order across both.
    const CellDecoder decoder(data);
    std::unordered_set<std::vector<QString>, TextKeyHash> seen;
    seen.reserve(out.groups.size());
    for (const auto& [bytes, g] : index) {
        out.groups[g].key = keyTexts(decoder, bytes, nH);
        if (!seen.insert(out.groups[g].key).second) {
            textsCollide = true;
            return PivotGroups();
        }
    }
    return out;
}

// The threads for a job of items, each worth leastPerThread of them, or as many as asked.
int threadsFor(std::optional<int> asked, std::size_t items, std::size_t leastPerThread)
{
    if (asked)
        return std::max(*asked, 1);
    return workThreadCount(items, leastPerThread);
}

} // namespace

void PivotGroups::addRun(PivotGroup& group, std::size_t column, std::vector<double>&& numbers)
{
    if (numbers.empty())
        return;
    storage.push_back(std::move(numbers));
    group.numbers[column].emplace_back(storage.back());
}

std::optional<PivotGroups> readPivotGroups(const PivotRequest& request, const PivotProgress& progress)
{
    if (!request.tableData || request.tableData->numRawRows(false) <= request.headerRows)
        return PivotGroups();
    const TableData& data = *request.tableData;
    const auto span = std::size_t(data.numRawRows(false) - std::max(request.headerRows, 0));
    const int threads = threadsFor(request.threads, span, kPivotRowsPerThread);
    // A file-backed store keeps its place in the file between reads: one reader only.
    if (threads > 1 && data.getReadOnlyMode() == ReadOnlyMode::Editable) {
        bool textsCollide = false;
        auto groups = readSideBySide(request, threads, progress, textsCollide);
        if (!textsCollide)
            return groups;
    }
    return readInRowOrder(request, progress);
}

std::optional<std::vector<std::vector<StatParams>>>
measurePivotGroups(const PivotGroups& groups, std::optional<int> threads, const PivotProgress& progress)
{
    std::size_t values = 0;
    for (const std::vector<double>& run : groups.storage)
        values += run.size();
    const int workers = threadsFor(threads, values, kPivotRowsPerThread);
    const std::size_t count = groups.groups.size();
    const int parts = int(std::min(count, kMeasureParts));
    std::vector<std::vector<StatParams>> stats(count);
    // A group's runs are joined in one buffer per part, which the measures sort.
    const auto measure = [&](int part) {
        std::vector<double> numbers;
        const Slice slice = sliceOf(count, parts, part);
        for (std::size_t g = slice.begin; g < slice.end; ++g) {
            const PivotGroup& group = groups.groups[g];
            stats[g].reserve(group.numbers.size());
            for (const std::vector<std::span<const double>>& runs : group.numbers) {
                numbers.clear();
                for (const std::span<const double> run : runs)
                    numbers.insert(numbers.end(), run.begin(), run.end());
                stats[g].push_back(PivotTableWidgetWorker::measures(numbers, group.rows));
            }
        }
        return true;
    };
    int done = 0;
    bool stopped = false;
    if (workers <= 1) {
        for (int part = 0; part < parts && !stopped; ++part) {
            measure(part);
            stopped = !progress(float(++done) / float(parts));
        }
    } else {
        runOrdered<bool>(
            parts, workers, 2 * workers, measure,
            [&](int part, std::optional<bool>& value, std::exception_ptr failure) {
                if (failure)
                    std::rethrow_exception(failure);
                if (!value)
                    measure(part);
                stopped = !progress(float(++done) / float(parts));
                return !stopped;
            },
            [&] {
                stopped = !progress(float(done) / float(parts));
                return !stopped;
            });
    }
    if (stopped)
        return std::nullopt;
    return stats;
}
