/*
 * Runs edits against a document built by a fixture and checks that undo and redo restore it
 * exactly. Each data row pairs starting bytes with a callable that makes one edit and the table
 * text expected afterwards, where commas part cells and bars part rows. A shared test body applies
 * the callable, then compares both the table text and the saved bytes across undo and redo.
 * Separate tests cover the selections a cell write leaves and the calls that must add no undo
 * step.
 */
#include "support/DocumentFixture.h"

#include "document/TableEditStep.h"
#include "support/ModelHelpers.h"

#include <functional>

using modeltest::cellWith;
using modeltest::colRange;
using modeltest::copiedCell;
using modeltest::rowRange;
using modeltest::tableText;
using support::csv;
using support::DocumentFixture;

using Edit = std::function<bool(DocumentFixture&)>;
// QTest keeps column values in QVariant, so the callable type has to be known to the meta-type
// system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Edit)

namespace {

// The bytes the document's file holds after its model writes it.
QByteArray saved(DocumentFixture& f)
{
    // The marker keeps a failed save from passing for an empty file in the comparisons.
    if (!f.model->saveFile(false, false))
        return QByteArray("<save failed>");
    return support::readFile(f.path);
}

} // namespace

// The edits that callers hand to the document built: each is one undo step, undone to the
// bytes of the file before and redone to the same table again.
class TestEdits : public QObject
{
    Q_OBJECT

private slots:
    void oneStepRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("after"); // the table after redo

