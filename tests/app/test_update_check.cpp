/*
 * Exercises the update check from version comparison and request building in ExternalServer,
 * through the threads and relayed signals of UpdateChecker, to the boxes of UpdateDialogs. Network
 * tests point a checker at a local FakeService and count its signals with Outcomes; CheckRun
 * bundles the two for a single check. Requests run in threads, so tests wait for the thread count
 * to reach 0 and then process events before counting signals. Dialog tests arrange the reply with
 * answerNextBox before the call that opens the modal box.
 */
#include "app/ExternalServer.h"
#include "app/UpdateChecker.h"
#include "app/UpdateDialogs.h"
#include "widgets/MsgBox.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <functional>

namespace {

// A local HTTP server: answers every request with a fixed body, optionally in
// two pieces, or never; records what it was asked.
class FakeService : public QObject
{
public:
    // Answer sends head and body together, and Split sends the body in two writes. Silent records
    // the request and leaves the connection open; Drop records it and then aborts the connection.
    enum class Mode { Answer, Split, Silent, Drop };

    // Mode and body are read when a request is complete, so a test sets them before it starts the
    // check.
    Mode mode = Mode::Answer;
    QByteArray body;
    QByteArrayList requests;

    FakeService()
    {
        // With no port given the system picks a free one, which base() reads back. The server
        // lives on the test's own thread, so it answers only while that thread processes events; a
        // blocking wait would starve it.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Several connections may be queued by the time this runs, so the loop takes them all.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
        });
    }

    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }

