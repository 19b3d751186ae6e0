// The file tools' engines on the generated file, called as their windows call them:
//   qg_bench split-rows FILE OUTDIR        load through the table model, then split into files of
//                                          100,000 data rows each (10 files for 1,000,000 rows),
//                                          planned and written on the split window's worker
//   qg_bench compare-columns FILE A B      load through the table model, then compare its
//                                          columns A and B on the compare window's worker; prints
//                                          the text size of the two columns and the compare's own
//                                          peak memory above the loaded table
#include "Figures.h"
#include "ModelLoad.h"
#include "Offscreen.h"
#include "core/ProcessMemory.h"
#include "filetools/CompareColumnsWorker.h"
#include "filetools/SplitFileExecutor.h"
#include "filetools/SplitFileWorker.h"
#include "model/TableModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include <atomic>
#include <sys/resource.h>
#include <cstdio>
#include <thread>

namespace {

bool loadSource(TableModel& model, const char* path)
{
    QElapsedTimer timer;
    timer.start();
    const bool loaded = loadModelAndWait(model, path, 1);
    printFigure("load_seconds", timer.nsecsElapsed() / 1e9);
    model.num_header_rows = 1;
    return loaded;
}

// The processor time of the whole process so far (all threads, user and system), in seconds:
// beside the wall clock it shows the op's own work on a machine that others share.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The largest resident size while it runs, sampled every millisecond.
class ResidentSampler
{
public:
    ResidentSampler()
        : m_thread([this] {
              while (!m_stop.load()) {
                  const double now = residentMiB();
                  double seen = m_peak.load();
                  while (now > seen && !m_peak.compare_exchange_weak(seen, now)) {
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {
    }
    double stop()
    {
        m_stop = true;
        m_thread.join();
        return m_peak.load();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_peak{0};
    std::thread m_thread;
};

// A worker on a thread of its own, as the tool windows keep theirs.
template <typename W>
struct WorkerThread
{
    QThread thread;
    W* worker;
    WorkerThread()
        : worker(new W(std::make_shared<bool>(false), std::make_shared<QMutex>()))
    {
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
    }
    ~WorkerThread()
    {
        thread.quit();
        thread.wait();
    }
};

int splitRows(TableModel& model, const char* path, const char* out)
{
    registerSplitFileMetaTypes();
    SplitFileConfig config;
    config.sourceFilePath = QString::fromLocal8Bit(path);
    config.sourceSuffix = QStringLiteral("csv");
    config.outputFolder = QString::fromLocal8Bit(out);
    config.rows.equalSplitKind = 1;
    config.rows.rowsPerFile = 100000;
    WorkerThread<SplitFileWorker> split;
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = processCpuSeconds();

    // The window plans on the worker, asks about existing files, then has the plan written.
    SplitPlanPointer plan;
    SplitFileResult result;
    QEventLoop loop;
    QObject::connect(split.worker, &SplitFileWorker::planFinishedSignal, &loop, [&](SplitPlanPointer p) {
        plan = std::move(p);
        loop.quit();
    });
    QObject::connect(split.worker, &SplitFileWorker::finishedSignal, &loop, [&](SplitFileResult r) {
        result = std::move(r);
        loop.quit();
    });
    QMetaObject::invokeMethod(split.worker, [&] { split.worker->planSplit(&model, config); }, Qt::QueuedConnection);
    loop.exec();
    printFigure("plan_seconds", timer.nsecsElapsed() / 1e9);
    QMetaObject::invokeMethod(split.worker, [&] { split.worker->executePlannedSplit(&model, config, plan); },
                              Qt::QueuedConnection);
    loop.exec();
    printFigure("seconds", timer.nsecsElapsed() / 1e9);
    printFigure("op_cpu_seconds", processCpuSeconds() - cpuStart);
    printFigure("files", result.outputFiles.size());
    if (!result.errorMessage.isEmpty())
        std::fprintf(stderr, "split-rows: %s\n", qPrintable(result.errorMessage));
    return result.errorMessage.isEmpty() && result.outputFiles.size() > 1 ? 0 : 1;
}

int compareColumnsOp(TableModel& model, int a, int b)
{
    registerCompareColumnsMetaTypes();
    // The text the two columns hold below the header row (UTF-8 bytes).
    qint64 textBytes = 0;
    for (const int col : {a, b}) {
        const int raw = model.tableData().rawColFromModelCol(col);
        CharVec cell;
        for (int r = 1; r < model.rowCountRaw(); ++r) {
            model.tableData().getCellBytesRaw(&cell, r, raw);
            textBytes += qint64(cell.size());
        }
    }
    CompareColumnsConfig config;
    config.source_a.model = &model;
    config.source_a.column = a;
    config.source_b.model = &model;
    config.source_b.column = b;
    WorkerThread<CompareColumnsWorker> compare;
    CompareColumnsResult result;
    QEventLoop loop;
    QObject::connect(compare.worker, &CompareColumnsWorker::finishedSignal, &loop,
                     [&](int, CompareColumnsResult r) {
                         result = std::move(r);
                         loop.quit();
                     });
    const double before = residentMiB();
    ResidentSampler sampler;
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(compare.worker, [&] { compare.worker->executeComparison(config, 1); },
                              Qt::QueuedConnection);
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double peak = std::max(sampler.stop(), residentMiB());
    const double text = double(textBytes) / 1048576.0;
    printFigure("seconds", seconds);
    printFigure("text_mib", text);
    printFigure("compare_peak_mib", std::max(peak - before, 0.0));
    printFigure("ratio", text > 0 ? std::max(peak - before, 0.0) / text : 0.0);
    printFigure("values", result.a_only.size() + result.in_both.size() + result.b_only.size());
    return result.error_message.isEmpty() && !result.canceled ? 0 : 1;
}

} // namespace

int benchFileTools(int argc, char** argv)
{
    useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    const QByteArray op = argv[1];
    TableModel model;
    if (!loadSource(model, argv[2])) {
        std::fprintf(stderr, "%s: the file did not load\n", op.constData());
        return 1;
    }
    if (op == "split-rows" && argc >= 4)
        return splitRows(model, argv[2], argv[3]);
    if (op == "compare-columns" && argc >= 5)
        return compareColumnsOp(model, std::atoi(argv[3]), std::atoi(argv[4]));
    std::fprintf(stderr, "usage: qg_bench split-rows FILE OUTDIR | compare-columns FILE A B\n");
    return 2;
}
