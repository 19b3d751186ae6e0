#pragma once

#include "core/ExtensionData.h"
#include "io/ImportSource.h"
#include "mainwindow/workspace/OpeningQuestions.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CommandHost;
class CompareColumnsGlue;
class ExportPrompts;
class ImportWindow;
class MergeFilesWindow;
class OutsideChanges;
class PrintDialog;
class QStackedWidget;
class QWidget;
class TableView;
class ToolShell;
class Workspace;
struct AnalysisOptions;
struct MainWindowConfig;

// The Tools commands, the user's command-line commands and the File commands that open tool
// windows (print, split, merge, compare, import, export), with the state of those windows.
// They hand the windows a table and the window's settings; the open tables and files they take
// from the Workspace, the window's shell they reach through CommandHost and ToolShell
// (hosts/ToolShell.h). The analysis launchers need a target table and then work on the current
// one: the path of the command only decides whether they run.
class ToolCommands
{
    Q_DECLARE_TR_FUNCTIONS(ToolCommands)

public:
    // The window's registries and the outside-change handling, which defers a change of a
    // printed table's file, are held by reference: they outlive the handler.
    ToolCommands(CommandHost& host, ToolShell& shell, Workspace& workspace, OutsideChanges& outside_changes,
                 MainWindowConfig& config, const ExtensionDataVec& extensions, const AnalysisOptions& analysis);
    ~ToolCommands();
    ToolCommands(const ToolCommands&) = delete;
    ToolCommands& operator=(const ToolCommands&) = delete;

    // ---- The file analysis window: one window of the tables' analysis pages, showing the
    //      current table's (ToolCommands.cpp) ----
    void showFileAnalysisWindow();
    // Shows the current table's page when the window is open.
    void showCurrentFileAnalysis();
    QWidget* fileAnalysisContainer() const;
    // Titles the window with the name of the table it shows, in the language in effect.
    void titleFileAnalysisWindow();
    // Deletes the analysis pages that are not in the closed window.
    void discardAnalysisPages(const QObject* closed_window);
    // The analyses of the analysis window, each a method of the table.
    enum class Analysis {
        StatisticsSelectedColumns,
        StatisticsAllColumns,
        StatisticsSelectedCells,
        StatisticsSelectedCellsByColumn,
        ColumnAnalysisSelectedColumns,
        ColumnAnalysisAllColumns,
        UniqueValuesSelectedColumn,
        PivotTable,
        Chart,
    };
    // Opens the analysis window on the current table and runs the analysis there.
    void runAnalysis(Analysis analysis);

    // ---- Tools: file analysis ----
    void openFileAnalysisWindow(TableView& target);
    // The analysis commands: runAnalysis(analysis), once the command has a target.
    void runAnalysis(TableView& target, Analysis analysis);

    // ---- Tools: terminal, command-line commands, column lookup, bottom panel ----
    // Needs no table: the terminal opens in the folder of the current one, if any.
    bool terminal();
    bool addCliCommand(TableView& target);
    bool editCliCommand(TableView& target);
    bool duplicateCliCommand(TableView& target);
    bool runCliCommand(TableView& target);
    bool runCliCommandAt(int command_index);
    bool removeCliCommand(TableView& target);
    // The page's edit buttons and its duplicate button, on the current table.
    bool editCliCommandField(int command_index, int column);
    bool duplicateCliCommandAt(int command_index);
    bool columnLookup(TableView& target);
    bool askColumnLookup();
    void compareAndReconcileColumns();
    void toggleShowBottomPanel();

    // ---- File commands that open tool windows (ToolCommandsFileTools.cpp). Print and Export
    //      to PDF need a target and then open the print window of the active table. ----
    bool print(TableView& target);
    bool exportToPdf(TableView& target);
    void splitFile(TableView& target);
    void mergeFiles();

    // ---- Print window ----
    using PrintWindowMaker = std::function<QWidget*(TableView* table, bool export_mode)>;
    void setPrintWindowMaker(PrintWindowMaker maker);
    // The print (false) or export-to-PDF (true) window of the active table, after the question
    // about a large table; false when it did not open.
    bool openPrintDialog(bool export_mode);

