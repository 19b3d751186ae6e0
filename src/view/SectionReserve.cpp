#include "view/SectionReserve.h"

#include <QAbstractTableModel>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#if defined(__GLIBC__) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

constexpr int StepSections = 1 << 20;

// QHeaderView's record of a section: its size with flags, and its start.
constexpr std::size_t SectionRecordBytes = 8;

// Room for the next large allocation of this thread, made before the header asks for its
// records: a free block of the C library's main heap that starts on a 2 MiB boundary and is
// advised for huge pages. Fresh memory here costs a page fault per 4 KiB written, which for a
// million records is most of their time; the records then fault once per 2 MiB. The allocator
// takes a large block from a free one that fits before it maps new memory, and a block cut from
// the end of another starts where that one now ends. Where any of this does not hold, the
// records are made in memory of the usual kind, as without the room.
class HugePageRoom
{
public:
    explicit HugePageRoom(std::size_t bytes);
    ~HugePageRoom();
    HugePageRoom(const HugePageRoom&) = delete;
    HugePageRoom& operator=(const HugePageRoom&) = delete;

private:
    void* m_head = nullptr;
    void* m_fence = nullptr;
};

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
HugePageRoom::HugePageRoom(std::size_t bytes)
{
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    constexpr std::size_t FenceBytes = 64 * 1024;
    const std::size_t total = bytes + HugePage + 64;
    const auto inHeap = [total](void* block) {
        return block && static_cast<char*>(block) + total <= static_cast<char*>(sbrk(0));
    };
    void* block = std::malloc(total);
    if (block && !inHeap(block)) {
        // A block this large was mapped on its own. Giving it back raises the size from which
        // the allocator maps blocks on their own above it, so the next one comes from the heap.
        std::free(block);
        block = std::malloc(total);
    }
    if (!inHeap(block)) {
        std::free(block);
        return;
    }
    // Keeps the room from joining the heap's end, which the allocator may give back.
    m_fence = std::malloc(FenceBytes);
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t room = (begin + 32 + HugePage - 1) & ~(HugePage - 1);
    // Advised before anything is written there, so even the allocator's first write to the
    // free room faults a huge page.
    madvise(reinterpret_cast<void*>(room), (begin + total - room) & ~(HugePage - 1), MADV_HUGEPAGE);
    // Shrinking keeps the block in place and frees its end as a block of its own, whose memory
    // starts at the boundary (a block asked for n bytes spans n + 8 rounded up to 16, behind a
    // 16-byte header).
    void* head = std::realloc(block, room - begin - 8);
    m_head = head ? head : block;
}
#else
HugePageRoom::HugePageRoom(std::size_t) {}
#endif

HugePageRoom::~HugePageRoom()
{
    std::free(m_head);
    std::free(m_fence);
}

// The bytes QList asks for to hold count records (it grows to a power of two), with room for
// its header.
std::size_t recordListBytes(int count)
{
    return std::bit_ceil(std::size_t(count) * SectionRecordBytes + 64);
}

class SectionCountModel : public QAbstractTableModel
{
public:
    explicit SectionCountModel(int count) : m_count(count) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_count; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

private:
    int m_count;
};

// A header of a few sections, none hidden or sized apart (an empty grid's placeholder rows
// while a load runs): showing it another model and its own again loses nothing.
bool onlyPlainSections(const QHeaderView& header)
{
    constexpr int Few = 1000;
    const int count = header.count();
    if (count > Few || header.sectionsHidden())
        return false;
    for (int i = 0; i < count; ++i) {
        if (header.sectionSize(i) != header.defaultSectionSize())
            return false;
    }
    return true;
}

} // namespace

void SectionReserve::start(QHeaderView* header, qint64 count)
{
    stop(header);
    if (!header || !onlyPlainSections(*header) || count <= header->count())
        return;
    const auto target = int(std::min<qint64>(count, std::numeric_limits<int>::max() / 2));
    new SectionReserve(header, target);
}

void SectionReserve::stop(QHeaderView* header)
{
    if (header)
        qDeleteAll(header->findChildren<SectionReserve*>(Qt::FindDirectChildrenOnly));
}

bool SectionReserve::reserve(QHeaderView* header, int count)
{
    QAbstractItemModel* own = header->model();
    if (!own || !onlyPlainSections(*header))
        return false;
    QItemSelectionModel* selection = header->selectionModel();
    // The table view learns nothing of the stand-in: the header ends as it began, empty.
    const QSignalBlocker block(header);
    {
        SectionCountModel standIn(count);
        header->setModel(&standIn);
        header->setModel(own);
    }
    // setModel made the header a selection model of its own; the table's is the one it shares.
    QItemSelectionModel* made = header->selectionModel();
    if (selection && made != selection) {
        header->setSelectionModel(selection);
        delete made;
    }
    return true;
}

SectionReserve::SectionReserve(QHeaderView* header, int target)
    : QObject(header), m_header(header), m_target(target)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
    m_timer.start();
}

void SectionReserve::step()
{
    m_reserved = std::min(m_target, m_reserved + StepSections);
    // Only for a reserve of one step: records that grow over several steps move as they grow,
    // and the heap would keep the memory they leave.
    std::optional<HugePageRoom> room;
    if (m_header && m_target <= StepSections)
        room.emplace(recordListBytes(m_target));
    if (!m_header || !reserve(m_header, m_reserved) || m_reserved >= m_target) {
        deleteLater();
        return;
    }
    m_timer.start();
}

qint64 estimateRecordCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = file.size();
    constexpr qint64 Sample = 64 * 1024;
    qint64 longest = 0;
    for (const qint64 at : {qint64(0), size / 2}) {
        if (!file.seek(at))
            return 0;
        const QByteArray bytes = file.read(Sample);
        if (at == 0 && bytes.startsWith("\x1f\x8b"))
            return 0;
        const qint64 lines = bytes.count('\n');
        if (lines == 0)
            return 0;
        longest = std::max(longest, qint64(bytes.size()) / lines);
    }
    return longest > 0 ? size / longest : 0;
}
