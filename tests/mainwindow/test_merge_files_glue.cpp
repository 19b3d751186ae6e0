// The "Merge Files" command: the merge window opened from the main window, and its result
// taken back as an untitled table (held in memory or read back from the spill file).

#include "window_helpers.h"
#include "support/EnvironmentChange.h"
#include "support/OffscreenScreens.h"

#include "filetools/ClickToDeselectTableWidget.h"
#include "filetools/MergeFilesWindow.h"
#include "filetools/MergeFilesWorker.h"
#include "document/FileWatcher.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemWatcher>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace windowtest;

namespace {

constexpr const char* kThreshold = "QUILLGRID_MERGE_SPILL_THRESHOLD_MB";

// Sets an environment variable for the life of the object.
class EnvValue
{
public:
    EnvValue(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvValue()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

QPushButton* mergeButton(MergeFilesWindow* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Merge"))
            return button;
    }
    return nullptr;
}

QString statusOf(MergeFilesWindow* window)
{
    return window->findChild<QLabel*>(QStringLiteral("mergeStatus"))->text();
}

// Ticks the key column of that name in the window's column list; false when it is not listed.
bool tickKey(MergeFilesWindow* window, const QString& name, QString* countText = nullptr)
{
    auto* table = window->findChild<ClickToDeselectTableWidget*>(QStringLiteral("mergeColumns"));
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 1)->text() == name) {
            if (countText)
                *countText = table->item(r, 2)->text();
            qobject_cast<QCheckBox*>(table->cellWidget(r, 0))->setChecked(true);
            return true;
        }
    }
    return false;
}

QStringList tableRows(TableView* view)
{
    QStringList rows;
    TableModel* model = view->tableModel();
    for (int r = 0; r < model->rowCountModel(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCountModel(); ++c)
            cells << model->tableData().getData(r, c).toString();
        rows << cells.join(QLatin1Char(';'));
    }
    return rows;
}

QStringList spillFiles()
{
    return QDir::temp().entryList({QStringLiteral("Quillgrid_Merge_*.csv")}, QDir::Files);
}

// Two tab-separated files sharing the key column id, together above 128 KiB (so that a
// threshold of 1 MiB spills), with cells that need quoting and a non-ASCII text.
void writeLargePair(WindowFixture& fx, QString* a, QString* b)
{
    QByteArray left = "id\ttext\n0\ta,b\n1\t\xc3\xa9\n";
    QByteArray right = "id\tnote\n0\tsay \"hi\"\n";
    for (int i = 2; i < 6000; ++i) {
        left += QByteArray::number(i) + "\talpha bravo charlie\n";
        right += QByteArray::number(6001 - i) + "\tdelta echo foxtrot\n";
    }
    *a = fx.write(QStringLiteral("a.tsv"), left);
    *b = fx.write(QStringLiteral("b.tsv"), right);
}

} // namespace

class TestMergeFilesGlue : public QObject
{
    Q_OBJECT

public:
    // A screen on which the tool windows open at their own sizes.
    static void initMain() { support::useOffscreenScreens({QSize(1920, 1080)}); }

