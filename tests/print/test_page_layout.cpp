/*
 * Checks the arithmetic that divides table lines into pages, without a printer, a table or an
 * application object. Line sizes come from a callback over a plain list, and the resulting blocks
 * are turned into short text, so an expected layout reads as one string. Further tests map a page
 * number to its row and column block and decide whether a page belongs to the chosen ranges.
 */
#include "print/PageLayout.h"

#include <QtTest>

namespace {

// Blocks as "first-end:size" (full range) or "[i,j]:size" (selection), "!" for oversized.
QString blockText(const std::vector<PageBlock>& blocks)
{
    QStringList out;
    for (const PageBlock& b : blocks) {
        QString text;
        if (b.indices.empty()) {
            text = QStringLiteral("%1-%2").arg(b.first).arg(b.end);
        } else {
            QStringList indices;
            for (int i : b.indices)
                indices << QString::number(i);
            text = QLatin1Char('[') + indices.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        out << text + QLatin1Char(':') + QString::number(b.size) + (b.oversized ? QStringLiteral("!") : QString());
    }
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestPageLayout : public QObject
{
    Q_OBJECT

private slots:
    void rangeBlocks_data();
    void rangeBlocks();
    void selectionBlocks();
    void pageOrder();
    void pageRanges();
};

void TestPageLayout::rangeBlocks_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("available");
    QTest::addColumn<QString>("blocks");
    QTest::newRow("even split") << QList<int>{10, 10, 10, 10, 10} << 0 << 20 << "0-2:20 2-4:20 4-5:10";
    QTest::newRow("from the header rows on") << QList<int>{10, 10, 10, 10} << 2 << 100 << "2-4:20";
    // The line of 50 exceeds the 20 available, so it stands alone with its size cut to 20.
    QTest::newRow("oversized line gets a page") << QList<int>{5, 50, 5} << 0 << 20 << "0-1:5 1-2:20! 2-3:5";
    // A line of exactly 20 that opens a block counts as oversized, although nothing is cut.
    QTest::newRow("exactly full starts a block: oversized") << QList<int>{20, 5} << 0 << 20 << "0-1:20! 1-2:5";
    // Here 5 + 15 also makes 20, but the second line joins a block already begun, so there is no
    // mark.
    QTest::newRow("exactly full after others: fits") << QList<int>{5, 15, 5} << 0 << 20 << "0-2:20 2-3:5";
    // The start, 1, lies past the last index, 0: no blocks at all, not an empty one.
    QTest::newRow("nothing to lay out") << QList<int>{10} << 1 << 20 << "";
}

void TestPageLayout::rangeBlocks()
{
    QFETCH(QList<int>, sizes);
    QFETCH(int, from);
    QFETCH(int, available);
    QFETCH(QString, blocks);
    const auto size = [&](int i) { return sizes.at(i); };
    // The leading :: reaches the function under test, as the member of the same name would hide
    // it. Its second argument is the last line, inclusive.
    QCOMPARE(blockText(::rangeBlocks(from, int(sizes.size()) - 1, available, size)), blocks);
}

void TestPageLayout::selectionBlocks()
{
    const QList<int> sizes{10, 10, 30, 10, 10, 10};
    const auto size = [&](int i) { return sizes.at(i); };
    QCOMPARE(blockText(::selectionBlocks({0, 3, 4, 5}, 20, size)), QStringLiteral("[0,3]:20 [4,5]:20"));
    QCOMPARE(blockText(::selectionBlocks({0, 2, 5}, 20, size)), QStringLiteral("[0]:10 [2]:20! [5]:10"));
    QCOMPARE(blockText(::selectionBlocks({}, 20, size)), QString());
    // Lines chosen apart print side by side, in ascending order.
    QCOMPARE(::selectionBlocks({1, 4}, 100, size).front().lines(), (std::vector<int>{1, 4}));
    QCOMPARE(::rangeBlocks(2, 4, 100, size).front().lines(), (std::vector<int>{2, 3, 4}));
}

void TestPageLayout::pageOrder()
{
    QStringList rowWise;
    QStringList columnWise;
    for (int p = 1; p <= 6; ++p) {
        // Pages count from 1 and blocks from 0, here over 2 row blocks and 3 column blocks. Page 4
        // is (1,0) row-wise and (1,1) column-wise.
        const PagePosition a = pagePosition(p, 2, 3, true);
        const PagePosition b = pagePosition(p, 2, 3, false);
        rowWise << QStringLiteral("(%1,%2)").arg(a.rowBlock).arg(a.columnBlock);
        columnWise << QStringLiteral("(%1,%2)").arg(b.rowBlock).arg(b.columnBlock);
    }
    QCOMPARE(rowWise.join(' '), QStringLiteral("(0,0) (0,1) (0,2) (1,0) (1,1) (1,2)"));
    QCOMPARE(columnWise.join(' '), QStringLiteral("(0,0) (1,0) (0,1) (1,1) (0,2) (1,2)"));
}

void TestPageLayout::pageRanges()
{
    QPageRanges ranges;
    ranges.addRange(2, 3);
    QVERIFY(!isPagePrinted(1, false, ranges));
    QVERIFY(isPagePrinted(2, false, ranges));
    // With the flag for all pages set, page 1 is printed although the ranges hold just 2-3.
    QVERIFY(isPagePrinted(1, true, ranges));
}

QTEST_APPLESS_MAIN(TestPageLayout)
#include "test_page_layout.moc"
