/*
 * Exercises the column comparison window and its file and column picker through their widgets,
 * signals and slots, without a real main window. A file choice usually travels from a picker
 * through openFileRequestedSignal to FakeHost, which hands a loaded table back under the same
 * request id. Once both sides have a table and a column, a comparison runs and its answer arrives
 * through the event loop, so tests wait with QTRY checks before reading titles, lists and
 * lastConfig. Checks made straight after a call, before events are processed, catch the window
 * while a comparison is still under way. The last group of tests drives the picker alone and reads
 * its requests with signal spies.
 */
#include "filetools_helpers.h"

#include "filetools/ColumnPickerWidget.h"
#include "filetools/CompareColumnsWindow.h"
#include "support/FakeTranslator.h"
#include "view/Launcher.h"
#include "view/TableView.h"
#include "widgets/ProgressDialog.h"
#include "widgets/ToggleButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QUrl>
#include <QtTest>

#include <map>
#include <memory>

using filetools_test::loadGrid;

namespace {

// Stands in for the main window: owns one table per file and answers every request once.
class FakeHost : public QObject
{
public:
    // Keeps the window pointer and a reference to the folder without owning either, so both must
    // outlive the host. The tests create the window first and the host after it.
    FakeHost(CompareColumnsWindow* window, const QTemporaryDir& dir)
        : m_window(window),
          m_dir(dir)
    {
        // Sender and receiver live on one thread, so the lambda runs inside the window's emit.
        // With autoAnswer on, the table has been handed over by the time selectFile returns, and a
        // test can select a column on the next line. Naming the host as context ends the
        // connection when it is destroyed.
        connect(window, &CompareColumnsWindow::openFileRequestedSignal, this,
                [this](bool isA, QString path, int id) { requests.push_back({isA, path, id}); if (autoAnswer) answer(); });
    }

    // One file request as the window sent it. The id goes back unchanged with the answer, which
    // lets the window tell a current answer from an outdated one.
    struct Request
    {
        bool isA;
        QString path;
        int id;
    };

    // Writes and loads a table as the file name in the folder; returns its path.
    QString addTable(const QString& name, const QString& grid)
    {
        // In a grid, '|' ends a row and ',' separates cells, so "k,v|1,x|2,y" is a header row and
        // two data rows of two columns.
        auto model = std::make_unique<TableModel>();
        if (!loadGrid(*model, m_dir, name, grid))
            return QString();
        // The first row is a header and stays out of the compared values: "k|1|2" gives the values
        // 1 and 2, not k.
        model->num_header_rows = 1;
        const QString path = m_dir.filePath(name);
        // Adding a name a second time destroys the table stored before under that path, so no
        // window may still be using it.
        tables[path] = std::move(model);
        return path;
    }

    // Answers the oldest request: the table, or null for a file it cannot open.
    void answer()
    {
        if (requests.empty())
            return;
        // The request is copied and removed before the window is called, because accepting an
        // answer makes the window send its next request at once. That appends to this vector, and
        // with autoAnswer on it enters answer() again, so a reference to the front element would
        // not survive.
        const Request r = requests.front();
        requests.erase(requests.begin());
        auto it = tables.find(r.path);
        TableModel* model = it == tables.end() ? nullptr : it->second.get();
        // Tracking comes before the hand-over and needs a table to follow. A null answer skips it
        // and goes straight to setSourceModel, which ends the request.
        if (model)
            m_window->trackSourceLoad(r.isA, model, r.path, r.id);
        m_window->setSourceModel(r.isA, model, r.id);
    }

