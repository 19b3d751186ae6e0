/*
 * Holds a table's cells in one replaceable store, loads and saves files through it, and keeps the
 * format settings that go with them. load() discards the old store and fills a new one, on the
 * caller's thread or on a loader thread; both ways end in finishLoad(), which takes over the
 * counts and emits the signals. Settings changed during a threaded load wait in m_format until
 * finishLoad() hands them to the store. Gzip files pass through temporary files in both
 * directions. A loader thread must be stopped before the store it fills is deleted.
 */
#include "data/TableData.h"

#include "core/GzipUtils.h"
#include "core/TableFileWriter.h"
#include "data/EditableDataContainer.h"
#include "data/ReadOnlyDataContainer.h"
#include "data/TableDataWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextCodec>

TableData::TableData(QObject* parent)
    : QObject(parent)
{
    dataContainer = new EditableDataContainer();
    setDelimiters(QStringLiteral(","), QStringLiteral(","));
    setEncoding(EncodingType::UTF8, false);

    workerThread.start(QThread::InheritPriority);
    // Created without a parent, because Qt does not move an object that has one to another thread.
    // The thread's finished signal deletes it instead.
    worker = new TableDataWorker();
    worker->setCancelState(cancelFlag, cancelMutex);
    worker->moveToThread(&workerThread);
    directWorker = new TableDataWorker(this); // moves with the table between threads
    connect(&workerThread, &QThread::finished, worker, &QObject::deleteLater, Qt::UniqueConnection);
    connect(worker, &Worker::updateProgressSignal, this, &TableData::updateProgressSignal);
    connectWorkerRequests();
}

TableData::~TableData()
{
    // Work under way on this thread ends before the store is deleted, and the worker goes as its
    // thread finishes.
    workerThread.quit();
    workerThread.wait();
    // A running load must stop before its store and thread go away.
    if (dataContainer)
        dataContainer->setAbortLoad(true);
    stopLoadThread();
    delete dataContainer;
    dataContainer = nullptr;
    removeTempFile();
    // Deleted here while the table's members still exist.
    delete directWorker;
}

void TableData::stopLoadThread()
{
    if (!loadThread)
        return;
    // quit() does not interrupt a running loadCSV(), so wait() blocks until it returns. Callers
    // that want it to end early set the store's abort flag first.
    loadThread->quit();
    loadThread->wait();
    delete loadThread;
    loadThread = nullptr;
}

void TableData::removeTempFile()
{
    // The path is forgotten once the file is gone; after a failed removal it stays, so that a
    // later call can try again.
    if (!tempPath.isEmpty() && (QFile::remove(tempPath) || !QFileInfo::exists(tempPath)))
        tempPath.clear();
    keptPath.clear();
}

