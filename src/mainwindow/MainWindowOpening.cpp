#include "mainwindow/MainWindow.h"

#include "core/ExternalPrograms.h"
#include "core/FilePaths.h"
#include "data/TableData.h"
#include "document/DocumentManager.h"
#include "document/FileParameterLookup.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/workspace/EarlyLoads.h"
#include "mainwindow/FileTransfer.h"
#include "mainwindow/workspace/OpeningRules.h"
#include "mainwindow/workspace/RecentFiles.h"
#include "mainwindow/workspace/SideBar.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/MsgBox.h"
#include "widgets/QuestionBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <optional>

namespace {

// Why the path cannot become a table; empty when it names a regular file that can be read.
// Only regular files are opened: reading a pipe or a device could block the window.
QString unopenableReason(const QString& filepath)
{
    const QFileInfo info(filepath);
    if (!info.exists())
        return MainWindow::tr("The file does not exist.");
    if (info.isDir())
        return MainWindow::tr("It is a folder.");
    if (!info.isFile())
        return MainWindow::tr("It is not a regular file.");
    QFile file(filepath);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return QString();
}

QString unopenedLine(const QString& filepath, const QString& reason)
{
    return MainWindow::tr("Could not open %1: %2").arg(QDir::toNativeSeparators(filepath), reason);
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

// The paths that opened nothing, each with its reason, in a box that does not block.
void showUnopenedFiles(QWidget* parent, const QString& text)
{
    // Window-modal without a loop of its own: the caller (a second start's hand-over among
    // them) goes on at once, and a window closed meanwhile takes the box with it. Paths are
    // shown as they are, never as markup.
    auto* box = new MsgBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->QMessageBox::setText(text);
    box->addButton(QMessageBox::Ok);
    box->styleButtons();
    box->setDefaultButton(QMessageBox::Ok);
    box->open();
}

} // namespace

ExtensionData MainWindow::getExtensionData(QString extension) const
{
    return ::getExtensionData(m_extensionOptions, extension);
}

QString MainWindow::getDelimiterForExtension(QString extension, bool for_opening, bool no_detection) const
{
    return ::getDelimiterForExtension(m_extensionOptions, extension, for_opening, no_detection,
                                      currentTablePath(m_pane));
}

QString MainWindow::resolveDelimiterText(QString text, bool no_detection) const
{
    return ::resolveDelimiterText(text, no_detection, currentTablePath(m_pane));
}

LineEndingType MainWindow::getLineEndingForExtension(QString extension) const
{
    return ::getLineEndingForExtension(m_extensionOptions, extension);
}

EncodingType MainWindow::getEncodingForExtension(QString extension) const
{
    return ::getEncodingForExtension(m_extensionOptions, extension);
}

ParsingStandard MainWindow::getParsingStandardForExtension(QString extension) const
{
    return ::getParsingStandardForExtension(m_extensionOptions, extension);
}

TableView* MainWindow::openTable(const QString& filepath, bool read_only, const ExtensionData& params,
                                 EarlyLoads* early)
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
    // A load that began early was readied with this window's settings registry.
    if (TableDocument* started = early ? early->take(filepath, request, *documents()) : nullptr)
        attach(*started);
    else
        documents()->open(
            filepath, request, [this](TableDocument& document) { document.applySettings(m_settings); }, attach);
    addTableToWorkspace(view, read_only);
    outsideChangeWatcher()->addPath(view->document()->filePath());
    view->setFrozenColWidths(true);
    view->setFrozenRowHeights(true);
    view->scrollToTopLeft();
    view->setColumnAutoFitPasses(-1);
    return view;
}

TableView* MainWindow::addTableFromFile(QString filepath, bool read_only, bool is_preference_file)
{
    return openTable(filepath, read_only,
                     fileOpeningParameters(m_extensionOptions, filepath, is_preference_file, currentTablePath(m_pane)));
}

