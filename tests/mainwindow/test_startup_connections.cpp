// Every connection the window makes succeeds: while a window with a table is built, used and
// closed, Qt reports no connect that failed ("No such slot", "No such signal", a null object).

#include "window_helpers.h"

#include <QPointer>

namespace {

// The warnings of failed connects, recorded while the handler is installed.
QStringList& connectFailures()
{
    static QStringList failures;
    return failures;
}

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void recordConnectFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression failure(QStringLiteral("^QObject::(dis)?connect|No such (slot|signal|method)"));
    if (type == QtWarningMsg && failure.match(message).hasMatch())
        connectFailures() << message;
    if (previousHandler())
        previousHandler()(type, context, message);
}

// Installs the recorder for its lifetime.
struct ConnectFailureRecorder
{
    ConnectFailureRecorder()
    {
        connectFailures().clear();
        previousHandler() = qInstallMessageHandler(recordConnectFailures);
    }
    ~ConnectFailureRecorder() { qInstallMessageHandler(previousHandler()); }
};

} // namespace

class TestStartupConnections : public QObject
{
    Q_OBJECT

private slots:
    // The recorder sees a connect by name that names no slot (the one kind of connect the
    // program no longer makes, made here on purpose).
    void recorderSeesAFailedConnect()
    {
        ConnectFailureRecorder recorder;
        QObject sender;
        QVERIFY(!QObject::connect(&sender, SIGNAL(destroyed()), &sender, SLOT(noSuchSlot())));
        QCOMPARE(connectFailures().size(), 1);
        QVERIFY2(connectFailures().first().contains(QStringLiteral("No such slot")),
                 qPrintable(connectFailures().first()));
    }

    void windowWithATableConnectsEverything()
    {
        ConnectFailureRecorder recorder;
        {
            windowtest::WindowFixture f;
            const QString a = f.write(QStringLiteral("a.csv"), "x,y\n1,2\n");
            const QString b = f.write(QStringLiteral("b.tsv"), "p\tq\n3\t4\n");
            QVERIFY(f.window->openFiles({a, b}));
            QCOMPARE(f.tableCount(), 2);
            f.window->show();
            QVERIFY(f.window->commandCloseFile(b));
            QCOMPARE(f.tableCount(), 1);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(connectFailures().isEmpty(), qPrintable(connectFailures().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestStartupConnections)
#include "test_startup_connections.moc"
