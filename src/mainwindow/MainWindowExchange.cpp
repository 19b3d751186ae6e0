/*
 * Moves tables between the program's own files and other formats, and on to paper. Importing fills
 * one window from m_config and writes its options back when it closes; files found importable on
 * opening are offered to that window first. Exporting is a chain of prompts whose closures share
 * one request, and the last answer starts the run. The prompts do not block, so tables are held by
 * guarded pointers and tested again before use. Print settings also travel from m_config to the
 * dialog and back.
 */
#include "mainwindow/MainWindow.h"

#include "io/ExportRun.h"
#include "io/ImportWindow.h"
#include "model/TableModel.h"
#include "print/PrintDialog.h"
#include "view/Launcher.h"
#include "view/OptionData.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"
#include "widgets/WindowCaption.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <memory>

// The exchange tools of the window: the import window with its remembered options, the chain
// of export prompts (which tables, which format, where) before the export run, and the print
// window with its remembered print settings.

// ---- Import window ----

void MainWindow::openImportWindow()
{
    // The main window is the Qt parent, so the import window is destroyed with it at the latest.
    auto* window = new ImportWindow(m_settings, m_defaultFolder, m_extensionOptions, this);
    m_importWindow = window;
    window->setWindowFlag(Qt::Window);
    // Blocks input to this window while the import window is open, but not to unrelated windows.
    window->setWindowModality(Qt::WindowModal);
    window->resize(850, 600);
    placeCentred(window);
    window->show();
    setWindowCaptionColor(window, m_settings.getTheme().Background1Color);
    // The same four values are read back in onImportWindowClosing; an option added here has to be
    // added there too, or it is forgotten between two imports.
    window->setImportOptions(m_config.importOptions, m_config.saveLocalInOriginatingDir,
                             m_config.openFilesAfterImport, m_config.preserveStructure);
    window->setSettings(m_settings);
    connect(window, &ImportWindow::filesImportedSignal, this, &MainWindow::onFilesImported);
    connect(window, &ImportWindow::importWindowClosingSignal, this, &MainWindow::onImportWindowClosing);
}

void MainWindow::importFile(const QString& filepath)
{
    // An import window that is already there is used again, so several files offered in one go
    // gather in a single window.
    if (!m_importWindow)
        openImportWindow();
    m_importWindow->addLocalFile(filepath);
}

ImportWindow* MainWindow::importWindow() const
{
    return m_importWindow;
}

void MainWindow::onFilesImported(QStringList filepaths, ExtensionData params)
{
    // The choice is read when the import is done, so a change made while the window was open still
    // counts.
    if (m_importWindow && m_importWindow->openFilesAfterImport())
        openFiles(filepaths, params);
}

void MainWindow::onImportWindowClosing()
{
    if (!m_importWindow)
        return;
    // The options are read while the window still exists, then stored in one go by updateConfig.
    m_config.importOptions = m_importWindow->extensionData();
    m_config.saveLocalInOriginatingDir = m_importWindow->saveLocalInOriginatingDir();
    m_config.openFilesAfterImport = m_importWindow->openFilesAfterImport();
    m_config.preserveStructure = m_importWindow->preserveStructure();
    updateConfig();
}

namespace {

// Whatever is not Json is named XML, None included, so callers sort out None before they ask for a
// name.
QString formatName(ExchangeFormat format)
{
    return format == ExchangeFormat::Json ? QStringLiteral("JSON") : QStringLiteral("XML");
}

} // namespace

// Returns the paths that are still to be opened as they are. If a.csv is no exchange file and
// b.json is detected as JSON, accepting the question sends b.json to the import window and returns
// a.csv; declining returns both.
QStringList MainWindow::handleImportableFiles(QStringList filepath_list)
{
    QStringList importable;
    QStringList lines;
    for (const QString& path : filepath_list) {
        const ExchangeFormat format = ImportWindow::detectFileType(path);
        if (format == ExchangeFormat::None)
            continue;
        importable << path;
        lines << QStringLiteral("%1 (%2)").arg(path, formatName(format));
    }
    if (importable.isEmpty())
        return filepath_list;
    Question question;
    if (importable.size() == 1) {
        question.text = tr("This appears to be a %1 file.").arg(formatName(ImportWindow::detectFileType(importable[0]))) +
                        QLatin1Char('\n') + tr("Would you like to import it?");
    } else {
        question.text = tr("The following files are importable.") + QLatin1Char('\n') + tr("Would you like to import them?");
        question.informativeText = lines.join(QLatin1Char('\n'));
    }
    question.buttons = {{tr("&Import"), QMessageBox::AcceptRole}, {tr("Do&n't Import"), QMessageBox::AcceptRole}};
    // The answer is the index of the button, so anything but the first one leaves the list as it
    // came.
    if (askQuestion(this, question) != 0)
        return filepath_list;
    for (const QString& path : importable) {
        // Removes one entry per importable entry. A path listed twice is in both lists twice, so
        // both of its entries go. The loop runs over the separate list, which keeps the removal
        // from disturbing it.
        filepath_list.removeOne(path);
        importFile(path);
    }
    return filepath_list;
}

