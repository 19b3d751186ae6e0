// open-window: the real main window on a file, under the offscreen platform, until the first
// frame of the loaded table is painted.
#include "Figures.h"
#include "Offscreen.h"
#include "mainwindow/MainWindow.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Ends the event loop at the first paint of the table's grid after its load.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(TableView* view) : m_view(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == m_view->viewport() && !m_view->isLoading()
            && m_view->isVisible()) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
    bool painted() const { return m_painted; }

private:
    TableView* m_view;
    bool m_painted = false;
};

} // namespace

int benchOpenWindow(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    auto* window = new MainWindow(Settings(), Commands(), ExtensionDataVec(), MainWindowConfig());
    window->resize(1280, 800);
    window->show();
    const double built = double(clock.elapsed()) / 1000.0;
    window->openFiles({QString::fromLocal8Bit(argv[2])});
    const double opened = double(clock.elapsed()) / 1000.0;
    double loaded = 0;
    QObject::connect(window->currentPane(), &PaneView::loadFinishedSignal, window,
                     [&clock, &loaded] { loaded = double(clock.elapsed()) / 1000.0; });
    TableView* view = window->activeTable();
    if (!view || !window->hasFilepath(view)) {
        std::fprintf(stderr, "open-window: the file did not open\n");
        return 1;
    }
    FirstFrame frame(view);
    view->viewport()->installEventFilter(&frame);
    // A synchronous load has painted nothing yet; a threaded one paints once it is shown.
    view->viewport()->update();
    QTimer::singleShot(600000, &app, &QCoreApplication::quit);
    app.exec();
    if (!frame.painted()) {
        std::fprintf(stderr, "open-window: no frame of the table was painted\n");
        return 1;
    }
    printFigure("first_frame_seconds", double(clock.elapsed()) / 1000.0);
    // The steps on the way: window built, open call returned, load finished (0: on this thread).
    printFigure("window_seconds", built);
    printFigure("open_return_seconds", opened);
    printFigure("load_finished_seconds", loaded);
    printFigure("load_seconds", (loaded > 0 ? loaded : opened) - built);
    // The process ends here; tearing the window down is not part of the measure.
    std::fflush(stdout);
    std::_Exit(0);
}
