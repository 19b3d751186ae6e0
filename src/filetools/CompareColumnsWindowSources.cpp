// The compare window's two tables: load requests to the main window, one at a time, the load
// progress of a table still loading, closed files, the watched files and dropped files.
#include "filetools/CompareColumnsWindow.h"

#include "filetools/ColumnPickerWidget.h"
#include "model/TableModel.h"
#include "widgets/ProgressDialog.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

void CompareColumnsWindow::onOpenFileRequested(bool is_a, QString filepath)
{
    CompareLoadRequest request;
    request.is_a = is_a;
    request.filepath = std::move(filepath);
    queueLoadRequest(std::move(request));
}

void CompareColumnsWindow::onReloadFileRequested(bool is_a, QString filepath, QString delimiter,
                                                 EncodingType encoding, ParsingStandard parsing_standard)
{
    CompareLoadRequest request;
    request.reload = true;
    request.is_a = is_a;
    request.filepath = std::move(filepath);
    request.delimiter = std::move(delimiter);
    request.encoding = encoding;
    request.parsing_standard = parsing_standard;
    queueLoadRequest(std::move(request));
}

// The new id becomes the side's latest, which makes any earlier request of that side stale. If A
// asks for one file as request 1 and then another as request 2, the answer to 1 only frees the
// queue and the answer to 2 is shown. Both sides share the counter, so an id names one request of
// one side.
void CompareColumnsWindow::queueLoadRequest(CompareLoadRequest request)
{
    request.request_id = m_nextLoadId++;
    latestLoadId(request.is_a) = request.request_id;
    m_loadQueue.push_back(std::move(request));
    sendNextLoadRequest();
}

// Does nothing while a request is unanswered or the queue is empty; releaseLoadRequest calls it
// again once the slot is free.
void CompareColumnsWindow::sendNextLoadRequest()
{
    if (m_inFlight || m_loadQueue.empty())
        return;
    // The request is copied and popped, and the in-flight state set, before the signal goes out. A
    // directly connected receiver may answer inside the emit and come back through
    // releaseLoadRequest, which must find this request in flight and may change the queue.
    const CompareLoadRequest request = m_loadQueue.front();
    m_loadQueue.pop_front();
    m_inFlight = true;
    m_inFlightId = request.request_id;
    if (request.reload)
        emit reloadFileRequestedSignal(request.is_a, request.filepath, request.delimiter, request.encoding,
                                       request.parsing_standard, request.request_id);
    else
        emit openFileRequestedSignal(request.is_a, request.filepath, request.request_id);
}

// An id other than the one in flight is ignored, so a late or repeated release cannot free the
// slot of the request that followed. The -1 of a load outside the queue matches nothing here.
void CompareColumnsWindow::releaseLoadRequest(int request_id)
{
    if (!m_inFlight || m_inFlightId != request_id)
        return;
    m_inFlight = false;
    m_inFlightId = -1;
    sendNextLoadRequest();
}

// Must be called before setSourceModel for the same request, because that call resets the side's
// latest id and this one would then be taken as stale. A negative id stands for a load the window
// did not queue and skips the check.
void CompareColumnsWindow::trackSourceLoad(bool is_a, TableModel* model, QString filepath, int request_id)
{
    if (request_id >= 0 && request_id != latestLoadId(is_a))
        return;
    // A table that is not loading has no finish left to wait for, so a dialog opened for it would
    // stay open.
    if (!model || !model->isLoading())
        return;
    clearLoadTracking();
    m_trackedModel = model;
    m_trackedIsA = is_a;
    m_trackedPath = filepath;
    m_trackedId = request_id;
    m_trackedCancelled = false;
    const QString name = QFileInfo(filepath).fileName();
    // The text is a function because setStatus reads it again at a language change; the dialog
    // gets it once, as it reads now.
    const auto loadingText = [name, is_a] {
        const QString side = is_a ? tr("A") : tr("B");
        return name.isEmpty() ? tr("Loading file for column %1...").arg(side)
                              : tr("Loading %1 for column %2...").arg(name, side);
    };
    showLoadProgressDialog(loadingText());
    setStatus(loadingText);
    // Queued, so the handlers run from the event loop after the model's emit has returned, and may
    // close the dialog or send the next request there.
    m_trackedProgressConnection = connect(model, &TableModel::loadProgressUpdateSignal, this,
                                          &CompareColumnsWindow::onLoadProgressUpdate, Qt::QueuedConnection);
    m_trackedFinishedConnection = connect(model, &TableModel::loadFinishedSignal, this,
                                          &CompareColumnsWindow::onLoadProgressFinished, Qt::QueuedConnection);
    m_trackedCanceledConnection = connect(model, &TableModel::loadCanceledSignal, this,
                                          &CompareColumnsWindow::onLoadProgressModelCanceled, Qt::QueuedConnection);
}

