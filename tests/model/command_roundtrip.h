#pragma once

#include "support/ModelHelpers.h"

#include "model/TableUndoCommand.h"
#include "model/UndoPushProtocol.h"

#include <QtTest>

namespace modeltest {

// The bytes the model writes to its own file now; skip_hidden leaves hidden lines out.
inline QByteArray savedBytes(TableModel& model, bool skip_hidden = false)
{
    if (!model.saveFile(false, skip_hidden))
        return QByteArray("<save failed>");
    return readFile(model.getFilePath());
}

// Pushes the command and checks that undo saves the bytes saved before the push and that
// redo again saves the bytes of the first redo, hidden lines included and left out. The
// bytes of the first redo (hidden lines included) go to redone.
inline void verifyRoundTrip(TableModel& model, UndoPushProtocol& pusher, TableUndoCommand* command,
                            QByteArray* redone = nullptr)
{
    const QByteArray before = savedBytes(model);
    const QByteArray beforeShown = savedBytes(model, true);
    QVERIFY(pusher.push(command));
    const QByteArray first = savedBytes(model);
    const QByteArray firstShown = savedBytes(model, true);
    pusher.undo();
    QCOMPARE(savedBytes(model), before);
    QCOMPARE(savedBytes(model, true), beforeShown);
    pusher.redo();
    QCOMPARE(savedBytes(model), first);
    QCOMPARE(savedBytes(model, true), firstShown);
    if (redone)
        *redone = first;
}

} // namespace modeltest