TableView* MainWindow::addTableFromFile(QString filepath, bool read_only, ExtensionData params)
{
    return openTable(filepath, read_only,
                     openingParameters(m_extensionOptions, filepath, params, currentTablePath(m_pane)));
}

MainWindow::LargeFileAnswer MainWindow::askLargeFileQuestion(qint64 mebibytes, bool new_file)
{
    Question question;
    if (new_file) {
        question.text = tr("The new file is large (%1 MB).").arg(mebibytes) + QLatin1Char('\n') +
                        tr("How would you like to open it?");
        question.buttons = {{tr("&Read-Only\nMode"), QMessageBox::AcceptRole},
                            {tr("&Edit Mode"), QMessageBox::AcceptRole},
                            {tr("Do&n't Open"), QMessageBox::DestructiveRole}};
        question.adjustButtons = [](const std::vector<QAbstractButton*>& buttons) {
            for (QAbstractButton* button : buttons)
                button->setFixedHeight(40);
        };
    } else {
        question.text = tr("This file is large (%1 MB).").arg(mebibytes) + QLatin1Char('\n') +
                        tr("Would you like to open it in read-only mode?");
        question.buttons = {{tr("Open as &Read-Only"), QMessageBox::AcceptRole},
                            {tr("Open in &Edit Mode"), QMessageBox::AcceptRole},
                            {tr("&Cancel"), QMessageBox::DestructiveRole}};
        question.adjustButtons = [](const std::vector<QAbstractButton*>& buttons) {
            buttons[0]->setFixedWidth(130);
            buttons[1]->setFixedWidth(130);
        };
    }
    switch (askQuestion(this, question)) {
    case 0:
        return LargeFileAnswer::ReadOnly;
    case 1:
        return LargeFileAnswer::Edit;
    default:
        return LargeFileAnswer::Skip;
    }
}

bool MainWindow::decideReadOnly(const QString& filepath, bool* read_only)
{
    if (const std::optional<bool> without_question = readOnlyWithoutQuestion(filepath, m_settings)) {
        *read_only = *without_question;
        return true;
    }
    *read_only = false;
    switch (askLargeFileQuestion(wholeMebibytes(QFileInfo(filepath).size()), false)) {
    case LargeFileAnswer::ReadOnly:
        *read_only = true;
        return true;
    case LargeFileAnswer::Edit:
        return true;
    case LargeFileAnswer::Skip:
        break;
    }
    return false;
}

bool MainWindow::openFiles(QStringList filepath_list)
{
    return openFiles(std::move(filepath_list), nullptr);
}

bool MainWindow::openFiles(QStringList filepath_list, EarlyLoads* early)
{
    if (m_settings.getBool(SettingId::DetectImportedFileTypeUponOpeningFile))
        filepath_list = handleImportableFiles(filepath_list);
    return openEach(filepath_list, true, [this, early](const QString& path, bool read_only) {
        const ExtensionData params =
            fileOpeningParameters(m_extensionOptions, path, isPreferenceFileName(path), currentTablePath(m_pane));
        return openTable(path, read_only, params, early);
    });
}

bool MainWindow::openFiles(QStringList filepath_list, ExtensionData params)
{
    if (m_settings.getBool(SettingId::DetectImportedFileTypeUponOpeningFile))
        filepath_list = askImportEach(filepath_list);
    return openEach(filepath_list, false, [this, &params](const QString& path, bool read_only) {
        return addTableFromFile(path, read_only, params);
    });
}

