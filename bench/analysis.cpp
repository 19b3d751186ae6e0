// qg_bench stats FILE / unique-values FILE / pivot FILE: loads the file through the table model,
// then runs the analysis tab as the user's command does (its worker thread, its wait): the
// statistics of all columns, or the unique values of the quantity column (500 distinct values);
// or the pivot grouping (the tab's tables are not built yet): the Sum and the other measures of
// amount by category (left) and city (top).
// Prints "load_seconds", "seconds" (the analysis alone), "end_to_end_seconds" (both) and the
// result's size.
#include "Figures.h"
#include "ModelLoad.h"
#include "Offscreen.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/PivotTableWidgetWorker.h"
#include "analysis/StatisticsWidget.h"
#include "analysis/UniqueValuesTableModel.h"
#include "analysis/UniqueValuesWidget.h"
#include "model/TableModel.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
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
    timer.restart();
    int size = 0;
    if (std::strcmp(op, "stats") == 0) {
        StatisticsWidget tab(&model, Settings());
        tab.refreshData(StatisticsWidget::AllColumns);
        size = tab.resultModel()->columnCount();
    } else if (std::strcmp(op, "pivot") == 0) {
        PivotRequest request;
        request.tableData = &model.tableData();
        request.rawLeft = {5};
        request.rawTop = {6};
        request.rawData = {3};
        request.config.left_header_cols = {5};
        request.config.top_header_cols = {6};
        request.config.data_cols = {3};
        request.config.sum_enabled = true;
        request.headerRows = 1;
        PivotTableWidgetWorker worker;
        QObject::connect(&worker, &PivotTableWidgetWorker::finishedSignal,
                         [&](bool completed, PivotResultPtr result, PivotTableConfig) {
                             size = completed ? int(result->values.size()) : 0;
                         });
        worker.computePivotTableData(request);
    } else {
        UniqueValuesWidget tab(&model, Settings());
        tab.computeColumns({4});
        size = tab.resultModel()->rowCount();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    printFigure("seconds", seconds);
    printFigure("end_to_end_seconds", load + seconds);
    std::printf("results %d\n", size);
    return size > 0 ? 0 : 1;
}
