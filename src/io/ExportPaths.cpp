/*
 * Stores value paths as pairs of a key and a column index and answers questions about them by row
 * number. Columns and keys are added first, since addRow and addRows refer to them by index. For a
 * query, rowAt turns the row number into its pair through the block holding it, and placeOf finds
 * which part supplies a given level. groups and isArray build on these to cut a range of rows into
 * the nodes of one level. Const queries still write the last block found and the emptiness
 * answers, so one object must not be queried from two threads at once.
 */
#include "io/ExportPaths.h"

#include <algorithm>
#include <climits>

namespace {

bool startsWithDigit(const QString& text)
{
    return !text.isEmpty() && text.front().isDigit();
}

} // namespace

ExportPaths::ExportPaths(bool fold)
    : m_fold(fold)
{
}

// One segment per key is only an estimate: keys with more make m_keySegments grow, and number keys
// put nothing there.
void ExportPaths::reserve(std::size_t rows, std::size_t keys)
{
    m_rows.reserve(rows);
    m_values.reserve(rows);
    m_keys.reserve(keys);
    m_keySegments.reserve(keys);
}

int ExportPaths::addColumn(QStringList head, QStringList tail, int sourceColumn)
{
    // A head of one empty segment has no text for a key to join. Two empty segments do count, as
    // they stand for the text "/". This must be worked out before head and tail are moved from
    // below.
    const bool headHasText = head.size() > 1 || (head.size() == 1 && !head.first().isEmpty());
    const bool tailDigit = !tail.isEmpty() && startsWithDigit(tail.first());
    m_columns.push_back(Column{std::move(head), std::move(tail), sourceColumn, headHasText, tailDigit});
    return int(m_columns.size()) - 1;
}

int ExportPaths::addKey(const QStringList& segments, int dataRow)
{
    // The segments of all text keys lie in one vector, and a key keeps only where its own begin
    // and how many there are. The -1 marks it as a text key.
    const int begin = int(m_keySegments.size());
    m_keySegments.insert(m_keySegments.end(), segments.begin(), segments.end());
    m_keys.push_back(
        Key{begin, int(segments.size()), dataRow, !segments.isEmpty() && startsWithDigit(segments.first()), -1});
    return int(m_keys.size()) - 1;
}

// The number must not be negative, because a negative value is the mark of a text key. The key
// counts as one segment, although nothing is stored in m_keySegments for it.
int ExportPaths::addNumberKey(qint64 number, int dataRow)
{
    m_keys.push_back(Key{0, 1, dataRow, number >= 0, number});
    return int(m_keys.size()) - 1;
}

void ExportPaths::addRow(int key, int column, Value value)
{
    // Rows added one by one share a block until addRows puts a run in between. A block with
    // columns is such a run, so a new stored block is opened after it.
    if (m_blocks.empty() || !m_blocks.back().columns.empty())
        m_blocks.push_back(Block{m_rowCount, 0, 0, {}, int(m_rows.size()), false});
    m_rows.push_back(Row{key, column});
    m_values.push_back(value);
    ++m_blocks.back().rowCount;
    ++m_rowCount;
}

void ExportPaths::addRows(int firstKey, int keyCount, std::vector<int> columns)
{
    if (keyCount < 1 || columns.empty())
        return;
    const int count = keyCount * int(columns.size());
    // Folding rules sameHead out, because a join can differ from column to column. The listed
    // columns must already have been added.
    bool sameHead = !m_fold;
    for (int c : columns)
        sameHead = sameHead && m_columns[std::size_t(c)].head == m_columns[std::size_t(columns.front())].head;
    m_blocks.push_back(Block{m_rowCount, count, firstKey, std::move(columns), 0, sameHead});
    // m_values has one entry per row in both kinds of block, so that it can be indexed by row
    // number directly.
    m_values.resize(m_values.size() + std::size_t(count), Value::Unknown);
    m_rowCount += count;
}

const ExportPaths::Block& ExportPaths::blockOf(int row) const
{
    // Rows are mostly asked in order: the block of the last answer comes first.
    if (m_lastBlock < m_blocks.size()) {
        const Block& b = m_blocks[m_lastBlock];
        if (row >= b.firstRow && row < b.firstRow + b.rowCount)
            return b;
    }
    // Finds the first block starting after the row and steps back one. With blocks starting at 0,
    // 4 and 10, row 7 finds the one at 10 and so gets the one at 4. The row must lie between 0 and
    // rowCount() - 1.
    auto it =
        std::upper_bound(m_blocks.begin(), m_blocks.end(), row, [](int r, const Block& b) { return r < b.firstRow; });
    m_lastBlock = std::size_t(it - m_blocks.begin()) - 1;
    return m_blocks[m_lastBlock];
}

