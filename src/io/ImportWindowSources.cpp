// Where the import window's sources come from: local files (the file dialog, drops, the main
// window), the clipboard and web addresses.
#include "io/FileImportWidget.h"
#include "io/ImportNames.h"
#include "io/ImportWindow.h"
#include "io/OpenUrlDialog.h"
#include "io/SourceText.h"
#include "widgets/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QRubberBand>
#include <QTabWidget>

namespace {

// One local file among the addresses is enough; dropEvent later leaves out the others.
bool hasLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace

void ImportWindow::addLocalFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened is passed over without a message, and the remaining paths of
    // addLocalFiles are still handled.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A path that already has a tab only brings that tab to the front; its stored text is not read
    // again. Paths are compared as plain strings.
    for (int i = 0; i < m_tabs->count(); ++i) {
        const ImportSource& source = tab(i)->source();
        if (source.sourceKind == ImportSourceKind::LocalFile && source.source == path) {
            m_tabs->setCurrentIndex(i);
            return;
        }
    }
    const QString text = decodeSourceBytes(file.readAll());
    file.close();
    // The whole text is stored under the path, where requestFor finds it, while the tab gets only
    // the first kPreviewLimit characters. The last argument tells it that something was cut off,
    // which a text of exactly that length is not.
    m_fullTexts.insert(path, text);
    addImportTab(text.left(FileImportWidget::kPreviewLimit), ImportSourceKind::LocalFile, path,
                 text.size() > FileImportWidget::kPreviewLimit);
}

void ImportWindow::addLocalFiles(QStringList paths)
{
    for (const QString& path : paths)
        addLocalFile(path);
}

void ImportWindow::onLocalFilesButtonClicked()
{
    if (!QDir(m_defaultFolder).exists())
        m_defaultFolder = QDir::homePath();
    const QString filter = tr("JSON files (*.json);;XML files (*.xml);;Any files(*)");
    // Section -1 is the last part of the filter list, so the dialog starts with the entry for any
    // files.
    QString selected = filter.section(QStringLiteral(";;"), -1);
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Select one or more files to open."),
                                                            m_defaultFolder, filter, &selected);
    addLocalFiles(paths);
}

void ImportWindow::onClipboardContentsButtonClicked()
{
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    // The tab's source string is empty, so the full text is filed under kClipboardKey, the key
    // requestFor picks for this kind.
    m_fullTexts.insert(kClipboardKey, text);
    addImportTab(text.left(FileImportWidget::kPreviewLimit), ImportSourceKind::Clipboard, QString(),
                 text.size() > FileImportWidget::kPreviewLimit);
}

void ImportWindow::onUrlButtonClicked()
{
    OpenUrlDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        startDownload(dialog.address());
}

// ---- Drag and drop ----

void ImportWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (hasLocalFile(event->mimeData())) {
        event->acceptProposedAction();
        m_dropBand->show();
        m_dropBand->raise();
    } else {
        event->ignore();
    }
}

void ImportWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (hasLocalFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImportWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dropBand->hide();
    event->accept();
}

void ImportWindow::dropEvent(QDropEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        QStringList paths;
        for (const QUrl& url : event->mimeData()->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
        addLocalFiles(paths);
        event->acceptProposedAction();
    }
    // Qt sends no leave event after a drop, so the band has to be hidden here as well.
    m_dropBand->hide();
    activateWindow();
}

// ---- Web addresses ----

bool ImportWindow::isDownloading() const
{
    return m_reply != nullptr;
}

