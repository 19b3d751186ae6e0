#include "mainwindow/handlers/ToolCommands.h"

#include "core/MainWindowConfig.h"
#include "document/TableDocument.h"
#include "filetools/CompareColumnsWindow.h"
#include "filetools/MergeFilesWindow.h"
#include "filetools/SplitFileWindow.h"
#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/handlers/OutsideChanges.h"
#include "mainwindow/workspace/Workspace.h"
#include "print/PrintDialog.h"
#include "settings/Settings.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QFile>
#include <QFileInfo>
#include <QVariant>

// The File commands that open tool windows: the print and export-to-PDF window, the split
// window, the merge window with the table it hands over, and the compare window.

namespace {

// Marks a table that shows a spill file while it loads; the end of loading finishes the merge.
constexpr char kMergeTempProperty[] = "_merge_temp_filepath";

} // namespace

QStringList ToolCommands::openFilePaths() const
{
    QStringList paths;
    for (TableView* table : m_workspace.getAllTableViews()) {
        if (table->document() && !table->document()->filePath().isEmpty())
            paths << table->document()->filePath();
    }
    return paths;
}

// ---- Print window ----

bool ToolCommands::print(TableView&)
{
    return openPrintDialog(false);
}

bool ToolCommands::exportToPdf(TableView&)
{
    return openPrintDialog(true);
}

void ToolCommands::setPrintWindowMaker(PrintWindowMaker maker)
{
    m_printWindowMaker = std::move(maker);
}

bool ToolCommands::confirmLargeTablePrint(bool export_mode)
{
    const TableView* table = m_workspace.activeTable();
    if (!table || !table->document())
        return true;
    // In 64 bits: ten million rows of a thousand columns overflow an int.
    const qint64 rows = table->document()->rowCountModel();
    const qint64 cols = table->document()->columnCountModel();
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
    return askQuestion(m_host.dialogParent(), question) == 0;
}

