// The "Merge Files" command: opens the merge window and takes its result as a new untitled
// table, held in memory or read back from the spill file the merge wrote.

#include "mainwindow/MainWindow.h"

#include "filetools/MergeFilesWindow.h"
#include "document/FileWatcher.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
#include "model/TableModel.h"
#include "view/TableView.h"
#include "widgets/WindowCaption.h"

#include <QFile>
#include <QVariant>

namespace {

// Marks a table that shows a spill file while it loads; the end of loading finishes the merge.
constexpr char kMergeTempProperty[] = "_merge_temp_filepath";

} // namespace

MergeFilesWindow* MainWindow::mergeFilesWindow() const
{
    return static_cast<MergeFilesWindow*>(m_mergeFilesWindow.data());
}

bool MainWindow::commandMergeFiles()
{
    openMergeFilesWindow();
    return true;
}

void MainWindow::openMergeFilesWindow()
{
    if (m_mergeFilesWindow) {
        m_mergeFilesWindow->show();
        m_mergeFilesWindow->raise();
        m_mergeFilesWindow->activateWindow();
        return;
    }
    QStringList openPaths;
    for (TableView* view : getAllTableViews()) {
        if (hasFilepath(view))
            openPaths << view->tableModel()->getFilePath();
    }
    const QStringList sidebarPaths = m_sideBar ? m_sideBar->getAllFilepaths() : QStringList();
    auto* window = new MergeFilesWindow(m_settings, m_defaultFolder, m_extensionOptions, openPaths,
                                        m_recentFilepaths, sidebarPaths, this);
    window->setWindowModality(Qt::WindowModal);
    window->resize(1250, 820);
    placeCentred(window);
    window->show();
    setWindowCaptionColor(window, m_settings.getTheme().Background1Color);
    connect(window, &MergeFilesWindow::mergeRequestedSignal, this, &MainWindow::onMergeFilesRequested);
    // Through the tool-window receiver: a merge window destroyed with this window reaches no
    // slot of a window half gone.
    connect(window, &QObject::destroyed, &m_toolWindowEnds, [this] { onMergeFilesWindowClosed(); });
    m_mergeFilesWindow = window;
}

void MainWindow::onMergeFilesWindowClosed()
{
    m_mergeFilesWindow = nullptr;
}

void MainWindow::onMergeFilesRequested()
{
    MergeFilesWindow* window = mergeFilesWindow();
    if (!window)
        return;
    MergeFilesResult result;
    if (!window->takePendingResult(&result)) {
        window->setStatusText(tr("Merge failed to produce a result."));
        return;
    }
    // A result that is not shown leaves nothing behind: its table and its spill file go.
    const auto discard = [&result] {
        delete result.model;
        result.model = nullptr;
        if (!result.spill_filepath.isEmpty())
            QFile::remove(result.spill_filepath);
    };
    if (result.canceled) {
        discard();
        window->setStatusText(tr("Merge canceled."));
        return;
    }
    if (!result.error_message.isEmpty()) {
        discard();
        window->setStatusText(result.error_message);
        return;
    }
    if (result.spill_filepath.isEmpty()) {
        if (!result.model) {
            window->setStatusText(tr("Merge failed to produce a table."));
            window->close();
            return;
        }
        // The new table shows one frozen, highlighted header row whatever the user's header
        // settings; the window's own settings stay as they are.
        Settings own = m_settings.clone();
        own.setBool(SettingId::FreezeHeaderRows, true);
        own.setBool(SettingId::HighlightHeaderRows, true);
        own.setInt(SettingId::NumberOfHeaderRows, 1);
        TableView* view = makeTableView(own, result.model);
        view->scrollToTopLeft();
        addTableToWorkspace(view, false);
        setActiveTable(view);
        view->setUndoStackClean();
        window->setStatusText(tr("Merge complete."));
        window->close();
        return;
    }

    delete result.model;
    // The spill file is always comma-separated UTF-8 with RFC 4180 quoting and LF line ends;
    // it is read so, whatever the user's parameters for ".csv".
    const ExtensionData spill(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), LineEndingType::LF,
                              EncodingType::UTF8, ParsingStandard::RFC_4180);
    TableView* view = addTableFromFile(result.spill_filepath, false, spill);
    if (!view) {
        removeRecentFilepath(result.spill_filepath);
        QFile::remove(result.spill_filepath);
        window->setStatusText(tr("Merge failed to open result."));
        return;
    }
    setActiveTable(view);
    if (view->isLoading()) {
        view->setProperty(kMergeTempProperty, result.spill_filepath);
        window->setStatusText(tr("Opening merged table..."));
        return;
    }
    finishMerge(view, result.spill_filepath);
}

void MainWindow::finishMerge(TableView* table_view, QString temp_filepath)
{
    if (table_view) {
        TableModel* model = table_view->tableModel();
        const QString path = model ? model->getFilePath() : QString();
        if (!path.isEmpty() && outsideChangeWatcher()->isTracked(path))
            outsideChangeWatcher()->removePath(path);
        if (!path.isEmpty() && m_fileWatcher->files().contains(path))
            m_fileWatcher->removePath(path);
        if (model)
            model->setFilePath(QString());
        table_view->updateFileAnalysisWindow();
        table_view->setUndoStackClean();
        m_sideBar->updateTableView(table_view);
        m_tabBar->updateTableView(table_view);
        if (table_view == m_activeTable) {
            removeContext(FileOnDisk, false);
            setContext();
            updateWindowTitle();
            updateStatusBar();
        }
    }
    removeRecentFilepath(temp_filepath);
    QFile::remove(temp_filepath);
    if (MergeFilesWindow* window = mergeFilesWindow()) {
        window->setStatusText(tr("Merge complete."));
        window->close();
    }
}