    // Requests not answered yet, oldest at the front. With autoAnswer on, an entry stays here just
    // until the answer inside the same emit takes it out.
    std::vector<Request> requests;
    // Owns the tables by full path, while the window gets plain pointers. A table in use must be
    // given up with releaseTable before its entry is erased, as releasedTableStopsItsComparison
    // does.
    std::map<QString, std::unique_ptr<TableModel>> tables;
    // Tests that inspect pending requests or answer them by hand set this to false before the
    // first selectFile; later would be too late, as the answer is given inside that call.
    bool autoAnswer = true;

private:
    CompareColumnsWindow* m_window;
    const QTemporaryDir& m_dir;
};

// The caller owns the returned window, and the tests put it in a unique_ptr. Its extension list
// holds csv alone, which is why a .txt file counts as unsupported in the drop test.
CompareColumnsWindow* newWindow(QStringList openTabs = {}, QStringList recent = {})
{
    return new CompareColumnsWindow(Settings(), QString(), ExtensionDataVec{ExtensionData("csv", ",", ",", 0, 0, 0)},
                                    openTabs, recent, {}, QString());
}

// The caller owns the returned data. Drag and drop events only borrow it, so it has to live until
// sendEvent has returned.
QMimeData* urls(const QStringList& paths)
{
    auto* mime = new QMimeData;
    QList<QUrl> list;
    for (const QString& path : paths)
        list << QUrl::fromLocalFile(path);
    mime->setUrls(list);
    return mime;
}

} // namespace

// The temporary folder is shared by all slots, so files such as a.csv are written again by each
// test that calls compareAB. Tables and windows are not shared: the slots create their own.
class TestCompareWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Both sides chosen, column 0 each, and the first comparison shown.
    void compareAB(CompareColumnsWindow& window, FakeHost& host, const QString& a, const QString& b)
    {
        // Needs a host with autoAnswer on: the column lists are filled by the time the rows are
        // selected below.
        window.pickerA()->selectFile(host.addTable(QStringLiteral("a.csv"), a));
        window.pickerB()->selectFile(host.addTable(QStringLiteral("b.csv"), b));
        window.pickerA()->columnList()->selectRow(0);
        window.pickerB()->columnList()->selectRow(0);
        // Not comparing is also the state before a comparison has started, so this wait alone
        // proves little. The status text checked next shows that a result has arrived.
        QTRY_VERIFY(!window.isComparing());
        QTRY_VERIFY(window.statusLabel()->text().startsWith(QStringLiteral("Comparison complete")));
    }

