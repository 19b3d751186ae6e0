// open-window: the real main window on a file, under the offscreen platform, until the first
// frame of the loaded table is painted, on the program's road for a file of its command line:
// the file's load starts first (EarlyLoads), the window is built meanwhile and then opens the
// file. A file over the read-only question's threshold (the 10,000,000-row file of
// open-window-10m) starts no early load; it has the question answered "Open in Edit Mode" a
// moment after it shows (0.2 s: no user reads it faster, and the window has painted by then),
// and "answer_to_frame_seconds" is the time from that answer to the first frame.
// QUILLGRID_BENCH_LANGUAGE set to a language's code ("de", "ja") starts the window in that
// language, as a configuration that has it set does: its catalogue and Qt's are loaded.
#include "Figures.h"
#include "FirstFrame.h"
#include "Offscreen.h"
#include "core/Languages.h"
#include "mainwindow/workspace/EarlyLoads.h"
#include "mainwindow/MainWindow.h"
#include "settings/SettingIds.h"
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

// Answers the large-file question with the editable store a moment after it shows, and keeps
// when it was answered.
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
    static constexpr double ReadingSeconds = 0.2;

    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const double now = double(m_clock.nsecsElapsed()) / 1e9;
        if (m_shown == 0)
            m_shown = now;
        if (now - m_shown < ReadingSeconds)
            return;
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QCoreApplication::translate("MainWindow", "Open in &Edit Mode")) {
                m_poll.stop();
                m_answered = double(m_clock.nsecsElapsed()) / 1e9;
                button->click();
                return;
            }
        }
    }

    const QElapsedTimer& m_clock;
    QTimer m_poll;
    double m_shown = 0;
    double m_answered = 0;
};

// The settings of a fresh configuration, in the language QUILLGRID_BENCH_LANGUAGE names (its
// code); English without it. False for a code that names no language.
bool startSettings(Settings& settings)
{
    const QString code = qEnvironmentVariable("QUILLGRID_BENCH_LANGUAGE");
    if (code.isEmpty() || code == QLatin1String("en"))
        return true;
    for (const LanguageInfo& info : languages()) {
        if (info.code == code) {
            settings.setInt(SettingId::Language, int(info.language));
            return true;
        }
    }
    return false;
}

} // namespace

int benchOpenWindow(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    const QString path = QString::fromLocal8Bit(argv[2]);
    Settings settings;
    if (!startSettings(settings)) {
        std::fprintf(stderr, "open-window: no language has the code in QUILLGRID_BENCH_LANGUAGE\n");
        return 2;
    }
    EarlyLoads early(settings, ExtensionDataVec());
    const bool started_early = !early.start({path}).isEmpty();
    auto* window = new MainWindow(settings, Commands(), ExtensionDataVec(), MainWindowConfig(), WindowStart::FilesFollow);
    window->resize(1280, 800);
    window->show();
    const double built = double(clock.elapsed()) / 1000.0;
    double opened = 0;
    double answered = 0;
    {
        const QuestionAnswerer question(clock);
        window->openFiles({path}, &early);
        opened = double(clock.elapsed()) / 1000.0;
        answered = question.answeredSeconds();
        if (answered > 0)
            printFigure("question_answered_seconds", answered);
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
    if (answered > 0)
        printFigure("answer_to_frame_seconds", frame.seconds() - answered);
    // The steps on the way: window built, open call returned, load finished (0: on this thread).
    printFigure("window_seconds", built);
    printFigure("open_return_seconds", opened);
    printFigure("load_finished_seconds", loaded);
    // An early load began as the clock started, one after the question when it was answered,
    // any other once the window was built.
    const double loadStart = started_early ? 0.0 : answered > 0 ? answered : built;
    printFigure("load_seconds", (loaded > 0 ? loaded : opened) - loadStart);
    // The process ends here; tearing the window down is not part of the measure.
    std::fflush(stdout);
    std::_Exit(0);
}
