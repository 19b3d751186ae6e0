/*
 * Drives find, replace, match highlighting, line marks and scroll restoring through a TableView
 * and checks what reaches its model and frozen bands. Each test builds its own ViewFixture over
 * fruitTable(), so the matches are known beforehand (rows 0, 3, 6 and so on of column 0) and no
 * state passes between tests. Requests go in through the view; results are read back as selection
 * text, cell text, undo count, outlines or highlighted ranges. Highlights that come from a query
 * need openPanel() first, and those caused by scrolling or edits are awaited with the QTRY macros,
 * which run the event loop.
 */
#include "grid_text.h"
#include "view_helpers.h"

#include "view/FrozenTableView.h"

#include <QScrollBar>
#include <QSignalSpy>

using viewtest::selectionText;
using viewtest::ViewFixture;

namespace {

// Column 0 holds "apple" in every third row, the other cells "r<row>c<col>".
QByteArray fruitTable(int rows, int cols)
{
    return viewtest::namedCells(rows, cols, [](int r, int c, const QByteArray& name) {
        return c == 0 && r % 3 == 0 ? QByteArray("apple") : name;
    });
}

// Sets the two texts only. The flags keep their defaults, so a test that needs highlighting,
// preview or selection scope sets them on the returned copy.
FindReplaceQuery query(const QString& find, const QString& replace = QString())
{
    FindReplaceQuery q;
    q.findText = find;
    q.replaceText = replace;
    return q;
}

// The model's highlighted cells as "row,col" in model indices.
QStringList highlightedCells(const TableModel& model)
{
    // Keeps the order of the model's ranges, so comparisons with a list also check that order.
    // Only the first corner of a range is written; a range of several cells would look like one
    // cell.
    QStringList out;
    for (const Range& r : model.getHighlightedRanges().ranges) {
        const Range m = model.rangeToModel(r);
        out << QStringLiteral("%1,%2").arg(m.row1).arg(m.col1);
    }
    return out;
}

// A query given to a view without this context highlights nothing, as highlightsNeedTheOpenPanel()
// checks.
void openPanel(ViewFixture& f)
{
    f.view->setContext(Context(FileOpen | Navigating | FindReplaceOpen));
}

} // namespace

// Qt Test runs each private slot as a test of its own, so helpers belong in the namespace above,
// not among the slots.
class TestFindReplace : public QObject
{
    Q_OBJECT

private slots:
    // The flag true starts a new search: the main cell 3,0 matches and stays selected. With false
    // the search steps past the main cell, forward to 6,0 and then back to 3,0.
    void findNextCountsTheMainCellOnlyForANewSearch()
    {
        ViewFixture f(fruitTable(10, 2));
        f.select(3, 0);
        f.view->findNext(query(QStringLiteral("apple")), true);
        QCOMPARE(selectionText(*f.model), QStringLiteral("cell:3,0 @3,0"));
        f.view->findNext(query(QStringLiteral("apple")), false);
        QCOMPARE(selectionText(*f.model), QStringLiteral("cell:6,0 @6,0"));
        f.view->findPrev(query(QStringLiteral("apple")), false);
        QCOMPARE(selectionText(*f.model), QStringLiteral("cell:3,0 @3,0"));
    }

    // No cell holds "pear". The continued search stays silent, the new one emits the signal once
    // with the searched text, and neither moves the selection.
    void noMatchIsReportedOnlyForANewSearch()
    {
        ViewFixture f(fruitTable(4, 2));
        QSignalSpy noMatch(f.view.get(), &TableView::noMatchSignal);
        f.select(1, 1);
        f.view->findNext(query(QStringLiteral("pear")), false);
        QCOMPARE(noMatch.count(), 0);
        f.view->findNext(query(QStringLiteral("pear")), true);
        QCOMPARE(noMatch.count(), 1);
        QCOMPARE(noMatch.first().first().toString(), QStringLiteral("pear"));
        QCOMPARE(selectionText(*f.model), QStringLiteral("cell:1,1 @1,1"));
    }

    // Numbering rows from 1 turns the matches in rows 0, 3 and 6 into 1, 4 and 7. The column stays
    // 0 because its first index is not changed; the part after the colon is the range's
    // index_type.
    void findAllGivesHeaderNumbers()
    {
        ViewFixture f(fruitTable(7, 2));
        f.view->setFirstRowIndex(1, false);
        const FindResultVector results = f.view->findAll(query(QStringLiteral("apple")));
        QStringList cells;
        for (const FindResult& result : results)
            cells << QStringLiteral("%1,%2:%3").arg(result.cell.row1).arg(result.cell.col1).arg(result.cell.index_type);
        QCOMPARE(cells, QStringList({"1,0:2", "4,0:2", "7,0:2"}));
    }