ExportPaths::Row ExportPaths::rowAt(int row) const
{
    const Block& block = blockOf(row);
    const int offset = row - block.firstRow;
    if (block.columns.empty())
        return m_rows[std::size_t(block.storedFrom + offset)];
    // Columns change fastest: with two columns, offset 5 is the third key (5 / 2 = 2) and the
    // second column (5 % 2 = 1).
    const int width = int(block.columns.size());
    return Row{block.firstKey + offset / width, block.columns[std::size_t(offset % width)]};
}

bool ExportPaths::nonEmpty(int row) const
{
    // The emptiness test is asked at most once per row, as its answer replaces Unknown. Without a
    // test, an unknown value counts as not empty.
    Value& value = m_values[std::size_t(row)];
    if (value == Value::Unknown)
        value = m_isEmpty && m_isEmpty(dataRow(row), sourceColumn(row)) ? Value::Empty : Value::NonEmpty;
    return value == Value::NonEmpty;
}

// Joins happen only around a key part (XML paths always have one).
bool ExportPaths::joinsHeadKey(const Row& r) const
{
    const Key& key = m_keys[std::size_t(r.key)];
    return m_fold && key.count > 0 && key.startsWithDigit && m_columns[std::size_t(r.column)].headHasText;
}

bool ExportPaths::joinsKeyTail(const Row& r) const
{
    return m_fold && m_keys[std::size_t(r.key)].count > 0 && m_columns[std::size_t(r.column)].tailStartsWithDigit;
}

int ExportPaths::countOf(const Row& r) const
{
    // Each join turns two segments into one. Folded, head a/b, key 5 and tail c make 2 + 1 + 1 - 1
    // = 3 segments: a, b&5 and c.
    const Column& column = m_columns[std::size_t(r.column)];
    const int count = int(column.head.size() + m_keys[std::size_t(r.key)].count + column.tail.size()) -
                      int(joinsHeadKey(r)) - int(joinsKeyTail(r));
    return std::min(count, kMaxSegments);
}

int ExportPaths::segmentCount(int row) const
{
    return countOf(rowAt(row));
}

// Goes through the head, key and tail in turn, taking each part's length off the level. A joined
// segment is counted with the key, so the head loses its last one and the tail its first. Folded,
// head a/b, key 5 and tail 7/c give a at level 0, b&5&7 at level 1 and c at level 2, which is
// index 1 of the tail.
ExportPaths::Place ExportPaths::placeOf(const Row& r, int level) const
{
    const Column& column = m_columns[std::size_t(r.column)];
    const Key& key = m_keys[std::size_t(r.key)];
    const bool headJoin = joinsHeadKey(r);
    const bool tailJoin = joinsKeyTail(r);
    int index = level;
    const int plainHead = int(column.head.size()) - (headJoin ? 1 : 0);
    if (index < plainHead)
        return Place{0, r.column, index, false};
    index -= plainHead;
    if (index < key.count) {
        const bool joined = (index == 0 && headJoin) || (index == key.count - 1 && tailJoin);
        return Place{1, r.key, index, joined};
    }
    index -= key.count;
    return Place{2, r.column, index + (tailJoin ? 1 : 0), false};
}

QString ExportPaths::partSegment(int part, int owner, int index) const
{
    if (part == 1) {
        const Key& key = m_keys[std::size_t(owner)];
        if (key.number >= 0)
            return QString::number(key.number);
        return m_keySegments[std::size_t(key.begin + index)];
    }
    const QStringList& list = part == 0 ? m_columns[std::size_t(owner)].head : m_columns[std::size_t(owner)].tail;
    // A level beyond the end of the path lands here past the tail and reads as an empty segment.
    return index < list.size() ? list.at(index) : QString();
}

// Must agree with partSegment on what is empty; it only avoids making the string.
bool ExportPaths::partSegmentEmpty(int part, int owner, int index) const
{
    if (part == 1) {
        const Key& key = m_keys[std::size_t(owner)];
        return key.number < 0 && m_keySegments[std::size_t(key.begin + index)].isEmpty();
    }
    const QStringList& list = part == 0 ? m_columns[std::size_t(owner)].head : m_columns[std::size_t(owner)].tail;
    return index >= list.size() || list.at(index).isEmpty();
}

QString ExportPaths::segmentOf(const Row& r, int level) const
{
    const Place p = placeOf(r, level);
    if (!p.joined)
        return partSegment(p.part, p.owner, p.index);
    const Column& column = m_columns[std::size_t(r.column)];
    const Key& key = m_keys[std::size_t(r.key)];
    QString seg = partSegment(1, r.key, p.index);
    // Both conditions can hold for a key of one segment, which then takes in the head's last and
    // the tail's first segment.
    if (p.index == 0 && joinsHeadKey(r))
        seg = column.head.last() + QLatin1Char('&') + seg;
    if (p.index == key.count - 1 && joinsKeyTail(r))
        seg += QLatin1Char('&') + column.tail.first();
    return seg;
}

