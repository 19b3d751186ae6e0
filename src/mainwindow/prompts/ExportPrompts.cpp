/*
 * Leads the user from the choice of tables through the format to the destination, then calls the
 * window's run. One request object, shared by the callbacks of all steps, collects the answers,
 * since each step returns before its answer arrives. The format step is kept in a member, so that
 * askWhichFormat works only after askWhichFiles has built it. Steps without a real choice are
 * skipped: the first with a single open table, the last when no chosen table has a file.
 */
#include "mainwindow/prompts/ExportPrompts.h"

#include "document/TableDocument.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/Launcher.h"
#include "view/OptionData.h"
#include "view/TableView.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// False for a null table too, which is what a QPointer yields once its table has closed.
bool hasFile(const TableView* table)
{
    return table && table->document() && !table->document()->filePath().isEmpty();
}

// The state of one export, from the first prompt to the run.
struct ExportRequest
{
    // Guarded pointers: a table closed while a prompt is open becomes null here instead of
    // dangling.
    ExportPrompts::Tables tables;
    ExchangeFormat format = ExchangeFormat::Json;
};

// One step of the chain: a prompt with fixed options whose answer goes to on_answer; the
// breadcrumbs of the earlier steps stay. again shows the step anew.
void askStep(PromptHost& host, QObject* context, const QString& prompt, std::vector<OptionData> options,
             std::function<void(Launcher*, const QString&)> on_answer, std::function<void()> again)
{
    Launcher* launcher = host.makePrompt(prompt);
    launcher->setOptions(std::move(options));
    launcher->setShowAgain(std::move(again));
    launcher->adjustHeight(0);
    // The launcher is handed to the callback because the next breadcrumb is added from it. With
    // context as receiver, the connection ends when that object is destroyed.
    QObject::connect(launcher, &Launcher::launcherResponseSignal, context,
                     [launcher, on_answer = std::move(on_answer)](QString answer) { on_answer(launcher, answer); });
    host.showPrompt(launcher);
}

} // namespace

ExportPrompts::ExportPrompts(PromptHost& host, QObject* context, Window window)
    : m_host(host)
    , m_context(context)
    , m_window(std::move(window))
{
}

bool ExportPrompts::askWhichFiles()
{
    auto request = std::make_shared<ExportRequest>();
    const std::vector<TableView*> all = m_window.tables();
    if (all.empty())
        return false;
    // Every open table is chosen at first; the answer "Current File" narrows the list later.
    for (TableView* table : all)
        request->tables.emplace_back(table);
    m_window.forgetOptions();

    // Held by itself only weakly: a shown step holds it while it can be shown anew.
    auto ask_where = std::make_shared<std::function<void()>>();
    *ask_where = [this, request, self = std::weak_ptr<std::function<void()>>(ask_where)] {
        // Counts the tables that have a file and keeps the folder of the first. With two saved
        // tables and one untitled, the count is 2, the plural option is offered and the folder
        // goes unused.
        int with_file = 0;
        QString folder;
        for (const QPointer<TableView>& table : request->tables) {
            if (hasFile(table) && with_file++ == 0)
                folder = QFileInfo(table->document()->filePath()).absolutePath();
        }
        // Without a file there is no originating folder to offer, so the export runs at once.
        if (with_file == 0) {
            m_window.forgetOptions();
            m_window.run(request->tables, request->format, false);
            return;
        }
        // Counts the untitled tables as well: one saved and one untitled table give the plural
        // prompt but the singular folder option.
        const bool one = request->tables.size() == 1;
        std::vector<OptionData> options;
        if (with_file == 1)
            options.emplace_back(tr("Originating Folder"), QDir::toNativeSeparators(folder),
                                 QStringLiteral("originating_folder"));
        else
            options.emplace_back(tr("Originating Folders"), QString(), QStringLiteral("originating_folders"));
        options.emplace_back(tr("Another Folder"), QString(), QStringLiteral("another_folder"));
        askStep(
            m_host, m_context, one ? tr("Select Where to Save the File:") : tr("Select Where to Save the Files:"),
            std::move(options),
            [this, request](Launcher*, const QString& answer) {
                m_window.forgetOptions();
                // Both spellings mean the same choice; any other answer passes false to run.
                const bool originating =
                    answer == QLatin1String("originating_folder") || answer == QLatin1String("originating_folders");
                m_window.run(request->tables, request->format, originating);
            },
            [again = self.lock()] {
                if (again)
                    (*again)();
            });
    };
    std::function<void()> ask_format = [this, request, ask_where] {
        askStep(
            m_host, m_context, tr("Select Which Format to Export to:"),
            {OptionData(tr("JSON"), QString(), QStringLiteral("JSON")),
             OptionData(tr("XML"), QString(), QStringLiteral("XML"))},
            [this, request, ask_where](Launcher* launcher, const QString& answer) {
                // Going back here runs the kept format step with the same request, so the chosen
                // tables stay as they are.
                m_host.addBreadcrumb(launcher, tr(qPrintable(answer)), [this] { askWhichFormat(); });
                request->format = answer == QLatin1String("JSON") ? ExchangeFormat::Json : ExchangeFormat::Xml;
                (*ask_where)();
            },
            [this] { askWhichFormat(); });
    };
    // Replaced by each askWhichFiles that finds a table; the copy keeps its request alive after
    // the prompts have closed.
    m_formatStep = ask_format;
    if (all.size() == 1) {
        ask_format();
        return true;
    }
    askStep(
        m_host, m_context, tr("Select Which File(s) to Export:"),
        {OptionData(tr("Current File"), QString(), QStringLiteral("Current File")),
         OptionData(tr("All Open Files"), QString(), QStringLiteral("All Open Files"))},
        [this, request, ask_format](Launcher* launcher, const QString& answer) {
            m_host.addBreadcrumb(launcher, tr(qPrintable(answer)), [this] { askWhichFiles(); });
            // The current table is looked up when the answer arrives, not when the prompt was
            // shown. The format step sees the narrowed list because it shares the request.
            if (answer == QLatin1String("Current File"))
                request->tables = {QPointer<TableView>(m_window.currentTable())};
            ask_format();
        },
        [this] { askWhichFiles(); });
    return true;
}

bool ExportPrompts::askWhichFormat()
{
    // Empty until askWhichFiles has run with at least one table open.
    if (!m_formatStep)
        return false;
    m_formatStep();
    return true;
}
