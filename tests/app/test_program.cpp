// The real program in separate processes: start-up, the second start that hands
// its files to the first, and the files written when the program ends. Each
// test runs a copy of the program in a folder of its own, with its own runtime,
// home and configuration folders, under the offscreen platform. The program's
// stand-in window reports what it does on stdout.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "app/PreferenceFiles.h"
#include "app/WindowPlacement.h"
#include "core/Languages.h"
#include "settings/Settings.h"
#include "support/FileBytes.h"
#include "support/LargeTable.h"
#include "support/WriteFaults.h"

#include <algorithm>
#include <csignal>

#include <sys/resource.h>

namespace {

constexpr QFileDevice::Permissions kProgramModeBits = QFileDevice::Permissions(0x7077);
// How long a second start may take in all, from its start to its exit, and how long the test
// waits for a line of the program or its end. The sanitizers slow start-up and the leak check
// at exit.
#ifdef __SANITIZE_ADDRESS__
constexpr qint64 kSecondStartMs = 8000;
constexpr int kWaitMs = 40000;
#else
constexpr qint64 kSecondStartMs = 2000;
constexpr int kWaitMs = 10000;
#endif



// A running primary and the lines it printed so far.
class Primary
{
public:
    explicit Primary(QProcess* process) : m_process(process) {}

