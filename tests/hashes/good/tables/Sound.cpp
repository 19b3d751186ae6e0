// The forms the hash check passes: the keyed hasher, Qt's own seeded hash of one text, a
// standard table given a hasher of its own, and tables keyed by numbers.
#include "core/KeyedHash.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <string>
#include <unordered_map>
#include <unordered_set>

struct BytesHash
{
    std::size_t operator()(std::string_view bytes) const { return std::size_t(keyedHash(bytes)); }
};

struct Tuple
{
    QStringList texts;
    friend bool operator==(const Tuple&, const Tuple&) = default;
    // A seed given to a qHash of one's own is taken as a name, not a literal.
    friend std::size_t qHash(const Tuple& tuple, std::size_t seed) noexcept
    {
        KeyedHasher hasher;
        hasher.addWord(seed);
        for (const QString& text : tuple.texts)
            hasher.addText(text);
        return std::size_t(hasher.finish());
    }
};

// std::hash<std::string> and qHash(text, 0) named in a comment are not code.
int sound(const QString& name, const std::string& bytes)
{
    QHash<QString, int> byName;
    QSet<QByteArray> seen;
    QHash<Tuple, int> tuples;
    QHash<int, QStringList> parts;
    std::unordered_map<std::string, int, BytesHash> counts;
    std::unordered_map<int, std::vector<QString>> rows;
    std::unordered_set<int> drop;
    const std::size_t h = qHash(name, QHashSeed::globalSeed()) ^ qHash(bytes.size(), std::size_t(keyedHash(bytes)));
    const std::uint64_t multiplier = 0x9E3779B97F4A7C15ull;
    return int(h * multiplier) + byName.value(name) + int(seen.size() + tuples.size() + parts.size() + counts.size()
                                                         + rows.size() + drop.size());
}
