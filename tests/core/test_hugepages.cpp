#include "core/HugePageRoom.h"
#include "core/HugePages.h"

#include <QtTest>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__) && defined(__linux__)
#include <unistd.h>
#endif

class TestHugePages : public QObject
{
    Q_OBJECT

private slots:
    // Sizes asked of the allocator: small ones as they are, large ones up to 32 bytes short of
    // whole 2 MiB pages, never less than asked.
    void friendlySizes()
    {
        constexpr std::size_t mib = std::size_t(1) << 20;
        const std::pair<std::size_t, std::size_t> cases[] = {
            {0, 0}, {4096, 4096}, {mib - 1, mib - 1}, {mib, 2 * mib - 32}, {2 * mib - 32, 2 * mib - 32},
            {2 * mib - 31, 4 * mib - 32}, {4 * mib, 6 * mib - 32}, {100 * mib + 7, 102 * mib - 32},
        };
        for (const auto& [asked, expected] : cases)
            QCOMPARE(hugePageFriendlySize(asked), expected);
    }

    // The advice, the first page's remapping included, keeps what every buffer and its
    // neighbours hold, and the memory stays writable.
    void adviceKeepsContents()
    {
        for (const std::size_t asked : {std::size_t(1) << 19, std::size_t(3) << 20, std::size_t(9) << 20}) {
            const std::size_t size = hugePageFriendlySize(asked);
            std::vector<std::uint32_t> before(1000, 0xdeadbeef);
            std::vector<std::uint32_t> buffer(size / 4);
            std::vector<std::uint32_t> after(1000, 0xfeedface);
            for (std::size_t k = 0; k < buffer.size(); ++k)
                buffer[k] = std::uint32_t(k * 2654435761u);
            adviseHugePagesOfBuffer(buffer.data(), buffer.size() * 4);
            bool same = true;
            for (std::size_t k = 0; k < buffer.size(); ++k)
                same = same && buffer[k] == std::uint32_t(k * 2654435761u);
            QVERIFY(same);
            QCOMPARE(before, std::vector<std::uint32_t>(1000, 0xdeadbeef));
            QCOMPARE(after, std::vector<std::uint32_t>(1000, 0xfeedface));
            std::memset(buffer.data(), 0x5a, buffer.size() * 4);
            QCOMPARE(buffer.front(), 0x5a5a5a5au);
            QCOMPARE(buffer.back(), 0x5a5a5a5au);
        }
    }

    // The next large block of the thread after a room is opened lies in the room, in the heap,
    // whether the room is smaller than the blocks the C library maps on their own (32 MiB at
    // most) or larger, and what is written there stays.
    void roomHoldsTheNextLargeBlock()
    {
#if defined(__GLIBC__) && defined(__linux__)
        for (const std::size_t mib : {std::size_t(8), std::size_t(96)}) {
            const std::size_t bytes = mib << 20;
            HugePageRoom room(bytes, bytes / 2);
            QVERIFY2(room.isMade(), QByteArray::number(qulonglong(mib)));
            room.open();
            auto* block = static_cast<unsigned char*>(std::malloc(bytes - 4096));
            QVERIFY(block);
            const bool inHeap = block + bytes - 4096 <= static_cast<unsigned char*>(sbrk(0));
            std::memset(block, 0xa5, bytes - 4096);
            const bool kept = block[0] == 0xa5 && block[bytes / 2] == 0xa5 && block[bytes - 4097] == 0xa5;
            std::free(block);
            QVERIFY2(inHeap, QByteArray::number(qulonglong(mib)));
            QVERIFY(kept);
        }
#else
        QSKIP("The room serves the GNU C library's heap only.");
#endif
    }

    // Rooms made one after another, each for a block like the one before it that the program
    // freed meanwhile (a table loaded after another was closed), are each made and each hold
    // that block, though the earlier block's memory fits it too.
    void roomsOneAfterAnother()
    {
#if defined(__GLIBC__) && defined(__linux__)
        constexpr std::size_t HugePage = std::size_t(2) << 20;
        const std::size_t bytes = std::size_t(8) << 20;
        std::vector<void*> kept;
        for (int round = 0; round < 4; ++round) {
            std::uintptr_t at = 0;
            {
                HugePageRoom room(bytes, bytes / 2);
                QVERIFY2(room.isMade(), QByteArray::number(round));
                // Something small taken meanwhile, and something after the block, stay.
                kept.push_back(std::malloc(100));
                room.open();
                void* block = std::malloc(bytes);
                at = reinterpret_cast<std::uintptr_t>(block);
                kept.push_back(std::malloc(std::size_t(1) << 20));
                std::free(block);
            }
            QVERIFY2(at % HugePage == 0, QByteArray::number(round));
        }
        for (void* block : kept)
            std::free(block);
#else
        QSKIP("The room serves the GNU C library's heap only.");
#endif
    }
};

QTEST_MAIN(TestHugePages)
#include "test_hugepages.moc"