    // Waits for a line equal to `line` (or starting with it, with `prefix`), among the lines
    // from number `from` on.
    bool waitForLine(const QString& line, bool prefix = false, int timeout = kWaitMs, qsizetype from = 0)
    {
        return waitForLines({line}, prefix, timeout, from);
    }
    // The same for the first of several lines.
    bool waitForLines(const QStringList& lines, bool prefix = false, int timeout = kWaitMs, qsizetype from = 0)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            while (m_process->canReadLine())
                m_lines.append(QString::fromUtf8(m_process->readLine()).chopped(1));
            for (qsizetype i = from; i < m_lines.size(); ++i) {
                for (const QString& line : lines) {
                    if (prefix ? m_lines[i].startsWith(line) : m_lines[i] == line)
                        return true;
                }
            }
            if (clock.elapsed() > timeout || m_process->state() != QProcess::Running)
                return false;
            m_process->waitForReadyRead(50);
        }
    }
    QStringList lines() const { return m_lines; }
    qsizetype lineCount() const { return m_lines.size(); }
    // The lines from `from` on that equal `line`.
    qsizetype countFrom(qsizetype from, const QString& line) const { return m_lines.mid(from).count(line); }

    // Writes a line of the program's control input and waits for its answer: true for "done",
    // false for "failed" or none.
    bool command(const QString& line)
    {
        const qsizetype from = m_lines.size();
        m_process->write(line.toUtf8() + '\n');
        const QString done = QStringLiteral("done ") + line;
        return waitForLines({done, QStringLiteral("failed ") + line}, false, kWaitMs, from) &&
               m_lines.mid(from).contains(done);
    }

    // Waits for the program to end by itself; its exit code, -1 when it did not end normally.
    int waitForExit(int timeout = kWaitMs)
    {
        const bool ended = m_process->waitForFinished(timeout);
        while (m_process->canReadLine())
            m_lines.append(QString::fromUtf8(m_process->readLine()).chopped(1));
        if (!ended || m_process->exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process->exitCode();
    }
    bool isRunning() const { return m_process->state() == QProcess::Running; }
    QByteArray errors() const { return m_process->readAllStandardError(); }

    // Ends the program the way a session's end does; its exit code.
    int terminate()
    {
        // A process that has already ended has id 0, and kill(0) would signal the whole
        // process group, the test runner included.
        if (const qint64 pid = m_process->processId(); pid > 0)
            ::kill(pid_t(pid), SIGTERM);
        const bool ended = m_process->waitForFinished(kWaitMs);
        while (m_process->canReadLine())
            m_lines.append(QString::fromUtf8(m_process->readLine()).chopped(1));
        if (!ended || m_process->exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process->exitCode();
    }

    // Ends the program by the control line `way`, or by SIGTERM when it is empty; its exit code,
    // -1 when the line was refused.
    int leave(const QString& way)
    {
        if (way.isEmpty())
            return terminate();
        return command(way) ? waitForExit() : -1;
    }

private:
    QProcess* m_process;
    QStringList m_lines;
};

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartAndExit();
    void secondStartHandsOverItsFiles();
    void secondStartWithoutArgumentsOpensAWindow();
    void startHoldsOneTable_data();
    void startHoldsOneTable();
    void startWithFilesReadsTheLargeOneWhileTheWindowIsBuilt();
    void secondInstanceWritesNothing();
    void unreadableSettingsFileIsKept();
    void upgradeMigratesThePreferenceFiles();
    void windowStateComesBackAtTheNextStart();
    void everyWayOutEndsTheProgram_data();
    void everyWayOutEndsTheProgram();
    void closingTheLastWindowEndsTheProgram();
    void failureMessagesLetTheProgramEnd_data();
    void failureMessagesLetTheProgramEnd();
    void busyFirstInstanceOpensAFileOnce();
    void failedStateWriteIsReported();
    void failedStateWriteKeepsTheOldFile_data();
    void failedStateWriteKeepsTheOldFile();
    void firstStartShowsTheTutorialInFront();
    void chosenLanguageStaysAfterARestart();

private:
    // Opens the preferences window of window 1 and waits until the program reports it shown
    // under `title`.
    static bool showsPreferencesTitled(Primary& primary, const QString& title);
    // The program's files in the runtime folder (lock and socket) while it runs.
    QStringList runtimeFiles() const
    {
        return QDir(QDir(m_dir->path()).filePath(QStringLiteral("run"))).entryList(QDir::Files | QDir::System);
    }
    QProcessEnvironment environment() const;
    // fileSizeLimit: the most bytes a file of the program may grow to.
    std::unique_ptr<Primary> startPrimary(const QStringList& arguments = {}, rlim_t fileSizeLimit = RLIM_INFINITY);
    int runSecondary(const QStringList& arguments, qint64* elapsed = nullptr);
    QString configPath(const char* name) const { return QDir(m_config).filePath(QString::fromLatin1(name)); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    QString m_config;
    QString m_home;
    QString m_work;
    QString m_locale = QStringLiteral("C.UTF-8");
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

namespace {

// The preferences window's title in German, as the program's catalogue words it.
QString germanPreferencesTitle()
{
    QTranslator german;
    if (!loadTranslation(*findLanguage(LANGUAGE_GERMAN), german, {}))
        return QString();
    return german.translate("PreferencesWindow", "Preferences - %1").arg(QStringLiteral("Quillgrid"));
}

} // namespace

void TestProgram::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QDir root(m_dir->path());
    for (const char* folder : {"bin", "run", "home/.config", "work/sub"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("run")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_program = root.filePath(QStringLiteral("bin/quillgrid"));
    QVERIFY(QFile::copy(QStringLiteral(QUILLGRID_PROGRAM), m_program));
    m_config = root.filePath(QStringLiteral("bin/config"));
    m_home = root.filePath(QStringLiteral("home"));
    m_work = root.filePath(QStringLiteral("work"));
    m_locale = QStringLiteral("C.UTF-8");
}

void TestProgram::cleanup()
{
    for (auto& process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    m_processes.clear();
    m_dir.reset();
}

QProcessEnvironment TestProgram::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir(m_dir->path()).filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_home).filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILLGRID_TRACE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QUILLGRID_CONTROL"), QStringLiteral("1"));
    env.insert(QStringLiteral("LC_ALL"), m_locale);
    return env;
}

std::unique_ptr<Primary> TestProgram::startPrimary(const QStringList& arguments, rlim_t fileSizeLimit)
{
    auto process = std::make_unique<QProcess>();
    if (fileSizeLimit != RLIM_INFINITY) {
        process->setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process->setProcessEnvironment(environment());
    process->setWorkingDirectory(m_work);
    process->start(m_program, arguments);
    if (!process->waitForStarted(5000))
        return nullptr;
    auto primary = std::make_unique<Primary>(process.get());
    m_processes.push_back(std::move(process));
    // Started once its event loop answers (a loaded machine can take seconds over start-up).
    if (!primary->waitForLine(QStringLiteral("window 1")) || !primary->command(QStringLiteral("tabs 1"))) {
        qWarning() << "primary did not start:" << primary->lines() << m_processes.back()->readAllStandardError()
                   << m_processes.back()->errorString();
        return nullptr;
    }
    return primary;
}

int TestProgram::runSecondary(const QStringList& arguments, qint64* elapsed)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(m_work);
    QElapsedTimer clock;
    clock.start();
    process.start(m_program, arguments);
    if (!process.waitForFinished(kWaitMs) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (elapsed)
        *elapsed = clock.elapsed();
    // A secondary opens no window.
    if (process.readAllStandardOutput().contains("window"))
        return -2;
    return process.exitCode();
}

void TestProgram::firstStartAndExit()
{
    m_locale = QStringLiteral("de_DE.UTF-8");
    auto primary = startPrimary();
    QVERIFY(primary);
    QVERIFY(QFileInfo(m_config).isDir());
    // The window speaks the locale's language from the first start on.
    QVERIFY(showsPreferencesTitled(*primary, germanPreferencesTitle()));
    QCOMPARE(QFile::permissions(m_config) & kProgramModeBits,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(primary->terminate(), 0);
    QVERIFY(primary->lines().contains(QStringLiteral("closed 1")));
    for (const char* name : {"Settings (User).csv", "Shortcuts (User).csv", "File Extensions (User).csv"}) {
        QVERIFY2(QFile::exists(configPath(name)), name);
        QCOMPARE(QFile::permissions(configPath(name)) & kProgramModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The first start takes language, number format and date order from the locale.
    Settings settings;
    QCOMPARE(loadSettingsFile(settings, configPath("Settings (User).csv")), PreferenceFileRead::Usable);
    QCOMPARE(settings.getLanguage(), LANGUAGE_GERMAN);
    QCOMPARE(int(settings.getNumberFormat()), 1);
    QCOMPARE(int(settings.getDateOrdering()), 1);
    QCOMPARE(readFileBytes(configPath("File Extensions (User).csv")).count("\r\n"), 6);
    QCOMPARE(readFileBytes(configPath("Shortcuts (User).csv")).count("\r\n"), 336);
    QCOMPARE(QSettings(configPath("Quillgrid.ini"), QSettings::IniFormat).value("main/preference_file_version"),
             QVariant(QStringLiteral("3.b0")));
    // The first start writes the sample table and opens the tutorial, not the change log.
    QVERIFY(primary->lines().contains(QStringLiteral("tutorial 1")));
    QVERIFY(!primary->lines().contains(QStringLiteral("changelog 1")));
    QVERIFY(readFileBytes(configPath("Tutorial (Fake Data).csv")).startsWith("ID,Last Name,First Name,Birthdate,Income"));
}

void TestProgram::secondStartHandsOverItsFiles()
{
    // The same relative name in the home folder and in the sender's folder.
    QVERIFY(writeFileBytes(QDir(m_home).filePath(QStringLiteral("data.csv")), "home\n"));
    QVERIFY(writeFileBytes(QDir(m_work).filePath(QStringLiteral("data.csv")), "work\n"));
    QVERIFY(QDir(m_home).mkpath(QStringLiteral("only-home")));
    auto primary = startPrimary();
    QVERIFY(primary);

    qint64 elapsed = 0;
    QCOMPARE(runSecondary({QStringLiteral("data.csv"), QStringLiteral("sub"), QStringLiteral("-x"), QStringLiteral("10"),
                           QStringLiteral("-y"), QStringLiteral("20"), QStringLiteral("-w"), QStringLiteral("640"),
                           QStringLiteral("-h"), QStringLiteral("480"), QStringLiteral("missing.csv")},
                          &elapsed),
             0);
    QVERIFY2(elapsed < kSecondStartMs, qPrintable(QString::number(elapsed)));
    QVERIFY(primary->waitForLine(QStringLiteral("open 1 %1/data.csv").arg(m_work)));
    QVERIFY(primary->waitForLine(QStringLiteral("folder 1 %1/sub").arg(m_work)));
    QVERIFY(primary->waitForLine(QStringLiteral("geometry 1 10 20 640 480")));
    // A path that names nothing reaches the window too, which says it cannot be opened.
    QVERIFY(primary->waitForLine(QStringLiteral("open 1 %1/missing.csv").arg(m_work)));

    // A name that exists only relative to the home folder is still found there.
    QCOMPARE(runSecondary({QStringLiteral("only-home")}), 0);
    QVERIFY(primary->waitForLine(QStringLiteral("folder 1 only-home")));
    QVERIFY(!primary->lines().contains(QStringLiteral("open 1 data.csv")));
    QCOMPARE(primary->terminate(), 0);
}

// Started with files: the one that loads on a thread is read while the window is built, and
// the window then opens them all as the command line names them; the missing one is named.
void TestProgram::startWithFilesReadsTheLargeOneWhileTheWindowIsBuilt()
{
    const QDir work(m_work);
    const QString large = work.filePath(QStringLiteral("large.csv.gz"));
    QVERIFY(support::writeLargeGzipTable(large));
    QVERIFY(writeFileBytes(work.filePath(QStringLiteral("small.csv")), "a,b\n1,2\n"));
    const QString missing = work.filePath(QStringLiteral("missing.csv"));
    auto primary = startPrimary({QStringLiteral("large.csv.gz"), QStringLiteral("small.csv"), QStringLiteral("missing.csv")});
    QVERIFY(primary);
    const QStringList lines = primary->lines();
    const qsizetype loaded = lines.indexOf(QStringLiteral("load ") + large);
    QVERIFY2(loaded >= 0 && loaded < lines.indexOf(QStringLiteral("window 1")), qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^load "))).size(), 1);
    for (const QString& path : {large, work.filePath(QStringLiteral("small.csv")), missing})
        QVERIFY(lines.contains(QStringLiteral("open 1 ") + path));
    QVERIFY(primary->command(QStringLiteral("tabs 1")));
    QVERIFY(primary->lines().contains(QStringLiteral("tabs 1 2")));
    QVERIFY(primary->command(QStringLiteral("windows")));
    QVERIFY2(primary->lines().contains(QStringLiteral("box Could not open %1: The file does not exist.").arg(missing)),
             qPrintable(primary->lines().join(QLatin1Char('\n'))));
    QCOMPARE(primary->terminate(), 0);
}

// Whether the command line names a file that opens, one that does not, or none, the window
// holds one table: the file's, or the untitled one.
void TestProgram::startHoldsOneTable_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("box");
    QTest::newRow("a file") << QStringList{QStringLiteral("small.csv")} << "small.csv - Quillgrid" << "";
    QTest::newRow("a missing file") << QStringList{QStringLiteral("missing.csv")} << "untitled - Quillgrid"
                                    << "Could not open %1: The file does not exist.";
    QTest::newRow("no file") << QStringList() << "untitled - Quillgrid" << "";
}

void TestProgram::startHoldsOneTable()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QString, box);
    const QDir work(m_work);
    QVERIFY(writeFileBytes(work.filePath(QStringLiteral("small.csv")), "a,b\n1,2\n"));
    auto primary = startPrimary(arguments);
    QVERIFY(primary);
    QVERIFY(primary->lines().contains(QStringLiteral("tabs 1 1")));
    QVERIFY(primary->command(QStringLiteral("windows")));
    const QStringList lines = primary->lines();
    QVERIFY2(lines.contains(QStringLiteral("shown ") + title), qPrintable(lines.join(QLatin1Char('\n'))));
    if (!box.isEmpty())
        QVERIFY2(lines.contains(QStringLiteral("box ") + box.arg(work.filePath(arguments.front()))),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(primary->terminate(), 0);
}

void TestProgram::secondStartWithoutArgumentsOpensAWindow()
{
    auto primary = startPrimary();
    QVERIFY(primary);
    QCOMPARE(runSecondary({}), 0);
    QVERIFY(primary->waitForLine(QStringLiteral("window 2")));
    // Files of a later start go to the newest window, which is now the current one.
    QCOMPARE(runSecondary({QStringLiteral("data.csv")}), 0);
    QCOMPARE(primary->terminate(), 0);
    QVERIFY(primary->lines().contains(QStringLiteral("closed 1")));
    QVERIFY(primary->lines().contains(QStringLiteral("closed 2")));
}

void TestProgram::secondInstanceWritesNothing()
{
    QVERIFY(writeFileBytes(QDir(m_work).filePath(QStringLiteral("data.csv")), "a,b\n"));
    auto primary = startPrimary();
    QVERIFY(primary);
    // The primary's window records the opened file among its recent files in the state file,
    // which it may be writing (under a staging name) at either look.
    const auto othersThanTheState = [this] {
        static const QRegularExpression state(QStringLiteral("^Quillgrid\\.ini(\\.[A-Za-z0-9]{6})?$"));
        QStringList names = QDir(m_config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeIf([](const QString& name) { return state.match(name).hasMatch(); });
        return names.join(QLatin1Char('|'));
    };
    const QString before = othersThanTheState();
    QCOMPARE(runSecondary({QStringLiteral("data.csv")}), 0);
    QVERIFY(primary->waitForLine(QStringLiteral("open 1"), true));
    QCOMPARE(othersThanTheState(), before);
    QVERIFY(!before.contains(QStringLiteral("Settings (User).csv")));
    QCOMPARE(primary->terminate(), 0);
    QVERIFY(QFile::exists(configPath("Settings (User).csv")));
}

void TestProgram::unreadableSettingsFileIsKept()
{
    QVERIFY(QDir().mkpath(m_config));
    QSettings(configPath("Quillgrid.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("main/preference_file_version"), QStringLiteral("3.b0"));
    const QByteArray typo = "Settnig,Scope,Type,Default Value,User Value\r\nText Size,Global,integer >= 1,12,14\r\n";
    QVERIFY(writeFileBytes(configPath("Settings (User).csv"), typo));

    auto primary = startPrimary();
    QVERIFY(primary);
    QCOMPARE(primary->terminate(), 0);
    QCOMPARE(readFileBytes(configPath("Settings (User).unreadable.csv")), typo);
    const QByteArray rewritten = readFileBytes(configPath("Settings (User).csv"));
    QVERIFY(rewritten.startsWith("Setting,Scope,Type,Default Value,User Value\r\n"));
    QVERIFY(rewritten.contains("\r\nText Size,Global,integer >= 1,12,\r\n"));
}

void TestProgram::upgradeMigratesThePreferenceFiles()
{
    // A folder written by an older version: no stored version, old names.
    QVERIFY(QDir().mkpath(m_config));
    QVERIFY(writeFileBytes(configPath("Settings (User).csv"),
                       "Setting,Scope,Type,Default Value,User Value\r\nRead-only,Table,true|false,false,true\r\n"));
    QVERIFY(writeFileBytes(configPath("Shortcuts (User).csv"),
                       "Command,Default Shortcut,User Shortcut\r\nSort Selected Column- Ascending,(none),f9\r\n"));

    auto primary = startPrimary();
    QVERIFY(primary);
    // Migrated at start-up, before the program ends.
    QVERIFY(readFileBytes(configPath("Settings (User).csv")).contains("\r\nRead-Only,Table,true|false,false,true\r\n"));
    QVERIFY(readFileBytes(configPath("Shortcuts (User).csv")).contains("\r\nSort Selected Column - Ascending,"));
    QVERIFY(QFile::exists(configPath("File Extensions (User).csv")));
    QCOMPARE(primary->terminate(), 0);
    QVERIFY(readFileBytes(configPath("Settings (User).csv")).contains("\r\nRead-Only,Table,true|false,false,true\r\n"));
    QCOMPARE(QSettings(configPath("Quillgrid.ini"), QSettings::IniFormat).value("main/preference_file_version"),
             QVariant(QStringLiteral("3.b0")));
    // After an upgrade the change log opens once; the tutorial does not.
    QVERIFY(primary->lines().contains(QStringLiteral("changelog 1")));
    QVERIFY(!primary->lines().contains(QStringLiteral("tutorial 1")));
}

void TestProgram::windowStateComesBackAtTheNextStart()
{
    // A configuration of this version without the sample table, which the user deleted.
    QVERIFY(QDir().mkpath(m_config));
    QSettings(configPath("Quillgrid.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("main/preference_file_version"), QStringLiteral("3.b0"));

    // The window placed by the command line; its place is written at the end.
    auto primary = startPrimary({QStringLiteral("-x"), QStringLiteral("40"), QStringLiteral("-y"), QStringLiteral("50"),
                                 QStringLiteral("-w"), QStringLiteral("640"), QStringLiteral("-h"), QStringLiteral("480")});
    QVERIFY(primary);
    QVERIFY(primary->waitForLine(QStringLiteral("geometry 1 40 50 640 480")));
    QCOMPARE(primary->terminate(), 0);
    QVERIFY(QFile::exists(configPath("Tutorial (Fake Data).csv")));
    QVERIFY(!primary->lines().contains(QStringLiteral("tutorial 1")));
    {
        QSettings state(configPath("Quillgrid.ini"), QSettings::IniFormat);
        QCOMPARE(state.value("main/window_state").toInt(), 0);
        QCOMPARE(savedGeometryRect(state.value("main/window_geometry").toByteArray()), QRect(40, 50, 640, 480));
        // The next start comes up maximised.
        state.setValue("main/window_state", 2);
    }

    // The saved place comes back; the saved maximised state applies and is written again,
    // with the restored rectangle kept.
    primary = startPrimary();
    QVERIFY(primary);
    QVERIFY(primary->waitForLine(QStringLiteral("geometry 1 40 50 640 480")));
    QCOMPARE(primary->terminate(), 0);
    QSettings state(configPath("Quillgrid.ini"), QSettings::IniFormat);
    QCOMPARE(state.value("main/window_state").toInt(), 2);
    QCOMPARE(savedGeometryRect(state.value("main/window_geometry").toByteArray()), QRect(40, 50, 640, 480));

    // Restored by hand, the window starts normal again.
    state.setValue("main/window_state", 0);
    state.sync();
    primary = startPrimary();
    QVERIFY(primary);
    QCOMPARE(primary->terminate(), 0);
    state.sync();
    QCOMPARE(state.value("main/window_state").toInt(), 0);
}

void TestProgram::everyWayOutEndsTheProgram_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("File > Exit") << QStringLiteral("exit 1");
    QTest::newRow("title bar close button") << QStringLiteral("close-button 1");
    QTest::newRow("Alt+F4") << QStringLiteral("window-close 1");
    QTest::newRow("SIGTERM") << QString();
}

// Each way out ends the process with 0, writes the state file and the preference files once,
// and leaves the single-instance channel to the next start.
void TestProgram::everyWayOutEndsTheProgram()
{
    QFETCH(QString, way);
    auto primary = startPrimary();
    QVERIFY(primary);
    QCOMPARE(runtimeFiles().size(), 2);
    const qsizetype before = primary->lineCount();
    QCOMPARE(primary->leave(way), 0);
    QCOMPARE(primary->countFrom(before, QStringLiteral("closed 1")), 1);
    QCOMPARE(primary->countFrom(before, QStringLiteral("state saved 1")), 1);
    QCOMPARE(primary->countFrom(before, QStringLiteral("preferences saved")), 1);
    QVERIFY(QSettings(configPath("Quillgrid.ini"), QSettings::IniFormat).contains("main/window_geometry"));
    for (const char* name : {"Settings (User).csv", "Shortcuts (User).csv", "File Extensions (User).csv"})
        QVERIFY2(QFile::exists(configPath(name)), name);
    QCOMPARE(runtimeFiles(), QStringList());

    // The next start is the primary again and opens its own window.
    primary = startPrimary();
    QVERIFY(primary);
    QCOMPARE(primary->terminate(), 0);
}

void TestProgram::closingTheLastWindowEndsTheProgram()
{
    QVERIFY(writeFileBytes(QDir(m_work).filePath(QStringLiteral("data.csv")), "a,b\n"));
    auto primary = startPrimary();
    QVERIFY(primary);
    QCOMPARE(runSecondary({}), 0);
    QVERIFY(primary->waitForLine(QStringLiteral("window 2")));

    // One window of two closes: the program stays, and the next start's file goes to the other.
    QVERIFY(primary->command(QStringLiteral("close-button 2")));
    QVERIFY(primary->waitForLine(QStringLiteral("closed 2")));
    QCOMPARE(runSecondary({QStringLiteral("data.csv")}), 0);
    QVERIFY(primary->waitForLine(QStringLiteral("open 1 %1/data.csv").arg(m_work)));
    QVERIFY(primary->command(QStringLiteral("tabs 1")));
    QVERIFY(primary->isRunning());

    const qsizetype before = primary->lineCount();
    QVERIFY(primary->command(QStringLiteral("window-close 1")));
    QCOMPARE(primary->waitForExit(), 0);
    QCOMPARE(primary->countFrom(before, QStringLiteral("state saved 1")), 1);
    QCOMPARE(primary->countFrom(before, QStringLiteral("preferences saved")), 1);
    QCOMPARE(runtimeFiles(), QStringList());
}

void TestProgram::failureMessagesLetTheProgramEnd_data()
{
    // Steps: "=LINE" waits for a line of "windows" that starts with LINE, "+" puts the blocker in
    // the way, ">FILE" hands the file to the program by a second start; the others are control
    // lines, "%work%" in them standing for the work folder.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("blocker");  // under the test's folder: a file, or with "/" at the end a folder
    QTest::addColumn<QString>("message");  // the start of the failure message's line of "windows"
    QTest::addColumn<QString>("way");      // empty: SIGTERM
    struct Tool
    {
        const char* name;
        QStringList steps;
        const char* blocker;
        const char* message;
        // The main window's close button and File > Exit are in reach: the tool window and its
        // message block neither, and closing asks nothing.
        bool mainWindowWaysOut;
    };
    const Tool tools[] = {
        // The split's folder is chosen when its window opens, away from any file there.
        {"split", {"command 1 Split File", "=shown Split File - data.csv", "+", "click Split"}, "work/data split",
         "shown Split Failed", true},
        {"export to PDF", {"+", "command 1 Export to PDF", "=shown Print - data.csv", "click Export"},
         "work/data.pdf/", "shown Export Failed", true},
        // The import window and its messages block the main window: a session's end remains.
        {"import", {"+", ">data.json", "click Import", "=shown Import - Quillgrid", "click Import", "click Overwrite"},
         "work/data.csv/", "box The following files could not be written:", false},
        // A file of the merge gone before it runs; the merge window reports it in its status line.
        {"merge",
         {"command 1 Merge Files", "=shown Merge Files - Quillgrid", "click Browse…", "=shown Select Files to Merge",
          "type \"%work%/data.csv\" \"%work%/other.csv\"", "key Return", "=label Preview updated.", "+",
          "click Merge"},
         "work/other.csv/", "label File not found: ", false},
        // The compare window shows the table, and the file chosen for its other side is missing:
        // closing the window would ask whether to take the table out of the compare window.
        {"compare",
         {"command 1 Compare and Reconcile Columns", "=shown Compare and Reconcile Columns - Quillgrid",
          "click Current", "click Browse... #2", "=shown Select File", "type %work%/missing.csv", "key Return"},
         "", "box missing.csv", false},
        // The chart's picture written where a file stands in for its folder.
        {"chart export",
         {"command 1 Chart - Selected Columns", "=shown File Analysis - data.csv", "click Save as File",
          "=shown Save Scatter Plot Chart to File - ", "click Save", "=shown Save Chart", "+", "key Ctrl+A",
          "type %work%/charts/chart.png", "key Return"},
         "work/charts", "box Unable to write ", false},
        // A command added on the CLI page whose file cannot be written.
        {"CLI page",
         {"command 1 Toggle Show Utilities Panel", "click CLI Commands", "+", "click Add CLI Command",
          "type echo hi", "key Return", "key Return", "key Return"},
         "bin/config/CLI Commands.json/", "box Unable to save CLI commands to ", false},
    };
    for (const Tool& tool : tools) {
        for (const char* way : {"", "close-button 1", "exit 1"}) {
            if (*way && !tool.mainWindowWaysOut)
                continue;
            QTest::addRow("%s, %s", tool.name, *way ? way : "SIGTERM")
                << tool.steps << QString::fromLatin1(tool.blocker) << QString::fromLatin1(tool.message)
                << QString::fromLatin1(way);
        }
    }
}

// A tool window's failure message is up (its write was refused: a file or folder stands in the
// way; or its file is missing) when the session ends or the user closes the main window: the
// program ends with 0, its state and preference files written.
void TestProgram::failureMessagesLetTheProgramEnd()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, blocker);
    QFETCH(QString, message);
    QFETCH(QString, way);
    const QDir work(m_work);
    QVERIFY(writeFileBytes(work.filePath(QStringLiteral("data.csv")), "a,b\n1,2\n3,4\n"));
    QVERIFY(writeFileBytes(work.filePath(QStringLiteral("other.csv")), "a,c\n1,5\n7,8\n"));
    QVERIFY(writeFileBytes(work.filePath(QStringLiteral("data.json")), "[{\"a\":1},{\"a\":2}]"));
    auto primary = startPrimary({QStringLiteral("data.csv")});
    QVERIFY(primary);
    QVERIFY(primary->waitForLine(QStringLiteral("open 1 %1").arg(work.filePath(QStringLiteral("data.csv")))));
    const auto shows = [&primary](const QString& start) {
        const qsizetype from = primary->lineCount();
        return primary->command(QStringLiteral("windows")) &&
               std::any_of(primary->lines().cbegin() + from, primary->lines().cend(),
                           [&start](const QString& line) { return line.startsWith(start); });
    };
    for (QString step : steps) {
        step.replace(QLatin1String("%work%"), m_work);
        if (step.startsWith(QLatin1Char('='))) {
            QTRY_VERIFY_WITH_TIMEOUT(shows(step.mid(1)), kWaitMs);
        } else if (step == QLatin1String("+")) {
            const QString path =
                QDir(m_dir->path()).filePath(blocker.endsWith(QLatin1Char('/')) ? blocker.chopped(1) : blocker);
            QVERIFY(!QFileInfo(path).isFile() || QFile::remove(path));
            if (blocker.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(path).mkpath(QStringLiteral("inside")));
            else
                QVERIFY(writeFileBytes(path, "in the way"));
        } else if (step.startsWith(QLatin1Char('>'))) {
            QCOMPARE(runSecondary({step.mid(1)}), 0);
        } else {
            // Not QTRY: it evaluates a passing expression more than once, and a click twice is
            // a second click. A refused line does nothing and is sent again.
            QElapsedTimer clock;
            clock.start();
            while (!primary->command(step) && clock.elapsed() < kWaitMs)
                QTest::qWait(50);
            QVERIFY2(clock.elapsed() < kWaitMs, qPrintable(step));
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(shows(message), kWaitMs);

    const qsizetype before = primary->lineCount();
    QCOMPARE(primary->leave(way), 0);
    const QByteArray errors = primary->errors();
    QVERIFY2(!errors.contains("free") && !errors.contains("corruption"), errors.constData());
    QCOMPARE(primary->countFrom(before, QStringLiteral("closed 1")), 1);
    QCOMPARE(primary->countFrom(before, QStringLiteral("state saved 1")), 1);
    QCOMPARE(primary->countFrom(before, QStringLiteral("preferences saved")), 1);
}

// The first instance takes 300 ms over each message: the second start still gets its answer
// in time, and its file opens once.
void TestProgram::busyFirstInstanceOpensAFileOnce()
{
    const QString data = QDir(m_work).filePath(QStringLiteral("data.csv"));
    QVERIFY(writeFileBytes(data, "a,b\n1,2\n"));
    auto primary = startPrimary();
    QVERIFY(primary);
    QVERIFY(primary->command(QStringLiteral("slow-messages 300")));
    QCOMPARE(runSecondary({QStringLiteral("data.csv")}), 0);
    QVERIFY(primary->waitForLine(QStringLiteral("open 1 %1").arg(data)));
    // Long enough for a second delivery to have arrived and been handled.
    QTest::qWait(1500);
    QVERIFY(primary->command(QStringLiteral("tabs 1")));
    QCOMPARE(primary->lines().filter(QStringLiteral("tabs 1 ")).last(), QStringLiteral("tabs 1 1"));
    QCOMPARE(primary->lines().count(QStringLiteral("open 1 %1").arg(data)), 1);
    QVERIFY(!primary->lines().contains(QStringLiteral("window 2")));
    QCOMPARE(primary->terminate(), 0);
}

void TestProgram::failedStateWriteIsReported()
{
    auto primary = startPrimary();
    QVERIFY(primary);
    // A folder in the file's place: no write can replace it, whoever runs the test.
    const QString state = configPath("Quillgrid.ini");
    QVERIFY(!QFile::exists(state) || QFile::remove(state));
    QVERIFY(QDir().mkdir(state));
    QCOMPARE(primary->terminate(), 0);
    const QString errors = QString::fromUtf8(primary->errors());
    QVERIFY2(errors.contains(QStringLiteral("could not write \"%1\"").arg(state)), qPrintable(errors));
    QVERIFY(!primary->lines().contains(QStringLiteral("state saved 1")));
}

void TestProgram::failedStateWriteKeepsTheOldFile_data()
{
    // A configuration folder that refuses changes is not used: the program takes the one in the
    // user's home instead.
    QTest::addColumn<support::WriteFault>("fault");
    QTest::newRow("file-size limit") << support::WriteFault::FileSizeLimit;
    QTest::newRow("full file system") << support::WriteFault::FullFileSystem;
}

// The state file written at exit where it cannot be written whole: the program says so and the
// file of the run before stays byte for byte.
void TestProgram::failedStateWriteKeepsTheOldFile()
{
    QFETCH(support::WriteFault, fault);
    // Room for the instance's lock file, not for the state file.
    constexpr rlim_t kLimit = 512;
    support::FaultyFolder folder(fault, kLimit);
    if (!folder.reason().isEmpty())
        QSKIP(qPrintable(folder.reason()));
    {
        auto first = startPrimary();
        QVERIFY(first);
        QCOMPARE(first->terminate(), 0);
    }
    const QString state = configPath("Quillgrid.ini");
    const QByteArray old = readFileBytes(state);
    QVERIFY(old.size() > qsizetype(kLimit));
    if (fault != support::WriteFault::FileSizeLimit) {
        // The configuration folder moves onto the faulty file system; the program finds it
        // through a link in its place.
        for (const QString& name : QDir(m_config).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(folder.addFile(name, readFileBytes(QDir(m_config).filePath(name))));
        QVERIFY(QDir(m_config).removeRecursively());
        QVERIFY(QFile::link(folder.path(), m_config));
    }
    QVERIFY(folder.arm());
    auto primary = startPrimary({}, fault == support::WriteFault::FileSizeLimit ? kLimit : RLIM_INFINITY);
    QVERIFY(primary);
    QCOMPARE(primary->terminate(), 0);
    const QString errors = QString::fromUtf8(primary->errors());
    QVERIFY2(errors.contains(QStringLiteral("could not write \"%1\"").arg(state)), qPrintable(errors));
    QVERIFY(!primary->lines().contains(QStringLiteral("state saved 1")));
    QCOMPARE(readFileBytes(state), old);
}

void TestProgram::firstStartShowsTheTutorialInFront()
{
    auto primary = startPrimary();
    QVERIFY(primary);
    QVERIFY(primary->waitForLine(QStringLiteral("tutorial 1")));
    // Activation is reported by the window system after the request.
    QElapsedTimer clock;
    clock.start();
    while (!primary->lines().contains(QStringLiteral("active TutorialWindow")) && clock.elapsed() < 3000) {
        QVERIFY(primary->command(QStringLiteral("active")));
        QTest::qWait(100);
    }
    QVERIFY2(primary->lines().contains(QStringLiteral("active TutorialWindow")),
             qPrintable(primary->lines().filter(QStringLiteral("active ")).join(QLatin1Char(' '))));
    QCOMPARE(primary->terminate(), 0);
}


bool TestProgram::showsPreferencesTitled(Primary& primary, const QString& title)
{
    if (!primary.command(QStringLiteral("command 1 Preferences")))
        return false;
    const QString shown = QStringLiteral("shown ") + title;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kWaitMs) {
        const qsizetype from = primary.lineCount();
        if (!primary.command(QStringLiteral("windows")))
            return false;
        if (primary.lines().mid(from).contains(shown))
            return true;
        QTest::qWait(100);
    }
    qWarning() << primary.lines().filter(QStringLiteral("shown "));
    return false;
}

// A first start under an English locale; German chosen through the Set Language prompt, then
// a window opened in it; the next start comes up in German.
void TestProgram::chosenLanguageStaysAfterARestart()
{
    const QString german = germanPreferencesTitle();
    QVERIFY(!german.isEmpty() && german != QStringLiteral("Preferences - Quillgrid"));
    auto primary = startPrimary();
    QVERIFY(primary);
    QVERIFY(showsPreferencesTitled(*primary, QStringLiteral("Preferences - Quillgrid")));
    QVERIFY(primary->command(QStringLiteral("key Escape")));
    QVERIFY(primary->command(QStringLiteral("command 1 Set Language")));
    QVERIFY(primary->command(QStringLiteral("type German")));
    QVERIFY(primary->command(QStringLiteral("key Return")));
    QVERIFY(showsPreferencesTitled(*primary, german));
    QCOMPARE(primary->terminate(), 0);

    primary = startPrimary();
    QVERIFY(primary);
    QVERIFY(showsPreferencesTitled(*primary, german));
    QCOMPARE(primary->terminate(), 0);
}

QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
