// Two real processes: the test copies its own binary into a temporary folder
// and starts it with "--instance" as a primary and as secondaries.
#include "app/LaunchArguments.h"
#include "app/SingleApplication.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

// Both start helpers pass this as the first argument, because main looks at argv[1] alone to
// choose between acting as an instance and running the tests.
const char* const kInstanceFlag = "--instance";

// The process under test: a primary prints "ready" and then every message it
// receives, one per line; a secondary forwards its arguments and exits.
int runInstance(int argc, char** argv)
{
    // A secondary has to get past this constructor as well, since it forwards its arguments only
    // in the code below.
    SingleApplication app(argc, argv, true, SingleApplication::User, 1000);
    if (app.isSecondary())
        return app.forwardArguments();
    // The handler is connected before "ready" is printed, because the tests start secondaries as
    // soon as startPrimary has read that line.
    QObject::connect(&app, &SingleApplication::receivedMessage, &app,
                     [](quint32, const QByteArray& message) {
                         std::printf("message %s\n", message.constData());
                         // Standard output is a pipe here and so is block-buffered. Without the
                         // flush the line would stay in this process and the waiting test would
                         // time out.
                         std::fflush(stdout);
                     });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

// Qt Test calls init and cleanup around every test function, so each one starts with its own
// temporary folder, runtime folder and program copy, and no lock or socket in them carries over.
class TestSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondaryForwardsToPrimary();
    void killedPrimaryIsReplaced();
    void unresponsivePrimary();
    void separateProgramFoldersDoNotMeet();

private:
    // Returns null unless the process reports itself as primary. The pointer stays owned by
    // m_primaries and is valid until cleanup.
    QProcess* startPrimary(const QString& program);
    // Returns the exit code, or -1 if the process crashed or ran longer than 10 seconds; errors is
    // then left untouched.
    int runSecondary(const QString& program, const QString& folder, const QStringList& arguments,
                     QByteArray* errors = nullptr);
    QProcessEnvironment environment() const;
    QString copyProgram(const QString& folderName);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_runtime;
    QString m_program;
    std::vector<std::unique_ptr<QProcess>> m_primaries;
};

void TestSingleApplication::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_runtime = m_dir->filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(m_runtime));
    // A runtime directory must be accessible to its owner only, while mkpath leaves the
    // permissions to the umask.
    QVERIFY(QFile::setPermissions(m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner));
    m_program = copyProgram(QStringLiteral("bin"));
    QVERIFY(!m_program.isEmpty());
}

void TestSingleApplication::cleanup()
{
    // The processes run from m_dir and have their runtime folder in it, so they are ended before
    // the folder is removed. A process that a test has already killed does no harm here.
    for (auto& process : m_primaries) {
        process->kill();
        process->waitForFinished(3000);
    }
    m_primaries.clear();
    m_dir.reset();
}

QString TestSingleApplication::copyProgram(const QString& folderName)
{
    const QString folder = m_dir->filePath(folderName);
    QDir().mkpath(folder);
    const QString program = QDir(folder).filePath(QStringLiteral("quillgrid"));
    // QFile::copy does not overwrite, so a second call with the same folder name in one test
    // returns an empty string.
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program))
        return QString();
    return program;
}

QProcessEnvironment TestSingleApplication::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Primaries and secondaries share this runtime folder, which also keeps them apart from
    // instances in the user's own session.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QProcess* TestSingleApplication::startPrimary(const QString& program)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(program, {QString::fromLatin1(kInstanceFlag)});
    QProcess* started = process.get();
    // Stored before the first return, so that cleanup also ends a process that never became ready.
    m_primaries.push_back(std::move(process));
    if (!started->waitForStarted(5000))
        return nullptr;
    QElapsedTimer clock;
    clock.start();
    // waitForReadyRead can return with only part of a line, so the loop tests for a whole one.
    while (!started->canReadLine() && clock.elapsed() < 10000)
        started->waitForReadyRead(100);
    // A process that finds a primary forwards and exits without printing "ready", so a non-null
    // result proves that this one became the primary.
    return started->readLine() == "ready\n" ? started : nullptr;
}

