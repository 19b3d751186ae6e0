#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A row's first cells as a loaded row keeps them: their bytes one after another, and where each
// ends, counted from the first byte, as `count` offsets of 2 bytes or, with wideEnds, of 4
// (not aligned to their size). Cells past those counted are empty.
struct PackedCells {
    const char* bytes = nullptr;
    const char* ends = nullptr;
    std::size_t count = 0;
    bool wideEnds = false;

    template <typename End>
    std::size_t endAs(std::size_t k) const
    {
        End end;
        std::memcpy(&end, ends + k * sizeof(End), sizeof(End));
        return std::size_t(end);
    }
    // Views of the first n cells (empty past count) into out.
    void views(std::size_t n, std::string_view* out) const
    {
        const std::size_t cells = std::min(n, count);
        std::size_t from = 0;
        for (std::size_t k = 0; k < cells; ++k) {
            const std::size_t to = wideEnds ? endAs<std::uint32_t>(k) : endAs<std::uint16_t>(k);
            out[k] = std::string_view(bytes + from, to - from);
            from = to;
        }
        std::fill(out + cells, out + n, std::string_view());
    }
};
