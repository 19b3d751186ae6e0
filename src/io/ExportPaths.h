#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// The paths of the values a table export writes, grouped level by level into the document's
// tree. Each path is three parts: a head and a tail shared by all rows of one column (split
// once per column) and a key part of one table row, so that a path costs eight bytes however
// long its header, and two paths that share a part compare equal there without looking at the
// text. With folding (XML), a part whose text begins with a digit joins the segment before it
// with "&", as Conversion::foldIndices does to the joined text.
class ExportPaths
{
public:
    // Paths use at most this many segments (deeper header paths are cut), so that building
    // the tree level by level stays within the stack.
    static constexpr int kMaxSegments = 1024;

    struct Group
    {
        int first;
        int end;
    };

    explicit ExportPaths(bool fold);

    void reserve(std::size_t rows, std::size_t keys);
    // A column part (head, tail and the table column the values come from) and a key part
    // (its segments and the table row); both return their index.
    int addColumn(QStringList head, QStringList tail, int sourceColumn);
    int addKey(const QStringList& segments, int dataRow);
    // A key that is the decimal form of a number (kept as the number).
    int addNumberKey(qint64 number, int dataRow);
    // A value's path; whether it is empty is asked of the emptiness test when needed, unless
    // known.
    enum class Value : std::uint8_t { Unknown = 0, Empty = 1, NonEmpty = 2 };
    void addRow(int key, int column, Value value = Value::Unknown);
    // Rows for each key from firstKey to firstKey + keyCount - 1, each with every listed column
    // (in list order): the rows are not stored, they follow from their index.
    void addRows(int firstKey, int keyCount, std::vector<int> columns);
    void setEmptinessTest(std::function<bool(int dataRow, int sourceColumn)> isEmpty)
    {
        m_isEmpty = std::move(isEmpty);
    }

    int rowCount() const { return m_rowCount; }
    int segmentCount(int row) const;
    QString segment(int row, int level) const;
    // Segments 0 to level joined by "/".
    QString joinedSegments(int row, int level) const;
    bool sameSegment(int a, int b, int level) const;
    int dataRow(int row) const { return m_keys[std::size_t(rowAt(row).key)].dataRow; }
    int sourceColumn(int row) const { return m_columns[std::size_t(rowAt(row).column)].sourceColumn; }
    bool nonEmpty(int row) const;
    bool anyNonEmpty(int first, int end) const;

    // Runs of consecutive rows with one non-empty segment at level (a row without one belongs
    // to no group), appended to out.
    void groups(int level, int first, int end, std::vector<Group>& out) const;
    // Whether the groups' segments are the indices of an array: integers that, sorted, start
    // at 0 and never step by more than 1 (also when there are no groups).
    bool isArray(const std::vector<Group>& groups, int level) const;

private:
    struct Column
    {
        QStringList head;
        QStringList tail;
        int sourceColumn;
        bool headHasText;
        bool tailStartsWithDigit;
    };
    struct Key
    {
        int begin; // into m_keySegments
        int count;
        int dataRow;
        bool startsWithDigit;
        qint64 number; // a numeric key's value (its one segment is its decimal form); else -1
    };
    struct Row
    {
        std::int32_t key;
        std::int32_t column;
    };
    // Rows stored one by one, or a run of keys times columns.
    struct Block
    {
        int firstRow;
        int rowCount;
        int firstKey;
        std::vector<int> columns; // empty: the rows are stored in m_rows from storedFrom
        int storedFrom;
        bool sameHead; // every column has the same head (and nothing is joined)
    };
    const Block& blockOf(int row) const;
    Row rowAt(int row) const;
    int countOf(const Row& r) const;
    QString segmentOf(const Row& r, int level) const;
    bool sameOf(const Row& a, const Row& b, int level) const;
    // Where segment level of a row comes from: part 0 head, 1 key, 2 tail, with its index in
    // the part; joined segments take the neighbouring part's segment with them.
    struct Place
    {
        int part;
        int owner;
        int index;
        bool joined;
    };
    Place placeOf(const Row& r, int level) const;
    QString partSegment(int part, int owner, int index) const;
    bool partSegmentEmpty(int part, int owner, int index) const;
    bool joinsHeadKey(const Row& r) const;
    bool joinsKeyTail(const Row& r) const;

    bool m_fold;
    std::vector<Column> m_columns;
    std::vector<Key> m_keys;
    std::vector<QString> m_keySegments;
    std::vector<Row> m_rows;
    std::vector<Block> m_blocks;
    int m_rowCount = 0;
    mutable std::size_t m_lastBlock = 0;
    mutable std::vector<Value> m_values;
    std::function<bool(int, int)> m_isEmpty;
};
