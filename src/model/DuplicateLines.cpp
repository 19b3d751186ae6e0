#include "model/DuplicateLines.h"

#include "data/AbstractDataContainer.h"
#include "model/TableModel.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace {

// The cells that take part in the comparison: the listed lines across, or all but
// the listed (hidden) ones. Both lists hold raw indices in the container's numbering.
struct CrossLines
{
    LineSelection mode = LineSelection::AllButListed;
    std::vector<int> list;
};

// Cells of two lines read with the same list; a missing cell counts as empty.
bool cellsEqual(const std::vector<CharVec>& a, const std::vector<CharVec>& b)
{
    static const CharVec empty;
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!((i < a.size() ? a[i] : empty) == (i < b.size() ? b[i] : empty)))
            return false;
    return true;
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

    CrossLines crossLines;
    if (use_cross) {
        crossLines.mode = LineSelection::Listed;
        crossLines.list = rows ? model.colsModelToRaw(std::move(cross)) : model.rowsModelToRaw(std::move(cross));
        std::erase_if(crossLines.list, [](int i) { return i < 0; });
    } else {
        if (rows)
            data.getHiddenCols(&crossLines.list);
        else
            data.getHiddenRows(&crossLines.list);
        std::sort(crossLines.list.begin(), crossLines.list.end());
    }
    const std::vector<int>* list = &crossLines.list;

    std::vector<int> raw(std::size_t(std::max(count, 0)));
    std::vector<std::pair<std::uint64_t, int>> keys;
    keys.reserve(raw.size());
    CharVec record;
    for (int i = 0; i < count; ++i) {
        raw[std::size_t(i)] = rows ? data.rawRowFromModelRow(i) : data.rawColFromModelCol(i);
        record.clear();
        if (containerRows)
            container->rowToBytes(&record, raw[std::size_t(i)], crossLines.mode, list);
        else
            container->colToBytes(&record, raw[std::size_t(i)], crossLines.mode, list);
        keys.emplace_back(std::hash<std::string_view>{}(record.view()), i);
    }
    std::sort(keys.begin(), keys.end());

    // Equal hashes are compared cell by cell with the earlier distinct lines of their group;
    // a record is not always injective (a parsing standard without quotes), the cells are.
    std::vector<int> duplicates;
    std::vector<std::vector<CharVec>> distinctCells;
    std::vector<CharVec> cells;
    for (std::size_t g = 0; g < keys.size();) {
        std::size_t end = g + 1;
        while (end < keys.size() && keys[end].first == keys[g].first)
            ++end;
        if (end - g > 1) {
            distinctCells.clear();
            for (std::size_t k = g; k < end; ++k) {
                const int line = keys[k].second;
                if (containerRows)
                    container->getRowData(&cells, raw[std::size_t(line)], false, crossLines.mode, list);
                else
                    container->getColData(&cells, raw[std::size_t(line)], false, crossLines.mode, list);
                const bool same = std::any_of(distinctCells.begin(), distinctCells.end(),
                                              [&](const auto& earlier) { return cellsEqual(earlier, cells); });
                if (same) {
                    duplicates.push_back(line);
                } else {
                    distinctCells.push_back(cells);
                }
            }
        }
        g = end;
    }
    std::sort(duplicates.begin(), duplicates.end());
    return duplicates;
}
