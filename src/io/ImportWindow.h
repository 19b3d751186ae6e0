#pragma once

#include "core/ExtensionData.h"
#include "io/ImportRun.h"
#include "io/ImportSource.h"
#include "settings/Settings.h"
#include "widgets/TranslatedTexts.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QPointer>
#include <QSslError>
#include <QStringList>
#include <QWidget>

#include <vector>

class FileImportWidget;
class ImportRunner;
class ProgressDialog;
class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QRubberBand;
class QTabWidget;
class ToggleButton;

// The window that turns JSON and XML sources (local files, the clipboard, web addresses) into
// table files: one tab per source with its preview and target name, the table parameters, the
// folder and the import options above. Import converts the sources on a worker behind a
// progress dialog, reports the written files and says what was not imported and why; the
// window then closes (and is deleted). A canceled run leaves the window open.
//
// Downloads: http and https only, at most a set size, ended after a set time without data,
// stoppable from the window; no TLS error is ignored. Addresses are shown and named without
// their user name and password. Files are written only into the folder shown for them.
class ImportWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

public:
    // The clipboard's key in the text store.
    static const QString kClipboardKey;

    ImportWindow(Settings settings, QString defaultFolder, std::vector<ExtensionData> extensions,
                 QWidget* parent = nullptr);
    ~ImportWindow() override;

    void setImportOptions(ExtensionData parameters, bool saveLocalInOriginatingDir, bool openFilesAfterImport,
                          bool preserveStructure);
    void setSettings(Settings settings);
    ExtensionData extensionData() const;
    // The parameters the tables are written with (the delimiter parsed, "," when it cannot be).
    ExtensionData tableParameters() const;
    bool saveLocalInOriginatingDir() const;
    bool openFilesAfterImport() const;
    bool preserveStructure() const;

    // 4 for JSON, 8 for XML by the file's suffix, else by its first 200 bytes; 0 otherwise.
    static ExchangeFormat detectFileType(const QString& path);
    static ExchangeFormat detectContentType(const QString& text);

    void addLocalFile(const QString& path);
    void addLocalFiles(QStringList paths);
    void addImportTab(const QString& previewText, ImportSourceKind sourceKind, const QString& source, bool truncated);
    QString savePathFor(const ImportSource& source) const;
    void startDownload(const QString& address);

    // Download limits (defaults: 512 MiB, 60 s without progress).
    void setDownloadLimit(qint64 bytes) { m_downloadLimit = bytes; }
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }
    bool isDownloading() const;
    bool isImporting() const;

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    QTabWidget* tabs() const { return m_tabs; }
    FileImportWidget* tab(int index) const;
    QString fullText(const QString& key) const { return m_fullTexts.value(key); }

public slots:
    void onLocalFilesButtonClicked();
    void onClipboardContentsButtonClicked();
    void onUrlButtonClicked();
    void onReplyReadyRead();
    void onReplyFinished();
    void onNetworkError(int error);
    void onSslErrors(const QList<QSslError>& errors);
    void onStopDownloadClicked();
    void onExtensionComboChanged();
    void onSaveDirChanged();
    void onCustomDirBrowseButtonClicked();
    void onTabCloseButtonClicked();
    void onTabChanged(int index);
    void onCloseCurrentTab();
    void onCancelClicked();
    void onImportClicked();
    void onImportProgress(float proportion);
    void onImportProgressCanceled();
    void onImportFinished(const ImportResult& result);

signals:
    // The files written by an import run, with the parameters they were written with.
    void filesImportedSignal(QStringList paths, ExtensionData parameters);
    void importWindowClosingSignal();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* buildPanel();
    void addCloseButton(int index);
    void removeTab(int index);
    void updateOverlay();
    void setParameterBoxes(const ExtensionData& parameters);
    QString folderFor(const ImportSource& source) const;
    void showMessage(const QString& text, const QString& informative, const QString& title = QString());
    void finishDownload(bool keep);
    void showNetworkError(int code);
    void showDownloadMessage(const QString& title, const QString& text);
    // A tab's target: the file it is written to, and whether it can be (an importable source
    // with a plain file name).
    struct Target
    {
        FileImportWidget* widget;
        QString path;
        bool valid;
    };
    // Every tab's target, a tab of another source renamed away from the targets before it; notes
    // in m_run the sources and names that cannot be imported.
    std::vector<Target> collectTargets();
    // The jobs of the valid targets, leaving out those kept.
    ImportRequest requestFor(const std::vector<Target>& targets, const QStringList& kept) const;
    void showProgressDialog();
    void closeProgressDialog();
    // Says which sources were not imported and why (those the run could not take, then the
    // run's outcomes).
    void showRunMessages(const ImportResult& result);
    // The delimiter box's choice as a stored text, or the text typed into it.
    QString chosenDelimiter() const;

    QComboBox* m_extensionCombo = nullptr;
    QComboBox* m_delimiterCombo = nullptr;
    QComboBox* m_lineEndingCombo = nullptr;
    QComboBox* m_encodingCombo = nullptr;
    QComboBox* m_parsingStandardCombo = nullptr;
    QLineEdit* m_saveDirEdit = nullptr;
    ToggleButton* m_saveLocalToggle = nullptr;
    ToggleButton* m_openAfterToggle = nullptr;
    ToggleButton* m_preserveToggle = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QRubberBand* m_dropBand = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_downloadRow = nullptr;
    QLabel* m_downloadLabel = nullptr;
    QProgressBar* m_downloadProgress = nullptr;

    // The window's own texts; each tab sets its own.
    TranslatedTexts m_texts;
    QHash<QString, QString> m_fullTexts;
    std::vector<ExtensionData> m_extensionList;
    QString m_defaultFolder;
    Settings m_settings;
    int m_middlePressedTab = -1;
    QColor m_textColor;

    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString m_replyAddress; // the tracked reply's address as shown
    QByteArray m_buffer;
    qint64 m_downloadLimit = qint64(512) << 20;
    int m_transferTimeout = 60000;

    // The run under way: what it was given that it cannot convert, and its parameters.
    struct RunNotes
    {
        QStringList rejected; // sources that are neither JSON nor XML
        QStringList refused;  // targets that are not a plain file name in their folder
        ExtensionData parameters;
    };
    RunNotes m_run;
    ImportRunner* m_runner = nullptr;
    ProgressDialog* m_progressDialog = nullptr;
};