int TestSingleApplication::runSecondary(const QString& program, const QString& folder,
                                        const QStringList& arguments, QByteArray* errors)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(folder);
    process.start(program, QStringList{QString::fromLatin1(kInstanceFlag)} + arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (errors)
        *errors = process.readAllStandardError();
    return process.exitCode();
}

void TestSingleApplication::secondaryForwardsToPrimary()
{
    QProcess* primary = startPrimary(m_program);
    QVERIFY(primary);

    const QString folder = m_dir->filePath(QString::fromUtf8("wörk"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(runSecondary(m_program, folder, {QStringLiteral("data.csv"), QStringLiteral("-x"),
                                              QStringLiteral("10")}),
             0);
    // The first secondary has ended before this one starts, so the messages are expected in that
    // order.
    QCOMPARE(runSecondary(m_program, folder, {}), 0);

    QTRY_VERIFY_WITH_TIMEOUT(primary->canReadLine(), 5000);
    QByteArray first = primary->readLine().chopped(1);
    QTRY_VERIFY_WITH_TIMEOUT(primary->canReadLine(), 5000);
    QByteArray second = primary->readLine().chopped(1);

    QVERIFY(first.startsWith("message "));
    // Skips the 8 characters of "message " to leave the bare payload.
    const InstanceMessage withFile = parseInstanceMessage(first.mid(8));
    QVERIFY(!withFile.opensNewWindow);
    // The canonical path also matches when the temporary folder is reached through a symbolic
    // link.
    QCOMPARE(withFile.launchDirectory, QDir(folder).canonicalPath());
    // Argument 0 is the program itself, so it is skipped here and checked by file name below.
    QCOMPARE(withFile.arguments.mid(1), (QStringList{QString::fromLatin1(kInstanceFlag),
                                                     "data.csv", "-x", "10"}));
    QCOMPARE(QFileInfo(withFile.arguments.at(0)).fileName(), QStringLiteral("quillgrid"));

    // Without arguments of its own the secondary still sends "--instance" here;
    // the payload layout is the same.
    const InstanceMessage bare = parseInstanceMessage(second.mid(8));
    QCOMPARE(bare.arguments.size(), 2);
}

void TestSingleApplication::killedPrimaryIsReplaced()
{
    QProcess* primary = startPrimary(m_program);
    QVERIFY(primary);
    primary->kill();
    // The process must be gone before the next start, or the new one could still meet a live
    // primary.
    QVERIFY(primary->waitForFinished(5000));

    // The dead primary's lock and socket file are taken over.
    QProcess* next = startPrimary(m_program);
    QVERIFY(next);
    QCOMPARE(runSecondary(m_program, m_dir->path(), {QStringLiteral("a.csv")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(next->canReadLine(), 5000);
    QVERIFY(next->readLine().endsWith("<a.csv\n"));
}

void TestSingleApplication::unresponsivePrimary()
{
    QProcess* primary = startPrimary(m_program);
    QVERIFY(primary);
    // A stopped primary holds the lock and its socket but answers nothing.
    QCOMPARE(::kill(pid_t(primary->processId()), SIGSTOP), 0);
    QByteArray errors;
    // The result is checked only after SIGCONT, because a failing QCOMPARE returns at once and
    // would leave the primary stopped.
    const int code = runSecondary(m_program, m_dir->path(), {QStringLiteral("a.csv")}, &errors);
    ::kill(pid_t(primary->processId()), SIGCONT);
    // The secondary must give up by itself: 1 is its own exit code, whereas a hang would give -1.
    QCOMPARE(code, 1);
    QVERIFY(errors.contains("not passed on"));
}

void TestSingleApplication::separateProgramFoldersDoNotMeet()
{
    QProcess* primary = startPrimary(m_program);
    QVERIFY(primary);
    // A copy in another folder has its own configuration and is a primary too.
    const QString other = copyProgram(QStringLiteral("other"));
    QVERIFY(!other.isEmpty());
    // The first primary is still running with the same runtime folder, so only the program's
    // folder differs.
    QVERIFY(startPrimary(other));
}

int main(int argc, char** argv)
{
    // Decided before any application object exists, since runInstance creates its own and a
    // process may have only one.
    if (argc > 1 && qstrcmp(argv[1], kInstanceFlag) == 0)
        return runInstance(argc, argv);
    QCoreApplication app(argc, argv);
    TestSingleApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_application.moc"
