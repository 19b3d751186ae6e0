/*
 * Connects the window to file import and export. The import window is filled from the stored
 * configuration, reports the files it made, which may then be opened, and on closing has its
 * options written back for the next one. The two import questions turn the button chosen into an
 * answer for the workspace. An export starts in the prompt chain, made once and kept, which calls
 * back into exportTables; that collects the tables still open, starts a run object and lets it
 * delete itself after its last message.
 */
#include "mainwindow/handlers/ToolCommands.h"

#include "core/MainWindowConfig.h"
#include "document/TableDocument.h"
#include "io/ExportRun.h"
#include "io/ImportWindow.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/ToolShell.h"
#include "mainwindow/prompts/ExportPrompts.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QDesktopServices>
#include <QTimer>

#include <memory>

// The exchange tools of the window: the import window with its remembered options, and the
// export run after the export prompts (prompts/ExportPrompts.h).

namespace {

// Every format other than Json is named XML, so a further format would need its own case here.
QString formatName(ExchangeFormat format)
{
    return format == ExchangeFormat::Json ? QStringLiteral("JSON") : QStringLiteral("XML");
}

} // namespace

// ---- Import window ----

void ToolCommands::import()
{
    openImportWindow();
}

void ToolCommands::openImportWindow()
{
    const Settings& settings = m_host.hostSettings();
    auto* window = new ImportWindow(settings, m_workspace.defaultFolder(), m_extensions, m_host.dialogParent());
    // Stored at once, so that importFile can use the window as soon as this method returns.
    m_importWindow = window;
    window->setWindowFlag(Qt::Window);
    window->setWindowModality(Qt::WindowModal);
    window->resize(850, 600);
    placeCentred(window);
    window->show();
    setCaptionColor(window);
    const MainWindowConfig& config = m_config;
    // These are the same four values that onImportWindowClosing reads back; an option added in one
    // place has to be added in the other to be remembered.
    window->setImportOptions(config.importOptions, config.saveLocalInOriginatingDir, config.openFilesAfterImport,
                             config.preserveStructure);
    window->setSettings(settings);
    QObject::connect(
        window, &ImportWindow::filesImportedSignal, &m_windowEnds,
        [this](const QStringList& filepaths, const ExtensionData& params) { onFilesImported(filepaths, params); });
    QObject::connect(window, &ImportWindow::importWindowClosingSignal, &m_windowEnds,
                     [this] { onImportWindowClosing(); });
}

void ToolCommands::importFile(const QString& filepath)
{
    // An open window is reused, so several files offered in turn gather in one window. A new one
    // has its stored options set before the file is added.
    if (!m_importWindow)
        openImportWindow();
    m_importWindow->addLocalFile(filepath);
}

ImportWindow* ToolCommands::importWindow() const
{
    return m_importWindow;
}

void ToolCommands::onFilesImported(const QStringList& filepaths, const ExtensionData& params)
{
    // The choice is read from the window as it stands now, because m_config takes it over only on
    // closing. If the window is already gone, the files stay unopened.
    if (m_importWindow && m_importWindow->openFilesAfterImport())
        m_workspace.openFiles(filepaths, params);
}

void ToolCommands::onImportWindowClosing()
{
    if (!m_importWindow)
        return;
    // The values have to be read while the window still exists. All four are copied before the
    // shell is told, so that it does not act on a half-updated configuration.
    m_config.importOptions = m_importWindow->extensionData();
    m_config.saveLocalInOriginatingDir = m_importWindow->saveLocalInOriginatingDir();
    m_config.openFilesAfterImport = m_importWindow->openFilesAfterImport();
    m_config.preserveStructure = m_importWindow->preserveStructure();
    m_shell.updateConfig();
}

namespace {

// Shared by both import questions, so that a list of one file is worded like a single file. As a
// free function it calls tr through ToolCommands to stay in that class's translation context. For
// Json the first line reads "This appears to be a JSON file."
QString oneFileImportText(ExchangeFormat format)
{
    return ToolCommands::tr("This appears to be a %1 file.").arg(formatName(format)) + QLatin1Char('\n') +
           ToolCommands::tr("Would you like to import it?");
}

} // namespace

