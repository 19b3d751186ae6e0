/*
 * Maps a name to its index in m_names through a linear-probing table that stores index + 1, so
 * that 0 can mean a free slot. add() looks the name up first and grows the table before storing,
 * which keeps at least half the slots free and lets every probe loop end. The table size must stay
 * a power of two, because hashes are reduced with a mask.
 */
#include "io/ColumnRegister.h"

#include "core/KeyedHash.h"

namespace {

// The names are the file's: keyed by the process's random key.
std::size_t slotHash(QStringView name)
{
    return std::size_t(keyedHash(name));
}

} // namespace

int ColumnRegister::find(QStringView name) const
{
    if (m_slots.empty())
        return -1;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = slotHash(name) & mask;; slot = (slot + 1) & mask) {
        const int entry = m_slots[slot];
        if (entry == 0)
            return -1;
        if (m_names[std::size_t(entry - 1)] == name)
            return entry - 1;
    }
}

int ColumnRegister::add(QString&& name)
{
    const int found = find(name);
    if (found >= 0)
        return found;
    // With 64 slots the 33rd name doubles the table, since 33 * 2 > 64.
    if ((m_names.size() + 1) * 2 > m_slots.size())
        grow();
    m_names.push_back(std::move(name));
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = slotHash(m_names.back()) & mask;
    while (m_slots[slot] != 0)
        slot = (slot + 1) & mask;
    m_slots[slot] = int(m_names.size());
    return int(m_names.size()) - 1;
}

void ColumnRegister::grow()
{
    std::vector<int> table(m_slots.empty() ? 64 : m_slots.size() * 2, 0);
    const std::size_t mask = table.size() - 1;
    for (std::size_t k = 0; k < m_names.size(); ++k) {
        std::size_t slot = slotHash(m_names[k]) & mask;
        while (table[slot] != 0)
            slot = (slot + 1) & mask;
        table[slot] = int(k) + 1;
    }
    m_slots = std::move(table);
}
