#pragma once

#include "model/TableModel.h"

#include <QEventLoop>
#include <QObject>
#include <QString>

// Loads the file into the model and waits for the load to finish; false unless it loaded with
// more than minRows raw rows.
inline bool loadModelAndWait(TableModel& model, const char* path, int minRows = 0)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&model, &TableModel::loadFinishedSignal, &loop, [&] {
        finished = true;
        loop.quit();
    });
    LoadRequest request;
    request.filePath = QString::fromLocal8Bit(path);
    model.loadFile(request);
    if (!finished)
        loop.exec();
    return model.tableData().lastLoadOutcome() == LoadOutcome::Ok && model.rowCountRaw() > minRows;
}
