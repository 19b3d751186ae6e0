/*
 * A lock file picks one process per key, and a local socket carries payloads to it from the
 * others. On the receiving side control runs from onNewConnection to readFrame, which runs again
 * as bytes arrive until the frame is whole, and then through a queue that dispatchPending empties
 * from the event loop. The sending side is static and blocking: forward calls send up to twice
 * with one id, and the ids that readFrame remembers let the second copy be answered without a
 * second report. A dropped peer gets no answer byte, so its sender sees a failure.
 */
#include "app/InstanceChannel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLengthBytes = 4;
constexpr int kIdBytes = 8;
constexpr int kHeaderBytes = kLengthBytes + kIdBytes;
constexpr int kRetryInterval = 10;

QByteArray frame(const QByteArray& payload, quint64 messageId)
{
    // The length counts the payload alone: 5 payload bytes make a frame of 17, with 5 in the first
    // four bytes and the id in the next eight.
    QByteArray bytes(kHeaderBytes, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
    qToBigEndian<quint64>(messageId, bytes.data() + kLengthBytes);
    bytes.append(payload);
    return bytes;
}

void stopTimeout(QLocalSocket* socket)
{
    // onNewConnection makes the timer a child of its socket, so it is found here without a
    // separate table.
    for (QTimer* timer : socket->findChildren<QTimer*>())
        timer->stop();
}

void warn(const QString& text)
{
    std::fprintf(stderr, "quillgrid: %s\n", qPrintable(text));
}

} // namespace

bool isWellFormedInstancePayload(const QByteArray& payload)
{
    if (!payload.contains('<'))
        return false;
    // Stateless makes a sequence cut off at the end an error instead of a remainder kept for a
    // next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding runs only when the QString is built, so hasError has to be asked after this
    // line.
    const QString text(decoder.decode(payload));
    return !decoder.hasError();
}

InstanceChannel::InstanceChannel(const QString& folder, const QString& key, int timeout,
                                 QObject* parent)
    : QObject(parent)
    , m_timeout(timeout)
    , m_allowedUid(::getuid())
{
    if (folder.isEmpty()) {
        warn(QStringLiteral("no runtime folder; running without the single-instance channel"));
        return;
    }
    const QDir dir(folder);
    m_socketPath = dir.absoluteFilePath(key + QStringLiteral(".sock"));
    // Counted in encoded bytes, since a non-ASCII character takes more than one. 99 bytes pass,
    // 100 do not.
    if (QFile::encodeName(m_socketPath).size() >= kMaxSocketPathBytes) {
        warn(QStringLiteral("socket path too long; running without the single-instance channel"));
        m_socketPath.clear();
        return;
    }

    m_lock = std::make_unique<QLockFile>(dir.absoluteFilePath(key + QStringLiteral(".lock")));
    // Only a lock whose owner process is gone is stale, whatever its age.
    m_lock->setStaleLockTime(0);
    // Does not wait. A secondary leaves with m_socketPath set, which is the address it needs for
    // send, and without a server.
    m_primary = m_lock->tryLock(0);
    if (!m_primary)
        return;

    // Holding the lock, no other primary can be using the socket name.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::onNewConnection);
    if (!m_server->listen(m_socketPath))
        warn(QStringLiteral("cannot listen on %1: %2").arg(m_socketPath, m_server->errorString()));
}

InstanceChannel::~InstanceChannel()
{
    // Runs before the members are destroyed, so listening ends while the lock is still held and
    // the next primary cannot overlap with this one.
    if (m_server)
        m_server->close();
}

bool InstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

std::optional<uint> InstanceChannel::peerUid(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return std::nullopt;
    return uint(credentials.uid);
}

void InstanceChannel::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        const std::optional<uint> uid = peerUid(socket->socketDescriptor());
        // A peer whose user cannot be determined is treated like a foreign one.
        if (!uid || *uid != m_allowedUid) {
            dropPeer(socket);
            continue;
        }
        // A frame not complete within the time-out is dropped.
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, socket] { dropPeer(socket); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrame(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        timer->start(m_timeout);
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // read now.
        if (socket->bytesAvailable() > 0)
            readFrame(socket);
    }
}

