#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One primary process per key. The first process to take "<key>.lock" in the
// folder listens on "<key>.sock" beside it; every later process is a secondary
// that can send the primary framed messages.
//
// A frame is a 4-byte big-endian payload length, an 8-byte big-endian message
// id and the payload. The primary serves only peers of its own user, refuses
// payloads over the size cap, frames not complete within the time-out and
// payloads that are not UTF-8 text with at least one "<"; it answers a good
// frame with one byte at once and reports the payload from the event loop, one
// message at a time in arrival order. A sender that tries again after a late
// answer sends the same id; a message whose id is among the recent ones is
// answered and not reported again.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxPayloadSize = 4 * 1024 * 1024;
    static constexpr int kDefaultTimeout = 1000;
    static constexpr int kMaxSocketPathBytes = 100;
    static constexpr char kAcknowledgement = '\x06';
    static constexpr std::size_t kRememberedIds = 64;

    // An empty folder, or one that would make the socket path too long, gives a
    // primary without a channel (a warning goes to stderr).
    InstanceChannel(const QString& folder, const QString& key, int timeout = kDefaultTimeout,
                    QObject* parent = nullptr);
    ~InstanceChannel() override;

    bool isPrimary() const { return m_primary; }
    bool isListening() const;
    QString socketPath() const { return m_socketPath; }

    // Peers of this user are served; the process's own user by default.
    void setAllowedUid(uint uid) { m_allowedUid = uid; }

    // Sends one payload to the primary listening on socketPath, waiting at most
    // timeout ms in all (connection attempts every 10 ms, then the reply).
    // Blocks; true only when the primary acknowledged. messageId 0 sends under a
    // new id.
    static bool send(const QString& socketPath, const QByteArray& payload, int timeout,
                     quint64 messageId = 0);

    // Sends with messageTimeout, then once more, under the same id, with the
    // connection time-out. Returns the exit code of a secondary: 0 when
    // delivered, else 1 after a line on stderr.
    static int forward(const QString& socketPath, const QByteArray& payload, int messageTimeout,
                       int connectionTimeout = kDefaultTimeout);

    // The user id of the process at the other end of a local socket.
    static std::optional<uint> peerUid(qintptr socketDescriptor);

    // A random id other than 0.
    static quint64 newMessageId();

signals:
    void messageReceivedSignal(quint32 instanceId, QByteArray payload);

private slots:
    void onNewConnection();

private:
    void readFrame(QLocalSocket* socket);
    void dropPeer(QLocalSocket* socket);
    void dispatchPending();

    QString m_socketPath;
    int m_timeout = kDefaultTimeout;
    bool m_primary = true;
    uint m_allowedUid = 0;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    std::deque<QByteArray> m_pending;
    std::deque<quint64> m_recentIds;
    bool m_dispatching = false;
    quint32 m_nextInstanceId = 1;
};

// True when the payload is UTF-8 text holding at least one "<".
bool isWellFormedInstancePayload(const QByteArray& payload);
