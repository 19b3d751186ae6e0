/*
 * Changes the view through three pieces of state: the hidden lists, a line permutation and the
 * transposed flag. Public calls name view axes; when transposed they pass once to the opposite
 * axis, and the shared helpers then work on container axes. Changes to visibility or orientation
 * announce the new size, while reordering leaves the counts alone and sends no size signal from
 * here. Undoing an order on a writable container needs the same permutation that was applied.
 */
#include "data/TableData.h"

#include "data/ReadOnlyDataContainer.h"

#include <algorithm>

// Hidden sets, row and column order, and transposition: what the model sees changes, no cell
// moves in storage.

void TableData::showAllRows(bool ignoreTranspose)
{
    // The hidden lists follow container axes, so a transposed request belongs to the other one.
    // Passing true makes that call act directly instead of bouncing back here.
    if (transposed && !ignoreTranspose)
        return showAllCols(true);
    hiddenRows.clear();
    emitTableSize();
}

void TableData::showAllCols(bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return showAllRows(true);
    hiddenCols.clear();
    emitTableSize();
}

void TableData::unhideRows(std::vector<int> rawRows, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return unhideCols(std::move(rawRows), true);
    unhide(Axis::Row, std::move(rawRows));
}

void TableData::unhideCols(std::vector<int> rawCols, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return unhideRows(std::move(rawCols), true);
    unhide(Axis::Column, std::move(rawCols));
}

void TableData::unhide(Axis axis, std::vector<int> indexes)
{
    const bool rows = axis == Axis::Row;
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::vector<int>& hidden = rows ? hiddenRows : hiddenCols;
    // remove_if keeps the survivors in order, which the binary searches over the hidden lists rely
    // on. With {2, 5, 7} hidden, a request for {2, 7, 9} leaves {5}; 9 was not hidden and has no
    // effect.
    hidden.erase(std::remove_if(hidden.begin(), hidden.end(),
                                [&indexes](int h) { return std::binary_search(indexes.begin(), indexes.end(), h); }),
                 hidden.end());
    emitTableSize();
}

void TableData::setRowOrder(std::vector<int>* order, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return setColOrder(order, true);
    applyOrder(Axis::Row, order);
}

void TableData::setColOrder(std::vector<int>* order, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return setRowOrder(order, true);
    applyOrder(Axis::Column, order);
}

void TableData::unsortRows(std::vector<int>* order, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return unsortCols(order, true);
    undoOrder(Axis::Row, order);
}

void TableData::unsortCols(std::vector<int>* order, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        return unsortRows(order, true);
    undoOrder(Axis::Column, order);
}

void TableData::setRowOrder(std::vector<int> order, bool ignoreTranspose, bool /*useWorker*/)
{
    // The pointer overload gets this by-value copy, so emptying it in applyOrder does not touch
    // the caller's vector.
    setRowOrder(&order, ignoreTranspose);
}

void TableData::setColOrder(std::vector<int> order, bool ignoreTranspose, bool /*useWorker*/)
{
    setColOrder(&order, ignoreTranspose);
}

void TableData::unsortRows(std::vector<int> order, bool ignoreTranspose, bool /*useWorker*/, bool /*flag*/)
{
    unsortRows(&order, ignoreTranspose);
}

void TableData::applyOrder(Axis axis, std::vector<int>* order)
{
    const bool rows = axis == Axis::Row;
    if (!order || !dataContainer || loading)
        return;
    if (auto* readOnly = qobject_cast<ReadOnlyDataContainer*>(dataContainer)) {
        // The read-only store keeps the permutation itself: entry p is the stored line shown at p.
        std::vector<int>& permutation = rows ? readOnly->rowOrder : readOnly->colOrder;
        permutation = std::move(*order);
        // A moved-from vector has unspecified contents; clearing it guarantees that the caller's
        // list ends up empty on this path.
        order->clear();
        (rows ? readOnly->rowOrderActive : readOnly->colOrderActive) = true;
        return;
    }
    if (rows)
        dataContainer->setRowOrder(*order);
    else
        dataContainer->setColOrder(*order);
}

void TableData::undoOrder(Axis axis, std::vector<int>* order)
{
    const bool rows = axis == Axis::Row;
    if (!dataContainer || loading)
        return;
    // Dropping the stored permutation is enough to restore the original order, so order is not
    // read here and may be null.
    if (auto* readOnly = qobject_cast<ReadOnlyDataContainer*>(dataContainer)) {
        (rows ? readOnly->rowOrder : readOnly->colOrder).clear();
        (rows ? readOnly->rowOrderActive : readOnly->colOrderActive) = false;
        return;
    }
    if (!order)
        return;
    // The inverse permutation moves every line back: inverse[order[i]] = i.
    const std::size_t n = order->size();
    std::vector<int> inverse(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        const int target = (*order)[i];
        // With n entries, all in range and none repeated, every slot gets filled: {2, 0, 1} gives
        // the inverse {1, 2, 0}. A list such as {0, 0, 1} stops at its second entry, before the
        // container is touched.
        if (target < 0 || std::size_t(target) >= n || inverse[std::size_t(target)] != -1)
            return; // not a permutation
        inverse[std::size_t(target)] = int(i);
    }
    if (rows)
        dataContainer->setRowOrder(inverse);
    else
        dataContainer->setColOrder(inverse);
}

void TableData::transpose()
{
    // Flipped before the signal because the counts depend on it: 3 container rows by 5 columns are
    // then announced as 5 by 3. The hidden lists stay as they are, so hidden container rows become
    // hidden view columns.
    transposed = !transposed;
    emitTableSize();
}
