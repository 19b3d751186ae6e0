// open-window: the real main window on a file, under the offscreen platform, until the first
// frame of the loaded table is painted, on the program's road for a file of its command line:
// the file's load starts first (EarlyLoads), the window is built meanwhile and then opens the
// file. A file over the read-only question's threshold (the 10,000,000-row file of
// open-window-10m) starts no early load; it has the question answered "Open in Edit Mode" the
// moment it shows, as a user who answers at once would.
#include "Figures.h"
#include "FirstFrame.h"
#include "Offscreen.h"
#include "mainwindow/EarlyLoads.h"
#include "mainwindow/MainWindow.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QApplication>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Answers the large-file question with the editable store as soon as it shows, and keeps when
// it was answered.
class QuestionAnswerer : public QObject
{
public:
    explicit QuestionAnswerer(const QElapsedTimer& clock) : m_clock(clock)
    {
        m_poll.setInterval(1);
        connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start();
    }
    // 0 when no question was asked.
    double answeredSeconds() const { return m_answered; }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Open in &Edit Mode")) {
                m_poll.stop();
                m_answered = double(m_clock.nsecsElapsed()) / 1e9;
                button->click();
                return;
            }
        }
    }

    const QElapsedTimer& m_clock;
    QTimer m_poll;
    double m_answered = 0;
};

} // namespace

int benchOpenWindow(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    const QString path = QString::fromLocal8Bit(argv[2]);
    const Settings settings;
    EarlyLoads early(settings, ExtensionDataVec());
    const bool started_early = !early.start({path}).isEmpty();
    auto* window = new MainWindow(settings, Commands(), ExtensionDataVec(), MainWindowConfig(), WindowStart::FilesFollow);
    window->resize(1280, 800);
    window->show();
    const double built = double(clock.elapsed()) / 1000.0;
    double opened = 0;
    {
        const QuestionAnswerer question(clock);
        window->openFiles({path}, &early);
        opened = double(clock.elapsed()) / 1000.0;
        if (question.answeredSeconds() > 0)
            printFigure("question_answered_seconds", question.answeredSeconds());
    }
    double loaded = 0;
    QObject::connect(window->currentPane(), &PaneView::loadFinishedSignal, window,
                     [&clock, &loaded] { loaded = double(clock.elapsed()) / 1000.0; });
    TableView* view = window->activeTable();
    if (!view || !window->hasFilepath(view)) {
        std::fprintf(stderr, "open-window: the file did not open\n");
        return 1;
    }
    // The first paint of the grid after its load.
    FirstFrame frame(view->viewport(), clock, [view] { return !view->isLoading() && view->isVisible(); });
    // A synchronous load has painted nothing yet; a threaded one paints once it is shown.
    view->viewport()->update();
    QTimer::singleShot(600000, &app, &QCoreApplication::quit);
    app.exec();
    if (!frame.painted()) {
        std::fprintf(stderr, "open-window: no frame of the table was painted\n");
        return 1;
    }
    printFigure("first_frame_seconds", frame.seconds());
    // The steps on the way: window built, open call returned, load finished (0: on this thread).
    printFigure("window_seconds", built);
    printFigure("open_return_seconds", opened);
    printFigure("load_finished_seconds", loaded);
    // An early load began as the clock started, any other once the window was built.
    printFigure("load_seconds", (loaded > 0 ? loaded : opened) - (started_early ? 0.0 : built));
    // The process ends here; tearing the window down is not part of the measure.
    std::fflush(stdout);
    std::_Exit(0);
}
