#pragma once

// Keys made to collide under a hash whose seed the test knows, and the bound a tool's run over
// them keeps against its plain twin (the same sizes, ordinary keys). Under a hash keyed by the
// process's random key such keys are ordinary keys, so a tool that hashes through it runs them
// about as fast as the twin; under the known hash its table turns quadratic.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Seconds one run takes.
template <typename Run>
double secondsOf(Run&& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e9;
}

// The flooded run within 5 times its plain twin, the twin taken as at least a fifth of a second:
// the suite runs beside other work, which can slow a run of a few milliseconds many times over,
// while the quadratic runs these sizes are made for take many seconds.
inline bool withinTwinBound(double flooded, double plain)
{
    return flooded <= 5.0 * std::max(plain, 0.2);
}

inline QString floodMessage(const char* tool, double flooded, double plain)
{
    return QStringLiteral("%1: flooded %2 s, plain %3 s").arg(QLatin1String(tool)).arg(flooded).arg(plain);
}

// A byte that a quoted CSV cell holds as it is: no line end, quote, delimiter or NUL.
inline bool plainCsvByte(unsigned char c)
{
    return c != 0 && c != '\n' && c != '\r' && c != '"' && c != ',';
}

// count distinct texts of printable ASCII (digits behind prefix, each given length at least),
// each kept only when accept says so: keys whose known hash falls where accept wants.
inline std::vector<std::string> keysWhere(std::size_t count, const std::string& prefix, std::size_t length,
                                          const std::function<bool(std::string_view)>& accept)
{
    std::vector<std::string> keys;
    keys.reserve(count);
    std::string key;
    for (std::uint64_t n = 0; keys.size() < count; ++n) {
        key = prefix + std::to_string(n);
        if (key.size() < length)
            key.insert(prefix.size(), length - key.size(), '0');
        if (accept(key))
            keys.push_back(key);
    }
    return keys;
}

// count distinct texts of the same length, each beside ordinary keys of that length: the plain
// twin of a set of crafted keys.
inline std::vector<std::string> ordinaryKeys(std::size_t count, const std::string& prefix, std::size_t length)
{
    return keysWhere(count, prefix, length, [](std::string_view) { return true; });
}

// The number that multiplied by odd gives 1 modulo 2^64 (Newton's steps double the bits right).
constexpr std::uint64_t multiplicativeInverse(std::uint64_t odd)
{
    std::uint64_t x = odd;
    for (int i = 0; i < 6; ++i)
        x *= 2 - odd * x;
    return x;
}

// The hash of libstdc++'s std::hash for bytes on 64-bit (its _Hash_bytes with the fixed seed
// 0xc70f6907): a multiply-and-shift mix whose every step can be undone.
class StdBytesHash
{
public:
    static constexpr std::uint64_t kMul = (std::uint64_t(0xc6a4a793u) << 32) + 0x5bd1e995u;
    static constexpr std::uint64_t kFixedSeed = 0xc70f6907u;

    static constexpr std::uint64_t kMulInverse = multiplicativeInverse(kMul);

    static std::uint64_t shiftMix(std::uint64_t v) { return v ^ (v >> 47); }
    static std::uint64_t block(std::uint64_t word) { return shiftMix(word * kMul) * kMul; }
    // The word whose block is the given value: shiftMix undoes itself.
    static std::uint64_t wordOfBlock(std::uint64_t value) { return shiftMix(value * kMulInverse) * kMulInverse; }
    static std::uint64_t load(const char* p)
    {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }

    // count distinct cells that, behind the given prefix (at most 8 bytes), make keys of 24 bytes
    // that all hash alike: the free bytes of the first two words count up, and the third word
    // brings the hash's state back to 0. Only cells whose bytes a quoted CSV cell holds as they
    // are (plainCsvByte).
    static std::vector<std::string> collidingCells(std::size_t count, const std::string& prefix)
    {
        std::vector<std::string> cells;
        cells.reserve(count);
        const std::size_t free = 16 - prefix.size();
        const std::uint64_t start = kFixedSeed ^ (24 * kMul);
        std::string head = prefix + std::string(free, 'A');
        for (std::uint64_t n = 0; cells.size() < count; ++n) {
            for (std::uint64_t i = 0, rest = n; i < free; ++i, rest /= 26)
                head[prefix.size() + i] = char('A' + rest % 26);
            const std::uint64_t first = (start ^ block(load(head.data()))) * kMul;
            const std::uint64_t second = (first ^ block(load(head.data() + 8))) * kMul;
            const std::uint64_t third = wordOfBlock(second);
            char bytes[8];
            std::memcpy(bytes, &third, 8);
            if (std::all_of(bytes, bytes + 8, [](char c) { return plainCsvByte(static_cast<unsigned char>(c)); }))
                cells.push_back(head.substr(prefix.size()) + std::string(bytes, 8));
        }
        return cells;
    }
};

// A cell as a quoted CSV field.
inline std::string quotedCell(std::string_view cell)
{
    std::string out = "\"";
    out.append(cell);
    out.push_back('"');
    return out;
}

} // namespace support
