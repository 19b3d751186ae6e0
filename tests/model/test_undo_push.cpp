/*
 * Checks how UndoPushProtocol puts commands on a QUndoStack and reacts when a step is cancelled. A
 * scripted command logs each redo and undo and can report one as cancelled; the tests compare that
 * log, together with the stack's index and count, against the expected order. The hooks around a
 * step write to the same log, which shows that they enclose it.
 */
#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"
#include "model/undo/UndoPushProtocol.h"

#include <QUndoStack>
#include <QtTest>

namespace {

// Records its steps in a log; can be told to cancel its next redo or undo.
class ScriptedCommand : public TableUndoCommand
{
public:
    ScriptedCommand(TableModel* model, QStringList* log, bool* deleted = nullptr)
        : TableUndoCommand(model), m_log(log), m_deleted(deleted)
    {
    }
    // Must not touch the log: in the tests it is declared after the stack and so destroyed first,
    // while the stack deletes its commands later.
    ~ScriptedCommand() override
    {
        if (m_deleted)
            *m_deleted = true;
    }
    void redo() override
    {
        // The request is used up by one step, so the same command runs normally the next time.
        cancelled = cancelNextRedo;
        cancelNextRedo = false;
        *m_log << (cancelled ? "redo cancelled" : "redo");
        // Leaves a dialog open on purpose, since closing it is the protocol's task after the step.
        model->showProgressDialog(QStringLiteral("Working..."), {}, false);
    }
    void undo() override
    {
        cancelled = cancelNextUndo;
        cancelNextUndo = false;
        *m_log << (cancelled ? "undo cancelled" : "undo");
    }

    bool cancelNextRedo = false;
    bool cancelNextUndo = false;

private:
    QStringList* m_log;
    bool* m_deleted;
};

} // namespace

class TestUndoPush : public QObject
{
    Q_OBJECT

private slots:
    void commandWithoutEffectIsDropped()
    {
        TableModel model;
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QStringList log;
        bool deleted = false;
        auto* command = new ScriptedCommand(&model, &log, &deleted);
        command->has_effect = false;
        // push() takes ownership even when it returns false: the command is deleted without its
        // redo having run.
        QVERIFY(!pusher.push(command));
        QVERIFY(deleted);
        QCOMPARE(stack.count(), 0);
        QVERIFY(log.isEmpty());
    }

    void pushRunsRedoInsideTheHooksAndClosesTheDialog()
    {
        TableModel model;
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QStringList log;
        pusher.beforeStep = [&] { log << "overlay on"; };
        pusher.afterStep = [&] { log << "overlay off"; };
        QVERIFY(pusher.push(new ScriptedCommand(&model, &log)));
        QCOMPARE(log, (QStringList{"overlay on", "redo", "overlay off"}));
        QVERIFY(!model.hasProgressDialog());
        QCOMPARE(stack.index(), 1);

        pusher.undo();
        pusher.redo();
        // The first three entries come from the push and are skipped.
        QCOMPARE(log.mid(3), (QStringList{"overlay on", "undo", "overlay off", "overlay on", "redo", "overlay off"}));
    }

    void cancelledStepsAreRevertedAtOnce()
    {
        TableModel model;
        QUndoStack stack;
        UndoPushProtocol pusher(&stack, &model);
        QStringList log;

        // A redo cancelled during the push is undone at once; the step stays on the stack.
        auto* command = new ScriptedCommand(&model, &log);
        // Has to be set before push(), which itself runs the first redo.
        command->cancelNextRedo = true;
        QVERIFY(pusher.push(command));
        QCOMPARE(log, (QStringList{"redo cancelled", "undo"}));
        QCOMPARE(stack.count(), 1);
        // Index 0 with a count of 1 means that the step is undone but can be redone. The stack
        // still owns the command, so the pointer stays usable below.
        QCOMPARE(stack.index(), 0);

        // A cancelled undo is redone at once; a cancelled redo undone.
        log.clear();
        pusher.redo();
        command->cancelNextUndo = true;
        pusher.undo();
        QCOMPARE(log, (QStringList{"redo", "undo cancelled", "redo"}));
        QCOMPARE(stack.index(), 1);
        log.clear();
        pusher.undo();
        command->cancelNextRedo = true;
        pusher.redo();
        QCOMPARE(log, (QStringList{"undo", "redo cancelled", "undo"}));
        QCOMPARE(stack.index(), 0);

        // Silent steps leave a cancelled step as it is.
        log.clear();
        command->cancelNextRedo = true;
        // The argument true makes the step silent: no undo follows, and the index stays at 1
        // despite the cancellation.
        pusher.redo(true);
        QCOMPARE(log, (QStringList{"redo cancelled"}));
        QCOMPARE(stack.index(), 1);
    }
};

QTEST_MAIN(TestUndoPush)
#include "test_undo_push.moc"
