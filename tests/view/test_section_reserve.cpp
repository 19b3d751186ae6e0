// The row header's records readied while a large table loads: the header ends as it began
// (its model, the table's selection, its placeholder rows), sized or hidden sections are left
// alone, and a large file loaded on a thread shows every row afterwards.

#include "core/ProcessMemory.h"
#include "core/WorkThreads.h"
#include "document/DocumentManager.h"
#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "support/Files.h"
#include "support/LargeTable.h"
#include "view/SectionReserve.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QAbstractTableModel>
#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <cstdint>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

Q_DECLARE_METATYPE(std::function<void(QTableView&)>)

namespace {

// A plain table view over rows × 3 empty cells, shown.
struct PlainTable
{
    explicit PlainTable(int rows) : model(rows, 3)
    {
        view.setModel(&model);
        view.resize(400, 300);
        view.show();
    }
    QStandardItemModel model;
    QTableView view;
};

// A model of one column whose rows arrive at once, as a loaded table's do.
class GrowingModel : public QAbstractTableModel
{
public:
    explicit GrowingModel(int rows) : m_rows(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void grow(int count)
    {
        beginInsertRows({}, m_rows, m_rows + count - 1);
        m_rows += count;
        endInsertRows();
    }

private:
    int m_rows;
};

qint64 anonHugePageKiB()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        if (line.startsWith("AnonHugePages:"))
            return line.mid(14).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Whether a huge page asked for is given now: a system may have them on and none free.
bool hugePageGivenNow()
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t HugePage = std::size_t(2) << 20;
    void* map = mmap(nullptr, 2 * HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        return false;
    char* page = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(map) + HugePage - 1) & ~(HugePage - 1));
    const qint64 before = anonHugePageKiB();
    madvise(page, HugePage, MADV_HUGEPAGE);
    std::memset(page, 1, HugePage);
    const bool given = anonHugePageKiB() - before >= 2048;
    munmap(map, 2 * HugePage);
    return given;
#else
    return false;
#endif
}

// The kibibytes of this process's memory held in transparent huge pages; -1 where the system
// gives none on request. The free memory the C library keeps is given back first, so huge pages
// that an earlier case left there are not counted, nor found again in place.
qint64 hugePageKiB()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!mode.open(QIODevice::ReadOnly) || mode.readAll().contains("[never]") || !hugePageGivenNow())
        return -1;
    return anonHugePageKiB();
}

} // namespace