void InstanceChannel::dropPeer(QLocalSocket* socket)
{
    // Disconnecting the socket from this object does not cut the timer's connection, so the timer
    // is stopped on its own.
    stopTimeout(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void InstanceChannel::readFrame(QLocalSocket* socket)
{
    const qint64 available = socket->bytesAvailable();
    if (available < kHeaderBytes)
        return;
    // Peeking leaves the header in the buffer, so a later call with more bytes can parse it again
    // from the start.
    const QByteArray header = socket->peek(kHeaderBytes);
    const qint64 length = qFromBigEndian<quint32>(header.constData());
    const quint64 messageId = qFromBigEndian<quint64>(header.constData() + kLengthBytes);
    // One connection carries one frame. With a length of 5, 16 bytes wait for more, 17 are a whole
    // frame and 18 drop the peer.
    if (length > kMaxPayloadSize || available > kHeaderBytes + length) {
        dropPeer(socket);
        return;
    }
    if (available < kHeaderBytes + length)
        return;

    socket->skip(kHeaderBytes);
    QByteArray payload = socket->read(length);
    if (!isWellFormedInstancePayload(payload)) {
        dropPeer(socket);
        return;
    }
    // Served: no more reading, no time-out. The answer leaves before any handler runs (a
    // sender that waits in vain sends again); the connection closes once it is written.
    stopTimeout(socket);
    socket->disconnect(this);
    socket->write(&kAcknowledgement, 1);
    socket->flush();
    socket->disconnectFromServer();

    if (std::find(m_recentIds.begin(), m_recentIds.end(), messageId) != m_recentIds.end())
        return;
    // Oldest first: the 65th id pushes out the first, after which a repeat of that one would be
    // reported again.
    m_recentIds.push_back(messageId);
    if (m_recentIds.size() > kRememberedIds)
        m_recentIds.pop_front();
    m_pending.push_back(std::move(payload));
    // One call is queued per message. The first may empty the whole queue, and the later ones then
    // find nothing to do.
    QMetaObject::invokeMethod(this, &InstanceChannel::dispatchPending, Qt::QueuedConnection);
}

void InstanceChannel::dispatchPending()
{
    // A handler may run a nested event loop (a modal dialog) in which further
    // frames arrive; they wait here until the handler has returned.
    if (m_dispatching)
        return;
    m_dispatching = true;
    // A handler may delete this object. The loop then returns without touching a member,
    // m_dispatching included.
    QPointer<InstanceChannel> self(this);
    while (!m_pending.empty()) {
        const QByteArray payload = std::move(m_pending.front());
        m_pending.pop_front();
        emit messageReceivedSignal(m_nextInstanceId++, payload);
        if (!self)
            return;
    }
    m_dispatching = false;
}

quint64 InstanceChannel::newMessageId()
{
    quint64 id = 0;
    while (id == 0)
        id = QRandomGenerator::system()->generate64();
    return id;
}

bool InstanceChannel::send(const QString& socketPath, const QByteArray& payload, int timeout,
                           quint64 messageId)
{
    if (socketPath.isEmpty() || payload.size() > kMaxPayloadSize)
        return false;
    QElapsedTimer clock;
    clock.start();
    // Clamped at 0 because Qt's wait functions take -1 as no limit: 1200 ms into a time-out of
    // 1000 gives 0, not -200.
    const auto remaining = [&] { return int(std::max<qint64>(0, timeout - clock.elapsed())); };

    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(remaining()))
            break;
        socket.abort();
        // The primary may hold the lock before it listens.
        if (remaining() <= kRetryInterval)
            return false;
        QThread::msleep(kRetryInterval);
    }

    socket.write(frame(payload, messageId != 0 ? messageId : newMessageId()));
    while (socket.bytesToWrite() > 0) {
        if (remaining() == 0 || !socket.waitForBytesWritten(remaining()))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (remaining() == 0 || !socket.waitForReadyRead(remaining()))
            return false;
    }
    char reply = 0;
    return socket.getChar(&reply) && reply == kAcknowledgement;
}

int InstanceChannel::forward(const QString& socketPath, const QByteArray& payload,
                             int messageTimeout, int connectionTimeout)
{
    // Made once for both attempts, so a primary that took the first but answered late recognises
    // the second.
    const quint64 messageId = newMessageId();
    if (send(socketPath, payload, messageTimeout, messageId)
        || send(socketPath, payload, connectionTimeout, messageId))
        return 0;
    warn(QStringLiteral("the running instance did not answer; the arguments were not passed on"));
    return 1;
}
