#include "mainwindow/MainWindow.h"

#include "filetools/CompareColumnsWindow.h"
#include "mainwindow/CompareColumnsGlue.h"
#include "mainwindow/SideBar.h"
#include "model/TableModel.h"
#include "view/TableView.h"
#include "widgets/WindowCaption.h"

#include <QFileInfo>

// "Compare and Reconcile Columns": the window lists the files at hand, and the glue answers its
// requests on this window's tables.

void MainWindow::openCompareColumnsWindow()
{
    if (m_compareGlue && m_compareGlue->window()) {
        CompareColumnsWindow* open = m_compareGlue->window();
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    if (!m_compareGlue) {
        CompareColumnsGlue::Host host;
        host.findTable = [this](const QString& filepath) { return getTableView(filepath); };
        // A file that is gone or unreadable gives no table, not an empty tab under its name.
        host.openTable = [this](const QString& filepath) -> TableView* {
            const QFileInfo file(filepath);
            if (!file.isFile() || !file.isReadable())
                return nullptr;
            return addTableFromFile(filepath, false, false);
        };
        host.activate = [this](TableView* table) { setActiveTable(table); };
        m_compareGlue = new CompareColumnsGlue(std::move(host), this);
    }
    QStringList openPaths;
    for (TableView* table : getAllTableViews())
        if (hasFilepath(table))
            openPaths << table->tableModel()->getFilePath();
    const QStringList sideBarPaths = m_sideBar ? m_sideBar->getAllFilepaths() : QStringList();
    auto* window = new CompareColumnsWindow(m_settings, defaultFolder(), m_extensionOptions, openPaths,
                                            recentFilepaths(), sideBarPaths, currentTablePath().value_or(QString()),
                                            this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(1100, 850);
    placeCentred(window);
    m_compareGlue->attach(window);
    window->show();
    setWindowCaptionColor(window, m_settings.getTheme().Background1Color);
}
