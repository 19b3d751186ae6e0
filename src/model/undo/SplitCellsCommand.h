#pragma once

#include "core/QueryRecords.h"
#include "model/undo/CellBytesStore.h"
#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

#include <map>
#include <utility>
#include <vector>

// The shared body of the two split commands. Along the split axis (columns for the horizontal
// command, rows for the vertical one) each cell's parts go into the cell and the lines after
// it; new lines are inserted after each line with targets, as many as its largest cell needs.
class SplitCellsCommand : public TableUndoCommand
{
public:
    ~SplitCellsCommand() override = default;

    void redo() override;
    void undo() override;

    QString delimiter;
    std::vector<int> positions;
    bool byDelimiter = false;
    // (model index of a line with targets, lines inserted after it), ascending.
    std::vector<std::pair<int, int>> insertions;
    std::map<int, int> newPosition;
    bool insertColumns = true;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;

    // The cells a split adds after a text: by positions one per distinct position inside it (a
    // negative one counted from the end), by delimiter the pieces minus one (letter case
    // ignored; an empty delimiter cuts every character).
    static int newCellCount(const QString& text, const std::vector<int>& positions, const QString& delimiter,
                            bool by_delimiter);

protected:
    SplitCellsCommand(TableModel* model, RangeVector selection, bool vertical, bool insert_lines, bool set_selection,
                      QUndoCommand* parent);
    // Builds everything from the selection once delimiter or positions are set.
    void build();

private:
    struct Target
    {
        int row;
        int col;
    };
    int lineOf(const Target& t) const { return m_vertical ? t.row : t.col; }
    // The axis along which the split inserts lines.
    Axis lineAxis() const { return m_vertical ? Axis::Row : Axis::Column; }
    QString targetText(std::size_t i) const;
    int countNewCells(const QString& text) const;
    QStringList parts(const QString& text) const;
    // Where a line of the selection stands after the insertions.
    int positionAfter(int line) const;
    RangeVector selectionAfter() const;
    void gatherTargets();
    void snapshotFilters();
    void insertLines();
    void removeInsertedLines();
    std::vector<int> changedLines(bool with_parts) const;

    bool m_vertical = false;
    // The cells split, ordered along the split axis, with their texts in one buffer.
    std::vector<Target> m_targets;
    QString m_texts;
    std::vector<int> m_text_ends;
    // What undo writes back: the targets, and without insertion the cells the parts overwrite.
    CellBytesStore m_saved_cells;
    // The insertions as raw positions before any of them, for the stored raw-index lists.
    std::vector<std::pair<int, int>> m_raw_insertions;
    TableModel::LineLists m_lists_before;
    // The last visible data line across the split axis before the insertions.
    int m_last_line = -1;
    int m_inserted = 0;
    // m_inserted_before[i]: the lines inserted after the first i lines of insertions.
    std::vector<int> m_inserted_before;
};
