// The table view over a loaded table under the offscreen platform:
//   qg_bench view-first-frame FILE   from setModel to the first painted frame (after the load)
//   qg_bench view-scroll FILE        the first frame, then 200 jumps to random rows, each
//                                    followed by a paint: median and 95th percentile per frame
// Both print the process's peak memory after the load and at the end, beside the time.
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

// Paints the viewport once, as a frame on screen would.
void paintFrame(TableView& view)
{
    QApplication::processEvents();
    view.viewport()->grab();
}

} // namespace

int benchView(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const bool scroll = std::strcmp(argv[1], "view-scroll") == 0;

    // The view deletes its model.
    auto* model = new TableModel;
    LoadRequest request;
    request.filePath = QString::fromLocal8Bit(argv[2]);
    model->loadFile(request);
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
    view.show();
    paintFrame(view);
    const double firstFrame = clock.nsecsElapsed() / 1e6;

    std::vector<double> frames;
    if (scroll) {
        QRandomGenerator random(42);
        for (int i = 0; i < 200; ++i) {
            const int row = random.bounded(rows);
            QElapsedTimer frame;
            frame.start();
            view.scrollToCell(row, 0, false, false, 0);
            paintFrame(view);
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
    const double added = modelPeak > 0 ? (viewPeak - modelPeak) * 100.0 / modelPeak : 0.0;
    if (scroll)
        std::printf("view-scroll: %d rows, median %.2f ms, p95 %.2f ms per frame; ", rows, frames[frames.size() / 2],
                    frames[frames.size() * 95 / 100]);
    else
        std::printf("view-first-frame: %d rows, %.1f ms from setModel to the first frame; ", rows, firstFrame);
    std::printf("peak %.1f MiB after the load, %.1f MiB with the view (+%.1f %%)\n", modelPeak, viewPeak, added);
    return 0;
}
