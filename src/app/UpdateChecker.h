#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class ExternalServer;
class QThread;

// Runs each version check and each start-up notice on a thread of its own and
// relays the outcomes to the interface thread. A thread ends when its request
// has; the destructor drops pending requests and waits for the threads.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit UpdateChecker(QObject* parent = nullptr);
    UpdateChecker(QUrl serviceBase, QObject* parent);
    ~UpdateChecker() override;

    // A start-up check stays silent unless a newer version other than
    // `ignoreVersion` exists; a check on demand reports every outcome.
    void checkForUpdates(bool startup = false, QString ignoreVersion = QString());
    // Sends the start-up notice, only when a service is configured and the user
    // lets the program check for updates.
    void startupData(bool checkForUpdatesEnabled);

    QUrl serviceBase() const { return m_serviceBase; }
    QUrl downloadPageUrl() const;
    int runningThreadCount() const;

signals:
    void sameVersionWindowSignal();
    void newVersionWindowSignal(QString latest_version);
    void networkErrorSignal(QString error_msg);

private:
    QThread* startThread(ExternalServer* server, void (ExternalServer::*start)());

    QUrl m_serviceBase;
    QList<QPointer<QThread>> m_threads;
};