OpeningQuestions::ImportAnswer
ToolCommands::askImportTogether(const std::vector<OpeningQuestions::ImportableFile>& files)
{
    Question question;
    if (files.size() == 1) {
        question.text = oneFileImportText(files.front().format);
    } else {
        QStringList lines;
        // Gives lines such as "a.json (JSON)". The two-argument arg() fills both places in one
        // pass, so a "%2" inside a file's path is left alone; two chained calls would replace it.
        for (const OpeningQuestions::ImportableFile& file : files)
            lines << QStringLiteral("%1 (%2)").arg(file.path, formatName(file.format));
        question.text =
            tr("The following files are importable.") + QLatin1Char('\n') + tr("Would you like to import them?");
        question.informativeText = lines.join(QLatin1Char('\n'));
    }
    question.buttons = {{tr("&Import"), QMessageBox::AcceptRole}, {tr("Do&n't Import"), QMessageBox::AcceptRole}};
    // The answer is compared by the button's place in the list, so the order above matters. Any
    // result but 0 opens the files as tables; this question has no answer that skips them.
    return askQuestion(m_host.dialogParent(), question) == 0 ? OpeningQuestions::ImportAnswer::Import
                                                             : OpeningQuestions::ImportAnswer::OpenAsTable;
}

OpeningQuestions::ImportAnswer ToolCommands::askImport(ExchangeFormat format)
{
    Question question;
    question.text = oneFileImportText(format);
    question.buttons = {{tr("&Import"), QMessageBox::AcceptRole},
                        {tr("Do&n't Import"), QMessageBox::AcceptRole},
                        {tr("&Cancel"), QMessageBox::DestructiveRole}};
    // The cases follow the order of the buttons. Cancel, at place 2, falls under default together
    // with any other result, so the file is left out unless one of the first two was chosen.
    switch (askQuestion(m_host.dialogParent(), question)) {
    case 0:
        return OpeningQuestions::ImportAnswer::Import;
    case 1:
        return OpeningQuestions::ImportAnswer::OpenAsTable;
    default:
        return OpeningQuestions::ImportAnswer::Skip;
    }
}

// ---- Export prompts ----

bool ToolCommands::exportFiles()
{
    return askExportWhichFiles();
}

ExportPrompts& ToolCommands::exportPrompts()
{
    // Made on first use and kept, so that the questions about files and format go to the same
    // object. Its callbacks fetch the tables and the current table when called, so they do not go
    // stale between exports.
    if (!m_exportPrompts) {
        ExportPrompts::Window window;
        window.tables = [this] { return m_workspace.getAllTableViews(); };
        window.currentTable = [this] { return currentTable(); };
        window.forgetOptions = [this] { forgetPromptOptions(); };
        window.run = [this](const ExportPrompts::Tables& tables, ExchangeFormat format, bool to_originating_folders) {
            exportTables(tables, format, to_originating_folders);
        };
        m_exportPrompts = std::make_unique<ExportPrompts>(m_host.promptHost(), &m_windowEnds, std::move(window));
    }
    return *m_exportPrompts;
}

bool ToolCommands::askExportWhichFiles()
{
    return exportPrompts().askWhichFiles();
}

bool ToolCommands::askExportWhichFormat()
{
    return exportPrompts().askWhichFormat();
}

void ToolCommands::exportTables(const std::vector<QPointer<TableView>>& tables, ExchangeFormat format,
                                bool to_originating_folders)
{
    m_host.promptHost().closeLauncher();
    std::vector<ExportTable> rows;
    std::vector<QPointer<TableView>> views;
    for (const QPointer<TableView>& table : tables) {
        // A table may have been closed since it was chosen, which turns its QPointer null; such a
        // table, or one without a document, is left out without a message.
        const TableDocument* document = table ? table->document() : nullptr;
        if (!document)
            continue;
        rows.push_back(ExportTable{document->model(), document->format().lineEnding, document->filePath()});
        // Filled in step with rows, so that one index names the same table in both. If the second
        // of three tables has closed, index 1 is the third table here, while in the tables
        // argument it is still the closed one.
        views.push_back(table);
    }
    if (rows.empty())
        return;
    // The run lives until its completion message has been shown; the window's end ends it too.
    auto* run = new ExportRun(format, to_originating_folders, m_workspace.defaultFolder(), &m_windowEnds);
    run->setDialogParent(m_host.dialogParent());
    // Only the tables with a file are reported; an export of unsaved tables alone shows nothing.
    bool any_with_file = false;
    // Worked out now and captured by value, because the lambda below may run after the local rows
    // are gone.
    for (const ExportTable& row : rows)
        any_with_file = any_with_file || !row.filePath.isEmpty();
    // The run is deleted with deleteLater and not directly, because this code runs inside a signal
    // the run itself is sending.
    QObject::connect(run, &ExportRun::finishedSignal, run, [run, any_with_file] {
        if (!any_with_file) {
            run->deleteLater();
            return;
        }
        // With the run as context the timer does not fire once the run has been destroyed, so the
        // pointer in the lambda stays valid when it is used.
        QTimer::singleShot(20, run, [run] {
            run->showCompletionMessage([](const QUrl& url) { return QDesktopServices::openUrl(url); });
            run->deleteLater();
        });
    });
    run->run(rows, [this, &views](int i) {
        if (views[size_t(i)])
            m_workspace.setActiveTable(views[size_t(i)]);
    });
}