void TableData::load(const LoadRequest& request)
{
    const QString& filePath = request.filePath;
    const bool threaded = request.threaded;
    // Numbers the loads, so that an end-of-load notice still queued from an earlier one can be
    // told apart.
    ++m_loadGeneration;
    // Must come before stopLoadThread(), which would otherwise wait for the whole old file to
    // load.
    if (loading && dataContainer)
        dataContainer->setAbortLoad(true);
    stopLoadThread();
    loading = false;
    forgetHugeCellText();
    delete dataContainer;
    dataContainer = nullptr;
    rawRowCount = 0;
    rawColCount = 0;
    transposed = false;
    readOnlyMode = request.mode;

    AbstractDataContainer* container;
    if (readOnlyMode == ReadOnlyMode::ReadOnly)
        container = new ReadOnlyDataContainer();
    else
        container = new EditableDataContainer();
    // Set before the gzip step, because its failure path goes to finishLoad(), which works on
    // dataContainer.
    dataContainer = container;
    // The hand-shake (and its pause for the progress display) serves a loader thread only; a
    // load on the caller's thread just emits its progress signals.
    container->progressMutex = threaded ? loadMutex : nullptr;
    container->progressWaitCondition = threaded ? loadWaitCondition : nullptr;
    container->rowLimit = request.rowLimit;
    container->limitedRead = request.limitedRead;
    container->loadSharedWith = threaded ? request.sharedWith : SharedWith::Nobody;

    removeTempFile();

    QString readPath = filePath;
    // Unpacking happens here on the calling thread, even for a threaded load; the store then reads
    // the plain temporary file.
    if (isGzipPath(filePath)) {
        QString error;
        const QString temp = createTempFilePath(QStringLiteral("quillgrid_gzip_load_XXXXXX.csv"), &error);
        if (temp.isEmpty() || !gzipDecompressFile(filePath, temp, &error)) {
            if (!temp.isEmpty())
                QFile::remove(temp);
            // The failed load is tied to the file that was asked for, which finishLoad() then
            // protects from being saved over.
            container->setFilePath(filePath);
            finishLoad(LoadOutcome::Failed, error);
            return;
        }
        // finishLoad() puts this path back into the store and deletes the temporary file.
        keptPath = filePath;
        tempPath = temp;
        readPath = temp;
    }

    container->setFilePath(readPath);
    // A new file starts without a mark until its store finds one.
    m_format.byteOrderMark = CharVec();
    m_format.delimiter = request.format.delimiter;
    m_format.saveDelimiter = request.format.saveDelimiter;
    // Goes through the setter so that the codec follows the encoding. There is nothing to
    // re-encode, as the new store is still empty.
    setEncoding(request.format.encoding, false);
    m_format.parsingStandard = request.format.parsingStandard;
    // Line ending and trailing delimiters are not part of what is copied from the request, so they
    // carry over from the earlier settings.
    container->setFormat(m_format);

    // Here the load and its signals are over before load() returns, and loading stays false
    // throughout.
    if (!threaded) {
        container->loadCSV();
        onLoadFinished();
        return;
    }

    loadThread = new QThread();
    container->moveToThread(loadThread);
    connect(container, &AbstractDataContainer::startProgressUpdateSignal, this,
            &TableData::startProgressUpdateSignal, Qt::QueuedConnection);
    connect(container, &AbstractDataContainer::loadProgressUpdateSignal, this,
            &TableData::loadProgressUpdateSignal, Qt::QueuedConnection);
    // The store runs its load on the load thread, hands itself back to this thread, and only
    // then the end of the load is announced here.
    const quint64 generation = m_loadGeneration;
    // An object can be pushed to another thread just from the one it lives in, so the store has to
    // move itself back and needs to know where to.
    QThread* home = thread();
    connect(loadThread, &QThread::started, container, [this, container, generation, home] {
        container->loadCSV();
        container->moveToThread(home);
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                // If load 5 ends after load 6 was started, its notice carries 5 and is dropped;
                // otherwise it would end load 6 in its place.
                if (generation == m_loadGeneration && loading)
                    onLoadFinished();
            },
            Qt::QueuedConnection);
    });
    // From here until finishLoad() the setters, clearData() and saving keep off the store, which
    // the loader thread is using.
    loading = true;
    loadThread->start(QThread::InheritPriority);
}

bool TableData::cancelLoad()
{
    if (!loading || !dataContainer)
        return false;
    // This just asks the store to stop. The end still arrives through onLoadFinished(), with the
    // outcome the store reports.
    dataContainer->setAbortLoad(true);
    return true;
}

void TableData::onLoadFinished()
{
    finishLoad(dataContainer ? dataContainer->loadOutcome : LoadOutcome::Failed,
               dataContainer ? dataContainer->loadError : QString());
}

void TableData::finishLoad(LoadOutcome outcome, const QString& error)
{
    loading = false;
    stopLoadThread();
    // Must precede removeTempFile(), which clears keptPath, and the failure branch below, which
    // reads the path from the store.
    if (!keptPath.isEmpty())
        dataContainer->setFilePath(keptPath);
    removeTempFile();

    m_lastLoadOutcome = outcome;
    m_lastLoadError = error;
    // The store keeps the mark it found; parameters changed while it loaded reach it now.
    m_format.byteOrderMark = outcome == LoadOutcome::Ok ? dataContainer->format().byteOrderMark : CharVec();
    if (outcome != LoadOutcome::Ok) {
        // Nothing of a failed or cancelled load is kept, and its file must not be saved over.
        const QString path = dataContainer->filePath();
        // An editable store is used here whatever the read-only mode. The path was copied out
        // first, since replaceContainer() deletes the old store.
        auto* empty = new EditableDataContainer();
        empty->setFilePath(path);
        empty->refuseSavingOver(path);
        replaceContainer(empty);
    }
    // Comes after the replacement so that the empty store of a failed load gets the settings too.
    dataContainer->setFormat(m_format);

    rawRowCount = dataContainer->rowCount();
    rawColCount = dataContainer->colCount();
    emit loadFinishedSignal();
    // The counts follow the container's orientation and are swapped below for a transposed view:
    // 100 rows with 10 hidden and 4 columns are announced as 4, 100, 4, 90.
    const int modelRows = rawRowCount - int(hiddenRows.size());
    const int modelCols = rawColCount - int(hiddenCols.size());
    if (transposed)
        emit tableSizeChangedSignal(rawColCount, rawRowCount, modelCols, modelRows);
    else
        emit tableSizeChangedSignal(rawRowCount, rawColCount, modelRows, modelCols);
}

