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
    TableView* first_opened = nullptr;
    for (const QString& path : filepaths) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        if (TableView* open = getTableView(path)) {
            if (!first_opened)
                first_opened = open;
            continue;
        }
        TableView* view = makeTableView(m_settings);
        const QString extension = info.suffix().toLower();
        const ExtensionData* row = findExtension(m_extensionOptions, extension);
        QString delimiter = getDelimiterForExtension(extension, true, true);
        if (!row || row->delimiter.trimmed().toLower() == QLatin1String("(auto)"))
            delimiter = detectDelimiter(info.absoluteFilePath());
        const QString save = row ? getDelimiterForExtension(extension, false, true) : delimiter;
        view->setDelimiter(delimiterCharacter(delimiter), delimiterCharacter(save), false);
        view->setLineEnding(getLineEndingForExtension(extension), false);
        view->setEncoding(getEncodingForExtension(extension), false);
        view->setParsingStandard(getParsingStandardForExtension(extension), false);
        view->load(info.absoluteFilePath(), info.size() > TableView::kHiddenLoadBytes);
        addTableToWorkspace(view, false);
        // Each new tab goes after the current one: the files keep their order.
        setActiveTable(view);
        if (!first_opened)
            first_opened = view;
    }
    if (!first_opened)
        return;
    // The initial empty untitled table gives way to the files.
    const std::vector<TableView*> views = getAllTableViews();
    TableView* first = views.front();
    if (first != first_opened && !hasFilepath(first) && first->tableModel()->rowCountModel() == 0
        && first->tableModel()->columnCountModel() == 0)
        closeFile(first);
    setActiveTable(first_opened);
}

void MainWindow::openFile(QString filepath)
{
    openFiles({filepath});
}

bool MainWindow::openFolder(QString folderpath)
{
    return m_sideBar->openFolder(folderpath);
}

bool MainWindow::closeFile(TableView* table_view)
{
    if (!table_view)
        return false;
    // Unsaved edits are never dropped here.
    if (!m_tableInfo.isSaved(table_view))
        return false;
    if (hasFilepath(table_view))
        m_fileWatcher->removePath(table_view->tableModel()->getFilePath());
    m_pane->removeTableView(table_view);
    m_tabBar->removeTab(table_view);
    m_sideBar->removeTableView(table_view);
    const bool was_active = table_view == m_activeTable;
    delete table_view;
    const std::vector<TableView*> views = getAllTableViews();
    if (views.empty())
        setActiveTable(addNewTable());
    else if (was_active)
        setActiveTable(views.front());
    return true;
}

bool MainWindow::closeFiles(std::vector<TableView*> table_views)
{
    for (TableView* view : table_views) {
        if (!closeFile(view))
            return false;
    }
    return true;
}

QString MainWindow::getDelimiterForExtension(QString extension, bool for_opening, bool no_detection) const
{
    const ExtensionData* row = findExtension(m_extensionOptions, extension);
    if (row) {
        const QString save = row->saveDelimiter.trimmed().toLower();
        if (!for_opening && !save.isEmpty() && save != QLatin1String("(auto)"))
            return row->saveDelimiter;
        return resolveDelimiterText(row->delimiter, no_detection);
    }
    if (!no_detection && m_activeModel)
        return detectDelimiter(m_activeModel->getFilePath());
    return QStringLiteral(",");
}

QString MainWindow::resolveDelimiterText(QString text, bool no_detection) const
{
    // The first table of a window is made before any table is active: its text stays.
    if (!m_activeTable)
        return text.isEmpty() ? QStringLiteral(",") : text;
    if (text.isEmpty() || text.trimmed().toLower() == QLatin1String("(auto)")) {
        if (no_detection)
            return QStringLiteral(",");
        return detectDelimiter(m_activeModel ? m_activeModel->getFilePath() : QString());
    }
    return text;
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
