#include "view/SectionReserve.h"

#include "core/HugePageRoom.h"

#include <QAbstractTableModel>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include <algorithm>
#include <bit>
#include <limits>

namespace {

constexpr int StepSections = 1 << 20;

// QHeaderView's record of a section: its size with flags, and its start.
constexpr std::size_t SectionRecordBytes = 8;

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
    // Only for a reserve of one step: records that grow over several steps move as they grow,
    // and the heap would keep the memory they leave.
    QAbstractItemModel* model = header->model();
    if (!model || target > StepSections)
        return;
    m_room = std::make_unique<HugePageRoom>(recordListBytes(target));
    // Connected after the header, so the room is kept until the header has heard of the rows.
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &SectionReserve::onRowsAboutToBeInserted);
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (m_opened)
            deleteLater();
    });
}

SectionReserve::~SectionReserve() = default;

void SectionReserve::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    // The rows came before the step (a load that ended while the window was still being
    // built): the header makes their records at once, in the room.
    constexpr int ManyRows = 1 << 17;
    if (parent.isValid() || m_opened || last - first + 1 < ManyRows)
        return;
    m_timer.stop();
    m_opened = true;
    m_room->open();
}

void SectionReserve::step()
{
    m_reserved = nextReserveStep(m_reserved, m_target);
    if (m_room) {
        m_room->open();
        m_opened = true;
    }
    if (!m_header || !reserve(m_header, m_reserved) || m_reserved >= m_target) {
        deleteLater();
        return;
    }
    m_timer.start();
}

int nextReserveStep(int reserved, int target)
{
    return int(std::min<qint64>(target, std::max<qint64>(2 * qint64(reserved), StepSections)));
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
