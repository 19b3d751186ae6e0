#include "commands/Commands.h"
#include "data/TableData.h"
#include "document/DocumentManager.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/workspace/EarlyLoads.h"
#include "mainwindow/workspace/OpeningQuestions.h"
#include "mainwindow/workspace/Workspace.h"
#include "model/TableModel.h"
#include "settings/SettingIds.h"
#include "support/Files.h"
#include "support/LargeTable.h"
#include "support/UnprivilegedReads.h"
#include "view/TableView.h"
#include "bare_workspace.h"
#include "window_helpers.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

using Answer = OpeningQuestions::LargeFileAnswer;

// Answers the size question as told and keeps what it was asked and shown.
class RecordingQuestions : public OpeningQuestions
{
public:
    LargeFileAnswer askLargeFileQuestion(qint64 mebibytes, bool new_file) override
    {
        asked << mebibytes;
        newFileAsked = newFileAsked || new_file;
        if (whenAsked)
            whenAsked();
        return answer;
    }
    void showUnopenedFiles(const QString& text) override { messages << text; }
    ImportAnswer askImportTogether(const std::vector<ImportableFile>& files) override
    {
        for (const ImportableFile& file : files)
            offeredTogether << offered(file.path, file.format);
        return importAnswer;
    }
    ImportAnswer askImport(const QString& path, ExchangeFormat format) override
    {
        offeredAlone << offered(path, format);
        return importAnswer;
    }
    void importFile(const QString& filepath) override { imported << filepath; }

    // "path (JSON)" or "path (XML)", as the window lists them.
    static QString offered(const QString& path, ExchangeFormat format)
    {
        return QStringLiteral("%1 (%2)").arg(path, format == ExchangeFormat::Json ? "JSON" : "XML");
    }

    Answer answer = Answer::Skip;
    ImportAnswer importAnswer = ImportAnswer::Skip;
    QStringList offeredTogether;
    QStringList offeredAlone;
    QStringList imported;
    std::function<void()> whenAsked;
    QList<qint64> asked;
    bool newFileAsked = false;
    QStringList messages;
};

// A workspace on a plain widget, without a window, over files in a temporary folder.
struct WorkspaceFixture : BareWorkspaceWith<RecordingQuestions>
{
    WorkspaceFixture()
        : BareWorkspaceWith(windowtest::defaultExtensions())
    {
    }
    int tableCount() const { return int(workspace->getAllTableViews().size()); }
};

using ImportAnswer = OpeningQuestions::ImportAnswer;

// The two forms of the road: each file in its extension's parameters, or all in given ones.
enum class Form { OwnParameters, GivenParameters };

enum class Road { Readable, Missing, Folder, DamagedArchive, LargeReadOnly, LargeEdit, LargeSkipped, AlreadyOpen };

} // namespace

Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(std::optional<Answer>)
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(std::optional<ImportAnswer>)

