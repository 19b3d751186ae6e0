/*
 * Exercises the channel through which a later start of the program hands its payload to the
 * instance already running: election of a primary by lock file, framed messages over a local
 * socket, and refusal of bad peers. The tests that need an answering primary run the blocking
 * client on a worker thread and pump this thread's event loop in await(), because the primary
 * serves from that loop. A successful send means acknowledged, not handled: the signal follows
 * later from the event loop, which is why counts are checked with QTRY_COMPARE. The closing tests
 * cover peer ids, payload form and instance keys.
 */
#include "app/InstanceChannel.h"
#include "app/LaunchArguments.h"
#include "app/SingleApplication.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

#include <future>

namespace {

// Also the base name of the files in the folder: staleLockTakenOver() relies on test.lock and
// test.sock being the lock and the socket.
const QString kKey = QStringLiteral("test");
// Milliseconds the primary grants an incomplete frame in badPeerDropped(). It has to stay well
// below the 3000 ms that rawPeer() waits there, or the peer would give up before the primary
// closes.
constexpr int kShortTimeout = 300;

// Builds a 12-byte header, big-endian length in bytes 0 to 3 and message id in bytes 4 to 11,
// followed by the payload. The length is a separate argument so that a test can announce something
// untrue: frame("/w<q", 100) gives 16 bytes, of which 4 are payload, while 100 are announced.
QByteArray frame(const QByteArray& payload, quint32 announced, quint64 id = 1)
{
    QByteArray bytes(12, '\0');
    qToBigEndian<quint32>(announced, bytes.data());
    qToBigEndian<quint64>(id, bytes.data() + 4);
    return bytes + payload;
}

// The honest form: the announced length is the payload's real size.
QByteArray frame(const QByteArray& payload)
{
    return frame(payload, quint32(payload.size()));
}

// The defaults also describe a peer that never got a connection, so a test that demands
// closedByPrimary fails in that case instead of passing by accident.
struct PeerOutcome
{
    bool closedByPrimary = false;
    QByteArray reply;
};

// A client that writes raw bytes and then waits up to waitMs for a reply or for
// the primary to close the connection. Blocks: run it off the primary's thread.
PeerOutcome rawPeer(const QString& path, const QByteArray& bytes, int waitMs)
{
    PeerOutcome outcome;
    // Created inside the function so that it belongs to the thread that blocks on it; a
    // QLocalSocket must not be shared between threads.
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(1000))
        return outcome;
    if (!bytes.isEmpty()) {
        socket.write(bytes);
        // No event loop runs on this thread, so the buffered bytes need this wait to go out.
        socket.waitForBytesWritten(1000);
    }
    QElapsedTimer clock;
    clock.start();
    // Ends as soon as the connection closes or the time is used up. Each round waits only for what
    // is left: after 300 of 3000 ms the next wait is at most 2700 ms.
    while (socket.state() == QLocalSocket::ConnectedState && clock.elapsed() < waitMs) {
        socket.waitForReadyRead(int(waitMs - clock.elapsed()));
        outcome.reply += socket.readAll();
    }
    // Picks up bytes that arrived together with the close, after the last read in the loop.
    outcome.reply += socket.readAll();
    outcome.closedByPrimary = socket.state() != QLocalSocket::ConnectedState;
    return outcome;
}