QStringList MainWindow::askImportEach(QStringList filepath_list)
{
    // The per-file question of the form with parameters, asked for every file up front.
    QStringList kept;
    for (const QString& path : filepath_list) {
        const ExchangeFormat format = ImportWindow::detectFileType(path);
        // Files of no exchange format and files already open in the pane pass through without a
        // question.
        if (format == ExchangeFormat::None || m_pane->findTableView(path)) {
            kept << path;
            continue;
        }
        Question question;
        question.text = tr("This appears to be a %1 file.").arg(formatName(format)) + QLatin1Char('\n') +
                        tr("Would you like to import it?");
        question.buttons = {{tr("&Import"), QMessageBox::AcceptRole},
                            {tr("Do&n't Import"), QMessageBox::AcceptRole},
                            {tr("&Cancel"), QMessageBox::DestructiveRole}};
        // Import takes the file out of the result and Don't Import keeps it. Cancel does neither:
        // this file is dropped, and the loop goes on to the next one.
        const int answer = askQuestion(this, question);
        if (answer == 0)
            importFile(path);
        else if (answer == 1)
            kept << path;
    }
    return kept;
}

bool MainWindow::commandImport()
{
    openImportWindow();
    return true;
}

// ---- Print window ----

QWidget* MainWindow::makePrintWindow(TableView* table, bool export_mode)
{
    auto* dialog = new PrintDialog(table, export_mode, m_config.printSettings);
    // Through the tool-window receiver: the window closes when its table goes, which may be
    // while this window is half destroyed.
    connect(dialog, &PrintDialog::printDialogClosingSignal, &m_toolWindowEnds,
            [this, dialog] { onPrintDialogClosing(dialog); });
    return dialog;
}

void MainWindow::onPrintDialogClosing(PrintDialog* dialog)
{
    if (!dialog)
        return;
    // The next line replaces the whole settings object, so the printer name has to be saved before
    // it.
    const QString printer = m_config.printSettings.printerName;
    m_config.printSettings = dialog->printSettings();
    // The export window's PDF printer is no choice of a printer.
    if (dialog->exportMode())
        m_config.printSettings.printerName = printer;
}

// ---- Export prompts ----

namespace {

// The state of one export, from the first prompt to the completion message.
struct ExportRequest
{
    // Guarded, because the user can close a table between two prompts; such an entry turns null
    // and is skipped.
    std::vector<QPointer<TableView>> tables;
    ExchangeFormat format = ExchangeFormat::Json;
    int withFile = 0;
};

} // namespace

// One step of the chain: a prompt with fixed options whose answer goes to on_answer; the
// breadcrumbs of the earlier steps stay.
static void askExportStep(MainWindow* window, const QString& prompt, std::vector<OptionData> options,
                          std::function<void(Launcher*, const QString&)> on_answer)
{
    // The prompt gets its options, height and connection before it is shown. The handler also
    // receives the launcher, so that a step can add its breadcrumb to it.
    Launcher* launcher = window->makePrompt(prompt);
    launcher->setOptions(std::move(options));
    launcher->adjustHeight(0);
    QObject::connect(launcher, &Launcher::launcherResponseSignal, window,
                     [launcher, on_answer = std::move(on_answer)](QString answer) { on_answer(launcher, answer); });
    window->showPrompt(launcher);
}

