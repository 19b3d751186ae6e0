#include "commands/Commands.h"
#include "core/ConfigPaths.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/workspace/OpeningQuestions.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/SettingIds.h"
#include "support/Files.h"
#include "view/TableView.h"
#include "bare_workspace.h"
#include "window_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The Workspace's steps of the File commands, without a window: a table following its file to a
// new name, the watch of the tables' files, the folder a dialog starts in and the FileOnDisk flag.

namespace workspacefiles {

// Opens every file editable and keeps no message.
class QuietQuestions : public NoQuestions
{
public:
    LargeFileAnswer askLargeFileQuestion(qint64, bool) override { return LargeFileAnswer::Edit; }
};

struct WorkspaceFilesFixture : BareWorkspaceWith<QuietQuestions>
{
    WorkspaceFilesFixture()
        : BareWorkspaceWith(windowtest::defaultExtensions())
    {
    }
    // Writes the file and opens it as a table of the workspace.
    TableView* open(const QString& name, const QByteArray& bytes = "a,b\n1,2\n")
    {
        const QString path = write(name, bytes);
        if (!workspace->openFiles({path}, nullptr))
            return nullptr;
        return workspace->getTableView(path);
    }
};

enum class Step { SavedAs, Renamed };

} // namespace workspacefiles

Q_DECLARE_METATYPE(workspacefiles::Step)

using workspacefiles::WorkspaceFilesFixture;
using workspacefiles::Step;

