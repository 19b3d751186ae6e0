#include "mainwindow/workspace/Workspace.h"

#include "core/FilePaths.h"
#include "data/TableData.h"
#include "document/DocumentManager.h"
#include "document/FileParameterLookup.h"
#include "document/TableDocument.h"
#include "io/ImportWindow.h"
#include "mainwindow/workspace/EarlyLoads.h"
#include "mainwindow/workspace/OpeningRules.h"
#include "mainwindow/workspace/SideBar.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace {

// The window shows the texts of the opening road: they keep its translation context.

// Why the path cannot become a table; empty when it names a regular file that can be read.
// Only regular files are opened: reading a pipe or a device could block the window.
QString unopenableReason(const QString& filepath)
{
    const QFileInfo info(filepath);
    if (!info.exists())
        return QCoreApplication::translate("MainWindow", "The file does not exist.");
    if (info.isDir())
        return QCoreApplication::translate("MainWindow", "It is a folder.");
    if (!info.isFile())
        return QCoreApplication::translate("MainWindow", "It is not a regular file.");
    QFile file(filepath);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return QString();
}

QString unopenedLine(const QString& filepath, const QString& reason)
{
    return QCoreApplication::translate("MainWindow", "Could not open %1: %2")
        .arg(QDir::toNativeSeparators(filepath), reason);
}

// The table's data, not the view, knows whether its load still runs: a load meant for a thread
// can fail before the thread starts (a damaged gzip archive).
bool loadRunning(TableView* view)
{
    return view->tableModel()->tableData().isLoading();
}

bool loadFailed(TableView* view)
{
    return !loadRunning(view) && view->tableModel()->tableData().lastLoadOutcome() == LoadOutcome::Failed;
}

std::optional<QString> currentTablePath(const PaneView* pane)
{
    const TableView* table = pane ? pane->currentTableView() : nullptr;
    if (!table || !table->document())
        return std::nullopt;
    return table->document()->filePath();
}

} // namespace

ExtensionData Workspace::getExtensionData(QString extension) const
{
    return ::getExtensionData(m_extensions, extension);
}

QString Workspace::getDelimiterForExtension(QString extension, bool for_opening, bool no_detection) const
{
    return ::getDelimiterForExtension(m_extensions, extension, for_opening, no_detection, currentTablePath(m_pane));
}

QString Workspace::resolveDelimiterText(QString text, bool no_detection) const
{
    return ::resolveDelimiterText(text, no_detection, currentTablePath(m_pane));
}

LineEndingType Workspace::getLineEndingForExtension(QString extension) const
{
    return ::getLineEndingForExtension(m_extensions, extension);
}

EncodingType Workspace::getEncodingForExtension(QString extension) const
{
    return ::getEncodingForExtension(m_extensions, extension);
}

ParsingStandard Workspace::getParsingStandardForExtension(QString extension) const
{
    return ::getParsingStandardForExtension(m_extensions, extension);
}

TableView* Workspace::openTable(const QString& filepath, bool read_only, const ExtensionData& params, EarlyLoads* early)
{
    const OpenRequest request = openRequestFor(params, read_only);
    TableView* view = nullptr;
    // The document takes its settings before the load; its view, built while a load on a thread
    // runs, opens in the file's mode rather than switching it under the load.
    Settings own = m_settings.clone();
    own.setBool(SettingId::ReadOnly, read_only);
    const auto attach = [this, &view, &own](TableDocument& document) {
        view = makeViewOf(&document, own);
        view->setColumnAutoFitPasses(1);
    };
    // A load that began early was readied with the window's settings registry.
    if (TableDocument* started = early ? early->take(filepath, request, *documents()) : nullptr)
        attach(*started);
    else
        documents()->open(
            filepath, request, [this](TableDocument& document) { document.applySettings(m_settings); }, attach);
    addTableToWorkspace(view, read_only);
    view->setFrozenColWidths(true);
    view->setFrozenRowHeights(true);
    view->scrollToTopLeft();
    view->setColumnAutoFitPasses(-1);
    return view;
}