// Takes an answer to a request (id 0 or above) or an unasked change of table (negative id). A
// stale answer leaves the picker alone but still frees the queue, or later requests would wait
// forever. An unasked table is taken only by a side that already shows the same file.
void CompareColumnsWindow::setSourceModel(bool is_a, TableModel* model, int request_id)
{
    if (request_id >= 0) {
        if (request_id != latestLoadId(is_a)) {
            releaseLoadRequest(request_id);
            return;
        }
        // No request is outstanding for the side any more, so a second answer with this id counts
        // as stale.
        latestLoadId(is_a) = -1;
    } else if (model) {
        const QString shown = picker(is_a)->filePath();
        if (shown.isEmpty() || shown != model->getFilePath())
            return;
    }
    picker(is_a)->setModel(model);
    // While the table is still loading its request keeps the slot, and onLoadProgressFinished
    // releases it. This keeps loads one after the other, not just the requests for them.
    if (request_id >= 0 && !(model && model->isLoading()))
        releaseLoadRequest(request_id);
}

// The tracked model is a QPointer and turns null when the model is destroyed; Qt has then dropped
// the connections itself. Callers that still need the id, side or cancel state must copy them
// first, as everything is reset here.
void CompareColumnsWindow::clearLoadTracking()
{
    if (m_trackedModel) {
        disconnect(m_trackedProgressConnection);
        disconnect(m_trackedFinishedConnection);
        disconnect(m_trackedCanceledConnection);
    }
    m_trackedProgressConnection = {};
    m_trackedFinishedConnection = {};
    m_trackedCanceledConnection = {};
    m_trackedModel = nullptr;
    m_trackedIsA = true;
    m_trackedPath.clear();
    m_trackedId = -1;
    m_trackedCancelled = false;
}

void CompareColumnsWindow::showLoadProgressDialog(const QString& text)
{
    closeLoadProgressDialog();
    m_loadProgress = new ProgressDialog(text, tr("Cancel"), 0, 100, false, this);
    // Reaching 100 must neither hide nor reset the dialog, since it is closed only when the model
    // reports its finish.
    m_loadProgress->setAutoClose(false);
    m_loadProgress->setAutoReset(false);
    // QProgressDialog links canceled to its own cancel(), which would hide it at the click.
    // Without that link it stays visible to show the cancelling until the load has stopped.
    disconnect(m_loadProgress, &QProgressDialog::canceled, m_loadProgress, &QProgressDialog::cancel);
    m_loadProgress->setValue(0);
    if (auto* cancel = m_loadProgress->findChild<QPushButton*>())
        connect(cancel, &QPushButton::clicked, this, &CompareColumnsWindow::onLoadProgressCanceled,
                Qt::UniqueConnection);
}

void CompareColumnsWindow::closeLoadProgressDialog()
{
    if (!m_loadProgress)
        return;
    // The member is cleared first, so code reached through close() already finds no dialog. The
    // button is disconnected so that closing cannot count as a cancel by the user.
    ProgressDialog* dialog = m_loadProgress;
    m_loadProgress = nullptr;
    if (auto* cancel = dialog->findChild<QPushButton*>())
        disconnect(cancel, nullptr, this, nullptr);
    dialog->close();
    delete dialog;
}

// Turns reports into a whole percentage: 3 of 8 gives 300 / 8 = 37. A total below 1 is refused
// before the division, and the clamp holds the bar at 100 if more reports come than announced.
void CompareColumnsWindow::onLoadProgressUpdate(int curr_num_reports, int num_total_reports, int filesize_mb)
{
    Q_UNUSED(filesize_mb);
    if (sender() != m_trackedModel || !m_loadProgress || num_total_reports < 1)
        return;
    // The bar itself: the dialog's own setValue would process events here, and a queued answer
    // could close the dialog under it.
    if (auto* bar = m_loadProgress->findChild<QProgressBar*>())
        bar->setValue(std::clamp(curr_num_reports * 100 / num_total_reports, 0, 100));
    m_loadProgress->repaint();
}

// Only asks the model to stop. Dialog, tracking and queue slot stay as they are until the finish
// signal arrives.
void CompareColumnsWindow::onLoadProgressCanceled()
{
    if (!m_trackedModel || !m_trackedModel->isLoading())
        return;
    // Set before cancelLoad, so onLoadProgressFinished can tell a cancelled load from a completed
    // one.
    m_trackedCancelled = true;
    if (m_loadProgress)
        m_loadProgress->showCancelling();
    m_trackedModel->cancelLoad(true);
}