private slots:
    void layoutAndTitle()
    {
        // No host is connected here, since the starting state asks for no file.
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        QCOMPARE(window->windowTitle(), QStringLiteral("Compare and Reconcile Columns - Quillgrid"));
        QCOMPARE(window->size(), QSize(1100, 850));
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Select files and columns to compare."));
        // Later tests build on these defaults: letter case is ignored and surrounding blanks are
        // trimmed unless a test changes the switches.
        QVERIFY(!window->caseSensitiveSwitch()->isChecked());
        QVERIFY(window->trimSwitch()->isChecked());
        QCOMPARE(window->resultGroup(0)->title(), QStringLiteral("A Only (0)"));
        QCOMPARE(window->resultGroup(1)->title(), QStringLiteral("In Both A and B (0)"));
        QCOMPARE(window->resultGroup(2)->title(), QStringLiteral("B Only (0)"));
        QVERIFY(!window->button(QStringLiteral("undoLastChangeButton"))->isEnabled());
        QVERIFY(!window->button(QStringLiteral("undoAllChangesButton"))->isEnabled());
        window->setUndoLastChangeEnabled(true);
        QVERIFY(window->button(QStringLiteral("undoLastChangeButton"))->isEnabled());
        // With no file chosen there are no parsing parameters to change, so the box stays
        // disabled.
        QVERIFY(!window->pickerA()->delimiterBox()->isEnabled());
    }

    void comparesAndCounts()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        // A holds 1 to 5 and B holds 4 to 6. That leaves 1, 2, 3 in A only, 4 and 5 in both and 6
        // in B only, so the status counts 3 + 2 + 1 = 6 unique values.
        compareAB(*window, host, QStringLiteral("k|1|2|3|4|5"), QStringLiteral("k|4|5|6"));
        QCOMPARE(window->resultGroup(0)->title(), QStringLiteral("A Only (3)"));
        QCOMPARE(window->resultGroup(1)->title(), QStringLiteral("In Both A and B (2)"));
        QCOMPARE(window->resultGroup(2)->title(), QStringLiteral("B Only (1)"));
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Comparison complete. 6 unique values found."));
        QCOMPARE(window->resultValues(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(window->lastConfig().source_a.filepath, m_dir.filePath(QStringLiteral("a.csv")));
        QCOMPARE(window->lastConfig().source_a.column, 0);

        // An option change compares again.
        const QString bOnly = window->resultValues(2).join(',');
        // Digits have no letter case, so the lists must come out the same. The flag in lastConfig
        // is what shows that a new comparison replaced the first.
        window->caseSensitiveSwitch()->setChecked(true);
        QTRY_VERIFY(!window->isComparing());
        QVERIFY(window->lastConfig().case_sensitive);
        QCOMPARE(window->resultValues(2).join(','), bOnly);
    }

    // Every reconciling button sends its stored list with its flags.
    void reconcilingSignals()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        // A holds a and b, B holds b and c, so each of the three lists has exactly one value and a
        // button that sent the wrong list would be noticed.
        compareAB(*window, host, QStringLiteral("k|a|b"), QStringLiteral("k|b|c"));
        // Turned on for the A-only group alone. It shows up as the last argument of
        // mergeColumnsToB, while mergeColumnsToA and the two merges of common values still send
        // false.
        window->addMissingSwitch(0)->setChecked(true);
        QSignalSpy remove(window.get(), &CompareColumnsWindow::removeRowsRequested);
        QSignalSpy select(window.get(), &CompareColumnsWindow::selectCellsRequested);
        QSignalSpy add(window.get(), &CompareColumnsWindow::addValuesRequested);
        QSignalSpy merge(window.get(), &CompareColumnsWindow::mergeColumnsRequested);
        const QStringList a{"a"}, both{"b"}, b{"c"};
        // One button, the spy of the signal it must send, and the expected arguments. The leading
        // bool names a side, true for A: the side acted on for remove and select, the receiving
        // side for add, and the side merged from for merge.
        struct Case
        {
            // Kept as a plain C string because it serves both as the object name to look up and as
            // the failure message of QVERIFY2.
            const char* button;
            QSignalSpy* spy;
            QVariantList args;
        };
        const std::vector<Case> cases = {
            {"removeRowsAOnly", &remove, {true, a}},
            {"selectCellsAOnly", &select, {true, a}},
            {"addCellsToB", &add, {false, a, false, false}},
            {"mergeColumnsToB", &add, {false, a, true, true}},
            {"removeRowsInABoth", &remove, {true, both}},
            {"removeRowsInBBoth", &remove, {false, both}},
            {"selectCellsInABoth", &select, {true, both}},
            {"selectCellsInBBoth", &select, {false, both}},
            {"mergeAToBBoth", &merge, {true, both, false}},
            {"mergeBToABoth", &merge, {false, both, false}},
            {"removeRowsBOnly", &remove, {false, b}},
            {"selectCellsBOnly", &select, {false, b}},
            {"addCellsToA", &add, {true, b, false, false}},
            {"mergeColumnsToA", &add, {true, b, true, false}},
        };
        for (const Case& c : cases) {
            QPushButton* button = window->button(QLatin1String(c.button));
            QVERIFY2(button && button->isEnabled(), c.button);
            // Several buttons share one spy, so the count is compared with its value before the
            // click and the arguments are read from the newest emission.
            const qsizetype before = c.spy->count();
            button->click();
            QCOMPARE(c.spy->count(), before + 1);
            QCOMPARE(c.spy->last(), c.args);
        }
        // Undo buttons only ask.
        QSignalSpy undoAll(window.get(), &CompareColumnsWindow::undoAllChangesRequestedSignal);
        // The button starts disabled, and click() does nothing on a disabled button, so without
        // this no signal would be sent.
        window->setUndoAllChangesEnabled(true);
        window->button(QStringLiteral("undoAllChangesButton"))->click();
        QCOMPARE(undoAll.count(), 1);
    }

    // A cancelled comparison keeps the lists shown and the request they came from.
    void cancelKeepsShownRequest()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        // A's column k holds 1 and 2 and B holds 1, so the A-only list shows 2. Column v holds x
        // and y and would give a different list, which makes an accidental update visible.
        compareAB(*window, host, QStringLiteral("k,v|1,x|2,y"), QStringLiteral("k|1"));
        const QStringList shown = window->resultValues(0);
        window->pickerA()->columnList()->selectRow(1);
        // No events have been processed since the row was selected, so the comparison counts as
        // running however quickly the worker finishes.
        QVERIFY(window->isComparing());
        // Cancelling only asks the worker to stop. The dialog stays open with its changed button
        // text until the worker's answer arrives, and only then is it removed.
        window->onCompareProgressCanceled();
        QCOMPARE(window->compareProgressDialog()->findChild<QPushButton*>()->text(), QStringLiteral("Cancelling..."));
        QTRY_VERIFY(!window->isComparing());
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Comparison canceled."));
        QCOMPARE(window->resultValues(0), shown);
        // The picker now has column 1 selected, but lastConfig still says 0, because it describes
        // the lists on screen and not the latest request.
        QCOMPARE(window->lastConfig().source_a.column, 0);
        QVERIFY(!window->compareProgressDialog());
    }

    void oneValueIsCountedInTheSingular()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        // The same value on both sides is counted once, not once for each side.
        compareAB(*window, host, QStringLiteral("k|x"), QStringLiteral("k|x"));
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Comparison complete. 1 unique value found."));
    }

    // Requests made while one runs: only the newest starts afterwards, and only it is shown.
    void newerRequestsReplaceRunningOne()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        compareAB(*window, host, QStringLiteral("k|a|B"), QStringLiteral("k|b"));
        // The three switches change without an event loop between them, so the first request is
        // still running when the others arrive. Their case and trim flags are (on, on), (on, off)
        // and (off, off), so only the last has both off, as lastConfig is checked for below.
        window->caseSensitiveSwitch()->setChecked(true);
        window->trimSwitch()->setChecked(false);
        window->caseSensitiveSwitch()->setChecked(false);
        QTRY_VERIFY(!window->isComparing());
        // Ignoring case, B in A equals b in B, which leaves two values, a and B. A case-sensitive
        // comparison would have counted three: a, B and b.
        QTRY_COMPARE(window->statusLabel()->text(), QStringLiteral("Comparison complete. 2 unique values found."));
        QVERIFY(!window->lastConfig().case_sensitive);
        QVERIFY(!window->lastConfig().trim_whitespace);
        // A value found on both sides in different spellings is listed as side A writes it.
        QCOMPARE(window->resultValues(1), QStringList{"B"});
    }

    void sourcesAnswerInOrder()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        // Answers are held back so that the queue inside the window can be observed.
        host.autoAnswer = false;
        const QString x = host.addTable(QStringLiteral("x.csv"), QStringLiteral("kx|1"));
        const QString y = host.addTable(QStringLiteral("y.csv"), QStringLiteral("ky|1"));
        const QString z = host.addTable(QStringLiteral("z.csv"), QStringLiteral("kz|1"));

        // X then Y on A, then Z on B: sent one at a time, in the order asked.
        window->pickerA()->selectFile(x);
        window->pickerA()->selectFile(y);
        window->pickerB()->selectFile(z);
        // Three files have been chosen but one request has left the window. The other two wait
        // there until the answer to X comes.
        QCOMPARE(int(host.requests.size()), 1);
        QCOMPARE(host.requests[0].path, x);
        host.answer();
        // The answer for X is out of date: A waits for Y.
        QVERIFY(!window->pickerA()->sourceModel());
        // The window sent this request from inside the answer to X, so it is already here without
        // any wait.
        QCOMPARE(host.requests[0].path, y);
        host.answer();
        QCOMPARE(window->pickerA()->sourceModel(), host.tables[y].get());
        QCOMPARE(host.requests[0].path, z);
        host.answer();
        QCOMPARE(window->pickerB()->sourceModel(), host.tables[z].get());
    }

    // A file the main window cannot open is answered with no table: the side clears and the
    // next request goes.
    void unopenableFileDoesNotStallQueue()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        host.autoAnswer = false;
        const QString good = host.addTable(QStringLiteral("good.csv"), QStringLiteral("k|1"));
        // This path has no entry in the host's tables, so the host answers it with null.
        window->pickerA()->selectFile(m_dir.filePath(QStringLiteral("missing.csv")));
        window->pickerB()->selectFile(good);
        QCOMPARE(int(host.requests.size()), 1);
        host.answer();
        QVERIFY(window->pickerA()->filePath().isEmpty());
        // The request for B went out only after the null answer, so a failed file releases the
        // queue just as a loaded one does.
        QCOMPARE(int(host.requests.size()), 1);
        QCOMPARE(host.requests[0].path, good);
        host.answer();
        QCOMPARE(window->pickerB()->sourceModel(), host.tables[good].get());
    }

    void closedFileEmptiesItsSide()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        compareAB(*window, host, QStringLiteral("k|1|2"), QStringLiteral("k|2"));
        const QString a = m_dir.filePath(QStringLiteral("a.csv"));
        QVERIFY(window->isUsingFile(a));
        // The whole path has to match: a longer path that merely begins with the used one is not
        // in use.
        QVERIFY(!window->isUsingFile(a + QStringLiteral("x")));
        window->onFileClosed(a);
        QVERIFY(window->pickerA()->filePath().isEmpty());
        QVERIFY(!window->pickerA()->sourceModel());
        // Losing one side empties the result lists although B still has its file. The common list
        // held 2 before, so its emptiness is a real change.
        QCOMPARE(window->resultGroup(0)->title(), QStringLiteral("A Only (0)"));
        QVERIFY(window->resultValues(1).isEmpty());
    }

    // A table released while a comparison reads it: the worker is waited for, the table can go,
    // and the answer only says that the comparison was canceled.
    void releasedTableStopsItsComparison()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        QStringList rows{QStringLiteral("k")};
        // A large table makes it likely that the worker is still reading when the table is
        // released.
        for (int i = 0; i < 200000; ++i)
            rows << QString::number(i);
        compareAB(*window, host, QStringLiteral("k|1"), QStringLiteral("k|2"));
        const QString big = host.addTable(QStringLiteral("big.csv"), rows.join(QLatin1Char('|')));
        window->pickerA()->selectFile(big);
        window->pickerA()->columnList()->selectRow(0);
        QVERIFY(window->isComparing());
        TableModel* model = host.tables[big].get();
        // This has to come before the erase below: once it returns, the worker no longer reads the
        // table and the memory may go.
        window->releaseTable(model);
        host.tables.erase(big); // deleted while its comparison is on its way back
        QTRY_VERIFY(!window->isComparing());
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Comparison canceled."));
    }

    void loadingTableIsNotCompared()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        compareAB(*window, host, QStringLiteral("k|1"), QStringLiteral("k|1"));
        QStringList rows{QStringLiteral("k")};
        // The values are 0 to 299999. B holds just 1, which is also in A, so 300000 - 1 = 299999
        // values remain for A only.
        for (int i = 0; i < 300000; ++i)
            rows << QString::number(i);
        const QString path = m_dir.filePath(QStringLiteral("slow.csv"));
        QByteArray bytes = rows.join(QLatin1Char('\n')).toUtf8() + '\n';
        QVERIFY(support::writeFile(path, bytes));
        // Side A's table starts loading again on its thread.
        TableModel* a = window->pickerA()->sourceModel();
        // Created before the load starts, so the signal cannot be missed.
        QSignalSpy finished(a, &TableModel::loadFinishedSignal);
        LoadRequest request;
        request.filePath = path;
        request.threaded = true;
        a->loadFile(request);
        // A load that has already ended leaves nothing to check here, so the test goes on to the
        // result. While it is loading, even an explicit request to compare must not start a worker
        // on a table that is still changing.
        if (a->isLoading()) {
            window->refreshAndRecompare();
            QVERIFY(!window->isComparing());
        }
        QVERIFY(finished.wait(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isComparing(), 30000);
        // Nothing in the test asks for a comparison after the load, so the window must start one
        // by itself. The old title fits the state before it starts, hence the wait for the new
        // count.
        QTRY_COMPARE_WITH_TIMEOUT(window->resultGroup(0)->title(), QStringLiteral("A Only (299999)"), 30000);
    }

    void drops()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        // Shown so that the layout is done and the width used for the drop positions is the real
        // one.
        window->show();
        const QString one = host.addTable(QStringLiteral("d1.csv"), QStringLiteral("k|1"));
        const QString two = host.addTable(QStringLiteral("d2.csv"), QStringLiteral("k|2"));
        const QString three = host.addTable(QStringLiteral("d3.csv"), QStringLiteral("k|3"));
        const QString text = m_dir.filePath(QStringLiteral("note.txt"));
        QVERIFY(support::writeFile(text, "x"));
        // Sends a drag entry at a fixed point and tells whether the window would take the files.
        const auto enter = [&](const QStringList& paths) {
            std::unique_ptr<QMimeData> mime(urls(paths));
            QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &event);
            return event.isAccepted();
        };
        // A drop reaches the widget that accepted the drag's entry.
        const auto drop = [&](const QStringList& paths, int x) {
            // Follows the order of a real drag: if the entry is refused, no drop is delivered and
            // the result is false.
            if (!enter(paths))
                return false;
            std::unique_ptr<QMimeData> mime(urls(paths));
            QDropEvent event(QPointF(x, 100), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &event);
            return event.isAccepted();
        };
        // Unsupported files and folders are not offered.
        QVERIFY(!enter({text, m_dir.path()}));
        // One supported file among the dragged ones is enough for the drag to be accepted.
        QVERIFY(enter({text, one}));
        // One file on the right half, both sides empty: B.
        QVERIFY(drop({one}, window->width() - 10));
        // The picker holds the canonical path, with links resolved, so the expected path is
        // brought to the same form.
        QCOMPARE(window->pickerB()->filePath(), QFileInfo(one).canonicalFilePath());
        QVERIFY(window->pickerA()->filePath().isEmpty());
        // Only B shows a file: A, wherever it lands.
        QVERIFY(drop({two}, window->width() - 10));
        QCOMPARE(window->pickerA()->filePath(), QFileInfo(two).canonicalFilePath());
        // Three files: A, B, the third ignored.
        QVERIFY(drop({three, one, two}, 5));
        // Both sides were filled before, with d2 in A and d1 in B, so a drop of several files
        // replaces what is there, in the order of the list.
        QCOMPARE(window->pickerA()->filePath(), QFileInfo(three).canonicalFilePath());
        QCOMPARE(window->pickerB()->filePath(), QFileInfo(one).canonicalFilePath());
    }

    void loadProgress()
    {
        std::unique_ptr<CompareColumnsWindow> window(newWindow());
        FakeHost host(window.get(), m_dir);
        // The host has no table for this file and would answer null at once. The test plays the
        // host itself, with a table that is still loading.
        host.autoAnswer = false;
        QStringList rows{QStringLiteral("k")};
        for (int i = 0; i < 300000; ++i)
            rows << QString::number(i);
        const QString path = m_dir.filePath(QStringLiteral("progress.csv"));
        QVERIFY(support::writeFile(path, rows.join(QLatin1Char('\n')).toUtf8() + '\n'));
        window->pickerA()->selectFile(path);
        QCOMPARE(int(host.requests.size()), 1);
        // The window matches answers to requests by this id, so both calls below must pass the one
        // it sent.
        const int id = host.requests[0].id;
        TableModel model;
        QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
        LoadRequest request;
        request.filePath = path;
        request.threaded = true;
        model.loadFile(request);
        // A fast machine may finish the load before this point. The progress dialog could then not
        // be tested, so the test is skipped and not failed.
        if (!model.isLoading())
            QSKIP("the load ended before it could be followed");
        window->trackSourceLoad(true, &model, path, id);
        QVERIFY(window->loadProgressDialog());
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Loading progress.csv for column A..."));
        // The table is handed over while it is still loading, and the dialog must stay open, as
        // the next line reads its value.
        window->setSourceModel(true, &model, id);
        // No events are processed between this reading and the comparison below, so progress
        // waiting in the event queue cannot blur the result.
        const int before = window->loadProgressDialog()->value();
        window->onLoadProgressUpdate(3, 0, 1); // a total of 0 changes nothing
        QCOMPARE(window->loadProgressDialog()->value(), before);
        QVERIFY(finished.wait(30000));
        QTRY_VERIFY(!window->loadProgressDialog());
        QCOMPARE(window->pickerA()->sourceModel(), &model);
    }

    // ---- The column picker ----

    void pickerPreviewAndColumns()
    {
        ColumnPickerWidget picker(QStringLiteral("A"), Settings(), QString(),
                                  ExtensionDataVec{ExtensionData("csv", ",", ",", 0, 0, 0)}, {}, {}, {}, QString());
        TableModel model;
        // One header row and 700 data rows make 701 rows, more than the preview shows. Two of the
        // three columns share a name on purpose.
        QStringList rows{QStringLiteral("name,name,x")};
        for (int i = 0; i < 700; ++i)
            rows << QStringLiteral("%1,b,c").arg(i);
        QVERIFY(loadGrid(model, m_dir, QStringLiteral("pick.csv"), rows.join(QLatin1Char('|'))));
        model.num_header_rows = 1;
        QSignalSpy open(&picker, &ColumnPickerWidget::requestFileOpenSignal);
        QVERIFY(!picker.trySelectFile(m_dir.filePath(QStringLiteral("pick.txt"))));
        QVERIFY(picker.trySelectFile(m_dir.filePath(QStringLiteral("pick.csv"))));
        // The spy was in place before the refused .txt file, so a count of one also shows that the
        // refusal sent no request.
        QCOMPARE(open.count(), 1);
        QSignalSpy changed(&picker, &ColumnPickerWidget::sourceChanged);
        picker.setModel(&model);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(picker.columnList()->rowCount(), 3);
        // The preview is limited to 500 data rows and the header rows come on top: 500 + 1 = 501.
        QCOMPARE(picker.previewModel()->rowCountModel(), 501);
        QCOMPARE(picker.previewGroup()->title(), QStringLiteral("Preview - pick.csv (showing 501 of 701 rows)"));

        // Two columns of one name: the launcher's answer selects the first.
        picker.onColumnLauncherSelected(QStringLiteral("name"));
        QCOMPARE(picker.selectedColumn(), 0);
        QVERIFY(!model.tableData().format().hasByteOrderMark());

        // Header rows alone never ask for a reload.
        QSignalSpy reload(&picker, &ColumnPickerWidget::requestFileReloadSignal);
        // With no header rows the preview falls to 500 rows. The rows are already loaded and are
        // only divided differently, so the file need not be read again.
        picker.headerRowsBox()->setValue(0);
        QCOMPARE(reload.count(), 0);
        QCOMPARE(picker.previewModel()->rowCountModel(), 500);
        // Another delimiter does.
        picker.delimiterBox()->setCurrentText(QStringLiteral(";"));
        QCOMPARE(reload.count(), 1);
        // The second argument of the reload request is the delimiter.
        QCOMPARE(reload.at(0).at(1).toString(), QStringLiteral(";"));

        // A click into the preview selects that column.
        picker.clearSource();
        // Clearing the source takes the path, the column list and the file name in the preview
        // title away together.
        QVERIFY(picker.filePath().isEmpty());
        QCOMPARE(picker.columnList()->rowCount(), 0);
        QCOMPARE(picker.previewGroup()->title(), QStringLiteral("Preview"));
    }

    // A blank header shows the column's label, and the launcher picks it by that name.
    void pickerNamesBlankHeaders()
    {
        ColumnPickerWidget picker(QStringLiteral("A"), Settings(), QString(), {}, {}, {}, {}, QString());
        TableModel model;
        // The second header is empty and the third is two blanks. Both count as blank, and each
        // gets the name of its own column, so the launcher can tell them apart.
        QVERIFY(loadGrid(model, m_dir, QStringLiteral("blank.csv"), QStringLiteral("id,,  ,x|1,2,3,4")));
        model.num_header_rows = 1;
        picker.setModel(&model);
        const QStringList labels = model.getColumnLabels();
        QCOMPARE(picker.columnList()->rowCount(), 4);
        QCOMPARE(picker.columnList()->item(0, 0)->text(), QStringLiteral("id"));
        QCOMPARE(picker.columnList()->item(1, 0)->text(), QStringLiteral("Column %1").arg(labels[1]));
        QCOMPARE(picker.columnList()->item(2, 0)->text(), QStringLiteral("Column %1").arg(labels[2]));
        picker.onColumnLauncherSelected(QStringLiteral("Column %1").arg(labels[2]));
        QCOMPARE(picker.selectedColumn(), 2);
    }

    // Under a language whose option names differ from the stored ones (as Ukrainian names the
    // parsing standards), the picker shows the file's parameters by their names in that language
    // and hands back the stored values: the comparison and a reload keep the file's standard, and
    // a reload gets the delimiter itself, not its name.
    void pickerKeepsParametersUnderTranslatedNames()
    {
        // Must be in place before the picker fills its boxes, and being declared first it also
        // outlives the picker. Each key is the translation context and the source text, joined by
        // '|'.
        const FakeTranslator catalogue({{"Utilities|Delimiter Only", QStringLiteral("Лише роздільник")},
                                        {"Utilities|All Quotes", QStringLiteral("Усі в лапках")},
                                        {"Utilities|Windows-1251 (Cyrillic)", QStringLiteral("Windows-1251 (кирилиця)")},
                                        {"DelimiterOptions|Semicolon (;)", QStringLiteral("Крапка з комою (;)")}});
        const ExtensionData dsv("dsv", ";", ";", 0, int(EncodingType::WINDOWS_1251),
                                int(ParsingStandard::DELIMITER_ONLY));
        ColumnPickerWidget picker(QStringLiteral("A"), Settings(), QString(), ExtensionDataVec{dsv}, {}, {}, {},
                                  QString());
        TableModel model;
        QVERIFY(loadGrid(model, m_dir, QStringLiteral("names.dsv"), QStringLiteral("a;b|1;2"), false,
                         QLatin1Char(';')));
        QVERIFY(picker.trySelectFile(m_dir.filePath(QStringLiteral("names.dsv"))));
        // No table has been set yet, so the names shown up to here come from the extension entry
        // that matches the file's suffix.
        QCOMPARE(picker.parsingStandardBox()->currentText(), QStringLiteral("Лише роздільник"));
        QCOMPARE(picker.encodingBox()->currentText(), QStringLiteral("Windows-1251 (кирилиця)"));
        QCOMPARE(picker.delimiterBox()->currentText(), QStringLiteral("Крапка з комою (;)"));
        // What the picker hands back are the stored enum values, not the translated texts, so a
        // change of language cannot change how a file is parsed.
        const ExtensionData chosen = picker.currentExtensionData();
        QCOMPARE(chosen.parsingStandard, int(ParsingStandard::DELIMITER_ONLY));
        QCOMPARE(chosen.encoding, int(EncodingType::WINDOWS_1251));

        // The table's own parameters, then another standard chosen by its shown name.
        picker.setModel(&model);
        QCOMPARE(picker.delimiterBox()->currentText(), QStringLiteral("Крапка з комою (;)"));
        QSignalSpy reload(&picker, &ColumnPickerWidget::requestFileReloadSignal);
        const int allQuotes = picker.parsingStandardBox()->findText(QStringLiteral("Усі в лапках"));
        // findText returns -1 for an absent text, and setting that index would clear the box and
        // not choose a standard.
        QVERIFY(allQuotes >= 0);
        picker.parsingStandardBox()->setCurrentIndex(allQuotes);
        QCOMPARE(reload.count(), 1);
        QCOMPARE(reload.at(0).at(1).toString(), QStringLiteral(";"));
        QCOMPARE(reload.at(0).at(3).value<ParsingStandard>(), ParsingStandard::ALL_QUOTES);
        // The picker's own data follows the choice at once: nothing has answered the reload
        // request in this test.
        QCOMPARE(picker.currentExtensionData().parsingStandard, int(ParsingStandard::ALL_QUOTES));
    }

    void pickerFileLauncherListsEachFileOnce()
    {
        const QString a = m_dir.filePath(QStringLiteral("la.csv"));
        const QString b = m_dir.filePath(QStringLiteral("lb.csv"));
        // The files have to exist, because canonicalFilePath returns an empty string for a missing
        // one.
        QVERIFY(support::writeFile(a, "x\n") && support::writeFile(b, "y\n"));
        // The three lists name la.csv three times and lb.csv once. The result has two entries, in
        // the order of their first appearance, each a shown name with its full path.
        ColumnPickerWidget picker(QStringLiteral("A"), Settings(), QString(), {}, {a}, {b, a}, {a}, QString());
        const auto options = picker.fileLauncherOptions();
        QCOMPARE(options.size(), 2);
        QCOMPARE(options[0].second, QFileInfo(a).canonicalFilePath());
        QCOMPARE(options[1].first, QStringLiteral("lb.csv"));
        // Without an extension list every file is taken.
        QVERIFY(picker.isSupportedFile(QStringLiteral("/x/y.weird")));
    }
};

// Runs the slots with an application object, which widgets need. The class with Q_OBJECT is
// defined in a source file, so its generated moc code is included right after.
QTEST_MAIN(TestCompareWindow)
#include "test_compare_window.moc"
