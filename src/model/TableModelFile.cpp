// Loading, saving, file parameters and the progress state of long operations.

#include "model/TableModel.h"

#include "model/TableModelWorker.h"

#include <climits>

// Runs a file's way through the model: loadFile drops the state of the previous file and starts
// table_data, and onLoadFinished turns the outcome into signals and refreshed views. cancelLoad
// can override that outcome through load_cancelled, and reload builds a new request from the
// current format. The other half keeps the progress state of long operations, whose cancel flag is
// handed to both the worker and table_data, so that one request reaches both.
void TableModel::loadFile(LoadRequest request)
{
    // A worker is reading the table; the caller retries when the request has ended.
    if (busy)
        return;
    emit loadStartingSignal();
    // A cancel left over from an earlier load would make onLoadFinished discard this one.
    load_cancelled = false;
    clearTable();
    read_only = request.mode == ReadOnlyMode::ReadOnly;

    row_sort_state = SortState();
    m_row_order_read_only.clear();
    m_col_order_read_only.clear();
    emit refreshHeadersSignal(Axis(0));
    col_sort_state = SortState();
    emit refreshHeadersSignal(Axis(1));

    // A new file keeps none of the old one's filters, results or hidden lines.
    clearFiltersAndHiddenRanges();

    // A synchronous load ends inside this call (onLoadFinished), once.
    request.limitedRead = preview_mode;
    table_data.load(request);
}

// A set load_cancelled wins even over an Ok outcome, so a cancel that came too late to stop the
// reading still empties the table. On each path loadFinishedSignal comes last, after the signal
// for a cancel or failure.
void TableModel::onLoadFinished()
{
    const LoadOutcome outcome = table_data.lastLoadOutcome();
    if (load_cancelled || outcome != LoadOutcome::Ok) {
        const bool cancelled = load_cancelled || outcome == LoadOutcome::Cancelled;
        load_cancelled = false;
        endCancelledLoad();
        notifyMainCellChanged();
        if (cancelled)
            emit loadCanceledSignal();
        else
            emit loadFailedSignal(table_data.lastLoadError());
        emit loadFinishedSignal();
        return;
    }
    num_loaded_rows = table_data.numRawRows();
    num_loaded_cols = table_data.numRawCols();
    refreshLayout();
    refreshCells(0, 0, num_loaded_rows, num_loaded_cols);
    notifyMainCellChanged();
    emit loadFinishedSignal();
}

void TableModel::endCancelledLoad()
{
    clearTable();
    num_loaded_rows = 0;
    num_loaded_cols = 0;
}

// With reset the table ends up empty; without it, the outcome that table_data reports decides in
// onLoadFinished.
bool TableModel::cancelLoad(bool reset)
{
    if (reset)
        load_cancelled = true;
    const bool running = table_data.cancelLoad();
    // No load is there to end in onLoadFinished, so the clearing and the signals happen here.
    if (!running && reset) {
        load_cancelled = false;
        endCancelledLoad();
        emit loadCanceledSignal();
        emit loadFinishedSignal();
        return true;
    }
    return running;
}

// Compares and takes over just the delimiter, encoding and parsing standard; differences in other
// fields of format are ignored. True means that a request went to loadFile.
bool TableModel::reload(const FileFormat& format)
{
    const FileFormat& current = table_data.format();
    if (format.delimiter == current.delimiter && format.encoding == current.encoding
        && format.parsingStandard == current.parsingStandard)
        return false;
    const QString path = getFilePath();
    if (path.isEmpty()) {
        // Nothing to reload: the table keeps its cells under the new parameters.
        const QString delimiter = delimiterString(format.delimiter);
        table_data.setDelimiters(delimiter, delimiter);
        table_data.setEncoding(format.encoding, true);
        table_data.setParsingStandard(format.parsingStandard);
        return false;
    }
    LoadRequest request;
    request.filePath = path;
    // Starting from the current format keeps the fields that the caller cannot change here.
    request.format = current;
    request.format.delimiter = format.delimiter;
    // Later saves use the delimiter the file is now read with.
    request.format.saveDelimiter = format.delimiter;
    request.format.encoding = format.encoding;
    request.format.parsingStandard = format.parsingStandard;
    request.mode = read_only ? ReadOnlyMode::ReadOnly : ReadOnlyMode::Editable;
    request.threaded = true;
    loadFile(request);
    return true;
}

