/*
 * Opens files into table views and closes them again, leaving the window with at least one table.
 * openFiles looks up options by file extension in m_extensionOptions, sets them on a new view and
 * loads it, then activates the table of the last usable path. closeFile takes a view out of the
 * watcher, pane, tab bar and side bar before deleting it. The getters share one row lookup and
 * otherwise fall back to comma, LF, UTF-8 and RFC 4180.
 */
#include "mainwindow/MainWindow.h"

#include "core/DelimiterDetection.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

// Case is ignored and the first match wins. The pointer goes into the caller's list, so it holds
// only while that list is unchanged.
const ExtensionData* findExtension(const ExtensionDataVec& options, const QString& extension)
{
    for (const ExtensionData& row : options) {
        if (row.extension.compare(extension, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

void MainWindow::openFiles(QStringList filepaths)
{
    TableView* last = nullptr;
    for (const QString& path : filepaths) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        // A file that already has a table is not loaded again but can still become the active one:
        // paths A, B, A end with A active.
        if (TableView* open = getTableView(path)) {
            last = open;
            continue;
        }
        TableView* view = makeTableView(m_settings);
        const QString extension = info.suffix().toLower();
        QString delimiter = getDelimiterForExtension(extension, true, true);
        if (delimiter.isEmpty())
            delimiter = detectDelimiter(info.absoluteFilePath());
        // The options must be on the view before load reads the file with them.
        view->setDelimiter(delimiter, getDelimiterForExtension(extension, false, true), false);
        view->setLineEnding(getLineEndingForExtension(extension), false);
        view->setEncoding(getEncodingForExtension(extension), false);
        view->setParsingStandard(getParsingStandardForExtension(extension), false);
        view->load(info.absoluteFilePath(), info.size() > TableView::kHiddenLoadBytes);
        addTableToWorkspace(view, false);
        last = view;
    }
    if (!last)
        return;
    // The initial empty untitled table gives way to the first file.
    const std::vector<TableView*> views = getAllTableViews();
    TableView* first = views.front();
    // Comparing with last keeps the table about to be activated from being deleted here.
    if (first != last && !hasFilepath(first) && first->tableModel()->rowCountModel() == 0
        && first->tableModel()->columnCountModel() == 0)
        closeFile(first);
    setActiveTable(last);
}

void MainWindow::openFile(QString filepath)
{
    openFiles({filepath});
}

bool MainWindow::openFolder(QString folderpath)
{
    return m_sideBar->openFolder(folderpath);
}

// False means the table is still open, or that there was none to close.
bool MainWindow::closeFile(TableView* table_view)
{
    if (!table_view)
        return false;
    // Unsaved edits are never dropped here.
    if (!m_tableInfo.isSaved(table_view))
        return false;
    // The watched path is read from the table's model, so this has to precede the delete.
    if (hasFilepath(table_view))
        m_fileWatcher->removePath(table_view->tableModel()->getFilePath());
    m_pane->removeTableView(table_view);
    m_tabBar->removeTab(table_view);
    m_sideBar->removeTableView(table_view);
    const bool was_active = table_view == m_activeTable;
    delete table_view;
    const std::vector<TableView*> views = getAllTableViews();
    // Closing the last table puts a new one in its place; otherwise the active table changes only
    // if it was the one closed.
    if (views.empty())
        setActiveTable(addNewTable());
    else if (was_active)
        setActiveTable(views.front());
    return true;
}

// Stops at the first refusal: with A, B, C and unsaved edits in B, A is already closed and C stays
// open.
bool MainWindow::closeFiles(std::vector<TableView*> table_views)
{
    for (TableView* view : table_views) {
        if (!closeFile(view))
            return false;
    }
    return true;
}

QString MainWindow::getDelimiterForExtension(QString extension, bool for_opening, bool resolve) const
{
    const ExtensionData* row = findExtension(m_extensionOptions, extension);
    const QString text = row ? (for_opening ? row->delimiter : row->saveDelimiter) : QStringLiteral(",");
    return resolve ? delimiterFromText(text) : text;
}

LineEndingType MainWindow::getLineEndingForExtension(QString extension) const
{
    const ExtensionData* row = findExtension(m_extensionOptions, extension);
    return row ? LineEndingType(row->lineEnding) : LineEndingType::LF;
}

EncodingType MainWindow::getEncodingForExtension(QString extension) const
{
    const ExtensionData* row = findExtension(m_extensionOptions, extension);
    return row ? EncodingType(row->encoding) : EncodingType::UTF8;
}

ParsingStandard MainWindow::getParsingStandardForExtension(QString extension) const
{
    const ExtensionData* row = findExtension(m_extensionOptions, extension);
    return row ? ParsingStandard(row->parsingStandard) : ParsingStandard::RFC_4180;
}