        // Neither 0xff nor 0xfe is valid UTF-8, and the edit overwrites exactly those two cells,
        // so undo can match the saved bytes only if the old cells come back as raw bytes, not as
        // decoded text.
        QTest::newRow("cells: old bytes of no character are read as stored")
            << QByteArray("a,\xff\n\xfe,d\n") << Edit([](DocumentFixture& f) {
                   return f.document->setCells(RangeVector({cellWith(0, 1, "x"), cellWith(1, 0, "y")}), true);
               })
            << "a,x|y,d";
        QTest::newRow("cells: the old texts carried by the cells") << csv("a,b|c,d") << Edit([](DocumentFixture& f) {
            // The old text travels in the cell itself here: "d" is what (1,1) holds before the
            // write, and undo has to bring it back.
            Range cell = cellWith(1, 1, "x");
            cell.previous_value = QStringLiteral("d");
            return f.document->setCells(RangeVector({cell}), false, RangeVector({Range(0, 0, IndexModel)}),
                                        RangeVector({Range(1, 1, IndexModel)}));
        }) << "a,b|c,x";
        QTest::newRow("cells past the end grow the table") << csv("a,b") << Edit([](DocumentFixture& f) {
            // Writing (2,3) into a table of one row and two columns needs three rows and four
            // columns, so undo must also take away the added two rows and two columns.
            return f.document->setCells(RangeVector({cellWith(2, 3, "z")}), true);
        }) << "a,b,,|,,,|,,,z";
        QTest::newRow("paste: a block at the selection, past the last row")
            << csv("a,b|c,d") << Edit([](DocumentFixture& f) {
                   // The copied positions count from the selected cell: (0,0) lands on (1,1) and
                   // (1,1) on (2,2), which adds one row and one column.
                   f.select(1, 1);
                   return f.document->paste(RangeVector(
                       {copiedCell(0, 0, "p"), copiedCell(0, 1, "q"), copiedCell(1, 0, "r"), copiedCell(1, 1, "s")}));
               })
            << "a,b,|c,p,q|,r,s";
        QTest::newRow("paste: one cell fills the selected block") << csv("a,b|c,d") << Edit([](DocumentFixture& f) {
            f.selectBlock(0, 0, 1, 0, 0, 0);
            return f.document->paste(RangeVector({copiedCell(0, 0, "v")}));
        }) << "v,b|v,d";
        QTest::newRow("column lookup into inserted columns") << csv("k1,a|k2,b") << Edit([](DocumentFixture& f) {
            // The new column goes in at index 1 and pushes a and b to column 2; the next case
            // passes false and overwrites column 1 in place.
            return f.document->writeColumnLookup(RangeVector({cellWith(0, 1, "x1"), cellWith(1, 1, "x2")}), true);
        }) << "k1,x1,a|k2,x2,b";
        QTest::newRow("column lookup over the cells") << csv("k1,a|k2,b") << Edit([](DocumentFixture& f) {
            return f.document->writeColumnLookup(RangeVector({cellWith(1, 1, "x2")}), false);
        }) << "k1,a|k2,x2";
        QTest::newRow("rows moved down by the offset given") << csv("a|b|c|d") << Edit([](DocumentFixture& f) {
            // The offset counts places in the finished order: row 0 moved by 2 ends at index 2,
            // after b and c.
            return f.document->moveLinesRelative(Axis::Row, RangeVector({rowRange(0)}), 2);
        }) << "b|c|a|d";
        QTest::newRow("columns moved left") << csv("a,b,c") << Edit([](DocumentFixture& f) {
            return f.document->moveLinesRelative(Axis::Column, RangeVector({colRange(2)}), -2);
        }) << "c,a,b";
        QTest::newRow("step of one edit: raw rows removed") << csv("a|b|c") << Edit([](DocumentFixture& f) {
            TableEditStep step;
            // Both indexes refer to the table before the step; once row 0 was gone, index 2 would
            // lie past the two rows left.
            step.removeRows({0, 2});
            return f.document->pushEditStep(std::move(step));
        }) << "b";
        QTest::newRow("step of several edits: a named column and a filled row")
            << csv("k,v|a,1") << Edit([](DocumentFixture& f) {
                   // Each edit uses the positions left by the ones before it. The column goes in
                   // after column 1, so its name is written at (0,2); the row goes in after row 1
                   // and is filled at row 2. Only the last write replaces existing text, the 1 at
                   // (1,1).
                   TableEditStep step;
                   step.insertLines(Axis::Column, Range(0, 1, IndexModel), 1, false);
                   step.setCells(RangeVector({cellWith(0, 2, "w")}), false);
                   step.insertLines(Axis::Row, Range(1, 0, IndexModel), 1, false);
                   step.setCells(RangeVector({cellWith(2, 0, "b"), cellWith(2, 2, "x")}), false);
                   step.setCells(RangeVector({cellWith(1, 1, "9")}), true);
                   return f.document->pushEditStep(std::move(step));
               })
            << "k,v,w|a,9,|b,,x";
    }
    void oneStepRoundTrips()
    {
        QFETCH(QByteArray, before);
        QFETCH(Edit, edit);
        QFETCH(QString, after);
        DocumentFixture f(before);
        // The baseline is what the model writes before the edit, so undo is compared with like
        // output and not with the input bytes.
        const QByteArray original = saved(f);
        const QString shownBefore = tableText(*f.model);
        QVERIFY(edit(f));
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(tableText(*f.model), after);
        // Taken before undo, so the bytes after redo are held against those of the first run.
        const QByteArray redone = saved(f);
        f.document->undo(false);
        QCOMPARE(tableText(*f.model), shownBefore);
        QCOMPARE(saved(f), original);
        f.document->redo(false);
        QCOMPARE(tableText(*f.model), after);
        QCOMPARE(saved(f), redone);
    }

    // The selections given to a cell write are the ones redo and undo leave.
    void cellWriteSetsTheSelectionsGiven()
    {
        DocumentFixture f(csv("a,b|c,d"));
        const Range redone(0, 1, IndexModel);
        const Range undone(1, 0, IndexModel);
        QVERIFY(f.document->setCells(RangeVector({cellWith(1, 1, "x")}), true, RangeVector({redone}),
                                     RangeVector({undone})));
        const auto selected = [&f](const Range& cell) { return f.model->isInSelection(cell); };
        // The written cell (1,1) must stay unselected too, which shows that the selection comes
        // from the arguments and not from the edit.
        QVERIFY(selected(redone) && !selected(undone) && !selected(Range(1, 1, IndexModel)));
        f.document->undo(false);
        QVERIFY(selected(undone) && !selected(redone));
        f.document->redo(false);
        QVERIFY(selected(redone) && !selected(undone));
    }

    // An empty step pushes nothing, and a paste past the table's limits is refused up front.
    void nothingToDoMakesNoStep()
    {
        DocumentFixture f(csv("a,b"));
        QVERIFY(!f.document->pushEditStep(TableEditStep()));
        f.select(0, 0);
        // Clipboard records from another program may name a row far past any table.
        QVERIFY(!f.document->pasteFits(RangeVector({copiedCell(0, 0, "a"), copiedCell(60'000'000, 1, "b")})));
        // Row 1 is also past this one-row table, yet it fits: growth alone is no ground for
        // refusal.
        QVERIFY(f.document->pasteFits(RangeVector({copiedCell(0, 0, "a"), copiedCell(1, 1, "b")})));
        QCOMPARE(f.undoCount(), 0);
        QCOMPARE(tableText(*f.model), QString("a,b"));
    }
};

QTEST_MAIN(TestEdits)
#include "test_edits.moc"