TableView* Workspace::addTableFromFile(QString filepath, bool read_only, bool is_preference_file)
{
    return openTable(filepath, read_only,
                     fileOpeningParameters(m_extensions, filepath, is_preference_file, currentTablePath(m_pane)));
}

TableView* Workspace::addTableFromFile(QString filepath, bool read_only, ExtensionData params)
{
    return openTable(filepath, read_only, openingParameters(m_extensions, filepath, params, currentTablePath(m_pane)));
}

bool Workspace::decideReadOnly(const QString& filepath, bool* read_only)
{
    if (const std::optional<bool> without_question = readOnlyWithoutQuestion(filepath, m_settings)) {
        *read_only = *without_question;
        return true;
    }
    *read_only = false;
    switch (m_questions.askLargeFileQuestion(wholeMebibytes(QFileInfo(filepath).size()), false)) {
    case OpeningQuestions::LargeFileAnswer::ReadOnly:
        *read_only = true;
        return true;
    case OpeningQuestions::LargeFileAnswer::Edit:
        return true;
    case OpeningQuestions::LargeFileAnswer::Skip:
        break;
    }
    return false;
}

bool Workspace::openFiles(const QStringList& filepath_list, EarlyLoads* early)
{
    return openEach(filepath_list, Parameters::EachFilesOwn, [this, early](const QString& path, bool read_only) {
        const ExtensionData params =
            fileOpeningParameters(m_extensions, path, isPreferenceFileName(path), currentTablePath(m_pane));
        return openTable(path, read_only, params, early);
    });
}

bool Workspace::openFiles(const QStringList& filepath_list, const ExtensionData& params)
{
    return openEach(filepath_list, Parameters::Given, [this, &params](const QString& path, bool read_only) {
        return addTableFromFile(path, read_only, params);
    });
}

QStringList Workspace::offerImportTogether(const QStringList& filepath_list)
{
    std::vector<OpeningQuestions::ImportableFile> importable;
    for (const QString& path : filepath_list) {
        if (const ExchangeFormat format = ImportWindow::detectFileType(path); format != ExchangeFormat::None)
            importable.push_back({path, format});
    }
    if (importable.empty())
        return filepath_list;
    const OpeningQuestions::ImportAnswer answer = m_questions.askImportTogether(importable);
    if (answer == OpeningQuestions::ImportAnswer::OpenAsTable)
        return filepath_list;
    QStringList kept = filepath_list;
    for (const OpeningQuestions::ImportableFile& file : importable) {
        kept.removeOne(file.path);
        if (answer == OpeningQuestions::ImportAnswer::Import)
            m_questions.importFile(file.path);
    }
    return kept;
}

bool Workspace::keepAfterImportOffer(const QString& filepath)
{
    const ExchangeFormat format = ImportWindow::detectFileType(filepath);
    if (format == ExchangeFormat::None)
        return true;
    switch (m_questions.askImport(filepath, format)) {
    case OpeningQuestions::ImportAnswer::Import:
        m_questions.importFile(filepath);
        return false;
    case OpeningQuestions::ImportAnswer::OpenAsTable:
        return true;
    case OpeningQuestions::ImportAnswer::Skip:
        break;
    }
    return false;
}

