/*
 * Stores each distinct key's bytes once, end to end in an arena, and finds its id through an
 * open-addressing table with linear probing. insert extends the arena, offsets and hashes
 * together, so an id indexes them all. Only the arena and offsets are needed to read keys back;
 * hashes and slots serve lookup and can be rebuilt from them by grow.
 */
#include "filetools/MergeKeyTable.h"

#include "core/KeyedHash.h"

#include <algorithm>

std::uint64_t MergeKeyTable::hashOf(std::string_view bytes)
{
    return keyedHash(bytes);
}

void MergeKeyTable::reserve(std::size_t count, std::size_t bytes)
{
    m_arena.reserve(bytes);
    m_offsets.reserve(count + 1);
    m_hashes.reserve(count);
    if ((count + 1) * 2 > m_slots.size())
        grow(count);
}

void MergeKeyTable::releaseLookup()
{
    // Swapping with an empty vector gives the memory back, which clear would not.
    std::vector<std::uint32_t>().swap(m_hashes);
    std::vector<std::int32_t>().swap(m_slots);
}

void MergeKeyTable::grow(std::size_t keys)
{
    // The counts differ after releaseLookup, so the hashes are recomputed from the stored keys.
    if (m_hashes.size() != std::size_t(size())) {
        m_hashes.resize(std::size_t(size()));
        for (int id = 0; id < size(); ++id)
            m_hashes[std::size_t(id)] = std::uint32_t(hashOf(identity(id)) >> 32);
    }
    std::size_t capacity = m_slots.empty() ? 1024 : m_slots.size() * 2;
    // Doubling from 1024 keeps the capacity a power of two, which the mask needs. Room for 1000
    // keys takes (1000 + 1) * 2 = 2002 slots, so 2048.
    while ((std::max(std::size_t(size()), keys) + 1) * 2 > capacity)
        capacity *= 2;
    m_slots.assign(capacity, -1);
    const std::size_t mask = capacity - 1;
    for (int id = 0; id < size(); ++id) {
        std::size_t slot = std::size_t(hashOf(identity(id))) & mask;
        // The keys are known to be distinct, so only a free slot is sought.
        while (m_slots[slot] >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = id;
    }
}

int MergeKeyTable::insert(std::string_view key, const QStringList* parts, bool* inserted)
{
    // Kept at most half full, so a probe ends quickly at an empty slot.
    if (std::size_t(size() + 1) * 2 > m_slots.size())
        grow();
    const std::uint64_t hash = hashOf(key);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = std::size_t(hash) & mask;
    for (;; slot = (slot + 1) & mask) {
        const int id = m_slots[slot];
        if (id < 0)
            break;
        // The stored upper half of the hash is independent of the low bits that choose the slot,
        // so most keys that merely collide are rejected without comparing bytes.
        if (m_hashes[std::size_t(id)] == std::uint32_t(hash >> 32) && identity(id) == key) {
            if (inserted)
                *inserted = false;
            return id;
        }
    }
    const int id = size();
    m_arena.append(key);
    m_offsets.push_back(m_arena.size());
    m_hashes.push_back(std::uint32_t(hash >> 32));
    m_slots[slot] = id;
    if (parts)
        m_parts.emplace(id, *parts);
    if (inserted)
        *inserted = true;
    return id;
}

QStringList MergeKeyTable::parts(int id) const
{
    const auto found = m_parts.find(id);
    if (found != m_parts.end())
        return found->second;
    const std::string_view joined = joinedParts(id);
    QStringList out;
    std::size_t start = 0;
    // Empty parts are kept: "a", "", "b" joined come back as three parts, and an empty text gives
    // one empty part.
    for (;;) {
        const std::size_t end = joined.find(kPartSeparator, start);
        const std::string_view part = joined.substr(start, end == std::string_view::npos ? end : end - start);
        out.append(QString::fromUtf8(part.data(), qsizetype(part.size())));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return out;
}

std::string_view MergeKeyTable::simplePart(int id, int index) const
{
    const std::string_view joined = joinedParts(id);
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t end = joined.find(kPartSeparator, start);
        if (end == std::string_view::npos)
            return {};
        start = end + 1;
    }
    const std::size_t end = joined.find(kPartSeparator, start);
    return joined.substr(start, end == std::string_view::npos ? end : end - start);
}
