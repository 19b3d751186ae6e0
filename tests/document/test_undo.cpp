/*
 * Checks how the document's undo stack treats commands that do nothing, are cancelled half-way,
 * are large, or are pushed while it is read-only. A fake command writes one cell and can flag
 * itself as cancelled during redo or undo; the document is expected to answer by calling the
 * opposite method, which sees the flag, clears it and puts the cell back. The tests then compare
 * the cell text, the stack's index and count, and the signals sent. The last test runs a real
 * deletion instead of the fake.
 */
#include "support/DocumentFixture.h"

#include "model/undo/TableUndoCommand.h"

#include <QSignalSpy>

using support::csv;
using support::DocumentFixture;

namespace {

// Writes "x" into cell (0, 0); can change nothing, or be cancelled half-way in its redo or
// undo, the way a long command reports a cancel in the progress dialog.
class FakeCommand : public TableUndoCommand
{
public:
    // The deleted pointer may be null when a test does not care about the command's lifetime.
    // Otherwise the bool must outlive the command, since the destructor writes to it.
    FakeCommand(TableModel* model, bool* deleted) : TableUndoCommand(model), m_deleted(deleted) {}
    ~FakeCommand() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    // Entered with the cancelled flag set, this is the rollback of an undo, so it must not read
    // cancelRedo or set the flag again. Otherwise it is a normal redo, which may end by reporting
    // a cancel.
    void redo() override
    {
        if (cancelled) {
            // The undo that was cancelled is rolled back.
            cancelled = false;
            write(QStringLiteral("x"));
            return;
        }
        write(QStringLiteral("x"));
        if (cancelRedo) {
            // The request is cleared as it is used, so it cancels one redo only and a later one
            // runs through.
            cancelRedo = false;
            cancelled = true;
        }
    }

    // Mirror of redo: with the flag set on entry it rolls back a cancelled redo, otherwise it
    // restores the old text and may report a cancel. The write comes before the flag, so the cell
    // has really changed when the cancel is seen and a missing rollback shows in its text.
    void undo() override
    {
        if (cancelled) {
            cancelled = false;
            write(m_old);
            return;
        }
        write(m_old);
        if (cancelUndo) {
            cancelUndo = false;
            cancelled = true;
        }
    }

    bool cancelRedo = false;
    bool cancelUndo = false;

private:
    void write(const QString& text)
    {
        // A null string means nothing has been saved yet. Only the first write saves the cell's
        // text, so later redos do not replace "a" with the "x" written before.
        if (m_old.isNull())
            m_old = model->data(model->index(0, 0)).toString();
        model->setData(model->index(0, 0), text);
    }

    bool* m_deleted;
    QString m_old;
};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void commandWithoutEffectIsDropped()
    {
        DocumentFixture f(csv("a,b"));
        QSignalSpy clean(f.document.get(), &TableDocument::undoStackCleanChangedSignal);
        bool deleted = false;
        auto* command = new FakeCommand(f.model, &deleted);
        // The cell still reads "a" at the end, so the push must not leave the fake's "x" behind;
        // the command is deleted at once and the clean state sends no signal.
        command->has_effect = false;
        QVERIFY(!f.document->pushCommand(command));
        QVERIFY(deleted);
        QCOMPARE(f.undoCount(), 0);
        QVERIFY(f.document->undoStack()->isClean());
        QCOMPARE(clean.count(), 0);
        QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
    }

