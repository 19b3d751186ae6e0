// The chart of two number columns of a table under the offscreen platform:
//   qg_chart_bench chart-scatter FILE [PNG]   amount (X) against quantity (Y) as a scatter plot
//   qg_chart_bench chart-line FILE [PNG]      amount (Y) over id (X) as a line chart
// The table loads first (not timed). Then 10 frames of 1000 x 750 are painted as the widget
// paints itself: the first one builds the series from the table; each following one zooms in
// a step at the plot's centre or moves the hover read-out, without a change of data. Prints
// "seconds" (all frames, and the idle work between the first and the second),
// "first_frame_seconds", "frame_ms_median" (frames 2 to 10), and the medians of the zoom steps
// and of the hover moves alone ("zoom_frame_ms_median", "hover_frame_ms_median"), one per line;
// with PNG, the last frame is also saved there. With QG_TRACE set, the times of the steps and of
// each frame (with the processor time of all threads in the frame) go to the error output.
#include "charts/Chart.h"
#include "Offscreen.h"
#include "PerfControl.h"
#include "charts/ChartWidget.h"
#include "model/TableModel.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include <sys/resource.h>

namespace {

// Page faults of the process so far: first touches of fresh memory, a large share of the first
// frame on some systems.
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void sendMouse(Chart& chart, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), chart.mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "chart-scatter") != 0 && std::strcmp(argv[1], "chart-line") != 0)) {
        std::fprintf(stderr, "usage: qg_chart_bench chart-scatter|chart-line FILE [PNG]\n");
        return 2;
    }
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const bool line = std::strcmp(argv[1], "chart-line") == 0;

    TableModel model;
    LoadRequest request;
    request.filePath = QString::fromLocal8Bit(argv[2]);
    model.loadFile(request);
    if (model.rowCountModel() < 2) {
        std::fprintf(stderr, "%s: the file did not load\n", argv[1]);
        return 1;
    }
    model.num_header_rows = 1;
    const int xColumn = line ? 0 : 3, yColumn = line ? 3 : 4;
    model.setSelectionWithMainCell(Range(0, xColumn, IndexModel),
                                   RangeVector({Range(xColumn, RangeKind::Column, IndexModel),
                                                Range(yColumn, RangeKind::Column, IndexModel)}));

    ChartWidget tab(&model, Settings());
    tab.resize(1012, 180 + 6 + 750 + 12);
    Chart& chart = *tab.chart();
    chart.setFixedSize(1000, 750);
    tab.show();
    QApplication::processEvents();

    // The frame stands for the shown window's backing store, which exists (and was painted)
    // before the chart is asked for: its memory is touched before the clock starts.
    QImage frame(1000, 750, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    const auto paint = [&] {
        frame.fill(Qt::transparent);
        static_cast<QWidget&>(chart).render(&frame);
    };

    // QG_PERF_CONTROL names the control FIFO of a `perf record -D -1 --control fifo:...` run: the
    // profile then covers the first frame alone (QG_PERF_FRAMES=zoom: the frames after it).
    const bool perfZoom = qgetenv("QG_PERF_FRAMES") == "zoom";
    if (!perfZoom)
        tellPerf("enable\n");
    const long faultsBefore = pageFaults();
    QElapsedTimer clock;
    clock.start();
    tab.chartSelectedColumns();
    if (qEnvironmentVariableIsSet("QG_TRACE"))
        std::fprintf(stderr, "select %.3f (%ld page faults)\n", clock.nsecsElapsed() / 1e9, pageFaults() - faultsBefore);
    if (line) {
        ChartConfiguration c = tab.configuration();
        tab.updateChart();
        c = tab.configuration();
        c.chart_type = LineChart;
        tab.onControlsChanged(c, true);
    } else {
        tab.updateChart();
    }
    if (qEnvironmentVariableIsSet("QG_TRACE"))
        std::fprintf(stderr, "built %.3f (%ld page faults)\n", clock.nsecsElapsed() / 1e9, pageFaults() - faultsBefore);
    paint();
    const double first = clock.nsecsElapsed() / 1e9;
    tellPerf(perfZoom ? "enable\n" : "disable\n");
    if (qEnvironmentVariableIsSet("QG_TRACE"))
        std::fprintf(stderr, "painted %.3f (%ld page faults)\n", first, pageFaults() - faultsBefore);
    // What the first frame left for the event loop runs before the next frames, as in the window
    // (the chart orders the points by X when idle): in "seconds", in no frame.
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("QG_TRACE"))
        std::fprintf(stderr, "idle %.3f\n", clock.nsecsElapsed() / 1e9);
    if (chart.xValueList().size() < 2) {
        std::fprintf(stderr, "%s: no series were built (%s)\n", argv[1], qPrintable(tab.message()));
        return 1;
    }

    std::vector<double> frames, zooms, hovers;
    const QPoint centre = chart.plotArea().center();
    for (int i = 1; i < 10; ++i) {
        QElapsedTimer one;
        timespec cpu0{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
        one.start();
        if (i % 2 == 1) {
            chart.zoomAt(0.9, centre, true, true);
        } else {
            const QPoint at = centre + QPoint(8 * i, 4 * i);
            if (!chart.isHoverActive())
                sendMouse(chart, QEvent::MouseButtonPress, at, Qt::MiddleButton, Qt::MiddleButton);
            sendMouse(chart, QEvent::MouseMove, at, Qt::NoButton, Qt::MiddleButton);
        }
        const double applied = one.nsecsElapsed() / 1e6;
        paint();
        frames.push_back(one.nsecsElapsed() / 1e6);
        (i % 2 == 1 ? zooms : hovers).push_back(frames.back());
        if (qEnvironmentVariableIsSet("QG_TRACE")) {
            timespec cpu1{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
            std::fprintf(stderr, "frame %d: change %.1f ms, total %.1f ms, cpu time of all threads %.1f ms\n", i,
                         applied, frames.back(),
                         double(cpu1.tv_sec - cpu0.tv_sec) * 1e3 + double(cpu1.tv_nsec - cpu0.tv_nsec) / 1e6);
        }
    }
    const double total = clock.nsecsElapsed() / 1e9;
    if (perfZoom)
        tellPerf("disable\n");
    if (argc >= 4)
        frame.save(QString::fromLocal8Bit(argv[3]));
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("seconds %.4f\nfirst_frame_seconds %.4f\nframe_ms_median %.2f\nzoom_frame_ms_median %.2f\n"
                "hover_frame_ms_median %.2f\npoints %zu\n",
                total, first, median(frames), median(zooms), median(hovers), chart.xValueList().size());
    return 0;
}
