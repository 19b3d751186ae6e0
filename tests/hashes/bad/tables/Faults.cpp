// One of each form the hash check names.
#include <QHash>
#include <QSet>
#include <QStringList>

#include <string>
#include <unordered_map>
#include <unordered_set>

struct StdHash
{
    // The argument is a view, so callers hand over text without copying it and the length comes
    // from the view, not from a terminating zero.
    std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
};

std::uint32_t fnv(std::string_view bytes)
{
    // Each byte is XORed in before the multiply, so byte order affects the result. The cast to
    // unsigned char stops bytes from 0x80 up from sign-extending into the high bits.
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (const char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    std::uint32_t small = 2166136261u;
    small *= 16777619u;
    return std::uint32_t(h) ^ small;
}

class Lines
{
    static constexpr std::uint64_t kSeed = 0x243F6A8885A308D3ull;
    QHash<QStringList, int> m_firstOf;
    QSet<std::pair<int, QString>> m_pairs;
    std::unordered_set<std::string> m_seen;
    std::unordered_map<QString, std::vector<int>> m_rows;
};

std::size_t fixed(const QString& text, const std::string& key, int a, int b)
{
    return qHash(text, 0) ^ qHashBits(key.data(), key.size(), 0x5bd1e995) ^ qHashMulti(0, a, b);
}