QString ExportPaths::segment(int row, int level) const
{
    return segmentOf(rowAt(row), level);
}

bool ExportPaths::sameOf(const Row& ra, const Row& rb, int level) const
{
    if (ra.key == rb.key && ra.column == rb.column)
        return true;
    const Place pa = placeOf(ra, level);
    const Place pb = placeOf(rb, level);
    if (!pa.joined && !pb.joined) {
        // The same place in the same part needs no look at the text.
        if (pa.part == pb.part && pa.owner == pb.owner && pa.index == pb.index)
            return true;
        // Two number keys compare as numbers. A number and a text key fall through to the text, so
        // the number 5 equals the segment "5".
        if (pa.part == 1 && pb.part == 1) {
            const Key& ka = m_keys[std::size_t(pa.owner)];
            const Key& kb = m_keys[std::size_t(pb.owner)];
            if (ka.number >= 0 && kb.number >= 0)
                return ka.number == kb.number;
        }
        return partSegment(pa.part, pa.owner, pa.index) == partSegment(pb.part, pb.owner, pb.index);
    }
    return segmentOf(ra, level) == segmentOf(rb, level);
}

bool ExportPaths::sameSegment(int a, int b, int level) const
{
    return sameOf(rowAt(a), rowAt(b), level);
}

QString ExportPaths::joinedSegments(int row, int level) const
{
    QStringList parts;
    for (int l = 0; l <= level; ++l)
        parts << segment(row, l);
    return parts.join(QLatin1Char('/'));
}

bool ExportPaths::anyNonEmpty(int first, int end) const
{
    // Asked lazily: a group is known to be kept as soon as one value is not empty.
    for (int row = first; row < end; ++row)
        if (nonEmpty(row))
            return true;
    return false;
}

void ExportPaths::groups(int level, int first, int end, std::vector<Group>& out) const
{
    // Only neighbouring rows are grouped. A row is compared with the first row of the open group,
    // which stands for the whole group.
    bool open = false;
    Row openRow{0, 0};
    for (int row = first; row < end;) {
        const Block& block = blockOf(row);
        const Row r = rowAt(row);
        int next = row + 1;
        bool empty = level >= countOf(r);
        if (!empty) {
            const Place p = placeOf(r, level);
            empty = !p.joined && partSegmentEmpty(p.part, p.owner, p.index);
            // In a run of keys times columns with one head, a segment of the head is shared by
            // the rest of the run, and one of the key by the rest of that key's columns.
            if (!empty && !p.joined && !block.columns.empty() && block.sameHead) {
                // With the block starting at row 10 and three columns, row 14 has offset 4 and
                // belongs to the second key, so next becomes 10 + 2 * 3 = 16, or end if that is
                // smaller.
                const int width = int(block.columns.size());
                const int offset = row - block.firstRow;
                if (p.part == 0)
                    next = std::min(end, block.firstRow + block.rowCount);
                else if (p.part == 1)
                    next = std::min(end, block.firstRow + (offset / width + 1) * width);
            }
        }
        if (empty) {
            // Closes the group, so that equal segments before and after an empty one make two
            // groups.
            open = false;
        } else if (open && sameOf(openRow, r, level)) {
            out.back().end = next;
        } else {
            out.push_back(Group{row, next});
            openRow = r;
            open = true;
        }
        row = next;
    }
}

bool ExportPaths::isArray(const std::vector<Group>& groups, int level) const
{
    std::vector<int> indices;
    indices.reserve(groups.size());
    for (const Group& g : groups) {
        bool ok = false;
        const Place p = placeOf(rowAt(g.first), level);
        // A number key is used without making its text. One above INT_MAX goes on to toInt, which
        // fails, and the groups are then no array.
        if (!p.joined && p.part == 1 && m_keys[std::size_t(p.owner)].number >= 0 &&
            m_keys[std::size_t(p.owner)].number <= INT_MAX) {
            indices.push_back(int(m_keys[std::size_t(p.owner)].number));
            continue;
        }
        const int value =
            p.joined ? segment(g.first, level).toInt(&ok, 10) : partSegment(p.part, p.owner, p.index).toInt(&ok, 10);
        if (!ok)
            return false;
        indices.push_back(value);
    }
    if (indices.empty())
        return true;
    std::sort(indices.begin(), indices.end());
    if (indices.front() != 0)
        return false;
    // Repeated indices are accepted: 0, 1, 1, 2 is an array, while 0, 2 has a gap.
    for (std::size_t k = 1; k < indices.size(); ++k)
        if (qint64(indices[k]) - indices[k - 1] > 1)
            return false;
    return true;
}