// Builds the chain from its end: where to save, then the format, then which files. With a single
// table the first question is left out, and without a table with a file the last one is. False
// means that no table is open; true says that the chain has started, not that anything was
// exported.
bool MainWindow::onExportWhichFilesPrompt()
{
    // This method returns before the first answer arrives, so the closures share ownership of the
    // request and keep it alive.
    auto request = std::make_shared<ExportRequest>();
    const std::vector<TableView*> all = getAllTableViews();
    if (all.empty())
        return false;
    for (TableView* table : all) {
        request->tables.emplace_back(table);
        request->withFile += hasFilepath(table) ? 1 : 0;
    }
    m_pane->clearPrevOptionList();

    auto ask_where = [this, request] {
        int with_file = 0;
        QString folder;
        // Counted again at this step, since tables may have closed since the start. The folder of
        // the first table with a file is remembered, but it is shown only if that table is the
        // sole one.
        for (const QPointer<TableView>& table : request->tables) {
            if (table && hasFilepath(table)) {
                if (with_file++ == 0)
                    folder = QFileInfo(table->tableModel()->getFilePath()).absolutePath();
            }
        }
        // Tables that were never saved have no originating folder, so there is nothing to ask.
        if (with_file == 0) {
            m_pane->clearPrevOptionList();
            exportTables(request->tables, request->format, false);
            return;
        }
        // This counts the chosen tables, not those with a file. With two tables of which one is
        // saved, the option reads "Originating Folder" while the prompt speaks of files in the
        // plural.
        const bool one = request->tables.size() == 1;
        std::vector<OptionData> options;
        if (with_file == 1)
            options.emplace_back(tr("Originating Folder"), QDir::toNativeSeparators(folder),
                                 QStringLiteral("originating_folder"));
        else
            options.emplace_back(tr("Originating Folders"), QString(), QStringLiteral("originating_folders"));
        options.emplace_back(tr("Another Folder"), QString(), QStringLiteral("another_folder"));
        askExportStep(this, one ? tr("Select Where to Save the File:") : tr("Select Where to Save the Files:"),
                      std::move(options), [this, request](Launcher*, const QString& answer) {
                          m_pane->clearPrevOptionList();
                          const bool originating = answer == QLatin1String("originating_folder") ||
                                                   answer == QLatin1String("originating_folders");
                          exportTables(request->tables, request->format, originating);
                      });
    };
    std::function<void()> ask_format = [this, request, ask_where] {
        askExportStep(this, tr("Select Which Format to Export to:"),
                      {OptionData(tr("JSON"), QString(), QStringLiteral("JSON")),
                       OptionData(tr("XML"), QString(), QStringLiteral("XML"))},
                      [this, request, ask_where](Launcher* launcher, const QString& answer) {
                          addBreadcrumb(launcher, tr(qPrintable(answer)), [this] { onExportWhichFormatPrompt(); });
                          // Any answer other than JSON selects XML.
                          request->format =
                              answer == QLatin1String("JSON") ? ExchangeFormat::Json : ExchangeFormat::Xml;
                          ask_where();
                      });
    };
    // Kept in a member so that the format breadcrumb can open this step again. It holds the
    // request too, so the chosen tables stay remembered until another export replaces the step.
    m_exportFormatStep = ask_format;
    if (all.size() == 1) {
        ask_format();
        return true;
    }
    askExportStep(this, tr("Select Which File(s) to Export:"),
                  {OptionData(tr("Current File"), QString(), QStringLiteral("Current File")),
                   OptionData(tr("All Open Files"), QString(), QStringLiteral("All Open Files"))},
                  [this, request, ask_format](Launcher* launcher, const QString& answer) {
                      addBreadcrumb(launcher, tr(qPrintable(answer)), [this] { onExportWhichFilesPrompt(); });
                      // The table is the one current at the moment of the answer. For all open
                      // files the request keeps the tables gathered when the chain began.
                      if (answer == QLatin1String("Current File")) {
                          request->tables = {QPointer<TableView>(currentTable())};
                          request->withFile = hasFilepath(currentTable()) ? 1 : 0;
                      }
                      ask_format();
                  });
    return true;
}

bool MainWindow::onExportWhichFormatPrompt()
{
    // The format step again, for the tables chosen before (its breadcrumb reopens it).
    if (!m_exportFormatStep)
        return false;
    m_exportFormatStep();
    return true;
}

void MainWindow::exportTables(const std::vector<QPointer<TableView>>& tables, ExchangeFormat format,
                              bool to_originating_folders)
{
    closeLauncher();
    std::vector<ExportTable> rows;
    std::vector<QPointer<TableView>> views;
    for (const QPointer<TableView>& table : tables) {
        if (!table || !table->tableModel())
            continue;
        // Both vectors grow together, so an index into the rows names the same table in the views.
        rows.push_back(ExportTable{table->tableModel(), table->tableModel()->getLineEnding(),
                                   table->tableModel()->getFilePath()});
        views.push_back(table);
    }
    if (rows.empty())
        return;
    auto run = std::make_shared<ExportRun>(format, to_originating_folders, m_defaultFolder);
    // The callback makes the table of row i active. It refers to a local vector, so it may be
    // called only while this method runs.
    run->run(rows, [this, &views](int i) {
        if (views[size_t(i)])
            setActiveTable(views[size_t(i)]);
    });
    // Only the tables with a file are reported; an export of unsaved tables alone shows nothing.
    bool any_with_file = false;
    for (const ExportTable& row : rows)
        any_with_file = any_with_file || !row.filePath.isEmpty();
    if (!any_with_file)
        return;
    // The timer's closure holds the run until the message has been shown. With this window as the
    // context object, Qt drops the call if the window is gone by then.
    QTimer::singleShot(20, this, [run] {
        run->showCompletionMessage([](const QUrl& url) { return QDesktopServices::openUrl(url); });
    });
}

bool MainWindow::commandExport()
{
    return onExportWhichFilesPrompt();
}
