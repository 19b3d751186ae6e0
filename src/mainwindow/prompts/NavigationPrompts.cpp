#include "mainwindow/MainWindow.h"

#include "mainwindow/SideBar.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/TableView.h"

#include <QDir>
#include <QFileInfo>

// The navigation prompts: go to a cell (live highlight of the typed cell), go to a column by
// its header text (the highlighted option's column lights up), go to a file of the opened
// folders, close one opened folder.

bool MainWindow::onGoToCellPrompt()
{
    if (!m_activeTable)
        return false;
    PromptChain::Step step;
    step.prompt = tr("Go to Cell:");
    step.description = getCellInputInstructions();
    step.feedback = true;
    m_activeTable->saveScrollPosition();
    return PromptChain::ask(
        *this, m_activeTable, step,
        [this](TableView&, const QString& answer) { onGoToCellPromptResponseReceived(answer); },
        [this](const QString& text) { highlightRangeFromUserResponse(text); });
}

bool MainWindow::onGoToColumnByNamePrompt()
{
    if (!m_activeModel || !m_activeTable)
        return false;
    const QStringList labels = m_activeModel->getColumnLabels();
    const QStringList names = m_activeModel->getHeaderRowValues();
    PromptChain::Step step;
    step.prompt = tr("Go to Column:");
    step.description = QStringLiteral("Type the name of the column:");
    step.feedback = true;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString text = QStringLiteral("%1: %2").arg(labels.at(i), i < names.size() ? names.at(i) : QString());
        step.options.emplace_back(text, QString(), text);
    }
    m_activeTable->saveScrollPosition();
    const bool shown = PromptChain::ask(
        *this, m_activeTable, step,
        [this](TableView&, const QString& answer) { onGoToColumnByNamePromptResponseReceived(answer); });
    if (shown && m_launcher) {
        // The highlighted option's column lights up while the user moves through the list.
        m_launcher->enableSelectionChangedSignal();
        connect(m_launcher, &Launcher::selectionChangedSignal, this, &MainWindow::highlightColFromUserResponse);
        highlightColFromUserResponse(m_launcher->getSelectedOption());
    }
    return shown;
}

bool MainWindow::onGoToFilePrompt()
{
    PromptChain::Step step;
    step.prompt = tr("Go to File:");
    QStringList seen;
    for (const QString& path : m_sideBar->getAllFilepaths()) {
        if (path.isEmpty() || seen.contains(path))
            continue;
        seen << path;
        const QFileInfo info(path);
        step.options.emplace_back(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), path);
    }
    return PromptChain::ask(*this, currentTable(), step, [this](TableView&, const QString& answer) {
        onGoToFilePromptResponseReceived(answer);
    });
}

bool MainWindow::onCloseFolderPrompt()
{
    PromptChain::Step step;
    step.prompt = tr("Close Folder:");
    for (const QString& folder : m_sideBar->folderPaths())
        step.options.emplace_back(folder, QString(), folder);
    return PromptChain::ask(*this, currentTable(), step, [this](TableView&, const QString& answer) {
        onCloseFolderPromptResponseReceived(answer);
    });
}