class TestWorkspaceFiles : public QObject
{
    Q_OBJECT

private slots:
    // A table whose file got a new name (saved under it, or renamed): the watch, the recent
    // files and the window's title (through the signals) follow; the active table's rename also
    // reaches the file properties page.
    void tableFollowsItsFileToANewName_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("savedAsSignals");
        QTest::addColumn<int>("renamedSignals");
        QTest::addColumn<bool>("oldPathRecent");
        QTest::newRow("saved as, active") << Step::SavedAs << true << 1 << 0 << true;
        QTest::newRow("saved as, not active") << Step::SavedAs << false << 1 << 0 << true;
        QTest::newRow("renamed, active") << Step::Renamed << true << 0 << 1 << false;
        QTest::newRow("renamed, not active") << Step::Renamed << false << 0 << 0 << false;
    }
    void tableFollowsItsFileToANewName()
    {
        QFETCH(Step, step);
        QFETCH(bool, active);
        QFETCH(int, savedAsSignals);
        QFETCH(int, renamedSignals);
        QFETCH(bool, oldPathRecent);
        WorkspaceFilesFixture f;
        Workspace& ws = *f.workspace;
        TableView* table = f.open("a.csv");
        TableView* other = f.open("b.csv");
        QVERIFY(table && other);
        ws.setActiveTable(active ? table : other);
        const QString old_path = table->document()->filePath();
        const QString new_path = f.dir.filePath("renamed.csv");
        // The watch tracks the files of the tables in the workspace.
        QVERIFY(ws.outsideChangeWatcher()->isTracked(old_path));
        QSignalSpy saved_as(&ws, &Workspace::tableSavedAsSignal);
        QSignalSpy renamed(&ws, &Workspace::activeFileRenamedSignal);

        if (step == Step::SavedAs) {
            QVERIFY(table->document()->saveAs(new_path, true, false));
            ws.followSavedAs(table, old_path, new_path);
        } else {
            QVERIFY(QFile::rename(old_path, new_path));
            ws.followRenamedFile(table, old_path, new_path);
        }

        QCOMPARE(table->document()->filePath(), new_path);
        QCOMPARE(ws.getTableView(new_path), table);
        QVERIFY(ws.outsideChangeWatcher()->isTracked(new_path));
        QVERIFY(!ws.outsideChangeWatcher()->isTracked(old_path));
        QCOMPARE(ws.recentFiles().paths().value(0), new_path);
        QCOMPARE(ws.recentFiles().contains(old_path), oldPathRecent);
        QCOMPARE(saved_as.count(), savedAsSignals);
        QCOMPARE(renamed.count(), renamedSignals);
        if (!saved_as.isEmpty())
            QCOMPARE(saved_as.first().first().value<TableView*>(), table);
        if (!renamed.isEmpty())
            QCOMPARE(renamed.first().first().value<TableView*>(), table);
    }

    // The watch reports a file changed or gone once the notices have settled.
    void watchReportsSettledChanges_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("changed") << false;
        QTest::newRow("removed") << true;
    }
    void watchReportsSettledChanges()
    {
        QFETCH(bool, removed);
        WorkspaceFilesFixture f;
        Workspace& ws = *f.workspace;
        TableView* table = f.open("a.csv");
        QVERIFY(table);
        const QString path = table->document()->filePath();
        FileWatcher* watcher = ws.outsideChangeWatcher();
        watcher->setSettleInterval(20);
        QSignalSpy changed(&ws, &Workspace::outsideChangeSignal);
        QSignalSpy vanished(&ws, &Workspace::fileVanishedSignal);

        if (removed)
            QVERIFY(QFile::remove(path));
        else
            support::writeFile(path, "a,b\n3,4\n");
        watcher->notice(path);

        QSignalSpy& reported = removed ? vanished : changed;
        QTRY_COMPARE(reported.count(), 1);
        QCOMPARE(reported.first().first().toString(), path);
        QTest::qWait(100);
        QCOMPARE(changed.count() + vanished.count(), 1);
    }

    // File and folder dialogs start in the current table's folder, else the default folder,
    // which falls back to the home folder once it is gone.
    void dialogStartFolder_data()
    {
        QTest::addColumn<bool>("fileTable");
        QTest::addColumn<bool>("defaultGone");
        QTest::newRow("untitled, default folder there") << false << false;
        QTest::newRow("untitled, default folder gone") << false << true;
        QTest::newRow("table of a file") << true << false;
        QTest::newRow("table of a file, default folder gone") << true << true;
    }
    void dialogStartFolder()
    {
        QFETCH(bool, fileTable);
        QFETCH(bool, defaultGone);
        WorkspaceFilesFixture f;
        Workspace& ws = *f.workspace;
        QTemporaryDir other;
        const QString default_folder = other.path();
        if (fileTable) {
            QVERIFY(f.open("a.csv"));
        } else {
            ws.addStartingTable();
        }
        ws.setDefaultFolder(default_folder);
        if (defaultGone)
            QVERIFY(other.remove());

        const QString expected_default = defaultGone ? QDir::homePath() : default_folder;
        QCOMPARE(ws.dialogStartFolder(), fileTable ? QFileInfo(f.dir.filePath("a.csv")).absolutePath()
                                                   : expected_default);
        QCOMPARE(ws.defaultFolder(), expected_default);
    }

    // FileOnDisk follows the active table: set for a file that has loaded, cleared for an
    // untitled table, which a new file is, made active and editable.
    void fileOnDiskFollowsTheActiveTable()
    {
        WorkspaceFilesFixture f;
        Workspace& ws = *f.workspace;
        TableView* file = f.open("a.csv");
        QVERIFY(file);
        ws.removeContext(FileOnDisk, true);
        ws.updateFileOnDiskContext();
        QCOMPARE(ws.context() & FileOnDisk, FileOnDisk);

        ws.removeContext(FileOpen, true);
        const std::size_t tables = ws.getAllTableViews().size();
        ws.addUntitledTable();
        TableView* untitled = ws.activeTable();
        QCOMPARE(ws.getAllTableViews().size(), tables + 1);
        QVERIFY(untitled != file);
        QVERIFY(!ws.hasFilepath(untitled));
        QVERIFY(!untitled->document()->isReadOnly());
        QCOMPARE(ws.context() & FileOpen, FileOpen);
        QCOMPARE(ws.context() & FileOnDisk, Context(0));

        ws.addContext(FileOnDisk, true);
        ws.updateFileOnDiskContext();
        QCOMPARE(ws.context() & FileOnDisk, Context(0));
    }

    // The table a file already has is shown again; another file opens in a new table in the
    // mode asked for.
    void showOrOpenTable_data()
    {
        QTest::addColumn<bool>("alreadyOpen");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("already open") << true << false;
        QTest::newRow("new, editable") << false << false;
        QTest::newRow("new, read-only") << false << true;
    }
    void showOrOpenTable()
    {
        QFETCH(bool, alreadyOpen);
        QFETCH(bool, readOnly);
        WorkspaceFilesFixture f;
        Workspace& ws = *f.workspace;
        TableView* open = f.open("a.csv");
        QVERIFY(open);
        const QString path = alreadyOpen ? open->document()->filePath() : f.dir.filePath("b.csv");
        if (!alreadyOpen)
            support::writeFile(path, "p,q\n");
        const std::size_t tables = ws.getAllTableViews().size();

        TableView* shown = ws.showOrOpenTable(path, readOnly);

        QVERIFY(shown);
        QCOMPARE(shown == open, alreadyOpen);
        QCOMPARE(ws.getAllTableViews().size(), tables + (alreadyOpen ? 0 : 1));
        QCOMPARE(ws.getTableView(path), shown);
        QCOMPARE(shown->document()->isReadOnly(), readOnly);
    }

    // The preference files are known by their place, not by their name alone.
    void preferenceFilesByTheirPlace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("preference");
        QTest::newRow("settings") << settingsUserFilePath() << true;
        QTest::newRow("shortcuts") << shortcutsUserFilePath() << true;
        QTest::newRow("file extensions") << fileExtensionsUserFilePath() << true;
        QTest::newRow("same name elsewhere")
            << QDir::temp().filePath(QFileInfo(settingsUserFilePath()).fileName()) << false;
        QTest::newRow("another file") << QDir::temp().filePath("a.csv") << false;
    }
    void preferenceFilesByTheirPlace()
    {
        QFETCH(QString, path);
        QFETCH(bool, preference);
        WorkspaceFilesFixture f;
        QCOMPARE(f.workspace->isPreferenceFile(path), preference);
    }
};

QTEST_MAIN(TestWorkspaceFiles)
#include "test_workspace_files.moc"
