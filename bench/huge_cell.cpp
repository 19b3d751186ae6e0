// huge-cell: the main window on a file of one huge cell (offscreen) until the first frame of
// the loaded table, then the time for making that cell current again (moving off it and back),
// as a user's click or arrow key would.
#include "Offscreen.h"
#include "mainwindow/MainWindow.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "model/TableModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the event loop at the first paint of the table's grid after its load.
class FirstTableFrame : public QObject
{
public:
    FirstTableFrame(TableView* view, QEventLoop* loop) : m_view(view), m_loop(loop) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == m_view->viewport() && !m_view->isLoading()
            && m_view->isVisible() && !m_painted) {
            watched->removeEventFilter(this);
            m_painted = true;
            // The loop of its own ends; quitting the application would close the window.
            QTimer::singleShot(0, m_loop, &QEventLoop::quit);
        }
        return false;
    }
    bool painted() const { return m_painted; }

private:
    TableView* m_view;
    QEventLoop* m_loop;
    bool m_painted = false;
};

// Seconds until the event loop has handled a move of the current cell (as an arrow key moves
// it), with a repaint.
double moveCurrent(TableView* view, int rows, int cols)
{
    QElapsedTimer clock;
    clock.start();
    view->tableModel()->moveMainCellBy(rows, cols);
    QApplication::processEvents();
    view->viewport()->grab();
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e9;
}

} // namespace

int benchHugeCell(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    auto* window = new MainWindow(Settings(), Commands(), ExtensionDataVec(), MainWindowConfig());
    window->resize(1280, 800);
    window->show();
    window->openFiles({QString::fromLocal8Bit(argv[2])});
    TableView* view = window->activeTable();
    if (!view || !window->hasFilepath(view)) {
        std::fprintf(stderr, "huge-cell: the file did not open\n");
        return 1;
    }
    QEventLoop loop;
    auto* frame = new FirstTableFrame(view, &loop);
    view->viewport()->installEventFilter(frame);
    view->viewport()->update();
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!frame->painted()) {
        std::fprintf(stderr, "huge-cell: no frame of the table was painted\n");
        return 1;
    }
    const double firstFrame = double(clock.elapsed()) / 1000.0;
    // The window may have put a new view in place of the one that showed the load.
    view = window->activeTable();
    if (!view || !view->model()) {
        std::fprintf(stderr, "huge-cell: no table after the load\n");
        return 1;
    }
    // Off the cell (to the empty one beside it) and back onto it.
    const double off = moveCurrent(view, 0, 1);
    const double current = moveCurrent(view, 0, -1);
    std::fprintf(stderr, "huge-cell: %d rows, %d columns; off the cell %.3f s, back onto it %.3f s\n",
                 view->tableModel()->rowCountRaw(), view->tableModel()->columnCountRaw(), off, current);
    std::printf("first_frame_seconds %.3f\ncurrent_seconds %.3f\n", firstFrame, current);
    std::fflush(stdout);
    std::_Exit(0);
}
