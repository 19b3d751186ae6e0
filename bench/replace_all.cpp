// replace-all: the main window on FILE (offscreen); the find bar opened for replacing, FIND and
// REPLACE typed into it, then its Replace All button, until the table shows the new texts and
// has painted once (handleEventsAndPaint); then the step is undone. Prints the seconds of the
// Replace All alone, of its undo and of the load before it. The first two and the last two rows
// are checked against a plain replacement of their texts, and again after the undo against the
// texts before.
#include "Figures.h"
#include "Offscreen.h"
#include "OpenedWindow.h"
#include "PerfControl.h"
#include "mainwindow/MainWindow.h"
#include "model/TableModel.h"
#include "panels/FindReplaceWidget.h"
#include "view/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <cstdio>
#include <cstdlib>

namespace {

// The texts of the rows checked: the first two and the last two.
QStringList sampleRows(TableModel& model)
{
    QStringList texts;
    const int rows = model.rowCountModel();
    for (int r : {0, 1, rows - 2, rows - 1})
        for (int c = 0; r >= 0 && c < model.columnCountModel(); ++c)
            texts << model.data(model.index(r, c)).toString();
    return texts;
}

} // namespace

int benchReplaceAll(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const LoadedWindow opened = openLoadedWindow(argv[2], "replace-all");
    if (!opened.view)
        return 1;
    TableView* view = opened.view;
    QElapsedTimer clock;
    const QString find = QString::fromLocal8Bit(argv[3]);
    const QString replacement = QString::fromLocal8Bit(argv[4]);
    TableModel* model = view->tableModel();
    const QStringList before = sampleRows(*model);
    QStringList expected;
    for (const QString& text : before)
        expected << QString(text).replace(find, replacement);

    opened.window->commandReplacePrompt();
    FindReplaceWidget* bar = opened.window->findReplaceWidget();
    bar->findEdit()->setText(find);
    bar->replaceEdit()->setText(replacement);
    QApplication::processEvents();

    tellPerf("enable\n"); // the profile, when one is taken, covers the Replace All alone
    clock.start();
    bar->replaceAllButton()->click();
    handleEventsAndPaint(view->viewport());
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    tellPerf("disable\n");
    if (view->undoStack()->count() != 1 || sampleRows(*model) != expected) {
        std::fprintf(stderr, "replace-all: the texts were not replaced in one step\n");
        return 1;
    }
    clock.restart();
    view->undo(false);
    handleEventsAndPaint(view->viewport());
    const double undo = double(clock.nsecsElapsed()) / 1e9;
    if (sampleRows(*model) != before) {
        std::fprintf(stderr, "replace-all: undo did not give the texts back\n");
        return 1;
    }
    printFigure("seconds", seconds);
    printFigure("undo_seconds", undo);
    printFigure("load_seconds", opened.loadSeconds);
    std::fflush(stdout);
    std::_Exit(0);
}
