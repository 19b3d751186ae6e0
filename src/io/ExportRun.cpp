/*
 * Asks where each table is to go, has the tables converted and tells the user how it went. run
 * turns the targets chosen in askTargets into jobs and converts them in place when they have few
 * cells, or on a worker thread otherwise. Both ways end in onConversionsFinished, which keeps the
 * outcomes and emits finishedSignal; showCompletionMessage reads them from there. The worker is
 * stopped through a cancel flag that it shares with this object and that is set under
 * m_cancelMutex.
 */
#include "io/ExportRun.h"

#include "io/ExportWorker.h"
#include "io/OverwriteQuestion.h"
#include "widgets/MsgBox.h"
#include "widgets/ProgressDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMutexLocker>

ExportRun::ExportRun(ExchangeFormat format, bool toOriginatingFolders, QString defaultFolder, QObject* parent)
    : QObject(parent),
      m_format(format),
      m_toOriginatingFolders(toOriginatingFolders),
      m_defaultFolder(std::move(defaultFolder))
{
}

QString ExportRun::extension() const
{
    return m_format == ExchangeFormat::Json ? QStringLiteral(".json") : QStringLiteral(".xml");
}

QString ExportRun::targetName(const QString& filePath) const
{
    // baseName stops at the first dot, so "a.b.csv" becomes "a.json". Files that differ only after
    // that dot get the same name in one folder, and runExport then refuses the later one.
    return QFileInfo(filePath).baseName() + extension();
}

// Returns one target per table, at the table's index, where an empty one means that the table is
// not exported. Cancelling the folder dialog returns no targets at all.
std::vector<QString> ExportRun::askTargets(const std::vector<ExportTable>& tables,
                                           const std::function<void(int)>& activate)
{
    int withFile = 0;
    QString start;
    for (const ExportTable& t : tables) {
        if (!t.filePath.isEmpty()) {
            // The dialogs start in the folder of the first table that has a file.
            if (withFile == 0)
                start = QFileInfo(t.filePath).absolutePath();
            ++withFile;
        }
    }
    if (start.isEmpty())
        start = m_defaultFolder;

    QString chosen;
    if (!m_toOriginatingFolders && withFile > 0) {
        chosen = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Save to Folder"), start,
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (chosen.isEmpty())
            return {}; // cancelling the folder ends the whole export
    }
    const QString filter = m_format == ExchangeFormat::Json ? QStringLiteral("JSON File (*.json);;All Files (*.*)")
                                                            : QStringLiteral("XML File (*.xml);;All Files (*.*)");
    const QString suggested =
        QDir(chosen.isEmpty() ? start : chosen).filePath(QStringLiteral("untitled") + extension());

    // Targets in the order of the tables.
    std::vector<QString> targets(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!tables[i].filePath.isEmpty())
            continue;
        if (activate)
            activate(int(i));
        // Cancelling this dialog gives an empty target, which leaves out this table only.
        targets[i] = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Export Unsaved File"), suggested, filter);
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (tables[i].filePath.isEmpty())
            continue;
        const QString folder = m_toOriginatingFolders ? QFileInfo(tables[i].filePath).absolutePath() : chosen;
        targets[i] = QDir(folder).filePath(targetName(tables[i].filePath));
    }

    QStringList existing;
    for (const QString& target : targets)
        if (!target.isEmpty() && QFile::exists(target) && !existing.contains(target))
            existing << target;
    // The question is asked once for all existing files. Refusing it drops just those targets, and
    // the new files are still written.
    if (!existing.isEmpty() && !askToOverwrite(existing))
        for (QString& target : targets)
            if (existing.contains(target))
                target.clear();
    return targets;
}

void ExportRun::run(const std::vector<ExportTable>& tables, const std::function<void(int)>& activate)
{
    if (m_running)
        return;
    // Kept for the whole run, because jobs and outcomes refer to their table by its index here.
    m_tables = tables;
    m_outcomes.clear();
    const std::vector<QString> targets = askTargets(tables, activate);
    ExportRequest request{m_format, {}};
    qint64 cells = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].isEmpty() || !tables[i].model)
            continue;
        // The index is passed along because skipped tables leave gaps: if the second of three has
        // no target, the two jobs carry tables 0 and 2.
        request.jobs.push_back(ExportJob{tables[i].model, tables[i].lineEnding, targets[i], int(i)});
        cells += exportCells(request.jobs.back());
    }
    if (cells < kWorkerCells)
        onConversionsFinished(runExport(request, {}));
    else
        startWorker(request);
}

