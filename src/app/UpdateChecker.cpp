/*
 * Starts each network job on a short-lived thread of its own and passes the results on as signals.
 * Both entry points create an ExternalServer and hand it to startThread, which wires it so that
 * the end of the work ends the thread, and the end of the thread deletes both objects. m_threads
 * holds guarded pointers that turn null when a thread is deleted, and the destructor uses them to
 * stop what still runs.
 */
#include "app/UpdateChecker.h"

#include "app/ExternalServer.h"

#include <QThread>

namespace {

// The limit counts per thread and the destructor waits for them in turn, so three stuck threads
// take up to 6 seconds.
constexpr unsigned long kShutdownWaitMs = 2000;

} // namespace

UpdateChecker::UpdateChecker(QObject* parent)
    : UpdateChecker(ExternalServer::configuredServiceBase(), parent)
{
}

UpdateChecker::UpdateChecker(QUrl serviceBase, QObject* parent)
    : QObject(parent),
      m_serviceBase(std::move(serviceBase))
{
}

UpdateChecker::~UpdateChecker()
{
    // Quitting a thread deletes its server there, which aborts a pending request.
    for (const QPointer<QThread>& thread : std::as_const(m_threads)) {
        if (!thread)
            continue;
        thread->quit();
        if (thread->wait(kShutdownWaitMs))
            delete thread.data(); // its queued deleteLater would never run now
        else
            qWarning("An update check did not end in time.");
    }
}

void UpdateChecker::checkForUpdates(bool startup, QString ignoreVersion)
{
    auto* server = new ExternalServer(startup, std::move(ignoreVersion), nullptr, m_serviceBase);
    connect(server, &ExternalServer::sameVersionWindowSignal, this, &UpdateChecker::sameVersionWindowSignal);
    connect(server, &ExternalServer::newVersionWindowSignal, this, &UpdateChecker::newVersionWindowSignal);
    // A check at start-up leaves network errors unconnected, so they reach nobody.
    if (!startup)
        connect(server, &ExternalServer::networkErrorSignal, this, &UpdateChecker::networkErrorSignal);
    startThread(server, &ExternalServer::checkForUpdates);
}

void UpdateChecker::startupData(bool checkForUpdatesEnabled)
{
    if (m_serviceBase.isEmpty() || !checkForUpdatesEnabled)
        return;
    startThread(new ExternalServer(nullptr, m_serviceBase), &ExternalServer::uploadStartupData);
}

QUrl UpdateChecker::downloadPageUrl() const
{
    return ExternalServer::endpoint(m_serviceBase, QStringLiteral("/download/"));
}

int UpdateChecker::runningThreadCount() const
{
    int count = 0;
    for (const QPointer<QThread>& thread : m_threads)
        count += thread && thread->isRunning() ? 1 : 0;
    return count;
}

QThread* UpdateChecker::startThread(ExternalServer* server, void (ExternalServer::*start)())
{
    auto* thread = new QThread;
    // Needs a server without a parent, since Qt does not move an object that has one.
    server->moveToThread(thread);
    connect(thread, &QThread::started, server, start);
    // The thread ends with its request, so no thread outlives its work.
    connect(server, &ExternalServer::workFinishedSignal, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, server, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Drops the entries of threads already deleted, so the list does not grow with each check.
    m_threads.removeAll(nullptr);
    m_threads.append(thread);
    thread->start(QThread::InheritPriority);
    return thread;
}