// Changes the delimiter alone, so reload returns false if it is already the current one.
bool TableModel::reloadWithDelimiter(QString delimiter_)
{
    FileFormat format = table_data.format();
    format.delimiter = delimiterByte(delimiter_);
    return reload(format);
}

bool TableModel::saveFile(bool via_backup, bool skip_hidden) { return table_data.save(via_backup, skip_hidden); }

bool TableModel::saveFileAs(QString path, bool via_backup, bool skip_hidden)
{
    return table_data.saveAs(path, via_backup, skip_hidden);
}

void TableModel::onSaveStarted(QString filepath) { emit saveStartedSignal(filepath); }

// After a save the loaded size is the table's present size, including lines added since loading.
void TableModel::onSaveFinished(QString filepath)
{
    num_loaded_rows = table_data.numRawRows();
    num_loaded_cols = table_data.numRawCols();
    emit saveFinishedSignal(filepath);
}

void TableModel::autoSave()
{
    if (!save_after_each_edit || getFilePath().isEmpty())
        return;
    // Only a save that worked lets the view mark the stack clean; a failed one keeps it dirty.
    if (table_data.save(false, false))
        emit undoStackCleanChangedSignal(true);
}

bool TableModel::setDelimiter(QString delimiter_, QString save_delimiter_)
{
    table_data.setDelimiters(delimiter_, save_delimiter_);
    return true;
}

bool TableModel::setEncoding(EncodingType encoding_)
{
    table_data.setEncoding(encoding_, true);
    return true;
}

bool TableModel::setLineEnding(LineEndingType line_ending_)
{
    table_data.setLineEnding(line_ending_);
    return true;
}

bool TableModel::setParsingStandard(ParsingStandard parsing_standard_)
{
    table_data.setParsingStandard(parsing_standard_);
    return true;
}

bool TableModel::setExtension(QString extension_)
{
    if (extension_ == getExtension())
        return false;
    table_data.setExtension(extension_);
    return true;
}

// The result tells whether the mode changed, not which mode is on.
bool TableModel::setReadOnly(bool read_only_)
{
    if (read_only_ == read_only)
        return false;
    read_only = read_only_;
    return true;
}

// Entering the preview drops the selection and sets its cells to -1, meaning none; leaving it does
// not bring them back.
void TableModel::setPreviewMode(bool preview_mode_)
{
    if (preview_mode_ == preview_mode)
        return;
    preview_mode = preview_mode_;
    if (preview_mode) {
        selection.ranges.clear();
        main_cell = Range(-1, -1, IndexModel);
        start_corner = Range(-1, -1, IndexModel);
        pending_selection_corner = Range(-1, -1, IndexModel);
    }
}

// This and the three request methods below only emit a signal; the setting itself is left to
// whatever is connected.
bool TableModel::requestDelimiter(QString delimiter_)
{
    emit setDelimiterSignal(delimiter_);
    return true;
}

bool TableModel::requestEncoding(EncodingType encoding_)
{
    emit setEncodingSignal(encoding_);
    return true;
}

bool TableModel::requestLineEnding(LineEndingType line_ending_)
{
    emit setLineEndingSignal(line_ending_);
    return true;
}

bool TableModel::requestParsingStandard(ParsingStandard parsing_standard_)
{
    emit setParsingStandardSignal(parsing_standard_);
    return true;
}

void TableModel::setFont(QFont font)
{
    cell_font = font;
    header_font = font;
    header_font.setWeight(QFont::Bold);
}

void TableModel::setTextSize(int pixels)
{
    text_size = pixels;
    // Qt fonts need a pixel size above zero, so other values are stored in text_size but leave the
    // fonts alone.
    if (pixels > 0) {
        cell_font.setPixelSize(pixels);
        header_font.setPixelSize(pixels);
    }
}