void TableData::replaceContainer(AbstractDataContainer* container)
{
    // Takes ownership of the new store; pointers into the old one are invalid afterwards.
    forgetHugeCellText();
    delete dataContainer;
    dataContainer = container;
}

bool TableData::save(bool viaBackup, bool excludeHidden) { return saveTo(nullptr, viaBackup, excludeHidden); }

bool TableData::saveAs(QString filePath, bool viaBackup, bool excludeHidden)
{
    return saveTo(&filePath, viaBackup, excludeHidden);
}

bool TableData::saveTo(const QString* newPath, bool viaBackup, bool excludeHidden)
{
    // Started and finished are emitted for refused saves as well, so listeners see them in pairs.
    emit saveStartedSignal(getFilePath());
    m_lastSaveError.clear();
    const QString target = newPath ? *newPath : getFilePath();
    bool ok = false;
    // Checked first: the next branch calls into the store, which may be null or in use by the
    // loader thread.
    if (!dataContainer || loading) {
        m_lastSaveError = QStringLiteral("The table is still loading.");
    } else if (dataContainer->refusesSaveTo(target)) {
        m_lastSaveError = QStringLiteral("The file was not loaded completely; it is not saved over.");
    } else if (isGzipPath(target)) {
        // The target's path decides, not the file that was loaded, so a plain table can be saved
        // as gzip and the other way round.
        ok = saveGzip(target, viaBackup, excludeHidden, newPath != nullptr);
    } else {
        const std::vector<int> none;
        // An empty list stands for leaving nothing out.
        const std::vector<int>* skipRows = excludeHidden ? &hiddenRows : &none;
        const std::vector<int>* skipCols = excludeHidden ? &hiddenCols : &none;
        ok = newPath ? dataContainer->saveAs(*newPath, viaBackup, transposed, skipRows, skipCols)
                     : dataContainer->save(viaBackup, transposed, skipRows, skipCols);
    }
    // The path is read again, because a successful save under a new name can have changed it.
    emit saveFinishedSignal(getFilePath());
    return ok;
}

bool TableData::saveGzip(QString target, bool viaBackup, bool excludeHidden, bool isSaveAs)
{
    // An alias, so the helpers below write their messages straight into m_lastSaveError.
    QString& error = m_lastSaveError;
    if (target.isEmpty())
        return false;
    const QString plain = createTempFilePath(QStringLiteral("quillgrid_gzip_save_XXXXXX.csv"), &error);
    if (plain.isEmpty())
        return false;

    const std::vector<int> none;
    // No backup for the temporary file; viaBackup applies to the real target further down.
    const bool written = dataContainer->saveTo(plain, false, transposed, excludeHidden ? &hiddenRows : &none,
                                               excludeHidden ? &hiddenCols : &none);
    if (!written) {
        QFile::remove(plain);
        return false;
    }

    const QString compressed = createTempFilePath(QStringLiteral("quillgrid_gzip_out_XXXXXX.gz"), &error);
    if (compressed.isEmpty()) {
        QFile::remove(plain);
        return false;
    }
    if (!gzipCompressFile(plain, compressed, &error)) {
        QFile::remove(plain);
        QFile::remove(compressed);
        return false;
    }
    QFile::remove(plain);

    // The target is first touched here, after writing and compressing have both succeeded. The
    // compressed file is copied, not moved, so it is removed whatever the result.
    const bool replaced = replaceFileFromStaged(compressed, target, viaBackup, &error);
    QFile::remove(compressed);
    if (!replaced)
        return false;
    // The store adopts the new path once the file is in place; after a failure it keeps the old
    // one.
    if (isSaveAs) {
        dataContainer->setFilePath(target);
        dataContainer->refuseSavingOver(QString());
    }
    return true;
}