class TestSectionReserve : public QObject
{
    Q_OBJECT

private slots:
    void reserveLeavesTheHeaderAsItWas()
    {
        PlainTable t(50);
        QHeaderView* header = t.view.verticalHeader();
        QItemSelectionModel* selection = t.view.selectionModel();
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));

        QVERIFY(SectionReserve::reserve(header, 300000));
        QCOMPARE(header->count(), 50);
        QCOMPARE(header->model(), &t.model);
        QCOMPARE(header->selectionModel(), selection);
        QCOMPARE(t.view.selectionModel(), selection);
        QCOMPARE(header->length(), 50 * header->defaultSectionSize());

        // A click on a row number selects the row in the table's own selection.
        const int y = header->sectionViewportPosition(7) + header->sectionSize(7) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->width() / 2, y));
        QVERIFY(selection->isRowSelected(7));

        // Rows that arrive afterwards are laid out as without the reserve.
        t.model.insertRows(50, 299950);
        QCOMPARE(header->count(), 300000);
        QCOMPARE(header->sectionPosition(299999), 299999 * header->defaultSectionSize());
        t.view.setRowHeight(299998, 41);
        QCOMPARE(header->sectionPosition(299999), 299998 * header->defaultSectionSize() + 41);
        t.view.scrollToBottom();
        QCOMPARE(t.view.rowAt(t.view.viewport()->height() - 1), 299999);
        // The header hears each change of its model once.
        t.model.removeRows(0, 100);
        QCOMPARE(header->count(), 299900);
        QCOMPARE(header->length(), 299899 * header->defaultSectionSize() + 41);
    }

    // Shown the stand-in, a header scrolled with its table stays where it was, its row numbers
    // beside their rows.
    void reserveKeepsTheHeaderScrolled()
    {
        PlainTable t(50);
        QHeaderView* header = t.view.verticalHeader();
        QVERIFY(QTest::qWaitForWindowExposed(&t.view));
        t.view.scrollToBottom();
        const int offset = header->offset();
        QVERIFY(offset > 0);
        QVERIFY(SectionReserve::reserve(header, 300000));
        QCOMPARE(header->offset(), offset);
        const int y = t.view.viewport()->height() - 1;
        QCOMPARE(header->logicalIndexAt(y), t.view.rowAt(y));
    }

    // The records of a million rows that arrive (under a hidden view, as a load's do), at once or
    // after a while, are written into huge pages mapped in beforehand, a page fault per 2 MiB
    // instead of one per 4 KiB, and once: the header lays out every row, the table scrolls to
    // the last one, a row resized moves the rows after it. Nothing is written before the rows
    // arrive.
    void arrivingRowsLieInHugePages_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::newRow("at once") << 0;
        QTest::newRow("after a while") << 200;
    }

    void arrivingRowsLieInHugePages()
    {
        QFETCH(int, waitMs);
        const qint64 before = hugePageKiB();
        if (before < 0)
            QSKIP("The system gives no huge page on request now.");
        GrowingModel model(50);
        QTableView view;
        view.setModel(&model);
        view.resize(400, 300);
        QHeaderView* header = view.verticalHeader();
        SectionReserve::start(header, 1000000);
        if (waitMs > 0) {
            QTest::qWait(waitMs);
            QCOMPARE(header->count(), 50);
            QCOMPARE(header->findChildren<SectionReserve*>().size(), 1);
        }
        model.grow(999950);
        QCOMPARE(header->count(), 1000000);
        const qint64 grown = hugePageKiB() - before;
        // 8 MB of records: at least three of their four 2 MiB pages whole.
        QVERIFY2(grown >= 6 * 1024, QByteArray::number(grown));
        QCOMPARE(header->length(), 1000000 * header->defaultSectionSize());
        QCOMPARE(header->selectionModel(), view.selectionModel());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.scrollToBottom();
        QCOMPARE(view.rowAt(view.viewport()->height() - 1), 999999);
        view.setRowHeight(999998, header->defaultSectionSize() + 9);
        QCOMPARE(header->sectionPosition(999999), 999999 * header->defaultSectionSize() + 9);
        QTRY_VERIFY(header->findChildren<SectionReserve*>().isEmpty());
        // Rows that arrive afterwards are the header's own affair.
        model.grow(300000);
        QCOMPARE(header->count(), 1300000);
    }

    // The count of rows is judged from the file: for more rows than 512 MiB of records hold,
    // nothing is mapped in ahead, and the rows that arrive are laid out all the same.
    void farTooManyRowsMapNothingAhead()
    {
        GrowingModel model(50);
        QTableView view;
        view.setModel(&model);
        QHeaderView* header = view.verticalHeader();
        const double before = residentMiB();
        SectionReserve::start(header, 100000000);
        QTest::qWait(400);
        const double grown = residentMiB() - before;
        QVERIFY2(grown < 64, QByteArray::number(grown));
        model.grow(299950);
        QCOMPARE(header->count(), 300000);
        QCOMPARE(header->length(), 300000 * header->defaultSectionSize());
        QTRY_VERIFY(header->findChildren<SectionReserve*>().isEmpty());
    }

    void reserveLeavesSizedOrHiddenSectionsAlone_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<std::function<void(QTableView&)>>("change");
        QTest::newRow("a sized row") << 50 << std::function<void(QTableView&)>([](QTableView& v) {
            v.setRowHeight(3, 40);
        });
        QTest::newRow("a hidden row") << 50 << std::function<void(QTableView&)>([](QTableView& v) {
            v.setRowHidden(4, true);
        });
        QTest::newRow("many rows") << 5000 << std::function<void(QTableView&)>([](QTableView&) {});
    }

    void reserveLeavesSizedOrHiddenSectionsAlone()
    {
        QFETCH(int, rows);
        QFETCH(std::function<void(QTableView&)>, change);
        PlainTable t(rows);
        change(t.view);
        QHeaderView* header = t.view.verticalHeader();
        const int length = header->length();
        const bool hidden = header->sectionsHidden();

        QVERIFY(!SectionReserve::reserve(header, 300000));
        SectionReserve::start(header, 300000);
        QVERIFY(header->findChildren<SectionReserve*>().isEmpty());
        QCOMPARE(header->count(), rows);
        QCOMPARE(header->length(), length);
        QCOMPARE(header->sectionsHidden(), hidden);
    }

    void recordCountIsEstimatedFromTheLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("low");
        QTest::addColumn<qint64>("high");
        QTest::newRow("empty") << QByteArray() << qint64(0) << qint64(0);
        QTest::newRow("no line end") << QByteArray(1000, 'a') << qint64(0) << qint64(0);
        QTest::newRow("gzip") << QByteArray("\x1f\x8b\x08\x00\n\n\n\n", 8) << qint64(0) << qint64(0);
        QTest::newRow("even lines") << QByteArray("abcdefghi\n").repeated(100000) << qint64(100000)
                                    << qint64(100000);
        // Short lines at the start, long ones in the middle: the long ones set the estimate, so it
        // stays under the lines there are.
        QTest::newRow("short then long") << QByteArray("a\n").repeated(100000) + QByteArray(99, 'b').append('\n').repeated(2000)
                                         << qint64(3000) << qint64(102000);
    }

    void recordCountIsEstimatedFromTheLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, low);
        QFETCH(qint64, high);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.csv"));
        QVERIFY(support::writeFile(path, bytes));
        const qint64 estimate = estimateRecordCount(path);
        QVERIFY2(estimate >= low && estimate <= high, QByteArray::number(estimate));
        QCOMPARE(estimateRecordCount(dir.filePath(QStringLiteral("missing.csv"))), qint64(0));
    }

    // A view that turns to another document while the large one loads stops readying rows for it.
    void anotherDocumentStopsTheReadying()
    {
        if (availableProcessors() < 2)
            QSKIP("With one processor no rows are readied.");
        QTemporaryDir dir;
        const QString large = dir.filePath(QStringLiteral("large.csv"));
        const QString small = dir.filePath(QStringLiteral("small.csv"));
        QVERIFY(support::writeLargeTable(large));
        QVERIFY(support::writeFile(small, "a,b\n"));
        DocumentManager manager;
        OpenRequest request;
        request.extension = QStringLiteral("csv");
        TableDocument* loading = manager.open(large, request);
        TableDocument* other = manager.open(small, request);
        TableView view;
        view.setDocument(loading);
        QCOMPARE(view.verticalHeader()->findChildren<SectionReserve*>().size(), 1);
        view.setDocument(other);
        QVERIFY(view.verticalHeader()->findChildren<SectionReserve*>().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!loading->model()->tableData().isLoading(), 60000);
    }

    // The road of a large file: loaded on a thread under a hidden view whose row header is
    // readied meanwhile, then shown with every row laid out and the table's selection.
    void largeFileShowsEveryRowAfterItsLoad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.csv"));
        qint64 rows = 0;
        QVERIFY(support::writeLargeTable(path, &rows));
        DocumentManager manager;
        OpenRequest request;
        request.extension = QStringLiteral("csv");
        TableDocument* document = manager.open(path, request);
        TableView view;
        view.setDocument(document);
        view.setItemDelegate(new TableDelegate);
        view.resize(400, 300);
        connect(&view, &TableView::loadFinishedSignal, &view, &TableView::onLoadFinished);
        QHeaderView* header = view.verticalHeader();
        const bool loading = document->model()->tableData().isLoading();
        QVERIFY(loading);
        // With one processor the readying would only slow the load.
        QCOMPARE(header->findChildren<SectionReserve*>().size(), availableProcessors() > 1 ? 1 : 0);

        QTRY_VERIFY_WITH_TIMEOUT(!document->model()->tableData().isLoading() && view.isVisible(), 60000);
        QVERIFY(header->findChildren<SectionReserve*>().isEmpty());
        const int count = document->model()->rowCount();
        QVERIFY(count >= rows);
        QCOMPARE(header->count(), count);
        QCOMPARE(header->selectionModel(), view.selectionModel());
        const int size = header->defaultSectionSize();
        QCOMPARE(header->length(), count * size);
        view.setRowHeight(int(rows) - 2, size + 9);
        QCOMPARE(header->sectionPosition(int(rows) - 1), (int(rows) - 1) * size + 9);
        QCOMPARE(document->model()->data(document->model()->index(int(rows) - 1, 9)).toString(),
                 QStringLiteral("r%1c9").arg(rows - 1));
    }
};

QTEST_MAIN(TestSectionReserve)
#include "test_section_reserve.moc"
