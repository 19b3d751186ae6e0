#include "document/TableDocument.h"
#include "mainwindow/workspace/EarlyLoads.h"
#include "mainwindow/workspace/RecentFiles.h"
#include "support/EnvironmentChange.h"
#include "support/LargeTable.h"
#include "support/ModalAnswerer.h"
#include "support/ReadOnlyFolder.h"
#include "support/UnprivilegedReads.h"
#include "window_helpers.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <optional>

using namespace windowtest;
using support::UnprivilegedReads;

namespace {

// Counts the frames a widget paints.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

QString cellText(const TableView* view, int row, int col)
{
    const TableModel* model = view->tableModel();
    return model->data(model->index(row, col)).toString();
}

} // namespace

// Receives the file addresses the desktop would open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class TestOpening : public QObject
{
    Q_OBJECT

private slots:
    void threeFilesReplaceTheInitialTable()
    {
        WindowFixture f;
        QCOMPARE(f.tabTexts(), QStringList({"untitled"}));
        const QString a = f.write("a.csv", "x,y\r\n1,2\r\n");
        const QString b = f.write("b.tsv", "x\ty\n1\t2\n");
        const QString c = f.write("c.txt", "x|y|z\n1|2|3\n");
        QVERIFY(f.window->openFiles({a, b, c}));
        QCOMPARE(f.tableCount(), 3);
        QCOMPARE(f.active(), f.table(a));
        // Each new tab goes right after the current one, which stays a.csv.
        QCOMPARE(f.tabTexts(), QStringList({"a.csv", "c.txt", "b.tsv"}));
        QCOMPARE(f.window->windowTitleText(), QString("a.csv - Quillgrid"));
        const MainWindow::StatusLabels& status = f.window->statusLabels();
        QCOMPARE(status.delimiter->text(), QString("Delimiter: comma (,)"));
        QCOMPARE(status.encoding->text(), QString("UTF-8"));
        QCOMPARE(status.lineEnding->text(), QString("CRLF"));
        QCOMPARE(status.fileMode->text(), QString("Editable"));

        f.window->setActiveTable(f.table(b));
        QCOMPARE(status.delimiter->text(), QString("Delimiter: tab"));
        f.window->setActiveTable(f.table(c));
        // No row for txt: detected; LF as the file has it.
        QCOMPARE(status.delimiter->text(), QString("Delimiter: pipe (|)"));
        QCOMPARE(status.lineEnding->text(), QString("LF"));
        QCOMPARE(cell(f.table(c), 1, 2), QString("3"));
    }

    // A window built for the files of its start makes no untitled table for them to replace;
    // where none of them opens (missing, a folder, the size question cancelled, a damaged
    // archive) or no opening comes at all, it holds the untitled table as any new window does.
    void startedForFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("tab");
        const QByteArray damaged = QByteArray("\x1f\x8b\x08\x00", 4) + QByteArray(40, 'x') + QByteArray("\x10\0\0\0", 4);
        QTest::newRow("opens") << "a.csv" << QByteArray("x,y\n1,2\n") << "" << "a.csv";
        QTest::newRow("missing") << "missing.csv" << QByteArray() << "OK" << "untitled";
        QTest::newRow("folder") << "folder.csv" << QByteArray() << "OK" << "untitled";
        QTest::newRow("question cancelled") << "big.csv" << QByteArray("a,b\n").repeated(262144) << "&Cancel"
                                            << "untitled";
        QTest::newRow("damaged archive") << "damaged.csv.gz" << damaged << "OK" << "untitled";
        QTest::newRow("no opening") << "" << QByteArray() << "" << "untitled";
    }
    void startedForFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, answer);
        QFETCH(QString, tab);
        WindowFixture f(WindowStart::FilesFollow);
        f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 1); // the size question from 1 MiB
        QCOMPARE(f.tableCount(), 0);
        f.window->show();
        if (name.isEmpty()) {
            QTRY_COMPARE(f.tableCount(), 1);
        } else {
            const QString path = f.dir.filePath(name);
            if (!bytes.isEmpty())
                f.write(name, bytes);
            else if (name == "folder.csv")
                QVERIFY(QDir(f.dir.path()).mkdir(name));
            support::ModalAnswerer answers;
            if (!answer.isEmpty())
                answers.button(answer);
            QCOMPARE(f.window->openFiles({path}), tab != "untitled");
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        }
        QTRY_COMPARE(f.tabTexts(), QStringList({tab}));
        TableView* only = f.window->getAllTableViews().front();
        QCOMPARE(f.active(), only);
        QCOMPARE(f.window->focusWidget(), only);
        QCOMPARE(f.window->windowTitleText(), tab + " - Quillgrid");
        QCOMPARE(f.window->context() & FileOpen, FileOpen);
        // The window goes on as one started empty: a new file and a second file open beside it.
        QVERIFY(f.window->openFiles({f.write("b.csv", "1\n")}));
        QCOMPARE(f.tabTexts(), QStringList({tab, "b.csv"}).filter(QRegularExpression("^(?!untitled$)")));
    }

    // The same file written otherwise activates its table; edits stay.
    void reopeningAddsNoTab()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "x,y\n1,2\n");
        const QString b = f.write("b.csv", "p,q\n");
        QVERIFY(f.window->openFiles({a, b}));
        QVERIFY(edit(f.table(a), 1, 0, "edited"));
        f.window->setActiveTable(f.table(b));
        QDir::setCurrent(f.dir.path());
        QVERIFY(f.window->openFiles({"./a.csv"}));
        QCOMPARE(f.tableCount(), 2);
        QCOMPARE(f.active(), f.table(a));
        QCOMPARE(cell(f.table(a), 1, 0), QString("edited"));
        QVERIFY(!isClean(f.table(a)));
    }

    // An untitled table with contents, or not first in the pane, stays.
    void initialTableStaysWhenUsed()
    {
        WindowFixture f;
        TableView* initial = f.active();
        QVERIFY(edit(initial, 0, 0, "typed"));
        initial->setUndoStackClean();
        QVERIFY(f.window->openFiles({f.write("a.csv", "1\n")}));
        QCOMPARE(f.tableCount(), 2);
    }

    void largeFileQuestion_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("tables");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("1 MiB asks, read-only") << qint64(1048576) << 1 << "Open as &Read-Only" << 1 << true;
        QTest::newRow("1 MiB asks, edit") << qint64(1048576) << 1 << "Open in &Edit Mode" << 1 << false;
        QTest::newRow("1 MiB asks, cancel") << qint64(1048576) << 1 << "&Cancel" << 0 << false;
        QTest::newRow("one byte less") << qint64(1048575) << 1 << "" << 1 << false;
    }
    void largeFileQuestion()
    {
        QFETCH(qint64, size);
        QFETCH(int, threshold);
        QFETCH(QString, answer);
        QFETCH(int, tables);
        QFETCH(bool, readOnly);
        WindowFixture f;
        f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, threshold);
        const QString path = f.write("big.csv", QByteArray("a,b\n").repeated(int(size / 4)) + QByteArray(int(size % 4), 'x'));
        QCOMPARE(QFileInfo(path).size(), size);
        support::ModalAnswerer answers;
        if (!answer.isEmpty())
            answers.button(answer);
        const bool opened = f.window->openFiles({path});
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(opened, tables == 1);
        QCOMPARE(f.table(path) != nullptr, tables == 1);
        if (!answer.isEmpty())
            QVERIFY(answers.seen().first().startsWith("This file is large (1 MB)."));
        if (TableView* view = f.table(path))
            QCOMPARE(view->isReadOnly(), readOnly);
    }

    // 100 MiB with the default threshold asks; the file is sparse, nothing is loaded.
    void hundredMebibytesAsks()
    {
        WindowFixture f;
        const QString path = f.dir.filePath("huge.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(104857600));
        file.close();
        support::ModalAnswerer answers;
        answers.button("&Cancel");
        QVERIFY(!f.window->openFiles({path}));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("This file is large (100 MB)."));
        QCOMPARE(f.tabTexts(), QStringList({"untitled"}));
    }

    // The preference files open editable, without the size question, whatever the settings.
    void preferenceFileOpensEditable()
    {
        WindowFixture f;
        f.settings.setBool(37, true);
        f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 0);
        const QString path = f.write("Settings (User).csv", "Setting,Value\n");
        const QString other = f.write("other.csv", "a\n");
        support::ModalAnswerer answers;
        QVERIFY(f.window->openFiles({path, other}));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(!f.table(path)->isReadOnly());
        QVERIFY(f.table(other)->isReadOnly());
        QCOMPARE(f.table(path)->lineEnding(), LineEndingType::CRLF);
    }

    // A typed path of a missing file creates nothing and opens nothing, and the user is told.
    void missingPathCreatesNothing()
    {
        WindowFixture f;
        const QString typo = f.dir.filePath("typo.csv");
        support::ModalAnswerer answers;
        answers.button("OK");
        QVERIFY(!f.window->openFiles({typo}));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        answers.button("OK");
        QVERIFY(f.window->commandOpenFile(typo));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Could not open " + typo + ": The file does not exist. |"));
        QVERIFY(!QFile::exists(typo));
        QCOMPARE(f.tabTexts(), QStringList({"untitled"}));
        QVERIFY(f.window->recentFilepaths().isEmpty());
    }

    // A file that cannot be read opens no tab: one message names each such path and why,
    // after the readable files of the list were opened.
    void unreadableFilesOpenNoTab()
    {
        WindowFixture f;
        const QString good = f.write("good.csv", "a,b\n");
        const QString locked = f.write("locked.csv", "a,b\n");
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        QVERIFY(QDir(f.dir.path()).mkdir("folder.csv"));
        const QString folder = f.dir.filePath("folder.csv");
        const QString missing = f.dir.filePath("missing.csv");
        // Without the superuser's right to read anything, as a user runs the program.
        UnprivilegedReads unprivileged;
        if (!unprivileged.reason().isEmpty())
            QSKIP(qPrintable(unprivileged.reason()));
        support::ModalAnswerer answers;
        answers.button("OK");
        QVERIFY(f.window->openFiles({locked, good, folder, missing}));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().size(), 1);
        QVERIFY2(answers.seen().first().startsWith("Could not open " + locked + ": Permission denied\n"
                                                   "Could not open " + folder + ": It is a folder.\n"
                                                   "Could not open " + missing + ": The file does not exist. |"),
                 qPrintable(answers.seen().first()));
        QCOMPARE(f.tabTexts(), QStringList({"good.csv"}));
        QCOMPARE(f.active(), f.table(good));
        QCOMPARE(f.window->recentFilepaths(), QStringList({QFileInfo(good).canonicalFilePath()}));

        // Alone, it leaves the window as it was.
        answers.button("OK");
        QVERIFY(!f.window->openFiles({locked}));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(f.tabTexts(), QStringList({"good.csv"}));
    }

    // A file that loads on a thread opens in a view that paints nothing until the load ends, so
    // no frame of the empty grid is shown; then its first frame shows the top of the file, it
    // scrolls to the last row, and rows hide and take their own heights.
    void fileLoadingOnAThreadIsShownWhenLoaded()
    {
        WindowFixture f;
        f.window->show();
        const QString gz = f.dir.filePath("large.csv.gz");
        qint64 rows = 0;
        QVERIFY(support::writeLargeGzipTable(gz, &rows));
        QVERIFY(f.window->openFiles({gz}));
        // Found by its path once loaded: until then a gzip file loads from its inflated copy.
        TableView* view = f.active();
        QVERIFY(view);
        QVERIFY(view->tableModel()->tableData().isLoading());
        QVERIFY(view->isLoading());
        QVERIFY(!view->updatesEnabled());
        const PaintCounter frames(view->viewport());
        QTest::qWait(20);
        if (view->tableModel()->tableData().isLoading())
            QCOMPARE(frames.count, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!view->tableModel()->tableData().isLoading(), 60000);
        QTRY_VERIFY(view->isVisible() && !view->isLoading() && view->updatesEnabled());
        QTRY_VERIFY(frames.count > 0);
        QCOMPARE(f.table(gz), view);
        QVERIFY(!view->isReadOnly());
        QCOMPARE(f.tabTexts().last(), QString("large.csv.gz"));
        // The title names the file, not the inflated copy it loaded from.
        QCOMPARE(f.window->windowTitleText(), QString("large.csv.gz - Quillgrid"));
        QCOMPARE(view->rowAt(0), 0);
        QCOMPARE(cellText(view, 0, 0), QString("r0c0"));
        QVERIFY(view->tableModel()->rowCount() >= rows);

        // The last row of the file is reached and drawn where the headers place it.
        const int last = int(rows) - 1;
        view->scrollTo(view->tableModel()->index(last, 0));
        const int y = view->rowViewportPosition(last);
        QVERIFY2(y >= 0 && y < view->viewport()->height(), qPrintable(QString::number(y)));
        QCOMPARE(view->rowAt(y), last);
        QCOMPARE(cellText(view, last, 0), QString("r%1c0").arg(last));

        // Hidden rows leave the grid; a row of its own height moves the rows below it.
        view->scrollToTopLeft();
        const int height = view->rowHeight(0);
        view->tableModel()->setHiddenRows({1, 2}, true);
        QCOMPARE(cellText(view, 1, 0), QString("r3c0"));
        QCOMPARE(cellText(view, last - 2, 0), QString("r%1c0").arg(last));
        view->setRowHeight(0, height + 40);
        QCOMPARE(view->rowHeight(0), height + 40);
        QCOMPARE(view->verticalHeader()->sectionPosition(1), height + 40);
        QCOMPARE(view->verticalHeader()->sectionPosition(last - 2), height + 40 + (last - 3) * height);
    }

    // The tab of a file closes while its load still runs on a thread; the window goes on.
    void fileClosedWhileItLoadsOnAThread()
    {
        WindowFixture f;
        f.window->show();
        const QString other = f.write("other.csv", "1\n");
        QVERIFY(f.window->openFiles({other}));
        const QString gz = f.dir.filePath("closing.csv.gz");
        QVERIFY(support::writeLargeGzipTable(gz));
        QVERIFY(f.window->openFiles({gz}));
        QPointer<TableView> view = f.active();
        QVERIFY(view && view != f.table(other));
        QVERIFY(view->tableModel()->tableData().isLoading());
        QVERIFY(f.window->closeFile(view));
        QTRY_VERIFY(!view);
        QCOMPARE(f.tabTexts(), QStringList({"other.csv"}));
        QTest::qWait(50);
        QCOMPARE(f.active(), f.table(other));
        QCOMPARE(cellText(f.active(), 0, 0), QString("1"));
    }

    // A start's large file is read while its window is built: the window opening the start's
    // list shows that running load, beside the files that open as they always do (a small one
    // at once, a missing one named in the box), in the tabs, title and cells a window that
    // opened the list itself shows.
    void loadStartedBeforeTheWindowIsShown()
    {
        QTemporaryDir dir;
        const QString gz = dir.filePath("large.csv.gz");
        qint64 rows = 0;
        QVERIFY(support::writeLargeGzipTable(gz, &rows));
        const QString small = dir.filePath("small.csv");
        QVERIFY(support::writeFile(small, "x,y\n1,2\n"));
        const QString missing = dir.filePath("missing.csv");
        Settings settings;
        EarlyLoads early(settings, defaultExtensions());
        QCOMPARE(early.start({gz, small, missing, gz}), QStringList({gz}));
        const QPointer<TableDocument> started = early.find(gz);
        QVERIFY(started && started->model()->tableData().isLoading());
        // Read while the window is built, it leaves the window a processor.
        QCOMPARE(started->model()->tableData().container()->loadSharedWith, SharedWith::InterfaceThread);

        WindowFixture f;
        f.window->show();
        support::ModalAnswerer answers;
        answers.button("OK");
        QVERIFY(f.window->openFiles({gz, small, missing}, &early));
        // Nothing could end the load meanwhile: its end is announced on this thread.
        TableView* view = f.active();
        QCOMPARE(view->document(), started.data());
        QVERIFY(!early.find(gz));
        QVERIFY(view->isLoading() && !view->updatesEnabled());
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Could not open " + missing + ": The file does not exist. |"));
        QTRY_VERIFY_WITH_TIMEOUT(!started->model()->tableData().isLoading(), 60000);
        QTRY_VERIFY(view->isVisible() && !view->isLoading() && view->updatesEnabled());
        QCOMPARE(f.table(gz), view);
        QCOMPARE(f.tabTexts(), QStringList({"large.csv.gz", "small.csv"}));
        QCOMPARE(f.window->windowTitleText(), QString("large.csv.gz - Quillgrid"));
        QVERIFY(!view->isReadOnly());
        QCOMPARE(cellText(view, int(rows) - 1, 9), QString("r%1c9").arg(rows - 1));
        QCOMPARE(cellText(f.table(small), 1, 1), QString("2"));
        QVERIFY(isClean(view));
    }

    // A started load the window does not show as it runs is closed, and the file opens as it
    // always does: a load that ended before the window opened it (nothing followed it), one
    // the window would request otherwise (the file turned read-only meanwhile), and one of a
    // file the window never opens.
    // A large file opened after its read-only question, in either store, loads on every
    // processor, as the model's own load of the file does: the window is built by then, and a
    // processor left to it slowed this load by about a sixth on four processors.
    void answeredLargeFileLoadsOnEveryProcessor_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("edit") << "Open in &Edit Mode" << false;
        QTest::newRow("read-only") << "Open as &Read-Only" << true;
    }
    void answeredLargeFileLoadsOnEveryProcessor()
    {
        QFETCH(QString, answer);
        QFETCH(bool, readOnly);
        WindowFixture f;
        // The gzip file is small on disk; every file asks.
        f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 0);
        const QString gz = f.dir.filePath("large.csv.gz");
        qint64 rows = 0;
        QVERIFY(support::writeLargeGzipTable(gz, &rows));
        support::ModalAnswerer answers;
        answers.button(answer);
        QVERIFY(f.window->openFiles({gz}));
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        TableView* view = f.active();
        QVERIFY(view->tableModel()->tableData().isLoading());
        QCOMPARE(view->tableModel()->tableData().container()->loadSharedWith, SharedWith::Nobody);
        QTRY_VERIFY_WITH_TIMEOUT(!view->tableModel()->tableData().isLoading(), 60000);
        QCOMPARE(view->isReadOnly(), readOnly);
        QCOMPARE(cellText(view, int(rows) - 1, 0), QString("r%1c0").arg(rows - 1));
    }

    void earlyLoadNotShownIsClosed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("ended") << "ended";
        QTest::newRow("other request") << "read-only";
        QTest::newRow("not opened") << "not opened";
    }
    void earlyLoadNotShownIsClosed()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const QString gz = dir.filePath("large.csv.gz");
        qint64 rows = 0;
        QVERIFY(support::writeLargeGzipTable(gz, &rows));
        Settings settings;
        QPointer<TableDocument> started;
        {
            EarlyLoads early(settings, defaultExtensions());
            QCOMPARE(early.start({gz}), QStringList({gz}));
            started = early.find(gz);
            if (change == "ended")
                QTRY_VERIFY_WITH_TIMEOUT(!started->model()->tableData().isLoading(), 60000);
            WindowFixture f;
            if (change == "read-only")
                f.settings.setBool(SettingId::ReadOnly, true);
            if (change != "not opened") {
                QVERIFY(f.window->openFiles({gz}, &early));
                QVERIFY(!started);
                TableView* view = f.active();
                // The window's own load runs beside an idle window, on every processor.
                QCOMPARE(view->tableModel()->tableData().container()->loadSharedWith, SharedWith::Nobody);
                QTRY_VERIFY_WITH_TIMEOUT(!view->tableModel()->tableData().isLoading(), 60000);
                QCOMPARE(view->isReadOnly(), change == "read-only");
                QCOMPARE(cellText(view, int(rows) - 1, 0), QString("r%1c0").arg(rows - 1));
            }
            QCOMPARE(bool(started), change == "not opened");
        }
        QVERIFY(!started);
    }

    // A load on a thread that fails takes its tab away again and names the file. Here the file
    // turns unreadable while the size question is open, after it was found readable.
    void failedLoadOnAThreadClosesItsTab()
    {
        WindowFixture f;
        const QString other = f.write("other.csv", "1\n");
        QVERIFY(f.window->openFiles({other}));
        const QString big = f.write("big.csv", QByteArray(25165825, 'x'));
        f.settings.setInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 0);
        std::optional<UnprivilegedReads> unprivileged;
        QStringList seen;
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || seen.contains(box->text()))
                return;
            seen << box->text();
            const bool sizeQuestion = seen.size() == 1;
            if (sizeQuestion) {
                QVERIFY(QFile::setPermissions(big, QFileDevice::Permissions()));
                unprivileged.emplace();
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == (sizeQuestion ? "Open in &Edit Mode" : "OK"))
                    button->click();
        });
        answering.start(5);
        QVERIFY(f.window->openFiles({big}));
        if (!unprivileged || !unprivileged->reason().isEmpty())
            QSKIP("the superuser's reading rights cannot be dropped here");
        QTRY_COMPARE(seen.size(), 2);
        QVERIFY2(seen.last().startsWith("Could not open " + big + ": "), qPrintable(seen.last()));
        QVERIFY2(seen.last().contains("Permission denied"), qPrintable(seen.last()));
        QTRY_COMPARE(f.tabTexts(), QStringList({"other.csv"}));
        QCOMPARE(f.active(), f.table(other));
    }

    // A file that can be read but not loaded (a damaged gzip archive) leaves no tab either,
    // also when the size its trailer claims meant a load on a thread that never started.
    void failedLoadOpensNoTab_data()
    {
        QTest::addColumn<QByteArray>("trailer");
        QTest::newRow("small") << QByteArray("\x10\0\0\0", 4);
        QTest::newRow("claims 1 GiB") << QByteArray("\0\0\0\x40", 4);
    }
    void failedLoadOpensNoTab()
    {
        QFETCH(QByteArray, trailer);
        WindowFixture f;
        const QString other = f.write("other.csv", "1\n");
        QVERIFY(f.window->openFiles({other}));
        const QString damaged =
            f.write("damaged.csv.gz", QByteArray("\x1f\x8b\x08\x00", 4) + QByteArray(40, 'x') + trailer);
        support::ModalAnswerer answers;
        answers.button("OK");
        f.window->openFiles({damaged});
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith("Could not open " + damaged + ": "));
        QTRY_COMPARE(f.tabTexts(), QStringList({"other.csv"}));
        QCOMPARE(f.active(), f.table(other));
        QVERIFY(!f.table(damaged));
    }

    void unwritableFilesOpenReadOnly()
    {
        support::ReadOnlyFolder folder;
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        QVERIFY(folder.addFile("locked.csv", "a,b\n"));
        QVERIFY(folder.lock());
        WindowFixture f;
        const QString noWriteBits = f.write("plain.csv", "a\n");
        QVERIFY(QFile::setPermissions(noWriteBits, QFileDevice::ReadOwner));
        QVERIFY(f.window->openFiles({folder.filePath("locked.csv"), noWriteBits}));
        QVERIFY(f.table(folder.filePath("locked.csv"))->isReadOnly());
        QVERIFY(f.table(noWriteBits)->isReadOnly());
        QCOMPARE(f.window->statusLabels().fileMode->text(), QString("Read-Only"));
    }

    // "&" in a path is text in the submenu; the entry opens its own file.
    void recentFileWithAmpersand()
    {
        WindowFixture f;
        const QString path = f.write("a&b.csv", "1\n");
        QVERIFY(f.window->openFiles({path}));
        QVERIFY(f.window->closeFile(f.table(path)));
        QMenu* menu = f.window->recentFilesMenu();
        QAction* entry = menu->actions().first();
        QCOMPARE(entry->text(), QFileInfo(path).canonicalFilePath().replace("&", "&&"));
        entry->setText(entry->text().remove('&')); // what a retranslation does to menu texts
        entry->trigger();
        QVERIFY(f.table(path));
        QCOMPARE(f.active(), f.table(path));
    }

    void recentListUpkeep()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        const QString b = f.write("b.csv", "2\n");
        QVERIFY(f.window->openFiles({a}));
        QVERIFY(f.window->openFiles({b}));
        QVERIFY(f.window->openFiles({a}));
        const QStringList recent = f.window->recentFilepaths();
        QCOMPARE(recent.count(QFileInfo(a).canonicalFilePath()), 1);
        QCOMPARE(recent.size(), 2);
        // A deleted recent file is ignored and stays listed.
        QVERIFY(f.window->closeFile(f.table(b)));
        QVERIFY(QFile::remove(b));
        QMenu* menu = f.window->recentFilesMenu();
        for (QAction* entry : menu->actions()) {
            if (RecentFiles::pathOfAction(entry).endsWith("b.csv"))
                entry->trigger();
        }
        QVERIFY(!f.table(b));
        QCOMPARE(f.window->recentFilepaths().size(), 2);
    }

    // A chosen editor that does not start says so and names the program; with none chosen
    // (the default) the desktop's handler opens the file.
    void textEditor()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "1\n");
        QVERIFY(f.window->openFiles({path}));
        QCOMPARE(f.window->windowSettings().getString(SettingId::TextEditor), QString());
        const QString missing = f.dir.filePath("no-such-editor");
        f.settings.setString(SettingId::TextEditor, missing);
        {
            support::ModalAnswerer answers;
            answers.button("OK");
            QVERIFY(f.window->commandOpenFileInTextEditor());
            QVERIFY2(answers.done(), qPrintable(answers.report()));
            QVERIFY(answers.seen().first().startsWith("Invalid editor path."));
            QVERIFY2(answers.seen().first().contains(missing), qPrintable(answers.seen().first()));
        }
        f.settings.setString(SettingId::TextEditor, QString());
        UrlSink sink;
        QDesktopServices::setUrlHandler("file", &sink, "open");
        support::ModalAnswerer answers;
        QVERIFY(f.window->commandOpenFileInTextEditor());
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QCOMPARE(sink.urls, QList<QUrl>({QUrl::fromLocalFile(path)}));
    }

    // Without a desktop handler the default is $VISUAL or $EDITOR in a terminal emulator: the
    // editor's words and the path each one argument, read by no shell. With neither, a message
    // says why nothing opened.
    void defaultEditorWithoutDesktopHandler()
    {
        WindowFixture f;
        const QString path = f.write("it's a;b $(touch pwned).csv", "1\n");
        QVERIFY(f.window->openFiles({path}));
        const QString out = f.dir.filePath("arguments.txt");
        const QString terminal = f.write("terminal.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                                                            + out.toUtf8() + "'\n");
        QVERIFY(QFile::setPermissions(terminal, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // No xdg-open on the search path: the desktop offers no handler.
        support::EnvironmentChange environment({{"PATH", f.dir.path().toUtf8()},
                                       {"TERMINAL", terminal.toUtf8()},
                                       {"VISUAL", QByteArray()},
                                       {"EDITOR", "my-editor --wait"}});
        {
            support::ModalAnswerer answers;
            QVERIFY(f.window->commandOpenFileInTextEditor());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) && support::readFile(out).endsWith(".csv\n"), 10000);
            QVERIFY2(answers.done(), qPrintable(answers.report()));
        }
        QCOMPARE(support::readFile(out), "-e\nmy-editor\n--wait\n" + path.toUtf8() + "\n");
        QVERIFY(!QFile::exists(f.dir.filePath("pwned")));

        environment.set("EDITOR", QByteArray());
        support::ModalAnswerer answers;
        answers.button("OK");
        QVERIFY(f.window->commandOpenFileInTextEditor());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY2(answers.seen().first().contains("$EDITOR"), qPrintable(answers.seen().first()));
    }

    // A program chosen with "Set Text Editor" wins over the desktop's handler and gets the
    // file's path as its one argument, which no shell reads: quotes, ";", "$(...)" and
    // back-quotes in the name stay text. A file that cannot be run is no choice.
    void chosenTextEditorGetsThePathAsOneArgument()
    {
        WindowFixture f;
        const QString path = f.write("it's a;b $(touch pwned) `touch pwned2`.csv", "1\n");
        QVERIFY(f.window->openFiles({path}));
        const QString out = f.dir.filePath("arguments.txt");
        const QString editor =
            f.write("editor.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.toUtf8()
                                     + "'\nprintf '%s\\n' \"$#\" >> '" + out.toUtf8() + "'\n");
        const QString plain = f.write("not-a-program", "text\n");
        {
            support::ModalAnswerer answers;
            answers.path(plain);
            QVERIFY(!f.window->commandSetTextEditor());
            QVERIFY2(answers.done(), qPrintable(answers.report()));
            QCOMPARE(f.window->windowSettings().getString(58), QString());
        }
        QVERIFY(QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        {
            support::ModalAnswerer answers;
            answers.path(editor);
            QVERIFY(f.window->commandSetTextEditor());
            QVERIFY2(answers.done(), qPrintable(answers.report()));
        }
        QCOMPARE(f.window->windowSettings().getString(58), editor);
        UrlSink sink;
        QDesktopServices::setUrlHandler("file", &sink, "open");
        support::ModalAnswerer answers;
        QVERIFY(f.window->commandOpenFileInTextEditor());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out) && support::readFile(out).endsWith("\n1\n"), 10000);
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY2(answers.done(), qPrintable(answers.report()));
        QVERIFY(sink.urls.isEmpty());
        QCOMPARE(support::readFile(out), path.toUtf8() + "\n1\n");
        QVERIFY(!QFile::exists(f.dir.filePath("pwned")));
        QVERIFY(!QFile::exists("pwned") && !QFile::exists("pwned2"));
    }

    void openDialogs()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "1\n");
        const QString b = f.write("b.csv", "2\n");
        support::ModalAnswerer answers;
        answers.paths({a, b}).path(QString());
        QVERIFY(f.window->commandOpenFile());
        QCOMPARE(f.tableCount(), 2);
        QCOMPARE(f.window->defaultFolder(), f.dir.path());
        QVERIFY(!f.window->commandOpenFile());
        QVERIFY2(answers.done(), qPrintable(answers.report()));
    }
};

QTEST_MAIN(TestOpening)
#include "test_opening.moc"
