#pragma once

#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The distinct keys of one merge, numbered in order of first appearance. A key is stored once
// as its identity: one marker byte ('R' for a key read from key cells, 'M' for a made-up one,
// so the two kinds never meet) and then its parts in UTF-8 joined by U+001F. Matching is
// exact on the identity, as on the joined key text. The parts of a key are those of the row
// that first produced it; they are the identity split again, unless a part held U+001F itself.
class MergeKeyTable
{
public:
    static constexpr char kRealMarker = 'R';
    static constexpr char kMadeUpMarker = 'M';
    static constexpr char kPartSeparator = '\x1f';

    // The id of the identity; a new identity gets the next id, and then parts (when given)
    // are kept as its parts instead of the identity split again.
    int insert(std::string_view identity, const QStringList* parts, bool* inserted);

    // Room for count keys of bytes bytes in all, so that inserting them moves nothing.
    void reserve(std::size_t count, std::size_t bytes);
    // Frees the lookup's memory once every key is in; a later insert builds it again.
    void releaseLookup();

    int size() const { return int(m_offsets.size()) - 1; }
    std::string_view identity(int id) const
    {
        return std::string_view(m_arena.data() + m_offsets[std::size_t(id)],
                                std::size_t(m_offsets[std::size_t(id) + 1] - m_offsets[std::size_t(id)]));
    }
    // The joined parts (the identity without its marker), in UTF-8.
    std::string_view joinedParts(int id) const { return identity(id).substr(1); }
    // Whether joinedParts split at U+001F gives the parts.
    bool hasSimpleParts(int id) const { return m_parts.find(id) == m_parts.end(); }
    QStringList parts(int id) const;
    // Part i in UTF-8 (empty past the last part); for keys with simple parts only.
    std::string_view simplePart(int id, int index) const;

private:
    // Keyed by the process's random key: the keys are the files' cells.
    static std::uint64_t hashOf(std::string_view bytes);
    // A larger lookup, with room for at least keys keys.
    void grow(std::size_t keys = 0);

    std::string m_arena;
    std::vector<std::uint64_t> m_offsets{0};
    std::vector<std::uint32_t> m_hashes; // low bits of each key's hash, to skip most compares
    std::vector<std::int32_t> m_slots;   // open addressing; -1 empty
    std::unordered_map<int, QStringList> m_parts;
};
