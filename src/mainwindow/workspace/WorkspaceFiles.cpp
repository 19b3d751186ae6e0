/*
 * Carries out what the File commands need once a table is created, saved under a new path or
 * renamed, and answers their questions about folders and save formats. The order matters where a
 * path changes: the watch has to be moved while the old path is still known, and the tab strip and
 * side bar are refreshed from the table.
 */
#include "mainwindow/workspace/Workspace.h"

#include "document/DocumentManager.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "view/TableView.h"

#include <QDir>

// The steps of the File commands on the tables, their files and folders: each keeps the tab
// strip, the side bar, the watch and the recent files in step with the table it changes.

void Workspace::addUntitledTable()
{
    TableView* table = addNewTable();
    setActiveTable(table);
    table->document()->setReadOnly(false, true);
}

TableView* Workspace::showOrOpenTable(const QString& filepath, bool read_only)
{
    TableView* table = getTableView(filepath);
    // An open table is returned as it is: read_only counts only for a newly opened one, and
    // neither is made active here.
    return table ? table : addTableFromFile(filepath, read_only, false);
}

void Workspace::setTableFilePath(TableView* table, const QString& filepath)
{
    if (!table || !table->document())
        return;
    m_documents->setFilePath(table->document(), filepath);
    table->updateFileAnalysisWindow();
}

void Workspace::followSavedAs(TableView* table, const QString& old_path, const QString& new_path)
{
    m_tabBar->onSavedStatusChanged(true, table);
    m_sideBar->updateTableView(table);
    m_tabBar->updateTableView(table);
    // The table is not pointed at new_path here, unlike in followRenamedFile.
    outsideChangeWatcher()->replacePath(old_path, new_path);
    addRecentFilepath(new_path);
    emit tableSavedAsSignal(table);
}

void Workspace::followRenamedFile(TableView* table, const QString& old_path, const QString& new_path)
{
    // The watched path is read from the document, so this must come before setTableFilePath
    // overwrites it.
    outsideChangeWatcher()->replacePath(table->document()->filePath(), new_path);
    setTableFilePath(table, new_path);
    m_sideBar->updateTableView(table);
    m_tabBar->updateTableView(table);
    removeRecentFilepath(old_path);
    addRecentFilepath(new_path);
    if (table == m_activeTable)
        emit activeFileRenamedSignal(table);
}

void Workspace::updateFileOnDiskContext()
{
    // Without an active table isFileOnDisk gets null and answers false, so the flag is cleared.
    if (isFileOnDisk(m_activeTable))
        addContext(FileOnDisk, true);
    else
        removeContext(FileOnDisk, true);
}

OpeningQuestions::LargeFileAnswer Workspace::askLargeNewFile(qint64 mebibytes)
{
    return m_questions.askLargeFileQuestion(mebibytes, true);
}

QString Workspace::dialogStartFolder()
{
    // A vanished default folder is replaced for good, even when the current table's folder is the
    // one returned.
    if (!QDir(m_defaultFolder).exists())
        m_defaultFolder = QDir::homePath();
    const QString current = getCurrentFolderpath();
    return current.isEmpty() ? m_defaultFolder : current;
}

bool Workspace::isPreferenceFile(const QString& filepath) const
{
    return m_preferenceFilePaths.contains(filepath);
}

ExtensionData Workspace::saveParametersForExtension(const QString& extension) const
{
    // The opening delimiter comes first, then the saving one; the last false lets "(auto)" be
    // detected.
    return ExtensionData(extension, getDelimiterForExtension(extension, true, false),
                         getDelimiterForExtension(extension, false, false), getLineEndingForExtension(extension),
                         getEncodingForExtension(extension), getParsingStandardForExtension(extension));
}

