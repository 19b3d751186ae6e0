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

// Rows arriving at once in at least this number are a load's.
constexpr int ManyRows = 1 << 17;

// The most sections whose records are mapped in ahead (512 MiB of them): the count is only
// judged from the file, and a room holds its memory from the load's start.
constexpr int MostRoomSections = 1 << 26;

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

// Shows the header a stand-in model of count sections and then its own model again, which it
// lays out anew (keeping the memory of its records), without a word to the table view.
void showModelAgain(QHeaderView& header, int count)
{
    QAbstractItemModel* own = header.model();
    QItemSelectionModel* selection = header.selectionModel();
    {
        const QSignalBlocker block(&header);
        SectionCountModel standIn(count);
        header.setModel(&standIn);
        header.setModel(own);
    }
    // setModel made the header a selection model of its own; the table's is the one it shares.
    QItemSelectionModel* made = header.selectionModel();
    if (selection && made != selection) {
        header.setSelectionModel(selection);
        delete made;
    }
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
    if (!header->model() || !onlyPlainSections(*header))
        return false;
    showModelAgain(*header, count);
    return true;
}

SectionReserve::SectionReserve(QHeaderView* header, int target)
    : QObject(header),
      m_header(header)
{
    QAbstractItemModel* model = header->model();
    if (!model)
        return;
    // The list grows to a power of two; its records fill the first part only.
    if (target <= MostRoomSections)
        m_room = std::make_unique<HugePageRoom>(recordListBytes(target), std::size_t(target) * SectionRecordBytes);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &SectionReserve::onRowsAboutToBeInserted);
    connect(model, &QAbstractItemModel::rowsInserted, this, &SectionReserve::onRowsInserted);
    // Shown its own model again, the header hears of the rows after this.
    reserve(header, header->count());
}

SectionReserve::~SectionReserve() = default;

void SectionReserve::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || last - first + 1 < ManyRows || !m_header)
        return;
    // Asked now, while the header still agrees with its model: asked once the rows are in, a
    // header with a layout pending would lay out all the rows, then add them again on hearing
    // of them.
    m_plainBefore = onlyPlainSections(*m_header) ? m_header->count() : -1;
    if (m_room)
        m_room->open();
}

void SectionReserve::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || last - first + 1 < ManyRows)
        return;
    deleteLater();
    if (!m_header || !m_header->model() || m_plainBefore < 0)
        return;
    // Qt's insert writes each new record a field at a time; shown its model anew, the header
    // writes the records of all its rows at once, in a third of the time.
    const int rows = m_header->model()->rowCount(m_header->rootIndex());
    showModelAgain(*m_header, rows);
    // The header kept its signals to itself meanwhile; the table lays out its new rows.
    emit m_header->sectionCountChanged(m_plainBefore, m_header->count());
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