void ExportRun::startWorker(const ExportRequest& request)
{
    m_running = true;
    for (const ExportJob& job : request.jobs) {
        TableModel* model = m_tables[std::size_t(job.table)].model;
        // Taken before the conversion is queued, so that every exported model is marked busy by
        // the time the worker reads it. onConversionsFinished lets the scopes go.
        m_busy.emplace_back(model, std::make_unique<TableModel::BusyScope>(*model));
    }
    // The worker and its thread are made for the first large run and used again by later ones.
    if (!m_worker) {
        // Queued signals copy their arguments between threads, for which Qt must know the types by
        // name.
        qRegisterMetaType<ExportRequest>("ExportRequest");
        qRegisterMetaType<ExportResult>("ExportResult");
        m_worker = new ExportWorker(m_cancelFlag, m_cancelMutex);
        m_worker->moveToThread(&m_thread);
        // The worker lives in the thread, so it is deleted when the thread ends and not by the
        // destructor.
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        connect(m_worker, &Worker::updateProgressSignal, this, &ExportRun::onWorkerProgress, Qt::QueuedConnection);
        connect(m_worker, &ExportWorker::finishedSignal, this, &ExportRun::onConversionsFinished, Qt::QueuedConnection);
        m_thread.start();
    }
    showProgressDialog();
    // With the worker as context the call runs in its thread, on its own copy of the request.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, request] { worker->executeExport(request); }, Qt::QueuedConnection);
}

ExportRun::~ExportRun()
{
    {
        // The flag comes first: quit takes effect only once the worker is back in its event loop,
        // so wait would otherwise last until the whole export is done.
        QMutexLocker lock(m_cancelMutex.get());
        *m_cancelFlag = true;
    }
    m_thread.quit();
    m_thread.wait();
    closeProgressDialog();
    for (auto& [model, scope] : m_busy)
        if (!model)
            (void)scope.release(); // its table is gone: nothing to restore
}

void ExportRun::showProgressDialog()
{
    m_dialog = new ProgressDialog(tr("Exporting..."), tr("Cancel"), 0, 100, false, m_dialogParent);
    // After a cancel the dialog stays until the worker has answered, and onConversionsFinished
    // closes it.
    m_dialog->keepOpenOnCancel();
    connect(m_dialog, &QProgressDialog::canceled, this, &ExportRun::onProgressCanceled);
    m_dialog->setValue(0);
    m_dialog->show();
}

void ExportRun::closeProgressDialog()
{
    if (!m_dialog)
        return;
    ProgressDialog* dialog = m_dialog.data();
    m_dialog = nullptr;
    // Closing a QProgressDialog emits canceled, which would set the cancel flag although nobody
    // pressed the button.
    disconnect(dialog, nullptr, this, nullptr);
    dialog->close();
    delete dialog;
}

void ExportRun::onWorkerProgress(float proportion)
{
    if (m_dialog)
        m_dialog->showProportion(proportion);
}

// Only asks for the stop. The run is over when the worker's result arrives, and the tables stay
// busy until then.
void ExportRun::onProgressCanceled()
{
    {
        QMutexLocker lock(m_cancelMutex.get());
        *m_cancelFlag = true;
    }
    if (m_dialog)
        m_dialog->showCancelling();
}

void ExportRun::onConversionsFinished(const ExportResult& result)
{
    closeProgressDialog();
    // The tables are released and m_running is cleared before the signal, so that a slot may use
    // the tables or start the next run.
    m_busy.clear();
    m_running = false;
    m_outcomes = result.outcomes;
    emit finishedSignal();
}

void ExportRun::showCompletionMessage(const std::function<bool(const QUrl&)>& open)
{
    if (m_outcomes.empty())
        return;
    // The written files first under the box's own text, then the failed and the cancelled ones
    // under headings of their own; a list that is empty is left out.
    struct Section
    {
        QString heading;
        QStringList lines;
    };
    Section written{tr("The following exports were successfully performed:"), {}};
    Section failed{tr("The following exports failed:"), {}};
    Section canceled{tr("The following exports were cancelled:"), {}};
    QStringList folders;
    for (const Outcome& o : m_outcomes) {
        // Escaped because the lines are joined with <br> and shown as rich text, where a "<" in a
        // file name would be read as markup.
        const QString line =
            QStringLiteral("%1 -> %2")
                .arg(QFileInfo(m_tables[std::size_t(o.table)].filePath).fileName(), QFileInfo(o.target).fileName())
                .toHtmlEscaped();
        if (o.written) {
            written.lines << line;
            const QString folder = QFileInfo(o.target).absolutePath();
            if (!folders.contains(folder))
                folders << folder;
        } else {
            (o.canceled ? canceled : failed).lines << line;
        }
    }
    MsgBox box;
    box.setWindowTitle(tr("Export Completed"));
    QString informative;
    for (const Section* section : {&written, &failed, &canceled}) {
        if (section->lines.isEmpty())
            continue;
        // The first section with lines gives the box its main text. Later ones put their headings
        // into the informative text, so if all exports failed, the failure heading is the main
        // text.
        if (box.text().isEmpty())
            box.setText(section->heading);
        else
            informative += QStringLiteral("<br><br>") + section->heading + QStringLiteral("<br>");
        informative += section->lines.join(QLatin1String("<br>"));
    }
    box.setInformativeText(informative);
    auto* show = new QCheckBox(tr("Show exported files in file system."));
    show->setChecked(true);
    // The box takes ownership of the check box, so it can still be read after exec.
    box.setCheckBox(show);
    box.addButton(QMessageBox::Ok);
    box.styleButtons();
    box.exec();
    if (show->isChecked() && open)
        for (const QString& folder : folders)
            open(QUrl::fromLocalFile(folder));
}
