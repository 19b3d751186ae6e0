#include "app/TerminationSignals.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of the pipe the handler writes to; a handler may touch nothing else.
volatile std::sig_atomic_t g_signalFd = -1;
constexpr int kHandledSignals[] = {SIGTERM, SIGINT, SIGHUP};
// How often a waiting request looks whether the modal loops have ended.
constexpr int kUnwindPollMs = 10;

void onSignal(int number)
{
    const char byte = char(number);
    if (g_signalFd >= 0)
        (void)!::write(g_signalFd, &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return;
    g_signalFd = fds[0];
    m_notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignalReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kHandledSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (int number : kHandledSignals)
        std::signal(number, SIG_DFL);
    const int writeEnd = g_signalFd;
    g_signalFd = -1;
    ::close(writeEnd);
    ::close(int(m_notifier->socket()));
}

void TerminationSignals::onSignalReadable()
{
    char byte = 0;
    if (::read(int(m_notifier->socket()), &byte, 1) != 1)
        return;
    // A second signal while the first waits is the same request.
    const bool waiting = m_pendingSignal != 0;
    m_pendingSignal = int(byte);
    if (!waiting)
        requestOnceUnwound();
}

void TerminationSignals::requestOnceUnwound()
{
    if (QThread::currentThread()->loopLevel() > 1) {
        // The innermost modal widget first; the one under it on the next round.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        // A loop that waits for a worker ends when the worker does.
        QTimer::singleShot(kUnwindPollMs, this, &TerminationSignals::requestOnceUnwound);
        return;
    }
    const int number = m_pendingSignal;
    m_pendingSignal = 0;
    emit terminationRequestedSignal(number);
}