    void cancelledPushRollsBackAndIsDiscardedByTheNext()
    {
        DocumentFixture f(csv("a,b"));
        bool firstDeleted = false;
        auto* command = new FakeCommand(f.model, &firstDeleted);
        command->cancelRedo = true;
        f.document->pushCommand(command);
        // The redo wrote "x" and reported a cancel, and the undo that followed put "a" back. The
        // command stays on the stack as an undone step, index 0 of 1, until the next push deletes
        // it.
        QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
        QCOMPARE(f.undoIndex(), 0);
        QCOMPARE(f.undoCount(), 1);
        QVERIFY(!firstDeleted);
        f.document->pushCommand(new FakeCommand(f.model, nullptr));
        QVERIFY(firstDeleted);
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.cell(0, 0), QStringLiteral("x"));
    }

    void cancelledUndoAndRedoLeaveTheIndex()
    {
        DocumentFixture f(csv("a,b"));
        auto* command = new FakeCommand(f.model, nullptr);
        f.document->pushCommand(command);
        // The first undo writes "a", is cancelled and is rolled back to "x", so the index stays at
        // 1. The request is then used up and the second undo succeeds. The cancelled redo below
        // goes the same way from index 0.
        command->cancelUndo = true;
        f.document->undo(false);
        QCOMPARE(f.cell(0, 0), QStringLiteral("x"));
        QCOMPARE(f.undoIndex(), 1);

        f.document->undo(false);
        QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
        command->cancelRedo = true;
        f.document->redo(false);
        QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
        QCOMPARE(f.undoIndex(), 0);
    }

    // A step is large, and the view covers it, by the cells its ranges cover or, far more of
    // them, by the cells it lists: each step of push, undo and redo says so alike.
    void largeStepsByRangesOrListedCells_data()
    {
        QTest::addColumn<long long>("listed");
        QTest::addColumn<bool>("wholeColumn");
        QTest::addColumn<bool>("large");
        QTest::newRow("one cell") << 0LL << false << false;
        QTest::newRow("a range of many cells") << 0LL << true << true;
        // The same number of cells that makes a range large is still small when the cells are
        // listed, because listed cells have their own, higher bound. That bound is inclusive: only
        // one cell more makes the step large.
        QTest::newRow("as many listed cells") << TableDocument::kLargeStepCells + 1 << false << false;
        QTest::newRow("listed cells at the bound") << TableDocument::kLargeListedCells << false << false;
        QTest::newRow("listed cells past the bound") << TableDocument::kLargeListedCells + 1 << false << true;
    }
    void largeStepsByRangesOrListedCells()
    {
        QFETCH(long long, listed);
        QFETCH(bool, wholeColumn);
        QFETCH(bool, large);
        QByteArray rows;
        // The loop includes its bound, so the table has one row more than kLargeStepCells and a
        // whole column is just past it.
        for (long long r = 0; r <= TableDocument::kLargeStepCells; ++r)
            rows += "a\n";
        DocumentFixture f(rows);
        QSignalSpy starting(f.document.get(), &TableDocument::undoStepStartingSignal);
        auto* command = new FakeCommand(f.model, nullptr);
        command->listed_cells = listed;
        if (wholeColumn)
            command->ranges.ranges.push_back(Range(0, RangeKind::Column, IndexModel));
        QVERIFY(f.document->pushCommand(command));
        f.document->undo(false);
        f.document->redo(false);
        // One signal each for push, undo and redo; its first argument is the large flag.
        QCOMPARE(starting.count(), 3);
        for (const QList<QVariant>& step : starting)
            QCOMPARE(step.at(0).toBool(), large);
    }

    void silentUndoNeverRedoes()
    {
        DocumentFixture f(csv("a,b"));
        auto* command = new FakeCommand(f.model, nullptr);
        f.document->pushCommand(command);
        command->cancelUndo = true;
        // A silent undo ignores the cancel: the index drops to 0 instead of staying at 1 as in the
        // test above.
        f.document->undo(true);
        QCOMPARE(f.undoIndex(), 0);
    }

    void cleanStateFollowsSavesAndIsQuietWhileReadOnly()
    {
        DocumentFixture f(csv("a,b"));
        QSignalSpy clean(f.document.get(), &TableDocument::undoStackCleanChangedSignal);
        f.document->pushCommand(new FakeCommand(f.model, nullptr));
        QCOMPARE(clean.count(), 1);
        QCOMPARE(clean.last().at(0).toBool(), false);
        f.document->setUndoStackClean();
        QCOMPARE(clean.count(), 2);
        QCOMPARE(clean.last().at(0).toBool(), true);
        // The stack was marked clean at index 1, so undoing to 0 leaves the clean state and
        // redoing to 1 returns to it without another save.
        f.document->undo(false);
        QCOMPARE(clean.last().at(0).toBool(), false);
        f.document->redo(false);
        QCOMPARE(clean.last().at(0).toBool(), true);

        f.document->setReadOnly(true, false);
        clean.clear();
        // Pushing straight onto the stack changes its clean state, and marking it clean changes it
        // back. Neither may reach the document's signal while it is read-only.
        f.document->undoStack()->push(new FakeCommand(f.model, nullptr));
        f.document->setUndoStackClean();
        QCOMPARE(clean.count(), 0);
    }

    void deleteCellsIsOneStep()
    {
        DocumentFixture f(csv("a,b|c,d"));
        // Rows 0 and 1 of column 0 are selected, so "d" in column 1 must survive.
        f.selectBlock(0, 0, 1, 0, 0, 0);
        f.document->deleteCells();
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.cell(0, 0), QString());
        QCOMPARE(f.cell(1, 0), QString());
        QCOMPARE(f.cell(1, 1), QStringLiteral("d"));
        f.document->undo(false);
        QCOMPARE(f.cell(1, 0), QStringLiteral("c"));
    }
};

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
