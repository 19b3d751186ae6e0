// prompt-preview: the main window on FILE (offscreen); with the whole first data column
// selected, 20 characters typed into the series prompt and into the random-number prompt, one
// paint of the table per keystroke; then the same on a 1,000-row selection. The preview is drawn
// as a rule over the selection, so a keystroke costs the same over both selections.
#include "Figures.h"
#include "Offscreen.h"
#include "OpenedWindow.h"
#include "mainwindow/MainWindow.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

void sendKey(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Opens the prompt, types the text key by key with one paint after each, and closes it with
// Escape; appends the milliseconds of each keystroke. False when no prompt opened.
bool typeInto(MainWindow* window, TableView* view, const std::function<bool()>& open, const QString& text,
              std::vector<double>& keystrokes)
{
    if (!open())
        return false;
    QApplication::processEvents();
    Launcher* launcher = window->launcher();
    if (!launcher || launcher->isHidden())
        return false;
    QLineEdit* editor = launcher->promptEditor();
    QElapsedTimer clock;
    for (const QChar c : text) {
        clock.start();
        sendKey(editor, c.isDigit() ? Qt::Key_0 + c.digitValue() : c.unicode(), QString(c));
        QApplication::processEvents();
        view->viewport()->repaint();
        QApplication::processEvents();
        keystrokes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Escape steps back; the launcher may go with the last step.
    for (int i = 0; i < 10; ++i) {
        launcher = window->launcher();
        if (!launcher || launcher->isHidden())
            break;
        sendKey(launcher->promptEditor(), Qt::Key_Escape, QString());
        QApplication::processEvents();
    }
    return true;
}

double p95(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

} // namespace

int benchPromptPreview(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication app(argc, argv);
    const LoadedWindow opened = openLoadedWindow(argv[2], "prompt-preview");
    if (!opened.view)
        return 1;
    MainWindow* window = opened.window;
    TableView* view = opened.view;
    TableModel* model = view->tableModel();
    const int rows = model->rowCountModel();
    const QString series = QStringLiteral("10 20 30 40 50 60 70");   // 20 characters
    const QString random = QStringLiteral("1-5,7,9,11,15-200000"); // 20 characters

    QElapsedTimer total;
    total.start();
    std::vector<double> large;
    std::vector<double> small;
    for (const int selected : {rows, std::min(rows, 1000)}) {
        std::vector<double>& keystrokes = selected == rows ? large : small;
        model->setSelectionWithMainCell(Range(0, 0, IndexModel),
                                        RangeVector({Range(0, 0, selected - 1, 0, IndexModel)}));
        QApplication::processEvents();
        if (!typeInto(window, view, [window] { return window->onFillSelectedCellsWithSeriesPrompt(); }, series,
                      keystrokes)
            || !typeInto(window, view, [window, view] { return window->onRandomNumberIntPrompt(view); }, random,
                         keystrokes)) {
            std::fprintf(stderr, "prompt-preview: a prompt did not open\n");
            return 1;
        }
    }
    const double seconds = double(total.nsecsElapsed()) / 1e9;
    std::fprintf(stderr, "prompt-preview: %d rows selected, then 1000; %zu keystrokes\n", rows,
                 large.size() + small.size());
    printFigure("seconds", seconds);
    printFigure("p95_ms", p95(large));
    printFigure("p95_ms_small", p95(small));
    std::fflush(stdout);
    std::_Exit(0);
}
