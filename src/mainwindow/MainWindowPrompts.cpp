#include "mainwindow/MainWindow.h"

#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/PrevOptionWidget.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>
#include <vector>

// How every prompt of the window is built, answered, walked back and ended. A prompt is a
// launcher that the pane shows over the table; its answer arrives after the launcher has
// hidden itself, so an answer slot's result changes nothing on the screen.

Launcher* MainWindow::makePrompt(const QString& prompt_text, bool stop_editing)
{
    if (activeTable()) {
        if (stop_editing)
            activeTable()->stopEditing(true);
        activeTable()->clearHighlights();
    }
    auto* launcher = new Launcher(m_settings);
    launcher->setPromptText(prompt_text);
    m_launcher = launcher;
    // A scroll position saved for this prompt is only Escape's to restore: an answer drops it.
    // Connected before the caller's answer slot, so a next step may save the position again.
    connect(launcher, &Launcher::launcherResponseSignal, this, [this] {
        if (activeTable())
            activeTable()->forgetScrollPosition();
    });
    return launcher;
}

void MainWindow::showPrompt(Launcher* launcher)
{
    m_launcher = launcher;
    currentPane()->setLauncher(launcher);
}

void MainWindow::addBreadcrumb(QObject* answering_launcher, const QString& shown_answer, std::function<void()> reopen)
{
    // The answering launcher is hidden but alive while its answer is handled.
    QString prompt;
    auto* launcher = qobject_cast<Launcher*>(answering_launcher);
    if (launcher)
        prompt = launcher->promptLabel()->text();
    auto* crumb = new PrevOptionWidget(prompt, shown_answer);
    if (launcher)
        crumb->setAnswerAgain(launcher->showAgain(), launcher->givenAnswer());
    connect(crumb, &PrevOptionWidget::expandThisSignal, this, [reopen = std::move(reopen)] { reopen(); });
    currentPane()->addPrevOptionWidget(crumb);
}

void MainWindow::closeLauncher()
{
    currentPane()->clearPrevOptionList();
    currentPane()->closeLauncher();
    // A theme previewed by the prompt gives way to the stored one.
    const Theme theme = m_settings.getTheme();
    m_settings.setTheme(theme);
    emit setThemeSignal(theme);
    setThemeStyleSheet(theme);
    if (activeTable()) {
        activeTable()->clearHighlights();
        activeTable()->clearRowLines();
        activeTable()->clearColLines();
        activeTable()->restoreScrollPosition();
    }
}

void MainWindow::showPromptAgain()
{
    Launcher* open = m_launcher;
    if (!open || !open->isVisible() || !open->showAgain())
        return;
    const QString typed = open->promptEditor()->text();
    const int cursor = open->promptEditor()->cursorPosition();
    // Copies: the new prompt replaces the open one, which is deleted later, and the breadcrumbs.
    const std::function<void()> again = open->showAgain();
    std::vector<std::pair<std::function<void()>, QString>> answered;
    for (const PrevOptionWidget* crumb : currentPane()->prevOptions())
        answered.emplace_back(crumb->showAgain(), crumb->answer());
    const bool replay = !answered.empty() && std::all_of(answered.begin(), answered.end(),
                                                         [](const auto& step) { return bool(step.first); });
    if (replay) {
        // The chain is walked again from its first step with the answers given, as the user
        // gave them: each step leaves its breadcrumb in the new language and shows the next.
        currentPane()->clearPrevOptionList();
        for (const auto& [show_again, answer] : answered) {
            show_again();
            if (!m_launcher)
                return;
            m_launcher->returnOptionResponseString(answer);
        }
    } else {
        // Breadcrumbs that cannot be answered again keep their lines.
        again();
    }
    Launcher* shown = m_launcher;
    if (!shown || shown == open)
        return;
    if (shown->promptEditor()->text() != typed) {
        shown->setPromptEditorText(typed);
        // The step's live preview follows the text, as it does a typed one.
        emit shown->promptEditedSignal(typed);
    }
    shown->promptEditor()->setCursorPosition(cursor);
}

Launcher* MainWindow::launcher() const
{
    return m_launcher;
}

void MainWindow::clearBreadcrumbs()
{
    currentPane()->clearPrevOptionList();
}

TableView* MainWindow::currentPromptTable() const
{
    return currentTable();
}

void MainWindow::showPromptMessage(const QString& text)
{
    showMessage(this, text);
}

bool MainWindow::columnsAsLetters() const
{
    return m_settings.getBool(SettingId::RepresentColumnsAsLetters);
}
