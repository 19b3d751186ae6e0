#include "model/DuplicateLinesWorker.h"

#include "core/Worker.h"
#include "model/DuplicateLines.h"
#include "model/TableModel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <memory>

std::optional<std::vector<int>> findDuplicateLinesOnWorker(TableModel& model, DuplicateLinesRequest request,
                                                           const QString& label)
{
    // Another request's worker has the store, or this one's event loop let a second request in.
    if (model.isBusy())
        return std::nullopt;
    const TableModel::BusyScope busy(model);
    const bool ownProgress = !model.hasProgressDialog();
    if (ownProgress)
        model.showProgressDialog(label, {}, false);
    model.progress.nextProgressStage();

    // Reports come from the search's threads one at a time (DuplicateLinesProgress) and reach
    // the model on its own thread.
    QElapsedTimer sinceReport;
    const DuplicateLinesProgress progress = [&model, &sinceReport](float done) {
        if (model.isCancelled())
            return false;
        if (!sinceReport.isValid() || sinceReport.elapsed() >= Worker::progressIntervalMs) {
            sinceReport.start();
            QMetaObject::invokeMethod(&model, [&model, done] { model.updateProgress(done); }, Qt::QueuedConnection);
        }
        return true;
    };
    std::optional<std::vector<int>> found;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        found = findDuplicateLines(model, request.axis, request.useCross, std::move(request.cross), progress);
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();

    if (ownProgress)
        model.closeProgressDialog();
    return found;
}