// The layout depends on this and the three sizes below, so each setter refreshes it.
void TableModel::setMinNumRows(int value)
{
    min_num_rows = value;
    refreshLayout();
}

void TableModel::setMinNumCols(int value)
{
    min_num_cols = value;
    refreshLayout();
}

void TableModel::setNumBufferRows(int value)
{
    num_buffer_rows = value;
    refreshLayout();
}

void TableModel::setNumBufferCols(int value)
{
    num_buffer_cols = value;
    refreshLayout();
}

void TableModel::setSaveWithTrailingDelimiters(bool value)
{
    table_data.setSaveWithTrailingDelimiters(value);
}

// A call while a dialog is open is ignored, and the first one keeps its label, stages and cancel
// flag.
void TableModel::showProgressDialog(QString label, std::vector<int> stages, bool cancel_disabled)
{
    if (m_progressOpen)
        return;
    // A fresh flag for each dialog keeps an earlier cancel from stopping the new operation.
    setCancelState(std::make_shared<bool>(false), std::make_shared<QMutex>());
    progress.stageIndex = -1;
    progress.progressStages = std::move(stages);
    emit closeLauncherAggresivelySignal();
    m_progressOpen = true;
    m_progressLabel = label;
    m_progressCancelDisabled = cancel_disabled;
    m_progressCancelling = false;
    emit progressShownSignal(label, cancel_disabled);
}

// May be called with no dialog open: the stages are reset either way, but the signal is sent only
// for an open one.
void TableModel::closeProgressDialog()
{
    if (m_progressOpen) {
        m_progressOpen = false;
        emit progressClosedSignal();
    }
    progress.stageIndex = -1;
    progress.progressStages.clear();
}

// Maps a stage's own 0 to 1 onto its part of the whole, in percent. For a stage from 20 to 60, a
// proportion of 0.5 gives 20 + 40 * 0.5 = 40: the dialog gets 40 and updateProgressSignal 0.4.
void TableModel::updateProgress(float proportion)
{
    const float value = float(progress.subRangeStart) +
                        float(progress.subRangeEnd - progress.subRangeStart) * proportion;
    if (m_progressOpen)
        emit progressValueSignal(int(value));
    emit updateProgressSignal(value / 100.0f);
}

// Only raises the flag and shows the cancelling state; the dialog stays open until
// closeProgressDialog.
void TableModel::onProgressUpdateCanceled()
{
    if (cancel_flag) {
        if (cancel_mutex) {
            QMutexLocker lock(cancel_mutex.get());
            *cancel_flag = true;
        } else {
            *cancel_flag = true;
        }
    }
    if (m_progressOpen) {
        m_progressCancelling = true;
        emit progressCancellingSignal();
    }
}

void TableModel::setCancelState(std::shared_ptr<bool> cancel_flag_, std::shared_ptr<QMutex> cancel_mutex_)
{
    {
        // The lock ends with this block, before the worker and table_data are called: QMutex is
        // not recursive, so either of them locking it would hang.
        std::unique_ptr<QMutexLocker<QMutex>> lock;
        if (cancel_mutex_)
            lock = std::make_unique<QMutexLocker<QMutex>>(cancel_mutex_.get());
        cancel_flag = cancel_flag_;
        cancel_mutex = cancel_mutex_;
    }
    worker->setCancelState(cancel_flag_, cancel_mutex_);
    table_data.setCancelState(cancel_flag_, cancel_mutex_);
}

// Resets the shared flag in place; a new one would have to be handed out again through
// setCancelState.
void TableModel::clearCancelFlag()
{
    if (!cancel_flag)
        return;
    if (cancel_mutex) {
        QMutexLocker lock(cancel_mutex.get());
        *cancel_flag = false;
    } else {
        *cancel_flag = false;
    }
}

// Without a flag nothing can have been cancelled. Under the mutex, the value is copied for the
// return before the lock is released.
bool TableModel::isCancelled() const
{
    if (!cancel_flag)
        return false;
    if (cancel_mutex) {
        QMutexLocker lock(cancel_mutex.get());
        return *cancel_flag;
    }
    return *cancel_flag;
}
