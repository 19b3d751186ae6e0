#include "mainwindow/MainWindow.h"

#include "analysis/FileAnalysisWindow.h"
#include "core/ConfigPaths.h"
#include "model/TableModel.h"
#include "view/AnalysisPage.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"
#include "widgets/ScreenFit.h"
#include "widgets/Toast.h"
#include "widgets/ToolWindowKeys.h"
#include "widgets/WindowCaption.h"

#include <QStackedWidget>

#include <algorithm>

// The tool windows that belong to a window: the file analysis window that stacks the tables'
// analysis pages, the print window, the tutorial and the change log, and the toasts over the
// pane. Windows of the libraries above this one come from the program's hooks.

void MainWindow::setToolWindowHooks(ToolWindowHooks hooks)
{
    m_toolHooks = std::move(hooks);
}

// Centred on this window at the size it was given where that fits the screen, else as large as
// the screen allows and moved onto it.
void MainWindow::placeCentred(QWidget* tool) const
{
    fitWindowToScreen(tool, tool->size(), this);
}

// ---- File analysis window ----

void MainWindow::openFileAnalysisWindow()
{
    if (!m_fileAnalysisWindow) {
        auto* stack = new QStackedWidget(this);
        stack->setAttribute(Qt::WA_DeleteOnClose);
        stack->setWindowFlag(Qt::Window);
        stack->resize(800, 600);
        placeCentred(stack);
        installToolWindowKeys(stack);
        connect(stack, &QObject::destroyed, &m_toolWindowEnds,
                [this](QObject* closed) { discardAnalysisPages(closed); });
        m_fileAnalysisWindow = stack;
    }
    setCurrentFileAnalysisWindow();
    m_fileAnalysisWindow->show();
    m_fileAnalysisWindow->activateWindow();
    m_fileAnalysisWindow->raise();
    if (TableView* table = currentTable(); table && table->fileAnalysisWindow()) {
        AnalysisPage* page = table->fileAnalysisWindow();
        page->setUseThousandsSeparators(m_useThousandsSeparator, false, false);
        page->setHideColsWithNoData(m_hideColsWithNoData, false, false);
        page->setExcludeEmptyCells(m_excludeEmptyCells, false, false);
    }
    setWindowCaptionColor(m_fileAnalysisWindow, m_settings.getTheme().Background1Color);
}

QWidget* MainWindow::fileAnalysisContainer() const
{
    return m_fileAnalysisWindow;
}

void MainWindow::setCurrentFileAnalysisWindow()
{
    TableView* table = currentTable();
    if (!m_fileAnalysisWindow || !table)
        return;
    table->openFileAnalysisWindow(makeFileAnalysisWindow);
    AnalysisPage* page = table->fileAnalysisWindow();
    if (m_fileAnalysisWindow->indexOf(page) < 0)
        m_fileAnalysisWindow->addWidget(page);
    m_fileAnalysisWindow->setCurrentWidget(page);
    page->setCurrentTab(m_fileAnalysisTabIndex);
    const QString name = table->document() ? table->document()->fileName() : QString();
    m_fileAnalysisWindow->setWindowTitle(tr("File Analysis - %1").arg(name));
    setWindowCaptionColor(m_fileAnalysisWindow, m_settings.getTheme().Background1Color);
    fitWindowToScreen(m_fileAnalysisWindow, QSize(1125, 650));
}

void MainWindow::onFileAnalysisWindowClosed()
{
    discardAnalysisPages(sender());
}

void MainWindow::discardAnalysisPages(const QObject* closed)
{
    // The pages in the closed stack go with it; pages made since but never shown go now, so
    // that every table makes a new page at the next opening.
    for (TableView* table : getAllTableViews()) {
        AnalysisPage* page = table->fileAnalysisWindow();
        if (page && page->parent() != closed)
            delete page;
    }
}

void MainWindow::runAnalysis(void (TableView::*analysis)())
{
    openFileAnalysisWindow();
    if (TableView* table = currentTable())
        (table->*analysis)();
}

void MainWindow::chart()
{
    runAnalysis(&TableView::chart);
}

void MainWindow::columnAnalysisAllColumns()
{
    runAnalysis(&TableView::columnAnalysisAllColumns);
}

void MainWindow::columnAnalysisSelectedColumns()
{
    runAnalysis(&TableView::columnAnalysisSelectedColumns);
}

void MainWindow::pivotTable()
{
    runAnalysis(&TableView::pivotTable);
}

void MainWindow::statisticsAllColumns()
{
    runAnalysis(&TableView::statisticsAllColumns);
}

void MainWindow::statisticsSelectedCells()
{
    runAnalysis(&TableView::statisticsSelectedCells);
}

void MainWindow::statisticsSelectedCellsByColumn()
{
    runAnalysis(&TableView::statisticsSelectedCellsByColumn);
}

void MainWindow::statisticsSelectedColumns()
{
    runAnalysis(&TableView::statisticsSelectedColumns);
}

void MainWindow::uniqueValuesSelectedColumn()
{
    runAnalysis(&TableView::uniqueValuesSelectedColumn);
}

// ---- Print window ----

bool MainWindow::confirmLargeTablePrint(bool export_mode)
{
    if (!m_activeModel)
        return true;
    // In 64 bits: ten million rows of a thousand columns overflow an int.
    const qint64 rows = m_activeModel->rowCountModel();
    const qint64 cols = m_activeModel->columnCountModel();
    if (rows <= 4000 && cols <= 1000 && rows * cols <= 15000)
        return true;
    Question question;
    question.text = tr("This is a large file.\n");
    if (export_mode)
        question.text +=
            tr("It might take a while to load.\n") + tr("Are you sure you want to open the export window?");
    else
        question.text += tr("It might take a while to load and it may take a lot of paper.\n") +
                         tr("Are you sure you want to open the print window?");
    question.buttons = {{tr("&Open"), QMessageBox::AcceptRole}, {tr("Do&n't Open"), QMessageBox::RejectRole}};
    question.defaultButton = 0;
    return askQuestion(this, question) == 0;
}

bool MainWindow::openPrintDialog(bool export_mode)
{
    if (!m_activeTable)
        return false;
    if (!confirmLargeTablePrint(export_mode))
        return false;
    // The print floor's window unless another maker was set.
    QWidget* dialog = m_printWindowMaker ? m_printWindowMaker(m_activeTable, export_mode)
                                         : makePrintWindow(m_activeTable, export_mode);
    if (!dialog)
        return false;
    std::erase_if(m_printWindows, [](const auto& entry) { return !entry.first || !entry.second; });
    m_printWindows.emplace_back(m_activeTable, dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumSize(900, 600);
    dialog->resize(1000, 800);
    placeCentred(dialog);
    dialog->show();
    setWindowCaptionColor(dialog, m_settings.getTheme().Background1Color);
    return true;
}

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
    if (m_toolHooks.restoreTutorialFile)
        m_toolHooks.restoreTutorialFile();
}

void MainWindow::showChangelogWindow()
{
    QWidget* changelog = m_toolHooks.makeChangelogWindow ? m_toolHooks.makeChangelogWindow(this) : nullptr;
    if (!changelog)
        return;
    changelog->setFixedSize(600, 600);
    placeCentred(changelog);
    changelog->show();
    changelog->activateWindow();
}

// ---- Toasts ----

void MainWindow::showToast(QString text)
{
    if (!m_pane)
        return;
    const Theme theme = m_settings.getTheme();
    QColor background = theme.Background1Color;
    background.setAlpha(220);
    Toast::showOver(text, m_pane, background, theme.StaticTextColor);
}
