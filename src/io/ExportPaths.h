#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The paths of the values a table export writes, grouped level by level into the document's
// tree. Each path is three parts: a head and a tail shared by all rows of one column (split
// once per column) and a key part of one row, so that a path costs eight bytes however long
// its header. With folding (XML), a part whose text begins with a digit joins the segment
// before it with "&", as Conversion::foldIndices does to the joined text.
class ExportPaths
{
public:
    // Paths use at most this many segments (deeper header paths are cut), so that building
    // the tree level by level stays within the stack.
    static constexpr int kMaxSegments = 1024;

    struct Row
    {
        std::int32_t key;
        std::int32_t column;
    };
    struct Group
    {
        QString segment;
        int first;
        int end;
    };

    explicit ExportPaths(bool fold);

    // A column part (head, tail and the table column the values come from) and a key part
    // (its segments and the table row); both return their index.
    int addColumn(QStringList head, QStringList tail, int sourceColumn);
    int addKey(QStringList segments, int dataRow);
    void addRow(int key, int column, bool nonEmpty);

    int rowCount() const { return int(m_rows.size()); }
    int segmentCount(int row) const;
    QString segment(int row, int level) const;
    // Segments 0 to level joined by "/".
    QString joinedSegments(int row, int level) const;
    int dataRow(int row) const { return m_keys[std::size_t(m_rows[std::size_t(row)].key)].dataRow; }
    int sourceColumn(int row) const { return m_columns[std::size_t(m_rows[std::size_t(row)].column)].sourceColumn; }
    bool nonEmpty(int row) const { return m_nonEmpty[std::size_t(row)] != 0; }
    bool anyNonEmpty(int first, int end) const;

    // Runs of consecutive rows with one non-empty segment at level; a row without one belongs
    // to no group.
    std::vector<Group> groups(int level, int first, int end) const;
    // Whether the groups' segments are the indices of an array: integers that, sorted, start
    // at 0 and never step by more than 1 (also when there are no groups).
    static bool isArray(const std::vector<Group>& groups);

private:
    struct Column
    {
        QStringList head;
        QStringList tail;
        int sourceColumn;
        bool headHasText;
    };
    struct Key
    {
        QStringList segments;
        int dataRow;
    };
    struct Layout
    {
        const QStringList* parts[3];
        bool joins[2]; // head|key and key|tail share a segment
        int count;
    };
    Layout layout(int row) const;

    bool m_fold;
    std::vector<Column> m_columns;
    std::vector<Key> m_keys;
    std::vector<Row> m_rows;
    std::vector<std::uint8_t> m_nonEmpty;
};