bool MainWindow::openEach(const QStringList& filepath_list, bool preference_rule,
                          const std::function<TableView*(const QString&, bool)>& make_table)
{
    TableView* first = nullptr;
    bool added = false;
    // Paths that open nothing (and create nothing) are named to the user once, at the end.
    QStringList unopened;
    for (const QString& path : filepath_list) {
        if (const QString reason = unopenableReason(path); !reason.isEmpty()) {
            unopened << unopenedLine(path, reason);
            continue;
        }
        TableView* view = getTableView(path);
        if (!view) {
            const bool editable_always = preference_rule && isPreferenceFileName(path);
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
        showUnopenedFiles(this, unopened.join(QLatin1Char('\n')));
    return finishOpening(first);
}

void MainWindow::closeIfLoadFails(TableView* view, const QString& filepath)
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
                showUnopenedFiles(this, line);
            });
        },
        Qt::SingleShotConnection);
}

bool MainWindow::finishOpening(TableView* first)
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
        closeFile(initial);
    return true;
}

void MainWindow::addStartingTable()
{
    TableView* first = makeTableView(m_settings);
    addTableToWorkspace(first, false);
    setActiveTable(first);
    if (m_activeTable)
        m_activeTable->setFocus(Qt::OtherFocusReason);
}

void MainWindow::openFile(QString filepath)
{
    if (!filepath.isEmpty())
        openFiles(QStringList{filepath});
}

bool MainWindow::openFolder(QString folderpath)
{
    const bool opened = m_sideBar->openFolder(folderpath, -1, QString());
    if (opened)
        m_defaultFolder = folderpath;
    return opened;
}

void MainWindow::addRecentFilepath(QString filepath)
{
    m_recentFiles.add(filepath);
    cleanRecentFilepaths();
}

void MainWindow::removeRecentFilepath(QString filepath)
{
    m_recentFiles.remove(filepath);
    cleanRecentFilepaths();
}

void MainWindow::cleanRecentFilepaths()
{
    // The list is kept clean as it changes; the submenu shows it as it is now.
    m_recentFiles.fillMenu(recentFilesMenu(), this, &MainWindow::openRecentFile);
    updateConfig();
}

QMenu* MainWindow::recentFilesMenu()
{
    if (!m_recentFilesMenu) {
        m_recentFilesMenu = new QMenu(tr("Open &Recent File"), this);
        m_recentFiles.fillMenu(m_recentFilesMenu, this, &MainWindow::openRecentFile);
    }
    return m_recentFilesMenu;
}

void MainWindow::openRecentFile()
{
    // The path rides in the entry's data: its text doubles "&" and may be retranslated.
    const QString path = RecentFiles::pathOfAction(qobject_cast<QAction*>(sender()));
    if (!path.isEmpty() && QFile::exists(path))
        openFiles(QStringList{path});
}

void MainWindow::openFileInTextEditor(QString filepath, QString editor_path)
{
    // Every program is started with the file as an argument of its own, never through a shell.
    if (!editor_path.trimmed().isEmpty()) {
        if (!QProcess::startDetached(editor_path, {filepath}, QString()))
            showMessage(this, QStringLiteral("Invalid editor path.\n\n") +
                                  tr("\"%1\" could not be started.").arg(editor_path));
        return;
    }
    // No program chosen: the desktop's handler, else $VISUAL or $EDITOR in a terminal.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(filepath)))
        return;
    const DefaultTextEditor editor = terminalTextEditor();
    if (editor.kind == DefaultTextEditor::Kind::None) {
        showMessage(this, tr("No program could open %1: the desktop has no handler for it, and neither $VISUAL nor "
                             "$EDITOR names an editor (with a terminal emulator to run it in). Choose one with \"Set "
                             "Text Editor\".")
                              .arg(filepath));
        return;
    }
    const QString folder = QFileInfo(filepath).absolutePath();
    if (!QProcess::startDetached(editor.terminal, editor.terminalArguments(filepath), folder))
        showMessage(this,
                    tr("\"%1\" could not be started to open %2 in %3.").arg(editor.terminal, filepath, editor.editor));
}

QString MainWindow::getCurrentFolderpath() const
{
    const std::optional<QString> path = currentTablePath(m_pane);
    if (!path || path->isEmpty())
        return QString();
    const QString folder = splitFilePath(*path).folderPath;
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}