// The staged file stays with the caller, who has to remove it. Unlike in createTempFilePath(),
// error must not be null.
bool TableData::replaceFileFromStaged(const QString& staged, const QString& target, bool viaBackup, QString* error)
{
    // The staged bytes are copied into a staging file beside the target, which replaces it in one
    // rename once written, flushed and synced: the target is never missing or cut short, and a
    // user's own "<file>.bak" is left alone.
    const QFileInfo targetInfo(target);
    TableFileWriter writer;
    if (!writer.open(target, viaBackup)) {
        *error = targetInfo.exists() ? QStringLiteral("Failed to overwrite '%1'.").arg(target)
                                     : QStringLiteral("Failed to stage save file '%1'.").arg(target);
        return false;
    }
    if (!writer.copyFrom(staged)) {
        *error = QStringLiteral("Failed to copy '%1' to '%2'.").arg(staged, target);
        return false; // the writer removes its staging file
    }
    if (!writer.commit()) {
        *error = viaBackup ? QStringLiteral("Failed to finalize save file '%1'.").arg(target)
                           : QStringLiteral("Failed to move '%1' to '%2'.").arg(staged, target);
        return false;
    }
    return true;
}

QString TableData::createTempFilePath(const QString& fileTemplate, QString* error)
{
    const QString templatePath = QDir(QDir::tempPath()).filePath(fileTemplate);
    QTemporaryFile file(templatePath);
    // The file has to outlive this object: it reserves the unique name for the caller, who must
    // delete it.
    file.setAutoRemove(false);
    if (!file.open()) {
        if (error)
            *error = QStringLiteral("Failed to create temp file '%1'.").arg(templatePath);
        return QString();
    }
    // The unique name exists once open() has succeeded; the file is then closed so that others can
    // open it by name.
    const QString path = file.fileName();
    file.close();
    return path;
}

QString TableData::getFilePath() const { return dataContainer ? dataContainer->filePath() : QString(); }

void TableData::clearData()
{
    if (dataContainer && !loading)
        dataContainer->clear();
}

void TableData::setDelimiters(QString delimiter_, QString saveDelimiter_)
{
    m_format.delimiter = delimiterByte(delimiter_);
    m_format.saveDelimiter = delimiterByte(saveDelimiter_);
    // During a threaded load the store belongs to the loader thread, so the change waits in
    // m_format.
    if (dataContainer && !loading)
        dataContainer->setDelimiters(m_format.delimiter, m_format.saveDelimiter);
}

void TableData::setLineEnding(int lineEnding_)
{
    m_format.lineEnding = LineEndingType(lineEnding_);
    if (dataContainer && !loading)
        dataContainer->setLineEnding(lineEnding_);
}

void TableData::setEncoding(int encoding_, bool reencode)
{
    const EncodingType oldEncoding = m_format.encoding;
    // Taken before codec is replaced below, as the old bytes can be decoded only with the old
    // codec. On the first call codec may still be unset, and it is looked up.
    QTextCodec* oldCodec = codec ? codec : encodingCodec(oldEncoding);
    const EncodingType encoding = EncodingType(encoding_);
    m_format.encoding = encoding;
    codecName = encodingCodecName(encoding).toUtf8();
    codec = QTextCodec::codecForName(codecName);

    // The same encoding again leaves the bytes alone: re-encoding them through text would
    // replace the bytes that the encoding cannot decode.
    if (reencode && encoding != oldEncoding && dataContainer && !loading) {
        std::vector<CharVec> row;
        for (int r = 0; r < rawRowCount; ++r) {
            row.clear();
            dataContainer->getRowData(&row, r, true, LineSelection::All, nullptr);
            for (CharVec& cell : row) {
                if (cell.empty())
                    continue;
                // Goes through text: é, for example, is the bytes C3 A9 in UTF-8 but E9 in
                // Latin-1.
                cell = stringToBytes(bytesToString(cell, oldEncoding, oldCodec), encoding, codec);
            }
            dataContainer->setRowData(r, row);
        }
    }
    // Also runs without reencode; the same bytes are then read under the new encoding.
    if (dataContainer && !loading)
        dataContainer->setEncoding(encoding);
}

void TableData::setParsingStandard(int parsingStandard_)
{
    // The next load() overwrites this with the value in its request.
    m_format.parsingStandard = ParsingStandard(parsingStandard_);
    if (dataContainer && !loading)
        dataContainer->setParsingStandard(parsingStandard_);
}

void TableData::setSaveWithTrailingDelimiters(bool value)
{
    m_format.saveWithTrailingDelimiters = value;
    if (dataContainer && !loading)
        dataContainer->setSaveWithTrailingDelimiters(value);
}

void TableData::setExtension(QString extension_) { extension = std::move(extension_); }

void TableData::setMutexAndWaitCondition(QMutex* mutex, QWaitCondition* waitCondition)
{
    // load() hands these to the store as a threaded load starts, so a change counts from the next
    // load on. They must outlive the loads that use them.
    loadMutex = mutex;
    loadWaitCondition = waitCondition;
}