    // Opens the merge window through the command, lists the files, ticks the key and merges;
    // returns the window (null when the command opened none).
    MergeFilesWindow* startMerge(WindowFixture& fx, const QStringList& files, const QString& key)
    {
        if (!fx.window->commandMergeFiles())
            return nullptr;
        MergeFilesWindow* window = fx.window->mergeFilesWindow();
        if (!window)
            return nullptr;
        window->addSourceFiles(files, -1);
        if (!key.isEmpty() && !tickKey(window, key))
            return nullptr;
        mergeButton(window)->click();
        return window;
    }

private slots:
    // Each test spills into a folder of its own: a test running beside this one may spill into
    // the shared one.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_tempPath = std::make_unique<support::EnvironmentChange>(
            QList<QPair<const char*, QByteArray>>{{"TMPDIR", m_temp->path().toUtf8()}});
    }
    void cleanup()
    {
        m_tempPath.reset();
        m_temp.reset();
    }

    void commandOpensOneWindow()
    {
        WindowFixture fx;
        QVERIFY(fx.action(QStringLiteral("Merge Files"))->isEnabled());
        const QString open = fx.write(QStringLiteral("open.csv"), "id,v\n1,x\n");
        fx.window->openFiles({open});
        QVERIFY(fx.window->commandMergeFiles());
        QPointer<MergeFilesWindow> window = fx.window->mergeFilesWindow();
        QVERIFY(window);
        QCOMPARE(window->windowModality(), Qt::WindowModal);
        QCOMPARE(window->size(), QSize(1250, 820));
        QVERIFY(window->isVisible());
        // The open table is offered in the launcher.
        bool offered = false;
        for (const OptionData& option : window->launcherOptions())
            offered = offered || option.response == QFileInfo(open).canonicalFilePath();
        QVERIFY(offered);
        // A second command brings the same window forward.
        QVERIFY(fx.window->commandMergeFiles());
        QCOMPARE(fx.window->mergeFilesWindow(), window.data());
        window->close();
        QTRY_VERIFY(!window);
        QVERIFY(!fx.window->mergeFilesWindow());
    }

    // The merged table opens untitled and clean with one frozen, highlighted header row,
    // whatever the user's header settings, which stay as they were.
    void resultHeldInMemoryOpensUntitled()
    {
        WindowFixture fx;
        Settings user = fx.window->windowSettings();
        user.setBool(SettingId::FreezeHeaderRows, false);
        user.setBool(SettingId::HighlightHeaderRows, false);
        user.setInt(SettingId::NumberOfHeaderRows, 0);
        const QString a = fx.write(QStringLiteral("a.csv"), "Name,ID\nAnn,1\nBen,2\n");
        const QString b = fx.write(QStringLiteral("b.csv"), "ID,City\n1,Oslo\n3,Riga\n");
        fx.window->openFiles({a});
        TableView* opened = fx.table(a);
        QVERIFY(opened);
        const int tables = fx.tableCount();

        QVERIFY(fx.window->commandMergeFiles());
        QPointer<MergeFilesWindow> window = fx.window->mergeFilesWindow();
        window->addSourceFiles({a, b}, -1);
        QString count;
        QVERIFY(tickKey(window, QStringLiteral("ID"), &count));
        QCOMPARE(count, QStringLiteral("2/2"));
        mergeButton(window)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);

        QCOMPARE(fx.tableCount(), tables + 1);
        TableView* merged = fx.active();
        QVERIFY(merged && merged != opened);
        QVERIFY(merged->tableModel()->getFilePath().isEmpty());
        QVERIFY(isClean(merged));
        QCOMPARE(tableRows(merged), QStringList({"ID;a.Name;b.City", "1;Ann;Oslo", "2;Ben;", "3;;Riga"}));
        QCOMPARE(merged->numberOfHeaderRows(), 1);
        QVERIFY(merged->freezeHeaderRows());
        QVERIFY(merged->highlightHeaderRows());
        QVERIFY(!fx.window->windowSettings().getBool(SettingId::FreezeHeaderRows));
        QVERIFY(!fx.window->windowSettings().getBool(SettingId::HighlightHeaderRows));
        QCOMPARE(fx.window->windowSettings().getInt(SettingId::NumberOfHeaderRows), 0);
        // The source's own tab is untouched.
        QCOMPARE(tableRows(opened), QStringList({"Name;ID", "Ann;1", "Ben;2"}));
        QVERIFY(isClean(opened));
    }

    // A spilled result is read back as the comma-separated UTF-8 file it is, whatever the
    // user's parameters for ".csv", and ends as an untitled table; the spill file is gone,
    // not remembered and not watched.
    void spilledResultOpensUntitledAndLeavesNothing()
    {
        QVERIFY(spillFiles().isEmpty());
        WindowFixture fx;
        ExtensionDataVec extensions = defaultExtensions();
        extensions[0] = ExtensionData("csv", ";", ";", LineEndingType::CRLF, EncodingType::ISO_8859_1,
                                      ParsingStandard::DELIMITER_ONLY);
        fx.window->setFileExtensionOptions(extensions);
        QString a;
        QString b;
        writeLargePair(fx, &a, &b);

        QStringList inMemory;
        {
            MergeFilesWindow* window = startMerge(fx, {a, b}, QStringLiteral("id"));
            QVERIFY(window);
            QPointer<MergeFilesWindow> guard = window;
            QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
            inMemory = tableRows(fx.active());
        }
        QCOMPARE(inMemory.value(1), QStringLiteral("0;a,b;say \"hi\""));
        QCOMPARE(inMemory.value(2), QString::fromUtf8("1;\xc3\xa9;"));

        EnvValue threshold(kThreshold, "1");
        MergeFilesWindow* window = startMerge(fx, {a, b}, QStringLiteral("id"));
        QVERIFY(window);
        QPointer<MergeFilesWindow> guard = window;
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 20000);
        TableView* spilled = fx.active();
        QTRY_VERIFY(!spilled->isLoading());
        QCOMPARE(tableRows(spilled), inMemory);
        // It was read from the spill file (UTF-8, LF), not made in memory with the ".csv" row.
        QCOMPARE(spilled->encoding(), EncodingType::UTF8);
        QCOMPARE(spilled->lineEnding(), LineEndingType::LF);
        QVERIFY(spilled->tableModel()->getFilePath().isEmpty());
        QVERIFY(isClean(spilled));
        QVERIFY(spillFiles().isEmpty());
        for (const QString& path : fx.window->recentFilepaths())
            QVERIFY2(!QFileInfo(path).fileName().startsWith(QLatin1String("Quillgrid_Merge_")), qPrintable(path));
        for (const QString& path : fx.window->fileWatcher()->files())
            QVERIFY2(!QFileInfo(path).fileName().startsWith(QLatin1String("Quillgrid_Merge_")), qPrintable(path));
        QVERIFY(!fx.window->outsideChangeWatcher()->watchedFiles().join(' ').contains(QLatin1String("Quillgrid_Merge_")));
        // The window's title named the spill file while it loaded; it follows the table.
        QVERIFY2(!fx.window->windowTitleText().contains(QLatin1String("Quillgrid_Merge_")),
                 qPrintable(fx.window->windowTitleText()));
    }

    // A cancelled merge opens nothing, leaves the open tables and the sources as they were
    // and keeps no spill file; asking again for a result finds none.
    void cancelledMergeChangesNothing()
    {
        WindowFixture fx;
        QString a;
        QString b;
        writeLargePair(fx, &a, &b);
        const QByteArray bytesA = support::readFile(a);
        fx.window->openFiles({a});
        TableView* opened = fx.table(a);
        QVERIFY(opened);
        const QStringList before = tableRows(opened);
        const int tables = fx.tableCount();

        EnvValue threshold(kThreshold, "1");
        QVERIFY(fx.window->commandMergeFiles());
        MergeFilesWindow* window = fx.window->mergeFilesWindow();
        window->addSourceFiles({a, b}, -1);
        QVERIFY(tickKey(window, QStringLiteral("id")));
        // The worker is held until the cancel has been asked for.
        QSemaphore gate;
        QMetaObject::invokeMethod(window->worker(), [&gate] { gate.acquire(); }, Qt::QueuedConnection);
        QSignalSpy ended(window, &MergeFilesWindow::mergeLoopFinishedSignal);
        mergeButton(window)->click();
        window->onMergeProgressCanceled();
        gate.release();
        QVERIFY(ended.wait(20000));
        QCOMPARE(statusOf(window), QStringLiteral("Merge canceled."));
        QCOMPARE(fx.tableCount(), tables);
        QCOMPARE(tableRows(opened), before);
        QVERIFY(isClean(opened));
        QCOMPARE(support::readFile(a), bytesA);
        QVERIFY(spillFiles().isEmpty());

        emit window->mergeRequestedSignal();
        QCOMPARE(statusOf(window), QStringLiteral("Merge failed to produce a result."));
        QCOMPARE(fx.tableCount(), tables);
        window->close();
    }

    // A failed merge shows the engine's message and opens nothing.
    void failedMergeShowsItsMessage()
    {
        WindowFixture fx;
        const QString a = fx.write(QStringLiteral("a.csv"), "id,v\n1,x\n");
        const QString b = fx.write(QStringLiteral("b.csv"), "id,w\n2,y\n");
        const int tables = fx.tableCount();
        QVERIFY(fx.window->commandMergeFiles());
        MergeFilesWindow* window = fx.window->mergeFilesWindow();
        window->addSourceFiles({a, b}, -1);
        QVERIFY(tickKey(window, QStringLiteral("id")));
        for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
            if (button->text() == QLatin1String("Intersection"))
                button->setChecked(true);
        }
        QCOMPARE(window->config().record_selection, MergeRecordSelection::Intersection);
        QSignalSpy ended(window, &MergeFilesWindow::mergeLoopFinishedSignal);
        mergeButton(window)->click();
        QVERIFY(ended.wait(10000));
        QCOMPARE(statusOf(window), QStringLiteral("No rows were produced by this merge configuration."));
        QCOMPARE(fx.tableCount(), tables);
        window->close();
    }

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<support::EnvironmentChange> m_tempPath;
};

QTEST_MAIN(TestMergeFilesGlue)
#include "test_merge_files_glue.moc"
