#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a signal on the interface thread, so
// that a session's end or a kill closes the windows the usual way and the
// preference files are written. One per process.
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
    QSocketNotifier* m_notifier = nullptr;
};
