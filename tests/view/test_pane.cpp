#include "view_helpers.h"

#include "view/EditorPane.h"
#include "view/Launcher.h"
#include "view/PaneView.h"

#include "support/FileBytes.h"
#include "support/LargeTable.h"

#include <QAbstractTextDocumentLayout>
#include <QDeadlineTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QTextBlock>
#include <QTextLayout>
#include <QThread>

using viewtest::csv;

namespace {

// A pane with one or two views over small tables, each set up like the window does.
struct PaneFixture
{
    explicit PaneFixture(int views = 1)
    {
        pane = std::make_unique<PaneView>(commands);
        pane->resize(800, 500);
        for (int i = 0; i < views; ++i) {
            const QString path = dir.path() + QStringLiteral("/t%1.csv").arg(i);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(csv("a,b,c|d,e,f|g,h,i"));
            file.close();
            addView(path, false);
        }
    }

    // A view set up like the window does, added to the pane and loading the file.
    TableView* addView(const QString& path, bool threaded)
    {
        auto* view = new TableView;
        view->setModel(new TableModel);
        view->setItemDelegate(new TableDelegate);
        Settings settings;
        settings.setInt(33, 0);
        settings.setInt(32, 0);
        view->processSettings(settings);
        view->load(path, threaded);
        pane->addTableView(view);
        views.push_back(view);
        return view;
    }

    // The pane shown and active on the view, its editor pane open and the view focused, as the
    // window has them while the user navigates an open file.
    bool showWithEditorPane(TableView* view)
    {
        pane->show();
        QApplication::setActiveWindow(pane.get());
        if (!QTest::qWaitForWindowActive(pane.get()))
            return false;
        pane->setCurrentTableView(view);
        pane->showEditorPane(true, false);
        view->setContext(Context(int(Navigating) | int(EditorPaneOpen) | int(FileOpen)));
        view->setFocus();
        return true;
    }

    QTemporaryDir dir;
    Commands commands;
    std::unique_ptr<PaneView> pane;
    std::vector<TableView*> views;
};

// The text of the pane's blocks that have been laid out.
QString laidOutText(const EditorPane* pane)
{
    QString text;
    for (QTextBlock block = pane->document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block.layout() && block.layout()->lineCount() > 0)
            text += block.text();
    }
    return text;
}

} // namespace