bool ToolCommands::openPrintDialog(bool export_mode)
{
    TableView* table = m_workspace.activeTable();
    if (!table)
        return false;
    if (!confirmLargeTablePrint(export_mode))
        return false;
    // The print floor's window unless another maker was set.
    QWidget* dialog = m_printWindowMaker ? m_printWindowMaker(table, export_mode) : makePrintWindow(table, export_mode);
    if (!dialog)
        return false;
    m_outsideChanges.rememberPrintWindow(table, dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumSize(900, 600);
    dialog->resize(1000, 800);
    placeCentred(dialog);
    dialog->show();
    setCaptionColor(dialog);
    return true;
}

QWidget* ToolCommands::makePrintWindow(TableView* table, bool export_mode)
{
    auto* dialog = new PrintDialog(table, export_mode, m_config.printSettings);
    // Through the tool-window receiver: the window closes when its table goes, which may be
    // while the main window is half destroyed.
    QObject::connect(dialog, &PrintDialog::printDialogClosingSignal, &m_windowEnds,
                     [this, dialog] { onPrintDialogClosing(dialog); });
    return dialog;
}

void ToolCommands::onPrintDialogClosing(PrintDialog* dialog)
{
    if (!dialog)
        return;
    PrintSettings& kept = m_config.printSettings;
    const QString printer = kept.printerName;
    kept = dialog->printSettings();
    // The export window's PDF printer is no choice of a printer.
    if (dialog->exportMode())
        kept.printerName = printer;
}

// ---- Split window ----

void ToolCommands::splitFile(TableView& target)
{
    target.stopEditing(true);
    auto* window = new SplitFileWindow(&target, m_host.hostSettings(), m_host.dialogParent());
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The written files open here; the window closes itself after a split.
    QObject::connect(window, &SplitFileWindow::openFilesRequestedSignal, &m_windowEnds,
                     [this](const QStringList& paths) { m_workspace.openFiles(paths, nullptr); });
    placeCentred(window);
    window->show();
    window->raise();
    window->activateWindow();
}

// ---- Merge window ----

void ToolCommands::mergeFiles()
{
    openMergeFilesWindow();
}

MergeFilesWindow* ToolCommands::mergeFilesWindow() const
{
    return m_mergeFilesWindow;
}

void ToolCommands::openMergeFilesWindow()
{
    if (m_mergeFilesWindow) {
        m_mergeFilesWindow->show();
        m_mergeFilesWindow->raise();
        m_mergeFilesWindow->activateWindow();
        return;
    }
    const Settings& settings = m_host.hostSettings();
    auto* window =
        new MergeFilesWindow(settings, m_workspace.defaultFolder(), m_extensions, openFilePaths(),
                             m_workspace.recentFiles().paths(), m_workspace.sideBarFilePaths(), m_host.dialogParent());
    window->setWindowModality(Qt::WindowModal);
    window->resize(1250, 820);
    placeCentred(window);
    window->show();
    setCaptionColor(window);
    QObject::connect(window, &MergeFilesWindow::mergeRequestedSignal, &m_windowEnds,
                     [this] { onMergeFilesRequested(); });
    // Through the tool-window receiver: a merge window destroyed with the main window reaches
    // nothing half gone.
    QObject::connect(window, &QObject::destroyed, &m_windowEnds, [this] { onMergeFilesWindowClosed(); });
    m_mergeFilesWindow = window;
}

void ToolCommands::onMergeFilesWindowClosed()
{
    m_mergeFilesWindow = nullptr;
}

void ToolCommands::onMergeFilesRequested()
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
        result.dropModel();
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
        Settings own = m_host.hostSettings().clone();
        own.setBool(SettingId::FreezeHeaderRows, true);
        own.setBool(SettingId::HighlightHeaderRows, true);
        own.setInt(SettingId::NumberOfHeaderRows, 1);
        TableView* view = m_workspace.makeTableView(own, result.model);
        view->scrollToTopLeft();
        m_workspace.addTableToWorkspace(view, false);
        m_workspace.setActiveTable(view);
        view->setUndoStackClean();
        window->setStatusText(tr("Merge complete."));
        window->close();
        return;
    }

    result.dropModel();
    // The spill file is always comma-separated UTF-8 with RFC 4180 quoting and LF line ends;
    // it is read so, whatever the user's parameters for ".csv".
    const ExtensionData spill(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), LineEndingType::LF,
                              EncodingType::UTF8, ParsingStandard::RFC_4180);
    TableView* view = m_workspace.addTableFromFile(result.spill_filepath, false, spill);
    if (!view) {
        m_workspace.removeRecentFilepath(result.spill_filepath);
        QFile::remove(result.spill_filepath);
        window->setStatusText(tr("Merge failed to open result."));
        return;
    }
    m_workspace.setActiveTable(view);
    if (view->isLoading()) {
        view->setProperty(kMergeTempProperty, result.spill_filepath);
        window->setStatusText(tr("Opening merged table..."));
        return;
    }
    finishMerge(view, result.spill_filepath);
}

void ToolCommands::finishMerge(TableView* table_view, const QString& temp_filepath)
{
    if (table_view)
        m_workspace.makeTableUntitled(table_view);
    m_workspace.removeRecentFilepath(temp_filepath);
    QFile::remove(temp_filepath);
    if (MergeFilesWindow* window = mergeFilesWindow()) {
        window->setStatusText(tr("Merge complete."));
        window->close();
    }
}

// ---- Compare and reconcile window ----

void ToolCommands::compareAndReconcileColumns()
{
    openCompareColumnsWindow();
}

CompareColumnsGlue* ToolCommands::compareColumnsGlue() const
{
    return m_compareGlue;
}

void ToolCommands::openCompareColumnsWindow()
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
        host.findTable = [this](const QString& filepath) { return m_workspace.getTableView(filepath); };
        // A file that is gone or unreadable gives no table, not an empty tab under its name.
        host.openTable = [this](const QString& filepath) -> TableView* {
            const QFileInfo file(filepath);
            if (!file.isFile() || !file.isReadable())
                return nullptr;
            return m_workspace.addTableFromFile(filepath, false, false);
        };
        host.activate = [this](TableView* table) { m_workspace.setActiveTable(table); };
        m_compareGlue = new CompareColumnsGlue(std::move(host), m_host.dialogParent());
    }
    const TableView* current = currentTable();
    const QString current_path = current && current->document() ? current->document()->filePath() : QString();
    auto* window = new CompareColumnsWindow(m_host.hostSettings(), m_workspace.defaultFolder(), m_extensions,
                                            openFilePaths(), m_workspace.recentFiles().paths(),
                                            m_workspace.sideBarFilePaths(), current_path, m_host.dialogParent());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(1100, 850);
    placeCentred(window);
    m_compareGlue->attach(window);
    window->show();
    setCaptionColor(window);
}