private:
    void onRead(QTcpSocket* socket)
    {
        // A request can arrive in several reads, so bytes are gathered per socket until head and
        // body are complete.
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        // The blank line ends the head. Until it is there, the length of the body cannot be known
        // and the next read is awaited.
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Header names may come in any case. Lowering the case keeps the length, so the position
        // found also fits the original bytes.
        const qsizetype lengthAt = pending.toLower().indexOf("content-length:");
        // The header name with its colon is 15 bytes long, so the value runs from there to the
        // line end: "Content-Length: 42" gives " 42", trimmed to 42. Without the header, as a GET
        // may come, the length is 0.
        const int length =
            lengthAt < 0
                ? 0
                : pending.mid(lengthAt + 15, pending.indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toInt();
        // The 4 counts the blank line's CRLF pair: with end at 100 and a length of 42, the request
        // is complete at 146 bytes.
        if (pending.size() < end + 4 + length)
            return;
        requests.append(pending);
        // The reference empties the stored buffer, so another request on this socket would start
        // clean; the recorded copy is unaffected.
        pending.clear();
        if (mode == Mode::Silent)
            return;
        if (mode == Mode::Drop) {
            socket->abort();
            return;
        }
        // The length covers the whole body in Split mode too, which tells the client that the
        // first piece is not the end.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                                QByteArray::number(body.size()) + "\r\n\r\n";
        if (mode == Mode::Answer) {
            socket->write(head + body);
            socket->disconnectFromHost();
            return;
        }
        const qsizetype half = body.size() / 2;
        socket->write(head + body.left(half));
        // Pushes the first piece out before the pause; left in the buffer, it could go out
        // together with the second. For "3.b1" the pieces are "3." and "b1".
        socket->flush();
        // With the socket as context, the call is dropped if the socket is destroyed during the
        // pause.
        QTimer::singleShot(150, socket, [socket, rest = body.mid(half)] {
            socket->write(rest);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

// The spies connect on construction, so this must exist before a check starts or early signals go
// uncounted. Comparing total() as well as one spy shows that no other outcome came along.
struct Outcomes
{
    explicit Outcomes(UpdateChecker& checker)
        : same(&checker, &UpdateChecker::sameVersionWindowSignal),
          newer(&checker, &UpdateChecker::newVersionWindowSignal),
          error(&checker, &UpdateChecker::networkErrorSignal)
    {
    }
    int total() const { return same.count() + newer.count() + error.count(); }

    QSignalSpy same;
    QSignalSpy newer;
    QSignalSpy error;
};

bool waitForThreads(const UpdateChecker& checker)
{
    // qWaitFor processes events while it waits, which lets the fake service on this thread answer.
    // It gives up with false after five seconds.
    return QTest::qWaitFor([&checker] { return checker.runningThreadCount() == 0; }, 5000);
}

// One checker against a service, with the outcomes it relays.
struct CheckRun
{
    explicit CheckRun(const QUrl& base)
        : checker(base, nullptr),
          outcomes(checker)
    {
    }

    // Starts a check and waits until its thread has ended and its signals arrived.
    bool run(bool startup = false, const QString& ignore = QString())
    {
        checker.checkForUpdates(startup, ignore);
        const bool ended = waitForThreads(checker);
        // Signals from a worker thread may still be queued when the count reaches 0, and without
        // this the spies could miss them.
        QCoreApplication::processEvents();
        return ended;
    }

    // Declared before outcomes because members are built in this order and the spies need an
    // existing checker; they are also destroyed first.
    UpdateChecker checker;
    Outcomes outcomes;
};

// Runs `answer` on the next modal message box once it shows.
void answerNextBox(std::function<void(MsgBox*)> answer)
{
    // Must be called before the box opens, since the opening call blocks and the timer then ticks
    // inside the box's own event loop. It goes on polling until a box appears, so a call that
    // opens none should not be paired with it.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* box = qobject_cast<MsgBox*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs, so a tick during the answer cannot handle the box
            // twice. Deletion is deferred because this code runs inside the timer's own signal.
            timer->stop();
            timer->deleteLater();
            answer(box);
        }
    });
    timer->start();
}

QAbstractButton* buttonWithText(MsgBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        // The match is exact: a text with an added mnemonic "&" would not be found, and the result
        // would be null.
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// QDesktopServices calls its handler by slot name, so this needs Q_OBJECT and a public slot that
// takes a QUrl.
class UpdateUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void versionComparison_data()
    {
        // Each row is a server reply that gets compared with the version 3.b0.
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "3.b0" << false;
        QTest::newRow("next beta") << "3.b1" << true;
        QTest::newRow("number against text") << "3.0" << false;
        QTest::newRow("major 4") << "4" << true;
        // As text "10" would sort before "3", so this row requires majors to be compared as
        // numbers.
        QTest::newRow("major 10") << "10.0" << true;
        // With equal leading parts, the version with fewer parts counts as older; the next row
        // shows the reverse.
        QTest::newRow("shorter") << "3" << false;
        QTest::newRow("more parts") << "3.b0.1" << true;
        // The reply is not trimmed: "b0" with a line feed differs from "b0" and sorts after it.
        QTest::newRow("trailing line feed") << "3.b0\n" << true;
        QTest::newRow("older major") << "2.b9" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("text sorts after a digit") << "<html>" << true;
        // The empty second part ranks below "b0", which settles the result before the 1 can
        // matter.
        QTest::newRow("empty part") << "3..1" << false;
    }

    void versionComparison()
    {
        QFETCH(QString, latest);
        QFETCH(bool, newer);
        QCOMPARE(ExternalServer::isNewerVersion(latest, QStringLiteral("3.b0")), newer);
    }

    void startupNoticeBody()
    {
        // Compared byte for byte, so key order, the four-space indent and the closing line feed
        // are all fixed.
        QCOMPARE(ExternalServer::startupBody("Debian GNU/Linux 12", "3.b0"),
                 QByteArray("{\n    \"os\": \"Debian GNU/Linux 12\",\n    \"version\": \"3.b0\"\n}\n"));
    }

    void endpointsAndConfiguration()
    {
        QVERIFY(ExternalServer::configuredServiceBase().isEmpty()); // this build names no service
        // A base with or without a closing slash must give a single slash at the join, and a path
        // such as /api is kept. An empty base gives an empty URL rather than a relative one.
        QCOMPARE(ExternalServer::endpoint(QUrl("https://example.org/"), "/version"),
                 QUrl("https://example.org/version"));
        QCOMPARE(ExternalServer::endpoint(QUrl("https://example.org/api"), "/download/"),
                 QUrl("https://example.org/api/download/"));
        QVERIFY(ExternalServer::endpoint(QUrl(), "/version").isEmpty());
        // The default object carries the version and system for the start-up notice, while one
        // made for a check leaves both empty and keeps the start-up flag.
        const ExternalServer notice;
        QCOMPARE(notice.programVersion, QStringLiteral("3.b0"));
        QVERIFY(!notice.operatingSystem.isEmpty());
        const ExternalServer check(true, "3.b1");
        QVERIFY(check.programVersion.isEmpty() && check.operatingSystem.isEmpty());
        QVERIFY(check.startup);
    }

    void onDemandOutcomes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("same");
        QTest::addColumn<QString>("newer");
        QTest::newRow("no update") << QByteArray("3.b0") << 1 << QString();
        QTest::newRow("newer") << QByteArray("3.b1") << 0 << QStringLiteral("3.b1");
        QTest::newRow("newer with line feed") << QByteArray("3.b0\n") << 0 << QStringLiteral("3.b0\n");
    }

    void onDemandOutcomes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, same);
        QFETCH(QString, newer);
        FakeService service;
        service.body = body;
        CheckRun check(service.base());
        QVERIFY(check.run());
        const Outcomes& outcomes = check.outcomes;
        QCOMPARE(outcomes.same.count(), same);
        // An empty "newer" column stands for no new-version signal; otherwise exactly one is due,
        // carrying the reply unchanged, line feed included.
        QCOMPARE(outcomes.newer.count(), newer.isEmpty() ? 0 : 1);
        if (!newer.isEmpty())
            QCOMPARE(outcomes.newer.first().first().toString(), newer);
        QCOMPARE(outcomes.error.count(), 0);
        QCOMPARE(service.requests.size(), 1);
        QVERIFY(service.requests.first().startsWith("GET /version HTTP/1.1"));
    }

    // A body that arrives in two pieces is compared once, as a whole.
    void bodyInTwoPiecesIsComparedOnce()
    {
        FakeService service;
        service.mode = FakeService::Mode::Split;
        service.body = "3.b1";
        CheckRun check(service.base());
        QVERIFY(check.run());
        const Outcomes& outcomes = check.outcomes;
        // Comparing each piece on its own could relay a cut version or a second outcome, so both
        // the total and the text are checked.
        QCOMPARE(outcomes.total(), 1);
        QCOMPARE(outcomes.newer.count(), 1);
        QCOMPARE(outcomes.newer.first().first().toString(), QStringLiteral("3.b1"));
    }

    void startupCheckIsSilentUnlessNewerAndNotIgnored_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("ignored");
        QTest::addColumn<int>("announced");
        // Ignoring 3.b1 mutes an offer of 3.b1, but ignoring 3.b0 in the next row does not.
        QTest::newRow("ignored version") << QByteArray("3.b1") << "3.b1" << 0;
        QTest::newRow("other ignored version") << QByteArray("3.b1") << "3.b0" << 1;
        QTest::newRow("no update") << QByteArray("3.b0") << "" << 0;
    }

    void startupCheckIsSilentUnlessNewerAndNotIgnored()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, ignored);
        QFETCH(int, announced);
        FakeService service;
        service.body = body;
        CheckRun check(service.base());
        QVERIFY(check.run(true, ignored));
        const Outcomes& outcomes = check.outcomes;
        QCOMPARE(outcomes.newer.count(), announced);
        // An equal total shows that a start-up check relays no same-version or error signal
        // either.
        QCOMPARE(outcomes.total(), announced);
    }

    // A reply longer than any version is dropped quietly, on demand too.
    void oversizedReplyShowsNothing()
    {
        FakeService service;
        // All digits, so it is the length and not the characters that sets this apart from a
        // version.
        service.body = QByteArray(4000, '9');
        CheckRun check(service.base());
        QVERIFY(check.run());
        // The absence of a signal cannot be awaited, so a late one is given some time to arrive.
        QTest::qWait(50);
        const Outcomes& outcomes = check.outcomes;
        QCOMPARE(outcomes.total(), 0);
    }

    void failedRequests()
    {
        FakeService service;
        service.mode = FakeService::Mode::Drop;
        UpdateChecker checker(service.base(), nullptr);
        Outcomes outcomes(checker);
        checker.checkForUpdates(true);
        checker.checkForUpdates(false);
        QVERIFY(waitForThreads(checker));
        QCoreApplication::processEvents();
        QCOMPARE(outcomes.error.count(), 1); // the start-up check stays silent
        // Just the fixed opening is compared; the text after the break is left open.
        QVERIFY(outcomes.error.first().first().toString().startsWith("There was a network error.<br>"));
        QCOMPARE(outcomes.total(), 1);
    }

    void withoutServiceNothingIsSent()
    {
        UpdateChecker checker(QUrl(), nullptr);
        QVERIFY(checker.downloadPageUrl().isEmpty());
        Outcomes outcomes(checker);
        checker.startupData(true);
        QCOMPARE(checker.runningThreadCount(), 0);
        checker.checkForUpdates(true);
        QVERIFY(waitForThreads(checker));
        QCoreApplication::processEvents();
        // The spies count over the whole test, so silence at start-up must be checked before the
        // on-demand call, which does report an error.
        QCOMPARE(outcomes.total(), 0);
        checker.checkForUpdates(false);
        QVERIFY(waitForThreads(checker));
        QCoreApplication::processEvents();
        QCOMPARE(outcomes.error.count(), 1);
    }

    void startupNoticeOnlyWhenChecksAreOn()
    {
        FakeService service;
        service.body = "ok";
        UpdateChecker checker(service.base(), nullptr);
        checker.startupData(false);
        // Checked at once: with checks switched off no thread may start, so there is nothing to
        // wait for.
        QCOMPARE(checker.runningThreadCount(), 0);
        checker.startupData(true);
        QVERIFY(waitForThreads(checker));
        QTRY_COMPARE(service.requests.size(), 1);
        const QByteArray request = service.requests.first();
        QVERIFY(request.startsWith("POST /startup HTTP/1.1"));
        // Lower-cased because the spelling of header names may vary; the body is compared in its
        // own case.
        QVERIFY(request.toLower().contains("content-type: application/json"));
        QVERIFY(request.contains("\"version\": \"3.b0\""));
        QCOMPARE(checker.downloadPageUrl(), QUrl(service.base().toString() + "/download/"));
    }

    // A request that never gets an answer does not hold up the owner's end.
    void destroyingTheCheckerEndsPendingRequests()
    {
        FakeService service;
        service.mode = FakeService::Mode::Silent;
        QElapsedTimer clock;
        {
            UpdateChecker checker(service.base(), nullptr);
            Outcomes outcomes(checker);
            checker.checkForUpdates();
            checker.checkForUpdates(true);
            // Both requests must have reached the service first, or the checker might end before
            // anything was pending and the test would prove nothing.
            QTRY_COMPARE(service.requests.size(), 2);
            QCOMPARE(checker.runningThreadCount(), 2);
            // Started last in the block, so it times little more than the destruction of the spies
            // and the checker.
            clock.start();
        }
        QVERIFY(clock.elapsed() < 1500);
    }

    void sameVersionBox()
    {
        UpdateDialogs dialogs(QUrl("https://example.org/download/"));
        QString text;
        answerNextBox([&text](MsgBox* box) {
            text = box->text();
            box->accept();
        });
        // Blocks until the box is closed, so text has been filled when it returns.
        dialogs.sameVersionWindow();
        QCOMPARE(text, QStringLiteral("There are no updates available right now."));
    }

    void newVersionBoxSetsTheIgnoredVersion_data()
    {
        QTest::addColumn<bool>("keepTick");
        QTest::addColumn<QString>("ignored");
        QTest::newRow("ticked") << true << "3.b1";
        // Unticking stores 3.b0 and not the earlier 2.0, so 3.b1 is not ignored and a later
        // start-up check can announce it again.
        QTest::newRow("unticked") << false << "3.b0";
    }

    void newVersionBoxSetsTheIgnoredVersion()
    {
        QFETCH(bool, keepTick);
        QFETCH(QString, ignored);
        UpdateDialogs dialogs(QUrl("https://example.org/download/"));
        // Differs from both expected results, so either state of the tick has to change the value
        // and send one signal.
        dialogs.ignoredUpdateVersion = QStringLiteral("2.0");
        QSignalSpy changed(&dialogs, &UpdateDialogs::ignoredUpdateVersionChangedSignal);
        bool tickedAtOpen = false;
        answerNextBox([&](MsgBox* box) {
            // Recorded here and checked after the window returns: a failing QVERIFY inside the
            // lambda would leave just the lambda, with the box still open.
            tickedAtOpen = box->checkBox() && box->checkBox()->isChecked();
            if (box->checkBox())
                box->checkBox()->setChecked(keepTick);
            buttonWithText(box, "OK")->click();
        });
        dialogs.newVersionWindow(QStringLiteral("3.b1"));
        QVERIFY(tickedAtOpen);
        QCOMPARE(dialogs.offeredUpdateVersion, QStringLiteral("3.b1"));
        QCOMPARE(dialogs.ignoredUpdateVersion, ignored);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), ignored);
    }

    void newVersionIsShownAsText()
    {
        UpdateDialogs dialogs(QUrl("https://example.org/download/"));
        QString text, title;
        answerNextBox([&](MsgBox* box) {
            text = box->text();
            title = box->windowTitle();
            buttonWithText(box, "OK")->click();
        });
        // The version text comes from the server and the box can render markup, so it has to be
        // escaped: "<" must arrive as "&lt;".
        dialogs.newVersionWindow(QStringLiteral("<img src=\"file:///etc/passwd\">"));
        QVERIFY(!text.contains("<img"));
        QVERIFY(text.contains("&lt;img"));
        QCOMPARE(title, QStringLiteral("Check for Updates"));
    }

    void longVersionsShowNothing()
    {
        UpdateDialogs dialogs(QUrl("https://example.org/download/"));
        QSignalSpy changed(&dialogs, &UpdateDialogs::ignoredUpdateVersionChangedSignal);
        dialogs.newVersionWindow(QString(64, u'4')); // returns at once: no box to answer
        // Still empty, so a text of 64 characters is refused before it is stored as an offer.
        QVERIFY(dialogs.offeredUpdateVersion.isEmpty());
        QCOMPARE(changed.count(), 0);
    }

    void downloadButtonsOpenTheDownloadPage()
    {
        UpdateUrlCatcher catcher;
        // Sends https links to the catcher instead of a browser. The handler applies to the whole
        // process, so it is removed before the checks below, which return early on failure.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        UpdateDialogs dialogs(QUrl("https://example.org/download/"));
        answerNextBox([](MsgBox* box) { buttonWithText(box, "Download")->click(); });
        dialogs.newVersionWindow(QStringLiteral("3.b1"));
        QString title;
        answerNextBox([&title](MsgBox* box) {
            title = box->windowTitle();
            buttonWithText(box, "Download")->click();
        });
        dialogs.onNetworkError(QStringLiteral("There was a network error.<br>"));
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(title, QStringLiteral("Check for Updates- Network error"));
        // One link from each box: the new-version box first, then the network error box.
        QCOMPARE(catcher.urls,
                 QList<QUrl>({QUrl("https://example.org/download/"), QUrl("https://example.org/download/")}));
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "test_update_check.moc"