// Polls the future without blocking and serves events between the polls. Once timeoutMs is over it
// stops serving and get() waits for the worker, whose own time-outs then end it. get() empties the
// future, so call this once per future.
template <typename T>
T await(std::future<T>& future, int timeoutMs = 5000)
{
    // The primary serves on this thread while the peer blocks on its own.
    QElapsedTimer clock;
    clock.start();
    while (future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready
           && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return future.get();
}

// Path and payload are captured by value, so the worker does not depend on the caller's
// temporaries. A future from std::async waits for its worker when destroyed, so a test that
// returns early at a failed check leaves no thread behind.
std::future<bool> sendAsync(const QString& path, const QByteArray& payload, int timeout = 1000)
{
    return std::async(std::launch::async,
                      [=] { return InstanceChannel::send(path, payload, timeout); });
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each test and each
// data row; a slot ending in _data supplies the rows for the test of the same name.
class TestInstanceChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void election();
    void staleLockTakenOver();
    void socketIsOwnerOnly();
    void messagesArriveInOrder();
    void badPeerDropped_data();
    void badPeerDropped();
    void silentPeerDoesNotBlock();
    void nestedLoopDefersNextMessage();
    void busyHandlerIsServedOnce();
    void messageSentAgainIsReportedOnce();
    void sendFailures();
    void forwardRetriesThenFails();
    void forwardDelivers();
    void noChannelWithoutFolder();
    void peerUid();
    void wellFormedPayload_data();
    void wellFormedPayload();
    void instanceKey();

private:
    // Held by pointer because a QTemporaryDir cannot be pointed at another folder; init() replaces
    // the whole object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A new folder each time keeps the lock and socket of one test from deciding the election in the
// next.
void TestInstanceChannel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Deletes the folder with everything in it. The channels are locals of the tests, so they are gone
// by now.
void TestInstanceChannel::cleanup()
{
    m_dir.reset();
}

void TestInstanceChannel::election()
{
    // On the heap so that it can be destroyed half-way through while the second channel lives on.
    auto first = std::make_unique<InstanceChannel>(m_dir->path(), kKey);
    QVERIFY(first->isPrimary());
    QVERIFY(first->isListening());

    // The loser does not listen but still knows the primary's socket path, which is what it needs
    // to send its message there.
    InstanceChannel second(m_dir->path(), kKey);
    QVERIFY(!second.isPrimary());
    QVERIFY(!second.isListening());
    QCOMPARE(second.socketPath(), first->socketPath());

    // The election is per key, not per folder: another key in the same folder has its own primary.
    InstanceChannel otherKey(m_dir->path(), QStringLiteral("other"));
    QVERIFY(otherKey.isPrimary());

    // The lock goes with the primary; the next start takes over.
    first.reset();
    // The second channel still exists here. Having lost once, it neither holds the lock nor moves
    // up when the primary goes.
    InstanceChannel third(m_dir->path(), kKey);
    QVERIFY(third.isPrimary());
    QVERIFY(third.isListening());
}

void TestInstanceChannel::staleLockTakenOver()
{
    // A lock left by a process that is gone, with a socket file beside it.
    QProcess gone;
    // A command that ends at once supplies a process id that was real but no longer belongs to a
    // running process after waitForFinished().
    gone.start(QStringLiteral("true"), {});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());

    QFile lock(m_dir->filePath(kKey + QStringLiteral(".lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The host name has to be this machine's, because whether a process id is still alive can be
    // judged only on the machine it came from.
    lock.write(QByteArray::number(pid) + "\nquillgrid\n" + QSysInfo::machineHostName().toUtf8()
               + "\n");
    lock.close();
    // A plain file in the socket's place. That the channel listens afterwards shows that such a
    // leftover does not block the path.
    QFile stale(m_dir->filePath(kKey + QStringLiteral(".sock")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    InstanceChannel channel(m_dir->path(), kKey);
    QVERIFY(channel.isPrimary());
    QVERIFY(channel.isListening());
}

void TestInstanceChannel::socketIsOwnerOnly()
{
    InstanceChannel channel(m_dir->path(), kKey);
    QVERIFY(channel.isListening());
    // The six bits of group and others. The mask drops the owner's bits, so a single bit left over
    // fails the comparison.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(channel.socketPath()).permissions() & others, QFileDevice::Permissions());
}

void TestInstanceChannel::messagesArriveInOrder()
{
    InstanceChannel channel(m_dir->path(), kKey);
    QSignalSpy spy(&channel, &InstanceChannel::messageReceivedSignal);

    // The second payload has a folder outside ASCII and an extra argument; the third carries 1
    // MiB, too much to count on arriving in one read.
    const QList<QByteArray> payloads = {
        instancePayload(QStringLiteral("/w"), argumentsMessage({QStringLiteral("/q")})),
        instancePayload(QStringLiteral("/w/ü"),
                        argumentsMessage({QStringLiteral("/q"), QStringLiteral("a.csv")})),
        instancePayload(QStringLiteral("/w"), QByteArray(1024 * 1024, 'x'))};
    // Each message is acknowledged before the next one starts, so the expected order is well
    // defined.
    for (const QByteArray& payload : payloads) {
        auto sent = sendAsync(channel.socketPath(), payload);
        QVERIFY(await(sent));
    }
    // Reported from the event loop, after the answer.
    QTRY_COMPARE(spy.size(), payloads.size());
    for (qsizetype i = 0; i < payloads.size(); ++i)
        QCOMPARE(spy.at(i).at(1).toByteArray(), payloads[i]);
    // The number in the signal's first argument has to differ between two messages.
    QVERIFY(spy.at(0).at(0).toUInt() != spy.at(1).at(0).toUInt());
}

void TestInstanceChannel::badPeerDropped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("otherUser");

    // A payload the channel accepts; the rows below use it where something other than the payload
    // is at fault.
    const QByteArray good = instancePayload(QStringLiteral("/w"), QByteArray("/q<a.csv"));
    QTest::newRow("announces 5 MiB") << frame({}, 5 * 1024 * 1024) << false;
    QTest::newRow("just over the cap")
        << frame({}, quint32(InstanceChannel::kMaxPayloadSize + 1)) << false;
    // Only 4 of the 100 announced bytes arrive, so nothing but the time-out can end this
    // connection.
    QTest::newRow("frame never completed") << frame("/w<q", 100) << false;
    // The length is passed explicitly because the bytes are NULs, at which a plain literal would
    // end.
    QTest::newRow("half a length") << QByteArray("\0\0", 2) << false;
    QTest::newRow("no separator") << frame("hello") << false;
    QTest::newRow("empty payload") << frame({}) << false;
    // Contains the separator, so that the encoding is the only thing wrong with it.
    QTest::newRow("not utf-8") << frame("/w\xff\xfe</q<a") << false;
    QTest::newRow("bytes after the frame") << frame(good) + "junk" << false;
    // Read as a big-endian length, the first four bytes, "GET ", announce 1195725856 bytes.
    QTest::newRow("text instead of a frame") << QByteArray("GET / HTTP/1.0\r\n\r\n") << false;
    QTest::newRow("peer of another user") << frame(good) << true;
}

void TestInstanceChannel::badPeerDropped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, otherUser);

    InstanceChannel channel(m_dir->path(), kKey, kShortTimeout);
    // The test cannot connect as somebody else, so it moves the primary's expectation instead:
    // with the allowed id one higher, its own connection counts as foreign. The real id is set
    // again before the good message below.
    if (otherUser)
        channel.setAllowedUid(::getuid() + 1);
    QSignalSpy spy(&channel, &InstanceChannel::messageReceivedSignal);

    const QString path = channel.socketPath();
    auto peer = std::async(std::launch::async, [=] { return rawPeer(path, bytes, 3000); });
    const PeerOutcome outcome = await(peer);
    QVERIFY(outcome.closedByPrimary);
    // A refusal must be silent, or the sender could take the bytes for an acknowledgement.
    QVERIFY(outcome.reply.isEmpty());
    QCOMPARE(spy.size(), 0);

    // The primary keeps serving.
    channel.setAllowedUid(::getuid());
    const QByteArray payload = instancePayload(QStringLiteral("/w"), QByteArray("/q<b.csv"));
    auto sent = sendAsync(path, payload);
    QVERIFY(await(sent));
    // Also catches a late report of the bad message: the count would then reach 2, or the payload
    // below would differ.
    QTRY_COMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(1).toByteArray(), payload);
}

void TestInstanceChannel::silentPeerDoesNotBlock()
{
    InstanceChannel primary(m_dir->path(), kKey);
    QSignalSpy spy(&primary, &InstanceChannel::messageReceivedSignal);

    // A peer that connects and sends nothing holds its connection meanwhile.
    QLocalSocket silent;
    silent.connectToServer(primary.socketPath());
    QVERIFY(silent.waitForConnected(1000));

    const QByteArray payload = instancePayload(QStringLiteral("/w"), QByteArray("/q<a.csv"));
    auto sent = sendAsync(primary.socketPath(), payload);
    QVERIFY(await(sent));
    QTRY_COMPARE(spy.size(), 1);
    // Still connected, so the message was served beside the silent peer and not after it had been
    // dropped.
    QCOMPARE(silent.state(), QLocalSocket::ConnectedState);

    // Then the time-out drops it.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 3000);
}

void TestInstanceChannel::nestedLoopDefersNextMessage()
{
    InstanceChannel channel(m_dir->path(), kKey);
    const QString path = channel.socketPath();
    QList<QByteArray> received;
    // Counts the handlers running at this moment. If the second message were reported inside the
    // first one's nested loop, deepest would reach 2.
    int depth = 0;
    int deepest = 0;
    bool secondAcknowledged = false;
    connect(&channel, &InstanceChannel::messageReceivedSignal, this,
            [&](quint32, const QByteArray& payload) {
                ++depth;
                deepest = std::max(deepest, depth);
                received.append(payload);
                // Only the first call sends, or each message would cause another.
                if (received.size() == 1) {
                    // A handler with a nested event loop, as a modal dialog has.
                    auto second = sendAsync(path, QByteArray("/w</q<second"));
                    // Comes back while the first handler is still running, so acknowledging must
                    // not depend on the handler having returned.
                    secondAcknowledged = await(second);
                    // Gives a report that is wrongly not deferred another chance to show up while
                    // depth is still 1.
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                }
                --depth;
            });

    auto first = sendAsync(path, QByteArray("/w</q<first"));
    QVERIFY(await(first));
    QTRY_COMPARE(received.size(), 2);
    QVERIFY(secondAcknowledged);
    QCOMPARE(deepest, 1);
    QCOMPARE(received, (QList<QByteArray>{"/w</q<first", "/w</q<second"}));
}

// A handler slower than the sender's first time-out: the answer must not wait for it, or the
// sender gives up and sends the message a second time.
void TestInstanceChannel::busyHandlerIsServedOnce()
{
    InstanceChannel channel(m_dir->path(), kKey);
    QList<QByteArray> received;
    connect(&channel, &InstanceChannel::messageReceivedSignal, this, [&](quint32, const QByteArray& payload) {
        received.append(payload);
        // Blocks the thread that also serves the socket: 300 ms, against the 100 ms of the
        // sender's first try.
        QThread::msleep(300);
    });
    const QString path = channel.socketPath();
    auto forwarded = std::async(std::launch::async, [=] {
        return InstanceChannel::forward(path, "/w</q<a.csv", 100, 1000);
    });
    QCOMPARE(await(forwarded), 0);
    QTRY_COMPARE(received.size(), 1);
    // Nothing else arrives once the first message is handled.
    QTest::qWait(300);
    QCOMPARE(received, QList<QByteArray>{"/w</q<a.csv"});
}

// Three sends, two reports: a repeated id is acknowledged again but not reported again, while an
// equal payload sent without that id counts as a new message.
void TestInstanceChannel::messageSentAgainIsReportedOnce()
{
    InstanceChannel channel(m_dir->path(), kKey);
    QSignalSpy spy(&channel, &InstanceChannel::messageReceivedSignal);
    const QString path = channel.socketPath();
    const quint64 id = InstanceChannel::newMessageId();
    for (int i = 0; i < 2; ++i) {
        auto sent = std::async(std::launch::async, [=] { return InstanceChannel::send(path, "/w</q<a.csv", 1000, id); });
        QVERIFY(await(sent));
    }
    auto other = std::async(std::launch::async, [=] { return InstanceChannel::send(path, "/w</q<a.csv", 1000); });
    QVERIFY(await(other));
    QTRY_COMPARE(spy.size(), 2);
    // Time for a third report to arrive, which the check above would have been too early to see.
    QTest::qWait(50);
    QCOMPARE(spy.size(), 2);
}

// send() can run directly on this thread here, as no primary has to answer meanwhile.
void TestInstanceChannel::sendFailures()
{
    // Nobody listening: false once the time-out has passed.
    QVERIFY(!InstanceChannel::send(m_dir->filePath(QStringLiteral("none.sock")), "/w</q", 50));
    QVERIFY(!InstanceChannel::send(QString(), "/w</q", 50));

    // Over the cap: false without connecting.
    QLocalServer server;
    QVERIFY(server.listen(m_dir->filePath(QStringLiteral("plain.sock"))));
    // One byte over the limit, the smallest size that has to be refused.
    const QByteArray huge(InstanceChannel::kMaxPayloadSize + 1, 'x');
    QVERIFY(!InstanceChannel::send(server.fullServerName(), huge, 200));
    QVERIFY(!server.hasPendingConnections());
}

void TestInstanceChannel::forwardRetriesThenFails()
{
    // A primary that accepts but never acknowledges.
    QLocalServer server;
    QVERIFY(server.listen(m_dir->filePath(QStringLiteral("mute.sock"))));
    const QString path = server.fullServerName();
    // Started before the worker, so the measured time covers both tries: 100 ms plus 1000 ms gives
    // the 1100 ms checked below.
    QElapsedTimer clock;
    clock.start();
    auto forwarded = std::async(std::launch::async, [=] {
        return InstanceChannel::forward(path, "/w</q<a.csv", 100, 1000);
    });
    // forward() returns 1 for failure and 0 for delivery, as forwardDelivers() shows.
    QCOMPARE(await(forwarded), 1);
    // Both tries waited out their time-outs.
    QVERIFY(clock.elapsed() >= 1100);
}

void TestInstanceChannel::forwardDelivers()
{
    InstanceChannel channel(m_dir->path(), kKey);
    QSignalSpy spy(&channel, &InstanceChannel::messageReceivedSignal);
    const QString path = channel.socketPath();
    auto forwarded = std::async(std::launch::async, [=] {
        return InstanceChannel::forward(path, "/w</q<a.csv", 100, 1000);
    });
    QCOMPARE(await(forwarded), 0);
    QTRY_COMPARE(spy.size(), 1);
}

// Without a usable socket the channel still calls itself primary, so the program can start, only
// without receiving messages.
void TestInstanceChannel::noChannelWithoutFolder()
{
    InstanceChannel noFolder(QString(), kKey);
    QVERIFY(noFolder.isPrimary());
    QVERIFY(!noFolder.isListening());

    // A Unix socket address holds little more than 100 bytes, so a folder name of 120 characters
    // cannot fit whatever the temporary folder is called.
    const QString deep = m_dir->filePath(QString(120, QLatin1Char('d')));
    InstanceChannel tooLong(deep, kKey);
    QVERIFY(tooLong.isPrimary());
    QVERIFY(!tooLong.isListening());
    QVERIFY(tooLong.socketPath().isEmpty());
}

void TestInstanceChannel::peerUid()
{
    int fds[2];
    // Both ends belong to this process, so the peer's user is the test's own.
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    const std::optional<uint> uid = InstanceChannel::peerUid(fds[0]);
    ::close(fds[0]);
    ::close(fds[1]);
    // Checked only after both descriptors are closed, since a failing QVERIFY returns at once and
    // would leave them open.
    QVERIFY(uid.has_value());
    QCOMPARE(*uid, uint(::getuid()));
    QVERIFY(!InstanceChannel::peerUid(-1).has_value());
}

// Two conditions together: valid UTF-8 and at least one "<".
void TestInstanceChannel::wellFormedPayload_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("wellFormed");

    QTest::newRow("folder and program") << QByteArray("/w</q") << true;
    // Empty parts on both sides are accepted; only the separator is required.
    QTest::newRow("separator alone") << QByteArray("<") << true;
    QTest::newRow("utf-8") << QByteArray("/\xc3\xa4</q") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no separator") << QByteArray("/w") << false;
    QTest::newRow("invalid byte") << QByteArray("/w\xff</q") << false;
    // 0xC3 opens a two-byte sequence, and the payload ends before the second byte.
    QTest::newRow("cut sequence") << QByteArray("/w</q\xc3") << false;
}

void TestInstanceChannel::wellFormedPayload()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, wellFormed);
    QCOMPARE(isWellFormedInstancePayload(payload), wellFormed);
}

void TestInstanceChannel::instanceKey()
{
    QDir root(m_dir->path());
    // The folders have to exist, because a canonical path can be formed only for something that is
    // there.
    QVERIFY(root.mkpath(QStringLiteral("a")));
    QVERIFY(root.mkpath(QStringLiteral("b")));
    const QString a = root.absoluteFilePath(QStringLiteral("a"));
    const QString key = SingleApplication::instanceKey(1000, a);
    // User id, then 12 lower-case hex digits: nothing in this form could act as a path separator
    // in a file name.
    QVERIFY(QRegularExpression(QStringLiteral("^quillgrid-1000-[0-9a-f]{12}$")).match(key).hasMatch());
    // One key per canonical program folder and user.
    QCOMPARE(SingleApplication::instanceKey(1000, a + QStringLiteral("/../a/")), key);
    QVERIFY(SingleApplication::instanceKey(1001, a) != key);
    QVERIFY(SingleApplication::instanceKey(1000, root.absoluteFilePath(QStringLiteral("b"))) != key);
}

// Supplies main() with the application object that the event loop needs. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestInstanceChannel)
#include "test_instance_channel.moc"
