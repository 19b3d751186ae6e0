#pragma once

#include "core/FileParameters.h"
#include "io/ExportJobs.h"
#include "io/ImportSource.h"
#include "model/TableModel.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ExportWorker;
class ProgressDialog;
class QWidget;

// One table to export: its model, the line ending of its file and its file's path (empty for a
// table never saved).
struct ExportTable
{
    TableModel* model = nullptr;
    LineEndingType lineEnding = LineEndingType::LF;
    QString filePath;
};

// The export of one or more tables as JSON or XML files: the folder to write into (asked
// unless each file goes beside its table's own file), a file name for each table that has no
// file, a question before existing files are overwritten, one conversion per table, and the
// message that lists what was exported, what failed and what was cancelled.
//
// Tables of at least kWorkerCells cells in all are converted on a worker thread behind the
// progress dialog, whose Cancel stops the run at the next block of rows; the dialog keeps input
// away from the windows and the tables refuse edits and loads (TableModel::BusyScope) until the
// worker has ended. Smaller ones take a moment and are converted at once.
class ExportRun : public QObject
{
    Q_OBJECT

public:
    using Outcome = ExportOutcome;
    static constexpr qint64 kWorkerCells = 100000;

    ExportRun(ExchangeFormat format, bool toOriginatingFolders, QString defaultFolder, QObject* parent = nullptr);
    // Stops a worker still running and waits for it.
    ~ExportRun() override;

    // The window the progress dialog is centred on.
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }
    // Asks, then converts; finishedSignal follows once the conversions ended (at once when there
    // was nothing to convert or the tables were small). activate(i) is called before the file
    // name of table i (one without a file) is asked.
    void run(const std::vector<ExportTable>& tables, const std::function<void(int)>& activate = {});
    bool isRunning() const { return m_running; }
    const std::vector<Outcome>& outcomes() const { return m_outcomes; }
    // The target name of a table with a file: its base name (up to the first dot) and ".json"
    // or ".xml".
    QString targetName(const QString& filePath) const;

    // The completion message (nothing when nothing was tried); the folders of the written files
    // are opened with open while its box stays ticked.
    void showCompletionMessage(const std::function<bool(const QUrl&)>& open);

signals:
    void finishedSignal();

private:
    QString extension() const;
    // The targets of the tables (empty: not exported), after the folder and file dialogs and the
    // overwrite question; none when the folder dialog was cancelled.
    std::vector<QString> askTargets(const std::vector<ExportTable>& tables, const std::function<void(int)>& activate);
    void startWorker(const ExportRequest& request);
    void showProgressDialog();
    void closeProgressDialog();
    void onWorkerProgress(float proportion);
    void onProgressCanceled();
    void onConversionsFinished(const ExportResult& result);

    ExchangeFormat m_format;
    bool m_toOriginatingFolders;
    QString m_defaultFolder;
    std::vector<ExportTable> m_tables;
    std::vector<Outcome> m_outcomes;

    QPointer<QWidget> m_dialogParent;
    QPointer<ProgressDialog> m_dialog; // the window it is centred on may go first
    QThread m_thread;
    ExportWorker* m_worker = nullptr;
    std::shared_ptr<bool> m_cancelFlag = std::make_shared<bool>(false);
    std::shared_ptr<QMutex> m_cancelMutex = std::make_shared<QMutex>();
    // The tables the worker reads, held busy while it runs; a table gone meanwhile is let go.
    std::vector<std::pair<QPointer<TableModel>, std::unique_ptr<TableModel::BusyScope>>> m_busy;
    bool m_running = false;
};