    void replaceAllIsOneStepAndUndoRestoresCellsAndSelection()
    {
        ViewFixture f(fruitTable(9, 3));
        f.selectBlock(1, 1, 2, 2, 2, 2);
        const QString selection = selectionText(*f.model);
        const int before = f.undoCount();
        f.view->replaceAll(query(QStringLiteral("apple"), QStringLiteral("pear")));
        QCOMPARE(f.undoCount(), before + 1);
        QCOMPARE(f.cell(0, 0), QStringLiteral("pear"));
        QCOMPARE(f.cell(6, 0), QStringLiteral("pear"));
        QCOMPARE(selectionText(*f.model), selection);
        // Moves the selection away first, so that undo has to bring the block back rather than
        // merely leave it alone.
        f.select(8, 2);
        f.view->undo(true);
        for (int r : {0, 3, 6})
            QCOMPARE(f.cell(r, 0), QStringLiteral("apple"));
        QCOMPARE(selectionText(*f.model), selection);
        f.view->redo(true);
        QCOMPARE(f.cell(3, 0), QStringLiteral("pear"));
        QCOMPARE(selectionText(*f.model), selection);
        // Nothing to replace: no undo step.
        f.view->replaceAll(query(QStringLiteral("apple"), QStringLiteral("pear")));
        QCOMPARE(f.undoCount(), before + 1);
    }

    // The search starts at main cell 2,1, so the next match inside the block is 3,0; the match at
    // 0,0 lies outside and must survive. The block stays and only its main cell moves, which undo
    // reverts too.
    void replaceNextInSelectionKeepsTheSelection()
    {
        ViewFixture f(fruitTable(9, 2));
        f.selectBlock(2, 0, 7, 1, 2, 1);
        const QString before = selectionText(*f.model);
        FindReplaceQuery q = query(QStringLiteral("apple"), QStringLiteral("pear"));
        q.inSelection = true;
        f.view->replaceNext(q, true);
        QCOMPARE(f.cell(3, 0), QStringLiteral("pear"));
        QCOMPARE(f.cell(0, 0), QStringLiteral("apple"));
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:2,0-7,1 @3,0"));
        f.view->undo(true);
        QCOMPARE(f.cell(3, 0), QStringLiteral("apple"));
        QCOMPARE(selectionText(*f.model), before);
    }

    // Without inSelection the replaced cell becomes the selection. Going forward from 1,1 the
    // first match is 3,0, since 0,0 lies behind.
    void replaceNextSelectsTheReplacedCell()
    {
        ViewFixture f(fruitTable(9, 2));
        f.select(1, 1);
        f.view->replaceNext(query(QStringLiteral("apple"), QStringLiteral("pear")), true);
        QCOMPARE(f.cell(3, 0), QStringLiteral("pear"));
        QCOMPARE(selectionText(*f.model), QStringLiteral("cell:3,0 @3,0"));
        QCOMPARE(f.undoCount(), 1);
    }

    void highlightsCoverEveryRowOfASmallTable()
    {
        ViewFixture f(fruitTable(8, 2), 640, 600);
        openPanel(f);
        FindReplaceQuery q = query(QStringLiteral("apple"));
        q.highlightMatches = true;
        q.inSelection = true; // does not limit the highlighting
        f.view->onFindReplaceQueryChanged(q);
        QCOMPARE(highlightedCells(*f.model), QStringList({"0,0", "3,0", "6,0"}));
        QCOMPARE(f.view->outlinedRanges().ranges.size(), std::size_t(3));
        QCOMPARE(f.view->horizontalFrozenView()->outlinedRanges().ranges.size(), std::size_t(3));
        QCOMPARE(f.model->getFindReplaceQuery(), q);

        // The preview flag alone is enough to highlight; each range then carries the replacement
        // text as its value.
        q.highlightMatches = false;
        q.previewReplace = true;
        q.replaceText = QStringLiteral("pear");
        f.view->onFindReplaceQueryChanged(q);
        QCOMPARE(f.model->getHighlightedRanges().ranges.size(), std::size_t(3));
        QCOMPARE(f.model->getHighlightedRanges().ranges.front().value.toString(), QStringLiteral("pear"));

        // With both flags off, the same search text must clear the model's ranges and the view's
        // outlines.
        q.previewReplace = false;
        f.view->onFindReplaceQueryChanged(q);
        QVERIFY(f.model->getHighlightedRanges().ranges.empty());
        QVERIFY(f.view->outlinedRanges().ranges.empty());
    }

    void highlightsNeedTheOpenPanel()
    {
        ViewFixture f(fruitTable(8, 2), 640, 600);
        FindReplaceQuery q = query(QStringLiteral("apple"));
        q.highlightMatches = true;
        f.view->onFindReplaceQueryChanged(q);
        QVERIFY(f.model->getHighlightedRanges().ranges.empty());
    }

