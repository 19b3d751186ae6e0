// find-all: the main window on FILE (offscreen); the whole date column selected, the find bar
// opened with "-" and "Match Only in Selected Cells" on, then its Find All button, until the
// results list holds every match and has painted once. Every row's date holds a "-", so there
// is one match per row. Prints the seconds of the Find All alone and of the load before it.
#include "Figures.h"
#include "Offscreen.h"
#include "OpenedWindow.h"
#include "mainwindow/MainWindow.h"
#include "model/TableModel.h"
#include "panels/FindReplaceWidget.h"
#include "panels/FindResultsModel.h"
#include "panels/FindResultsView.h"
#include "panels/FindResultsWidget.h"
#include "view/TableView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

int benchFindAll(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const LoadedWindow opened = openLoadedWindow(argv[2], "find-all");
    if (!opened.view)
        return 1;
    MainWindow* window = opened.window;
    TableView* view = opened.view;
    const double load = opened.loadSeconds;
    QElapsedTimer clock;
    TableModel* model = view->tableModel();
    const int dateColumn = 2;
    const int rows = model->rowCountModel();
    model->setSelectionWithMainCell(Range(0, dateColumn, IndexModel),
                                    view->boundedToGrid({Range(dateColumn, RangeKind::Column, IndexModel)}));
    window->commandFindPrompt();
    FindReplaceWidget* bar = window->findReplaceWidget();
    bar->optionButton(FindReplaceWidget::InSelection)->setChecked(true);
    bar->findEdit()->setText(QStringLiteral("-"));
    QApplication::processEvents();

    FindResultsWidget* list = window->findResultsWidget();
    clock.start();
    bar->findAllButton()->click();
    if (list->table()) {
        handleEventsAndPaint(list->table()->viewport());
    } else {
        QApplication::processEvents();
        if (list->table())
            list->table()->viewport()->repaint();
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const int found = list->resultsModel() ? int(list->resultsModel()->results().size()) : 0;
    std::fprintf(stderr, "find-all: %d rows, %d matches listed\n", rows, found);
    if (found < rows - 1) {
        std::fprintf(stderr, "find-all: expected a match in every row\n");
        return 1;
    }
    printFigure("seconds", seconds);
    printFigure("load_seconds", load);
    std::fflush(stdout);
    std::_Exit(0);
}
