#include "io/ExportPaths.h"

#include <algorithm>

namespace {

bool startsWithDigit(const QStringList& parts)
{
    return !parts.isEmpty() && !parts.first().isEmpty() && parts.first().front().isDigit();
}

} // namespace

ExportPaths::ExportPaths(bool fold)
    : m_fold(fold)
{
}

int ExportPaths::addColumn(QStringList head, QStringList tail, int sourceColumn)
{
    const bool headHasText = head.size() > 1 || (head.size() == 1 && !head.first().isEmpty());
    m_columns.push_back(Column{std::move(head), std::move(tail), sourceColumn, headHasText});
    return int(m_columns.size()) - 1;
}

int ExportPaths::addKey(QStringList segments, int dataRow)
{
    m_keys.push_back(Key{std::move(segments), dataRow});
    return int(m_keys.size()) - 1;
}

void ExportPaths::addRow(int key, int column, bool nonEmpty)
{
    m_rows.push_back(Row{key, column});
    m_nonEmpty.push_back(nonEmpty ? 1 : 0);
}

ExportPaths::Layout ExportPaths::layout(int row) const
{
    const Row& r = m_rows[std::size_t(row)];
    const Column& column = m_columns[std::size_t(r.column)];
    const Key& key = m_keys[std::size_t(r.key)];
    Layout out{{&column.head, &key.segments, &column.tail}, {false, false}, 0};
    // Joins happen only around a key part (XML paths always have one).
    if (m_fold && !key.segments.isEmpty()) {
        out.joins[0] = column.headHasText && startsWithDigit(key.segments);
        out.joins[1] = startsWithDigit(column.tail);
    }
    out.count =
        int(column.head.size() + key.segments.size() + column.tail.size()) - int(out.joins[0]) - int(out.joins[1]);
    return out;
}

int ExportPaths::segmentCount(int row) const
{
    return std::min(layout(row).count, kMaxSegments);
}

QString ExportPaths::segment(int row, int level) const
{
    const Layout l = layout(row);
    const QStringList& head = *l.parts[0];
    const QStringList& key = *l.parts[1];
    const QStringList& tail = *l.parts[2];
    qsizetype index = level;
    const qsizetype plainHead = head.size() - (l.joins[0] ? 1 : 0);
    if (index < plainHead)
        return head.at(index);
    index -= plainHead;
    if (index < key.size()) {
        QString seg = key.at(index);
        if (index == 0 && l.joins[0])
            seg = head.last() + QLatin1Char('&') + seg;
        if (index == key.size() - 1 && l.joins[1])
            seg += QLatin1Char('&') + tail.first();
        return seg;
    }
    index -= key.size();
    index += l.joins[1] ? 1 : 0;
    return index < tail.size() ? tail.at(index) : QString();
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
    return std::any_of(m_nonEmpty.begin() + first, m_nonEmpty.begin() + end, [](std::uint8_t v) { return v != 0; });
}

std::vector<ExportPaths::Group> ExportPaths::groups(int level, int first, int end) const
{
    std::vector<Group> out;
    bool open = false;
    for (int row = first; row < end; ++row) {
        QString seg;
        if (level < segmentCount(row))
            seg = segment(row, level);
        if (seg.isEmpty()) {
            open = false;
            continue;
        }
        if (open && out.back().segment == seg) {
            out.back().end = row + 1;
            continue;
        }
        out.push_back(Group{seg, row, row + 1});
        open = true;
    }
    return out;
}

bool ExportPaths::isArray(const std::vector<Group>& groups)
{
    std::vector<int> indices;
    indices.reserve(groups.size());
    for (const Group& g : groups) {
        bool ok = false;
        const int value = g.segment.toInt(&ok, 10);
        if (!ok)
            return false;
        indices.push_back(value);
    }
    if (indices.empty())
        return true;
    std::sort(indices.begin(), indices.end());
    if (indices.front() != 0)
        return false;
    for (std::size_t k = 1; k < indices.size(); ++k)
        if (qint64(indices[k]) - indices[k - 1] > 1)
            return false;
    return true;
}