    void scrollingRecomputesOncePerEventLoopTurn()
    {
        ViewFixture f(fruitTable(600, 2), 400, 240);
        f.view->show();
        openPanel(f);
        FindReplaceQuery q = query(QStringLiteral("apple"));
        q.highlightMatches = true;
        f.view->onFindReplaceQueryChanged(q);
        const QStringList top = highlightedCells(*f.model);
        QVERIFY(top.contains(QStringLiteral("0,0")));
        QScrollBar* bar = f.view->verticalScrollBar();
        // The last step sets the maximum, so the view ends at the bottom of the table.
        for (int step = 1; step <= 5; ++step)
            bar->setValue(bar->maximum() * step / 5);
        // Nothing recomputed yet: the changes wait for one turn of the event loop.
        QCOMPARE(highlightedCells(*f.model), top);
        QTRY_VERIFY(highlightedCells(*f.model) != top);
        const QStringList bottom = highlightedCells(*f.model);
        // Row 597 is the last multiple of 3 below 600. Row 0 must be gone, because a long table is
        // highlighted only around the visible rows.
        QVERIFY(bottom.contains(QStringLiteral("597,0")));
        QVERIFY(!bottom.contains(QStringLiteral("0,0")));
    }

    // Rows 0 and 3 match at first. The query passed to replaceAll() does not take the place of q
    // for highlighting: after undo both matches light up again.
    void editsRecomputeTheHighlights()
    {
        ViewFixture f(fruitTable(6, 2), 640, 600);
        openPanel(f);
        FindReplaceQuery q = query(QStringLiteral("apple"));
        q.highlightMatches = true;
        f.view->onFindReplaceQueryChanged(q);
        QCOMPARE(highlightedCells(*f.model).size(), 2);
        f.view->replaceAll(query(QStringLiteral("apple"), QStringLiteral("pear")));
        QTRY_VERIFY(highlightedCells(*f.model).isEmpty());
        f.view->undo(true);
        QTRY_COMPARE(highlightedCells(*f.model).size(), 2);
    }

    void highlightServices()
    {
        ViewFixture f(fruitTable(6, 3));
        f.view->setHighlightedRanges(RangeVector({Range(1, 1, IndexModel), Range(2, 2, IndexModel)}));
        QCOMPARE(highlightedCells(*f.model), QStringList({"1,1", "2,2"}));
        // Adds to the model's highlights, while the outlines checked below hold just this latest
        // range: three cells highlighted, one outlined.
        f.view->setHighlightedRange(Range(4, 0, IndexModel));
        QCOMPARE(highlightedCells(*f.model), QStringList({"1,1", "2,2", "4,0"}));
        QCOMPARE(f.view->outlinedRanges().ranges.size(), std::size_t(1));
        QCOMPARE(f.view->cornerFrozenView()->outlinedRanges().ranges.size(), std::size_t(1));
        f.view->clearHighlights();
        QVERIFY(f.model->getHighlightedRanges().ranges.empty());
        QVERIFY(f.view->verticalFrozenView()->outlinedRanges().ranges.empty());
    }

    void linesTakeHeaderNumbers()
    {
        ViewFixture f(fruitTable(6, 4));
        f.view->setFirstRowIndex(1, false);
        f.view->setFirstColIndex(1, false);
        f.model->setHiddenRows({1}, true);
        // Header row 4 is raw row 3, model row 2 with raw row 1 hidden.
        f.view->setRowLines({4});
        QCOMPARE(f.view->rowLines(), std::vector<int>({2}));
        QCOMPARE(f.view->horizontalFrozenView()->rowLines(), std::vector<int>({2}));
        // Header column 3 counted from 1 is model column 2, as no column is hidden.
        f.view->setColLine(3);
        QCOMPARE(f.view->colLines(), std::vector<int>({2}));
        QCOMPARE(f.view->verticalFrozenView()->colLines(), std::vector<int>({2}));
        f.view->clearRowLines();
        f.view->clearColLines();
        QVERIFY(f.view->rowLines().empty());
        QVERIFY(f.view->cornerFrozenView()->colLines().empty());
    }

    // A saved position is used up by the first restore: 900 goes back to 100, but the second call
    // leaves 700 alone.
    void restoringTheScrollPositionTwiceMovesOnce()
    {
        ViewFixture f(fruitTable(300, 2), 400, 240);
        // A scroll bar clamps setValue() to its range, so the table must be tall enough, in a view
        // this small, for 700 to be reachable.
        f.view->show();
        QScrollBar* bar = f.view->verticalScrollBar();
        bar->setValue(100);
        f.view->saveScrollPosition();
        bar->setValue(900);
        f.view->restoreScrollPosition();
        QCOMPARE(bar->value(), 100);
        bar->setValue(700);
        f.view->restoreScrollPosition();
        QCOMPARE(bar->value(), 700);
    }
};

// A class with Q_OBJECT defined in a .cpp needs its moc output included after the definition, or
// linking fails.
QTEST_MAIN(TestFindReplace)
#include "test_find_replace.moc"
