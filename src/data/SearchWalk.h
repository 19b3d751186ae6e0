#pragma once

#include "core/Range.h"
#include "data/CellBytesReader.h"
#include "data/SelectionCellWalker.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

class TableData;

// The walk of Find All and Replace All over the visible cells of the table or of a selection,
// in the order shown (rows from the top, each left to right), read a row at a time, and cut
// into tasks of whole rows that threads may do side by side.
class SearchWalk
{
public:
    // cellsPerTask: about the cells of one task (0: a size of its own, and at least 64 tasks
    // where the rows allow).
    SearchWalk(const TableData& data, const RangeVector* selection, int cellsPerTask);

    // The cells of the walk (of the whole table, hidden rows counted).
    std::int64_t cells() const { return m_cells; }
    int tasks() const { return m_tasks; }
    // The threads the tasks may take: as many as the processors allow where several threads
    // may read the table at once, else 0 (the tasks run in turn on the calling thread).
    int threads() const { return m_threads; }
    // The rows [first, end) of a task.
    int taskFirstRow(int task) const;
    int taskEndRow(int task) const;

    // Calls visit(row, cols, bytes, count) for the cells of the rows [from, to), in order, until
    // it returns false: the cells (row, cols[k]) hold bytes[k]. A row's cells come together when
    // the reader reads in place, one at a time otherwise (a view of the read-only store lasts
    // until the next read).
    template <class Visit>
    void forEachRow(int from, int to, CellBytesReader& reader, const Visit& visit) const
    {
        forEachRow(from, to, reader, visit, nullptr);
    }
    // The same; where the walk reads a row's cells one after another, in the order stored, and
    // the store keeps them packed, visitPacked(row, cells, count) is called in place of visit
    // (the cells (row, k) for k < count, packed as PackedCells).
    template <class Visit, class VisitPacked>
    void forEachRow(int from, int to, CellBytesReader& reader, const Visit& visit, const VisitPacked& visitPacked) const
    {
        std::vector<std::string_view> views;
        // The visible columns are mostly all of them, in the order stored: a row's cells are
        // then read one after another.
        const bool firstColumns = !m_selection && reader.firstColumns(m_visibleCols);
        reader.readRows(from, to);
        const auto row = [&](int r, const std::vector<int>& cols) {
            if constexpr (!std::is_same_v<VisitPacked, std::nullptr_t>) {
                PackedCells packed;
                if (firstColumns && reader.packedRow(r, cols.size(), &packed))
                    return visitPacked(r, packed, cols.size());
            }
            if (views.size() != cols.size())
                views.resize(cols.size());
            if (reader.readsRows()) {
                reader.rowBytes(r, cols, views.data(), firstColumns);
                return visit(r, cols.data(), views.data(), cols.size());
            }
            const bool together = reader.readsInPlace();
            for (std::size_t k = 0; k < cols.size(); ++k) {
                views[k] = reader.bytes(r, cols[k]);
                if (!together && !visit(r, &cols[k], &views[k], std::size_t(1)))
                    return false;
            }
            return !together || visit(r, cols.data(), views.data(), cols.size());
        };
        if (m_selection) {
            m_selection->forEachRow(from, to, row);
            return;
        }
        if (m_visibleCols.empty())
            return;
        auto hidden = std::lower_bound(m_hiddenRows.begin(), m_hiddenRows.end(), from);
        for (int r = from; r < to; ++r) {
            while (hidden != m_hiddenRows.end() && *hidden < r)
                ++hidden;
            if (hidden != m_hiddenRows.end() && *hidden == r)
                continue;
            if (!row(r, m_visibleCols))
                return;
        }
    }

private:
    std::optional<SelectionCellWalker> m_selection;
    std::vector<int> m_visibleCols;
    std::vector<int> m_hiddenRows;
    int m_firstRow = 0;
    int m_endRow = 0;
    std::int64_t m_cells = 0;
    std::int64_t m_rowsPerTask = 1;
    int m_tasks = 0;
    int m_threads = 0;
};

// Counts the cells one task of a search visits, for the search's progress, and tells the task
// when to stop: once the search is cancelled, or when a poll (the progress and cancel of a
// search on its own thread) says so.
class SearchCounter
{
public:
    SearchCounter(std::atomic<std::int64_t>& visited, const std::atomic<bool>& stop,
                  const std::function<bool()>* poll)
        : m_visited(visited),
          m_stop(stop),
          m_poll(poll)
    {
    }
    ~SearchCounter() { m_visited.fetch_add(m_untold, std::memory_order_relaxed); }
    SearchCounter(const SearchCounter&) = delete;
    SearchCounter& operator=(const SearchCounter&) = delete;

    // Counts cells about to be visited; false when the task is to stop instead.
    bool count(std::size_t cells)
    {
        if (m_stop.load(std::memory_order_relaxed))
            return false;
        m_untold += std::int64_t(cells);
        if (m_untold < (m_poll ? kToldPolled : kTold))
            return true;
        m_visited.fetch_add(m_untold, std::memory_order_relaxed);
        m_untold = 0;
        return !m_poll || (*m_poll)();
    }

private:
    // Cells counted before they are told: the shared count is not touched for every row. Tasks
    // on threads tell seldom, as every tell takes the cache line of the stop flag that the other
    // threads read at every row; a task that polls tells often, for its progress and cancel.
    static constexpr std::int64_t kTold = 4096;
    static constexpr std::int64_t kToldPolled = 256;
    std::atomic<std::int64_t>& m_visited;
    const std::atomic<bool>& m_stop;
    const std::function<bool()>* m_poll;
    std::int64_t m_untold = 0;
};