bool Workspace::openEach(const QStringList& filepath_list, Parameters parameters,
                         const std::function<TableView*(const QString&, bool)>& make_table)
{
    // A list in its files' own parameters (File > Open, a drop, the command line) has its JSON
    // and XML files offered together before any opens; a list in given parameters (the import
    // window's output among them) has each offered alone as its turn comes.
    const bool offer_import = m_settings.getBool(SettingId::DetectImportedFileTypeUponOpeningFile);
    const bool own = parameters == Parameters::EachFilesOwn;
    const QStringList paths = offer_import && own ? offerImportTogether(filepath_list) : filepath_list;
    TableView* first = nullptr;
    bool added = false;
    // Paths that open nothing (and create nothing) are named to the user once, at the end.
    QStringList unopened;
    for (const QString& path : paths) {
        if (const QString reason = unopenableReason(path); !reason.isEmpty()) {
            unopened << unopenedLine(path, reason);
            continue;
        }
        TableView* view = getTableView(path);
        if (!view) {
            if (offer_import && !own && !keepAfterImportOffer(path))
                continue;
            const bool editable_always = own && isPreferenceFileName(path);
            bool read_only = false;
            if (!editable_always && !decideReadOnly(path, &read_only))
                continue;
            view = make_table(path, read_only);
            if (loadFailed(view)) {
                unopened << unopenedLine(path, view->tableModel()->tableData().lastLoadError());
                closeFileWithoutPrompt(view);
                continue;
            }
            if (loadRunning(view))
                closeIfLoadFails(view, path);
            m_recentFiles.add(path);
            added = true;
            view->document()->setUndoStackClean();
        }
        if (!first) {
            first = view;
            setActiveTable(view);
        }
    }
    // The recent list's submenu and the interface state are written once for the batch.
    if (added)
        cleanRecentFilepaths();
    if (!unopened.isEmpty())
        m_questions.showUnopenedFiles(unopened.join(QLatin1Char('\n')));
    return finishOpening(first);
}

void Workspace::closeIfLoadFails(TableView* view, const QString& filepath)
{
    // A load on a thread fails after its tab was made: the tab goes and the user hears why.
    const QPointer<TableView> table(view);
    connect(
        view, &TableView::loadFinishedSignal, this,
        [this, table, filepath] {
            if (!table || !loadFailed(table))
                return;
            const QString line = unopenedLine(filepath, table->tableModel()->tableData().lastLoadError());
            // Not inside the table's own signal: closing deletes it.
            QTimer::singleShot(0, this, [this, table, line] {
                if (table)
                    closeFileWithoutPrompt(table);
                m_questions.showUnopenedFiles(line);
            });
        },
        Qt::SingleShotConnection);
}

bool Workspace::finishOpening(TableView* first)
{
    // A window built for files that all failed to open holds the untitled table after all.
    if (getAllTableViews().empty())
        addStartingTable();
    if (!first)
        return false;
    addContext(FileOpen, true);
    // The empty untitled table a new window starts with gives way to the files.
    const std::vector<TableView*> views = getAllTableViews();
    TableView* initial = views.empty() ? nullptr : views.front();
    if (initial && initial != first && !hasFilepath(initial) && initial->tableModel() &&
        initial->tableModel()->rowCountModel() == 0 && initial->tableModel()->columnCountModel() == 0)
        emit closeTableRequestedSignal(initial);
    return true;
}

void Workspace::addStartingTable()
{
    TableView* first = makeTableView(m_settings);
    addTableToWorkspace(first, false);
    setActiveTable(first);
    if (m_activeTable)
        m_activeTable->setFocus(Qt::OtherFocusReason);
}

bool Workspace::openFolder(QString folderpath)
{
    const bool opened = m_sideBar->openFolder(folderpath, -1, QString());
    if (opened)
        m_defaultFolder = folderpath;
    return opened;
}

QString Workspace::getCurrentFolderpath() const
{
    const std::optional<QString> path = currentTablePath(m_pane);
    if (!path || path->isEmpty())
        return QString();
    const QString folder = splitFilePath(*path).folderPath;
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void Workspace::setRecentFilepaths(QStringList paths)
{
    m_recentFiles.setPaths(std::move(paths));
}

void Workspace::addRecentFilepath(QString filepath)
{
    m_recentFiles.add(filepath);
    cleanRecentFilepaths();
}

void Workspace::removeRecentFilepath(QString filepath)
{
    m_recentFiles.remove(filepath);
    cleanRecentFilepaths();
}

void Workspace::moveRecentFilepathToFront(const QString& path)
{
    m_recentFiles.moveToFront(path);
}

void Workspace::cleanRecentFilepaths()
{
    // The list is kept clean as it changes; whoever shows it shows it as it is now.
    emit recentFilesChangedSignal();
}