void ImportWindow::startDownload(const QString& address)
{
    // Only one download at a time: a new one ends the one before.
    if (m_reply) {
        // The pointer is copied because finishDownload clears m_reply. The signals are cut before
        // the abort, since abort emits errorOccurred and finished at once and would report an
        // error for a download ended on purpose.
        QNetworkReply* previous = m_reply;
        finishDownload(false);
        previous->disconnect(this);
        previous->abort();
        previous->deleteLater();
    }
    m_buffer.clear();
    const QUrl url(address, QUrl::TolerantMode);
    const QString shown = url.isValid() ? displayedAddress(url) : address;
    m_fullTexts.remove(shown);
    const QString scheme = url.scheme().toLower();
    // An address without a scheme gives an empty string here and is turned down like any other
    // scheme, before a request is made.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        showNetworkError(QNetworkReply::ProtocolUnknownError);
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeout);
    m_replyAddress = shown;
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &ImportWindow::onReplyReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &ImportWindow::onReplyFinished);
    connect(m_reply, &QNetworkReply::errorOccurred, this,
            [this](QNetworkReply::NetworkError error) { onNetworkError(int(error)); });
    connect(m_reply, &QNetworkReply::sslErrors, this, &ImportWindow::onSslErrors);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // An unknown total arrives as -1 and sets the range 0 to 0, which shows a busy bar.
        // Otherwise the bar counts in thousandths: 250000 of 1000000 bytes gives 250. The product
        // is computed in 64 bits, so large downloads do not overflow it.
        m_downloadProgress->setRange(0, total > 0 ? 1000 : 0);
        if (total > 0)
            m_downloadProgress->setValue(int(1000 * received / total));
    });
    m_downloadLabel->setText(tr("Downloading %1").arg(shown));
    m_downloadProgress->setRange(0, 0);
    m_downloadRow->show();
}

void ImportWindow::onReplyReadyRead()
{
    if (!m_reply)
        return;
    m_buffer += m_reply->readAll();
    // Checked after each chunk, so a source of unknown size is stopped as well. Exactly
    // m_downloadLimit bytes still pass.
    if (m_buffer.size() > m_downloadLimit) {
        QNetworkReply* reply = m_reply;
        const QString address = m_replyAddress;
        finishDownload(false);
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        showDownloadMessage(tr("Source too large"),
                            tr("The source at %1 is too large to import: a download may bring at most %2.")
                                .arg(address.toHtmlEscaped(), QLocale().formattedDataSize(m_downloadLimit, 0)));
    }
}

void ImportWindow::onReplyFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Takes bytes that no readyRead has fetched yet; a reply that was closed on failure cannot be
    // read.
    if (reply->isOpen())
        m_buffer += reply->readAll();
    const bool ok = reply->error() == QNetworkReply::NoError;
    reply->disconnect(this);
    // The reply is still emitting finished at this point, so it must not be deleted directly.
    reply->deleteLater();
    finishDownload(ok);
}

// The common end of every download: clears m_reply, which isDownloading looks at, and hides the
// progress row. With keep the buffer becomes a tab, without it the bytes are dropped. The reply
// itself is left to the caller, who must copy the pointer first.
void ImportWindow::finishDownload(bool keep)
{
    m_reply = nullptr;
    m_downloadRow->hide();
    if (!keep) {
        m_buffer.clear();
        return;
    }
    const QString text = decodeSourceBytes(m_buffer);
    m_buffer = QByteArray();
    m_fullTexts.insert(m_replyAddress, text);
    addImportTab(text.left(FileImportWidget::kPreviewLimit), ImportSourceKind::WebAddress, m_replyAddress,
                 text.size() > FileImportWidget::kPreviewLimit);
}

void ImportWindow::onStopDownloadClicked()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    finishDownload(false);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void ImportWindow::onNetworkError(int error)
{
    // The finished notification follows and ends the download without a tab.
    showNetworkError(error);
}

void ImportWindow::showNetworkError(int code)
{
    // The message is rich text because of its line break, so the error text is escaped before it
    // is put in.
    showDownloadMessage(tr("Network error"),
                        tr("There was a network error:<br>") +
                            QStringLiteral("%1: %2").arg(code).arg(networkErrorText(code).toHtmlEscaped()));
}

void ImportWindow::showDownloadMessage(const QString& title, const QString& text)
{
    // Shown from the event loop, not from inside the reply's own notification.
    QMetaObject::invokeMethod(
        this,
        [this, title, text] {
            MsgBox box(this);
            box.setWindowTitle(title);
            box.setText(text);
            box.styleButtons();
            box.exec();
        },
        Qt::QueuedConnection);
}

// Qt goes on after such errors only if ignoreSslErrors is called. As this slot returns without
// doing so, errorOccurred and finished follow: onNetworkError shows the message and no tab is
// added.
void ImportWindow::onSslErrors(const QList<QSslError>& errors)
{
    // No TLS error is ignored: the reply fails and its error is reported.
    Q_UNUSED(errors);
}