class TestWorkspaceOpening : public QObject
{
    Q_OBJECT

private slots:
    // One file down the opening road, with what the workspace holds and what was asked and said.
    void openFiles_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<std::optional<Answer>>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("readOnly");
        // The start of the message that names the file, empty when none is shown.
        QTest::addColumn<QString>("reason");
        QTest::newRow("readable") << Road::Readable << std::optional<Answer>() << true << false << "";
        QTest::newRow("missing") << Road::Missing << std::optional<Answer>() << false << false
                                 << "The file does not exist.";
        QTest::newRow("folder") << Road::Folder << std::optional<Answer>() << false << false << "It is a folder.";
        // Readable but not loadable: the document's own words say why.
        QTest::newRow("damaged archive") << Road::DamagedArchive << std::optional<Answer>() << false << false << "-";
        QTest::newRow("large, read-only")
            << Road::LargeReadOnly << std::optional<Answer>(Answer::ReadOnly) << true << true << "";
        QTest::newRow("large, edit") << Road::LargeEdit << std::optional<Answer>(Answer::Edit) << true << false << "";
        QTest::newRow("large, skipped") << Road::LargeSkipped << std::optional<Answer>(Answer::Skip) << false << false
                                        << "";
        QTest::newRow("already open") << Road::AlreadyOpen << std::optional<Answer>() << true << false << "";
    }
    void openFiles()
    {
        QFETCH(Road, road);
        QFETCH(std::optional<Answer>, answer);
        QFETCH(bool, opened);
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        WorkspaceFixture f;
        Workspace& ws = *f.workspace;
        QString path = f.dir.filePath("a.csv");
        TableView* before = nullptr;
        switch (road) {
        case Road::Readable:
            f.write("a.csv", "x,y\n1,2\n");
            break;
        case Road::Missing:
            break;
        case Road::Folder:
            QVERIFY(QDir(f.dir.path()).mkdir("a.csv"));
            break;
        case Road::DamagedArchive:
            path = f.write("a.csv.gz",
                           QByteArray("\x1f\x8b\x08\x00", 4) + QByteArray(40, 'x') + QByteArray("\x10\0\0\0", 4));
            break;
        case Road::LargeReadOnly:
        case Road::LargeEdit:
        case Road::LargeSkipped:
            f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 1);
            f.write("a.csv", QByteArray("a,b\n").repeated(262144));
            f.questions.answer = *answer;
            break;
        case Road::AlreadyOpen: {
            f.write("a.csv", "x,y\n1,2\n");
            QVERIFY(ws.openFiles({path, f.write("b.csv", "p,q\n")}, nullptr));
            before = ws.getTableView(path);
            QVERIFY(before);
            ws.setActiveTable(ws.getTableView(f.dir.filePath("b.csv")));
            QVERIFY(ws.activeTable() != before);
            break;
        }
        }
        const int tables_before = f.tableCount();

        QCOMPARE(ws.openFiles({path}, nullptr), opened);

        TableView* view = ws.getTableView(path);
        QCOMPARE(view != nullptr, opened);
        // The size question is asked of large files only, with their size.
        QCOMPARE(f.questions.asked, answer ? QList<qint64>{1} : QList<qint64>());
        QVERIFY(!f.questions.newFileAsked);
        if (reason.isEmpty()) {
            QCOMPARE(f.questions.messages, QStringList());
        } else {
            QCOMPARE(f.questions.messages.size(), 1);
            const QString named = "Could not open " + QDir::toNativeSeparators(path) + ": ";
            QVERIFY2(f.questions.messages.first().startsWith(named), qPrintable(f.questions.messages.first()));
            const QString said = f.questions.messages.first().mid(named.size());
            QVERIFY2(reason == "-" ? !said.isEmpty() : said == reason, qPrintable(said));
        }
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!opened) {
            // Nothing of the file stays; the workspace holds its untitled table as a new window does.
            QCOMPARE(f.tableCount(), 1);
            QVERIFY(!ws.hasFilepath(ws.activeTable()));
            QVERIFY(ws.recentFiles().paths().isEmpty());
            QCOMPARE(ws.documents()->documents().size(), std::size_t(1));
            return;
        }
        QCOMPARE(ws.activeTable(), view);
        QCOMPARE(ws.currentTable(), view);
        QCOMPARE(ws.context() & FileOpen, FileOpen);
        QCOMPARE(ws.context() & FileOnDisk, FileOnDisk);
        QCOMPARE(view->document()->isReadOnly(), readOnly);
        QCOMPARE(bool(ws.context() & ReadOnly), readOnly);
        if (road == Road::AlreadyOpen) {
            QCOMPARE(view, before);
            QCOMPARE(f.tableCount(), tables_before);
            QVERIFY(ws.recentFiles().contains(canonical));
        } else {
            QCOMPARE(f.tableCount(), tables_before + 1);
            QCOMPARE(ws.recentFiles().paths(), QStringList({canonical}));
            QCOMPARE(cellText(view, 0, 0), QString(road == Road::Readable ? "x" : "a"));
        }
    }

    // A file that reads as JSON or XML is offered to the import window: with the others of its
    // list when each opens in its extension's parameters, on its own as its turn comes when all
    // open in given ones (the files the import window wrote). The answer hands it to the import
    // window, opens it as a table or leaves it out; the list's other file opens all the same.
    void importOffer_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("detect");
        // No answer: nothing is offered.
        QTest::addColumn<std::optional<ImportAnswer>>("answer");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("opened");
        const QByteArray json = R"([{"v":1}])";
        const QByteArray xml = "<r><i>1</i></r>";
        const auto own = Form::OwnParameters;
        const auto given = Form::GivenParameters;
        using A = std::optional<ImportAnswer>;
        QTest::newRow("json with its list, imported")
            << own << "a.json" << json << true << A(ImportAnswer::Import) << "JSON" << false;
        QTest::newRow("xml by its text with its list, opened as a table")
            << own << "b.txt" << xml << true << A(ImportAnswer::OpenAsTable) << "XML" << true;
        QTest::newRow("json with its list, left out")
            << own << "a.json" << json << true << A(ImportAnswer::Skip) << "JSON" << false;
        QTest::newRow("json alone, imported") << given << "a.json" << json << true << A(ImportAnswer::Import) << "JSON"
                                              << false;
        QTest::newRow("xml by its text alone, opened as a table")
            << given << "b.txt" << xml << true << A(ImportAnswer::OpenAsTable) << "XML" << true;
        QTest::newRow("json alone, left out") << given << "a.json" << json << true << A(ImportAnswer::Skip) << "JSON"
                                              << false;
        QTest::newRow("csv, not offered") << own << "c.csv" << QByteArray("x\n1\n") << true << A() << "" << true;
        QTest::newRow("detection off, json not offered") << own << "a.json" << json << false << A() << "" << true;
        QTest::newRow("detection off, json alone not offered") << given << "a.json" << json << false << A() << "" << true;
    }
    void importOffer()
    {
        QFETCH(Form, form);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, detect);
        QFETCH(std::optional<ImportAnswer>, answer);
        QFETCH(QString, format);
        QFETCH(bool, opened);
        WorkspaceFixture f;
        Workspace& ws = *f.workspace;
        f.settings.setBool(SettingId::DetectImportedFileTypeUponOpeningFile, detect);
        const QString path = f.write(name, bytes);
        const QString other = f.write("other.csv", "p,q\n1,2\n");
        f.questions.importAnswer = answer.value_or(ImportAnswer::Skip);

        if (form == Form::OwnParameters)
            QVERIFY(ws.openFiles({path, other}, nullptr));
        else
            QVERIFY(ws.openFiles({path, other}, ExtensionData("csv", ",", ",", 0, 0, 0)));

        const QStringList offer = answer ? QStringList{path + " (" + format + ")"} : QStringList();
        QCOMPARE(f.questions.offeredTogether, form == Form::OwnParameters ? offer : QStringList());
        QCOMPARE(f.questions.offeredAlone, form == Form::GivenParameters ? offer : QStringList());
        const bool imported = answer == ImportAnswer::Import;
        QCOMPARE(f.questions.imported, imported ? QStringList{path} : QStringList());
        TableView* table = ws.getTableView(path);
        QCOMPARE(table != nullptr, opened);
        QVERIFY(ws.getTableView(other));
        QCOMPARE(ws.activeTable(), opened ? table : ws.getTableView(other));
        QCOMPARE(f.tableCount(), opened ? 2 : 1);
        QVERIFY(f.questions.messages.isEmpty());
    }

    // A load begun before the workspace, through EarlyLoads as a start does, is the one shown:
    // its document becomes the table's and no second load of the file starts.
    void earlyLoadIsTakenOver()
    {
        WorkspaceFixture f;
        const QString gz = f.dir.filePath("large.csv.gz");
        qint64 rows = 0;
        QVERIFY(support::writeLargeGzipTable(gz, &rows));
        EarlyLoads early(f.settings, f.extensions);
        QCOMPARE(early.start({gz}), QStringList({gz}));
        const QPointer<TableDocument> started = early.find(gz);
        QVERIFY(started && started->model()->tableData().isLoading());

        QVERIFY(f.workspace->openFiles({gz}, &early));
        TableView* view = f.workspace->activeTable();
        QVERIFY(view);
        QCOMPARE(view->document(), started.data());
        QVERIFY(!early.find(gz));
        QCOMPARE(f.workspace->documents()->documents(), std::vector<TableDocument*>({started.data()}));
        // The table is a file on disk for the commands once its load has ended, not before.
        f.workspace->updateFileOnDiskContext();
        QCOMPARE(bool(f.workspace->context() & FileOnDisk), !view->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!started->model()->tableData().isLoading(), 60000);
        QTRY_VERIFY(!view->isLoading());
        f.workspace->updateFileOnDiskContext();
        QCOMPARE(f.workspace->context() & FileOnDisk, FileOnDisk);
        QCOMPARE(f.workspace->getTableView(gz), view);
        QCOMPARE(f.tableCount(), 1);
        QCOMPARE(cellText(view, int(rows) - 1, 9), QString("r%1c9").arg(rows - 1));
        QVERIFY(f.questions.asked.isEmpty());
        QVERIFY(f.questions.messages.isEmpty());
    }

    // A load on a thread that fails after its table was placed takes the table away again and
    // names the file with the document's reason. The file turns unreadable while the size
    // question is open, after it was found readable.
    void failedLoadOnAThreadClosesItsTable()
    {
        WorkspaceFixture f;
        Workspace& ws = *f.workspace;
        const QString other = f.write("other.csv", "1\n");
        QVERIFY(ws.openFiles({other}, nullptr));
        const QString big = f.write("big.csv", QByteArray(int(DocumentManager::kThreadedLoadBytes) + 1, 'x'));
        QVERIFY(DocumentManager::loadsOnThread(big));
        f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 0);
        std::optional<support::UnprivilegedReads> unprivileged;
        f.questions.answer = Answer::Edit;
        f.questions.whenAsked = [&] {
            QVERIFY(QFile::setPermissions(big, QFileDevice::Permissions()));
            unprivileged.emplace();
        };

        QVERIFY(ws.openFiles({big}, nullptr));
        if (!unprivileged || !unprivileged->reason().isEmpty())
            QSKIP("the superuser's reading rights cannot be dropped here");
        QTRY_COMPARE(f.questions.messages.size(), 1);
        const QString message = f.questions.messages.first();
        QVERIFY2(message.startsWith("Could not open " + QDir::toNativeSeparators(big) + ": "), qPrintable(message));
        QVERIFY2(message.contains("Permission denied"), qPrintable(message));
        QTRY_VERIFY(!ws.getTableView(big));
        QCOMPARE(f.tableCount(), 1);
        QCOMPARE(ws.activeTable(), ws.getTableView(other));
        QCOMPARE(ws.documents()->documents().size(), std::size_t(1));
    }

    // A table made untitled (a merge result read back from its spill file) keeps its cells and
    // lets its file go: the watcher, the side bar and the lookup by path forget it; the word
    // and the window's title follow only when it is the active table.
    void aTableMadeUntitledLetsItsFileGo_data()
    {
        QTest::addColumn<bool>("active");
        QTest::newRow("active") << true;
        QTest::newRow("in the background") << false;
    }
    void aTableMadeUntitledLetsItsFileGo()
    {
        QFETCH(bool, active);
        WorkspaceFixture f;
        Workspace& ws = *f.workspace;
        const QString path = f.write("a.csv", "x,y\n1,2\n");
        const QString other = f.write("b.csv", "p\n");
        QVERIFY(ws.openFiles({path, other}, nullptr));
        TableView* table = ws.getTableView(path);
        QVERIFY(table);
        ws.setActiveTable(active ? table : ws.getTableView(other));
        QVERIFY(ws.fileWatcher()->files().contains(path));
        QVERIFY(ws.outsideChangeWatcher()->isTracked(path));
        QVERIFY(ws.sideBarFilePaths().contains(path));
        QSignalSpy followed(&ws, &Workspace::activeFileChangedSignal);

        ws.makeTableUntitled(table);

        QVERIFY(table->document()->filePath().isEmpty());
        QCOMPARE(cellText(table, 1, 1), QString("2"));
        QVERIFY(!ws.getTableView(path));
        QVERIFY(!ws.fileWatcher()->files().contains(path));
        QVERIFY(!ws.outsideChangeWatcher()->isTracked(path));
        QVERIFY(ws.outsideChangeWatcher()->isTracked(other));
        QVERIFY(!ws.sideBarFilePaths().contains(path));
        QVERIFY(ws.sideBarFilePaths().contains(other));
        QCOMPARE(f.tableCount(), 2);
        QCOMPARE(followed.count(), active ? 1 : 0);
        // The other table still shows its file.
        QCOMPARE(bool(ws.context() & FileOnDisk), !active);
    }

    // The watch of the tables' files follows the tables that enter and leave the workspace, with
    // no window around it: whether the watch was made before the table opened or after.
    void theWatchFollowsTablesOpenedAndClosed_data()
    {
        QTest::addColumn<bool>("watchFirst");
        QTest::newRow("watch made first") << true;
        QTest::newRow("watch made after the opening") << false;
    }
    void theWatchFollowsTablesOpenedAndClosed()
    {
        QFETCH(bool, watchFirst);
        WorkspaceFixture f;
        Workspace& ws = *f.workspace;
        if (watchFirst)
            ws.outsideChangeWatcher();
        const QString path = f.write("a.csv", "x,y\n1,2\n");
        const QString other = f.write("b.csv", "p\n");
        QVERIFY(ws.openFiles({path, other}, nullptr));
        TableView* table = ws.getTableView(path);
        QVERIFY(table);
        QVERIFY(ws.outsideChangeWatcher()->isTracked(path));
        QVERIFY(ws.outsideChangeWatcher()->isTracked(other));
        QVERIFY(ws.fileWatcher()->files().contains(path));

        QVERIFY(ws.closeFileWithoutPrompt(table));

        QVERIFY(!ws.getTableView(path));
        QVERIFY(!ws.outsideChangeWatcher()->isTracked(path));
        QVERIFY(!ws.fileWatcher()->files().contains(path));
        QVERIFY(ws.outsideChangeWatcher()->isTracked(other));
        QVERIFY(ws.fileWatcher()->files().contains(other));
    }

private:
    static QString cellText(const TableView* view, int row, int col)
    {
        const TableModel* model = view->tableModel();
        return model->data(model->index(row, col)).toString();
    }
};

QTEST_MAIN(TestWorkspaceOpening)
#include "test_workspace_opening.moc"
