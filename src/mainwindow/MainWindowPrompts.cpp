#include "mainwindow/MainWindow.h"

#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"

Launcher* MainWindow::makePrompt(const QString& prompt_text, bool stop_editing)
{
    if (m_activeTable) {
        if (stop_editing)
            m_activeTable->stopEditing(true);
        m_activeTable->clearHighlights();
    }
    auto* launcher = new Launcher(m_settings);
    launcher->setPromptText(prompt_text);
    return launcher;
}

void MainWindow::showPrompt(Launcher* launcher)
{
    m_launcher = launcher;
    m_pane->setLauncher(launcher);
}

Launcher* MainWindow::askText(const QString& prompt_text, std::function<void(const QString&)> on_answer,
                              const QString& description, const QString& prefill)
{
    Launcher* launcher = makePrompt(prompt_text);
    if (!description.isEmpty())
        launcher->setPromptDescription(description);
    if (!prefill.isEmpty()) {
        launcher->setPromptEditorText(prefill);
        launcher->setPromptEditorSelection(0, int(prefill.size()));
    }
    launcher->adjustHeight(0);
    connect(launcher, &Launcher::launcherResponseSignal, this, [this, on_answer = std::move(on_answer)](QString answer) {
        m_pane->clearPrevOptionList();
        on_answer(answer);
    });
    showPrompt(launcher);
    return launcher;
}

Launcher* MainWindow::askChoice(const QString& prompt_text, const QStringList& choices,
                                std::function<void(const QString&)> on_answer)
{
    Launcher* launcher = makePrompt(prompt_text);
    std::vector<OptionData> options;
    options.reserve(size_t(choices.size()));
    for (const QString& choice : choices)
        options.emplace_back(choice, QString(), QString());
    launcher->setOptions(std::move(options));
    launcher->adjustHeight(0);
    connect(launcher, &Launcher::launcherResponseSignal, this, [this, on_answer = std::move(on_answer)](QString answer) {
        m_pane->clearPrevOptionList();
        on_answer(answer);
    });
    showPrompt(launcher);
    return launcher;
}

void MainWindow::closeLauncher()
{
    m_pane->clearPrevOptionList();
    m_pane->closeLauncher();
    if (m_activeTable)
        m_activeTable->clearHighlights();
}

Launcher* MainWindow::launcher() const
{
    return m_launcher;
}