void CompareColumnsWindow::onLoadProgressModelCanceled()
{
    if (sender() != m_trackedModel)
        return;
    // An answer that still comes for this load is now stale and will not reach the picker. The
    // dialog and the queue are left to onLoadProgressFinished.
    latestLoadId(m_trackedIsA) = -1;
}

void CompareColumnsWindow::onLoadProgressFinished()
{
    if (sender() != m_trackedModel)
        return;
    // Copied because clearLoadTracking resets them, and because releaseLoadRequest may send the
    // next request at once.
    const int id = m_trackedId;
    const bool isA = m_trackedIsA;
    const bool cancelled = m_trackedCancelled;
    clearLoadTracking();
    closeLoadProgressDialog();
    releaseLoadRequest(id);
    // A cancelled load may have left only part of the file in the table, so the side is emptied
    // instead of being compared.
    if (cancelled) {
        latestLoadId(isA) = -1;
        setStatus([] { return tr("Loading canceled."); });
        picker(isA)->clearSource();
    }
}

// The order matters: a comparison reading the table is stopped first, then the tracking of its
// load ends, and only then do the pickers let go of it. Both sides are checked each time, as they
// may show the same file.
void CompareColumnsWindow::onFileClosed(QString filepath)
{
    for (const bool isA : {true, false}) {
        if (picker(isA)->filePath() == filepath)
            releaseTable(picker(isA)->sourceModel());
    }
    if (m_trackedModel && m_trackedPath == filepath) {
        // The finish of this load will no longer be handled, so its slot is freed here for the
        // requests still waiting.
        const int id = m_trackedId;
        clearLoadTracking();
        closeLoadProgressDialog();
        releaseLoadRequest(id);
    }
    for (const bool isA : {true, false})
        if (picker(isA)->filePath() == filepath)
            picker(isA)->clearSource();
}

// Compares the paths as plain strings and looks at the pickers only, not at queued requests.
bool CompareColumnsWindow::isUsingFile(QString filepath) const
{
    return m_pickerA->filePath() == filepath || m_pickerB->filePath() == filepath;
}

// Rebuilds the watch list from the two pickers. A file shown on both sides is added once, and
// removePaths is skipped for an empty list, which Qt answers with a warning.
void CompareColumnsWindow::retargetWatcher()
{
    const QStringList watched = m_watcher->files();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    for (const bool isA : {true, false}) {
        const QString path = picker(isA)->filePath();
        if (!path.isEmpty() && !m_watcher->files().contains(path))
            m_watcher->addPath(path);
    }
}

void CompareColumnsWindow::onWatchedFileChanged(QString path)
{
    // Qt stops watching a file that is removed or renamed, which also happens when a program saves
    // by replacing it. If a file is back under that path, it is watched again.
    if (!m_watcher->files().contains(path) && QFileInfo::exists(path))
        m_watcher->addPath(path);
    m_pickerA->refresh();
    m_pickerB->refresh();
    const CompareColumnsConfig config = configFromControls();
    if (config.source_a.isReady() && config.source_b.isReady())
        runComparison();
}

// Keeps the order of the drop, which dropEvent uses to assign sides. A file counts if at least one
// picker supports it.
QStringList CompareColumnsWindow::droppedPaths(const QMimeData* mime) const
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        if (!info.exists() || !info.isFile())
            continue;
        if (!m_pickerA->isSupportedFile(info.filePath()) && !m_pickerB->isSupportedFile(info.filePath()))
            continue;
        // The canonical path resolves links, so two links to one file give one entry. It is empty
        // if the file has vanished since the check above, hence the fallback.
        QString path = info.canonicalFilePath();
        if (path.isEmpty())
            path = info.absoluteFilePath();
        if (!paths.contains(path))
            paths << path;
    }
    return paths;
}

void CompareColumnsWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CompareColumnsWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CompareColumnsWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedPaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    // A single file goes to the empty side if exactly one is empty. Otherwise the half under the
    // pointer decides: in a window 1000 wide, x = 400 means A and x = 500 means B.
    if (paths.size() == 1) {
        const bool hasA = !m_pickerA->filePath().isEmpty();
        const bool hasB = !m_pickerB->filePath().isEmpty();
        bool toA;
        if (hasA == hasB)
            toA = event->position().x() < width() / 2.0;
        else
            toA = !hasA;
        picker(toA)->trySelectFile(paths.first());
    } else {
        // With two or more files the first goes to A and the second to B; further ones are
        // ignored.
        m_pickerA->trySelectFile(paths.at(0));
        m_pickerB->trySelectFile(paths.at(1));
    }
    event->acceptProposedAction();
    activateWindow();
}
