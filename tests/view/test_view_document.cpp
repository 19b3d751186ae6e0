// A view showing a document it does not own: the document outlives the view, the view
// outlives the document, and a load on a thread outlives both ties.

#include "document/DocumentManager.h"
#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "model/undo/SetModelDataCommand.h"
#include "support/Files.h"
#include "support/LargeTable.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

OpenRequest csvRequest(ReadOnlyMode mode = ReadOnlyMode::Editable)
{
    OpenRequest request;
    request.extension = QStringLiteral("csv");
    request.load.mode = mode;
    return request;
}

std::unique_ptr<TableView> viewOf(TableDocument* document)
{
    auto view = std::make_unique<TableView>();
    view->setDocument(document);
    view->setItemDelegate(new TableDelegate);
    view->resize(400, 300);
    return view;
}

QString cell(const TableDocument* document, int row, int col)
{
    const TableModel* model = document->model();
    return model->data(model->index(row, col)).toString();
}

// One cell edit as the view's editor makes it: one undo step.
void setCell(TableDocument* document, int row, int col, const QString& text)
{
    Range range(row, col, IndexModel);
    range.value = text;
    document->pushCommand(new SetModelDataCommand(document->model(), RangeVector({range}), true, true));
}

bool loading(const TableDocument* document) { return document->model()->tableData().isLoading(); }

} // namespace

class TestViewDocument : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString smallTable()
    {
        const QString path = m_dir.filePath(QStringLiteral("small.csv"));
        return support::writeFile(path, "a,b\nc,d\n") ? path : QString();
    }

private slots:
    // Closing the view leaves the document whole: its cells, its unsaved history, and no hook
    // that still points into the view.
    void viewClosedBeforeItsDocument()
    {
        DocumentManager manager;
        TableDocument* document = manager.open(smallTable(), csvRequest());
        auto view = viewOf(document);
        view->show();
        setCell(document, 0, 0, QStringLiteral("edited"));
        QCOMPARE(document->undoStack()->count(), 1);
        QVERIFY(document->askSaveChanges);

        view.reset();
        QCOMPARE(document->undoStack()->count(), 1);
        QCOMPARE(cell(document, 0, 0), QString("edited"));
        QVERIFY(!document->askSaveChanges);
        QVERIFY(!document->showSaveFailed);
        // Unsaved edits with no view to ask: the question is answered Cancel, nothing is dropped.
        QVERIFY(!document->confirmDropOfUnsavedEdits(QStringLiteral("%1")));
        // The document goes on working without the view.
        document->undo(false);
        QCOMPARE(cell(document, 0, 0), QString("a"));
        setCell(document, 1, 1, QStringLiteral("again"));
        QCOMPARE(cell(document, 1, 1), QString("again"));
    }

    // Closing the document lets the view go of it before its model goes; the view stays usable.
    void documentClosedWhileShown()
    {
        DocumentManager manager;
        TableDocument* document = manager.open(smallTable(), csvRequest());
        auto view = viewOf(document);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCOMPARE(view->tableModel(), document->model());

        manager.close(document);
        QCOMPARE(view->document(), nullptr);
        QCOMPARE(view->tableModel(), nullptr);
        QCOMPARE(view->model(), nullptr);
        view->repaint();
        view->grab();
        // It can show another document afterwards.
        TableDocument* next = manager.open(smallTable(), csvRequest());
        view->setDocument(next);
        QCOMPARE(view->tableModel(), next->model());
        QCOMPARE(view->tableModel()->data(view->tableModel()->index(1, 1)).toString(), QString("d"));
    }

    // Two views over one document; either may close first.
    void twoViewsOverOneDocument()
    {
        DocumentManager manager;
        TableDocument* document = manager.open(smallTable(), csvRequest());
        auto first = viewOf(document);
        auto second = viewOf(document);
        first.reset();
        setCell(document, 0, 1, QStringLiteral("x"));
        QCOMPARE(second->tableModel()->data(second->tableModel()->index(0, 1)).toString(), QString("x"));
        manager.close(document);
        QCOMPARE(second->document(), nullptr);
    }

    // A view over a document whose load runs on a thread stays hidden until the load ends; a
    // view closed meanwhile is not reached by the load's end, and the document keeps the rows.
    void threadedLoadOutlivesTheView()
    {
        const QString gz = m_dir.filePath(QStringLiteral("large.csv.gz"));
        qint64 rows = 0;
        QVERIFY(support::writeLargeGzipTable(gz, &rows));
        DocumentManager manager;
        TableDocument* document = manager.open(gz, csvRequest(ReadOnlyMode::ReadOnly));
        QVERIFY(loading(document));

        auto watching = std::make_unique<TableView>();
        watching->show();
        watching->setDocument(document);
        QVERIFY(!watching->isVisible());
        QVERIFY(!watching->updatesEnabled());
        // The pane that shows a view ends its load so.
        connect(watching.get(), &TableView::loadFinishedSignal, watching.get(), &TableView::onLoadFinished);
        QSignalSpy finished(watching.get(), &TableView::loadFinishedSignal);
        auto closing = viewOf(document);
        closing.reset();

        QTRY_VERIFY_WITH_TIMEOUT(!loading(document), 60000);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(watching->isVisible());
        QVERIFY(watching->updatesEnabled());
        QVERIFY(document->model()->rowCount() >= rows);
        QCOMPARE(cell(document, int(rows) - 1, 0), QString("r%1c0").arg(rows - 1));
    }

    // The document closes (its tab closed) while its load still runs under a view.
    void documentClosedWhileItLoads()
    {
        const QString gz = m_dir.filePath(QStringLiteral("closing.csv.gz"));
        QVERIFY(support::writeLargeGzipTable(gz));
        DocumentManager manager;
        TableDocument* document = manager.open(gz, csvRequest(ReadOnlyMode::ReadOnly));
        auto view = viewOf(document);
        view->show();
        QVERIFY(loading(document));
        manager.close(document);
        QCOMPARE(view->document(), nullptr);
        QTest::qWait(50);
        view.reset();
    }
};

QTEST_MAIN(TestViewDocument)
#include "test_view_document.moc"
