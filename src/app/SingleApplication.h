#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>

class InstanceChannel;

// The application object of a program that runs once per user and
// configuration: a later start becomes a secondary instance that passes its
// working directory and arguments to the primary one and ends.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    // Only the per-user scope exists.
    enum Mode { User = 1 };
    enum SendMode { NonBlocking = 0 };

    // timeout: how long the primary waits for a frame and how long a secondary
    // retries an unanswered message. A secondary that is not allowed exits
    // with 0 at once. userData is accepted for the signature and not used.
    SingleApplication(int& argc, char** argv, bool allowSecondary = false, int options = User,
                      int timeout = 1000, const QString& userData = QString());
    ~SingleApplication() override;

    bool isPrimary() const;
    bool isSecondary() const;

    // False in the primary. Sends workingDirectory, "<" and message; true when
    // the primary acknowledged. Never waits for the primary to exit.
    bool sendMessage(const QByteArray& message, const QString& workingDirectory,
                     int timeout = 100, SendMode mode = NonBlocking);

    // A secondary's whole job: sends the arguments with the current directory
    // (time-out 100 ms, then once more with the connection time-out) and
    // returns the exit code, 1 when the primary did not take them.
    int forwardArguments();

    // "quillgrid-<uid>-" and the first 12 hex digits of the SHA-1 of the
    // canonical program folder.
    static QString instanceKey(uint uid, const QString& programDirPath);

signals:
    void receivedMessage(quint32 instanceId, QByteArray message);

private:
    InstanceChannel* m_channel = nullptr;
    int m_timeout = 1000;
};
