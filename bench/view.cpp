// The table view over a loaded table under the offscreen platform:
//   qg_bench view-first-frame FILE   from setModel to the first painted frame (after the load)
//   qg_bench view-scroll FILE        the first frame, then 200 jumps to random rows, each
//                                    followed by a paint: median and 95th percentile per frame
// Both print their figures as "name value" lines: load_seconds, first_frame_ms, for the scroll
// median_ms and p95_ms, and the process's peak memory after the load and at the end.
#include "Figures.h"
#include "Offscreen.h"
#include "core/ProcessMemory.h"
#include "model/TableModel.h"
#include "settings/Settings.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Counts the paints of the grid's viewport.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// One frame as on screen: the pending events, among them the window's update request, which
// paints every changed widget once (grid, headers and bands) into the backing store. False when
// the grid was not painted.
bool paintFrame(TableView& view, PaintCounter& counter)
{
    const int before = counter.paints;
    for (int i = 0; i < 100 && counter.paints == before; ++i)
        QApplication::processEvents();
    return counter.paints > before;
}

} // namespace

int benchView(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const bool scroll = std::strcmp(argv[1], "view-scroll") == 0;

    // The view deletes its model.
    auto* model = new TableModel;
    QElapsedTimer load;
    load.start();
    LoadRequest request;
    request.filePath = QString::fromLocal8Bit(argv[2]);
    model->loadFile(request);
    const double loadSeconds = load.nsecsElapsed() / 1e9;
    const int rows = model->rowCountModel();
    if (model->tableData().lastLoadOutcome() != LoadOutcome::Ok || rows < 2) {
        std::fprintf(stderr, "%s: the file did not load\n", argv[1]);
        return 1;
    }
    const double modelPeak = peakResidentMiB();

    // The main window's order: model, delegate, settings, the end of the load, then shown.
    TableView view;
    QElapsedTimer clock;
    clock.start();
    view.setModel(model);
    view.setItemDelegate(new TableDelegate);
    view.processSettings(Settings());
    view.onLoadFinished();
    view.resize(1200, 800);
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    view.show();
    if (!paintFrame(view, counter)) {
        std::fprintf(stderr, "%s: the first frame was not painted\n", argv[1]);
        return 1;
    }
    const double firstFrame = clock.nsecsElapsed() / 1e6;

    std::vector<double> frames;
    if (scroll) {
        QRandomGenerator random(42);
        for (int i = 0; i < 200; ++i) {
            const int row = random.bounded(rows);
            QElapsedTimer frame;
            frame.start();
            view.scrollToCell(row, 0, false, false, 0);
            if (!paintFrame(view, counter)) {
                std::fprintf(stderr, "view-scroll: no frame was painted after the jump to row %d\n", row);
                return 1;
            }
            frames.push_back(frame.nsecsElapsed() / 1e6);
            const int y = view.rowViewportPosition(row);
            if (y < 0 || y >= view.viewport()->height()) {
                std::fprintf(stderr, "view-scroll: row %d is not on screen after the jump\n", row);
                return 1;
            }
        }
        std::sort(frames.begin(), frames.end());
    }
    const double viewPeak = peakResidentMiB();
    printFigure("load_seconds", loadSeconds);
    printFigure("first_frame_ms", firstFrame);
    if (scroll) {
        printFigure("median_ms", frames[frames.size() / 2]);
        printFigure("p95_ms", frames[frames.size() * 95 / 100]);
    }
    printFigure("model_peak_mib", modelPeak);
    printFigure("view_peak_mib", viewPeak);
    printFigure("view_added_percent", modelPeak > 0 ? (viewPeak - modelPeak) * 100.0 / modelPeak : 0.0);
    return 0;
}
