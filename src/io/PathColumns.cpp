#include "io/PathColumns.h"

#include "io/TableImport.h"

#include <utility>

int PathColumns::find(int parent, QStringView piece) const
{
    return parent == kNone ? kNone : m_lookup.value(Key{parent, piece}, kNone);
}

bool PathColumns::charge(qint64 bytes)
{
    m_bytes += bytes;
    m_overLimit = m_overLimit || m_bytes > kImportNameBytesLimit;
    return !m_overLimit;
}

int PathColumns::enter(int parent, QStringView piece)
{
    if (m_overLimit || parent == kNone)
        return kNone;
    const int found = find(parent, piece);
    if (found != kNone)
        return found;
    if (!charge(kImportNameOverhead + 2 * piece.size()))
        return kNone;
    const qint64 before = parent == kTop ? 0 : m_entries[std::size_t(parent)].length;
    m_entries.push_back(Entry{parent, -1, before + piece.size(), piece.toString()});
    // The key views the entry's own piece, whose characters stay put as the entries grow.
    const int entry = int(m_entries.size()) - 1;
    m_lookup.insert(Key{parent, m_entries.back().piece}, entry);
    return entry;
}

int PathColumns::addColumn(int entry)
{
    if (entry < 0)
        return -1;
    if (m_entries[std::size_t(entry)].column >= 0)
        return m_entries[std::size_t(entry)].column;
    // Charged before the name is built, also when another path spells the same name.
    if (!charge(kImportNameOverhead + 2 * m_entries[std::size_t(entry)].length))
        return -1;
    m_chain.clear();
    for (int e = entry; e != kTop; e = m_entries[std::size_t(e)].parent)
        m_chain.push_back(e);
    // A new name is built in its own room and moved into the register, so that no copy (nor
    // the hole in the heap that a freed buffer beside each copy would leave) doubles its size.
    m_name.resize(0);
    m_name.reserve(qsizetype(m_entries[std::size_t(entry)].length));
    for (auto e = m_chain.rbegin(); e != m_chain.rend(); ++e)
        m_name.append(m_entries[std::size_t(*e)].piece);
    const int column = m_columns.add(std::move(m_name)); // taken only when new
    m_entries[std::size_t(entry)].column = column;
    return column;
}
