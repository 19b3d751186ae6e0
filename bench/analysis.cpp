// qg_bench stats FILE / unique-values FILE [COLUMN] / pivot FILE: loads the file through the
// table model, then runs the analysis tab as the user's command does (its worker thread, its
// wait): the statistics of all columns, or the unique values of the quantity column (500
// distinct values; COLUMN names another model column, 0 the id column of distinct values); or
// the Pivot Table tab: the grouping and the table of the Sum of amount by category (left) and
// city (top), until the table is shown.
// Prints "load_seconds", "seconds" (the analysis alone, from the built tab's request to its
// result), "end_to_end_seconds" (both) and the result's size.
#include "Figures.h"
#include "ModelLoad.h"
#include "Offscreen.h"
#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/PivotTable.h"
#include "analysis/PivotTableControlsWidget.h"
#include "analysis/PivotTableWidget.h"
#include "analysis/StatisticsWidget.h"
#include "analysis/UniqueValuesTableModel.h"
#include "analysis/UniqueValuesWidget.h"
#include "model/TableModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int benchAnalysis(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const char* op = argv[1];
    TableModel model;
    QElapsedTimer timer;
    timer.start();
    if (!loadModelAndWait(model, argv[2])) {
        std::fprintf(stderr, "%s: the file did not load\n", op);
        return 1;
    }
    const double load = timer.nsecsElapsed() / 1e9;
    printFigure("load_seconds", load);
    model.num_header_rows = 1;
    // The tab is built before the clock starts, as the analysis window builds it before the user
    // asks for an analysis (the first widget of the process also sets up the style and fonts).
    int size = 0;
    if (std::strcmp(op, "stats") == 0) {
        StatisticsWidget tab(&model, Settings());
        timer.restart();
        tab.refreshData(StatisticsWidget::AllColumns);
        size = tab.resultModel()->columnCount();
    } else if (std::strcmp(op, "pivot") == 0) {
        PivotTableWidget tab(&model, Settings());
        PivotTableConfig config;
        config.left_header_cols = {5};
        config.top_header_cols = {6};
        config.data_cols = {3};
        tab.controls()->setConfig(config);
        tab.controls()->measureBox(Sum)->setChecked(true);
        timer.restart();
        // As after the quarter second of the user's last change.
        tab.refreshBasedOnControls();
        while (tab.runState()->dialog())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (const auto& row : tab.tableGrid())
            for (const PivotTable* table : row)
                size += table->dataModel()->rowCount() * table->dataModel()->columnCount();
    } else {
        const int column = argc > 3 ? std::atoi(argv[3]) : 4;
        UniqueValuesWidget tab(&model, Settings());
        timer.restart();
        tab.computeColumns({column});
        size = tab.resultModel()->rowCount();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    printFigure("seconds", seconds);
    printFigure("end_to_end_seconds", load + seconds);
    std::printf("results %d\n", size);
    return size > 0 ? 0 : 1;
}
