/*
 * Packs strings into byte blocks, each behind a variable-length header, and finds them again by a
 * 32-bit block-and-offset reference. Appending yields the reference that every later read or mark
 * goes through. A value list pairs a shared store with a shared vector of references and decodes a
 * string only when it is asked for.
 */
#include "filetools/CompareValueStore.h"

#include <algorithm>
#include <cstring>

// The marks sit in the low bits of the header's first byte, so setting one in place changes
// neither the length nor the header's size.
void CompareValueStore::markInBoth(Ref ref)
{
    *at(ref) = char(*at(ref) | char(kBothBit));
}

QString CompareValueStore::text(Ref ref) const
{
    const std::string_view b = bytes(ref);
    return QString::fromUtf8(b.data(), qsizetype(b.size()));
}

CompareValueStore::Ref CompareValueStore::append(std::string_view utf8, bool ascii, bool key_ascii)
{
    char header[10];
    // Seven bits go into each byte, lowest first, and the top bit says that more follow: 20 ASCII
    // bytes with an ASCII key give 160 + 1 + 4 = 165, stored as 0xA5 0x01.
    std::uint64_t value = (std::uint64_t(utf8.size()) << 3) | (ascii ? kAsciiBit : 0) | (key_ascii ? kKeyAsciiBit : 0);
    std::size_t h = 0;
    do {
        header[h] = char(value & 0x7F);
        value >>= 7;
        if (value)
            header[h] = char(header[h] | 0x80);
        ++h;
    } while (value);
    const std::size_t need = h + utf8.size();
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < need) {
        if (m_blocks.size() >= kMaxBlocks)
            return noRef;
        // A value longer than a block gets a block of its own (its offset is 0).
        Block block;
        block.size = std::max(need, kBlockSize);
        block.data.reset(new char[block.size]);
        m_blocks.push_back(std::move(block));
    }
    Block& block = m_blocks.back();
    const Ref ref = Ref((m_blocks.size() - 1) << kOffsetBits | block.used);
    char* p = block.data.get() + block.used;
    std::memcpy(p, header, h);
    if (!utf8.empty())
        std::memcpy(p + h, utf8.data(), utf8.size());
    // A block holding one long value takes no other.
    block.used = block.size > kBlockSize ? block.size : block.used + need;
    ++m_count;
    return ref;
}

CompareValueList::CompareValueList(std::shared_ptr<const CompareValueStore> store,
                                   std::shared_ptr<const std::vector<CompareValueStore::Ref>> refs)
    : m_store(std::move(store)),
      m_refs(std::move(refs))
{
}

QString CompareValueList::at(qsizetype i) const
{
    if (!m_store || i < 0 || i >= size())
        return QString();
    return m_store->text((*m_refs)[std::size_t(i)]);
}

QStringList CompareValueList::toStringList() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out << at(i);
    return out;
}
