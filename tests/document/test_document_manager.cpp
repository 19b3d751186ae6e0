#include "document/DocumentManager.h"

#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "support/Files.h"
#include "support/LargeTable.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using support::writeFile;

namespace {

OpenRequest csvRequest(char delimiter = ',', ReadOnlyMode mode = ReadOnlyMode::Editable)
{
    OpenRequest request;
    request.extension = QStringLiteral("csv");
    request.load.format.delimiter = delimiter;
    request.load.format.saveDelimiter = delimiter;
    request.load.mode = mode;
    return request;
}

QString cell(const TableDocument* document, int row, int col)
{
    const TableModel* model = document->model();
    return model->data(model->index(row, col)).toString();
}

bool loading(const TableDocument* document) { return document->model()->tableData().isLoading(); }

// The messages of Qt's thread primitives while it is installed: a load thread that still uses
// the model's lock after the model is gone reports failures there.
struct LockMessages
{
    static QStringList& list()
    {
        static QStringList messages;
        return messages;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (text.contains(QLatin1String("QWaitCondition")) || text.contains(QLatin1String("QMutex")))
            list() << text;
        if (previous)
            previous(type, context, text);
    }
    LockMessages()
    {
        list().clear();
        previous = qInstallMessageHandler(&LockMessages::handle);
    }
    ~LockMessages() { qInstallMessageHandler(previous); }
    static inline QtMessageHandler previous = nullptr;
};

} // namespace

class TestDocumentManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }

