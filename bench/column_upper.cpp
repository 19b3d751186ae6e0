// column-upper: load a file into a table view, select its name column (1) whole and upper-case
// it as one undo step, then undo it. Prints the seconds of the load, of the command and of its
// undo, each on its own line ("load_seconds 1.23").
#include "Offscreen.h"
#include "core/ProcessMemory.h"
#include "model/TableModel.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUndoStack>

#include <cstdio>

int benchColumnUpper(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    TableView view;
    auto* model = new TableModel;
    view.setModel(model);
    view.setItemDelegate(new TableDelegate);
    view.resize(1200, 800);

    QElapsedTimer timer;
    timer.start();
    view.load(QString::fromLocal8Bit(argv[2]), false);
    const double load = timer.nsecsElapsed() / 1e9;
    if (model->rowCountModel() < 2) {
        std::fprintf(stderr, "column-upper: the file did not load\n");
        return 1;
    }
    const int last = model->rowCountModel() - 1;
    const QString before = model->data(model->index(1, 1)).toString();
    const QString lastBefore = model->data(model->index(last, 1)).toString();
    view.selectCol(1);

    timer.restart();
    view.upperCase();
    const double upper = timer.nsecsElapsed() / 1e9;
    const QString after = model->data(model->index(1, 1)).toString();
    const QString lastAfter = model->data(model->index(last, 1)).toString();
    timer.restart();
    view.undo(false);
    const double undo = timer.nsecsElapsed() / 1e9;
    if (view.undoStack()->count() != 1 || after != before.toUpper() || lastAfter != lastBefore.toUpper()
        || model->data(model->index(1, 1)).toString() != before) {
        std::fprintf(stderr, "column-upper: the column was not upper-cased and restored in one step\n");
        return 1;
    }
    std::printf("load_seconds %.3f\nop_seconds %.3f\nundo_seconds %.3f\npeak_mib %.1f\n", load, upper, undo,
                peakResidentMiB());
    return 0;
}
