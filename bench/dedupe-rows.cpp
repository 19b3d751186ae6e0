// qg_bench dedupe-rows FILE: loads the file through the table model, then removes its
// duplicate rows as the view's command does (hashed detection, then one removal command on an
// undo stack), first over all columns, then over the category and city columns only (which
// leaves one row per pair). Prints the seconds of the load and of each removal and its undo,
// as JSON lines with a third argument "--json".
#include "ModelLoad.h"
#include "Offscreen.h"
#include "core/ProcessMemory.h"
#include "model/DuplicateLines.h"
#include "model/TableModel.h"
#include "model/undo/RemoveLinesCommand.h"
#include "model/undo/UndoPushProtocol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUndoStack>

#include <cstdio>
#include <cstring>

namespace {

// Finds and removes the duplicate rows (over the given model columns, all when empty), then
// undoes it; false when the table did not come back to its row count.
bool dedupe(TableModel& model, UndoPushProtocol& pusher, std::vector<int> cols, const char* label, bool json,
            double load)
{
    const int rowsBefore = model.rowCountModel();
    QElapsedTimer timer;
    timer.start();
    const bool selected = !cols.empty();
    std::vector<int> rows = model.rowsModelToRaw(findDuplicateLines(model, Axis::Row, selected, std::move(cols)));
    const double find = timer.nsecsElapsed() / 1e9;
    const auto found = rows.size();
    pusher.push(new RemoveRowsCommand(&model, model.getSelection(), std::move(rows), false));
    const double total = timer.nsecsElapsed() / 1e9;
    const int rowsAfter = model.rowCountModel();
    timer.restart();
    pusher.undo();
    const double undo = timer.nsecsElapsed() / 1e9;
    if (json)
        std::printf("{\"tool\": \"quillgrid\", \"op\": \"dedupe-rows\", \"columns\": \"%s\", \"duplicates\": %zu, "
                    "\"find_seconds\": %.3f, \"seconds\": %.3f, \"undo_seconds\": %.3f, \"load_seconds\": %.3f, "
                    "\"peak_mib\": %.1f}\n",
                    label, found, find, total, undo, load, peakResidentMiB());
    else
        std::printf("quillgrid    dedupe-rows      %.3f s (%s: %zu duplicates found in %.3f s, %d -> %d rows; undo %.3f s)\n",
                    total, label, found, find, rowsBefore, rowsAfter, undo);
    return model.rowCountModel() == rowsBefore;
}

} // namespace

int benchDedupeRows(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    TableModel model;
    QElapsedTimer timer;
    timer.start();
    if (argc < 3 || !loadModelAndWait(model, argv[2])) {
        std::fprintf(stderr, "dedupe-rows: the file did not load\n");
        return 1;
    }
    const double load = timer.nsecsElapsed() / 1e9;
    const bool json = argc >= 4 && std::strcmp(argv[3], "--json") == 0;
    if (json)
        std::printf("{\"tool\": \"quillgrid\", \"op\": \"dedupe-rows-load\", \"seconds\": %.3f, \"peak_mib\": %.1f}\n",
                    load, peakResidentMiB());
    else
        std::printf("quillgrid    dedupe-rows-load %.3f s (the model's load of %d rows)\n", load, model.rowCountModel());
    QUndoStack stack;
    UndoPushProtocol pusher(&stack, &model);
    const bool all = dedupe(model, pusher, {}, "all columns", json, load);
    const bool some = dedupe(model, pusher, {5, 6}, "columns 5 and 6", json, load);
    return all && some ? 0 : 1;
}
