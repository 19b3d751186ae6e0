#pragma once

#include "data/AbstractDataContainer.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <vector>

class QTextCodec;
class QWaitCondition;
class TableDataWorker;

// The data owner of one open table file: its store, its file parameters, loading (also from
// gzip files) on a thread of its own, and saving (also to gzip files).
class TableData : public QObject
{
    Q_OBJECT

public:
    explicit TableData(QObject* parent = nullptr);
    ~TableData() override;

    // Starts loading; every load ends with loadFinishedSignal (see lastLoadOutcome).
    void load(QString filePath, bool threaded, int readOnlyMode, QString delimiter, QString saveDelimiter,
              int encoding, int parsingStandard, int rowLimit, bool limitedRead);
    bool cancelLoad();
    bool save(bool viaBackup, bool excludeHidden);
    bool saveAs(QString filePath, bool viaBackup, bool excludeHidden);
    QString getFilePath() const;
    void clearData();

    void setDelimiters(QString delimiter, QString saveDelimiter);
    void setLineEnding(int lineEnding);
    void setEncoding(int encoding, bool reencode);
    void setParsingStandard(int parsingStandard);
    void setSaveWithTrailingDelimiters(bool value);
    void setExtension(QString extension);
    void setMutexAndWaitCondition(QMutex* mutex, QWaitCondition* waitCondition);

    // How the last load ended, and why it failed (a text for the user).
    LoadOutcome lastLoadOutcome() const { return m_lastLoadOutcome; }
    QString lastLoadError() const { return m_lastLoadError; }
    bool isLoading() const { return loading; }
    int getReadOnlyMode() const { return readOnlyMode; }

    // Read access for the layers that decode cells themselves.
    AbstractDataContainer* container() const { return dataContainer; }
    int encodingId() const { return encoding; }
    QTextCodec* textCodec() const { return codec; }
    char loadDelimiter() const { return delimiter; }
    char writeDelimiter() const { return saveDelimiter; }
    int lineEndingId() const { return lineEnding; }
    int parsingStandardId() const { return parsingStandard; }
    QString getExtension() const { return extension; }

    // The last message of a failed gzip save (for diagnostics; saves report only a bool).
    QString lastSaveError() const { return m_lastSaveError; }

public slots:
    void onLoadFinished();

signals:
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int curr_num_reports, int num_total_reports, int filesize_mb);
    void loadFinishedSignal();
    void saveStartedSignal(QString filepath);
    void saveFinishedSignal(QString filepath);
    void tableSizeChangedSignal(int num_raw_rows, int num_raw_cols, int num_model_rows, int num_model_cols);
    void updateProgressSignal(float proportion);

protected:
    AbstractDataContainer* dataContainer = nullptr;
    int readOnlyMode = 2;
    int rawRowCount = 0;
    int rawColCount = 0;
    bool transposed = false;
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    QMutex* loadMutex = nullptr;
    QWaitCondition* loadWaitCondition = nullptr;
    bool saveWithTrailingDelimiters = true;
    bool caseSensitiveSort = true;
    QString extension = QStringLiteral("csv");
    char delimiter = ',';
    char saveDelimiter = ',';
    int lineEnding = 0;
    int encoding = 0;
    int parsingStandard = 0;
    QByteArray codecName = "UTF-8";
    QTextCodec* codec = nullptr;
    QString keptPath;
    QString tempPath;
    QThread* loadThread = nullptr;
    bool loading = false;
    QThread workerThread;
    TableDataWorker* worker = nullptr;
    TableDataWorker* directWorker = nullptr;
    std::shared_ptr<QMutex> cancelMutex;
    std::shared_ptr<bool> cancelFlag;

private:
    void finishLoad(LoadOutcome outcome, const QString& error);
    void stopLoadThread();
    void removeTempFile();
    void replaceContainer(AbstractDataContainer* container);
    bool saveTo(const QString* newPath, bool viaBackup, bool excludeHidden);
    bool saveGzip(QString target, bool viaBackup, bool excludeHidden, bool isSaveAs);
    bool replaceFileFromStaged(const QString& staged, const QString& target, bool viaBackup, QString* error);
    bool moveFile(QString* error, const QString& from, const QString& to);
    QString createTempFilePath(const QString& fileTemplate, QString* error);

    // Each load has a number; the end notice of a load that a later load replaced is ignored.
    quint64 m_loadGeneration = 0;
    LoadOutcome m_lastLoadOutcome = LoadOutcome::Ok;
    QString m_lastLoadError;
    // The path that a failed or cancelled load left unread: saving over it is refused.
    QString m_unsafeSavePath;
    QString m_lastSaveError;
};
