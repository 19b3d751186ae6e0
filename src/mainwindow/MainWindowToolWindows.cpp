#include "mainwindow/MainWindow.h"

#include "core/ConfigPaths.h"
#include "mainwindow/handlers/WindowCommands.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/ScreenFit.h"
#include "widgets/Toast.h"
#include "widgets/WindowCaption.h"

#include <algorithm>

// The tool windows that belong to a window: the tutorial and the change log, and the toasts
// over the pane. Windows of the libraries above this one come from the program's hooks.

void MainWindow::setToolWindowHooks(ToolWindowHooks hooks)
{
    m_toolHooks = std::move(hooks);
}

// Centred on this window at the size it was given where that fits the screen, else as large as
// the screen allows and moved onto it.
// ---- Tutorial and change log ----

void MainWindow::showTutorial(bool show)
{
    if (!show) {
        forgetTutorialWindow();
        closeTutorialTable();
        return;
    }
    QWidget* tutorial = m_toolHooks.makeTutorialWindow ? m_toolHooks.makeTutorialWindow(this) : nullptr;
    if (!tutorial)
        return;
    // A tutorial shown before stays open, no longer remembered.
    m_tutorialWindow = tutorial;
    connect(tutorial, &QObject::destroyed, &m_toolWindowEnds, [this](QObject* closed) {
        if (m_tutorialWindow.data() == closed)
            m_tutorialWindow = nullptr;
        onTutorialWindowClosed();
    });
    tutorial->resize(600, 600);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    tutorial->move(std::max(origin.x() + 400, origin.x() + width() - tutorial->width() - 20), origin.y() + 40);
    fitWindowToScreen(tutorial, tutorial->size());
    tutorial->show();
    setWindowCaptionColor(tutorial, m_settings.getTheme().Background1Color);
}

void MainWindow::forgetTutorialWindow()
{
    QWidget* tutorial = m_tutorialWindow;
    if (!tutorial)
        return;
    // Closed from here: its end must not close the sample table a second time.
    disconnect(tutorial, nullptr, this, nullptr);
    disconnect(tutorial, nullptr, &m_toolWindowEnds, nullptr);
    tutorial->blockSignals(true);
    tutorial->close();
    m_tutorialWindow = nullptr;
}

QString MainWindow::tutorialPath() const
{
    return m_toolHooks.tutorialFilePath.isEmpty() ? ::tutorialFilePath() : m_toolHooks.tutorialFilePath;
}

void MainWindow::closeTutorialTable()
{
    if (TableView* table = getTableView(tutorialPath()))
        closeFile(table);
}

void MainWindow::onTutorialWindowClosed()
{
    closeTutorialTable();
}

void MainWindow::onTutorialFileRestored()
{
    m_windowCommands->restoreTutorialToDefault();
}

void MainWindow::showChangelogWindow()
{
    QWidget* changelog = m_toolHooks.makeChangelogWindow ? m_toolHooks.makeChangelogWindow(this) : nullptr;
    if (!changelog)
        return;
    changelog->setFixedSize(600, 600);
    fitWindowToScreen(changelog, changelog->size(), this);
    changelog->show();
    changelog->activateWindow();
}

// ---- Toasts ----

void MainWindow::showToast(const QString& text)
{
    if (!currentPane())
        return;
    const Theme theme = m_settings.getTheme();
    QColor background = theme.Background1Color;
    background.setAlpha(220);
    Toast::showOver(text, currentPane(), background, theme.StaticTextColor);
}
