#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a signal on the interface thread, so
// that a session's end or a kill closes the windows the usual way and the
// preference files are written. One per process.
//
// A modal box or dialog runs an event loop of its own inside the code that opened it; a window
// closed from within that loop is deleted under that code (and a box it owns on the stack is
// freed twice). So the signal waits until only the program's own loop runs: the modal widgets
// are closed as Escape closes them, and their code returns first.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequestedSignal(int signalNumber);

private slots:
    void onSignalReadable();

private:
    void requestOnceUnwound();

    QSocketNotifier* m_notifier = nullptr;
    int m_pendingSignal = 0;
};