    // ---- Merge window: its result becomes a new untitled table ----
    void openMergeFilesWindow();
    MergeFilesWindow* mergeFilesWindow() const;
    void onMergeFilesRequested();
    void onMergeFilesWindowClosed();
    // Makes the table of a spilled merge result an untitled table and deletes the spill file.
    void finishMerge(TableView* table_view, const QString& temp_filepath);

    // ---- Compare and reconcile window: the glue keeps its sides, edits and history; it is
    //      made with the first window ----
    void openCompareColumnsWindow();
    CompareColumnsGlue* compareColumnsGlue() const;

    // ---- Import window and export prompts (ToolCommandsExchange.cpp) ----
    void import();
    // "export" is a keyword: the Export command's method.
    bool exportFiles();
    void openImportWindow();
    // Offers the file to the import window, opened first when there is none.
    void importFile(const QString& filepath);
    ImportWindow* importWindow() const;
    void onFilesImported(const QStringList& filepaths, const ExtensionData& params);
    void onImportWindowClosing();
    // The boxes of the workspace's import offer, which the window answers with (setting
    // "Detect Imported File Type Upon Opening File"): one box for the JSON and XML files of a
    // list ("&Import" or "Do&n't Import"), or one for a file, which "&Cancel" leaves out.
    OpeningQuestions::ImportAnswer askImportTogether(const std::vector<OpeningQuestions::ImportableFile>& files);
    OpeningQuestions::ImportAnswer askImport(ExchangeFormat format);
    // The chain of export prompts: which tables, which format, where (prompts/ExportPrompts.h).
    bool askExportWhichFiles();
    bool askExportWhichFormat();
    // The export run of the chosen tables: the folder and file names it asks, the conversions
    // (large tables on a worker, behind the progress dialog), and 20 ms after they ended the
    // completion message.
    void exportTables(const std::vector<QPointer<TableView>>& tables, ExchangeFormat format,
                      bool to_originating_folders);

private:
    TableView* currentTable() const;
    void placeCentred(QWidget* tool) const;
    void setCaptionColor(QWidget* window) const;
    // False, with none_text as a toast when the list is empty, unless commands are listed.
    bool cliCommandsListed(const QString& none_text);
    // "&Open" (true) or "Do&n't Open" to the large-table question; true without a question
    // for a table small enough to print at once.
    bool confirmLargeTablePrint(bool export_mode);
    // The print window of the print floor, holding the window's print settings.
    QWidget* makePrintWindow(TableView* table, bool export_mode);
    // Keeps the settings of a closing print or export window for the next one.
    void onPrintDialogClosing(PrintDialog* dialog);
    // The export chain, made with the first export.
    ExportPrompts& exportPrompts();
    // The paths of the open tables that show a file.
    QStringList openFilePaths() const;
    // Brings the file's table to the front, opening the file first when no table shows it;
    // null when it did not open (the window says why).
    TableView* showFileTable(const QString& filepath);
    // The options the last prompt showed go, so that the next prompt does not reuse them.
    void forgetPromptOptions();

    CommandHost& m_host;
    ToolShell& m_shell;
    Workspace& m_workspace;
    OutsideChanges& m_outsideChanges;
    MainWindowConfig& m_config;
    const ExtensionDataVec& m_extensions;
    const AnalysisOptions& m_analysis;
    QPointer<QStackedWidget> m_fileAnalysisWindow;
    QString m_fileAnalysisName; // of the table the analysis window shows
    PrintWindowMaker m_printWindowMaker;
    QPointer<MergeFilesWindow> m_mergeFilesWindow;
    CompareColumnsGlue* m_compareGlue = nullptr;
    QPointer<ImportWindow> m_importWindow;
    std::unique_ptr<ExportPrompts> m_exportPrompts;
    // Receives the ends of the tool windows: it goes with the handler, before the window's
    // children, so that no end reaches a window half gone.
    QObject m_windowEnds;
};
