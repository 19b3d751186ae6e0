#include "model/DuplicateLines.h"

#include "data/AbstractDataContainer.h"
#include "data/EditableDataContainer.h"
#include "model/TableModel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The cells of one line that take part in the comparison, written as one key: each cell as
// its 4-byte length and its bytes, up to the last cell that is not empty. Two lines have equal
// keys exactly when their cells are equal one by one, a missing cell counting as empty, so
// cells whose bytes run together the same ("a,b" + "c" and "a" + "b,c") stay apart.
class LineKeys
{
public:
    LineKeys(AbstractDataContainer* container, bool containerRows, std::vector<int> across, LineSelection mode,
             std::vector<int> list)
        : m_container(container)
        , m_editable(qobject_cast<EditableDataContainer*>(container))
        , m_containerRows(containerRows)
        , m_across(std::move(across))
        , m_mode(mode)
        , m_list(std::move(list))
    {
    }

    // The key of a raw line of the container, valid until the next call.
    std::string_view keyOf(int line)
    {
        m_key.clear();
        m_kept = 0;
        if (m_editable) {
            // The stored bytes are read in place.
            for (int other : m_across)
                append(m_containerRows ? m_editable->cellView(line, other) : m_editable->cellView(other, line));
        } else {
            if (m_containerRows)
                m_container->getRowData(&m_cells, line, false, m_mode, &m_list);
            else
                m_container->getColData(&m_cells, line, false, m_mode, &m_list);
            for (const CharVec& cell : m_cells)
                append(cell.view());
        }
        m_key.resize(m_kept);
        return m_key;
    }

private:
    void append(std::string_view cell)
    {
        const auto size = std::uint32_t(cell.size());
        char length[sizeof size];
        std::memcpy(length, &size, sizeof size);
        m_key.append(length, sizeof size);
        m_key.append(cell);
        if (!cell.empty())
            m_kept = m_key.size();
    }

    AbstractDataContainer* m_container;
    EditableDataContainer* m_editable;
    bool m_containerRows;
    std::vector<int> m_across; // the lines read across, in order (the in-memory store)
    LineSelection m_mode;      // the same as a selection (any other store)
    std::vector<int> m_list;
    std::vector<CharVec> m_cells;
    std::string m_key;
    std::size_t m_kept = 0; // the key's length up to its last non-empty cell
};

// The lines across that the store's whole-line reads take for a selection: the listed ones in
// list order, or all but the listed (sorted) ones; an empty list takes all of them, except that
// an empty listed selection of a column takes none.
std::vector<int> linesAcross(LineSelection mode, const std::vector<int>& list, int total, bool containerRows)
{
    if (mode == LineSelection::Listed && list.empty() && !containerRows)
        return {};
    if (mode == LineSelection::Listed && !list.empty())
        return list;
    std::vector<int> across;
    across.reserve(std::size_t(std::max(total, 0)));
    std::size_t k = 0;
    for (int i = 0; i < total; ++i) {
        if (mode == LineSelection::AllButListed) {
            while (k < list.size() && list[k] < i)
                ++k;
            if (k < list.size() && list[k] == i)
                continue;
        }
        across.push_back(i);
    }
    return across;
}

} // namespace

std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross)
{
    const bool rows = axis == Axis::Row;
    TableData& data = model.tableData();
    AbstractDataContainer* container = data.container();
    if (!container || data.isLoading())
        return {};
    const int count = rows ? model.rowCountModel() : model.columnCountModel();
    // A line of the view is a container row unless exactly one of "columns" and "transposed".
    const bool containerRows = rows != data.isTransposed();

    LineSelection mode = LineSelection::AllButListed;
    std::vector<int> list;
    if (use_cross) {
        mode = LineSelection::Listed;
        list = rows ? model.colsModelToRaw(std::move(cross)) : model.rowsModelToRaw(std::move(cross));
        std::erase_if(list, [](int i) { return i < 0; });
    } else {
        if (rows)
            data.getHiddenCols(&list);
        else
            data.getHiddenRows(&list);
        std::sort(list.begin(), list.end());
    }
    const int total = containerRows ? container->colCount() : container->rowCount();
    LineKeys keys(container, containerRows, linesAcross(mode, list, total, containerRows), mode, list);

    // Each line is hashed from its key; only lines with equal hashes are compared.
    std::vector<int> raw(std::size_t(std::max(count, 0)));
    std::vector<std::pair<std::uint64_t, int>> hashes;
    hashes.reserve(raw.size());
    for (int i = 0; i < count; ++i) {
        raw[std::size_t(i)] = rows ? data.rawRowFromModelRow(i) : data.rawColFromModelCol(i);
        hashes.emplace_back(std::hash<std::string_view>{}(keys.keyOf(raw[std::size_t(i)])), i);
    }
    std::sort(hashes.begin(), hashes.end());

    // The lines that share their hash with another get the number of their hash group.
    std::vector<int> groupOf(raw.size(), -1);
    int groups = 0;
    for (std::size_t g = 0; g < hashes.size();) {
        std::size_t end = g + 1;
        while (end < hashes.size() && hashes[end].first == hashes[g].first)
            ++end;
        if (end - g > 1) {
            for (std::size_t k = g; k < end; ++k)
                groupOf[std::size_t(hashes[k].second)] = groups;
            ++groups;
        }
        g = end;
    }
    if (groups == 0)
        return {};
    std::vector<std::pair<std::uint64_t, int>>().swap(hashes);

    // Then, in line order, a grouped line is a duplicate when its key equals the key of an
    // earlier distinct line of its group; the distinct keys of all groups share one buffer.
    struct Distinct
    {
        std::size_t offset;
        std::size_t size;
        int next; // the group's previous distinct key, -1 at the first
    };
    std::vector<int> lastDistinct(std::size_t(groups), -1);
    std::vector<Distinct> distinct;
    std::string distinctBytes;
    std::vector<int> duplicates;
    for (int i = 0; i < count; ++i) {
        const int group = groupOf[std::size_t(i)];
        if (group < 0)
            continue;
        const std::string_view key = keys.keyOf(raw[std::size_t(i)]);
        bool same = false;
        for (int d = lastDistinct[std::size_t(group)]; d >= 0 && !same; d = distinct[std::size_t(d)].next) {
            const Distinct& earlier = distinct[std::size_t(d)];
            same = std::string_view(distinctBytes).substr(earlier.offset, earlier.size) == key;
        }
        if (same) {
            duplicates.push_back(i);
        } else {
            distinct.push_back({distinctBytes.size(), key.size(), lastDistinct[std::size_t(group)]});
            lastDistinct[std::size_t(group)] = int(distinct.size() - 1);
            distinctBytes.append(key);
        }
    }
    return duplicates;
}
