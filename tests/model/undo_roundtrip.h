#pragma once

// Checks shared by the undo command tests: a command's redo, undo and second redo, each
// followed by a save, give the original file back after undo and the first redo's file again
// after the second redo; the model's stored raw-index lists come back with the bytes.

#include "model/TableModel.h"
#include "model/TableUndoCommand.h"
#include "model/UndoPushProtocol.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

namespace undotest {

// What a save and the model's stored lists look like at one moment.
struct ModelState
{
    QByteArray saved;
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
        return saved == o.saved && hiddenRows == o.hiddenRows && hiddenCols == o.hiddenCols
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
    return QStringLiteral("saved=%1 hiddenRows=%2 hiddenCols=%3 byFilters=%4/%5 filters=%6 raw=%7x%8 model=%9x%10")
        .arg(QString::fromLatin1(s.saved.toPercentEncoding(" ,|;\t")), listText(s.hiddenRows), listText(s.hiddenCols),
             listText(s.rowsHiddenByFilters), listText(s.colsHiddenByFilters), QString::number(s.filters.size()),
             QString::number(s.rawRows), QString::number(s.rawCols), QString::number(s.modelRows))
        .arg(s.modelCols);
}

// Saves the table to its file (hidden lines kept) and reads the lists.
inline ModelState captureState(TableModel& model)
{
    ModelState s;
    if (model.saveFile(false, false)) {
        QFile f(model.getFilePath());
        if (f.open(QIODevice::ReadOnly))
            s.saved = f.readAll();
    }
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