private slots:
    void openFindAndClose()
    {
        const QString first = write("first.csv", "a,b\n1,2\n");
        const QString second = write("second.csv", "x,y\n");
        DocumentManager manager;
        QSignalSpy opened(&manager, &DocumentManager::documentOpenedSignal);
        QSignalSpy closing(&manager, &DocumentManager::documentClosingSignal);

        TableDocument* a = manager.open(first, csvRequest());
        TableDocument* b = manager.open(second, csvRequest());
        QVERIFY(a && b && a != b);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(cell(a, 1, 1), QString("2"));
        QCOMPARE(manager.find(first), a);
        QCOMPARE(manager.find(second), b);
        QCOMPARE(manager.find(m_dir.filePath("other.csv")), nullptr);
        // An untitled document has no path to be found by.
        TableDocument* untitled = manager.newUntitled();
        QCOMPARE(manager.find(QString()), nullptr);
        QCOMPARE(manager.documents(), (std::vector<TableDocument*>{a, b, untitled}));

        QSignalSpy gone(a, &QObject::destroyed);
        manager.close(a);
        QCOMPARE(closing.count(), 1);
        // Compared as addresses: the document is gone.
        QVERIFY(closing.at(0).at(0).value<TableDocument*>() == a);
        QCOMPARE(gone.count(), 1);
        QCOMPARE(manager.find(first), nullptr);
        QCOMPARE(manager.documents(), (std::vector<TableDocument*>{b, untitled}));
        // A document the manager does not own is neither reported nor deleted.
        TableDocument stranger;
        manager.close(&stranger);
        QCOMPARE(closing.count(), 1);
        QCOMPARE(manager.documents().size(), std::size_t(2));
    }

    // The request's format reaches the document whole, with the extension and the mode.
    void openTakesTheRequestsFormat()
    {
        const QString path = write("semi.txt", "a;b\r\n1;2\r\n");
        OpenRequest request = csvRequest(';', ReadOnlyMode::ReadOnly);
        request.extension = QStringLiteral("txt");
        request.load.format.saveDelimiter = '\t';
        request.load.format.lineEnding = LineEndingType::CRLF;
        request.load.format.parsingStandard = ParsingStandard::DELIMITER_ONLY;
        DocumentManager manager;
        TableDocument* document = manager.open(path, request);
        QCOMPARE(document->extension(), QString("txt"));
        QCOMPARE(document->format().delimiter, ';');
        QCOMPARE(document->format().saveDelimiter, '\t');
        QCOMPARE(document->format().lineEnding, LineEndingType::CRLF);
        QCOMPARE(document->format().parsingStandard, ParsingStandard::DELIMITER_ONLY);
        QVERIFY(document->isReadOnly());
        QCOMPARE(cell(document, 1, 0), QString("1"));
        QCOMPARE(cell(document, 0, 1), QString("b"));
    }

    // What readies the document before its load (a view applying the window's settings) does
    // not override the mode and format the file is opened in.
    void requestWinsOverWhatReadiesTheDocument()
    {
        const QString path = write("pref.csv", "a,b\n");
        DocumentManager manager;
        bool readied = false;
        TableDocument* document = manager.open(path, csvRequest(), [&readied](TableDocument& document) {
            readied = true;
            document.setReadOnly(true, true);
            document.setDelimiter(QStringLiteral(";"));
        });
        QVERIFY(readied);
        QVERIFY(!document->isReadOnly());
        QCOMPARE(document->format().delimiter, ',');
        QCOMPARE(cell(document, 0, 1), QString("b"));
    }

    // What shows the document is made before a load that runs inside the call, and once a
    // load on a thread has started (built while the file is read), by then in the request's
    // mode and format; what readies it comes before either load.
    void attachFollowsWhereTheLoadRuns_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("in the call") << false;
        QTest::newRow("on a thread") << true;
    }
    void attachFollowsWhereTheLoadRuns()
    {
        QFETCH(bool, large);
        QString path = write("small.csv", "a;b\n1;2\n");
        if (large) {
            path = m_dir.filePath("attach.csv.gz");
            QVERIFY(support::writeLargeGzipTable(path));
        }
        DocumentManager manager;
        QStringList steps;
        const auto state = [](const TableDocument& document) {
            return QStringLiteral("%1 %2 %3")
                .arg(loading(&document) ? "loading" : cell(&document, 0, 0).isEmpty() ? "empty" : "loaded")
                .arg(document.isReadOnly() ? "read-only" : "editable")
                .arg(QLatin1Char(document.format().delimiter));
        };
        OpenRequest request = csvRequest(';', ReadOnlyMode::ReadOnly);
        TableDocument* document = manager.open(
            path, request, [&](TableDocument& document) { steps << "ready " + state(document); },
            [&](TableDocument& document) { steps << "attach " + state(document); });
        QTRY_VERIFY_WITH_TIMEOUT(!loading(document), 60000);
        if (large)
            QCOMPARE(steps, QStringList({"ready empty editable ,", "attach loading read-only ;"}));
        else
            QCOMPARE(steps, QStringList({"ready empty editable ,", "attach empty editable ,"}));
        QVERIFY(document->isReadOnly());
        // The file is read with the request's delimiter.
        if (large)
            QVERIFY(cell(document, 0, 0).startsWith(QLatin1String("r0c0,r0c1,")));
        else
            QCOMPARE(cell(document, 0, 1), QString("b"));
    }

    void renameIsReported()
    {
        const QString path = write("old.csv", "a\n");
        DocumentManager manager;
        TableDocument* document = manager.open(path, csvRequest());
        QSignalSpy changed(&manager, &DocumentManager::filePathChangedSignal);
        const QString moved = m_dir.filePath("new.csv");
        manager.setFilePath(document, moved);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).toString(), path);
        QCOMPARE(changed.at(0).at(2).toString(), moved);
        QCOMPARE(manager.find(moved), document);
        manager.setFilePath(document, moved);
        QCOMPARE(changed.count(), 1);
    }

    // A gzip file small on disk that inflates past the threshold loads on a thread, with its
    // view hidden, when it opens and each time it loads again: one measure, the inflated size.
    void oneThresholdOnOpenAndReload()
    {
        const QString gz = m_dir.filePath("large.csv.gz");
        qint64 rows = 0;
        QVERIFY(support::writeLargeGzipTable(gz, &rows));
        QVERIFY(QFileInfo(gz).size() < DocumentManager::kThreadedLoadBytes);
        QVERIFY(DocumentManager::loadsOnThread(gz));

        DocumentManager manager;
        TableDocument* document = manager.open(gz, csvRequest(',', ReadOnlyMode::ReadOnly));
        QVERIFY(loading(document));
        QTRY_VERIFY_WITH_TIMEOUT(!loading(document), 60000);
        QCOMPARE(cell(document, int(rows) - 1, 1), QString("r%1c1").arg(rows - 1));

        QSignalSpy starting(document, &TableDocument::loadStartingSignal);
        FileFormat semicolons = document->format();
        semicolons.delimiter = ';';
        document->reload(semicolons);
        QCOMPARE(starting.count(), 1);
        QCOMPARE(starting.at(0).at(0).toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(!loading(document), 60000);

        document->loadAgain();
        QCOMPARE(starting.count(), 2);
        QCOMPARE(starting.at(1).at(0).toBool(), true);
        QVERIFY(loading(document));
        QTRY_VERIFY_WITH_TIMEOUT(!loading(document), 60000);
        QCOMPARE(cell(document, 0, 0), QString("r0c0,r0c1,r0c2,r0c3,r0c4,r0c5,r0c6,r0c7,r0c8,r0c9").leftJustified(99));
    }

    // Closing a document while its load runs on a thread stops the load; nothing is left behind.
    void closeWhileLoading()
    {
        const QString gz = m_dir.filePath("closing.csv.gz");
        QVERIFY(support::writeLargeGzipTable(gz));
        const LockMessages messages;
        DocumentManager manager;
        TableDocument* document = manager.open(gz, csvRequest(',', ReadOnlyMode::ReadOnly));
        QVERIFY(loading(document));
        // The thread is in its first progress report, waiting on the model's lock to be woken.
        QSignalSpy gone(document, &QObject::destroyed);
        manager.close(document);
        QCOMPARE(gone.count(), 1);
        QVERIFY(manager.documents().empty());
        // Reports the thread may still have queued find no document.
        QTest::qWait(50);
        QCOMPARE(LockMessages::list(), QStringList());
    }
};

QTEST_MAIN(TestDocumentManager)
#include "test_document_manager.moc"
