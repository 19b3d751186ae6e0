/*
 * Talks to an optional web service: it posts a start-up notice, or fetches the latest version as
 * text and compares it with the running program's. Both requests are asynchronous and end in
 * workFinishedSignal, also when no service is configured. The version reply is gathered piece by
 * piece in m_body, compared once it has finished, and reported through signals. m_dropped marks a
 * body that grew too long and keeps both its result and its error quiet.
 */
#include "app/ExternalServer.h"

#include "core/ProgramVersion.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSysInfo>

#ifndef QUILLGRID_UPDATE_HOST
#define QUILLGRID_UPDATE_HOST ""
#endif

namespace {

constexpr int kTransferTimeoutMs = 15000;

QString networkErrorText()
{
    return QStringLiteral("There was a network error.<br>Click the <b>Download</b> button to check the Download page.");
}

} // namespace

ExternalServer::ExternalServer(QObject* parent, QUrl serviceBase)
    : QObject(parent),
      programVersion(QString::fromLatin1(kProgramVersion)),
      operatingSystem(QSysInfo::prettyProductName()),
      m_serviceBase(std::move(serviceBase)),
      manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &ExternalServer::onReplyFinished);
}

ExternalServer::ExternalServer(bool startup, QString ignoreVersion, QObject* parent, QUrl serviceBase)
    : QObject(parent),
      startup(startup),
      ignoreVersion(std::move(ignoreVersion)),
      m_serviceBase(std::move(serviceBase)),
      manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &ExternalServer::onReplyFinished);
}

ExternalServer::~ExternalServer() = default;

QUrl ExternalServer::configuredServiceBase()
{
    const QUrl url(QStringLiteral(QUILLGRID_UPDATE_HOST));
    // Any scheme but https yields an empty URL, which endpoint passes on and both requests treat
    // as having no service.
    return url.isValid() && url.scheme() == QLatin1String("https") ? url : QUrl();
}

QUrl ExternalServer::endpoint(const QUrl& serviceBase, const QString& path)
{
    if (serviceBase.isEmpty())
        return QUrl();
    QUrl url = serviceBase;
    QString base = url.path();
    // Trailing slashes are cut because the added path brings its own: base path "/api/" with
    // "/version" becomes "/api/version".
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

bool ExternalServer::isNewerVersion(const QString& latest, const QString& own)
{
    const QStringList latestParts = latest.split(u'.');
    const QStringList ownParts = own.split(u'.');
    for (qsizetype i = 0; i < latestParts.size(); ++i) {
        // All earlier parts were equal, so the longer version wins: 2.1.1 is newer than 2.1.
        if (i >= ownParts.size())
            return true;
        const QString& a = latestParts[i];
        const QString& b = ownParts[i];
        if (a == b)
            continue;
        bool aNumber = false;
        bool bNumber = false;
        const qlonglong aValue = a.toLongLong(&aNumber, 10);
        const qlonglong bValue = b.toLongLong(&bNumber, 10);
        // Numbers are compared by value: for 2.10 against 2.9 the second parts give 10 > 9, where
        // text order would put "10" first. If either part is not a number, text order decides.
        if (aNumber && bNumber)
            return aValue > bValue;
        return b < a;
    }
    // Reached when every part of the latest version matches, also if the own version has more
    // parts: 2.1 is not newer than 2.1.3.
    return false;
}

QByteArray ExternalServer::startupBody(const QString& operatingSystem, const QString& version)
{
    QJsonObject body;
    body.insert(QStringLiteral("os"), operatingSystem);
    body.insert(QStringLiteral("version"), version);
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

void ExternalServer::uploadStartupData()
{
    const QUrl url = endpoint(m_serviceBase, QStringLiteral("/startup"));
    if (url.isEmpty()) {
        // Emitted before this call returns, so listeners must be connected beforehand.
        emit workFinishedSignal();
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* notice = manager->post(request, startupBody(operatingSystem, programVersion));
    // A reply finishes after success and failure alike, so a failed notice ends the work without
    // an error signal.
    connect(notice, &QNetworkReply::finished, this, &ExternalServer::workFinishedSignal);
}

void ExternalServer::onReplyFinished(QNetworkReply* finished)
{
    // Deletion waits for the event loop, so the slots on the reply's own finished signal can still
    // read from it.
    finished->deleteLater();
}

void ExternalServer::checkForUpdates()
{
    const QUrl url = endpoint(m_serviceBase, QStringLiteral("/version"));
    if (url.isEmpty()) {
        // No service to ask: reported like a failed request (start-up checks do not listen).
        emit networkErrorSignal(networkErrorText());
        emit workFinishedSignal();
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    // The gathered body and m_dropped are not reset here, so a further check needs a fresh object.
    reply = manager->get(request);
    connect(reply, &QNetworkReply::readyRead, this, &ExternalServer::onReplyReadyRead);
    connect(reply, &QNetworkReply::errorOccurred, this, &ExternalServer::onNetworkError);
    connect(reply, &QNetworkReply::sslErrors, this, &ExternalServer::onSslErrors);
    connect(reply, &QNetworkReply::finished, this, &ExternalServer::onVersionReplyFinished);
}

// Collects the body; the comparison waits for the whole reply. A body longer than
// any version is dropped unread and shows nothing.
void ExternalServer::onReplyReadyRead()
{
    if (!reply || m_dropped)
        return;
    // Reads at most one byte past the limit: a body of exactly kMaxReplyBytes is kept, and one
    // byte more reveals it as too long.
    m_body += reply->read(kMaxReplyBytes + 1 - m_body.size());
    if (m_body.size() > kMaxReplyBytes) {
        // Must be set before abort(), which emits the error and finished signals at once; their
        // slots look at this flag to stay quiet.
        m_dropped = true;
        m_body.clear();
        reply->abort();
    }
}

void ExternalServer::onVersionReplyFinished()
{
    if (!reply)
        return;
    if (!m_dropped && reply->error() == QNetworkReply::NoError) {
        // Picks up bytes that are still unread. This can itself exceed the limit, hence the second
        // look at m_dropped.
        onReplyReadyRead();
        if (!m_dropped)
            compareVersion(QString::fromUtf8(m_body));
    }
    reply = nullptr;
    emit workFinishedSignal();
}

void ExternalServer::compareVersion(const QString& latest)
{
    const bool newer = isNewerVersion(latest, QString::fromLatin1(kProgramVersion));
    // A start-up check speaks up only for a newer version whose text differs from the ignored one.
    // A check without that flag always gives an answer and disregards the ignored version.
    if (startup) {
        if (newer && latest != ignoreVersion)
            emit newVersionWindowSignal(latest);
    } else if (newer) {
        emit newVersionWindowSignal(latest);
    } else {
        emit sameVersionWindowSignal();
    }
}

void ExternalServer::onNetworkError(QNetworkReply::NetworkError error)
{
    Q_UNUSED(error);
    reportNetworkError();
}

void ExternalServer::onSslErrors(const QList<QSslError>& error_list)
{
    Q_UNUSED(error_list);
    reportNetworkError();
}

void ExternalServer::reportNetworkError()
{
    // The error here comes from the abort of an overlong body, not from the network.
    if (m_dropped)
        return;
    emit networkErrorSignal(networkErrorText());
}
