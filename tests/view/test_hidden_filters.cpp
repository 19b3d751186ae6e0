// Hidden lines and filters reached through the view: locations in header numbers, the
// analysis window's requests and the preview mode.

#include "view_helpers.h"

#include "support/FilterTables.h"

using viewtest::ViewFixture;

namespace {

using support::hiddenTable;
using support::patterns;
using support::qlist;

// The column is given in raw numbering, so the filter stays on the same data when other columns
// are hidden.
FilterData columnFilter(int rawCol, const QString& pattern) { return support::rawColumnFilter(rawCol, pattern); }

} // namespace

// Three index spaces meet in these tests. Raw columns count the hidden ones, model columns skip
// them, and header numbers are raw columns shifted by the first column index. With raw column 1
// hidden and numbering from 1, raw column 3 is model column 2 and header number 4.
class TestHiddenFilters : public QObject
{
    Q_OBJECT

private slots:
    void removeOrChangeHiddenRange_data()
    {
        QTest::addColumn<int>("indexType");
        QTest::addColumn<int>("firstColIndex");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("raw 4..6") << int(IndexRaw) << 0 << 4 << 6 << QList<int>({2});
        QTest::newRow("header numbers 5..7 from 1") << int(IndexHeader) << 1 << 5 << 7 << QList<int>({2});
        // Numbers 5..6 counted from 1 are raw 4..5, so of the hidden columns 2, 5 and 6 only 5 is
        // shown again.
        QTest::newRow("header numbers 5..6 from 1 keeps raw 6") << int(IndexHeader) << 1 << 5 << 6 << QList<int>({2, 6});
        QTest::newRow("no hidden column inside") << int(IndexRaw) << 0 << 7 << 8 << QList<int>({2, 5, 6});
    }

    void removeOrChangeHiddenRange()
    {
        QFETCH(int, indexType);
        QFETCH(int, firstColIndex);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, hidden);
        ViewFixture f(hiddenTable(3, 10));
        f.view->setFirstColIndex(firstColIndex, false);
        f.model->setHiddenCols({2, 5, 6}, true);
        const int before = f.undoCount();
        Range range(0, from, RangeOpenEnd, to, indexType);
        range.kind = RangeKind::Column;
        f.view->removeOrChangeHiddenRange(range);
        QCOMPARE(qlist(f.model->getHiddenCols()), hidden);
        // Three columns still hidden means the range held none of them, and then no undo step may
        // appear; otherwise the whole range costs exactly one step, however many columns it shows.
        QCOMPARE(f.undoCount(), before + (hidden.size() == 3 ? 0 : 1));
    }

    void removeFilterAndLocationsInAnyIndexSpace()
    {
        ViewFixture f(hiddenTable(5, 5));
        f.view->includeFilterInList(columnFilter(3, QStringLiteral("r1c3|r2c3")));
        f.model->setHiddenCols({1}, true);
        // Raw column 3 is model column 2 now; header numbers start at 1.
        f.view->setFirstColIndex(1, false);
        QCOMPARE(f.view->getFilterAtLocation(Range(2, RangeKind::Column, IndexModel)).pattern,
                 QStringLiteral("r1c3|r2c3"));
        QCOMPARE(f.view->getFilterAtLocation(Range(4, RangeKind::Column, IndexHeader)).pattern,
                 QStringLiteral("r1c3|r2c3"));
        // Model column 3 is raw column 4, which has no filter; the lookup answers with an empty
        // pattern.
        QVERIFY(f.view->getFilterAtLocation(Range(3, RangeKind::Column, IndexModel)).pattern.isEmpty());
        const int before = f.undoCount();
        f.view->removeFilter(Range(1, RangeKind::Column, IndexModel)); // no filter there
        QCOMPARE(f.undoCount(), before);
        f.view->removeFilter(Range(2, RangeKind::Column, IndexModel));
        QVERIFY(f.model->getFilters().empty());
        // All five rows are back once the filter that kept only two of them is gone.
        QCOMPARE(f.model->rowCountModel(), 5);
    }

    void analysisWindowRequestsReachTheFilters()
    {
        ViewFixture f(hiddenTable(4, 3));
        f.view->openFileAnalysisWindow();
        // Emitting the window's signals by hand checks the connections to the view without
        // operating the window's own controls. The request names raw column 1, and the filter
        // shows up as column and pattern, "1:r2c1".
        emit f.view->fileAnalysisWindow()->includeFilterInListSignal(columnFilter(1, QStringLiteral("r2c1")));
        QCOMPARE(patterns(*f.model), QStringList({"1:r2c1"}));
        emit f.view->fileAnalysisWindow()->removeFilterSignal(Range(1, RangeKind::Column, IndexRaw));
        QVERIFY(f.model->getFilters().empty());
    }

    void previewModeIncludesNothing()
    {
        ViewFixture f(hiddenTable(3, 3));
        f.view->setPreviewMode(true);
        f.view->includeFilterInList(columnFilter(0, QStringLiteral("r1c0")));
        QVERIFY(f.model->getFilters().empty());
    }
};

QTEST_MAIN(TestHiddenFilters)
#include "test_hidden_filters.moc"