class TestPane : public QObject
{
    Q_OBJECT

private slots:
    void launcherPlacement_data()
    {
        QTest::addColumn<int>("paneWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::newRow("300") << 300 << 400 << -50;
        QTest::newRow("600") << 600 << 480 << 60;
        QTest::newRow("1000") << 1000 << 750 << 125;
    }

    void launcherPlacement()
    {
        QFETCH(int, paneWidth);
        QFETCH(int, width);
        QFETCH(int, x);
        PaneFixture f;
        f.pane->resize(paneWidth, 400);
        QSignalSpy added(f.pane.get(), &PaneView::addContextSignal);
        auto* launcher = new Launcher;
        f.pane->setLauncher(launcher);
        QCOMPARE(launcher->width(), width);
        QCOMPARE(launcher->x(), x);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).value<Context>(), LauncherOpen);
    }

    void previousStepsStackAboveTheLauncher()
    {
        PaneFixture f;
        f.pane->setCurrentTableView(f.views[0]);
        auto* first = new PrevOptionWidget;
        auto* second = new PrevOptionWidget;
        f.pane->addPrevOptionWidget(first);
        f.pane->addPrevOptionWidget(second);
        auto* launcher = new Launcher;
        f.pane->setLauncher(launcher);
        QCOMPARE(launcher->y() - first->y(), first->height() + 10 + second->height() + 10);
        // Going back to the first step closes both steps and reports the first.
        QSignalSpy expand(first, &PrevOptionWidget::expandThisSignal);
        emit launcher->goBackSignal();
        QCOMPARE(expand.count(), 0);
        emit first->goHereSignal();
        QCOMPARE(expand.count(), 1);
    }

    void launcherGoneRemovesItsFlag()
    {
        PaneFixture f;
        f.pane->setCurrentTableView(f.views[0]);
        QSignalSpy removed(f.pane.get(), &PaneView::removeContextSignal);
        auto* launcher = new Launcher;
        f.pane->setLauncher(launcher);
        f.pane->closeLauncher();
        QTRY_VERIFY(!f.pane->launcher());
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(0).value<Context>(), LauncherOpen);
    }

    void switchingViewsKeepsOneRelayEach()
    {
        PaneFixture f(2);
        QVERIFY(f.pane->setCurrentTableView(f.views[0]));
        QSignalSpy added(f.pane.get(), &PaneView::addContextSignal);
        QVERIFY(f.pane->setCurrentTableView(f.views[0]));
        QCOMPARE(added.count(), 0);
        for (int i = 0; i < 5; ++i) {
            f.pane->setCurrentTableView(f.views[1]);
            f.pane->setCurrentTableView(f.views[0]);
        }
        QSignalSpy size(f.pane.get(), &PaneView::selectionSizeChangedSignal);
        f.views[0]->tableModel()->setSelectionToCell(Range(1, 1, IndexModel));
        QCOMPARE(size.count(), 1);
        f.views[1]->tableModel()->setSelectionToCell(Range(1, 1, IndexModel));
        QCOMPARE(size.count(), 1);
        QCOMPARE(f.pane->findTableView(f.dir.path() + QStringLiteral("/./t1.csv")), f.views[1]);
        QVERIFY(!f.pane->findTableView(QString()));
        QVERIFY(f.pane->removeTableView(f.views[1]));
        QCOMPARE(f.pane->tableViewCount(), 1);
        delete f.views[1];
    }

    void editorPaneOpensAtItsShowHeight()
    {
        PaneFixture f;
        f.pane->show();
        QSignalSpy added(f.pane.get(), &PaneView::addContextSignal);
        f.pane->showEditorPane(true, false);
        QCOMPARE(f.pane->splitter()->sizes().value(1), 80);
        QCOMPARE(added.count(), 1);
        f.pane->showEditorPane(true, false);
        QCOMPARE(added.count(), 1);
        QCOMPARE(f.pane->splitter()->sizes().value(1), 80);
    }

    void progressLabelShowsThePercentage()
    {
        PaneFixture f(2);
        // A view's loading reports stay connected once it has been current.
        f.pane->setCurrentTableView(f.views[1]);
        f.pane->setCurrentTableView(f.views[0]);
        QSignalSpy removed(f.pane.get(), &PaneView::removeContextSignal);
        emit f.views[1]->startProgressUpdateSignal();
        QCOMPARE(removed.count(), 0);
        emit f.views[1]->loadProgressUpdateSignal(3, 7, 64);
        f.pane->setCurrentTableView(f.views[1]);
        QVERIFY(f.pane->currentProgressLabel());
        QCOMPARE(f.pane->currentProgressLabel()->text(), QStringLiteral("42%"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(0).value<Context>(), FileOpen);
        QSignalSpy finished(f.pane.get(), &PaneView::loadFinishedSignal);
        emit f.views[1]->loadFinishedSignal();
        QVERIFY(!f.pane->currentProgressLabel());
        QCOMPARE(finished.count(), 1);
    }

    // A load on a thread runs to its end while the interface is busy (as while the window is built)
    // and never answers it; the pane then shows each report over the grid in order and takes the
    // label away with the loaded table.
    void longLoadRunsWhileTheInterfaceIsBusy()
    {
        PaneFixture f(0);
        f.pane->show();
        const QString gz = f.dir.filePath(QStringLiteral("large.csv.gz"));
        qint64 rows = 0;
        QVERIFY(support::writeLargeGzipTable(gz, &rows));
        TableView* view = f.addView(gz, true);
        f.pane->setCurrentTableView(view);
        QVERIFY(view->tableModel()->tableData().isLoading());
        QStringList shown;
        PaneView* pane = f.pane.get();
        connect(view, &TableView::loadProgressUpdateSignal, pane, [pane, &shown] {
            shown << (pane->currentProgressLabel() ? pane->currentProgressLabel()->text() : QString());
        });
        // The store hands itself back to this thread when its load has ended.
        const QObject* store = view->tableModel()->tableData().container();
        QDeadlineTimer deadline(60000);
        while (store->thread() != QThread::currentThread() && !deadline.hasExpired())
            QThread::msleep(1);
        QCOMPARE(store->thread(), QThread::currentThread());
        QVERIFY(view->tableModel()->tableData().isLoading());

        QTRY_VERIFY(!view->tableModel()->tableData().isLoading());
        QCOMPARE(shown, (QStringList{"0%", "25%", "50%", "75%"}));
        QVERIFY(!f.pane->currentProgressLabel());
        QVERIFY(view->tableModel()->rowCount() >= rows);
        QCOMPARE(view->tableModel()->data(view->tableModel()->index(int(rows) - 1, 9)).toString(),
                 QStringLiteral("r%1c9").arg(rows - 1));
    }

    void editorPaneKeysFollowTheConsumeFlag()
    {
        EditorPane pane;
        QSignalSpy finished(&pane, &EditorPane::editingFinishedSignal);
        QSignalSpy nextRow(&pane, &EditorPane::nextRowWithColumnResetSignal);
        pane.setConsumeNavigationKeystrokes(true);
        QTest::keyClick(&pane, Qt::Key_A);
        QTest::keyClick(&pane, Qt::Key_Return);
        QTest::keyClick(&pane, Qt::Key_B);
        QCOMPARE(pane.toPlainText(), QStringLiteral("a\nb"));
        QCOMPARE(finished.count(), 0);
        QTest::keyClick(&pane, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);

        pane.setConsumeNavigationKeystrokes(false);
        QTest::keyClick(&pane, Qt::Key_Return);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(nextRow.count(), 1);
        QTest::keyClick(&pane, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(pane.toPlainText(), QStringLiteral("a\nb\n"));
    }

    // A cell too long to lay out at once shows its beginning, read-only, so that an edit in the
    // pane cannot cut it short; typing over the cell still replaces it whole. The pane lays out
    // only what shows: nothing of the cell while it is closed, then the part that fills it, and
    // the rest of the beginning on the next turn of the event loop.
    void editorPaneShowsTheBeginningOfAHugeCell()
    {
        PaneFixture f;
        f.pane->show();
        QApplication::setActiveWindow(f.pane.get());
        QVERIFY(QTest::qWaitForWindowActive(f.pane.get()));
        TableView* view = f.views[0];
        f.pane->setCurrentTableView(view);
        view->setContext(Context(int(Navigating) | int(EditorPaneOpen) | int(FileOpen)));
        TableModel* model = view->tableModel();
        QString huge;
        for (int i = 0; huge.size() < 50000; ++i)
            huge += QString::number(i) + QLatin1Char(' ');
        QVERIFY(model->tableData().setData(0, 0, huge));
        EditorPane* pane = f.pane->editorPane();
        const auto select = [model](int row, int col) {
            model->setSelectionWithMainCell(Range(row, col, IndexModel), RangeVector({Range(row, col, IndexModel)}));
        };
        select(0, 0);
        QVERIFY(!laidOutText(pane).contains(huge.left(100)));
        f.pane->showEditorPane(true, false);
        QTRY_COMPARE(pane->toPlainText(), huge.left(20000));
        QVERIFY(pane->isReadOnly());
        QCOMPARE(model->data(model->index(0, 0)).toString(), huge);

        select(0, 1);
        QCOMPARE(pane->toPlainText(), QStringLiteral("b"));
        QVERIFY(!pane->isReadOnly());
        select(0, 0);
        const QString first = laidOutText(pane);
        QVERIFY2(first.size() < 20000 && huge.startsWith(first), qPrintable(QString::number(first.size())));
        QVERIFY(pane->isReadOnly());
        const QRectF shown = pane->document()->documentLayout()->blockBoundingRect(pane->document()->firstBlock());
        QVERIFY(shown.height() >= pane->viewport()->height());
        QTRY_COMPARE(pane->toPlainText(), huge.left(20000));

        // Typing over the cell before the rest of its beginning has come.
        select(1, 0);
        QCOMPARE(pane->toPlainText(), QStringLiteral("d"));
        select(0, 0);
        QTest::keyClick(view, Qt::Key_K);
        QCOMPARE(pane->toPlainText(), QStringLiteral("k"));
        QVERIFY(!pane->isReadOnly());
        QTest::qWait(20);
        QCOMPARE(pane->toPlainText(), QStringLiteral("k"));
        QTest::keyClick(pane, Qt::Key_Escape);
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("k"));
    }

    // The user's road with a huge cell (of MiBs, with multi-byte characters) and the pane open:
    // off the cell with the arrow keys, an edit of another cell in the pane, back onto it, a
    // save; then the huge cell typed over and the edits undone. Every save keeps the bytes the
    // edits left alone.
    void hugeCellEditedThroughThePaneSavesTheRestByteForByte()
    {
        QByteArray huge;
        for (int i = 0; huge.size() < 1536 * 1024; ++i)
            huge += i % 3 ? QByteArray("word ") : QByteArray("\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 ");
        const QString whole = QString::fromUtf8(huge);
        const QByteArray original = "a,b\r\nc," + huge + "\r\n";
        PaneFixture f(0);
        const QString path = f.dir.filePath(QStringLiteral("huge.csv"));
        QVERIFY(writeFileBytes(path, original));
        TableView* view = f.addView(path, false);
        QVERIFY(f.showWithEditorPane(view));
        TableModel* model = view->tableModel();
        EditorPane* pane = f.pane->editorPane();
        QSignalSpy mainCell(f.pane.get(), &PaneView::mainCellChangedSignal);

        model->setSelectionToCell(Range(1, 1, IndexModel));
        QTRY_COMPARE(pane->toPlainText(), whole.left(20000));
        QVERIFY(pane->isReadOnly());
        QCOMPARE(mainCell.last().at(1).value<qsizetype>(), whole.size());
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(pane->toPlainText(), QStringLiteral("c"));
        QVERIFY(!pane->isReadOnly());
        QTest::keyClick(view, Qt::Key_X);
        QCOMPARE(pane->toPlainText(), QStringLiteral("x"));
        QTest::keyClick(pane, Qt::Key_Escape);
        QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("x"));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(model->getMainCell().col1, 1);
        QTRY_COMPARE(pane->toPlainText(), whole.left(20000));
        QCOMPARE(mainCell.last().at(1).value<qsizetype>(), whole.size());
        QVERIFY(view->document()->save(false));
        QCOMPARE(readFileBytes(path), "a,b\r\nx," + huge + "\r\n");

        QTest::keyClick(view, Qt::Key_K);
        QCOMPARE(pane->toPlainText(), QStringLiteral("k"));
        QTest::keyClick(pane, Qt::Key_Escape);
        QCOMPARE(model->data(model->index(1, 1)).toString(), QStringLiteral("k"));
        QVERIFY(view->document()->save(false));
        QCOMPARE(readFileBytes(path), QByteArray("a,b\r\nx,k\r\n"));
        view->undo(false);
        view->undo(false);
        QVERIFY(view->document()->save(false));
        QCOMPARE(readFileBytes(path), original);
    }

    // One line of many fields: each field shows in the pane as the main cell moves along the
    // line, an edit of one in the pane saves with the rest of the line byte for byte.
    void aLineOfManyFieldsEditsThroughThePane()
    {
        constexpr int kFields = 300000;
        QByteArray line;
        for (int i = 0; i < kFields; ++i)
            line += (i ? "," : "") + QByteArray::number(i);
        PaneFixture f(0);
        const QString path = f.dir.filePath(QStringLiteral("line.csv"));
        QVERIFY(writeFileBytes(path, line + "\r\n"));
        TableView* view = f.addView(path, false);
        QVERIFY(f.showWithEditorPane(view));
        TableModel* model = view->tableModel();
        QCOMPARE(model->columnCountRaw(), kFields);
        EditorPane* pane = f.pane->editorPane();
        for (const int col : {kFields - 1, 0, 150000}) {
            model->setSelectionToCell(Range(0, col, IndexModel));
            QCOMPARE(pane->toPlainText(), QString::number(col));
        }
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(pane->toPlainText(), QStringLiteral("150001"));
        QTest::keyClick(view, Qt::Key_Z);
        QTest::keyClick(pane, Qt::Key_Escape);
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(pane->toPlainText(), QStringLiteral("150000"));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(pane->toPlainText(), QStringLiteral("z"));
        QVERIFY(view->document()->save(false));
        QByteArray expected = line;
        expected.replace(",150001,", ",z,");
        QCOMPARE(readFileBytes(path), expected + "\r\n");
    }

    void typingWithTheEditorPaneOpenGoesToThePane()
    {
        PaneFixture f;
        f.pane->show();
        QApplication::setActiveWindow(f.pane.get());
        QVERIFY(QTest::qWaitForWindowActive(f.pane.get()));
        TableView* view = f.views[0];
        f.pane->setCurrentTableView(view);
        view->setContext(Context(int(Navigating) | int(EditorPaneOpen) | int(FileOpen)));
        view->tableModel()->setSelectionWithMainCell(Range(0, 0, IndexModel),
                                                     RangeVector({Range(0, 0, 1, 0, IndexModel)}));
        QTest::keyClick(view, Qt::Key_K);
        QCOMPARE(f.pane->editorPane()->toPlainText(), QStringLiteral("k"));
        QVERIFY(!view->currentEditor());
        // The selected cells, the main one too, show the typed text drawn over their own.
        TableModel* model = view->tableModel();
        QCOMPARE(model->data(model->index(0, 0), TableModel::PaintedTextRole).toString(), QStringLiteral("k"));
        QCOMPARE(model->data(model->index(1, 0), TableModel::PaintedTextRole).toString(), QStringLiteral("k"));
        QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("d"));
        QTest::keyClick(f.pane->editorPane(), Qt::Key_Escape);
        QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("k"));
        QCOMPARE(view->undoStack()->count(), 1);
        view->undo(false);
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("a"));
        QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("d"));
    }
};

QTEST_MAIN(TestPane)
#include "test_pane.moc"
