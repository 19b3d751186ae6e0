#pragma once

#include <cstddef>
#include <vector>

// Room for a large allocation that code out of reach makes later on this thread (a Qt list,
// say), made ahead while the thread is busy with other work and handed to the C library's heap
// just before. Fresh memory costs a page fault per 4 KiB written, which for a list of megabytes
// is most of its time. The room is a block of the main heap (blocks taken one after another
// where one would be too large for the heap) advised for huge pages, whose pages a thread of its
// own maps in meanwhile; opened, it is freed as one block that starts on a 2 MiB boundary. The
// allocator takes a large block from a free one that fits before it maps new memory, so the
// allocation fills pages already there. Where any of this does not hold, the allocation gets
// memory of the usual kind.
class HugePageRoom
{
public:
    // A room of `bytes`, of which the first `used` are mapped in ahead (the rest as written).
    HugePageRoom(std::size_t bytes, std::size_t used);
    ~HugePageRoom();
    HugePageRoom(const HugePageRoom&) = delete;
    HugePageRoom& operator=(const HugePageRoom&) = delete;

    // Frees the room for the next large allocation of this thread; any allocation made before
    // could take a piece of it.
    void open();
    // Whether the room was made: false where the heap could not give it.
    bool isMade() const { return m_block != nullptr; }

private:
    void* m_block = nullptr;
    // The pieces after m_block of a room too large for one heap block, until it is opened.
    std::vector<void*> m_pieces;
    void* m_fence = nullptr;
    // What lies behind the room once it is opened, up to the fence.
    void* m_tail = nullptr;
    // Where the pieces end, and the size of the allocation the room is for.
    char* m_end = nullptr;
    std::size_t m_bytes = 0;
    std::size_t m_head = 0;
};
