#pragma once

// Checks shared by the undo command tests: a command's redo, undo and second redo, each
// followed by a save (hidden lines kept, and left out), give the original files back after
// undo and the first redo's files again after the second redo; the model's stored raw-index
// lists come back with the bytes.

#include "support/ModelHelpers.h"

#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"
#include "model/undo/UndoPushProtocol.h"

#include <QString>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace undotest {

// What a save and the model's stored lists look like at one moment.
struct ModelState
{
    QByteArray saved;
    QByteArray savedShown; // saved with the hidden lines left out
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    std::vector<int> rowsHiddenByFilters;
    std::vector<int> colsHiddenByFilters;
    std::vector<std::pair<int, int>> disabledRows;
    std::vector<std::pair<int, int>> disabledCols;
    std::vector<FilterData> filters;
    int rawRows = 0;
    int rawCols = 0;
    int modelRows = 0;
    int modelCols = 0;

    // FilterData's own comparison leaves the exempt lists out; they follow structural edits too.
    bool sameFilters(const ModelState& o) const
    {
        if (filters.size() != o.filters.size())
            return false;
        for (std::size_t i = 0; i < filters.size(); ++i)
            if (!(filters[i] == o.filters[i]) || filters[i].exemptIndexes != o.filters[i].exemptIndexes)
                return false;
        return true;
    }

    bool operator==(const ModelState& o) const
    {
        return saved == o.saved && savedShown == o.savedShown && hiddenRows == o.hiddenRows && hiddenCols == o.hiddenCols
            && rowsHiddenByFilters == o.rowsHiddenByFilters && colsHiddenByFilters == o.colsHiddenByFilters
            && disabledRows == o.disabledRows && disabledCols == o.disabledCols && sameFilters(o)
            && rawRows == o.rawRows && rawCols == o.rawCols && modelRows == o.modelRows && modelCols == o.modelCols;
    }
};

inline QString listText(const std::vector<int>& list)
{
    QStringList parts;
    for (int v : list)
        parts << QString::number(v);
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

inline QString describe(const ModelState& s)
{
    QStringList filters;
    for (const FilterData& f : s.filters)
        filters << QStringLiteral("%1@%2,%3 exempt %4")
                       .arg(f.pattern, QString::number(f.location.row1), QString::number(f.location.col1),
                            listText(f.exemptIndexes));
    return QStringLiteral("saved=%1 shown=%2 hiddenRows=%3 hiddenCols=%4 byFilters=%5/%6 filters=[%7] raw=%8x%9")
        .arg(QString::fromLatin1(s.saved.toPercentEncoding(" ,|;\t")),
             QString::fromLatin1(s.savedShown.toPercentEncoding(" ,|;\t")), listText(s.hiddenRows),
             listText(s.hiddenCols), listText(s.rowsHiddenByFilters), listText(s.colsHiddenByFilters),
             filters.join(QLatin1String("; ")), QString::number(s.rawRows), QString::number(s.rawCols))
        + QStringLiteral(" model=%1x%2").arg(s.modelRows).arg(s.modelCols);
}

// The bytes the model writes to its own file now; skip_hidden leaves hidden lines out.
inline QByteArray savedBytes(TableModel& model, bool skip_hidden = false)
{
    if (!model.saveFile(false, skip_hidden))
        return QByteArray("<save failed>");
    return support::readFile(model.getFilePath());
}

// Saves the table to its file (hidden lines kept, then left out) and reads the lists.
inline ModelState captureState(TableModel& model)
{
    ModelState s;
    s.saved = savedBytes(model);
    s.savedShown = savedBytes(model, true);
    s.hiddenRows = model.getHiddenRows();
    s.hiddenCols = model.getHiddenCols();
    s.rowsHiddenByFilters = model.getRowsHiddenByFilters();
    s.colsHiddenByFilters = model.getColsHiddenByFilters();
    s.disabledRows = model.getHiddenDisabledRows();
    s.disabledCols = model.getHiddenDisabledCols();
    s.filters = model.getFilters();
    s.rawRows = model.rowCountRaw();
    s.rawCols = model.columnCountRaw();
    s.modelRows = model.rowCountModel();
    s.modelCols = model.columnCountModel();
    return s;
}

// The states around one command.
struct RoundTrip
{
    ModelState before;
    ModelState afterRedo;
    ModelState afterUndo;
    ModelState afterRedoAgain;
    bool pushed = false;

    // Empty when undo gave the state before back and the second redo the first redo's state.
    QString failure() const
    {
        if (!pushed)
            return QStringLiteral("the command was not pushed");
        if (!(afterUndo == before))
            return QStringLiteral("undo differs from before:\n  before %1\n  undo   %2")
                .arg(describe(before), describe(afterUndo));
        if (!(afterRedoAgain == afterRedo))
            return QStringLiteral("second redo differs from the first:\n  redo   %1\n  redo 2 %2")
                .arg(describe(afterRedo), describe(afterRedoAgain));
        return {};
    }
};

// Pushes the command (the protocol runs its redo), then undo and redo, saving after each.
// afterEachStep, when given, runs after every step (checks of selections and the like) with
// the step's name: "redo", "undo", "redo again".
inline RoundTrip roundTrip(TableModel& model, UndoPushProtocol& pusher, TableUndoCommand* command,
                           const std::function<void(const char*)>& afterEachStep = {})
{
    RoundTrip trip;
    trip.before = captureState(model);
    trip.pushed = pusher.push(command);
    if (!trip.pushed)
        return trip;
    if (afterEachStep)
        afterEachStep("redo");
    trip.afterRedo = captureState(model);
    pusher.undo();
    if (afterEachStep)
        afterEachStep("undo");
    trip.afterUndo = captureState(model);
    pusher.redo();
    if (afterEachStep)
        afterEachStep("redo again");
    trip.afterRedoAgain = captureState(model);
    return trip;
}

} // namespace undotest

// Fails the test with both states when the round trip is not exact.
#define QG_VERIFY_ROUNDTRIP(trip)                                                                                      \
    do {                                                                                                               \
        const QString qg_failure = (trip).failure();                                                                   \
        QVERIFY2(qg_failure.isEmpty(), qPrintable(qg_failure));                                                        \
    } while (false)

namespace undotest {

// The round trip as one check; the bytes of the first redo (hidden lines included) go to
// redone.
inline void verifyRoundTrip(TableModel& model, UndoPushProtocol& pusher, TableUndoCommand* command,
                            QByteArray* redone = nullptr)
{
    const RoundTrip trip = roundTrip(model, pusher, command);
    QG_VERIFY_ROUNDTRIP(trip);
    if (redone)
        *redone = trip.afterRedo.saved;
}

} // namespace undotest
