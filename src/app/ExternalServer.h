#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// Talks to the maker's web service from a worker thread: the version check (a
// GET whose body is the latest version text) and the start-up notice (a POST of
// the program's version and operating system). The service's address is
// configuration of the build; without one nothing is sent.
class ExternalServer : public QObject
{
    Q_OBJECT

public:
    // The start-up notice form.
    explicit ExternalServer(QObject* parent = nullptr, QUrl serviceBase = configuredServiceBase());
    // The version-check form; a start-up check announces only newer versions
    // other than `ignoreVersion`.
    ExternalServer(bool startup, QString ignoreVersion, QObject* parent = nullptr,
                   QUrl serviceBase = configuredServiceBase());
    ~ExternalServer() override;

    // The address the build names (HTTPS only); empty when none is configured.
    static QUrl configuredServiceBase();
    static QUrl endpoint(const QUrl& serviceBase, const QString& path);
    // Whether `latest` is a newer version than `own`, part by part at the dots.
    static bool isNewerVersion(const QString& latest, const QString& own);
    // The notice's JSON body, members in alphabetical order, indented.
    static QByteArray startupBody(const QString& operatingSystem, const QString& version);

    // Replies longer than this are dropped unread.
    static constexpr qint64 kMaxReplyBytes = 256;

    const QString programVersion;
    const QString operatingSystem;
    const bool startup = false;
    const QString ignoreVersion;

signals:
    void sameVersionWindowSignal();
    void newVersionWindowSignal(QString latest_version);
    void networkErrorSignal(QString error_msg);
    // The request has ended one way or another; the owner ends the thread.
    void workFinishedSignal();

public slots:
    void uploadStartupData();
    void onReplyFinished(QNetworkReply* reply);
    void checkForUpdates();
    void onReplyReadyRead();
    void onNetworkError(QNetworkReply::NetworkError error);
    void onSslErrors(const QList<QSslError>& error_list);

private:
    void reportNetworkError();
    void compareVersion(const QString& latest);
    void onVersionReplyFinished();

    QUrl m_serviceBase;
    QNetworkAccessManager* manager = nullptr;
    QNetworkReply* reply = nullptr;
    QByteArray m_body;
    bool m_dropped = false;
};
